// The general timers TIMER0-3 and the always-on timers AOTIMER0-1: one down-counter each, with
// load count, current value, control (enable, mode, interrupt mask), an interrupt status and a
// register whose read clears the interrupt.
//
// Enabling the timer (TES 0 -> 1) loads TIMER_TLC and counts it down one tick at a time; at zero
// the status is set and the interrupt line rises unless masked (TIM). Cycle mode (TMS = 1) reloads
// TIMER_TLC at once and counts on. Single mode stops at zero and clears TES itself, so each setting
// of TES gives one shot and one interrupt. Clearing TES stops the count. Reading TIMER_TIC returns
// the status and clears it with the line.
//
// Tick rate, read from the clock control when a period starts:
//   - general timers, `timer_clksel` of CPR_TIMERn_CLK_CTL: 0 = the 32 MHz timer clock divided by
//     2 x (timer_clk0_div + 1); 1 = the low-frequency clock divided by 2 x (timer_clk1_div + 1);
//     3 = the low-frequency clock undivided; 2 has no clock and the timer does not count;
//   - always-on timers: the low-frequency clock, in sleep too.
// The 32 MHz timer clock is a fixed clock of the chip, whatever the core clock (nwsim's --hfclk).
//
// Gated or held in reset (wiring in CPR / CPR-AO) a timer keeps its remaining count and goes on
// from there when it runs again. Low-frequency rate changes re-plan the running period.
#pragma once

#include <cstdint>
#include <memory>

#include "nwsim/clock.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class TimerModel : public RegisterBank {
  public:
    enum class Kind : std::uint8_t { General, AlwaysOn };
    static constexpr double kTimerClockHz = 32'000'000.0;

    TimerModel(Chip &chip, Kind kind, unsigned index);

    // Whether the count is running now, and the ticks left in the current period.
    bool counting() const { return counting_ && event_.pending(); }
    std::uint32_t remaining_ticks() const;

  private:
    void on_reset() override;
    void on_run_change(bool running) override;

    void control_written(const Write &w);
    // Starts counting `ticks` ticks from now at the current tick rate.
    void start_period(std::uint64_t ticks);
    void expire();
    void cancel();
    void update_irq();
    // Core cycles for `ticks` ticks at the rate the clock control gives now, or kNever with no
    // clock.
    Cycles cycles_for(std::uint64_t ticks) const;
    bool on_low_frequency() const;

    Kind kind_;
    unsigned index_;
    bool counting_ = false;           // enabled and not stopped at zero (single mode)
    std::uint64_t frozen_ticks_ = 0;  // ticks left while the block does not run
    Cycles period_start_ = 0;
    Cycles period_cycles_ = 0;
    std::uint64_t period_ticks_ = 0;
    Event event_;
    Subscription lf_subscription_;
};

}  // namespace nwsim
