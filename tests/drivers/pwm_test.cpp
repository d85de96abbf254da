// Register traffic of the PWM channels: the block's clock start-up, channel set-up with its
// frequency report, duty in both counting modes, output routing, start, stop and low-power mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/gpio_model.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_pwm.h"
#include "nw_reg_cpr.h"
#include "routed_pins.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::use_hfclk;
using nwtest::W;

constexpr std::uint32_t kPwmClkCtl = 0x40000068;

PWM_InitCfg_t channel_cfg(std::uint8_t mode, std::uint32_t acc, std::uint32_t duty,
                          std::uint8_t pin) {
    // Value initialisation zeroes the members not set below, which leaves the complementary output
    // off. Tests override single members of this base configuration afterwards.
    PWM_InitCfg_t cfg{};
    cfg.SrcClk = PWM_CLK_SRC_32M_DIV;
    cfg.Mode = mode;
    cfg.DutyCycleAcc = acc;
    cfg.DutyCycle = duty;
    cfg.SrcEnable = PWM_EN_SEL_SELF;
    cfg.Period = 0;
    cfg.DivClk = PWM_CLK_DIV0;
    cfg.OutputPin = pin;
    return cfg;
}

int writes_to(const nwsim::Trace &trace, const std::string &reg) {
    int n = 0;
    for (const nwsim::BusAccess &a : trace.accesses()) {
        // The register name is looked up only for writes, and the resulting bool adds 0 or 1.
        n += a.write && nwsim::register_name(a.address, true) == reg;
    }
    return n;
}

class PwmDriver : public nwtest::ChipFixture {
  protected:
    PwmDriver() {
        use_hfclk(CLOCK_HFCLK_IN_32M);
        // The driver remembers in this global that the PWM clock is running. Without putting it
        // back, an init in an earlier test would keep the first init of this one from starting the
        // clock.
        pwm_clk_init_state = STATE_UNINITIALIZED;
    }
    // The PWM block out of reset with its bus clock, as the clock start-up leaves it.
    void release_pwm() {
        poke(CPR_RSTCTL_CTLAPB_SW_ADDR, PWM_RSTN_BIT);
        poke(CPR_CTLAPBCLKEN_GRCTL_ADDR, PWM_PCLK_EN_BIT);
    }
    // The configuration is taken by value, so a caller can go on changing its own copy. The
    // returned text is what nw_pwm_init printed.
    std::string init_and_report(std::uint8_t idx, PWM_InitCfg_t cfg) {
        testing::internal::CaptureStdout();
        nw_pwm_init(idx, &cfg);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(PwmDriver, RecordsHaveTheirLayout) {
    EXPECT_EQ(sizeof(PWM_InitCfg_t), 20u);
    EXPECT_EQ(sizeof(PWM_Timer_InitCfg_t), 6u);
}

TEST_F(PwmDriver, FirstInitStartsTheClockThenSetsUpTheChannel) {
    PWM_InitCfg_t cfg = channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 30, 5);
    cfg.SrcClk = PWM_CLK_SRC_32K;
    cfg.InvertDelay = PWM_COMP_TIME_PWMCOMPTIME_VAL_3CLK;
    EXPECT_EQ(init_and_report(PWM0_IDX, cfg),
              "pwm_freq_to_period,line=207,set freq=320,maximum configurable frequency 320 hz\n");
    // The clock comes first: bus clock on, reset bit written 0 and then 1, source and divider set.
    // Only then are the pin and the channel touched, with the channel stopped. Edge-aligned mode
    // stores the cycle less one in the upper half of PWM_OCPY and the duty in the lower, so 30 of
    // 100 is 0x0063001E, and PWM_UP follows once both halves are in. The report gives 32000 / 100
    // = 320 Hz.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x10001000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x08000000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x08000800},
                               {R, "CPR_PWM_CLK_CTL", 0x0},
                               {W, "CPR_PWM_CLK_CTL", 0x80000000},
                               {R, "CPR_PWM_CLK_CTL", 0x80000000},
                               {W, "CPR_PWM_CLK_CTL", 0xC0000000},
                               {R, "CPR_PWM_CLK_CTL", 0xC0000000},
                               {W, "CPR_PWM_CLK_CTL", 0xC0000000},
                               {R, "CPR_PWM_CLK_CTL", 0xC0000000},
                               {W, "CPR_PWM_CLK_CTL", 0xC0000000},
                               // pin 5: multiplexer 0, function PWM0, output, pull-down
                               {R, "CPR_CTL_MUXCTL1", 0x0},
                               {W, "CPR_CTL_MUXCTL1", 0x0},
                               {R, "CPR_GPIO_FUN_SEL(1)", 0x0},
                               {W, "CPR_GPIO_FUN_SEL(1)", 0x00000C00},
                               {W, "GPIO_PORT_DDR(0)", 0x00200020},
                               {R, "GPIO_INTR_CTRL(1)", 0x0},
                               {W, "GPIO_INTR_CTRL(1)", 0x00020000},
                               {R, "CPRAO_AON_PECTRL1", 0x0},
                               {W, "CPRAO_AON_PECTRL1", 0x00000400},
                               // stopped, own enable, edge-aligned 30 of 100, update
                               {R, "PWM0.PWM_EN", 0x0},
                               {W, "PWM0.PWM_EN", 0x0},
                               {R, "PWM0.PWM_EN", 0x0},
                               {W, "PWM0.PWM_EN", 0x0},
                               {R, "PWM0.PWM_EN", 0x0},
                               {W, "PWM0.PWM_EN", 0x6},
                               {R, "PWM0.PWM_OCPY", 0x0},
                               {W, "PWM0.PWM_OCPY", 0x00630000},
                               {R, "PWM0.PWM_OCPY", 0x00630000},
                               {W, "PWM0.PWM_OCPY", 0x0063001E},
                               {W, "PWM0.PWM_UP", 0x1},
                               {R, "CPR_PWM_CLK_CTL", 0xC0000000},  // the frequency report
                               {W, "PWM0.PWM_PERIOD", 0x0},
                               {W, "PWM0.PWM_COMPEN", 0x0},
                               {W, "PWM0.PWM_COMPTIME", 0x2}}));
}

TEST_F(PwmDriver, CentreAlignedDutyCountsFromTheEndOfTheCycle) {
    release_pwm();
    // This mode stores the cycle itself, not the cycle less one, and the duty as cycle minus duty:
    // 100 is 0x64 and 100 - 30 = 70 is 0x46.
    nw_pwm_dutycycle_set(PWM3_IDX, PWM_EN_MODE_CENTER_ALIGNED, 100, 30);
    EXPECT_TRUE(TraceIs(chip, {{R, "PWM3.PWM_EN", 0x0},
                               {W, "PWM3.PWM_EN", 0x4},
                               {R, "PWM3.PWM_OCPY", 0x0},
                               {W, "PWM3.PWM_OCPY", 0x00640000},
                               {R, "PWM3.PWM_OCPY", 0x00640000},
                               {W, "PWM3.PWM_OCPY", 0x00640046},
                               {W, "PWM3.PWM_UP", 0x1}}));
}

TEST_F(PwmDriver, DutyBeyondTheCycleIsClampedAndImpossibleCyclesAreRefused) {
    release_pwm();
    constexpr std::uint32_t kOcpy = 0x40017850;  // PWM5.PWM_OCPY
    // Both halves of PWM_OCPY are 16 bits wide. Edge-aligned mode stores the cycle less one and so
    // accepts 65536, while centre-aligned mode stores it whole and stops at 65535. A duty above
    // the cycle is clamped before it is stored; 70000 cut to 16 bits would otherwise pass as 4464.
    // With a cycle of 65536 the duty is limited to 65535. A refused cycle writes neither the
    // register nor the update.
    struct {
        std::uint8_t mode;
        std::uint32_t acc, duty;
        std::uint32_t ocpy;  // PWM_OCPY afterwards (0x5A5A5A5A: untouched)
        int up_writes;
        const char *console;
    } const cases[] = {
        {PWM_EN_MODE_EDGE_ALIGNED, 100, 30, 0x0063001E, 1, ""},
        {PWM_EN_MODE_EDGE_ALIGNED, 100, 100, 0x00630064, 1, ""},
        {PWM_EN_MODE_CENTER_ALIGNED, 100, 0, 0x00640064, 1, ""},
        {PWM_EN_MODE_CENTER_ALIGNED, 100, 150, 0x00640000, 1,
         "nw_pwm_dutycycle_set: dutycycle 150 clamped to 100\n"},
        {PWM_EN_MODE_EDGE_ALIGNED, 100, 70000, 0x00630064, 1,
         "nw_pwm_dutycycle_set: dutycycle 70000 clamped to 100\n"},
        {PWM_EN_MODE_EDGE_ALIGNED, 65536, 65536, 0xFFFFFFFF, 1,
         "nw_pwm_dutycycle_set: dutycycle 65536 clamped to 65535\n"},
        {PWM_EN_MODE_EDGE_ALIGNED, 0, 0, 0x5A5A5A5A, 0,
         "nw_pwm_dutycycle_set: dutycycle_acc 0 outside 1..65536, refused\n"},
        {PWM_EN_MODE_CENTER_ALIGNED, 0, 0, 0x5A5A5A5A, 0,
         "nw_pwm_dutycycle_set: dutycycle_acc 0 outside 1..65535, refused\n"},
        {PWM_EN_MODE_CENTER_ALIGNED, 65536, 1, 0x5A5A5A5A, 0,
         "nw_pwm_dutycycle_set: dutycycle_acc 65536 outside 1..65535, refused\n"},
        {PWM_EN_MODE_EDGE_ALIGNED, 65537, 1, 0x5A5A5A5A, 0,
         "nw_pwm_dutycycle_set: dutycycle_acc 65537 outside 1..65536, refused\n"},
        {1, 100, 30, 0x5A5A5A5A, 1, ""},  // no such mode: only the update
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " " << c.duty << "/" << c.acc);
        // The pattern differs from the expected results of the accepted cases, so finding it again
        // proves that the register was left alone.
        poke(kOcpy, 0x5A5A5A5A);
        clear_trace();
        testing::internal::CaptureStdout();
        nw_pwm_dutycycle_set(PWM5_IDX, c.mode, c.acc, c.duty);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        EXPECT_EQ(peek(kOcpy), c.ocpy);
        EXPECT_EQ(writes_to(chip.bus().trace(), "PWM5.PWM_UP"), c.up_writes);
    }
}

TEST_F(PwmDriver, InitWithAZeroCycleTouchesNothing) {
    // The cycle is checked before anything else happens. The clock stays marked as not started, so
    // a later valid init still starts it.
    const std::string out =
        init_and_report(PWM1_IDX, channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 0, 0, 5));
    EXPECT_EQ(out, "nw_pwm_init: dutycycle_acc 0 outside 1..65536, refused\n");
    EXPECT_TRUE(chip.bus().trace().accesses().empty());
    EXPECT_EQ(pwm_clk_init_state, static_cast<std::uint32_t>(STATE_UNINITIALIZED));
}

TEST_F(PwmDriver, ReportedFrequencyFollowsTheClockRegister) {
    // The frequency is the PWM clock over the cycle, with the cycle counted twice in
    // centre-aligned mode; the set frequency is that over Period + 1. The divided sources run at
    // their clock over 2 × (div + 1). Third case: 64 MHz / 4 = 16 MHz, over 2 × 1000 gives 8000
    // Hz, and Period 1 halves it to 4000 Hz.
    struct {
        std::uint32_t hfclk;
        std::uint8_t src, div, mode;
        std::uint32_t acc;
        std::uint8_t period;
        const char *report;
    } const cases[] = {
        {CLOCK_HFCLK_IN_32M, PWM_CLK_SRC_32K, PWM_CLK_DIV0, PWM_EN_MODE_CENTER_ALIGNED, 100, 0,
         "set freq=160,maximum configurable frequency 160 hz"},
        // 32 MHz / 8 = 4 MHz, not the 16 MHz of a fixed divider of 2
        {CLOCK_HFCLK_IN_32M, PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV3, PWM_EN_MODE_EDGE_ALIGNED, 1000, 3,
         "set freq=1000,maximum configurable frequency 4000 hz"},
        {CLOCK_HFCLK_IN_64M, PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV1, PWM_EN_MODE_CENTER_ALIGNED, 1000, 1,
         "set freq=4000,maximum configurable frequency 8000 hz"},
        {CLOCK_HFCLK_IN_48M, PWM_CLK_SRC_32K_DIV, PWM_CLK_DIV0, PWM_EN_MODE_EDGE_ALIGNED, 16, 0,
         "set freq=1000,maximum configurable frequency 1000 hz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report);
        use_hfclk(c.hfclk);
        // Without this the later cases would keep the clock source and divider of the first one.
        pwm_clk_init_state = STATE_UNINITIALIZED;
        PWM_InitCfg_t cfg = channel_cfg(c.mode, c.acc, 1, 5);
        cfg.SrcClk = c.src;
        cfg.DivClk = c.div;
        cfg.Period = c.period;
        EXPECT_EQ(init_and_report(PWM1_IDX, cfg),
                  std::string("pwm_freq_to_period,line=207,") + c.report + "\n");
    }
}

TEST_F(PwmDriver, LaterChannelsRunOnTheFirstChannelsClock) {
    PWM_InitCfg_t first = channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 50, 5);
    first.DivClk = PWM_CLK_DIV7;  // 32 MHz / 16 = 2 MHz
    init_and_report(PWM0_IDX, first);
    const std::uint32_t clk_ctl = peek(kPwmClkCtl);
    EXPECT_EQ(clk_ctl, 0x80000707u);

    clear_trace();
    PWM_InitCfg_t second = channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 50, 6);
    second.SrcClk = PWM_CLK_SRC_32K;
    second.DivClk = PWM_CLK_DIV0;
    // The second configuration asks for the 32K source, which would give 320 Hz. The clock is
    // already running and is left alone, so the report must show 2 MHz / 100 = 20000 Hz.
    EXPECT_EQ(init_and_report(PWM1_IDX, second),
              "pwm_freq_to_period,line=207,set freq=20000,maximum configurable frequency 20000 "
              "hz\n");
    EXPECT_EQ(writes_to(chip.bus().trace(), "CPR_PWM_CLK_CTL"), 0);
    EXPECT_EQ(writes_to(chip.bus().trace(), "CPR_RSTCTL_CTLAPB_SW"), 0);
    EXPECT_EQ(peek(kPwmClkCtl), clk_ctl);
}

TEST_F(PwmDriver, UnknownClockSourceOrModeReportsNoFrequency) {
    PWM_InitCfg_t cfg = channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 50, 5);
    cfg.SrcClk = 2;
    EXPECT_EQ(init_and_report(PWM0_IDX, cfg),
              "pwm_freq_to_period: no output frequency for clock source 2 and mode 3\n");
    // The clock is started again so that the source of the second configuration takes effect and
    // the mode alone is unknown.
    pwm_clk_init_state = STATE_UNINITIALIZED;
    cfg = channel_cfg(1, 100, 50, 5);
    EXPECT_EQ(init_and_report(PWM0_IDX, cfg),
              "pwm_freq_to_period: no output frequency for clock source 0 and mode 1\n");
}

TEST_F(PwmDriver, OutputsReachThePinsTheirChannelCanDrive) {
    struct Pin {
        unsigned pin, mux, function;
    };
    // The routed list holds the main output first and the complementary one after it. PWM4 on pin
    // 0 routes no complementary pin even with invert set. A main pin the channel cannot drive is
    // reported and skipped, yet the complementary output is still routed, as PWM3 with pins 9 and
    // 10 shows.
    struct {
        std::uint8_t idx, pin, inverse_pin;
        bool invert;
        std::vector<Pin> routed;
        const char *console;
    } const cases[] = {
        {PWM0_IDX, 5, 6, true, {{5, GPIO_Mux0, PWM0}, {6, GPIO_Mux0, PWM0_INV}}, ""},
        // pins 11-13 take multiplexer 1, and the complementary output shares it
        {PWM1_IDX, 12, 7, true, {{12, GPIO_Mux1, PWM1}, {7, GPIO_Mux1, PWM1_INV}}, ""},
        {PWM1_IDX, 11, 7, false, {{11, GPIO_Mux1, PWM1}}, ""},
        {PWM2_IDX, 12, 8, true, {{12, GPIO_Mux3, GPIO_Dx}, {8, GPIO_Mux0, PWM2_INV}}, ""},
        {PWM3_IDX, 13, 9, false, {{13, GPIO_Mux3, GPIO_Dx}}, ""},
        {PWM4_IDX, 0, 9, true, {{0, GPIO_Mux2, GPIO_Dx}}, ""},
        {PWM5_IDX, 1, 9, false, {{1, GPIO_Mux2, GPIO_Dx}}, ""},
        {PWM3_IDX,
         9,
         10,
         true,
         {{10, GPIO_Mux0, PWM3_INV}},
         "pwm_pin_set: PWM3 cannot drive pin 9, output not routed\n"},
        {PWM4_IDX, 5, 6, false, {}, "pwm_pin_set: PWM4 cannot drive pin 5, output not routed\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "PWM" << int(c.idx) << " on pin " << int(c.pin));
        // The chip is not reset between cases, so pins keep their earlier routing. Clearing the
        // trace limits the pin list compared at the end to what this case routed.
        clear_trace();
        PWM_InitCfg_t cfg = channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 50, c.pin);
        cfg.OutputInvertPin = c.inverse_pin;
        cfg.InvertEnable = c.invert;
        testing::internal::CaptureStdout();
        pwm_pin_set(c.idx, &cfg);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        std::vector<unsigned> expected_pins;
        for (const Pin &p : c.routed) {
            expected_pins.push_back(p.pin);
            const nwsim::PinState state =
                nwsim::model<nwsim::GpioModel>(chip, "GPIO").pin_state(p.pin);
            EXPECT_TRUE(state.output) << "pin " << p.pin;
            EXPECT_EQ(state.pull, nwsim::Pull::Down) << "pin " << p.pin;
            EXPECT_EQ(state.mux, p.mux) << "pin " << p.pin;
            EXPECT_EQ(state.function, p.function) << "pin " << p.pin;
        }
        // Comparing the whole list also catches a pin that was routed without being expected.
        EXPECT_EQ(nwtest::routed_pins(chip.bus().trace()), expected_pins);
    }
}

TEST_F(PwmDriver, ChannelWithoutItsPinIsStillSetUp) {
    // Channel 4 cannot drive pin 5, but the rest of the set-up goes on: a cycle of 100 is stored
    // as 0x63 and the duty of 25 as 0x19.
    init_and_report(PWM4_IDX, channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 25, 5));
    EXPECT_EQ(peek(0x40017810), 0x00630019u);  // PWM4.PWM_OCPY
    EXPECT_EQ(peek(0x40017800), 0x6u);         // PWM4.PWM_EN: edge-aligned, stopped
}

TEST_F(PwmDriver, StartStopAndLowPowerAreOneFieldEach) {
    release_pwm();
    nw_pwm_start(PWM2_IDX);
    nw_pwm_stop(PWM2_IDX);
    nw_pwm_start_all();
    nw_pwm_stop_all();
    pwm_src_enable_set(PWM1_IDX, PWM_EN_SEL_ALL);
    nw_pwm_lowpower_enable(PWM5_IDX);
    nw_pwm_lowpower_countdirection_set(PWM5_IDX, PWM_SLEEP_COUNT_DIRECTION_UP);
    nw_pwm_lowpower_countdirection_set(PWM5_IDX, 2);  // cut to the field: direction down
    nw_pwm_lowpower_disable(PWM5_IDX);
    // Each call changes one bit of PWM_EN and keeps the others. Bit 0 starts a channel, bit 6 of
    // channel 0's register starts them all, and bit 3 selects that common enable for a channel.
    // Low power is bit 5 and its count direction bit 4, so up gives 0x30, and the value 2, cut to
    // one bit, goes back to 0x20.
    EXPECT_TRUE(TraceIs(chip, {{R, "PWM2.PWM_EN", 0x0},
                               {W, "PWM2.PWM_EN", 0x1},
                               {R, "PWM2.PWM_EN", 0x1},
                               {W, "PWM2.PWM_EN", 0x0},
                               {R, "PWM0.PWM_EN", 0x0},
                               {W, "PWM0.PWM_EN", 0x40},
                               {R, "PWM0.PWM_EN", 0x40},
                               {W, "PWM0.PWM_EN", 0x0},
                               {R, "PWM1.PWM_EN", 0x0},
                               {W, "PWM1.PWM_EN", 0x8},
                               {R, "PWM5.PWM_EN", 0x0},
                               {W, "PWM5.PWM_EN", 0x20},
                               {R, "PWM5.PWM_EN", 0x20},
                               {W, "PWM5.PWM_EN", 0x30},
                               {R, "PWM5.PWM_EN", 0x30},
                               {W, "PWM5.PWM_EN", 0x20},
                               {R, "PWM5.PWM_EN", 0x20},
                               {W, "PWM5.PWM_EN", 0x0}}));
}

TEST_F(PwmDriver, ChannelIndexBeyondTheBlockTouchesNothing) {
    PWM_InitCfg_t cfg = channel_cfg(PWM_EN_MODE_EDGE_ALIGNED, 100, 50, 5);
    testing::internal::CaptureStdout();
    // The channels are 0 to 5, and a higher index is dropped without a message. The clock is not
    // started at this point, so an init that checked the index too late would show its clock
    // writes in the trace.
    nw_pwm_init(6, &cfg);
    nw_pwm_dutycycle_set(6, PWM_EN_MODE_EDGE_ALIGNED, 100, 50);
    nw_pwm_start(7);
    nw_pwm_stop(200);
    nw_pwm_lowpower_enable(6);
    pwm_src_enable_set(6, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(chip.bus().trace().accesses().empty());
}

}  // namespace
