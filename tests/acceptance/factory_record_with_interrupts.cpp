/*
 * The factory-record readers as an application calls them, with SysTick interrupts running, from
 * a flash whose main-array record copy is corrupt: the flash is identified, both readers fall back
 * to the security-register copy and return the values the board's record holds; a call with
 * interrupts masked returns with them masked, a call with them enabled returns with them enabled.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_fmc_spi.h"
#include "nw_drv_systick.h"

namespace {

volatile uint32_t g_ticks;

uint32_t primask() {
    uint32_t value;
    __asm__ volatile("mrs %0, primask" : "=r"(value));
    return value;
}

}  // namespace

extern "C" void systick_callback(void) {
    g_ticks = g_ticks + 1;
}

int main(void) {
    clock_init();
    app_uart_init();
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    uint32_t size = 0;
    uint16_t type = 0;
    const bool known = flash_size_and_type_get(&size, &type);
    acceptance_check(known && size == 524288U, "flash size", size);
    acceptance_check(type == 0x6085, "flash type", type);

    uint16_t adc = 0;
    acceptance_check(nw_adc_2v4_calibrate_read(&adc), "ADC value found", 0);
    acceptance_check(adc == 0x1234, "ADC value", adc);
    acceptance_check(primask() == 0, "interrupts enabled after the ADC read", primask());

    const uint8_t expected[6] = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
    uint8_t uid[6] = {};
    __disable_irq();
    const bool found = nw_unique_identification_read(uid);
    const uint32_t masked = primask();
    __enable_irq();
    acceptance_check(found, "identification found", 0);
    acceptance_check(masked == 1, "interrupts masked after a masked call", masked);
    uint32_t bad = 6;
    for (uint32_t i = 0; i < 6 && bad == 6; ++i) {
        bad = uid[i] == expected[i] ? 6 : i;
    }
    acceptance_check(bad == 6, "identification byte", bad);

    const uint32_t ticks = g_ticks;
    while (g_ticks < ticks + 2U) {
        __WFI();
    }
    acceptance_check(g_ticks > ticks, "SysTick ticks after the reads", g_ticks);
    acceptance_end("factory_record_with_interrupts");
}
