/*
 * Checks how the boot tool's command line becomes paths, four option bytes and the exchange flag.
 * The number reader is tested directly, the rest through a helper that supplies the program name.
 */
#include "boot_args.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace nw::boot {
namespace {

// Callers list only what follows the program name. The array has no closing null pointer, unlike a
// real argv, so parsing has to stop at the count.
std::optional<Args> parse(std::vector<const char *> args) {
    args.insert(args.begin(), "norvboot_tool");
    return parse_args(static_cast<int>(args.size()), args.data());
}

// White space and one sign may precede the digits, and reading stops at the first other character,
// so "0x10" gives 0. Out-of-range values clamp to the nearest limit, a case atoi leaves undefined.
TEST(BootArgs, DecimalValueReadsTheLeadingNumberLikeAtoi) {
    const std::pair<const char *, long long> cases[] = {
        {"300", 300},
        {"0", 0},
        {"abc", 0},
        {"", 0},
        {"-1", -1},
        {"+7", 7},
        {" \t\n12", 12},
        {"12abc", 12},
        {"0x10", 0},
        {"1e3", 1},
        {"- 5", 0},
        {"--5", 0},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", LLONG_MAX},
        {"99999999999999999999999", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"-99999999999999999999999", LLONG_MIN},
    };
    for (const auto &[text, value] : cases) {
        EXPECT_EQ(decimal_value(text), value) << '"' << text << '"';
    }
}

TEST(BootArgs, OptionsKeepTheLowEightBits) {
    const auto args = parse({"in", "out", "300", "abc", "-1", "255"});
    ASSERT_TRUE(args);
    EXPECT_STREQ(args->input, "in");
    EXPECT_STREQ(args->output, "out");
    // 300 is 0x12C and keeps 0x2C; -1 becomes 0xFF.
    EXPECT_EQ(args->options, (Options{0x2C, 0x00, 0xFF, 0xFF}));
    EXPECT_TRUE(args->exchange);

    const auto some = parse({"in", "out", "7"});
    ASSERT_TRUE(some);
    EXPECT_EQ(some->options, (Options{7, 0, 0, 0}));
}

// The flag is compared at full width: 257 would become 1 if cut to eight bits like the options,
// yet it leaves the exchange on.
TEST(BootArgs, OnlyTheValueOneInTheSeventhArgumentTurnsTheExchangeOff) {
    const std::pair<const char *, bool> cases[] = {
        {"1", false}, {"01", false}, {" +1", false}, {"1x", false}, {"0", true},
        {"2", true},  {"257", true}, {"-1", true},   {"x", true},
    };
    for (const auto &[flag, exchange] : cases) {
        const auto args = parse({"in", "out", "0", "0", "0", "0", flag, "ignored"});
        ASSERT_TRUE(args);
        EXPECT_EQ(args->exchange, exchange) << '"' << flag << '"';
    }
}

TEST(BootArgs, InputAndOutputAreRequired) {
    EXPECT_FALSE(parse({}));
    EXPECT_FALSE(parse({"in"}));
    EXPECT_TRUE(parse({"in", "out"}));
}

}  // namespace
}  // namespace nw::boot
