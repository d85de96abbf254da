// A count of low-frequency clock periods that ends with a callback, for the blocks that count the
// 32 kHz clock (the RTC prescaler, its always-on and frequency timers, the RC calibrator window).
// It is one scheduled event on the virtual clock; when the low-frequency rate changes (the RC
// code moved, the source switched) the periods still to count are re-planned at the new rate, so
// the periods already counted are kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "nwsim/clock.h"
#include "nwsim/listeners.h"

namespace nwsim {

class Chip;

class LfCountdown {
  public:
    LfCountdown(Chip &chip, std::function<void()> done);
    ~LfCountdown();
    LfCountdown(const LfCountdown &) = delete;
    LfCountdown &operator=(const LfCountdown &) = delete;

    // Counts `periods` periods from now (a running count is dropped).
    void start(double periods);
    void cancel();
    bool running() const { return event_.pending(); }
    // Periods still to count (0 when not running).
    double remaining() const;
    // Stop counting and keep the rest (the block lost its clock), and go on with it.
    void pause();
    void resume();
    bool paused() const { return paused_; }

  private:
    void plan(double periods);

    Chip &chip_;
    std::function<void()> done_;
    Event event_;
    Cycles start_ = 0;
    double hz_ = 0;       // low-frequency rate the running count was planned at
    double periods_ = 0;  // periods counted from start_
    double held_ = 0;     // periods left while paused
    bool paused_ = false;
    Subscription lf_subscription_;
};

}  // namespace nwsim
