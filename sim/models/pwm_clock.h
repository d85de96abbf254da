// The PWM clock that CPR_PWM_CLK_CTL gives the PWM block's channels, capture counters and PWM
// timers: `pwm_clk_en`, source `pwm_clksel` (0: the high-frequency clock, 1: the low-frequency
// clock, each over 2 x (pwm_clk0_div + 1); 4: the low-frequency clock undivided).
#pragma once

#include <cstdint>

#include "nwsim/clock.h"

namespace nwsim {

class Chip;

// Core cycles that `pwm_clocks` PWM clocks last at the current setting; 0 while the PWM clock is
// off or its source is not one of the three.
Cycles pwm_clocks_to_cycles(Chip &chip, std::uint64_t pwm_clocks);

}  // namespace nwsim
