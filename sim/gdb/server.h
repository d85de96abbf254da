// nwsim's GDB server: listens on 127.0.0.1, runs the machine in slices of virtual time while GDB
// lets it run (watching the connection for Ctrl-C between slices), and answers packets while the
// core is halted. Virtual time stands still while halted. Without a debugger connected the
// program runs as it would without --gdb, and a debugger may attach at any time (the core halts
// where it is).
#pragma once

#include <poll.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nwsim/machine/machine.h"

namespace nwsim::gdb {

struct ServerOptions {
    std::uint16_t port = 0;
    bool wait_for_debugger = false;  // halt at reset until a debugger connects
    Cycles limit = kNever;           // --max-ms
    Cycles slice = 320000;           // virtual time between looks at the connection
    // The host side's descriptors watched beside the debugger's (a serial terminal's input):
    // `watch` adds them to a poll, `serve` is given the poll's results for them.
    std::function<void(std::vector<pollfd> &)> watch_host;
    std::function<void(const pollfd *)> serve_host;
    // True once the run is to end (Ctrl-C or SIGTERM at nwsim); looked at between slices and
    // when a wait is interrupted by a signal.
    std::function<bool()> stop_requested;
    std::function<void(Cycles)> pace;  // called after each slice run (--realtime), or empty
};

struct ServerResult {
    enum class End : std::uint8_t {
        Program,  // the run ended as `outcome` says (GDB was told with a 'W' packet)
        Killed,   // the debugger killed the program
        Lost,     // the debugger's connection was lost while it was attached
        Error,    // the server could not listen; see `error`
        Stopped,  // stop_requested() ended the run
    } end = End::Program;
    RunOutcome outcome = RunOutcome::Exited;
    std::string error;
};

ServerResult serve(Machine &machine, const ServerOptions &options);

}  // namespace nwsim::gdb
