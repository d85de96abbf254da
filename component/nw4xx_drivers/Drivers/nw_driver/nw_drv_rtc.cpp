#include "nw_drv_rtc.h"

#include "nw40xx.h"
#include "nw4xxx.h"
#include "nw_drv_calib.h"
#include "nw_drv_clock.h"
#include "nw_drv_pwr.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_rtc.h"

extern "C" {

__WEAK uint8_t T1_CMR_Callback(void) {
    return 0;
}
__WEAK uint8_t T2_CMR_Callback(void) {
    return 0;
}
__WEAK uint8_t T3_CMR_Callback(void) {
    return 0;
}
__WEAK uint8_t Sec_Callback(void) {
    return 0;
}
__WEAK uint8_t Min_Callback(void) {
    return 0;
}
__WEAK uint8_t Hour_Callback(void) {
    return 0;
}
__WEAK uint8_t Day_Callback(void) {
    return 0;
}

RTC_Intr_Cb_t RTC_Intr_cb = {nullptr,      T1_CMR_Callback, T2_CMR_Callback, T3_CMR_Callback,
                             Sec_Callback, Min_Callback,    Hour_Callback,   Day_Callback};

}  // extern "C"

namespace {

// A value cut to a field of the given mask, before it is shifted into place by a field setter.
constexpr uint32_t fit(uint32_t value, uint32_t mask, uint32_t lsb) {
    return value & (mask >> lsb);
}

void rtc_datelimitSet(const Rtc_DateLimitTypeDef_t &limit) {
    rtc_hour_limit_set(fit(limit.HourLimit, HOUR_LIMIT_MASK, HOUR_LIMIT_LSB));
    rtc_minute_limit_set(fit(limit.MinLimit, MINUTE_LIMIT_MASK, MINUTE_LIMIT_LSB));
    rtc_second_limit_set(fit(limit.SecLimit, SECOND_LIMIT_MASK, SECOND_LIMIT_LSB));
}

void rtc_dateSet(const Rtc_DateTypeDef_t &date) {
    rtc_clr__rtc_clr_day__setf(
        static_cast<uint16_t>(fit(date.Day, RTC_CLR_DAY_MASK, RTC_CLR_DAY_LSB)));
    rtc_clr__rtc_clr_hour__setf(
        static_cast<uint8_t>(fit(date.Hour, RTC_CLR_HOUR_MASK, RTC_CLR_HOUR_LSB)));
    rtc_clr__rtc_clr_min__setf(
        static_cast<uint8_t>(fit(date.Min, RTC_CLR_MIN_MASK, RTC_CLR_MIN_LSB)));
    rtc_clr__rtc_clr_sec__setf(
        static_cast<uint8_t>(fit(date.Sec, RTC_CLR_SEC_MASK, RTC_CLR_SEC_LSB)));
    rtc_wlr_set(fit(date.Week, WLR_MASK, WLR_LSB));
}

// The word of a match register; the three channels share one layout.
uint32_t match_word(const Rtc_MatchTimeTypeDef_t &match) {
    return BIT_BUILD(static_cast<uint32_t>(match.Week), RTC_CMR_WEEK_MATCH1_LSB,
                     RTC_CMR_WEEK_MATCH1_MASK) |
           BIT_BUILD(static_cast<uint32_t>(match.Hour), RTC_CMR_HOUR_MATCH1_LSB,
                     RTC_CMR_HOUR_MATCH1_MASK) |
           BIT_BUILD(static_cast<uint32_t>(match.Min), RTC_CMR_MINUTE_MATCH1_LSB,
                     RTC_CMR_MINUTE_MATCH1_MASK) |
           BIT_BUILD(static_cast<uint32_t>(match.Sec), RTC_CMR_SECOND_MATCH1_LSB,
                     RTC_CMR_SECOND_MATCH1_MASK);
}

// Writes the match register of the configured channel; another channel value writes nothing.
void nw_rtc_matchtime_set(const RTC_InitCfg_t &cfg) {
    const uint32_t word = match_word(cfg.MatchTime);
    switch (cfg.MatchTime.ch) {
        case RTC_MATCH_T1:
            rtc_cmr_one_set(word);
            break;
        case RTC_MATCH_T2:
            rtc_cmr_two_set(word);
            break;
        case RTC_MATCH_T3:
            rtc_cmr_three_set(word);
            break;
        default:
            break;
    }
}

void rtc_config_matchtimeit(const RTC_InitCfg_t &cfg) {
    switch (cfg.MatchTime.ch) {
        case RTC_MATCH_T1:
            rtc_icr__rtc_t1e__setf(RTC_ICR_T1E_ENABLE);
            break;
        case RTC_MATCH_T2:
            rtc_icr__rtc_t2e__setf(RTC_ICR_T2E_ENABLE);
            break;
        case RTC_MATCH_T3:
            rtc_icr__rtc_t3e__setf(RTC_ICR_T3E_ENABLE);
            break;
        default:
            break;
    }
}

void call(uint8_t (*callback)(void)) {
    if (callback != nullptr) {
        (void)callback();
    }
}

}  // namespace

extern "C" {

void nw_rtc_init(RTC_InitCfg_t *rtc_cfg) {
    cpr_ctlapbclken_grctl__rtc_pclk_en__setf(1);
    cprao_aon_clken_grctl__rtc_clk_en__setf(1);
    rtc_icr_set(0);
    rtc_raw_limit_set(fit(nw_clock_lfclk_in_get(), RAW_LIMIT_MASK, RAW_LIMIT_LSB));
    rtc_datelimitSet(rtc_cfg->DateLimit);
    rtc_dateSet(rtc_cfg->Date);
    if (rtc_cfg->MatchTimeEnable) {
        nw_rtc_matchtime_set(*rtc_cfg);
        rtc_config_matchtimeit(*rtc_cfg);
    }
    if (rtc_cfg->SecIT_Enable) {
        rtc_icr__rtc__se_e__setf(RTC_ICR_SEE_ENABLE);
    }
    if (rtc_cfg->MinIT_Enable) {
        rtc_icr__rtc__mi_e__setf(RTC_ICR_MIE_ENABLE);
    }
    if (rtc_cfg->HourIT_Enable) {
        rtc_icr__rtc__ho_e__setf(RTC_ICR_HOE_ENABLE);
    }
    if (rtc_cfg->DayIT_Enable) {
        rtc_icr__rtc__da_e__setf(RTC_ICR_DAE_ENABLE);
    }
}

void nw_rtc_start(void) {
    rtc_icr__rtc__cnt_e__setf(RTC_ICR_CNTE_ENABLE);
}

void nw_rtc_stop(void) {
    rtc_icr__rtc__cnt_e__setf(RTC_ICR_CNTE_DISABLE);
}

// One read of the counter: separate reads of its fields could straddle a carry and mix two
// times (59 seconds of the old minute with the new minute).
void nw_rtc_date_get(Rtc_DateTypeDef_t *Date) {
    const uint32_t ccvr = rtc_ccvr_get();
    Date->Sec = static_cast<uint8_t>(REG_BIT_VAL_GET(ccvr, RTC_CCVR_SEC_MASK, RTC_CCVR_SEC_LSB));
    Date->Min = static_cast<uint8_t>(REG_BIT_VAL_GET(ccvr, RTC_CCVR_MIN_MASK, RTC_CCVR_MIN_LSB));
    Date->Hour = static_cast<uint8_t>(REG_BIT_VAL_GET(ccvr, RTC_CCVR_HOUR_MASK, RTC_CCVR_HOUR_LSB));
    Date->Day = static_cast<uint16_t>(REG_BIT_VAL_GET(ccvr, RTC_CCVR_DAY_MASK, RTC_CCVR_DAY_LSB));
    Date->Week = rtc_wvr__wvr__getf();
}

// The RTC line is shared: a latched power key is acknowledged first, then the calibrator's enabled
// events, then the always-on timer's measurement, then the counter's events.
void RTC_Handler(void) {
    (void)nw_pwr_pwrkey_intr_clear();
    (void)nw_rc32k_calib_intr_clear();
    if ((rtc_all_intr_ao_get() & RTC_AO_ALL_INTR_AO_TIMER_INTR_Msk) != 0U) {
        rtc_ao_timer_ctl__rtc_ao_timer_clr__setf(RTC_AO_TIMER_CTL_AO_TIMER_CLR_SET);
        rtc_ao_timer_ctl__rtc_ao_timer_en__setf(RTC_AO_TIMER_CTL_AO_TIMER_EN_DISABLE);
        nw_rc32k_soft_calib_set();
    }
    const uint32_t status = rtc_isr_eoi_get();
    if (status == 0U) {
        return;
    }
    rtc_isr_eoi_set(status);
    // A match is reported before a tick of the same instant, and a longer tick before a shorter.
    if ((status & RTC_ICR_T1E_Msk) != 0U) {
        call(RTC_Intr_cb.T1_CMR_Callback);
    }
    if ((status & RTC_ICR_T2E_Msk) != 0U) {
        call(RTC_Intr_cb.T2_CMR_Callback);
    }
    if ((status & RTC_ICR_T3E_Msk) != 0U) {
        call(RTC_Intr_cb.T3_CMR_Callback);
    }
    if ((status & RTC_ICR_DaE_Msk) != 0U) {
        call(RTC_Intr_cb.Day_Callback);
    }
    if ((status & RTC_ICR_HoE_Msk) != 0U) {
        call(RTC_Intr_cb.Hour_Callback);
    }
    if ((status & RTC_ICR_MiE_Msk) != 0U) {
        call(RTC_Intr_cb.Min_Callback);
    }
    if ((status & RTC_ICR_SeE_Msk) != 0U) {
        call(RTC_Intr_cb.Sec_Callback);
    }
}

}  // extern "C"
