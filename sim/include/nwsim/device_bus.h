// How devices outside the chip attach to its serial buses.
//
// SPI: a device is selected by its chip select and exchanges frames full duplex: for every frame
// the master shifts out, the device returns the frame it shifts back (MISO). An SPI master model
// calls select() when its chip select becomes active or inactive and exchange() per frame, with
// the clock mode (CPOL << 1 | CPHA) in effect. A device that is busy (a flash programming a page)
// keeps its own time on the virtual clock; a bus with no device selected reads all ones.
//
// I2C: a bus carries start and repeated start conditions, an address byte, data bytes each with
// its acknowledge bit, and stop conditions. I2cBus connects a master (the hardware I2C model, or
// the pin adapter that decodes SCL/SDA on two pins for bit-banged masters) to the devices on it:
// the devices see the same transaction whichever master drives it. A device may stretch the clock
// (hold SCL low) for a time it chooses after a byte.
#pragma once

#include <cstdint>
#include <vector>

#include "nwsim/clock.h"

namespace nwsim {

class SpiDevice {
  public:
    virtual ~SpiDevice() = default;
    // Chip select became active (true) or inactive.
    virtual void select(bool active) = 0;
    // One frame of `bits` bits (4 to 32) clocked in mode `mode`; returns the device's frame.
    virtual std::uint32_t exchange(std::uint32_t mosi, unsigned bits, unsigned mode) = 0;
};

// The device side of an I2C bus.
class I2cDevice {
  public:
    virtual ~I2cDevice() = default;
    // A start or repeated start condition.
    virtual void start() = 0;
    // The address byte after a start: true acknowledges (the device answers to `address`, a 7-bit
    // address, and can serve the direction now).
    virtual bool address(std::uint8_t address, bool read) = 0;
    // A data byte written by the master: true acknowledges.
    virtual bool write(std::uint8_t byte) = 0;
    // The next data byte for a reading master (the first read follows the address; the next one
    // follows the master's acknowledge of the previous).
    virtual std::uint8_t read() = 0;
    // A stop condition.
    virtual void stop() = 0;
    // Cycles the device holds the clock low after the last byte or acknowledge (0: none).
    virtual Cycles stretch() { return 0; }
};

// The devices on one I2C bus, as a master sees them. The device that acknowledged the address
// byte takes the transaction until the next start or stop; without one, every byte is NACKed and
// reads are all ones (the bus's pull-ups).
class I2cBus {
  public:
    void attach(I2cDevice &device) { devices_.push_back(&device); }
    void detach(I2cDevice &device);

    void start();
    bool address(std::uint8_t address, bool read);
    bool write(std::uint8_t byte);
    std::uint8_t read();
    void stop();
    Cycles stretch();

  private:
    std::vector<I2cDevice *> devices_;
    I2cDevice *selected_ = nullptr;
};

}  // namespace nwsim
