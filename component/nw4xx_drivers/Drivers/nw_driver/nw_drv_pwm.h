/**
 * @file
 * PWM driver: the six PWM channels PWM0-PWM5 (frequency, duty, complementary output with dead
 * time, low-power mode), the three input-capture channels and the brake logic of the PWM block,
 * and the six PWM timers.
 *
 * The block's clock is started once, by the first nw_pwm_init or nw_pwm_timer_init after start-up
 * (or after nw_pwm_timer_deinit): that call's source and divider program CPR_PWM_CLK_CTL, later
 * ones leave it alone. Capture and brake do not clock the block: a channel or PWM timer must have
 * been initialised first. PWM_IRQn is the application's to enable in the NVIC.
 *
 * Values the hardware cannot hold are not cut silently: a zero or oversized count, a zero
 * frequency or a duty beyond the cycle is refused or clamped, with a line on the console.
 */
#ifndef NW_DRV_PWM_H_
#define NW_DRV_PWM_H_

#include <stdbool.h>
#include <stdint.h>

#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Clock and channels ------------------------------------------------------------------- */

/** Clock source of the PWM block (CPR_PWM_CLK_CTL.pwm_clksel). */
typedef enum {
    PWM_CLK_SRC_32M_DIV = 0, /**< high-frequency clock through the divider */
    PWM_CLK_SRC_32K_DIV = 1, /**< low-frequency clock through the divider */
    PWM_CLK_SRC_32K = 4      /**< low-frequency clock, undivided */
} PWM_ClkSrc_TypeDef;

/** Divider value d of CPR_PWM_CLK_CTL: the source is divided by PWM_CLK_DIV_CAL(d) = 2 x (d + 1).
 */
typedef enum {
    PWM_CLK_DIV0 = 0,
    PWM_CLK_DIV1 = 1,
    PWM_CLK_DIV3 = 3,
    PWM_CLK_DIV7 = 7,
    PWM_CLK_DIV15 = 15,
    PWM_CLK_DIV31 = 31,
    PWM_CLK_DIV63 = 63,
    PWM_CLK_DIV127 = 127,
    PWM_CLK_DIV255 = 255
} PWM_ClkDiv_TypeDef;

/** The division 2 x (div + 1) of divider value div. */
#define PWM_CLK_DIV_CAL(div) (2U * ((uint32_t)(div) + 1U))
/** Highest output frequency of a channel: pwm_clk over the counts of one cycle. */
#define PWM_FREQ_MAX_CAL(pwm_clk, dutycycle_acc) ((pwm_clk) / ((dutycycle_acc)*1U))
/** Output frequency of a channel whose counts last period + 1 PWM clocks each. */
#define PWM_FREQ_CAL(pwm_clk, dutycycle_acc, period) \
    ((pwm_clk) / ((dutycycle_acc) * ((uint32_t)(period) + 1U)))

/** Counting mode (PWM_EN.mode). @{ */
#define PWM_EN_MODE_EDGE_ALIGNED 3
#define PWM_EN_MODE_CENTER_ALIGNED 2
/** @} */

/** What starts a channel (PWM_EN.en_sel): its own en bit, or pwm_en_all of channel 0. @{ */
#define PWM_EN_SEL_SELF 0
#define PWM_EN_SEL_ALL 1
/** @} */

/** Bit values of PWM_UP (update), PWM_EN (en, pwm_en_all, sleep_en) and of the low-power count
 * direction: 1 sets the bit, 0 clears it. @{ */
#define PWM_UP_UPDATE_ENABLE 1
#define PWM_UP_UPDATE_DISABLE 0
#define PWM_EN_ENABLE 1
#define PWM_EN_DISABLE 0
#define PWM_EN_ALL_ENABLE 1
#define PWM_EN_ALL_DISABLE 0
#define PWM_ALL_ENABLE PWM_EN_ALL_ENABLE
#define PWM_ALL_DISABLE PWM_EN_ALL_DISABLE
#define PWM_EN_SLEEP_EN_ENABLE 1
#define PWM_EN_SLEEP_EN_DISABLE 0
#define PWM_SLEEP_COUNT_DIRECTION_UP 1
#define PWM_SLEEP_COUNT_DIRECTION_DOWN 0
/** @} */

/** Dead time of the complementary output: value + 1 PWM clocks. @{ */
#define PWM_COMP_TIME_PWMCOMPTIME_Pos 0
#define PWM_COMP_TIME_PWMCOMPTIME_Msk 0xFF
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_1CLK 0
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_2CLK 1
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_3CLK 2
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_4CLK 3
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_5CLK 4
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_6CLK 5
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_7CLK 6
#define PWM_COMP_TIME_PWMCOMPTIME_VAL_8CLK 7
/** @} */

/** Largest DutyCycleAcc per mode: the cycle length goes into a 16-bit field, edge-aligned as
 * DutyCycleAcc - 1. @{ */
#define PWM_DUTYCYCLE_ACC_MAX_EDGE 65536UL
#define PWM_DUTYCYCLE_ACC_MAX_CENTER 65535UL
/** @} */

/** Whether a block's one-time set-up (the PWM clock start-up) has run. */
typedef enum { STATE_UNINITIALIZED = 0, STATE_INITIALIZED = 1 } norvx_drv_state_t;

/** Channel configuration (20 bytes); the 1-byte fields hold the enumerations and values above. */
typedef struct {
    uint8_t SrcClk;          /**< PWM_ClkSrc_TypeDef; used by the first initialisation only */
    uint8_t Mode;            /**< PWM_EN_MODE_EDGE_ALIGNED or PWM_EN_MODE_CENTER_ALIGNED */
    uint32_t DutyCycleAcc;   /**< counts in one cycle: 1 to 65536 (edge) or 65535 (centre) */
    uint32_t DutyCycle;      /**< counts of the cycle that make up the duty, at most DutyCycleAcc */
    uint8_t SrcEnable;       /**< PWM_EN_SEL_SELF or PWM_EN_SEL_ALL */
    uint8_t Period;          /**< each count lasts Period + 1 PWM clocks */
    uint8_t DivClk;          /**< PWM_ClkDiv_TypeDef; used by the first initialisation only */
    uint8_t OutputPin;       /**< GPIO of the output */
    uint8_t OutputInvertPin; /**< GPIO of the complementary output (channels 0-3) */
    uint8_t InvertDelay;     /**< dead time, PWM_COMP_TIME_PWMCOMPTIME_VAL_* */
    bool InvertEnable;       /**< complementary output on */
} PWM_InitCfg_t;

/** STATE_INITIALIZED once the block's clock has been started; cleared by nw_pwm_timer_deinit. */
extern uint32_t pwm_clk_init_state;

/**
 * Sets up channel reg_idx (0-5) and leaves it stopped: clock start-up (first use only), output
 * pins, en_sel, mode and duty, PWM_PERIOD, complementary output and dead time. Prints the output
 * frequency that the clock in CPR_PWM_CLK_CTL gives ("pwm_freq_to_period,line=207,set freq=...");
 * for a clock source or mode without a defined frequency it says so instead. A DutyCycleAcc of 0
 * or beyond the mode's maximum is refused with a console line, before any register is touched.
 */
void nw_pwm_init(uint8_t reg_idx, PWM_InitCfg_t *init_cfg);
/**
 * Mode and duty of channel reg_idx, taken over by the update write to PWM_UP; may be called on a
 * running channel. A dutycycle above dutycycle_acc is clamped to it (and to 65535, the field's
 * limit), with a console line; a dutycycle_acc of 0 or beyond the mode's maximum is refused and
 * nothing is written. A mode other than 2 or 3 changes nothing but still writes the update.
 */
void nw_pwm_dutycycle_set(uint8_t reg_idx, uint8_t mode, uint32_t dutycycle_acc,
                          uint32_t dutycycle);
/**
 * Routes the output (and, with InvertEnable, the complementary output) of channel reg_idx as a
 * pulled-down output: channels 0 and 1 on any pin through the function select (multiplexer 1 on
 * pins 11-13, which their complementary output takes too), channel 2 on pin 12 and 3 on pin 13
 * (multiplexer 3), 4 on pin 0 and 5 on pin 1 (multiplexer 2), these four with function GPIO_Dx so
 * that the multiplexer's choice stands; complementary outputs of channels 0-3 on any pin. A main
 * output the channel cannot reach is reported on the console and left unrouted.
 */
void pwm_pin_set(uint8_t reg_idx, PWM_InitCfg_t *pwm_cfg);
/** What starts channel reg_idx (PWM_EN.en_sel): PWM_EN_SEL_SELF or PWM_EN_SEL_ALL. */
void pwm_src_enable_set(uint8_t reg_idx, uint8_t src_enable);
/** Starts channel reg_idx (PWM_EN.en <- 1). */
void nw_pwm_start(uint8_t reg_idx);
/** Stops channel reg_idx (PWM_EN.en <- 0). */
void nw_pwm_stop(uint8_t reg_idx);
/** Starts every channel set up with PWM_EN_SEL_ALL (pwm_en_all of channel 0 <- 1). */
void nw_pwm_start_all(void);
/** Stops every channel set up with PWM_EN_SEL_ALL (pwm_en_all of channel 0 <- 0). */
void nw_pwm_stop_all(void);
/** Keeps channel reg_idx counting while the chip sleeps (PWM_EN.sleep_en <- 1). */
void nw_pwm_lowpower_enable(uint8_t reg_idx);
/** Stops channel reg_idx from counting while the chip sleeps (PWM_EN.sleep_en <- 0). */
void nw_pwm_lowpower_disable(uint8_t reg_idx);
/** Count direction of channel reg_idx while the chip sleeps: PWM_SLEEP_COUNT_DIRECTION_UP or
 * PWM_SLEEP_COUNT_DIRECTION_DOWN. */
void nw_pwm_lowpower_countdirection_set(uint8_t reg_idx, uint32_t direction);

/* ---- Capture and brake -------------------------------------------------------------------- */

/** Brake inputs: input k (on GPIO 4, 5, 6) acts on channels 2k and 2k + 1. @{ */
#define PWM_BRK0_ENABLE_ENABLE 0x01
#define PWM_BRK1_ENABLE_ENABLE 0x02
#define PWM_BRK2_ENABLE_ENABLE 0x04
#define PWM_BRK0_ENABLE_DISABLE 0
#define PWM_BRK1_ENABLE_DISABLE 0
#define PWM_BRK2_ENABLE_DISABLE 0
#define PWM_BRK0_MASK_ENABLE 0x01
#define PWM_BRK1_MASK_ENABLE 0x02
#define PWM_BRK2_MASK_ENABLE 0x04
#define PWM_BRK0_MASK_DISABLE 0
#define PWM_BRK1_MASK_DISABLE 0
#define PWM_BRK2_MASK_DISABLE 0
#define PWM_BRK0_INV_ENABLE 0x01
#define PWM_BRK1_INV_ENABLE 0x02
#define PWM_BRK2_INV_ENABLE 0x04
#define PWM_BRK0_INV_DISABLE 0
#define PWM_BRK1_INV_DISABLE 0
#define PWM_BRK2_INV_DISABLE 0
#define PWM_BRK0_HIGH_LEVEL PWM_BRK0_INV_DISABLE
#define PWM_BRK0_LOW_LEVEL PWM_BRK0_INV_ENABLE
#define PWM_BRK1_HIGH_LEVEL PWM_BRK1_INV_DISABLE
#define PWM_BRK1_LOW_LEVEL PWM_BRK1_INV_ENABLE
#define PWM_BRK2_HIGH_LEVEL PWM_BRK2_INV_DISABLE
#define PWM_BRK2_LOW_LEVEL PWM_BRK2_INV_ENABLE
#define PWM_BRK_SYNC_VALID 1
#define PWM_BRK_SYNC_INVALID 0
#define PWM_BRK_MODE_HARDWARE 0
#define PWM_BRK_MODE_SOFTWARE 1
#define PWM_BRK_DBC_EN_ENABLE 1
#define PWM_BRK_DBC_EN_DISABLE 0
#define PWM_BRK_DBC_STEP1 1
#define PWM_BRK_DBC_STEP2 2
#define PWM_BRK_DBC_STEP3 3
#define PWM_BRK_DBC_STEP4 4
#define PWM_BRK_DBC_STEP5 5
#define PWM_BRK_DBC_STEP6 6
#define PWM_BRK_DBC_STEP7 7
#define PWM_BRK_DBC_STEP8 8
#define PWM_BRK_DBC_STEP9 9
#define PWM_BRK_DBC_STEP10 10
#define PWM_BRK_BRK_CLEAR_EXIT 1
#define PWM_SIGNAL_BRK0_GPIO4 4
#define PWM_SIGNAL_BRK1_GPIO5 5
#define PWM_SIGNAL_BRK2_GPIO6 6
/** @} */

/** Capture channels, their signals, edges, prescalers, debounce steps, clock dividers and the
 * enable bits of CAP_TIM_CTL, values as the capture functions take them. @{ */
#define PWM_IC_CH0 0
#define PWM_IC_CH1 1
#define PWM_IC_CH2 2
#define PWM_CAPTURE_SIG_SEL_PWM_CAPTURE0 0
#define PWM_CAPTURE_SIG_SEL_PWM_CAPTURE1 1
#define PWM_CAPTURE_SIG_SEL_PWM_CAPTURE2 2
#define PWM_CAPTURE_SIG_SEL_PWM_BRK0 3
#define PWM_CAPTURE_SIG_SEL_PWM_BRK1 4
#define PWM_CAPTURE_SIG_SEL_PWM_BRK2 5
#define PWM_ICSIG_CAPTURE0 PWM_CAPTURE_SIG_SEL_PWM_CAPTURE0
#define PWM_ICSIG_CAPTURE1 PWM_CAPTURE_SIG_SEL_PWM_CAPTURE1
#define PWM_ICSIG_CAPTURE2 PWM_CAPTURE_SIG_SEL_PWM_CAPTURE2
#define PWM_CAPTURE_MODE_RISE 0
#define PWM_CAPTURE_MODE_FALL 1
#define PWM_CAPTURE_MODE_BOTH 2
#define PWM_CAPTURE_PSC_1 0
#define PWM_CAPTURE_PSC_2 1
#define PWM_CAPTURE_PSC_3 2
#define PWM_CAPTURE_DBC_STEP0 0
#define PWM_CAPTURE_DBC_STEP1 1
#define PWM_CAPTURE_DBC_STEP2 2
#define PWM_CAPTURE_DBC_STEP3 3
#define PWM_CAPTURE_DBC_STEP4 4
#define PWM_CAPTURE_DBC_STEP5 5
#define PWM_CAPTURE_DBC_STEP6 6
#define PWM_CAPTURE_DBC_STEP7 7
#define PWM_CAPTURE_DBC_STEP8 8
#define PWM_CAPTURE_DBC_STEP9 9
#define PWM_CAPTURE_DBC_STEP10 10
#define PWM_CAPTURE_DBC_STEP11 11
#define PWM_CAPTURE_DBC_STEP12 12
#define PWM_CAPTURE_CLK_DIV_VAL_0 0
#define PWM_CAPTURE_CLK_DIV_VAL_2 1
#define PWM_CAPTURE_CLK_DIV_VAL_3 2
#define PWM_CAPTURE_CLK_DIV_VAL_4 3
#define PWM_CAPTURE_CLK_DIV_VAL_5 4
#define PWM_CAPTURE_CLK_DIV_VAL_6 5
#define PWM_CAPTURE_CLK_DIV_VAL_7 6
#define PWM_CAPTURE_CLK_DIV_VAL_8 7
#define PWM_CAPTURE_CLK_DIV_VAL_9 8
#define PWM_CAPTURE_CLK_DIV_VAL_10 9
#define PWM_CAPTURE_CLK_DIV_VAL_11 10
#define PWM_CAPTURE_CLK_DIV_VAL_12 11
#define PWM_CAPTURE_CLK_DIV_VAL_13 12
#define PWM_CAPTURE_ENABLE 1
#define PWM_CAPTURE_DISABLE 0
#define PWM_CAPTURE_DBC_ENABLE 1
#define PWM_CAPTURE_DBC_DISABLE 0
#define PWM_CAPTURE_COMMON_CNT_ENABLE 1
#define PWM_CAPTURE_COMMON_CNT_DISABLE 0
#define PWM_CAPTURE_UPD_EN_ENABLE 1
#define PWM_CAPTURE_UPD_EN_DISABLE 0
#define PWM_CAPTURE_UPD0_EN_ENABLE 0x01
#define PWM_CAPTURE_UPD1_EN_ENABLE 0x02
#define PWM_CAPTURE_UPD2_EN_ENABLE 0x04
/** @} */
/** Pins of the capture inputs (the driver does not route them). @{ */
#define PWM_SIGNAL_CAPTURE0_GPIO3 3
#define PWM_SIGNAL_CAPTURE1_GPIO8 8
#define PWM_SIGNAL_CAPTURE2_GPIO9 9
/** @} */

/** A capture callback: called from PWM_Handler with a null context; its result is not used. */
typedef uint8_t (*pwm_handler_callback)(void *context);

/** The three capture callbacks; PWM_Handler calls them by name, not through this table. */
extern pwm_handler_callback pwm_n_callback[3];

/*
 * Brake, all in PWM_BREAK_CTL of channel 0's block. Each setter is one read-modify-write of its
 * field; values are cut to the field's width, so neighbouring fields never change.
 */
/** Arms the brake of channel reg_idx: bit 0, 1 or 2 of pwm_brk_enable for channels 0-1, 2-3 or
 * 4-5; other channels change nothing. */
void nw_pwm_brake_enable(uint8_t reg_idx);
/** Disarms the brake of channel reg_idx (the bit nw_pwm_brake_enable sets). */
void nw_pwm_brake_disable(uint8_t reg_idx);
/** The brake-valid flag (brk_sync): PWM_BRK_SYNC_VALID while a brake input is active. */
uint8_t nw_pwm_brake_signal_valid_get(void);
/** Masks brake inputs: PWM_BRKn_MASK_ENABLE bits, or-ed. */
void nw_pwm_brake_signal_mask_set(uint32_t mask);
/** Active level of the brake inputs: PWM_BRKn_LOW_LEVEL / PWM_BRKn_HIGH_LEVEL bits, or-ed. */
void nw_pwm_brake_signal_trigger_level_set(uint32_t level);
/** How the outputs leave the brake state: PWM_BRK_MODE_HARDWARE (when the input goes inactive) or
 * PWM_BRK_MODE_SOFTWARE (by nw_pwm_brake_clear). */
void nw_pwm_brake_recovery_mode_set(uint32_t mode);
/** The recovery mode (brk_mode) as PWM_BREAK_CTL holds it: PWM_BRK_MODE_HARDWARE or
 * PWM_BRK_MODE_SOFTWARE. */
uint8_t nw_pwm_brake_recovery_mode_get(void);
/** brk_dbc_en = debounce, then brk_dbc_step = step (two read-modify-writes). */
void nw_pwm_brake_debounce_set(uint32_t debounce, uint32_t step);
/** Leaves the brake state (software recovery). */
void nw_pwm_brake_clear(void);

/*
 * Capture channel ch (0-2); any other ch changes nothing (and nw_pwm_capture_val_get returns 0).
 * Each setter is one read-modify-write of CAP_TIM_CTL(ch) (PWM_CAP_TIM_INT_EN for the interrupt
 * pair) with the value cut to its field.
 */
/** Starts capture channel ch (0-2). */
void nw_pwm_capture_enable(uint8_t ch);
/** Stops capture channel ch (0-2). */
void nw_pwm_capture_disable(uint8_t ch);
/** Enables the capture interrupt of channel ch (0-2) in PWM_CAP_TIM_INT_EN. */
void nw_pwm_capture_enable_it(uint8_t ch);
/** Disables the capture interrupt of channel ch (0-2). */
void nw_pwm_capture_disable_it(uint8_t ch);
/** The signal channel ch (0-2) captures: PWM_CAPTURE_SIG_SEL_*. */
void nw_pwm_capture_signal_set(uint8_t ch, uint32_t signal);
/** Debounces the input of capture channel ch (0-2): dbc_en = 1, then dbc_step = step
 * (PWM_CAPTURE_DBC_STEP*). */
void nw_pwm_capture_debounce_enable(uint8_t ch, uint32_t step);
/** Turns the debounce of capture channel ch (0-2) off: dbc_en = 0, then dbc_step = step. */
void nw_pwm_capture_debounce_disable(uint8_t ch, uint32_t step);
/** The edge channel ch (0-2) captures on: PWM_CAPTURE_MODE_RISE, _FALL or _BOTH. */
void nw_pwm_capture_edge_set(uint8_t ch, uint32_t edge);
/** Prescaler of capture channel ch (0-2): PWM_CAPTURE_PSC_*, one capture every 1, 2 or 3 edges. */
void nw_pwm_capture_psc_set(uint8_t ch, uint32_t psc);
/** Starts the counter of capture channel ch (0-2). */
void nw_pwm_capture_counter_enable(uint8_t ch);
/** Stops the counter of capture channel ch (0-2). */
void nw_pwm_capture_counter_disable(uint8_t ch);
/** The count captured last by channel ch (0-2); 0 for any other ch. */
uint16_t nw_pwm_capture_val_get(uint8_t ch);

/** PWM interrupt: clears the capture events it read, then calls the callbacks of channels 0, 1, 2
 * whose events were pending, in that order, with a null context. */
void PWM_Handler(void);
/** Capture event of channel 0 (called by PWM_Handler). Weak, returning 0: an application defines
 * its own to receive the events. */
uint8_t pwm_capture_ch0_callback(void *context);
/** Capture event of channel 1, like pwm_capture_ch0_callback. */
uint8_t pwm_capture_ch1_callback(void *context);
/** Capture event of channel 2, like pwm_capture_ch0_callback. */
uint8_t pwm_capture_ch2_callback(void *context);

/* ---- PWM timers ---------------------------------------------------------------------------- */

/** Mode of a PWM timer (PWM_Timer_InitCfg_t.timer_mode): free-running or user-defined. @{ */
#define PWM_TIMER_MODE_FREE_RUNNING 0
#define PWM_TIMER_MODE_USER_DEFINED 1
/** @} */
/** Largest low (16-bit) and high (12-bit) counts of a PWM timer. @{ */
#define PWM_TIMER_LOW_CNT_MAX 0xFFFFU
#define PWM_TIMER_HIGH_CNT_MAX 0x0FFFU
/** @} */

/** PWM timers as bits, one per timer, as the block's timer enable and status registers hold them.
 */
typedef enum pwm_timer_number {
    PWM_NO_TIMER = 0,
    PWM_TIMER_1 = 1,
    PWM_TIMER_2 = 2,
    PWM_TIMER_3 = 4,
    PWM_TIMER_4 = 8,
    PWM_TIMER_5 = 16,
    PWM_TIMER_6 = 32,
    PWM_ALL_TIMER = 63
} ePWM_Timer_Num;

/** PWM timer configuration (6 bytes). */
typedef struct {
    uint8_t src_clk;             /**< PWM_ClkSrc_TypeDef, for the clock start-up */
    uint8_t clk_div;             /**< PWM_ClkDiv_TypeDef, for the clock start-up */
    uint8_t timer_0to100_pwm_en; /**< timer_on10opwm_en */
    uint8_t timer_pwm_en;        /**< timer_pwm */
    uint8_t timer_int_mask_en;   /**< timer_int_mask */
    uint8_t timer_mode;          /**< PWM_TIMER_MODE_* */
} PWM_Timer_InitCfg_t;

/**
 * Sets up PWM timer reg_idx (0-5; an operation on one timer ignores a reg_idx above 5): the clock
 * start-up (first use only), then the timer configured and left stopped.
 */
void nw_pwm_timer_init(uint8_t reg_idx, PWM_Timer_InitCfg_t *init_cfg);
/** Stops the bus clock of the whole PWM block (channels and capture too) and marks the clock
 * uninitialised, so that the next initialisation starts it again. */
void nw_pwm_timer_deinit(uint8_t reg_idx);
/**
 * The period shared by all six timers (reg_idx is not used): the PWM clock that CPR_PWM_CLK_CTL
 * selects over freq, in timer clocks. A freq of 0, or one above the PWM clock, is refused with a
 * console line and leaves the period as it was.
 */
void nw_pwm_timer_set_freq(uint8_t reg_idx, uint32_t freq);
/**
 * Splits the period into high = period x dutycycle / 100 and low = period - high counts and
 * writes them. dutycycle is clamped to 0-100 %; a high count above 4095 or a low count above
 * 65535 is clamped to its field, with a console line.
 */
void nw_pwm_timer_set_dutycycle(uint8_t reg_idx, double dutycycle);
/** The high count of PWM timer reg_idx; above 4095 it is clamped to 4095, with a console line. */
void nw_pwm_timer_set_high_cnt(uint8_t reg_idx, uint16_t high_cnt);
/** The low count of PWM timer reg_idx (16 bits). */
void nw_pwm_timer_set_low_cnt(uint8_t reg_idx, uint16_t low_cnt);
/** Starts PWM timer reg_idx. */
void nw_pwm_timer_start(uint8_t reg_idx);
/** Stops PWM timer reg_idx. */
void nw_pwm_timer_stop(uint8_t reg_idx);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_PWM_H_ */
