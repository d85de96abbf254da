// nwsim's run without a debugger or a script: slices of 10 ms of virtual time; between them the
// host ports' input is passed on, the wall clock waited for (--realtime) and a Ctrl-C or SIGTERM
// taken. When the core sleeps with nothing to wake it but input a host port can still deliver,
// the loop waits for that input (virtual time stands still, no CPU is spent).
#pragma once

#include <cstdint>

#include "host_ports.h"
#include "nwsim/machine/machine.h"
#include "pacing.h"

namespace nwsim::cli {

struct LoopResult {
    enum class End : std::uint8_t {
        Program,      // the run ended as `outcome` says
        FaultLoop,    // the core loops on itself in a fault handler that nothing can end
        Interrupted,  // a Ctrl-C or SIGTERM (interruption() says which)
    } end = End::Program;
    RunOutcome outcome = RunOutcome::Exited;
};

LoopResult run_loop(Machine &machine, Cycles limit, std::uint64_t hfclk, Pacer *pacer,
                    const HostPorts &ports);

// True when the core executes a branch to itself in the HardFault or NMI handler and the
// watchdog is off: nothing can preempt those handlers, so only a reset could end the loop.
bool spinning_in_fault_handler(Machine &machine);

}  // namespace nwsim::cli
