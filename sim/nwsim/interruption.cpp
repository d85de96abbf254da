#include "interruption.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace nwsim::cli {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void note_signal(int signal) {
    g_signal = signal;
}

}  // namespace

void catch_interruptions() {
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : {SIGINT, SIGTERM}) {
        // A signal ignored when nwsim started (a background job of a script) stays ignored,
        // except Ctrl-C on the terminal nwsim reads, which is its documented way out.
        struct sigaction old {};
        const bool keys = signal == SIGINT && isatty(STDIN_FILENO);
        if (sigaction(signal, nullptr, &old) == 0 && (old.sa_handler != SIG_IGN || keys)) {
            sigaction(signal, &action, nullptr);
        }
    }
}

int interruption() {
    return g_signal;
}

}  // namespace nwsim::cli
