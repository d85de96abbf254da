// The clock driver keeps the configuration the application chose and answers the queries of the
// other drivers from it. The chip comes out of reset on its 32 MHz clock with the core divider at
// 1, which is the configuration every kit example uses; this driver does not reprogram the clock
// tree, so hfclk_in must name the clock the chip actually runs on.
#include "nw_drv_clock.h"

extern "C" {

CLOCK_InitCfg_t clock_cb = {CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_32M, CLOCK_LFCLK_SRC_RC,
                            CLOCK_LFCLK_IN_32K, SYSTICK_UNIT_IN_32M};

void nw_clock_init_cfg(CLOCK_InitCfg_t *cfg) {
    clock_cb.hfclk_src = cfg->hfclk_src;
    clock_cb.hfclk_in = cfg->hfclk_in;
    clock_cb.lfclk_src = cfg->lfclk_src;
    clock_cb.lfclk_in = cfg->lfclk_in;
    clock_cb.systick_unit = static_cast<uint8_t>(cfg->hfclk_in / 1000000UL);
}

uint32_t nw_clock_hfclk_in_get(void) {
    return clock_cb.hfclk_in;
}

uint32_t nw_clock_lfclk_in_get(void) {
    return clock_cb.lfclk_in;
}

uint8_t nw_clock_lfclk_src_get(void) {
    return clock_cb.lfclk_src;
}

Systick_Unit_Typedef nw_systick_unit_get(void) {
    return static_cast<Systick_Unit_Typedef>(clock_cb.hfclk_in / 1000000UL);
}

}  // extern "C"
