// SysTick delays: the register sequence, the reload value, and the wait measured in virtual time on
// the SysTick model; the SysTick handler's call of the application's tick callback.
#include <gtest/gtest.h>

#include <memory>

#include "nw_drv_clock.h"
#include "nw_drv_systick.h"
#include "scripted_block.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

// Outlives a single test, so a test that counts ticks sets it to zero first.
int g_ticks = 0;

}  // namespace

// The application's tick callback, in place of the driver's weak empty one.
extern "C" void systick_callback(void) {
    ++g_ticks;
}

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::use_hfclk;
using nwtest::W;

class SysTickDelay : public nwtest::ChipFixture {
  protected:
    // At 32 MHz a microsecond is 32 counts; the fixed reload values in the tests below rest on
    // this.
    SysTickDelay() { use_hfclk(CLOCK_HFCLK_IN_32M); }
};

TEST_F(SysTickDelay, HandlerHandsEveryTickToTheCallback) {
    g_ticks = 0;
    SysTick_Handler();
    SysTick_Handler();
    EXPECT_EQ(g_ticks, 2);
    EXPECT_TRUE(TraceIs(chip, {}));  // nothing to acknowledge
}

// Zero needs its own exit in the driver: the reload formula, n * 32 - 32 + 1, would go below zero
// and wrap to a huge unsigned value.
TEST_F(SysTickDelay, ZeroTouchesNothing) {
    delay_us(0);
    delay_ms(0);
    EXPECT_TRUE(TraceIs(chip, {}));
}

TEST_F(SysTickDelay, ProgramsStopReloadClearStartThenPollsTheCountFlag) {
    delay_us(10);
    const auto &trace = chip.bus().trace().accesses();
    // Guards the iterator arithmetic below and makes sure that at least one poll follows the four
    // set-up writes.
    ASSERT_GT(trace.size(), 5u);
    std::vector<nwsim::BusAccess> head(trace.begin(), trace.begin() + 4);
    EXPECT_EQ(head[0].address, 0xE000E010u);
    EXPECT_EQ(head[0].value, 0u);
    EXPECT_EQ(head[1].address, 0xE000E014u);
    // 10 * 32 - 32 + 1 = 289.
    EXPECT_EQ(head[1].value, 289u);
    // Only the address matters, because a write of any value to the current-value register clears
    // the counter and the count flag. Without it the first poll could see a flag left from an
    // earlier wait.
    EXPECT_EQ(head[2].address, 0xE000E018u);
    EXPECT_EQ(head[3].address, 0xE000E010u);
    // 5 is the enable bit and the core clock as source; the tick interrupt, bit 1, stays off.
    EXPECT_EQ(head[3].value, 5u);
    for (std::size_t i = 4; i + 1 < trace.size(); ++i) {
        EXPECT_EQ(trace[i].value, 5u) << "poll " << i;
    }
    // Bit 16 is the count flag, and reading the register clears it, so just one read can show it.
    EXPECT_EQ(trace.back().value, 0x10005u) << "ends on the count flag";
    EXPECT_EQ(peek(0xE000E010), 5u);  // left running, interrupt off
}

TEST_F(SysTickDelay, WaitLastsTheRequestedTimeAtEveryCoreClock) {
    struct {
        std::uint32_t hfclk, unit;
    } const clocks[] = {{CLOCK_HFCLK_IN_16M, 16},
                        {CLOCK_HFCLK_IN_32M, 32},
                        {CLOCK_HFCLK_IN_64M, 64},
                        {CLOCK_HFCLK_IN_96M, 96}};
    for (const auto &c : clocks) {
        SCOPED_TRACE(c.hfclk);
        use_hfclk(c.hfclk);
        const nwsim::Cycles start = chip.time().now();
        delay_us(250);
        const nwsim::Cycles elapsed = chip.time().now() - start;
        // For example, at 16 MHz: 250 * 16 - 16 + 1 = 3985. A driver that kept the reload of an
        // earlier clock would fail here.
        EXPECT_EQ(peek(0xE000E014), 250 * c.unit - c.unit + 1);
        // (nus - 1) microseconds and two clocks, plus the cost of the register accesses.
        EXPECT_GE(elapsed, 249u * c.unit);
        EXPECT_LE(elapsed, 250u * c.unit + 40);
    }
}

TEST_F(SysTickDelay, OneMicrosecondIsAFewClocks) {
    const nwsim::Cycles start = chip.time().now();
    delay_us(1);
    // The + 1 in the formula matters most here: (1 - 1) * 32 + 1 = 1, while a reload of 0 would
    // keep SysTick from counting and the flag would not come.
    EXPECT_EQ(peek(0xE000E014), 1u);
    EXPECT_LT(chip.time().now() - start, 32u);
}

TEST_F(SysTickDelay, MillisecondsAreThousandMicrosecondWaits) {
    const nwsim::Cycles start = chip.time().now();
    delay_ms(3);
    const nwsim::Cycles elapsed = chip.time().now() - start;
    EXPECT_GE(elapsed, 3u * 999 * 32);
    EXPECT_LE(elapsed, 3u * 1000 * 32 + 200);
    int reloads = 0;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        if (a.write && a.address == 0xE000E014) {
            // One reload of 31969 per millisecond keeps long waits within the 24-bit reload
            // register, which at 32 MHz holds only about 524 ms.
            EXPECT_EQ(a.value, 1000u * 32 - 32 + 1);
            ++reloads;
        }
    }
    EXPECT_EQ(reloads, 3);
}

TEST_F(SysTickDelay, WaitEndsWhenSomethingElseStopsTheCounter) {
    auto &scs = script_block("SCS");
    // The third status read has the enable bit clear and no count flag. The wait has to end on
    // that too, since a stopped counter cannot raise the flag any more.
    scs.script(0x010, {5, 5, 4});
    delay_us(100);
    EXPECT_TRUE(TraceIs(chip, {{W, "SYST_CSR", 0},
                               {W, "SYST_RVR", 3169},
                               {W, "SYST_CVR", 0},
                               {W, "SYST_CSR", 5},
                               {R, "SYST_CSR", 5},
                               {R, "SYST_CSR", 5},
                               {R, "SYST_CSR", 4}}));
}

}  // namespace
