// --serial TX,RX[:BAUD]=BACKEND: a serial terminal on two of the chip's pins and where its host
// side goes (standard input and output, a pseudo-terminal, a TCP server, a file, nowhere).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nwsim::cli {

struct SerialSpec {
    enum class Backend : std::uint8_t { Stdio, Pty, Tcp, File, Null };
    std::string text;  // as given, for messages
    unsigned tx = 18;  // the chip transmits on it
    unsigned rx = 19;  // the chip receives on it
    unsigned baud = 115200;
    Backend backend = Backend::Stdio;
    std::uint16_t tcp_port = 0;  // 0: a free port chosen by the system
    std::string path;            // file:PATH
    bool nowait = false;         // tcp or pty: run without waiting for the host
    // "TX,RX", as messages name the port.
    std::string pins() const { return std::to_string(tx) + "," + std::to_string(rx); }
};

// Parses TX,RX[:BAUD]=BACKEND; nullopt and a one-line `error` naming the wrong part.
std::optional<SerialSpec> parse_serial_spec(const std::string &text, std::string &error);

// The pins each port takes must be free: not another port's, not a --pin stimulus's, not a
// --device's on pins. False and a one-line `error` naming both users of the pin.
bool check_serial_pins(const std::vector<SerialSpec> &ports, const std::vector<std::string> &pins,
                       const std::vector<std::string> &devices, std::string &error);

}  // namespace nwsim::cli
