// A serial NOR flash: the 512 KiB program flash behind the flash controller and its
// execute-in-place window, and the same device on an SPI master.
//
// Contents are kept in flash byte order. The window at 0x11000000 presents each 32-bit word with
// its bytes reversed: at window offset o (word-aligned) the core reads the little-endian word
// flash[o] << 24 | flash[o+1] << 16 | flash[o+2] << 8 | flash[o+3], so a narrower read at window
// address a returns flash[a ^ 3]. The XIP image stores every word byte-reversed, so the
// application reads back as it was linked. The device keeps the window's bytes in step with the
// array and reports every change (the chip passes it on, so decoded instructions are dropped).
//
// On the serial bus (select, then frames of 8, 16 or 32 bits, most significant bit first) it
// answers: 9F identification, 05 status (bit 0 write in progress, bit 1 write-enable latch),
// 06 / 04 write enable / disable, 03 read, 02 page program (ANDs into the array, wraps inside the
// 256-byte page, needs the latch), 81 page, 20 sector, D8 block and C7 chip erase (need the
// latch), 4B unique ID, 48 security-register read, B9 deep power-down and AB release. A command
// takes effect when the device is deselected. Program and erase keep the device busy for their
// time on the virtual clock; while busy it answers only the status read, and while powered down
// only the release.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "nwsim/clock.h"

namespace nwsim {

class ChipClocks;

class SerialFlash {
  public:
    static constexpr std::uint32_t kSize = 512 * 1024;
    static constexpr std::uint32_t kPageSize = 256;
    static constexpr std::uint32_t kSectorSize = 4096;
    static constexpr std::uint32_t kBlockSize = 64 * 1024;
    static constexpr unsigned kSecurityPages = 4;
    // JEDEC identification: manufacturer, memory type, capacity code (2^0x13 bytes).
    static constexpr std::array<std::uint8_t, 3> kJedecId = {0x85, 0x60, 0x13};
    static constexpr std::uint8_t kErased = 0xFF;

    // Busy times, typical figures of a small serial NOR flash.
    static constexpr double kPageProgramSeconds = 0.4e-3;
    static constexpr double kPageEraseSeconds = 8e-3;
    static constexpr double kSectorEraseSeconds = 8e-3;
    static constexpr double kBlockEraseSeconds = 12e-3;
    static constexpr double kChipEraseSeconds = 20e-3;

    struct Identity {
        std::array<std::uint8_t, 3> jedec_id = kJedecId;
        std::array<std::uint8_t, 16> unique_id{};
    };

    // `window` is the memory behind the execute-in-place window (kSize bytes), or null for a
    // flash on a serial bus only, which may have another size (`bytes`, a power of two of at
    // least one sector). `clock` and `clocks` time program and erase.
    SerialFlash(std::uint8_t *window, Clock &clock, const ChipClocks &clocks,
                std::uint32_t bytes = kSize);
    ~SerialFlash();
    SerialFlash(const SerialFlash &) = delete;
    SerialFlash &operator=(const SerialFlash &) = delete;

    // Called with (flash offset, size) after the contents change.
    void set_change_listener(std::function<void(std::uint32_t, std::uint32_t)> listener) {
        listener_ = std::move(listener);
    }
    // Called after the device becomes busy or ready, or enters or leaves power-down.
    void set_state_listener(std::function<void()> listener) {
        state_listener_ = std::move(listener);
    }

    // Stores bytes as a programmer would after an erase (no NOR AND-ing); false if out of range.
    bool write(std::uint32_t offset, std::span<const std::uint8_t> bytes);
    void erase_all();
    std::uint8_t byte(std::uint32_t offset) const { return data_[offset]; }
    std::span<const std::uint8_t> contents() const { return data_; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(data_.size()); }

    // Security registers (pages 0-3, 256 bytes each), written by production.
    void write_security(unsigned page, std::uint32_t offset, std::span<const std::uint8_t> bytes);
    std::span<const std::uint8_t> security(unsigned page) const {
        return {security_[page % kSecurityPages].data(), kPageSize};
    }

    Identity &identity() { return identity_; }
    const Identity &identity() const { return identity_; }

    // The serial bus.
    void select(bool selected);
    std::uint32_t exchange(std::uint32_t mosi, unsigned bits, unsigned mode);

    bool busy() const { return busy_; }
    bool powered_down() const { return powered_down_; }
    bool write_enabled() const { return write_enabled_; }
    // Power cycle: a program or erase under way completes, the latch clears, power-down ends.
    void power_on();

  private:
    std::uint8_t exchange_byte(std::uint8_t out);
    void execute();
    std::uint32_t address() const;
    void start_busy(double seconds);
    void ready();
    void notify_state() {
        if (state_listener_) {
            state_listener_();
        }
    }
    void refresh_window(std::uint32_t offset, std::uint32_t size);
    void erase(std::uint32_t unit, double seconds);

    std::vector<std::uint8_t> data_;
    std::array<std::array<std::uint8_t, kPageSize>, kSecurityPages> security_;
    std::uint8_t *window_;
    Clock &clock_;
    const ChipClocks &clocks_;
    Identity identity_;
    std::function<void(std::uint32_t, std::uint32_t)> listener_;
    std::function<void()> state_listener_;
    std::vector<std::uint8_t> command_;  // bytes clocked in since select
    bool selected_ = false;
    bool busy_ = false;
    bool powered_down_ = false;
    bool write_enabled_ = false;
    Event busy_end_;
};

}  // namespace nwsim
