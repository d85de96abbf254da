/*
 * Turns one --adc value into an AdcSource: the text before the first '=' gives the channel, and
 * the rest gives either a list of codes or a voltage. Integers go through parse_whole(), the
 * voltage through strtod(). The first bad part ends the parse with nullopt, so a partly filled
 * source is never returned.
 */
#include "adc_option.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "models/adc_model.h"

namespace nwsim::cli {
namespace {

constexpr unsigned kChannels = 16;
constexpr unsigned long kMaxCode = 4095;

bool parse_whole(const std::string &text, unsigned long max, unsigned long &value) {
    // Digits only, so the signs and blanks strtoul() would take are refused; leading zeros count
    // towards the ten characters.
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::strtoul(text.c_str(), nullptr, 10);
    return value <= max;
}

}  // namespace

std::optional<AdcSource> parse_adc_source(const std::string &text, std::string &error) {
    // Set in advance for the returns that give no message of their own; success clears it.
    error = "--adc takes CH=VOLTS or CH=codes:N,N,... (channel 0 to 15, codes 0 to 4095), not '" +
            text + "'";
    const std::size_t eq = text.find('=');
    unsigned long channel = 0;
    if (eq == std::string::npos || !parse_whole(text.substr(0, eq), kChannels - 1, channel)) {
        return std::nullopt;
    }
    AdcSource source;
    source.channel = static_cast<unsigned>(channel);
    const std::string value = text.substr(eq + 1);
    const std::string prefix = "codes:";
    if (value.rfind(prefix, 0) == 0) {
        std::size_t start = prefix.size();
        for (;;) {
            const std::size_t comma = value.find(',', start);
            unsigned long code = 0;
            // For the last item comma is npos, and substr() cuts the oversized length at the end
            // of the text. An empty item, as in 1,,2, fails here.
            if (!parse_whole(value.substr(start, comma - start), kMaxCode, code)) {
                return std::nullopt;
            }
            source.codes.push_back(static_cast<std::uint16_t>(code));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    } else {
        char *end = nullptr;
        source.volts = std::strtod(value.c_str(), &end);
        // The number must reach the end of the text, so 1.65V is refused, as are inf and nan.
        if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(source.volts)) {
            return std::nullopt;
        }
        if (source.volts < 0 || source.volts > AdcModel::kSupplyReference) {
            char range[160];
            std::snprintf(range, sizeof range,
                          "--adc: %s V on channel %lu is outside 0 to %.1f V (the highest "
                          "reference, the supply)",
                          value.c_str(), channel, AdcModel::kSupplyReference);
            error = range;
            return std::nullopt;
        }
    }
    error.clear();
    return source;
}

}  // namespace nwsim::cli
