// An I2C bus on two of the chip's pins, for masters that drive the lines themselves (bit-banged
// I2C on GPIO): decodes start, stop, the address and data bits on SCL/SDA from the pin net and
// hands the transaction to the devices of an I2cBus, driving SDA low (open drain) for their
// acknowledges and read data, and SCL low while a device stretches the clock.
//
// Bits are taken on SCL's rising edge; the devices change SDA only after a falling edge, as the
// bus requires, so a start (SDA falling while SCL is high) and a stop (SDA rising while SCL is
// high) come from the master only. Both lines need a pull-up (the pins' own or the board's).
#pragma once

#include <cstdint>

#include "devices/board_device.h"
#include "nwsim/device_bus.h"
#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class I2cPinAdapter : public BoardDevice {
  public:
    I2cPinAdapter(Chip &chip, I2cBus &bus, unsigned scl, unsigned sda, std::string name);
    ~I2cPinAdapter() override;

  private:
    enum class Phase {
        Idle,         // no transaction (or after a NACK): wait for a start
        Receiving,    // bits from the master (address or written data)
        Acknowledge,  // the device's acknowledge bit
        Sending,      // read data bits to the master
        MasterAck,    // the master's acknowledge of a read byte
    };
    void pin_changed(unsigned pin, bool level);
    void scl_rising();
    void scl_falling();
    void drive_sda(bool low);

    Chip &chip_;
    I2cBus &bus_;
    unsigned scl_;
    unsigned sda_;
    PinNet::Source source_;
    bool scl_level_;
    bool sda_level_;
    Phase phase_ = Phase::Idle;
    bool in_transaction_ = false;  // from a start to the next stop
    bool address_byte_ = false;
    bool reading_ = false;
    bool ack_ = false;
    unsigned bits_ = 0;
    std::uint8_t shift_ = 0;
    Event stretch_event_;
    Subscription pin_watch_;
};

}  // namespace nwsim
