/*
 * PWM and ADC example. After the usual bring-up:
 *   - PWM channel 0 runs at 1 kHz with 25 % duty on pin 3, which is also capture input 0: the
 *     capture channel measures the channel's own period and high time from its edges;
 *   - capture channel 1 measures whatever square wave comes in on pin 8 (capture input 1);
 *   - PWM timer 0 runs at 10 kHz with 40 % duty (its output reaches no pin: on nwsim it is the
 *     internal signal PWM_TIMER0 of the waveform dump);
 *   - ADC channel 12 (pin 2) is read once with the blocking read (16 conversions, trimmed mean).
 * Lines:
 *   pwm0: period N us, high N us
 *   pin 8: N Hz            or   pin 8: no signal
 *   adc ch12: code N, N mV
 *   done
 * Captures come in through the PWM interrupt and the capture callbacks. The capture counters
 * count the 16 MHz PWM clock (32 MHz over 2) and wrap at 16 bits, so a period up to 4 ms (down
 * to 245 Hz) is measured.
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_adc.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwm.h"
#include "nw_drv_systick.h"

namespace {

constexpr uint32_t kCountsPerUs = 16;
constexpr uint32_t kRefMillivolts = 3300;

// Per capture channel: the counts at the last two rising edges and the last high time.
struct Edges {
    volatile uint16_t rise[2];
    volatile uint16_t high;  // counts from the latest rise to the fall after it
    volatile uint32_t rises;
    volatile bool has_high;
};
Edges g_edges[2];

void record(uint8_t ch, bool high) {
    Edges &e = g_edges[ch];
    const uint16_t count = nw_pwm_capture_val_get(ch);
    if (high) {
        e.rise[0] = e.rise[1];
        e.rise[1] = count;
        e.rises = e.rises + 1;
    } else {
        e.high = static_cast<uint16_t>(count - e.rise[1]);
        e.has_high = e.rises > 0;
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

}  // namespace

/* Both edges are captured; the pin's level after the edge tells which one it was. */
extern "C" uint8_t pwm_capture_ch0_callback(void *) {
    record(0, nw_gpio_read_pin(3) != 0);
    return 0;
}

extern "C" uint8_t pwm_capture_ch1_callback(void *) {
    record(1, nw_gpio_read_pin(8) != 0);
    return 0;
}

int main(void) {
    clock_init();
    app_uart_init();

    PWM_InitCfg_t pwm = {};
    pwm.SrcClk = PWM_CLK_SRC_32M_DIV;
    pwm.DivClk = PWM_CLK_DIV0;  // 16 MHz PWM clock
    pwm.Mode = PWM_EN_MODE_EDGE_ALIGNED;
    pwm.Period = 15;          // one count per microsecond
    pwm.DutyCycleAcc = 1000;  // 1 ms
    pwm.DutyCycle = 250;      // 25 %
    pwm.SrcEnable = PWM_EN_SEL_SELF;
    pwm.OutputPin = 3;
    nw_pwm_init(PWM0_IDX, &pwm);

    GPIO_InitCfg_t wave_in = {8, GPIO_Mux0, GPIO_Dx, GPIO_DIR_INPUT, GPIO_NOPULL, NOT_INT};
    nw_gpio_init(&wave_in);
    capture_both_edges(PWM_IC_CH0, PWM_ICSIG_CAPTURE0);
    capture_both_edges(PWM_IC_CH1, PWM_ICSIG_CAPTURE1);
    NVIC_EnableIRQ(PWM_IRQn);
    nw_pwm_start(PWM0_IDX);

    PWM_Timer_InitCfg_t timer = {};
    timer.src_clk = PWM_CLK_SRC_32M_DIV;  // the same PWM clock as the channel
    timer.clk_div = PWM_CLK_DIV0;
    timer.timer_0to100_pwm_en = 1;  // exact counts: 640 high and 960 low of 1600
    timer.timer_pwm_en = 1;
    timer.timer_mode = PWM_TIMER_MODE_USER_DEFINED;
    nw_pwm_timer_init(0, &timer);
    nw_pwm_timer_set_freq(0, 10000);
    nw_pwm_timer_set_dutycycle(0, 40.0);
    nw_pwm_timer_start(0);

    delay_ms(20);

    const Edges &own = g_edges[0];
    const uint16_t period = static_cast<uint16_t>(own.rise[1] - own.rise[0]);
    const uint16_t high = own.high;
    if (own.rises >= 2 && own.has_high) {
        printf("pwm0: period %u us, high %u us\n", static_cast<unsigned>(period / kCountsPerUs),
               static_cast<unsigned>(high / kCountsPerUs));
    } else {
        printf("pwm0: no signal\n");
    }

    const Edges &wave = g_edges[1];
    const uint16_t wave_period = static_cast<uint16_t>(wave.rise[1] - wave.rise[0]);
    if (wave.rises >= 2 && wave_period != 0) {
        printf("pin 8: %u Hz\n", static_cast<unsigned>(16000000U / wave_period));
    } else {
        printf("pin 8: no signal\n");
    }

    ADC_InitCfg_t adc = {};
    adc.RefVol = ADC_REF_VOL_3_3V;
    adc.Freq = ADC_FREQ_1M;
    adc.SampEdge = ADC_SAMPEDGE_RISE;
    nw_adc_init(&adc);
    nw_adc_channel_gpio_config(ADC_CH12_PIN2);
    uint16_t code = 0;
    nw_adc_start_get_value(ADC_CH12_PIN2, &code);
    printf("adc ch12: code %u, %u mV\n", static_cast<unsigned>(code),
           static_cast<unsigned>((code * kRefMillivolts + 2047U) / 4095U));

    printf("done\n");
    for (;;) {
    }
}
