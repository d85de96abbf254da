#include "nw_drv_timer.h"

#include "nw40xx.h"
#include "nw_reg_cpr.h"
#include "nw_reg_offset.h"
#include "nw_reg_timer.h"

// The public clock sources are the codes of timer_clksel.
static_assert(TIMER_CLK_SRC_32M_DIV == TIMER_CLKSEL_HF_DIV &&
                  TIMER_CLK_SRC_32K_DIV == TIMER_CLKSEL_LF_DIV &&
                  TIMER_CLK_SRC_32K == TIMER_CLKSEL_LF,
              "timer clock sources differ from timer_clksel");

extern "C" {

__WEAK void timer0_callback(void *context) {
    (void)context;
}
__WEAK void timer1_callback(void *context) {
    (void)context;
}
__WEAK void timer2_callback(void *context) {
    (void)context;
}
__WEAK void timer3_callback(void *context) {
    (void)context;
}

timer_handler_callback timer_n_callback[TIMER_NUM] = {timer0_callback, timer1_callback,
                                                      timer2_callback, timer3_callback};

}  // extern "C"

namespace {

// The clock control register of each timer in CPR.
struct ClockControl {
    uint32_t (*get)();
    void (*clksel)(uint8_t);
    void (*clk0_div)(uint8_t);
    void (*clk1_div)(uint8_t);
};

constexpr ClockControl kClockControl[TIMER_NUM] = {
    {cpr_timer0_clk_ctl_get, cpr_timer0_clk_ctl__timer_clksel__setf,
     cpr_timer0_clk_ctl__timer_clk0_div__setf, cpr_timer0_clk_ctl__timer_clk1_div__setf},
    {cpr_timer1_clk_ctl_get, cpr_timer1_clk_ctl__timer_clksel__setf,
     cpr_timer1_clk_ctl__timer_clk0_div__setf, cpr_timer1_clk_ctl__timer_clk1_div__setf},
    {cpr_timer2_clk_ctl_get, cpr_timer2_clk_ctl__timer_clksel__setf,
     cpr_timer2_clk_ctl__timer_clk0_div__setf, cpr_timer2_clk_ctl__timer_clk1_div__setf},
    {cpr_timer3_clk_ctl_get, cpr_timer3_clk_ctl__timer_clksel__setf,
     cpr_timer3_clk_ctl__timer_clk0_div__setf, cpr_timer3_clk_ctl__timer_clk1_div__setf},
};

bool is_timer(uint8_t reg_idx) {
    return reg_idx < TIMER_NUM;
}

// A wide tick count within the load register's range.
uint32_t load_value(uint64_t ticks) {
    if (ticks < TIMER_MIN_TLC_VAL) {
        return TIMER_MIN_TLC_VAL;
    }
    return ticks > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<uint32_t>(ticks);
}

void handle(uint8_t n) {
    (void)timer_tic_get(n);  // the read clears the interrupt
    const timer_handler_callback callback = timer_n_callback[n];
    if (callback != nullptr) {
        callback(nullptr);
    }
}

}  // namespace

extern "C" {

void nw_timer_init(uint8_t reg_idx, Timer_InitCfg_t *init_cfg) {
    if (!is_timer(reg_idx)) {
        return;
    }
    const ClockControl &clock = kClockControl[reg_idx];
    cpr_ctlapbclken_grctl__timer_pclk_en__setf(1);
    clock.clksel(init_cfg->timer_src_clk);
    clock.clk0_div(init_cfg->timer_div_clk);
    clock.clk1_div(init_cfg->timer_div_clk);
    cpr_lp_ctl__timer_sysclk_sel__setf(1);
    timer_tcr__tes__setf(reg_idx, TIMER_TCR_TES_DISABLE);
    timer_tcr__tms__setf(reg_idx, init_cfg->timer_mode);
}

uint32_t nw_timer_us_to_ticks(uint8_t reg_idx, uint32_t us) {
    if (!is_timer(reg_idx)) {
        return TIMER_MIN_TLC_VAL;
    }
    const uint32_t clk_ctl = kClockControl[reg_idx].get();
    const uint32_t src_clk = (clk_ctl & TIMER_CLKSEL_MASK) >> TIMER_CLKSEL_LSB;
    switch (src_clk) {
        case TIMER_CLK_SRC_32M_DIV:
            return load_value(TIMER_CLKSRC_32M_DIV_CAL(
                us, (clk_ctl & TIMER_CLK0_DIV_MASK) >> TIMER_CLK0_DIV_LSB));
        case TIMER_CLK_SRC_32K_DIV:
            return load_value(TIMER_CLKSRC_32K_DIV_CAL(
                us, (clk_ctl & TIMER_CLK1_DIV_MASK) >> TIMER_CLK1_DIV_LSB));
        case TIMER_CLK_SRC_32K:
            return load_value(TIMER_CLKSRC_32K_CAL(us));
        default:
            return TIMER_MIN_TLC_VAL;
    }
}

void nw_timer_set_value(uint8_t reg_idx, uint32_t us) {
    if (!is_timer(reg_idx)) {
        return;
    }
    const uint32_t ticks = nw_timer_us_to_ticks(reg_idx, us);
    timer_tcr__tes__setf(reg_idx, TIMER_TCR_TES_DISABLE);
    timer_tlc_set(reg_idx, ticks);
}

void nw_timer_start(uint8_t reg_idx) {
    if (!is_timer(reg_idx)) {
        return;
    }
    NVIC_EnableIRQ(static_cast<IRQn_Type>(TIMER0_IRQn + reg_idx));
    timer_tcr__tim__setf(reg_idx, TIMER_TCR_TIM_DISABLE);
    timer_tcr__tes__setf(reg_idx, TIMER_TCR_TES_ENABLE);
}

void nw_timer_stop(uint8_t reg_idx) {
    if (!is_timer(reg_idx)) {
        return;
    }
    timer_tcr__tes__setf(reg_idx, TIMER_TCR_TES_DISABLE);
}

void TIMER0_Handler(void) {
    handle(TIMER0_IDX);
}
void TIMER1_Handler(void) {
    handle(TIMER1_IDX);
}
void TIMER2_Handler(void) {
    handle(TIMER2_IDX);
}
void TIMER3_Handler(void) {
    handle(TIMER3_IDX);
}

}  // extern "C"
