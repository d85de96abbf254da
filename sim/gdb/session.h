// The commands of the GDB remote protocol that nwsim answers, one packet at a time. A command
// that resumes the core ('c', 's', 'vCont') gives an action; the server runs the core and then
// sends stop_reply(). Anything unknown gets the empty reply, anything malformed an error reply;
// nothing a peer sends can make the session fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "target.h"

namespace nwsim::gdb {

enum class Action : std::uint8_t {
    None,      // send the reply, stay halted
    Continue,  // resume until something stops the core
    Step,      // execute one instruction
    Detach,    // send the reply, then run on without the debugger
    Kill,      // no reply: end the run (extended mode: end the program, keep serving)
    Restart,   // send the reply: the program was started again, the core is halted
};

struct Response {
    std::optional<std::string> reply;  // payload to frame and send; none for resume and kill
    Action action = Action::None;
};

// Why the core stopped, as the server reports it.
struct StopEvent {
    enum class Kind : std::uint8_t { Signal, Exited } kind = Kind::Signal;
    int value = 5;  // signal number (5 SIGTRAP, 2 SIGINT, 11 SIGSEGV) or status
    std::optional<core::WatchHit> watch;  // the watchpoint behind a SIGTRAP
};

inline constexpr int kSigInt = 2;
inline constexpr int kSigTrap = 5;
inline constexpr int kSigSegv = 11;

class Session {
  public:
    explicit Session(Target &target) : target_(target) {}

    Response handle(std::string_view packet);
    // 'T' or 'W' packet for a stop; remembered for '?'.
    std::string stop_reply(const StopEvent &event);
    bool no_ack_mode() const { return no_ack_; }
    // GDB's extended-remote mode ('!'): the program can be run again ('vRun') after it ended.
    bool extended() const { return extended_; }

  private:
    std::string query(std::string_view packet);
    std::string read_registers();
    std::string write_registers(std::string_view hex);
    std::string read_memory(std::string_view args);
    std::string write_memory(std::string_view args, bool binary);
    std::string breakpoint(std::string_view args, bool insert);
    std::string monitor(std::string_view hex);
    std::string flash(std::string_view packet);

    Target &target_;
    std::string last_stop_ = "S05";
    bool no_ack_ = false;
    bool extended_ = false;
    bool has_program_ = true;  // false once it ended, until 'vRun' starts it again
};

// The target description GDB reads with qXfer:features:read:target.xml.
extern const std::string_view kTargetXml;

}  // namespace nwsim::gdb
