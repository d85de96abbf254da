// The 512 KiB serial NOR flash that holds the program, as the execute-in-place window shows it.
//
// Contents are kept in flash byte order. The window at 0x11000000 presents each 32-bit word with
// its bytes reversed: at window offset o (word-aligned) the core reads the little-endian word
// flash[o] << 24 | flash[o+1] << 16 | flash[o+2] << 8 | flash[o+3], so a narrower read at window
// address a returns flash[a ^ 3]. The XIP image stores every word byte-reversed, so the
// application reads back as it was linked. The model keeps the window's bytes (`window`) in step
// with the flash and reports every change (the chip passes it on, so decoded instructions are
// dropped).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace nwsim {

class SerialFlash {
  public:
    static constexpr std::uint32_t kSize = 512 * 1024;
    // JEDEC identification: manufacturer, memory type, capacity code (2^0x13 bytes).
    static constexpr std::array<std::uint8_t, 3> kJedecId = {0x85, 0x60, 0x13};
    static constexpr std::uint8_t kErased = 0xFF;

    // `window` is the memory behind the execute-in-place window (kSize bytes).
    explicit SerialFlash(std::uint8_t *window);

    // Called with (flash offset, size) after the contents change.
    void on_change(std::function<void(std::uint32_t, std::uint32_t)> listener) {
        listener_ = std::move(listener);
    }

    // Stores bytes as a programmer would after an erase (no NOR AND-ing); false if out of range.
    bool write(std::uint32_t offset, std::span<const std::uint8_t> bytes);
    void erase_all();

    std::uint8_t byte(std::uint32_t offset) const { return data_[offset]; }
    std::span<const std::uint8_t> contents() const { return data_; }

  private:
    void refresh_window(std::uint32_t offset, std::uint32_t size);

    std::vector<std::uint8_t> data_;
    std::uint8_t *window_;
    std::function<void(std::uint32_t, std::uint32_t)> listener_;
};

}  // namespace nwsim
