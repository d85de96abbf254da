/*
 * GPIO example: a button on pin 4 (to ground, with the pin's pull-up) toggles an LED on pin 7.
 * Each press is a falling edge that raises the GPIO interrupt; its callback toggles the LED and
 * counts the press, and the foreground, woken from WFI, reports it on the console.
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_gpio.h"

namespace {

constexpr uint8_t kButtonPin = 4;
constexpr uint8_t kLedPin = 7;

volatile uint32_t presses;

}  // namespace

extern "C" void gpio_intr_callback(uint64_t intr_sta) {
    if ((intr_sta >> kButtonPin) & 1U) {
        nw_gpio_toggle_pin(kLedPin);
        presses = presses + 1;
    }
}

int main(void) {
    clock_init();
    app_uart_init();
    GPIO_InitCfg_t led = {kLedPin, GPIO_Mux0, GPIO_Dx, GPIO_DIR_OUTPUT, GPIO_NOPULL, NOT_INT};
    nw_gpio_init(&led);
    nw_gpio_write_pin(kLedPin, GPIO_PIN_RESET);
    GPIO_InitCfg_t button = {kButtonPin,     GPIO_Mux0,   GPIO_Dx,
                             GPIO_DIR_INPUT, GPIO_PULLUP, FAIL_EDGE_INT};
    nw_gpio_init(&button);
    NVIC_EnableIRQ(GPIO_IRQn);
    printf("gpio example: a press on pin %d toggles the LED on pin %d\n", kButtonPin, kLedPin);

    uint32_t reported = 0;
    for (;;) {
        __disable_irq();  // no press may come between the check and the sleep
        if (reported == presses) {
            __WFI();  // a pending interrupt wakes the core even while masked
        }
        __enable_irq();
        for (; reported != presses; ++reported) {
            // The LED starts off: after an odd number of presses it is on.
            printf("press %lu: LED %s\n", static_cast<unsigned long>(reported + 1),
                   (reported + 1) % 2U != 0U ? "on" : "off");
        }
    }
}
