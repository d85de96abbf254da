#include "pacing.h"

#include <thread>

namespace nwsim::cli {

namespace {
// Further behind than this, the pacer lets the lost time go.
constexpr std::chrono::milliseconds kGiveUp{100};
}  // namespace

Pacer::Pacer(double factor, std::uint64_t hfclk, Cycles now)
    : seconds_per_cycle_(1.0 / (static_cast<double>(hfclk) * factor)),
      start_cycles_(now),
      start_wall_(std::chrono::steady_clock::now()) {}

void Pacer::wait_for(Cycles now) {
    const auto due =
        start_wall_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(static_cast<double>(now - start_cycles_) *
                                                        seconds_per_cycle_));
    const auto wall = std::chrono::steady_clock::now();
    if (due > wall) {
        std::this_thread::sleep_until(due);
    } else if (wall - due > kGiveUp) {
        start_cycles_ = now;
        start_wall_ = wall;
    }
}

}  // namespace nwsim::cli
