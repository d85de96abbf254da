// Runs a scenario script alongside the firmware. Each step that waits runs the machine until its
// condition holds (the condition halts the core the moment it is met) or its virtual-time limit
// passes. Each serial port is watched from where the previous `expect` on it matched; the console
// (the machine's first port) is the one `expect` and `send` without a port name mean.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nwsim/machine/console.h"
#include "nwsim/machine/machine.h"
#include "pins.h"
#include "script.h"

namespace nwsim {

struct ScenarioResult {
    bool passed = false;
    const Step *failed = nullptr;  // the step that failed
    std::string reason;            // why, e.g. "\"hello\" not seen within 100 ms"
};

class ScenarioRunner {
  public:
    // `console_out` receives the console output as it would without a script.
    ScenarioRunner(Machine &machine, Console::Sink console_out, std::uint64_t hfclk);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner &) = delete;
    ScenarioRunner &operator=(const ScenarioRunner &) = delete;

    // Another serial port the scenario is the host of, named by its pins "TX,RX": `type` sends
    // bytes to the chip, and `output` (the port's sink, which the runner wraps while it lives)
    // receives what the chip sends.
    void add_port(std::string pins, std::function<void(std::string_view)> type,
                  Console::Sink &output);

    // Runs every step; `limit` (absolute cycles) bounds the whole run, as --max-ms does.
    ScenarioResult run(const Script &script, Cycles limit = kNever);

  private:
    struct Port {
        std::string pins;
        std::function<void(std::string_view)> type;
        Console::Sink *output = nullptr;  // none for the console
        Console::Sink passed_on;          // where the port's output went before the runner
        std::string seen;                 // output since the last match
    };
    Port *port_named(const std::string &pins);
    bool expect(const Step &step, Cycles limit, std::string &reason);
    bool wait_pin(const Step &step, Cycles limit, std::string &reason);
    bool advance(const Step &step, Cycles limit, std::string &reason);
    bool check_word(const Step &step, std::string &reason);
    bool check_reg(const Step &step, std::string &reason);
    bool attach(const Step &step, std::string &reason);
    // Runs until the condition halts the core (true) or `deadline`; false with a reason otherwise.
    bool run_until_halted(Cycles deadline, Cycles limit, const std::string &waiting_for,
                          std::string &reason);
    void port_text(Port &port, std::string_view text);
    Cycles cycles_for(std::uint64_t ns) const;
    Cycles now() const;

    Machine &machine_;
    std::uint64_t hfclk_;
    std::unique_ptr<ScenarioPins> pins_;
    std::vector<std::unique_ptr<Port>> ports_;  // the console first
    Port *watched_ = nullptr;                   // the port an `expect` watches
    std::string waiting_for_;                   // the text it waits for
    bool matched_ = false;
    // The pin step waiting: pin, level or edge, and the level last seen.
    const Step *pin_step_ = nullptr;
    bool last_level_ = false;
    bool pin_done_ = false;
};

}  // namespace nwsim
