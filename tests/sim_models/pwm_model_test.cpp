// The PWM channel model driven by the PWM driver: cycle and duty measured from pin edges in both
// counting modes, the update write, the common enable, the complementary output with dead time,
// and the brake inputs with hardware and software recovery.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "models/gpio_model.h"
#include "models/pwm_model.h"
#include "nw_drv_pwm.h"
#include "nw_reg_pwm.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

// 32 MHz core clock; the PWM clock is the core clock over 2 (PWM_CLK_DIV0) = 16 MHz, and a
// prescaler of 15 makes one count 1 us = 32 core cycles.
constexpr Cycles kUs = 32;

struct Edge {
    Cycles at;
    bool level;
};

class PwmModelTest : public nwtest::ChipFixture {
  protected:
    PwmModelTest() {
        pwm_clk_init_state = STATE_UNINITIALIZED;
        watch_ = chip.pins().watch([this](unsigned pin, bool level) {
            edges_[pin].push_back({chip.time().now(), level});
        });
    }
    static PWM_InitCfg_t config(uint8_t mode, uint32_t acc, uint32_t duty, uint8_t pin) {
        PWM_InitCfg_t cfg{};
        cfg.SrcClk = PWM_CLK_SRC_32M_DIV;
        cfg.DivClk = PWM_CLK_DIV0;
        cfg.Mode = mode;
        cfg.DutyCycleAcc = acc;
        cfg.DutyCycle = duty;
        cfg.SrcEnable = PWM_EN_SEL_SELF;
        cfg.Period = 15;
        cfg.OutputPin = pin;
        return cfg;
    }
    void run_for(Cycles cycles) { chip.time().advance(cycles); }
    // Edges of `pin` from `from` on.
    std::vector<Edge> edges(unsigned pin, Cycles from = 0) {
        std::vector<Edge> out;
        for (const Edge &e : edges_[pin]) {
            if (e.at >= from) {
                out.push_back(e);
            }
        }
        return out;
    }
    // Period and high time from the last two rising edges and the falling edge between them.
    struct Shape {
        Cycles period = 0;
        Cycles high = 0;
    };
    Shape shape(unsigned pin) {
        const std::vector<Edge> &e = edges_[pin];
        std::vector<Cycles> rises;
        for (const Edge &edge : e) {
            if (edge.level) {
                rises.push_back(edge.at);
            }
        }
        if (rises.size() < 2) {
            return {};
        }
        const Cycles start = rises[rises.size() - 2];
        Shape s{rises.back() - start, 0};
        for (const Edge &edge : e) {
            if (!edge.level && edge.at > start && edge.at < rises.back()) {
                s.high = edge.at - start;
            }
        }
        return s;
    }
    bool level(unsigned pin) { return chip.pins().level(pin); }

    std::vector<Edge> edges_[nwsim::PinNet::kPins];
    std::shared_ptr<void> watch_;
};

struct WaveCase {
    const char *name;
    uint8_t channel;
    uint8_t pin;
    uint8_t mode;
    uint32_t acc;
    uint32_t duty;
    Cycles period;
    Cycles high;
};

TEST_F(PwmModelTest, CycleAndDutyOnThePinFollowTheCounterArithmetic) {
    const WaveCase cases[] = {
        // 1 kHz, 25 %: 1000 counts of 1 us, 250 high.
        {"channel 2 on pin 12 (multiplexer 3), edge", 2, 12, PWM_EN_MODE_EDGE_ALIGNED, 1000, 250,
         1000 * kUs, 250 * kUs},
        {"channel 0 on pin 12 (function PWM0), edge", 0, 12, PWM_EN_MODE_EDGE_ALIGNED, 1000, 250,
         1000 * kUs, 250 * kUs},
        // Centre-aligned counts up and down: 500 counts make 1 ms, a duty of 125 is 250 us high.
        {"channel 3 on pin 13, centre", 3, 13, PWM_EN_MODE_CENTER_ALIGNED, 500, 125, 1000 * kUs,
         250 * kUs},
        {"channel 4 on pin 0, edge 10 %", 4, 0, PWM_EN_MODE_EDGE_ALIGNED, 100, 10, 100 * kUs,
         10 * kUs},
        {"channel 5 on pin 1, centre 50 %", 5, 1, PWM_EN_MODE_CENTER_ALIGNED, 40, 20, 80 * kUs,
         40 * kUs},
    };
    for (const WaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        chip.reset();
        pwm_clk_init_state = STATE_UNINITIALIZED;
        for (auto &e : edges_) {
            e.clear();
        }
        PWM_InitCfg_t cfg = config(c.mode, c.acc, c.duty, c.pin);
        nw_pwm_init(c.channel, &cfg);
        run_for(5 * c.period);
        EXPECT_TRUE(edges(c.pin).empty() || !level(c.pin)) << "a stopped channel drives low";
        nw_pwm_start(c.channel);
        run_for(3 * c.period + c.period / 10);
        const Shape s = shape(c.pin);
        EXPECT_EQ(s.period, c.period);
        EXPECT_EQ(s.high, c.high);
        nw_pwm_stop(c.channel);
        EXPECT_FALSE(level(c.pin));
        const std::size_t after_stop = edges(c.pin).size();
        run_for(3 * c.period);
        EXPECT_EQ(edges(c.pin).size(), after_stop);
    }
}

TEST_F(PwmModelTest, SchedulesOneEventPerEdgeAndNothingWhileStopped) {
    PWM_InitCfg_t cfg = config(PWM_EN_MODE_EDGE_ALIGNED, 1000, 250, 12);
    nw_pwm_init(2, &cfg);
    const std::size_t idle = chip.time().pending_events();
    nw_pwm_start(2);
    EXPECT_LE(chip.time().pending_events(), idle + 2);  // the next edge and the cycle end
    nw_pwm_stop(2);
    EXPECT_EQ(chip.time().pending_events(), idle);
}

TEST_F(PwmModelTest, NewDutyTakesEffectAtTheNextCycleAfterTheUpdateWrite) {
    PWM_InitCfg_t cfg = config(PWM_EN_MODE_EDGE_ALIGNED, 1000, 250, 12);
    nw_pwm_init(2, &cfg);
    nw_pwm_start(2);
    const Cycles start = chip.time().now();
    run_for(1100 * kUs);  // inside the second cycle, after its 250 us high time
    // The duty registers without the update write change nothing.
    pwm_ocpy__ocpy_ratio__setf(2, 600);
    run_for(1000 * kUs);
    EXPECT_EQ(shape(12).high, 250 * kUs);
    nw_pwm_dutycycle_set(2, PWM_EN_MODE_EDGE_ALIGNED, 1000, 600);
    const Cycles update = chip.time().now();
    run_for(3000 * kUs);
    const std::vector<Edge> after = edges(12, update);
    ASSERT_GE(after.size(), 2u);
    // The update came 100 us into a cycle: that cycle keeps its 250 us high time, the next one
    // starts with the new duty.
    EXPECT_FALSE(after[0].level);
    EXPECT_EQ((after[0].at - start) % (1000 * kUs), 250 * kUs);
    EXPECT_TRUE(after[1].level);
    EXPECT_EQ((after[1].at - start) % (1000 * kUs), 0u);
    EXPECT_EQ(shape(12).high, 600 * kUs);
    EXPECT_EQ(shape(12).period, 1000 * kUs);
}

TEST_F(PwmModelTest, ChannelsOnTheCommonEnableStartTogetherThroughChannelZero) {
    PWM_InitCfg_t a = config(PWM_EN_MODE_EDGE_ALIGNED, 100, 50, 12);
    a.SrcEnable = PWM_EN_SEL_ALL;
    PWM_InitCfg_t b = config(PWM_EN_MODE_EDGE_ALIGNED, 100, 25, 0);
    b.SrcEnable = PWM_EN_SEL_ALL;
    nw_pwm_init(2, &a);
    nw_pwm_init(4, &b);
    nw_pwm_start(2);  // its own enable is not the one it follows
    run_for(300 * kUs);
    EXPECT_TRUE(edges(12).empty());
    nw_pwm_start_all();
    const Cycles start = chip.time().now();
    run_for(350 * kUs);
    ASSERT_FALSE(edges(12).empty());
    ASSERT_FALSE(edges(0).empty());
    EXPECT_EQ(edges(12)[0].at, start);
    EXPECT_EQ(edges(0)[0].at, start);
    EXPECT_EQ(shape(0).high, 25 * kUs);
    nw_pwm_stop_all();
    EXPECT_FALSE(level(12));
    EXPECT_FALSE(level(0));
}

TEST_F(PwmModelTest, ComplementaryOutputIsTheInverseWithDeadTimeAtBothEdges) {
    PWM_InitCfg_t cfg = config(PWM_EN_MODE_EDGE_ALIGNED, 100, 30, 2);
    cfg.OutputInvertPin = 3;
    cfg.InvertEnable = true;
    cfg.InvertDelay = 3;  // 4 PWM clocks = 8 core cycles
    constexpr Cycles kDead = 8;
    nw_pwm_init(0, &cfg);
    nw_pwm_start(0);
    const Cycles start = chip.time().now();
    run_for(350 * kUs);
    const std::vector<Edge> main = edges(2, start);
    const std::vector<Edge> inv = edges(3, start);
    ASSERT_GE(main.size(), 4u);
    ASSERT_GE(inv.size(), 4u);
    // Cycle n: main rises at n x 100 us + dead time, falls at 30 us; the inverse falls at the
    // cycle start and rises a dead time after the main output fell.
    for (unsigned n = 1; n < 3; ++n) {
        const Cycles cycle = start + n * 100 * kUs;
        bool main_rise = false;
        bool main_fall = false;
        bool inv_fall = false;
        bool inv_rise = false;
        for (const Edge &e : main) {
            main_rise |= e.level && e.at == cycle + kDead;
            main_fall |= !e.level && e.at == cycle + 30 * kUs;
        }
        for (const Edge &e : inv) {
            inv_fall |= !e.level && e.at == cycle;
            inv_rise |= e.level && e.at == cycle + 30 * kUs + kDead;
        }
        EXPECT_TRUE(main_rise && main_fall && inv_fall && inv_rise) << "cycle " << n;
    }
    EXPECT_TRUE(chip.pins().contentions().empty());
}

TEST_F(PwmModelTest, ComplementaryOutputsAreNeverHighTogether) {
    PWM_InitCfg_t cfg = config(PWM_EN_MODE_CENTER_ALIGNED, 50, 20, 2);
    cfg.OutputInvertPin = 3;
    cfg.InvertEnable = true;
    cfg.InvertDelay = 7;
    nw_pwm_init(0, &cfg);
    nw_pwm_start(0);
    bool overlap = false;
    auto guard = chip.pins().watch([&](unsigned, bool) { overlap |= level(2) && level(3); });
    run_for(1000 * kUs);
    EXPECT_FALSE(overlap);
    EXPECT_EQ(shape(2).period, 100 * kUs);
    EXPECT_EQ(shape(2).high, 40 * kUs - 16);  // the dead time delays the rising edge
}

TEST_F(PwmModelTest, BrakeForcesThePairLowAndRecovers) {
    nwsim::GpioModel &gpio = nwsim::model<nwsim::GpioModel>(chip, "GPIO");
    PWM_InitCfg_t cfg = config(PWM_EN_MODE_EDGE_ALIGNED, 100, 100, 2);  // always high
    nw_pwm_init(0, &cfg);
    PWM_InitCfg_t other = config(PWM_EN_MODE_EDGE_ALIGNED, 100, 100, 12);
    nw_pwm_init(2, &other);  // pair 1: not braked by input 0
    nw_pwm_start(0);
    nw_pwm_start(2);
    run_for(10 * kUs);
    ASSERT_TRUE(level(2));
    gpio.drive_input(4, false);
    nw_pwm_brake_signal_trigger_level_set(0);  // active high
    nw_pwm_brake_enable(0);
    run_for(10 * kUs);
    EXPECT_TRUE(level(2));
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_INVALID);

    // Hardware recovery: held while the input is active.
    gpio.drive_input(4, true);
    EXPECT_FALSE(level(2));
    EXPECT_TRUE(level(12));
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_VALID);
    gpio.drive_input(4, false);
    EXPECT_TRUE(level(2));
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_INVALID);

    // Software recovery: held after release until `clear`.
    nw_pwm_brake_recovery_mode_set(PWM_BRK_MODE_SOFTWARE);
    gpio.drive_input(4, true);
    gpio.drive_input(4, false);
    run_for(10 * kUs);
    EXPECT_FALSE(level(2));
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_VALID);
    nw_pwm_brake_clear();
    EXPECT_TRUE(level(2));
    EXPECT_EQ(nw_pwm_brake_signal_valid_get(), PWM_BRK_SYNC_INVALID);

    // A masked input does nothing; an active-low input acts when low.
    nw_pwm_brake_recovery_mode_set(PWM_BRK_MODE_HARDWARE);
    nw_pwm_brake_signal_mask_set(PWM_BRK0_MASK_ENABLE);
    gpio.drive_input(4, true);
    EXPECT_TRUE(level(2));
    nw_pwm_brake_signal_trigger_level_set(PWM_BRK0_LOW_LEVEL);
    nw_pwm_brake_signal_mask_set(0);
    EXPECT_TRUE(level(2));
    gpio.drive_input(4, false);
    EXPECT_FALSE(level(2));
    gpio.drive_input(4, true);
    EXPECT_TRUE(level(2));
}

}  // namespace
