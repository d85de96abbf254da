// UART bit rate and frame length: every baud-rate word of the kit gives its nominal rate through
// the CPR fractional divider at the supported source clocks, and a frame has the bits its format
// says.
#include <gtest/gtest.h>

#include <cmath>

#include "models/uart_model.h"
#include "models/uart_timing.h"
#include "nw_drv_uart.h"
#include "nw_reg_cpr.h"
#include "nw_reg_uart.h"
#include "trace_expect.h"

namespace {

struct BaudWord {
    std::uint32_t word;
    double nominal;
};

const BaudWord kBaudWords[] = {
    {UART_BAUDRATE_2400, 2400},     {UART_BAUDRATE_4800, 4800},     {UART_BAUDRATE_9600, 9600},
    {UART_BAUDRATE_12800, 12800},   {UART_BAUDRATE_14400, 14400},   {UART_BAUDRATE_19200, 19200},
    {UART_BAUDRATE_23040, 23040},   {UART_BAUDRATE_38400, 38400},   {UART_BAUDRATE_57600, 57600},
    {UART_BAUDRATE_115200, 115200}, {UART_BAUDRATE_128000, 128000}, {UART_BAUDRATE_230400, 230400},
    {UART_BAUDRATE_256000, 256000}, {UART_BAUDRATE_460800, 460800}, {UART_BAUDRATE_921600, 921600},
    {UART_BAUDRATE_1M, 1000000},
};

class UartTiming : public nwtest::ChipFixture {};

// The CPR divider word as software programs it for a baud word: mul over div scaled by the source
// clock in MHz (hfclk x (m0_fclk_div + 1)) and divided by 32, truncated.
TEST_F(UartTiming, EveryBaudWordGivesItsNominalRate) {
    nwsim::UartModel &uart = nwsim::model<nwsim::UartModel>(chip, "UART1");
    CPR_RSTCTL_SUBRST_SW_REG = (UART1_RSTN_BIT << 16) | UART1_RSTN_BIT;
    CPR_CTLAPBCLKEN_GRCTL_REG = (UART1_PCLK_EN_BIT << 16) | UART1_PCLK_EN_BIT;
    UART_TCR_REG(1) = DLAB_BIT | 0x3;  // 8 data bits, 1 stop bit: 10-bit frames

    for (const std::uint64_t hfclk : {16'000'000u, 32'000'000u, 64'000'000u}) {
        for (const std::uint32_t m0_fclk_div : {0u, 1u}) {
            for (const BaudWord &b : kBaudWords) {
                SCOPED_TRACE(testing::Message() << hfclk << " Hz, m0_fclk_div " << m0_fclk_div
                                                << ", " << b.nominal << " baud");
                const std::uint32_t mul = b.word >> 20;
                const std::uint32_t div = (b.word >> 4) & 0xFFFF;
                const std::uint32_t dll = b.word & 0xF;
                ASSERT_DOUBLE_EQ(1e6 * mul / (div * dll), b.nominal);

                chip.clocks().hfclk = hfclk;
                CPR_M0_FCLK_CTL_REG = m0_fclk_div << M0_FCLK_DIV_LSB;
                const std::uint32_t mhz = hfclk * (m0_fclk_div + 1) / 1000000;
                const std::uint32_t adj_div = (div * mhz) >> 5;
                CPR_UART1_CLK_CTL_REG = (mul << 16) | adj_div;
                UART_DLL_REG(1) = dll;
                UART_DLH_REG(1) = 0;

                if (adj_div == 0) {
                    // 1 Mbaud from 16 MHz without the core divider: the divider rounds to 0, and
                    // a zero divider stops the UART clock.
                    EXPECT_EQ(uart.bit_rate(), 0.0);
                    EXPECT_EQ(uart.frame_cycles(), 0u);
                    continue;
                }
                if ((div * mhz) % 32 == 0) {
                    EXPECT_NEAR(uart.bit_rate(), b.nominal, b.nominal * 1e-12);
                } else {
                    EXPECT_NEAR(uart.bit_rate(), b.nominal, b.nominal * 0.01);  // truncated
                }
                // One frame is 10 bits at the line rate, counted in cycles of hfclk.
                EXPECT_NEAR(static_cast<double>(uart.frame_cycles()),
                            10.0 * hfclk / uart.bit_rate(), 0.5);
            }
        }
    }
}

TEST(UartFrame, BitsFollowTheLineControlWord) {
    struct {
        std::uint32_t tcr;
        double bits;
    } const cases[] = {
        {0x03, 10},                                 // 8N1
        {0x00, 7},                                  // 5N1
        {STOP_BIT | 0x00, 7.5},                     // 5 data bits, 1.5 stop bits
        {STOP_BIT | 0x01, 9},                       // 6N2
        {PEN_BIT | 0x02, 10},                       // 7 data bits with parity
        {PEN_BIT | STOP_BIT | 0x3, 12},             // 8 data bits, parity, 2 stop bits
        {DLAB_BIT | EPS_BIT | BRK_BIT | 0x03, 10},  // other bits do not count
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nwsim::uart_frame_half_bits(c.tcr), static_cast<unsigned>(2 * c.bits))
            << std::hex << c.tcr;
    }
}

TEST(UartFrame, CyclesRoundToTheNearestAndStopWithoutAClock) {
    // 115200 baud from 32 MHz: 10 bits last 2777.8 cycles.
    nwsim::UartClockSetup setup{32'000'000, 0, 72, 625, 1};
    EXPECT_EQ(nwsim::uart_frame_cycles(setup, 20), 2778u);
    EXPECT_EQ(nwsim::uart_frame_cycles(setup, 15), 2083u);  // 7.5 bits: 2083.3
    using Setup = nwsim::UartClockSetup;
    for (std::uint32_t Setup::*factor : {&Setup::mul, &Setup::adj_div, &Setup::divisor}) {
        Setup stopped = setup;
        stopped.*factor = 0;
        EXPECT_EQ(nwsim::uart_frame_cycles(stopped, 20), 0u);
        EXPECT_EQ(nwsim::uart_bit_rate(stopped), 0.0);
    }
}

}  // namespace
