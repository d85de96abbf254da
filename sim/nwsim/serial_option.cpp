/*
 * Turns --serial texts into SerialSpec values and checks that their pins are free.
 * parse_serial_spec splits the text at the first '=', reads pins and baud rate from the left half
 * and hands the right half to parse_backend, whose bare reason for a failure it wraps with the
 * option's text and the expected form. check_serial_pins takes specs that are already parsed, but
 * parses the --pin and --device texts itself to learn which pins they use.
 */
#include "serial_option.h"

#include <map>

#include "devices/pin_stimulus.h"
#include "nwsim/machine/board_devices.h"

namespace nwsim::cli {

namespace {

constexpr const char *kForm = "TX,RX[:BAUD]=BACKEND";
constexpr const char *kBackends = "stdio, pty, tcp:PORT, file:PATH or null";

// Strips the suffix before matching the name, so "tcp:0,nowait" is matched as "tcp:0" with nowait
// set. On false, spec may be partly filled and must be dropped, as the caller does.
bool parse_backend(const std::string &text, SerialSpec &spec, std::string &why) {
    std::string name = text;
    if (name.ends_with(",nowait")) {
        name.resize(name.size() - 7);
        spec.nowait = true;
    }
    if (name == "stdio" || name == "null" || name == "pty") {
        spec.backend = name == "stdio"  ? SerialSpec::Backend::Stdio
                       : name == "null" ? SerialSpec::Backend::Null
                                        : SerialSpec::Backend::Pty;
    } else if (name.starts_with("tcp:")) {
        unsigned port = 0;
        // The range is checked before the cast to 16 bits: 65536 would otherwise become 0, which
        // asks for a free port.
        if (!parse_unsigned(name.substr(4), port) || port > 65535) {
            why = "the TCP port '" + name.substr(4) + "' is not a number from 0 to 65535";
            return false;
        }
        spec.backend = SerialSpec::Backend::Tcp;
        spec.tcp_port = static_cast<std::uint16_t>(port);
    } else if (name.starts_with("file:")) {
        // Taken from text, not from the shortened name: "file:log,nowait" writes to "log,nowait",
        // and the flag set above is cleared again.
        spec.path = text.substr(5);  // a path may end in ",nowait" too
        spec.nowait = false;
        if (spec.path.empty()) {
            why = "file: needs a PATH";
            return false;
        }
        spec.backend = SerialSpec::Backend::File;
        return true;
    } else {
        why = "unknown backend '" + name + "' (" + kBackends + ")";
        return false;
    }
    // Reached with nowait set by stdio and null, which have no host to wait for; file has already
    // returned.
    if (spec.nowait && spec.backend != SerialSpec::Backend::Tcp &&
        spec.backend != SerialSpec::Backend::Pty) {
        why = "',nowait' goes with tcp:PORT or pty only";
        return false;
    }
    return true;
}

}  // namespace

std::optional<SerialSpec> parse_serial_spec(const std::string &text, std::string &error) {
    SerialSpec spec;
    spec.text = text;
    const auto fail = [&](const std::string &why) {
        error = "--serial " + text + ": " + why + " (" + kForm + ")";
        return std::nullopt;
    };
    // The first '=' ends the pins, so a path may hold more of them, as in "file:a=b".
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) {
        return fail("no =BACKEND");
    }
    const std::string head = text.substr(0, eq);
    // Searched in the left half only, so the colon of "tcp:5000" isn't taken for the one before a
    // baud rate. "20,21:9600=pty" gives pins "20,21" and baud "9600"; without a colon, pins is the
    // whole head and the baud rate stays at its default.
    const std::size_t colon = head.find(':');
    const std::string pins = head.substr(0, colon);
    const auto list = parse_pin_list(pins, 2);
    if (!list) {
        return fail("'" + pins + "' is not two pins from 0 to 47");
    }
    spec.tx = (*list)[0];
    spec.rx = (*list)[1];
    if (spec.tx == spec.rx) {
        return fail("TX and RX are the same pin");
    }
    if (colon != std::string::npos) {
        const std::string baud = head.substr(colon + 1);
        if (!parse_unsigned(baud, spec.baud) || spec.baud < 50 || spec.baud > 10'000'000) {
            return fail("the baud rate '" + baud + "' is not a whole number from 50 to 10000000");
        }
    }
    std::string why;
    if (!parse_backend(text.substr(eq + 1), spec, why)) {
        return fail(why);
    }
    return spec;
}

bool check_serial_pins(const std::vector<SerialSpec> &ports, const std::vector<std::string> &pins,
                       const std::vector<std::string> &devices, std::string &error) {
    std::map<unsigned, std::string> users;  // pin -> the option that takes it
    for (const std::string &text : pins) {
        std::string ignored;
        // A text that doesn't parse takes no pins here, and its error is dropped. emplace keeps
        // the first user of a pin, so --pin and --device sharing one is no failure here.
        if (const auto spec = parse_pin_stimulus(text, ignored)) {
            users.emplace(spec->pin, "--pin " + text);
        }
    }
    for (const std::string &text : devices) {
        std::string ignored;
        const auto request = parse_device_request(text, ignored);
        if (request && request->where.starts_with("pins:")) {
            for (unsigned pin :
                 parse_pin_list(request->where.substr(5), 2).value_or(std::vector<unsigned>{})) {
                users.emplace(pin, "--device " + text);
            }
        }
    }
    for (const SerialSpec &port : ports) {
        for (unsigned pin : {port.tx, port.rx}) {
            // One call both claims the pin and finds a clash: when the pin is taken, the map is
            // unchanged and user points at the earlier holder. With ports on 18,19 and 19,20, the
            // second fails at its TX pin 19 and the message names the first.
            const auto [user, added] = users.emplace(pin, "--serial " + port.text);
            if (!added) {
                error = "--serial " + port.text + ": pin " + std::to_string(pin) +
                        " is in use by " + user->second;
                return false;
            }
        }
    }
    return true;
}

}  // namespace nwsim::cli
