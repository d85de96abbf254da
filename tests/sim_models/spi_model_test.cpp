// The SPI master model: frame time from the frame size, the serial clock divider and the
// controller clock; chip select 0 from the first frame until the master is disabled; FIFO depth,
// levels, status, thresholds, interrupts, overflow and underflow; settings fixed while enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/spi_model.h"
#include "nw_reg_cpr.h"
#include "nw_reg_spi.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

constexpr unsigned kSpiIrq[] = {13, 14, 23};

// A device that logs selects and frames (with their time) and answers each frame with its
// complement.
class LoggingSpiDevice : public nwsim::SpiDevice {
  public:
    explicit LoggingSpiDevice(nwsim::Clock &clock) : clock_(clock) {}
    void select(bool active) override { log.push_back(active ? "select" : "deselect"); }
    std::uint32_t exchange(std::uint32_t mosi, unsigned bits, unsigned mode) override {
        log.push_back(std::to_string(mosi) + "/" + std::to_string(bits) + "/m" +
                      std::to_string(mode));
        times.push_back(clock_.now());
        return ~mosi;
    }
    std::vector<std::string> log;
    std::vector<Cycles> times;

  private:
    nwsim::Clock &clock_;
};

class SpiModelTest : public nwtest::ChipFixture {
  protected:
    // Instance `idx` out of reset with its clocks (controller clock divider `div`), disabled,
    // chip select 0, 16-bit frames in mode 0, divider `baud`.
    void start(unsigned idx, std::uint32_t baud = 2, std::uint32_t div = 0) {
        if (idx == 1) {
            CPR_RSTCTL_SUBRST_SW_REG = (SSI1_RSTN_BIT << 16) | SSI1_RSTN_BIT;
            CPR_CTLAPBCLKEN_GRCTL_REG = (SSI1_PCLK_EN_BIT << 16) | SSI1_PCLK_EN_BIT;
            CPR_SSI1_MCLK_CTL_REG = ((SSI_MCLK_EN_BIT | SSI_MCLK_DIV_MASK) << 16) |
                                    SSI_MCLK_EN_BIT | (div << SSI_MCLK_DIV_LSB);
        } else if (idx == 2) {
            CPR_RSTCTL_SUBRST_SW_REG = (SSI2_RSTN_BIT << 16) | SSI2_RSTN_BIT;
            CPR_CTLAPBCLKEN_GRCTL_REG = (SSI2_PCLK_EN_BIT << 16) | SSI2_PCLK_EN_BIT;
            CPR_SSI1_MCLK_CTL_REG = ((SSI2_MCLK_EN_BIT | SSI2_MCLK_DIV_MASK) << 16) |
                                    SSI2_MCLK_EN_BIT | (div << SSI2_MCLK_DIV_LSB);
        }
        SPI_EN_REG(idx) = 0;
        SPI_CTRL0_REG(idx) = 0x0F;
        SPI_BAUD_REG(idx) = baud;
        SPI_SE_REG(idx) = SSI_SS0_BIT;
        nwsim::model<nwsim::SpiModel>(chip, "SPI" + std::to_string(idx)).attach(&device);
    }
    void run(Cycles cycles) { chip.time().advance(cycles); }
    std::uint32_t take(unsigned idx) { return SPI_DATA_REG(idx); }

    LoggingSpiDevice device{chip.time()};
};

TEST_F(SpiModelTest, FrameTimeFromFrameSizeDividerAndControllerClock) {
    struct {
        unsigned idx;
        std::uint32_t dfs, baud, div;
        Cycles frame;
    } const cases[] = {
        {0, 0x0F, 2, 0, 16 * 2},    {1, 0x0F, 2, 0, 16 * 2},
        {1, 0x07, 6, 0, 8 * 6},     {1, 0x07, 3, 0, 8 * 2},  // bit 0 of the divider is ignored
        {2, 0x07, 4, 1, 8 * 4 * 2}, {2, 0x03, 2, 0, 4 * 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "SPI" << c.idx << " dfs " << c.dfs << " baud " << c.baud
                                        << " div " << c.div);
        start(c.idx, c.baud, c.div);
        SPI_CTRL0_REG(c.idx) = c.dfs;
        EXPECT_EQ(nwsim::model<nwsim::SpiModel>(chip, "SPI" + std::to_string(c.idx)).frame_cycles(),
                  c.frame);
        SPI_EN_REG(c.idx) = SSI_SEN_BIT;
        device.times.clear();
        SPI_DATA_REG(c.idx) = 1;
        SPI_DATA_REG(c.idx) = 2;
        run(3 * c.frame);
        ASSERT_EQ(device.times.size(), 2u);
        EXPECT_EQ(device.times[1] - device.times[0], c.frame);
        SPI_EN_REG(c.idx) = 0;
    }

    // No serial clock without a divider, nor without the controller clock.
    start(1, 0);
    EXPECT_EQ(nwsim::model<nwsim::SpiModel>(chip, "SPI1").frame_cycles(), 0u);
    start(1, 2);
    CPR_SSI1_MCLK_CTL_REG = SSI_MCLK_EN_BIT << 16;
    EXPECT_EQ(nwsim::model<nwsim::SpiModel>(chip, "SPI1").frame_cycles(), 0u);
}

TEST_F(SpiModelTest, ChipSelectFromTheFirstFrameUntilDisabled) {
    start(1);
    SPI_CTRL0_REG(1) = 0x07 | SSI_SCPOL_BIT | SSI_SCPHA_BIT;
    SPI_EN_REG(1) = SSI_SEN_BIT;
    run(1000);
    EXPECT_TRUE(device.log.empty()) << "enabling alone selects nothing";
    SPI_DATA_REG(1) = 0x9F;
    run(1000);                // the FIFO has run empty: the select stays
    SPI_DATA_REG(1) = 0x1FF;  // frames of 8 bits take the low 8
    run(1000);
    EXPECT_EQ(take(1), 0x60u);
    EXPECT_EQ(take(1), 0x00u);
    SPI_EN_REG(1) = 0;
    EXPECT_EQ(device.log, (std::vector<std::string>{"select", "159/8/m3", "255/8/m3", "deselect"}));

    // Without SSI_SS0 the device is not selected and frames read all ones.
    device.log.clear();
    SPI_SE_REG(1) = 0;
    SPI_CTRL0_REG(1) = 0x0F;
    SPI_EN_REG(1) = SSI_SEN_BIT;
    SPI_DATA_REG(1) = 0x1234;
    run(1000);
    EXPECT_EQ(take(1), 0xFFFFu);
    EXPECT_TRUE(device.log.empty());
}

TEST_F(SpiModelTest, FifosStatusThresholdsAndInterrupts) {
    start(2, 0);  // no serial clock: the first word sits in the shifter, the rest in the FIFO
    SPI_EN_REG(2) = SSI_SEN_BIT;
    EXPECT_EQ(SPI_STS_REG(2), SSI_TFNF_BIT | SSI_TFE_BIT);
    for (std::uint32_t i = 0; i < 17; ++i) {
        SPI_DATA_REG(2) = i;
    }
    EXPECT_EQ(SPI_TXFLR_REG(2), 16u);
    EXPECT_EQ(SPI_STS_REG(2), SSI_BUSY_BIT);
    EXPECT_EQ(SPI_IS_REG(2), 0u);
    SPI_IE_REG(2) = SSI_TXOIE_BIT;
    SPI_DATA_REG(2) = 99;  // one too many
    EXPECT_EQ(SPI_IS_REG(2), SSI_TXOIS_BIT);
    EXPECT_TRUE(chip.irq_line(kSpiIrq[2]));
    SPI_EN_REG(2) = 0;  // disabling empties the FIFOs and clears the flags
    EXPECT_EQ(SPI_TXFLR_REG(2), 0u);
    EXPECT_FALSE(chip.irq_line(kSpiIrq[2]));

    // Replies: receive-full above the threshold, overflow past 16, underflow on an empty read.
    SPI_BAUD_REG(2) = 2;
    SPI_RXFTL_REG(2) = 3;
    SPI_TXFTL_REG(2) = 2;
    SPI_IE_REG(2) = SSI_RXFIE_BIT | SSI_TXEIE_BIT;
    SPI_EN_REG(2) = SSI_SEN_BIT;
    EXPECT_EQ(SPI_IS_REG(2), SSI_TXEIS_BIT) << "transmit FIFO at or below its threshold";
    for (std::uint32_t i = 0; i < 8; ++i) {
        SPI_DATA_REG(2) = i;
    }
    EXPECT_EQ(SPI_IS_REG(2), 0u);
    run(4 * 32 + 10);
    EXPECT_EQ(SPI_RXFLR_REG(2), 4u);
    EXPECT_EQ(SPI_IS_REG(2), SSI_RXFIS_BIT);
    EXPECT_TRUE(chip.irq_line(kSpiIrq[2]));
    run(1000);
    EXPECT_EQ(SPI_STS_REG(2), SSI_TFNF_BIT | SSI_TFE_BIT | SSI_RFNE_BIT);
    for (std::uint32_t i = 0; i < 10; ++i) {
        SPI_DATA_REG(2) = 8 + i;
    }
    run(2000);
    EXPECT_EQ(SPI_RXFLR_REG(2), 16u);
    EXPECT_NE(SPI_STS_REG(2) & SSI_RFF_BIT, 0u);
    SPI_IE_REG(2) = SSI_RXOIE_BIT | SSI_RXUIE_BIT;
    EXPECT_EQ(SPI_IS_REG(2), SSI_RXOIS_BIT);
    for (std::uint32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(take(2), 0xFFFFu & ~i) << i;  // the first 16 replies; the last two were lost
    }
    EXPECT_EQ(take(2), 0u);
    EXPECT_EQ(SPI_IS_REG(2), SSI_RXOIS_BIT | SSI_RXUIS_BIT);
    SPI_EN_REG(2) = 0;
    EXPECT_EQ(SPI_IS_REG(2), 0u);
}

TEST_F(SpiModelTest, FormatAndDividerAreFixedWhileEnabledAndTransmitOnlyKeepsNoReply) {
    start(1);
    SPI_EN_REG(1) = SSI_SEN_BIT;
    SPI_CTRL0_REG(1) = 0x07;
    SPI_BAUD_REG(1) = 8;
    EXPECT_EQ(SPI_CTRL0_REG(1), 0x0Fu);
    EXPECT_EQ(SPI_BAUD_REG(1), 2u);
    SPI_EN_REG(1) = 0;
    SPI_CTRL0_REG(1) = 0x0F | (1u << SSI_TMOD_LSB);
    SPI_EN_REG(1) = SSI_SEN_BIT;
    SPI_DATA_REG(1) = 0xABCD;
    run(1000);
    EXPECT_EQ(SPI_RXFLR_REG(1), 0u);
    EXPECT_EQ(device.log, (std::vector<std::string>{"select", "43981/16/m0"}));
}

}  // namespace
