/*
 * Puts a fixed level, a pull or a square wave on one chip pin, as described by a short option
 * text. parse_pin_stimulus() turns the text into a PinStimulusSpec or an error, and the
 * PinStimulus constructor applies it through a pin net source of its own. A fixed level or pull is
 * driven once; a wave keeps itself going, as edge() drives a level and schedules the opposite one.
 */
#include "devices/pin_stimulus.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "nwsim/chip.h"

namespace nwsim {
namespace {

bool parse_double(std::string_view text, double &value) {
    const char *end = text.data() + text.size();
    // from_chars also accepts "inf" and "nan", so the value must be tested for being finite as
    // well.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(value);
}

}  // namespace

std::optional<PinStimulusSpec> parse_pin_stimulus(const std::string &text, std::string &error) {
    const auto eq = text.find('=');
    unsigned pin = 0;
    const char *end = text.data() + (eq == std::string::npos ? text.size() : eq);
    // Only the text before '=' is parsed and it must be used up: "5x=1" stops at the x and fails,
    // and a minus sign does not parse as unsigned.
    const auto [ptr, ec] = std::from_chars(text.data(), end, pin);
    if (eq == std::string::npos || ec != std::errc() || ptr != end || eq == 0 ||
        pin >= PinNet::kPins) {
        error = "--pin takes N=0|1|pullup|pulldown|wave:HZ[:DUTY] with a pin from 0 to 47, not '" +
                text + "'";
        return std::nullopt;
    }
    PinStimulusSpec spec;
    spec.pin = pin;
    const std::string_view what = std::string_view(text).substr(eq + 1);
    if (what == "0") {
        spec.kind = PinStimulusSpec::Kind::Low;
    } else if (what == "1") {
        spec.kind = PinStimulusSpec::Kind::High;
    } else if (what == "pullup") {
        spec.kind = PinStimulusSpec::Kind::PullUp;
    } else if (what == "pulldown") {
        spec.kind = PinStimulusSpec::Kind::PullDown;
    } else if (what.starts_with("wave:")) {
        spec.kind = PinStimulusSpec::Kind::Wave;
        std::string_view args = what.substr(5);
        const auto colon = args.find(':');
        // Without a colon substr() takes the rest as the frequency, and spec.duty keeps its
        // initial value.
        const bool ok =
            parse_double(args.substr(0, colon), spec.hz) && spec.hz > 0 &&
            (colon == std::string_view::npos ||
             (parse_double(args.substr(colon + 1), spec.duty) && spec.duty > 0 && spec.duty < 100));
        if (!ok) {
            error = "--pin " + text +
                    ": a wave takes a frequency in Hz above 0 and a duty cycle between 0 and 100 "
                    "percent (wave:HZ[:DUTY])";
            return std::nullopt;
        }
    } else {
        error = "--pin " + text + ": the level is 0, 1, pullup, pulldown or wave:HZ[:DUTY]";
        return std::nullopt;
    }
    return spec;
}

PinStimulus::PinStimulus(Chip &chip, const PinStimulusSpec &spec)
    : chip_(chip),
      spec_(spec),
      source_(chip.pins().add_source("pin " + std::to_string(spec.pin) + " stimulus")) {
    PinNet &pins = chip.pins();
    switch (spec.kind) {
        case PinStimulusSpec::Kind::Low:
            pins.drive(source_, spec.pin, Drive::Low);
            break;
        case PinStimulusSpec::Kind::High:
            pins.drive(source_, spec.pin, Drive::High);
            break;
        case PinStimulusSpec::Kind::PullUp:
            pins.drive(source_, spec.pin, Drive::PullUp);
            break;
        case PinStimulusSpec::Kind::PullDown:
            pins.drive(source_, spec.pin, Drive::PullDown);
            break;
        case PinStimulusSpec::Kind::Wave: {
            // At least one cycle high and one low: the fastest wave is half the core clock.
            const double period = static_cast<double>(chip.clocks().hfclk) / spec.hz;
            // At an hfclk of 48000000, 1000 Hz with a duty of 25 gives 48000 cycles, 12000 high
            // and 36000 low. The minimum of 2 also keeps the upper bound of the clamp below from
            // falling under its lower bound of 1. The clock is read only here, so a later change
            // of it leaves these cycle counts as they are.
            const Cycles total = std::max<Cycles>(2, static_cast<Cycles>(std::round(period)));
            high_ = std::clamp<Cycles>(static_cast<Cycles>(std::round(period * spec.duty / 100.0)),
                                       1, total - 1);
            low_ = total - high_;
            // Comes after both lengths are set, because edge() schedules with them; the wave
            // starts with its high part.
            edge(true);
            break;
        }
    }
}

PinStimulus::~PinStimulus() {
    chip_.pins().release_all(source_);
}

void PinStimulus::edge(bool level) {
    chip_.pins().drive(source_, spec_.pin, level ? Drive::High : Drive::Low);
    // The level just driven decides the wait: high_ cycles before the falling edge, low_ cycles
    // before the rising one.
    event_ = chip_.time().schedule_in(level ? high_ : low_, [this, level] { edge(!level); });
}

}  // namespace nwsim
