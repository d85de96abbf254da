// Something on the board outside the chip (a flash on an SPI bus, an EEPROM on two pins, a signal
// generator): nwsim's --device and --pin options create them, and the machine keeps them for the
// run. Devices reach the chip through its pin net, its device buses and its clock.
#pragma once

#include <string>

namespace nwsim {

class BoardDevice {
  public:
    virtual ~BoardDevice() = default;
    // Called once at the end of a run: writes what the device keeps across runs (a flash's
    // file). False, with a one-line `error`, when that fails.
    virtual bool save(std::string &error) {
        (void)error;
        return true;
    }
};

}  // namespace nwsim
