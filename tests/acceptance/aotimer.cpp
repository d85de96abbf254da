/*
 * Always-on timers as an application runs them: AOTIMER0 in cycle mode at 5 ms through the
 * application's own aotimer0_callback, its period timed against SysTick; AOTIMER1 in single mode
 * through a callback stored in the table, started three times with nw_aotimer_start alone: one
 * interrupt per start. Each interrupt switches the timers' bus clock back from 32 kHz.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "cycle_clock.h"
#include "nw_drv_aotimer.h"
#include "nw_drv_clock.h"
#include "nw_reg_aotimer.h"
#include "nw_reg_cprao.h"

namespace {

constexpr uint32_t kStamps = 5;

volatile uint32_t g_periodic;
volatile uint32_t g_stamp[kStamps];
volatile uint32_t g_shots;
volatile uint32_t g_clksw_in_callback = 0xFF;

uint32_t cycles_per_ms() {
    return nw_clock_hfclk_in_get() / 1000U;
}

void wait_ms(uint32_t ms) {
    const uint32_t start = cycle_clock_now();
    while (cycle_clock_since(start) < ms * cycles_per_ms()) {
    }
}

void shot(void *) {
    g_clksw_in_callback = cprao_aon_reg1__timer_ao_sleep_clksw__getf();
    g_shots = g_shots + 1;
}

}  // namespace

extern "C" void aotimer0_callback(void *) {
    const uint32_t k = g_periodic;
    if (k < kStamps) {
        g_stamp[k] = cycle_clock_now();
    }
    g_periodic = k + 1;
}

int main(void) {
    clock_init();
    app_uart_init();
    cycle_clock_start();

    AOTimer_InitCfg_t cycle = {AOTIMER_MODE_CYCLE};
    AOTimer_InitCfg_t single = {AOTIMER_MODE_SINGLE};
    nw_aotimer_init(0, &cycle);
    nw_aotimer_init(1, &single);
    aotimer_n_callback[1] = shot;
    nw_aotimer_set_value(0, 5000);
    nw_aotimer_set_value(1, 2000);
    acceptance_check(aotimer_tlc_get(0) == 160U, "AOTIMER0 load for 5 ms", aotimer_tlc_get(0));
    acceptance_check(aotimer_tlc_get(1) == 64U, "AOTIMER1 load for 2 ms", aotimer_tlc_get(1));

    nw_aotimer_start(0);
    acceptance_check(aotimer_tcr__tes__getf(0) == 1U, "AOTIMER0 running once started", 0);
    wait_ms(kStamps * 5 + 3);
    const uint32_t expected = 5U * cycles_per_ms();
    for (uint32_t k = 1; k < kStamps; ++k) {
        const uint32_t interval = (g_stamp[k - 1] - g_stamp[k]) & 0xFFFFFFU;
        const uint32_t error = interval > expected ? interval - expected : expected - interval;
        // The 32 kHz RC clock, not calibrated here: within 5 %.
        acceptance_check(error * 100U <= expected * 5U, "AOTIMER0 period 5 ms", interval);
    }
    nw_aotimer_stop(0);

    for (uint32_t start = 1; start <= 3; ++start) {
        cprao_aon_reg1__timer_ao_sleep_clksw__setf(1);  // as a sleep entry leaves it
        nw_aotimer_start(1);
        wait_ms(4);
        acceptance_check(g_shots == start, "AOTIMER1 one interrupt per start", g_shots);
        acceptance_check(g_clksw_in_callback == 0U, "bus clock back to 32 MHz",
                         g_clksw_in_callback);
        acceptance_check(aotimer_tcr__tes__getf(1) == 0U, "AOTIMER1 stopped after its shot", start);
    }

    const uint32_t periodic = g_periodic;
    wait_ms(12);
    acceptance_check(g_periodic == periodic, "stopped AOTIMER0 stays quiet", g_periodic);
    acceptance_end("aotimer");
}
