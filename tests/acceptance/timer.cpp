/*
 * General timers as an application runs them: TIMER0 in cycle mode at 1 ms on the 32 MHz path and
 * TIMER1 in cycle mode at 10 ms on the undivided 32 kHz clock, each through the application's own
 * callback, their periods timed against SysTick; TIMER2 in single mode through a callback stored
 * in the table, started three times with nw_timer_start alone: one interrupt per start, none
 * between. Stopped timers interrupt no more.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "cycle_clock.h"
#include "nw_drv_clock.h"
#include "nw_drv_timer.h"
#include "nw_reg_timer.h"

namespace {

constexpr uint32_t kStamps = 6;

volatile uint32_t g_count[3];
volatile uint32_t g_stamp[2][kStamps];

void stamp(int n) {
    const uint32_t k = g_count[n];
    if (k < kStamps) {
        g_stamp[n][k] = cycle_clock_now();
    }
    g_count[n] = k + 1;
}

void shot(void *) {
    g_count[2] = g_count[2] + 1;
}

uint32_t cycles_per_ms() {
    return nw_clock_hfclk_in_get() / 1000U;
}

// Busy-waits `ms` milliseconds of core cycles (at most 500).
void wait_ms(uint32_t ms) {
    const uint32_t start = cycle_clock_now();
    while (cycle_clock_since(start) < ms * cycles_per_ms()) {
    }
}

// Every interval between the stamps of timer n within `percent` of `ms`.
void check_period(int n, uint32_t ms, uint32_t percent, const char *what) {
    const uint32_t expected = ms * cycles_per_ms();
    for (uint32_t k = 1; k < kStamps; ++k) {
        const uint32_t interval = (g_stamp[n][k - 1] - g_stamp[n][k]) & 0xFFFFFFU;
        const uint32_t error = interval > expected ? interval - expected : expected - interval;
        acceptance_check(error * 100U <= expected * percent, what, interval);
    }
}

void init(uint8_t n, uint8_t source, uint8_t mode) {
    Timer_InitCfg_t cfg = {};
    cfg.timer_src_clk = source;
    cfg.timer_div_clk = TIMER_DIV_CLK_16MHzOr16K;
    cfg.timer_mode = mode;
    nw_timer_init(n, &cfg);
}

}  // namespace

extern "C" void timer0_callback(void *) {
    stamp(0);
}

extern "C" void timer1_callback(void *) {
    stamp(1);
}

int main(void) {
    clock_init();
    app_uart_init();
    cycle_clock_start();

    init(0, TIMER_CLK_SRC_32M_DIV, TIMER_MODE_CYCLE);
    init(1, TIMER_CLK_SRC_32K, TIMER_MODE_CYCLE);
    init(2, TIMER_CLK_SRC_32M_DIV, TIMER_MODE_SINGLE);
    timer_n_callback[2] = shot;
    nw_timer_set_value(0, 1000);
    nw_timer_set_value(1, 10000);
    nw_timer_set_value(2, 500);
    acceptance_check(timer_tlc_get(0) == 16000U, "TIMER0 load for 1 ms", timer_tlc_get(0));
    acceptance_check(timer_tlc_get(1) == 320U, "TIMER1 load for 10 ms", timer_tlc_get(1));
    acceptance_check(timer_tlc_get(2) == 8000U, "TIMER2 load for 500 us", timer_tlc_get(2));

    nw_timer_start(0);
    nw_timer_start(1);
    wait_ms((kStamps + 1) * 10);
    check_period(0, 1, 1, "TIMER0 period 1 ms");
    check_period(1, 10, 5, "TIMER1 period 10 ms");  // the RC clock, not calibrated here
    acceptance_check(timer_tcr__tes__getf(0) == 1U, "TIMER0 runs on in cycle mode", 0);

    for (uint32_t start = 1; start <= 3; ++start) {
        const uint32_t before = cycle_clock_now();
        nw_timer_start(2);
        while (g_count[2] < start && cycle_clock_since(before) < 4U * cycles_per_ms()) {
        }
        const uint32_t latency = cycle_clock_since(before);
        acceptance_check(g_count[2] == start, "TIMER2 interrupts once started", g_count[2]);
        acceptance_check(latency >= cycles_per_ms() / 2U - cycles_per_ms() / 100U &&
                             latency <= cycles_per_ms() / 2U + cycles_per_ms() / 50U,
                         "TIMER2 shot after 500 us", latency);
        wait_ms(3);
        acceptance_check(g_count[2] == start, "TIMER2 one interrupt per start", g_count[2]);
        acceptance_check(timer_tcr__tes__getf(2) == 0U, "TIMER2 stopped after its shot", start);
    }

    nw_timer_stop(0);
    nw_timer_stop(1);
    const uint32_t t0 = g_count[0], t1 = g_count[1];
    wait_ms(25);
    acceptance_check(g_count[0] == t0 && g_count[1] == t1, "stopped timers stay quiet",
                     g_count[0] - t0 + g_count[1] - t1);
    acceptance_end("timer");
}
