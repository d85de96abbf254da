// The chip's bus: decodes an address to a memory region or a peripheral block (by block base and
// decoding span) and performs the access. An address outside every region is a bus error, which the
// bus reports to its caller (the core raises a fault; the host back-end stops the test).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nwsim/peripheral.h"
#include "nwsim/trace.h"

namespace nwsim {

class Clock;

struct Region {
    std::string name;
    std::uint32_t base = 0;
    std::uint32_t size = 0;
    std::uint8_t *memory = nullptr;    // memory regions: little-endian bytes; null for peripherals
    Peripheral *peripheral = nullptr;  // peripheral regions: 32-bit register accesses only
    bool writable = true;
    bool executable = false;

    bool contains(std::uint32_t address) const { return address - base < size; }
    // Whether every byte of an access of `bytes` at `address` lies in the region.
    bool contains(std::uint32_t address, unsigned bytes) const {
        return contains(address) && size - (address - base) >= bytes;
    }
};

enum class BusStatus : std::uint8_t {
    Ok,
    Unmapped,      // no region decodes the address (or not every byte of the access)
    ReadOnly,      // write to a read-only region
    NarrowAccess,  // byte or half-word access to a peripheral register
};

const char *to_string(BusStatus status);

class Bus {
  public:
    explicit Bus(const Clock &clock) : clock_(clock) {}

    // Regions must not overlap. `memory` must hold `size` bytes and outlive the bus.
    void map_memory(std::string name, std::uint32_t base, std::uint32_t size, std::uint8_t *memory,
                    bool writable, bool executable);
    void map_peripheral(std::string name, std::uint32_t base, std::uint32_t size,
                        Peripheral &peripheral);
    // Replaces the mapping of an existing region with the same base (e.g. a placeholder block by
    // its model).
    void remap_peripheral(std::uint32_t base, Peripheral &peripheral);

    const Region *region_at(std::uint32_t address) const;
    const std::vector<Region> &regions() const { return regions_; }

    // `size` is 1, 2 or 4; the address must be aligned to it (the core checks alignment). An
    // access that runs past the end of its region is a bus error, as one outside every region.
    BusStatus read(std::uint32_t address, unsigned size, std::uint32_t &value);
    BusStatus write(std::uint32_t address, unsigned size, std::uint32_t value);

    Trace &trace() { return trace_; }

    // Called after every write to a memory region through the bus (the core's own stores do not
    // come this way), with the address and size.
    void set_memory_write_listener(std::function<void(std::uint32_t, std::uint32_t)> listener) {
        memory_written_ = std::move(listener);
    }

  private:
    Region *find(std::uint32_t address);
    void check_no_overlap(std::uint32_t base, std::uint32_t size, const std::string &name) const;

    const Clock &clock_;
    std::vector<Region> regions_;  // sorted by base
    Region *last_ = nullptr;       // most recently used region: accesses cluster
    Trace trace_;
    std::function<void(std::uint32_t, std::uint32_t)> memory_written_;
};

}  // namespace nwsim
