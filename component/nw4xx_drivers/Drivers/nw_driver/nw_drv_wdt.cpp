#include "nw_drv_wdt.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw4xxx.h"
#include "nw_reg_cpr.h"
#include "nw_reg_wdt.h"

namespace {

static_assert(WDT_CRR_CRR_ENABLE == CRR_RESTART, "the restart key is the watchdog block's");

// The time-out range of the last initialisation, written back by every kick.
uint8_t reload_val = 0;

// Both variants: the counter may run on the 32 kHz clock, but the registers need the bus clock,
// off after reset; without it every write of the set-up and of the start would be lost.
void set_up(const WDT_InitCfg_t &cfg, uint8_t reset_mask) {
    cpr_ctlapbclken_grctl__wdt_pclk_en__setf(1);
    cpr_rstctl_ctlapb_sw__wdt_rstn__setf(0);
    cpr_rstctl_ctlapb_sw__wdt_rstn__setf(1);
    cpr_rstctl_wdtrst_mask_set(reset_mask);
    cpr_lp_ctl__wdt_pclk_sel__setf(cfg.PclkSel);
    cpr_lp_ctl__wdt_tclk_en__setf(1);
    wdt_cr__wdt_rmod__setf(cfg.WorkMode);
    wdt_torr_set(cfg.ReloadValue);
    reload_val = cfg.ReloadValue;
}

void enable_and_restart() {
    wdt_cr__wdt_rpl__setf(WDT_CR_RPL_4PCLK);
    wdt_cr__wdt_en__setf(1);
    wdt_crr_set(WDT_CRR_CRR_ENABLE);
}

}  // namespace

extern "C" {

void nw_wdt_init(WDT_InitCfg_t *wdt_cfg) {
    set_up(*wdt_cfg, WDT_M0_RSTN_MASK_ENABLE);
}

void nw_ext32k_wdt_init(WDT_InitCfg_t *wdt_cfg) {
    set_up(*wdt_cfg, WDT_SYS_RSTN_MASK_ENABLE);
}

void nw_wdt_start(void) {
    enable_and_restart();
    cpr_ctlapbclken_grctl__wdt_pclk_en__setf(0);
}

void nw_ext32k_wdt_start(void) {
    enable_and_restart();
}

// The bus-clocked variant has its bus clock off between calls, where WDT_CR would ignore the
// write: the clock is switched on for it and off again.
void nw_wdt_stop(void) {
    GLOBAL_INT_DISABLE();
    const bool clock_off = cpr_ctlapbclken_grctl__wdt_pclk_en__getf() == 0U;
    if (clock_off) {
        cpr_ctlapbclken_grctl__wdt_pclk_en__setf(1);
    }
    wdt_cr__wdt_en__setf(0);
    if (clock_off) {
        cpr_ctlapbclken_grctl__wdt_pclk_en__setf(0);
    }
    GLOBAL_INT_RESTORE();
}

void nw_wdt_refresh(void) {
    GLOBAL_INT_DISABLE();
    cpr_ctlapbclken_grctl__wdt_pclk_en__setf(1);
    (void)wdt_icr_get();  // the read clears the interrupt
    wdt_torr_set(reload_val);
    cpr_ctlapbclken_grctl__wdt_pclk_en__setf(0);
    GLOBAL_INT_RESTORE();
}

void nw_wdt_reload(void) {
    GLOBAL_INT_DISABLE();
    cpr_ctlapbclken_grctl__wdt_pclk_en__setf(1);
    (void)wdt_icr_get();
    wdt_torr_set(reload_val);
    wdt_crr_set(WDT_CRR_CRR_ENABLE);
    cpr_ctlapbclken_grctl__wdt_pclk_en__setf(0);
    GLOBAL_INT_RESTORE();
}

void WDT_Handler(void) {
    printf("WDT_Handler\n");
    nw_wdt_refresh();
}

}  // extern "C"
