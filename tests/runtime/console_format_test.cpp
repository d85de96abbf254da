// The formatter behind the firmware's printf, run natively: every conversion it supports must
// produce what the C library produces, one put call per character.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <random>
#include <string>

#include "console_format.h"

namespace {

struct Collected {
    std::string text;
    int calls = 0;
};

void collect(int ch, void *context) {
    auto *out = static_cast<Collected *>(context);
    out->text.push_back(static_cast<char>(ch));
    ++out->calls;
}

// The formatter's output; fails the test if the returned count or the number of put calls does
// not match the characters written.
std::string format(const char *fmt, ...) {
    Collected out;
    va_list args;
    va_start(args, fmt);
    const int n = nw_vformat(collect, &out, fmt, args);
    va_end(args);
    EXPECT_EQ(n, static_cast<int>(out.text.size())) << fmt;
    EXPECT_EQ(out.calls, static_cast<int>(out.text.size())) << fmt;
    return out.text;
}

std::string reference(const char *fmt, ...) {
    char text[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

#define EXPECT_LIKE_C_LIBRARY(...) EXPECT_EQ(format(__VA_ARGS__), reference(__VA_ARGS__))

TEST(ConsoleFormat, MatchesTheCLibraryOnEachConversion) {
    EXPECT_LIKE_C_LIBRARY("plain text, no conversion\n");
    EXPECT_LIKE_C_LIBRARY("%d|%d|%d|%i", 0, 42, -42, -7);
    EXPECT_LIKE_C_LIBRARY("%d|%d", INT_MAX, INT_MIN);
    EXPECT_LIKE_C_LIBRARY("%u|%u|%u", 0U, 3000000000U, UINT_MAX);
    EXPECT_LIKE_C_LIBRARY("%x|%X|%x|%x", 0xdeadbeefU, 0xdeadbeefU, 0U, 0x1234U);
    EXPECT_LIKE_C_LIBRARY("%ld|%ld|%lu|%lx|%li", LONG_MAX, LONG_MIN, ULONG_MAX, 0xabcdefUL, -1L);
    EXPECT_LIKE_C_LIBRARY("[%c][%3c][%s][%6s][%2s]", 'A', 'b', "text", "abc", "longer");
    EXPECT_LIKE_C_LIBRARY("100%% %s%%", "sure");
    EXPECT_LIKE_C_LIBRARY("[%08x][%8x][%2x][%05d][%5d][%03u]", 0xbeefU, 0xbeefU, 0xbeefU, -42, -42,
                          7U);
    EXPECT_LIKE_C_LIBRARY("[%010ld][%12lu]", -123456L, 98765UL);
    EXPECT_LIKE_C_LIBRARY("----%s----\nR0=%x\nPC[R15]=%x\n", "HardFault_Handler_c", 0x1234U,
                          0x11001a2bU);
}

TEST(ConsoleFormat, MatchesTheCLibraryOnRandomNumbersWidthsAndPadding) {
    std::mt19937 random(20261216);
    const char *const conversions[] = {"d", "i", "u", "x", "X", "ld", "lu", "lx"};
    for (int round = 0; round < 3000; ++round) {
        const std::string conversion = conversions[random() % 8];
        const bool zero = random() % 2 == 0;
        const unsigned width = random() % 14;
        std::string fmt = "<%";
        if (zero) {
            fmt += '0';
        }
        if (width != 0) {
            fmt += std::to_string(width);
        }
        fmt += conversion + ">";
        // Numbers of every magnitude: a random bit length, then random bits.
        const unsigned long bits = random() % 65;
        unsigned long value = (static_cast<unsigned long>(random()) << 32) | random();
        if (bits < 64) {
            value &= (1UL << bits) - 1UL;
        }
        if (conversion[0] == 'l') {
            EXPECT_EQ(format(fmt.c_str(), value), reference(fmt.c_str(), value)) << fmt;
        } else {
            const auto narrow = static_cast<unsigned>(value);
            EXPECT_EQ(format(fmt.c_str(), narrow), reference(fmt.c_str(), narrow)) << fmt;
        }
    }
}

TEST(ConsoleFormat, WritesWhatItDoesNotKnowAsItStands) {
    EXPECT_EQ(format("a%qb"), "a%qb");
    EXPECT_EQ(format("[%5q]"), "[%5q]");
    EXPECT_EQ(format("[%05.2f]", 1.5), "[%05.2f]");
    EXPECT_EQ(format("trailing %"), "trailing %");
    EXPECT_EQ(format("%d %q %d", 1, 2), "1 %q 2");  // an unknown conversion takes no argument
}

TEST(ConsoleFormat, PadsTextWithSpacesEvenWithTheZeroFlag) {
    EXPECT_EQ(format("[%05s][%03c]", "ab", 'x'), "[   ab][  x]");
}

}  // namespace
