#include "devices/spi_flash_device.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "models/spi_model.h"
#include "nwsim/chip.h"

namespace nwsim {

SpiFlashDevice::SpiFlashDevice(Chip &chip, SpiModel &master, const Config &config)
    : master_(master),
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
    if (!save()) {
        std::fprintf(stderr, "nwsim: cannot write the flash contents to %s\n", file_.c_str());
    }
}

bool SpiFlashDevice::save() {
    if (file_.empty()) {
        return true;
    }
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    const auto contents = flash_.contents();
    out.write(reinterpret_cast<const char *>(contents.data()),
              static_cast<std::streamsize>(contents.size()));
    return static_cast<bool>(out);
}

}  // namespace nwsim
