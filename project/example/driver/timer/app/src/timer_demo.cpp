/*
 * The timer example's demonstration: the four general timers at different periods (three in cycle
 * mode, one single-shot), always-on timer 0 and the RTC second tick each count their interrupts;
 * once a second of core-clock time (SysTick, 10 ms a tick as clock_init set it) the foreground
 * prints how many of each came in that second:
 *
 *     second 1: timer0 1000 timer1 100 timer2 10 timer3 0 aotimer0 20 rtc 1
 *
 * The general timers count the high-frequency clock or the 32 kHz clock through their dividers;
 * the always-on timer and the RTC count the calibrated RC oscillator, whose good band is 31360 to
 * 31999 Hz, so their periods run up to 2 % long. Each line covers the second centred on its whole
 * second (from n - 0.5 s to n + 0.5 s), which keeps the RTC tick of second n inside line n.
 */
#include <stdio.h>

#include "nw40xx.h"
#include "nw4xxx.h"
#include "nw_drv_aotimer.h"
#include "nw_drv_rtc.h"
#include "nw_drv_systick.h"
#include "nw_drv_timer.h"
#include "timer.h"

namespace {

constexpr uint32_t kSysTicksPerSecond = 100;

struct GeneralTimer {
    uint8_t src, div, mode;
    uint32_t us;
};

// timer0 1 ms, timer1 10 ms, timer2 100 ms in cycle mode; timer3 once, 2.2 s after the start.
constexpr GeneralTimer kGeneralTimers[TIMER_NUM] = {
    {TIMER_CLK_SRC_32M_DIV, TIMER_DIV_CLK_16MHzOr16K, TIMER_MODE_CYCLE, 1000},
    {TIMER_CLK_SRC_32K_DIV, TIMER_DIV_CLK_16MHzOr16K, TIMER_MODE_CYCLE, 10000},
    {TIMER_CLK_SRC_32K, TIMER_DIV_CLK_16MHzOr16K, TIMER_MODE_CYCLE, 100000},
    {TIMER_CLK_SRC_32M_DIV, TIMER_DIV_CLK_1MHzOr1K, TIMER_MODE_SINGLE, 2200000},
};
constexpr uint32_t kAoTimerUs = 50000;

enum Counter { kTimer0, kTimer1, kTimer2, kTimer3, kAoTimer0, kRtc, kCounters };

volatile uint32_t counts[kCounters];
volatile uint32_t systicks;

void count(Counter c) {
    counts[c] = counts[c] + 1U;
}

void start_general_timers() {
    for (uint8_t n = 0; n < TIMER_NUM; ++n) {
        const GeneralTimer &t = kGeneralTimers[n];
        Timer_InitCfg_t cfg = {t.src, t.div, t.mode, 0};
        nw_timer_init(n, &cfg);
        nw_timer_set_value(n, t.us);
    }
    for (uint8_t n = 0; n < TIMER_NUM; ++n) {
        nw_timer_start(n);
    }
}

void start_aotimer() {
    AOTimer_InitCfg_t cfg = {AOTIMER_MODE_CYCLE};
    nw_aotimer_init(AOTIMER0_IDX, &cfg);
    nw_aotimer_set_value(AOTIMER0_IDX, kAoTimerUs);
    nw_aotimer_start(AOTIMER0_IDX);
}

// Day 0 00:00:00, second tick only.
void start_rtc() {
    RTC_InitCfg_t cfg = {};
    cfg.DateLimit.HourLimit = 23;
    cfg.DateLimit.MinLimit = 59;
    cfg.DateLimit.SecLimit = 59;
    cfg.SecIT_Enable = true;
    nw_rtc_init(&cfg);
    NVIC_EnableIRQ(RTC_IRQn);
    nw_rtc_start();
}

// SysTick counts from here, with its interrupt on; the first line is due half a second later.
void start_seconds() {
    systicks = 0;
    SysTick->VAL = 0U;
    SysTick->CTRL |= SysTick_CTRL_TICKINT_Msk;
}

}  // namespace

extern "C" {

void timer0_callback(void *) {
    count(kTimer0);
}
void timer1_callback(void *) {
    count(kTimer1);
}
void timer2_callback(void *) {
    count(kTimer2);
}
void timer3_callback(void *) {
    count(kTimer3);
}
void aotimer0_callback(void *) {
    count(kAoTimer0);
}
uint8_t Sec_Callback(void) {
    count(kRtc);
    return 0;
}
void systick_callback(void) {
    systicks = systicks + 1U;
}

void timer_demo(void) {
    printf(
        "timer_demo: interrupts per second: timer0 1 ms, timer1 10 ms, timer2 100 ms, "
        "timer3 once at 2.2 s, aotimer0 50 ms, rtc second tick\n");
    start_seconds();
    start_general_timers();
    start_aotimer();
    start_rtc();

    // A snapshot at 0.5 s, 1.5 s, 2.5 s, ...; line n gives the counts between the last two.
    uint32_t last[kCounters] = {};
    for (uint32_t second = 0;; ++second) {
        const uint32_t due = second * kSysTicksPerSecond + kSysTicksPerSecond / 2U;
        while (systicks < due) {
            __WFI();
        }
        uint32_t now[kCounters];
        GLOBAL_INT_DISABLE();
        for (int c = 0; c < kCounters; ++c) {
            now[c] = counts[c];
        }
        GLOBAL_INT_RESTORE();
        uint32_t in_second[kCounters];
        for (int c = 0; c < kCounters; ++c) {
            in_second[c] = now[c] - last[c];
            last[c] = now[c];
        }
        if (second == 0U) {
            continue;
        }
        printf("second %u: timer0 %u timer1 %u timer2 %u timer3 %u aotimer0 %u rtc %u\n",
               static_cast<unsigned>(second), static_cast<unsigned>(in_second[kTimer0]),
               static_cast<unsigned>(in_second[kTimer1]), static_cast<unsigned>(in_second[kTimer2]),
               static_cast<unsigned>(in_second[kTimer3]),
               static_cast<unsigned>(in_second[kAoTimer0]), static_cast<unsigned>(in_second[kRtc]));
    }
}

}  // extern "C"
