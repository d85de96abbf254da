#include "models/pwm_clock.h"

#include "nw_reg_cpr.h"
#include "nwsim/chip.h"
#include "nwsim/clocks.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kSourceHfDivided = 0;
constexpr std::uint32_t kSourceLfDivided = 1;
constexpr std::uint32_t kSourceLf = 4;

}  // namespace

Cycles pwm_clocks_to_cycles(Chip &chip, std::uint64_t pwm_clocks) {
    const std::uint32_t ctl = chip.bank("CPR").peek(CPR_PWM_CLK_CTL_OFFSET);
    if ((ctl & PWM_CLK_EN_BIT) == 0) {
        return 0;
    }
    const std::uint64_t divider = 2 * (((ctl & PWM_CLK0_DIV_MASK) >> PWM_CLK0_DIV_LSB) + 1);
    switch ((ctl & PWM_CLKSEL_MASK) >> PWM_CLKSEL_LSB) {
        case kSourceHfDivided:
            return pwm_clocks * divider;
        case kSourceLfDivided:
            return chip.clocks().lf_periods_to_cycles(pwm_clocks * divider);
        case kSourceLf:
            return chip.clocks().lf_periods_to_cycles(pwm_clocks);
        default:
            return 0;
    }
}

}  // namespace nwsim
