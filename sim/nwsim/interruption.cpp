#include "interruption.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace nwsim::cli {
namespace {

volatile std::sig_atomic_t g_signal = 0;
int g_wake[2] = {-1, -1};  // a byte is written to [1] for each signal caught

extern "C" void note_signal(int signal) {
    g_signal = signal;
    if (g_wake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(g_wake[1], &byte, 1);
    }
}

}  // namespace

void catch_interruptions() {
    if (g_wake[0] < 0 && pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_wake[0] = g_wake[1] = -1;
    }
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

int interruption_fd() {
    return g_wake[0];
}

}  // namespace nwsim::cli
