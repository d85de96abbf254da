// Program flash commands through the flash controller's serial port: the register traffic of each
// command against a fake flash behind the port, the data that reaches the flash, the byte-range
// write and read, and the interrupt mask the page functions hand back.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "flash_port_fake.h"
#include "fmc_expect.h"
#include "nw_drv_fmc_spi.h"
#include "trace_expect.h"

namespace nwtest {
namespace {

// These tests run the flash driver against a fake serial port that the simulated chip owns, with a
// NOR flash model behind it. A call under test leaves two kinds of evidence: the ordered register
// accesses in the chip's trace, compared with sequences joined from small helpers, and the
// commands and array contents recorded by the flash model. The fixture marks the controller idle
// before each test, since the driver polls that flag before it uses the port. The flash model has
// to be declared before the port reference, because the port is built from it. Later tests move
// from single commands to whole pages, then to byte ranges that span pages.
class FmcSpiDriver : public ChipFixture {
  protected:
    FmcSpiDriver()
        : port(static_cast<FlashPortFake &>(
              chip.install("FMC", std::make_unique<FlashPortFake>(chip, flash)))) {
        poke(0x53022028, kIdle);  // BLE_COMN_AGC_REG_OUT0: controller idle
    }

    // The values count up from `first` and wrap after 0xFF, so pattern(256, 0x10) runs 0x10 to
    // 0xFF and then 0x00 to 0x0F. Within a page no value repeats, which makes a swapped or shifted
    // byte show up.
    std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t first) {
        std::vector<std::uint8_t> bytes(size);
        std::iota(bytes.begin(), bytes.end(), first);
        return bytes;
    }

    NorFlashFake flash;
    FlashPortFake &port;
};

// Page program of one 16-byte piece as it follows the previous piece (`busy` polls of its
// programming time first).
Accesses program_piece(int busy, std::uint32_t addr, const std::uint8_t *data) {
    // Packs four data bytes into one frame with the first byte in the top bits, the order in which
    // they reach the flash. Here k counts from 1, as word 0 of the burst is the command: word(1)
    // holds data[0] to data[3] and word(4) holds data[12] to data[15].
    auto word = [&](int k) {
        std::uint32_t w = 0;
        for (int j = 0; j < 4; ++j) {
            w = (w << 8) | data[4 * k + j - 4];
        }
        return w;
    };
    // The sequence ends without disabling the port. The next piece opens with its own busy wait,
    // and whoever builds the expected trace has to append the final wait and the disable after the
    // last piece.
    return cat({wait_busy(busy),
                opcode8(0x06),
                wait_busy(0, 0x02),
                idle(),
                enable32(),
                {{W, "FMC_DATA", 0x02000000 | addr},
                 {W, "FMC_DATA", word(1)},
                 {W, "FMC_DATA", word(2)},
                 {W, "FMC_DATA", word(3)},
                 {W, "FMC_DATA", word(4)},
                 {R, "FMC_STS", kTxEmptyRxData}}});
}

TEST_F(FmcSpiDriver, PowerDownAndReleaseAreSingle8BitFrames) {
    nw_fmc_spi_flash_power_down();
    EXPECT_TRUE(flash.powered_down);
    nw_fmc_spi_flash_wake_up();
    EXPECT_FALSE(flash.powered_down);
    // The trace covers both calls together, so it also shows that neither command polls the
    // flash's busy status first.
    EXPECT_TRUE(TraceIs(chip, cat({opcode8(0xB9), opcode8(0xAB)})));
    EXPECT_EQ(flash.opcodes(), (std::vector<std::uint8_t>{0xB9, 0xAB}));
    EXPECT_EQ(flash.commands[0].bytes.size(), 1u) << "exactly one frame";
}

TEST_F(FmcSpiDriver, WaitForIdlePollsTheFlagInTheBleBlock) {
    auto &ble = script_block("BLE_COMN");
    // The second scripted value has every bit set except bit 31. A driver that merely tested for a
    // non-zero value, or tested another bit, would stop polling one read too early.
    ble.script(0x28, {0x0, 0x7FFFFFFF, kIdle});
    nw_fmc_spi_flash_wake_up();
    const auto &trace = chip.bus().trace().accesses();
    ASSERT_GE(trace.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(trace[i].address, 0x53022028u);
    }
    EXPECT_EQ(trace[3].address, 0x51000008u) << "the port is used only once idle";
}

TEST_F(FmcSpiDriver, InitClocksTheBleBlockPulsesTheResetAndSetsUpThePort) {
    // The starting value makes each control step visible in the trace: 0x5C00 becomes 0x1C00 when
    // bit 14 is cleared, 0x1C1F when the low five bits are set for 32-bit frames, and 0x0C1F when
    // bit 12 is cleared.
    poke(0x51000000, 0x00005C00);  // sste and slv_oe set, 1-bit frames
    nw_fmc_spi_init_oprt();
    // In the CPR writes the upper half selects which lower bits take effect: 0x00100010 sets bit 4
    // and 0x00100000 clears it. The reset pulse is bit 2 written as 0 and then as 1. The port is
    // set up between the write of 0 and the write of 1 to FMC_EN, so the order of these entries
    // matters.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_BT_CLK_CTL", 0x0},
                               {W, "CPR_BT_CLK_CTL", 0x00100010},
                               {R, "CPR_BT_MODEM_CLK_CTL", 0x0},
                               {W, "CPR_BT_MODEM_CLK_CTL", 0x00100010},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x04000400},
                               {R, "CPR_SSI0_MCLK_CTL", 0x0},
                               {W, "CPR_SSI0_MCLK_CTL", 0x00100000},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00040000},
                               {R, "CPR_RSTCTL_SUBRST_SW", 0x0},
                               {W, "CPR_RSTCTL_SUBRST_SW", 0x00040004},
                               {R, "BLE_COMN_AGC_REG_OUT0", kIdle},
                               {W, "FMC_EN", 0x0},
                               {R, "FMC_CTRL0", 0x5C00},
                               {W, "FMC_CTRL0", 0x1C00},
                               {R, "FMC_CTRL0", 0x1C00},
                               {W, "FMC_CTRL0", 0x1C1F},
                               {R, "FMC_CTRL0", 0x1C1F},
                               {W, "FMC_CTRL0", 0x0C1F},
                               {W, "FMC_SE", 0x1},
                               {W, "FMC_IE", 0x0},
                               {W, "FMC_BAUD", 0x2},
                               {W, "FMC_TXFTL", 0x0},
                               {W, "FMC_RXFTL", 0x0},
                               {W, "FMC_EN", 0x1}}));
}

TEST_F(FmcSpiDriver, IdentificationIsOneFrameAfterTheBusyWait) {
    // The fourth byte is a sentinel: the driver receives a whole 32-bit word but may store only
    // three bytes of it.
    std::uint8_t rdid[4] = {0, 0, 0, 0xEE};
    nw_fmc_spi_flash_rdid(rdid);
    // Receiving happens while sending, so the top byte of 0xFF856013 was clocked in during the
    // opcode and carries no data. The identification is the remaining 0x85, 0x60, 0x13.
    EXPECT_TRUE(TraceIs(chip, cat({idle(),
                                   wait_busy(),
                                   enable32(),
                                   {{W, "FMC_DATA", 0x9F000000},
                                    {R, "FMC_STS", kTxEmptyRxData},
                                    {R, "FMC_DATA", 0xFF856013},
                                    {R, "FMC_STS", kTxEmpty}},
                                   disable()})));
    EXPECT_EQ(rdid[0], 0x85);
    EXPECT_EQ(rdid[1], 0x60);
    EXPECT_EQ(rdid[2], 0x13);
    EXPECT_EQ(rdid[3], 0xEE) << "three bytes stored";
}

TEST_F(FmcSpiDriver, UniqueIdIsTheSixteenBytesAfterFourDummies) {
    for (int i = 0; i < 16; ++i) {
        flash.unique_id[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    std::uint8_t ruid[17] = {};
    ruid[16] = 0xEE;
    nw_fmc_spi_flash_ruid(ruid);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ruid[i], 0xA0 + i) << i;
    }
    EXPECT_EQ(ruid[16], 0xEE);
    // One opcode, four dummies and 16 ID bytes make 21. Whole 32-bit frames round that up to 24,
    // and the three surplus bytes must not reach the caller, which the sentinel in ruid[16]
    // checks.
    ASSERT_EQ(flash.commands.back().bytes.size(), 24u) << "21 bytes in six 32-bit frames";
    EXPECT_EQ(flash.commands.back().bytes[0], 0x4B);
}

TEST_F(FmcSpiDriver, EraseWaitsForTheFlashThenSendsOneFrameAndWaitsItOut) {
    // The address is deliberately unaligned. The command word carries it unrounded, and the erased
    // block is the one containing it: 0x12345 gives 0x12300 to 0x123FF for the page and 0x12000 to
    // 0x12FFF for the sector.
    struct {
        void (*erase)(uint32_t);
        std::uint32_t addr, command, first, size;
    } const cases[] = {
        {nw_fmc_spi_flash_erase_page, 0x12345, 0x81012345, 0x12300, 256},
        {nw_fmc_spi_flash_erase_sector, 0x12345, 0x20012345, 0x12000, 4096},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.command);
        // Erasing turns bytes into 0xFF, so the array starts at 0x00 to make the erased area stand
        // out. The checks below look at the first and last byte of the block and at the neighbour
        // on either side.
        std::fill(flash.array.begin(), flash.array.end(), 0x00);
        // Each case compares the full trace, so accesses of the previous erase have to be dropped
        // first.
        clear_trace();
        c.erase(c.addr);
        EXPECT_TRUE(TraceIs(chip, cat({idle(),
                                       wait_busy(),
                                       opcode8(0x06),
                                       wait_busy(0, 0x02),
                                       enable32(),
                                       {{W, "FMC_DATA", c.command}, {R, "FMC_STS", kTxEmptyRxData}},
                                       disable(),
                                       wait_busy(2)})));
        EXPECT_EQ(flash.array[c.first - 1], 0x00);
        EXPECT_EQ(flash.array[c.first], 0xFF);
        EXPECT_EQ(flash.array[c.first + c.size - 1], 0xFF);
        EXPECT_EQ(flash.array[c.first + c.size], 0x00);
    }
}

TEST_F(FmcSpiDriver, WritePageProgramsSixteenPiecesEachWithItsOwnWriteEnable) {
    const auto data = pattern(256, 0x10);
    nw_fmc_spi_flash_write_page(0x300, const_cast<std::uint8_t *>(data.data()), 256);
    Accesses expected;
    for (int piece = 0; piece < 16; ++piece) {
        // The first piece finds the flash ready, while each later one meets the programming time
        // of the piece before it, hence 0 and then 2 busy polls. Addresses advance by 16, from
        // 0x300 to 0x3F0.
        add(expected, program_piece(piece == 0 ? 0 : 2, 0x300 + 16 * piece, &data[16 * piece]));
    }
    // The last piece has no successor to wait for it, so the function itself waits out its
    // programming time before it disables the port.
    add(expected, cat({wait_busy(2), disable()}));
    EXPECT_TRUE(TraceIs(chip, expected));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), flash.array.begin() + 0x300));
    // Five words are the command with its address plus four data words, the whole of one piece.
    EXPECT_EQ(port.deepest_burst, 5u);
}

TEST_F(FmcSpiDriver, WritePageTakesOnlySizeBytesAndPadsWith0xFF) {
    // A one-byte buffer on the heap: reading past it is caught by the address sanitizer.
    auto one = std::make_unique<std::uint8_t[]>(1);
    one[0] = 0x5A;
    // No erase happens here, and programming NOR flash can only turn 1 bits into 0. Over 0x77 the
    // byte 0x5A therefore gives 0x52, while a padding byte of 0xFF leaves 0x77 alone and any other
    // padding could damage it.
    std::fill(flash.array.begin() + 0x400, flash.array.begin() + 0x500, 0x77);
    nw_fmc_spi_flash_write_page(0x400, one.get(), 1);
    EXPECT_EQ(flash.array[0x400], 0x5A & 0x77);
    for (int i = 1; i < 256; ++i) {
        ASSERT_EQ(flash.array[0x400 + i], 0x77) << "byte " << i << " left as it was";
    }
    int programs = 0;
    for (const auto &c : flash.commands) {
        if (c.bytes[0] == 0x02) {
            ++programs;
            // Bytes 0 to 3 of a program command are the opcode and address, and 4 to 19 are data.
            // In the first program byte 4 is the caller's one byte, so the padding starts at 5; in
            // the other programs it starts at 4.
            for (std::size_t j = (programs == 1 ? 5 : 4); j < 20; ++j) {
                EXPECT_EQ(c.bytes[j], 0xFF);
            }
        }
    }
    EXPECT_EQ(programs, 16) << "same traffic as a full page";
}

TEST_F(FmcSpiDriver, ReadPageReadsSixteenPiecesAndStoresOnlySizeBytes) {
    const auto data = pattern(256, 0x40);
    std::copy(data.begin(), data.end(), flash.array.begin() + 0x1200);
    std::vector<std::uint8_t> out(256, 0xEE);
    // With 21 bytes asked for, the first piece is stored whole and five bytes come from the
    // second. The other 14 pieces are still read, then discarded.
    nw_fmc_spi_flash_read_page(0x1200, out.data(), 21);
    Accesses expected = idle();
    for (std::uint32_t piece = 0; piece < 16; ++piece) {
        auto word = [&](int k) {
            std::uint32_t w = 0;
            for (int j = 0; j < 4; ++j) {
                w = (w << 8) | data[16 * piece + 4 * k + j];
            }
            return w;
        };
        // Four zero words follow the command only to clock the answer out. The first word received
        // was shifted in during the command and is thrown away, so the data is in the next four.
        // Unlike a program, a read has no busy wait between pieces.
        add(expected, cat({enable32(),
                           {{W, "FMC_DATA", 0x03000000 | (0x1200 + 16 * piece)},
                            {W, "FMC_DATA", 0},
                            {W, "FMC_DATA", 0},
                            {W, "FMC_DATA", 0},
                            {W, "FMC_DATA", 0},
                            {R, "FMC_STS", kTxEmptyRxData},
                            {R, "FMC_DATA", 0xFFFFFFFF},
                            {R, "FMC_DATA", word(0)},
                            {R, "FMC_DATA", word(1)},
                            {R, "FMC_DATA", word(2)},
                            {R, "FMC_DATA", word(3)},
                            {R, "FMC_STS", kTxEmpty}}}));
    }
    add(expected, disable());
    EXPECT_TRUE(TraceIs(chip, expected));
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 21, out.begin()));
    EXPECT_EQ(out[21], 0xEE) << "exactly 21 bytes stored";
    EXPECT_EQ(out[255], 0xEE);
}

TEST_F(FmcSpiDriver, PageFunctionsRefuseOversizeAndAddressesPastTwentyFourBits) {
    std::vector<std::uint8_t> buffer(300, 0);
    // Interrupts start masked so that a refusal path that unmasks on its way out is noticed.
    chip.core().primask = true;
    nw_fmc_spi_flash_write_page(0x100, buffer.data(), 257);
    nw_fmc_spi_flash_read_page(0x100, buffer.data(), 257);
    nw_fmc_spi_otp_read_page(OTP_PROGRAM_PAGE_1, buffer.data(), 257);
    // 0x1000000 is the first address that no longer fits the three address bytes of a command. The
    // size of 16 is valid, so the address alone must cause the refusal.
    nw_fmc_spi_flash_write_page(0x1000000, buffer.data(), 16);
    nw_fmc_spi_flash_read_page(0x1000100, buffer.data(), 16);
    nw_fmc_spi_flash_erase_page(0x1000000);
    nw_fmc_spi_flash_erase_sector(0xFF000000);
    EXPECT_TRUE(TraceIs(chip, {}));
    EXPECT_TRUE(chip.core().primask) << "mask left as it was";
}

TEST_F(FmcSpiDriver, PageFunctionsRunMaskedAndHandTheCallerItsMaskBack) {
    std::vector<std::uint8_t> buffer(256, 0x33);
    std::uint8_t id[16];
    // Both entry states are needed: unconditional unmasking on exit would pass the unmasked round
    // and fail the masked one, and a mask left set would do the reverse.
    for (const bool masked_on_entry : {false, true}) {
        SCOPED_TRACE(masked_on_entry ? "entered masked" : "entered unmasked");
        flash.commands.clear();
        chip.core().primask = masked_on_entry;
        nw_fmc_spi_flash_erase_page(0x100);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        nw_fmc_spi_flash_erase_sector(0x1000);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        nw_fmc_spi_flash_write_page(0x100, buffer.data(), 256);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        nw_fmc_spi_flash_read_page(0x100, buffer.data(), 256);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        nw_fmc_spi_otp_read_page(OTP_PROGRAM_PAGE_0, buffer.data(), 48);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        nw_fmc_spi_flash_ruid(id);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        nw_fmc_spi_flash_rdid(id);
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        // Without this check the loop below would pass on an empty list and prove nothing about
        // masking.
        ASSERT_FALSE(flash.commands.empty());
        for (const auto &c : flash.commands) {
            EXPECT_TRUE(c.masked) << "command " << int(c.bytes[0]) << " sent unmasked";
        }
    }
}

TEST_F(FmcSpiDriver, OtpReadSendsThreeCommandsAndZeroesPastByte47) {
    for (int i = 0; i < 256; ++i) {
        // Bytes 0 to 47 hold 1 to 48, never zero, so a zero found in the output past byte 47
        // cannot be mistaken for data from that range.
        flash.security[1][i] = static_cast<std::uint8_t>(i + 1);
    }
    std::vector<std::uint8_t> out(64, 0xEE);
    nw_fmc_spi_otp_read_page(OTP_PROGRAM_PAGE_1, out.data(), 40);
    ASSERT_EQ(flash.commands.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const auto &b = flash.commands[k].bytes;
        ASSERT_EQ(b.size(), 24u) << "21 bytes in six frames";
        // The third address byte steps through 0x00, 0x10 and 0x20, one 16-byte piece per command.
        // The fifth byte is a dummy, and the 16 data bytes after it complete the 21.
        EXPECT_EQ(
            std::vector<std::uint8_t>(b.begin(), b.begin() + 5),
            (std::vector<std::uint8_t>{0x48, 0x00, 0x10, static_cast<std::uint8_t>(16 * k), 0xFF}));
    }
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(out[i], i + 1) << i;
    }
    EXPECT_EQ(out[40], 0xEE) << "exactly 40 bytes stored";

    // Three pieces supply only 48 bytes, so of the 60 requested, bytes 48 to 59 are filled with
    // zero. Byte 60 still holds the sentinel.
    nw_fmc_spi_otp_read_page(OTP_PROGRAM_PAGE_1, out.data(), 60);
    EXPECT_EQ(out[47], 48);
    for (int i = 48; i < 60; ++i) {
        EXPECT_EQ(out[i], 0) << i;
    }
    EXPECT_EQ(out[60], 0xEE);
}

// The page operations a byte-range write or read made, as (opcode, page) pairs, one per page
// step: 0x03 a page read, 0x81 an erase, 0x02 a page program.
std::vector<std::pair<int, std::uint32_t>> page_steps(const NorFlashFake &flash) {
    std::vector<std::pair<int, std::uint32_t>> steps;
    for (const auto &c : flash.commands) {
        const int op = c.bytes[0];
        // Status polls and write enables are skipped before the comparison below, so they do not
        // break up a run of programs to one page.
        if (op != 0x03 && op != 0x81 && op != 0x02) {
            continue;
        }
        const std::uint32_t addr = (c.bytes[1] << 16) | (c.bytes[2] << 8) | c.bytes[3];
        const std::uint32_t page = addr & ~0xFFu;
        // Sixteen pieces at 0x100 to 0x1F0 collapse into one step. Only neighbouring repeats
        // merge, so returning to a page after another step would show as a new entry.
        if (steps.empty() || steps.back() != std::make_pair(op, page)) {
            steps.emplace_back(op, page);
        }
    }
    return steps;
}

TEST_F(FmcSpiDriver, ByteRangeWriteReadsErasesAndReprogramsEachPageTouched) {
    struct {
        std::uint32_t addr;
        std::uint16_t size;
        std::vector<std::pair<int, std::uint32_t>> steps;
    } const cases[] = {
        {0x1FF, 1, {{0x03, 0x100}, {0x81, 0x100}, {0x02, 0x100}}},
        {0x1F0,
         32,
         {{0x03, 0x100},
          {0x81, 0x100},
          {0x02, 0x100},
          {0x03, 0x200},
          {0x81, 0x200},
          {0x02, 0x200}}},
        {0x7FF80, 128, {{0x03, 0x7FF00}, {0x81, 0x7FF00}, {0x02, 0x7FF00}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.addr << " + " << std::dec << c.size);
        flash.commands.clear();
        std::vector<std::uint8_t> before(flash.array.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Multiplying by an odd number keeps all 256 values within a page distinct, so a byte
            // put back at the wrong offset of its page is caught.
            before[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        flash.array = before;
        const auto data = pattern(c.size, 0x80);
        EXPECT_EQ(nw_fmc_spi_flash_write(c.addr, const_cast<std::uint8_t *>(data.data()), c.size),
                  0);
        auto expected = before;
        std::copy(data.begin(), data.end(), expected.begin() + c.addr);
        EXPECT_TRUE(flash.array == expected) << "only the range changed";
        EXPECT_EQ(page_steps(flash), c.steps);
        EXPECT_FALSE(chip.core().primask);
    }
}

TEST_F(FmcSpiDriver, ByteRangeReadCopiesFromEachPageTouched) {
    for (std::size_t i = 0; i < 0x300; ++i) {
        flash.array[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    }
    std::vector<std::uint8_t> out(301, 0xEE);
    EXPECT_EQ(nw_fmc_spi_flash_read(0x80, out.data(), 300), 0);
    for (std::size_t i = 0; i < 300; ++i) {
        ASSERT_EQ(out[i], static_cast<std::uint8_t>((0x80 + i) ^ 0x5A)) << i;
    }
    EXPECT_EQ(out[300], 0xEE);
    // The range 0x80 to 0x1AB takes 128 bytes from page 0x000 and 172 from page 0x100. Each page
    // is read once and page 0x200 is not read.
    EXPECT_EQ(page_steps(flash),
              (std::vector<std::pair<int, std::uint32_t>>{{0x03, 0x000}, {0x03, 0x100}}));
}

TEST_F(FmcSpiDriver, ByteRangeFunctionsRefuseRangesPastTwentyFourBits) {
    std::vector<std::uint8_t> buffer(16, 0xAB);
    struct {
        std::uint32_t addr;
        std::uint16_t size;
        std::uint8_t result;
    } const cases[] = {
        {0x100, 0, 0},        // nothing to do
        {0xFFFFFF, 2, 1},     // one byte past the end: would wrap to address 0
        {0x1000000, 1, 1},    // starts past the end
        {0xFFFFFFF0, 16, 1},  // 32-bit wrap-around of the end address
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.addr << " + " << std::dec << c.size);
        EXPECT_EQ(nw_fmc_spi_flash_write(c.addr, buffer.data(), c.size), c.result);
        EXPECT_EQ(nw_fmc_spi_flash_read(c.addr, buffer.data(), c.size), c.result);
        // The trace is not cleared between cases, so it must stay empty across all of them,
        // including the zero-size call that reports success.
        EXPECT_TRUE(TraceIs(chip, {}));
    }
    // This range ends exactly at 0x1000000, the exclusive limit, so it pins the bound from the
    // accepted side.
    EXPECT_EQ(nw_fmc_spi_flash_read(0xFFFFF0, buffer.data(), 16), 0) << "the last bytes are fine";
    EXPECT_TRUE(std::all_of(flash.array.begin(), flash.array.end(),
                            [](std::uint8_t b) { return b == 0xFF; }));
}

}  // namespace
}  // namespace nwtest
