/**
 * @file
 * SysTick delays: busy waits in microseconds and milliseconds on the Cortex-M0 SysTick timer,
 * clocked from the core clock. The driver also owns the SysTick exception vector.
 */
#ifndef NW_DRV_SYSTICK_H_
#define NW_DRV_SYSTICK_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** SysTick exception: calls systick_callback. */
void SysTick_Handler(void);

/** Weak, empty: an application running a periodic SysTick interrupt defines its own. */
void systick_callback(void);

/**
 * Busy-waits about `nus` microseconds: reprograms SysTick (reload (nus - 1) x unit + 1, interrupt
 * off) and polls its count flag. Returns at once for 0. The reload holds 24 bits: waits longer
 * than 2^24 / unit microseconds belong to delay_ms. SysTick is left running without its interrupt.
 */
void delay_us(uint32_t nus);

/** Busy-waits `nms` milliseconds as `nms` waits of 1000 us. */
void delay_ms(uint32_t nms);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_SYSTICK_H_ */
