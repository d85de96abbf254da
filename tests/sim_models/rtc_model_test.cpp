// The RTC model in virtual time: the counter and its carries, tick and match events, the shared
// interrupt line, the frequency timer, and the RC calibrator converging through the calibration
// driver's hardware search and then tracking in hardware.
#include <gtest/gtest.h>

#include <cmath>

#include "models/rtc_model.h"
#include "nw_drv_calib.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_rtc.h"
#include "nwsim/host.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwsim::Cycles;

constexpr std::uint32_t kRtcPclk = RTC_PCLK_EN_BIT;  // CPR_CTLAPBCLKEN_GRCTL
constexpr std::uint32_t kRtcClk = RTC_CLK_EN_BIT;    // CPRAO_AON_CLKEN_GRCTL

std::uint32_t time_word(std::uint32_t day, std::uint32_t hour, std::uint32_t min,
                        std::uint32_t sec) {
    return day << RTC_CCVR_DAY_LSB | hour << RTC_CCVR_HOUR_LSB | min << RTC_CCVR_MIN_LSB | sec;
}

class RtcModelTest : public nwtest::ChipFixture {
  protected:
    RtcModelTest() {
        chip.clocks().hfclk = 32'000'000;
        nwtest::use_hfclk(32'000'000);
    }
    void clock_rtc() {
        CPR_CTLAPBCLKEN_GRCTL_REG = kRtcPclk << 16 | kRtcPclk;
        CPRAO_AON_CLKEN_GRCTL_REG = kRtcClk << 16 | kRtcClk;
    }
    bool line() {
        auto &rtc = chip.bank("RTC");
        return chip.irq_line(rtc.irq_line());
    }
    Cycles now() { return chip.time().now(); }
    void advance_to(Cycles when) { chip.time().advance_to(when); }
    // A 24-hour day on the crystal, counting from `start`, weekday `weekday`, with `icr` enables.
    Cycles start_day(std::uint32_t start, std::uint32_t weekday, std::uint32_t icr) {
        chip.clocks().set_lf_source(nwsim::LowFrequencySource::Crystal);
        clock_rtc();
        rtc_raw_limit_set(32768);
        rtc_hour_limit_set(23);
        rtc_minute_limit_set(59);
        rtc_second_limit_set(59);
        rtc_clr_set(start);
        rtc_wlr_set(weekday);
        rtc_icr_set(icr | RTC__CNT_E_BIT);
        return now();
    }
};

TEST_F(RtcModelTest, Day0At235959RollsToDay1Midnight) {
    const std::uint32_t ticks = RTC__SE_E_BIT | RTC__MI_E_BIT | RTC__HO_E_BIT | RTC__DA_E_BIT;
    const Cycles t0 = start_day(time_word(0, 23, 59, 59), 6, ticks);
    const Cycles second = chip.clocks().lf_periods_to_cycles(32768);
    EXPECT_EQ(second, 32'000'000u);
    advance_to(t0 + second - 1);
    EXPECT_EQ(peek(RTC_CCVR_ADDR), time_word(0, 23, 59, 59));
    EXPECT_FALSE(line());
    advance_to(t0 + second);
    EXPECT_EQ(peek(RTC_CCVR_ADDR), time_word(1, 0, 0, 0));
    EXPECT_EQ(peek(RTC_WVR_ADDR), 0u);  // Saturday to Sunday
    EXPECT_TRUE(line());
    // Write 1 to clear: exactly the bits written.
    const std::uint32_t status = rtc_isr_eoi_get();
    EXPECT_EQ(status, EOI_SE_BIT | EOI_MI_BIT | EOI_HO_BIT | EOI_DA_BIT);
    rtc_isr_eoi_set(EOI_SE_BIT);
    EXPECT_TRUE(line());
    rtc_isr_eoi_set(status);
    EXPECT_EQ(rtc_isr_eoi_get(), 0u);
    EXPECT_FALSE(line());
    // The next second carries only the second.
    advance_to(t0 + 2 * second);
    EXPECT_EQ(peek(RTC_CCVR_ADDR), time_word(1, 0, 0, 1));
    EXPECT_EQ(rtc_isr_eoi_get(), EOI_SE_BIT);
}

TEST_F(RtcModelTest, MatchChannelFiresOnItsTimeAndWeekdayAndTheMaskHoldsTheLine) {
    // T2 at 10:00:02 on Mondays (weekday 1), T3 at the same time on Tuesdays only.
    clock_rtc();
    rtc_cmr_two_set(0x2u << 17 | time_word(0, 10, 0, 2));
    rtc_cmr_three_set(0x4u << 17 | time_word(0, 10, 0, 2));
    const Cycles t0 = start_day(time_word(3, 10, 0, 0), 1, RTC_T2E_BIT | RTC_T3E_BIT);
    const Cycles second = chip.clocks().lf_periods_to_cycles(32768);
    advance_to(t0 + second);
    EXPECT_FALSE(line());  // ticks not enabled: raw only
    EXPECT_EQ(rtc_isr_raw_get(), EOI_SE_BIT);
    advance_to(t0 + 2 * second);
    EXPECT_EQ(rtc_isr_eoi_get(), EOI_T2_BIT);
    EXPECT_TRUE(line());
    rtc_icr__rtc_mask__setf(1);
    EXPECT_FALSE(line());
    rtc_icr__rtc_mask__setf(0);
    EXPECT_TRUE(line());
}

TEST_F(RtcModelTest, StoppedOrUnclockedCounterHoldsItsTime) {
    const Cycles t0 = start_day(time_word(0, 1, 2, 3), 0, 0);
    const Cycles second = chip.clocks().lf_periods_to_cycles(32768);
    rtc_icr_set(0);  // stopped
    advance_to(t0 + 5 * second);
    EXPECT_EQ(peek(RTC_CCVR_ADDR), time_word(0, 1, 2, 3));
    // Counting for half a second, unclocked for five, clocked again: half a second to go.
    rtc_icr_set(RTC__CNT_E_BIT);
    const Cycles t1 = now();
    advance_to(t1 + second / 2 - nwsim::host::kAccessCycles);
    CPRAO_AON_CLKEN_GRCTL_REG = kRtcClk << 16;
    advance_to(t1 + 5 * second);
    CPRAO_AON_CLKEN_GRCTL_REG = kRtcClk << 16 | kRtcClk;
    const Cycles t2 = now();
    EXPECT_EQ(rtc_ccvr_get(), time_word(0, 1, 2, 3));
    advance_to(t2 + second / 2 - 1);
    EXPECT_EQ(peek(RTC_CCVR_ADDR), time_word(0, 1, 2, 3));
    advance_to(t2 + second / 2);
    EXPECT_EQ(peek(RTC_CCVR_ADDR), time_word(0, 1, 2, 4));
}

TEST_F(RtcModelTest, PowerKeyLatchAndCalibratorEventShareTheLine) {
    clock_rtc();
    poke(RTC_PWRKEY_CTRL2_ADDR, POWKEY_INTEN_BIT | POWKEY_INTR_BIT);  // the key latched
    EXPECT_TRUE(line());
    rtc_pwrkey_ctrl2_set(POWKEY_INTR_BIT);  // clears the latch and disarms
    EXPECT_EQ(rtc_pwrkey_ctrl2_get(), 0u);
    EXPECT_FALSE(line());
    poke(RTC_RCCAL_INTSTA_ADDR, RC_EVENT_BIT);
    rtc_rccal_inten_set(0);
    EXPECT_FALSE(line());
    rtc_rccal_inten_set(RC_EVENT_EN_BIT);
    EXPECT_TRUE(line());
}

TEST_F(RtcModelTest, FrequencyTimerCountsTheReferenceOverTheLowFrequencyPeriods) {
    clock_rtc();
    const double lf = chip.clocks().lfclk_hz();
    rtc_ao_timer_ctl_set(0);
    rtc_ao_timer_ctl__rtc_ao_timer_value__setf(320);
    rtc_ao_timer_ctl__rtc_freq_timer_en__setf(1);
    const Cycles t0 = now();
    advance_to(t0 + chip.clocks().lf_periods_to_cycles(320) - 1);
    EXPECT_FALSE(line());
    advance_to(t0 + chip.clocks().lf_periods_to_cycles(320));
    EXPECT_TRUE(line());
    EXPECT_EQ(rtc_all_intr_ao__rtc_ao_timer_intr__getf(), 1u);
    EXPECT_NEAR(rtc_freq_32k_timer_val_get(), 320 * 16e6 / lf, 1.0);
    rtc_ao_timer_ctl__rtc_ao_timer_clr__setf(1);
    EXPECT_FALSE(line());
}

// One code step moves the RC by 1.56 Hz: a single software correction, which turns the measured
// error into code steps at that slope, takes out a shift of the RC from either side.
TEST_F(RtcModelTest, OneSoftwareCorrectionTakesOutAShiftOfTheRc) {
    clock_rtc();
    nw_rc32k_soft_calib_start();  // the RC on the driver's code (whatever code it ran on) ...
    nw_rc32k_soft_calib_start();  // ... and that code corrected: near 32000 Hz
    ASSERT_NEAR(chip.clocks().lfclk_hz(), 32000.0, 4.0);
    for (const double shift : {+700.0, -1300.0}) {
        SCOPED_TRACE(shift);
        chip.clocks().set_rc_offset_hz(chip.clocks().rc_offset_hz() + shift);
        nw_rc32k_soft_calib_start();
        EXPECT_NEAR(chip.clocks().lfclk_hz(), 32000.0, 4.0);
    }
}

// The hardware search of the calibration driver ends in the good band whichever side the RC
// starts on, and the calibrator then keeps the RC near 32000 Hz in hardware.
TEST_F(RtcModelTest, HardwareCalibrationConvergesFromBothSides) {
    for (const double offset : {-1000.0, +1000.0}) {
        SCOPED_TRACE(offset);
        chip.reset();
        chip.clocks().set_rc_offset_hz(offset);
        nw_rc32k_calib_by_hw();
        const double hz = chip.clocks().lfclk_hz();
        EXPECT_GE(hz, 31360.0 - 2);
        EXPECT_LT(hz, 32000.0 + 2);
        // Hardware tracking from the found code: it settles within a step or two of 32000 Hz.
        advance_to(now() + 32'000'000);
        EXPECT_NEAR(chip.clocks().lfclk_hz(), 32000.0, 25.0);
        EXPECT_EQ(rtc_rccal_adj_val__rc_adj__getf(), chip.clocks().rc_code());
        rtc_rccal_en_set(0);
    }
}

}  // namespace
