/*
 * Checks that OutputFile changes its target only when commit is called. Each test opens a path,
 * writes bytes and then either commits or lets the object go out of scope, and afterwards looks at
 * the target. Where a temporary directory is used, its listing also shows that no helper file
 * stays behind. Permissions, symbolic links and device files are covered as special targets.
 */
#include "output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "reference_images.h"
#include "temp_dir.h"

namespace nw::tools {
namespace {

using testing::random_bytes;
using testing::TempDir;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

TEST(OutputFile, TargetChangesOnlyOnCommit) {
    TempDir dir;
    const Bytes old_bytes = random_bytes(5000, 1);
    // The new content is shorter than the old, 300 bytes against 5000, so a surviving tail of the
    // old file would show in the comparison.
    const Bytes new_bytes = random_bytes(300, 2);
    dir.write("target", old_bytes);
    {
        OutputFile out;
        ASSERT_TRUE(out.open((dir / "target").c_str()));
        ASSERT_TRUE(out.write(new_bytes));
        // The write has succeeded, but readers of the target must still see the old bytes.
        EXPECT_EQ(dir.read("target"), old_bytes);
        ASSERT_TRUE(out.commit());
    }
    EXPECT_EQ(dir.read("target"), new_bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"target"});
}

TEST(OutputFile, UncommittedOutputIsDiscarded) {
    TempDir dir;
    const Bytes old_bytes = random_bytes(100, 3);
    dir.write("target", old_bytes);
    {
        OutputFile out;
        ASSERT_TRUE(out.open((dir / "target").c_str()));
        ASSERT_TRUE(out.write(random_bytes(100, 4)));
        // The second output names a file that does not exist yet. Dropping it uncommitted must not
        // leave an empty "new" behind.
        OutputFile fresh;
        ASSERT_TRUE(fresh.open((dir / "new").c_str()));
    }
    EXPECT_EQ(dir.read("target"), old_bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"target"});
}

TEST(OutputFile, KeepsPermissionsAndWritesThroughLinks) {
    TempDir dir;
    dir.write("real", random_bytes(10, 5));
    fs::permissions(dir.path() / "real",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link is relative, so it resolves to "real" in the same directory.
    fs::create_symlink("real", dir.path() / "link");
    const Bytes bytes = random_bytes(20, 6);

    OutputFile out;
    ASSERT_TRUE(out.open((dir / "link").c_str()));
    ASSERT_TRUE(out.write(bytes));
    ASSERT_TRUE(out.commit());

    // The link itself must survive; replacing it with a regular file would leave "real" with its
    // old bytes.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
    EXPECT_EQ(dir.read("real"), bytes);
    EXPECT_EQ(fs::status(dir.path() / "real").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link", "real"}));
}

TEST(OutputFile, DevicesAreWrittenInPlace) {
    OutputFile out;
    ASSERT_TRUE(out.open("/dev/null"));
    ASSERT_TRUE(out.write(random_bytes(10, 7)));
    ASSERT_TRUE(out.commit());
    // Replacing the path by a rename would turn the device into a regular file, so its type is
    // checked after the commit.
    struct stat st {};
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
}  // namespace nw::tools
