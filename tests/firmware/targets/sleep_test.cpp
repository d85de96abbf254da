/*
 * Sleep test images: bring the console up like the examples, set the sleep mode and the wake
 * sources (GPIO and RTC lines), park the pins, arm one wake pin, print "sleeping", sleep with the
 * flash powered down, then print "woke <R> pin <L>" (R: wake-handler runs so far, L: the wake
 * pin's level), wait 5 ms with the pin still at its wake level and print "after <R>".
 * The case is chosen when the image is built (SLEEP_TEST_CASE):
 *   1  light sleep (nw_sleep), a rising edge on GPIO pin 5
 *   2  deep sleep (nw_deep_sleep), a rising edge on GPIO pin 5
 *   3  flash-only sleep (nw_pwr_cpu_sleep_enter), a rising edge on GPIO pin 5
 *   4  light sleep, power-key pin 6 at its high wake level
 *   5  deep sleep, power-key pin 6 at its high wake level
 * The handlers live in flash: they run only once the restore has woken the flash.
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwr.h"
#include "nw_drv_systick.h"

namespace {

constexpr uint8_t kGpioPin = 5;
constexpr uint8_t kPowerKeyPin = 6;
volatile uint32_t g_runs;

#if SLEEP_TEST_CASE == 1 || SLEEP_TEST_CASE == 4
constexpr uint32_t kMode = LIGHT_SLEEP_MODE;
void enter_sleep() {
    nw_sleep();
}
#elif SLEEP_TEST_CASE == 2 || SLEEP_TEST_CASE == 5
constexpr uint32_t kMode = DEEP_SLEEP_MODE;
void enter_sleep() {
    nw_deep_sleep();
}
#elif SLEEP_TEST_CASE == 3
constexpr uint32_t kMode = LIGHT_SLEEP_MODE;
void enter_sleep() {
    nw_pwr_cpu_sleep_enter();
}
#else
#error "SLEEP_TEST_CASE must be 1 to 5"
#endif

constexpr bool kPowerKey = SLEEP_TEST_CASE >= 4;
constexpr uint8_t kWakePin = kPowerKey ? kPowerKeyPin : kGpioPin;

}  // namespace

extern "C" {

void gpio_intr_callback(uint64_t intr_sta) {
    if ((intr_sta >> kGpioPin) & 1U) {
        g_runs = g_runs + 1;
    }
}

// The RTC line is shared; only the power key is armed here. Acknowledging the latch turns the
// detection to wait for the key's release, so the key still held does not bring the handler back.
void RTC_Handler(void) {
    if (nw_pwr_pwrkey_intr_clear() != 0U) {
        g_runs = g_runs + 1;
    }
}

}  // extern "C"

int main(void) {
    clock_init();
    app_uart_init();
    PWR_InitCfg_t config = {GPIO_IRQn_WAKE | RTC_IRQn_WAKE, kMode};
    nw_pwr_sleep_init(&config);
    nw_pwr_gpio_sleep_config();
    if (kPowerKey) {
        nw_pwr_pwrkey_init();
        nw_pwr_pwrkey_deepsleep_wake_config(kPowerKeyPin, DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL);
    } else {
        nw_pwr_gpio_lightsleep_wake_config(kGpioPin, RIS_EDGE_INT);
    }
    printf("sleeping\n");
    enter_sleep();
    printf("woke %u pin %u\n", static_cast<unsigned>(g_runs),
           static_cast<unsigned>(nw_gpio_read_pin(kWakePin)));
    delay_ms(5);
    printf("after %u\n", static_cast<unsigned>(g_runs));
    for (;;) {
    }
}
