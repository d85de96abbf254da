// The PWM block's six PWM timers (block "PWM_TIMER"). A running timer counts its low count
// (PWM_TIMER_LOADCOUNT) and then its high count (PWM_TIMER_LOADCOUNT2) in PWM clocks, over and
// over; with `timer_pwm` its output is low during the first and high during the second. The
// outputs reach no pin: they are the internal signals PWM_TIMER0 to PWM_TIMER5 of the pin net, so
// the waveform dump shows them. Each phase end is one event on the chip's clock. See
// docs/models.md, "PWM timers".
#pragma once

#include <array>
#include <cstdint>

#include "nwsim/clock.h"
#include "nwsim/pin_net.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class PwmTimerModel : public RegisterBank {
  public:
    static constexpr unsigned kTimers = 6;

    explicit PwmTimerModel(Chip &chip);
    ~PwmTimerModel() override;

    // The output of timer i (low while stopped or without `timer_pwm`).
    bool output(unsigned i) const { return timers_.at(i).output; }
    // The internal signal that carries timer i's output.
    PinNet::Probe probe(unsigned i) const { return probes_.at(i); }

  private:
    struct Timer {
        bool counting = false;
        bool high = false;  // in the high phase
        bool output = false;
        Cycles phase_start = 0;
        std::uint64_t phase_clocks = 0;
        Event event;
    };

    void on_reset() override;
    void on_run_change(bool running) override;
    void on_clock_change() override;
    std::uint32_t control(unsigned i) const;
    std::uint64_t phase_clocks(unsigned i, bool high) const;
    void follow(unsigned i);
    void start_phase(unsigned i, bool high);
    void stop(unsigned i);
    void set_output(unsigned i, bool level);
    std::uint32_t current_value(unsigned i);

    std::array<Timer, kTimers> timers_{};
    std::array<PinNet::Probe, kTimers> probes_{};
};

}  // namespace nwsim
