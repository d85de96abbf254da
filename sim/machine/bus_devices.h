// Devices on the chip's serial buses for nwsim's --device table (board_devices.cpp): each takes
// the request's options and place and returns the device to keep, or sets a one-line error.
#pragma once

#include <memory>
#include <string>

#include "nwsim/machine/board_devices.h"

namespace nwsim {

// at24cNN[:a=PINS,twr=MS]@i2c | @pins:SCL,SDA
std::unique_ptr<BoardDevice> attach_at24cxx(Machine &machine, const DeviceRequest &request,
                                            std::string &error);

// spi-flash[:id=HHHHHH,size=N[K|M],uid=HEX,file=PATH]@spiN
std::unique_ptr<BoardDevice> attach_spi_flash(Machine &machine, const DeviceRequest &request,
                                              std::string &error);

}  // namespace nwsim
