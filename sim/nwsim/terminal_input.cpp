#include "terminal_input.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string_view>

namespace nwsim::cli {
namespace {

// While the program runs, the terminal passes each key on at once and does not echo it (the
// firmware's UART answers are what appears). Ctrl-C still interrupts; the terminal's settings are
// restored on every way out.
termios g_saved_mode;
bool g_mode_changed = false;

void restore_terminal() {
    if (g_mode_changed) {
        tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
        g_mode_changed = false;
    }
}

extern "C" void restore_and_reraise(int signal) {
    restore_terminal();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class KeyByKeyInput {
  public:
    KeyByKeyInput() {
        if (tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) {
            return;
        }
        termios mode = g_saved_mode;
        mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
        g_mode_changed = tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0;
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            std::signal(signal, restore_and_reraise);
        }
    }
    ~KeyByKeyInput() { restore_terminal(); }
    KeyByKeyInput(const KeyByKeyInput &) = delete;
    KeyByKeyInput &operator=(const KeyByKeyInput &) = delete;
};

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

RunOutcome run_with_terminal_input(Machine &machine, Cycles limit, std::uint64_t hfclk,
                                   Pacer *pacer) {
    const KeyByKeyInput key_by_key;
    const Cycles slice = std::max<Cycles>(1, hfclk / 100);
    bool open = true;
    for (;;) {
        const Cycles now = machine.cpu().cycles();
        const Cycles slice_end = limit - now > slice ? now + slice : limit;
        const RunOutcome outcome = machine.run(slice_end);
        if (outcome == RunOutcome::TimeLimit && slice_end < limit) {
            if (pacer != nullptr) {
                pacer->wait_for(slice_end);
            }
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
