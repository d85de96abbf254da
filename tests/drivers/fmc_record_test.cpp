// Factory information record: where the readers look on each flash, the complement check of each
// value, the fall-back to the security-register copy, and the critical sections around the reads.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "flash_port_fake.h"
#include "fmc_expect.h"
#include "nw_drv_fmc_spi.h"
#include "trace_expect.h"

namespace nwtest {
namespace {

// Places factory records in a fake serial flash and checks what the driver's readers hand out and
// which flash commands they send. A record can sit in the main array, in a security register or in
// both, and the readers turn to the second only when a pair they need fails its complement check
// in the first. Driver calls pass through FlashPortFake to NorFlashFake, whose command list shows
// the addresses read and the interrupt mask at the time. That list keeps growing, so tests with
// several cases clear it between them.
struct Words {
    std::uint32_t adc, flash_id, ft_rest, chip_cnt, rc;
};

// A record as the factory stores it: each word followed by its complement, little-endian.
std::array<std::uint8_t, 40> record(const Words &w) {
    // Pairs start at offsets 0, 8, 16, 24 and 32, with each complement four bytes after its word.
    // The corruption tests rely on this when they change bytes 4 and 28.
    const std::uint32_t words[10] = {w.adc,      ~w.adc,     w.flash_id,  ~w.flash_id, w.ft_rest,
                                     ~w.ft_rest, w.chip_cnt, ~w.chip_cnt, w.rc,        ~w.rc};
    std::array<std::uint8_t, 40> bytes{};
    for (int i = 0; i < 10; ++i) {
        for (int b = 0; b < 4; ++b) {
            // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
            bytes[4 * i + b] = static_cast<std::uint8_t>(words[i] >> (8 * b));
        }
    }
    return bytes;
}

// The two records share no handed-out value, so a result tells which copy it came from.
const Words kMain = {0x12345678, 0xAABBCCDD, 0x11223344, 0x55667788, 0x0BADF00D};
const Words kOtp = {0x9876ABCD, 0x01020304, 0x05060708, 0x090A0B0C, 0x0};

class FactoryRecord : public ChipFixture {
  protected:
    FactoryRecord() {
        // The port keeps a reference to the flash member, which is already built when this body
        // runs.
        chip.install("FMC", std::make_unique<FlashPortFake>(chip, flash));
        // Each flash transaction begins by reading an idle flag, so it has to report idle before
        // any driver call.
        poke(0x53022028, kIdle);
    }

    void store_main(std::uint32_t at, const std::array<std::uint8_t, 40> &bytes) {
        // Written straight into the array, without program commands, so it replaces what is there.
        // The array starts as 0xFF, the security pages as zeros.
        std::copy(bytes.begin(), bytes.end(), flash.array.begin() + at);
    }
    void store_otp(int page, const std::array<std::uint8_t, 40> &bytes) {
        std::copy(bytes.begin(), bytes.end(), flash.security[page].begin());
    }

    NorFlashFake flash;
};

TEST_F(FactoryRecord, ValuesComeFromTheUpperBytesOfEachWord) {
    // The top byte becomes the low byte of the result: 0x12 and 0x34 give 0x3412.
    EXPECT_EQ(extract32_16(0x12345678), 0x3412);
    EXPECT_TRUE(reverse_verif_is_true(0x12345678, 0xEDCBA987));
    // Two equal words are never complements, which is what rejects erased and zeroed flash.
    EXPECT_FALSE(reverse_verif_is_true(0xFFFFFFFF, 0xFFFFFFFF)) << "erased";
    EXPECT_FALSE(reverse_verif_is_true(0, 0)) << "zeroed";
}

TEST_F(FactoryRecord, GoodMainCopyGivesTheAdcValueAndTheUniqueId) {
    store_main(0x7FF00, record(kMain));
    store_otp(1, record(kOtp));
    std::uint16_t adc = 0;
    ASSERT_TRUE(nw_adc_2v4_calibrate_read(&adc));
    EXPECT_EQ(adc, 0x3412);
    std::array<std::uint8_t, 7> id{};
    // A guard behind the six bytes of the identification; the reader must not write to it.
    id[6] = 0xEE;
    ASSERT_TRUE(nw_unique_identification_read(id.data()));
    EXPECT_EQ(id, (std::array<std::uint8_t, 7>{0xAA, 0xBB, 0x11, 0x22, 0x55, 0x66, 0xEE}));
    for (const auto &c : flash.commands) {
        EXPECT_NE(c.bytes[0], 0x48) << "no security-register read needed";
    }
}

TEST_F(FactoryRecord, CorruptMainCopyFallsBackToTheSecurityRegisterCopy) {
    auto main = record(kMain);
    // This flips a bit in the lower half of the complement, which is not handed out, so the check
    // must cover all 32 bits.
    main[4] ^= 0x01;   // ADC complement broken
    main[28] ^= 0x80;  // chip_cnt complement broken
    store_main(0x7FF00, main);
    store_otp(1, record(kOtp));
    std::uint16_t adc = 0;
    ASSERT_TRUE(nw_adc_2v4_calibrate_read(&adc));
    EXPECT_EQ(adc, 0x7698);
    std::array<std::uint8_t, 6> id{};
    ASSERT_TRUE(nw_unique_identification_read(id.data()));
    // The first two main pairs are still good, yet all six bytes come from the other copy: the two
    // are not mixed.
    EXPECT_EQ(id, (std::array<std::uint8_t, 6>{0x01, 0x02, 0x05, 0x06, 0x09, 0x0A}));
}

TEST_F(FactoryRecord, EachReaderChecksOnlyTheValuesItHandsOut) {
    auto main = record(kMain);
    main[28] ^= 0x80;  // only chip_cnt is broken
    store_main(0x7FF00, main);
    store_otp(1, record(kOtp));
    std::uint16_t adc = 0;
    ASSERT_TRUE(nw_adc_2v4_calibrate_read(&adc));
    EXPECT_EQ(adc, 0x3412) << "main copy's ADC pair is valid";
    std::array<std::uint8_t, 6> id{};
    ASSERT_TRUE(nw_unique_identification_read(id.data()));
    EXPECT_EQ(id[0], 0x01) << "identification from the security-register copy";
}

// The main copy reads as 0xFF and the security copy as zeros. Both fail, and the caller's buffers
// keep their contents.
TEST_F(FactoryRecord, ErasedRecordsGiveNothing) {
    std::uint16_t adc = 0xBEEF;
    std::array<std::uint8_t, 6> id{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(nw_adc_2v4_calibrate_read(&adc));
    EXPECT_FALSE(nw_unique_identification_read(id.data()));
    EXPECT_EQ(adc, 0xBEEF);
    EXPECT_EQ(id, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FactoryRecord, RecordPlacesDependOnTheFlashType) {
    struct {
        std::array<std::uint8_t, 3> id;
        // Places count back from the end of the flash: for 512 KiB, 0x80000 - 0x100 = 0x7FF00 and
        // 0x80000 - 0x1000 = 0x7F000. Capacity code 0x11 means 128 KiB, hence 0x1FF00.
        std::uint32_t main;
        std::uint8_t otp_selector;
    } const cases[] = {
        {{0xC8, 0x64, 0x13}, 0x7F000, 0x00},  // GD25WD40: last sector, security page 0
        {{0x85, 0x60, 0x13}, 0x7FF00, 0x10},  // any other: last page, security page 1
        {{0x85, 0x60, 0x11}, 0x1FF00, 0x10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.main);
        flash.commands.clear();
        flash.id = c.id;
        std::uint16_t adc = 0;
        // No record is stored, so the reader fails, but only after trying both places, which puts
        // both addresses in the command list.
        EXPECT_FALSE(nw_adc_2v4_calibrate_read(&adc));
        std::vector<std::uint32_t> reads, otp_reads;
        for (const auto &cmd : flash.commands) {
            if (cmd.bytes[0] == 0x03) {
                reads.push_back((cmd.bytes[1] << 16) | (cmd.bytes[2] << 8) | cmd.bytes[3]);
            } else if (cmd.bytes[0] == 0x48) {
                otp_reads.push_back(cmd.bytes[2]);
            }
        }
        ASSERT_EQ(reads.size(), 16u) << "one page read";
        EXPECT_EQ(reads.front(), c.main);
        EXPECT_EQ(otp_reads, std::vector<std::uint32_t>(3, c.otp_selector));
    }
}

TEST_F(FactoryRecord, UnknownCapacityReadsNoRecordButTellsTheType) {
    // The codes just below and just above the known range of 0x11 to 0x15.
    for (const std::uint8_t capacity : {0x10, 0x16}) {
        flash.id = {0xB3, 0x60, capacity};
        flash.commands.clear();
        std::uint32_t size = 77;
        std::uint16_t type = 0;
        EXPECT_FALSE(flash_size_and_type_get(&size, &type));
        // The first identification byte is the low half of the type and the second the high half.
        // It is filled in even on failure, while the size is not.
        EXPECT_EQ(type, 0x60B3);
        EXPECT_EQ(size, 77u);
        std::uint16_t adc = 5;
        std::array<std::uint8_t, 6> id{};
        EXPECT_FALSE(nw_adc_2v4_calibrate_read(&adc));
        EXPECT_FALSE(nw_unique_identification_read(id.data()));
        EXPECT_EQ(adc, 5);
        for (const auto &c : flash.commands) {
            EXPECT_TRUE(c.bytes[0] == 0xAB || c.bytes[0] == 0x9F || c.bytes[0] == 0x05)
                << "only wake-up and identification, got " << int(c.bytes[0]);
        }
    }
    std::uint32_t size = 0;
    std::uint16_t type = 0;
    // The size is 2 to the power of the code: 0x11 is 17, and 2^17 = 131072.
    const std::pair<std::uint8_t, std::uint32_t> known[] = {
        {0x11, 131072}, {0x12, 262144}, {0x13, 524288}, {0x14, 1048576}, {0x15, 2097152}};
    for (const auto &[code, bytes] : known) {
        flash.id[2] = code;
        EXPECT_TRUE(flash_size_and_type_get(&size, &type));
        EXPECT_EQ(size, bytes);
    }
}

TEST_F(FactoryRecord, ReadersWakeTheFlashAndKeepInterruptsMaskedThroughout) {
    store_otp(1, record(kOtp));  // main copy erased: both copies are read
    // While powered down the fake answers 0xFF and accepts only the release command 0xAB, so the
    // driver must send that first.
    flash.powered_down = true;
    for (const bool masked_on_entry : {false, true}) {
        flash.commands.clear();
        chip.core().primask = masked_on_entry;
        std::uint16_t adc = 0;
        EXPECT_TRUE(nw_adc_2v4_calibrate_read(&adc));
        // The mask must return to its state on entry; simply enabling interrupts at the end would
        // fail the second pass.
        EXPECT_EQ(chip.core().primask, masked_on_entry);
        for (const auto &c : flash.commands) {
            if (c.bytes[0] == 0x03 || c.bytes[0] == 0x48) {
                EXPECT_TRUE(c.masked) << "record read with interrupts enabled";
            }
        }
    }
}

}  // namespace
}  // namespace nwtest
