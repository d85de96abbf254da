// Host back-end of the kit: the kit's register primitives and core intrinsics, compiled natively,
// act on the "current" virtual chip. A test makes a chip current for its lifetime with ChipScope.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "nwsim/chip.h"

namespace nwsim::host {

// Cycles one register access costs the host back-end, so that polling loops see time pass.
inline constexpr Cycles kAccessCycles = 2;

// An access the bus refused (unmapped address, narrow peripheral access, ...), raised into the
// test that made it.
class BusError : public std::runtime_error {
  public:
    BusError(bool write, std::uint32_t address, BusStatus status);
    bool write() const { return write_; }
    std::uint32_t address() const { return address_; }

  private:
    bool write_;
    std::uint32_t address_;
};

// Raised when the host build of the kit waits for an interrupt that nothing can bring.
class SleepForever : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Makes `chip` the target of the kit's register accesses until the scope ends.
class ChipScope {
  public:
    explicit ChipScope(Chip &chip);
    ~ChipScope();
    ChipScope(const ChipScope &) = delete;
    ChipScope &operator=(const ChipScope &) = delete;

  private:
    Chip *previous_;
};

// The current chip; throws std::logic_error if there is none.
Chip &current_chip();

}  // namespace nwsim::host
