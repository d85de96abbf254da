/*
 * Converts a duration in PWM clocks to core cycles from the asking block's clock controls; a
 * result of 0 can mean that no clock runs.
 */
#include "models/pwm_clock.h"

#include "nw_reg_cpr.h"
#include "nwsim/clocks.h"
#include "nwsim/register_bank.h"

namespace nwsim {

Cycles pwm_clocks_to_cycles(const RegisterBank &block, const ChipClocks &clocks,
                            std::uint64_t pwm_clocks) {
    if (block.clock_control("enable") == 0) {
        return 0;
    }
    // Control value 0 divides by 2 and 3 by 8; PWM_CLKSEL_LF ignores it.
    const std::uint64_t divider = 2 * (std::uint64_t{block.clock_control("divider")} + 1);
    switch (block.clock_control("source")) {
        case PWM_CLKSEL_HF_DIV:
            return pwm_clocks * divider;
        case PWM_CLKSEL_LF_DIV:
            return clocks.lf_periods_to_cycles(pwm_clocks * divider);
        case PWM_CLKSEL_LF:
            return clocks.lf_periods_to_cycles(pwm_clocks);
        default:
            return 0;
    }
}

}  // namespace nwsim
