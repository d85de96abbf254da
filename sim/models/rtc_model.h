// The RTC block (block "RTC", one interrupt line): the real-time counter, its always-on and
// frequency timers, and the RC 32 kHz calibrator, all on the low-frequency clock.
//
// Counter: RTC_RAW_LIMIT low-frequency periods make a second. The second, minute and hour fields
// of RTC_CCVR count from 0 up to their limit registers inclusive (limits 59/59/23 give a day of
// 00:00:00 to 23:59:59), then the day field (15 bits) and the weekday RTC_WVR (0-6) advance.
// Writing RTC_CLR loads the counter and restarts the second; writing RTC_WLR loads the weekday.
// Each second raises the second event, a carry the minute/hour/day events, and a match channel
// (T1-T3) its event when the weekday is in its mask and hour, minute and second are equal. Events
// latch in RTC_ISR_RAW, and those enabled in RTC_ICR in RTC_ISR_EOI (write 1 to clear).
//
// The interrupt line is shared by: RTC_ISR_EOI events unless rtc_mask; the always-on/frequency
// timer's rtc_ao_timer_intr; the power-key latch (RTC_PWRKEY_CTRL2.powkey_intr, set by the power
// key, cleared by writing 1); the calibrator's RTC_RCCAL_INTSTA bits enabled in RTC_RCCAL_INTEN.
//
// Frequency timer: rtc_freq_timer_en counts the reference clock (16 MHz, or 24 MHz at a 48 or
// 96 MHz system clock) over rtc_ao_timer_value low-frequency periods, then puts the count in
// RTC_FREQ_32K_TIMER_VAL and sets rtc_ao_timer_intr. rtc_ao_timer_en counts the same periods
// without measuring. rtc_ao_timer_clr clears rtc_ao_timer_intr.
//
// RC calibrator (RTC_RCCAL_*): while enabled, every window of lfdiv + 1 low-frequency periods it
// counts the reference clock against hfcnt_load, leaves the difference in RTC_RCCAL_HFCNT_VAL
// (bit 31 set when the count ran past the load) and sets rc_event. With freq_adj_soften the RC runs
// on freq_adj_soft (applied when RTC_RCCAL_ADJ_CFG is written); without it the calibrator tracks
// in hardware: at enable with freq_adj_hw_clr its code starts from freq_adj_offset, and after each
// window it moves the code by adj_step_lim2 when the count is off by more than lim2, by
// adj_step_lim1 when off by more than lim1 (up when the RC is slow; freq_adj_inv turns the
// direction), showing it in RTC_RCCAL_ADJ_VAL and setting rc_error when it reaches an end of the
// 14-bit range. The code goes to the chip's RC (ChipClocks::set_rc_code).
#pragma once

#include <cstdint>

#include "models/lf_countdown.h"
#include "nwsim/register_bank.h"

namespace nwsim {

class Chip;

class RtcModel : public RegisterBank {
  public:
    explicit RtcModel(Chip &chip);

    // The calibrator's and frequency timer's reference clock at system clock `hfclk`.
    static std::uint64_t reference_hz(std::uint64_t hfclk);

  private:
    void on_reset() override;
    void on_run_change(bool running) override;
    void update_irq();

    // Counter.
    void control_written(const Write &w);
    void start_second();
    void second_elapsed();
    void raise(std::uint32_t events);

    // Always-on and frequency timer.
    void ao_timer_written(const Write &w);
    void ao_timer_done();

    // Calibrator.
    void calibrator_enable_written(const Write &w);
    void start_window();
    void window_done();
    std::uint32_t reference_count(Cycles since) const;

    LfCountdown second_;
    LfCountdown ao_timer_;
    LfCountdown window_;
    bool measuring_ = false;  // the ao timer count is a frequency measurement
    Cycles ao_timer_start_ = 0;
    Cycles window_start_ = 0;
    Subscription pwrkey_watch_;
};

}  // namespace nwsim
