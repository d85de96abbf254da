/*
 * Turns register writes and low-frequency countdowns into calendar time, latched events and one
 * interrupt level. Write handlers start or cancel the three countdowns, whose callbacks do the
 * work when a period ends. For the counter, second_elapsed() advances the time, starts the next
 * second and passes the collected events to raise(). State lives mostly in the registers, and each
 * source ends in update_irq(), which derives the line from them afresh.
 */
#include "models/rtc_model.h"

#include "nw_reg_rtc.h"
#include "nwsim/chip.h"
#include "nwsim/register_fields.h"

namespace nwsim {
namespace {

constexpr std::uint32_t kEvents = ISR_RAW_MASK;
constexpr std::uint32_t kDaysInWeek = 7;

struct MatchChannel {
    std::uint32_t offset;
    std::uint32_t event;
};
constexpr MatchChannel kMatchChannels[] = {
    {RTC_CMR_ONE_OFFSET, EOI_T1_BIT},
    {RTC_CMR_TWO_OFFSET, EOI_T2_BIT},
    {RTC_CMR_THREE_OFFSET, EOI_T3_BIT},
};

}  // namespace

std::uint64_t RtcModel::reference_hz(std::uint64_t hfclk) {
    return hfclk == 48'000'000 || hfclk == 96'000'000 ? 24'000'000 : 16'000'000;
}

RtcModel::RtcModel(Chip &chip)
    : RegisterBank(chip, "RTC"),
      second_(chip, [this] { second_elapsed(); }),
      ao_timer_(chip, [this] { ao_timer_done(); }),
      window_(chip, [this] { window_done(); }) {
    on_write(RTC_ICR_OFFSET, [this](const Write &w) { control_written(w); });
    on_write(RTC_CLR_OFFSET, [this](const Write &w) {
        store(RTC_CCVR_OFFSET, w.value);
        // A stopped counter only takes the new value; a running one also begins a full second from
        // the load.
        if (second_.running()) {
            start_second();
        }
    });
    on_write(RTC_WLR_OFFSET, [this](const Write &w) { store(RTC_WVR_OFFSET, w.value & WVR_MASK); });
    on_write(RTC_ISR_EOI_OFFSET, [this](const Write &w) {
        clear_bits(RTC_ISR_RAW_OFFSET, w.written & kEvents);
        update_irq();
    });
    on_write(RTC_AO_TIMER_CTL_OFFSET, [this](const Write &w) { ao_timer_written(w); });
    on_write(RTC_RCCAL_EN_OFFSET, [this](const Write &w) { calibrator_enable_written(w); });
    on_write(RTC_RCCAL_ADJ_CFG_OFFSET, [this](const Write &w) {
        // Clearing freq_adj_soften leaves the RC at its present code until the calibrator next
        // sets one.
        if ((w.value & FREQ_ADJ_SOFTEN_BIT) != 0) {
            this->chip().clocks().set_rc_code(w.value & FREQ_ADJ_SOFT_MASK);
        }
    });
    auto irq_inputs_changed = [this](const Write &) { update_irq(); };
    on_write(RTC_RCCAL_INTEN_OFFSET, irq_inputs_changed);
    on_write(RTC_RCCAL_INTSTA_OFFSET, irq_inputs_changed);
    // The power-key latch is set by the power key, outside this block.
    pwrkey_watch_ = watch(RTC_PWRKEY_CTRL2_OFFSET, [this](std::uint32_t) { update_irq(); });
}

void RtcModel::on_reset() {
    second_.cancel();
    ao_timer_.cancel();
    window_.cancel();
    measuring_ = false;
}

void RtcModel::on_run_change(bool running) {
    for (LfCountdown *count : {&second_, &ao_timer_, &window_}) {
        running ? count->resume() : count->pause();
    }
    if (running) {
        update_irq();
    }
}

// Works from the latches, so a handler changes its register first and then calls this. rtc_mask
// holds back only the counter events, not the other three sources.
void RtcModel::update_irq() {
    const bool events =
        (peek(RTC_ISR_EOI_OFFSET) & kEvents) != 0 && (peek(RTC_ICR_OFFSET) & RTC_MASK_BIT) == 0;
    const bool ao_timer = (peek(RTC_ALL_INTR_AO_OFFSET) & RTC_AO_TIMER_INTR_BIT) != 0;
    const bool power_key = (peek(RTC_PWRKEY_CTRL2_OFFSET) & POWKEY_INTR_BIT) != 0;
    const bool calibrator = (peek(RTC_RCCAL_INTSTA_OFFSET) & peek(RTC_RCCAL_INTEN_OFFSET) &
                             (RC_EVENT_BIT | RC_ERROR_BIT)) != 0;
    set_irq(events || ao_timer || power_key || calibrator);
}

void RtcModel::control_written(const Write &w) {
    const bool was_counting = (w.previous & RTC__CNT_E_BIT) != 0;
    const bool counting = (w.value & RTC__CNT_E_BIT) != 0;
    // Only a change of the count enable acts, so writes that alter other RTC_ICR bits do not
    // disturb the second in progress.
    if (counting && !was_counting) {
        start_second();
    } else if (!counting && was_counting) {
        second_.cancel();
    }
    update_irq();
}

// A second is RTC_RAW_LIMIT low-frequency periods; with a limit of 0 the counter does not move.
void RtcModel::start_second() {
    const std::uint32_t limit = peek(RTC_RAW_LIMIT_OFFSET) & RAW_LIMIT_MASK;
    if (limit == 0) {
        second_.cancel();
        return;
    }
    second_.start(limit);
}

void RtcModel::second_elapsed() {
    const std::uint32_t now = peek(RTC_CCVR_OFFSET);
    std::uint32_t sec = reg::RTC_CCVR::rtc_ccvr_sec.get(now);
    std::uint32_t min = reg::RTC_CCVR::rtc_ccvr_min.get(now);
    std::uint32_t hour = reg::RTC_CCVR::rtc_ccvr_hour.get(now);
    std::uint32_t day = reg::RTC_CCVR::rtc_ccvr_day.get(now);
    std::uint32_t weekday = peek(RTC_WVR_OFFSET) & WVR_MASK;

    std::uint32_t events = EOI_SE_BIT;
    // Limits are inclusive: with 59, second 58 becomes 59, while 59 becomes 60, exceeds the limit
    // and carries. At 23:59:59 with limits 59/59/23 the time becomes 00:00:00 and one pass
    // collects the second, minute, hour and day events.
    if (++sec > (peek(RTC_SECOND_LIMIT_OFFSET) & SECOND_LIMIT_MASK)) {
        sec = 0;
        events |= EOI_MI_BIT;
        if (++min > (peek(RTC_MINUTE_LIMIT_OFFSET) & MINUTE_LIMIT_MASK)) {
            min = 0;
            events |= EOI_HO_BIT;
            if (++hour > (peek(RTC_HOUR_LIMIT_OFFSET) & HOUR_LIMIT_MASK)) {
                hour = 0;
                events |= EOI_DA_BIT;
                ++day;
                weekday = (weekday + 1) % kDaysInWeek;
            }
        }
    }
    // Built without the day, because the match registers are compared with this value.
    const std::uint32_t time =
        (sec << RTC_CCVR_SEC_LSB) | (min << RTC_CCVR_MIN_LSB) | (hour << RTC_CCVR_HOUR_LSB);
    store(RTC_CCVR_OFFSET, reg::RTC_CCVR::rtc_ccvr_day.put(time, day));
    store(RTC_WVR_OFFSET, weekday);

    // The match registers share the counter's layout below bit 17; the weekday mask is above.
    for (const MatchChannel &channel : kMatchChannels) {
        const std::uint32_t match = peek(channel.offset);
        const std::uint32_t weekdays = reg::RTC_CMR_ONE::rtc_cmr_week_match1.get(match);
        // Weekday and time are the values after the carry: weekday 2 needs bit 2 of the mask, and
        // a match at 00:00:00 fires on the second that begins that day.
        if (((weekdays >> weekday) & 1u) != 0 && (match & ~RTC_CMR_WEEK_MATCH1_MASK) == time) {
            events |= channel.event;
        }
    }
    second_.start(peek(RTC_RAW_LIMIT_OFFSET) & RAW_LIMIT_MASK);
    raise(events);
}

void RtcModel::raise(std::uint32_t events) {
    set_bits(RTC_ISR_RAW_OFFSET, events);
    // Enables apply when the event happens: one raised while disabled stays in RTC_ISR_RAW alone,
    // and enabling it later does not move it to RTC_ISR_EOI.
    set_bits(RTC_ISR_EOI_OFFSET, events & peek(RTC_ICR_OFFSET) & kEvents);
    update_irq();
}

}  // namespace nwsim
