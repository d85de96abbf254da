#include "nw_drv_aotimer.h"

#include "nw40xx.h"
#include "nw_reg_aotimer.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_offset.h"

extern "C" {

__WEAK void aotimer0_callback(void *context) {
    (void)context;
}
__WEAK void aotimer1_callback(void *context) {
    (void)context;
}

aotimer_handler_callback aotimer_n_callback[AOTIMER_NUM] = {aotimer0_callback, aotimer1_callback};

}  // extern "C"

namespace {

// Set once the common bus clock of the always-on timers is on; it stays on.
bool aotimer_rst_flag = false;

bool is_aotimer(uint8_t reg_idx) {
    return reg_idx < AOTIMER_NUM;
}

void handle(uint8_t n) {
    cprao_aon_reg1__timer_ao_sleep_clksw__setf(0);  // bus clock back to 32 MHz
    (void)aotimer_tic_get(n);                       // the read clears the interrupt
    const aotimer_handler_callback callback = aotimer_n_callback[n];
    if (callback != nullptr) {
        callback(nullptr);
    }
}

}  // namespace

extern "C" {

void nw_aotimer_init(uint8_t reg_idx, AOTimer_InitCfg_t *init_cfg) {
    if (!is_aotimer(reg_idx)) {
        return;
    }
    if (!aotimer_rst_flag) {
        cprao_aon_clken_grctl__timer_ao_pclk_en__setf(1);
        aotimer_rst_flag = true;
    }
    cprao_aon_clken_grctl__timer0_ao_pclk_en__setf(1);
    cprao_aon_clken_grctl__timer1_ao_pclk_en__setf(1);
    cpr_lp_ctl__timer_sysclk_sel__setf(1);
    aotimer_tcr__tes__setf(reg_idx, AOTIMER_TCR_TES_DISABLE);
    aotimer_tcr__tms__setf(reg_idx, init_cfg->aotimer_mode);
    (void)aotimer_tic_get(reg_idx);  // drops an interrupt left pending from before
}

uint32_t nw_aotimer_us_to_ticks(uint32_t us) {
    const uint64_t ticks = AOTIMER_TICK_CAL(us);  // at most 137438953: always fits
    return ticks < AOTIMER_MIN_TLC_VAL ? AOTIMER_MIN_TLC_VAL : static_cast<uint32_t>(ticks);
}

void nw_aotimer_set_value(uint8_t reg_idx, uint32_t us) {
    if (!is_aotimer(reg_idx)) {
        return;
    }
    const uint32_t ticks = nw_aotimer_us_to_ticks(us);
    aotimer_tcr__tes__setf(reg_idx, AOTIMER_TCR_TES_DISABLE);
    aotimer_tlc_set(reg_idx, ticks);
}

void nw_aotimer_start(uint8_t reg_idx) {
    if (!is_aotimer(reg_idx)) {
        return;
    }
    NVIC_EnableIRQ(static_cast<IRQn_Type>(TIMER_AO0_IRQn + reg_idx));
    aotimer_tcr__tim__setf(reg_idx, AOTIMER_TCR_TIM_DISABLE);
    aotimer_tcr__tes__setf(reg_idx, AOTIMER_TCR_TES_ENABLE);
    while (aotimer_tcr__tes__getf(reg_idx) == 0U) {
    }
}

void nw_aotimer_stop(uint8_t reg_idx) {
    if (!is_aotimer(reg_idx)) {
        return;
    }
    aotimer_tcr__tes__setf(reg_idx, AOTIMER_TCR_TES_DISABLE);
}

void AOTIMER0_Handler(void) {
    handle(AOTIMER0_IDX);
}
void AOTIMER1_Handler(void) {
    handle(AOTIMER1_IDX);
}

}  // extern "C"
