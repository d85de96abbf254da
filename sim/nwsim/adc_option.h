// nwsim's --adc option: the analogue source of one ADC channel.
//   CH=VOLTS          a voltage, e.g. 12=1.65
//   CH=codes:N,N,...  codes 0-4095 given out one per conversion, round and round
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nwsim::cli {

struct AdcSource {
    unsigned channel = 0;
    double volts = 0.0;
    std::vector<std::uint16_t> codes;  // used when not empty
};

// Parses the option's value; on error returns nullopt and sets `error`.
std::optional<AdcSource> parse_adc_source(const std::string &text, std::string &error);

}  // namespace nwsim::cli
