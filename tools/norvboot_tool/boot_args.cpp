/*
 * Turns the argument vector into Args. Options and the exchange switch both go through
 * decimal_value(), so text without a number counts as 0 instead of an error.
 */
#include "boot_args.h"

#include <limits>

namespace nw::boot {
namespace {

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

long long decimal_value(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign so that the most negative value needs no special case.
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    long long value = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            // Tested before multiplying, since signed overflow is undefined. From
            // -922337203685477580, digit 8 still fits and gives exactly kMin, while digit 9
            // saturates.
            if (value < (kMin + digit) / 10) {
                return kMin;
            }
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10) {
                return kMax;
            }
            value = value * 10 + digit;
        }
    }
    return value;
}

std::optional<Args> parse_args(int argc, const char *const *argv) {
    if (argc < 3) {
        return std::nullopt;
    }
    Args args{argv[1], argv[2]};
    for (int i = 0; i < 4 && 3 + i < argc; ++i) {
        // The cast keeps the low eight bits: 256 is stored as 0 and -1 as 255.
        args.options[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(decimal_value(argv[3 + i]));
    }
    if (argc > 7) {
        // "1" switches the exchange off; "0", "2" or "yes" leave it on.
        args.exchange = decimal_value(argv[7]) != 1;
    }
    return args;
}

}  // namespace nw::boot
