// Record of the bus accesses made to peripheral blocks and the system control space: what drivers
// did to the hardware, in order. Tests compare it with a table of expected accesses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nwsim/clock.h"

namespace nwsim {

struct BusAccess {
    bool write;
    std::uint32_t address;
    std::uint32_t value;
    Cycles cycle;
};

// One line per access: "W CPR_RSTCTL_SUBRST_SW (0x40000104) = 0x00010000".
std::string format_access(const BusAccess &access);

class Trace {
  public:
    // Off by default; recording costs time on every access.
    void enable(bool on = true) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // Also record RAM and flash-window accesses (normally only registers are recorded).
    void include_memory(bool on = true) { include_memory_ = on; }
    bool includes_memory() const { return include_memory_; }

    void record(const BusAccess &access) { accesses_.push_back(access); }
    const std::vector<BusAccess> &accesses() const { return accesses_; }
    void clear() { accesses_.clear(); }
    std::string to_string() const;

  private:
    bool enabled_ = false;
    bool include_memory_ = false;
    std::vector<BusAccess> accesses_;
};

}  // namespace nwsim
