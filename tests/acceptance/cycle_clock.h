/*
 * SysTick as a free-running clock of core cycles for the acceptance applications that time rates:
 * a 24-bit down-counter without interrupt, so intervals up to 2^24 cycles (0.52 s at 32 MHz) are
 * measured exactly. Delays of nw_drv_systick reprogram SysTick: start the clock again after one.
 */
#ifndef CYCLE_CLOCK_H_
#define CYCLE_CLOCK_H_

#include <stdint.h>

#include "nw40xx.h"

static inline void cycle_clock_start(void) {
    SysTick->LOAD = 0xFFFFFFU;
    SysTick->VAL = 0U;
    SysTick->CTRL = SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_ENABLE_Msk;
}

/* A reading of the clock; it counts down. */
static inline uint32_t cycle_clock_now(void) {
    return SysTick->VAL;
}

/* Core cycles from the reading `then` to now. */
static inline uint32_t cycle_clock_since(uint32_t then) {
    return (then - cycle_clock_now()) & 0xFFFFFFU;
}

#endif /* CYCLE_CLOCK_H_ */
