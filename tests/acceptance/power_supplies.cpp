/*
 * Supplies and power-key pins as an application sets them up before sleeping: the core LDO
 * levels for the 32 MHz clock, the DCDC level, switch-over and hand-back, the sleep configuration
 * words, the power keys' always-on soft outputs, the always-on timers' clock and the calibrator
 * switched off. A key armed once (pin 6, high level, pressed every 50 ms by the board) with the
 * kit's RTC_Handler on the line: the foreground keeps running and the key stays armed.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_calib.h"
#include "nw_drv_pwr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_rtc.h"
#include "systick_time.h"

int main(void) {
    clock_init();
    app_uart_init();
    systick_time_start();

    nw_pwr_vol_set();
    acceptance_check(cprao_aon_bbldo_adj_get() == 0x2AU, "core LDO levels at 32 MHz",
                     cprao_aon_bbldo_adj_get());
    acceptance_check(cprao_aon_lpoldo_adj_get() == 7U, "low-power LDO at 32 MHz",
                     cprao_aon_lpoldo_adj_get());

    nw_pwr_dcdc_init(200);
    acceptance_check(cprao_aon_dcdc_ctr_reg1__dcdc_ctrl__getf() == 7U, "DCDC level capped at 7",
                     cprao_aon_dcdc_ctr_reg1__dcdc_ctrl__getf());
    nw_pwr_dcdc_open();
    acceptance_check((cprao_aon_dcdc_ctr_reg0_get() & DCDC_EN_SOFT_BIT) != 0U &&
                         (cprao_aon_reg1_get() & BB_CORELDO_DCDC_SW_MUX_BIT) == 0U,
                     "core supplied by the DCDC", cprao_aon_reg1_get());
    nw_pwr_dcdc_close();
    acceptance_check(cprao_aon_dcdc_ctr_reg0_get() == DCDC_EN_SEL_BIT &&
                         (cprao_aon_reg1_get() & BB_CORELDO_DCDC_SW_MUX_BIT) != 0U,
                     "core back on the LDO", cprao_aon_dcdc_ctr_reg0_get());

    PWR_InitCfg_t sleep = {GPIO_IRQn_WAKE | RTC_IRQn_WAKE, LIGHT_SLEEP_MODE};
    nw_pwr_sleep_init(&sleep);
    acceptance_check(cprao_aon_sys_time_get() == 0x7050U, "wake-up timing",
                     cprao_aon_sys_time_get());
    acceptance_check(cprao_slpctl_int_mask_get() == 0xFFFFFFE7U, "GPIO and RTC wake the chip",
                     cprao_slpctl_int_mask_get());

    nw_pwr_pwrkey_init();
    nw_pwr_pwrkey_write_pin(33, 1);
    nw_pwr_pwrkey_write_pin(4, 1);
    nw_pwr_pwrkey_toggle_pin(4);
    acceptance_check(rtc_pwrkey_ctrl3_get() == 0x0202U,
                     "pin 33 driven high from the always-on domain", rtc_pwrkey_ctrl3_get());
    acceptance_check(rtc_pwrkey_soft_ctrl0_get() == 0x10U && rtc_pwrkey_soft_ctrl1_get() == 0U,
                     "pin 4 toggled low", rtc_pwrkey_soft_ctrl1_get());

    nw_pwr_aotimer_src_set32k();
    acceptance_check(cprao_aon_reg1__timer_ao_sleep_clksw__getf() == 1U,
                     "always-on timers on 32 kHz", 0);
    nw_pwr_aotimer_src_set32m();
    acceptance_check(cprao_aon_reg1__timer_ao_sleep_clksw__getf() == 0U, "and back on 32 MHz", 1);

    nw_rc32k_calib_by_hw();
    nw_pwr_rc32k_calib_off();
    acceptance_check(rtc_rccal_en_get() == 0U, "hardware calibrator off", rtc_rccal_en_get());

    // Armed once; the board presses the key for 10 ms every 50 ms.
    nw_pwr_pwrkey_deepsleep_wake_config(6, DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL);
    const uint64_t until = systick_time_now() + systick_time_ms(200);
    uint32_t turns = 0;
    while (systick_time_now() < until) {
        turns = turns + 1U;  // the foreground runs: no interrupt storm while the key is held
    }
    acceptance_check(turns > 1000U, "foreground ran while the key was pressed", turns);
    acceptance_check(rtc_pwrkey_ctrl2__powkey_inten__getf() == 1U, "key still armed",
                     rtc_pwrkey_ctrl2_get());
    acceptance_check((rtc_pwrkey_ctrl1_get() & (1U << 6)) != 0U, "pin 6 still enabled",
                     rtc_pwrkey_ctrl1_get());
    acceptance_end("power_supplies");
}
