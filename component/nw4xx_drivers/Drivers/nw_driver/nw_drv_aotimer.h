/**
 * @file
 * Always-on timer driver: AOTIMER0 and AOTIMER1 of the always-on domain, counting the 32 kHz
 * clock (taken as 32000 Hz), as periodic (cycle) or one-shot (single) interval timers with a
 * period in microseconds. Each expiry calls the timer's entry of aotimer_n_callback from its
 * interrupt (TIMER_AO0_IRQn 27, TIMER_AO1_IRQn 28), which nw_aotimer_start enables. They keep
 * counting in sleep and can wake the chip (nw_drv_pwr).
 *
 * A period converts to (32 x us) / 1000 ticks, at least AOTIMER_MIN_TLC_VAL, computed wide so
 * that every 32-bit period converts correctly. A reg_idx above 1 touches no register.
 */
#ifndef NW_DRV_AOTIMER_H_
#define NW_DRV_AOTIMER_H_

#include <stdint.h>

#include "nw_drv_calib.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

/** Always-on timers: AOTIMER0_IDX and AOTIMER1_IDX. */
#define AOTIMER_NUM 2

/** Counting mode of an always-on timer. */
typedef enum {
    AOTIMER_MODE_SINGLE = 0, /**< one period, then stopped */
    AOTIMER_MODE_CYCLE = 1   /**< reloads and counts again after each period */
} AOTimer_ModeTypeDef;

/** Smallest period the driver loads, in 32 kHz ticks. */
#define AOTIMER_MIN_TLC_VAL 0x04U
/** Values of the timer's TCR fields tim (interrupt) and tes (enable): 1 sets, 0 clears. @{ */
#define AOTIMER_TCR_TIM_DISABLE 0
#define AOTIMER_TCR_TIM_ENABLE 1
#define AOTIMER_TCR_TES_ENABLE 1
#define AOTIMER_TCR_TES_DISABLE 0
/** @} */

/** Ticks of a period of `us` microseconds, as a 64-bit count (before the minimum). */
#define AOTIMER_TICK_CAL(us) ((uint64_t)(CLOCK_RC_LFCLK_IN_32K / 1000UL) * (us) / 1000UL)

/** Configuration of an always-on timer (1 byte). */
typedef struct {
    uint8_t aotimer_mode; /**< AOTimer_ModeTypeDef */
} AOTimer_InitCfg_t;

/** Interrupt callback of an always-on timer; called with a null context. */
typedef void (*aotimer_handler_callback)(void *context);

/** Called with a null context on each interrupt of timer n; initially the weak
 * aotimer<n>_callback. A null entry is skipped (the interrupt is still cleared). */
extern aotimer_handler_callback aotimer_n_callback[AOTIMER_NUM];

/** Initial callback of AOTIMER0: weak and empty, for the application to replace. */
void aotimer0_callback(void *context);
/** Initial callback of AOTIMER1: weak and empty, for the application to replace. */
void aotimer1_callback(void *context);

/** Switches on the timers' common bus clock (once per program) and both timers' clocks, and
 * leaves the timer stopped in the given mode with no interrupt pending. */
void nw_aotimer_init(uint8_t reg_idx, AOTimer_InitCfg_t *init_cfg);
/** Stops the timer and loads the period; nw_aotimer_start starts it. */
void nw_aotimer_set_value(uint8_t reg_idx, uint32_t us);
/** Enables the interrupt line and the timer's interrupt, starts the timer and returns once its
 * enable bit reads back set (which takes a cycle of the 32 kHz clock; the timer must have been
 * clocked by nw_aotimer_init). */
void nw_aotimer_start(uint8_t reg_idx);
/** Stops the timer (tes <- 0); its period is kept. */
void nw_aotimer_stop(uint8_t reg_idx);

/** Ticks of `us` microseconds: (32 x us) / 1000, at least AOTIMER_MIN_TLC_VAL. */
uint32_t nw_aotimer_us_to_ticks(uint32_t us);

/** Interrupt of AOTIMER0 (and AOTIMER1): switch the timers' bus clock back to 32 MHz, clear the
 * interrupt, call back. @{ */
void AOTIMER0_Handler(void);
void AOTIMER1_Handler(void);
/** @} */

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_AOTIMER_H_ */
