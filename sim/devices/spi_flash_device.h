// A serial NOR flash on an SPI master's chip select 0 (nwsim's --device spi-flash@spiN): the
// flash device of the program flash (SerialFlash), without the execute-in-place window, with its
// own size, JEDEC identification and 128-bit unique ID, and optionally kept in a file: the
// contents are read from it when the device is made and written back by save() when the run
// ends (through a temporary file, so a failed write keeps the old one).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "devices/board_device.h"
#include "nwsim/serial_flash.h"
#include "nwsim/device_bus.h"
#include "nwsim/listeners.h"

namespace nwsim {

class Chip;
class SpiModel;

class SpiFlashDevice : public BoardDevice, public SpiDevice {
  public:
    struct Config {
        std::uint32_t size = SerialFlash::kSize;
        std::array<std::uint8_t, 3> jedec_id = SerialFlash::kJedecId;
        std::array<std::uint8_t, 16> unique_id{};
        std::string file;  // empty: contents start erased and are not kept
    };

    // Attaches to `master`'s chip select 0. Throws std::runtime_error when the file cannot be
    // read or is larger than the flash.
    SpiFlashDevice(Chip &chip, SpiModel &master, const Config &config);
    ~SpiFlashDevice() override;

    SerialFlash &flash() { return flash_; }
    // Writes the contents to the file (if any); false and `error` when that fails.
    bool save(std::string &error) override;

    void select(bool active) override { flash_.select(active); }
    std::uint32_t exchange(std::uint32_t mosi, unsigned bits, unsigned mode) override {
        return flash_.exchange(mosi, bits, mode);
    }

  private:
    SpiModel &master_;
    Subscription hold_;  // of the master's block, so that the chip keeps it
    SerialFlash flash_;
    std::string file_;
};

}  // namespace nwsim
