/*
 * Builds the board devices that sit on the I2C and SPI buses. Each attach function checks the
 * request's options and place before it constructs anything, and on a problem fills `error` and
 * returns null. An I2C device is wrapped in an object that owns it and keeps it on a bus, either
 * the controller's or a private one decoded from two pins. An SPI flash is handed its master
 * directly, and a master accepts one device.
 */
#include "bus_devices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>
#include <vector>

#include "devices/at24cxx.h"
#include "devices/i2c_pin_adapter.h"
#include "devices/spi_flash_device.h"
#include "models/i2c_model.h"
#include "models/spi_model.h"
#include "nwsim/machine/machine.h"

namespace nwsim {
namespace {

// An I2C device on the I2C controller's bus, taken off it when the board is dismantled.
class OnI2cController : public BoardDevice {
  public:
    OnI2cController(I2cBus &bus, std::unique_ptr<I2cDevice> device)
        : bus_(bus), device_(std::move(device)) {
        bus_.attach(*device_);
    }
    // This body runs before the members are destroyed, so the device still exists while it is
    // being detached. The bus is only referenced and must outlive this object.
    ~OnI2cController() override { bus_.detach(*device_); }

  private:
    I2cBus &bus_;
    std::unique_ptr<I2cDevice> device_;
};

// An I2C device on two pins, for masters that drive the lines themselves: a bus of its own,
// decoded from the pin net.
class OnI2cPins : public BoardDevice {
  public:
    OnI2cPins(Chip &chip, std::unique_ptr<I2cDevice> device, unsigned scl, unsigned sda,
              const std::string &name)
        : device_(std::move(device)), adapter_(chip, bus_, scl, sda, name) {
        bus_.attach(*device_);
    }

  private:
    // Declaration order matters: the adapter is built on `bus_`, so the bus must come before it.
    // Destruction runs in reverse, adapter first and device last, so the bus never outlives the
    // device attached to it and no detach is needed.
    std::unique_ptr<I2cDevice> device_;
    I2cBus bus_;
    I2cPinAdapter adapter_;
};

// KEY=VALUE,KEY=VALUE with unsigned values and known keys; nullopt on anything else.
std::optional<std::vector<std::pair<std::string, unsigned>>> parse_options(
    const std::string &text, std::initializer_list<std::string_view> keys) {
    std::vector<std::pair<std::string, unsigned>> options;
    std::size_t from = 0;
    // Empty text yields an empty list, not nullopt. A trailing comma is accepted because `from`
    // then equals the size, while an empty item between commas fails for lack of '='. Repeated
    // keys are all kept, in order.
    while (from < text.size()) {
        // Without a further comma find() gives npos; min() turns that into the end of the text,
        // and the step past it ends the loop.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string item = text.substr(from, comma - from);
        const std::size_t equals = item.find('=');
        unsigned value = 0;
        if (equals == std::string::npos ||
            !parse_unsigned(std::string_view(item).substr(equals + 1), value)) {
            return std::nullopt;
        }
        const std::string key = item.substr(0, equals);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            return std::nullopt;
        }
        options.emplace_back(key, value);
        from = comma + 1;
    }
    return options;
}

// WHERE of an I2C device: the controller, or two pins for a bit-banged master.
struct I2cPlace {
    bool controller = false;
    // Meaningful only when `controller` is false.
    unsigned scl = 0, sda = 0;
};

std::optional<I2cPlace> parse_i2c_place(const std::string &where) {
    if (where == "i2c") {
        return I2cPlace{true};
    }
    constexpr std::string_view kPins = "pins:";
    if (where.compare(0, kPins.size(), kPins) != 0) {
        return std::nullopt;
    }
    const auto pins = parse_pin_list(where.substr(kPins.size()), 2);
    // parse_pin_list checks count and range but lets duplicates through; clock and data need
    // different pins, so "pins:3,3" is refused here.
    if (!pins || (*pins)[0] == (*pins)[1]) {
        return std::nullopt;
    }
    return I2cPlace{false, (*pins)[0], (*pins)[1]};
}

std::unique_ptr<BoardDevice> place_i2c_device(Machine &machine, const I2cPlace &place,
                                              std::unique_ptr<I2cDevice> device,
                                              const std::string &name) {
    // Either wrapper takes ownership of the device. The name is used only on the pin path, where
    // the adapter receives it.
    if (place.controller) {
        return std::make_unique<OnI2cController>(model<I2cModel>(machine.chip(), "I2C").bus(),
                                                 std::move(device));
    }
    return std::make_unique<OnI2cPins>(machine.chip(), std::move(device), place.scl, place.sda,
                                       name);
}

}  // namespace

std::unique_ptr<BoardDevice> attach_at24cxx(Machine &machine, const DeviceRequest &request,
                                            std::string &error) {
    const std::string usage =
        "at24cNN: write at24cNN[:a=PINS,twr=MS]@i2c or @pins:SCL,SDA with NN 01, 02, 04, 08 or "
        "16, PINS 0 to 7 and MS 0 to 1000";
    At24cxx::Config config;
    constexpr std::string_view kPrefix = "at24c";
    const auto options = parse_options(request.options, {"a", "twr"});
    const auto place = parse_i2c_place(request.where);
    // substr() throws if the name is shorter than the prefix. The "at24c*" table entry guarantees
    // the prefix and at least one more character.
    const std::string digits = request.name.substr(kPrefix.size());
    // Two digits are required, so "at24c02" gives 2 Kbit and "at24c2" is refused.
    if (digits.size() != 2 || !parse_unsigned(digits, config.kbits) ||
        !At24cxx::valid_kbits(config.kbits) || !options || !place) {
        error = usage;
        return nullptr;
    }
    // parse_options has already refused unknown keys, so the final branch catches values out of
    // range. A repeated key overwrites the earlier value.
    for (const auto &[key, value] : *options) {
        if (key == "a" && value <= 7) {
            config.pins = value;
        } else if (key == "twr" && value <= 1000) {
            config.write_cycle_ms = value;
        } else {
            error = usage;
            return nullptr;
        }
    }
    return place_i2c_device(machine, *place, std::make_unique<At24cxx>(machine.chip(), config),
                            request.name);
}

namespace {

// Hex digits into bytes, exactly `count` of them; false on anything else.
template <std::size_t N>
bool parse_hex_bytes(std::string_view text, std::array<std::uint8_t, N> &bytes) {
    // The exact length is checked first so that every two-character step below stays inside the
    // text.
    if (text.size() != 2 * N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        unsigned value = 0;
        const char *first = text.data() + 2 * i;
        const auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is not a hex digit, so "4g" converts but
        // ends early. Pairs before a bad one are already stored when this returns false.
        if (ec != std::errc() || ptr != first + 2) {
            return false;
        }
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return true;
}

// N, NK or NM bytes.
bool parse_size(std::string_view text, std::uint32_t &size) {
    std::uint32_t unit = 1;
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k')) {
        unit = 1024;
        text.remove_suffix(1);
    } else if (!text.empty() && (text.back() == 'M' || text.back() == 'm')) {
        unit = 1024 * 1024;
        text.remove_suffix(1);
    }
    unsigned value = 0;
    // The limit is 16 MiB. Dividing it by the unit before multiplying keeps the product from
    // overflowing: with K the number may reach 16384, with M 16. "512K" becomes 524288, and a bare
    // "K" leaves no digits and fails. Zero passes here; the caller sets the minimum.
    if (!parse_unsigned(text, value) || value > (1u << 24) / unit) {
        return false;
    }
    size = value * unit;
    return true;
}

}  // namespace

std::unique_ptr<BoardDevice> attach_spi_flash(Machine &machine, const DeviceRequest &request,
                                              std::string &error) {
    const std::string usage =
        "spi-flash: write spi-flash[:id=HHHHHH,size=N[K|M],uid=32 HEX DIGITS,file=PATH]@spi0, "
        "@spi1 or @spi2, with a size that is a power of two from 4K to 16M";
    SpiFlashDevice::Config config;
    // Default unique ID, the bytes 0 to 15 in order, kept unless uid= replaces it.
    for (std::uint8_t i = 0; i < config.unique_id.size(); ++i) {
        config.unique_id[i] = i;
    }
    bool id_given = false;
    std::string_view rest = request.options;
    while (!rest.empty()) {
        // file= takes the rest, commas and all.
        std::string_view item = rest;
        // The test is on the start of what remains, so "size=1M,file=a,b" gives a size and then
        // the path "a,b". Options after file= would become part of the path.
        if (!rest.starts_with("file=")) {
            const std::size_t comma = rest.find(',');
            item = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        } else {
            rest = {};
        }
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
        // A key without '=' starts out false, and the && in each branch then skips parsing its
        // value.
        bool ok = equals != std::string_view::npos;
        if (key == "id") {
            ok = ok && parse_hex_bytes(value, config.jedec_id);
            id_given = true;
        } else if (key == "size") {
            // The minimum also excludes zero, which the power-of-two test alone would accept.
            ok = ok && parse_size(value, config.size) && config.size >= 4096 &&
                 (config.size & (config.size - 1)) == 0;
        } else if (key == "uid") {
            ok = ok && parse_hex_bytes(value, config.unique_id);
        } else if (key == "file") {
            ok = ok && !value.empty();
            config.file = value;
        } else {
            ok = false;
        }
        if (!ok) {
            error = usage;
            return nullptr;
        }
    }
    unsigned index = 0;
    // Exactly four characters leave a single digit for the index, so "spi12" and "spi" are both
    // refused before the range test.
    if (request.where.size() != 4 || !request.where.starts_with("spi") ||
        !parse_unsigned(request.where.substr(3), index) || index >= SpiModel::kInstances) {
        error = usage;
        return nullptr;
    }
    // For a power of two, countr_zero gives the exponent: 512K is 2^19, so the code is 19, or
    // 0x13. This waits until all options are read, so id= and size= may come in either order, and
    // an explicit ID is left untouched.
    if (!id_given) {  // the capacity code follows the size
        config.jedec_id[2] = static_cast<std::uint8_t>(std::countr_zero(config.size));
    }
    SpiModel &master = model<SpiModel>(machine.chip(), "SPI" + std::to_string(index));
    if (master.device() != nullptr) {
        error = "spi-flash: " + request.where + " has a device already";
        return nullptr;
    }
    // A constructor failure becomes an error text, so attach_device reports it like a bad option.
    try {
        return std::make_unique<SpiFlashDevice>(machine.chip(), master, config);
    } catch (const std::exception &e) {
        error = std::string("spi-flash: ") + e.what();
        return nullptr;
    }
}

}  // namespace nwsim
