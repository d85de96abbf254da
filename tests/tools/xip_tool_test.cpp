// norvelle_xip_tool run as a program: texts, exit statuses and what it leaves on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reference_images.h"
#include "run_process.h"
#include "temp_dir.h"

namespace nw::tools::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kCountLine3 = "总有3个命令行参数\n";
const std::string kUsage =
    "命令参数中请加上源文件名和目的文件名，比如：norvelle_xip_tool.exe s.bin xip_init.bin "
    "download\n";

// The caller passes only the arguments proper; the tool's own path is put in front here. The tests
// name their files relative to the temporary directory.
ProcessResult xip(const TempDir &dir, std::vector<std::string> args, Stdin in = Stdin::null) {
    args.insert(args.begin(), NW_XIP_TOOL);
    return run_process(args, dir.path().string(), in);
}

TEST(XipTool, BuildsTheImageAndReportsSuccess) {
    TempDir dir;
    const Bytes app{0x11, 0x22, 0x33, 0x44, 0x55};
    const Bytes init{0xC0, 0xDE};
    dir.write("s.bin", app);
    dir.write("xip_init.bin", init);
    // At 9000 bytes the old file is longer than the new image, so any tail left from it would show
    // up in the size check below.
    dir.write("download", Bytes(9000, 0x00));  // replaced as a whole

    const ProcessResult run = xip(dir, {"s.bin", "xip_init.bin", "download"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kCountLine3 + "updata file success !\n");
    const Bytes image = dir.read("download");
    // 0x1008 is the 0x1000-byte init area plus the five application bytes padded to eight.
    ASSERT_EQ(image.size(), 0x1008u);
    // The bytes of each 32-bit application word come out reversed: 11 22 33 44 turns into 44 33 22
    // 11, and the lone 55, padded with three FF bytes, turns into FF FF FF 55.
    EXPECT_EQ(Bytes(image.begin() + 0x1000, image.end()),
              (Bytes{0x44, 0x33, 0x22, 0x11, 0xFF, 0xFF, 0xFF, 0x55}));
    EXPECT_EQ(image, reference_xip_image(init, app));
    // The exact listing also proves that no temporary file stays behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"download", "s.bin", "xip_init.bin"}));

    // Arguments after the third are ignored.
    const ProcessResult extra = xip(dir, {"s.bin", "xip_init.bin", "again", "more"});
    EXPECT_EQ(extra.status, 0);
    EXPECT_EQ(dir.read("again"), image);
}

TEST(XipTool, FewerThanThreeArgumentsPrintTheUsage) {
    const std::vector<std::vector<std::string>> cases = {{}, {"s.bin"}, {"s.bin", "init"}};
    for (const auto &args : cases) {
        TempDir dir;
        const ProcessResult run = xip(dir, args);
        // A process that returns -1 is seen with status 255, because only the low eight bits are
        // kept.
        EXPECT_EQ(run.status, 255) << args.size() << " arguments";
        EXPECT_EQ(run.out, "总有" + std::to_string(args.size()) + "个命令行参数\n" + kUsage);
        EXPECT_TRUE(dir.entries().empty());
    }
}

TEST(XipTool, FailuresNameThePathAndLeaveTheOutputUntouched) {
    struct Case {
        const char *name;
        std::string app, init, output;
        std::string message;
    };
    // The two missing names in the third case differ, so the message reveals which file is read
    // first. /dev/full can be opened but refuses the bytes, which makes the failure come from
    // writing rather than opening.
    const Case cases[] = {
        {"missing application", "nothing.bin", "init.bin", "download",
         "\nCan not open the path: nothing.bin \n"},
        {"missing init image", "app.bin", "nothing.bin", "download",
         "\nCan not open the path: nothing.bin \n"},
        {"both missing: the init image is read first", "none1", "none2", "download",
         "\nCan not open the path: none2 \n"},
        {"init image is a directory", "app.bin", "sub", "download",
         "\nCan not open the path: sub \n"},
        {"init image larger than the init area", "app.bin", "big_init.bin", "download",
         "\nThe init image big_init.bin is 4097 bytes, more than the 4096 bytes of the flash "
         "init area \n"},
        {"output in a missing directory", "app.bin", "init.bin", "nodir/download",
         "\nCan not open the path: nodir/download \n"},
        {"output is a directory", "app.bin", "init.bin", "sub", "\nCan not open the path: sub \n"},
        {"output cannot take the bytes", "app.bin", "init.bin", "/dev/full",
         "\nCan not write the path: /dev/full \n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("app.bin", random_bytes(100, 1));
        // init.bin fills the 4096-byte init area exactly and is accepted; big_init.bin is one byte
        // over the limit.
        dir.write("init.bin", random_bytes(4096, 2));
        dir.write("big_init.bin", random_bytes(4097, 3));
        std::filesystem::create_directory(dir.path() / "sub");
        // An existing output with known content is needed to tell an untouched file from a
        // rewritten one.
        const Bytes previous = random_bytes(50, 4);
        dir.write("download", previous);
        const auto before = dir.entries();

        const ProcessResult run = xip(dir, {c.app, c.init, c.output});
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.out, kCountLine3 + c.message);
        EXPECT_EQ(dir.read("download"), previous);
        // Catches a temporary file left by a failed run as well as a missing entry.
        EXPECT_EQ(dir.entries(), before);
    }
}

}  // namespace
}  // namespace nw::tools::testing
