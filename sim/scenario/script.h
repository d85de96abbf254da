// Scenario scripts: a line-based language that drives a run from outside the firmware (console
// text, the serial ports' input, pins, virtual time, checks of memory and registers). The language
// is in docs/nwsim.md; parse() turns a script into steps, ScenarioRunner runs them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nwsim/clock.h"

namespace nwsim {

struct Step {
    enum class Kind : std::uint8_t {
        Expect,     // text, time
        Send,       // text
        Drive,      // pin, level
        Release,    // pin
        WaitPin,    // pin, level, time
        WaitEdge,   // pin, edge, time
        Advance,    // time
        CheckWord,  // address, value, mask
        CheckReg,   // name, value, mask
        Attach,     // name (text), arguments
        Reset,      // the chip's reset, as from its reset pin
    };
    enum class Edge : std::uint8_t { Rising, Falling, Any };

    Kind kind = Kind::Advance;
    unsigned line = 0;
    std::string source;  // the line as written, for messages
    std::string text;
    std::vector<std::string> arguments;
    std::string port;  // expect and send: the serial port's pins "TX,RX"; empty for the first port
    unsigned pin = 0;
    bool level = false;
    Edge edge = Edge::Any;
    std::uint64_t time_ns = 0;
    std::uint32_t address = 0;
    std::uint32_t value = 0;
    std::uint32_t mask = 0xFFFFFFFF;
};

struct ScriptError {
    unsigned line = 0;
    std::string source;
    std::string message;
};

struct Script {
    std::vector<Step> steps;
};

// Parses a whole script; the first error stops it.
std::optional<Script> parse_script(std::string_view text, ScriptError &error);

}  // namespace nwsim
