// The devices nwsim can attach to the board: `--device NAME[:OPTIONS]@WHERE`. Each entry says how
// it is written and what it is; `nwsim --help` lists them. A device attaches to pins (WHERE names
// them) or to a bus controller of the chip (WHERE names it: spi0, i2c, ...).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "devices/board_device.h"

namespace nwsim {

class Machine;

struct DeviceRequest {
    std::string name;
    std::string options;  // after the first ':' of NAME[:OPTIONS]; may be empty
    std::string where;    // after '@'
};

// Splits NAME[:OPTIONS]@WHERE; nullopt and a one-line `error` if it is not of that form.
std::optional<DeviceRequest> parse_device_request(const std::string &text, std::string &error);

struct DeviceType {
    const char *name;
    const char *form;  // how it is written, e.g. "spi-flash[:OPTIONS]@spi0|spi1|spi2"
    const char *help;  // one line
    // Attaches the device to the machine; returns the device to keep (or nullptr when the machine
    // keeps it itself), or sets `error` (one line) and returns nullptr.
    std::function<std::unique_ptr<BoardDevice>(Machine &, const DeviceRequest &, std::string &)>
        attach;
};

std::span<const DeviceType> device_types();

// Attaches the requested device to `machine`; false and `error` when it cannot.
bool attach_device(Machine &machine, const DeviceRequest &request, std::string &error);

// A decimal number, nothing else.
bool parse_unsigned(std::string_view text, unsigned &value);

// Parses a pin list "N" or "N,M" of pins 0-47.
std::optional<std::vector<unsigned>> parse_pin_list(const std::string &text, std::size_t count);

}  // namespace nwsim
