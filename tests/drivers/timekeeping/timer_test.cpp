// General timers: set-up traffic, period to load value at every clock source and divider (wide
// and saturated), start/stop, the interrupt routines, and indices beyond the four timers.
#include <gtest/gtest.h>

#include <cstdint>

#include "nw_drv_timer.h"
#include "timer_layout.h"
#include "trace_expect.h"

namespace {

using nwtest::kStride;
using nwtest::kTcr;
using nwtest::kTlc;
using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// Checks the general timer driver on a simulated chip, through its bus trace and the registers it
// leaves behind. Configuration comes first: the conversion from microseconds to ticks reads the
// timer's clock source and divider back from the clock registers, so nw_timer_init must precede
// nw_timer_set_value for the load value to be right. Loading stops the timer, and nw_timer_start
// is then needed to run it. The interrupt routines are called directly and reach the tests through
// the global table timer_n_callback, which the fixture saves and restores.
constexpr std::uint32_t kTimerBase = 0x40003000;

int g_timer_calls[TIMER_NUM];
// Starts out non-null so that the null argument passed by the first handler is visible as a
// change.
void *g_context = reinterpret_cast<void *>(1);

// Each table entry gets its own instantiation with its own counter, so a handler that called
// another timer's entry would be noticed.
template <int N>
void count_timer(void *context) {
    ++g_timer_calls[N];
    g_context = context;
}

// Saves the driver's callback table and zeroes the counters before each test, and restores the
// table in the destructor, so tests may overwrite entries freely.
class TimerDriver : public nwtest::ChipFixture {
  protected:
    TimerDriver() {
        for (int n = 0; n < TIMER_NUM; ++n) {
            saved_[n] = timer_n_callback[n];
            g_timer_calls[n] = 0;
        }
    }
    ~TimerDriver() override {
        for (int n = 0; n < TIMER_NUM; ++n) {
            timer_n_callback[n] = saved_[n];
        }
    }
    // Timers repeat every kStride bytes: the control register of timer 2 is 0x40003000 + 2 * 0x14
    // + 0x08 = 0x40003030.
    std::uint32_t reg(std::uint8_t idx, std::uint32_t offset) {
        return peek(kTimerBase + idx * kStride + offset);
    }

  private:
    timer_handler_callback saved_[TIMER_NUM];
};

TEST_F(TimerDriver, InitClocksTheTimersSetsSourceAndBothDividersAndLeavesItStopped) {
    // Starts from a running timer, so the trace must show the enable bit being cleared (0x1 to
    // 0x0) before the mode bit is set (0x2).
    poke(kTimerBase + 2 * kStride + kTcr, 0x1);  // running
    Timer_InitCfg_t cfg = {TIMER_CLK_SRC_32K_DIV, TIMER_DIV_CLK_4MHzOr4K, TIMER_MODE_CYCLE, 0};
    nw_timer_init(TIMER2_IDX, &cfg);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00080008},
                               {R, "CPR_TIMER2_CLK_CTL", 0x0},
                               {W, "CPR_TIMER2_CLK_CTL", 0x10000000},
                               {R, "CPR_TIMER2_CLK_CTL", 0x10000000},
                               {W, "CPR_TIMER2_CLK_CTL", 0x10000002},
                               {R, "CPR_TIMER2_CLK_CTL", 0x10000002},
                               {W, "CPR_TIMER2_CLK_CTL", 0x10000202},
                               {R, "CPR_LP_CTL", 0x0},
                               {W, "CPR_LP_CTL", 0x4},
                               {R, "TIMER2.TIMER_TCR", 0x1},
                               {W, "TIMER2.TIMER_TCR", 0x0},
                               {R, "TIMER2.TIMER_TCR", 0x0},
                               {W, "TIMER2.TIMER_TCR", 0x2}}));
}

// The divider value is one less than the division. From the 32M source the rate is 160 / (div + 1)
// ticks per 10 us, from the divided 32K source 16 / (div + 1) per ms, and from the undivided one
// 32 per ms. Results below 4 are raised to 4: 100 us at 16 ticks per ms gives 1 and loads 4.
TEST_F(TimerDriver, PeriodLoadsTicksOfTheConfiguredClock) {
    struct {
        std::uint8_t src, div;
        std::uint32_t us, tlc;
    } const cases[] = {
        {TIMER_CLK_SRC_32M_DIV, 0, 1000, 16000},
        {TIMER_CLK_SRC_32M_DIV, 2, 1000, 5300},  // 53 per 10 us, truncated from 53.33
        {TIMER_CLK_SRC_32M_DIV, 9, 1000, 1600},
        {TIMER_CLK_SRC_32M_DIV, 0, 0, 4},
        {TIMER_CLK_SRC_32M_DIV, 160, 1000, 4},  // the rate truncates to 0
        {TIMER_CLK_SRC_32K_DIV, 0, 1000, 16},
        {TIMER_CLK_SRC_32K_DIV, 0, 100, 4},
        {TIMER_CLK_SRC_32K_DIV, 9, 1000000, 1600},
        {TIMER_CLK_SRC_32K, 0, 1000, 32},
        {TIMER_CLK_SRC_32K, 0, 31, 4},
        {2, 0, 1000, 4},  // no such source
        // Long periods: computed wide, saturated at the register's width.
        {TIMER_CLK_SRC_32M_DIV, 0, 26843545, 429496720},
        {TIMER_CLK_SRC_32M_DIV, 0, 26843546, 429496736},
        {TIMER_CLK_SRC_32M_DIV, 0, 300000000, 0xFFFFFFFF},
        {TIMER_CLK_SRC_32M_DIV, 0, 0xFFFFFFFF, 0xFFFFFFFF},
        {TIMER_CLK_SRC_32K, 0, 134217728, 4294967},
        {TIMER_CLK_SRC_32K_DIV, 0, 0xFFFFFFFF, 68719476},
    };
    std::uint8_t idx = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << int(c.src) << " divider " << int(c.div)
                                        << ", " << c.us << " us");
        // Rotates through the timers, so the conversion is also shown to use the clock settings of
        // the index it is given.
        idx = static_cast<std::uint8_t>((idx + 1) % TIMER_NUM);
        Timer_InitCfg_t cfg = {c.src, c.div, TIMER_MODE_CYCLE, 0};
        nw_timer_init(idx, &cfg);
        nw_timer_set_value(idx, c.us);
        EXPECT_EQ(reg(idx, kTlc), c.tlc);
        // The public conversion must agree with what was loaded, including the minimum and the
        // saturation.
        EXPECT_EQ(nw_timer_us_to_ticks(idx, c.us), c.tlc);
    }
}

TEST_F(TimerDriver, SetValueStopsTheTimerThenLoads) {
    Timer_InitCfg_t cfg = {TIMER_CLK_SRC_32M_DIV, TIMER_DIV_CLK_16MHzOr16K, TIMER_MODE_CYCLE, 0};
    nw_timer_init(TIMER1_IDX, &cfg);
    nw_timer_start(TIMER1_IDX);
    clear_trace();
    // The new load value is written only after the enable bit is cleared (0x3 to 0x2). The timer
    // stays stopped, so a caller has to start it again.
    nw_timer_set_value(TIMER1_IDX, 1000);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_TIMER1_CLK_CTL", 0x0},
                               {R, "TIMER1.TIMER_TCR", 0x3},
                               {W, "TIMER1.TIMER_TCR", 0x2},
                               {W, "TIMER1.TIMER_TLC", 16000}}));
}

TEST_F(TimerDriver, StartEnablesTheLineUnmasksAndEnables) {
    for (std::uint8_t idx = 0; idx < TIMER_NUM; ++idx) {
        SCOPED_TRACE(int(idx));
        const std::uint32_t tcr = kTimerBase + idx * kStride + kTcr;
        run_block(("TIMER" + std::to_string(idx)).c_str());
        poke(tcr, 0x6);  // interrupt masked, cycle mode, stopped
        clear_trace();
        nw_timer_start(idx);
        const std::string name = "TIMER" + std::to_string(idx) + ".TIMER_TCR";
        EXPECT_TRUE(TraceIs(chip, {{W, "NVIC_ISER", 1u << (5 + idx)},
                                   {R, name, 0x6},
                                   {W, name, 0x2},
                                   {R, name, 0x2},
                                   {W, name, 0x3}}));
    }
}

TEST_F(TimerDriver, StopClearsOnlyTheEnable) {
    run_block("TIMER3");
    // Enable and cycle mode are both set; the mode has to survive the stop.
    poke(kTimerBase + 3 * kStride + kTcr, 0x3);
    nw_timer_stop(TIMER3_IDX);
    EXPECT_TRUE(TraceIs(chip, {{R, "TIMER3.TIMER_TCR", 0x3}, {W, "TIMER3.TIMER_TCR", 0x2}}));
}

TEST_F(TimerDriver, HandlersClearTheInterruptAndCallTheirEntry) {
    timer_n_callback[0] = count_timer<0>;
    timer_n_callback[1] = count_timer<1>;
    timer_n_callback[2] = count_timer<2>;
    timer_n_callback[3] = count_timer<3>;
    void (*const handlers[TIMER_NUM])(void) = {TIMER0_Handler, TIMER1_Handler, TIMER2_Handler,
                                               TIMER3_Handler};
    for (int n = 0; n < TIMER_NUM; ++n) {
        SCOPED_TRACE(n);
        clear_trace();
        handlers[n]();
        // The read of TIMER_TIC is itself the acknowledgement, so no write is expected.
        EXPECT_TRUE(TraceIs(chip, {{R, "TIMER" + std::to_string(n) + ".TIMER_TIC", 0x0}}));
        EXPECT_EQ(g_timer_calls[n], 1);
        EXPECT_EQ(g_context, nullptr);
    }
}

TEST_F(TimerDriver, HandlerWithANullEntryStillClearsTheInterrupt) {
    // The acknowledging read must not depend on there being a callback, or the interrupt would
    // stay pending.
    timer_n_callback[2] = nullptr;
    TIMER2_Handler();
    EXPECT_TRUE(TraceIs(chip, {{R, "TIMER2.TIMER_TIC", 0x0}}));
}

TEST_F(TimerDriver, IndexBeyondTheTimersTouchesNothing) {
    Timer_InitCfg_t cfg = {TIMER_CLK_SRC_32M_DIV, TIMER_DIV_CLK_16MHzOr16K, TIMER_MODE_CYCLE, 0};
    // The first index past the end and the largest a byte can hold.
    for (std::uint8_t idx : {std::uint8_t{4}, std::uint8_t{255}}) {
        nw_timer_init(idx, &cfg);
        nw_timer_set_value(idx, 1000);
        nw_timer_start(idx);
        nw_timer_stop(idx);
        EXPECT_EQ(nw_timer_us_to_ticks(idx, 1000), TIMER_MIN_TLC_VAL);
    }
    // Covers the clock registers and the interrupt controller too, so init and start have to
    // reject the index before their first access. The conversion, having no error value, returns
    // the minimum load.
    EXPECT_TRUE(TraceIs(chip, {}));
}

}  // namespace
