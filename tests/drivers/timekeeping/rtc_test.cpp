// RTC driver: set-up words (limits, start time, match channel, tick interrupts) with fields cut to
// their widths, start/stop, the time read in one access, and the interrupt routine's order of
// callbacks, its null entries, the background RC measurement and what it acknowledges for the
// power keys and the RC calibrator that share its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nw_drv_calib.h"
#include "nw_drv_clock.h"
#include "nw_drv_rtc.h"
#include "nwsim/register_file.h"
#include "rtc_block_registers.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace {

using nwtest::kAllIntrAo;
using nwtest::kAoTimerCtl;
using nwtest::kFreqTimerVal;
using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

// Runs the RTC driver against a simulated chip and judges it by the bus accesses it makes and the
// register values it leaves. Registers are preset with poke, which adds nothing to the access
// trace, so an expected trace holds just the driver's own reads and writes, in order. The
// interrupt tests preset status registers, call RTC_Handler directly and then compare the trace
// and g_events, where the callbacks installed by the fixture log their names in call order. The
// callback table and that log are globals, so the fixture resets or restores them around each
// test.
constexpr std::uint32_t kCcvr = 0x40002000, kClr = 0x40002004, kCmrOne = 0x40002008;
constexpr std::uint32_t kCmrTwo = 0x4000200C, kCmrThree = 0x40002010, kIcr = 0x40002014;
constexpr std::uint32_t kIsrEoi = 0x40002018, kWvr = 0x4000201C, kWlr = 0x40002020;
// The minute and second limits sit 4 and 8 bytes below this one and are addressed relative to it.
constexpr std::uint32_t kHourLimit = 0x40002030;
constexpr std::uint32_t kPwrkeyCtrl0 = 0x4000205C, kPwrkeyCtrl1 = 0x40002060;
constexpr std::uint32_t kPwrkeyCtrl2 = 0x40002064;
constexpr std::uint32_t kRccalInten = 0x40002098, kRccalIntsta = 0x4000209C;

// Global because the callbacks take no argument through which a test could hand them a log. A test
// that runs the handler for several cases must clear it between them.
std::vector<std::string> g_events;

// Callback table entries that record their event's name.
constexpr const char *kEvents[] = {"T1", "T2", "T3", "Sec", "Min", "Hour", "Day"};
// The callback table holds plain function pointers, so the event has to be compiled into a
// separate function for each entry. Event indexes kEvents: record<3> logs "Sec".
template <int Event>
uint8_t record() {
    g_events.push_back(kEvents[Event]);
    return 0;
}

// Baseline that the tests alter field by field. The interrupt and match enables stay zero from the
// empty initialiser, so a test gets just those it switches on.
RTC_InitCfg_t config() {
    RTC_InitCfg_t cfg = {};
    // Runs from the second upwards (second, minute, hour, weekday, day), while DateLimit starts
    // with the hour.
    cfg.Date = {59, 59, 23, 6, 0};
    cfg.DateLimit = {23, 59, 59};
    // Packs into the compare word 0x44778F that the match cases expect: 15 | 30 << 6 | 7 << 12 |
    // 0x22 << 17, where 0x22 is the combined weekday mask.
    cfg.MatchTime = {RTC_MATCH_T2, 15, 30, 7, RTC_MATCH_MONDAY | RTC_MATCH_FRIDAY};
    return cfg;
}

// Gives each test a full table of recording callbacks and an empty log. The driver's own table is
// copied before it is overwritten and put back in the destructor, so a failed assertion cannot
// leak the recorders into later tests.
class RtcDriver : public nwtest::ChipFixture {
  protected:
    RtcDriver() : saved_(RTC_Intr_cb) {
        nwtest::use_hfclk(CLOCK_HFCLK_IN_32M);
        // The first entry is left null; the recorders then follow in the order of kEvents, which
        // is what ties each index to its event.
        RTC_Intr_cb = {nullptr,   record<0>, record<1>, record<2>,
                       record<3>, record<4>, record<5>, record<6>};
        g_events.clear();
    }
    ~RtcDriver() override { RTC_Intr_cb = saved_; }

    // Filters the trace down to the values written to one address, in order, for tests where the
    // surrounding traffic does not matter.
    std::vector<std::uint32_t> writes_to(std::uint32_t address) {
        std::vector<std::uint32_t> values;
        for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
            if (a.write && a.address == address) {
                values.push_back(a.value);
            }
        }
        return values;
    }

  private:
    RTC_Intr_Cb_t saved_;
};

// The order matters here: the clocks come on before the first RTC access, and RTC_ICR is zeroed so
// the counter is stopped while limits and start time change. The start time is built up in RTC_CLR
// one field at a time: day 0, then hour 23 (0x17000), minute 59 (0x17EC0) and second 59 (0x17EFB).
TEST_F(RtcDriver, InitClocksStopsAndLoadsLimitsAndStartTime) {
    RTC_InitCfg_t cfg = config();
    nw_rtc_init(&cfg);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00020002},
                               {R, "CPRAO_AON_CLKEN_GRCTL", 0x0},
                               {W, "CPRAO_AON_CLKEN_GRCTL", 0x00020002},
                               {W, "RTC_ICR", 0x0},
                               {W, "RTC_RAW_LIMIT", 32000},
                               {W, "RTC_HOUR_LIMIT", 23},
                               {W, "RTC_MINUTE_LIMIT", 59},
                               {W, "RTC_SECOND_LIMIT", 59},
                               {R, "RTC_CLR", 0x0},
                               {W, "RTC_CLR", 0x0},
                               {R, "RTC_CLR", 0x0},
                               {W, "RTC_CLR", 0x17000},
                               {R, "RTC_CLR", 0x17000},
                               {W, "RTC_CLR", 0x17EC0},
                               {R, "RTC_CLR", 0x17EC0},
                               {W, "RTC_CLR", 0x17EFB},
                               {W, "RTC_WLR", 6}}));
}

TEST_F(RtcDriver, SecondLengthFollowsTheLowFrequencyClock) {
    CLOCK_InitCfg_t clocks = {CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_32M, CLOCK_LFCLK_SRC_XTAL,
                              CLOCK_LFCLK_IN_32768, 0};
    // Has to come before nw_rtc_init, which loads the ticks per second from the clock configured
    // at that moment: 32768 here, against 32000 in the test above.
    nw_clock_init_cfg(&clocks);
    RTC_InitCfg_t cfg = config();
    nw_rtc_init(&cfg);
    EXPECT_EQ(peek(0x40002024), 32768u);
}

TEST_F(RtcDriver, InitEnablesTheChosenInterruptsAndMatchChannel) {
    struct {
        const char *what;
        bool sec, min, hour, day, match;
        std::uint8_t ch;
        std::uint32_t icr, cmr_one, cmr_two, cmr_three;
    } const cases[] = {
        {"none", false, false, false, false, false, RTC_MATCH_T2, 0x00, 0, 0, 0},
        {"second", true, false, false, false, false, RTC_MATCH_T2, 0x08, 0, 0, 0},
        {"minute", false, true, false, false, false, RTC_MATCH_T2, 0x04, 0, 0, 0},
        {"hour and day", false, false, true, true, false, RTC_MATCH_T2, 0x03, 0, 0, 0},
        {"match T1", false, false, false, false, true, RTC_MATCH_T1, 0x20, 0x44778F, 0, 0},
        {"match T2", false, false, false, false, true, RTC_MATCH_T2, 0x10, 0, 0x44778F, 0},
        {"match T3 and second", true, false, false, false, true, RTC_MATCH_T3, 0x48, 0, 0,
         0x44778F},
        {"match on no channel", false, false, false, false, true, 0, 0x00, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Sets every interrupt bit and the counter enable (0x100) beforehand, so a case passes
        // only if init drops what was left over instead of adding to it.
        poke(kIcr, 0x1FF);
        poke(kCmrOne, 0);
        poke(kCmrTwo, 0);
        poke(kCmrThree, 0);
        // The match time is filled in for all cases, so a compare register that stays 0 shows that
        // the enable or the channel, not the data, kept it unwritten.
        RTC_InitCfg_t cfg = config();
        cfg.SecIT_Enable = c.sec;
        cfg.MinIT_Enable = c.min;
        cfg.HourIT_Enable = c.hour;
        cfg.DayIT_Enable = c.day;
        cfg.MatchTimeEnable = c.match;
        cfg.MatchTime.ch = c.ch;
        nw_rtc_init(&cfg);
        EXPECT_EQ(peek(kIcr), c.icr) << "counter stopped, only these interrupts";
        EXPECT_EQ(peek(kCmrOne), c.cmr_one);
        EXPECT_EQ(peek(kCmrTwo), c.cmr_two);
        EXPECT_EQ(peek(kCmrThree), c.cmr_three);
    }
}

TEST_F(RtcDriver, OutOfRangeValuesAreCutToTheirFields) {
    RTC_InitCfg_t cfg = config();
    cfg.Date = {70, 64, 32, 9, 0x8001};  // each one bit beyond its field
    cfg.DateLimit = {40, 64, 65};
    cfg.MatchTime = {RTC_MATCH_T1, 64, 65, 33, 0x81};
    cfg.MatchTimeEnable = true;
    nw_rtc_init(&cfg);
    // Second 70 keeps 6 bits and becomes 6, minute 64 and hour 32 become 0, and day 0x8001 keeps
    // 15 bits and becomes 1. An uncut hour 32 would be 1 << 17, the lowest day bit.
    EXPECT_EQ(peek(kClr), (1u << 17) | 6u) << "hour 32 must not reach the day field";
    // Weekday 9 keeps 3 bits. The limits below are cut likewise: hour 40 to 8, minute 64 to 0,
    // second 65 to 1.
    EXPECT_EQ(peek(kWlr), 1u);
    EXPECT_EQ(peek(kHourLimit), 8u);
    EXPECT_EQ(peek(kHourLimit - 4), 0u);
    EXPECT_EQ(peek(kHourLimit - 8), 1u);
    EXPECT_EQ(peek(kCmrOne), (1u << 17) | (1u << 12) | (1u << 6))
        << "weekday mask 0x81 cut to 7 bits";
}

TEST_F(RtcDriver, StartAndStopChangeOnlyTheCounterEnable) {
    run_block("RTC");
    // Two interrupt enables (T1 and second) are set so that the read-modify-write of bit 0x100 can
    // be seen to preserve them.
    poke(kIcr, 0x28);
    nw_rtc_start();
    nw_rtc_stop();
    EXPECT_TRUE(TraceIs(chip, {{R, "RTC_ICR", 0x28},
                               {W, "RTC_ICR", 0x128},
                               {R, "RTC_ICR", 0x128},
                               {W, "RTC_ICR", 0x28}}));
}

TEST_F(RtcDriver, TimeIsTakenFromOneReadOfTheCounter) {
    // The counter rolls from day 0 23:59:59 to day 1 00:00:00 between two reads.
    auto &rtc = script_block("RTC");
    // Successive reads return successive values. A driver that read the counter once per field
    // would mix the two times, for example day 1 with hour 23. Script offsets are relative to the
    // block's base.
    rtc.script(kCcvr - 0x40002000, {(23u << 12) | (59u << 6) | 59u, 1u << 17});
    rtc.script(kWvr - 0x40002000, {6});
    Rtc_DateTypeDef_t date = {};
    nw_rtc_date_get(&date);
    EXPECT_EQ(date.Day, 0);
    EXPECT_EQ(date.Hour, 23);
    EXPECT_EQ(date.Min, 59);
    EXPECT_EQ(date.Sec, 59);
    EXPECT_EQ(date.Week, 6);
    EXPECT_TRUE(TraceIs(chip, {{R, "RTC_CCVR", 0x17EFB}, {R, "RTC_WVR", 6}}));

    // Consumes the second scripted value, which proves that the first call used up exactly one
    // read.
    nw_rtc_date_get(&date);
    EXPECT_EQ(date.Day, 1);
    EXPECT_EQ(date.Hour, 0);
    EXPECT_EQ(date.Sec, 0);
}

TEST_F(RtcDriver, DayFieldUsesAllFifteenBits) {
    run_block("RTC");
    // The day starts at bit 17, so 0xFFFE0000 fills all of its 15 bits, including the top bit of
    // the word, and must come back as 0x7FFF without a sign or a lost bit.
    poke(kCcvr, 0xFFFE0000u | (5u << 12) | (4u << 6) | 3u);
    Rtc_DateTypeDef_t date = {};
    nw_rtc_date_get(&date);
    EXPECT_EQ(date.Day, 0x7FFF);
    EXPECT_EQ(date.Hour, 5);
    EXPECT_EQ(date.Min, 4);
    EXPECT_EQ(date.Sec, 3);
}

// Status bits are 0x20, 0x10 and 0x40 for T1, T2 and T3, 0x08 for the second and 0x04 for the
// minute. The calls follow a fixed order rather than bit order: 0x50 gives T2 before T3, and 0x0C
// gives the minute before the second.
TEST_F(RtcDriver, HandlerClearsWhatItSawAndCallsMatchesFirstThenLongerTicks) {
    run_block("RTC");
    struct {
        std::uint32_t status;
        std::vector<std::string> calls;
    } const cases[] = {
        {0x0C, {"Min", "Sec"}},
        {0x28, {"T1", "Sec"}},
        {0x7F, {"T1", "T2", "T3", "Day", "Hour", "Min", "Sec"}},
        {0x50, {"T2", "T3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        g_events.clear();
        poke(kIsrEoi, c.status);
        clear_trace();
        RTC_Handler();
        EXPECT_EQ(g_events, c.calls);
        // The other users of the line are looked at before the RTC's own status. That status is
        // read once and the same value written back, so an event arriving in between is not
        // acknowledged unseen.
        EXPECT_TRUE(TraceIs(chip, {{R, "RTC_PWRKEY_CTRL2", 0x0},
                                   {R, "RTC_RCCAL_INTEN", 0x0},
                                   {R, "RTC_ALL_INTR_AO", 0x0},
                                   {R, "RTC_ISR_EOI", c.status},
                                   {W, "RTC_ISR_EOI", c.status}}));
    }
}

TEST_F(RtcDriver, HandlerSkipsNullEntriesAndWithNoStatusDoesNothingMore) {
    run_block("RTC");
    RTC_Intr_cb.Sec_Callback = nullptr;
    RTC_Intr_cb.T1_CMR_Callback = nullptr;
    // T1, second and minute together: the two null entries must be passed over without stopping
    // the minute callback between them.
    poke(kIsrEoi, 0x2C);
    RTC_Handler();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Min"}));

    // With a zero status the trace ends at the read, with no acknowledging write.
    poke(kIsrEoi, 0);
    clear_trace();
    RTC_Handler();
    EXPECT_TRUE(TraceIs(chip, {{R, "RTC_PWRKEY_CTRL2", 0x0},
                               {R, "RTC_RCCAL_INTEN", 0x0},
                               {R, "RTC_ALL_INTR_AO", 0x0},
                               {R, "RTC_ISR_EOI", 0x0}}));
}

TEST_F(RtcDriver, HandlerFinishesTheBackgroundMeasurementWithoutTableCallbacks) {
    run_block("RTC");
    // Presets a finished measurement for the start call. Its outcome pins the adjustment code to
    // 0, so the result expected later does not depend on earlier tests.
    poke(kAllIntrAo, 0x20);
    poke(kFreqTimerVal, 1);
    nw_rc32k_soft_calib_start();  // far too fast: the adjustment code goes to 0
    poke(kAoTimerCtl, 0x60040);   // frequency timer and ao timer enabled, 64 cycles
    // The frequency is cycles times reference over count: 64 * 16000000 / 34000 is about 30117.
    poke(kFreqTimerVal, 34000);   // 30117 Hz against 16 MHz: two steps up at most
    poke(kAllIntrAo, 0x20);       // and finished
    clear_trace();
    RTC_Handler();
    EXPECT_TRUE(g_events.empty());
    // The handler stops the timer before using its count, then loads the new code with the
    // calibrator disabled around the write. The low digit 2 of 0x1FFF4002 is the code two steps
    // above 0. RTC_ISR_EOI is still read afterwards, so ordinary events are not lost to the
    // measurement.
    EXPECT_TRUE(TraceIs(chip, {{R, "RTC_PWRKEY_CTRL2", 0x0},
                               {R, "RTC_RCCAL_INTEN", 0x0},
                               {R, "RTC_ALL_INTR_AO", 0x20},
                               {R, "RTC_AO_TIMER_CTL", 0x60040},
                               {W, "RTC_AO_TIMER_CTL", 0x70040},
                               {R, "RTC_AO_TIMER_CTL", 0x70040},
                               {W, "RTC_AO_TIMER_CTL", 0x50040},
                               {R, "RTC_FREQ_32K_TIMER_VAL", 34000},
                               {R, "RTC_AO_TIMER_CTL", 0x50040},
                               {W, "RTC_AO_TIMER_CTL", 0x50040},
                               {W, "RTC_AO_TIMER_CTL", 0x0},
                               {W, "RTC_RCCAL_EN", 0},
                               {W, "RTC_RCCAL_ADJ_CFG", 0x1FFF4002},
                               {W, "RTC_RCCAL_EN", 1},
                               {R, "RTC_ISR_EOI", 0x0}}));
}

TEST_F(RtcDriver, HandlerAcknowledgesALatchedPowerKeyKeepingItArmed) {
    chip.install("RTC", std::make_unique<nwsim::RegisterFile>(0x40002000, 0x400));
    script_block("GPIO").script(0x40, {1u << 6});  // GPIO_EXT_PORT(0): pin 6 pressed
    poke(kPwrkeyCtrl1, 1u << 6);                   // pin 6 enabled, waking on the high level
    poke(kPwrkeyCtrl2, 0x80000001);                // armed and latched
    // A second tick is pending as well, to show that handling the key does not swallow the RTC's
    // own events.
    poke(kIsrEoi, 0x08);
    RTC_Handler();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Sec"}));
    EXPECT_EQ(writes_to(kPwrkeyCtrl0), (std::vector<std::uint32_t>{1u << 6}))
        << "the held key waits for its release";
    EXPECT_EQ(writes_to(kPwrkeyCtrl2), (std::vector<std::uint32_t>{0x80000001}))
        << "latch cleared with the detection still armed";
}

// The calibrator's events share the line: those whose interrupt is enabled are acknowledged (or
// the handler would be entered again at once), the others are left to the search that polls them.
TEST_F(RtcDriver, HandlerAcknowledgesOnlyEnabledCalibratorEvents) {
    run_block("RTC");
    struct {
        // What is left is the status without its enabled bits: enabled 1 with status 3 clears bit
        // 0 and leaves 2.
        std::uint32_t inten, status, left;
    } const cases[] = {{0, 3, 3}, {1, 1, 0}, {1, 3, 2}, {2, 3, 1}, {3, 3, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.inten << ", status " << c.status);
        poke(kRccalInten, c.inten);
        poke(kRccalIntsta, c.status);
        RTC_Handler();
        EXPECT_EQ(peek(kRccalIntsta), c.left);
        EXPECT_TRUE(g_events.empty());
    }
}

}  // namespace
