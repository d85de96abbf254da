/*
 * RC 32 kHz calibration as an application uses it, with the RTC second tick running as the ruler
 * (RTC_IRQn on, the application's Sec_Callback): the calibrator set up with its event interrupt,
 * the blocking software loop, a background correction finished by RTC_Handler, a one-shot
 * correction, then the hardware search handing over to the calibrator. After each the RC's rate,
 * one RTC second (32000 RC periods) timed against SysTick, must be 32000 Hz within a few Hz, and
 * the calibrator in the expected mode.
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
volatile uint64_t g_tick_time;

// The RC's rate from the next full RTC second: 32000 periods over the core cycles they took.
uint32_t rc_hz() {
    const uint32_t start = g_seconds;
    while (g_seconds == start) {
        __WFI();
    }
    const uint64_t t0 = g_tick_time;
    while (g_seconds == start + 1U) {
        __WFI();
    }
    const uint64_t cycles = g_tick_time - t0;
    return static_cast<uint32_t>(32000ULL * nw_clock_hfclk_in_get() / cycles);
}

void check_rc(const char *what, uint32_t hz, uint32_t tolerance) {
    const uint32_t error = hz > 32000U ? hz - 32000U : 32000U - hz;
    acceptance_check(error <= tolerance, what, hz);
}

}  // namespace

extern "C" uint8_t Sec_Callback(void) {
    g_tick_time = systick_time_now();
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
    // The calibrator set up on the power-on code, its window event raising the RTC line every
    // 50 RC periods: the RTC handler acknowledges it, and the ticks go on.
    nw_rc32k_calib_init(0x1FFF);
    const uint32_t uncalibrated = rc_hz();
    acceptance_check(uncalibrated < 31900U, "the RC starts off 32000 Hz", uncalibrated);

    nw_rc32k_calib_by_soft();
    acceptance_check(rtc_rccal_adj_cfg__freq_adj_soften__getf() == 1, "software loop forces code",
                     rtc_rccal_adj_cfg_get());
    check_rc("software loop: RC within 3 Hz", rc_hz(), 3);

    const uint32_t code = rtc_rccal_adj_cfg__freq_adj_soft__getf();
    nw_rc32k_soft_calib_enable();
    const uint64_t until = systick_time_now() + systick_time_ms(100);
    while ((rtc_ao_timer_ctl_get() & RTC_FREQ_TIMER_EN_BIT) != 0U && systick_time_now() < until) {
        __WFI();
    }
    acceptance_check(rtc_ao_timer_ctl_get() == 0U, "background measurement finished by the handler",
                     rtc_ao_timer_ctl_get());
    const uint32_t moved = rtc_rccal_adj_cfg__freq_adj_soft__getf();
    acceptance_check(moved + 2U >= code && moved <= code + 2U, "background step of 2 codes at most",
                     moved);
    check_rc("background correction: RC within 3 Hz", rc_hz(), 3);

    nw_rc32k_soft_calib_start();
    check_rc("one-shot correction: RC within 4 Hz", rc_hz(), 4);

    nw_rc32k_calib_by_hw();
    acceptance_check(rtc_rccal_adj_cfg__freq_adj_soften__getf() == 0, "search hands over",
                     rtc_rccal_adj_cfg_get());
    acceptance_check(rtc_rccal_inten_get() == 0U, "calibrator interrupt left off",
                     rtc_rccal_inten_get());
    check_rc("hardware tracking: RC within 5 Hz", rc_hz(), 5);
    acceptance_end("rc_calibration");
}
