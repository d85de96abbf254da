// norvboot_tool run as a program: texts, exit statuses and what it leaves on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "reference_images.h"
#include "run_process.h"
#include "temp_dir.h"

namespace nw::tools::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The program path goes in front of the arguments, and the run takes place inside the temporary
// directory. Tests can therefore pass bare names such as "one.bin", and the argument list the tool
// echoes holds no path that changes from run to run.
ProcessResult boot(const TempDir &dir, std::vector<std::string> args) {
    args.insert(args.begin(), NW_BOOT_TOOL);
    return run_process(args, dir.path().string());
}

// Banner and usage line; the build date and time vary.
const std::string kPreamble =
    R"(Norv v3\.1 build [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})"
    R"(\nUSAGE: \[Norvboot_tool\] <input FILE> <output FILE> \n)";

// regex_match accepts only a match of the whole text, so a stray character before the banner or
// after the message fails the test. The captured text mixes standard output and standard error, so
// error messages are matched here too.
void expect_output_text(const std::string &out, const std::string &after_preamble) {
    EXPECT_TRUE(std::regex_match(out, std::regex(kPreamble + after_preamble))) << out;
}

TEST(BootTool, WrapsTheImageAndReportsProgress) {
    TempDir dir;
    dir.write("one.bin", Bytes{0xAB});
    // The empty braces stand for four zero option bytes. One input byte gives 512 bytes: a
    // 256-byte header block, then 0xAB padded with 0xFF to 256.
    const Bytes plain = reference_boot_image(Bytes{0xAB}, {});

    const ProcessResult swapped = boot(dir, {"one.bin", "out"});
    EXPECT_EQ(swapped.status, 0);
    expect_output_text(
        swapped.out, R"(Input: one\.bin out \nInput file "one\.bin" raw size = 0x1 byte \n -\): )");
    EXPECT_EQ(dir.read("out"), swapped_pairs(plain));

    // Four options and then a 1: that last argument turns the pair exchange off. The size line
    // differs as well, since "byte" follows the number only in the exchanged run.
    const ProcessResult unswapped = boot(dir, {"one.bin", "out", "0", "0", "0", "0", "1"});
    EXPECT_EQ(unswapped.status, 0);
    expect_output_text(
        unswapped.out,
        R"(Input: one\.bin out 0 0 0 0 1 \nInput file "one\.bin" raw size = 0x1\n -\): )");
    EXPECT_EQ(dir.read("out"), plain);

    // Each option keeps the low byte of its decimal value: 300 is 256 + 44 and gives 0x2C, "x" has
    // no digits and gives 0, -2 gives 0xFE. The last argument is 2, not 1, so the pairs are still
    // exchanged.
    const ProcessResult options = boot(dir, {"one.bin", "out", "300", "x", "-2", "7", "2"});
    EXPECT_EQ(options.status, 0);
    EXPECT_EQ(dir.read("out"),
              swapped_pairs(reference_boot_image(Bytes{0xAB}, {0x2C, 0, 0xFE, 7})));
    // Three runs wrote the same output name, and no helper file may remain beside it.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"one.bin", "out"}));
}

TEST(BootTool, CanReplaceItsOwnInput) {
    TempDir dir;
    // The expected image comes from this copy in memory, because the run overwrites the file. 700
    // bytes are padded to 768, so the result has 1024 bytes with the header.
    const Bytes input = random_bytes(700, 3);
    dir.write("image.bin", input);
    const ProcessResult run = boot(dir, {"image.bin", "image.bin"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(dir.read("image.bin"), swapped_pairs(reference_boot_image(input, {})));
}

// This failure differs from those in the table below: the status is 253, yet the output is emptied
// instead of keeping its old bytes.
TEST(BootTool, EmptyInputLeavesAnEmptyOutput) {
    TempDir dir;
    dir.write("empty.bin", Bytes{});
    // Old content must be there first, or the test could not tell an emptied file from a newly
    // created one.
    dir.write("out", random_bytes(300, 1));
    const ProcessResult run = boot(dir, {"empty.bin", "out"});
    EXPECT_EQ(run.status, 253);
    expect_output_text(
        run.out,
        R"(Input: empty\.bin out \nInput file "empty\.bin" raw size = 0x0\ninput file " empty\.bin "  raw size\(0\) ERROR!)");
    // file_size throws for a missing file, so existence is asserted first.
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "out"));
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "out"), 0u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"empty.bin", "out"}));
}

TEST(BootTool, FailuresGiveTheirStatusAndLeaveTheOutputUntouched) {
    struct Case {
        const char *name;
        std::vector<std::string> args;
        int status;
        std::string message;  // regular expression for the text after the argument list
    };
    // The statuses form groups: 255 for missing arguments or an input that cannot be opened, 254
    // for trouble with the output, 253 for an input whose size is refused.
    const Case cases[] = {
        {"no arguments", {}, 255, R"(Input: \n===Input ERROR!)"},
        {"one argument", {"in.bin"}, 255, R"(Input: in\.bin \n===Input ERROR!)"},
        {"missing input",
         {"none.bin", "out"},
         255,
         R"(Input: none\.bin out \n\[Norvboot_tool\]: cannot open input image file: "none\.bin " for reading\.\n)"},
        {"input is a directory",
         {"sub", "out"},
         255,
         R"(Input: sub out \n\[Norvboot_tool\]: cannot open input image file: "sub " for reading\.\n)"},
        {"output in a missing directory",
         {"in.bin", "nodir/out"},
         254,
         R"(Input: in\.bin nodir/out \n\[Norvboot_tool\]: cannot open output image file: "nodir/out " for writing\.\n)"},
        {"output is a directory",
         {"in.bin", "sub"},
         254,
         R"(Input: in\.bin sub \n\[Norvboot_tool\]: cannot open output image file: "sub " for writing\.\n)"},
        {"output cannot take the bytes",
         {"in.bin", "/dev/full"},
         254,
         R"(Input: in\.bin /dev/full \nInput file "in\.bin" raw size = 0x64\n\[Norvboot_tool\]: cannot write output image file: "/dev/full "\.\n)"},
        {"input too large for the length field",
         {"huge.bin", "out"},
         253,
         R"(Input: huge\.bin out \nInput file "huge\.bin" raw size = 0xffff01\n\[Norvboot_tool\]: input image file "huge\.bin" is too large: 16776961 bytes, the boot header holds at most 16776960 bytes\.\n)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("in.bin", random_bytes(100, 1));
        dir.write("huge.bin", Bytes{});
        // Growing an empty file sets its size without writing 16 MB from the test. 0xFFFF01 rounds
        // up to 0x1000000, one more than three length bytes can hold.
        std::filesystem::resize_file(dir.path() / "huge.bin", 0xFFFF01);
        std::filesystem::create_directory(dir.path() / "sub");
        const Bytes previous = random_bytes(50, 2);
        dir.write("out", previous);
        // Listed after the whole setup, so a file that a failed run adds or removes shows up as a
        // difference.
        const auto before = dir.entries();

        const ProcessResult run = boot(dir, c.args);
        EXPECT_EQ(run.status, c.status);
        expect_output_text(run.out, c.message);
        // Checked in every case, including those that name another output or none.
        EXPECT_EQ(dir.read("out"), previous);
        EXPECT_EQ(dir.entries(), before);
    }
}

TEST(BootTool, TheLargestImageTheLengthFieldHolds) {
    TempDir dir;
    dir.write("max.bin", Bytes{});
    // 0xFFFF00 is already a multiple of 256, so it needs no padding and is the largest rounded
    // length that fits in three bytes.
    std::filesystem::resize_file(dir.path() / "max.bin", 0xFFFF00);
    // The closing 1 keeps the plain byte order, so the header can be compared as it is laid out.
    const ProcessResult run = boot(dir, {"max.bin", "out", "0", "0", "0", "0", "1"});
    EXPECT_EQ(run.status, 0);
    const Bytes image = dir.read("out");
    ASSERT_EQ(image.size(), 0xFFFF00u + 256);
    // 0x55 is 'U', followed by the length 0xFFFF00 with its high byte first.
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 4), (Bytes{0x55, 0xFF, 0xFF, 0x00}));
}

}  // namespace
}  // namespace nw::tools::testing
