/*
 * Watchdog from a cold boot, the external-32 kHz variant (32 kHz clock, 2.048 s, mode 0, system
 * reset): kicked with nw_wdt_reload every half second for four seconds it must not reset the
 * chip; left alone it must, 2.048 s after the last kick. A boot counter in .noinit (RAM the
 * start-up leaves alone) carries the story across the reset:
 *   boot 1: set up and start, check the chip's registers, kick, then wait counting milliseconds;
 *   boot 2: the reset came while waiting, after the time-out.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "cycle_clock.h"
#include "nw_drv_clock.h"
#include "nw_drv_wdt.h"
#include "nw_reg_cpr.h"
#include "nw_reg_wdt.h"

namespace {

constexpr uint32_t kMark = 0x3D0C3D0CU;
constexpr uint32_t kKicking = 1, kLeftAlone = 2;

__attribute__((section(".noinit"))) uint32_t g_mark;
__attribute__((section(".noinit"))) uint32_t g_boots;
__attribute__((section(".noinit"))) uint32_t g_phase;
__attribute__((section(".noinit"))) volatile uint32_t g_waited_ms;

void wait_ms(uint32_t ms) {
    const uint32_t cycles = ms * (nw_clock_hfclk_in_get() / 1000U);
    const uint32_t start = cycle_clock_now();
    while (cycle_clock_since(start) < cycles) {
    }
}

void cold_boot() {
    WDT_InitCfg_t cfg = {WDT_CLK_32K_RESET_MODE0_2048MS, WDT_WORK_MODE0, WDT_WORK_32K};
    nw_ext32k_wdt_init(&cfg);
    nw_ext32k_wdt_start();
    acceptance_check(cpr_ctlapbclken_grctl__wdt_pclk_en__getf() == 1U, "bus clock on", 0);
    acceptance_check(wdt_cr__wdt_en__getf() == 1U, "watchdog enabled", wdt_cr_get());
    acceptance_check(wdt_torr_get() == WDT_CLK_32K_RESET_MODE0_2048MS, "time-out range",
                     wdt_torr_get());
    acceptance_check(cpr_rstctl_wdtrst_mask_get() == WDT_SYS_RSTN_MASK_ENABLE,
                     "a time-out resets the system", cpr_rstctl_wdtrst_mask_get());

    g_phase = kKicking;
    for (int kick = 0; kick < 8; ++kick) {
        wait_ms(500);
        nw_wdt_reload();
    }
    g_phase = kLeftAlone;
    g_waited_ms = 0;
    while (g_waited_ms < 4000U) {
        wait_ms(10);
        g_waited_ms = g_waited_ms + 10U;
    }
    acceptance_check(0, "no reset when left alone", g_waited_ms);
}

}  // namespace

int main(void) {
    clock_init();
    app_uart_init();
    cycle_clock_start();
    if (g_mark != kMark) {
        g_mark = kMark;
        g_boots = 0;
        g_phase = 0;
    }
    g_boots = g_boots + 1;
    if (g_boots == 1U) {
        cold_boot();
    } else {
        acceptance_check(g_boots == 2U, "one reset", g_boots);
        acceptance_check(g_phase == kLeftAlone, "reset only once left alone", g_phase);
        acceptance_check(g_waited_ms >= 1950U && g_waited_ms <= 2150U,
                         "reset 2.048 s after the last kick", g_waited_ms);
    }
    acceptance_end("wdt");
}
