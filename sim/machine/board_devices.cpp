/*
 * Turns the text of a device request into a device on the machine. parse_device_request splits it
 * into name, options and place without judging them; attach_device then finds the table entry for
 * the name and lets that entry's attach function interpret the rest. The machine takes ownership
 * of the device that comes back. Number and pin parsing live here because the attach functions use
 * them too.
 */
#include "nwsim/machine/board_devices.h"

#include <charconv>

#include "bus_devices.h"

#include "nwsim/machine/machine.h"
#include "nwsim/pin_net.h"

namespace nwsim {

// The whole text must be one decimal number: "12x" stops at the x, and a sign, a space or an
// overflow fails as well. `value` may already be changed when this returns false, as "12x" leaves
// 12 in it.
bool parse_unsigned(std::string_view text, unsigned &value) {
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

namespace {

// The first matching entry wins, so a wide pattern has to come after any narrower name it covers.
const DeviceType kDeviceTypes[] = {
    {"at24c*", "at24cNN[:a=PINS,twr=MS]@i2c|pins:SCL,SDA",
     "AT24Cxx EEPROM of NN = 01, 02, 04, 08 or 16 Kbit on the I2C controller or on two pins "
     "(bit-banged); a: its A2-A0 pin levels, twr: write cycle in ms (default 5)",
     attach_at24cxx},
    {"spi-flash", "spi-flash[:id=HHHHHH,size=N[K|M],uid=HEX,file=PATH]@spi0|spi1|spi2",
     "serial NOR flash on an SPI master's chip select 0 (default 512K, ID 85 60 13); id: JEDEC "
     "ID, uid: 32 hex digits, file: contents kept in PATH (last option)",
     attach_spi_flash},
};

// A name ending in '*' stands for every name that begins with the rest (a family of parts).
bool names_type(const std::string &name, const DeviceType &type) {
    const std::string_view pattern = type.name;
    if (!pattern.empty() && pattern.back() == '*') {
        const std::string_view stem = pattern.substr(0, pattern.size() - 1);
        // At least one character must follow the stem: "at24c02" matches "at24c*", "at24c" alone
        // does not.
        return name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0;
    }
    return name == pattern;
}

}  // namespace

std::optional<std::vector<unsigned>> parse_pin_list(const std::string &text, std::size_t count) {
    std::vector<unsigned> pins;
    std::size_t from = 0;
    // `<=` lets an empty text or a trailing comma produce an empty item, which parse_unsigned
    // rejects.
    while (from <= text.size()) {
        const std::size_t comma = text.find(',', from);
        const std::string item =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        unsigned pin = 0;
        if (!parse_unsigned(item, pin) || pin >= PinNet::kPins) {
            return std::nullopt;
        }
        pins.push_back(pin);
        if (comma == std::string::npos) {
            break;
        }
        from = comma + 1;
    }
    if (pins.size() != count) {
        return std::nullopt;
    }
    return pins;
}

std::optional<DeviceRequest> parse_device_request(const std::string &text, std::string &error) {
    const auto at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == text.size()) {
        const char *missing = at == std::string::npos ? "no @WHERE"
                              : at == 0               ? "no NAME before '@'"
                                                      : "nothing after '@'";
        error = "--device takes NAME[:OPTIONS]@WHERE; '" + text + "' has " + missing;
        return std::nullopt;
    }
    DeviceRequest request;
    const std::string head = text.substr(0, at);
    // The colon is sought only before the '@', so the one in "at24c02@pins:3,4" stays in the
    // place.
    const auto colon = head.find(':');
    request.name = head.substr(0, colon);
    request.options = colon == std::string::npos ? "" : head.substr(colon + 1);
    request.where = text.substr(at + 1);
    return request;
}

std::span<const DeviceType> device_types() {
    return kDeviceTypes;
}

bool attach_device(Machine &machine, const DeviceRequest &request, std::string &error) {
    for (const DeviceType &type : device_types()) {
        if (names_type(request.name, type)) {
            std::string why;
            auto device = type.attach(machine, request, why);
            // Failure is signalled by a non-empty `why`, not by a null device.
            if (!why.empty()) {
                error = why;
                return false;
            }
            if (device) {
                machine.add_device(std::move(device));
            }
            return true;
        }
    }
    error = "unknown device '" + request.name + "' (nwsim --help lists the devices)";
    return false;
}

}  // namespace nwsim
