// The RTC block's always-on and frequency timer and its RC calibrator (see rtc_model.h).
#include <algorithm>
#include <cmath>

#include "models/rtc_model.h"
#include "nw_reg_rtc.h"
#include "nwsim/register_fields.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kCodeMax = ChipClocks::kRcCodeMask;

}  // namespace

// Reference-clock cycles since `since`, rounded.
std::uint32_t RtcModel::reference_count(Cycles since) const {
    // No reference clock is ticked; the count is worked out from elapsed core cycles. At a 48 MHz
    // system clock, 96,000 cycles are 2 ms, and the 24 MHz reference gives 48,000.
    auto &self = const_cast<RtcModel &>(*this);
    const std::uint64_t hfclk = self.chip().clocks().hfclk;
    const double seconds =
        static_cast<double>(self.time().now() - since) / static_cast<double>(hfclk);
    return static_cast<std::uint32_t>(
        std::lround(seconds * static_cast<double>(reference_hz(hfclk))));
}

void RtcModel::ao_timer_written(const Write &w) {
    if ((w.value & RTC_AO_TIMER_CLR_BIT) != 0) {
        clear_bits(RTC_ALL_INTR_AO_OFFSET, RTC_AO_TIMER_INTR_BIT);
    }
    const std::uint32_t starts = RTC_FREQ_TIMER_EN_BIT | RTC_AO_TIMER_EN_BIT;
    // Only a rising enable starts a count, so rewriting the register with the bit still set does
    // not restart one. After a finished count the enable must go low and high again.
    const std::uint32_t rose = w.value & ~w.previous & starts;
    if (rose != 0) {
        // The bit that rose decides: if only rtc_ao_timer_en rises while rtc_freq_timer_en is
        // already set, the restarted count ends without storing a measurement.
        measuring_ = (rose & RTC_FREQ_TIMER_EN_BIT) != 0;
        ao_timer_start_ = time().now();
        ao_timer_.start(std::max<std::uint32_t>(1, w.value & RTC_AO_TIMER_VALUE_MASK));
    } else if ((w.value & starts) == 0) {
        // Clearing one of two set enables leaves the count running; both must be clear.
        ao_timer_.cancel();
    }
    update_irq();
}

void RtcModel::ao_timer_done() {
    if (measuring_) {
        store(RTC_FREQ_32K_TIMER_VAL_OFFSET,
              reference_count(ao_timer_start_) & FREQ_TIMER_VALUE_MASK);
    }
    set_bits(RTC_ALL_INTR_AO_OFFSET, RTC_AO_TIMER_INTR_BIT);
    update_irq();
}

void RtcModel::calibrator_enable_written(const Write &w) {
    const bool enabled = (w.value & ENABLE_BIT) != 0;
    if (enabled && (w.previous & ENABLE_BIT) == 0) {
        const std::uint32_t config = peek(RTC_RCCAL_ADJ_CFG_OFFSET);
        if ((config & FREQ_ADJ_SOFTEN_BIT) == 0) {
            if ((config & FREQ_ADJ_HW_CLR_BIT) != 0) {
                store(RTC_RCCAL_ADJ_VAL_OFFSET,
                      reg::RTC_RCCAL_ADJ_CFG::freq_adj_offset.get(config));
            }
            // Without freq_adj_hw_clr, tracking resumes from the code left in RTC_RCCAL_ADJ_VAL.
            chip().clocks().set_rc_code(peek(RTC_RCCAL_ADJ_VAL_OFFSET) & RC_ADJ_MASK);
        }
        start_window();
    } else if (!enabled) {
        window_.cancel();
    }
}

void RtcModel::start_window() {
    window_start_ = time().now();
    window_.start((peek(RTC_RCCAL_LFCFG_OFFSET) & LFDIV_MASK) + 1.0);
}

void RtcModel::window_done() {
    const std::uint32_t counted = reference_count(window_start_);
    const std::uint32_t load = peek(RTC_RCCAL_HFCFG_OFFSET) & HFCNT_LOAD_MASK;
    const bool past_load = counted > load;
    const std::uint32_t difference = past_load ? counted - load : load - counted;
    // With a load of 16,000, a count of 16,040 stores 40 with the direction bit and 15,960 stores
    // 40 without it.
    store(RTC_RCCAL_HFCNT_VAL_OFFSET,
          (past_load ? HFCNT_DIR_VAL_BIT : 0) | (difference & HFCNT_VAL_MASK));
    std::uint32_t status = RC_EVENT_BIT;

    const std::uint32_t config = peek(RTC_RCCAL_ADJ_CFG_OFFSET);
    if ((config & FREQ_ADJ_SOFTEN_BIT) == 0) {
        const std::uint32_t steps = peek(RTC_RCCAL_ADJ_STEP_OFFSET);
        std::uint32_t step = 0;
        // lim2 is tested first, so a difference above both limits takes the lim2 step; one equal
        // to a limit does not exceed it.
        if (difference > (peek(RTC_RCCAL_LIM2_OFFSET) & LIM2_MASK)) {
            step = reg::RTC_RCCAL_ADJ_STEP::adj_step_lim2.get(steps);
        } else if (difference > (peek(RTC_RCCAL_LIM1_OFFSET) & LIM1_MASK)) {
            step = reg::RTC_RCCAL_ADJ_STEP::adj_step_lim1.get(steps);
        }
        // A count past the load is a slow RC: a higher code makes it faster.
        const bool up = past_load != ((config & FREQ_ADJ_INV_BIT) != 0);
        const std::int64_t code = peek(RTC_RCCAL_ADJ_VAL_OFFSET) & RC_ADJ_MASK;
        // Signed arithmetic lets a downward step pass below 0 for the clamp to catch: code 3 less
        // step 8 is -5, kept as 0 with rc_error. Landing exactly on 0 or kCodeMax sets no error.
        const std::int64_t wanted = up ? code + step : code - step;
        const std::int64_t kept = std::clamp<std::int64_t>(wanted, 0, kCodeMax);
        if (step != 0 && kept != wanted) {
            status |= RC_ERROR_BIT;
        }
        store(RTC_RCCAL_ADJ_VAL_OFFSET, static_cast<std::uint32_t>(kept));
        chip().clocks().set_rc_code(static_cast<std::uint32_t>(kept));
    }
    set_bits(RTC_RCCAL_INTSTA_OFFSET, status);
    // Started again only after the new code is set, so the next window measures the RC as
    // adjusted.
    start_window();
    update_irq();
}

}  // namespace nwsim
