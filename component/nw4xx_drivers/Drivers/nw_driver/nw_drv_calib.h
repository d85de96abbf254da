/**
 * @file
 * RC 32 kHz calibration: tunes the chip's 32 kHz RC oscillator by measuring it against the
 * high-frequency reference clock and writing a 14-bit adjustment code (0..0x3FFF) into the RC
 * calibrator of the RTC block. Three ways share one code:
 *  - nw_rc32k_calib_by_hw: a search driven by the hardware calibrator's window measurements, then
 *    the calibrator left tracking in hardware from the code found;
 *  - nw_rc32k_calib_by_soft / nw_rc32k_soft_calib_start: blocking measurements of the frequency
 *    timer with software corrections;
 *  - nw_rc32k_soft_calib_enable: one background measurement whose correction RTC_Handler applies
 *    through nw_rc32k_soft_calib_set.
 *
 * The reference is 16 MHz at a 16, 32 or 64 MHz system clock and 24 MHz at 48 or 96 MHz; at any
 * other system clock nothing can be measured.
 *
 * Every wait is bounded (a count of polls, scaled to the length of the measurement) and so are the
 * passes of the two loops: the image goes on even when the oscillator or the calibrator does not
 * answer. A wait that runs out prints "rc32k calib timeout\n"; a loop that ends without reaching
 * its target (no reference clock, no count, or the pass limit) prints "rc32k calib failed\n" after
 * its last "f_lfclk: %d\n" line. The adjustment code never leaves 0..0x3FFF; one code step moves
 * the RC by about 1.56 Hz.
 *
 * The calibrator's status (RTC_RCCAL_INTSTA) and the RTC block's other events share RTC_IRQn.
 * After nw_rc32k_calib_init the window event also raises that line, and RTC_Handler acknowledges
 * it (nw_rc32k_calib_intr_clear). The hardware search polls the same status, so it owns it: it
 * keeps the event interrupt off from its set-up to its hand-over, and the handler, which
 * acknowledges only enabled events, leaves the status to it. RTC interrupts (ticks, matches,
 * power keys) are therefore served as usual while a search runs. Likewise a blocking software
 * path owns its frequency-timer measurement: the end of a measurement raises RTC_IRQn with no
 * enable of its own, so when RTC_Handler takes it first, nw_rc32k_soft_calib_set hands the count
 * to the waiting path instead of correcting in the background.
 */
#ifndef NW_DRV_CALIB_H_
#define NW_DRV_CALIB_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Calibration method switch kept for applications that name it; the driver does not test it. */
#define RC32K_CALIB_BY_HW 0

/** Where a measured frequency lies: the good band is 31360..31999 Hz. */
typedef enum { LFREQ_GOOD = 0, LFREQ_LOWER = 1, LFREQ_HIGHER = 2, LFREQ_UNKNOW = 255 } eLFREQ_Sta;

/** Nominal low-frequency clocks in Hz. */
typedef enum {
    CLOCK_RC_LFCLK_IN_32K = 32000,
    CLOCK_XTAL_LFCLK_IN_32K = 32768
} CLOCK_LowFreq_In_Typedef;

/** Passes of the hardware search and of the software loop before they give up. The search steps
 * the code up by 100 or down by 10, so its limit covers a walk down the whole code range. @{ */
#define RC32K_CALIB_HW_MAX_PASSES 2048U
#define RC32K_CALIB_SOFT_MAX_PASSES 32U
/** @} */

/** Polls of a status flag allowed per 32 kHz cycle of the measurement being waited for. */
#define RC32K_CALIB_POLLS_PER_LF_CYCLE 2000U

/** Sets up the calibrator (bus clock ratio, RTC clocks, a window of 50 cycles, the expected counts
 * and limits for the reference, steps, event interrupt on) in software-forced mode with the code
 * rc_adj_val (clamped to 0x3FFF), and switches it on. */
void nw_rc32k_calib_init(uint16_t rc_adj_val);

/** Frequency of the RC from a window count of RTC_RCCAL_HFCNT_VAL: (window length x reference) /
 * counted reference cycles. 0 with no reference clock or a zero count; 0xFFFF at most. */
uint16_t nw_flfclk_calcu(uint32_t hfcnt_val);

/** LFREQ_LOWER below 31360 Hz, LFREQ_HIGHER from 32000 Hz, else LFREQ_GOOD. */
eLFREQ_Sta nw_rc32k_freq_scope(uint16_t freq);

/** Hardware search from the current code, stepping up by 100 while low and down by 10 while high,
 * until a window measures in the good band; prints "f_lfclk: %d\n", then hands over to the
 * calibrator in hardware mode (event interrupt off). On failure the calibrator is left off with
 * the last code forced. The window events are polled with their interrupt off. */
void nw_rc32k_calib_by_hw(void);

/** Software loop: measures 320 cycles and corrects the code, printing "f_lfclk: %d\n" after every
 * pass, until the measurement is within one code step of 32000 Hz (31999 to 32001 Hz), where no
 * correction can bring it nearer. */
void nw_rc32k_calib_by_soft(void);

/** One blocking measurement of 32 cycles (against a 16 MHz reference) and one correction. */
void nw_rc32k_soft_calib_start(void);

/** Arms one background measurement of 64 cycles and enables RTC_IRQn; returns at once. */
void nw_rc32k_soft_calib_enable(void);
/** Cancels the background measurement: the frequency counter off and RTC_IRQn disabled. */
void nw_rc32k_soft_calib_disable(void);

/** Called by RTC_Handler when the background measurement is done: reads it and moves the code by
 * at most 2 towards 32000 Hz. Not re-armed. While a blocking path waits for its own measurement
 * it only passes the count on to that path. */
void nw_rc32k_soft_calib_set(void);

/** Called by RTC_Handler: acknowledges the calibrator's events whose interrupt is enabled in
 * RTC_RCCAL_INTEN (write 1 to clear) and returns them (rc_event 1, rc_error 2); touches nothing
 * when no calibrator interrupt is enabled, as during the hardware search. */
uint8_t nw_rc32k_calib_intr_clear(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_CALIB_H_ */
