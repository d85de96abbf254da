// The console of the virtual chip: what the firmware prints (on UART0, or through semihosting) goes
// to an output sink and is searched for an expected text. (Input goes to UART0's receive line:
// Machine::type_into_console.)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace nwsim {

class Console {
  public:
    using Sink = std::function<void(std::string_view)>;

    void set_output(Sink sink) { output_ = std::move(sink); }
    void set_error_output(Sink sink) { error_output_ = std::move(sink); }
    // Where semihosting standard output goes when not with the UART output (the console on a
    // pseudo-terminal or a socket, semihosting still on the terminal nwsim runs in).
    void set_semihosting_output(Sink sink) { semihosting_output_ = std::move(sink); }

    // Calls `seen` once, as soon as the output so far contains `text`.
    void watch_for(std::string text, std::function<void()> seen);
    bool watched_text_seen() const { return seen_; }

    // Firmware output: UART0 transmit, and semihosting standard output unless it has a sink of
    // its own; both are searched.
    void write(std::string_view text);
    void write_semihosting(std::string_view text);
    // Semihosting standard error: passed on, not searched.
    void write_error(std::string_view text);

  private:
    void search(std::string_view text);

    Sink output_;
    Sink error_output_;
    Sink semihosting_output_;
    std::string watched_;
    std::string tail_;  // the last watched_.size() - 1 characters written
    bool seen_ = false;
    std::function<void()> on_seen_;
};

}  // namespace nwsim
