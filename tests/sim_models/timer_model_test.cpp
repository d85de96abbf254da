// The general and always-on timer models in virtual time: tick rates from the clock control,
// cycle and single modes, the read that acknowledges, the mask, and no counting without a clock.
#include <gtest/gtest.h>

#include "models/timer_model.h"
#include "nw_reg_aotimer.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_timer.h"
#include "nwsim/host.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;

constexpr std::uint32_t kTimerPclk = 1u << 3;     // CPR_CTLAPBCLKEN_GRCTL.timer_pclk_en
constexpr std::uint32_t kAoCommonPclk = 1u << 0;  // CPRAO_AON_CLKEN_GRCTL.timer_ao_pclk_en
constexpr std::uint32_t kAo0Pclk = 1u << 2;       // CPRAO_AON_CLKEN_GRCTL.timer0_ao_pclk_en

class TimerModelTest : public nwtest::ChipFixture {
  protected:
    TimerModelTest() {
        chip.clocks().hfclk = 32'000'000;
        CPR_CTLAPBCLKEN_GRCTL_REG = kTimerPclk << 16 | kTimerPclk;
    }
    nwsim::RegisterBank &bank(const char *name) { return chip.bank(name); }
    bool line(const char *name) { return chip.irq_line(bank(name).irq_line()); }
    Cycles now() { return chip.time().now(); }
    void advance_to(Cycles when) { chip.time().advance_to(when); }
    // Time such that the next register access happens at `when` (an access costs a few cycles).
    void access_at(Cycles when) { advance_to(when - nwsim::host::kAccessCycles); }

    // Timer `n` loaded with `ticks` and started; returns the cycle it started at.
    Cycles start(unsigned n, std::uint32_t clock_control, std::uint32_t ticks, bool cycle) {
        NW_REG32(CPR_TIMER0_CLK_CTL_ADDR + 4 * n) = clock_control;
        TIMER_TLC_REG(n) = ticks;
        TIMER_TCR_REG(n) = cycle ? TMS_BIT : 0;
        TIMER_TCR_REG(n) = (cycle ? TMS_BIT : 0) | TES_BIT;
        return now();
    }
};

TEST_F(TimerModelTest, OneMillisecondCycleTimerFiresEvery32000CyclesAt32MHz) {
    // 32 MHz clock divided by 2: 16000 ticks in 1 ms.
    const Cycles t0 = start(0, 0, 16000, true);
    for (int period = 1; period <= 3; ++period) {
        advance_to(t0 + 32000u * period - 1);
        EXPECT_FALSE(line("TIMER0")) << "period " << period;
        advance_to(t0 + 32000u * period);
        EXPECT_TRUE(line("TIMER0")) << "period " << period;
        EXPECT_EQ(TIMER_TIS_REG(0), 1u);
        EXPECT_EQ(TIMER_TIC_REG(0), 1u);  // the read acknowledges
        EXPECT_FALSE(line("TIMER0"));
        EXPECT_EQ(TIMER_TIS_REG(0), 0u);
    }
    // Half a period in, half the ticks are left.
    access_at(t0 + 3 * 32000u + 16000u);
    EXPECT_EQ(timer_tcv_get(0), 8000u);
}

TEST_F(TimerModelTest, SingleModeShotClearsTheEnableAndTheNextEnableShootsAgain) {
    const Cycles t0 = start(1, 0, 1000, false);
    advance_to(t0 + 2000);
    EXPECT_TRUE(line("TIMER1"));
    (void)timer_tic_get(1);
    advance_to(t0 + 100'000);
    EXPECT_FALSE(line("TIMER1"));
    EXPECT_EQ(TIMER_TIS_REG(1), 0u);
    EXPECT_EQ(TIMER_TCV_REG(1), 0u);
    EXPECT_EQ(TIMER_TCR_REG(1) & TES_BIT, 0u) << "the shot clears the enable";
    // Setting the enable again (read-modify-write, as a start does): one more shot.
    TIMER_TCR_REG(1) = TIMER_TCR_REG(1) | TES_BIT;
    const Cycles t1 = now();
    advance_to(t1 + 1999);
    EXPECT_FALSE(line("TIMER1"));
    advance_to(t1 + 2000);
    EXPECT_TRUE(line("TIMER1"));
}

TEST_F(TimerModelTest, TickRateFollowsTheClockSelectionAndDivider) {
    chip.clocks().set_lf_source(nwsim::LowFrequencySource::Crystal);
    const auto lf = [&](std::uint64_t periods) {
        return chip.clocks().lf_periods_to_cycles(periods);
    };
    struct {
        std::uint32_t clock_control;
        std::uint32_t ticks;
        Cycles cycles;
    } const cases[] = {
        {0x00000002u, 5300, 5300u * 6},  // 32 MHz / 6
        {0x00000009u, 100, 100u * 20},   // 32 MHz / 20
        {0x10000000u, 16, lf(16 * 2)},   // low frequency / 2
        {0x10000400u, 3, lf(3 * 10)},    // low frequency / 10
        {0x30000000u, 32, lf(32)},       // low frequency undivided
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clock_control);
        const Cycles t0 = start(2, c.clock_control, c.ticks, false);
        advance_to(t0 + c.cycles - 1);
        EXPECT_FALSE(line("TIMER2"));
        advance_to(t0 + c.cycles);
        EXPECT_TRUE(line("TIMER2"));
        (void)timer_tic_get(2);
        TIMER_TCR_REG(2) = 0;
    }
    // Source 2 has no clock: nothing counts.
    const Cycles t0 = start(2, 0x20000000u, 4, true);
    advance_to(t0 + 100'000'000);
    EXPECT_FALSE(line("TIMER2"));
}

TEST_F(TimerModelTest, MaskedExpiryLatchesStatusWithoutTheLine) {
    NW_REG32(CPR_TIMER0_CLK_CTL_ADDR + 12) = 0;
    TIMER_TLC_REG(3) = 100;
    TIMER_TCR_REG(3) = TIM_BIT | TES_BIT;
    advance_to(now() + 200);
    EXPECT_EQ(TIMER_TIS_REG(3), 1u);
    EXPECT_FALSE(line("TIMER3"));
    TIMER_TCR_REG(3) = TES_BIT;  // unmasked: the pending status shows
    EXPECT_TRUE(line("TIMER3"));
}

TEST_F(TimerModelTest, GatedTimerKeepsItsCountAndResumes) {
    const Cycles t0 = start(0, 0, 16000, true);
    access_at(t0 + 8000);
    CPR_CTLAPBCLKEN_GRCTL_REG = kTimerPclk << 16;  // bus clock off a quarter into the period
    advance_to(t0 + 10'000'000);
    EXPECT_FALSE(line("TIMER0"));
    EXPECT_EQ(TIMER_TCR_REG(0), 0u);  // gated: reads 0
    CPR_CTLAPBCLKEN_GRCTL_REG = kTimerPclk << 16 | kTimerPclk;
    const Cycles t1 = now();
    advance_to(t1 + 24000 - 1);
    EXPECT_FALSE(line("TIMER0"));
    advance_to(t1 + 24000);
    EXPECT_TRUE(line("TIMER0"));
}

TEST_F(TimerModelTest, AlwaysOnTimerCountsTheLowFrequencyClockOnlyWithItsClocks) {
    AOTIMER_TLC_REG(0) = 32;
    AOTIMER_TCR_REG(0) = TES_BIT;
    EXPECT_EQ(aotimer_tcr_get(0), 0u);  // no clock yet: the enable does not show
    CPRAO_AON_CLKEN_GRCTL_REG = (kAoCommonPclk | kAo0Pclk) << 16 | kAoCommonPclk | kAo0Pclk;
    AOTIMER_TLC_REG(0) = 32;
    AOTIMER_TCR_REG(0) = TMS_BIT | TES_BIT;
    const Cycles t0 = now();
    EXPECT_EQ(aotimer_tcr_get(0), TMS_BIT | TES_BIT);
    const Cycles period = chip.clocks().lf_periods_to_cycles(32);
    advance_to(t0 + period - 1);
    EXPECT_FALSE(line("AOTIMER0"));
    advance_to(t0 + period);
    EXPECT_TRUE(line("AOTIMER0"));
    EXPECT_EQ(AOTIMER_TIC_REG(0), 1u);
    EXPECT_FALSE(line("AOTIMER0"));
    advance_to(t0 + 2 * period);
    EXPECT_TRUE(line("AOTIMER0"));
}

}  // namespace
