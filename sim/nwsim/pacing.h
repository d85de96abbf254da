// --realtime: keeps virtual time from running ahead of the wall clock, scaled by a factor (2: twice
// as fast as real time). The run goes in slices; after each, the pacer sleeps until the wall clock
// has caught up, so a sleeping program costs no CPU. A run that falls behind (a slow host, a
// debugger holding the core) is not hurried to catch up: the pacer starts counting afresh.
#pragma once

#include <chrono>
#include <cstdint>

#include "nwsim/clock.h"

namespace nwsim::cli {

class Pacer {
  public:
    Pacer(double factor, std::uint64_t hfclk, Cycles now);
    // Sleeps until the wall clock reaches virtual time `now`.
    void wait_for(Cycles now);

  private:
    double seconds_per_cycle_;
    Cycles start_cycles_;
    std::chrono::steady_clock::time_point start_wall_;
};

}  // namespace nwsim::cli
