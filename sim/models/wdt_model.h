// The watchdog (block "WDT", one interrupt line).
//
// Counter: with wdt_en set it counts down from 2^(16 + wdt_top) - 1 on its functional clock
// (CPR_LP_CTL.wdt_tclk_en): the low-frequency clock when CPR_LP_CTL.wdt_pclk_sel is 1, else the
// bus clock, at half the system clock (so a range k lasts 2^(17 + k) system-clock cycles, as the
// time-out names have it). The bus clock wdt_pclk_en gates only register access: the bus-clocked
// variant of the driver switches it off between calls and the watchdog counts on. A change of
// wdt_pclk_sel or of the low-frequency rate keeps the ticks still to count.
//
// Restart: writing the key CRR_RESTART to WDT_CRR starts the count again from the range in
// WDT_TORR and clears the interrupt; any other value does nothing. Setting wdt_en starts the count
// from the range; clearing it stops the count. WDT_CCVR reads the count.
//
// Time-out: in mode 0 (wdt_rmod 0) it resets. In mode 1 it raises the interrupt (WDT_STAT) and
// counts again; a time-out while the interrupt is still raised resets. Reading WDT_ICR clears the
// interrupt. Which reset, CPR_RSTCTL_WDTRST_MASK says: wdt_sys_rstn_mask the whole chip,
// wdt_m0_rstn_mask the processor alone (the blocks keep their state, so the watchdog counts on
// until the start-up's reset pulse stops it); with neither the time-out resets nothing. After a
// time-out the count starts again from the range.
//
// Not modelled: the reset pulse length wdt_rpl (the reset is taken at once), the bus clock ratio
// of CPR_CTL_PCLK_GRCTL.
#pragma once

#include <cstdint>

#include "nwsim/clock.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class WdtModel : public RegisterBank {
  public:
    explicit WdtModel(Chip &chip);

  private:
    void on_reset() override;
    void on_run_change(bool running) override;
    void on_clock_change() override;

    void control_written(const Write &w);
    void restart_written(const Write &w);
    bool on_low_frequency();
    bool counting();
    // Plans the time-out `ticks` ticks from now on the selected clock.
    void count(std::uint64_t ticks);
    void restart();
    void cancel();
    std::uint64_t remaining_ticks();
    void timed_out();
    void set_interrupt(bool raised);

    Event event_;
    Cycles start_ = 0;
    std::uint64_t ticks_ = 0;       // ticks of the planned count
    bool low_frequency_ = false;    // the clock the planned count runs on
    std::uint64_t held_ticks_ = 0;  // ticks left while the functional clock is off
    Subscription lf_subscription_;
};

}  // namespace nwsim
