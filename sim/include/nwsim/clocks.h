// Clock settings of the virtual chip that are not registers: the frequency of the high-frequency
// clock, which the core runs on and the peripheral clocks are derived from. Peripheral models get
// the chip's settings at construction and read them when they need a rate.
#pragma once

#include <cstdint>

namespace nwsim {

struct ChipClocks {
    // High-frequency clock in Hz; one core cycle is one period of it.
    std::uint64_t hfclk = 32'000'000;
};

}  // namespace nwsim
