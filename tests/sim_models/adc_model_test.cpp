// The ADC model driven by the ADC driver: codes from voltages against both references, the
// blocking read of a ramp, the interrupt path, conversion only while enabled and powered at the
// divider's rate, and the FIFO's error and flush.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "models/adc_model.h"
#include "nw_drv_adc.h"
#include "nw_reg_adc.h"
#include "nw_reg_cpr.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

constexpr unsigned kGadcIrq = 17;

class AdcModelTest : public nwtest::ChipFixture {
  protected:
    nwsim::AdcModel &adc() { return nwsim::model<nwsim::AdcModel>(chip, "ADC"); }
    void init(uint8_t ref = ADC_REF_VOL_3_3V, uint8_t freq = ADC_FREQ_8M) {
        ADC_InitCfg_t cfg{};
        cfg.RefVol = ref;
        cfg.Freq = freq;
        cfg.SampEdge = ADC_SAMPEDGE_RISE;
        nw_adc_init(&cfg);
    }
    uint16_t blocking_read(uint8_t channel) {
        uint16_t value = 0xABCD;
        nw_adc_start_get_value(static_cast<ADC_ChannelTypeDef_t>(channel), &value);
        return value;
    }
};

TEST_F(AdcModelTest, CodeIsTheVoltageOverTheReferenceRoundedAndClamped) {
    struct Case {
        uint8_t ref;
        double volts;
        uint16_t code;
    };
    const Case cases[] = {
        {ADC_REF_VOL_3_3V, 1.65, 2048},  // 2047.5 rounds up
        {ADC_REF_VOL_3_3V, 0.0, 0},      {ADC_REF_VOL_3_3V, 3.3, 4095},
        {ADC_REF_VOL_3_3V, 5.0, 4095},  // above the reference
        {ADC_REF_VOL_3_3V, -0.2, 0},    // below ground
        {ADC_REF_VOL_2_48V, 1.24, 2048}, {ADC_REF_VOL_2_48V, 3.0, 4095},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.volts);
        chip.reset();
        init(c.ref);
        adc().set_input_volts(5, c.volts);
        EXPECT_EQ(blocking_read(5), c.code);
    }
}

TEST_F(AdcModelTest, BlockingReadOfARampReturnsTheMeanOfTheMiddleEight) {
    init();
    std::vector<uint16_t> ramp(16);
    std::iota(ramp.begin(), ramp.end(), 100);  // 100 .. 115
    adc().set_input_codes(12, ramp);
    // Middle eight: 104 .. 111, mean 107.5 truncated.
    EXPECT_EQ(blocking_read(12), 107);
    EXPECT_FALSE(adc().converting()) << "the read leaves the converter disabled";
}

TEST_F(AdcModelTest, InterruptPathAveragesOneThresholdOfSamples) {
    init();
    // Four words = eight samples; the trimmed mean drops two at each end.
    adc().set_input_codes(3, {10, 80, 20, 70, 30, 60, 40, 50});
    nw_adc_ch_not_auto_set(3);
    nw_adc_fifo_req_len_set(4);
    nw_adc_enable_it(ADC_INT_READ_REQ_INT_SET);
    nw_adc_enable();
    const Cycles conversion = adc().conversion_cycles();
    chip.time().advance(7 * conversion);
    EXPECT_FALSE(chip.irq_line(kGadcIrq));
    chip.time().advance(conversion);
    ASSERT_TRUE(chip.irq_line(kGadcIrq));
    nw_adc_disable();
    GADC_Handler();
    EXPECT_FALSE(chip.irq_line(kGadcIrq));
    // Sorted 10 .. 80; the middle four 30, 40, 50, 60.
    EXPECT_EQ(nw_adc_it_collectval_get(), 45);
}

TEST_F(AdcModelTest, ConvertsOnlyWhileEnabledPoweredAndClockedAtTheDividersRate) {
    init(ADC_REF_VOL_3_3V, ADC_FREQ_1M);
    // 1 MHz ADC clock, 16 clocks a conversion: 16 us = 512 cycles of 32 MHz.
    EXPECT_EQ(adc().conversion_cycles(), 512u);
    nw_adc_ch_not_auto_set(0);
    chip.time().advance(10'000);
    EXPECT_EQ(adc().fifo_words(), 0u) << "not enabled";

    ADC_RF_CTL_REG |= PD_ADC_BIT;
    nw_adc_enable();
    chip.time().advance(10'000);
    EXPECT_EQ(adc().fifo_words(), 0u) << "powered down";

    ADC_RF_CTL_REG &= ~PD_ADC_BIT;
    chip.time().advance(4 * 512 - 1);
    EXPECT_EQ(adc().fifo_words(), 1u);
    chip.time().advance(1);
    EXPECT_EQ(adc().fifo_words(), 2u);

    // Bus clock off: no conversions.
    CPR_CTLAPBCLKEN_GRCTL_REG = GPADC_PCLK_EN_BIT << 16;
    chip.time().advance(10'000);
    EXPECT_FALSE(adc().converting());
}

TEST_F(AdcModelTest, FullFifoRaisesTheErrorFlagAndFlushEmptiesIt) {
    init();
    adc().set_input_volts(1, 1.0);
    nw_adc_ch_not_auto_set(1);
    nw_adc_fifo_req_len_set(15);
    nw_adc_enable();
    chip.time().advance(40 * adc().conversion_cycles());
    EXPECT_EQ(adc().fifo_words(), 16u);
    EXPECT_NE(ADC_INT_RAW_REG & FIFO_ERROR_RAW_BIT, 0u);
    EXPECT_NE(nw_adc_it_get() & ADC_INT_FIFO_ERROR_INT_SET, 0);
    nw_adc_disable();
    // Each word holds two conversions of channel 1.
    const uint32_t word = nw_adc_data_get();
    const uint32_t code = 1241;  // round(1.0 / 3.3 x 4095)
    EXPECT_EQ(word, (1u << 28) | (code << 16) | (1u << 12) | code);
    ADC_FIFO_CTL_REG |= FIFO_FLUSH_BIT;
    ADC_FIFO_CTL_REG &= ~FIFO_FLUSH_BIT;
    EXPECT_EQ(adc().fifo_words(), 0u);
    nw_adc_it_set(nw_adc_it_get());
    EXPECT_EQ(ADC_INT_RAW_REG, 0u);
}

}  // namespace
