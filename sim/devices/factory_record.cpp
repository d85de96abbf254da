/*
 * Builds the 40-byte factory record and stores its two copies in a serial flash, one in the main
 * array and one in a security register. parse_factory_record() fills a FactoryRecord from option
 * text, and its state later tells write_factory_record() which bytes each copy gets.
 * factory_record_place() derives both positions from the flash's JEDEC identification, and
 * encode() lays out the words for bytes() and for the writer alike.
 */
#include "devices/factory_record.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "nwsim/serial_flash.h"

namespace nwsim {
namespace {

// Manufacturer 0xC8, memory type 0x64: the flash that keeps the record in its last sector.
constexpr std::uint16_t kSectorRecordFlash = 0x64C8;
constexpr std::uint8_t kFirstCapacityCode = 0x11;  // 128 KiB
constexpr std::uint8_t kLastCapacityCode = 0x15;   // 2 MiB

// Least significant byte first whatever the host's byte order: 0x00000100 is stored as 00 01 00
// 00.
void put_word(std::uint8_t *at, std::uint32_t word) {
    for (unsigned i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

// A value and its complement, or (broken) the value twice.
void put_pair(std::uint8_t *at, std::uint32_t value, bool valid) {
    put_word(at, value);
    // No word equals its own complement, so storing the value twice fails a complement check for
    // every value.
    put_word(at + 4, valid ? ~value : value);
}

// The word whose bytes 3 and 2 are `high` and `low`: the reader takes bits 23..16 as the high
// byte and bits 31..24 as the low byte of its 16-bit value.
std::uint32_t upper_halfword(std::uint8_t high, std::uint8_t low) {
    // An ADC value of 0x0A5C gives 0x5C0A0000, stored as 00 00 0A 5C, which puts 0A in r[2] and 5C
    // in r[3].
    return (std::uint32_t{low} << 24) | (std::uint32_t{high} << 16);
}

std::array<std::uint8_t, FactoryRecord::kSize> encode(const FactoryRecord &record, bool valid) {
    std::array<std::uint8_t, FactoryRecord::kSize> r{};
    const auto &id = record.unique_id;
    put_pair(&r[0],
             upper_halfword(static_cast<std::uint8_t>(record.adc_calibration >> 8),
                            static_cast<std::uint8_t>(record.adc_calibration)),
             valid);
    // The odd-indexed identification byte is passed as the high one, so id[1] lands in r[10] and
    // id[0] in r[11].
    put_pair(&r[8], upper_halfword(id[1], id[0]), valid);
    put_pair(&r[16], upper_halfword(id[3], id[2]), valid);
    put_pair(&r[24], upper_halfword(id[5], id[4]), valid);
    put_pair(&r[32], record.rc_calibration, valid);
    return r;
}

// The whole text must be hexadecimal digits after an optional 0x: from_chars stops at the first
// other character, so "12G" is caught by ptr != end. Empty text and values over 64 bits fail too.
bool parse_hex(std::string_view text, std::uint64_t &value) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::array<std::uint8_t, FactoryRecord::kSize> FactoryRecord::bytes() const {
    return encode(*this, true);
}

std::optional<FactoryRecordPlace> factory_record_place(const SerialFlash &flash) {
    const auto &jedec = flash.identity().jedec_id;
    const std::uint8_t capacity = jedec[2];
    if (capacity < kFirstCapacityCode || capacity > kLastCapacityCode) {
        return std::nullopt;
    }
    // The capacity code is the base-two logarithm of the size: 0x11 gives 1 << 17, or 131072
    // bytes. The range check above also keeps the shift below 32.
    const std::uint32_t size = std::uint32_t{1} << capacity;
    // The manufacturer is the low byte, so C8 followed by 64 compares as 0x64C8.
    const auto type = static_cast<std::uint16_t>(jedec[0] | (jedec[1] << 8));
    if (type == kSectorRecordFlash) {
        // With capacity code 0x14 the size is 0x100000: the last 4 KiB sector starts at 0xFF000,
        // while the last 256-byte page used below starts at 0xFFF00.
        return FactoryRecordPlace{size - SerialFlash::kSectorSize, 0};
    }
    return FactoryRecordPlace{size - SerialFlash::kPageSize, 1};
}

bool write_factory_record(SerialFlash &flash, const FactoryRecord &record) {
    const auto place = factory_record_place(flash);
    // The identification can name a larger flash than the kSize bytes the model holds, so the end
    // of the record is checked before either copy is written.
    if (!place || place->main_offset + FactoryRecord::kSize > SerialFlash::kSize) {
        return false;
    }
    std::array<std::uint8_t, FactoryRecord::kSize> erased;
    erased.fill(SerialFlash::kErased);
    const auto good = encode(record, true);
    const auto broken = encode(record, false);
    switch (record.state) {
        case FactoryRecord::State::Valid:
            flash.write(place->main_offset, good);
            flash.write_security(place->security_page, 0, good);
            break;
        case FactoryRecord::State::CorruptMain:
            flash.write(place->main_offset, broken);
            flash.write_security(place->security_page, 0, good);
            break;
        case FactoryRecord::State::Erased:
            flash.write(place->main_offset, erased);
            flash.write_security(place->security_page, 0, erased);
            break;
    }
    return true;
}

// Fields are applied as they are read, so after a failure `record` keeps the changes of the fields
// before the bad one. Empty text succeeds and changes nothing, and of a repeated key the last one
// wins.
bool parse_factory_record(const std::string &text, FactoryRecord &record, std::string &error) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        // npos + 1 wraps to 0, so without this test the last item would be taken again and the
        // loop would not end.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        // An item without '=' is all key and has an empty value, which the checks of the three
        // known keys reject.
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
        std::uint64_t number = 0;
        if (key == "adc") {
            if (!parse_hex(value, number) || number > 0xFFFF) {
                error = "--factory adc= takes a hexadecimal value up to FFFF, not '" +
                        std::string(value) + "'";
                return false;
            }
            record.adc_calibration = static_cast<std::uint16_t>(number);
        } else if (key == "uid") {
            if (value.size() != 12 || !parse_hex(value, number)) {
                error = "--factory uid= takes 12 hexadecimal digits (6 bytes), not '" +
                        std::string(value) + "'";
                return false;
            }
            for (unsigned i = 0; i < 6; ++i) {
                // The first two digits are the top byte of the number: 4E5740000001 puts 4E in
                // unique_id[0] (shift 40) and 01 in unique_id[5] (shift 0).
                record.unique_id[i] = static_cast<std::uint8_t>(number >> (8 * (5 - i)));
            }
        } else if (key == "record") {
            if (value == "valid") {
                record.state = FactoryRecord::State::Valid;
            } else if (value == "corrupt-main") {
                record.state = FactoryRecord::State::CorruptMain;
            } else if (value == "erased") {
                record.state = FactoryRecord::State::Erased;
            } else {
                error = "--factory record= takes valid, corrupt-main or erased, not '" +
                        std::string(value) + "'";
                return false;
            }
        } else {
            error = "--factory takes adc=, uid= and record=, not '" + std::string(item) + "'";
            return false;
        }
    }
    return true;
}

}  // namespace nwsim
