#include "terminal_input.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace nwsim::cli {
namespace {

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

}  // namespace

TerminalMode::TerminalMode() {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) {
        return;
    }
    termios mode = g_saved_mode;
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    g_mode_changed = tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0;
    for (int signal : {SIGHUP, SIGQUIT}) {
        std::signal(signal, restore_and_reraise);
    }
}

TerminalMode::~TerminalMode() {
    restore_terminal();
}

}  // namespace nwsim::cli
