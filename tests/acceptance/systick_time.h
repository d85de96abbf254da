/*
 * Virtual-time ruler of the acceptance applications: core cycles counted by SysTick as clock_init
 * leaves it (a 10 ms period), its interrupt switched on and its ticks counted. Header-only: an
 * application that includes it gets the strong systick_callback and must not define its own.
 */
#ifndef SYSTICK_TIME_H_
#define SYSTICK_TIME_H_

#include <stdint.h>

#include "nw40xx.h"
#include "nw_drv_clock.h"

static volatile uint32_t g_systick_periods;

#ifdef __cplusplus
extern "C" {
#endif
void systick_callback(void) {
    g_systick_periods = g_systick_periods + 1U;
}
#ifdef __cplusplus
}
#endif

/* Counts SysTick periods from now on (clock_init first). */
static inline void systick_time_start(void) {
    SysTick->CTRL |= SysTick_CTRL_TICKINT_Msk;
}

/* Core cycles since systick_time_start, read again if a period ends between the two reads. */
static inline uint64_t systick_time_now(void) {
    uint32_t periods;
    uint32_t value;
    do {
        periods = g_systick_periods;
        value = SysTick->VAL;
    } while (periods != g_systick_periods);
    const uint32_t load = SysTick->LOAD;
    return (uint64_t)periods * (load + 1U) + (load - value);
}

/* Core cycles in `ms` milliseconds. */
static inline uint64_t systick_time_ms(uint32_t ms) {
    return (uint64_t)nw_clock_hfclk_in_get() / 1000U * ms;
}

#endif /* SYSTICK_TIME_H_ */
