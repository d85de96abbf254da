// Command line of norvboot_tool:
//   INPUT OUTPUT [OPTION0 [OPTION1 [OPTION2 [OPTION3 [NO_EXCHANGE]]]]]
#pragma once

#include <optional>
#include <string_view>

#include "boot_image.h"

namespace nw::boot {

struct Args {
    const char *input;
    const char *output;
    Options options{};     // the low 8 bits of each option given, 0 for the others
    bool exchange = true;  // off only when the seventh argument's value is 1
};

// The value of the leading signed decimal number of `text`, as C's atoi reads it: leading white
// space, an optional sign, then digits; 0 when there is no number. Values beyond the range of
// long long saturate.
long long decimal_value(std::string_view text);

// Empty when fewer than two arguments are given; arguments after the seventh are ignored.
std::optional<Args> parse_args(int argc, const char *const *argv);

}  // namespace nw::boot
