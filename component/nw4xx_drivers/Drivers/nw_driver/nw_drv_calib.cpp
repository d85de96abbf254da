#include "nw_drv_calib.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_rtc.h"

namespace {

// The adjustment code shared by every path: 14 bits, starting in the middle of the range.
volatile uint32_t mid = 0x1FFF;

constexpr uint32_t kCodeMax = 0x3FFF;
constexpr uint32_t kTargetHz = CLOCK_RC_LFCLK_IN_32K;
// One code step moves the RC by about 1.56 Hz.
constexpr float kHzPerCode = 1.56f;
constexpr uint32_t kGoodBandLowHz = 31360;

// Calibrator set-up: a window of 50 cycles of the 32 kHz clock (lfdiv 49, with its write enable),
// the expected reference count of one window and the limits, per reference clock.
constexpr uint32_t kLfcfgWindow50 = 0x00100031;
constexpr uint32_t kWindowCycles = 50;
constexpr uint32_t kAdjStep = 0x1404;  // adj_step_lim2 20, adj_step_lim1 4
constexpr uint32_t kAdjValMiddle = 0x1FFF;
// freq_adj_offset 0x1FFF and freq_adj_soften: the RC runs on the code in freq_adj_soft.
constexpr uint32_t kForcedCodeBase = 0x1FFF4000;
// Hand-over word: freq_adj_soft 0x1FFF in hardware mode; the offset is set to the code next.
constexpr uint32_t kHardwareModeBase = 0x1FFF;
constexpr uint32_t kIntstaAll = 3;
constexpr uint32_t kEventInterrupt = 1;  // rc_event_en
constexpr uint16_t kSettleCount = 1000;

// Search steps of the hardware search, and the lowest code a downward step may leave.
constexpr uint32_t kStepUp = 100;
constexpr uint32_t kStepDown = 10;
constexpr uint32_t kStepDownFloor = 10;

// Lengths of the software measurements in 32 kHz cycles, and the constants that turn their
// counts into Hz: K / count x 10^6 with K = cycles x reference / 10^6.
constexpr uint16_t kSoftLoopCycles = 320;
constexpr uint16_t kSingleCycles = 32;
constexpr uint16_t kBackgroundCycles = 64;
constexpr uint32_t kSingleCountToHz = 512000000;  // 32 cycles at 16 MHz
constexpr uint32_t kBackgroundMaxStep = 2;
constexpr uint32_t kUnlimitedStep = 0xFFFFFFFF;

struct Reference {
    uint32_t hz;
    uint32_t hfcnt_load, lim1, lim2;
    float soft_loop_k, background_k;
};

constexpr Reference kRef16M = {16000000, 25000, 3, 13, 5120.0f, 1024.0f};
constexpr Reference kRef24M = {24000000, 37500, 4, 19, 7680.0f, 1536.0f};
constexpr Reference kNoReference = {0, 0, 0, 0, 0.0f, 0.0f};

// The reference clock that the calibrator and the frequency timer count at the current system
// clock.
Reference reference() {
    switch (nw_clock_hfclk_in_get()) {
        case CLOCK_HFCLK_IN_16M:
        case CLOCK_HFCLK_IN_32M:
        case CLOCK_HFCLK_IN_64M:
            return kRef16M;
        case CLOCK_HFCLK_IN_48M:
        case CLOCK_HFCLK_IN_96M:
            return kRef24M;
        default:
            return kNoReference;
    }
}

void settle() {
    for (uint16_t dly = 0; dly < kSettleCount; ++dly) {
        __NOP();
    }
}

uint32_t forced_code_word(uint32_t code) {
    return (code & kCodeMax) | kForcedCodeBase;
}

// Puts the RC on the current code in software-forced mode, the calibrator restarted.
void force_code() {
    rtc_rccal_en_set(0);
    rtc_rccal_adj_cfg_set(forced_code_word(mid));
    rtc_rccal_en_set(1);
}

// Moves the code towards the target by (f - 32000) / 1.56 steps, at most max_step, within the
// code range, and applies it.
void correct(uint32_t f_lfclk, uint32_t max_step) {
    uint32_t code = mid;
    if (f_lfclk > kTargetHz) {
        uint32_t d = static_cast<uint32_t>(static_cast<float>(f_lfclk - kTargetHz) / kHzPerCode);
        d = d < max_step ? d : max_step;
        code = d < code ? code - d : 0U;
    } else if (f_lfclk < kTargetHz) {
        uint32_t d = static_cast<uint32_t>(static_cast<float>(kTargetHz - f_lfclk) / kHzPerCode);
        d = d < max_step ? d : max_step;
        code = code + d < kCodeMax ? code + d : kCodeMax;
    }
    mid = code;
    force_code();
}

// True when no code step brings f_lfclk nearer 32000 Hz: the error is below one step.
bool within_a_code_step(uint32_t f_lfclk) {
    const uint32_t error = f_lfclk > kTargetHz ? f_lfclk - kTargetHz : kTargetHz - f_lfclk;
    return static_cast<float>(error) < kHzPerCode;
}

// Frequency from a frequency-timer count: (K / count) x 10^6, saturated to 32 bits; 0 for no
// count.
uint32_t count_to_hz(float k, uint32_t count) {
    if (count == 0U) {
        return 0;
    }
    const float hz = (k / static_cast<float>(count)) * 1000000.0f;
    return hz >= 4294967296.0f ? 0xFFFFFFFFU : static_cast<uint32_t>(hz);
}

// The frequency timer: counts reference cycles over `cycles` cycles of the 32 kHz clock and then
// raises rtc_ao_timer_intr.
void start_measurement(uint16_t cycles) {
    rtc_ao_timer_ctl_set(0);
    rtc_ao_timer_ctl__rtc_ao_timer_value__setf(cycles);
    rtc_ao_timer_ctl__rtc_freq_timer_en__setf(1);
}

// The count of a finished measurement; stops and clears the timer.
uint32_t finish_measurement() {
    const uint32_t count = rtc_freq_32k_timer_val__freq_timer_value__getf();
    rtc_ao_timer_ctl__rtc_ao_timer_clr__setf(1);
    rtc_ao_timer_ctl_set(0);
    return count;
}

// The end of a measurement, rtc_ao_timer_intr, raises the RTC line with no enable of its own, so
// while RTC_IRQn is on RTC_Handler takes it (and calls nw_rc32k_soft_calib_set) before a blocking
// path's poll can see it. A blocking path owns its measurement: while it waits, the handler's call
// hands the count over here instead of correcting in the background.
volatile bool foreground_measuring = false;
volatile bool handed_over = false;
volatile uint32_t handed_count = 0;

// A blocking measurement. False, with the timer stopped and a message, if it does not finish
// within its poll budget.
bool measure(uint16_t cycles, uint32_t *count) {
    handed_over = false;
    foreground_measuring = true;
    start_measurement(cycles);
    uint32_t polls = cycles * RC32K_CALIB_POLLS_PER_LF_CYCLE;
    while (!handed_over && rtc_all_intr_ao__rtc_ao_timer_intr__getf() == 0U) {
        if (--polls == 0U) {
            rtc_ao_timer_ctl_set(0);
            foreground_measuring = false;
            printf("rc32k calib timeout\n");
            return false;
        }
    }
    *count = handed_over ? handed_count : finish_measurement();
    foreground_measuring = false;
    return true;
}

// Waits for the calibrator's window event; returns the low byte of RTC_RCCAL_INTSTA as read, or
// 0 if no event came within the poll budget.
uint8_t wait_window_event() {
    uint32_t polls = kWindowCycles * RC32K_CALIB_POLLS_PER_LF_CYCLE;
    uint8_t status;
    do {
        status = static_cast<uint8_t>(rtc_rccal_intsta_get());
    } while ((status & 1U) == 0U && --polls != 0U);
    return (status & 1U) != 0U ? status : 0U;
}

// One step of the hardware search. Up past the top of the range starts again from 0; down from
// the bottom starts again from the top.
void search_step(eLFREQ_Sta state) {
    uint32_t code = mid;
    if (state == LFREQ_LOWER) {
        code += kStepUp;
        code = code > kCodeMax ? 0U : code;
    } else {
        code = code < kStepDownFloor + kStepDown ? kCodeMax : code - kStepDown;
    }
    mid = code;
}

// Leaves the calibrator tracking in hardware mode from the current code.
void hand_over_to_hardware() {
    rtc_rccal_en_set(0);
    rtc_rccal_adj_cfg_set(kHardwareModeBase);
    rtc_rccal_adj_cfg__freq_adj_offset__setf(static_cast<uint16_t>(mid & kCodeMax));
    rtc_rccal_adj_cfg__freq_adj_hw_clr__setf(1);
    rtc_rccal_intsta_set(kIntstaAll);
    settle();
    rtc_rccal_en_set(1);
}

// Sets the calibrator up and switches it on in software-forced mode with the code rc_adj_val. With
// event_interrupt its window event raises the RTC line (RTC_Handler acknowledges it); without, the
// event is only a status for a poller.
void set_up(uint16_t rc_adj_val, bool event_interrupt) {
    switch (nw_clock_hfclk_in_get()) {
        case CLOCK_HFCLK_IN_32M:
        case CLOCK_HFCLK_IN_48M:
            cpr_ctl_pclk_grctl__ctl_pclk_gr_upd__setf(1);
            cpr_ctl_pclk_grctl__ctl_pclk_gr__setf(4);
            break;
        case CLOCK_HFCLK_IN_64M:
        case CLOCK_HFCLK_IN_96M:
            cpr_ctl_pclk_grctl__ctl_pclk_gr__setf(2);
            cpr_ctl_pclk_grctl__ctl_pclk_gr_upd__setf(1);
            break;
        case CLOCK_HFCLK_IN_16M:
            cpr_ctl_pclk_grctl__ctl_pclk_gr_upd__setf(1);
            cpr_ctl_pclk_grctl__ctl_pclk_gr__setf(8);
            break;
        default:
            break;
    }
    cpr_ctlapbclken_grctl__rtc_pclk_en__setf(1);
    cprao_aon_clken_grctl__rtc_clk_en__setf(1);

    rtc_rccal_lfcfg_set(kLfcfgWindow50);
    const Reference ref = reference();
    if (ref.hz != 0U) {
        rtc_rccal_hfcfg_set(ref.hfcnt_load);
        rtc_rccal_lim1_set(ref.lim1);
        rtc_rccal_lim2_set(ref.lim2);
    }
    rtc_rccal_adj_step_set(kAdjStep);
    rtc_rccal_adj_val_set(kAdjValMiddle);
    const uint32_t code = rc_adj_val < kCodeMax ? rc_adj_val : kCodeMax;
    rtc_rccal_adj_cfg_set(forced_code_word(code));
    rtc_rccal_intsta_set(kIntstaAll);
    rtc_rccal_inten_set(event_interrupt ? kEventInterrupt : 0U);
    settle();
    rtc_rccal_en_set(1);
}

}  // namespace

extern "C" {

void nw_rc32k_calib_init(uint16_t rc_adj_val) {
    set_up(rc_adj_val, true);
}

uint16_t nw_flfclk_calcu(uint32_t hfcnt_val) {
    const uint32_t hfcnt_load = rtc_rccal_hfcfg__hfcnt_load__getf();
    const uint32_t lfdiv = rtc_rccal_lfcfg__lfdiv__getf();
    // With the direction bit set the count ran past zero by the rest of the word.
    const uint32_t counted = (hfcnt_val & 0x80000000U) != 0U
                                 ? hfcnt_load + (hfcnt_val - 0x80000000U)
                                 : hfcnt_load - hfcnt_val;
    const uint32_t ref_hz = reference().hz;
    if (ref_hz == 0U || counted == 0U) {
        return 0;
    }
    const uint64_t hz = static_cast<uint64_t>(lfdiv + 1U) * ref_hz / counted;
    return hz > 0xFFFFU ? static_cast<uint16_t>(0xFFFFU) : static_cast<uint16_t>(hz);
}

eLFREQ_Sta nw_rc32k_freq_scope(uint16_t freq) {
    if (freq < kGoodBandLowHz) {
        return LFREQ_LOWER;
    }
    return freq >= kTargetHz ? LFREQ_HIGHER : LFREQ_GOOD;
}

// The search owns the calibrator's status: it polls rc_event with the event interrupt kept off, so
// RTC_Handler (which acknowledges only enabled calibrator events) never takes a window from it,
// and the RTC line stays free for the RTC's own interrupts while the search runs.
void nw_rc32k_calib_by_hw(void) {
    set_up(static_cast<uint16_t>(mid), false);
    uint16_t f_lfclk = 0;
    bool good = false;
    const bool measurable = reference().hz != 0U;
    for (uint32_t pass = 0; measurable && pass < RC32K_CALIB_HW_MAX_PASSES; ++pass) {
        const uint8_t status = wait_window_event();
        if (status == 0U) {
            printf("rc32k calib timeout\n");
            break;
        }
        rtc_rccal_inten_set(0);
        rtc_rccal_intsta_set(status);
        f_lfclk = nw_flfclk_calcu(rtc_rccal_hfcnt_val_get());
        const eLFREQ_Sta state = nw_rc32k_freq_scope(f_lfclk);
        if (state == LFREQ_GOOD) {
            good = true;
            break;
        }
        rtc_rccal_en_set(0);
        search_step(state);
        rtc_rccal_adj_cfg_set(forced_code_word(mid));
        rtc_rccal_en_set(1);
    }
    printf("f_lfclk: %d\n", static_cast<int>(f_lfclk));
    if (!good) {
        rtc_rccal_en_set(0);
        printf("rc32k calib failed\n");
        return;
    }
    hand_over_to_hardware();
}

void nw_rc32k_calib_by_soft(void) {
    nw_rc32k_calib_init(static_cast<uint16_t>(mid));
    rtc_rccal_inten_set(0);
    rtc_rccal_intsta_set(kIntstaAll);
    const Reference ref = reference();
    for (uint32_t pass = 0; ref.hz != 0U && pass < RC32K_CALIB_SOFT_MAX_PASSES; ++pass) {
        uint32_t count = 0;
        if (!measure(kSoftLoopCycles, &count) || count == 0U) {
            break;
        }
        const uint32_t f_lfclk = count_to_hz(ref.soft_loop_k, count);
        correct(f_lfclk, kUnlimitedStep);
        printf("f_lfclk: %d\n", static_cast<int>(f_lfclk));
        if (within_a_code_step(f_lfclk)) {
            return;
        }
    }
    printf("rc32k calib failed\n");
}

void nw_rc32k_soft_calib_start(void) {
    uint32_t count = 0;
    if (!measure(kSingleCycles, &count) || count == 0U) {
        return;
    }
    correct(kSingleCountToHz / count, kUnlimitedStep);
}

void nw_rc32k_soft_calib_enable(void) {
    start_measurement(kBackgroundCycles);
    NVIC_EnableIRQ(RTC_IRQn);
}

void nw_rc32k_soft_calib_disable(void) {
    rtc_ao_timer_ctl_set(0);
    rtc_ao_timer_ctl__rtc_freq_timer_en__setf(0);
    NVIC_DisableIRQ(RTC_IRQn);
}

void nw_rc32k_soft_calib_set(void) {
    if (foreground_measuring) {
        handed_count = finish_measurement();
        handed_over = true;
        return;
    }
    const uint32_t count = finish_measurement();
    const uint32_t f_lfclk = count_to_hz(reference().background_k, count);
    if (f_lfclk == 0U) {
        return;  // nothing measured: no reference clock, or no count
    }
    correct(f_lfclk, kBackgroundMaxStep);
}

uint8_t nw_rc32k_calib_intr_clear(void) {
    const uint32_t enabled = rtc_rccal_inten_get() & kIntstaAll;
    if (enabled == 0U) {
        return 0;
    }
    const uint32_t seen = rtc_rccal_intsta_get() & enabled;
    if (seen != 0U) {
        rtc_rccal_intsta_set(seen);
    }
    return static_cast<uint8_t>(seen);
}

}  // extern "C"
