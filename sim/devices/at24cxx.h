// An AT24Cxx serial EEPROM of the one-address-byte kind (AT24C01 to AT24C16) on an I2C bus.
//
//   type    bytes  page  block bits in the device address
//   C01      128     8   none (A2 A1 A0 are address pins)
//   C02      256     8   none
//   C04      512    16   1 (A2 A1 pins)
//   C08     1024    16   2 (A2 pin)
//   C16     2048    16   3
//
// The device answers to 1010 A2 A1 A0 (7-bit 0x50-0x57): the bits the type uses as block bits
// select a 256-byte block, the others must match its address pins. A write transaction sets the
// address pointer from the word-address byte; data bytes after it fill the page buffer, the
// pointer wrapping inside the page (a 17th byte of a 16-byte page overwrites the first). The STOP
// after data starts the write cycle: the bytes land in the memory when it ends, and until then
// the device acknowledges no address (masters poll it that way). A START before the STOP drops
// the page buffer; a STOP after the word address alone only moves the pointer. Reads return the
// byte at the pointer and advance it, wrapping from the last byte of the memory to the first.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "nwsim/clock.h"
#include "nwsim/device_bus.h"

namespace nwsim {

class Chip;

class At24cxx : public I2cDevice {
  public:
    struct Config {
        unsigned kbits = 16;          // 1, 2, 4, 8 or 16
        unsigned pins = 0;            // levels of the A2 A1 A0 pins, bits 2..0
        double write_cycle_ms = 5.0;  // write cycle time
    };

    // Whether a type of `kbits` kilobits exists (1, 2, 4, 8, 16).
    static bool valid_kbits(unsigned kbits);

    At24cxx(Chip &chip, const Config &config);
    ~At24cxx() override;
    At24cxx(const At24cxx &) = delete;
    At24cxx &operator=(const At24cxx &) = delete;

    std::uint32_t size() const { return static_cast<std::uint32_t>(memory_.size()); }
    std::uint32_t page_size() const { return page_; }
    // The memory as it is now (erased parts read 0xFF); a test or loader may change it.
    std::span<std::uint8_t> memory() { return memory_; }
    bool busy() const { return cycle_event_.pending(); }

    void start() override;
    bool address(std::uint8_t address, bool read) override;
    bool write(std::uint8_t byte) override;
    std::uint8_t read() override;
    void stop() override;

  private:
    void finish_write_cycle();

    Chip &chip_;
    Config config_;
    std::vector<std::uint8_t> memory_;
    std::uint32_t page_;
    unsigned block_bits_;

    bool addressed_ = false;
    bool reading_ = false;
    bool word_next_ = false;  // the next written byte is the word address
    std::uint32_t block_ = 0;
    std::uint32_t pointer_ = 0;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> page_buffer_;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> writing_;  // in the write cycle
    Event cycle_event_;
};

}  // namespace nwsim
