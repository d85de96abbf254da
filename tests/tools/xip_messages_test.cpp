/*
 * Checks that the GBK and UTF-8 message sets carry the same text, by converting the GBK strings
 * with iconv and comparing the results.
 */
#include "xip_messages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace nw::xip {
namespace {

std::string gbk_to_utf8(const std::string &gbk) {
    const iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return "(no GBK converter)";
    }
    std::string in = gbk;
    // Two output bytes per input byte are enough: ASCII stays one byte, and a two-byte GBK
    // character needs at most three in UTF-8.
    std::string out(gbk.size() * 2, '\0');
    char *in_p = in.data();
    char *out_p = out.data();
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    const std::size_t converted = iconv(cd, &in_p, &in_left, &out_p, &out_left);
    iconv_close(cd);
    if (converted == static_cast<std::size_t>(-1)) {
        return "(not valid GBK)";
    }
    out.resize(out.size() - out_left);
    return out;
}

TEST(XipMessages, GbkTextsSayWhatTheUtf8TextsSay) {
    EXPECT_EQ(gbk_to_utf8(kGbkTexts.argument_count), kUtf8Texts.argument_count);
    EXPECT_EQ(gbk_to_utf8(kGbkTexts.usage), kUtf8Texts.usage);
}

}  // namespace
}  // namespace nw::xip
