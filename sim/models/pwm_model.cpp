#include "models/pwm_model.h"

#include <algorithm>
#include <string>

#include "models/pwm_clock.h"
#include "nwsim/register_fields.h"
#include "nw_reg_pwm.h"
#include "nw_reg_offset.h"
#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// Complementary outputs exist on channels 0-3.
constexpr unsigned kComplementaryChannels = 4;
// Brake input k is pin 4 + k.
constexpr unsigned kFirstBrakePin = 4;

}  // namespace

PwmChannelModel::PwmChannelModel(Chip &chip, unsigned index)
    : RegisterBank(chip, instance_name("PWM", index, NW_PWM_INSTANCES)),
      index_(index),
      pins_(chip.pins()),
      main_signal_(pins_.signal(instance())) {
    if (index < kComplementaryChannels) {
        inv_signal_ = pins_.signal(instance() + "_INV");
    }
    drive();
    // The update write takes over mode, cycle and duty: at once while the channel is stopped, at
    // the start of the next cycle while it counts (so no cycle is cut short).
    on_write(PWM_UP_OFFSET, [this](const Write &w) {
        if ((w.written & UPDATE_BIT) == 0) {
            return;
        }
        pending_ = registers();
        has_pending_ = true;
        if (!counting()) {
            reconsider();
        }
    });
    on_write(PWM_EN_OFFSET, [this](const Write &) { reconsider(); });
    if (index_ == 0) {
        on_write(PWM_BREAK_CTL_OFFSET, [this](const Write &w) {
            update_brakes((w.written & PWM_BREAK_CTL_CLEAR_BIT) != 0);
        });
        pin_watch_ = pins_.watch([this](unsigned pin, bool) {
            if (pin >= kFirstBrakePin && pin < kFirstBrakePin + kBrakeInputs) {
                update_brakes(false);
            }
        });
    } else {
        RegisterBank &zero = chip.bank("PWM0");
        subscriptions_.push_back(
            zero.watch(PWM_EN_OFFSET, [this](std::uint32_t) { reconsider(); }));
        subscriptions_.push_back(
            zero.watch(PWM_BREAK_CTL_OFFSET, [this](std::uint32_t) { drive(); }));
    }
}

// The chip is being taken apart: its other blocks may be gone already, so only the events go.
PwmChannelModel::~PwmChannelModel() {
    cancel_events();
}

void PwmChannelModel::cancel_events() {
    edge_event_.cancel();
    cycle_event_.cancel();
}

PwmChannelModel *PwmChannelModel::channel0() {
    return index_ == 0 ? this : &model<PwmChannelModel>(chip(), "PWM0");
}

PwmChannelModel::Settings PwmChannelModel::registers() const {
    Settings s;
    s.mode = field(reg::PWM_EN::mode);
    s.top = field(reg::PWM_OCPY::ocpy_ratio_config);
    s.ratio = field(reg::PWM_OCPY::ocpy_ratio);
    s.prescale = field(reg::PWM_PERIOD::period) + 1;
    s.complementary = index_ < kComplementaryChannels && (peek(PWM_COMPEN_OFFSET) & PWMCOMPEN_BIT);
    s.dead_time = s.complementary ? field(reg::PWM_COMPTIME::comptime) + 1 : 0;
    return s;
}

Cycles PwmChannelModel::pwm_clock_cycles(std::uint64_t pwm_clocks) {
    return pwm_clocks_to_cycles(*this, chip().clocks(), pwm_clocks);
}

void PwmChannelModel::on_clock_change() {
    stop_counting();
    reconsider();
}

bool PwmChannelModel::enabled() {
    const std::uint32_t en = peek(PWM_EN_OFFSET);
    if ((en & EN_SEL_BIT) != 0) {
        return (channel0()->peek(PWM_EN_OFFSET) & PWM_EN_ALL_BIT) != 0;
    }
    return (en & EN_BIT) != 0;
}

// Starts or stops counting after anything that decides it changed.
void PwmChannelModel::reconsider() {
    const bool go = running() && enabled() && pwm_clock_cycles(1) != 0;
    if (!go) {
        stop_counting();
        return;
    }
    if (!counting()) {
        start_cycle();
    }
}

void PwmChannelModel::stop_counting() {
    cancel_events();
    if (has_pending_) {
        active_ = pending_;
        has_pending_ = false;
    }
    set_levels(false, false);
}

// A cycle starts: settings taken over, its edges planned from the counter arithmetic, the first
// scheduled. A cycle without a defined mode or length leaves the outputs low and does not count.
void PwmChannelModel::start_cycle() {
    if (has_pending_) {
        active_ = pending_;
        has_pending_ = false;
    }
    // Prescaler and complementary output are not held for the update write: each cycle takes
    // them as they are.
    const Settings now = registers();
    active_.prescale = now.prescale;
    active_.complementary = now.complementary;
    active_.dead_time = now.dead_time;
    plan_cycle();
    if (cycle_clocks_ == 0) {
        set_levels(false, false);
        return;
    }
    cycle_start_ = time().now();
    next_ = 0;
    cycle_event_ = time().schedule_at(cycle_start_ + pwm_clock_cycles(cycle_clocks_), [this] {
        edge_event_.cancel();
        start_cycle();
    });
    next_edge();
}

// The reference output is high for counts [begin, end) of a cycle of `counts`:
//   edge-aligned: counts 0 .. top, high while the count is below ratio;
//   centre-aligned: up from 0 to top and down again (2 x top counts), high while the count is at
//   or above ratio, so the high time is 2 x (top - ratio) counts centred in the cycle.
// With the complementary output on, each output's rising edge comes dead_time PWM clocks after the
// reference edge, so the two are never high together.
void PwmChannelModel::plan_cycle() {
    plan_.clear();
    cycle_clocks_ = 0;
    const Settings &s = active_;
    std::uint64_t counts = 0;
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    if (s.mode == MODE_EDGE) {
        counts = std::uint64_t{s.top} + 1;
        end = std::min<std::uint64_t>(s.ratio, counts);
    } else if (s.mode == MODE_CENTRE) {
        counts = 2 * std::uint64_t{s.top};
        begin = std::min(s.ratio, s.top);
        end = counts - begin;
    }
    if (counts == 0) {
        return;
    }
    const std::uint64_t p = s.prescale;
    const std::uint64_t length = counts * p;
    cycle_clocks_ = length;
    const std::uint64_t d = s.dead_time;
    if (begin == end) {  // never high
        plan_.push_back({0, false, false});
        plan_.push_back({0, true, s.complementary});
        return;
    }
    if (begin == 0 && end == counts) {  // always high
        plan_.push_back({0, true, false});
        plan_.push_back({0, false, true});
        return;
    }
    // Main output.
    if (begin * p + d < end * p) {
        if (begin > 0) {
            plan_.push_back({0, false, false});
        }
        plan_.push_back({begin * p + d, false, true});
        plan_.push_back({end * p, false, false});
    } else {
        plan_.push_back({0, false, false});
    }
    // Complementary output: high from end + dead time to the next cycle's begin.
    if (s.complementary) {
        if (begin > 0) {
            plan_.push_back({0, true, true});  // high since the last cycle's end
        }
        plan_.push_back({begin * p, true, false});
        if (end * p + d < length) {
            plan_.push_back({end * p + d, true, true});
        }
    } else {
        plan_.push_back({0, true, false});
    }
    std::stable_sort(plan_.begin(), plan_.end(),
                     [](const Edge &a, const Edge &b) { return a.at < b.at; });
}

// Applies every edge that is due and schedules the next one.
void PwmChannelModel::next_edge() {
    const Cycles now = time().now();
    bool main = main_;
    bool inv = inv_;
    while (next_ < plan_.size()) {
        const Cycles at = cycle_start_ + pwm_clock_cycles(plan_[next_].at);
        if (at > now) {
            edge_event_ = time().schedule_at(at, [this] { next_edge(); });
            break;
        }
        (plan_[next_].inverse ? inv : main) = plan_[next_].level;
        ++next_;
    }
    set_levels(main, inv);
}

void PwmChannelModel::set_levels(bool main, bool inv) {
    main_ = main;
    inv_ = inv;
    drive();
}

// A brake holding the channel's pair puts both outputs at the safe level, low; the counter runs on
// underneath, so the outputs take up the cycle where it is on release.
void PwmChannelModel::drive() {
    const PwmChannelModel *zero = index_ == 0 ? this : channel0();
    const bool braked = zero != nullptr && zero->braked_[index_ / 2];
    driven_main_ = main_ && !braked;
    driven_inv_ = inv_ && !braked;
    pins_.drive_signal(main_signal_, driven_main_ ? Drive::High : Drive::Low);
    if (inv_signal_) {
        pins_.drive_signal(*inv_signal_, driven_inv_ ? Drive::High : Drive::Low);
    }
}

// Brake input k (pin 4 + k) is active at its level (high, or low with pwm_brk_inv bit k) while
// pwm_brk_enable bit k is set and pwm_brk_mask bit k clear. Hardware recovery releases the pair
// as soon as the input is no longer active; software recovery holds it until `clear` is written
// while the input is inactive. pwm_brk_sync reads 1 while any pair is held; `clear` reads back 0.
void PwmChannelModel::update_brakes(bool clear_written) {
    std::uint32_t ctl = peek(PWM_BREAK_CTL_OFFSET);
    const std::uint32_t enable = reg::PWM_BREAK_CTL::pwm_brk_enable.get(ctl);
    const std::uint32_t mask = reg::PWM_BREAK_CTL::pwm_brk_mask.get(ctl);
    const std::uint32_t active_low = reg::PWM_BREAK_CTL::pwm_brk_inv.get(ctl);
    const bool software = (ctl & BRK_MODE_BIT) != 0;
    bool any = false;
    bool changed = false;
    for (unsigned k = 0; k < kBrakeInputs; ++k) {
        const bool level = pins_.level(kFirstBrakePin + k);
        const bool active = running() && ((enable >> k) & 1u) != 0 && ((mask >> k) & 1u) == 0 &&
                            level != (((active_low >> k) & 1u) != 0);
        bool held = braked_[k];
        if (active) {
            held = true;
        } else if (!software || clear_written) {
            held = false;
        }
        changed |= held != braked_[k];
        braked_[k] = held;
        any |= held;
    }
    ctl &= ~(PWM_BRK_SYNC_BIT | PWM_BREAK_CTL_CLEAR_BIT);
    if (any) {
        ctl |= PWM_BRK_SYNC_BIT;
    }
    if (ctl != peek(PWM_BREAK_CTL_OFFSET) || changed) {
        store(PWM_BREAK_CTL_OFFSET, ctl);
    }
    if (changed) {
        drive();
    }
}

void PwmChannelModel::on_reset() {
    cancel_events();
    active_ = Settings{};
    pending_ = Settings{};
    has_pending_ = false;
    braked_ = {};
    set_levels(false, false);
}

void PwmChannelModel::on_run_change(bool running) {
    if (running) {
        reconsider();
        if (index_ == 0) {
            update_brakes(false);
        }
    } else {
        stop_counting();
    }
}

}  // namespace nwsim
