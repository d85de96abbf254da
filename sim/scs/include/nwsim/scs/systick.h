// The SysTick timer: a 24-bit down-counter clocked by the core clock. It is not ticked: the count
// is computed from virtual time when read, and a clock event is scheduled only while the interrupt
// is enabled, at the next moment the count passes from 1 to 0.
//
// Counting: from VAL down to 0, then LOAD is reloaded on the next cycle, so one period is LOAD + 1
// cycles. Reaching 0 from 1 sets COUNTFLAG (cleared by a read of CTRL or any write to VAL) and,
// with TICKINT, pends the SysTick exception. A write to VAL clears the count to 0 without setting
// the flag. The reference clock is not modelled: CLKSOURCE is stored and both sources count core
// cycles; CALIB reads NOREF = 0, SKEW = 1, TENMS = 0.
#pragma once

#include <cstdint>

#include "nwsim/clock.h"

namespace nwsim {

class ExceptionState;

class SysTick {
  public:
    static constexpr std::uint32_t kEnable = 1u << 0;
    static constexpr std::uint32_t kTickInt = 1u << 1;
    static constexpr std::uint32_t kClkSource = 1u << 2;
    static constexpr std::uint32_t kCountFlag = 1u << 16;
    static constexpr std::uint32_t kCalib = 0x40000000;

    SysTick(Clock &clock, ExceptionState &exceptions) : clock_(clock), exceptions_(exceptions) {}
    ~SysTick() { cancel_event(); }
    SysTick(const SysTick &) = delete;
    SysTick &operator=(const SysTick &) = delete;

    std::uint32_t read_ctrl();  // clears COUNTFLAG
    void write_ctrl(std::uint32_t value);
    std::uint32_t load() const { return load_; }
    void write_load(std::uint32_t value);  // takes effect at the next reload
    std::uint32_t read_val() const { return value_at(clock_.now()); }
    void write_val(std::uint32_t value);
    void reset();

  private:
    // The count at `when`, from the anchor (count `anchor_value_` at cycle `anchor_time_`).
    std::uint32_t value_at(Cycles when) const;
    // First cycle after `after` at which the count passes from 1 to 0, or kNever.
    Cycles next_wrap_after(Cycles after) const;
    bool wrapped_since_flag_clear() const;
    void reanchor();
    void schedule_interrupt();
    void cancel_event();
    void on_wrap();

    Clock &clock_;
    ExceptionState &exceptions_;
    std::uint32_t ctrl_ = 0;  // ENABLE, TICKINT, CLKSOURCE
    std::uint32_t load_ = 0;
    Cycles anchor_time_ = 0;
    std::uint32_t anchor_value_ = 0;
    bool flag_ = false;        // COUNTFLAG latched at the last re-anchoring
    Cycles flag_checked_ = 0;  // wraps after this cycle still count towards COUNTFLAG
    Event event_;
};

}  // namespace nwsim
