// How each block instance is wired into the chip: its interrupt lines, the soft reset it follows,
// the bus clock enables it needs and the functional clock it counts on, all in CPR / CPR-AO. The
// data is generated from chip/nw40xx.svd (sim/generated/block_wiring.cpp); do not edit it by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nwsim {

// A field of a register: its address and mask.
struct FieldRef {
    std::uint32_t address;
    std::uint32_t mask;
};

// A field in CPR that sets how fast a block counts (a divider, a clock source), by its role.
struct ClockControl {
    const char *role;  // "divider", "source", ...
    FieldRef field;
};

template <typename T>
struct ConstList {
    const T *items;
    std::size_t count;
    const T *begin() const { return items; }
    const T *end() const { return items + count; }
    std::size_t size() const { return count; }
    const T &operator[](std::size_t i) const { return items[i]; }
};

struct BlockWiring {
    const char *instance;  // "UART1"
    std::uint32_t base;
    ConstList<std::uint8_t> irqs;  // interrupt lines in description order
    ConstList<FieldRef> resets;    // active-low soft resets: the block is held while one reads 0
    ConstList<FieldRef> clocks;    // bus clock enables: the block is gated while one reads 0
    // Functional clock enables, for a block that counts on a clock of its own: while it has any,
    // they (not the bus clocks) decide whether it counts, and the bus clocks gate only access.
    ConstList<FieldRef> functions;
    ConstList<ClockControl> clock_controls;  // fields the block follows for its counting rate
};

std::span<const BlockWiring> block_wiring();
// The wiring of a block instance; throws std::out_of_range for an unknown name.
const BlockWiring &wiring_of(std::string_view instance);
// The name of instance `index` of a block ("UART" and 1 give "UART1"); throws std::out_of_range
// naming the block when the chip has only `instances` of it.
std::string instance_name(std::string_view block, unsigned index, unsigned instances);

// Signals the pins carry: a function selection value and its signal, and the multiplexer
// settings that take a pin over for a signal.
struct PinFunction {
    std::uint8_t value;
    const char *signal;
};
struct PinAlternate {
    std::uint8_t pin;
    std::uint8_t mux;
    const char *signal;
};
std::span<const PinFunction> pin_functions();
std::span<const PinAlternate> pin_alternates();

// Name of device interrupt `irq` as the IRQn enumerator has it without "_IRQn" ("UART0").
const char *interrupt_name(unsigned irq);
// Name of the vector-table handler of device interrupt `irq`, or nullptr where the slot holds 0.
const char *interrupt_handler_name(unsigned irq);

}  // namespace nwsim
