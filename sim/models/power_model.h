// The always-on part of the clock, power and reset controller (block "CPRAO") as far as power
// goes, and the power-key detection of the always-on domain.
//
// Supplies are plain state: the core LDO levels, the low-power LDO, the DCDC converter and its
// switch-over, the ROM and modem domains' switches and isolation, and the RF digital LDO are
// stored as written; supplies() describes them for `nwsim --stats`. Nothing runs slower or
// faster for them.
//
// Sleep: CPRAO_SLPCTL_INT_MASK gates which interrupts wake a sleeping core (bit n set: interrupt
// n does not wake it; it still pends in the NVIC and is taken once the core runs). A sleeping
// core costs nothing: virtual time moves from one scheduled event to the next.
//
// Power keys: while RTC_PWRKEY_CTRL2.powkey_inten is 1, a pin enabled in powkey_en (pins 0-31 in
// RTC_PWRKEY_CTRL1, 32-39 in RTC_PWRKEY_CTRL3) that sits at its wake level (powkey_edge 0: high,
// 1: low) sets the latch RTC_PWRKEY_CTRL2.powkey_intr, which the RTC block reports on its
// interrupt line. The detection is level-sensitive and works asleep; writing 1 to the latch
// clears it, and a plain store of that 1 also clears powkey_inten, so a key still held does not
// latch again until the detection is re-armed.
#pragma once

#include <cstdint>
#include <string>

#include "nwsim/register_bank.h"

namespace nwsim {

class PowerModel : public RegisterBank {
  public:
    static constexpr unsigned kPowerKeyPins = 40;

    explicit PowerModel(Chip &chip);

    // Follows the RTC block's power-key registers, once the board has built it.
    void connect() override;

    // One line per supply: "core LDO work 0x0B sleep 0x2, low-power LDO 7, ..." (see docs).
    std::string supplies() const;

  private:
    void on_reset() override;
    void update_wake_mask();
    void check_power_keys();

    RegisterBank *rtc_ = nullptr;
    Subscription rtc_watch_;
    Subscription pin_watch_;
};

}  // namespace nwsim
