// The UART's serial line on the pins: its transmit signal reaches a terminal on the board only
// through the pin its function selection routes it to, reception samples the routed receive pin,
// and a sender at another format shows as parity or framing errors.
#include <gtest/gtest.h>

#include <string>

#include "devices/uart_console.h"
#include "models/uart_model.h"
#include "nw_reg_cpr.h"
#include "nw_reg_uart.h"
#include "trace_expect.h"
#include "uart_line_settings.h"

namespace {

using nwtest::kClkCtl115200;
using nwtest::kFifoOn;
using nwtest::kFrame;

class UartPinsTest : public nwtest::ChipFixture {
  protected:
    UartPinsTest() {
        CPR_RSTCTL_SUBRST_SW_REG = (UART0_RSTN_BIT << 16) | UART0_RSTN_BIT;
        CPR_CTLAPBCLKEN_GRCTL_REG = (UART0_PCLK_EN_BIT << 16) | UART0_PCLK_EN_BIT;
        CPR_UART0_CLK_CTL_REG = kClkCtl115200;
        UART_TCR_REG(0) = DLAB_BIT;
        UART_DLL_REG(0) = 1;
        UART_DLH_REG(0) = 0;
        UART_TCR_REG(0) = 0x03;  // 8N1
        UART_FCR_REG(0) = kFifoOn;
    }
    // Pins 18 and 19 as the examples route them: function 1 (UART0_TX), 2 (UART0_RX).
    static void route_console_pins() {
        cpr_gpio_fun_sel__gpio_fun_sel2__setf(4, 1);
        cpr_gpio_fun_sel__gpio_fun_sel3__setf(4, 2);
    }
    void send(const std::string &text) {
        for (char c : text) {
            UART_THR_REG(0) = static_cast<std::uint8_t>(c);
        }
        chip.time().advance((text.size() + 1) * kFrame);
    }
    std::string drain() {
        std::string text;
        while (UART_TSR_REG(0) & DR_BIT) {
            text += static_cast<char>(UART_RBR_REG(0));
        }
        return text;
    }
    std::string seen;
    nwsim::UartConsole terminal{chip, {}, [this](std::uint8_t b) { seen += char(b); }};
};

TEST_F(UartPinsTest, TransmitReachesTheTerminalOnlyThroughItsRoutedPin) {
    send("lost");
    EXPECT_EQ(seen, "");  // UART0_TX is routed to no pin
    route_console_pins();
    send("hello");
    EXPECT_EQ(seen, "hello");
}

TEST_F(UartPinsTest, TheTerminalWaitsForAListeningUartThenIsReceived) {
    terminal.type("abc");
    chip.time().advance(10 * kFrame);
    EXPECT_EQ(terminal.pending(), 3u);  // nothing listens on pin 19
    route_console_pins();
    chip.time().advance(4 * kFrame);
    EXPECT_EQ(terminal.pending(), 0u);
    EXPECT_EQ(drain(), "abc");
    EXPECT_EQ(UART_TSR_REG(0) & (PE_BIT | FE_BIT), 0u);
}

TEST_F(UartPinsTest, AFormatMismatchWithTheLineSetsTheErrorBits) {
    route_console_pins();
    struct {
        std::uint32_t tcr;  // the UART's format; the terminal sends 8N1
        std::uint8_t byte;
        std::uint32_t errors;
    } const cases[] = {
        {PEN_BIT | EPS_BIT | 0x03, 'c', PE_BIT},  // even parity: the stop bit (1) taken as parity
        {PEN_BIT | EPS_BIT | 0x03, 'a', 0},       // ... which happens to be right for 'a'
        {STOP_BIT | 0x03, 'a', 0},                // only the first stop bit is checked
        {0x02, 0x01, FE_BIT},                     // 7 bits: the 8th data bit (0) as stop bit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "line control 0x" << std::hex << c.tcr);
        UART_TCR_REG(0) = c.tcr;
        (void)UART_TSR_REG(0);  // clear earlier errors
        terminal.type(std::string(1, static_cast<char>(c.byte)));
        chip.time().advance(3 * kFrame);  // the terminal waits a frame after a format change
        EXPECT_EQ(UART_TSR_REG(0) & (PE_BIT | FE_BIT), c.errors);
        drain();
    }
}

// Automatic flow control on UART0: transmission waits while CTS (pin 20, active low) is high, and
// RTS (pin 21) goes high while the receive FIFO holds its trigger level.
TEST_F(UartPinsTest, FlowControlHoldsTransmissionWhileCtsIsHighAndRaisesRtsWhenFull) {
    route_console_pins();
    cpr_gpio_fun_sel__gpio_fun_sel0__setf(5, 3);  // pin 20: UART0_CTS
    cpr_gpio_fun_sel__gpio_fun_sel1__setf(5, 4);  // pin 21: UART0_RTS
    auto &pins = chip.pins();
    const auto bench = pins.add_source("bench");
    pins.drive(bench, 20, nwsim::Drive::High);

    send("free");
    EXPECT_EQ(seen, "free") << "without flow control CTS does not matter";

    UART_MCR_REG(0) = AFCE_BIT | RTS_BIT;
    EXPECT_FALSE(pins.level(21)) << "RTS asserted: room in the receive FIFO";
    send("held");
    EXPECT_EQ(seen, "free");
    pins.drive(bench, 20, nwsim::Drive::Low);
    chip.time().advance(5 * kFrame);
    EXPECT_EQ(seen, "freeheld");

    terminal.type("x");  // the trigger level is one byte
    chip.time().advance(3 * kFrame);
    EXPECT_TRUE(pins.level(21)) << "RTS deasserted at the trigger level";
    EXPECT_EQ(drain(), "x");
    EXPECT_FALSE(pins.level(21));
}

}  // namespace
