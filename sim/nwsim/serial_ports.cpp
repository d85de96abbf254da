/*
 * Connects the chip side of each --serial port to its host side and keeps both in ports_. open
 * builds the list: the first port uses the machine's own console, later ones a UartConsole of
 * their own. The other methods walk that list to announce addresses and wait, pass ports to a
 * scenario, register input and collect write errors, so they need open to have run. Callbacks
 * refer to the list's elements, which therefore must not move.
 */
#include "serial_ports.h"

#include <cstdio>

#include "interruption.h"

namespace nwsim::cli {

bool SerialPorts::open(Machine &machine, const std::vector<SerialSpec> &specs,
                       std::function<void(std::string_view)> stdio_out, std::string &error) {
    // Callbacks made below hold references to port.terminal and port.out; without the reserve,
    // adding a second port could reallocate the list and leave the first port's references
    // dangling.
    ports_.reserve(specs.size());
    for (const SerialSpec &spec : specs) {
        Port &port = ports_.emplace_back();
        port.spec = spec;
        const UartConsole::Pins pins{spec.tx, spec.rx, static_cast<double>(spec.baud)};
        // A backend's input goes to the port's terminal, made below (input comes once the run
        // has started).
        UartConsole *terminal = nullptr;
        // Captures the slot, not its present value, so the callback sees the terminal assigned at
        // the end of this pass.
        const auto deliver = [&terminal_slot = port.terminal](std::string_view bytes) {
            terminal_slot->type(bytes);
        };
        if (!open_serial_backend(spec, deliver, port.backend, error)) {
            return false;
        }
        // Stays in use for stdio, for which open_serial_backend succeeds with a null backend.
        std::function<void(std::string_view)> out = stdio_out;
        if (port.backend) {
            out = [backend = port.backend.get()](std::string_view bytes) { backend->write(bytes); };
        }
        port.out = out;
        if (&port == &ports_.front()) {
            machine.set_console(pins);
            machine.console().set_output(out);
            // With a backend, the UART's output goes there while semihosting output still goes to
            // stdio_out.
            if (port.backend) {
                machine.console().set_semihosting_output(stdio_out);
            }
            terminal = &machine.console_device();
        } else {
            // The terminal hands over single bytes but the sink takes text, so each byte is passed
            // as a view of length one, valid only during the call.
            port.own = std::make_unique<UartConsole>(machine.chip(), pins,
                                                     [&sink = port.out](std::uint8_t byte) {
                                                         const char c = static_cast<char>(byte);
                                                         sink(std::string_view(&c, 1));
                                                     });
            terminal = port.own.get();
        }
        port.terminal = terminal;
        if (spec.backend == SerialSpec::Backend::Stdio) {
            stdio_ = terminal;
        }
    }
    return true;
}

bool SerialPorts::announce_and_wait(std::FILE *out) {
    for (const Port &port : ports_) {
        if (port.backend && !port.backend->address().empty()) {
            std::fprintf(out, "nwsim: serial %s on %s\n", port.spec.pins().c_str(),
                         port.backend->address().c_str());
        }
    }
    // A second pass, so that every address is printed before the first wait blocks. Backends
    // without an address have no host to wait for.
    for (const Port &port : ports_) {
        if (!port.backend || port.backend->address().empty() || port.spec.nowait) {
            continue;
        }
        std::fprintf(out, "nwsim: waiting for a host on %s (serial %s; ',nowait' runs at once)\n",
                     port.backend->address().c_str(), port.spec.pins().c_str());
        // Shows the prompt before blocking, even if out is buffered.
        std::fflush(out);
        catch_interruptions();  // a Ctrl-C ends the wait as it ends the run
        if (!port.backend->wait_for_host()) {
            return false;
        }
    }
    std::fflush(out);
    return true;
}

// Only ports with their own terminal are added; the first one is the machine's console and is left
// out.
void SerialPorts::hand_to(ScenarioRunner &runner) {
    for (Port &port : ports_) {
        if (port.own) {
            runner.add_port(
                port.spec.pins(),
                [terminal = port.terminal](std::string_view bytes) { terminal->type(bytes); },
                port.out);
        }
    }
}

void SerialPorts::add_inputs(HostPorts &ports) {
    for (Port &port : ports_) {
        if (port.backend) {
            ports.add(*port.backend);
        }
    }
}

// Stops at the first backend that reports a failure, so error describes that one alone.
bool SerialPorts::finish(std::string &error) {
    for (Port &port : ports_) {
        if (port.backend && !port.backend->finish(error)) {
            return false;
        }
    }
    return true;
}

}  // namespace nwsim::cli
