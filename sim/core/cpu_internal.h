// Parts of the core shared by its source files: the memory fast paths, inlined into the executor.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "nwsim/chip.h"
#include "nwsim/core/cpu.h"

namespace nwsim::core {

// Decoded code is tracked per page of this size, so that a store checks one flag.
inline constexpr unsigned kPageShift = 8;

inline std::uint32_t read_le(const std::uint8_t *p, unsigned size) {
    if (size == 4) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    if (size == 2) {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    return *p;
}

inline void write_le(std::uint8_t *p, unsigned size, std::uint32_t value) {
    if (size == 4) {
        std::memcpy(p, &value, 4);
    } else if (size == 2) {
        const std::uint16_t v = static_cast<std::uint16_t>(value);
        std::memcpy(p, &v, 2);
    } else {
        *p = static_cast<std::uint8_t>(value);
    }
}

std::string hex32(std::uint32_t value);

// RAM and the flash window directly; everything else through the bus. Sets fault_ on failure.
inline bool Cpu::load(std::uint32_t address, unsigned size, std::uint32_t &value) {
    if (address & (size - 1)) [[unlikely]] {
        fault_ = Fault::Unaligned;
        fault_detail_ = address;
        return false;
    }
    bool ok = true;
    if (address - kRamBase < kRamSize) {
        value = read_le(ram_memory_ + (address - kRamBase), size);
    } else if (address - kXipBase < kXipSize && flash_window_readable_) {
        value = read_le(xip_.memory + (address - kXipBase), size);
    } else if (address - kXipBase < kXipSize) {
        fault_ = Fault::BusError;
        fault_detail_ = address;
        ok = false;
    } else {
        ok = bus_read(address, size, value);
    }
    if (observing_ && ok) [[unlikely]] {
        ok = observe_access(false, address, size, value);
    }
    return ok;
}

inline bool Cpu::store(std::uint32_t address, unsigned size, std::uint32_t value) {
    if (address & (size - 1)) [[unlikely]] {
        fault_ = Fault::Unaligned;
        fault_detail_ = address;
        return false;
    }
    bool ok = true;
    const std::uint32_t offset = address - kRamBase;
    if (offset < kRamSize) {
        write_le(ram_memory_ + offset, size, value);
        // A record before the store that reaches into its page (a 32-bit instruction, a fused
        // pair) marks that page too.
        if (ram_.page_has_code[offset >> kPageShift]) [[unlikely]] {
            invalidate_code(address, size);
        }
    } else {
        ok = bus_write(address, size, value);
    }
    if (observing_ && ok) [[unlikely]] {
        ok = observe_access(true, address, size, value);
    }
    return ok;
}

}  // namespace nwsim::core
