/*
 * PWM channels as an application drives them, measured on their pins: channel 0 with its
 * complementary output (pins 3 and 8, which are also capture inputs 0 and 1) gives the configured
 * period and high times less the dead time and is never high together with its inverse; channel
 * 1, centre-aligned on pin 9 (capture input 2), gives twice its counts for period and high time; a
 * duty change on the running channel shows from the next cycles on; channel 4 on pin 0, started
 * with the common enable, is counted by GPIO edge interrupts over a SysTick-timed window; stopping
 * channel 0 leaves its pin low while channel 4 runs on.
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

constexpr uint8_t kMainPin = 3;
constexpr uint8_t kInversePin = 8;
constexpr uint8_t kPwm4Pin = 0;
constexpr uint8_t kCentrePin = 9;    // channel 1, centre-aligned; capture input 2
constexpr uint32_t kDeadClocks = 8;  // PWM_COMP_TIME_PWMCOMPTIME_VAL_8CLK

struct Edges {
    volatile uint16_t rise[2];
    volatile uint16_t high;
    volatile uint32_t rises;
    volatile uint32_t overlaps;  // rising edges seen while the other output was high
};
Edges g_edges[3];

volatile uint32_t g_ms;
volatile uint32_t g_pwm4_rises;

void record(uint8_t ch, uint8_t own_pin, uint8_t other_pin) {
    Edges &e = g_edges[ch];
    const uint16_t count = nw_pwm_capture_val_get(ch);
    if (nw_gpio_read_pin(own_pin) != 0U) {
        e.rise[0] = e.rise[1];
        e.rise[1] = count;
        e.rises = e.rises + 1;
        e.overlaps = e.overlaps + nw_gpio_read_pin(other_pin);
    } else {
        e.high = static_cast<uint16_t>(count - e.rise[1]);
    }
}

void capture_both_edges(uint8_t ch, uint32_t signal) {
    nw_pwm_capture_signal_set(ch, signal);
    nw_pwm_capture_edge_set(ch, PWM_CAPTURE_MODE_BOTH);
    nw_pwm_capture_psc_set(ch, PWM_CAPTURE_PSC_1);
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

uint16_t period(uint8_t ch) {
    return static_cast<uint16_t>(g_edges[ch].rise[1] - g_edges[ch].rise[0]);
}

}  // namespace

extern "C" uint8_t pwm_capture_ch0_callback(void *) {
    record(0, kMainPin, kInversePin);
    return 0;
}

extern "C" uint8_t pwm_capture_ch1_callback(void *) {
    record(1, kInversePin, kMainPin);
    return 0;
}

extern "C" uint8_t pwm_capture_ch2_callback(void *) {
    record(2, kCentrePin, kCentrePin);
    return 0;
}

extern "C" void gpio_intr_callback(uint64_t intr_sta) {
    if ((intr_sta & (uint64_t{1} << kPwm4Pin)) != 0U) {
        g_pwm4_rises = g_pwm4_rises + 1;
    }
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
    pwm.Period = 15;          // a count lasts 1 us
    pwm.DutyCycleAcc = 1000;  // 1 ms
    pwm.DutyCycle = 250;
    pwm.SrcEnable = PWM_EN_SEL_SELF;
    pwm.OutputPin = kMainPin;
    pwm.OutputInvertPin = kInversePin;
    pwm.InvertDelay = PWM_COMP_TIME_PWMCOMPTIME_VAL_8CLK;
    pwm.InvertEnable = true;
    nw_pwm_init(PWM0_IDX, &pwm);

    PWM_InitCfg_t pwm4 = pwm;
    pwm4.SrcClk = PWM_CLK_SRC_32K;  // ignored: the block's clock is already running
    pwm4.DutyCycleAcc = 500;        // 2 kHz
    pwm4.DutyCycle = 100;
    pwm4.SrcEnable = PWM_EN_SEL_ALL;
    pwm4.OutputPin = kPwm4Pin;
    pwm4.InvertEnable = false;
    nw_pwm_init(PWM4_IDX, &pwm4);
    nw_gpio_it_config(kPwm4Pin, RIS_EDGE_INT);

    PWM_InitCfg_t centre = pwm4;
    centre.Mode = PWM_EN_MODE_CENTER_ALIGNED;
    centre.DutyCycleAcc = 250;  // a cycle of 2 x 250 us
    centre.DutyCycle = 100;     // high 2 x 100 us in its middle
    centre.OutputPin = kCentrePin;
    nw_pwm_init(PWM1_IDX, &centre);

    capture_both_edges(PWM_IC_CH0, PWM_ICSIG_CAPTURE0);
    capture_both_edges(PWM_IC_CH1, PWM_ICSIG_CAPTURE1);
    capture_both_edges(PWM_IC_CH2, PWM_ICSIG_CAPTURE2);
    NVIC_EnableIRQ(PWM_IRQn);
    NVIC_EnableIRQ(GPIO_IRQn);
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    nw_pwm_start(PWM0_IDX);
    nw_pwm_start_all();
    wait_ms(6);
    acceptance_check(g_edges[0].rises >= 4, "channel 0 rising edges", g_edges[0].rises);
    acceptance_check(period(0) == 16000, "channel 0 period in 16 MHz counts", period(0));
    acceptance_check(g_edges[0].high == 4000 - kDeadClocks, "channel 0 high time", g_edges[0].high);
    acceptance_check(period(1) == 16000, "inverse period", period(1));
    acceptance_check(g_edges[1].high == 12000 - kDeadClocks, "inverse high time", g_edges[1].high);
    acceptance_check(period(2) == 8000, "centre-aligned period", period(2));
    acceptance_check(g_edges[2].high == 3200, "centre-aligned high time", g_edges[2].high);
    acceptance_check(g_edges[0].overlaps + g_edges[1].overlaps == 0, "outputs high together",
                     g_edges[0].overlaps + g_edges[1].overlaps);

    g_pwm4_rises = 0;
    wait_ms(10);
    const uint32_t pwm4_rises = g_pwm4_rises;
    acceptance_check(pwm4_rises >= 19 && pwm4_rises <= 21, "channel 4 rising edges in 10 ms",
                     pwm4_rises);

    nw_pwm_dutycycle_set(PWM0_IDX, PWM_EN_MODE_EDGE_ALIGNED, 1000, 600);
    wait_ms(3);
    acceptance_check(g_edges[0].high == 9600 - kDeadClocks, "high time after the duty change",
                     g_edges[0].high);
    acceptance_check(period(0) == 16000, "period after the duty change", period(0));

    nw_pwm_stop(PWM0_IDX);
    wait_ms(1);
    const uint32_t rises = g_edges[0].rises;
    g_pwm4_rises = 0;
    wait_ms(3);
    acceptance_check(g_edges[0].rises == rises && nw_gpio_read_pin(kMainPin) == 0U,
                     "stopped channel 0 still moving", g_edges[0].rises - rises);
    acceptance_check(g_pwm4_rises >= 5, "channel 4 runs on", g_pwm4_rises);
    acceptance_end("pwm_channels");
}
