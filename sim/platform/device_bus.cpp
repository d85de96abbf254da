#include "nwsim/device_bus.h"

#include <algorithm>

namespace nwsim {

void I2cBus::detach(I2cDevice &device) {
    std::erase(devices_, &device);
    if (selected_ == &device) {
        selected_ = nullptr;
    }
}

void I2cBus::start() {
    selected_ = nullptr;
    for (I2cDevice *device : devices_) {
        device->start();
    }
}

bool I2cBus::address(std::uint8_t address, bool read) {
    selected_ = nullptr;
    for (I2cDevice *device : devices_) {
        if (device->address(address, read) && selected_ == nullptr) {
            selected_ = device;
        }
    }
    return selected_ != nullptr;
}

bool I2cBus::write(std::uint8_t byte) {
    return selected_ != nullptr && selected_->write(byte);
}

std::uint8_t I2cBus::read() {
    return selected_ != nullptr ? selected_->read() : 0xFF;
}

void I2cBus::stop() {
    for (I2cDevice *device : devices_) {
        device->stop();
    }
    selected_ = nullptr;
}

Cycles I2cBus::stretch() {
    return selected_ != nullptr ? selected_->stretch() : 0;
}

}  // namespace nwsim
