// PWM capture and brake: field setters of the three capture channels and of the brake register,
// and the PWM interrupt that hands capture events to the application.
#include <stddef.h>

#include "nw40xx.h"
#include "nw_drv_field.h"
#include "nw_drv_pwm.h"
#include "nw_reg_pwm.h"
#include "nw_reg_pwm_comn.h"

namespace {

constexpr uint8_t kCaptureChannels = 3;
// Brake input k serves channels 2k and 2k + 1.
constexpr uint8_t kChannelsPerBrakeInput = 2;
constexpr uint8_t kLastBrakeChannel = 5;

bool is_capture_channel(uint8_t ch) {
    return ch < kCaptureChannels;
}

// Bit of pwm_brk_enable (in place) for the brake input of a channel; 0 for no channel.
uint32_t brake_enable_bit(uint8_t reg_idx) {
    if (reg_idx > kLastBrakeChannel) {
        return 0;
    }
    return 1UL << (PWM_BRK_ENABLE_LSB + reg_idx / kChannelsPerBrakeInput);
}

}  // namespace

extern "C" {

__WEAK uint8_t pwm_capture_ch0_callback(void *context) {
    (void)context;
    return 0;
}

__WEAK uint8_t pwm_capture_ch1_callback(void *context) {
    (void)context;
    return 0;
}

__WEAK uint8_t pwm_capture_ch2_callback(void *context) {
    (void)context;
    return 0;
}

pwm_handler_callback pwm_n_callback[3] = {pwm_capture_ch0_callback, pwm_capture_ch1_callback,
                                          pwm_capture_ch2_callback};

// The events read are cleared before their callbacks run, so an event that comes in while a
// callback runs stays pending and raises the interrupt again.
void PWM_Handler(void) {
    const uint32_t cap_tim_int = pwm_cap_tim_int_get();
    pwm_cap_tim_int_set(cap_tim_int);
    if ((cap_tim_int & CAPTURE_UPD0_BIT) != 0U) {
        (void)pwm_capture_ch0_callback(NULL);
    }
    if ((cap_tim_int & CAPTURE_UPD1_BIT) != 0U) {
        (void)pwm_capture_ch1_callback(NULL);
    }
    if ((cap_tim_int & CAPTURE_UPD2_BIT) != 0U) {
        (void)pwm_capture_ch2_callback(NULL);
    }
}

// ---- Brake (PWM_BREAK_CTL of channel 0) ----

void nw_pwm_brake_enable(uint8_t reg_idx) {
    pwm_break_ctl_set(PWM0_IDX, pwm_break_ctl_get(PWM0_IDX) | brake_enable_bit(reg_idx));
}

void nw_pwm_brake_disable(uint8_t reg_idx) {
    pwm_break_ctl_set(PWM0_IDX, pwm_break_ctl_get(PWM0_IDX) & ~brake_enable_bit(reg_idx));
}

uint8_t nw_pwm_brake_signal_valid_get(void) {
    return pwm_break_ctl__pwm_brk_sync__getf(PWM0_IDX);
}

void nw_pwm_brake_signal_mask_set(uint32_t mask) {
    pwm_break_ctl__pwm_brk_mask__setf(PWM0_IDX,
                                      nw_field_fit(mask, PWM_BRK_MASK_MASK, PWM_BRK_MASK_LSB));
}

void nw_pwm_brake_signal_trigger_level_set(uint32_t level) {
    pwm_break_ctl__pwm_brk_inv__setf(PWM0_IDX,
                                     nw_field_fit(level, PWM_BRK_INV_MASK, PWM_BRK_INV_LSB));
}

void nw_pwm_brake_recovery_mode_set(uint32_t mode) {
    pwm_break_ctl__brk_mode__setf(PWM0_IDX, nw_field_fit(mode, BRK_MODE_BIT, BRK_MODE_POS));
}

uint8_t nw_pwm_brake_recovery_mode_get(void) {
    return pwm_break_ctl__brk_mode__getf(PWM0_IDX);
}

void nw_pwm_brake_debounce_set(uint32_t debounce, uint32_t step) {
    pwm_break_ctl__brk_dbc_en__setf(PWM0_IDX,
                                    nw_field_fit(debounce, BRK_DBC_EN_BIT, BRK_DBC_EN_POS));
    pwm_break_ctl__brk_dbc_step__setf(PWM0_IDX,
                                      nw_field_fit(step, BRK_DBC_STEP_MASK, BRK_DBC_STEP_LSB));
}

void nw_pwm_brake_clear(void) {
    pwm_break_ctl__clear__setf(PWM0_IDX, PWM_BRK_BRK_CLEAR_EXIT);
}

// ---- Capture channels ----

void nw_pwm_capture_enable(uint8_t ch) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__capture_enable__setf(ch, PWM_CAPTURE_ENABLE);
    }
}

void nw_pwm_capture_disable(uint8_t ch) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__capture_enable__setf(ch, PWM_CAPTURE_DISABLE);
    }
}

void nw_pwm_capture_enable_it(uint8_t ch) {
    if (is_capture_channel(ch)) {
        pwm_cap_tim_int_en_set(pwm_cap_tim_int_en_get() | (1UL << ch));
    }
}

void nw_pwm_capture_disable_it(uint8_t ch) {
    if (is_capture_channel(ch)) {
        pwm_cap_tim_int_en_set(pwm_cap_tim_int_en_get() & ~(1UL << ch));
    }
}

void nw_pwm_capture_signal_set(uint8_t ch, uint32_t signal) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__capture_sig_sel__setf(
            ch, nw_field_fit(signal, CAPTURE_SIG_SEL_MASK, CAPTURE_SIG_SEL_LSB));
    }
}

void nw_pwm_capture_debounce_enable(uint8_t ch, uint32_t step) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__dbc_en__setf(ch, PWM_CAPTURE_DBC_ENABLE);
        cap_tim_ctl__dbc_step__setf(ch, nw_field_fit(step, DBC_STEP_MASK, DBC_STEP_LSB));
    }
}

void nw_pwm_capture_debounce_disable(uint8_t ch, uint32_t step) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__dbc_en__setf(ch, PWM_CAPTURE_DBC_DISABLE);
        cap_tim_ctl__dbc_step__setf(ch, nw_field_fit(step, DBC_STEP_MASK, DBC_STEP_LSB));
    }
}

void nw_pwm_capture_edge_set(uint8_t ch, uint32_t edge) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__capture_mode__setf(ch,
                                        nw_field_fit(edge, CAPTURE_MODE_MASK, CAPTURE_MODE_LSB));
    }
}

void nw_pwm_capture_psc_set(uint8_t ch, uint32_t psc) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__capture_psc__setf(ch, nw_field_fit(psc, CAPTURE_PSC_MASK, CAPTURE_PSC_LSB));
    }
}

void nw_pwm_capture_counter_enable(uint8_t ch) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__common_cnt_enable__setf(ch, PWM_CAPTURE_COMMON_CNT_ENABLE);
    }
}

void nw_pwm_capture_counter_disable(uint8_t ch) {
    if (is_capture_channel(ch)) {
        cap_tim_ctl__common_cnt_enable__setf(ch, PWM_CAPTURE_COMMON_CNT_DISABLE);
    }
}

uint16_t nw_pwm_capture_val_get(uint8_t ch) {
    if (!is_capture_channel(ch)) {
        return 0;
    }
    return cap_tim_val__capture_value__getf(ch);
}

}  // extern "C"
