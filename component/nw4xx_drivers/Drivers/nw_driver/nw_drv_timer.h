/**
 * @file
 * General timer driver: TIMER0-TIMER3 as periodic (cycle) or one-shot (single) interval timers
 * with a period in microseconds, converted to ticks of the clock source and divider chosen at
 * initialisation. Each expiry calls the timer's entry of timer_n_callback from its interrupt
 * (TIMER0_IRQn..TIMER3_IRQn, lines 5-8), which nw_timer_start enables.
 *
 * Periods convert without overflow: a period longer than the 32-bit load register can hold loads
 * 0xFFFFFFFF, and one shorter than TIMER_MIN_TLC_VAL ticks loads TIMER_MIN_TLC_VAL. A reg_idx
 * above 3 touches no register.
 */
#ifndef NW_DRV_TIMER_H_
#define NW_DRV_TIMER_H_

#include <stdint.h>

#include "nw_drv_calib.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

/** General timers: TIMER0_IDX to TIMER3_IDX. */
#define TIMER_NUM 4

/** Clock source, in the timer's timer_clksel field. The value 2 is not used. */
typedef enum {
    TIMER_CLK_SRC_32M_DIV = 0, /**< 32 MHz through timer_clk0_div */
    TIMER_CLK_SRC_32K_DIV = 1, /**< 32 kHz through timer_clk1_div */
    TIMER_CLK_SRC_32K = 3      /**< 32 kHz undivided */
} TIMER_SrcClkTypeDef;

/** Divider field value n, written to both dividers. The period conversion counts a value n as
 * division by 2 x (n + 1), with the rate truncated to a whole number of ticks per 100 ns (32 MHz
 * path) or per 100 us (32 kHz path): 16, 8, 5.3, 4, 3.2, 2.6, 2.2, 2.0, 1.7, 1.6 ticks per us for
 * n = 0..9 on the 32 MHz path. */
typedef enum {
    TIMER_DIV_CLK_16MHzOr16K = 0,
    TIMER_DIV_CLK_8MHzOr8K = 1,
    TIMER_DIV_CLK_4MHzOr4K = 2,
    TIMER_DIV_CLK_2MHzOr2K = 3,
    TIMER_DIV_CLK_1MHzOr1K = 4,
    TIMER_DIV_CLK_500KHzOr500 = 5,
    TIMER_DIV_CLK_250KHzOr250 = 6,
    TIMER_DIV_CLK_125KHzOr125 = 7,
    TIMER_DIV_CLK_62500HzOr62_5 = 8,
    TIMER_DIV_CLK_32000Hz = 9
} Timer_DivClkTypeDef;

/** Counting mode of a general timer. */
typedef enum {
    TIMER_MODE_SINGLE = 0, /**< one period, then stopped */
    TIMER_MODE_CYCLE = 1   /**< reloads and counts again after each period */
} Timer_ModeTypeDef;

/** Smallest period the driver loads, in timer ticks. */
#define TIMER_MIN_TLC_VAL 0x04U
/** Values of the timer's TCR fields tim (interrupt) and tes (enable): 1 sets, 0 clears. @{ */
#define TIMER_TCR_TIM_DISABLE 0
#define TIMER_TCR_TIM_ENABLE 1
#define TIMER_TCR_TES_ENABLE 1
#define TIMER_TCR_TES_DISABLE 0
/** @} */

/** Ticks of a period of `us` microseconds, as a 64-bit count (before the driver's limits). @{ */
#define TIMER_CLKSRC_32M_DIV_CAL(us, div) \
    ((uint64_t)((32000000UL / (2UL * ((uint32_t)(div) + 1UL))) / 100000UL) * (us) / 10UL)
#define TIMER_CLKSRC_32K_DIV_CAL(us, div) \
    ((uint64_t)((32000UL / (2UL * ((uint32_t)(div) + 1UL))) / 100UL) * (us) / 10000UL)
#define TIMER_CLKSRC_32K_CAL(us) ((uint64_t)(CLOCK_RC_LFCLK_IN_32K / 1000UL) * (us) / 1000UL)
/** @} */

/** Configuration (8 bytes); the period is given to nw_timer_set_value. */
typedef struct {
    uint8_t timer_src_clk; /**< TIMER_SrcClkTypeDef */
    uint8_t timer_div_clk; /**< Timer_DivClkTypeDef */
    uint8_t timer_mode;    /**< Timer_ModeTypeDef */
    uint32_t ticks;        /**< not read by the driver */
} Timer_InitCfg_t;

/** Interrupt callback of a general timer; called with a null context. */
typedef void (*timer_handler_callback)(void *context);

/** Called with a null context on each interrupt of timer n; initially the weak timer<n>_callback.
 * A null entry is skipped (the interrupt is still cleared). */
extern timer_handler_callback timer_n_callback[TIMER_NUM];

/** Initial callback of TIMER0 (TIMER1, TIMER2, TIMER3): weak and empty, for the application to
 * replace. @{ */
void timer0_callback(void *context);
void timer1_callback(void *context);
void timer2_callback(void *context);
void timer3_callback(void *context);
/** @} */

/** Clocks the timers, sets the timer's clock source and both dividers, and leaves it stopped in
 * the given mode. */
void nw_timer_init(uint8_t reg_idx, Timer_InitCfg_t *init_cfg);
/** Stops the timer and loads the period; nw_timer_start starts it. */
void nw_timer_set_value(uint8_t reg_idx, uint32_t us);
/** Enables the timer's interrupt line and its interrupt, and starts it. */
void nw_timer_start(uint8_t reg_idx);
/** Stops the timer (tes <- 0); its period is kept. */
void nw_timer_stop(uint8_t reg_idx);

/** Ticks of `us` microseconds at the clock the timer was set up with, from TIMER_MIN_TLC_VAL to
 * 0xFFFFFFFF. An unknown clock source or timer gives TIMER_MIN_TLC_VAL. */
uint32_t nw_timer_us_to_ticks(uint8_t reg_idx, uint32_t us);

/** Interrupt of TIMER0 (TIMER1, TIMER2, TIMER3): the read of the timer's interrupt register clears
 * it, then the timer's entry of timer_n_callback is called. @{ */
void TIMER0_Handler(void);
void TIMER1_Handler(void);
void TIMER2_Handler(void);
void TIMER3_Handler(void);
/** @} */

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_TIMER_H_ */
