// Hexadecimal digits in text the user or a debugger sends (scenario scripts, GDB packets).
#pragma once

namespace nwsim {

// The value of hexadecimal digit `c` (either case), or -1 if `c` is not one.
inline int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace nwsim
