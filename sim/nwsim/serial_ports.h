// The host side of the run's serial ports: each --serial port is a serial terminal on its pins
// (the first one is the machine's console, which --until watches) joined to its backend;
// semihosting output stays on standard output. Backends that take input are host ports the run loop
// polls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host_ports.h"
#include "nwsim/machine/machine.h"
#include "runner.h"
#include "serial_backends.h"
#include "serial_option.h"

namespace nwsim::cli {

class SerialPorts {
  public:
    // Opens every port's backend and puts the terminals on their pins; the stdio port's output
    // goes to `stdio_out`. False and a one-line `error` when a backend cannot be opened.
    bool open(Machine &machine, const std::vector<SerialSpec> &specs,
              std::function<void(std::string_view)> stdio_out, std::string &error);
    // Says where each pty and TCP port is, then waits for the host of each that waits; false on
    // a Ctrl-C or SIGTERM.
    bool announce_and_wait(std::FILE *out);
    // The terminal on the stdio port's pins, or nullptr when no port is on stdio.
    UartConsole *stdio_terminal() const { return stdio_; }
    // Where the console's output goes.
    const std::function<void(std::string_view)> &console_output() const {
        return ports_.front().out;
    }
    // Makes `runner` the host of every port after the first (the console, which it drives
    // already): its send types into them and its expect watches their output.
    void hand_to(ScenarioRunner &runner);
    // Adds the backends that take input to `ports`.
    void add_inputs(HostPorts &ports);
    bool finish(std::string &error);

  private:
    struct Port {
        SerialSpec spec;
        std::unique_ptr<SerialBackend> backend;  // none for stdio
        std::unique_ptr<UartConsole> own;        // the terminal, unless it is the machine's console
        UartConsole *terminal = nullptr;
        std::function<void(std::string_view)> out;  // the port's output, to its backend
    };
    std::vector<Port> ports_;
    UartConsole *stdio_ = nullptr;
};

}  // namespace nwsim::cli
