// The chip's three SPI masters (blocks "SPI0", "SPI1", "SPI2"; interrupt lines 13, 14, 23): the
// synchronous serial port shared with the flash controller (16-deep transmit and receive FIFOs,
// frames of 4 to 16 bits shifted on the virtual clock) behind the SPI register block: frame size
// and clock mode, serial clock divider, thresholds, status and interrupt bits. Chip select 0
// becomes active with the first frame after the master is enabled and stays active until it is
// disabled, so a command and its reply are one transaction for the device on it.
//
// SPI1 and SPI2 follow their soft reset and bus clock in CPR through the register-bank base and
// take their controller clock from CPR_SSI1_MCLK_CTL; SPI0, which the kit clocks elsewhere, runs
// from the high-frequency clock. See docs/models.md, "SPI masters".
#pragma once

#include <cstdint>

#include "models/serial_port.h"
#include "nwsim/clock.h"
#include "nwsim/device_bus.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class SpiModel : public RegisterBank {
  public:
    static constexpr std::size_t kFifoDepth = 16;
    static constexpr unsigned kInstances = 3;

    SpiModel(Chip &chip, unsigned index);
    ~SpiModel() override;

    // The device on chip select 0 (one at a time); null takes it off. Without one, every frame
    // reads all ones.
    void attach(SpiDevice *device);
    SpiDevice *device() const { return device_; }

    unsigned index() const { return index_; }
    unsigned irq() const { return irq_line(); }
    // Core cycles per frame at the current settings; 0 without a serial clock.
    Cycles frame_cycles();

  private:
    void on_reset() override;
    void on_run_change(bool running) override;
    void on_clock_change() override { configure(); }

    void configure();
    // ssi_tmod says transmit only: received frames are dropped.
    bool transmit_only() const;
    void write_data(std::uint32_t value);
    std::uint32_t read_data();
    void write_enable(const Write &w);
    std::uint32_t raw_interrupts() const;
    std::uint32_t status() const;
    void update_irq();
    void select(bool active);
    std::uint32_t exchange(std::uint32_t mosi, unsigned bits, unsigned mode);

    unsigned index_;
    SerialPort port_;
    SpiDevice *device_ = nullptr;
    bool device_selected_ = false;
    std::uint32_t errors_ = 0;  // overflow and underflow bits, until the master is disabled
};

}  // namespace nwsim
