// The factory record production leaves in a chip's program flash: the ADC calibration value, the
// three identification words and the RC calibration word, each followed by its bitwise
// complement (40 bytes, little-endian words). One copy sits in the main array, one in a security
// register; where depends on the flash, found from its identification as the kit's reader finds
// it: manufacturer 0xC8 with memory type 0x64 keeps the main copy at the start of the last 4 KiB
// sector and the other copy in security page 0, every other flash at the start of the last
// 256-byte page and in security page 1.
//
// In stored bytes r[0..39], the ADC value is r[2] * 256 + r[3] and the six-byte unique
// identification is r[11], r[10], r[19], r[18], r[27], r[26].
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace nwsim {

class SerialFlash;

struct FactoryRecord {
    enum class State : std::uint8_t {
        Valid,        // both copies check
        CorruptMain,  // the main copy fails its checks; the security-register copy is good
        Erased,       // neither copy was written (all 0xFF)
    };
    static constexpr std::uint32_t kSize = 40;

    std::uint16_t adc_calibration = 0x0A5C;
    std::array<std::uint8_t, 6> unique_id = {0x4E, 0x57, 0x40, 0x00, 0x00, 0x01};
    std::uint32_t rc_calibration = 0x00000100;
    State state = State::Valid;

    // The 40 stored bytes of a valid copy.
    std::array<std::uint8_t, kSize> bytes() const;
};

// Where the flash keeps the record, from its identification; nullopt for a capacity code the
// reader does not know (0x11 to 0x15).
struct FactoryRecordPlace {
    std::uint32_t main_offset;
    unsigned security_page;
};
std::optional<FactoryRecordPlace> factory_record_place(const SerialFlash &flash);

// Writes both copies as `record.state` says (an erased copy is 40 bytes of 0xFF). False when the
// flash's identification gives no place.
bool write_factory_record(SerialFlash &flash, const FactoryRecord &record);

// Parses the --factory option: comma-separated adc=N (0 to 0xFFFF), uid=12 hex digits,
// record=valid|corrupt-main|erased, applied over `record`. False and `error` on a bad field.
bool parse_factory_record(const std::string &text, FactoryRecord &record, std::string &error);

}  // namespace nwsim
