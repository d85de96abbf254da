// The flash controller (block "FMC"): its serial port in front of the program flash, the idle
// flag it reports in the BLE common block, and whether the execute-in-place window can be read.
//
// The port is the shared serial port (models/serial_port.h) with 16-word FIFOs: FMC_CTRL0.dfs
// sets the frame length (dfs + 1 bits), FMC_BAUD the serial clock (controller clock / sckdv, the
// controller running at the core clock; 0 stops it), FMC_EN switches the port (off empties both
// FIFOs), FMC_DATA is the FIFO window and FMC_STS reads BUSY, TFE and RFNE. After a power-on
// reset the port is as the boot loader leaves it: enabled, 32-bit frames, serial clock / 2, slave
// select 0; and CPR_FMC_CTL too: clocks on, execute in place enabled.
//
// The window is readable only while the flash is neither busy nor powered down, the controller's
// clocks (CPR_FMC_CTL fmc_hclk_en, fmc_mclk_en) are on and fmc_xip_disable is 0; otherwise every
// fetch and read there is a bus error.
// See docs/models.md.
#pragma once

#include "models/serial_port.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;
class SerialFlash;

class FmcModel : public RegisterBank {
  public:
    static constexpr std::size_t kFifoDepth = 16;

    explicit FmcModel(Chip &chip);
    ~FmcModel() override;

    SerialPort &port() { return port_; }
    // The controller has nothing in flight: FMC_IDLE_STATUS.
    bool idle() const { return !port_.busy(); }

  private:
    void on_reset() override;
    void boot_state();
    void apply_frame();
    void update_window();

    SerialFlash &flash_;
    SerialPort port_;
    Subscription cpr_subscription_;
};

// The BLE common block as far as the flash controller shows in it: BLE_COMN_AGC_REG_OUT0 reads
// FMC_IDLE_STATUS (bit 31) from the controller model, its other bits as stored.
class BleCommonModel : public RegisterBank {
  public:
    explicit BleCommonModel(Chip &chip);
};

}  // namespace nwsim
