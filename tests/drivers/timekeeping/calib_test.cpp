// RC 32 kHz calibration: the calibrator set-up words per system clock, the frequency formula and
// band, the hardware search (steps, hand-over, bounds), the software paths (measurement traffic,
// corrections, bounds) and the adjustment code kept within 0..0x3FFF.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nw_drv_calib.h"
#include "nw_drv_clock.h"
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
using nwtest::use_hfclk;
using nwtest::W;

// `peek` and `poke` take full addresses, while scripts take offsets from this base, so INTSTA
// appears below both as 0x4000209C and as 0x9C.
constexpr std::uint32_t kRtcBase = 0x40002000, kRtcSize = 0x400;
constexpr std::uint32_t kLfcfg = 0x40002074;
constexpr std::uint32_t kHfcfg = 0x40002078;
constexpr std::uint32_t kAdjCfg = 0x40002084;
constexpr std::uint32_t kHfcntVal = 0x4000208C;
constexpr std::uint32_t kIntsta = 0x4000209C;
constexpr std::uint32_t kInten = 0x40002098;
constexpr std::uint32_t kRtcIntstaOffset = 0x9C, kRtcHfcntOffset = 0x8C;

// The adjustment word holds an offset in its upper half, bit 14 for the forced code and the code
// itself in bits 0 to 13. `kForced | code` is thus the whole word the driver writes in software
// mode.
constexpr std::uint32_t kForced = 0x1FFF4000;  // offset 0x1FFF, software-forced code
// Window counts against a 16 MHz reference (window of 25000 expected counts).
constexpr std::uint32_t kLow = 0x80000258;   // 25600 counts: 31250 Hz
// The count word is a difference from the expected 25000. With bit 31 set the low bits are added
// (0x258 = 600, so 25600), without it they are subtracted. The window is 50 RC cycles: 50 *
// 16000000 / 25600 = 31250 Hz.
constexpr std::uint32_t kHigh = 0x00000000;  // 25000 counts: 32000 Hz
// 0x64 = 100 extra counts: 50 * 16000000 / 25100 = 31872 Hz, inside the good band.
constexpr std::uint32_t kGood = 0x80000064;  // 25100 counts: 31872 Hz

// A trace of the accesses from the first one that matches.
template <typename Match>
nwsim::Trace trace_from(nwsim::Chip &chip, Match match) {
    // Lets a test skip the set-up traffic and compare only what follows a known access. With no
    // match the result is empty, and a comparison with a non-empty list fails.
    nwsim::Trace tail;
    bool on = false;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        on = on || match(a);
        if (on) {
            tail.record(a);
        }
    }
    return tail;
}

// The values come in the order written, so a test can use `front()` for the set-up's write,
// `back()` for the last one and `size()` for the number of corrections.
std::vector<std::uint32_t> writes_to(nwsim::Chip &chip, std::uint32_t address) {
    std::vector<std::uint32_t> values;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        if (a.write && a.address == address) {
            values.push_back(a.value);
        }
    }
    return values;
}

// Counts polls: the time limits in the driver are numbers of status reads, so the tests compare
// this count with the limit.
int reads_of(nwsim::Chip &chip, std::uint32_t address) {
    int reads = 0;
    for (const nwsim::BusAccess &a : chip.bus().trace().accesses()) {
        reads += !a.write && a.address == address;
    }
    return reads;
}

class Calibration : public nwtest::ChipFixture {
  protected:
    // At 32 MHz the calibrator's reference is 16 MHz, which the counts in most tests here assume.
    // Tests for another clock switch after this.
    Calibration() { use_hfclk(CLOCK_HFCLK_IN_32M); }

    // Brings the shared adjustment code to `code` through one-shot corrections: a count of 1
    // measures far too fast (code 0), then a count that measures `code` steps too slow. Each
    // measurement is found finished with its count (the driver clears the event after each).
    void drive_code_to(std::uint32_t code) {
        run_block("RTC");
        // A one-shot measurement takes 32 RC cycles at 16 MHz, so the frequency is 512000000 /
        // count, and a code step is worth 1.56 Hz. For 19992 that is 25610 Hz, 6390 Hz too slow,
        // and 6390 / 1.56 = 4096 = 0x1000 steps up from code 0.
        struct {
            std::uint32_t code, count;
        } const counts[] = {{0, 1}, {19, 16015}, {0x1000, 19992}, {0x3FA0, 77682}};
        // Bit 5 is the end-of-measurement event. Set beforehand, it lets the first poll succeed;
        // it has to be set again for the second measurement.
        poke(kAllIntrAo, 0x20);
        poke(kFreqTimerVal, 1);
        // The code lives in the driver and keeps its value between tests. A count of 1 reads as
        // 512 MHz, so the correction runs into the lower limit and gives 0 from wherever the code
        // stood.
        nw_rc32k_soft_calib_start();
        // Only codes in this table can be reached. Another value would leave the code at 0 and
        // fail the assertion below, so a new start code needs its count added here.
        for (const auto &c : counts) {
            if (c.code == code && code != 0) {
                poke(kAllIntrAo, 0x20);
                poke(kFreqTimerVal, c.count);
                nw_rc32k_soft_calib_start();
            }
        }
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(peek(kAdjCfg), kForced | code);
        // The event is withdrawn, so a test that wants its measurement to end must set it itself.
        poke(kAllIntrAo, 0);
        clear_trace();
    }

    nwtest::ScriptedBlock &script_windows(std::initializer_list<std::uint32_t> status,
                                          std::initializer_list<std::uint32_t> counts) {
        // The last value of a script keeps being answered: a status of {1} reports the end of
        // every window, and {0} of none.
        auto &rtc = script_block("RTC");
        rtc.script(kRtcIntstaOffset, status);
        rtc.script(kRtcHfcntOffset, counts);
        return rtc;
    }

    // Drops the offset and the mode bits and leaves the 14-bit code.
    std::uint32_t code() { return peek(kAdjCfg) & 0x3FFF; }
};

TEST_F(Calibration, InitSetsUpTheCalibratorInSoftwareMode) {
    nw_rc32k_calib_init(0x1FFF);
    // Clocks come first, then the window and limits, then the code. The stale events are cleared
    // (INTSTA 3) before the interrupt is enabled, so an old one cannot raise it, and the
    // calibrator is switched on last. The upper halves of the clock words select the bits to
    // change: 0x00100010 sets bit 4 alone, and 0x000F0014 sets the low four bits to 4.
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTL_PCLK_GRCTL", 0x0},
                               {W, "CPR_CTL_PCLK_GRCTL", 0x00100010},
                               {R, "CPR_CTL_PCLK_GRCTL", 0x10},
                               {W, "CPR_CTL_PCLK_GRCTL", 0x000F0014},
                               {R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00020002},
                               {R, "CPRAO_AON_CLKEN_GRCTL", 0x0},
                               {W, "CPRAO_AON_CLKEN_GRCTL", 0x00020002},
                               {W, "RTC_RCCAL_LFCFG", 0x00100031},
                               {W, "RTC_RCCAL_HFCFG", 25000},
                               {W, "RTC_RCCAL_LIM1", 3},
                               {W, "RTC_RCCAL_LIM2", 13},
                               {W, "RTC_RCCAL_ADJ_STEP", 0x1404},
                               {W, "RTC_RCCAL_ADJ_VAL", 0x1FFF},
                               {W, "RTC_RCCAL_ADJ_CFG", 0x1FFF5FFF},
                               {W, "RTC_RCCAL_INTSTA", 3},
                               {W, "RTC_RCCAL_INTEN", 1},
                               {W, "RTC_RCCAL_EN", 1}}));
}

TEST_F(Calibration, InitFollowsTheSystemClock) {
    // 16, 32 and 64 MHz give a 16 MHz reference, 48 and 96 MHz a 24 MHz one. The expected count
    // for 50 cycles at 32000 Hz follows from it: 50 * 24000000 / 32000 = 37500. At 128 MHz there
    // is no set-up, so the lists are empty.
    struct {
        std::uint32_t hfclk;
        std::vector<std::uint32_t> pclk_gr;  // writes to CPR_CTL_PCLK_GRCTL
        std::vector<std::uint32_t> hfcfg, lim1, lim2;
    } const cases[] = {
        {CLOCK_HFCLK_IN_16M, {0x00100010, 0x000F0018}, {25000}, {3}, {13}},
        {CLOCK_HFCLK_IN_48M, {0x00100010, 0x000F0014}, {37500}, {4}, {19}},
        {CLOCK_HFCLK_IN_64M, {0x000F0002, 0x00100012}, {25000}, {3}, {13}},
        {CLOCK_HFCLK_IN_96M, {0x000F0002, 0x00100012}, {37500}, {4}, {19}},
        {CLOCK_HFCLK_IN_128M, {}, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hfclk);
        use_hfclk(c.hfclk);
        // The register keeps the bits of the case before, and the driver reads it before writing,
        // so they would turn up in the expected words.
        poke(0x40000024, 0);
        clear_trace();
        nw_rc32k_calib_init(0x1FFF);
        EXPECT_EQ(writes_to(chip, 0x40000024), c.pclk_gr);
        EXPECT_EQ(writes_to(chip, kHfcfg), c.hfcfg);
        EXPECT_EQ(writes_to(chip, 0x4000207C), c.lim1);
        EXPECT_EQ(writes_to(chip, 0x40002080), c.lim2);
    }
}

TEST_F(Calibration, InitKeepsAnOutOfRangeCodeOutOfTheNeighbouringFields) {
    nw_rc32k_calib_init(0xFFFF);
    // The code is held to 0x3FFF, and with bit 14 the low half becomes 0x7FFF. Left as 0xFFFF it
    // would also set bit 15, which selects hardware mode.
    EXPECT_EQ(peek(kAdjCfg), 0x1FFF7FFFu);
}

TEST_F(Calibration, FrequencyFromTheWindowCount) {
    // The frequency is the window's cycles times the reference, divided by the window's count. For
    // 0x80000000 | 1000 the count is 26000, and 50 * 16000000 / 26000 = 30769. A word of 25000
    // leaves a count of 0, and 24000 leaves 1000, which gives 800000 Hz.
    struct {
        std::uint32_t hfclk, hfcfg, hfcnt_val;
        std::uint16_t hz;
    } const cases[] = {
        {CLOCK_HFCLK_IN_32M, 25000, 0, 32000},
        {CLOCK_HFCLK_IN_32M, 25000, 0x80000000 | 1000, 30769},
        {CLOCK_HFCLK_IN_16M, 25000, kGood, 31872},
        {CLOCK_HFCLK_IN_48M, 37500, 0, 32000},
        {CLOCK_HFCLK_IN_96M, 37500, 0x80000000 | 1500, 30769},
        {CLOCK_HFCLK_IN_32M, 25000, 25000, 0},      // nothing counted: no division by zero
        {CLOCK_HFCLK_IN_32M, 25000, 24000, 65535},  // 800000 Hz does not fit 16 bits: saturated
        {CLOCK_HFCLK_IN_128M, 25000, 0, 0},         // no reference clock
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hfclk << " Hz, count word " << std::hex << c.hfcnt_val);
        use_hfclk(c.hfclk);
        run_block("RTC");
        poke(kHfcfg, c.hfcfg);
        // The low bits 0x31 are 49, one less than the 50 cycles counted. The formula has to mask
        // out the upper bits, or the window would come out far too long.
        poke(kLfcfg, 0x00100031);  // the window as written, write enable included
        EXPECT_EQ(nw_flfclk_calcu(c.hfcnt_val), c.hz);
    }
}

TEST_F(Calibration, GoodBandIs31360To31999) {
    // The lower end is 32000 less 2 percent, and 32000 itself is already too high. The 0 that
    // `nw_flfclk_calcu` returns when it cannot calculate also falls into LFREQ_LOWER, so a caller
    // has to tell that case apart itself.
    struct {
        std::uint16_t hz;
        eLFREQ_Sta state;
    } const cases[] = {{0, LFREQ_LOWER},    {31359, LFREQ_LOWER},  {31360, LFREQ_GOOD},
                       {31999, LFREQ_GOOD}, {32000, LFREQ_HIGHER}, {65535, LFREQ_HIGHER}};
    for (const auto &c : cases) {
        EXPECT_EQ(nw_rc32k_freq_scope(c.hz), c.state) << c.hz;
    }
}

TEST_F(Calibration, HardwareSearchStepsUntilGoodThenHandsOverToTheHardware) {
    drive_code_to(0x1000);
    // Three windows for three outcomes: too slow steps up by 100 (0x1000 to 0x1064), too fast
    // steps down by 10 (0x1064 to 0x105A), and the third is good and leaves the code where it is.
    script_windows({1}, {kLow, kHigh, kGood});
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_hw();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "f_lfclk: 31872\n");
    // The first status read marks the end of the set-up, which has its own test.
    const nwsim::Trace search = trace_from(
        chip, [](const nwsim::BusAccess &a) { return !a.write && a.address == kIntsta; });
    // In each pass the event is cleared before the count is read, and the code is written only
    // while the calibrator is off. At the hand-over the code found, 0x105A, moves to the offset
    // field in the upper half, the low field goes to its middle value 0x1FFF, and bit 15, written
    // last, selects hardware mode. Both events are cleared before the calibrator starts again.
    EXPECT_TRUE(TraceIs(search, {{R, "RTC_RCCAL_INTSTA", 1},
                                 {W, "RTC_RCCAL_INTEN", 0},
                                 {W, "RTC_RCCAL_INTSTA", 1},
                                 {R, "RTC_RCCAL_HFCNT_VAL", kLow},
                                 {R, "RTC_RCCAL_HFCFG", 25000},
                                 {R, "RTC_RCCAL_LFCFG", 0x00100031},
                                 {W, "RTC_RCCAL_EN", 0},
                                 {W, "RTC_RCCAL_ADJ_CFG", kForced | 0x1064},
                                 {W, "RTC_RCCAL_EN", 1},
                                 {R, "RTC_RCCAL_INTSTA", 1},
                                 {W, "RTC_RCCAL_INTEN", 0},
                                 {W, "RTC_RCCAL_INTSTA", 1},
                                 {R, "RTC_RCCAL_HFCNT_VAL", kHigh},
                                 {R, "RTC_RCCAL_HFCFG", 25000},
                                 {R, "RTC_RCCAL_LFCFG", 0x00100031},
                                 {W, "RTC_RCCAL_EN", 0},
                                 {W, "RTC_RCCAL_ADJ_CFG", kForced | 0x105A},
                                 {W, "RTC_RCCAL_EN", 1},
                                 {R, "RTC_RCCAL_INTSTA", 1},
                                 {W, "RTC_RCCAL_INTEN", 0},
                                 {W, "RTC_RCCAL_INTSTA", 1},
                                 {R, "RTC_RCCAL_HFCNT_VAL", kGood},
                                 {R, "RTC_RCCAL_HFCFG", 25000},
                                 {R, "RTC_RCCAL_LFCFG", 0x00100031},
                                 {W, "RTC_RCCAL_EN", 0},
                                 {W, "RTC_RCCAL_ADJ_CFG", 0x1FFF},
                                 {R, "RTC_RCCAL_ADJ_CFG", 0x1FFF},
                                 {W, "RTC_RCCAL_ADJ_CFG", 0x105A1FFF},
                                 {R, "RTC_RCCAL_ADJ_CFG", 0x105A1FFF},
                                 {W, "RTC_RCCAL_ADJ_CFG", 0x105A9FFF},
                                 {W, "RTC_RCCAL_INTSTA", 3},
                                 {W, "RTC_RCCAL_EN", 1}}));
    // The search started from the code left by the earlier corrections.
    EXPECT_EQ(writes_to(chip, kAdjCfg).front(), kForced | 0x1000);
    // It polls the window event with its interrupt off from set-up to hand-over: an enabled event
    // would raise the RTC line, and the RTC handler would acknowledge it before the poll saw it.
    for (std::uint32_t word : writes_to(chip, kInten)) {
        EXPECT_EQ(word, 0u);
    }
    EXPECT_EQ(peek(kInten), 0u);
}

TEST_F(Calibration, HardwareSearchStepsStayWithinTheCodeRange) {
    // 0x3FA0 + 100 = 0x4004 is past 0x3FFF and restarts at 0. Going down, the restart comes before
    // zero is reached: from 19 a step of 10 would leave 9, yet the next code is already 0x3FFF.
    struct {
        std::uint32_t start, first_window, next_code;
    } const cases[] = {
        {0x1000, kLow, 0x1064},
        {0x3FA0, kLow, 0},  // 0x4004 starts again from the bottom
        {19, kHigh, 0x3FFF},
        {0, kHigh, 0x3FFF},  // after such a restart a step down starts again from the top
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        // A plain register block replaces the scripted one of the case before, whose windows would
        // otherwise still be answered while `drive_code_to` works.
        chip.install("RTC", std::make_unique<nwsim::RegisterFile>(kRtcBase, kRtcSize));
        drive_code_to(c.start);
        script_windows({1}, {c.first_window, kGood});
        testing::internal::CaptureStdout();
        nw_rc32k_calib_by_hw();
        testing::internal::GetCapturedStdout();
        const std::vector<std::uint32_t> codes = writes_to(chip, kAdjCfg);
        // `codes[0]` is the set-up's write of the start code and `codes[1]` the first step.
        ASSERT_GE(codes.size(), 2u);
        EXPECT_EQ(codes[1], kForced | c.next_code);
        // The upper half carries the code found; 0x9FFF is bit 15 with the low field at 0x1FFF.
        EXPECT_EQ(peek(kAdjCfg), (c.next_code << 16) | 0x9FFF) << "hardware mode from the code";
    }
}

TEST_F(Calibration, HardwareSearchGivesUpWhenNoWindowEnds) {
    script_windows({0}, {kGood});
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_hw();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "rc32k calib timeout\nf_lfclk: 0\nrc32k calib failed\n");
    // Equal to a single window's allowance of 50 RC cycles, so the search stops at the first
    // timeout and does not try further passes.
    EXPECT_EQ(reads_of(chip, kIntsta), 50 * static_cast<int>(RC32K_CALIB_POLLS_PER_LF_CYCLE));
    const nwsim::BusAccess last = chip.bus().trace().accesses().back();
    EXPECT_TRUE(last.write && last.address == 0x40002070 && last.value == 0) << "calibrator off";
}

TEST_F(Calibration, HardwareSearchGivesUpAfterItsPassLimitWithTheCodeInRange) {
    // Every window reads 32000 Hz, just above the band, so the search steps down at each pass and
    // never finishes by itself.
    script_windows({1}, {kHigh});
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_hw();
    // Unlike the software loop, the search prints the frequency once, at its end.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "f_lfclk: 32000\nrc32k calib failed\n");
    EXPECT_EQ(reads_of(chip, kHfcntVal), static_cast<int>(RC32K_CALIB_HW_MAX_PASSES));
    for (std::uint32_t word : writes_to(chip, kAdjCfg)) {
        // Everything above the code field must keep its value: a step carried past either end
        // would spill into the mode bits or the offset.
        ASSERT_EQ(word & ~0x3FFFu, kForced) << std::hex << word;
    }
}

TEST_F(Calibration, HardwareSearchWithoutAReferenceClockFailsAtOnce) {
    // Without a reference the frequency is 0 for any count, so the search must return before it
    // polls, although the script has a finished window ready.
    use_hfclk(CLOCK_HFCLK_IN_128M);
    script_windows({1}, {kGood});
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_hw();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "f_lfclk: 0\nrc32k calib failed\n");
    EXPECT_EQ(reads_of(chip, kIntsta), 0);
}

TEST_F(Calibration, SoftwareLoopMeasures320CyclesAndCorrectsUntil32000) {
    drive_code_to(0x1000);
    poke(kAllIntrAo, 0x20);
    // The code is right already, so one pass is enough and the trace shows a complete one.
    poke(kFreqTimerVal, 160000);  // 320 cycles of 32000 Hz at 16 MHz
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_soft();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "f_lfclk: 32000\n");
    const nwsim::Trace loop = trace_from(chip, [](const nwsim::BusAccess &a) {
        return a.write && a.address == kInten && a.value == 0;
    });
    // 0x140 is the 320 cycles to measure, and bit 18 (0x40000) starts the measurement in a
    // separate write. The count is read before bit 16 (0x10000) clears the event and before the
    // timer is stopped. A correction of zero still writes the code once, with the calibrator off
    // around it.
    EXPECT_TRUE(TraceIs(loop, {{W, "RTC_RCCAL_INTEN", 0},
                               {W, "RTC_RCCAL_INTSTA", 3},
                               {W, "RTC_AO_TIMER_CTL", 0},
                               {R, "RTC_AO_TIMER_CTL", 0},
                               {W, "RTC_AO_TIMER_CTL", 0x140},
                               {R, "RTC_AO_TIMER_CTL", 0x140},
                               {W, "RTC_AO_TIMER_CTL", 0x40140},
                               {R, "RTC_ALL_INTR_AO", 0x20},
                               {R, "RTC_FREQ_32K_TIMER_VAL", 160000},
                               {R, "RTC_AO_TIMER_CTL", 0x40140},
                               {W, "RTC_AO_TIMER_CTL", 0x50140},
                               {W, "RTC_AO_TIMER_CTL", 0},
                               {W, "RTC_RCCAL_EN", 0},
                               {W, "RTC_RCCAL_ADJ_CFG", kForced | 0x1000},
                               {W, "RTC_RCCAL_EN", 1}}));
}

// The loop ends once no code step can bring the RC nearer 32000 Hz (error below 1.56 Hz); an
// error of a step or more is corrected and measured again, up to the pass limit.
TEST_F(Calibration, SoftwareLoopEndsWithinOneCodeStepOf32000) {
    // The frequency is 320 * 16000000 / count, rounded down. 160005 gives 31999 Hz, and an error
    // of 1 Hz over 1.56 is no step, so the loop ends. 160010 gives 31998 Hz, and 2 / 1.56 is one
    // step, repeated at each pass because the count in the register does not change.
    struct {
        std::uint32_t count;  // the same count at every pass
        std::uint32_t hz;
        bool done;
        std::uint32_t code;  // after the passes
    } const cases[] = {
        {160005, 31999, true, 0x1000},
        {159995, 32001, true, 0x1000},
        {160010, 31998, false, 0x1000 + RC32K_CALIB_SOFT_MAX_PASSES},  // one step up each pass
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        chip.install("RTC", std::make_unique<nwsim::RegisterFile>(kRtcBase, kRtcSize));
        drive_code_to(0x1000);
        poke(kAllIntrAo, 0x20);
        poke(kFreqTimerVal, c.count);
        testing::internal::CaptureStdout();
        nw_rc32k_calib_by_soft();
        const std::string line = "f_lfclk: " + std::to_string(c.hz) + "\n";
        std::string expected;
        // The loop prints a line at each pass, so the number of lines shows the number of
        // measurements.
        for (unsigned pass = 0; pass < (c.done ? 1 : RC32K_CALIB_SOFT_MAX_PASSES); ++pass) {
            expected += line;
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  c.done ? expected : expected + "rc32k calib failed\n");
        EXPECT_EQ(code(), c.code);
    }
}

TEST_F(Calibration, SoftwareLoopUsesThe24MHzReferenceAt48MHz) {
    use_hfclk(CLOCK_HFCLK_IN_48M);
    poke(kAllIntrAo, 0x20);
    // 320 * 24000000 / 240000 = 32000. With a 16 MHz reference the same count would read as 21333
    // Hz.
    poke(kFreqTimerVal, 240000);
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_soft();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "f_lfclk: 32000\n");
}

TEST_F(Calibration, SoftwareLoopGivesUpAfterItsPassLimitWithTheCodeClamped) {
    // An RC that runs at 34133 Hz whatever its code: the measurement stays as set here.
    chip.install("RTC", std::make_unique<nwsim::RegisterFile>(kRtcBase, kRtcSize));
    drive_code_to(0x1000);
    // This event stays visible to every pass, so the loop ends on its pass limit and not on a
    // timeout.
    poke(kAllIntrAo, 0x20);
    poke(kFreqTimerVal, 150000);  // 34133 Hz whatever the code: 1367 steps down each pass
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_soft();
    std::string expected;
    for (unsigned pass = 0; pass < RC32K_CALIB_SOFT_MAX_PASSES; ++pass) {
        expected += "f_lfclk: 34133\n";
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected + "rc32k calib failed\n");
    // 4096 - 1367 = 2729, then 1362, then below zero. The software path stops at 0 where the
    // hardware search starts again from the top. A negative code merged into the word would
    // overwrite the offset.
    EXPECT_EQ(peek(kAdjCfg), kForced) << "code 0, the offset field intact";
}

TEST_F(Calibration, SoftwareLoopFailsWithoutACountOrAReferenceClock) {
    poke(kAllIntrAo, 0x20);
    // The event says the measurement ended, but the count is 0. The loop must give up before
    // dividing, and so prints no frequency.
    poke(kFreqTimerVal, 0);
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_soft();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rc32k calib failed\n");
    EXPECT_EQ(writes_to(chip, kAdjCfg).size(), 1u) << "only the set-up's";

    use_hfclk(CLOCK_HFCLK_IN_128M);
    // Drops the traffic of the first half, which did use the timer; the last check needs to see
    // none.
    clear_trace();
    testing::internal::CaptureStdout();
    nw_rc32k_calib_by_soft();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rc32k calib failed\n");
    EXPECT_TRUE(writes_to(chip, kAoTimerCtl).empty()) << "nothing measured";
}

TEST_F(Calibration, OneShotCorrectionMoves512MHzOverTheCount) {
    // 32 cycles * 16 MHz / count is the frequency, and the difference from 32000 over 1.56 the
    // number of steps: 16384 gives 31250 Hz and 750 / 1.56 = 480 up, 15000 gives 34133 Hz and 2133
    // / 1.56 = 1367 down. There is no limit on the step size here, unlike in the background
    // correction.
    struct {
        std::uint32_t hfclk, count, code;
    } const cases[] = {
        {CLOCK_HFCLK_IN_32M, 16000, 0x1000},         // 32000 Hz: unchanged
        {CLOCK_HFCLK_IN_32M, 16384, 0x1000 + 480},   // 31250 Hz
        {CLOCK_HFCLK_IN_32M, 15000, 0x1000 - 1367},  // 34133 Hz
        {CLOCK_HFCLK_IN_48M, 16384, 0x1000 + 480},   // 16 MHz taken whatever the clock
        {CLOCK_HFCLK_IN_32M, 0, 0x1000},             // no count: no division, no change
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        use_hfclk(CLOCK_HFCLK_IN_32M);
        drive_code_to(0x1000);
        use_hfclk(c.hfclk);
        poke(kAllIntrAo, 0x20);
        poke(kFreqTimerVal, c.count);
        nw_rc32k_soft_calib_start();
        EXPECT_EQ(code(), c.code);
        // The timer is stopped before the new cycle count is written, so a measurement still under
        // way cannot mix with this one.
        EXPECT_EQ(writes_to(chip, 0x40002040).front(), 0u);
        EXPECT_EQ(writes_to(chip, 0x40002040)[1], 32u) << "32 cycles";
    }
}

TEST_F(Calibration, OneShotMeasurementThatNeverEndsIsReported) {
    testing::internal::CaptureStdout();
    // Nothing sets the event here, so the wait runs to its limit: 32 RC cycles, each allowed a
    // fixed number of polls.
    nw_rc32k_soft_calib_start();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rc32k calib timeout\n");
    EXPECT_EQ(reads_of(chip, kAllIntrAo), 32 * static_cast<int>(RC32K_CALIB_POLLS_PER_LF_CYCLE));
    EXPECT_EQ(writes_to(chip, kAoTimerCtl).back(), 0u) << "timer stopped";
    // After a timeout the count means nothing, so the code must stay as it was.
    EXPECT_TRUE(writes_to(chip, kAdjCfg).empty());
}

TEST_F(Calibration, BackgroundMeasurementArmsAndDisarms) {
    run_block("RTC");
    nw_rc32k_soft_calib_enable();
    nw_rc32k_soft_calib_disable();
    EXPECT_TRUE(TraceIs(chip, {{W, "RTC_AO_TIMER_CTL", 0},
                               {R, "RTC_AO_TIMER_CTL", 0},
                               {W, "RTC_AO_TIMER_CTL", 64},
                               {R, "RTC_AO_TIMER_CTL", 64},
                               {W, "RTC_AO_TIMER_CTL", 0x40040},
                               {W, "NVIC_ISER", 1u << 4},
                               {W, "RTC_AO_TIMER_CTL", 0},
                               {R, "RTC_AO_TIMER_CTL", 0},
                               {W, "RTC_AO_TIMER_CTL", 0},
                               {W, "NVIC_ICER", 1u << 4}}));
}

TEST_F(Calibration, BackgroundCorrectionMovesTheCodeByTwoAtMost) {
    // With 64 cycles, 64 * 16000000 / 30000 = 34133 Hz would call for 1367 steps, but only 2 are
    // taken, so 0x1000 becomes 0x0FFE. At 96 MHz the 24 MHz reference counts: 64 * 24000000 /
    // 48000 = 32000.
    struct {
        std::uint32_t hfclk, count, code;
        bool corrected;
    } const cases[] = {
        {CLOCK_HFCLK_IN_32M, 32000, 0x1000, true},    // 32000 Hz
        {CLOCK_HFCLK_IN_32M, 30000, 0x0FFE, true},    // 34133 Hz
        {CLOCK_HFCLK_IN_32M, 34000, 0x1002, true},    // 30117 Hz
        {CLOCK_HFCLK_IN_96M, 48000, 0x1000, true},    // 24 MHz reference: 32000 Hz
        {CLOCK_HFCLK_IN_32M, 0, 0x1000, false},       // no count
        {CLOCK_HFCLK_IN_128M, 32000, 0x1000, false},  // no reference clock
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hfclk << " Hz, count " << c.count);
        use_hfclk(CLOCK_HFCLK_IN_32M);
        drive_code_to(0x1000);
        use_hfclk(c.hfclk);
        poke(kFreqTimerVal, c.count);
        // The control word as `nw_rc32k_soft_calib_enable` leaves it, since the function reads it
        // back to add the clear bit.
        poke(kAoTimerCtl, 0x40040);
        nw_rc32k_soft_calib_set();
        EXPECT_EQ(code(), c.code);
        // An exact 32000 Hz still writes the unchanged code; without a usable frequency there is
        // no write.
        EXPECT_EQ(writes_to(chip, kAdjCfg).size(), c.corrected ? 1u : 0u);
        // The event is cleared and the timer stopped in every case, also when there is nothing to
        // correct, so a bad measurement does not leave its event pending.
        EXPECT_EQ(writes_to(chip, kAoTimerCtl), (std::vector<std::uint32_t>{0x50040, 0}));
    }
}

}  // namespace
