#include "devices/spi_flash_device.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "models/spi_model.h"
#include "nwsim/chip.h"
#include "nwsim/replace_file.h"

namespace nwsim {

SpiFlashDevice::SpiFlashDevice(Chip &chip, SpiModel &master, const Config &config)
    : master_(master),
      hold_(chip.hold(master.instance())),
      flash_(nullptr, chip.time(), chip.clocks(), config.size),
      file_(config.file) {
    flash_.identity().jedec_id = config.jedec_id;
    flash_.identity().unique_id = config.unique_id;
    if (!file_.empty()) {
        std::ifstream in(file_, std::ios::binary);
        if (in) {
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            if (!flash_.write(0, bytes)) {
                throw std::runtime_error(file_ + " is larger than the flash");
            }
        }
    }
    master_.attach(this);
}

SpiFlashDevice::~SpiFlashDevice() {
    if (master_.device() == this) {
        master_.attach(nullptr);
    }
}

bool SpiFlashDevice::save(std::string &error) {
    if (file_.empty()) {
        return true;
    }
    std::string reason;
    if (!replace_file(file_, flash_.contents(), reason)) {
        error = "cannot write the SPI flash contents to '" + file_ + "'" +
                (reason.empty() ? "" : ": " + reason);
        return false;
    }
    return true;
}

}  // namespace nwsim
