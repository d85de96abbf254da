// Register traffic of the UART driver: instance set-up with its clocks and divider, polled
// sending, the interrupt routine and the 5-byte frames of the receive rings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nw_drv_clock.h"
#include "nw_drv_uart.h"
#include "scripted_block.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::use_hfclk;
using nwtest::W;

constexpr std::uint32_t kM0FclkCtl = 0x40000020;

// The plain line format shared by the tests that vary only the instance, the baud rate or the
// clock.
UART_InitCfg_t line_8n1(std::uint32_t baud) {
    return UART_InitCfg_t{baud, UART_DATA_8_BITS, UART_STOP_1_BITS, UART_PARITY_DISABLE,
                          UART_HWFC_DISABLE};
}

// The receive callback is a plain function with no context argument, so what it gets is collected
// in a global, which the fixture empties before each test.
std::vector<std::string> g_received;

// Adds one entry per call, so the tests can tell three calls of one byte from one call of three.
// The bytes are copied by length, and a zero byte would not end the entry.
void record(uint8_t *data, uint16_t len) {
    g_received.emplace_back(reinterpret_cast<char *>(data), len);
}

class UartDriver : public nwtest::ChipFixture {
  protected:
    // The clock driver and the UART driver keep their state outside the chip, so it would carry
    // over from one test to the next. Each test therefore starts at 32 MHz, on which the divider
    // words in the traces depend, and with a reset control block.
    UartDriver() {
        use_hfclk(CLOCK_HFCLK_IN_32M);
        nw_uart_ctl_block_reset();
        g_received.clear();
    }
    ~UartDriver() override {
        // Tests set these global rings up over local arrays that are gone by now. Clearing them
        // keeps a later test from finding a ring with stale storage.
        for (ring_buffer_t &ring : uart_rxbuffer) {
            ring = ring_buffer_t{};
        }
    }
};

TEST_F(UartDriver, Uart0InitSequence) {
    UART_InitCfg_t cfg = line_8n1(UART_BAUDRATE_115200);
    nw_uart_init(UART0_IDX, &cfg);
    // The order is reset pulse, clocks, divider, then line format. The divider word holds 0x48 =
    // 72 over 0x271 = 625: 32 MHz x 72 / 625 = 3.6864 MHz, and divided by 32 and by the divisor 1
    // that is 115200. While bit 7 of UART_TCR is set, the addresses of UART_THR and UART_IER reach
    // the low and high divisor bytes, so the 0x1 written there is no character. The bit must be
    // cleared again before either register has its normal use.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_M0_FCLK_CTL", 0x0},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00010000},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00010001},
                               {R, "CPR_LP_CTL", 0x0},
                               {W, "CPR_LP_CTL", 0x0},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00100010},
                               {R, "CPR_UART0_CLK_GRCTL", 0x0},
                               {W, "CPR_UART0_CLK_GRCTL", 0x000F0008},
                               {R, "CPR_UART0_CLK_GRCTL", 0x8},
                               {W, "CPR_UART0_CLK_GRCTL", 0x00100018},
                               {W, "CPR_UART0_CLK_CTL", 0x00480271},
                               {R, "UART0.UART_TCR", 0x0},
                               {W, "UART0.UART_TCR", 0x80},
                               {W, "UART0.UART_THR", 0x1},
                               {W, "UART0.UART_IER", 0x0},
                               {R, "UART0.UART_TCR", 0x80},
                               {W, "UART0.UART_TCR", 0x00},
                               {R, "UART0.UART_USR", 0x0},
                               {R, "UART0.UART_TCR", 0x0},
                               {W, "UART0.UART_TCR", 0x0},
                               {R, "UART0.UART_TCR", 0x0},
                               {W, "UART0.UART_TCR", 0x0},
                               {R, "UART0.UART_TCR", 0x0},
                               {W, "UART0.UART_TCR", 0x3},
                               {R, "UART0.UART_MCR", 0x0},
                               {W, "UART0.UART_MCR", 0x0},
                               {W, "UART0.UART_FCR", 0x37}}));
}

TEST_F(UartDriver, Uart1InitSequenceWithSevenDataBitsTwoStopBitsParityAndFlowControl) {
    poke(0x40000118, 0x3);  // CPR_LP_CTL: both clock-off protects set
    UART_InitCfg_t cfg = {UART_BAUDRATE_9600, UART_DATA_7_BITS, UART_STOP_2_BITS, UART_PARITY_EVEN,
                          UART_HWFC_ENABLE};
    nw_uart_init(UART1_IDX, &cfg);
    // Compared with UART0, the reset uses bit 1 and the bus clock bit 5, and only bit 0 of
    // CPR_LP_CTL is cleared, 0x3 to 0x2. The divider word is the same, and the divisor 12 brings
    // the rate down: 3.6864 MHz / 32 / 12 = 9600. In UART_TCR, 0x4 is the longer stop bit and 0x2
    // the seven data bits; flow control shows as 0x20 in UART_MCR.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_M0_FCLK_CTL", 0x0},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00020000},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00020002},
                               {R, "CPR_LP_CTL", 0x3},
                               {W, "CPR_LP_CTL", 0x2},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00200020},
                               {R, "CPR_UART1_CLK_GRCTL", 0x0},
                               {W, "CPR_UART1_CLK_GRCTL", 0x000F0008},
                               {R, "CPR_UART1_CLK_GRCTL", 0x8},
                               {W, "CPR_UART1_CLK_GRCTL", 0x00100018},
                               {W, "CPR_UART1_CLK_CTL", 0x00480271},
                               {R, "UART1.UART_TCR", 0x0},
                               {W, "UART1.UART_TCR", 0x80},
                               {W, "UART1.UART_THR", 0xC},
                               {W, "UART1.UART_IER", 0x0},
                               {R, "UART1.UART_TCR", 0x80},
                               {W, "UART1.UART_TCR", 0x00},
                               {R, "UART1.UART_USR", 0x0},
                               {R, "UART1.UART_TCR", 0x0},
                               {W, "UART1.UART_TCR", 0x10},
                               {R, "UART1.UART_TCR", 0x10},
                               {W, "UART1.UART_TCR", 0x14},
                               {R, "UART1.UART_TCR", 0x14},
                               {W, "UART1.UART_TCR", 0x16},
                               {R, "UART1.UART_MCR", 0x0},
                               {W, "UART1.UART_MCR", 0x20},
                               {W, "UART1.UART_FCR", 0x37}}));
}

TEST_F(UartDriver, Uart2InitSequenceWithSixDataBitsOneAndAHalfStopBitsAndParity) {
    UART_InitCfg_t cfg = {UART_BAUDRATE_460800, UART_DATA_6_BITS, UART_STOP_1_5_BITS,
                          UART_PARITY_ODD, UART_HWFC_DISABLE};
    nw_uart_init(UART2_IDX, &cfg);
    // UART2 has its bus clock, ratio and update bits in one register of its own, filled in three
    // steps: 0x20, 0x28, 0x38. Its reset is bit 11. The divider is 0x120 = 288 over 625, so 32 MHz
    // x 288 / 625 = 14.7456 MHz, and divided by 32 that is 460800 with a divisor of 1. One and a
    // half stop bits set the same bit 0x4 as two do, and six data bits give 0x1.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_M0_FCLK_CTL", 0x0},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x08000000},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x08000800},
                               {R, "CPR_UART2_CLK_GRCTL", 0x0},
                               {W, "CPR_UART2_CLK_GRCTL", 0x00200020},
                               {R, "CPR_UART2_CLK_GRCTL", 0x20},
                               {W, "CPR_UART2_CLK_GRCTL", 0x000F0028},
                               {R, "CPR_UART2_CLK_GRCTL", 0x28},
                               {W, "CPR_UART2_CLK_GRCTL", 0x00100038},
                               {W, "CPR_UART2_CLK_CTL", 0x01200271},
                               {R, "UART2.UART_TCR", 0x0},
                               {W, "UART2.UART_TCR", 0x80},
                               {W, "UART2.UART_THR", 0x1},
                               {W, "UART2.UART_IER", 0x0},
                               {R, "UART2.UART_TCR", 0x80},
                               {W, "UART2.UART_TCR", 0x00},
                               {R, "UART2.UART_USR", 0x0},
                               {R, "UART2.UART_TCR", 0x0},
                               {W, "UART2.UART_TCR", 0x10},
                               {R, "UART2.UART_TCR", 0x10},
                               {W, "UART2.UART_TCR", 0x14},
                               {R, "UART2.UART_TCR", 0x14},
                               {W, "UART2.UART_TCR", 0x15},
                               {R, "UART2.UART_MCR", 0x0},
                               {W, "UART2.UART_MCR", 0x0},
                               {W, "UART2.UART_FCR", 0x37}}));
}

TEST_F(UartDriver, DividerWordFollowsSourceClockAndCoreDivider) {
    // A row's rate is the undivided clock x high half / low half of clk_ctl / 32 / dll. The 128000
    // row shows the core divider at work: 64 MHz with divider field 1 counts as 128 MHz, and 128
    // MHz x 48 / 500 / 32 / 3 = 128000. Some rows only come close: 16 MHz x 576 / 312 / 32 is
    // about 923077 for 921600.
    struct {
        std::uint8_t idx;
        std::uint32_t baud, hfclk, m0_fclk_div, clk_ctl, dll;
        const char *reg;
    } const cases[] = {
        {UART0_IDX, UART_BAUDRATE_115200, CLOCK_HFCLK_IN_32M, 0, 0x00480271, 1,
         "CPR_UART0_CLK_CTL"},
        {UART1_IDX, UART_BAUDRATE_128000, CLOCK_HFCLK_IN_64M, 1, 0x003001F4, 3,
         "CPR_UART1_CLK_CTL"},
        {UART2_IDX, UART_BAUDRATE_921600, CLOCK_HFCLK_IN_16M, 0, 0x02400138, 1,
         "CPR_UART2_CLK_CTL"},
        {UART0_IDX, UART_BAUDRATE_2400, CLOCK_HFCLK_IN_48M, 0, 0x001203A9, 12, "CPR_UART0_CLK_CTL"},
        {UART1_IDX, UART_BAUDRATE_1M, CLOCK_HFCLK_IN_96M, 0, 0x00010003, 1, "CPR_UART1_CLK_CTL"},
    };
    for (const auto &c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(testing::Message()
                     << "uart" << int(c.idx) << " baud word " << std::hex << c.baud);
        use_hfclk(c.hfclk);
        // The divider field starts at bit 8. It is poked after the clock driver has run, so the
        // set-up reads the row's value.
        poke(kM0FclkCtl, c.m0_fclk_div << 8);
        // The chip is not rebuilt between rows, so the trace must be emptied or the checks would
        // also meet the writes of earlier rows.
        clear_trace();
        UART_InitCfg_t cfg = line_8n1(c.baud);
        nw_uart_init(c.idx, &cfg);
        bool divider_seen = false, dll_seen = false;
        for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
            // One address can have different names for reading and writing, as with UART_RBR and
            // UART_THR, so the direction is part of the lookup.
            const std::string name = nwsim::register_name(a.address, a.write);
            if (a.write && name == c.reg) {
                EXPECT_EQ(a.value, c.clk_ctl);
                divider_seen = true;
            }
            // The only write to this address during set-up is the low divisor byte, so no check of
            // the divisor access bit is needed. The suffix match covers all three instances.
            if (a.write && name.ends_with("UART_THR")) {
                EXPECT_EQ(a.value, c.dll);
                dll_seen = true;
            }
        }
        // The value checks run only when a matching write turns up; this catches a set-up that
        // writes neither register.
        EXPECT_TRUE(divider_seen && dll_seen);
    }
}

TEST_F(UartDriver, Uart2UsesItsOwnClockRegisterAndNoSharedOnes) {
    UART_InitCfg_t cfg = line_8n1(UART_BAUDRATE_115200);
    nw_uart_init(UART2_IDX, &cfg);
    int grctl_writes = 0;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        const std::string name = nwsim::register_name(a.address, a.write);
        // Holds for reads as well as writes: the shared registers must not be touched at all.
        EXPECT_NE(name, "CPR_LP_CTL");
        EXPECT_NE(name, "CPR_CTLAPBCLKEN_GRCTL");
        grctl_writes += a.write && name == "CPR_UART2_CLK_GRCTL";
    }
    // One write each for the bus clock, the ratio and the update bit.
    EXPECT_EQ(grctl_writes, 3);
    EXPECT_EQ(peek(0x40000250), 0x38u);   // bus clock on, ratio 8, update
    EXPECT_EQ(peek(0x40000104), 0x800u);  // out of reset
    EXPECT_EQ(peek(0x4001140C), 0x03u);   // 8 data bits, 1 stop bit, no parity
}

TEST_F(UartDriver, Uart1ClearsItsClockOffProtectOnly) {
    poke(0x40000118, 0x3);
    UART_InitCfg_t cfg = line_8n1(UART_BAUDRATE_115200);
    nw_uart_init(UART1_IDX, &cfg);
    // Both protect bits were set beforehand; bit 1 must survive the set-up of UART1.
    EXPECT_EQ(peek(0x40000118), 0x2u);
    // Only bit 5, the bus clock of UART1, is on. The mask half of the write, 0x0020 in the upper
    // bits, does not stay in the register.
    EXPECT_EQ(peek(0x40000070), 0x20u);
}

TEST_F(UartDriver, InitWaitsWhileTheUartIsBusy) {
    auto &uart = script_block("UART0");
    // Offset 0x7C is UART_USR. The first two reads report busy and the third idle, so three reads
    // prove that the set-up polls until the bit clears and then stops.
    uart.script(0x7C, {1, 1, 0});
    UART_InitCfg_t cfg = line_8n1(UART_BAUDRATE_115200);
    nw_uart_init(UART0_IDX, &cfg);
    int usr_reads = 0;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        usr_reads += !a.write && a.address == 0x4001007C;
    }
    EXPECT_EQ(usr_reads, 3);
}

TEST_F(UartDriver, SendWaitsForTheTransmitHoldingRegister) {
    auto &uart = script_block("UART1");
    // Offset 0x14 is UART_TSR, where 0x20 means the holding register is empty. The last scripted
    // value repeats, so the wait before the second byte ends after one read.
    uart.script(0x14, {0x00, 0x00, 0x20});
    uint8_t text[] = {'o', 'k'};
    nw_uart_send_data(UART1_IDX, text, 2);
    EXPECT_TRUE(TraceIs(chip, {{R, "UART1.UART_TSR", 0x00},
                               {R, "UART1.UART_TSR", 0x00},
                               {R, "UART1.UART_TSR", 0x20},
                               {W, "UART1.UART_THR", 'o'},
                               {R, "UART1.UART_TSR", 0x20},
                               {W, "UART1.UART_THR", 'k'}}));
}

TEST_F(UartDriver, ReceiveInterruptEnableIsAReadModifyWrite) {
    UART_InitCfg_t cfg = line_8n1(UART_BAUDRATE_115200);
    nw_uart_init(UART2_IDX, &cfg);  // out of reset
    // Bit 1 of UART2's UART_IER is set beforehand. A driver that wrote the whole register instead
    // of changing bit 0 would lose it.
    poke(0x40011404, 0x2);
    clear_trace();
    nw_uart_enable_rx_it(UART2_IDX);
    nw_uart_disable_rx_it(UART2_IDX);
    EXPECT_TRUE(TraceIs(chip, {{R, "UART2.UART_IER", 0x2},
                               {W, "UART2.UART_IER", 0x3},
                               {R, "UART2.UART_IER", 0x3},
                               {W, "UART2.UART_IER", 0x2}}));
}

TEST_F(UartDriver, CharacterTimeoutDrainsTheFifoIntoOneCallbackPerByte) {
    auto &uart = script_block("UART0");
    // Interrupt code 0xC at offset 0x08 is the character time-out, raised when bytes sit in the
    // FIFO without reaching its trigger level.
    uart.script(0x08, {0xC});
    // Bit 0 says that a byte is waiting. The handler reads the status once on entry and then
    // before each byte, so three bytes take four values with the bit set, and 0x60 ends the loop.
    uart.script(0x14, {0x61, 0x61, 0x61, 0x61, 0x60});
    uart.script(0x00, {'a', 'b', 'c'});
    nw_uart_register_receive_cb(record);
    UART0_Handler();
    EXPECT_EQ(g_received, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(TraceIs(chip, {{R, "UART0.UART_IIR", 0xC},
                               {R, "UART0.UART_TSR", 0x61},
                               {R, "UART0.UART_TSR", 0x61},
                               {R, "UART0.UART_RBR", 'a'},
                               {R, "UART0.UART_TSR", 0x61},
                               {R, "UART0.UART_RBR", 'b'},
                               {R, "UART0.UART_TSR", 0x61},
                               {R, "UART0.UART_RBR", 'c'},
                               {R, "UART0.UART_TSR", 0x60}}));
}

// The byte must be read even though nobody wants it, because reading is what empties the FIFO and
// lets the interrupt go. The test also needs a callback registered by an earlier test to be gone,
// which is left to the control block reset in the fixture.
TEST_F(UartDriver, ReceivedDataWithoutCallbackIsReadAndDropped) {
    auto &uart = script_block("UART1");
    uart.script(0x08, {0x4});
    uart.script(0x14, {0x01, 0x01, 0x00});
    uart.script(0x00, {'x'});
    UART1_Handler();
    EXPECT_TRUE(g_received.empty());
    EXPECT_EQ(chip.bus().trace().accesses().size(), 5u);  // IIR, TSR, TSR, RBR, TSR
}

TEST_F(UartDriver, LineStatusAndBusyDetect) {
    auto &uart = script_block("UART2");
    // One interrupt code for each handler call: 0x6 is line status, 0x7 busy detect and 0x1 no
    // interrupt pending.
    uart.script(0x08, {0x6, 0x7, 0x1});
    testing::internal::CaptureStdout();
    UART2_Handler();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "line=200, error handle \n");
    clear_trace();
    UART2_Handler();
    // Busy detect is cleared by reading UART_USR, so that read is the handling itself and must
    // stay even though its value is not used.
    EXPECT_TRUE(TraceIs(
        chip,
        {{R, "UART2.UART_IIR", 0x7}, {R, "UART2.UART_TSR", 0x0}, {R, "UART2.UART_USR", 0x0}}));
    clear_trace();
    UART2_Handler();  // nothing pending
    // With nothing pending the handler still reads the line status on entry, but goes no further.
    EXPECT_TRUE(TraceIs(chip, {{R, "UART2.UART_IIR", 0x1}, {R, "UART2.UART_TSR", 0x0}}));
}

TEST_F(UartDriver, ReceiveDataReturnsExactlyFiveByteFrames) {
    uint8_t storage[16];
    ring_buffer_t &ring = uart_rxbuffer[0];
    // An assertion that ends the test, because everything below would work on a ring that was not
    // set up.
    ASSERT_EQ(ring_buffer_init(&ring, storage, sizeof storage), 0);
    uint8_t frame[5] = {};

    for (char c : std::string("abcd")) {
        ring_buffer_queue(&ring, static_cast<uint8_t>(c));
    }
    // Four bytes are less than a frame: the call returns 0 and takes nothing out, so the frame can
    // still be completed by the next byte.
    EXPECT_EQ(nw_uart_receive_data(UART0_IDX, frame), 0u);
    EXPECT_EQ(ring_buffer_num_items(&ring), 4u);

    ring_buffer_queue(&ring, 'e');
    EXPECT_EQ(nw_uart_receive_data(UART0_IDX, frame), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(frame), 5), "abcde");
    EXPECT_EQ(ring_buffer_num_items(&ring), 0u);

    for (char c : std::string("123456")) {
        ring_buffer_queue(&ring, static_cast<uint8_t>(c));
    }
    // Six bytes are not a frame plus one left over: any count other than five returns 0 and leaves
    // the ring as it was.
    EXPECT_EQ(nw_uart_receive_data(UART0_IDX, frame), 0u);
    EXPECT_EQ(ring_buffer_num_items(&ring), 6u);
}

TEST_F(UartDriver, ReceiveDataWaitsWhileTheFifoStillHoldsBytes) {
    uint8_t storage[8];
    ring_buffer_t &ring = uart_rxbuffer[2];
    ASSERT_EQ(ring_buffer_init(&ring, storage, sizeof storage), 0);
    for (char c : std::string("vwxyz")) {
        ring_buffer_queue(&ring, static_cast<uint8_t>(c));
    }
    auto &uart = script_block("UART2");
    // The ring already holds a full frame, but bit 0 of the line status says that the FIFO has
    // more, so the length is not yet final. The first call returns 0 and keeps the five bytes; the
    // second finds the FIFO empty and delivers them.
    uart.script(0x14, {0x01, 0x00});
    uint8_t frame[5];
    EXPECT_EQ(nw_uart_receive_data(UART2_IDX, frame), 0u);
    EXPECT_EQ(nw_uart_receive_data(UART2_IDX, frame), 5u);
}

}  // namespace
