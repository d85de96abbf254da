// Hardware I2C driver: set-up with the SCL counts per clock and speed, the data-command words of
// block transfers, aborts, per-byte time-outs, and the slave-mode interrupt routine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nw_drv_clock.h"
#include "models/i2c_model.h"
#include "nw_drv_i2c.h"
#include "scripted_block.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::use_hfclk;
using nwtest::W;

// The trace, peek and poke use absolute addresses, so offsets are added to this base; scripts and
// block models are keyed by the bare offset.
constexpr std::uint32_t kBase = 0x40006000;
constexpr std::uint32_t kDataCmd = 0x10, kIntrStat = 0x2C, kRawIntrStat = 0x34, kStatus = 0x70,
                        kTxflr = 0x74, kRxflr = 0x78, kAbrtSource = 0x80;
constexpr std::uint32_t kTxEmpty = 0x10, kMstActivity = 0x20;

std::vector<std::uint32_t> writes_to(nwsim::Chip &chip, std::uint32_t offset) {
    std::vector<std::uint32_t> values;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        if (a.write && a.address == kBase + offset) {
            values.push_back(a.value);
        }
    }
    return values;
}

std::size_t reads_of(nwsim::Chip &chip, std::uint32_t offset) {
    std::size_t n = 0;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        n += !a.write && a.address == kBase + offset;
    }
    return n;
}

class I2cDriver : public nwtest::ChipFixture {
  protected:
    // GoogleTest builds a new fixture for each test, so each body starts from a 32 MHz clock. A
    // test that needs another one selects it after resetting the chip.
    I2cDriver() {
        use_hfclk(CLOCK_HFCLK_IN_32M);
        nw_i2c_ctl_block_reset();
    }
};

TEST_F(I2cDriver, MasterInitAt100kHzOn32MHz) {
    I2C_InitCfg_t cfg = {I2C_FREQUENCY_100K, I2C_MODE_MASTER, 0x50, 3};
    nw_i2c_init(&cfg);
    // In the CPR writes the upper half selects which low bits change: 0x000F0013 puts the
    // configured 3 into bits 0 to 3, and the 0x10 read back before goes along without effect. The
    // reset bit is written 0, then 1. The I2C registers are set between ENABLE 0 and ENABLE 1, and
    // I2C_CON is built in steps up to 0x43, where bits 1 and 2 hold speed value 1.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x08000800},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00400000},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00400040},
                               {R, "CPR_I2C_CLK_CTL", 0x0},
                               {W, "CPR_I2C_CLK_CTL", 0x00100010},
                               {R, "CPR_I2C_CLK_CTL", 0x10},
                               {W, "CPR_I2C_CLK_CTL", 0x000F0013},
                               {R, "I2C_STATUS", 0x6},  // both FIFOs empty
                               {W, "I2C_ENABLE", 0x0},
                               {W, "I2C_RX_TL", 0x0},
                               {W, "I2C_TX_TL", 0x0},
                               {W, "I2C_INTR_EN", 0x0},
                               {R, "I2C_TAR", 0x0},
                               {W, "I2C_TAR", 0x0},
                               {R, "I2C_TAR", 0x0},
                               {W, "I2C_TAR", 0x50},
                               {R, "I2C_CON", 0x0},
                               {W, "I2C_CON", 0x1},
                               {R, "I2C_CON", 0x1},
                               {W, "I2C_CON", 0x41},
                               {R, "I2C_CON", 0x41},
                               {W, "I2C_CON", 0x43},
                               {W, "I2C_SS_SCL_HCNT", 0x8E},
                               {W, "I2C_SS_SCL_LCNT", 0x9E},
                               {R, "I2C_STATUS", 0x6},
                               {W, "I2C_ENABLE", 0x1}}));
}

TEST_F(I2cDriver, SclCountsPerClockAndSpeed) {
    // The low-count register sits 4 above count_offset: 0x14 and 0x18 at 100 kHz, 0x1C and 0x20
    // otherwise. Speed 7 is no named speed and is expected to get the 1 MHz counts. An offset of 0
    // means that no count may be written, though the speed bits still are.
    struct {
        std::uint32_t speed, hfclk, count_offset, hcnt, lcnt, speed_bits;
    } const cases[] = {
        {I2C_FREQUENCY_100K, CLOCK_HFCLK_IN_32M, 0x14, 0x8E, 0x9E, 1},
        {I2C_FREQUENCY_400K, CLOCK_HFCLK_IN_32M, 0x1C, 0x18, 0x25, 2},
        {I2C_FREQUENCY_1M, CLOCK_HFCLK_IN_32M, 0x1C, 0x07, 0x0A, 2},
        {I2C_FREQUENCY_100K, CLOCK_HFCLK_IN_48M, 0x14, 0xDB, 0xEB, 1},
        {I2C_FREQUENCY_400K, CLOCK_HFCLK_IN_48M, 0x1C, 0x28, 0x38, 2},
        {I2C_FREQUENCY_1M, CLOCK_HFCLK_IN_48M, 0x1C, 0x0D, 0x0F, 2},
        {7, CLOCK_HFCLK_IN_48M, 0x1C, 0x0D, 0x0F, 2},
        {I2C_FREQUENCY_100K, CLOCK_HFCLK_IN_64M, 0x14, 0x128, 0x138, 1},
        {I2C_FREQUENCY_400K, CLOCK_HFCLK_IN_64M, 0x1C, 0x39, 0x49, 2},
        {I2C_FREQUENCY_1M, CLOCK_HFCLK_IN_64M, 0x1C, 0x10, 0x14, 2},
        {I2C_FREQUENCY_400K, CLOCK_HFCLK_IN_16M, 0, 0, 0, 2},  // no counts for this clock
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " at " << c.hfclk);
        chip.reset();
        use_hfclk(c.hfclk);
        clear_trace();
        I2C_InitCfg_t cfg = {c.speed, I2C_MODE_MASTER, 0x50, 0};
        nw_i2c_init(&cfg);
        std::vector<std::uint32_t> counts;
        // All four count registers are searched, so a stray write to the other speed's pair makes
        // the list too long. For 400 kHz at 48 MHz the list is 0x1C, 0x28, 0x20, 0x38.
        for (std::uint32_t offset : {0x14u, 0x18u, 0x1Cu, 0x20u}) {
            for (std::uint32_t v : writes_to(chip, offset)) {
                counts.push_back(offset);
                counts.push_back(v);
            }
        }
        if (c.count_offset == 0) {
            EXPECT_TRUE(counts.empty());
        } else {
            EXPECT_EQ(counts, (std::vector<std::uint32_t>{c.count_offset, c.hcnt,
                                                          c.count_offset + 4, c.lcnt}));
        }
        EXPECT_EQ((peek(kBase) >> 1) & 3u, c.speed_bits);
    }
}

TEST_F(I2cDriver, RoleBits) {
    I2C_InitCfg_t slave = {I2C_FREQUENCY_400K, I2C_MODE_SLAVE, 0x33, 0};
    poke(kBase, 0x7F);  // every role bit set before
    nw_i2c_init(&slave);
    // A slave's own address belongs at offset 0x08. The 0x14 expected below is bit 4, kept from
    // the 0x7F put there before, plus speed value 2 in bits 1 and 2, which adds 0x04.
    EXPECT_EQ(writes_to(chip, 0x08), (std::vector<std::uint32_t>{0x33}));
    // Slave, fast speed, 7-bit own address, no restart; bit 4 is not the driver's.
    EXPECT_EQ(peek(kBase), 0x14u);

    chip.reset();
    poke(kBase, 0x7F);
    poke(kBase + 4, 0x1077);
    clear_trace();
    // Mode 5 is neither master nor slave. No address is written, bit 12 of 0x1077 is cleared to
    // leave 0x077, and the speed bits go from 3 to 2, which turns 0x7F into 0x7D.
    I2C_InitCfg_t neither = {I2C_FREQUENCY_400K, 5, 0x33, 0};
    nw_i2c_init(&neither);
    EXPECT_TRUE(writes_to(chip, 0x08).empty());
    EXPECT_EQ(writes_to(chip, 0x04), (std::vector<std::uint32_t>{0x077}))
        << "only the 10-bit master addressing is cleared";
    EXPECT_EQ(writes_to(chip, 0x00), (std::vector<std::uint32_t>{0x7D})) << "only the speed";
}

TEST_F(I2cDriver, WriteBlockRestartsOnTheFirstByteAndStopsOnTheLast) {
    auto &i2c = script_block("I2C");
    // A script hands out one value per read and then repeats its last one. The leading 0 costs the
    // first byte a second poll; the one-byte transfer further down runs on the repeated values.
    i2c.script(kRawIntrStat, {0, kTxEmpty, kTxEmpty, kTxEmpty});
    i2c.script(kStatus, {kMstActivity, kMstActivity, 0});
    std::uint8_t bytes[] = {0x10, 0xAB, 0xCD};
    EXPECT_EQ(nw_i2c_write_block(0x50, bytes, 3, I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET),
              0u);
    // The target address is changed with the block disabled, and a read clears the abort before
    // the first command. After each byte the driver polls for an empty FIFO and then looks at the
    // abort source; after the byte with the stop flag it first waits for master activity to end.
    // Each command word is flags plus byte: 0x400 + 0x10, 0xAB, 0x200 + 0xCD.
    EXPECT_TRUE(TraceIs(chip, {{W, "I2C_ENABLE", 0x0},
                               {R, "I2C_TAR", 0x0},
                               {W, "I2C_TAR", 0x50},
                               {W, "I2C_ENABLE", 0x1},
                               {R, "I2C_CLR_TX_ABRT", 0x0},
                               {W, "I2C_DATA_CMD", 0x410},
                               {R, "I2C_RAW_INTR_STAT", 0x0},
                               {R, "I2C_RAW_INTR_STAT", kTxEmpty},
                               {R, "I2C_TX_ABRT_SOURCE", 0x0},
                               {W, "I2C_DATA_CMD", 0x0AB},
                               {R, "I2C_RAW_INTR_STAT", kTxEmpty},
                               {R, "I2C_TX_ABRT_SOURCE", 0x0},
                               {W, "I2C_DATA_CMD", 0x2CD},
                               {R, "I2C_RAW_INTR_STAT", kTxEmpty},
                               {R, "I2C_STATUS", kMstActivity},
                               {R, "I2C_STATUS", kMstActivity},
                               {R, "I2C_STATUS", 0x0},
                               {R, "I2C_TX_ABRT_SOURCE", 0x0}}));

    // A single byte carries both flags.
    clear_trace();
    EXPECT_EQ(nw_i2c_write_block(0x50, bytes, 1, I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET),
              0u);
    EXPECT_EQ(writes_to(chip, kDataCmd), (std::vector<std::uint32_t>{0x610}));
}

TEST_F(I2cDriver, WriteAbortIsReturnedClearedAndEndsTheBlock) {
    auto &i2c = script_block("I2C");
    // The FIFO reads empty at once, so the first look at the abort source follows the first byte.
    // Bytes 2 and 3 must then not be queued.
    i2c.script(kRawIntrStat, {kTxEmpty});
    i2c.script(kAbrtSource, {ABRT_7B_ADDR_NOACK_BIT, 0});
    std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(nw_i2c_write_block(0x51, bytes, 3, 0, I2C_DATA_CMD_STOP_SET), ABRT_7B_ADDR_NOACK_BIT);
    EXPECT_EQ(writes_to(chip, kDataCmd), (std::vector<std::uint32_t>{0x01}));
    EXPECT_EQ(reads_of(chip, 0x54), 2u) << "I2C_CLR_TX_ABRT read at the start and for the abort";
}

// The controller flags a not-acknowledged last byte only once that byte has been clocked, after
// the transmit FIFO has emptied; the stop follows.
class LateAbortI2c : public nwsim::Peripheral {
  public:
    // Time in this model advances by status reads alone. Three of them report activity while the
    // abort source stays 0; the fourth reports idle and raises the abort. A driver that read the
    // source before waiting for idle would get 0 and report success.
    std::uint32_t read(std::uint32_t offset) override {
        switch (offset) {
            case kRawIntrStat:
                return kTxEmpty;
            case kStatus:
                if (activity_left_ > 0) {
                    --activity_left_;
                    return kMstActivity;
                }
                aborted_ = true;
                return 0;
            case kAbrtSource:
                return aborted_ ? ABRT_TXDATA_NOACK_BIT : 0;
            case 0x54:
                aborted_ = false;
                return 0;
            default:
                return 0;
        }
    }
    void write(std::uint32_t, std::uint32_t) override {}
    void reset() override {}

  private:
    int activity_left_ = 3;
    bool aborted_ = false;
};

TEST_F(I2cDriver, WriteWithStopReportsANackOnTheLastByte) {
    chip.install("I2C", std::make_unique<LateAbortI2c>());
    std::uint8_t bytes[] = {0x00, 0x42};
    EXPECT_EQ(nw_i2c_write_block(0x50, bytes, 2, 0, I2C_DATA_CMD_STOP_SET), ABRT_TXDATA_NOACK_BIT);
    EXPECT_EQ(chip.block("I2C").read(kAbrtSource), 0u) << "abort cleared";
}

// A device at 0x50 on the controller model's bus that keeps what it is written.
class Receiver : public nwsim::I2cDevice {
  public:
    void start() override {}
    void stop() override {}
    // Returning false leaves the address without an acknowledge, which makes 0x57 an absent device
    // in the tests below.
    bool address(std::uint8_t a, bool) override { return a == 0x50; }
    bool write(std::uint8_t byte) override {
        bytes.push_back(byte);
        return true;
    }
    std::uint8_t read() override { return 0xFF; }
    std::vector<std::uint8_t> bytes;
};

class I2cOnTheBus : public I2cDriver {
  protected:
    I2cOnTheBus() {
        nwsim::model<nwsim::I2cModel>(chip, "I2C").bus().attach(device);
        I2C_InitCfg_t cfg = {I2C_FREQUENCY_400K, I2C_MODE_MASTER, 0x50, 0};
        nw_i2c_init(&cfg);
    }
    // The destructor body runs before the members are destroyed, so the device leaves the bus
    // before its lifetime ends.
    ~I2cOnTheBus() override { nwsim::model<nwsim::I2cModel>(chip, "I2C").bus().detach(device); }
    Receiver device;
};

// The acknowledge of the last byte of a write that holds the bus is awaited: an absent device
// fails even a one-byte write, and its abort is gone before the next transfer.
TEST_F(I2cOnTheBus, WriteWithoutStopReportsTheLastByteAndLeavesNoAbortBehind) {
    std::uint8_t word_address = 0x10, data[] = {0xAB, 0xCD};
    EXPECT_EQ(nw_i2c_write_block(0x57, &word_address, 1, 0, 0), ABRT_7B_ADDR_NOACK_BIT);
    // This succeeds only if the abort of the previous call has been cleared. The data bytes of the
    // next call land behind 0x10 because the device keeps one list across transfers.
    EXPECT_EQ(nw_i2c_write_block(0x50, &word_address, 1, 0, 0), 0u);
    EXPECT_EQ(nw_i2c_write_block(0x50, data, 2, 0, I2C_DATA_CMD_STOP_SET), 0u);
    EXPECT_EQ(device.bytes, (std::vector<std::uint8_t>{0x10, 0xAB, 0xCD}));
}

// An abort still standing when a transfer begins (here from a command written directly) would
// make the controller drop the transfer's commands and its source be taken for the transfer's.
TEST_F(I2cOnTheBus, AnAbortLeftFromBeforeIsClearedAtTheStart) {
    nw_i2c_slave_addr_set(0x57);
    i2c_data_cmd_set(0x00 | I2C_DATA_CMD_STOP_SET);
    // The command was written without waiting, so simulated time has to be moved on. An address
    // with its acknowledge takes nine bit times; 100 leave ample room for the abort to arise.
    chip.time().advance(100 * nwsim::model<nwsim::I2cModel>(chip, "I2C").bit_cycles());
    ASSERT_NE(peek(kBase + kAbrtSource), 0u);
    std::uint8_t data[] = {0x42};
    EXPECT_EQ(nw_i2c_write_block(0x50, data, 1, 0, I2C_DATA_CMD_STOP_SET), 0u);
    EXPECT_EQ(device.bytes, std::vector<std::uint8_t>{0x42});
}

TEST_F(I2cDriver, TimeOutIsNotSuccessAndTheBudgetIsPerByte) {
    auto &i2c = script_block("I2C");
    // The FIFO never reads empty, so the first byte uses up its I2C_BYTE_TIMEOUT polls and the
    // call ends there, with one command queued.
    i2c.script(kRawIntrStat, {0});
    std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(nw_i2c_write_block(0x50, bytes, 3, 0, 0), I2C_RESULT_TIMEOUT);
    EXPECT_EQ(reads_of(chip, kRawIntrStat), std::size_t{I2C_BYTE_TIMEOUT});
    EXPECT_EQ(writes_to(chip, kDataCmd).size(), 1u);

    // Three slow bytes, each within its own budget though not within one budget for the call.
    chip.reset();
    chip.bus().trace().enable(false);
    auto &slow = script_block("I2C");
    // Repeated script calls append to one queue. Each byte takes 40001 polls, 120003 in all, so a
    // counter that is not restarted per byte would run out before the block is done.
    for (int byte = 0; byte < 3; ++byte) {
        for (int poll = 0; poll < 40000; ++poll) {
            slow.script(kRawIntrStat, {0});
        }
        slow.script(kRawIntrStat, {kTxEmpty});
    }
    EXPECT_EQ(nw_i2c_write_block(0x50, bytes, 3, 0, 0), 0u);
}

TEST_F(I2cDriver, ReadBlockCommandWordsAndBytes) {
    auto &i2c = script_block("I2C");
    // The leading 0 forces a second poll for the first byte. The data words carry a bit above the
    // low eight, so 0x161 must be cut to 0x61, the letter a.
    i2c.script(kRxflr, {0, 1, 1, 1});
    i2c.script(kDataCmd, {0x161, 0x162, 0x163});
    std::uint8_t bytes[4] = {0, 0, 0, 0xEE};
    EXPECT_EQ(nw_i2c_read_block(0x50, bytes, 3, I2C_DATA_CMD_RESTART_SET, I2C_DATA_CMD_STOP_SET),
              0u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), 4), "abc\xEE");
    // Bytes are fetched one at a time: check the transmit FIFO for room, queue a read command,
    // poll the receive level with a look at the abort source each time, then take the byte. A read
    // command is 0x100 plus flags, hence 0x500 with restart and 0x300 with stop.
    EXPECT_TRUE(TraceIs(chip, {{W, "I2C_ENABLE", 0x0},         {R, "I2C_TAR", 0x0},
                               {W, "I2C_TAR", 0x50},           {W, "I2C_ENABLE", 0x1},
                               {R, "I2C_CLR_TX_ABRT", 0x0},    {R, "I2C_TXFLR", 0x0},
                               {W, "I2C_DATA_CMD", 0x500},     {R, "I2C_RXFLR", 0x0},
                               {R, "I2C_TX_ABRT_SOURCE", 0x0}, {R, "I2C_RXFLR", 0x1},
                               {R, "I2C_TX_ABRT_SOURCE", 0x0}, {R, "I2C_DATA_CMD", 0x161},
                               {R, "I2C_TXFLR", 0x0},          {W, "I2C_DATA_CMD", 0x100},
                               {R, "I2C_RXFLR", 0x1},          {R, "I2C_TX_ABRT_SOURCE", 0x0},
                               {R, "I2C_DATA_CMD", 0x162},     {R, "I2C_TXFLR", 0x0},
                               {W, "I2C_DATA_CMD", 0x300},     {R, "I2C_RXFLR", 0x1},
                               {R, "I2C_TX_ABRT_SOURCE", 0x0}, {R, "I2C_DATA_CMD", 0x163}}));

    clear_trace();
    EXPECT_EQ(nw_i2c_read_block(0x50, bytes, 0, 0, 0), 0u);
    EXPECT_EQ(chip.bus().trace().accesses().size(), 5u) << "set-up only: address, stale abort";
}

TEST_F(I2cDriver, ReadFromAnAbsentDeviceEndsOnItsAbortNotATimeOut) {
    auto &i2c = script_block("I2C");
    i2c.script(kRxflr, {0});
    // The abort source is read once per poll, so two polls see nothing and the third sees the
    // missing acknowledge. That gives the three reads of the receive level counted below.
    i2c.script(kAbrtSource, {0, 0, ABRT_7B_ADDR_NOACK_BIT, 0});
    std::uint8_t byte = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nw_i2c_read_block(0x57, &byte, 1, 0, I2C_DATA_CMD_STOP_SET), ABRT_7B_ADDR_NOACK_BIT);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "nw_i2c_read_block tx_abrt\n");
    EXPECT_EQ(reads_of(chip, kRxflr), 3u);
    EXPECT_EQ(reads_of(chip, 0x54), 2u);
}

TEST_F(I2cDriver, ReadTimeOutsAreReported) {
    // With level 0 the command is queued and the wait for its answer runs out, so one command is
    // counted. With I2C_FIFO_LEN there is no room, and the wait runs out before a command is
    // written.
    struct {
        std::uint32_t txflr;
        std::size_t commands;
    } const cases[] = {{0, 1}, {I2C_FIFO_LEN, 0}};  // no answer; a transmit FIFO that stays full
    for (const auto &c : cases) {
        SCOPED_TRACE(c.txflr);
        chip.reset();
        clear_trace();
        auto &i2c = script_block("I2C");
        i2c.script(kTxflr, {c.txflr});
        i2c.script(kRxflr, {0});
        std::uint8_t byte = 0;
        testing::internal::CaptureStdout();
        EXPECT_EQ(nw_i2c_read_block(0x50, &byte, 1, 0, 0), I2C_RESULT_TIMEOUT);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "nw_i2c_read_block timeout\n");
        EXPECT_EQ(writes_to(chip, kDataCmd).size(), c.commands);
    }
}

std::vector<std::uint8_t> g_received;
int g_read_requests = 0;

void on_byte(uint8_t *data, uint16_t len) {
    g_received.insert(g_received.end(), data, data + len);
}
void on_read_request() {
    ++g_read_requests;
}

TEST_F(I2cDriver, InterruptHandsBytesAndReadRequestsToTheCallbacks) {
    auto &i2c = script_block("I2C");
    // 0x24 is the receive-full and read-request pair, repeated for both handler runs. The first
    // run takes 0x15A out of the FIFO even without a callback, so the second delivers only 0x1A5,
    // cut to 0xA5.
    i2c.script(kIntrStat, {0x24});
    i2c.script(kDataCmd, {0x15A, 0x1A5});
    g_received.clear();
    g_read_requests = 0;
    I2C_Handler();  // no callbacks yet
    EXPECT_TRUE(TraceIs(
        chip, {{R, "I2C_INTR_STAT", 0x24}, {R, "I2C_CLR_INTR", 0x0}, {R, "I2C_DATA_CMD", 0x15A}}));
    nw_i2c_register_read_cb(on_byte);
    nw_i2c_register_write_cb(on_read_request);
    I2C_Handler();
    EXPECT_EQ(g_received, (std::vector<std::uint8_t>{0xA5}));
    EXPECT_EQ(g_read_requests, 1);
}

TEST_F(I2cDriver, SmallRegisterOperations) {
    auto &i2c = script_block("I2C");
    i2c.script(kStatus, {kMstActivity});
    EXPECT_EQ(i2c_flag_status_get(I2C_STATUS_MST_ACTIVITY_SET), SET);
    EXPECT_EQ(i2c_flag_status_get(I2C_STATUS_ACTIVITY_SET), RESET);
    clear_trace();
    nw_i2c_enable_it(I2C_INTR_EN_RX_FULL_ENABLE | I2C_INTR_EN_RD_REQ_ENABLE);
    // Thresholds are cut to the low byte: 0x1203 becomes 0x03 and 0x107 becomes 0x07.
    nw_i2c_fifo_rxtl_set(0x1203);
    nw_i2c_fifo_txtl_set(0x107);
    EXPECT_TRUE(
        TraceIs(chip, {{W, "I2C_INTR_EN", 0x24}, {W, "I2C_RX_TL", 0x03}, {W, "I2C_TX_TL", 0x07}}));
}

}  // namespace
