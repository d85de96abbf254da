/*
 * A device that arms its power key once (pin 6, high level) and then deep-sleeps in a loop, with
 * the kit's RTC_Handler on the RTC line; the board presses the key for 20 ms every 100 ms. It must
 * wake on the second press as on the first: two wakes with the key pressed, and no more than one
 * further wake per press (its release), never a storm while the key is held.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwr.h"

int main(void) {
    clock_init();
    app_uart_init();
    PWR_InitCfg_t sleep = {RTC_IRQn_WAKE, DEEP_SLEEP_MODE};
    nw_pwr_sleep_init(&sleep);
    nw_pwr_gpio_sleep_config();
    nw_pwr_pwrkey_init();
    nw_pwr_pwrkey_deepsleep_wake_config(6, DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL);

    uint32_t presses = 0;
    uint32_t wakes = 0;
    while (presses < 2U && wakes < 8U) {
        nw_deep_sleep();
        wakes = wakes + 1U;
        if (nw_gpio_read_pin(6) != 0U) {
            presses = presses + 1U;
        }
    }
    acceptance_check(presses == 2U, "woken by two presses", presses);
    acceptance_check(wakes <= 4U, "one wake per press and per release at most", wakes);
    acceptance_end("power_key_sleep_loop");
}
