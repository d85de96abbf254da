/*
 * Data logger example: the kit used as a battery-powered product would use it.
 *
 * After the usual bring-up (clocks, console on UART0) the RC 32 kHz oscillator is calibrated in
 * hardware, the sample log in the serial flash on SPI0 is opened (see sample_log.h), and the
 * RTC's second tick is set up as the one wake source of deep sleep. Then, once a second:
 *   - ADC channel 12 (pin 2) is read with the blocking read (trimmed mean of 16 conversions);
 *   - the sample is appended to the log and printed as "sample N: M mV", N counting on across
 *     resets from what the log keeps;
 *   - the watchdog (external 32 kHz variant, 4.1 s time-out, whole-chip reset) is kicked;
 *   - the chip goes back to deep sleep until the next tick.
 * Console lines:
 *   f_lfclk: N
 *   log: N samples kept        (or "log: no flash on the SPI bus, samples go to the console only")
 *   sample N: M mV             (once a second)
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_adc.h"
#include "nw_drv_calib.h"
#include "nw_drv_pwr.h"
#include "nw_drv_rtc.h"
#include "nw_drv_wdt.h"
#include "nw_reg_uart.h"
#include "sample_log.h"

namespace {

constexpr uint8_t kLogSpi = 0;
constexpr uint32_t kRefMillivolts = 3300;
constexpr uint32_t kFullScale = 4095;
constexpr uint32_t kConsoleDrainPolls = 20000;

volatile uint32_t g_seconds;

void start_adc() {
    ADC_InitCfg_t adc = {};
    adc.RefVol = ADC_REF_VOL_3_3V;
    adc.Freq = ADC_FREQ_1M;
    adc.SampEdge = ADC_SAMPEDGE_RISE;
    nw_adc_init(&adc);
    nw_adc_channel_gpio_config(ADC_CH12_PIN2);
}

void start_watchdog() {
    WDT_InitCfg_t wdt = {WDT_CLK_32K_RESET_MODE0_4096MS, WDT_WORK_MODE0, WDT_WORK_32K};
    nw_ext32k_wdt_init(&wdt);
    nw_ext32k_wdt_start();
}

// The RTC counts seconds on the calibrated RC oscillator; its second tick is the wake-up.
void start_second_tick() {
    RTC_InitCfg_t rtc = {};
    rtc.DateLimit.HourLimit = 23;
    rtc.DateLimit.MinLimit = 59;
    rtc.DateLimit.SecLimit = 59;
    rtc.SecIT_Enable = true;
    nw_rtc_init(&rtc);
    PWR_InitCfg_t sleep = {RTC_IRQn_WAKE, DEEP_SLEEP_MODE};
    nw_pwr_sleep_init(&sleep);
    NVIC_EnableIRQ(RTC_IRQn);
    nw_rtc_start();
}

void take_sample() {
    const uint32_t sequence = sample_log_next_sequence();
    uint16_t code = 0xFFFF;  // left so by a conversion that timed out
    nw_adc_start_get_value(ADC_CH12_PIN2, &code);
    if (code > kFullScale) {
        printf("sample %lu: no reading\n", static_cast<unsigned long>(sequence));
        return;
    }
    const uint16_t millivolts =
        static_cast<uint16_t>((code * kRefMillivolts + kFullScale / 2) / kFullScale);
    sample_log_append(millivolts, code);
    printf("sample %lu: %u mV\n", static_cast<unsigned long>(sequence),
           static_cast<unsigned>(millivolts));
}

// Deep sleep stops the UART's clock: the line's last characters leave first.
void drain_console() {
    for (uint32_t polls = 0; polls < kConsoleDrainPolls && uart_usr__busy__getf(0) != 0U; ++polls) {
    }
}

}  // namespace

extern "C" uint8_t Sec_Callback(void) {
    g_seconds = g_seconds + 1;
    return 0;
}

int main(void) {
    clock_init();
    app_uart_init();
    nw_rc32k_calib_by_hw();
    sample_log_open(kLogSpi);
    start_adc();
    start_watchdog();
    start_second_tick();
    for (;;) {
        take_sample();
        nw_wdt_reload();
        drain_console();
        const uint32_t seen = g_seconds;
        while (g_seconds == seen) {
            nw_deep_sleep();
        }
    }
}
