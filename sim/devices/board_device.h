// Something on the board outside the chip (a flash on an SPI bus, an EEPROM on two pins, a signal
// generator): nwsim's --device and --pin options create them, and the machine keeps them for the
// run. Devices reach the chip through its pin net, its device buses and its clock.
#pragma once

namespace nwsim {

class BoardDevice {
  public:
    virtual ~BoardDevice() = default;
};

}  // namespace nwsim
