// The kit's two register primitives and its core intrinsics, for the host build: each register
// access goes to the current virtual chip's bus, costs a few cycles of virtual time and is traced;
// PRIMASK and sleep live in the chip's core state.
#include <cstdio>

#include "nwsim/host.h"

namespace nwsim::host {
namespace {

Chip *g_current = nullptr;

std::string describe(bool write, std::uint32_t address, BusStatus status) {
    char text[160];
    std::snprintf(text, sizeof text, "bus error: %s of 0x%08X: %s", write ? "write" : "read",
                  address, to_string(status));
    return text;
}

}  // namespace

BusError::BusError(bool write, std::uint32_t address, BusStatus status)
    : std::runtime_error(describe(write, address, status)), write_(write), address_(address) {}

ChipScope::ChipScope(Chip &chip) : previous_(g_current) {
    g_current = &chip;
}
ChipScope::~ChipScope() {
    g_current = previous_;
}

Chip &current_chip() {
    if (g_current == nullptr) {
        throw std::logic_error(
            "the kit accessed a register with no virtual chip: create an nwsim::host::ChipScope");
    }
    return *g_current;
}

}  // namespace nwsim::host

using nwsim::host::current_chip;

extern "C" {

std::uint32_t nw_host_read32(std::uint32_t address) {
    nwsim::Chip &chip = current_chip();
    chip.time().advance(nwsim::host::kAccessCycles);
    std::uint32_t value = 0;
    const nwsim::BusStatus status = chip.bus().read(address, 4, value);
    if (status != nwsim::BusStatus::Ok) {
        throw nwsim::host::BusError(false, address, status);
    }
    return value;
}

void nw_host_write32(std::uint32_t address, std::uint32_t value) {
    nwsim::Chip &chip = current_chip();
    chip.time().advance(nwsim::host::kAccessCycles);
    const nwsim::BusStatus status = chip.bus().write(address, 4, value);
    if (status != nwsim::BusStatus::Ok) {
        throw nwsim::host::BusError(true, address, status);
    }
}

void nw_host_enable_irq(void) {
    current_chip().core().primask = false;
}
void nw_host_disable_irq(void) {
    current_chip().core().primask = true;
}
std::uint32_t nw_host_get_primask(void) {
    return current_chip().core().primask ? 1u : 0u;
}
void nw_host_set_primask(std::uint32_t primask) {
    current_chip().core().primask = (primask & 1u) != 0;
}

// Sleeps until an interrupt is pending that wakes the core (taken or not, as PRIMASK decides):
// virtual time moves from event to event until one is. Without an interrupt controller on the
// chip, the next event wakes the core. With nothing scheduled the core would never wake.
void nw_host_wfi(void) {
    nwsim::Chip &chip = current_chip();
    ++chip.core().sleeps;
    const auto &pending = chip.core().wake_up_pending;
    for (;;) {
        if (pending && pending()) {
            return;
        }
        const nwsim::Cycles next = chip.time().next_event_time();
        if (next == nwsim::kNever) {
            throw nwsim::host::SleepForever("WFI with no event that could wake the core");
        }
        chip.time().advance_to(next);
        if (!pending) {
            return;
        }
    }
}

void nw_host_wfe(void) {
    nw_host_wfi();
}
void nw_host_sev(void) {}
void nw_host_nop(void) {
    current_chip().time().advance(1);
}
void nw_host_barrier(void) {}

}  // extern "C"
