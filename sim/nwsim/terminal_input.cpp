#include "terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace nwsim::cli {
namespace {

// Reads what is available (or, with `wait`, blocks for the next input); false at end of input.
bool pass_input(Machine &machine, bool wait) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (!wait && poll(&fd, 1, 0) <= 0) {
        return true;
    }
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        return false;
    }
    machine.type_into_console(std::string_view(buffer, static_cast<std::size_t>(n)));
    return true;
}

}  // namespace

RunOutcome run_with_terminal_input(Machine &machine, Cycles limit, std::uint64_t hfclk) {
    const Cycles slice = std::max<Cycles>(1, hfclk / 100);
    bool open = true;
    for (;;) {
        const Cycles now = machine.cpu().cycles();
        const Cycles slice_end = limit - now > slice ? now + slice : limit;
        const RunOutcome outcome = machine.run(slice_end);
        if (outcome == RunOutcome::TimeLimit && slice_end < limit) {
            open = open && pass_input(machine, false);
            continue;
        }
        if (outcome == RunOutcome::SleepForever && open) {
            open = pass_input(machine, true);
            continue;
        }
        return outcome;
    }
}

}  // namespace nwsim::cli
