// The watchdog model in virtual time: the time-out on the 32 kHz clock and on the bus clock, the
// restart key, the two response modes, which reset the mask asks for, and counting on the
// functional clock whatever the bus clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nw40xx_irq.h"
#include "nw_reg_cpr.h"
#include "nw_reg_wdt.h"
#include "nwsim/host.h"
#include "trace_expect.h"

namespace {

using nwsim::Cycles;
using nwsim::ResetScope;

constexpr Cycles kHz = 32'000'000;
// 2^16 periods of an exact 32000 Hz clock: 2.048 s.
constexpr Cycles kLfTimeOut = 65536ull * kHz / 32000;

struct Request {
    ResetScope scope;
    std::string cause;
};

class WdtModelTest : public nwtest::ChipFixture {
  protected:
    WdtModelTest() {
        chip.clocks().hfclk = kHz;
        chip.clocks().set_rc_offset_hz(0);
        chip.clocks().set_rc_code(8192);  // the RC at exactly 32000 Hz
        subscription_ = chip.on_reset_request([this](ResetScope scope, const char *cause) {
            requests.push_back({scope, cause});
        });
    }

    // Out of reset with its bus clock, counting on the 32 kHz clock or the bus clock; returns
    // the cycle the count started at.
    Cycles start(bool low_frequency, std::uint32_t top, bool interrupt_first,
                 std::uint32_t reset_mask = WDT_SYS_RSTN_MASK_BIT) {
        CPR_RSTCTL_CTLAPB_SW_REG = WDT_RSTN_BIT << 16 | WDT_RSTN_BIT;
        CPR_CTLAPBCLKEN_GRCTL_REG = WDT_PCLK_EN_BIT << 16 | WDT_PCLK_EN_BIT;
        CPR_RSTCTL_WDTRST_MASK_REG = reset_mask;
        CPR_LP_CTL_REG = WDT_TCLK_EN_BIT | (low_frequency ? WDT_PCLK_SEL_BIT : 0);
        WDT_TORR_REG = top;
        WDT_CR_REG = 0;
        WDT_CR_REG = (interrupt_first ? WDT_RMOD_BIT : 0) | WDT_EN_BIT;
        return now();
    }
    Cycles now() { return chip.time().now(); }
    void advance_to(Cycles when) { chip.time().advance_to(when); }
    bool line() { return chip.irq_line(WDT_IRQn); }

    std::vector<Request> requests;

  private:
    nwsim::Subscription subscription_;
};

TEST_F(WdtModelTest, ResetsAfter2To16PeriodsOf32kHzWithoutAKick) {
    const Cycles t0 = start(true, 0, false);
    advance_to(t0 + kLfTimeOut - 1);
    EXPECT_TRUE(requests.empty());
    advance_to(t0 + kLfTimeOut);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].scope, ResetScope::System);
    EXPECT_EQ(requests[0].cause, "watchdog");
}

TEST_F(WdtModelTest, NeverResetsWhileKickedAndOnlyTheKeyKicks) {
    const Cycles t0 = start(true, 0, false);
    for (Cycles second = 1; second <= 10; ++second) {
        advance_to(t0 + second * kHz);
        WDT_CRR_REG = CRR_RESTART;
    }
    EXPECT_TRUE(requests.empty());
    const Cycles kicked = now();
    advance_to(kicked + kHz);
    WDT_CRR_REG = CRR_RESTART + 1;  // not the key: the count goes on
    advance_to(kicked + kLfTimeOut + 1);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(WdtModelTest, OnTheBusClockARangeLasts2To17PlusKSystemCycles) {
    struct {
        std::uint64_t hfclk;
        std::uint32_t top;
    } const cases[] = {{32'000'000, 0}, {64'000'000, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hfclk << " Hz, range " << c.top);
        chip.reset();
        requests.clear();
        chip.clocks().hfclk = c.hfclk;
        const Cycles t0 = start(false, c.top, false, WDT_M0_RSTN_MASK_BIT);
        const Cycles time_out = Cycles{1} << (17 + c.top);
        advance_to(t0 + time_out / 2);
        // Half the count left, less the tick the read's own access takes.
        EXPECT_EQ(WDT_CCVR_REG, (1u << (15 + c.top)) - 2);
        advance_to(t0 + time_out - 1);
        EXPECT_TRUE(requests.empty());
        advance_to(t0 + time_out);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].scope, ResetScope::Core) << "wdt_m0_rstn_mask: the processor";
    }
}

TEST_F(WdtModelTest, ModeOneInterruptsFirstAndResetsAtTheNextTimeOutUnlessCleared) {
    const Cycles t0 = start(true, 0, true);
    advance_to(t0 + kLfTimeOut);
    EXPECT_TRUE(line());
    EXPECT_EQ(WDT_STAT_REG, 1u);
    EXPECT_TRUE(requests.empty());

    // Cleared: the next time-out interrupts again.
    EXPECT_EQ(WDT_ICR_REG, 1u);
    EXPECT_FALSE(line());
    advance_to(t0 + 2 * kLfTimeOut);
    EXPECT_TRUE(line());
    EXPECT_TRUE(requests.empty()) << "cleared in time: an interrupt again, no reset";

    // Left raised: the next time-out resets.
    advance_to(t0 + 3 * kLfTimeOut);
    EXPECT_EQ(requests.size(), 1u);

    // The restart key clears the interrupt too.
    WDT_CRR_REG = CRR_RESTART;
    EXPECT_FALSE(line());
}

TEST_F(WdtModelTest, CountsWithItsBusClockOffAndStopsWithoutItsOwnClock) {
    const Cycles t0 = start(true, 0, false);
    CPR_CTLAPBCLKEN_GRCTL_REG = WDT_PCLK_EN_BIT << 16;  // the bus-clocked driver's state
    WDT_CRR_REG = CRR_RESTART;                          // ignored: no bus clock
    advance_to(t0 + kLfTimeOut);
    ASSERT_EQ(requests.size(), 1u) << "counted on with the bus clock off";

    // The functional clock off holds the count; on again, it goes on from there.
    const Cycles t1 = start(true, 0, false);
    advance_to(t1 + kLfTimeOut / 2);
    CPR_LP_CTL_REG = WDT_PCLK_SEL_BIT;
    advance_to(t1 + 10 * kLfTimeOut);
    EXPECT_EQ(requests.size(), 1u);
    const Cycles resumed = now();
    CPR_LP_CTL_REG = WDT_TCLK_EN_BIT | WDT_PCLK_SEL_BIT;
    advance_to(resumed + kLfTimeOut / 2 + 100);
    EXPECT_EQ(requests.size(), 2u);

    // Disabled, or with no reset enabled in the mask, nothing resets.
    const Cycles t2 = start(true, 0, false, 0);
    advance_to(t2 + 3 * kLfTimeOut);
    WDT_CR_REG = 0;
    CPR_RSTCTL_WDTRST_MASK_REG = WDT_SYS_RSTN_MASK_BIT;
    advance_to(now() + 3 * kLfTimeOut);
    EXPECT_EQ(requests.size(), 2u);
}

}  // namespace
