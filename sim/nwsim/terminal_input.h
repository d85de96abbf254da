// Running with a terminal on standard input: what is typed goes to UART0 while the program runs.
#pragma once

#include <cstdint>

#include "nwsim/machine/machine.h"
#include "pacing.h"

namespace nwsim::cli {

// Runs `machine` until `limit`, passing terminal input to its console: between slices of 10 ms of
// virtual time whatever has been typed, and, when the core sleeps with nothing else to wake it,
// the next input the user types (waiting for it). Each key goes on as it is pressed, without a
// local echo; Ctrl-C ends the run (the terminal's settings are restored). Ends with SleepForever
// only once standard input is closed.
// With a `pacer`, each slice waits for the wall clock.
RunOutcome run_with_terminal_input(Machine &machine, Cycles limit, std::uint64_t hfclk,
                                   Pacer *pacer = nullptr);

}  // namespace nwsim::cli
