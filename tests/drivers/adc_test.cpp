// Register traffic of the ADC driver: converter set-up, channel pins, the blocking read with its
// time-out and channel check, the trimmed mean, interrupt enables and the interrupt path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "models/gpio_model.h"
#include "nw_drv_adc.h"
#include "nw_reg_cpr.h"
#include "routed_pins.h"
#include "scripted_block.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// Runs the ADC driver against a simulated chip and checks both what it returns and the exact order
// of its bus accesses. Tests of plain register settings use the chip's own ADC model. Tests that
// need conversions or interrupt flags put a scripted block in its place, whose reads of a register
// take queued values in order and then repeat the last one. Unscripted registers of that block
// read back what was written. Values are queued before the driver call, and the trace grows from
// the start of the test or the last clear_trace, so loops over cases clear it before counting.
constexpr std::uint32_t kAdcBase = 0x40018000;
// Offsets from kAdcBase. script() takes them bare, while poke and peek need the base added.
constexpr std::uint32_t kChanCtl = 0x04, kFifoCtl = 0x08, kInt = 0x14, kIntRaw = 0x18,
                        kIntEn = 0x1C, kFifo = 0x20;

// A FIFO word: two conversions of channels ch1 and ch2.
constexpr std::uint32_t word(std::uint32_t ch1, std::uint32_t v1, std::uint32_t ch2,
                             std::uint32_t v2) {
    // Channels sit in bits 31:28 and 15:12, values in bits 27:16 and 11:0, so word(5, 400, 100) is
    // 0x51905064. Nothing is masked: a value above 4095 would spill into the channel field beside
    // it.
    return (ch1 << 28) | (v1 << 16) | (ch2 << 12) | v2;
}
// Both conversions from one channel, the usual case. A word with two different channels needs the
// four-argument form.
constexpr std::uint32_t word(std::uint32_t ch, std::uint32_t v1, std::uint32_t v2) {
    return word(ch, v1, ch, v2);
}

// Fixture that leaves the chip's ADC model in place until a test calls adc() or fresh_adc(). A
// test has to choose before it pokes ADC registers, because a newly installed block does not carry
// over what the model held.
class AdcDriver : public nwtest::ChipFixture {
  protected:
    // The ADC as a scripted block, installed on first use.
    nwtest::ScriptedBlock &adc() {
        // Installed only once, so that several adc() calls in a test add to the same queues
        // instead of starting again with an empty block.
        if (adc_ == nullptr) {
            adc_ = &script_block("ADC");
        }
        return *adc_;
    }
    // A new scripted ADC in place of the current one.
    nwtest::ScriptedBlock &fresh_adc() {
        // adc_ is repointed as well, so later adc() calls reach the new block and not the one it
        // replaced.
        adc_ = &script_block("ADC");
        return *adc_;
    }
    // The ADC model out of reset with its bus clock, as nw_adc_init leaves it.
    void release_adc() {
        // For tests that use the registers without calling nw_adc_init first. The old value is
        // kept with the new bit added, and poke and peek leave no entry in the trace, so expected
        // tables start with the driver's own first access.
        poke(CPR_RSTCTL_CTLAPB_SW_ADDR, peek(CPR_RSTCTL_CTLAPB_SW_ADDR) | GPADC_RSTN_BIT);
        poke(CPR_CTLAPBCLKEN_GRCTL_ADDR, peek(CPR_CTLAPBCLKEN_GRCTL_ADDR) | GPADC_PCLK_EN_BIT);
    }
    // Counts the reads of one register, by name, since the trace was last cleared. Writes do not
    // count.
    int reads_of(const std::string &reg) {
        int n = 0;
        for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
            n += !a.write && nwsim::register_name(a.address, false) == reg;
        }
        return n;
    }

  private:
    // Null until a scripted block is installed. The fixture only points at the block and does not
    // delete it.
    nwtest::ScriptedBlock *adc_ = nullptr;
};

// The second size is that of one 32-bit FIFO word, which carries two conversions.
TEST_F(AdcDriver, RecordHasItsLayout) {
    EXPECT_EQ(sizeof(ADC_InitCfg_t), 20u);
    EXPECT_EQ(sizeof(ADC_FIFO_TypeDef_t), 4u);
}

TEST_F(AdcDriver, InitResetsClocksAndSetsUpTheConverterDisabled) {
    ADC_InitCfg_t cfg = {ADC_REF_VOL_3_3V,
                         ADC_FREQ_1M,
                         ADC_SAMPEDGE_RISE,
                         ADC_EXT_SAMPLE_NUM_16,
                         ADC_EXT_DATA_MODE_LOW16BIT,
                         ADC_EXT_TRIGGER_SEL_PWM_BRK2,
                         ADC_EXT_EDGE_SEL_EXTERN_BOTH};
    nw_adc_init(&cfg);
    // Order matters here: the reset bit is written 0 and then 1 and the bus clock is switched on
    // before the first ADC register is touched. The converter is then disabled and the FIFO
    // flushed by setting and clearing bit 4. Each setting is its own read-modify-write, so
    // ADC_MAIN_CTL grows from 0x8 to 0xFF38 with bit 0, the enable, clear throughout.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x10000000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x10001000},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x20002000},
                               {R, "CPR_OPA_CTRL_REG", 0x0},
                               {W, "CPR_OPA_CTRL_REG", 0x4000},
                               {R, "ADC_MAIN_CTL", 0x0},
                               {W, "ADC_MAIN_CTL", 0x0},
                               {R, "ADC_FIFO_CTL", 0x0},
                               {W, "ADC_FIFO_CTL", 0x10},
                               {R, "ADC_FIFO_CTL", 0x10},
                               {W, "ADC_FIFO_CTL", 0x0},
                               {W, "ADC_TIMER0", 0x4},
                               {R, "ADC_MAIN_CTL", 0x0},
                               {W, "ADC_MAIN_CTL", 0x8},
                               {R, "ADC_RF_CTL", 0x0},
                               {W, "ADC_RF_CTL", 0x700},
                               {R, "ADC_RF_CTL", 0x700},
                               {W, "ADC_RF_CTL", 0x710},
                               {R, "ADC_RF_CTL", 0x710},
                               {W, "ADC_RF_CTL", 0x710},
                               {R, "ADC_RF_CTL", 0x710},
                               {W, "ADC_RF_CTL", 0x712},
                               {R, "ADC_MAIN_CTL", 0x8},
                               {W, "ADC_MAIN_CTL", 0x38},
                               {R, "ADC_MAIN_CTL", 0x38},
                               {W, "ADC_MAIN_CTL", 0xF038},
                               {R, "ADC_MAIN_CTL", 0xF038},
                               {W, "ADC_MAIN_CTL", 0xF738},
                               {R, "ADC_MAIN_CTL", 0xF738},
                               {W, "ADC_MAIN_CTL", 0xFF38}}));
}

TEST_F(AdcDriver, InitSettingsStayInsideTheirFields) {
    poke(kAdcBase + 0x24, 0x1);  // powered down
    // The sample number 0x1F and trigger 0xF are wider than their fields. Uncut, 0x1F shifted to
    // bit 12 would set bit 16, and 0xF shifted to bit 8 would set bit 11, the data mode. Cut to
    // 0xF and 7 they give 0xF700.
    ADC_InitCfg_t cfg = {ADC_REF_VOL_2_48V, ADC_FREQ_8M, ADC_SAMPEDGE_FALL, 0x1F, 0, 0xF, 0};
    nw_adc_init(&cfg);
    EXPECT_EQ(peek(kAdcBase), 0xF700u);       // trigger 7, data mode untouched, disabled
    EXPECT_EQ(peek(kAdcBase + 0x24), 0x10u);  // powered up, 2.48 V reference, digital control
}

TEST_F(AdcDriver, ChannelPinsFollowTheChannelNames) {
    struct {
        ADC_ChannelTypeDef_t channel;
        std::vector<unsigned> pins;
    } const cases[] = {
        {ADC_CH0_PIN21, {21}}, {ADC_CH3_PIN18, {18}}, {ADC_CH4_PIN0, {0}},  {ADC_CH7_PIN5, {5}},
        {ADC_CH8_NOPIN, {}},   {ADC_CH10_NOPIN, {}},  {ADC_CH11_NOPIN, {}}, {ADC_CH12_PIN2, {2}},
        {ADC_CH13_PIN3, {3}},  {ADC_CH14_PIN6, {6}},  {ADC_CH15_PIN7, {7}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << int(c.channel));
        // Without this, routed_pins would also report the pins of the channels configured before.
        clear_trace();
        nw_adc_channel_gpio_config(c.channel);
        // For the channels without a pin the list is empty, so this line alone checks that no pin
        // is routed and the loop below does not run.
        EXPECT_EQ(nwtest::routed_pins(chip.bus().trace()), c.pins);
        for (unsigned pin : c.pins) {
            const nwsim::PinState state =
                nwsim::model<nwsim::GpioModel>(chip, "GPIO").pin_state(pin);
            // An analog input must be neither driven nor pulled, or the pin would disturb the
            // voltage being measured.
            EXPECT_FALSE(state.output);
            EXPECT_EQ(state.pull, nwsim::Pull::None);
            EXPECT_EQ(state.mux, 0u);
            EXPECT_EQ(state.function, 0u);
        }
    }
}

TEST_F(AdcDriver, BlockingReadReturnsTheMeanOfTheMiddleEight) {
    // A request is already pending before the conversion starts. The driver has to write it back
    // to clear it, which the trace shows before the converter is enabled.
    adc().script(kInt, {0x1});
    // Two polls without a request, then one with it, so the trace must hold exactly three reads of
    // ADC_INT_RAW.
    adc().script(kIntRaw, {0x0, 0x0, 0x1});
    // Eight words give 16 samples, and a quarter of them, four, is dropped at each end. Sorted, 0,
    // 1, 2 and 3 go at the bottom and 90, 100, 4000 and 4095 at the top, which leaves 10 to 80.
    const std::uint32_t words[8] = {word(12, 4095, 0), word(12, 10, 20), word(12, 30, 40),
                                    word(12, 50, 60),  word(12, 70, 80), word(12, 90, 100),
                                    word(12, 4000, 1), word(12, 2, 3)};
    adc().script(kFifo,
                 {words[0], words[1], words[2], words[3], words[4], words[5], words[6], words[7]});
    std::uint16_t value = 0;
    nw_adc_start_get_value(ADC_CH12_PIN2, &value);
    EXPECT_EQ(value, 45u);  // (10 + 20 + ... + 80) / 8
    // The converter is stopped before the channel (0xC) and the threshold of 8 words are set and
    // the FIFO is flushed, so no older sample can mix in. It is stopped again between the request
    // and the first FIFO read, so the FIFO is drained while no conversion runs.
    EXPECT_TRUE(TraceIs(
        chip, {{R, "ADC_MAIN_CTL", 0x0},  {W, "ADC_MAIN_CTL", 0x0},  {R, "ADC_CHAN_CTL", 0x0},
               {W, "ADC_CHAN_CTL", 0xC},  {R, "ADC_FIFO_CTL", 0x0},  {W, "ADC_FIFO_CTL", 0x8},
               {R, "ADC_FIFO_CTL", 0x8},  {W, "ADC_FIFO_CTL", 0x18}, {R, "ADC_FIFO_CTL", 0x18},
               {W, "ADC_FIFO_CTL", 0x8},  {R, "ADC_INT", 0x1},       {W, "ADC_INT", 0x1},
               {R, "ADC_MAIN_CTL", 0x0},  {W, "ADC_MAIN_CTL", 0x1},  {R, "ADC_INT_RAW", 0x0},
               {R, "ADC_INT_RAW", 0x0},   {R, "ADC_INT_RAW", 0x1},   {R, "ADC_MAIN_CTL", 0x1},
               {W, "ADC_MAIN_CTL", 0x0},  {R, "ADC_FIFO", words[0]}, {R, "ADC_FIFO", words[1]},
               {R, "ADC_FIFO", words[2]}, {R, "ADC_FIFO", words[3]}, {R, "ADC_FIFO", words[4]},
               {R, "ADC_FIFO", words[5]}, {R, "ADC_FIFO", words[6]}, {R, "ADC_FIFO", words[7]}}));
}

// The number printed is the index of the first word with a wrong channel, and reading stops at
// that word. In the second case three words are good and the fourth has channel 5 in its upper
// half but 6 in its lower, so both halves must be checked.
TEST_F(AdcDriver, BlockingReadRejectsWordsOfAnotherChannel) {
    struct {
        std::vector<std::uint32_t> fifo;
        const char *console;
        int fifo_reads;
    } const cases[] = {
        {{word(3, 100, 100)}, "channel error :0\n", 1},
        {{word(5, 1, 2), word(5, 3, 4), word(5, 5, 6), word(5, 7, 6, 8)}, "channel error :3\n", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.console);
        // A new block for each case, since values still queued or repeated from the case before
        // would be read first.
        nwtest::ScriptedBlock &block = fresh_adc();
        block.script(kIntRaw, {0x1});
        for (std::uint32_t w : c.fifo) {
            // Each call adds one word behind those already queued, so the words are read in the
            // order of the table.
            block.script(kFifo, {w});
        }
        clear_trace();
        std::uint16_t value = 0xBEEF;
        testing::internal::CaptureStdout();
        nw_adc_start_get_value(ADC_CH5_PIN1, &value);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        // The caller's variable is left alone even in the second case, where six samples had
        // already been accepted.
        EXPECT_EQ(value, 0xBEEF);
        EXPECT_EQ(reads_of("ADC_FIFO"), c.fifo_reads);
        EXPECT_EQ(peek(kAdcBase) & 1u, 0u) << "converter left running";
    }
}

TEST_F(AdcDriver, TimeOutStopsTheConverterAndStoresNothing) {
    // One queued 0 is enough: it repeats for every poll, so the request never comes.
    adc().script(kIntRaw, {0x0});
    std::uint16_t value = 0xBEEF;
    testing::internal::CaptureStdout();
    nw_adc_start_get_value(ADC_CH0_PIN21, &value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "adc time_out\n");
    EXPECT_EQ(value, 0xBEEF);
    // 100000 polls may fail and one more is made before the driver gives up. The next test puts
    // the request on exactly that last poll.
    EXPECT_EQ(reads_of("ADC_INT_RAW"), 100001);
    EXPECT_EQ(reads_of("ADC_FIFO"), 0);
    EXPECT_EQ(peek(kAdcBase) & 1u, 0u) << "converter left running";
}

TEST_F(AdcDriver, RequestSeenOnTheLastPollIsNoTimeOut) {
    // Polls 1 to 100000 see no request and poll 100001 sees it. An off-by-one in the limit, or a
    // time-out judged by the count alone, would fail here.
    for (int i = 0; i < 100000; ++i) {
        adc().script(kIntRaw, {0x0});
    }
    adc().script(kIntRaw, {0x1});
    // The single word repeats for all eight FIFO reads, so all 16 samples are 8 and so is their
    // mean.
    adc().script(kFifo, {word(0, 8, 8)});
    std::uint16_t value = 0;
    testing::internal::CaptureStdout();
    nw_adc_start_get_value(ADC_CH0_PIN21, &value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(reads_of("ADC_INT_RAW"), 100001);
    EXPECT_EQ(value, 8u);
}

// Sorts the data in place, drops n / 4 samples at each end and divides with truncation. Below four
// samples nothing is dropped: {4, 1, 2} gives 7 / 3 = 2. The last case drops two at each end and
// gives (0 + 1000 + 2000 + 4095) / 4 = 1773. No samples give 0xFFFF, which no mean of 12-bit codes
// can reach.
TEST_F(AdcDriver, TrimmedMean) {
    struct {
        std::vector<std::uint16_t> data, sorted;
        std::uint16_t mean;
    } const cases[] = {
        {{}, {}, 0xFFFF},
        {{7}, {7}, 7},
        {{4, 1, 2}, {1, 2, 4}, 2},
        {{9, 1, 5, 3}, {1, 3, 5, 9}, 4},
        {{5, 1, 4, 2, 3, 9, 7, 8}, {1, 2, 3, 4, 5, 7, 8, 9}, 4},
        {{4095, 4095, 0, 0, 4095, 0, 1000, 2000}, {0, 0, 0, 1000, 2000, 4095, 4095, 4095}, 1773},
    };
    for (const auto &c : cases) {
        // A copy, because the call reorders its input and the table is const. For the empty case
        // data() may be null, with a count of 0.
        std::vector<std::uint16_t> data = c.data;
        EXPECT_EQ(nw_adc_data_average(data.data(), static_cast<std::uint16_t>(data.size())),
                  c.mean);
        EXPECT_EQ(data, c.sorted);
    }
}

TEST_F(AdcDriver, TrimmedMeanOfALongRunDropsAQuarterAtEachEnd) {
    // 300 low outliers, 600 good codes, 300 high outliers: a quarter of 1200 is 300, more than
    // eight bits hold.
    std::vector<std::uint16_t> data;
    for (int i = 0; i < 300; ++i) {
        data.push_back(4095);
        data.push_back(1000);
        data.push_back(0);
        data.push_back(1000);
    }
    // Cut to eight bits, 300 would become 44. Then 256 outliers would stay at each end and the
    // mean would be 1482. The 600 samples kept add up to 600000, so the sum needs more than 16
    // bits too.
    EXPECT_EQ(nw_adc_data_average(data.data(), static_cast<std::uint16_t>(data.size())), 1000u);
}

TEST_F(AdcDriver, InterruptEnablesStoreTheCompleteMask) {
    release_adc();
    // A bit set beforehand that the first enable call must drop: the mask replaces the register
    // and is not merged into it.
    poke(kAdcBase + kIntEn, ADC_INT_FIFO_ERROR_INT_SET);
    nw_adc_enable_it(ADC_INT_READ_REQ_INT_SET);
    EXPECT_EQ(peek(kAdcBase + kIntEn), static_cast<std::uint32_t>(ADC_INT_READ_REQ_INT_SET));
    nw_adc_enable_it(ADC_INT_READ_REQ_INT_SET | ADC_INT_FIFO_ERROR_INT_SET);
    nw_adc_disable_it(ADC_INT_READ_REQ_INT_SET);  // read request stays on, FIFO error goes off
    EXPECT_EQ(peek(kAdcBase + kIntEn), static_cast<std::uint32_t>(ADC_INT_READ_REQ_INT_SET));
    nw_adc_disable_it(0);
    // Only writes appear. Neither call reads the register first, so a caller has to pass every bit
    // that is to be on afterwards.
    EXPECT_TRUE(TraceIs(chip, {{W, "ADC_INT_EN", 0x1},
                               {W, "ADC_INT_EN", 0x3},
                               {W, "ADC_INT_EN", 0x1},
                               {W, "ADC_INT_EN", 0x0}}));
}

TEST_F(AdcDriver, SingleRegisterOperations) {
    release_adc();
    nw_adc_fifo_req_len_set(ADC_FIFO_CTL_READ_REQ_THRESH_LEN_4);
    // Bit 4 of this register is the flush, so an uncut 0x1F would empty the FIFO as a side effect.
    nw_adc_fifo_req_len_set(0x1F);  // cut to 4 bits: no flush
    nw_adc_wait_time_set(ADC_TIMER, 0x1234);
    // Channel n has its automatic bit at position 7 + n, so channels 1 and 3 give 0x500. The
    // manual channel set next goes into the low four bits and keeps them: 0x50D.
    nw_adc_ch_auto_set(ADC_CHAN_CTL_CHAN_1_SET | ADC_CHAN_CTL_CHAN_3_SET);
    nw_adc_ch_not_auto_set(0x1D);  // cut to 4 bits: channel 13, vcm_chan_auto untouched
    nw_adc_ch_auto_enable();
    // Enable and disable change bit 0 alone. The automatic mode in bit 2 stays on through both,
    // until it is switched off itself.
    nw_adc_enable();
    nw_adc_disable();
    nw_adc_ch_auto_disable();
    nw_adc_it_set(ADC_INT_READ_REQ_INT_SET);
    EXPECT_TRUE(TraceIs(chip, {{R, "ADC_FIFO_CTL", 0x0},
                               {W, "ADC_FIFO_CTL", 0x4},
                               {R, "ADC_FIFO_CTL", 0x4},
                               {W, "ADC_FIFO_CTL", 0xF},
                               {W, "ADC_TIMER1", 0x1234},
                               {W, "ADC_TIMER0", 0x4},
                               {R, "ADC_CHAN_CTL", 0x0},
                               {W, "ADC_CHAN_CTL", 0x500},
                               {R, "ADC_CHAN_CTL", 0x500},
                               {W, "ADC_CHAN_CTL", 0x50D},
                               {R, "ADC_MAIN_CTL", 0x0},
                               {W, "ADC_MAIN_CTL", 0x4},
                               {R, "ADC_MAIN_CTL", 0x4},
                               {W, "ADC_MAIN_CTL", 0x5},
                               {R, "ADC_MAIN_CTL", 0x5},
                               {W, "ADC_MAIN_CTL", 0x4},
                               {R, "ADC_MAIN_CTL", 0x4},
                               {W, "ADC_MAIN_CTL", 0x0},
                               {W, "ADC_INT", 0x1}}));
    // The scripted block replaces the model only now, after the trace above has been compared. Bit
    // 8 of the value must not reach the caller.
    adc().script(kInt, {0x103});
    adc().script(kFifo, {0x12345678});
    EXPECT_EQ(nw_adc_it_get(), 0x03u);
    EXPECT_EQ(nw_adc_data_get(), 0x12345678u);
    // The collected value lives in the driver's memory and not in a register, so it also outlasts
    // a test. The interrupt tests set it first where an old value could mislead.
    nw_adc_it_collectval_set(1234);
    EXPECT_EQ(nw_adc_it_collectval_get(), 1234u);
}

// The handler clears the request in the register before the callback drains the FIFO; the
// callback learns of it from nw_adc_it_get, as an application's own callback would.
TEST_F(AdcDriver, InterruptClearsTheRequestBeforeDrainingOneThreshold) {
    // The handler's read sees the request. The callback's read, after the clear, sees 0, and the
    // drain must take place all the same.
    adc().script(kInt, {ADC_INT_READ_REQ_INT_SET, 0});
    poke(kAdcBase + kChanCtl, 0x5);
    // A threshold of three words, so six samples: one is dropped at each end and four are
    // averaged.
    poke(kAdcBase + kFifoCtl, 0x3);
    const std::uint32_t w0 = word(5, 400, 100), w1 = word(5, 200, 300), w2 = word(5, 900, 0);
    adc().script(kFifo, {w0, w1, w2});
    nw_adc_it_collectval_set(0);
    GADC_Handler();
    EXPECT_EQ(nw_adc_it_collectval_get(), 250u);  // (100 + 200 + 300 + 400) / 4
    // ADC_FIFO_CTL is read again before each word and once more to end the loop, four times for
    // three words. The channel is written back unchanged at the end.
    EXPECT_TRUE(TraceIs(chip, {{R, "ADC_INT", 0x1},
                               {W, "ADC_INT", 0x1},
                               {R, "ADC_CHAN_CTL", 0x5},
                               {R, "ADC_INT", 0x0},
                               {R, "ADC_FIFO_CTL", 0x3},
                               {R, "ADC_FIFO", w0},
                               {R, "ADC_FIFO_CTL", 0x3},
                               {R, "ADC_FIFO", w1},
                               {R, "ADC_FIFO_CTL", 0x3},
                               {R, "ADC_FIFO", w2},
                               {R, "ADC_FIFO_CTL", 0x3},
                               {R, "ADC_CHAN_CTL", 0x5},
                               {W, "ADC_CHAN_CTL", 0x5}}));
}

// Unlike the blocking read, the interrupt path still averages what it accepted before the bad
// word: (10 + 30) / 2 = 20. The bad word is the second of a threshold of four, so the other two
// are not read.
TEST_F(AdcDriver, InterruptKeepsTheSamplesBeforeAWordOfAnotherChannel) {
    adc().script(kInt, {ADC_INT_READ_REQ_INT_SET | ADC_INT_FIFO_ERROR_INT_SET, 0});
    poke(kAdcBase + kChanCtl, 0x2);
    poke(kAdcBase + kFifoCtl, 0x4);
    adc().script(kFifo, {word(2, 10, 30), word(3, 0, 0)});
    testing::internal::CaptureStdout();
    GADC_Handler();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "channel error :1\n");
    EXPECT_EQ(nw_adc_it_collectval_get(), 20u);
    EXPECT_EQ(reads_of("ADC_FIFO"), 2);
}

TEST_F(AdcDriver, FifoErrorAloneReadsNoWords) {
    adc().script(kInt, {ADC_INT_FIFO_ERROR_INT_SET, 0});
    poke(kAdcBase + kChanCtl, 0x2);
    poke(kAdcBase + kFifoCtl, 0x8);
    // A marker that shows the handler did not store a new mean.
    nw_adc_it_collectval_set(777);
    GADC_Handler();
    EXPECT_EQ(reads_of("ADC_FIFO"), 0);
    EXPECT_EQ(nw_adc_it_collectval_get(), 777u);
    // The error flag is cleared like a request, but the threshold in ADC_FIFO_CTL is not even
    // read, since no drain begins.
    EXPECT_TRUE(TraceIs(
        chip,
        {{R, "ADC_INT", 0x2}, {W, "ADC_INT", 0x2}, {R, "ADC_CHAN_CTL", 0x2}, {R, "ADC_INT", 0x0}}));
}

}  // namespace
