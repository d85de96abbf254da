/*
 * Keeps the watchdog's count as one planned event instead of stepping it: start_, ticks_ and
 * low_frequency_ describe the running count, and reads work out what is left from the time
 * elapsed. Register writes, clock changes and stops of the block come down to count(), which
 * replaces the event, or to cancel(). While the block is stopped, the ticks left wait in
 * held_ticks_. The event ends in timed_out(), which starts the next count before it raises the
 * interrupt or looks for a reset to request.
 */
#include "models/wdt_model.h"

#include <algorithm>

#include "nw_reg_cpr.h"
#include "nw_reg_wdt.h"
#include "nwsim/register_fields.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Bus-clock ticks are two system-clock (core) cycles each.
constexpr Cycles kCyclesPerBusTick = 2;

}  // namespace

WdtModel::WdtModel(Chip &chip) : RegisterBank(chip, "WDT") {
    on_write(WDT_CR_OFFSET, [this](const Write &w) { control_written(w); });
    on_write(WDT_CRR_OFFSET, [this](const Write &w) { restart_written(w); });
    on_read(WDT_CCVR_OFFSET, [this](std::uint32_t) {
        const std::uint64_t left = remaining_ticks();
        // A count of n ticks reads n - 1 at its start: with wdt_top 0, 65536 ticks are left and
        // the read gives 65535.
        return static_cast<std::uint32_t>(left == 0 ? 0 : left - 1);
    });
    // The read returns the status and clears the interrupt.
    on_read(WDT_ICR_OFFSET, [this](std::uint32_t) {
        // Taken before set_interrupt() clears the register it comes from.
        const std::uint32_t status = peek(WDT_STAT_OFFSET) & STAT_BIT;
        set_interrupt(false);
        return status;
    });
    // A new low-frequency rate: the ticks still to count go on at the new rate.
    lf_subscription_ = chip.clocks().on_lf_change([this] {
        if (event_.pending() && low_frequency_) {
            count(remaining_ticks());
        }
    });
}

// A new source: the ticks still to count go on at the new rate.
void WdtModel::on_clock_change() {
    if (event_.pending() && low_frequency_ != on_low_frequency()) {
        // The argument is worked out first, while start_ and low_frequency_ still describe the old
        // clock.
        count(remaining_ticks());
    }
}

bool WdtModel::on_low_frequency() {
    return clock_control("source") == WDT_PCLK_SEL_LF;
}

bool WdtModel::counting() {
    return running() && (peek(WDT_CR_OFFSET) & WDT_EN_BIT) != 0;
}

void WdtModel::on_reset() {
    cancel();
    held_ticks_ = 0;
}

void WdtModel::on_run_change(bool running) {
    if (!running) {
        // Must come before cancel(): with no event pending, remaining_ticks() would return the old
        // held_ticks_.
        held_ticks_ = remaining_ticks();
        cancel();
    } else if (counting()) {
        if (held_ticks_ != 0) {
            count(held_ticks_);
        } else {
            restart();
        }
    }
}

void WdtModel::control_written(const Write &w) {
    // Only a change of the enable bit from 0 to 1 starts the count; writing 1 again leaves it
    // alone.
    if ((w.value & ~w.previous & WDT_EN_BIT) != 0) {
        restart();
    } else if ((w.value & WDT_EN_BIT) == 0) {
        cancel();
        held_ticks_ = 0;
    }
}

void WdtModel::restart_written(const Write &w) {
    if ((w.written & CRR_MASK) == CRR_RESTART && (peek(WDT_CR_OFFSET) & WDT_EN_BIT) != 0) {
        set_interrupt(false);
        restart();
    }
}

void WdtModel::restart() {
    // With the functional clock off nothing is planned below, and the cleared value makes
    // on_run_change() begin from the full range.
    held_ticks_ = 0;
    cancel();
    if (counting()) {
        const std::uint32_t top = field(reg::WDT_TORR::wdt_top);
        count(std::uint64_t{1} << (16 + top));
    }
}

void WdtModel::count(std::uint64_t ticks) {
    cancel();
    low_frequency_ = on_low_frequency();
    start_ = time().now();
    ticks_ = ticks;
    const Cycles cycles =
        low_frequency_ ? chip().clocks().lf_periods_to_cycles(ticks) : ticks * kCyclesPerBusTick;
    // A count of 0 ticks still times out, one cycle from now.
    event_ = time().schedule_in(std::max<Cycles>(1, cycles), [this] { timed_out(); });
}

void WdtModel::cancel() {
    event_.cancel();
}

std::uint64_t WdtModel::remaining_ticks() {
    if (!event_.pending()) {
        return held_ticks_;
    }
    const Cycles elapsed = time().now() - start_;
    const std::uint64_t done = low_frequency_ ? chip().clocks().cycles_to_lf_periods(elapsed)
                                              : elapsed / kCyclesPerBusTick;
    // Only whole ticks are done: 5 cycles on the bus clock make 2.
    return done < ticks_ ? ticks_ - done : 0;
}

void WdtModel::timed_out() {
    const bool interrupt_first = (peek(WDT_CR_OFFSET) & WDT_RMOD_BIT) != 0;
    const bool raised = (peek(WDT_STAT_OFFSET) & STAT_BIT) != 0;
    restart();
    if (interrupt_first && !raised) {
        set_interrupt(true);
        return;
    }
    const std::uint32_t mask = chip().bank("CPR").peek(CPR_RSTCTL_WDTRST_MASK_OFFSET);
    // With both mask bits set, the system reset wins.
    if ((mask & WDT_SYS_RSTN_MASK_BIT) != 0) {
        chip().request_reset(ResetScope::System, "watchdog");
    } else if ((mask & WDT_M0_RSTN_MASK_BIT) != 0) {
        chip().request_reset(ResetScope::Core, "watchdog");
    }
}

void WdtModel::set_interrupt(bool raised) {
    store(WDT_STAT_OFFSET, raised ? STAT_BIT : 0);
    set_irq(raised);
}

}  // namespace nwsim
