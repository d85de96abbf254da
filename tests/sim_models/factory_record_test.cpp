// The factory record nwsim writes into the program flash, read back by the kit's readers through
// the flash controller model: both copies in the place the flash's identification gives, the
// fall-back to the security-register copy, an erased record, and the --factory option.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "devices/factory_record.h"
#include "nwsim/serial_flash.h"
#include "nw_drv_fmc_spi.h"
#include "trace_expect.h"

namespace {

using State = nwsim::FactoryRecord::State;

class FactoryRecordTest : public nwtest::ChipFixture {
  protected:
    // The tests fill and inspect the array directly through this reference, while the kit's
    // readers reach the same flash through the controller.
    nwsim::SerialFlash &flash = chip.program_flash();
};

TEST_F(FactoryRecordTest, KitReadersFindWhatWasWrittenOnEachFlash) {
    const struct {
        std::array<std::uint8_t, 3> jedec;
        State state;
        std::uint32_t main_offset;  // where the main copy must be
        bool found;
    } cases[] = {
        {{0x85, 0x60, 0x13}, State::Valid, 0x7FF00, true},
        {{0x85, 0x60, 0x13}, State::CorruptMain, 0x7FF00, true},
        {{0x85, 0x60, 0x13}, State::Erased, 0x7FF00, false},
        {{0xC8, 0x64, 0x13}, State::Valid, 0x7F000, true},  // the last sector, security page 0
        {{0xC8, 0x64, 0x13}, State::CorruptMain, 0x7F000, true},
        {{0x85, 0x60, 0x12}, State::Valid, 0x3FF00, true},  // a 256 KiB flash
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "JEDEC " << std::hex << int{c.jedec[0]} << " " << int{c.jedec[1]} << " "
                     << int{c.jedec[2]} << ", state " << static_cast<int>(c.state));
        // All rows share one flash, so both places a record can live in are overwritten first; a
        // copy left by an earlier row could otherwise be found in the Erased row.
        flash.erase_all();
        for (unsigned page = 0; page < nwsim::SerialFlash::kSecurityPages; ++page) {
            flash.write_security(page, 0, std::array<std::uint8_t, 256>{});
        }
        // The identification has to be set before the record is written, because the place is
        // derived from it. With 0x85 0x60 0x13 the main copy takes the last 256 bytes of 512 KiB,
        // 0x80000 - 0x100 = 0x7FF00; with a last byte of 0x12 the end is 0x40000, giving 0x3FF00.
        flash.identity().jedec_id = c.jedec;
        nwsim::FactoryRecord record;
        record.adc_calibration = 0x5A17;
        record.unique_id = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA};
        record.state = c.state;
        ASSERT_TRUE(nwsim::write_factory_record(flash, record));
        // Only a valid record has a main copy equal to bytes(). The CorruptMain rows are judged by
        // the readers alone, which must still succeed from the security-register copy.
        if (c.state == State::Valid) {
            const auto bytes = record.bytes();
            for (std::uint32_t i = 0; i < bytes.size(); ++i) {
                ASSERT_EQ(flash.byte(c.main_offset + i), bytes[i]) << i;
            }
        }
        // This start value differs from the calibration written, so the Erased row can show that a
        // failed read leaves the caller's variable untouched.
        std::uint16_t adc = 0xFFFF;
        std::array<std::uint8_t, 6> uid{};
        EXPECT_EQ(nw_adc_2v4_calibrate_read(&adc), c.found);
        EXPECT_EQ(nw_unique_identification_read(uid.data()), c.found);
        if (c.found) {
            EXPECT_EQ(adc, 0x5A17);
            EXPECT_EQ(uid, record.unique_id);
        } else {
            EXPECT_EQ(adc, 0xFFFF);
        }
    }
}

TEST_F(FactoryRecordTest, UnknownCapacityHasNoPlace) {
    flash.identity().jedec_id = {0x85, 0x60, 0x16};
    EXPECT_FALSE(nwsim::write_factory_record(flash, nwsim::FactoryRecord{}));
}

TEST(FactoryRecordOption, ParsesEachFieldAndRefusesBadOnes) {
    nwsim::FactoryRecord record;
    std::string error;
    ASSERT_TRUE(nwsim::parse_factory_record("adc=0x1234,uid=A1B2C3D4E5F6,record=corrupt-main",
                                            record, error))
        << error;
    EXPECT_EQ(record.adc_calibration, 0x1234);
    EXPECT_EQ(record.unique_id, (std::array<std::uint8_t, 6>{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}));
    EXPECT_EQ(record.state, State::CorruptMain);
    // The same record is parsed into again, so the calibration from the first option string must
    // still be there afterwards.
    ASSERT_TRUE(nwsim::parse_factory_record("record=erased", record, error));
    EXPECT_EQ(record.state, State::Erased);
    EXPECT_EQ(record.adc_calibration, 0x1234) << "fields not named keep their values";

    // In order: a value over 16 bits (the digits are hexadecimal, 0x10000), no digits, three bytes
    // instead of six, a digit that is not hexadecimal, an unknown state, an unknown field and a
    // field without "=".
    for (const char *bad : {"adc=10000", "adc=", "uid=A1B2C3", "uid=A1B2C3D4E5FG", "record=half",
                            "colour=red", "adc"}) {
        // Clearing the text first means that each refusal has to supply its own message.
        error.clear();
        EXPECT_FALSE(nwsim::parse_factory_record(bad, record, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
