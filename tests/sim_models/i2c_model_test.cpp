// The I2C controller model: SCL timing from the counts, transactions as the data-command words
// shape them (RESTART, STOP, the bus held while the FIFO runs dry), aborts with their source and
// the flushed FIFO, the receive FIFO and its interrupts, disabling mid-transfer, and slave mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "models/i2c_model.h"
#include "nw_reg_cpr.h"
#include "nw_reg_i2c.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

constexpr unsigned kI2cIrq = 10;

// A device at 0x50 that logs the transaction with the time of each step, NACKs written 0xEE and
// reads back 0x11, 0x22, ...
class LoggingI2cDevice : public nwsim::I2cDevice {
  public:
    explicit LoggingI2cDevice(nwsim::Clock &clock) : clock_(clock) {}
    void start() override { note("S"); }
    bool address(std::uint8_t a, bool read) override {
        note('A', a, read ? "r" : "w");
        return a == 0x50;
    }
    bool write(std::uint8_t byte) override {
        note('W', byte);
        return byte != 0xEE;
    }
    std::uint8_t read() override {
        next += 0x11;
        note('R', next);
        return next;
    }
    void stop() override { note("P"); }

    std::string log() const {
        std::string text;
        for (const auto &e : events) {
            if (!text.empty()) {
                text.push_back(' ');
            }
            text.append(e.first);
        }
        return text;
    }
    std::vector<std::pair<std::string, Cycles>> events;
    std::uint8_t next = 0;

  private:
    void note(const char *what) { events.emplace_back(what, clock_.now()); }
    void note(char kind, unsigned byte, const char *suffix = "") {
        char text[8];
        std::snprintf(text, sizeof text, "%c%02X%s", kind, byte, suffix);
        note(text);
    }
    nwsim::Clock &clock_;
};

class I2cModelTest : public nwtest::ChipFixture {
  protected:
    I2cModelTest() : device(chip.time()) {
        nwsim::model<nwsim::I2cModel>(chip, "I2C").bus().attach(device);
        CPR_RSTCTL_SUBRST_SW_REG = (I2C_RSTN_BIT << 16) | I2C_RSTN_BIT;
        CPR_CTLAPBCLKEN_GRCTL_REG = (I2C_PCLK_EN_BIT << 16) | I2C_PCLK_EN_BIT;
    }
    ~I2cModelTest() override { nwsim::model<nwsim::I2cModel>(chip, "I2C").bus().detach(device); }

    // Functional clock on with divider `div`; master at `speed` (1 standard, 2 fast) to 0x50.
    void master(std::uint32_t speed = 2, std::uint32_t div = 0, std::uint32_t con_extra = 0) {
        clock_on(div);
        I2C_ENABLE_REG = 0;
        I2C_CON_REG = MASTER_MODE_BIT | SLAVE_DISABLE_BIT | (speed << SPEED_LSB) | con_extra;
        I2C_TAR_REG = 0x50;
        I2C_SS_SCL_HCNT_REG = 142;
        I2C_SS_SCL_LCNT_REG = 158;
        I2C_FS_SCL_HCNT_REG = 24;
        I2C_FS_SCL_LCNT_REG = 37;
        I2C_ENABLE_REG = ENABLE_BIT;
    }
    void clock_on(std::uint32_t div) {
        CPR_I2C_CLK_CTL_REG = ((I2C_CLK_EN_BIT | I2C_CLK_DIV_MASK) << 16) | I2C_CLK_EN_BIT | div;
    }
    void clock_off() { CPR_I2C_CLK_CTL_REG = I2C_CLK_EN_BIT << 16; }
    Cycles bit() { return nwsim::model<nwsim::I2cModel>(chip, "I2C").bit_cycles(); }
    void run_bits(unsigned n) { chip.time().advance(bit() * n); }
    // Register reads through the bus (a discarded register expression reads nothing).
    std::uint32_t take() { return I2C_DATA_CMD_REG; }
    std::uint32_t clear_interrupts() { return I2C_CLR_INTR_REG; }
    // Zero-time looks at the registers.
    std::uint32_t status() { return peek(I2C_STATUS_ADDR); }
    std::uint32_t raw() { return peek(I2C_RAW_INTR_STAT_ADDR); }
    Cycles at(const std::string &what) {
        for (const auto &e : device.events) {
            if (e.first == what) {
                return e.second;
            }
        }
        ADD_FAILURE() << "no " << what << " in " << device.log();
        return 0;
    }

    LoggingI2cDevice device;
};

TEST_F(I2cModelTest, SclPeriodFromTheCountsOfTheSpeedAndTheClockDivider) {
    struct {
        std::uint32_t speed, div;
        Cycles period;
    } const cases[] = {
        {1, 0, (142 + 8) + (158 + 1)},      // standard counts: about 103 kHz at 32 MHz
        {2, 0, (24 + 8) + (37 + 1)},        // fast counts: about 457 kHz
        {2, 3, 4 * ((24 + 8) + (37 + 1))},  // the functional clock divided by 4
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " div " << c.div);
        device.events.clear();
        master(c.speed, c.div);
        EXPECT_EQ(bit(), c.period);
        I2C_DATA_CMD_REG = 0x42 | I2C_STOP_BIT;
        run_bits(25);
        ASSERT_EQ(device.log(), "S A50w W42 P");
        // START and address byte, data byte and acknowledge, STOP.
        EXPECT_EQ(at("A50w") - at("S"), 10 * c.period);
        EXPECT_EQ(at("W42") - at("A50w"), 9 * c.period);
        EXPECT_EQ(at("P") - at("W42"), 1 * c.period);
    }

    // Counts below the controller's minimums count as the minimums.
    I2C_ENABLE_REG = 0;
    clock_on(0);
    I2C_FS_SCL_HCNT_REG = 1;
    I2C_FS_SCL_LCNT_REG = 0;
    EXPECT_EQ(bit(), Cycles{(6 + 8) + (8 + 1)});
}

TEST_F(I2cModelTest, NoFunctionalClockNoTransfer) {
    master();
    clock_off();
    I2C_DATA_CMD_REG = 0x42 | I2C_STOP_BIT;
    chip.time().advance(1'000'000);
    EXPECT_EQ(device.log(), "");
    EXPECT_EQ(peek(I2C_TXFLR_ADDR), 1u);
    clock_on(0);
    run_bits(25);
    EXPECT_EQ(device.log(), "S A50w W42 P");
}

TEST_F(I2cModelTest, CommandWordsShapeTheTransaction) {
    master();
    // Without a STOP the bus stays held when the FIFO runs dry; the next byte continues the same
    // transaction, the STOP bit ends it.
    I2C_DATA_CMD_REG = 0x10 | RESTART_BIT;
    EXPECT_EQ(peek(I2C_TXFLR_ADDR), 0u) << "the command left the FIFO as its byte started";
    run_bits(18);
    EXPECT_EQ(raw() & TX_EMPTY_BIT, 0u) << "not empty while the byte is on the bus";
    run_bits(2);
    EXPECT_NE(raw() & TX_EMPTY_BIT, 0u) << "empty once the byte is acknowledged";
    run_bits(180);
    EXPECT_EQ(device.log(), "S A50w W10");
    EXPECT_NE(status() & MST_ACTIVITY_BIT, 0u) << "bus held";
    I2C_DATA_CMD_REG = 0xAB;
    I2C_DATA_CMD_REG = 0xCD | I2C_STOP_BIT;
    run_bits(30);
    EXPECT_EQ(device.log(), "S A50w W10 WAB WCD P");
    EXPECT_EQ(status() & (MST_ACTIVITY_BIT | I2C_ACTIVITY_BIT), 0u);

    // A read after a write turns the bus round: with restart_en a repeated START, without it a
    // STOP and a new START. A read carrying STOP is the last.
    for (const bool restart_en : {true, false}) {
        SCOPED_TRACE(restart_en ? "restart_en" : "no restart_en");
        device.events.clear();
        master(2, 0, restart_en ? RESTART_EN_BIT : 0);
        I2C_DATA_CMD_REG = 0x05;
        I2C_DATA_CMD_REG = CMD_BIT;
        I2C_DATA_CMD_REG = CMD_BIT | I2C_STOP_BIT;
        run_bits(60);
        EXPECT_EQ(device.log(),
                  restart_en ? "S A50w W05 S A50r R11 R22 P" : "S A50w W05 P S A50r R11 R22 P");
        EXPECT_EQ(peek(I2C_RXFLR_ADDR), 2u);
        EXPECT_EQ(I2C_DATA_CMD_REG & 0xFFu, 0x11u);
        EXPECT_EQ(I2C_DATA_CMD_REG & 0xFFu, 0x22u);
        device.next = 0;
    }
}

TEST_F(I2cModelTest, AbortKeepsItsSourceAndTheFifoFlushedUntilCleared) {
    struct {
        std::uint32_t target;
        std::vector<std::uint32_t> words;
        std::uint32_t source;
        const char *log;
    } const cases[] = {
        {0x51, {0x00, 0x01 | I2C_STOP_BIT}, ABRT_7B_ADDR_NOACK_BIT, "S A51w P"},
        {0x50, {0x00, 0xEE, 0x02 | I2C_STOP_BIT}, ABRT_TXDATA_NOACK_BIT, "S A50w W00 WEE P"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.log);
        device.events.clear();
        master();
        I2C_TAR_REG = c.target;
        for (std::uint32_t word : c.words) {
            I2C_DATA_CMD_REG = word;
        }
        run_bits(40);
        EXPECT_EQ(device.log(), c.log) << "a STOP ends the aborted transaction";
        EXPECT_EQ(peek(I2C_TX_ABRT_SOURCE_ADDR), c.source);
        EXPECT_NE(raw() & TX_ABRT_BIT, 0u);
        EXPECT_EQ(peek(I2C_TXFLR_ADDR), 0u);
        EXPECT_EQ(status() & MST_ACTIVITY_BIT, 0u);

        I2C_TAR_REG = 0x50;
        I2C_DATA_CMD_REG = 0x33 | I2C_STOP_BIT;  // refused while the abort stands
        run_bits(40);
        EXPECT_EQ(device.log(), c.log);
        EXPECT_EQ(I2C_CLR_TX_ABRT_REG, 1u);
        EXPECT_EQ(peek(I2C_TX_ABRT_SOURCE_ADDR), 0u);
        EXPECT_EQ(raw() & TX_ABRT_BIT, 0u);
        I2C_DATA_CMD_REG = 0x33 | I2C_STOP_BIT;
        run_bits(40);
        EXPECT_EQ(device.log(), std::string(c.log) + " S A50w W33 P");
    }
}

TEST_F(I2cModelTest, FifoLevelsStatusAndInterrupts) {
    master();
    clock_off();  // nothing leaves the FIFO
    for (unsigned i = 0; i < 16; ++i) {
        I2C_DATA_CMD_REG = CMD_BIT;
    }
    EXPECT_EQ(peek(I2C_TXFLR_ADDR), 16u);
    EXPECT_EQ(status() & (TFNF_BIT | TFE_BIT), 0u);
    I2C_DATA_CMD_REG = CMD_BIT;  // one too many
    EXPECT_EQ(peek(I2C_TXFLR_ADDR), 16u);
    EXPECT_NE(raw() & TX_OVER_BIT, 0u);

    // The reads fill the receive FIFO; RX_FULL rises above the threshold and the line follows the
    // enabled bits.
    I2C_RX_TL_REG = 3;
    I2C_INTR_EN_REG = RX_FULL_BIT;
    clock_on(0);
    run_bits(10 + 4 * 9 + 2);  // START, address, four bytes
    EXPECT_EQ(peek(I2C_RXFLR_ADDR), 4u);
    EXPECT_NE(raw() & RX_FULL_BIT, 0u);
    EXPECT_TRUE(chip.irq_line(kI2cIrq));
    EXPECT_EQ(I2C_DATA_CMD_REG & 0xFFu, 0x11u);
    EXPECT_EQ(raw() & RX_FULL_BIT, 0u);
    EXPECT_FALSE(chip.irq_line(kI2cIrq));
    run_bits(200);
    EXPECT_EQ(peek(I2C_RXFLR_ADDR), 15u);
    EXPECT_EQ(status() & (RFNE_BIT | RFF_BIT), RFNE_BIT);
    // The bus was held; two more reads: one fills the FIFO, the other is lost.
    I2C_DATA_CMD_REG = CMD_BIT;
    I2C_DATA_CMD_REG = CMD_BIT;
    run_bits(20);
    EXPECT_EQ(peek(I2C_RXFLR_ADDR), 16u);
    EXPECT_NE(status() & RFF_BIT, 0u);
    EXPECT_NE(raw() & RX_OVER_BIT, 0u);

    // Drained, the next read gives 0 and RX_UNDER; CLR_INTR clears what is latched.
    for (int i = 0; i < 16; ++i) {
        (void)take();
    }
    EXPECT_EQ(I2C_DATA_CMD_REG, 0u);
    EXPECT_NE(raw() & RX_UNDER_BIT, 0u);
    I2C_INTR_EN_REG = RX_UNDER_BIT | STOP_DET_BIT;
    EXPECT_TRUE(chip.irq_line(kI2cIrq));
    EXPECT_EQ(peek(I2C_INTR_STAT_ADDR), RX_UNDER_BIT);  // no STOP: the last read had none
    EXPECT_EQ(I2C_CLR_INTR_REG, 1u);
    EXPECT_EQ(raw() & (RX_UNDER_BIT | RX_OVER_BIT | TX_OVER_BIT | START_DET_BIT), 0u);
    EXPECT_FALSE(chip.irq_line(kI2cIrq));
}

TEST_F(I2cModelTest, DisablingMidTransferEndsTheByteThenStops) {
    master();
    I2C_DATA_CMD_REG = 0x01;
    I2C_DATA_CMD_REG = 0x02;
    I2C_DATA_CMD_REG = 0x03 | I2C_STOP_BIT;
    run_bits(12);  // the address is through, the first data byte on the wire
    I2C_ENABLE_REG = 0;
    EXPECT_EQ(peek(I2C_TXFLR_ADDR), 0u);
    EXPECT_NE(status() & MST_ACTIVITY_BIT, 0u);
    run_bits(20);
    EXPECT_EQ(device.log(), "S A50w W01 P");
    EXPECT_EQ(status() & MST_ACTIVITY_BIT, 0u);

    // Re-enabled at once, a new command waits for that STOP and starts a new transaction.
    device.events.clear();
    master();
    I2C_DATA_CMD_REG = 0x07;
    run_bits(5);
    I2C_ENABLE_REG = 0;
    I2C_ENABLE_REG = ENABLE_BIT;
    I2C_DATA_CMD_REG = 0x08 | I2C_STOP_BIT;
    run_bits(40);
    EXPECT_EQ(device.log(), "S A50w W07 P S A50w W08 P");
}

TEST_F(I2cModelTest, SlaveAnswersItsAddressAndRaisesReadRequests) {
    clock_on(0);
    I2C_ENABLE_REG = 0;
    I2C_SAR_REG = 0x33;
    I2C_CON_REG = 2 << SPEED_LSB;  // slave, slave_disable clear
    I2C_INTR_EN_REG = RX_FULL_BIT | RD_REQ_BIT;
    I2C_ENABLE_REG = ENABLE_BIT;
    nwsim::I2cBus wire;  // another master's bus
    wire.attach(nwsim::model<nwsim::I2cModel>(chip, "I2C").slave_port());

    wire.start();
    EXPECT_FALSE(wire.address(0x34, false));
    wire.start();
    ASSERT_TRUE(wire.address(0x33, false));
    EXPECT_TRUE(wire.write(0x5A));
    EXPECT_TRUE(chip.irq_line(kI2cIrq));
    EXPECT_EQ(peek(I2C_INTR_STAT_ADDR), RX_FULL_BIT);
    EXPECT_EQ(I2C_DATA_CMD_REG & 0xFFu, 0x5Au);
    EXPECT_FALSE(chip.irq_line(kI2cIrq));

    wire.start();
    ASSERT_TRUE(wire.address(0x33, true));
    EXPECT_EQ(peek(I2C_INTR_STAT_ADDR), RD_REQ_BIT);
    (void)clear_interrupts();
    I2C_DATA_CMD_REG = 0xC3;  // the answer
    I2C_DATA_CMD_REG = 0x3C;
    EXPECT_EQ(wire.read(), 0xC3);
    EXPECT_EQ(peek(I2C_INTR_STAT_ADDR), 0u) << "a byte is still queued";
    EXPECT_EQ(wire.read(), 0x3C);
    EXPECT_EQ(peek(I2C_INTR_STAT_ADDR), RD_REQ_BIT) << "ready for more";
    wire.stop();
    EXPECT_NE(raw() & (RX_DONE_BIT | STOP_DET_BIT), 0u);

    // A master controller answers no address.
    I2C_ENABLE_REG = 0;
    I2C_CON_REG = MASTER_MODE_BIT | SLAVE_DISABLE_BIT;
    I2C_ENABLE_REG = ENABLE_BIT;
    wire.start();
    EXPECT_FALSE(wire.address(0x33, false));
}

}  // namespace
