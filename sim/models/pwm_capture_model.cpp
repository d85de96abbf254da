#include "models/pwm_capture_model.h"

#include "models/pwm_clock.h"
#include "nwsim/register_fields.h"
#include "nw_reg_pwm_comn.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

// capture_sig_sel 0-2: capture inputs on pins 3, 8, 9; 3-5: brake inputs on pins 4, 5, 6. Other
// values select nothing.
constexpr unsigned kInputPins[] = {3, 8, 9, 4, 5, 6};
constexpr unsigned kNoPin = 0xFF;

}  // namespace

PwmCaptureModel::PwmCaptureModel(Chip &chip) : RegisterBank(chip, "PWM_COMN") {
    on_write(CAP_TIM_CTL_OFFSET, kChannels, 4, [this](const Write &w) {
        const unsigned ch = (w.offset - CAP_TIM_CTL_OFFSET) / 4;
        follow_counter(ch);
        if (((w.previous ^ w.value) & (CAPTURE_SIG_SEL_MASK | CAPTURE_ENABLE_BIT)) != 0) {
            Channel &c = channels_[ch];
            const unsigned pin = input_pin(ch);
            c.level = pin != kNoPin && this->chip().pins().level(pin);
            c.edges = 0;
        }
    });
    // Clearing an event in PWM_CAP_TIM_INT clears its raw flag too.
    on_write(PWM_CAP_TIM_INT_OFFSET, [this](const Write &w) {
        clear_bits(PWM_CAP_TIM_INT_RAW_OFFSET, w.written & 0x7u);
        update_irq();
    });
    on_write(PWM_CAP_TIM_INT_EN_OFFSET, [this](const Write &) { update_irq(); });
    pin_watch_ = chip.pins().watch([this](unsigned pin, bool level) {
        for (unsigned ch = 0; ch < kChannels; ++ch) {
            if (input_pin(ch) == pin) {
                input_changed(ch, level);
            }
        }
    });
}

// The counters go on from their counts at the new PWM clock.
void PwmCaptureModel::on_clock_change() {
    for (unsigned ch = 0; ch < kChannels; ++ch) {
        follow_counter(ch);
    }
}

PwmCaptureModel::~PwmCaptureModel() {}

std::uint32_t PwmCaptureModel::control(unsigned ch) const {
    return peek(reg::CAP_TIM_CTL::capture_enable.at(ch));
}

unsigned PwmCaptureModel::input_pin(unsigned ch) const {
    const std::uint32_t ctl = control(ch);
    if ((ctl & CAPTURE_ENABLE_BIT) == 0) {
        return kNoPin;
    }
    const unsigned sel = reg::CAP_TIM_CTL::capture_sig_sel.get(ctl);
    return sel < std::size(kInputPins) ? kInputPins[sel] : kNoPin;
}

// clk_div_val 0 counts every PWM clock, v = 1 .. 12 every v + 1.
Cycles PwmCaptureModel::tick_cycles(unsigned ch) {
    const std::uint32_t div = field(reg::CAP_TIM_CTL::clk_div_val, ch);
    return pwm_clocks_to_cycles(*this, chip().clocks(), div == 0 ? 1 : div + 1);
}

std::uint16_t PwmCaptureModel::counter(unsigned ch) {
    const Channel &c = channels_[ch];
    if (!c.counting) {
        return c.frozen;
    }
    return static_cast<std::uint16_t>(c.frozen + (time().now() - c.start) / c.tick);
}

// The counter runs while `common_cnt_enable` is set, the block runs and the PWM clock is on; it
// keeps its count while stopped and goes on from it, also at a new counter rate.
void PwmCaptureModel::follow_counter(unsigned ch) {
    Channel &c = channels_[ch];
    if (c.counting) {
        c.frozen = counter(ch);
        c.counting = false;
    }
    const Cycles tick = tick_cycles(ch);
    if (running() && (control(ch) & COMMON_CNT_ENABLE_BIT) != 0 && tick != 0) {
        c.tick = tick;
        c.start = time().now();
        c.counting = true;
    }
}

// With debounce on, a new level counts only once it has held for dbc_step + 1 counter ticks; it
// is taken at the end of that time.
void PwmCaptureModel::input_changed(unsigned ch, bool level) {
    if (!running()) {
        return;
    }
    Channel &c = channels_[ch];
    c.debounce.cancel();
    const std::uint32_t ctl = control(ch);
    if ((ctl & DBC_EN_BIT) == 0) {
        accept(ch, level);
        return;
    }
    const Cycles steps = reg::CAP_TIM_CTL::dbc_step.get(ctl) + 1;
    const Cycles tick = tick_cycles(ch);
    c.debounce = time().schedule_in(steps * (tick == 0 ? 1 : tick),
                                    [this, ch, level] { accept(ch, level); });
}

// An accepted edge of the selected kind counts toward the prescaler (every 1st, 2nd or 3rd
// edge); the one that completes it latches the counter, sets the raw event and, if enabled, the
// event in PWM_CAP_TIM_INT.
void PwmCaptureModel::accept(unsigned ch, bool level) {
    Channel &c = channels_[ch];
    if (level == c.level) {
        return;
    }
    c.level = level;
    const std::uint32_t ctl = control(ch);
    const unsigned mode = reg::CAP_TIM_CTL::capture_mode.get(ctl);
    const bool wanted = (mode == CAPTURE_MODE_RISE && level) ||
                        (mode == CAPTURE_MODE_FALL && !level) || mode == CAPTURE_MODE_BOTH;
    if (!wanted) {
        return;
    }
    const unsigned every = reg::CAP_TIM_CTL::capture_psc.get(ctl) + 1;
    if (++c.edges < every) {
        return;
    }
    c.edges = 0;
    store(CAP_TIM_VAL_OFFSET + 4 * ch, counter(ch));
    set_bits(PWM_CAP_TIM_INT_RAW_OFFSET, 1u << ch);
    if ((peek(PWM_CAP_TIM_INT_EN_OFFSET) >> ch) & 1u) {
        set_bits(PWM_CAP_TIM_INT_OFFSET, 1u << ch);
    }
    update_irq();
}

void PwmCaptureModel::update_irq() {
    set_irq((peek(PWM_CAP_TIM_INT_OFFSET) & 0x7u) != 0);
}

void PwmCaptureModel::on_reset() {
    for (Channel &c : channels_) {
        c = Channel{};  // cancels its debounce
    }
    set_irq(false);
}

void PwmCaptureModel::on_run_change(bool) {
    for (unsigned ch = 0; ch < kChannels; ++ch) {
        follow_counter(ch);
    }
}

}  // namespace nwsim
