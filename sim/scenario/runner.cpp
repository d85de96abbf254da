/*
 * Runs a scenario script against the machine step by step and stops at the first step that fails.
 * A waiting step stores its condition in members and lets run_until_halted() run the machine;
 * callbacks on serial output and pin changes test the condition and halt the CPU once it holds.
 * Serial text is kept per port, so output that came before an expect step can still satisfy it.
 * Extra ports must be added before run(), which checks every step's port first. The destructor
 * puts the original output sinks back.
 */
#include "runner.h"

#include <algorithm>
#include <cstdio>

#include "nwsim/machine/board_devices.h"
#include "nwsim/register_table.h"

namespace nwsim {
namespace {

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

std::string describe_time(std::uint64_t ns) {
    char text[32];
    // Whole milliseconds print as such and the rest as microseconds, rounded down: 2000000 gives
    // "2 ms", 1500000 gives "1500 us" and 999 gives "0 us".
    if (ns % 1000000 == 0) {
        std::snprintf(text, sizeof text, "%llu ms", static_cast<unsigned long long>(ns / 1000000));
    } else {
        std::snprintf(text, sizeof text, "%llu us", static_cast<unsigned long long>(ns / 1000));
    }
    return text;
}

// The console text quoted with C escapes, its end if it is long.
std::string quote(std::string_view text) {
    constexpr std::size_t kShown = 200;
    std::string out = "\"";
    if (text.size() > kShown) {
        out += "...";
        text = text.substr(text.size() - kShown);
    }
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            // The casts to unsigned char keep a byte such as 0xE9 from being sign-extended where
            // char is signed; it prints as \xe9, which fits the buffer.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Core register by name, else a chip register by its C name (e.g. CPR_REMAP_CTRL); its value.
std::optional<std::uint32_t> register_value(Machine &machine, const std::string &name,
                                            std::string &reason) {
    core::Cpu &cpu = machine.cpu();
    // The position in this list is the number passed to cpu.reg(), so the order matters: sp, lr
    // and pc are 13, 14 and 15.
    static constexpr const char *kCore[] = {"r0", "r1", "r2",  "r3",  "r4",  "r5", "r6", "r7",
                                            "r8", "r9", "r10", "r11", "r12", "sp", "lr", "pc"};
    for (unsigned n = 0; n < 16; ++n) {
        if (name == kCore[n]) {
            return cpu.reg(n);
        }
    }
    if (name == "xpsr") {
        return cpu.xpsr();
    }
    if (name == "msp") {
        return cpu.msp();
    }
    if (name == "psp") {
        return cpu.psp();
    }
    if (name == "primask") {
        return cpu.primask() ? 1u : 0u;
    }
    if (name == "control") {
        return cpu.control();
    }
    // Reached after the core names, which therefore win over a chip register of the same name. The
    // value comes from a 4-byte read through the CPU, which can fail.
    if (const auto address = register_address(name)) {
        std::uint32_t value = 0;
        if (!cpu.read_memory(*address, 4, value)) {
            reason = "reading " + name + " at " + hex(*address) + " is a bus error";
            return std::nullopt;
        }
        return value;
    }
    reason = "no register named '" + name + "'";
    return std::nullopt;
}

}  // namespace

ScenarioRunner::ScenarioRunner(Machine &machine, Console::Sink console_out, std::uint64_t hfclk)
    : machine_(machine), hfclk_(hfclk), pins_(board_pins(machine)) {
    const UartConsole::Pins &console_pins = machine_.console_device().pins();
    auto console = std::make_unique<Port>();
    console->pins = std::to_string(console_pins.listen) + "," + std::to_string(console_pins.send);
    console->type = [this](std::string_view bytes) { machine_.type_into_console(bytes); };
    console->passed_on = std::move(console_out);
    // The sink keeps a plain pointer to the port. It stays valid when ports_ grows, because the
    // vector moves the owning pointers and not the ports themselves.
    machine_.console().set_output(
        [this, port = console.get()](std::string_view text) { port_text(*port, text); });
    // The console must be the first port: an empty port name and the destructor both take
    // ports_.front().
    ports_.push_back(std::move(console));
    pins_->set_change_listener([this](unsigned pin, bool level) {
        // The listener stays installed for the runner's whole life, so it ignores changes while no
        // pin step waits, on other pins, and after the condition has been met.
        if (pin_step_ == nullptr || pin != pin_step_->pin || pin_done_) {
            return;
        }
        const Step &step = *pin_step_;
        if (step.kind == Step::Kind::WaitPin) {
            pin_done_ = level == step.level;
        } else if (level != last_level_) {
            // Reached only when the level really differs from the last one, as the net may report
            // a pin without a change. Rising matches a new high level and falling a new low one,
            // because both sides of the comparison are then equal.
            pin_done_ = step.edge == Step::Edge::Any || (step.edge == Step::Edge::Rising) == level;
        }
        last_level_ = level;
        if (pin_done_) {
            // Makes machine_.run() return Halted, which run_until_halted() reports to wait_pin()
            // as success.
            machine_.cpu().halt();
        }
    });
}

// The installed sinks capture this runner and its ports, so they must be replaced before either
// goes away. Ports from add_port() restore the caller's sink through output; the console has no
// such pointer and is restored on its own.
ScenarioRunner::~ScenarioRunner() {
    for (const auto &port : ports_) {
        if (port->output != nullptr) {
            *port->output = port->passed_on;
        }
    }
    machine_.console().set_output(ports_.front()->passed_on);
}

void ScenarioRunner::add_port(std::string pins, std::function<void(std::string_view)> type,
                              Console::Sink &output) {
    auto port = std::make_unique<Port>();
    port->pins = std::move(pins);
    port->type = std::move(type);
    port->output = &output;
    // The old sink is saved before it is overwritten, so port_text() can still pass the output on.
    // The caller's sink object must outlive the runner, since the destructor writes to it.
    port->passed_on = output;
    output = [this, watched = port.get()](std::string_view text) { port_text(*watched, text); };
    ports_.push_back(std::move(port));
}

// An empty name means the console, and an unknown one gives null. run() tests the port of every
// step in advance, which is why the steps themselves use the result without a check.
ScenarioRunner::Port *ScenarioRunner::port_named(const std::string &pins) {
    if (pins.empty()) {
        return ports_.front().get();
    }
    for (const auto &port : ports_) {
        if (port->pins == pins) {
            return port.get();
        }
    }
    return nullptr;
}

void ScenarioRunner::port_text(Port &port, std::string_view text) {
    if (port.passed_on) {
        port.passed_on(text);
    }
    std::string &seen = port.seen;
    const std::size_t before = seen.size();
    // Text is kept even when nothing waits for it, so a later expect() can find it.
    seen.append(text);
    if (&port == watched_ && !waiting_for_.empty() && !matched_) {
        // Searches only where a new match could begin. With 10 bytes seen before and a 5-byte text
        // awaited, the search starts at 6, so the last 4 old bytes can join the new ones to
        // complete a match split between two calls.
        const std::size_t from =
            before >= waiting_for_.size() ? before - waiting_for_.size() + 1 : 0;
        if (seen.find(waiting_for_, from) != std::string::npos) {
            matched_ = true;
            machine_.cpu().halt();
        }
    }
}

Cycles ScenarioRunner::cycles_for(std::uint64_t ns) const {
    // The product needs 128 bits: 1000 seconds at 64 MHz is 6.4e19, too large for 64. The division
    // drops any partial cycle, so 100 ns at 16 MHz becomes 1 cycle.
    const unsigned __int128 cycles = static_cast<unsigned __int128>(ns) * hfclk_ / 1000000000u;
    // Capping at half of kNever leaves room for callers to add now() to the result.
    return cycles > kNever / 2 ? kNever / 2 : static_cast<Cycles>(cycles);
}

Cycles ScenarioRunner::now() const {
    // Takes the later of the CPU's count and the chip's time, so a deadline counted from here does
    // not start behind either.
    return std::max(machine_.cpu().cycles(), machine_.chip().time().now());
}

ScenarioResult ScenarioRunner::run(const Script &script, Cycles limit) {
    ScenarioResult result;
    // A port no --serial attached fails its step before the run starts.
    for (const Step &step : script.steps) {
        if (port_named(step.port) == nullptr) {
            std::string attached;
            for (const auto &port : ports_) {
                attached += (attached.empty() ? "" : " ") + port->pins;
            }
            // Points into the script passed in, so the script must outlive the result.
            result.failed = &step;
            result.reason =
                "no serial port on pins " + step.port + " (the ports: " + attached + ")";
            return result;
        }
    }
    for (const Step &step : script.steps) {
        std::string reason;
        bool ok = true;
        // Among these cases, expect(), wait_pin() and advance() are the ones that call
        // machine_.run(); the others act between runs.
        switch (step.kind) {
            case Step::Kind::Expect:
                ok = expect(step, limit, reason);
                break;
            case Step::Kind::Send:
                port_named(step.port)->type(step.text);
                break;
            case Step::Kind::Drive:
            case Step::Kind::Release:
                if (step.pin >= pins_->count()) {
                    ok = false;
                    reason = "there is no pin " + std::to_string(step.pin);
                } else if (step.kind == Step::Kind::Drive) {
                    pins_->drive(step.pin, step.level);
                } else {
                    pins_->release(step.pin);
                }
                break;
            case Step::Kind::WaitPin:
            case Step::Kind::WaitEdge:
                ok = wait_pin(step, limit, reason);
                break;
            case Step::Kind::Advance:
                ok = advance(step, limit, reason);
                break;
            case Step::Kind::CheckWord:
                ok = check_word(step, reason);
                break;
            case Step::Kind::CheckReg:
                ok = check_reg(step, reason);
                break;
            case Step::Kind::Attach:
                ok = attach(step, reason);
                break;
            case Step::Kind::Reset:
                // Taken before the next instruction, like any reset the chip receives.
                machine_.chip().request_reset(ResetScope::System, "reset pin");
                break;
        }
        if (!ok) {
            result.failed = &step;
            result.reason = reason;
            return result;
        }
    }
    result.passed = true;
    return result;
}

bool ScenarioRunner::run_until_halted(Cycles deadline, Cycles limit, const std::string &waiting_for,
                                      std::string &reason) {
    // The wait ends at its own deadline or at the limit of the whole run, whichever comes first.
    // When both fall on the same cycle, it counts as the step's own timeout.
    const Cycles end = std::min(deadline, limit);
    for (;;) {
        const RunOutcome outcome = machine_.run(end);
        switch (outcome) {
            case RunOutcome::Halted:
                return true;
            case RunOutcome::TimeLimit:
                // On the step's own timeout the reason is exactly waiting_for. expect() and
                // wait_pin() compare against that text to tell this case from the others, so it
                // must stay unchanged here.
                reason = end == deadline ? waiting_for : "the run's time limit was reached";
                return false;
            case RunOutcome::Exited:
                reason = "the program exited with status " +
                         std::to_string(machine_.exit_status()) + " while waiting for " +
                         waiting_for;
                return false;
            case RunOutcome::Lockup:
                reason = "lockup: " + machine_.cpu().lockup_reason() + "\n" + machine_.cpu().dump();
                return false;
            case RunOutcome::SleepForever:
                reason = "the core sleeps and nothing can wake it, waiting for " + waiting_for;
                return false;
            case RunOutcome::TextSeen:
                continue;  // no --until with a script
        }
    }
}

bool ScenarioRunner::expect(const Step &step, Cycles limit, std::string &reason) {
    Port &port = *port_named(step.port);
    std::string &seen = port.seen;
    // Removes everything up to and including the match, so the next expect sees just what
    // followed: after matching "ready" in "boot ready> ", "> " remains.
    const auto consume = [this, &seen](std::size_t at) { seen.erase(0, at + waiting_for_.size()); };
    watched_ = &port;
    // The three members must be set before the machine runs, because port_text() tests them on
    // each piece of output.
    waiting_for_ = step.text;
    matched_ = false;
    bool ok = true;
    // Text that has already arrived satisfies the step without running the machine. An empty text
    // matches at once and removes nothing.
    if (const std::size_t at = seen.find(waiting_for_); at != std::string::npos) {
        consume(at);
    } else {
        const std::string what = quote(step.text) + " within " + describe_time(step.time_ns);
        ok = run_until_halted(now() + cycles_for(step.time_ns), limit, what, reason);
        if (ok) {
            consume(seen.find(waiting_for_));
        } else {
            // Only a plain timeout gets the "did not see" wording; an exit, a lockup or the run's
            // limit already explains itself.
            if (reason == what) {
                reason = "did not see " + what;
            }
            reason += step.port.empty() ? "; the console since the last match: "
                                        : "; serial " + step.port + " since the last match: ";
            reason += quote(seen);
        }
    }
    // Cleared after consume(), which still needs the length. Left in place, it could let later
    // output halt the CPU during another step.
    waiting_for_.clear();
    watched_ = nullptr;
    return ok;
}

bool ScenarioRunner::wait_pin(const Step &step, Cycles limit, std::string &reason) {
    if (step.pin >= pins_->count()) {
        reason = "there is no pin " + std::to_string(step.pin);
        return false;
    }
    // The starting level is what the listener compares the first reported change with, so it must
    // be read before the machine runs.
    last_level_ = pins_->level(step.pin);
    // A wait for a level succeeds at once when the pin is already there; a wait for an edge still
    // needs a new change.
    if (step.kind == Step::Kind::WaitPin && last_level_ == step.level) {
        return true;
    }
    // Setting this pointer switches the pin listener on, and clearing it after the run switches it
    // off again.
    pin_step_ = &step;
    pin_done_ = false;
    std::string what = "pin " + std::to_string(step.pin) + " ";
    if (step.kind == Step::Kind::WaitPin) {
        what += step.level ? "high" : "low";
    } else {
        what += step.edge == Step::Edge::Rising    ? "rising"
                : step.edge == Step::Edge::Falling ? "falling"
                                                   : "changing";
    }
    const bool ok = run_until_halted(now() + cycles_for(step.time_ns), limit,
                                     what + " within " + describe_time(step.time_ns), reason);
    pin_step_ = nullptr;
    if (!ok && reason == what + " within " + describe_time(step.time_ns)) {
        reason = "did not see " + reason;
    }
    return ok;
}

bool ScenarioRunner::advance(const Step &step, Cycles limit, std::string &reason) {
    // Fixed once before the loop, so a halt and a resumed run do not lengthen the wait.
    const Cycles deadline = now() + cycles_for(step.time_ns);
    for (;;) {
        const Cycles end = std::min(deadline, limit);
        const RunOutcome outcome = machine_.run(end);
        switch (outcome) {
            case RunOutcome::TimeLimit:
                // Here reaching the deadline is success. The step fails only if the run's limit
                // lies before the deadline and cut the time short.
                if (end < deadline) {
                    reason = "the run's time limit was reached";
                    return false;
                }
                return true;
            case RunOutcome::SleepForever:
                // Asleep with nothing scheduled: the time passes all the same.
                machine_.chip().time().advance_to(end);
                if (end < deadline) {
                    reason = "the run's time limit was reached";
                    return false;
                }
                return true;
            case RunOutcome::Halted:
            case RunOutcome::TextSeen:
                continue;  // a halt left from a condition met meanwhile
            case RunOutcome::Exited:
                reason = "the program exited with status " + std::to_string(machine_.exit_status());
                return false;
            case RunOutcome::Lockup:
                reason = "lockup: " + machine_.cpu().lockup_reason() + "\n" + machine_.cpu().dump();
                return false;
        }
    }
}

bool ScenarioRunner::check_word(const Step &step, std::string &reason) {
    std::uint32_t value = 0;
    if (!machine_.cpu().read_memory(step.address, 4, value)) {
        reason = "reading the word at " + hex(step.address) + " is a bus error";
        return false;
    }
    // Both sides are masked, so bits outside the mask do not matter: with mask 0xFF and value
    // 0x12, the word 0x3412 passes.
    if ((value & step.mask) != (step.value & step.mask)) {
        reason = "the word at " + hex(step.address) + " is " + hex(value);
        return false;
    }
    return true;
}

// attach NAME[:OPTIONS]@WHERE: a device of nwsim's --device table, on the board from now on.
bool ScenarioRunner::attach(const Step &step, std::string &reason) {
    DeviceRequest request{step.text, "", ""};
    // Without an '@' the whole text is taken as the name and the other fields stay empty, leaving
    // attach_device() to accept or refuse it.
    if (step.text.find('@') != std::string::npos) {
        auto parsed = parse_device_request(step.text, reason);
        if (!parsed) {
            return false;
        }
        request = *parsed;
    }
    // Checked before the device is attached, so a step with surplus arguments leaves the board as
    // it was.
    if (!step.arguments.empty()) {
        reason = "attach takes one NAME[:OPTIONS]@WHERE";
        return false;
    }
    return attach_device(machine_, request, reason);
}

bool ScenarioRunner::check_reg(const Step &step, std::string &reason) {
    // On failure register_value() has already filled in the reason, either an unknown name or a
    // bus error.
    const auto value = register_value(machine_, step.text, reason);
    if (!value) {
        return false;
    }
    if ((*value & step.mask) != (step.value & step.mask)) {
        reason = step.text + " is " + hex(*value);
        return false;
    }
    return true;
}

}  // namespace nwsim
