// Both tools against independent programs doing the same byte shuffles: objcopy reverses the
// 32-bit words of the padded application, dd exchanges the byte pairs of the boot image.
#include <gtest/gtest.h>

#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "reference_images.h"
#include "run_process.h"
#include "temp_dir.h"

namespace nw::tools::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Asks whether this user may execute the path; the tests skip themselves when the peer program is
// absent.
bool have(const char *path) {
    return access(path, X_OK) == 0;
}

// Random lengths in 0..9000, plus lengths around the tools' 256 KiB working buffer.
std::vector<std::size_t> lengths(unsigned seed) {
    // A fixed seed repeats the same lengths on the next run, so a failure can be reproduced.
    std::mt19937 random(seed);
    // 255 to 257 and 512 to 513 straddle the 256-byte padding steps of the boot image. 262149 is
    // five bytes past the buffer size, which leaves one whole word and a partial one.
    std::vector<std::size_t> result{0, 1, 255, 256, 257, 512, 513, 262143, 262144, 262149};
    for (int i = 0; i < 25; ++i) {
        result.push_back(std::uniform_int_distribution<std::size_t>(0, 9000)(random));
    }
    return result;
}

TEST(XipTool, MatchesObjcopyWordReversal) {
    if (!have("/usr/bin/objcopy")) {
        GTEST_SKIP() << "objcopy not installed (Debian package binutils)";
    }
    TempDir dir;
    std::mt19937 random(11);
    for (const std::size_t length : lengths(1)) {
        SCOPED_TRACE(::testing::Message() << "application of " << length << " bytes");
        const Bytes app = random_bytes(length, static_cast<unsigned>(length) + 1);
        // Up to 4096 bytes, so the init image can be empty, partial or fill its area completely.
        const Bytes init =
            random_bytes(std::uniform_int_distribution<std::size_t>(0, 4096)(random), 9);
        dir.write("app.bin", app);
        dir.write("init.bin", init);
        Bytes padded = app;
        // The tool gets the bare application, while objcopy needs whole words. Five bytes
        // therefore become eight, with 0xFF added before the reversal.
        padded.resize((length + 3) / 4 * 4, 0xFF);
        dir.write("padded.bin", padded);

        const ProcessResult tool =
            run_process({NW_XIP_TOOL, "app.bin", "init.bin", "image.bin"}, dir.path().string());
        ASSERT_EQ(tool.status, 0) << tool.out;
        Bytes expected(init);
        // The init area in front of the application does not go through objcopy; it is only filled
        // up with 0xFF.
        expected.resize(4096, 0xFF);
        // With no application there is nothing to reverse, and the expected image is the init area
        // alone.
        if (!padded.empty()) {
            const ProcessResult peer =
                run_process({"/usr/bin/objcopy", "-I", "binary", "-O", "binary",
                             "--reverse-bytes=4", "padded.bin", "reversed.bin"},
                            dir.path().string());
            ASSERT_EQ(peer.status, 0) << peer.out;
            const Bytes reversed = dir.read("reversed.bin");
            ASSERT_EQ(reversed.size(), padded.size());
            expected.insert(expected.end(), reversed.begin(), reversed.end());
        }
        EXPECT_EQ(dir.read("image.bin"), expected);
    }
}

TEST(BootTool, MatchesDdPairExchange) {
    if (!have("/bin/dd")) {
        GTEST_SKIP() << "dd not installed (Debian package coreutils)";
    }
    TempDir dir;
    std::mt19937 random(12);
    for (const std::size_t length : lengths(2)) {
        if (length == 0) {
            continue;  // an empty input is refused
        }
        SCOPED_TRACE(::testing::Message() << "input of " << length << " bytes");
        const Bytes input = random_bytes(length, static_cast<unsigned>(length) + 2);
        std::array<std::uint8_t, 4> options;
        // New option bytes for each length, so the header is compared with varied values in all
        // four places.
        for (auto &o : options) {
            o = static_cast<std::uint8_t>(random());
        }
        dir.write("in.bin", input);
        // dd only swaps bytes, so header and padding come from the reference. The run at the end
        // of the loop compares them without any exchange.
        const Bytes plain = reference_boot_image(input, options);
        dir.write("plain.bin", plain);
        std::vector<std::string> args{NW_BOOT_TOOL, "in.bin", "boot.bin"};
        // Options are passed as decimal text and nothing follows them, so the tool exchanges the
        // pairs.
        for (const auto o : options) {
            args.push_back(std::to_string(o));
        }

        ASSERT_EQ(run_process(args, dir.path().string()).status, 0);
        const ProcessResult peer = run_process(
            {"/bin/dd", "if=plain.bin", "of=swab.bin", "conv=swab", "bs=1M", "status=none"},
            dir.path().string());
        ASSERT_EQ(peer.status, 0) << peer.out;
        // The image length is a multiple of 256 and so always even; no single byte is left over
        // that the two programs could treat differently.
        EXPECT_EQ(dir.read("boot.bin"), dir.read("swab.bin"));

        // This becomes the argument after the four options and turns the exchange off; the second
        // run overwrites the same boot.bin.
        args.push_back("1");
        ASSERT_EQ(run_process(args, dir.path().string()).status, 0);
        EXPECT_EQ(dir.read("boot.bin"), plain);
    }
}

}  // namespace
}  // namespace nw::tools::testing
