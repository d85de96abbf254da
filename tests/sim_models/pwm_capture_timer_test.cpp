// The PWM block's capture channels and PWM timers driven by the PWM driver: captures on the
// selected edges of a square wave with prescaler and debounce, the capture interrupt and its
// callbacks, and the timers' low and high phases.
#include <gtest/gtest.h>

#include <vector>

#include "models/gpio_model.h"
#include "models/pwm_capture_model.h"
#include "models/pwm_timer_model.h"
#include "nw_drv_pwm.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

constexpr unsigned kPwmIrq = 18;
// Capture input 0 is pin 3.
constexpr unsigned kCapturePin = 3;

std::vector<uint16_t> g_captures;

}  // namespace

extern "C" uint8_t pwm_capture_ch0_callback(void *) {
    g_captures.push_back(nw_pwm_capture_val_get(PWM_IC_CH0));
    return 0;
}

namespace {

class PwmCaptureTimerTest : public nwtest::ChipFixture {
  protected:
    PwmCaptureTimerTest() {
        g_captures.clear();
        pwm_clk_init_state = STATE_UNINITIALIZED;
        // The PWM clock from the clock start-up: 32 MHz / 2 = 16 MHz, one count = 2 core cycles.
        PWM_Timer_InitCfg_t cfg{PWM_CLK_SRC_32M_DIV,        PWM_CLK_DIV0, 1, 1, 0,
                                PWM_TIMER_MODE_USER_DEFINED};
        nw_pwm_timer_init(0, &cfg);
    }
    void capture_on_pin3(uint32_t edge, uint32_t psc) {
        nw_pwm_capture_signal_set(PWM_IC_CH0, PWM_ICSIG_CAPTURE0);
        nw_pwm_capture_edge_set(PWM_IC_CH0, edge);
        nw_pwm_capture_psc_set(PWM_IC_CH0, psc);
        nw_pwm_capture_enable_it(PWM_IC_CH0);
        nw_pwm_capture_counter_enable(PWM_IC_CH0);
        nw_pwm_capture_enable(PWM_IC_CH0);
    }
    // Advances to `when`, serving the PWM interrupt as the core would.
    void run_to(Cycles when) {
        chip.time().advance_to(when);
        if (chip.irq_line(kPwmIrq)) {
            PWM_Handler();
        }
    }
    // `periods` of a square wave of `period` cycles on pin 3 (its edges scheduled on the clock,
    // so the handler's time does not move them), the interrupt served as it comes.
    void square_wave(unsigned periods, Cycles period) {
        nwsim::GpioModel &gpio = nwsim::model<nwsim::GpioModel>(chip, "GPIO");
        const Cycles start = chip.time().now() + 1;
        for (unsigned n = 0; n < 2 * periods; ++n) {
            const bool high = n % 2 == 0;
            chip.time().post_at(start + n * period / 2,
                                [&gpio, high] { gpio.drive_input(kCapturePin, high); });
        }
        const Cycles end = start + periods * period;
        while (chip.time().now() < end) {
            run_to(chip.time().now() + 16);
        }
    }
    static std::vector<unsigned> gaps(const std::vector<uint16_t> &values) {
        std::vector<unsigned> out;
        for (std::size_t i = 1; i < values.size(); ++i) {
            out.push_back(static_cast<uint16_t>(values[i] - values[i - 1]));
        }
        return out;
    }
};

TEST_F(PwmCaptureTimerTest, CapturesOnTheSelectedEdgesOneCallbackEach) {
    struct Case {
        const char *name;
        uint32_t edge;
        uint32_t psc;
        std::size_t callbacks;  // of 8 periods of 100 us
        unsigned gap;           // counts between captures
    };
    const Case cases[] = {
        {"rising", PWM_CAPTURE_MODE_RISE, PWM_CAPTURE_PSC_1, 8, 1600},
        {"falling", PWM_CAPTURE_MODE_FALL, PWM_CAPTURE_PSC_1, 8, 1600},
        {"both", PWM_CAPTURE_MODE_BOTH, PWM_CAPTURE_PSC_1, 16, 800},
        {"every 2nd rising", PWM_CAPTURE_MODE_RISE, PWM_CAPTURE_PSC_2, 4, 3200},
        {"every 3rd rising", PWM_CAPTURE_MODE_RISE, PWM_CAPTURE_PSC_3, 2, 4800},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chip.reset();
        pwm_clk_init_state = STATE_UNINITIALIZED;
        PWM_Timer_InitCfg_t cfg{PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV0, 1, 1, 0, 0};
        nw_pwm_timer_init(0, &cfg);
        g_captures.clear();
        capture_on_pin3(c.edge, c.psc);
        square_wave(8, 100 * 32);
        EXPECT_EQ(g_captures.size(), c.callbacks);
        for (unsigned gap : gaps(g_captures)) {
            EXPECT_EQ(gap, c.gap);
        }
        EXPECT_FALSE(chip.irq_line(kPwmIrq));
    }
}

TEST_F(PwmCaptureTimerTest, CaptureWithoutItsInterruptEnableLatchesTheValueOnly) {
    capture_on_pin3(PWM_CAPTURE_MODE_RISE, PWM_CAPTURE_PSC_1);
    nw_pwm_capture_disable_it(PWM_IC_CH0);
    chip.time().advance(1000);
    nwsim::model<nwsim::GpioModel>(chip, "GPIO").drive_input(kCapturePin, true);
    EXPECT_FALSE(chip.irq_line(kPwmIrq));
    EXPECT_EQ(nw_pwm_capture_val_get(PWM_IC_CH0),
              nwsim::model<nwsim::PwmCaptureModel>(chip, "PWM_COMN").counter(0));
    EXPECT_TRUE(g_captures.empty());
}

TEST_F(PwmCaptureTimerTest, DebounceIgnoresPulsesShorterThanItsSteps) {
    capture_on_pin3(PWM_CAPTURE_MODE_RISE, PWM_CAPTURE_PSC_1);
    nw_pwm_capture_debounce_enable(PWM_IC_CH0, PWM_CAPTURE_DBC_STEP12);  // 13 counts = 26 cycles
    nwsim::GpioModel &gpio = nwsim::model<nwsim::GpioModel>(chip, "GPIO");
    const Cycles t0 = chip.time().now();
    gpio.drive_input(kCapturePin, true);  // a 20-cycle glitch
    run_to(t0 + 20);
    gpio.drive_input(kCapturePin, false);
    run_to(t0 + 200);
    EXPECT_TRUE(g_captures.empty());
    gpio.drive_input(kCapturePin, true);  // a real edge, taken 26 cycles later
    run_to(t0 + 225);
    EXPECT_TRUE(g_captures.empty());
    run_to(t0 + 226);
    EXPECT_EQ(g_captures.size(), 1u);
}

TEST_F(PwmCaptureTimerTest, TimersAlternateTheirLowAndHighCounts) {
    struct Edge {
        unsigned timer;
        bool level;
        Cycles at;
    };
    std::vector<Edge> edges;
    nwsim::PwmTimerModel &timers = nwsim::model<nwsim::PwmTimerModel>(chip, "PWM_TIMER");
    // The outputs are seen as the internal signals the waveform dump shows.
    EXPECT_EQ(chip.pins().probe_name(timers.probe(1)), "PWM_TIMER1");
    auto watch = chip.pins().watch_probes([&](nwsim::PinNet::Probe probe, bool level) {
        for (unsigned t : {0u, 1u}) {
            if (probe == timers.probe(t)) {
                edges.push_back({t, level, chip.time().now()});
            }
        }
    });
    // Timer 0 in 0-100 % mode: exactly 300 low and 100 high PWM clocks (600 and 200 cycles).
    // Timer 1 without: each phase one clock more.
    PWM_Timer_InitCfg_t plain{PWM_CLK_SRC_32M_DIV, PWM_CLK_DIV0, 0, 1, 0, 1};
    nw_pwm_timer_init(1, &plain);
    for (uint8_t t : {0, 1}) {
        nw_pwm_timer_set_low_cnt(t, 300);
        nw_pwm_timer_set_high_cnt(t, 100);
        nw_pwm_timer_start(t);
    }
    chip.time().advance(1700);
    std::vector<Cycles> t0, t1;
    for (const Edge &e : edges) {
        std::vector<Cycles> &times = e.timer == 0 ? t0 : t1;
        EXPECT_EQ(e.level, times.size() % 2 == 0) << "timer " << e.timer;  // low phase first
        times.push_back(e.at);
    }
    ASSERT_GE(t0.size(), 4u);
    ASSERT_GE(t1.size(), 4u);
    EXPECT_EQ(t0[1] - t0[0], 200u);  // high
    EXPECT_EQ(t0[2] - t0[1], 600u);  // low
    EXPECT_EQ(t1[1] - t1[0], 202u);
    EXPECT_EQ(t1[2] - t1[1], 602u);
    nw_pwm_timer_stop(0);
    EXPECT_FALSE(timers.output(0));
    // Full duty in 0-100 % mode: a low count of 0 keeps the output high.
    nw_pwm_timer_set_low_cnt(0, 0);
    nw_pwm_timer_start(0);
    chip.time().advance(5000);
    EXPECT_TRUE(timers.output(0));
}

}  // namespace
