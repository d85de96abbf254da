// Argument parsing of both tools on arbitrary argument vectors; the decimal conversion of the
// boot tool's options is checked against the C library's strtoll.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "boot_args.h"
#include "fuzz_check.h"
#include "xip_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // NUL-separated arguments after the program name.
    std::vector<std::string> strings{"tool"};
    std::string current;
    // Twelve strings at most, "tool" included, which is more than either parser is checked for.
    // Two NULs in a row produce an empty argument.
    for (std::size_t i = 0; i < size && strings.size() < 12; ++i) {
        if (data[i] == 0) {
            strings.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // The last argument may lack its closing NUL.
    if (!current.empty() && strings.size() < 12) {
        strings.push_back(current);
    }
    // The pointers refer to the strings' own storage, so they are collected only once the vector
    // has stopped growing; a later push_back could leave them dangling.
    std::vector<const char *> argv;
    for (const auto &s : strings) {
        argv.push_back(s.c_str());
    }
    const int argc = static_cast<int>(argv.size());

    for (const auto &s : strings) {
        // strtoll stops at the first character that is not a digit and clamps on overflow, so
        // decimal_value must do both as well.
        FUZZ_CHECK(nw::boot::decimal_value(s) == std::strtoll(s.c_str(), nullptr, 10));
    }

    const auto xip = nw::xip::parse_args(argc, argv.data());
    FUZZ_CHECK(xip.has_value() == (argc >= 4));
    if (xip) {
        FUZZ_CHECK(xip->app == argv[1] && xip->init == argv[2] && xip->output == argv[3]);
    }

    const auto boot = nw::boot::parse_args(argc, argv.data());
    FUZZ_CHECK(boot.has_value() == (argc >= 3));
    if (boot) {
        FUZZ_CHECK(boot->input == argv[1] && boot->output == argv[2]);
        for (int i = 0; i < 4; ++i) {
            // Options are arguments 3 to 6, and an absent one counts as 0. The cast below keeps
            // the low byte, so "300" is expected as 44.
            const long long value = 3 + i < argc ? std::strtoll(argv[3 + i], nullptr, 10) : 0;
            FUZZ_CHECK(boot->options[static_cast<std::size_t>(i)] ==
                       static_cast<std::uint8_t>(value));
        }
        // Only a value of 1 in argument 7 switches the exchange off; "1x" also reads as 1, while a
        // missing argument leaves it on.
        FUZZ_CHECK(boot->exchange == (argc < 8 || std::strtoll(argv[7], nullptr, 10) != 1));
    }
    return 0;
}
