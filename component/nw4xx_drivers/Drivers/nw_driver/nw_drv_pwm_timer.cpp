// PWM timers: six timers whose output alternates a low count and a high count of PWM clocks, on
// one period shared by all of them.
#include <stdio.h>

#include "nw_drv_pwm.h"
#include "nw_drv_pwm_clock.h"
#include "nw_reg_cpr.h"
#include "nw_reg_pwm_timer.h"

namespace {

constexpr double kPercent = 100.0;

// Timer clocks in one output period, set by nw_pwm_timer_set_freq for every timer.
double period = 0;

bool is_timer(uint8_t reg_idx) {
    return reg_idx < nw_pwm::kInstances;
}

uint16_t high_cnt_fit(const char *caller, uint32_t high_cnt) {
    if (high_cnt <= PWM_TIMER_HIGH_CNT_MAX) {
        return static_cast<uint16_t>(high_cnt);
    }
    printf("%s: high count %u clamped to %u\n", caller, static_cast<unsigned>(high_cnt),
           static_cast<unsigned>(PWM_TIMER_HIGH_CNT_MAX));
    return PWM_TIMER_HIGH_CNT_MAX;
}

}  // namespace

extern "C" {

void nw_pwm_timer_init(uint8_t reg_idx, PWM_Timer_InitCfg_t *init_cfg) {
    if (!is_timer(reg_idx)) {
        return;
    }
    nw_pwm::clock_start(init_cfg->src_clk, init_cfg->clk_div);
    const uint32_t ctl_reg = ((init_cfg->timer_mode & 1UL) << TIMER_MODE_POS) |
                             ((init_cfg->timer_int_mask_en & 1UL) << TIMER_INT_MASK_POS) |
                             ((init_cfg->timer_pwm_en & 1UL) << TIMER_PWM_POS) |
                             ((init_cfg->timer_0to100_pwm_en & 1UL) << TIMER_ON10OPWM_EN_POS);
    pwm_timer_controlreg_set(reg_idx, ctl_reg);
}

void nw_pwm_timer_deinit(uint8_t reg_idx) {
    (void)reg_idx;
    pwm_clk_init_state = STATE_UNINITIALIZED;
    cpr_ctlapbclken_grctl__pwm_pclk_en__setf(0);
}

void nw_pwm_timer_set_freq(uint8_t reg_idx, uint32_t freq) {
    (void)reg_idx;
    const uint32_t pwm_clk = nw_pwm::clock().hz;
    if (freq == 0U || freq > pwm_clk) {
        printf("%s: freq %u outside 1..%u hz, refused\n", "nw_pwm_timer_set_freq",
               static_cast<unsigned>(freq), static_cast<unsigned>(pwm_clk));
        return;
    }
    period = static_cast<double>(pwm_clk / freq);
}

void nw_pwm_timer_set_dutycycle(uint8_t reg_idx, double dutycycle) {
    if (!is_timer(reg_idx)) {
        return;
    }
    if (!(dutycycle >= 0.0 && dutycycle <= kPercent)) {  // also catches NaN
        printf("%s: duty outside 0..100 %%, clamped\n", "nw_pwm_timer_set_dutycycle");
        dutycycle = dutycycle > kPercent ? kPercent : 0.0;
    }
    const uint64_t high = static_cast<uint64_t>(period * dutycycle) / 100U;
    const uint16_t high_cnt = high_cnt_fit(
        "nw_pwm_timer_set_dutycycle", high > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(high));
    const uint64_t low = static_cast<uint64_t>(period - high_cnt);
    uint16_t low_cnt = PWM_TIMER_LOW_CNT_MAX;
    if (low <= PWM_TIMER_LOW_CNT_MAX) {
        low_cnt = static_cast<uint16_t>(low);
    } else {
        printf("%s: low count %u clamped to %u\n", "nw_pwm_timer_set_dutycycle",
               static_cast<unsigned>(low > UINT32_MAX ? UINT32_MAX : low),
               static_cast<unsigned>(PWM_TIMER_LOW_CNT_MAX));
    }
    pwm_timer_loadcount_set(reg_idx, low_cnt);
    pwm_timer_loadcount2_set(reg_idx, high_cnt);
}

void nw_pwm_timer_set_high_cnt(uint8_t reg_idx, uint16_t high_cnt) {
    if (is_timer(reg_idx)) {
        pwm_timer_loadcount2_set(reg_idx, high_cnt_fit("nw_pwm_timer_set_high_cnt", high_cnt));
    }
}

void nw_pwm_timer_set_low_cnt(uint8_t reg_idx, uint16_t low_cnt) {
    if (is_timer(reg_idx)) {
        pwm_timer_loadcount_set(reg_idx, low_cnt);
    }
}

void nw_pwm_timer_start(uint8_t reg_idx) {
    if (is_timer(reg_idx)) {
        pwm_timer_controlreg__timer_en__setf(reg_idx, 1);
    }
}

void nw_pwm_timer_stop(uint8_t reg_idx) {
    if (is_timer(reg_idx)) {
        pwm_timer_controlreg__timer_en__setf(reg_idx, 0);
    }
}

}  // extern "C"
