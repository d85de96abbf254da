// The PWM clock that CPR_PWM_CLK_CTL gives the PWM block's channels, capture counters and PWM
// timers, read through the clock controls of the block asking: "enable" (`pwm_clk_en`), "source"
// (`pwm_clksel`: the high-frequency or the low-frequency clock over 2 x ("divider" + 1), or the
// low-frequency clock undivided) and "divider" (`pwm_clk0_div`).
#pragma once

#include <cstdint>

#include "nwsim/clock.h"

namespace nwsim {

class RegisterBank;
class ChipClocks;

// Core cycles that `pwm_clocks` PWM clocks last at the setting `block` follows; 0 while the PWM
// clock is off or its source is not one of the three.
Cycles pwm_clocks_to_cycles(const RegisterBank &block, const ChipClocks &clocks,
                            std::uint64_t pwm_clocks);

}  // namespace nwsim
