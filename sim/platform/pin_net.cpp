#include "nwsim/pin_net.h"

#include <stdexcept>

namespace nwsim {

PinNet::PinNet(const Clock &clock) : clock_(clock), routes_(kPins, kGpioRoute) {
    routed_source_ = add_source("peripherals");
}

void PinNet::check_pin(unsigned pin) const {
    if (pin >= kPins) {
        throw std::out_of_range("no pin " + std::to_string(pin));
    }
}

PinNet::Source PinNet::add_source(std::string name, bool gpio_output) {
    sources_.push_back(
        SourceState{std::move(name), std::vector<Drive>(kPins, Drive::None), gpio_output});
    return static_cast<Source>(sources_.size() - 1);
}

void PinNet::drive(Source source, unsigned pin, Drive drive) {
    check_pin(pin);
    Drive &current = sources_.at(source).drives[pin];
    if (current == drive) {
        return;
    }
    current = drive;
    resolve(pin);
}

Drive PinNet::driving(Source source, unsigned pin) const {
    check_pin(pin);
    return sources_.at(source).drives[pin];
}

void PinNet::release_all(Source source) {
    for (unsigned pin = 0; pin < kPins; ++pin) {
        drive(source, pin, Drive::None);
    }
}

bool PinNet::level(unsigned pin) const {
    check_pin(pin);
    return (levels_ >> pin) & 1u;
}

bool PinNet::driven(unsigned pin) const {
    check_pin(pin);
    return (driven_ >> pin) & 1u;
}

bool PinNet::in_contention(unsigned pin) const {
    check_pin(pin);
    return (contention_ >> pin) & 1u;
}

void PinNet::resolve(unsigned pin) {
    bool high = false, low = false, pull_up = false, pull_down = false;
    const bool gpio_routed = routes_[pin] == kGpioRoute;
    for (const SourceState &s : sources_) {
        if (s.gpio_output && !gpio_routed) {
            continue;
        }
        switch (s.drives[pin]) {
            case Drive::High:
                high = true;
                break;
            case Drive::Low:
                low = true;
                break;
            case Drive::PullUp:
                pull_up = true;
                break;
            case Drive::PullDown:
                pull_down = true;
                break;
            case Drive::None:
                break;
        }
    }
    const std::uint64_t bit = std::uint64_t{1} << pin;
    bool level = false;
    if (high || low) {
        level = high && !low;
    } else {
        level = pull_up && !pull_down;
    }
    const bool contention = high && low;
    if (contention && !(contention_ & bit)) {
        Contention c{clock_.now(), pin, {}, {}};
        for (const SourceState &s : sources_) {
            if (s.gpio_output && !gpio_routed) {
                continue;
            }
            if (s.drives[pin] == Drive::High) {
                c.high += (c.high.empty() ? "" : ", ") + s.name;
            } else if (s.drives[pin] == Drive::Low) {
                c.low += (c.low.empty() ? "" : ", ") + s.name;
            }
        }
        contentions_.push_back(std::move(c));
    }
    contention_ = contention ? (contention_ | bit) : (contention_ & ~bit);
    driven_ = (high || low || pull_up || pull_down) ? (driven_ | bit) : (driven_ & ~bit);
    const bool changed = ((levels_ & bit) != 0) != level;
    levels_ = level ? (levels_ | bit) : (levels_ & ~bit);
    if (!changed) {
        return;
    }
    listeners_.call(pin, level);
    notify_signals();
}

Subscription PinNet::watch(PinListener listener) {
    return listeners_.add(std::move(listener));
}

PinNet::Signal PinNet::signal(std::string_view name) {
    for (Signal s = 0; s < signals_.size(); ++s) {
        if (signals_[s].name == name) {
            return s;
        }
    }
    signals_.push_back(SignalState{std::string(name), Drive::None});
    return static_cast<Signal>(signals_.size() - 1);
}

void PinNet::set_route(unsigned pin, int route) {
    check_pin(pin);
    if (routes_[pin] == route) {
        return;
    }
    routes_[pin] = route;
    const Drive drive =
        route == kGpioRoute ? Drive::None : signals_.at(static_cast<Signal>(route)).output;
    sources_[routed_source_].drives[pin] = drive;
    resolve(pin);  // the GPIO output counts again, or no longer
    notify_signals();
}

std::vector<unsigned> PinNet::pins_of(Signal signal) const {
    std::vector<unsigned> pins;
    for (unsigned pin = 0; pin < kPins; ++pin) {
        if (routes_[pin] == static_cast<int>(signal)) {
            pins.push_back(pin);
        }
    }
    return pins;
}

void PinNet::drive_signal(Signal signal, Drive drive) {
    SignalState &state = signals_.at(signal);
    if (state.output == drive) {
        return;
    }
    state.output = drive;
    for (unsigned pin : pins_of(signal)) {
        this->drive(routed_source_, pin, drive);
    }
}

bool PinNet::signal_level(Signal signal, bool idle) const {
    for (unsigned pin = 0; pin < kPins; ++pin) {
        if (routes_[pin] == static_cast<int>(signal)) {
            return (levels_ >> pin) & 1u;
        }
    }
    return idle;
}

Subscription PinNet::watch_signal(Signal signal, std::function<void(bool)> f, bool idle) {
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(f));
    signal_watches_.push_back(SignalWatch{signal, idle, signal_level(signal, idle), shared});
    return shared;
}

// Tells input-signal watchers whose level changed (a pin moved, or routing changed).
void PinNet::notify_signals() {
    if (signal_watches_.empty()) {
        return;
    }
    std::erase_if(signal_watches_, [](const SignalWatch &w) { return w.callback.expired(); });
    for (std::size_t i = 0; i < signal_watches_.size(); ++i) {
        SignalWatch &w = signal_watches_[i];
        const bool now = signal_level(w.signal, w.idle);
        if (now == w.last) {
            continue;
        }
        w.last = now;
        if (auto callback = w.callback.lock()) {
            (*callback)(now);  // may add watches: index, not iterator
        }
    }
}

PinNet::Probe PinNet::add_probe(std::string name) {
    probes_.push_back(ProbeState{std::move(name), false});
    return static_cast<Probe>(probes_.size() - 1);
}

void PinNet::set_probe(Probe probe, bool level) {
    ProbeState &state = probes_.at(probe);
    if (state.level == level) {
        return;
    }
    state.level = level;
    probe_listeners_.call(probe, level);
}

Subscription PinNet::watch_probes(std::function<void(Probe, bool)> listener) {
    return probe_listeners_.add(std::move(listener));
}

}  // namespace nwsim
