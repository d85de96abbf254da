/*
 * Runs a down-counter without an event per tick: a period is planned as one event at its end, and
 * the current count is worked out from the time left. Control writes start and stop the count, and
 * expiry sets the status, then reloads or ends it. counting_ says that a count is active, a
 * pending event_ that time is passing for it, and frozen_ticks_ holds the count while no event is
 * planned. Reloads, resumes and low-frequency changes go through start_period(), which reads the
 * clock settings afresh.
 */
#include "models/timer_model.h"

#include <string>

#include "nw_reg_aotimer.h"
#include "nw_reg_cpr.h"
#include "nw_reg_timer.h"
#include "nw_reg_offset.h"
#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Both kinds of timer have the same register layout.
static_assert(AOTIMER_TLC_OFFSET == TIMER_TLC_OFFSET && AOTIMER_TCV_OFFSET == TIMER_TCV_OFFSET &&
              AOTIMER_TCR_OFFSET == TIMER_TCR_OFFSET && AOTIMER_TIC_OFFSET == TIMER_TIC_OFFSET &&
              AOTIMER_TIS_OFFSET == TIMER_TIS_OFFSET);

std::string timer_name(TimerModel::Kind kind, unsigned index) {
    return kind == TimerModel::Kind::General
               ? instance_name("TIMER", index, NW_TIMER_INSTANCES)
               : instance_name("AOTIMER", index, NW_AOTIMER_INSTANCES);
}

}  // namespace

TimerModel::TimerModel(Chip &chip, Kind kind, unsigned index)
    : RegisterBank(chip, timer_name(kind, index)), kind_(kind), index_(index) {
    on_write(TIMER_TCR_OFFSET, [this](const Write &w) { control_written(w); });
    on_read(TIMER_TCV_OFFSET, [this](std::uint32_t) { return remaining_ticks(); });
    // The read returns the status and acknowledges it.
    on_read(TIMER_TIC_OFFSET, [this](std::uint32_t) {
        const std::uint32_t status = peek(TIMER_TIS_OFFSET) & STAT_BIT;
        clear_bits(TIMER_TIS_OFFSET, STAT_BIT);
        update_irq();
        return status;
    });
    lf_subscription_ = chip.clocks().on_lf_change([this] {
        if (event_.pending() && on_low_frequency()) {
            // Read the count before cancel(): with no event pending, remaining_ticks() would
            // return frozen_ticks_, the count this period began with.
            const std::uint64_t left = remaining_ticks();
            cancel();
            start_period(left);
        }
    });
}

bool TimerModel::on_low_frequency() const {
    if (kind_ == Kind::AlwaysOn) {
        return true;
    }
    const std::uint32_t source = clock_control("source");
    return source == TIMER_CLKSEL_LF_DIV || source == TIMER_CLKSEL_LF;
}

Cycles TimerModel::cycles_for(std::uint64_t ticks) const {
    const ChipClocks &clocks = const_cast<TimerModel &>(*this).chip().clocks();
    if (kind_ == Kind::AlwaysOn) {
        return clocks.lf_periods_to_cycles(ticks);
    }
    switch (clock_control("source")) {
        case TIMER_CLKSEL_HF_DIV: {
            const std::uint64_t divider = 2 * (std::uint64_t{clock_control("hf_divider")} + 1);
            // ticks x divider periods of the 32 MHz clock, in core cycles, rounded up.
            const unsigned __int128 scaled =
                static_cast<unsigned __int128>(ticks) * divider * clocks.hfclk;
            const auto hz = static_cast<std::uint64_t>(kTimerClockHz);
            // With hf_divider 0 the divider is 2, so 3 ticks at an hfclk of 24 MHz take 3 x 2 x 24
            // / 32 = 4.5 cycles, rounded up to 5.
            return static_cast<Cycles>((scaled + hz - 1) / hz);
        }
        case TIMER_CLKSEL_LF_DIV: {
            const std::uint64_t divider = 2 * (std::uint64_t{clock_control("lf_divider")} + 1);
            return clocks.lf_periods_to_cycles(ticks * divider);
        }
        case TIMER_CLKSEL_LF:
            return clocks.lf_periods_to_cycles(ticks);
        default:
            return kNever;
    }
}

std::uint32_t TimerModel::remaining_ticks() const {
    if (!event_.pending()) {
        return static_cast<std::uint32_t>(counting_ ? frozen_ticks_ : 0);
    }
    const Cycles now = const_cast<TimerModel &>(*this).time().now();
    const Cycles left = period_start_ + period_cycles_ - now;
    // Ticks not yet completed, rounded up: the count shows the tick in progress.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(left) * period_ticks_;
    // A period of 10 ticks in 100 cycles shows 10 with 95 cycles left and 9 with 90 left. The
    // divisor is never 0, as start_period() raises an empty period to one cycle.
    return static_cast<std::uint32_t>((scaled + period_cycles_ - 1) / period_cycles_);
}

// Only a change of TES starts or stops the count, so a write that leaves it set can change the
// mode or mask without restarting the period.
void TimerModel::control_written(const Write &w) {
    const bool was_enabled = (w.previous & TES_BIT) != 0;
    const bool enabled = (w.value & TES_BIT) != 0;
    if (enabled && !was_enabled) {
        counting_ = true;
        cancel();
        start_period(peek(TIMER_TLC_OFFSET));
    } else if (!enabled && was_enabled) {
        counting_ = false;
        frozen_ticks_ = 0;
        cancel();
    }
    // TIM may have changed, and clearing TES does not clear a status set earlier.
    update_irq();
}

void TimerModel::start_period(std::uint64_t ticks) {
    // A load of 0 expires at the first tick.
    ticks = ticks == 0 ? 1 : ticks;
    // Stored before the clock check, so that a timer that cannot run yet still shows its count and
    // on_run_change() can start from it.
    frozen_ticks_ = ticks;
    const Cycles cycles = cycles_for(ticks);
    if (cycles == kNever || !running()) {
        return;  // no tick: the count waits
    }
    period_start_ = time().now();
    period_cycles_ = cycles == 0 ? 1 : cycles;
    period_ticks_ = ticks;
    event_ = time().schedule_at(period_start_ + period_cycles_, [this] { expire(); });
}

void TimerModel::expire() {
    set_bits(TIMER_TIS_OFFSET, STAT_BIT);
    update_irq();
    if ((peek(TIMER_TCR_OFFSET) & TMS_BIT) != 0) {
        start_period(peek(TIMER_TLC_OFFSET));  // cycle mode: reload and go on
    } else {
        // Single mode: the shot ends the count and the timer clears its own enable, so that the
        // next setting of TES starts the next shot.
        counting_ = false;
        frozen_ticks_ = 0;
        clear_bits(TIMER_TCR_OFFSET, TES_BIT);
    }
}

void TimerModel::cancel() {
    event_.cancel();
}

void TimerModel::update_irq() {
    const bool pending = (peek(TIMER_TIS_OFFSET) & STAT_BIT) != 0;
    const bool masked = (peek(TIMER_TCR_OFFSET) & TIM_BIT) != 0;
    // The mask holds back only the line: the status stays set, so clearing TIM later raises the
    // interrupt.
    set_irq(pending && !masked);
}

void TimerModel::on_reset() {
    cancel();
    counting_ = false;
    frozen_ticks_ = 0;
}

void TimerModel::on_run_change(bool running) {
    if (!running) {
        if (event_.pending()) {
            frozen_ticks_ = remaining_ticks();
            cancel();
        }
    } else if (counting_ && !event_.pending()) {
        // The tick in progress was rounded up and is counted again in full: 95 of 100 cycles left
        // in a 10-tick period resume as 10 ticks.
        start_period(frozen_ticks_);
    }
}

}  // namespace nwsim
