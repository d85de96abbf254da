// PWM channels: the block's clock start-up shared with the PWM timers, channel set-up, duty,
// output routing, start and stop, low-power mode.
#include "nw_drv_pwm.h"

#include <stdio.h>

#include "nw_drv_clock.h"
#include "nw_drv_field.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwm_clock.h"
#include "nw_reg_cpr.h"
#include "nw_reg_pwm.h"

// The public clock sources are the codes of pwm_clksel.
static_assert(PWM_CLK_SRC_32M_DIV == PWM_CLKSEL_HF_DIV &&
                  PWM_CLK_SRC_32K_DIV == PWM_CLKSEL_LF_DIV && PWM_CLK_SRC_32K == PWM_CLKSEL_LF,
              "PWM clock sources differ from pwm_clksel");

extern "C" {

uint32_t pwm_clk_init_state = STATE_UNINITIALIZED;

}  // extern "C"

namespace nw_pwm {

void clock_start(uint8_t src_clk, uint8_t div_clk) {
    if (pwm_clk_init_state != STATE_UNINITIALIZED) {
        return;
    }
    cpr_ctlapbclken_grctl__pwm_pclk_en__setf(1);
    cpr_rstctl_ctlapb_sw__pwm_rstn__setf(0);
    cpr_rstctl_ctlapb_sw__pwm_rstn__setf(1);
    cpr_pwm_clk_ctl__pwm_clk_en__setf(1);
    cpr_pwm_clk_ctl__pwm_clksel__setf(nw_field_fit(src_clk, PWM_CLKSEL_MASK, PWM_CLKSEL_LSB));
    cpr_pwm_clk_ctl__pwm_clk0_div__setf(div_clk);
    cpr_pwm_clk_ctl__pwm_clk1_div__setf(div_clk);
    pwm_clk_init_state = STATE_INITIALIZED;
}

Clock clock(void) {
    const uint32_t clk_ctl = cpr_pwm_clk_ctl_get();
    const uint32_t source = (clk_ctl & PWM_CLKSEL_MASK) >> PWM_CLKSEL_LSB;
    const uint32_t divider = PWM_CLK_DIV_CAL((clk_ctl & PWM_CLK0_DIV_MASK) >> PWM_CLK0_DIV_LSB);
    switch (source) {
        case PWM_CLK_SRC_32M_DIV:
            return {source, nw_clock_hfclk_in_get() / divider};
        case PWM_CLK_SRC_32K_DIV:
            return {source, nw_clock_lfclk_in_get() / divider};
        case PWM_CLK_SRC_32K:
            return {source, nw_clock_lfclk_in_get()};
        default:
            return {source, 0};
    }
}

}  // namespace nw_pwm

namespace {

constexpr int kLineFreqExceeded = 203;
constexpr int kLineFreq = 207;
constexpr uint32_t kOcpyFieldMax = 0xFFFFU;

bool is_channel(uint8_t reg_idx) {
    return reg_idx < nw_pwm::kInstances;
}

uint32_t dutycycle_acc_max(uint8_t mode) {
    return mode == PWM_EN_MODE_CENTER_ALIGNED ? PWM_DUTYCYCLE_ACC_MAX_CENTER
                                              : PWM_DUTYCYCLE_ACC_MAX_EDGE;
}

// A cycle of 0 counts has no length (and the frequency would divide by it); one longer than the
// 16-bit fields hold would be cut.
bool dutycycle_acc_fits(const char *caller, uint8_t mode, uint32_t dutycycle_acc) {
    const uint32_t max = dutycycle_acc_max(mode);
    if (dutycycle_acc != 0U && dutycycle_acc <= max) {
        return true;
    }
    printf("%s: dutycycle_acc %u outside 1..%u, refused\n", caller,
           static_cast<unsigned>(dutycycle_acc), static_cast<unsigned>(max));
    return false;
}

// Reports the output frequency of a channel set up with pwm_cfg on the clock that
// CPR_PWM_CLK_CTL selects (the first initialisation's source and divider, not necessarily
// pwm_cfg's), and returns pwm_cfg->Period.
uint16_t pwm_freq_to_period(const PWM_InitCfg_t *pwm_cfg) {
    const nw_pwm::Clock clock = nw_pwm::clock();
    const uint32_t pwm_clk = clock.hz;
    const uint32_t acc = pwm_cfg->DutyCycleAcc;
    const bool known_mode =
        pwm_cfg->Mode == PWM_EN_MODE_EDGE_ALIGNED || pwm_cfg->Mode == PWM_EN_MODE_CENTER_ALIGNED;
    if (pwm_clk == 0U || !known_mode) {
        printf("%s: no output frequency for clock source %u and mode %u\n", "pwm_freq_to_period",
               static_cast<unsigned>(clock.source), static_cast<unsigned>(pwm_cfg->Mode));
        return pwm_cfg->Period;
    }
    uint32_t freq_max = PWM_FREQ_MAX_CAL(pwm_clk, acc);
    uint32_t freq = PWM_FREQ_CAL(pwm_clk, acc, pwm_cfg->Period);
    if (pwm_cfg->Mode == PWM_EN_MODE_CENTER_ALIGNED) {
        freq_max >>= 1;
        freq >>= 1;
    }
    if (freq > freq_max) {
        printf(
            "%s,line=%d,set freq=%d,The maximum configurable frequency %d hz               has "
            "been exceeded.\n",
            "pwm_freq_to_period", kLineFreqExceeded, static_cast<int>(freq),
            static_cast<int>(freq_max));
    } else {
        printf("%s,line=%d,set freq=%d,maximum configurable frequency %d hz\n",
               "pwm_freq_to_period", kLineFreq, static_cast<int>(freq), static_cast<int>(freq_max));
    }
    return pwm_cfg->Period;
}

void route_pin(uint8_t pin, uint8_t mux, uint8_t fun_sel) {
    GPIO_InitCfg_t gpio = {pin, mux, fun_sel, GPIO_DIR_OUTPUT, GPIO_PULLDOWN, NOT_INT};
    nw_gpio_init(&gpio);
}

// The one pin and multiplexer setting through which channels 2-5 reach a pin.
struct FixedOutput {
    uint8_t pin;
    uint8_t mux;
};
constexpr FixedOutput kFixedOutputs[4] = {
    {12, GPIO_Mux3}, {13, GPIO_Mux3}, {0, GPIO_Mux2}, {1, GPIO_Mux2}};

}  // namespace

extern "C" {

void nw_pwm_init(uint8_t reg_idx, PWM_InitCfg_t *init_cfg) {
    if (!is_channel(reg_idx) ||
        !dutycycle_acc_fits("nw_pwm_init", init_cfg->Mode, init_cfg->DutyCycleAcc)) {
        return;
    }
    nw_pwm::clock_start(init_cfg->SrcClk, init_cfg->DivClk);
    pwm_pin_set(reg_idx, init_cfg);
    pwm_en__en__setf(reg_idx, PWM_EN_DISABLE);
    pwm_src_enable_set(reg_idx, init_cfg->SrcEnable);
    nw_pwm_dutycycle_set(reg_idx, init_cfg->Mode, init_cfg->DutyCycleAcc, init_cfg->DutyCycle);
    pwm_period_set(reg_idx, static_cast<uint8_t>(pwm_freq_to_period(init_cfg)));
    pwm_compen_set(reg_idx, init_cfg->InvertEnable ? 1U : 0U);
    pwm_comptime_set(reg_idx, init_cfg->InvertDelay);
}

void nw_pwm_dutycycle_set(uint8_t reg_idx, uint8_t mode, uint32_t dutycycle_acc,
                          uint32_t dutycycle) {
    if (!is_channel(reg_idx)) {
        return;
    }
    const bool edge = mode == PWM_EN_MODE_EDGE_ALIGNED;
    const bool centre = mode == PWM_EN_MODE_CENTER_ALIGNED;
    if (edge || centre) {
        if (!dutycycle_acc_fits("nw_pwm_dutycycle_set", mode, dutycycle_acc)) {
            return;
        }
        const uint32_t duty_max = dutycycle_acc < kOcpyFieldMax ? dutycycle_acc : kOcpyFieldMax;
        if (dutycycle > duty_max) {
            printf("%s: dutycycle %u clamped to %u\n", "nw_pwm_dutycycle_set",
                   static_cast<unsigned>(dutycycle), static_cast<unsigned>(duty_max));
            dutycycle = duty_max;
        }
        pwm_en__mode__setf(reg_idx, mode);
        if (edge) {
            pwm_ocpy__ocpy_ratio_config__setf(reg_idx, static_cast<uint16_t>(dutycycle_acc - 1U));
            pwm_ocpy__ocpy_ratio__setf(reg_idx, static_cast<uint16_t>(dutycycle));
        } else {
            pwm_ocpy__ocpy_ratio_config__setf(reg_idx, static_cast<uint16_t>(dutycycle_acc));
            pwm_ocpy__ocpy_ratio__setf(reg_idx, static_cast<uint16_t>(dutycycle_acc - dutycycle));
        }
    }
    pwm_up_set(reg_idx, PWM_UP_UPDATE_ENABLE);
}

// Channels 0 and 1 reach any pin through the function select (multiplexer 1 on pins 11-13, which
// the complementary output shares); channels 2-5 have one pin each, selected by the multiplexer
// alone (function GPIO_Dx, so that the function select does not override it).
void pwm_pin_set(uint8_t reg_idx, PWM_InitCfg_t *pwm_cfg) {
    const uint8_t pin = pwm_cfg->OutputPin;
    const uint8_t mux = (pin >= 11U && pin <= 13U) ? GPIO_Mux1 : GPIO_Mux0;
    switch (reg_idx) {
        case PWM0_IDX:
        case PWM1_IDX:
            route_pin(pin, mux, reg_idx == PWM0_IDX ? PWM0 : PWM1);
            if (pwm_cfg->InvertEnable) {
                route_pin(pwm_cfg->OutputInvertPin, mux, reg_idx == PWM0_IDX ? PWM0_INV : PWM1_INV);
            }
            return;
        case PWM2_IDX:
        case PWM3_IDX:
        case PWM4_IDX:
        case PWM5_IDX: {
            const FixedOutput &out = kFixedOutputs[reg_idx - PWM2_IDX];
            if (pin == out.pin) {
                route_pin(pin, out.mux, GPIO_Dx);
            } else {
                printf("%s: PWM%u cannot drive pin %u, output not routed\n", "pwm_pin_set",
                       static_cast<unsigned>(reg_idx), static_cast<unsigned>(pin));
            }
            if (reg_idx <= PWM3_IDX && pwm_cfg->InvertEnable) {
                route_pin(pwm_cfg->OutputInvertPin, GPIO_Mux0,
                          reg_idx == PWM2_IDX ? PWM2_INV : PWM3_INV);
            }
            return;
        }
        default:
            return;
    }
}

void pwm_src_enable_set(uint8_t reg_idx, uint8_t src_enable) {
    if (is_channel(reg_idx)) {
        pwm_en__en_sel__setf(reg_idx, nw_field_fit(src_enable, EN_SEL_BIT, EN_SEL_POS));
    }
}

void nw_pwm_start(uint8_t reg_idx) {
    if (is_channel(reg_idx)) {
        pwm_en__en__setf(reg_idx, PWM_EN_ENABLE);
    }
}

void nw_pwm_stop(uint8_t reg_idx) {
    if (is_channel(reg_idx)) {
        pwm_en__en__setf(reg_idx, PWM_EN_DISABLE);
    }
}

void nw_pwm_start_all(void) {
    pwm_en__pwm_en_all__setf(PWM0_IDX, PWM_EN_ALL_ENABLE);
}

void nw_pwm_stop_all(void) {
    pwm_en__pwm_en_all__setf(PWM0_IDX, PWM_EN_ALL_DISABLE);
}

void nw_pwm_lowpower_enable(uint8_t reg_idx) {
    if (is_channel(reg_idx)) {
        pwm_en__sleep_en__setf(reg_idx, PWM_EN_SLEEP_EN_ENABLE);
    }
}

void nw_pwm_lowpower_disable(uint8_t reg_idx) {
    if (is_channel(reg_idx)) {
        pwm_en__sleep_en__setf(reg_idx, PWM_EN_SLEEP_EN_DISABLE);
    }
}

void nw_pwm_lowpower_countdirection_set(uint8_t reg_idx, uint32_t direction) {
    if (is_channel(reg_idx)) {
        pwm_en__sleep_incr__setf(reg_idx, nw_field_fit(direction, SLEEP_INCR_BIT, SLEEP_INCR_POS));
    }
}

}  // extern "C"
