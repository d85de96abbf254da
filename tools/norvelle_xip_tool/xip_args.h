// Command line of norvelle_xip_tool: application binary, initialisation image, output file.
#pragma once

#include <optional>

namespace nw::xip {

struct Args {
    const char *app;
    const char *init;
    const char *output;
};

// The three positional arguments (further ones are ignored); empty when fewer are given.
std::optional<Args> parse_args(int argc, const char *const *argv);

}  // namespace nw::xip
