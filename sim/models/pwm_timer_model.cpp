#include "models/pwm_timer_model.h"

#include <string>

#include "models/pwm_clock.h"
#include "nwsim/register_fields.h"
#include "nw_reg_pwm_timer.h"
#include "nwsim/chip.h"

namespace nwsim {

PwmTimerModel::PwmTimerModel(Chip &chip) : RegisterBank(chip, "PWM_TIMER") {
    for (unsigned i = 0; i < kTimers; ++i) {
        probes_[i] = chip.pins().add_probe("PWM_TIMER" + std::to_string(i));
    }
    on_write(PWM_TIMER_CONTROLREG_OFFSET, kTimers, PWM_TIMER_REG_SIZE, [this](const Write &w) {
        follow((w.offset - PWM_TIMER_CONTROLREG_OFFSET) / PWM_TIMER_REG_SIZE);
    });
    on_read(PWM_TIMER_CURRENTVAL_OFFSET, kTimers, PWM_TIMER_REG_SIZE, [this](std::uint32_t offset) {
        return current_value((offset - PWM_TIMER_CURRENTVAL_OFFSET) / PWM_TIMER_REG_SIZE);
    });
}

// A new PWM clock starts each running timer's phase again at the new rate.
void PwmTimerModel::on_clock_change() {
    for (unsigned i = 0; i < kTimers; ++i) {
        stop(i);
        follow(i);
    }
}

PwmTimerModel::~PwmTimerModel() {}

std::uint32_t PwmTimerModel::control(unsigned i) const {
    return peek(PWM_TIMER_CONTROLREG_OFFSET + PWM_TIMER_REG_SIZE * i);
}

// The low phase lasts timer_lc PWM clocks, the high phase timer_lc2; without timer_on10opwm_en
// each phase lasts one clock more (a count of 0 is one clock), with it a count of 0 skips the
// phase, so 0 % and 100 % are possible.
std::uint64_t PwmTimerModel::phase_clocks(unsigned i, bool high) const {
    const std::uint32_t count = high ? field(reg::PWM_TIMER_LOADCOUNT2::timer_lc2, i)
                                     : field(reg::PWM_TIMER_LOADCOUNT::timer_lc, i);
    const bool zero_to_hundred = (control(i) & TIMER_ON10OPWM_EN_BIT) != 0;
    return zero_to_hundred ? count : std::uint64_t{count} + 1;
}

void PwmTimerModel::follow(unsigned i) {
    const bool go = running() && (control(i) & TIMER_EN_BIT) != 0 &&
                    pwm_clocks_to_cycles(*this, chip().clocks(), 1) != 0;
    if (!go) {
        stop(i);
    } else if (!timers_[i].counting) {
        timers_[i].counting = true;
        start_phase(i, false);
    } else {
        set_output(i, timers_[i].high && (control(i) & TIMER_PWM_BIT) != 0);
    }
}

// Starts the low or high phase; a phase of 0 clocks is skipped (both 0: the output stays low and
// the timer waits for a new setting at its next start).
void PwmTimerModel::start_phase(unsigned i, bool high) {
    Timer &t = timers_[i];
    std::uint64_t clocks = phase_clocks(i, high);
    if (clocks == 0) {
        high = !high;
        clocks = phase_clocks(i, high);
        if (clocks == 0) {
            t.high = false;
            set_output(i, false);
            return;
        }
    }
    t.high = high;
    t.phase_start = time().now();
    t.phase_clocks = clocks;
    set_output(i, high && (control(i) & TIMER_PWM_BIT) != 0);
    const bool next = phase_clocks(i, !high) == 0 ? high : !high;
    t.event = time().schedule_in(pwm_clocks_to_cycles(*this, chip().clocks(), clocks),
                                 [this, i, next] { start_phase(i, next); });
}

void PwmTimerModel::stop(unsigned i) {
    Timer &t = timers_[i];
    t.event.cancel();
    t.counting = false;
    t.high = false;
    set_output(i, false);
}

void PwmTimerModel::set_output(unsigned i, bool level) {
    Timer &t = timers_[i];
    if (t.output == level) {
        return;
    }
    t.output = level;
    chip().pins().set_probe(probes_[i], level);
}

// Counts down through each phase: the PWM clocks left in it.
std::uint32_t PwmTimerModel::current_value(unsigned i) {
    const Timer &t = timers_[i];
    if (!t.event.pending()) {
        return 0;
    }
    const Cycles per_clock = pwm_clocks_to_cycles(*this, chip().clocks(), 1);
    const std::uint64_t elapsed = per_clock == 0 ? 0 : (time().now() - t.phase_start) / per_clock;
    return static_cast<std::uint32_t>((t.phase_clocks - std::min(elapsed, t.phase_clocks)) &
                                      TIMER_CV_MASK);
}

void PwmTimerModel::on_reset() {
    for (unsigned i = 0; i < kTimers; ++i) {
        stop(i);
    }
}

void PwmTimerModel::on_run_change(bool) {
    for (unsigned i = 0; i < kTimers; ++i) {
        follow(i);
    }
}

}  // namespace nwsim
