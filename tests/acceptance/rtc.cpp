/*
 * The RTC as an application uses it: the RC calibrated first, the counter loaded with Saturday,
 * day 3, 23:59:58, second and minute ticks (the application's Sec_Callback and Min_Callback) and
 * match channel T1 on Sunday 00:00:01 (a handler put into the callback table), RTC_IRQn enabled.
 * Checks: ticks one second apart against SysTick, the day's rollover reported day, hour, minute,
 * second in one interrupt, the match reported once, before its second's tick, and the date read
 * back after it.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_calib.h"
#include "nw_drv_rtc.h"
#include "nw_reg_rtc.h"
#include "systick_time.h"

namespace {

volatile uint32_t g_seconds;
volatile uint64_t g_tick_time[4];
volatile char g_events[16];  // one letter per callback, in call order
volatile uint32_t g_event_count;

void note(char event) {
    if (g_event_count < sizeof g_events) {
        g_events[g_event_count] = event;
    }
    g_event_count = g_event_count + 1U;
}

uint8_t on_match(void) {
    note('T');
    return 0;
}

uint8_t on_day(void) {
    note('D');
    return 0;
}

uint8_t on_hour(void) {
    note('H');
    return 0;
}

bool events_are(const char *expected) {
    uint32_t n = 0;
    for (; expected[n] != '\0'; ++n) {
        if (n >= g_event_count || g_events[n] != expected[n]) {
            return false;
        }
    }
    return n == g_event_count;
}

}  // namespace

extern "C" {

uint8_t Sec_Callback(void) {
    if (g_seconds < 4U) {
        g_tick_time[g_seconds] = systick_time_now();
    }
    g_seconds = g_seconds + 1U;
    note('s');
    return 0;
}

uint8_t Min_Callback(void) {
    note('m');
    return 0;
}

}  // extern "C"

int main(void) {
    clock_init();
    app_uart_init();
    systick_time_start();
    nw_rc32k_calib_by_hw();

    RTC_InitCfg_t rtc = {};
    rtc.Date = {58, 59, 23, 6, 3};  // Sec, Min, Hour, weekday 6 (Saturday), day 3
    rtc.DateLimit = {23, 59, 59};
    rtc.MatchTime = {RTC_MATCH_T1, 1, 0, 0, RTC_MATCH_SUNDAY};
    rtc.MatchTimeEnable = true;
    rtc.SecIT_Enable = true;
    rtc.MinIT_Enable = true;
    rtc.HourIT_Enable = true;
    rtc.DayIT_Enable = true;
    RTC_Intr_cb.T1_CMR_Callback = on_match;
    RTC_Intr_cb.Day_Callback = on_day;
    RTC_Intr_cb.Hour_Callback = on_hour;
    nw_rtc_init(&rtc);
    acceptance_check(rtc_icr_get() == 0x2FU, "match T1 and all four ticks enabled, counter stopped",
                     rtc_icr_get());
    NVIC_EnableIRQ(RTC_IRQn);
    nw_rtc_start();

    const uint64_t until = systick_time_now() + systick_time_ms(4500);
    while (g_seconds < 4U && systick_time_now() < until) {
        __WFI();
    }
    acceptance_check(g_seconds == 4U, "four second ticks", g_seconds);
    for (uint32_t n = 1; n < 4U && n < g_seconds; ++n) {
        const uint64_t us = (g_tick_time[n] - g_tick_time[n - 1U]) * 1000U / systick_time_ms(1);
        acceptance_check(us >= 995000U && us <= 1005000U, "a second of SysTick time between ticks",
                         static_cast<uint32_t>(us));
    }
    // 23:59:59, then the rollover to 00:00:00 in one interrupt, then the match at 00:00:01.
    acceptance_check(events_are("sDHmsTss"), "callback order", g_event_count);

    Rtc_DateTypeDef_t date = {};
    nw_rtc_date_get(&date);
    acceptance_check(date.Day == 4U && date.Hour == 0U && date.Min == 0U && date.Sec == 2U,
                     "date read back: day 4 00:00:02", rtc_ccvr_get());
    acceptance_check(date.Week == 0U, "weekday Sunday", date.Week);
    acceptance_end("rtc");
}
