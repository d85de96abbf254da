/*
 * Turns a possibly fractional number of low-frequency periods into one event on the core-cycle
 * clock. Starting, resuming and a rate change all go through plan, which records the start time,
 * rate and periods from which remaining works out what is left.
 */
#include "models/lf_countdown.h"

#include <algorithm>
#include <cmath>

#include "nwsim/chip.h"

namespace nwsim {

LfCountdown::LfCountdown(Chip &chip, std::function<void()> done)
    : chip_(chip), done_(std::move(done)) {
    lf_subscription_ = chip.clocks().on_lf_change([this] {
        if (running()) {
            // Read before the cancel, after which remaining() would give 0; hz_ still holds the
            // old rate, at which the elapsed time ran.
            const double left = remaining();
            event_.cancel();
            plan(left);
        }
    });
}

LfCountdown::~LfCountdown() = default;

void LfCountdown::start(double periods) {
    cancel();
    paused_ = false;
    plan(periods);
}

void LfCountdown::plan(double periods) {
    const ChipClocks &clocks = chip_.clocks();
    hz_ = clocks.lfclk_hz();
    periods_ = periods;
    start_ = chip_.time().now();
    // At 16 MHz and 32000 Hz, 3 periods make 1500 cycles; a count that rounds to 0 still takes 1.
    const double cycles = std::round(periods * static_cast<double>(clocks.hfclk) / hz_);
    event_ = chip_.time().schedule_at(start_ + std::max<Cycles>(1, static_cast<Cycles>(cycles)),
                                      [this] { done_(); });
}

void LfCountdown::cancel() {
    event_.cancel();
    paused_ = false;
}

double LfCountdown::remaining() const {
    if (!running()) {
        return paused_ ? held_ : 0.0;
    }
    const double elapsed = static_cast<double>(chip_.time().now() - start_) * hz_ /
                           static_cast<double>(chip_.clocks().hfclk);
    return std::max(0.0, periods_ - elapsed);
}

void LfCountdown::pause() {
    if (running()) {
        held_ = remaining();
        event_.cancel();
        paused_ = true;
    }
}

void LfCountdown::resume() {
    if (paused_) {
        paused_ = false;
        plan(held_);
    }
}

}  // namespace nwsim
