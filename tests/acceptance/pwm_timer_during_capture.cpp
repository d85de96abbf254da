/*
 * PWM timers while a capture channel measures a wave through the application's callback: the
 * counts set from a frequency and a duty cycle land in the timer's registers, the running timer
 * counts its PWM clock at the rate SysTick measures, a second timer set by counts runs beside it,
 * capture goes on meanwhile; de-initialising stops the whole block and a new initialisation brings
 * a timer back.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwm.h"
#include "nw_drv_systick.h"
#include "nw_reg_pwm_timer.h"

namespace {

volatile uint16_t g_rise[2];
volatile uint32_t g_rises;

// Timer clocks counted over 200 us of SysTick delay, read inside the timer's 12000-clock low
// phase (the current value counts the clocks left in a phase down).
uint32_t clocks_in_200us(uint8_t timer) {
    uint16_t before = 0;
    for (uint32_t tries = 0; tries < 100000U; ++tries) {
        before = pwm_timer_currentval__timer_cv__getf(timer);
        if (before > 6000U) {
            break;
        }
    }
    delay_us(200);
    const uint16_t after = pwm_timer_currentval__timer_cv__getf(timer);
    return static_cast<uint32_t>(before) - after;
}

bool near(uint32_t value, uint32_t expected, uint32_t margin) {
    return value + margin >= expected && value <= expected + margin;
}

}  // namespace

extern "C" uint8_t pwm_capture_ch1_callback(void *) {
    g_rise[0] = g_rise[1];
    g_rise[1] = nw_pwm_capture_val_get(PWM_IC_CH1);
    g_rises = g_rises + 1;
    return 0;
}

int main(void) {
    clock_init();
    app_uart_init();

    PWM_Timer_InitCfg_t cfg = {};
    cfg.src_clk = PWM_CLK_SRC_32M_DIV;
    cfg.clk_div = PWM_CLK_DIV0;  // 16 MHz, what the frequency setter assumes
    cfg.timer_0to100_pwm_en = 1;
    cfg.timer_pwm_en = 1;
    cfg.timer_mode = PWM_TIMER_MODE_USER_DEFINED;
    nw_pwm_timer_init(0, &cfg);
    nw_pwm_timer_set_freq(0, 1000);
    nw_pwm_timer_set_dutycycle(0, 25.0);
    acceptance_check(pwm_timer_loadcount__timer_lc__getf(0) == 12000, "low count",
                     pwm_timer_loadcount__timer_lc__getf(0));
    acceptance_check(pwm_timer_loadcount2__timer_lc2__getf(0) == 4000, "high count",
                     pwm_timer_loadcount2__timer_lc2__getf(0));

    nw_pwm_timer_init(1, &cfg);
    nw_pwm_timer_set_low_cnt(1, 30000);
    nw_pwm_timer_set_high_cnt(1, 100);

    GPIO_InitCfg_t wave_pin = {8, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_NOPULL, NOT_INT};
    nw_gpio_init(&wave_pin);
    nw_pwm_capture_signal_set(PWM_IC_CH1, PWM_ICSIG_CAPTURE1);
    nw_pwm_capture_edge_set(PWM_IC_CH1, PWM_CAPTURE_MODE_RISE);
    nw_pwm_capture_psc_set(PWM_IC_CH1, PWM_CAPTURE_PSC_1);
    nw_pwm_capture_enable_it(PWM_IC_CH1);
    nw_pwm_capture_counter_enable(PWM_IC_CH1);
    nw_pwm_capture_enable(PWM_IC_CH1);
    NVIC_EnableIRQ(PWM_IRQn);

    nw_pwm_timer_start(0);
    nw_pwm_timer_start(1);
    const uint32_t clocks0 = clocks_in_200us(0);
    acceptance_check(near(clocks0, 3200, 64), "timer 0 clocks in 200 us", clocks0);
    const uint32_t clocks1 = clocks_in_200us(1);
    acceptance_check(near(clocks1, 3200, 64), "timer 1 clocks in 200 us", clocks1);

    delay_ms(2);
    const uint16_t wave_period = static_cast<uint16_t>(g_rise[1] - g_rise[0]);
    acceptance_check(g_rises >= 8, "wave rises captured beside the timers", g_rises);
    acceptance_check(wave_period == 3200, "5 kHz wave period in 16 MHz counts", wave_period);

    nw_pwm_timer_stop(1);
    const uint16_t stopped = pwm_timer_currentval__timer_cv__getf(1);
    delay_us(100);
    acceptance_check(pwm_timer_currentval__timer_cv__getf(1) == stopped, "stopped timer counts",
                     pwm_timer_currentval__timer_cv__getf(1));

    nw_pwm_timer_deinit(0);
    const uint32_t rises = g_rises;
    delay_ms(1);
    acceptance_check(g_rises == rises, "captures after the block was switched off",
                     g_rises - rises);

    nw_pwm_timer_init(0, &cfg);
    nw_pwm_timer_set_freq(0, 1000);
    nw_pwm_timer_set_dutycycle(0, 25.0);
    nw_pwm_timer_start(0);
    const uint32_t again = clocks_in_200us(0);
    acceptance_check(near(again, 3200, 64), "timer 0 clocks in 200 us after re-initialising",
                     again);
    acceptance_end("pwm_timer_during_capture");
}
