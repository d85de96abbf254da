#include "nw_drv_systick.h"

#include "nw40xx.h"
#include "nw_drv_clock.h"

extern "C" {

__WEAK void systick_callback(void) {}

void SysTick_Handler(void) {
    systick_callback();
}

void delay_us(uint32_t nus) {
    if (nus == 0U) {
        return;
    }
    const uint32_t unit = nw_systick_unit_get();
    SysTick->CTRL = 0U;
    SysTick->LOAD = nus * unit - unit + 1U;
    SysTick->VAL = 0U;
    SysTick->CTRL = SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_ENABLE_Msk;
    uint32_t temp;
    do {
        temp = SysTick->CTRL;
    } while ((temp & SysTick_CTRL_ENABLE_Msk) != 0U && (temp & SysTick_CTRL_COUNTFLAG_Msk) == 0U);
}

void delay_ms(uint32_t nms) {
    while (nms != 0U) {
        delay_us(1000U);
        --nms;
    }
}

}  // extern "C"
