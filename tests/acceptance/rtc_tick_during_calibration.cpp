/*
 * The RTC second tick running (RTC_IRQn on, the application's Sec_Callback) while the RC 32 kHz
 * oscillator is calibrated in hardware: the search must return, leave the calibrator tracking in
 * hardware, and the ticks must keep coming once a second of SysTick time.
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

// Waits, sleeping between interrupts, until `count` more seconds have ticked or `ms` have passed.
uint32_t wait_seconds(uint32_t count, uint32_t ms) {
    const uint32_t start = g_seconds;
    const uint64_t until = systick_time_now() + systick_time_ms(ms);
    while (g_seconds - start < count && systick_time_now() < until) {
        __WFI();
    }
    return g_seconds - start;
}

}  // namespace

extern "C" uint8_t Sec_Callback(void) {
    g_seconds = g_seconds + 1U;
    return 0;
}

int main(void) {
    clock_init();
    app_uart_init();
    systick_time_start();

    RTC_InitCfg_t rtc = {};
    rtc.DateLimit = {23, 59, 59};
    rtc.SecIT_Enable = true;
    nw_rtc_init(&rtc);
    NVIC_EnableIRQ(RTC_IRQn);
    nw_rtc_start();
    acceptance_check(wait_seconds(1, 1500) == 1, "a tick before the calibration", g_seconds);

    nw_rc32k_calib_by_hw();  // returns only if the shared line leaves the foreground running
    acceptance_check(rtc_rccal_en__enable__getf() == 1, "calibrator on", 0);
    acceptance_check(rtc_rccal_adj_cfg__freq_adj_soften__getf() == 0, "calibrator in hardware mode",
                     rtc_rccal_adj_cfg_get());

    const uint64_t t0 = systick_time_now();
    const uint32_t ticks = wait_seconds(3, 3500);
    const uint64_t elapsed_ms = (systick_time_now() - t0) / systick_time_ms(1);
    acceptance_check(ticks == 3, "three ticks after the calibration", ticks);
    acceptance_check(elapsed_ms >= 2000 && elapsed_ms <= 3050, "three ticks within 2 to 3 s",
                     static_cast<uint32_t>(elapsed_ms));
    acceptance_end("rtc_tick_during_calibration");
}
