// Watchdog driver: set-up of both variants, start, the kicks with their bus-clock window, stop
// with the bus clock off, and the interrupt routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "nwsim/register_bank.h"
#include "nw_drv_wdt.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// The bus trace names registers as strings, but peek and poke take addresses, so the registers
// these tests preset or look up are listed here by address.
constexpr std::uint32_t kApbClkEn = 0x40000070;
constexpr std::uint32_t kWdtCr = 0x40004000, kWdtTorr = 0x40004004, kWdtCrr = 0x4000400C;
constexpr std::uint32_t kWdtStat = 0x40004010, kWdtIcr = 0x40004014;

class WatchdogDriver : public nwtest::ChipFixture {
  protected:
    WatchdogDriver() : ChipFixture(nwsim::ChipBuilder().with("WDT")) {}
    // Leaves the watchdog running in mode 1 with an empty trace. The start ends by switching the
    // bus clock off, which is why the traces of the kicks and of the stop open by reading the gate
    // register as 0x0.
    void init_bus_clocked(std::uint8_t reload) {
        WDT_InitCfg_t cfg = {reload, WDT_WORK_MODE1, WDT_WORK_32K};
        nw_wdt_init(&cfg);
        nw_wdt_start();
        clear_trace();
    }
};

TEST_F(WatchdogDriver, BusClockedInitResetsTheBlockAndSetsModeAndRange) {
    WDT_InitCfg_t cfg = {WDT_ReloadValue_0x1FFFFF, WDT_WORK_MODE1, WDT_WORK_32K};
    nw_wdt_init(&cfg);
    // The upper half of a gate or reset write selects which lower bits change: 0x00010001 sets bit
    // 0, 0x00040000 clears bit 2 and 0x00040004 sets it again, which makes the reset pulse. Bits
    // 11 and 12 of CPR_LP_CTL are set in two separate read-modify-writes. Range n stands for a
    // reload value of 2^(16+n) - 1, so 0x1FFFFF, which is 2^21 - 1, gives 5.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010001},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x00040000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x00040004},
                               {W, "CPR_RSTCTL_WDTRST_MASK", 2},
                               {R, "CPR_LP_CTL", 0x0},
                               {W, "CPR_LP_CTL", 0x800},
                               {R, "CPR_LP_CTL", 0x800},
                               {W, "CPR_LP_CTL", 0x1800},
                               {R, "WDT_CR", 0x0},
                               {W, "WDT_CR", 0x2},
                               {W, "WDT_TORR", 5}}));
}

// From reset every clock gate is off: the set-up switches the bus clock on, or the watchdog
// would take none of its writes and never run.
TEST_F(WatchdogDriver, External32kVariantRunsFromResetAndResetsTheSystem) {
    WDT_InitCfg_t cfg = {WDT_CLK_32K_RESET_MODE0_2048MS, WDT_WORK_MODE0, WDT_WORK_32K};
    nw_ext32k_wdt_init(&cfg);
    // The sequence is that of the bus-clocked set-up with three other values: reset mask 1 instead
    // of 2, mode bit 1 of WDT_CR left clear, and range 0.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010001},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x00040000},
                               {R, "CPR_RSTCTL_CTLAPB_SW", 0x0},
                               {W, "CPR_RSTCTL_CTLAPB_SW", 0x00040004},
                               {W, "CPR_RSTCTL_WDTRST_MASK", 1},
                               {R, "CPR_LP_CTL", 0x0},
                               {W, "CPR_LP_CTL", 0x800},
                               {R, "CPR_LP_CTL", 0x800},
                               {W, "CPR_LP_CTL", 0x1800},
                               {R, "WDT_CR", 0x0},
                               {W, "WDT_CR", 0x0},
                               {W, "WDT_TORR", 0}}));
    nw_ext32k_wdt_start();
    EXPECT_EQ(peek(kApbClkEn) & 1u, 1u) << "the bus clock stays on";

    std::vector<nwsim::ResetScope> resets;
    // The callback captures resets by reference. The vector is declared before the subscription,
    // so it is destroyed after it.
    auto subscription = chip.on_reset_request(
        [&](nwsim::ResetScope scope, const char *) { resets.push_back(scope); });
    // Range 0 counts 2^16 = 65536 periods of the low-frequency clock, which at 32 kHz is 2.048 s.
    const nwsim::Cycles timeout = chip.clocks().lf_periods_to_cycles(1u << 16);
    // The two advances bracket the time-out: the first stops at 7/8 of it, the second ends at 9/8.
    // That tolerates a small offset at the start and still leaves no room for a second time-out,
    // so exactly one reset is expected.
    chip.time().advance(timeout - timeout / 8);
    EXPECT_TRUE(resets.empty()) << "reset before the time-out";
    chip.time().advance(timeout / 4);
    EXPECT_EQ(resets, std::vector<nwsim::ResetScope>{nwsim::ResetScope::System});
}

TEST_F(WatchdogDriver, StartEnablesRestartsAndSwitchesTheBusClockOff) {
    run_block("WDT");
    // This is the value the mode 1 set-up leaves in WDT_CR. The start must keep bit 1 while it
    // adds its own bits.
    poke(kWdtCr, 0x2);
    nw_wdt_start();
    // Bit 2 and then bit 0 are set in separate read-modify-writes, 0x2 to 0x6 to 0x7, and the
    // restart key follows. The gate write has to come last, because the watchdog takes no writes
    // once its bus clock is off.
    EXPECT_TRUE(TraceIs(chip, {{R, "WDT_CR", 0x2},
                               {W, "WDT_CR", 0x6},
                               {R, "WDT_CR", 0x6},
                               {W, "WDT_CR", 0x7},
                               {W, "WDT_CRR", WDT_CRR_CRR_ENABLE},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x1},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010000}}));

    // The first start switched the gate off and left WDT_CR at 0x7, so both are put back before
    // the other variant runs.
    poke(kApbClkEn, 0x1);
    poke(kWdtCr, 0x2);
    clear_trace();
    nw_ext32k_wdt_start();
    // Five accesses are the seven above without the closing read and write of the gate register.
    EXPECT_EQ(chip.bus().trace().accesses().size(), 5u);
    EXPECT_EQ(peek(kWdtCr), 0x7u);
    EXPECT_EQ(peek(kApbClkEn), 0x1u) << "bus clock as it was";
}

TEST_F(WatchdogDriver, ReloadRestartsTheCounterWithTheConfiguredRange) {
    init_bus_clocked(WDT_ReloadValue_0x3FFFF);
    // A range that differs from the configured one shows that the kick writes the range kept from
    // the set-up, 2 for 0x3FFFF, and not whatever the register holds.
    poke(kWdtTorr, 0xF);
    nw_wdt_reload();
    // All watchdog accesses lie between the gate's on and off writes. Reading WDT_ICR clears the
    // interrupt, and the range is written before the restart key.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010001},
                               {R, "WDT_ICR", 0x0},
                               {W, "WDT_TORR", 2},
                               {W, "WDT_CRR", WDT_CRR_CRR_ENABLE},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x1},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010000}}));
}

TEST_F(WatchdogDriver, RefreshClearsTheInterruptAndKeepsTheRange) {
    init_bus_clocked(WDT_ReloadValue_0x3FFFF);
    poke(kWdtStat, 0x1);  // interrupt raised: the clear register reads it
    nw_wdt_refresh();
    // This is the reload sequence without the WDT_CRR write: the interrupt is cleared and the
    // range written again, but the counter runs on.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010001},
                               {R, "WDT_ICR", 0x1},
                               {W, "WDT_TORR", 2},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x1},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010000}}));
}

TEST_F(WatchdogDriver, StopSwitchesTheBusClockOnForItsWriteWhenItIsOff) {
    init_bus_clocked(WDT_ReloadValue_0xFFFF);
    nw_wdt_stop();
    // The first gate read finds the clock off; the second belongs to the read-modify-write that
    // switches it on. Only bit 0 of WDT_CR is cleared, 0x7 to 0x6, and the gate is then returned
    // to off.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010001},
                               {R, "WDT_CR", 0x7},
                               {W, "WDT_CR", 0x6},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x1},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00010000}}));

    // Stopped indeed: no time-out follows.
    int resets = 0;
    auto subscription = chip.on_reset_request([&](nwsim::ResetScope, const char *) { ++resets; });
    // Range 0 times out after 2^16 periods, so this covers ten time-outs of a watchdog that still
    // ran.
    chip.time().advance(10 * chip.clocks().lf_periods_to_cycles(1u << 16));
    EXPECT_EQ(resets, 0);

    // With the gate already on, the stop reads it once and leaves it alone, so three accesses
    // remain.
    poke(kApbClkEn, 0x1);
    poke(kWdtCr, 0x7);
    clear_trace();
    nw_wdt_stop();
    EXPECT_TRUE(
        TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x1}, {R, "WDT_CR", 0x7}, {W, "WDT_CR", 0x6}}));
}

TEST_F(WatchdogDriver, HandlerPrintsAndRefreshesWithoutRestarting) {
    init_bus_clocked(WDT_ReloadValue_0x7FFFF);
    testing::internal::CaptureStdout();
    WDT_Handler();
    WDT_Handler();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WDT_Handler\nWDT_Handler\n");
    // Two handler calls must leave no restart key in the trace, or the interrupt alone would keep
    // a hung program alive.
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        EXPECT_NE(a.address, kWdtCrr) << "the counter is not restarted";
    }
    // The bank is addressed by offset, here 0x04. Range 3 belongs to the configured 0x7FFFF.
    EXPECT_EQ(chip.bank("WDT").peek(kWdtTorr & 0xFF), 3u) << "range kept";
}

// The watchdog interrupt arrives the moment a foreground kick switches the bus clock on: it is
// taken there if interrupts are open, else right after the kick.
TEST_F(WatchdogDriver, HandlerCannotCutIntoAForegroundKick) {
    init_bus_clocked(WDT_ReloadValue_0xFFFF);
    bool pending = false, taken = false;
    // The watcher acts only when bit 0 of the gate is found set, and only for the first such
    // moment.
    auto subscription = chip.bank("CPR").watch(kApbClkEn & 0xFFF, [&](std::uint32_t) {
        if (taken || pending || (peek(kApbClkEn) & 1u) == 0) {
            return;
        }
        // Masked interrupts only hold the request back; it is delivered below, once the kick has
        // returned.
        if (chip.core().primask) {
            pending = true;
        } else {
            // Set before the call, so that gate writes made by the handler itself cannot enter it
            // a second time through this watcher.
            taken = true;
            WDT_Handler();
        }
    });
    testing::internal::CaptureStdout();
    nw_wdt_reload();
    // If the kick returned with interrupts still masked, the handler would not run and the output
    // check below would fail.
    if (pending && !chip.core().primask) {
        taken = true;
        WDT_Handler();
    }
    // One line of output means the handler ran exactly once, by whichever of the two ways.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WDT_Handler\n");

    // The restart key reached the watchdog while its bus clock was on.
    bool clock_on = false, kicked = false;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        // Replays the gate from the trace; only writes with mask bit 16 set can change bit 0. A
        // handler that cut in would end with its own 0x00010000, and the restart key of the
        // interrupted kick would then meet a clock that is off.
        if (a.write && a.address == kApbClkEn && (a.value & 0x00010000u) != 0) {
            clock_on = (a.value & 1u) != 0;
        }
        if (a.write && a.address == kWdtCrr) {
            EXPECT_TRUE(clock_on) << "restart key written with the bus clock off";
            kicked = true;
        }
    }
    // Without this check a trace with no restart key at all would pass the loop.
    EXPECT_TRUE(kicked);
}

}  // namespace
