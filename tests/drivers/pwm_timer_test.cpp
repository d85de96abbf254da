// Register traffic of the PWM timers: set-up through the shared clock start-up, the common
// period and its split into low and high counts, and the counts' field limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nw_drv_clock.h"
#include "nw_drv_pwm.h"
#include "nw_reg_cpr.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::use_hfclk;
using nwtest::W;

PWM_Timer_InitCfg_t timer_cfg(std::uint8_t src_clk, std::uint8_t clk_div) {
    return PWM_Timer_InitCfg_t{src_clk, clk_div, 1, 1, 0, PWM_TIMER_MODE_USER_DEFINED};
}

class PwmTimer : public nwtest::ChipFixture {
  protected:
    PwmTimer() {
        use_hfclk(CLOCK_HFCLK_IN_32M);
        pwm_clk_init_state = STATE_UNINITIALIZED;
    }
    // The PWM block out of reset with its bus clock, as the clock start-up leaves it.
    void release_pwm() {
        poke(CPR_RSTCTL_CTLAPB_SW_ADDR, PWM_RSTN_BIT);
        poke(CPR_CTLAPBCLKEN_GRCTL_ADDR, PWM_PCLK_EN_BIT);
    }
};

TEST_F(PwmTimer, InitStartsTheClockOnceAndLeavesTheTimerStopped) {
    PWM_Timer_InitCfg_t cfg = timer_cfg(PWM_CLK_SRC_32K_DIV, PWM_CLK_DIV1);
    nw_pwm_timer_init(PWM_TIMER3_IDX, &cfg);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x10001000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x08000000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x08000800},
                               {R, "CPR_PWM_CLK_CTL", 0x0},
                               {W, "CPR_PWM_CLK_CTL", 0x80000000},
                               {R, "CPR_PWM_CLK_CTL", 0x80000000},
                               {W, "CPR_PWM_CLK_CTL", 0x90000000},
                               {R, "CPR_PWM_CLK_CTL", 0x90000000},
                               {W, "CPR_PWM_CLK_CTL", 0x90000001},
                               {R, "CPR_PWM_CLK_CTL", 0x90000001},
                               {W, "CPR_PWM_CLK_CTL", 0x90000101},
                               {W, "PWM_TIMER_CONTROLREG(3)", 0x1A}}));
    EXPECT_EQ(pwm_clk_init_state, static_cast<std::uint32_t>(STATE_INITIALIZED));

    clear_trace();
    cfg = PWM_Timer_InitCfg_t{PWM_CLK_SRC_32K, PWM_CLK_DIV0, 0, 0, 1, 3};  // mode cut to 1 bit
    nw_pwm_timer_init(PWM_TIMER0_IDX, &cfg);
    EXPECT_TRUE(TraceIs(chip, {{W, "PWM_TIMER_CONTROLREG(0)", 0x6}}));
}

TEST_F(PwmTimer, TimerIndexAboveFiveTouchesNothing) {
    PWM_Timer_InitCfg_t cfg = timer_cfg(PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV0);
    nw_pwm_timer_init(6, &cfg);
    nw_pwm_timer_set_dutycycle(6, 50.0);
    nw_pwm_timer_set_high_cnt(6, 1);
    nw_pwm_timer_set_low_cnt(8, 1);
    nw_pwm_timer_start(9);
    nw_pwm_timer_stop(6);
    EXPECT_TRUE(chip.bus().trace().accesses().empty());
    EXPECT_EQ(pwm_clk_init_state, static_cast<std::uint32_t>(STATE_UNINITIALIZED));
}

TEST_F(PwmTimer, DeinitStopsTheBlockAndTheNextInitStartsItAgain) {
    PWM_Timer_InitCfg_t cfg = timer_cfg(PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV0);
    nw_pwm_timer_init(PWM_TIMER1_IDX, &cfg);
    clear_trace();
    nw_pwm_timer_deinit(PWM_TIMER1_IDX);
    EXPECT_TRUE(TraceIs(
        chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x1000}, {W, "CPR_CTLAPBCLKEN_GRCTL", 0x10000000}}));
    EXPECT_EQ(pwm_clk_init_state, static_cast<std::uint32_t>(STATE_UNINITIALIZED));

    cfg = timer_cfg(PWM_CLK_SRC_32K, PWM_CLK_DIV3);
    nw_pwm_timer_init(PWM_TIMER1_IDX, &cfg);
    EXPECT_EQ(peek(0x40000068), 0xC0000303u);  // CPR_PWM_CLK_CTL: the new source and divider
    EXPECT_EQ(peek(0x40000070), 0x1000u);      // bus clock on again
}

TEST_F(PwmTimer, CountsSplitThePeriodAtEachClock) {
    struct {
        std::uint32_t hfclk, freq;
        double duty;
        std::uint32_t low, high;
        const char *console;
    } const cases[] = {
        {CLOCK_HFCLK_IN_32M, 1000, 25.0, 12000, 4000, ""},
        {CLOCK_HFCLK_IN_32M, 1000, 0.0, 16000, 0, ""},
        {CLOCK_HFCLK_IN_32M, 48048, 12.5, 292, 41, ""},  // period 333
        {CLOCK_HFCLK_IN_48M, 4000, 25.0, 4500, 1500, ""},
        {CLOCK_HFCLK_IN_64M, 10000, 12.5, 2800, 400, ""},
        {CLOCK_HFCLK_IN_64M, 20000, 100.0, 0, 1600, ""},
        // high counts beyond the 12-bit field: clamped, the period kept
        {CLOCK_HFCLK_IN_48M, 1000, 25.0, 19905, 4095,
         "nw_pwm_timer_set_dutycycle: high count 6000 clamped to 4095\n"},
        {CLOCK_HFCLK_IN_64M, 1000, 25.0, 27905, 4095,
         "nw_pwm_timer_set_dutycycle: high count 8000 clamped to 4095\n"},
        // a period beyond both counts: the low count is clamped to its 16 bits
        {CLOCK_HFCLK_IN_32M, 100, 1.0, 65535, 1600,
         "nw_pwm_timer_set_dutycycle: low count 158400 clamped to 65535\n"},
        // duties outside 0-100 %
        {CLOCK_HFCLK_IN_64M, 20000, 150.0, 0, 1600,
         "nw_pwm_timer_set_dutycycle: duty outside 0..100 %, clamped\n"},
        {CLOCK_HFCLK_IN_64M, 20000, -5.0, 1600, 0,
         "nw_pwm_timer_set_dutycycle: duty outside 0..100 %, clamped\n"},
        {CLOCK_HFCLK_IN_64M, 20000, std::nan(""), 1600, 0,
         "nw_pwm_timer_set_dutycycle: duty outside 0..100 %, clamped\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hfclk / 1000000 << " MHz, " << c.freq << " Hz, " << c.duty << " %");
        use_hfclk(c.hfclk);
        nw_pwm_timer_set_freq(PWM_TIMER2_IDX, c.freq);
        clear_trace();
        testing::internal::CaptureStdout();
        nw_pwm_timer_set_dutycycle(PWM_TIMER2_IDX, c.duty);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        EXPECT_TRUE(TraceIs(
            chip, {{W, "PWM_TIMER_LOADCOUNT(2)", c.low}, {W, "PWM_TIMER_LOADCOUNT2(2)", c.high}}));
    }
}

TEST_F(PwmTimer, PeriodFollowsTheClockRegister) {
    PWM_Timer_InitCfg_t cfg = timer_cfg(PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV1);  // 32 MHz / 4
    nw_pwm_timer_init(PWM_TIMER4_IDX, &cfg);
    clear_trace();
    nw_pwm_timer_set_freq(PWM_TIMER4_IDX, 1000);
    nw_pwm_timer_set_dutycycle(PWM_TIMER5_IDX, 25.0);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_PWM_CLK_CTL", 0x80000101},
                               {W, "PWM_TIMER_LOADCOUNT(5)", 6000},
                               {W, "PWM_TIMER_LOADCOUNT2(5)", 2000}}));
}

TEST_F(PwmTimer, ImpossibleFrequenciesAreRefusedAndKeepThePeriod) {
    nw_pwm_timer_set_freq(PWM_TIMER0_IDX, 1000);  // 16000 clocks
    testing::internal::CaptureStdout();
    nw_pwm_timer_set_freq(PWM_TIMER0_IDX, 0);
    nw_pwm_timer_set_freq(PWM_TIMER0_IDX, 16000001);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "nw_pwm_timer_set_freq: freq 0 outside 1..16000000 hz, refused\n"
              "nw_pwm_timer_set_freq: freq 16000001 outside 1..16000000 hz, refused\n");
    clear_trace();
    nw_pwm_timer_set_dutycycle(PWM_TIMER0_IDX, 20.0);
    EXPECT_TRUE(
        TraceIs(chip, {{W, "PWM_TIMER_LOADCOUNT(0)", 12800}, {W, "PWM_TIMER_LOADCOUNT2(0)", 3200}}))
        << "the 16000-clock period of the last accepted frequency";
}

TEST_F(PwmTimer, CountSettersAndStartStop) {
    release_pwm();
    testing::internal::CaptureStdout();
    nw_pwm_timer_set_high_cnt(PWM_TIMER1_IDX, 4095);
    nw_pwm_timer_set_high_cnt(PWM_TIMER1_IDX, 5000);
    nw_pwm_timer_set_low_cnt(PWM_TIMER1_IDX, 60000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "nw_pwm_timer_set_high_cnt: high count 5000 clamped to 4095\n");
    nw_pwm_timer_start(PWM_TIMER1_IDX);
    nw_pwm_timer_stop(PWM_TIMER1_IDX);
    EXPECT_TRUE(TraceIs(chip, {{W, "PWM_TIMER_LOADCOUNT2(1)", 4095},
                               {W, "PWM_TIMER_LOADCOUNT2(1)", 4095},
                               {W, "PWM_TIMER_LOADCOUNT(1)", 60000},
                               {R, "PWM_TIMER_CONTROLREG(1)", 0x0},
                               {W, "PWM_TIMER_CONTROLREG(1)", 0x1},
                               {R, "PWM_TIMER_CONTROLREG(1)", 0x1},
                               {W, "PWM_TIMER_CONTROLREG(1)", 0x0}}));
}

}  // namespace
