// What the three parts of the PWM driver (channels, capture and brake, PWM timers) share: the
// block's clock start-up and the PWM clock rate that CPR_PWM_CLK_CTL gives. Internal to the
// driver; C++ only.
#ifndef NW_DRV_PWM_CLOCK_H_
#define NW_DRV_PWM_CLOCK_H_

#include <stdint.h>

namespace nw_pwm {

// Channels and PWM timers of the block, each numbered from 0.
constexpr uint8_t kInstances = 6;

// Bus clock on, a reset pulse of the block, then clock enable, source and both dividers in
// CPR_PWM_CLK_CTL; only while pwm_clk_init_state is STATE_UNINITIALIZED.
void clock_start(uint8_t src_clk, uint8_t div_clk);

// The PWM clock as CPR_PWM_CLK_CTL selects it (one read of the register): the high- or
// low-frequency clock over 2 x (pwm_clk0_div + 1), or the undivided low-frequency clock. The
// driver programs both dividers alike. hz is 0 for a source value the block does not define.
struct Clock {
    uint32_t source;  // pwm_clksel
    uint32_t hz;
};
Clock clock(void);

}  // namespace nw_pwm

#endif  // NW_DRV_PWM_CLOCK_H_
