// The UART model: transmit timing and FIFOs, reception with overrun and character timeout, the
// interrupt identification and line, the divisor latch, and the soft reset and bus clock in CPR.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/uart_model.h"
#include "nw_reg_cpr.h"
#include "nw_reg_uart.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

// 115200 baud from the 32 MHz clock: CPR divider 72 over 625, divisor 1.
constexpr std::uint32_t kClkCtl115200 = (72u << 16) | 625u;
// One 10-bit frame at 115200 baud in cycles of 32 MHz (2777.8).
constexpr Cycles kFrame = 2778;
constexpr std::uint32_t kFifoOn = FIFO_ENABLE_BIT | RCVR_FIFO__RESET_BIT | XMIT_FIFO__RESET_BIT;
constexpr std::uint32_t kTemt = 0x40;  // line status: transmitter empty
constexpr unsigned kIrq[] = {11, 12, 25};

struct Sent {
    std::uint8_t byte;
    Cycles at;
    bool operator==(const Sent &) const = default;
};

class UartModelTest : public nwtest::ChipFixture {
  protected:
    // Instance `idx` out of reset with its bus clock, at 115200 baud, 8 data bits, 1 stop bit.
    void start(unsigned idx, std::uint32_t fcr = kFifoOn) {
        const std::uint32_t rstn[] = {UART0_RSTN_BIT, UART1_RSTN_BIT, UART2_RSTN_BIT};
        CPR_RSTCTL_SUBRST_SW_REG = (rstn[idx] << 16) | rstn[idx];
        if (idx == 2) {
            CPR_UART2_CLK_GRCTL_REG = (UART2_PCLK_EN_BIT << 16) | UART2_PCLK_EN_BIT;
            CPR_UART2_CLK_CTL_REG = kClkCtl115200;
        } else if (idx == 1) {
            CPR_CTLAPBCLKEN_GRCTL_REG = (UART1_PCLK_EN_BIT << 16) | UART1_PCLK_EN_BIT;
            CPR_UART1_CLK_CTL_REG = kClkCtl115200;
        } else {
            CPR_CTLAPBCLKEN_GRCTL_REG = (UART0_PCLK_EN_BIT << 16) | UART0_PCLK_EN_BIT;
            CPR_UART0_CLK_CTL_REG = kClkCtl115200;
        }
        UART_TCR_REG(idx) = DLAB_BIT;
        UART_DLL_REG(idx) = 1;
        UART_DLH_REG(idx) = 0;
        UART_TCR_REG(idx) = 0x03;
        UART_FCR_REG(idx) = fcr;
    }
    nwsim::UartModel &uart(unsigned idx) {
        return nwsim::model<nwsim::UartModel>(chip, "UART" + std::to_string(idx));
    }
    void record(unsigned idx) {
        uart(idx).set_tx_sink([this](std::uint8_t byte) { sent.push_back({byte, now()}); });
    }
    Cycles now() { return chip.time().now(); }
    void advance_to(Cycles when) { chip.time().advance_to(when); }
    // Register reads that take no virtual time (their side effects happen as on the bus).
    std::uint32_t lsr(unsigned idx) { return peek(UART_TSR_ADDR(idx)); }
    std::uint32_t iid(unsigned idx) { return peek(UART_IIR_ADDR(idx)) & IID_MASK; }
    std::string drain(unsigned idx) {
        std::string text;
        while (lsr(idx) & DR_BIT) {
            text += static_cast<char>(peek(UART_RBR_ADDR(idx)));
        }
        return text;
    }

    std::vector<Sent> sent;
};

TEST_F(UartModelTest, ByteReachesTheSinkOneFrameAfterLeavingTheFifo) {
    struct {
        std::uint32_t tcr;
        double bits;
    } const formats[] = {{0x03, 10}, {STOP_BIT | 0x00, 7.5}, {PEN_BIT | STOP_BIT | 0x03, 12}};
    start(0);
    record(0);
    for (const auto &f : formats) {
        SCOPED_TRACE(testing::Message() << "line control " << std::hex << f.tcr);
        UART_TCR_REG(0) = f.tcr;
        UART_THR_REG(0) = 'a';
        const Cycles t0 = now();
        const auto frame = static_cast<Cycles>(std::llround(f.bits * 32e6 / 115200));
        advance_to(t0 + frame - 1);
        EXPECT_TRUE(sent.empty());
        advance_to(t0 + frame);
        EXPECT_EQ(sent, (std::vector<Sent>{{'a', t0 + frame}}));
        sent.clear();
    }
}

TEST_F(UartModelTest, FifoFeedsTheShifterBackToBackAndBusyLastsUntilTheEnd) {
    start(0);
    record(0);
    UART_THR_REG(0) = 'a';
    const Cycles t0 = now();
    UART_THR_REG(0) = 'b';
    EXPECT_EQ(lsr(0) & (THRE_BIT | kTemt), 0u) << "'b' waits in the FIFO";
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u);

    advance_to(t0 + kFrame);
    EXPECT_EQ(lsr(0) & (THRE_BIT | kTemt), THRE_BIT) << "'b' in the shifter";
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u);

    advance_to(t0 + 2 * kFrame);
    EXPECT_EQ(sent, (std::vector<Sent>{{'a', t0 + kFrame}, {'b', t0 + 2 * kFrame}}));
    EXPECT_EQ(lsr(0) & (THRE_BIT | kTemt), THRE_BIT | kTemt);
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 0u);
}

// Busy also covers reception: a frame arriving, or received data not yet read. The line control
// word cannot change then.
TEST_F(UartModelTest, BusyWhileAFrameArrivesOrReceivedDataWaits) {
    start(0);
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 0u);
    const Cycles t0 = now();
    uart(0).feed("a");
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u) << "a frame arriving";
    UART_TCR_REG(0) = 0x07;
    EXPECT_EQ(peek(UART_TCR_ADDR(0)), 0x03u);

    advance_to(t0 + kFrame);
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u) << "'a' waits in the receive FIFO";
    UART_TCR_REG(0) = 0x07;
    EXPECT_EQ(peek(UART_TCR_ADDR(0)), 0x03u);

    EXPECT_EQ(drain(0), "a");
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 0u);
    UART_TCR_REG(0) = 0x07;
    EXPECT_EQ(peek(UART_TCR_ADDR(0)), 0x07u);
}

TEST_F(UartModelTest, FullTransmitFifoDropsFurtherBytes) {
    // One byte goes straight into the shifter; the FIFO (or, with FIFOs off, the holding
    // register) takes what fits.
    struct {
        std::uint32_t fcr;
        std::string written, delivered;
    } const cases[] = {
        {kFifoOn, "0123456789ABCDEFGH", "0123456789ABCDEFG"},
        {0, "xyz", "xy"},
    };
    start(1);
    record(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        UART_FCR_REG(1) = c.fcr;
        for (char ch : c.written) {
            UART_THR_REG(1) = static_cast<std::uint8_t>(ch);
        }
        chip.time().advance(20 * kFrame);
        std::string delivered;
        for (const Sent &s : sent) {
            delivered += static_cast<char>(s.byte);
        }
        EXPECT_EQ(delivered, c.delivered);
        sent.clear();
    }
    // A transmit FIFO reset drops what waits, not what is being shifted.
    UART_FCR_REG(1) = kFifoOn;
    for (char ch : std::string("keep")) {
        UART_THR_REG(1) = static_cast<std::uint8_t>(ch);
    }
    UART_FCR_REG(1) = FIFO_ENABLE_BIT | XMIT_FIFO__RESET_BIT;
    EXPECT_EQ(lsr(1) & THRE_BIT, THRE_BIT);
    chip.time().advance(5 * kFrame);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].byte, 'k');
}

TEST_F(UartModelTest, ReceivedBytesArriveOneFrameApart) {
    start(2);
    const Cycles t0 = now();
    uart(2).feed("hi!");
    EXPECT_EQ(uart(2).input_pending(), 3u);
    advance_to(t0 + kFrame - 1);
    EXPECT_EQ(lsr(2) & DR_BIT, 0u);
    advance_to(t0 + kFrame);
    EXPECT_EQ(lsr(2) & DR_BIT, DR_BIT);
    advance_to(t0 + 3 * kFrame);
    EXPECT_EQ(uart(2).input_pending(), 0u);
    EXPECT_EQ(drain(2), "hi!");

    // A receive FIFO reset empties it.
    uart(2).feed("ab");
    chip.time().advance(2 * kFrame);
    UART_FCR_REG(2) = FIFO_ENABLE_BIT | RCVR_FIFO__RESET_BIT;
    EXPECT_EQ(lsr(2) & DR_BIT, 0u);
}

TEST_F(UartModelTest, OverrunSetsOeUntilTheLineStatusIsRead) {
    // A full FIFO keeps its bytes and loses the new one; without FIFOs the new byte replaces the
    // unread one.
    struct {
        const char *what;
        std::uint32_t fcr;
        std::string fed, read;
    } const cases[] = {
        {"fifo", kFifoOn, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {"no fifo", 0, "xy", "y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        start(0, c.fcr);
        uart(0).feed(c.fed);
        chip.time().advance(c.fed.size() * kFrame);
        EXPECT_EQ(lsr(0) & (DR_BIT | OE_BIT), DR_BIT | OE_BIT);
        EXPECT_EQ(lsr(0) & OE_BIT, 0u);
        EXPECT_EQ(drain(0), c.read);
    }
}

TEST_F(UartModelTest, InterruptIdentificationTakesTheHighestPriority) {
    start(0, kFifoOn | (1u << RCVR__TRIGGER_LSB));  // receive trigger at 4 bytes
    UART_IER_REG(0) = ERDAI_BIT | ETHEI_BIT | ETSI_BIT;
    // Enabling the holding-register interrupt with nothing to send raises it; reading the
    // identification acknowledges it.
    EXPECT_EQ(iid(0), 0x2u);
    EXPECT_EQ(iid(0), 0x1u);
    EXPECT_FALSE(chip.irq_line(11));

    // Below the trigger nothing is reported until four frames pass without a byte.
    Cycles t0 = now();
    uart(0).feed("ab");
    advance_to(t0 + 6 * kFrame - 1);
    EXPECT_EQ(iid(0), 0x1u);
    advance_to(t0 + 6 * kFrame);
    EXPECT_EQ(iid(0), 0xCu);
    EXPECT_TRUE(chip.irq_line(11));
    EXPECT_EQ(peek(UART_RBR_ADDR(0)), 'a');  // reading the buffer takes the timeout down

    // At the trigger level: received data.
    t0 = now();
    uart(0).feed("cde");
    advance_to(t0 + 3 * kFrame);
    EXPECT_EQ(iid(0), 0x4u);

    // Overrun: the line status comes first, until it is read.
    t0 = now();
    uart(0).feed("fghijklmnopqr");
    advance_to(t0 + 13 * kFrame);
    EXPECT_EQ(iid(0), 0x6u);
    EXPECT_EQ(lsr(0) & OE_BIT, OE_BIT);
    EXPECT_EQ(iid(0), 0x4u);

    // A line control write while a frame is on its way is refused and reported last.
    UART_THR_REG(0) = 'z';
    UART_TCR_REG(0) = 0x1F;
    EXPECT_EQ(drain(0), "bcdefghijklmnopq");
    EXPECT_EQ(iid(0), 0x2u) << "'z' left the holding register for the shifter";
    EXPECT_EQ(iid(0), 0x7u);
    EXPECT_EQ(peek(UART_TCR_ADDR(0)), 0x03u);
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u);  // reading the status ends the busy detect
    EXPECT_EQ(iid(0), 0x1u);
    EXPECT_FALSE(chip.irq_line(11));
}

TEST_F(UartModelTest, CharacterTimeoutCountsFromTheLastRead) {
    start(1, kFifoOn | (2u << RCVR__TRIGGER_LSB));  // trigger at 8 bytes
    UART_IER_REG(1) = ERDAI_BIT;
    const Cycles t0 = now();
    uart(1).feed("abc");
    advance_to(t0 + 4 * kFrame);
    EXPECT_EQ(peek(UART_RBR_ADDR(1)), 'a');
    advance_to(t0 + 8 * kFrame - 1);
    EXPECT_EQ(iid(1), 0x1u);
    advance_to(t0 + 8 * kFrame);
    EXPECT_EQ(iid(1), 0xCu);
    EXPECT_EQ(drain(1), "bc");
    chip.time().advance(10 * kFrame);
    EXPECT_EQ(iid(1), 0x1u) << "no timeout with an empty FIFO";

    // With the one-byte trigger, bytes left unread by a late handler also time out.
    UART_FCR_REG(1) = kFifoOn;
    const Cycles t1 = now();
    uart(1).feed("xyz");
    advance_to(t1 + 3 * kFrame);
    EXPECT_EQ(iid(1), 0x4u);
    advance_to(t1 + 7 * kFrame);
    EXPECT_EQ(iid(1), 0xCu);
    EXPECT_EQ(drain(1), "xyz");
}

TEST_F(UartModelTest, RaisedCharacterTimeoutStaysUntilTheReceiveBufferIsRead) {
    start(0, kFifoOn | (2u << RCVR__TRIGGER_LSB));  // trigger at 8 bytes
    UART_IER_REG(0) = ERDAI_BIT;
    const Cycles t0 = now();
    uart(0).feed("a");
    advance_to(t0 + 5 * kFrame);
    ASSERT_EQ(iid(0), 0xCu);
    uart(0).feed("b");  // a byte arriving does not take the timeout down
    advance_to(t0 + 7 * kFrame);
    EXPECT_EQ(iid(0), 0xCu);
    EXPECT_TRUE(chip.irq_line(kIrq[0]));
    EXPECT_EQ(peek(UART_RBR_ADDR(0)), 'a');  // a read does
    EXPECT_EQ(iid(0), 0x1u);
    EXPECT_EQ(drain(0), "b");
}

TEST_F(UartModelTest, IdentificationShowsTheFifosInBits7And6) {
    start(2);
    EXPECT_EQ(peek(UART_IIR_ADDR(2)), 0xC1u);
    UART_FCR_REG(2) = 0;
    EXPECT_EQ(peek(UART_IIR_ADDR(2)), 0x01u);
    UART_FCR_REG(2) = FIFO_ENABLE_BIT;
    EXPECT_EQ(peek(UART_IIR_ADDR(2)), 0xC1u);
}

TEST_F(UartModelTest, InterruptLineFollowsTheEnable) {
    for (unsigned idx = 0; idx < 3; ++idx) {
        SCOPED_TRACE(testing::Message() << "UART" << idx);
        start(idx);
        uart(idx).receive('x');
        chip.time().advance(kFrame);
        EXPECT_FALSE(chip.irq_line(kIrq[idx])) << "data ready, not enabled";
        UART_IER_REG(idx) = ERDAI_BIT;
        EXPECT_TRUE(chip.irq_line(kIrq[idx]));
        UART_IER_REG(idx) = 0;
        EXPECT_FALSE(chip.irq_line(kIrq[idx]));
        UART_IER_REG(idx) = ERDAI_BIT;
        EXPECT_EQ(static_cast<std::uint32_t>(UART_RBR_REG(idx)), 'x');
        EXPECT_FALSE(chip.irq_line(kIrq[idx]));
    }
}

TEST_F(UartModelTest, DivisorLatchSharesTheFirstTwoOffsets) {
    start(1);
    UART_IER_REG(1) = ERDAI_BIT;
    UART_TCR_REG(1) = DLAB_BIT | 0x03;
    EXPECT_EQ(UART_DLL_REG(1), 1u);
    EXPECT_EQ(UART_DLH_REG(1), 0u);
    UART_DLL_REG(1) = 2;  // 57600 baud
    UART_TCR_REG(1) = 0x03;
    EXPECT_EQ(UART_IER_REG(1), ERDAI_BIT);
    EXPECT_EQ(uart(1).frame_cycles(), 5556u);  // 5555.6
    EXPECT_DOUBLE_EQ(uart(1).bit_rate(), 57600.0);
}

TEST_F(UartModelTest, ResetPulseEmptiesTheFifosAndRestoresResetValues) {
    start(1);
    record(1);
    UART_IER_REG(1) = ERDAI_BIT | ETHEI_BIT;
    uart(1).feed("abcd");
    chip.time().advance(2 * kFrame + 10);  // 'a' and 'b' received, 'c' on the line
    UART_THR_REG(1) = 'x';                 // shifting
    UART_THR_REG(1) = 'y';                 // waiting
    ASSERT_TRUE(chip.irq_line(12));

    cpr_rstctl_subrst_sw__uart1_rstn__setf(0);
    cpr_rstctl_subrst_sw__uart1_rstn__setf(1);
    EXPECT_FALSE(chip.irq_line(12));
    EXPECT_EQ(UART_TSR_REG(1), THRE_BIT | kTemt);
    EXPECT_EQ(UART_IIR_REG(1), 0x1u);
    EXPECT_EQ(UART_IER_REG(1), 0u);
    EXPECT_EQ(UART_TCR_REG(1), 0u);
    EXPECT_EQ(uart(1).frame_cycles(), 0u) << "the divisor is 0 again: no clock";
    chip.time().advance(10 * kFrame);
    EXPECT_TRUE(sent.empty()) << "what was shifting or waiting is gone";
    EXPECT_EQ(uart(1).input_pending(), 1u) << "'c' was lost in flight, 'd' waits for a clock";

    start(1);
    chip.time().advance(kFrame);
    EXPECT_EQ(drain(1), "d");
}

TEST_F(UartModelTest, HeldInResetOrWithoutBusClockTheUartReadsResetValues) {
    record(0);
    // Never set up: held in reset, the line status reads its reset value, so a sender waiting
    // for an empty holding register waits forever.
    EXPECT_TRUE(uart(0).held_in_reset());
    for (int poll = 0; poll < 1000; ++poll) {
        ASSERT_EQ(UART_TSR_REG(0) & THRE_BIT, 0u);
    }
    UART_THR_REG(0) = 'a';
    chip.time().advance(100 * kFrame);
    EXPECT_TRUE(sent.empty());

    // Out of reset (a direct store into CPR counts at the next access), but no bus clock: writes
    // are ignored and the status still reads 0.
    poke(CPR_RSTCTL_SUBRST_SW_ADDR, UART0_RSTN_BIT);
    UART_TCR_REG(0) = DLAB_BIT;
    EXPECT_FALSE(uart(0).held_in_reset());
    EXPECT_EQ(UART_TCR_REG(0), 0u);
    EXPECT_EQ(UART_TSR_REG(0), 0u);

    CPR_CTLAPBCLKEN_GRCTL_REG = (UART0_PCLK_EN_BIT << 16) | UART0_PCLK_EN_BIT;
    EXPECT_EQ(UART_TSR_REG(0), THRE_BIT | kTemt);
}

TEST_F(UartModelTest, InputWaitsUntilTheReceiverRuns) {
    uart(0).feed("ok");
    chip.time().advance(10 * kFrame);
    EXPECT_EQ(uart(0).input_pending(), 2u);
    start(0);
    chip.time().advance(2 * kFrame);
    EXPECT_EQ(drain(0), "ok");
}

}  // namespace
