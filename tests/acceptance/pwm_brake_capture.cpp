/*
 * PWM capture and brake with the application's own capture callbacks: capture channel 0 times
 * PWM channel 0's rising edges on pin 3 while capture channel 2 takes every second rising edge of
 * a 4 kHz wave on pin 9; brake input 0 (pin 4, driven by the application as a GPIO output) holds
 * channel 0 low while active, the brake flag says so, and in software recovery the output stays
 * held after the input goes inactive until the brake is cleared.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwm.h"
#include "nw_drv_systick.h"

namespace {

constexpr uint8_t kPwmPin = 3;
constexpr uint8_t kBrakePin = 4;

struct Rises {
    volatile uint16_t value[2];
    volatile uint32_t count;
};
Rises g_rises[3];
volatile uint32_t g_ms;

void record(uint8_t ch) {
    Rises &r = g_rises[ch];
    r.value[0] = r.value[1];
    r.value[1] = nw_pwm_capture_val_get(ch);
    r.count = r.count + 1;
}

uint16_t period(uint8_t ch) {
    return static_cast<uint16_t>(g_rises[ch].value[1] - g_rises[ch].value[0]);
}

void capture_rising(uint8_t ch, uint32_t signal, uint32_t psc) {
    nw_pwm_capture_signal_set(ch, signal);
    nw_pwm_capture_edge_set(ch, PWM_CAPTURE_MODE_RISE);
    nw_pwm_capture_psc_set(ch, psc);
    nw_pwm_capture_enable_it(ch);
    nw_pwm_capture_counter_enable(ch);
    nw_pwm_capture_enable(ch);
}

void wait_ms(uint32_t ms) {
    const uint32_t end = g_ms + ms;
    while (static_cast<int32_t>(g_ms - end) < 0) {
        __WFI();
    }
}

// Rising edges of channel 0 over `ms` milliseconds.
uint32_t rises_over(uint32_t ms) {
    const uint32_t before = g_rises[0].count;
    wait_ms(ms);
    return g_rises[0].count - before;
}

}  // namespace

extern "C" uint8_t pwm_capture_ch0_callback(void *) {
    record(0);
    return 0;
}

extern "C" uint8_t pwm_capture_ch2_callback(void *) {
    record(2);
    return 0;
}

extern "C" void systick_callback(void) {
    g_ms = g_ms + 1;
}

int main(void) {
    clock_init();
    app_uart_init();

    PWM_InitCfg_t pwm = {};
    pwm.SrcClk = PWM_CLK_SRC_32M_DIV;
    pwm.DivClk = PWM_CLK_DIV0;  // 16 MHz
    pwm.Mode = PWM_EN_MODE_EDGE_ALIGNED;
    pwm.Period = 15;
    pwm.DutyCycleAcc = 1000;  // 1 kHz
    pwm.DutyCycle = 250;
    pwm.SrcEnable = PWM_EN_SEL_SELF;
    pwm.OutputPin = kPwmPin;
    nw_pwm_init(PWM0_IDX, &pwm);

    GPIO_InitCfg_t brake_pin = {kBrakePin,       GPIO_Mux0,   GPIO_Dx,
                                GPIO_DIR_OUTPUT, GPIO_NOPULL, NOT_INT};
    nw_gpio_init(&brake_pin);
    nw_gpio_write_pin(kBrakePin, GPIO_PIN_RESET);
    GPIO_InitCfg_t wave_pin = {9, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_NOPULL, NOT_INT};
    nw_gpio_init(&wave_pin);
    nw_pwm_brake_signal_trigger_level_set(PWM_BRK0_HIGH_LEVEL);
    nw_pwm_brake_recovery_mode_set(PWM_BRK_MODE_SOFTWARE);
    nw_pwm_brake_enable(PWM0_IDX);

    capture_rising(PWM_IC_CH0, PWM_ICSIG_CAPTURE0, PWM_CAPTURE_PSC_1);
    capture_rising(PWM_IC_CH2, PWM_ICSIG_CAPTURE2, PWM_CAPTURE_PSC_2);
    NVIC_EnableIRQ(PWM_IRQn);
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);
    nw_pwm_start(PWM0_IDX);

    const uint32_t running = rises_over(5);
    acceptance_check(running >= 4 && running <= 6, "rises in 5 ms before the brake", running);
    acceptance_check(period(0) == 16000, "capture period of channel 0", period(0));
    acceptance_check(g_rises[2].count >= 8, "every second rise of the wave captured",
                     g_rises[2].count);
    acceptance_check(period(2) == 8000, "two periods of the 4 kHz wave", period(2));
    acceptance_check(nw_pwm_brake_recovery_mode_get() == PWM_BRK_MODE_SOFTWARE, "recovery mode",
                     nw_pwm_brake_recovery_mode_get());

    nw_gpio_write_pin(kBrakePin, GPIO_PIN_SET);
    wait_ms(1);
    acceptance_check(nw_pwm_brake_signal_valid_get() == PWM_BRK_SYNC_VALID, "brake flag while held",
                     nw_pwm_brake_signal_valid_get());
    const uint32_t held = rises_over(3);
    acceptance_check(held == 0 && nw_gpio_read_pin(kPwmPin) == 0U, "rises while braked", held);

    nw_gpio_write_pin(kBrakePin, GPIO_PIN_RESET);
    const uint32_t released_input = rises_over(3);
    acceptance_check(released_input == 0, "rises after the input went inactive, not cleared",
                     released_input);

    nw_pwm_brake_clear();
    wait_ms(1);
    const uint32_t cleared = rises_over(3);
    acceptance_check(cleared >= 2, "rises after the brake was cleared", cleared);
    acceptance_check(nw_pwm_brake_signal_valid_get() == PWM_BRK_SYNC_INVALID,
                     "brake flag after the clear", nw_pwm_brake_signal_valid_get());
    acceptance_end("pwm_brake_capture");
}
