// The UART model: transmit timing and FIFOs, reception with overrun and character timeout, the
// interrupt identification and line, the divisor latch, and the soft reset and bus clock in CPR.
// The serial line is the chip's pins, with a terminal on them as nwsim attaches its console.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devices/uart_console.h"
#include "models/uart_model.h"
#include "nw_reg_cpr.h"
#include "nw_reg_pads.h"
#include "nw_reg_uart.h"
#include "nwsim/block_wiring.h"
#include "trace_expect.h"
#include "uart_line_settings.h"

namespace {

using nwsim::Cycles;

using nwtest::kClkCtl115200;
using nwtest::kFifoOn;
using nwtest::kFrame;

// A receiver takes a byte when it samples the stop bit, half a bit (138.9) before the frame ends.
constexpr Cycles kStopSample = kFrame - 139;
constexpr std::uint32_t kTemt = 0x40;  // line status: transmitter empty
constexpr unsigned kUartIrq[] = {11, 12, 25};

struct Sent {
    std::uint8_t byte;
    Cycles at;
    bool operator==(const Sent &) const = default;
};

// Routes `pin` to `signal` through the function selection in CPR, with the value the chip's pin
// functions give the signal.
void route(unsigned pin, std::string_view signal) {
    for (const nwsim::PinFunction &fn : nwsim::pin_functions()) {
        if (fn.signal == signal) {
            const unsigned shift = NW_PAD_FUN_SEL_STRIDE * (pin % NW_PAD_FUN_SEL_PINS_PER_REG);
            const std::uint32_t reg = CPR_GPIO_FUN_SEL_REG(pin / NW_PAD_FUN_SEL_PINS_PER_REG);
            CPR_GPIO_FUN_SEL_REG(pin / NW_PAD_FUN_SEL_PINS_PER_REG) =
                (reg & ~(NW_PAD_FUN_SEL_FIELD_MASK << shift)) | (std::uint32_t{fn.value} << shift);
            return;
        }
    }
    FAIL() << "no pin function carries " << signal;
}

// A 115200-baud 8N1 serial terminal on a UART's transmit and receive pins (nwsim's console device),
// recording what it receives with the time it took each byte.
class Terminal {
  public:
    Terminal(nwsim::Chip &chip, unsigned idx, nwsim::UartConsole::Pins pins)
        : console_(chip, pins, [this, &chip](std::uint8_t byte) {
              received.push_back({byte, chip.time().now()});
          }) {
        const std::string uart = "UART" + std::to_string(idx);
        route(pins.listen, uart + "_TX");
        route(pins.send, uart + "_RX");
    }
    void type(std::string_view bytes) { console_.type(bytes); }
    // Typed bytes not sent yet (including one on the line).
    std::size_t pending() const { return console_.pending(); }
    std::string text() const {
        std::string text;
        for (const Sent &s : received) {
            text += static_cast<char>(s.byte);
        }
        return text;
    }

    std::vector<Sent> received;

  private:
    nwsim::UartConsole console_;
};

class UartModelTest : public nwtest::ChipFixture {
  protected:
    // UART0 on the console's pins (18 transmit, 19 receive), UART1 on 20 and 21. UART2 has no pin
    // function.
    UartModelTest() {
        terminals_[0] = std::make_unique<Terminal>(chip, 0, nwsim::UartConsole::Pins{});
        terminals_[1] = std::make_unique<Terminal>(chip, 1, nwsim::UartConsole::Pins{20, 21});
    }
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
        settle();
    }
    // The terminal sends to a UART one frame after its last change of format or FIFOs.
    void settle() { chip.time().advance(kFrame); }
    Terminal &terminal(unsigned idx) { return *terminals_.at(idx); }
    nwsim::UartModel &uart(unsigned idx) {
        return nwsim::model<nwsim::UartModel>(chip, "UART" + std::to_string(idx));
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

    std::array<std::unique_ptr<Terminal>, 2> terminals_;
};

// A frame lasts as long as its format: the next byte of the FIFO starts (its start bit falls on
// the transmit pin) the moment the stop bits of the one before end, and the transmitter is empty
// one frame after that.
TEST_F(UartModelTest, EachFrameOnTheTransmitPinLastsItsFormat) {
    struct {
        std::uint32_t tcr;
        double bits;
    } const formats[] = {{0x03, 10}, {STOP_BIT | 0x00, 7.5}, {PEN_BIT | STOP_BIT | 0x03, 12}};
    const unsigned tx_pin = 18;
    start(0);
    for (const auto &f : formats) {
        SCOPED_TRACE(testing::Message() << "line control " << std::hex << f.tcr);
        UART_TCR_REG(0) = f.tcr;
        UART_THR_REG(0) = 'a';
        const Cycles t0 = now();
        UART_THR_REG(0) = 'b';
        const auto frame = static_cast<Cycles>(std::llround(f.bits * 32e6 / 115200));
        EXPECT_FALSE(chip.pins().level(tx_pin)) << "start bit of 'a'";
        advance_to(t0 + frame - 1);
        EXPECT_TRUE(chip.pins().level(tx_pin)) << "stop bit of 'a'";
        advance_to(t0 + frame);
        EXPECT_FALSE(chip.pins().level(tx_pin)) << "start bit of 'b'";
        advance_to(t0 + 2 * frame - 1);
        EXPECT_EQ(lsr(0) & kTemt, 0u);
        advance_to(t0 + 2 * frame);
        EXPECT_EQ(lsr(0) & kTemt, kTemt);
        EXPECT_TRUE(chip.pins().level(tx_pin)) << "the line idles high";
    }
}

TEST_F(UartModelTest, FifoFeedsTheShifterBackToBackAndBusyLastsUntilTheEnd) {
    start(0);
    UART_THR_REG(0) = 'a';
    const Cycles t0 = now();
    UART_THR_REG(0) = 'b';
    EXPECT_EQ(lsr(0) & (THRE_BIT | kTemt), 0u) << "'b' waits in the FIFO";
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u);

    advance_to(t0 + kFrame);
    EXPECT_EQ(lsr(0) & (THRE_BIT | kTemt), THRE_BIT) << "'b' in the shifter";
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 1u);

    advance_to(t0 + 2 * kFrame);
    EXPECT_EQ(terminal(0).received,
              (std::vector<Sent>{{'a', t0 + kStopSample}, {'b', t0 + kFrame + kStopSample}}));
    EXPECT_EQ(lsr(0) & (THRE_BIT | kTemt), THRE_BIT | kTemt);
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 0u);
}

// Busy also covers reception: a frame arriving, or received data not yet read. The line control
// word cannot change then.
TEST_F(UartModelTest, BusyWhileAFrameArrivesOrReceivedDataWaits) {
    start(0);
    EXPECT_EQ(peek(UART_USR_ADDR(0)), 0u);
    const Cycles t0 = now();
    terminal(0).type("a");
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
    Terminal &term = terminal(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        UART_FCR_REG(1) = c.fcr;
        for (char ch : c.written) {
            UART_THR_REG(1) = static_cast<std::uint8_t>(ch);
        }
        chip.time().advance(20 * kFrame);
        EXPECT_EQ(term.text(), c.delivered);
        term.received.clear();
    }
    // A transmit FIFO reset drops what waits, not what is being shifted.
    UART_FCR_REG(1) = kFifoOn;
    for (char ch : std::string("keep")) {
        UART_THR_REG(1) = static_cast<std::uint8_t>(ch);
    }
    UART_FCR_REG(1) = FIFO_ENABLE_BIT | XMIT_FIFO__RESET_BIT;
    EXPECT_EQ(lsr(1) & THRE_BIT, THRE_BIT);
    chip.time().advance(5 * kFrame);
    EXPECT_EQ(term.text(), "k");
}

TEST_F(UartModelTest, ReceivedBytesArriveOneFrameApart) {
    start(1);
    const Cycles t0 = now();
    terminal(1).type("hi!");
    EXPECT_EQ(terminal(1).pending(), 3u);
    advance_to(t0 + kStopSample - 1);
    EXPECT_EQ(lsr(1) & DR_BIT, 0u);
    advance_to(t0 + kStopSample);
    EXPECT_EQ(lsr(1) & DR_BIT, DR_BIT);
    advance_to(t0 + kFrame + kStopSample - 1);
    EXPECT_EQ(peek(UART_RBR_ADDR(1)), 'h');
    EXPECT_EQ(lsr(1) & DR_BIT, 0u);
    advance_to(t0 + 3 * kFrame);
    EXPECT_EQ(terminal(1).pending(), 0u);
    EXPECT_EQ(drain(1), "i!");

    // A receive FIFO reset empties it.
    terminal(1).type("ab");
    chip.time().advance(2 * kFrame);
    UART_FCR_REG(1) = FIFO_ENABLE_BIT | RCVR_FIFO__RESET_BIT;
    EXPECT_EQ(lsr(1) & DR_BIT, 0u);
}

TEST_F(UartModelTest, OverrunSetsOeUntilTheLineStatusIsRead) {
    // A full FIFO keeps its bytes and loses the new one; without FIFOs the new byte replaces the
    // unread one.
    struct {
        const char *what;
        std::uint32_t fcr;
        std::string typed, read;
    } const cases[] = {
        {"fifo", kFifoOn, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {"no fifo", 0, "xy", "y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        start(0, c.fcr);
        terminal(0).type(c.typed);
        chip.time().advance(c.typed.size() * kFrame);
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
    terminal(0).type("ab");
    const Cycles b_received = t0 + kFrame + kStopSample;
    advance_to(b_received + 4 * kFrame - 1);
    EXPECT_EQ(iid(0), 0x1u);
    advance_to(b_received + 4 * kFrame);
    EXPECT_EQ(iid(0), 0xCu);
    EXPECT_TRUE(chip.irq_line(11));
    EXPECT_EQ(peek(UART_RBR_ADDR(0)), 'a');  // reading the buffer takes the timeout down

    // At the trigger level: received data.
    t0 = now();
    terminal(0).type("cde");
    advance_to(t0 + 3 * kFrame);
    EXPECT_EQ(iid(0), 0x4u);

    // Overrun: the line status comes first, until it is read.
    t0 = now();
    terminal(0).type("fghijklmnopqr");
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
    terminal(1).type("abc");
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
    settle();
    const Cycles t1 = now();
    terminal(1).type("xyz");
    advance_to(t1 + 3 * kFrame);
    EXPECT_EQ(iid(1), 0x4u);
    advance_to(t1 + 6 * kFrame + kStopSample - 1);
    EXPECT_EQ(iid(1), 0x4u);
    advance_to(t1 + 6 * kFrame + kStopSample);
    EXPECT_EQ(iid(1), 0xCu);
    EXPECT_EQ(drain(1), "xyz");
}

TEST_F(UartModelTest, RaisedCharacterTimeoutStaysUntilTheReceiveBufferIsRead) {
    start(0, kFifoOn | (2u << RCVR__TRIGGER_LSB));  // trigger at 8 bytes
    UART_IER_REG(0) = ERDAI_BIT;
    const Cycles t0 = now();
    terminal(0).type("a");
    advance_to(t0 + 5 * kFrame);
    ASSERT_EQ(iid(0), 0xCu);
    terminal(0).type("b");  // a byte arriving does not take the timeout down
    advance_to(t0 + 7 * kFrame);
    EXPECT_EQ(iid(0), 0xCu);
    EXPECT_TRUE(chip.irq_line(kUartIrq[0]));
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
    // Received data, on the UARTs with pins.
    for (unsigned idx = 0; idx < 2; ++idx) {
        SCOPED_TRACE(testing::Message() << "UART" << idx);
        start(idx);
        terminal(idx).type("x");
        chip.time().advance(kFrame);
        EXPECT_FALSE(chip.irq_line(kUartIrq[idx])) << "data ready, not enabled";
        UART_IER_REG(idx) = ERDAI_BIT;
        EXPECT_TRUE(chip.irq_line(kUartIrq[idx]));
        UART_IER_REG(idx) = 0;
        EXPECT_FALSE(chip.irq_line(kUartIrq[idx]));
        UART_IER_REG(idx) = ERDAI_BIT;
        EXPECT_EQ(static_cast<std::uint32_t>(UART_RBR_REG(idx)), 'x');
        EXPECT_FALSE(chip.irq_line(kUartIrq[idx]));
    }
    // An empty holding register, on every UART's own line.
    for (unsigned idx = 0; idx < 3; ++idx) {
        SCOPED_TRACE(testing::Message() << "UART" << idx);
        start(idx);
        UART_IER_REG(idx) = ETHEI_BIT;
        EXPECT_TRUE(chip.irq_line(kUartIrq[idx]));
        UART_IER_REG(idx) = 0;
        EXPECT_FALSE(chip.irq_line(kUartIrq[idx]));
        UART_IER_REG(idx) = ETHEI_BIT;
        EXPECT_TRUE(chip.irq_line(kUartIrq[idx]));
        EXPECT_EQ(UART_IIR_REG(idx) & IID_MASK, 0x2u);  // the read acknowledges it
        EXPECT_FALSE(chip.irq_line(kUartIrq[idx]));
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
    UART_IER_REG(1) = ERDAI_BIT | ETHEI_BIT;
    terminal(1).type("abcd");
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
    EXPECT_EQ(terminal(1).text(), "") << "what was shifting or waiting is gone";
    EXPECT_EQ(UART_TSR_REG(1) & DR_BIT, 0u) << "'c' was lost in flight";
    EXPECT_EQ(terminal(1).pending(), 1u) << "'d' waits for a clock";

    start(1);
    chip.time().advance(kFrame);
    EXPECT_EQ(drain(1), "d");
}

TEST_F(UartModelTest, HeldInResetOrWithoutBusClockTheUartReadsResetValues) {
    // Never set up: held in reset, the line status reads its reset value, so a sender waiting
    // for an empty holding register waits forever.
    EXPECT_TRUE(uart(0).held_in_reset());
    for (int poll = 0; poll < 1000; ++poll) {
        ASSERT_EQ(UART_TSR_REG(0) & THRE_BIT, 0u);
    }
    UART_THR_REG(0) = 'a';
    chip.time().advance(100 * kFrame);
    EXPECT_EQ(terminal(0).text(), "");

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

// A terminal on the board sends only to a UART that runs with a clock: input typed before the
// firmware sets the UART up is not lost.
TEST_F(UartModelTest, InputWaitsUntilTheReceiverRuns) {
    terminal(0).type("ok");
    chip.time().advance(10 * kFrame);
    EXPECT_EQ(terminal(0).pending(), 2u);
    start(0);
    chip.time().advance(2 * kFrame);
    EXPECT_EQ(drain(0), "ok");
}

}  // namespace
