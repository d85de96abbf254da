// The serial NOR flash on an SPI master, driven by the kit's SPI flash functions over the SPI
// model: the configured identification and unique ID, erase, program and read back across a page
// boundary, an absent device reading all ones, and contents kept in a backing file.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "devices/spi_flash_device.h"
#include "models/spi_model.h"
#include "nw_drv_spi.h"
#include "nw_drv_spi_port.h"
#include "trace_expect.h"

namespace {

using nwsim::SpiFlashDevice;

// Each test puts a SpiFlashDevice on a simulated SPI master and reaches it two ways: through the
// driver calls, which take the master's index, and through flash(), which looks at the contents
// directly without any bus transfer. The index given to init and to the driver must match the
// master the device was attached to, so 1 goes with "SPI1".
class SpiFlashDeviceTest : public nwtest::ChipFixture {
  protected:
    SpiFlashDeviceTest() { chip.bus().trace().enable(false); }
    void init(std::uint8_t idx) {
        SPI_InitCfg_t cfg = {SPI_MODE_MASTER,     SSI_CTRL0_TMOD_WR,    SSI_CTRL0_DFS_LEN_16BIT,
                             SSI_CTRL0_SCPOL_LOW, SSI_CTRL0_SCPHA_LEAD, 0,
                             SSI_BAUD_DIV_2,      SPI_FirstBit_MSB};
        nw_spi_init(idx, &cfg);
    }
    // Returns a fresh copy on each call, so a test can add a backing file to its own copy without
    // affecting the others. Valid addresses run from 0 to 0xFFFF.
    static SpiFlashDevice::Config config() {
        SpiFlashDevice::Config c;
        c.size = 64 * 1024;
        c.jedec_id = {0xC8, 0x40, 0x10};
        // Sixteen different bytes, 0xA0 to 0xAF, so a shifted or swapped byte in the unique ID
        // shows up in the comparison.
        for (std::uint8_t i = 0; i < 16; ++i) {
            c.unique_id[i] = static_cast<std::uint8_t>(0xA0 + i);
        }
        return c;
    }
};

TEST_F(SpiFlashDeviceTest, IdentifiedErasedProgrammedAndReadBack) {
    SpiFlashDevice device(chip, nwsim::model<nwsim::SpiModel>(chip, "SPI1"), config());
    EXPECT_EQ(device.flash().size(), 64u * 1024);
    // Two 4 KiB sectors of 0x11, a value distinct from the erased 0xFF, so the erase below can be
    // seen to stop at 0x1000.
    const std::vector<std::uint8_t> old(8192, 0x11);
    ASSERT_TRUE(device.flash().write(0, old));
    init(1);

    std::uint8_t id[3] = {};
    ASSERT_EQ(nw_spi_flash_rdid(1, id), NR_OK);
    EXPECT_EQ(std::vector<std::uint8_t>(id, id + 3), (std::vector<std::uint8_t>{0xC8, 0x40, 0x10}));
    std::array<std::uint8_t, 16> uid{};
    ASSERT_EQ(nw_spi_flash_read_128bit_uid(1, uid.data()), NR_OK);
    EXPECT_EQ(uid, config().unique_id);

    ASSERT_EQ(nw_spi_flash_erase_sector(1, 0x000000), NR_OK);
    EXPECT_EQ(device.flash().byte(0x0FFF), 0xFF);
    EXPECT_EQ(device.flash().byte(0x1000), 0x11) << "the next sector keeps its bytes";

    std::uint8_t data[40];
    for (std::uint8_t i = 0; i < 40; ++i) {
        // No two of the 40 values are equal and none is 0xFF, so a misplaced or unprogrammed byte
        // cannot pass as a correct one.
        data[i] = static_cast<std::uint8_t>(0xA5 ^ (7 * i));
    }
    // The 40 bytes cover 0x0F0 to 0x117: 16 end the first 256-byte page and 24 start the next.
    // Serial NOR wraps a page program within its page, so the write has to be split at 0x100.
    ASSERT_EQ(nw_spi_flash_write(1, 0x0F0, data, sizeof data), NR_OK);
    std::uint8_t back[40] = {};
    ASSERT_EQ(nw_spi_flash_read(1, 0x0F0, back, sizeof back), NR_OK);
    EXPECT_EQ(std::vector<std::uint8_t>(back, back + 40),
              std::vector<std::uint8_t>(data, data + 40));
    EXPECT_EQ(device.flash().byte(0x100), data[0x10]) << "across the page boundary";
    EXPECT_EQ(device.flash().byte(0x0EF), 0xFF);
    EXPECT_EQ(device.flash().byte(0x118), 0xFF);
}

TEST_F(SpiFlashDeviceTest, AbsentDeviceReadsAllOnes) {
    init(2);
    std::uint8_t command[4] = {0x9F, 0xFF, 0xFF, 0xFF};
    // Starts as zeros, so the 0xFF bytes expected below can only come from the transfer.
    std::uint8_t reply[4] = {};
    nw_spi_enable(2, SSI_CTRL0_DFS_LEN_16BIT);
    ASSERT_EQ(nw_spi_write_bytes(2, command, 4), NR_OK);
    ASSERT_EQ(nw_spi_read_bytes(2, reply, 4), NR_OK);
    nw_spi_disable(2);
    EXPECT_EQ(std::vector<std::uint8_t>(reply, reply + 4), std::vector<std::uint8_t>(4, 0xFF));
}

TEST_F(SpiFlashDeviceTest, ContentsKeptInTheBackingFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "nw_spi_flash_device_test.bin").string();
    // A file left by an earlier run would be loaded and break the check for an erased flash.
    std::filesystem::remove(path);
    SpiFlashDevice::Config c = config();
    c.file = path;
    std::uint8_t data[3] = {1, 2, 3};
    {
        SpiFlashDevice device(chip, nwsim::model<nwsim::SpiModel>(chip, "SPI1"), c);
        EXPECT_EQ(device.flash().byte(0), 0xFF) << "no file yet: erased";
        init(1);
        ASSERT_EQ(nw_spi_flash_write(1, 0x1234, data, 3), NR_OK);
        std::string error;
        EXPECT_TRUE(device.save(error)) << error;
    }
    EXPECT_EQ(nwsim::model<nwsim::SpiModel>(chip, "SPI1").device(), nullptr)
        << "taken off the master";
    EXPECT_EQ(std::filesystem::file_size(path), c.size);
    {
        SpiFlashDevice device(chip, nwsim::model<nwsim::SpiModel>(chip, "SPI1"), c);
        // The second byte of the data written at 0x1234, now read from the file by a new device.
        EXPECT_EQ(device.flash().byte(0x1235), 2);
    }

    // A file larger than the flash is refused.
    std::filesystem::resize_file(path, c.size + 1);
    EXPECT_THROW(SpiFlashDevice(chip, nwsim::model<nwsim::SpiModel>(chip, "SPI1"), c),
                 std::runtime_error);
    std::filesystem::remove(path);
}

// The file is replaced, never rewritten in place: another name for the old file keeps the old
// contents, and a write that cannot happen is reported (not thrown from a destructor) and leaves
// nothing behind.
TEST_F(SpiFlashDeviceTest, SavingReplacesTheFileAndReportsFailure) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "nw_spi_flash_device_save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "flash.bin";
    SpiFlashDevice::Config c = config();
    c.file = file.string();
    // Lives until the end of the test, so its destructor also runs after the folder has been
    // removed.
    SpiFlashDevice device(chip, nwsim::model<nwsim::SpiModel>(chip, "SPI1"), c);
    std::string error;
    ASSERT_TRUE(device.save(error)) << error;
    // Both names share one file here. A save in place would put 0x5A under both, while a
    // replacement leaves the erased 0xFF under old.bin.
    std::filesystem::create_hard_link(file, dir / "old.bin");
    const std::uint8_t data[1] = {0x5A};
    ASSERT_TRUE(device.flash().write(0, data));
    ASSERT_TRUE(device.save(error)) << error;
    auto first_byte = [](const std::filesystem::path &p) {
        std::ifstream in(p, std::ios::binary);
        // Returns an int: 0xFF comes back as 255, and a missing or empty file gives the
        // end-of-file value, which matches neither expected byte.
        return in.get();
    };
    EXPECT_EQ(first_byte(file), 0x5A);
    EXPECT_EQ(first_byte(dir / "old.bin"), 0xFF) << "the old file was rewritten in place";

    std::filesystem::remove_all(dir);  // the file's folder is gone: the write cannot happen
    EXPECT_FALSE(device.save(error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
