/*
 * Simulates a serial NOR flash behind a byte-wise command interface. Between select(true) and
 * select(false), exchange() collects the command bytes and answers reads as they go; the deselect
 * then makes execute() carry out commands that change state. Programming and erasing alter data_
 * at once, mirror it into window_, and leave the device busy until the clock calls ready().
 * write() and erase_all() change the array directly, without the write-enable or busy rules.
 */
#include "nwsim/serial_flash.h"

#include <algorithm>
#include <cmath>

#include "nwsim/clocks.h"

namespace nwsim {
namespace {

enum Opcode : std::uint8_t {
    kPageProgram = 0x02,
    kRead = 0x03,
    kWriteDisable = 0x04,
    kReadStatus = 0x05,
    kWriteEnable = 0x06,
    kSectorErase = 0x20,
    kReadSecurity = 0x48,
    kReadUniqueId = 0x4B,
    kPageErase = 0x81,
    kReadId = 0x9F,
    kRelease = 0xAB,
    kPowerDown = 0xB9,
    kChipErase = 0xC7,
    kBlockErase = 0xD8,
};

constexpr std::uint8_t kStatusBusy = 0x01;
constexpr std::uint8_t kStatusWriteEnabled = 0x02;
constexpr std::size_t kAddressed = 4;      // opcode and three address bytes
constexpr std::size_t kUniqueIdFirst = 5;  // opcode and four dummy bytes

}  // namespace

SerialFlash::SerialFlash(std::uint8_t *window, Clock &clock, const ChipClocks &clocks,
                         std::uint32_t bytes)
    : data_(bytes, kErased), window_(window), clock_(clock), clocks_(clocks) {
    for (auto &page : security_) {
        page.fill(kErased);
    }
    refresh_window(0, size());
}

SerialFlash::~SerialFlash() = default;

bool SerialFlash::write(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    // Testing the offset first keeps size() - offset from wrapping, and comparing against the
    // remaining room avoids a sum that could overflow.
    if (offset > size() || bytes.size() > size() - offset) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), data_.begin() + offset);
    refresh_window(offset, static_cast<std::uint32_t>(bytes.size()));
    return true;
}

void SerialFlash::erase_all() {
    std::fill(data_.begin(), data_.end(), kErased);
    refresh_window(0, size());
}

void SerialFlash::write_security(unsigned page, std::uint32_t offset,
                                 std::span<const std::uint8_t> bytes) {
    auto &target = security_[page % kSecurityPages];
    // Bytes that would run past the end of the page are dropped, while the page number wraps.
    for (std::size_t i = 0; i < bytes.size() && offset + i < kPageSize; ++i) {
        target[offset + i] = bytes[i];
    }
}

void SerialFlash::refresh_window(std::uint32_t offset, std::uint32_t size) {
    if (size == 0 || window_ == nullptr) {
        return;
    }
    const std::uint32_t first = offset & ~3u;
    // The range grows to whole words because the copy below swaps bytes within a word: offset 5
    // with size 2 refreshes bytes 4 to 7.
    const std::uint32_t end = std::min<std::uint32_t>(this->size(), (offset + size + 3) & ~3u);
    for (std::uint32_t a = first; a < end; ++a) {
        // Reverses the byte order in each word, so window_[4] takes data_[7] and window_[7] takes
        // data_[4]. This relies on the flash size being a multiple of four.
        window_[a] = data_[a ^ 3];
    }
    if (listener_) {
        listener_(first, end - first);
    }
}

void SerialFlash::select(bool selected) {
    // Repeating the current level must do nothing, or a second select would clear a command half
    // received.
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    if (selected) {
        command_.clear();
    } else if (!command_.empty()) {
        execute();
    }
}

std::uint32_t SerialFlash::exchange(std::uint32_t mosi, unsigned bits, unsigned mode) {
    (void)mode;  // the device samples in modes 0 and 3 alike
    // Rounds up to whole bytes and sends the highest first: 16 bits of 0x9F00 go out as 0x9F, then
    // 0x00. The shift needs bits to be at most 32.
    const unsigned bytes = (bits + 7) / 8;
    std::uint32_t reply = 0;
    for (unsigned i = bytes; i-- > 0;) {
        reply = (reply << 8) | exchange_byte(static_cast<std::uint8_t>(mosi >> (8 * i)));
    }
    return reply;
}

// Joins the three bytes after the opcode, highest first, so 01 02 03 is 0x010203. Callers must
// have checked that command_ holds at least four bytes.
std::uint32_t SerialFlash::address() const {
    return (std::uint32_t{command_[1]} << 16) | (std::uint32_t{command_[2]} << 8) | command_[3];
}

// The byte the device drives while `out` comes in. Unselected, powered down or busy (except for
// the status read) the output floats high.
std::uint8_t SerialFlash::exchange_byte(std::uint8_t out) {
    if (!selected_) {
        return 0xFF;
    }
    const std::size_t i = command_.size();
    // Recorded even while powered down or busy, since execute() needs the opcode to recognise a
    // release from power-down.
    command_.push_back(out);
    if (powered_down_ || i == 0) {
        return 0xFF;
    }
    // Comes before the busy test so that software can poll for completion; each further byte
    // clocked reports the status afresh.
    if (command_[0] == kReadStatus) {
        return static_cast<std::uint8_t>((busy_ ? kStatusBusy : 0) |
                                         (write_enabled_ ? kStatusWriteEnabled : 0));
    }
    if (busy_) {
        return 0xFF;
    }
    switch (command_[0]) {
        case kReadId:
            return i <= 3 ? identity_.jedec_id[i - 1] : 0xFF;
        case kRead:
            // The byte at index 4 is the first data byte, and a read running past the end of the
            // array continues from its start.
            return i >= kAddressed ? data_[(address() + (i - kAddressed)) % size()] : 0xFF;
        case kReadSecurity: {
            // Address bits 13:12 choose the page, bits 7:0 the byte; a dummy byte follows.
            if (i < kAddressed + 1) {
                return 0xFF;
            }
            const auto &page = security_[(command_[2] >> 4) % kSecurityPages];
            return page[(command_[3] + (i - kAddressed - 1)) % kPageSize];
        }
        case kReadUniqueId:
            return i >= kUniqueIdFirst && i < kUniqueIdFirst + 16
                       ? identity_.unique_id[i - kUniqueIdFirst]
                       : 0xFF;
        default:
            return 0xFF;
    }
}

// A command ends with the chip select.
void SerialFlash::execute() {
    const std::uint8_t op = command_[0];
    if (powered_down_) {
        if (op == kRelease) {
            powered_down_ = false;
            notify_state();
        }
        return;
    }
    // Commands other than the status read are lost while busy, including a write enable.
    if (busy_) {
        return;
    }
    switch (op) {
        case kPowerDown:
            powered_down_ = true;
            notify_state();
            break;
        case kWriteEnable:
            write_enabled_ = true;
            break;
        case kWriteDisable:
            write_enabled_ = false;
            break;
        case kPageProgram: {
            // At least one data byte must follow the address; otherwise nothing is programmed and
            // the write enable stays set.
            if (!write_enabled_ || command_.size() <= kAddressed) {
                break;
            }
            const std::uint32_t start = address() % size();
            const std::uint32_t page = start & ~(kPageSize - 1);
            // At most one page of data counts: later bytes wrap over the earlier ones.
            for (std::size_t j = kAddressed; j < command_.size(); ++j) {
                const std::uint32_t at = page + ((start + (j - kAddressed)) & (kPageSize - 1));
                // Programming can clear bits but not set them: 0xF0 programmed over 0x3C leaves
                // 0x30.
                data_[at] &= command_[j];
            }
            refresh_window(page, kPageSize);
            start_busy(kPageProgramSeconds);
            break;
        }
        case kPageErase:
            erase(kPageSize, kPageEraseSeconds);
            break;
        case kSectorErase:
            erase(kSectorSize, kSectorEraseSeconds);
            break;
        case kBlockErase:
            erase(kBlockSize, kBlockEraseSeconds);
            break;
        case kChipErase:
            if (write_enabled_) {
                erase_all();
                start_busy(kChipEraseSeconds);
            }
            break;
        default:
            break;
    }
}

void SerialFlash::erase(std::uint32_t unit, double seconds) {
    if (!write_enabled_ || command_.size() < kAddressed) {
        return;
    }
    unit = std::min(unit, size());  // a block erase on a smaller flash erases all of it
    // Rounds the address down to the start of its unit, so 0x012345 with a 0x1000 unit erases from
    // 0x012000 on a flash large enough. The mask works only when the unit is a power of two.
    const std::uint32_t base = (address() % size()) & ~(unit - 1);
    std::fill(data_.begin() + base, data_.begin() + base + unit, kErased);
    refresh_window(base, unit);
    start_busy(seconds);
}

// The array already holds the result; the device reports busy until the time has passed.
void SerialFlash::start_busy(double seconds) {
    // Each program or erase uses up the write enable, so the next one needs a new enable command.
    write_enabled_ = false;
    busy_ = true;
    const auto cycles =
        static_cast<Cycles>(std::llround(seconds * static_cast<double>(clocks_.hfclk)));
    // At least one cycle is scheduled, so a duration that rounds to zero still passes through the
    // busy state.
    busy_end_ = clock_.schedule_in(std::max<Cycles>(cycles, 1), [this] { ready(); });
    notify_state();
}

void SerialFlash::ready() {
    busy_ = false;
    notify_state();
}

void SerialFlash::power_on() {
    // Without the cancel, a completion left from before could end the busy time of a later
    // operation early.
    busy_end_.cancel();
    // Sampled before the flags are cleared, so listeners hear only of a real change. The array
    // contents survive, as flash does without power.
    const bool changed = busy_ || powered_down_;
    busy_ = false;
    powered_down_ = false;
    write_enabled_ = false;
    selected_ = false;
    command_.clear();
    if (changed) {
        notify_state();
    }
}

}  // namespace nwsim
