// Ctrl-C (SIGINT) and SIGTERM end a run the normal way: the handler only notes the signal, and the
// run loop, which looks at it between slices of virtual time (and is woken from its waits by it),
// ends the run with the statistics and files written as after any other end.
#pragma once

namespace nwsim::cli {

// Installs the handlers (without SA_RESTART, so a wait in poll() returns at the signal).
void catch_interruptions();
// The signal that asked the run to end, or 0.
int interruption();
// Readable once a signal has been caught (-1 before catch_interruptions()): a wait polls it too,
// so a signal that came just before the wait began still ends it.
int interruption_fd();
// The exit status of a run ended by `signal`: 128 + its number, as shells report it.
inline int interrupted_status(int signal) {
    return 128 + signal;
}

}  // namespace nwsim::cli
