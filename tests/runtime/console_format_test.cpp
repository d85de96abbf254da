// The formatter behind the firmware's printf, run natively: every conversion it supports must
// produce what the C library produces, one put call per character.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
    char text[4096];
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

// Every conversion takes exactly its own argument: the text after it comes out right.
TEST(ConsoleFormat, MatchesTheCLibraryOnFlagsPrecisionAndLengths) {
    EXPECT_LIKE_C_LIBRARY("[%-6d][%+d][% d][%+d][%-+5d|]", 42, 42, 42, -42, 7);
    EXPECT_LIKE_C_LIBRARY("[%.3d][%.0d][%5.3d][%-8.4x][%08.3d][%.0x]", 7, 0, -7, 0xabU, 5, 0U);
    EXPECT_LIKE_C_LIBRARY("[%o][%#o][%#o][%#x][%#X][%#x][%#.3o]", 8U, 8U, 0U, 255U, 255U, 0U, 8U);
    EXPECT_LIKE_C_LIBRARY("[%hhd][%hhu][%hd][%hu][%lld][%llu][%llx]", 300, 300, 70000, 70000,
                          LLONG_MIN, ULLONG_MAX, 0x123456789abcdefULL);
    EXPECT_LIKE_C_LIBRARY("[%jd][%zu][%zd][%td][%d]", INTMAX_MIN, SIZE_MAX,
                          static_cast<ptrdiff_t>(-5), static_cast<ptrdiff_t>(-6), 9);
    EXPECT_LIKE_C_LIBRARY("[%*d][%-*d][%.*d][%*.*x][%d]", 6, 42, 6, 42, 4, 42, 8, 3, 0xfU, 1);
    EXPECT_LIKE_C_LIBRARY("[%*d][%.*d][%d]", -6, 42, -1, 42, 2);
    EXPECT_LIKE_C_LIBRARY("[%.2s][%-6s][%6.1s][%lc][%ls][%d]", "abc", "ab", "xyz", L'w', L"wide",
                          3);
    EXPECT_LIKE_C_LIBRARY("[%'d][%d]", 1234567, 8);
    int x = 0;
    const char *const p = "text";
    EXPECT_LIKE_C_LIBRARY("[%p][%20p][%-20p][%d]", static_cast<const void *>(p),
                          static_cast<void *>(&x), static_cast<void *>(&x), 4);
    EXPECT_EQ(format("[%p]", static_cast<void *>(nullptr)), "[0x0]");
    int n = -1;
    signed char hh = -1;
    long long ll = -1;
    EXPECT_EQ(format("abc%n%hhn%lln-%d", &n, &hh, &ll, 5), "abc-5");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(hh, 3);
    EXPECT_EQ(ll, 3);
}

TEST(ConsoleFormat, MatchesTheCLibraryOnFloatingPoint) {
    EXPECT_LIKE_C_LIBRARY("[%f][%.2f][%.0f][%.0f][%.0f][%#.0f][%.3f]", 3.14159, 2.675, 0.5, 1.5,
                          2.5, 2.0, -0.0005);
    EXPECT_LIKE_C_LIBRARY("[%e][%.2E][%.0e][%e][%e][%.3e]", 1234.5678, 0.000123456, 9.5, 0.0,
                          1e-320, 9.9996);
    EXPECT_LIKE_C_LIBRARY("[%g][%g][%g][%g][%.3g][%#g][%G][%g][%.0g]", 100000.0, 1000000.0, 0.0001,
                          0.00001, 3.14159, 1.0, 1e-10, 0.0, 0.5);
    EXPECT_LIKE_C_LIBRARY("[%a][%A][%.1a][%.0a][%.0a][%a][%a][%#a][%.15a]", 3.14159, -0.1, 1.96875,
                          1.5, 2.5, 0.0, 5e-324, 1.0, 1.0);
    EXPECT_LIKE_C_LIBRARY("[%08.2f][%-9.1f|][%+f][% e][%+09.1e][%010g][%-+12a|]", -3.14159, 2.25,
                          1.0, 2.0, -5.0, 1e-5, 1.0);
    EXPECT_LIKE_C_LIBRARY("[%f][%F][%5e][%-6g|][%+f][%05f][%e]", HUGE_VAL, -HUGE_VAL, NAN,
                          -HUGE_VAL, NAN, HUGE_VAL, -NAN);
    EXPECT_LIKE_C_LIBRARY("[%f][%.20f][%.30e]", 1e300, 1e-300, 5e-324);
    EXPECT_LIKE_C_LIBRARY("[%.*f][%*.*e][%d]", 3, 1.0 / 3, 12, 2, 1.0 / 3, 7);
}

TEST(ConsoleFormat, MatchesTheCLibraryOnRandomDoubles) {
    std::mt19937_64 random(20261217);
    const char conversions[] = "feEgGaA";
    const char *const flags[] = {"", "-", "+", " ", "#", "0", "+0", "-#"};
    for (int round = 0; round < 20000; ++round) {
        double value;
        if (round % 2 == 0) {  // any bit pattern: every magnitude, denormals, infinities, NaNs
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } else {  // short decimals, where the ties are
            value = static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
                    std::pow(10.0, static_cast<double>(random() % 8));
        }
        // "<%", flags, width, precision, conversion, ">"
        char width[8] = "", precision[8] = "";
        if (random() % 2 == 0) {
            std::snprintf(width, sizeof width, "%d", static_cast<int>(random() % 30));
        }
        if (random() % 4 != 0) {
            std::snprintf(precision, sizeof precision, ".%d", static_cast<int>(random() % 25));
        }
        char text[32];
        const char conversion = conversions[random() % 7];
        std::snprintf(text, sizeof text, "<%%%s%s%s%c>", flags[random() % 8], width, precision,
                      conversion);
        const std::string fmt = text;
        if (conversion == 'f' && std::fabs(value) > 1e200) {
            continue;  // fits the reference's buffer
        }
        EXPECT_EQ(format(fmt.c_str(), value), reference(fmt.c_str(), value)) << fmt << " " << value;
    }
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
    EXPECT_EQ(format("trailing %"), "trailing %");
    EXPECT_EQ(format("%d %q %d", 1, 2), "1 %q 2");  // an unknown conversion takes no argument
}

TEST(ConsoleFormat, PadsTextWithSpacesEvenWithTheZeroFlag) {
    EXPECT_EQ(format("[%05s][%03c]", "ab", 'x'), "[   ab][  x]");
}

}  // namespace
