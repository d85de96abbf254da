// SPI driver: instance set-up, byte packing into frames, flow control and the end of a transfer,
// the interrupt-status exchange, and the serial NOR flash commands on a flash stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "nw_drv_spi.h"
#include "nw_drv_spi_port.h"
#include "scripted_block.h"
#include "spi_wire.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::Bytes;
using nwtest::FlashDouble;
using nwtest::R;
using nwtest::SpiWire;
using nwtest::TraceIs;
using nwtest::W;

// Checks the SPI driver at two levels: the exact register accesses it makes, and the bytes that
// reach the wire. Tests that need chosen status values script the SPI1 block, while the others
// install a SpiWire, which groups bytes into transactions and passes them to a simulated flash.
// The fixture sets the clock first, and the flash fixture also initialises instance 2 and clears
// the trace. A transaction is complete once the controller is disabled, so the low-level tests
// disable it before looking at the bytes.
constexpr std::uint32_t kSsiCtrl = 0x40000160;
// These are offsets inside an SPI block, whereas kSsiCtrl is a full bus address. SPI1 starts at
// 0x40014000, so its receive level is at 0x40014024.
constexpr std::uint32_t kSsiSts = 0x28, kSsiRxflr = 0x24, kSsiCtrl0 = 0x00;
// An idle controller with an empty transmit FIFO reads 0x6, which is kTfe | kTfnf; 0xE in the
// traces is the same with bit 0x8 added after a frame has been exchanged.
constexpr std::uint32_t kBusy = 0x1, kTfnf = 0x2, kTfe = 0x4;

// Only the role varies between tests. The clock and frame-length settings give SPI_CTRL0 the value
// 0xCF, where the low nibble is the frame length minus one: 0xF for 16 bits, 0x7 for 8.
SPI_InitCfg_t master_cfg(std::uint16_t mode) {
    return SPI_InitCfg_t{mode,
                         SSI_CTRL0_TMOD_WR,
                         SSI_CTRL0_DFS_LEN_16BIT,
                         SSI_CTRL0_SCPOL_HIGH,
                         SSI_CTRL0_SCPHA_TRAIL,
                         0,
                         SSI_BAUD_DIV_4,
                         SPI_FirstBit_MSB};
}

// Keeps the order and the repeats, so a register written twice appears twice; reads are dropped.
std::vector<std::string> written_registers(nwsim::Chip &chip) {
    std::vector<std::string> names;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        if (a.write) {
            names.push_back(nwsim::register_name(a.address, true));
        }
    }
    return names;
}

class SpiDriver : public nwtest::ChipFixture {
  protected:
    // The 32 MHz clock makes one microsecond 32 cycles, which the wake-up test relies on.
    SpiDriver() { nwtest::use_hfclk(CLOCK_HFCLK_IN_32M); }
    SpiWire &wire(const char *instance) {
        // The cast holds because the block just installed is the SpiWire created in the same
        // expression. It works on the fixture's own flash object, so a test can change the flash
        // settings after this call and still affect the wire.
        return static_cast<SpiWire &>(chip.install(instance, std::make_unique<SpiWire>(flash)));
    }
    // Frames pushed into the scripted SPI1 block's data window.
    std::vector<std::uint32_t> frames_written() {
        std::vector<std::uint32_t> frames;
        for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
            if (a.write && a.address == 0x40014060) {
                frames.push_back(a.value);
            }
        }
        return frames;
    }
    FlashDouble flash;
};

TEST_F(SpiDriver, Instance1InitClocksRoleAndFrameFormat) {
    SPI_InitCfg_t cfg = master_cfg(SPI_MODE_MASTER);
    nw_spi_init(SPI1_IDX, &cfg);
    // In the reset and clock words the upper half selects which lower bits change: 0x00080000
    // clears bit 3 and 0x00080008 sets it again, which pulses the reset. CPR_SSI_CTRL has no such
    // mask, so 0x10 is added by reading 0x20 and writing 0x30. The controller is switched off
    // before SPI_CTRL0 is built up field by field, and init leaves it off.
    EXPECT_TRUE(
        TraceIs(chip, {{R, "CPR_RSTCTL_SUBRST_SW", 0x0},  {W, "CPR_RSTCTL_SUBRST_SW", 0x00080000},
                       {R, "CPR_RSTCTL_SUBRST_SW", 0x0},  {W, "CPR_RSTCTL_SUBRST_SW", 0x00080008},
                       {R, "CPR_SSI1_MCLK_CTL", 0x0},     {W, "CPR_SSI1_MCLK_CTL", 0x000F0000},
                       {R, "CPR_SSI1_MCLK_CTL", 0x0},     {W, "CPR_SSI1_MCLK_CTL", 0x00100010},
                       {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0}, {W, "CPR_CTLAPBCLKEN_GRCTL", 0x02000200},
                       {R, "CPR_SSI_CTRL", 0x0},          {W, "CPR_SSI_CTRL", 0x20},
                       {R, "CPR_SSI_CTRL", 0x20},         {W, "CPR_SSI_CTRL", 0x30},
                       {W, "SPI1.SPI_EN", 0x0},           {R, "SPI1.SPI_CTRL0", 0x0},
                       {W, "SPI1.SPI_CTRL0", 0x0},        {R, "SPI1.SPI_CTRL0", 0x0},
                       {W, "SPI1.SPI_CTRL0", 0x0},        {R, "SPI1.SPI_CTRL0", 0x0},
                       {W, "SPI1.SPI_CTRL0", 0x80},       {R, "SPI1.SPI_CTRL0", 0x80},
                       {W, "SPI1.SPI_CTRL0", 0xC0},       {R, "SPI1.SPI_CTRL0", 0xC0},
                       {W, "SPI1.SPI_CTRL0", 0xCF},       {W, "SPI1.SPI_IE", 0x0},
                       {W, "SPI1.SPI_SE", 0x1},           {W, "SPI1.SPI_BAUD", 0x4},
                       {W, "SPI1.SPI_TXFTL", 0x1},        {W, "SPI1.SPI_RXFTL", 0x1}}));
}

// Instance 0 touches no reset or clock register. For instance 1 the role decides whether 0x20 is
// set or cleared, and 0x10 is added in every case; instance 2 adds 0x2 and leaves 0x20 alone. The
// starting value 0x20 makes a wrongly cleared or kept role bit visible.
TEST_F(SpiDriver, SetUpWordsPerInstanceAndRole) {
    struct {
        std::uint8_t idx;
        std::uint16_t mode;
        std::uint32_t ssi_ctrl_before, ssi_ctrl_after;
        std::vector<std::string> writes;  // up to the controller's first register
    } const cases[] = {
        {0, SPI_MODE_MASTER, 0x0, 0x0, {}},
        {SPI1_IDX,
         SPI_MODE_SLAVE,
         0x20,
         0x10,
         {"CPR_RSTCTL_SUBRST_SW", "CPR_RSTCTL_SUBRST_SW", "CPR_SSI1_MCLK_CTL", "CPR_SSI1_MCLK_CTL",
          "CPR_CTLAPBCLKEN_GRCTL", "CPR_SSI_CTRL", "CPR_SSI_CTRL"}},
        {SPI1_IDX,
         7,
         0x20,
         0x30,  // neither role: the master bit stays
         {"CPR_RSTCTL_SUBRST_SW", "CPR_RSTCTL_SUBRST_SW", "CPR_SSI1_MCLK_CTL", "CPR_SSI1_MCLK_CTL",
          "CPR_CTLAPBCLKEN_GRCTL", "CPR_SSI_CTRL"}},
        {SPI2_IDX,
         SPI_MODE_SLAVE,
         0x20,
         0x22,  // no role bit for instance 2
         {"CPR_RSTCTL_SUBRST_SW", "CPR_RSTCTL_SUBRST_SW", "CPR_SSI1_MCLK_CTL", "CPR_SSI1_MCLK_CTL",
          "CPR_CTLAPBCLKEN_GRCTL", "CPR_SSI_CTRL"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "instance " << int(c.idx) << " mode " << c.mode);
        chip.reset();
        poke(kSsiCtrl, c.ssi_ctrl_before);
        // Clearing after the starting value is in place leaves only what nw_spi_init does in the
        // trace.
        clear_trace();
        SPI_InitCfg_t cfg = master_cfg(c.mode);
        nw_spi_init(c.idx, &cfg);
        std::vector<std::string> writes = written_registers(chip);
        // The controller itself takes eleven writes whatever the instance or mode: SPI_EN, five to
        // SPI_CTRL0, then SPI_IE, SPI_SE, SPI_BAUD, SPI_TXFTL and SPI_RXFTL. The resize below cuts
        // them off, leaving only the chip-level set-up to compare.
        ASSERT_EQ(writes.size(), c.writes.size() + 11);
        writes.resize(c.writes.size());
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(peek(kSsiCtrl), c.ssi_ctrl_after);
    }
    // Instance 2's clocks: reset bit 10, divider and enable in the upper half of SSI1_MCLK_CTL,
    // bus clock bit 15.
    EXPECT_EQ(peek(0x40000104) & 0x400u, 0x400u);
    // These peeks depend on instance 2 being the last case in the table. Comparing the whole word
    // also shows that instance 1's field, 0x10 in the lower byte, stayed zero.
    EXPECT_EQ(peek(0x40000054), 0x1000u);
    EXPECT_EQ(peek(0x40000070) & 0x8000u, 0x8000u);
}

TEST_F(SpiDriver, WritePacksBytesIntoHalfwordsAndWaitsForEveryAnswer) {
    wire("SPI1");
    nw_spi_enable(SPI1_IDX, SSI_CTRL0_DFS_LEN_16BIT);
    clear_trace();
    std::uint8_t bytes[] = {0x11, 0x22, 0x33};
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, bytes, 3), NR_OK);
    // The first status read waits for an empty transmit FIFO, and one more read before each frame
    // checks for room. The first byte takes the high half of a frame, and an odd last byte is
    // padded with zero: 0x33 goes out as 0x3300. SPI_CTRL0 is then read for the transfer mode, and
    // the call ends when two answers are counted for two frames.
    EXPECT_TRUE(TraceIs(chip, {{R, "SPI1.SPI_STS", 0x6},
                               {R, "SPI1.SPI_STS", 0x6},
                               {W, "SPI1.SPI_DATA", 0x1122},
                               {R, "SPI1.SPI_STS", 0xE},
                               {W, "SPI1.SPI_DATA", 0x3300},
                               {R, "SPI1.SPI_CTRL0", 0xF},
                               {R, "SPI1.SPI_STS", 0xE},
                               {R, "SPI1.SPI_RXFLR", 0x2}}));
    // Three bytes come out of two 16-bit answers, so half of the second one has to be dropped; the
    // 0xEE marker shows that it is not stored.
    std::uint8_t reply[4] = {0, 0, 0, 0xEE};
    EXPECT_EQ(nw_spi_read_bytes(SPI1_IDX, reply, 3), NR_OK);
    EXPECT_EQ(reply[3], 0xEE) << "nothing stored past len";
    nw_spi_disable(SPI1_IDX);
    ASSERT_EQ(chip.block("SPI1").read(0x08), 0u);
    EXPECT_EQ(nwsim::model<SpiWire>(chip, "SPI1").transactions(),
              (std::vector<Bytes>{{0x11, 0x22, 0x33, 0x00}}));
}

TEST_F(SpiDriver, EightBitFramesSendTheLowByteOfEachHalfword) {
    wire("SPI2");
    nw_spi_enable(SPI2_IDX, SSI_CTRL0_DFS_LEN_8BIT);
    // The pair packs into 0x0006, and an 8-bit frame shifts out only the low byte. A lone opcode
    // therefore has to be the second byte of the pair, behind a filler that never reaches the
    // wire.
    std::uint8_t command[] = {0x00, 0x06};
    EXPECT_EQ(nw_spi_write_bytes(SPI2_IDX, command, 2), NR_OK);
    nw_spi_disable(SPI2_IDX);
    EXPECT_EQ(nwsim::model<SpiWire>(chip, "SPI2").transactions(), (std::vector<Bytes>{{0x06}}));
}

TEST_F(SpiDriver, LengthsOutsideOneTransferAreRefusedUntouched) {
    std::vector<std::uint8_t> big(SPI_WRITE_MAX_LEN + 1, 0xA5);
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, big.data(), 0), NR_ERROR);
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, big.data(), SPI_WRITE_MAX_LEN + 1), NR_ERROR);
    EXPECT_EQ(nw_spi_read_bytes(SPI1_IDX, big.data(), 0), NR_ERROR);
    // An empty trace means the length is checked before any register is touched.
    EXPECT_TRUE(TraceIs(chip, {}));

    wire("SPI1");
    nw_spi_enable(SPI1_IDX, SSI_CTRL0_DFS_LEN_16BIT);
    // The largest accepted length still goes out as a single transaction with no byte lost.
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, big.data(), SPI_WRITE_MAX_LEN), NR_OK);
    nw_spi_disable(SPI1_IDX);
    EXPECT_EQ(nwsim::model<SpiWire>(chip, "SPI1").transactions().at(0).size(),
              std::size_t{SPI_WRITE_MAX_LEN});
}

TEST_F(SpiDriver, FramesWaitForRoomInTheTransmitFifo) {
    auto &spi = script_block("SPI1");
    // Status values are handed out one per read: the first satisfies the wait for an empty FIFO
    // and the second lets 0x0102 go. The two zeros hold back 0x0304 until kTfnf returns, and the
    // last value ends the transfer.
    spi.script(kSsiSts, {kTfe | kTfnf, kTfnf, 0, 0, kTfnf, kTfe | kTfnf});
    spi.script(kSsiRxflr, {2});
    std::uint8_t bytes[] = {1, 2, 3, 4};
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, bytes, 4), NR_OK);
    EXPECT_TRUE(TraceIs(chip, {{R, "SPI1.SPI_STS", kTfe | kTfnf},
                               {R, "SPI1.SPI_STS", kTfnf},
                               {W, "SPI1.SPI_DATA", 0x0102},
                               {R, "SPI1.SPI_STS", 0},
                               {R, "SPI1.SPI_STS", 0},
                               {R, "SPI1.SPI_STS", kTfnf},
                               {W, "SPI1.SPI_DATA", 0x0304},
                               {R, "SPI1.SPI_CTRL0", 0x0},
                               {R, "SPI1.SPI_STS", kTfe | kTfnf},
                               {R, "SPI1.SPI_RXFLR", 2}}));
}

TEST_F(SpiDriver, DoneOnlyWhenIdleWithTheExpectedAnswers) {
    auto &spi = script_block("SPI1");
    // The transmit FIFO empties while the last frame is still shifting, then the answers trickle
    // in.
    spi.script(kSsiSts, {kTfe | kTfnf, kTfe | kTfnf, kTfnf, kTfe | kTfnf | kBusy,
                         kTfe | kTfnf | kBusy, kTfe | kTfnf});
    spi.script(kSsiRxflr, {1, 2});
    std::uint8_t bytes[] = {1, 2, 3, 4};
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, bytes, 4), NR_OK);
    // While kBusy is set the receive level is not even read. Once idle, a level of 1 is short of
    // the 2 frames sent, so status and level are both read again before the call returns.
    EXPECT_TRUE(TraceIs(chip, {{R, "SPI1.SPI_STS", kTfe | kTfnf},
                               {R, "SPI1.SPI_STS", kTfe | kTfnf},
                               {W, "SPI1.SPI_DATA", 0x0102},
                               {R, "SPI1.SPI_STS", kTfnf},
                               {W, "SPI1.SPI_DATA", 0x0304},
                               {R, "SPI1.SPI_CTRL0", 0x0},
                               {R, "SPI1.SPI_STS", kTfe | kTfnf | kBusy},
                               {R, "SPI1.SPI_STS", kTfe | kTfnf | kBusy},
                               {R, "SPI1.SPI_STS", kTfe | kTfnf},
                               {R, "SPI1.SPI_RXFLR", 1},
                               {R, "SPI1.SPI_STS", kTfe | kTfnf},
                               {R, "SPI1.SPI_RXFLR", 2}}));
}

TEST_F(SpiDriver, TransmitOnlyModeExpectsNoAnswers) {
    auto &spi = script_block("SPI1");
    // The transfer mode sits in SPI_CTRL0 from bit 8 upwards. The driver reads it back from the
    // register after sending, so setting it here is enough to make the call skip the answer count.
    spi.write(kSsiCtrl0, SSI_CTRL0_TMOD_W << 8);
    spi.script(kSsiSts, {kTfe | kTfnf});
    std::uint8_t bytes[] = {1, 2};
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, bytes, 2), NR_OK);
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        EXPECT_NE(a.address, 0x40014024u) << "receive level read";
    }
}

TEST_F(SpiDriver, WaitsRunOutIntoTimeout) {
    auto &spi = script_block("SPI1");
    spi.script(kSsiSts, {0});  // never empty
    std::uint8_t bytes[] = {1, 2};
    testing::internal::CaptureStdout();
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, bytes, 2), NR_TIMEOUT);
    const std::string message = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(message.starts_with("func=nw_spi_write_bytes,line=")) << message;
    EXPECT_TRUE(message.ends_with(",timeout\n")) << message;
    // The number of accesses equals the poll limit, so the wait for an empty FIFO gave up without
    // sending a frame or reading anything else.
    EXPECT_EQ(chip.bus().trace().accesses().size(), std::size_t{SPI_WAIT_TIMEOUT});

    // Frames sent, but the answers never all arrive: a silent time-out.
    chip.reset();
    auto &stuck = script_block("SPI1");
    stuck.script(kSsiSts, {kTfe | kTfnf});
    stuck.script(kSsiRxflr, {0});
    testing::internal::CaptureStdout();
    // The status looks idle, but the level stays at 0 where one answer is due. The result is the
    // same NR_TIMEOUT, only without a message, so a caller has to check the return value.
    EXPECT_EQ(nw_spi_write_bytes(SPI1_IDX, bytes, 2), NR_TIMEOUT);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SpiDriver, WriteAndReadWaitsForTheReceiveFullBitAmongOthers) {
    SpiWire &spi = wire("SPI1");
    nw_spi_rxftl_fifo_set(SPI1_IDX, SSI_RXFTL_FIFO_3);
    nw_spi_enable_it(SPI1_IDX, SSI_IE_RXFIE_ENABLE | SSI_IE_TXEIE_ENABLE);
    std::uint8_t out[8] = {0x9F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    std::uint8_t in[8] = {};
    clear_trace();
    // With the receive threshold at 3, six bytes make only three frames and are refused after the
    // threshold has been read; eight bytes make four frames and go through.
    EXPECT_EQ(nw_spi_write_and_read_data(SPI1_IDX, out, 6, in, 6), NR_ERROR);
    EXPECT_TRUE(TraceIs(chip, {{R, "SPI1.SPI_RXFTL", 3}}));
    EXPECT_TRUE(spi.transactions().empty());

    // Four frames answered; the status shows receive-full together with transmit-empty.
    EXPECT_EQ(nw_spi_write_and_read_data(SPI1_IDX, out, 8, in, 8), NR_OK);
    EXPECT_EQ(spi.transactions(), (std::vector<Bytes>{Bytes(out, out + 8)}));
    // The answer clocked in under the opcode carries no data, so the id starts at the second byte.
    EXPECT_EQ(Bytes(in + 1, in + 4), flash.jedec_id);
    EXPECT_EQ(chip.block("SPI1").read(0x08), 0u) << "left disabled";

    // Receive-full masked: the wait is bounded and reported.
    nw_spi_disable_it(SPI1_IDX, SSI_IE_TXEIE_ENABLE);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nw_spi_write_and_read_data(SPI1_IDX, out, 8, in, 8), NR_TIMEOUT);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with(
        "func=nw_spi_write_and_read_data,line="));
    // The time-out path has to switch the controller off as well, just as the successful one does.
    EXPECT_EQ(chip.block("SPI1").read(0x08), 0u);
}

// The flash commands, on SPI2 with the flash stand-in.
class SpiFlash : public SpiDriver {
  protected:
    // The wire is installed in the initialiser list, before nw_spi_init runs in the body, so the
    // set-up writes reach it. Clearing the trace then lets each test compare from its first
    // command.
    SpiFlash() : spi(wire("SPI2")) {
        SPI_InitCfg_t cfg = master_cfg(SPI_MODE_MASTER);
        nw_spi_init(SPI2_IDX, &cfg);
        clear_trace();
    }
    // Returns a reference, so it shows commands sent later too, and it starts again from empty
    // after spi.clear_transactions().
    const std::vector<Bytes> &sent() const { return spi.transactions(); }
    SpiWire &spi;
};

// The 0xFF is filler that keeps the clock running while the flash answers with its status.
const Bytes kReadStatus = {CMD_READ_STATUS, 0xFF};
const Bytes kWriteEnable = {CMD_WRITE_ENABLE};

TEST_F(SpiFlash, StatusPollIsOneSixteenBitFrame) {
    std::uint8_t id[3] = {};
    EXPECT_EQ(nw_spi_flash_rdid(SPI2_IDX, id), NR_OK);
    const auto &trace = chip.bus().trace().accesses();
    // Thirteen accesses make up the status poll, ending with SPI_EN set to 0. They are copied into
    // a trace of their own because the accesses of the id command follow directly.
    ASSERT_GE(trace.size(), 13u);
    nwsim::Trace status_poll;
    for (std::size_t i = 0; i < 13; ++i) {
        status_poll.record(trace[i]);
    }
    EXPECT_TRUE(TraceIs(status_poll, {{W, "SPI2.SPI_EN", 0},
                                      {W, "SPI2.SPI_DMAS", 0},
                                      {R, "SPI2.SPI_CTRL0", 0xCF},
                                      {W, "SPI2.SPI_CTRL0", 0xCF},
                                      {W, "SPI2.SPI_EN", 1},
                                      {R, "SPI2.SPI_STS", 0x6},
                                      {R, "SPI2.SPI_STS", 0x6},
                                      {W, "SPI2.SPI_DATA", 0x05FF},
                                      {R, "SPI2.SPI_CTRL0", 0xCF},
                                      {R, "SPI2.SPI_STS", 0xE},
                                      {R, "SPI2.SPI_RXFLR", 1},
                                      {R, "SPI2.SPI_DATA", 0x0000},
                                      {W, "SPI2.SPI_EN", 0}}));
    EXPECT_EQ(sent(), (std::vector<Bytes>{kReadStatus, {CMD_RDID, 0xFF, 0xFF, 0xFF}}));
    EXPECT_EQ(Bytes(id, id + 3), flash.jedec_id);
}

TEST_F(SpiFlash, OneOpcodeCommandsGoOutInEightBitFrames) {
    EXPECT_EQ(nw_spi_flash_power_down(SPI2_IDX), NR_OK);
    // Only the low nibble of SPI_CTRL0 changes, from 0xCF to 0xC7, and it is rewritten while the
    // controller is off. The opcode 0xB9 sits in the low byte of its frame, no status poll comes
    // first, and the answer is counted but not read.
    EXPECT_TRUE(TraceIs(chip, {{W, "SPI2.SPI_EN", 0},
                               {W, "SPI2.SPI_DMAS", 0},
                               {R, "SPI2.SPI_CTRL0", 0xCF},
                               {W, "SPI2.SPI_CTRL0", 0xC7},
                               {W, "SPI2.SPI_EN", 1},
                               {R, "SPI2.SPI_STS", 0x6},
                               {R, "SPI2.SPI_STS", 0x6},
                               {W, "SPI2.SPI_DATA", 0x00B9},
                               {R, "SPI2.SPI_CTRL0", 0xC7},
                               {R, "SPI2.SPI_STS", 0xE},
                               {R, "SPI2.SPI_RXFLR", 1},
                               {W, "SPI2.SPI_EN", 0}}));
    EXPECT_TRUE(flash.powered_down());
}

TEST_F(SpiFlash, WakeUpWaitsTheReleaseTime) {
    ASSERT_EQ(nw_spi_flash_power_down(SPI2_IDX), NR_OK);
    const nwsim::Cycles start = chip.time().now();
    EXPECT_EQ(nw_spi_flash_wake_up(SPI2_IDX), NR_OK);
    // Simulated time is measured in clock cycles, so the release time in microseconds is
    // multiplied by 32.
    EXPECT_GE(chip.time().now() - start, nwsim::Cycles{SPI_FLASH_RELEASE_US * 32});
    EXPECT_FALSE(flash.powered_down());
    EXPECT_EQ(sent(), (std::vector<Bytes>{{CMD_PWRDWN}, {CMD_RELEASE_PWRDWN}}));
}

TEST_F(SpiFlash, EraseWaitsWriteEnablesAndWaitsOutTheErase) {
    flash.busy_polls = 3;
    flash.cells[0x123400] = 0x00;
    flash.cells[0x124000] = 0x00;  // next sector
    EXPECT_EQ(nw_spi_flash_erase_sector(SPI2_IDX, 0x123456), NR_OK);
    // The status is polled before the write enable, again after it, and then until the erase is
    // over: three busy answers and a fourth that is ready. The address goes out as given,
    // 0x123456, and the flash clears the sector around it, so 0x123400 becomes 0xFF while 0x124000
    // keeps its value.
    EXPECT_EQ(sent(), (std::vector<Bytes>{kReadStatus,
                                          kWriteEnable,
                                          kReadStatus,
                                          {CMD_SECTOR_ERASE, 0x12, 0x34, 0x56},
                                          kReadStatus,
                                          kReadStatus,
                                          kReadStatus,
                                          kReadStatus}));
    EXPECT_EQ(flash.at(0x123400), 0xFF);
    EXPECT_EQ(flash.at(0x124000), 0x00);

    spi.clear_transactions();
    // With no busy answers a single poll ends the wait.
    flash.busy_polls = 0;
    EXPECT_EQ(nw_spi_flash_erase_page(SPI2_IDX, 0x000100), NR_OK);
    EXPECT_EQ(sent(), (std::vector<Bytes>{kReadStatus,
                                          kWriteEnable,
                                          kReadStatus,
                                          {CMD_PAGE_ERASE, 0x00, 0x01, 0x00},
                                          kReadStatus}));
}

// The XOR gives each of the 256 positions its own value, so a shifted, swapped or repeated byte
// cannot go unnoticed.
Bytes page_pattern() {
    Bytes page(FLASH_PAGE_SIZE);
    for (std::size_t i = 0; i < page.size(); ++i) {
        page[i] = static_cast<std::uint8_t>(i ^ 0x5C);
    }
    return page;
}

TEST_F(SpiFlash, PageWriteIsSixteenProgramCommandsAndReadsBack) {
    Bytes page = page_pattern();
    EXPECT_EQ(nw_spi_flash_write_page(SPI2_IDX, 0x000200, page.data()), NR_OK);
    // Each 16-byte piece takes four commands: poll, write enable, poll and program. The extra one
    // is the final poll, since the wait for one program is done by the poll that opens the next
    // piece.
    ASSERT_EQ(sent().size(), 16u * 4u + 1u);
    for (unsigned i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent()[4 * i], kReadStatus);
        EXPECT_EQ(sent()[4 * i + 1], kWriteEnable);
        EXPECT_EQ(sent()[4 * i + 2], kReadStatus);
        Bytes program = {CMD_PAGE_PROGRAM, 0x00, 0x02, static_cast<std::uint8_t>(16 * i)};
        program.insert(program.end(), page.begin() + 16 * i, page.begin() + 16 * i + 16);
        EXPECT_EQ(sent()[4 * i + 3], program);
    }
    EXPECT_EQ(sent().back(), kReadStatus);

    spi.clear_transactions();
    Bytes back(FLASH_PAGE_SIZE);
    EXPECT_EQ(nw_spi_flash_read_page(SPI2_IDX, 0x000200, back.data()), NR_OK);
    EXPECT_EQ(back, page);
    ASSERT_EQ(sent().size(), 16u);
    // Reading also goes in 16-byte pieces: four command bytes and sixteen zero fillers make 20,
    // and the last piece of the page starts at 0x0002F0.
    Bytes read = {CMD_READ_DATA, 0x00, 0x02, 0xF0};
    read.resize(20, 0x00);
    EXPECT_EQ(sent()[15], read);
}

TEST_F(SpiFlash, UnalignedPageWriteSplitsAtThePageEndInsteadOfWrapping) {
    // A program command that runs past a page end wraps to the start of that page. From 0x1F8 the
    // first piece is cut to 8 bytes, and 248 more need 16 commands, 17 in all. From 0x1F9 it is 7
    // bytes, then 249, again 17. Here the command lengths are odd as well, so the checks at 0x100
    // and just past the range would also catch a filler byte being programmed.
    for (std::uint32_t start : {0x1F8u, 0x1F9u}) {
        SCOPED_TRACE(start);
        flash.cells.clear();
        spi.clear_transactions();
        Bytes page = page_pattern();
        EXPECT_EQ(nw_spi_flash_write_page(SPI2_IDX, start, page.data()), NR_OK);
        for (std::uint32_t i = 0; i < FLASH_PAGE_SIZE; ++i) {
            ASSERT_EQ(flash.at(start + i), page[i]) << "byte " << i;
        }
        EXPECT_EQ(flash.at(0x100), 0xFF) << "wrapped into the start of the page";
        EXPECT_EQ(flash.at(start + FLASH_PAGE_SIZE), 0xFF) << "programmed past the range";
        EXPECT_EQ(sent().size(), 17u * 4u + 1u);
    }
}

TEST_F(SpiFlash, ByteRangeWriteRewritesOnlyItsBytesOfEachTouchedPage) {
    Bytes old = page_pattern();
    for (std::uint32_t i = 0; i < FLASH_PAGE_SIZE; ++i) {
        flash.cells[0x100 + i] = old[i];
    }
    std::uint8_t one = 0x42;
    EXPECT_EQ(nw_spi_flash_write(SPI2_IDX, 0x1FF, &one, 1), NR_OK);
    for (std::uint32_t i = 0; i < FLASH_PAGE_SIZE - 1; ++i) {
        ASSERT_EQ(flash.at(0x100 + i), old[i]) << "byte " << i;
    }
    EXPECT_EQ(flash.at(0x1FF), 0x42);
    // Read of the page (16 commands), erase of the page, program of the page.
    ASSERT_GT(sent().size(), 20u);
    EXPECT_EQ(
        sent()[0],
        (Bytes{CMD_READ_DATA, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Commands 0 to 15 read the page into memory. The erase then brings its own poll, write enable
    // and poll at 16 to 18, which puts the erase command itself at index 19.
    EXPECT_EQ(sent()[19], (Bytes{CMD_PAGE_ERASE, 0x00, 0x01, 0x00}));

    Bytes span(300);
    for (std::size_t i = 0; i < span.size(); ++i) {
        span[i] = static_cast<std::uint8_t>(3 * i + 1);
    }
    // The span covers 0x80 to 0x1AB, so it starts and ends in the middle of a page. The bytes on
    // either side, 0x7F and 0x1AC, must survive the erase of both pages, which is checked at the
    // end.
    ASSERT_EQ(nw_spi_flash_write(SPI2_IDX, 0x80, span.data(), 300), NR_OK);
    spi.clear_transactions();
    Bytes back(300);
    EXPECT_EQ(nw_spi_flash_read(SPI2_IDX, 0x80, back.data(), 300), NR_OK);
    EXPECT_EQ(back, span);
    // Reading fetches whole pages as well: two pages of sixteen commands each, although only 300
    // bytes are wanted. Index 2 of a command is the middle address byte, which tells the pages
    // apart.
    ASSERT_EQ(sent().size(), 32u);  // the pages at 0x000 and 0x100
    EXPECT_EQ(sent()[0][2], 0x00);
    EXPECT_EQ(sent()[16][2], 0x01);
    EXPECT_EQ(flash.at(0x7F), 0xFF);
    EXPECT_EQ(flash.at(0x1AC), old[0xAC]);
}

TEST_F(SpiFlash, RangesPastTwentyFourBitsAndEmptyOnesSendNothing) {
    std::uint8_t buffer[FLASH_PAGE_SIZE] = {};
    EXPECT_EQ(nw_spi_flash_write(SPI2_IDX, 0x100, buffer, 0), NR_OK);
    EXPECT_EQ(nw_spi_flash_read(SPI2_IDX, 0x100, buffer, 0), NR_OK);
    // The limit applies to the last byte, not just the start: two bytes from 0xFFFFFF would end at
    // 0x1000000. A full page from 0xFFFF01 ends there too, while one from 0xFFFF00 ends exactly at
    // 0xFFFFFF. A larger address is refused, not cut to 24 bits, so 0x1FFFF00 does not erase the
    // page at 0xFFFF00.
    EXPECT_EQ(nw_spi_flash_write(SPI2_IDX, 0xFFFFFF, buffer, 2), NR_ERROR);
    EXPECT_EQ(nw_spi_flash_read(SPI2_IDX, 0x1000000, buffer, 1), NR_ERROR);
    EXPECT_EQ(nw_spi_flash_erase_sector(SPI2_IDX, 0x1000000), NR_ERROR);
    EXPECT_EQ(nw_spi_flash_erase_page(SPI2_IDX, 0x1FFFF00), NR_ERROR);
    EXPECT_EQ(nw_spi_flash_write_page(SPI2_IDX, 0xFFFF01, buffer), NR_ERROR);
    EXPECT_EQ(nw_spi_flash_read_page(SPI2_IDX, 0xFFFF01, buffer), NR_ERROR);
    EXPECT_TRUE(TraceIs(chip, {}));
    EXPECT_EQ(nw_spi_flash_read_page(SPI2_IDX, 0xFFFF00, buffer), NR_OK);  // the last page fits
}

TEST_F(SpiFlash, UniqueIdIsElevenFramesAfterTheStatusPoll) {
    for (std::size_t i = 0; i < 16; ++i) {
        flash.unique_id[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    std::uint8_t uid[17] = {};
    // The command clocks 22 bytes for a 16-byte id. The marker behind the buffer shows that the
    // surplus is not copied out.
    uid[16] = 0xEE;
    EXPECT_EQ(nw_spi_flash_read_128bit_uid(SPI2_IDX, uid), NR_OK);
    EXPECT_EQ(Bytes(uid, uid + 16), flash.unique_id);
    EXPECT_EQ(uid[16], 0xEE);
    Bytes command(22, 0x00);
    command[0] = CMD_RUID;
    EXPECT_EQ(sent(), (std::vector<Bytes>{kReadStatus, command}));
}

TEST_F(SpiFlash, AbsentFlashTimesOutWithOneMessage) {
    flash.absent = true;
    // The command count below comes from the SpiWire, not from the bus trace, so the long run of
    // polls need not be recorded.
    chip.bus().trace().enable(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(nw_spi_flash_erase_page(SPI2_IDX, 0), NR_TIMEOUT);
    const std::string message = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(message.starts_with("func=nw_spi_flash_erase_page,line=")) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    // Each failed poll is a transaction of its own, so the count equals the poll limit, and
    // neither write enable nor erase follows. The single message names the flash call, so the
    // layers beneath it add none.
    EXPECT_EQ(sent().size(), std::size_t{SPI_FLASH_WAIT_TIMEOUT}) << "nothing after the time-out";
}

}  // namespace
