// Always-on timers: set-up with the once-per-program common clock, period conversion, start with
// its read-back wait on line 27 + index, the interrupt routines, and indices beyond the two
// timers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "nw_drv_aotimer.h"
#include "timer_layout.h"
#include "trace_expect.h"

namespace {

using nwtest::kStride;
using nwtest::kTcr;
using nwtest::kTlc;
using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// Timer 0's registers start here and timer 1's lie `kStride` further on, which is why the tests
// add `kStride` for index 1.
constexpr std::uint32_t kAoTimerBase = 0x40002800;
constexpr std::uint32_t kClkenGrctl = 0x4000247C;
constexpr std::uint32_t kAonReg1 = 0x40002558;
constexpr std::uint32_t kCommonClockWrite = 0x00010000;  // write enable of timer_ao_pclk_en

// Global because the callbacks are plain functions that cannot reach the fixture; the fixture's
// constructor zeroes it.
int g_ao_calls[AOTIMER_NUM];

// Each index gives a separate function with its own counter, so a handler that calls the other
// timer's slot shows up in the counts.
template <int N>
void count_ao(void *) {
    ++g_ao_calls[N];
}

class AoTimerDriver : public nwtest::ChipFixture {
  protected:
    // The callback table belongs to the driver and outlives the fixture. It is saved here and put
    // back in the destructor, or a counter or null pointer set by one test would still be there in
    // the next.
    AoTimerDriver() {
        for (int n = 0; n < AOTIMER_NUM; ++n) {
            saved_[n] = aotimer_n_callback[n];
            g_ao_calls[n] = 0;
        }
    }
    ~AoTimerDriver() override {
        for (int n = 0; n < AOTIMER_NUM; ++n) {
            aotimer_n_callback[n] = saved_[n];
        }
    }
    int common_clock_writes() {
        int writes = 0;
        for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
            // Looks at the write-enable bit in the upper half and not at bit 0: the per-timer
            // writes carry bit 0 along in their value, as 0x0004000D does, without meaning to
            // change it.
            writes += a.write && a.address == kClkenGrctl && (a.value & kCommonClockWrite) != 0;
        }
        return writes;
    }

  private:
    aotimer_handler_callback saved_[AOTIMER_NUM];
};

TEST_F(AoTimerDriver, InitSwitchesOnBothTimersAndLeavesTheTimerStoppedAndClear) {
    AOTimer_InitCfg_t cfg = {AOTIMER_MODE_SINGLE};
    // Uses up the once-per-program switch-on, so the trace below is the same whether this test
    // runs alone or after others.
    nw_aotimer_init(AOTIMER0_IDX, &cfg);  // the common clock is on from here on
    poke(kClkenGrctl, 0xD);
    // Timer 1 is left running, so that the init has an enable bit to clear.
    poke(kAoTimerBase + kStride + kTcr, 0x1);
    clear_trace();
    cfg.aotimer_mode = AOTIMER_MODE_CYCLE;
    nw_aotimer_init(AOTIMER1_IDX, &cfg);
    // The upper half of a clock write selects the bits that change: 0x0004 selects bit 2 and
    // 0x0008 bit 3. Both timers get their clock although only timer 1 is set up. The enable is
    // cleared first, then the mode bit is set in a second step, and the read of AOTIMER_TIC at the
    // end drops a pending interrupt.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPRAO_AON_CLKEN_GRCTL", 0xD},
                               {W, "CPRAO_AON_CLKEN_GRCTL", 0x0004000D},
                               {R, "CPRAO_AON_CLKEN_GRCTL", 0xD},
                               {W, "CPRAO_AON_CLKEN_GRCTL", 0x0008000D},
                               {R, "CPR_LP_CTL", 0x4},
                               {W, "CPR_LP_CTL", 0x4},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x1},
                               {W, "AOTIMER1.AOTIMER_TCR", 0x0},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x0},
                               {W, "AOTIMER1.AOTIMER_TCR", 0x2},
                               {R, "AOTIMER1.AOTIMER_TIC", 0x0}}));
}

// The flag lives as long as the program: the check runs in a fresh process.
TEST_F(AoTimerDriver, CommonClockIsSwitchedOnByTheFirstInitOnly) {
    // The threadsafe style starts the test program again for the child, so the driver's flag is
    // unset there. A plain fork would inherit the flag as earlier tests left it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The verdict travels in the exit code, as failed expectations inside the child would not
    // count in the parent. The first init must write the common clock once and leave bits 0, 2 and
    // 3 set (0xD); after that, neither timer's init may write it again.
    EXPECT_EXIT(
        {
            AOTimer_InitCfg_t cfg = {AOTIMER_MODE_CYCLE};
            nw_aotimer_init(AOTIMER1_IDX, &cfg);
            const bool first = common_clock_writes() == 1 && (peek(kClkenGrctl) & 0xD) == 0xD;
            clear_trace();
            nw_aotimer_init(AOTIMER0_IDX, &cfg);
            nw_aotimer_init(AOTIMER1_IDX, &cfg);
            std::exit(first && common_clock_writes() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(AoTimerDriver, PeriodLoadsThirtyTwoTicksPerMillisecond) {
    // Ticks are us * 32 / 1000, rounded down, but at least 4: 124 us gives 3.97, cut to 3 and
    // raised to 4, and 125 us gives exactly 4. 134217728 * 32 is 2^32, which a 32-bit product
    // would turn into 0.
    struct {
        std::uint32_t us, tlc;
    } const cases[] = {
        {1000, 32},
        {124, 4},
        {125, 4},
        {0, 4},
        {1000000, 32000},
        {134217727, 4294967},  // the longest period a 32-bit product converts
        {134217728, 4294967},  // beyond it, still right
        {0xFFFFFFFF, 137438953},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.us);
        EXPECT_EQ(nw_aotimer_us_to_ticks(c.us), c.tlc);
    }
    run_block("AOTIMER0");
    poke(kAoTimerBase + kTcr, 0x3);
    nw_aotimer_set_value(AOTIMER0_IDX, 1000);
    // Loading a period clears the enable bit and leaves the mode bit (0x3 to 0x2), so the timer
    // stands still afterwards until `nw_aotimer_start` is called.
    EXPECT_TRUE(TraceIs(chip, {{R, "AOTIMER0.AOTIMER_TCR", 0x3},
                               {W, "AOTIMER0.AOTIMER_TCR", 0x2},
                               {W, "AOTIMER0.AOTIMER_TLC", 32}}));
}

TEST_F(AoTimerDriver, StartEnablesLine27PlusIndexAndWaitsForTheEnableToReadBack) {
    auto &block = script_block("AOTIMER1");
    // TIM cleared, TES set, then the enable shows only on the third poll.
    block.script(kTcr, {0x6, 0x2, 0x2, 0x2, 0x3});
    nw_aotimer_start(AOTIMER1_IDX);
    EXPECT_TRUE(TraceIs(chip, {{W, "NVIC_ISER", 1u << 28},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x6},
                               {W, "AOTIMER1.AOTIMER_TCR", 0x2},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x2},
                               {W, "AOTIMER1.AOTIMER_TCR", 0x3},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x2},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x2},
                               {R, "AOTIMER1.AOTIMER_TCR", 0x3}}));
    run_block("AOTIMER0");
    clear_trace();
    nw_aotimer_start(AOTIMER0_IDX);
    ASSERT_FALSE(chip.bus().trace().accesses().empty());
    // Only the first access is checked, since the interrupt line is what differs for timer 0: 27 +
    // 0.
    EXPECT_EQ(chip.bus().trace().accesses().front().value, 1u << 27);
}

TEST_F(AoTimerDriver, StopClearsOnlyTheEnable) {
    run_block("AOTIMER1");
    poke(kAoTimerBase + kStride + kTcr, 0x3);
    nw_aotimer_stop(AOTIMER1_IDX);
    EXPECT_TRUE(
        TraceIs(chip, {{R, "AOTIMER1.AOTIMER_TCR", 0x3}, {W, "AOTIMER1.AOTIMER_TCR", 0x2}}));
}

TEST_F(AoTimerDriver, HandlersSwitchTheBusClockTo32MHzClearAndCallBack) {
    // Separate counters for the two slots, to catch handlers that are swapped.
    aotimer_n_callback[0] = count_ao<0>;
    aotimer_n_callback[1] = count_ao<1>;
    poke(kAonReg1, 0x0C480000);  // timer_ao_sleep_clksw and neighbours set
    AOTIMER1_Handler();
    // Only bit 19 goes (0x0C480000 to 0x0C400000) and the set bits beside it stay. The read of
    // AOTIMER_TIC clears the interrupt; without it the line would stay pending and the handler
    // would run again.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPRAO_AON_REG1", 0x0C480000},
                               {W, "CPRAO_AON_REG1", 0x0C400000},
                               {R, "AOTIMER1.AOTIMER_TIC", 0x0}}));
    AOTIMER0_Handler();
    EXPECT_EQ(g_ao_calls[0], 1);
    EXPECT_EQ(g_ao_calls[1], 1);
    EXPECT_EQ(peek(kAonReg1), 0x0C400000u);

    // With no callback set, the handler must skip the call and still do the clock switch and the
    // interrupt clear.
    aotimer_n_callback[0] = nullptr;
    clear_trace();
    AOTIMER0_Handler();
    EXPECT_TRUE(TraceIs(chip, {{R, "CPRAO_AON_REG1", 0x0C400000},
                               {W, "CPRAO_AON_REG1", 0x0C400000},
                               {R, "AOTIMER0.AOTIMER_TIC", 0x0}}));
}

TEST_F(AoTimerDriver, IndexBeyondTheTimersTouchesNothing) {
    AOTimer_InitCfg_t cfg = {AOTIMER_MODE_CYCLE};
    // 2 is the first index past the timers; taken as a register offset it would land outside both.
    nw_aotimer_init(2, &cfg);
    nw_aotimer_set_value(2, 1000);
    nw_aotimer_start(2);
    nw_aotimer_stop(2);
    EXPECT_TRUE(TraceIs(chip, {}));
    EXPECT_EQ(peek(kAoTimerBase + kTlc), 0u);
}

}  // namespace
