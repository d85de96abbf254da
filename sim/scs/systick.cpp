#include "nwsim/scs/systick.h"

#include "nwsim/scs/exceptions.h"

namespace nwsim {

void SysTick::reset() {
    cancel_event();
    ctrl_ = 0;
    load_ = 0;
    anchor_time_ = clock_.now();
    anchor_value_ = 0;
    flag_ = false;
    flag_checked_ = clock_.now();
}

std::uint32_t SysTick::value_at(Cycles when) const {
    if (!(ctrl_ & kEnable) || when <= anchor_time_) {
        return anchor_value_;
    }
    const Cycles elapsed = when - anchor_time_;
    if (elapsed <= anchor_value_) {
        return static_cast<std::uint32_t>(anchor_value_ - elapsed);
    }
    if (load_ == 0) {
        return 0;
    }
    const Cycles since_reload = elapsed - anchor_value_ - 1;
    return static_cast<std::uint32_t>(load_ - since_reload % (Cycles{load_} + 1));
}

Cycles SysTick::next_wrap_after(Cycles after) const {
    if (!(ctrl_ & kEnable)) {
        return kNever;
    }
    // Wraps happen at anchor + value (only when counting down from a non-zero value) and then
    // every LOAD + 1 cycles while LOAD is non-zero.
    const Cycles first =
        anchor_time_ + anchor_value_ + (anchor_value_ == 0 ? Cycles{load_} + 1 : 0);
    if (anchor_value_ == 0 && load_ == 0) {
        return kNever;
    }
    if (first > after) {
        return first;
    }
    if (load_ == 0) {
        return kNever;
    }
    const Cycles period = Cycles{load_} + 1;
    return first + ((after - first) / period + 1) * period;
}

bool SysTick::wrapped_since_flag_clear() const {
    return flag_ || next_wrap_after(flag_checked_) <= clock_.now();
}

void SysTick::reanchor() {
    const Cycles now = clock_.now();
    flag_ = wrapped_since_flag_clear();
    flag_checked_ = now;
    anchor_value_ = value_at(now);
    anchor_time_ = now;
}

std::uint32_t SysTick::read_ctrl() {
    const bool flag = wrapped_since_flag_clear();
    flag_ = false;
    flag_checked_ = clock_.now();
    return ctrl_ | (flag ? kCountFlag : 0);
}

void SysTick::write_ctrl(std::uint32_t value) {
    reanchor();
    ctrl_ = value & (kEnable | kTickInt | kClkSource);
    schedule_interrupt();
}

void SysTick::write_load(std::uint32_t value) {
    reanchor();
    load_ = value & 0xFFFFFF;
    schedule_interrupt();
}

void SysTick::write_val(std::uint32_t) {
    reanchor();
    anchor_value_ = 0;
    flag_ = false;
    schedule_interrupt();
}

void SysTick::cancel_event() {
    event_.cancel();
}

void SysTick::schedule_interrupt() {
    cancel_event();
    if ((ctrl_ & (kEnable | kTickInt)) != (kEnable | kTickInt)) {
        return;
    }
    const Cycles when = next_wrap_after(clock_.now());
    if (when != kNever) {
        event_ = clock_.schedule_at(when, [this] { on_wrap(); });
    }
}

void SysTick::on_wrap() {
    exceptions_.set_pending(kSysTick);
    schedule_interrupt();
}

}  // namespace nwsim
