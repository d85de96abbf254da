// The flash controller and the program flash behind it, driven by the kit's flash driver: the
// serial port's bursts and FIFOs, the commands reaching the array, busy times on the virtual
// clock, and the execute-in-place window that cannot be read while the flash is busy, powered
// down or switched off for execute-in-place.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "nwsim/serial_flash.h"
#include "models/fmc_model.h"
#include "models/serial_port.h"
#include "nw_drv_fmc_spi.h"
#include "nw_reg_cpr.h"
#include "nw_reg_fmc.h"
#include "nw_reg_rf.h"
#include "trace_expect.h"

namespace {

class FmcModelTest : public nwtest::ChipFixture {
  protected:
    nwsim::SerialFlash &flash = chip.program_flash();

    // The byte the core reads at window offset `offset` (words are byte-reversed there).
    std::uint8_t window(std::uint32_t offset) { return chip.xip()[offset ^ 3]; }
    nwsim::Cycles cycles(double seconds) {
        return static_cast<nwsim::Cycles>(seconds * static_cast<double>(chip.clocks().hfclk));
    }
};

// Connects `port` to a device that logs the select line and every frame ("bits:word") in
// `wire` and answers each frame with its complement.
void log_wire(nwsim::SerialPort &port, std::vector<std::string> &wire) {
    port.connect({[&wire](bool on) { wire.push_back(on ? "select" : "deselect"); },
                  [&wire](std::uint32_t mosi, unsigned bits, unsigned) {
                      wire.push_back(std::to_string(bits) + ":" + std::to_string(mosi));
                      return ~mosi;
                  }});
}

TEST(SerialPort, HoldsTheSelectForOneBurstAndDropsWordsPastTheFifo) {
    nwsim::Clock clock;
    nwsim::SerialPort port(clock, 4);
    std::vector<std::string> wire;
    log_wire(port, wire);
    port.set_frame(8, 0, 16);
    port.push(1);  // disabled: lost
    port.enable(true);
    for (std::uint32_t w = 0x101; w <= 0x106; ++w) {
        port.push(w);  // the first starts shifting at once; 0x106 finds the FIFO full
    }
    EXPECT_TRUE(port.busy());
    clock.advance(16 * 5);
    EXPECT_FALSE(port.busy());
    EXPECT_EQ(wire,
              (std::vector<std::string>{"select", "8:1", "8:2", "8:3", "8:4", "8:5", "deselect"}));
    EXPECT_EQ(port.rx_level(), 4u);  // the fifth reply found the receive FIFO full
    EXPECT_EQ(port.pop(), 0xFEu);
    port.enable(false);
    EXPECT_EQ(port.rx_level(), 0u);
    EXPECT_EQ(port.pop(), 0u);
}

TEST(SerialPort, HoldsTheSelectAsItsOwnerChooses) {
    using Hold = nwsim::SerialPort::SelectHold;
    const struct {
        Hold hold;
        std::vector<std::string> wire;
    } cases[] = {
        {Hold::kBurst, {"select", "16:1", "deselect", "select", "16:2", "deselect"}},
        {Hold::kUntilDisabled, {"select", "16:1", "16:2", "deselect"}},
    };
    for (const auto &c : cases) {
        nwsim::Clock clock;
        nwsim::SerialPort port(clock, 16);
        std::vector<std::string> wire;
        log_wire(port, wire);
        port.set_select_hold(c.hold);
        port.set_frame(16, 0, 32);
        port.enable(true);
        port.push(1);
        clock.advance(100);  // the transmit FIFO runs empty between the two words
        port.push(2);
        clock.advance(100);
        port.enable(false);
        EXPECT_EQ(wire, c.wire);
    }
}

TEST_F(FmcModelTest, IdentifiesTheFlashAndItsUniqueId) {
    std::array<std::uint8_t, 16> uid{};
    std::iota(uid.begin(), uid.end(), std::uint8_t{0xA0});
    flash.identity().unique_id = uid;
    std::array<std::uint8_t, 3> id{};
    nw_fmc_spi_flash_rdid(id.data());
    EXPECT_EQ(id, (std::array<std::uint8_t, 3>{0x85, 0x60, 0x13}));
    std::array<std::uint8_t, 16> read{};
    nw_fmc_spi_flash_ruid(read.data());
    EXPECT_EQ(read, uid);
}

TEST_F(FmcModelTest, ByteRangeWriteReachesTheArrayAndTheWindowAndTakesTheEraseTimes) {
    const std::vector<std::uint8_t> old(512, 0x5A);
    flash.write(0x7F000, old);
    std::vector<std::uint8_t> data(40);
    std::iota(data.begin(), data.end(), std::uint8_t{1});
    const nwsim::Cycles start = chip.time().now();
    ASSERT_EQ(nw_fmc_spi_flash_write(0x7F0EC, data.data(), 40), 0);  // crosses a page boundary
    EXPECT_GE(chip.time().now() - start, 2 * cycles(nwsim::SerialFlash::kPageEraseSeconds));
    for (std::uint32_t a = 0x7F000; a < 0x7F200; ++a) {
        const std::uint8_t want = a >= 0x7F0EC && a < 0x7F114 ? data[a - 0x7F0EC] : 0x5A;
        ASSERT_EQ(flash.byte(a), want) << std::hex << a;
        ASSERT_EQ(window(a), want) << std::hex << a;
    }
    std::vector<std::uint8_t> back(40);
    ASSERT_EQ(nw_fmc_spi_flash_read(0x7F0EC, back.data(), 40), 0);
    EXPECT_EQ(back, data);
    EXPECT_TRUE(chip.flash_window_readable());
}

TEST_F(FmcModelTest, ProgramOnlyClearsBitsAndWrapsInsideThePage) {
    std::vector<std::uint8_t> page(256, 0xF0);
    nw_fmc_spi_flash_erase_page(0x1000);
    nw_fmc_spi_flash_write_page(0x1000, page.data(), 256);
    std::fill(page.begin(), page.end(), 0x3C);
    nw_fmc_spi_flash_write_page(0x1000, page.data(), 256);  // no erase between: AND
    EXPECT_EQ(flash.byte(0x1000), 0x30);
    EXPECT_EQ(flash.byte(0x10FF), 0x30);
    EXPECT_EQ(flash.byte(0x1100), 0xFF);  // the next page is untouched
    nw_fmc_spi_flash_erase_sector(0x1234);
    EXPECT_EQ(flash.byte(0x1000), 0xFF);
}

TEST_F(FmcModelTest, OtpReadGivesTheSecurityRegisterPage) {
    std::vector<std::uint8_t> record(64);
    std::iota(record.begin(), record.end(), std::uint8_t{0x40});
    flash.write_security(1, 0, record);
    std::vector<std::uint8_t> read(64, 0xEE);
    nw_fmc_spi_otp_read_page(0x10, read.data(), 64);
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(read[i], i < 48 ? record[i] : 0) << i;
    }
}

TEST_F(FmcModelTest, WindowUnreadableWhileBusyPoweredDownOrSwitchedOff) {
    EXPECT_TRUE(chip.flash_window_readable());
    // An erase sent by hand: the window closes until its time has passed.
    for (const std::vector<std::uint8_t> &command :
         {std::vector<std::uint8_t>{0x06}, std::vector<std::uint8_t>{0x20, 0x00, 0x20, 0x00}}) {
        flash.select(true);
        for (std::uint8_t b : command) {
            flash.exchange(b, 8, 0);
        }
        flash.select(false);
    }
    EXPECT_TRUE(flash.busy());
    EXPECT_FALSE(chip.flash_window_readable());
    chip.time().advance(cycles(nwsim::SerialFlash::kSectorEraseSeconds));
    EXPECT_FALSE(flash.busy());
    EXPECT_TRUE(chip.flash_window_readable());

    nw_fmc_spi_flash_power_down();
    EXPECT_TRUE(flash.powered_down());
    EXPECT_FALSE(chip.flash_window_readable());
    flash.select(true);  // only the release is answered while powered down
    EXPECT_EQ(flash.exchange(0x9F000000, 32, 0), 0xFFFFFFFFu);
    flash.select(false);
    nw_fmc_spi_flash_wake_up();
    EXPECT_TRUE(chip.flash_window_readable());

    cpr_fmc_ctl__fmc_xip_disable__setf(1);
    EXPECT_FALSE(chip.flash_window_readable());
    cpr_fmc_ctl__fmc_xip_disable__setf(0);
    EXPECT_TRUE(chip.flash_window_readable());

    // The sleep sequences' low-power value stops the controller's clocks; the chip's reset
    // brings back the boot loader's setting.
    EXPECT_EQ(cpr_fmc_ctl_get(), 0x3503u);
    cpr_fmc_ctl_set(FMC_CACHE_RSTN_BIT | FMC_SSI_RSTN_BIT | FMC_LP_EN_BIT);
    EXPECT_FALSE(chip.flash_window_readable());
    chip.reset();
    EXPECT_EQ(cpr_fmc_ctl_get(), 0x3503u);
    EXPECT_TRUE(chip.flash_window_readable());
}

TEST_F(FmcModelTest, IdleFlagFollowsThePortAndAResetReleasesTheFlash) {
    EXPECT_NE(ble_comn_agc_reg_out0__fmc_idle_status__getf(), 0);
    fmc_data_set(0x9F000000);
    EXPECT_EQ(ble_comn_agc_reg_out0__fmc_idle_status__getf(), 0);
    nw_fmc_spi_flash_power_down();  // waits for idle first
    EXPECT_TRUE(flash.powered_down());
    chip.reset();
    EXPECT_FALSE(flash.powered_down());
    EXPECT_TRUE(chip.flash_window_readable());
    EXPECT_EQ(fmc_en_get(), 1u);
}

}  // namespace
