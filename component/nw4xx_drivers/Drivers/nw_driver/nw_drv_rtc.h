/**
 * @file
 * RTC driver: the always-on day/hour/minute/second counter with its weekday counter, counting the
 * low-frequency clock (RTC_RAW_LIMIT cycles a second); tick interrupts every second, minute, hour
 * or day, and three match channels T1-T3 on a weekday mask and a time. The driver owns
 * RTC_Handler, which also finishes the background RC 32 kHz measurement (nw_drv_calib) and hands
 * each event to the callback table RTC_Intr_cb. Enabling RTC_IRQn is the application's step.
 *
 * Field values are written masked to their fields: an out-of-range value is cut to the field's
 * width and never spills into its neighbours.
 */
#ifndef NW_DRV_RTC_H_
#define NW_DRV_RTC_H_

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Enable bits of RTC_ICR; the status bits of RTC_ISR_EOI sit at the same places. @{ */
#define RTC_ICR_T1E_Msk (1UL << 5)
#define RTC_ICR_T2E_Msk (1UL << 4)
#define RTC_ICR_T3E_Msk (1UL << 6)
#define RTC_ICR_DaE_Msk (1UL << 0)
#define RTC_ICR_HoE_Msk (1UL << 1)
#define RTC_ICR_MiE_Msk (1UL << 2)
#define RTC_ICR_SeE_Msk (1UL << 3)
#define RTC_AO_ALL_INTR_AO_TIMER_INTR_Msk (1UL << 5)
/** @} */

/** Values of the RTC_ICR bits (day, hour, minute, second and match interrupts, mask-all, counter
 * enable) and of RTC_AO_TIMER_CTL (clear, enable): 1 sets, 0 clears. @{ */
#define RTC_ICR_DAE_ENABLE 1
#define RTC_ICR_DAE_DISABLE 0
#define RTC_ICR_HOE_ENABLE 1
#define RTC_ICR_HOE_DISABLE 0
#define RTC_ICR_MIE_ENABLE 1
#define RTC_ICR_MIE_DISABLE 0
#define RTC_ICR_SEE_ENABLE 1
#define RTC_ICR_SEE_DISABLE 0
#define RTC_ICR_T2E_ENABLE 1
#define RTC_ICR_T2E_DISABLE 0
#define RTC_ICR_T1E_ENABLE 1
#define RTC_ICR_T1E_DISABLE 0
#define RTC_ICR_T3E_ENABLE 1
#define RTC_ICR_T3E_DISABLE 0
#define RTC_ICR_MASK_ALL_ENABLE 1
#define RTC_ICR_MASK_ALL_DISABLE 0
#define RTC_ICR_CNTE_ENABLE 1
#define RTC_ICR_CNTE_DISABLE 0

#define RTC_AO_TIMER_CTL_AO_TIMER_CLR_SET 1
#define RTC_AO_TIMER_CTL_AO_TIMER_CLR_RESET 0
#define RTC_AO_TIMER_CTL_AO_TIMER_EN_ENABLE 1
#define RTC_AO_TIMER_CTL_AO_TIMER_EN_DISABLE 0
/** @} */

/** Weekday mask of a match channel. */
typedef enum {
    RTC_MATCH_SUNDAY = 1,
    RTC_MATCH_MONDAY = 2,
    RTC_MATCH_TUESDAY = 4,
    RTC_MATCH_WEDNESDAY = 8,
    RTC_MATCH_THURSDAY = 16,
    RTC_MATCH_FRIDAY = 32,
    RTC_MATCH_SATURDAY = 64
} RTC_MatchWeek_TypeDef_t;

/** Match channels; each value is the channel's enable and status bit. */
typedef enum { RTC_MATCH_T1 = 32, RTC_MATCH_T2 = 16, RTC_MATCH_T3 = 64 } RTC_MatchTimeCh_TypeDef_t;

/** A time of the RTC counter. */
typedef struct {
    uint8_t Sec;  /**< seconds */
    uint8_t Min;  /**< minutes */
    uint8_t Hour; /**< hours */
    uint8_t Week; /**< weekday counter, 0-7 */
    uint16_t Day; /**< day count, 15 bits */
} Rtc_DateTypeDef_t;

/** Limits of the counter's fields: each wraps to 0 after its limit, carrying into the next. */
typedef struct {
    uint8_t HourLimit; /**< last hour value */
    uint8_t MinLimit;  /**< last minute value */
    uint8_t SecLimit;  /**< last second value */
} Rtc_DateLimitTypeDef_t;

/** A match channel's time: its interrupt fires when the counter reaches it on one of the weekdays.
 */
typedef struct {
    uint8_t ch;   /**< RTC_MatchTimeCh_TypeDef_t */
    uint8_t Sec;  /**< second to match */
    uint8_t Min;  /**< minute to match */
    uint8_t Hour; /**< hour to match */
    uint8_t Week; /**< RTC_MatchWeek_TypeDef_t bits */
} Rtc_MatchTimeTypeDef_t;

/** RTC configuration taken by nw_rtc_init. */
typedef struct {
    Rtc_DateTypeDef_t Date;           /**< start time and weekday */
    Rtc_DateLimitTypeDef_t DateLimit; /**< limits of the hour, minute and second fields */
    Rtc_MatchTimeTypeDef_t MatchTime; /**< the one match channel set up by nw_rtc_init */
    bool MatchTimeEnable;             /**< set up MatchTime */
    bool SecIT_Enable;                /**< an interrupt every second */
    bool MinIT_Enable;                /**< an interrupt every minute */
    bool HourIT_Enable;               /**< an interrupt every hour */
    bool DayIT_Enable;                /**< an interrupt every day */
} RTC_InitCfg_t;

/** Event callbacks, called from RTC_Handler; a null entry is skipped. AO_Timer_Callback is kept
 * for the application and never called by the driver. */
typedef struct RTC_Intr_Cb_s {
    uint8_t (*AO_Timer_Callback)(uint8_t); /**< not called by the driver */
    uint8_t (*T1_CMR_Callback)(void);      /**< match channel T1 */
    uint8_t (*T2_CMR_Callback)(void);      /**< match channel T2 */
    uint8_t (*T3_CMR_Callback)(void);      /**< match channel T3 */
    uint8_t (*Sec_Callback)(void);         /**< second tick */
    uint8_t (*Min_Callback)(void);         /**< minute tick */
    uint8_t (*Hour_Callback)(void);        /**< hour tick */
    uint8_t (*Day_Callback)(void);         /**< day tick */
} RTC_Intr_Cb_t;

/** Points at the weak functions below (AO_Timer_Callback null); the application may replace
 * entries at run time. */
extern RTC_Intr_Cb_t RTC_Intr_cb;

/** An RTC event's initial callback (RTC_Intr_cb): weak, returning 0; an application defines its
 * own or replaces the table entry. @{ */
uint8_t T1_CMR_Callback(void);
uint8_t T2_CMR_Callback(void);
uint8_t T3_CMR_Callback(void);
uint8_t Sec_Callback(void);
uint8_t Min_Callback(void);
uint8_t Hour_Callback(void);
uint8_t Day_Callback(void);
/** @} */

/** Clocks the RTC, stops it with every interrupt off, sets the second length from the
 * low-frequency clock, the limits, the start time and weekday, the match channel (if
 * MatchTimeEnable) and the tick interrupts. The counter stays stopped. */
void nw_rtc_init(RTC_InitCfg_t *rtc_cfg);
/** Starts the counter (RTC_ICR counter enable <- 1). */
void nw_rtc_start(void);
/** Stops the counter (RTC_ICR counter enable <- 0); the time is kept. */
void nw_rtc_stop(void);

/** The current time from one read of the counter, then the weekday. */
void nw_rtc_date_get(Rtc_DateTypeDef_t *Date);

/** RTC interrupt, shared with the power keys and the RC calibrator: acknowledges a latched power
 * key (nw_pwr_pwrkey_intr_clear) and the calibrator's enabled events (nw_rc32k_calib_intr_clear),
 * finishes a background RC measurement, then calls the time events in the order T1, T2, T3, day,
 * hour, minute, second. */
void RTC_Handler(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_RTC_H_ */
