// The chip's 48 pins as one net. Every pin's level is resolved from everything that drives it:
//
//   - the GPIO block's output (while the pin is routed to GPIO and is an output);
//   - a peripheral output signal ("UART0_TX", "PWM2") routed to the pin by the multiplexer and
//     function selection in CPR;
//   - the pin's internal pull resistors (CPR-AO);
//   - the board: external pull-ups or pull-downs, devices, test benches and nwsim's stimuli.
//
// Each of them is a source that drives a pin strongly (Low, High), weakly (PullUp, PullDown) or
// not at all (None). Resolution: a strong driver wins over pulls; strong drivers that disagree
// are a contention, recorded with the time and the sources, and the line reads low (the low side
// of a short wins, as an open-drain line would). Without a strong driver a pull-up gives 1, a
// pull-down (or both pulls together) 0. A pin nothing drives floats and reads 0.
// Open-drain outputs (I2C) drive Low or None and rely on a pull-up.
//
// Peripheral inputs read the pin their signal is routed from (signal_level), and may be told of
// its changes (watch_signal). Routing is set by the chip's pin multiplexer (set_route).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nwsim/clock.h"
#include "nwsim/listeners.h"

namespace nwsim {

enum class Drive : std::uint8_t { None, Low, High, PullDown, PullUp };

class PinNet {
  public:
    static constexpr unsigned kPins = 48;
    using Source = unsigned;
    using Signal = unsigned;
    static constexpr int kGpioRoute = -1;

    struct Contention {
        Cycles when;
        unsigned pin;
        std::string high;  // sources driving high
        std::string low;   // sources driving low
    };

    explicit PinNet(const Clock &clock);

    // A named source of drives ("pulls", "console", "at24c02"). A GPIO-output source's drives
    // count only on pins routed to GPIO (the multiplexer gives other pins to their peripheral).
    Source add_source(std::string name, bool gpio_output = false);
    const std::string &source_name(Source source) const { return sources_.at(source).name; }
    void drive(Source source, unsigned pin, Drive drive);
    Drive driving(Source source, unsigned pin) const;
    // Releases every pin the source drives.
    void release_all(Source source);

    bool level(unsigned pin) const;
    std::uint64_t levels() const { return levels_; }
    // Whether anything drives the pin (strongly or through a pull).
    bool driven(unsigned pin) const;
    bool in_contention(unsigned pin) const;
    const std::vector<Contention> &contentions() const { return contentions_; }

    // Called after a pin's resolved level changes, while the subscription is kept.
    using PinListener = std::function<void(unsigned pin, bool level)>;
    [[nodiscard]] Subscription watch(PinListener listener);

    // --- Peripheral signals and the pin multiplexer ---------------------------------------------
    Signal signal(std::string_view name);
    const std::string &signal_name(Signal signal) const { return signals_.at(signal).name; }
    // Routes `pin` to GPIO (kGpioRoute) or to a peripheral signal.
    void set_route(unsigned pin, int route);
    int route(unsigned pin) const { return routes_.at(pin); }
    // Pins routed to the signal, lowest first.
    std::vector<unsigned> pins_of(Signal signal) const;
    // A peripheral drives its output signal: every pin routed to it follows.
    void drive_signal(Signal signal, Drive drive);
    // The level of the pin the input signal is routed from, or `idle` when it is not routed.
    bool signal_level(Signal signal, bool idle) const;
    // Called after the level an input signal reads changes (by the pin or by routing).
    [[nodiscard]] Subscription watch_signal(Signal signal, std::function<void(bool)> f, bool idle);

    // --- Internal signals
    // ------------------------------------------------------------------------- Signals inside the
    // chip that reach no pin but are worth seeing (a PWM timer's output): the waveform dump shows
    // them next to the pins.
    using Probe = unsigned;
    Probe add_probe(std::string name);
    void set_probe(Probe probe, bool level);
    bool probe_level(Probe probe) const { return probes_.at(probe).level; }
    const std::string &probe_name(Probe probe) const { return probes_.at(probe).name; }
    std::size_t probe_count() const { return probes_.size(); }
    [[nodiscard]] Subscription watch_probes(std::function<void(Probe, bool)> listener);

  private:
    struct ProbeState {
        std::string name;
        bool level = false;
    };
    struct SourceState {
        std::string name;
        std::vector<Drive> drives;  // per pin
        bool gpio_output;
    };
    struct SignalState {
        std::string name;
        Drive output = Drive::None;
    };
    // Each watch keeps the level last reported, so it is told of changes only (not a Listeners).
    struct SignalWatch {
        Signal signal;
        bool idle;
        bool last;
        std::weak_ptr<std::function<void(bool)>> callback;
    };

    void resolve(unsigned pin);
    void check_pin(unsigned pin) const;
    void notify_signals();

    const Clock &clock_;
    std::vector<SourceState> sources_;
    Source routed_source_;  // drives of peripheral signals routed to pins
    std::vector<SignalState> signals_;
    std::vector<int> routes_;
    std::uint64_t levels_ = 0;
    std::uint64_t driven_ = 0;
    std::uint64_t contention_ = 0;
    std::vector<Contention> contentions_;
    Listeners<PinListener> listeners_;
    std::vector<SignalWatch> signal_watches_;
    std::vector<ProbeState> probes_;
    Listeners<std::function<void(Probe, bool)>> probe_listeners_;
};

}  // namespace nwsim
