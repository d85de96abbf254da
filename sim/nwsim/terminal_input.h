// A terminal on standard input while the program runs: each key goes on as it is pressed, without
// a local echo (the firmware's UART answers are what appears).
#pragma once

namespace nwsim::cli {

// Puts standard input's terminal in that mode for its lifetime; the terminal's settings are
// restored on every way out, a signal that ends nwsim included. Does nothing when standard input
// is no terminal.
class TerminalMode {
  public:
    TerminalMode();
    ~TerminalMode();
    TerminalMode(const TerminalMode &) = delete;
    TerminalMode &operator=(const TerminalMode &) = delete;
};

}  // namespace nwsim::cli
