// Runs a scenario script alongside the firmware. Each step that waits runs the machine until its
// condition holds (the condition halts the core the moment it is met) or its virtual-time limit
// passes. The console is watched from where the previous `expect` matched.
#pragma once

#include <memory>
#include <string>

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
    ~ScenarioRunner() { machine_.console().set_output(console_out_); }
    ScenarioRunner(const ScenarioRunner &) = delete;
    ScenarioRunner &operator=(const ScenarioRunner &) = delete;

    // Runs every step; `limit` (absolute cycles) bounds the whole run, as --max-ms does.
    ScenarioResult run(const Script &script, Cycles limit = kNever);

  private:
    bool expect(const Step &step, Cycles limit, std::string &reason);
    bool wait_pin(const Step &step, Cycles limit, std::string &reason);
    bool advance(const Step &step, Cycles limit, std::string &reason);
    bool check_word(const Step &step, std::string &reason);
    bool check_reg(const Step &step, std::string &reason);
    bool attach(const Step &step, std::string &reason);
    // Runs until the condition halts the core (true) or `deadline`; false with a reason otherwise.
    bool run_until_halted(Cycles deadline, Cycles limit, const std::string &waiting_for,
                          std::string &reason);
    void console_text(std::string_view text);
    Cycles cycles_for(std::uint64_t ns) const;
    Cycles now() const;

    Machine &machine_;
    Console::Sink console_out_;
    std::uint64_t hfclk_;
    std::unique_ptr<ScenarioPins> pins_;
    std::string console_;      // output since the last match
    std::string waiting_for_;  // console text an `expect` waits for
    bool matched_ = false;
    // The pin step waiting: pin, level or edge, and the level last seen.
    const Step *pin_step_ = nullptr;
    bool last_level_ = false;
    bool pin_done_ = false;
};

}  // namespace nwsim
