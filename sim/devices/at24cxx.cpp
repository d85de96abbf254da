/*
 * Models a small I2C EEPROM as a state machine driven by the bus calls start(), address(),
 * write(), read() and stop(). One pointer serves both directions: a write transaction sets it and
 * a later read goes on from there. Written bytes wait in page_buffer_ until the STOP, then in
 * writing_ until the scheduled event, when finish_write_cycle() copies them into memory_.
 */
#include "devices/at24cxx.h"

#include <cmath>

#include "nwsim/chip.h"

namespace nwsim {
namespace {

constexpr std::uint8_t kDeviceCode = 0x50;  // 1010 in bits 6..3 of the 7-bit address
constexpr std::uint8_t kDeviceCodeMask = 0x78;
constexpr std::uint8_t kLowBits = 0x07;

unsigned block_bits_of(unsigned kbits) {
    switch (kbits) {
        case 4:
            return 1;
        case 8:
            return 2;
        case 16:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

bool At24cxx::valid_kbits(unsigned kbits) {
    return kbits == 1 || kbits == 2 || kbits == 4 || kbits == 8 || kbits == 16;
}

// One kilobit is 128 bytes, so 16 gives 2048. The five values valid_kbits() accepts give powers of
// two, which the size() - 1 mask in write() needs.
At24cxx::At24cxx(Chip &chip, const Config &config)
    : chip_(chip),
      config_(config),
      memory_(std::size_t{config.kbits} * 128, 0xFF),
      page_(config.kbits <= 2 ? 8 : 16),
      block_bits_(block_bits_of(config.kbits)) {}

At24cxx::~At24cxx() = default;

// A START (or repeated START) ends whatever came before without a STOP: a page not stopped is
// not written.
void At24cxx::start() {
    addressed_ = false;
    page_buffer_.clear();
}

bool At24cxx::address(std::uint8_t address, bool read) {
    // With kbits 8, block_bits_ is 2, so block_mask is 3 and pin_mask is 4: only A2 is compared
    // with the pins.
    const std::uint8_t block_mask = static_cast<std::uint8_t>((1u << block_bits_) - 1);
    const std::uint8_t pin_mask = kLowBits & ~block_mask;
    addressed_ = !busy() && (address & kDeviceCodeMask) == kDeviceCode &&
                 (address & pin_mask) == (config_.pins & pin_mask);
    if (!addressed_) {
        return false;
    }
    reading_ = read;
    if (!read) {
        word_next_ = true;
        block_ = address & block_mask;
    }
    return true;
}

bool At24cxx::write(std::uint8_t byte) {
    if (!addressed_ || reading_) {
        return false;
    }
    if (word_next_) {
        word_next_ = false;
        pointer_ = ((block_ << 8) | byte) & (size() - 1);
        return true;
    }
    page_buffer_.emplace_back(pointer_, byte);
    // Only the offset inside the page counts up: with 16-byte pages 0x2F is followed by 0x20, not
    // 0x30.
    pointer_ = (pointer_ & ~(page_ - 1)) | ((pointer_ + 1) & (page_ - 1));
    return true;
}

std::uint8_t At24cxx::read() {
    if (!addressed_ || !reading_) {
        return 0xFF;
    }
    const std::uint8_t byte = memory_[pointer_];
    pointer_ = (pointer_ + 1) % size();
    return byte;
}

// A STOP after data starts the write cycle.
void At24cxx::stop() {
    addressed_ = false;
    if (page_buffer_.empty()) {
        return;
    }
    writing_ = std::move(page_buffer_);
    page_buffer_.clear();
    // 5 ms at an hfclk of 48000000 gives 240000 cycles, during which busy() makes address()
    // refuse.
    const double cycles =
        config_.write_cycle_ms * static_cast<double>(chip_.clocks().hfclk) / 1000.0;
    cycle_event_ = chip_.time().schedule_in(static_cast<Cycles>(std::llround(cycles)),
                                            [this] { finish_write_cycle(); });
}

void At24cxx::finish_write_cycle() {
    for (const auto &[address, byte] : writing_) {
        memory_[address] = byte;
    }
    writing_.clear();
}

}  // namespace nwsim
