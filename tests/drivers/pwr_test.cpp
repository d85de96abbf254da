// Power driver: LDO levels per clock, DCDC, sleep configuration words, pin parking, power-key
// pins, and the sleep sequences (register traffic, the state during the wait, what the restore
// leaves) against the flash fake behind the flash controller.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "flash_port_fake.h"
#include "fmc_expect.h"
#include "nw_drv_clock.h"
#include "nw_drv_pwr.h"
#include "nwsim/register_file.h"
#include "trace_expect.h"
#include "use_hfclk.h"

namespace nwtest {
namespace {

class PwrDriver : public ChipFixture {
  protected:
    PwrDriver() {
        chip.install("FMC", std::make_unique<FlashPortFake>(chip, flash));
        poke(0x53022028, kIdle);
        use_hfclk(CLOCK_HFCLK_IN_32M);
    }

    // The accesses to blocks other than the system control space (SysTick, NVIC).
    std::vector<nwsim::BusAccess> block_accesses() {
        std::vector<nwsim::BusAccess> out;
        for (const auto &a : chip.bus().trace().accesses()) {
            if (a.address < 0xE0000000u) {
                out.push_back(a);
            }
        }
        return out;
    }

    std::vector<std::uint32_t> writes_to(std::uint32_t address) {
        std::vector<std::uint32_t> values;
        for (const auto &a : chip.bus().trace().accesses()) {
            if (a.write && a.address == address) {
                values.push_back(a.value);
            }
        }
        return values;
    }

    NorFlashFake flash;
};

TEST_F(PwrDriver, LdoLevelsFollowTheHighFrequencyClock) {
    struct {
        std::uint32_t hz, bbldo, lpoldo;
    } const cases[] = {
        {CLOCK_HFCLK_IN_16M, 0x2C, 4}, {CLOCK_HFCLK_IN_32M, 0x2A, 7},
        {CLOCK_HFCLK_IN_48M, 0x2B, 7}, {CLOCK_HFCLK_IN_64M, 0x2B, 7},
        {CLOCK_HFCLK_IN_96M, 0x2F, 7}, {CLOCK_HFCLK_IN_128M, 0x2C, 4},
        {12345678, 0x2C, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hz);
        use_hfclk(c.hz);
        clear_trace();
        nw_pwr_vol_set();
        EXPECT_TRUE(TraceIs(
            chip, {{W, "CPRAO_AON_BBLDO_ADJ", c.bbldo}, {W, "CPRAO_AON_LPOLDO_ADJ", c.lpoldo}}));
    }
}

TEST_F(PwrDriver, DcdcLevelIsCappedAtSevenAndOpenCloseSwitchTheCoreSupply) {
    poke(0x40002458, 0x8FFFFFFF);
    nw_pwr_dcdc_init(200);
    nw_pwr_dcdc_init(3);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPRAO_AON_DCDC_CTR_REG1", 0x8FFFFFFF},
                               {W, "CPRAO_AON_DCDC_CTR_REG1", 0xFFFFFFFF},
                               {R, "CPRAO_AON_DCDC_CTR_REG1", 0xFFFFFFFF},
                               {W, "CPRAO_AON_DCDC_CTR_REG1", 0xBFFFFFFF}}));
    clear_trace();
    poke(0x40002558, 0x02000000);  // core supply from the LDO
    nw_pwr_dcdc_open();
    nw_pwr_dcdc_close();
    EXPECT_TRUE(TraceIs(chip, {{R, "CPRAO_AON_DCDC_CTR_REG0", 0x00},
                               {W, "CPRAO_AON_DCDC_CTR_REG0", 0x10},
                               {R, "CPRAO_AON_DCDC_CTR_REG0", 0x10},
                               {W, "CPRAO_AON_DCDC_CTR_REG0", 0x30},
                               {R, "CPRAO_AON_REG1", 0x02000000},
                               {W, "CPRAO_AON_REG1", 0x03000000},
                               {R, "CPRAO_AON_REG1", 0x03000000},
                               {W, "CPRAO_AON_REG1", 0x03800000},
                               {R, "CPRAO_AON_REG1", 0x03800000},
                               {W, "CPRAO_AON_REG1", 0x01800000},
                               {R, "CPRAO_AON_REG1", 0x01800000},
                               {W, "CPRAO_AON_REG1", 0x01000000},
                               {R, "CPRAO_AON_REG1", 0x01000000},
                               {W, "CPRAO_AON_REG1", 0x00000000},
                               {R, "CPRAO_AON_REG1", 0x00000000},
                               {W, "CPRAO_AON_REG1", 0x02000000},
                               {W, "CPRAO_AON_DCDC_CTR_REG0", 0x40}}));
}

TEST_F(PwrDriver, SleepInitWritesTimingModeAndWakeSources) {
    struct {
        std::uint32_t mode, wake, pd_mask;
        bool sources, delay;
    } const cases[] = {
        {LIGHT_SLEEP_MODE, GPIO_IRQn_WAKE | RTC_IRQn_WAKE, 0x101, true, false},
        {DEEP_SLEEP_MODE, RTC_IRQn_WAKE, 0x0, true, true},
        {5, TIMER_AO0_IRQn_WAKE, 0, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        clear_trace();
        PWR_InitCfg_t cfg = {c.wake, c.mode};
        nw_pwr_sleep_init(&cfg);
        Accesses expected = {{W, "CPRAO_AON_SYS_TIME", 0x7050}};
        if (c.sources) {
            expected.push_back({W, "CPRAO_AON_SLP_PD_MASK", c.pd_mask});
            expected.push_back({W, "CPR_SLP_SRC_MASK", 0xFFFF001E});
        }
        expected.push_back({W, "CPRAO_AON_SLP_CTL", 0});
        expected.push_back({W, "CPRAO_SLPCTL_INT_MASK", ~c.wake});
        nwsim::Trace blocks;
        for (const auto &a : block_accesses()) {
            blocks.record(a);
        }
        EXPECT_TRUE(TraceIs(blocks, expected));
        // The deep-sleep settling delay runs on SysTick between the mask and the sources.
        const auto &all = chip.bus().trace().accesses();
        const bool systick = std::any_of(all.begin(), all.end(), [](const nwsim::BusAccess &a) {
            return a.address == 0xE000E014;
        });
        EXPECT_EQ(systick, c.delay);
    }
    EXPECT_EQ(~(GPIO_IRQn_WAKE | RTC_IRQn_WAKE) & 0xFFFFFFFFu, 0xFFFFFFE7u);
}

// The pins nw_gpio_init configured: one write-enable store to a direction register each.
std::set<int> pins_configured(const std::vector<nwsim::BusAccess> &trace) {
    std::set<int> pins;
    for (const auto &a : trace) {
        if (a.write && a.address >= 0x40001020 && a.address < 0x4000102C && (a.address & 3) == 0) {
            const int reg = static_cast<int>((a.address - 0x40001020) / 4);
            for (int bit = 0; bit < 16; ++bit) {
                if (a.value & (1u << (16 + bit))) {
                    pins.insert(16 * reg + bit);
                }
            }
        }
    }
    return pins;
}

TEST_F(PwrDriver, GpioSleepConfigParksEveryPinButTheConsoleAndTheCrystal) {
    for (const int lf_src : {CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_SRC_XTAL}) {
        SCOPED_TRACE(lf_src);
        CLOCK_InitCfg_t cfg = {CLOCK_HFCLK_SRC_XTAL, CLOCK_HFCLK_IN_32M,
                               static_cast<std::uint8_t>(lf_src), CLOCK_LFCLK_IN_32768, 0};
        nw_clock_init_cfg(&cfg);
        clear_trace();
        nw_pwr_gpio_sleep_config();
        const auto &trace = chip.bus().trace().accesses();
        ASSERT_GE(trace.size(), 2u);
        EXPECT_EQ(trace[0].address, 0x4000243Cu);
        EXPECT_EQ(trace[0].value, 0x0005555Fu);
        EXPECT_EQ(trace[1].address, 0xE000E180u) << "GPIO interrupt disabled";
        EXPECT_EQ(trace[1].value, 1u << GPIO_IRQn);
        std::set<int> expected;
        for (int pin = 0; pin < 36; ++pin) {
            const bool crystal = pin == 20 || pin == 21;
            if (pin != 18 && pin != 19 && !(crystal && lf_src == CLOCK_LFCLK_SRC_XTAL)) {
                expected.insert(pin);
            }
        }
        EXPECT_EQ(pins_configured(trace), expected);
    }
}

TEST_F(PwrDriver, LightSleepWakePinPullsAgainstItsEdge) {
    struct {
        std::uint8_t edge;
        std::uint32_t intr_field, pull_bits;
    } const cases[] = {
        {RIS_EDGE_INT, 0x5, 0x1},   // pull-down
        {FAIL_EDGE_INT, 0x7, 0x2},  // pull-up
        {NA3_INT, 0x0, 0x2},        // no interrupt, pull-up
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.edge));
        clear_trace();
        nw_pwr_gpio_lightsleep_wake_config(4, c.edge);
        EXPECT_EQ(peek(0x40001104) & 0xF, c.intr_field) << "GPIO_INTR_CTRL(1), pin 4";
        EXPECT_EQ((peek(0x40002434) >> 8) & 3, c.pull_bits) << "CPRAO_AON_PECTRL1, pin 4";
        const auto &trace = chip.bus().trace().accesses();
        EXPECT_EQ(trace.back().address, 0xE000E100u) << "GPIO interrupt enabled last";
        EXPECT_EQ(trace.back().value, 1u << GPIO_IRQn);
    }
}

TEST_F(PwrDriver, PwrkeyInitClocksTheRtcAndClearsEveryPowerKeyRegister) {
    nw_pwr_pwrkey_init();
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0},
                               {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00020002},
                               {R, "CPRAO_AON_CLKEN_GRCTL", 0x0},
                               {W, "CPRAO_AON_CLKEN_GRCTL", 0x00020002},
                               {W, "RTC_PWRKEY_CTRL0", 0},
                               {W, "RTC_PWRKEY_CTRL1", 0},
                               {W, "RTC_PWRKEY_CTRL2", 0},
                               {W, "RTC_PWRKEY_CTRL3", 0}}));
}

TEST_F(PwrDriver, PwrkeyWakePinSetsLevelEnableAndInterrupt) {
    run_block("RTC");
    poke(0x4000205C, 0x00000021);  // RTC_PWRKEY_CTRL0: pins 0 and 5 wake low
    nw_pwr_pwrkey_deepsleep_wake_config(5, DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL);
    const auto &trace = chip.bus().trace().accesses();
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0].address, 0x4000205Cu);
    EXPECT_EQ(trace[1].address, 0x4000205Cu);
    EXPECT_EQ(trace[1].value, 0x00000001u) << "pin 5 wakes high";
    const std::size_t n = trace.size();
    EXPECT_EQ(trace[n - 4].address, 0x40002060u);  // RTC_PWRKEY_CTRL1 read ...
    EXPECT_EQ(trace[n - 3].value, 1u << 5);        // ... and written with pin 5
    EXPECT_EQ(trace[n - 2].address, 0x40002064u);
    EXPECT_EQ(trace[n - 2].value, 0x80000000u);
    EXPECT_EQ(trace[n - 1].address, 0xE000E100u);
    EXPECT_EQ(trace[n - 1].value, 1u << RTC_IRQn);
    EXPECT_EQ((peek(0x40002434) >> 10) & 3, 1u) << "pull-down against a high wake level";

    clear_trace();
    nw_pwr_pwrkey_deepsleep_wake_config(35, DEEP_SLEEP_GPIO_WAKE_LOW_LEVEL);
    EXPECT_EQ(peek(0x400020A4), 0x08080000u) << "bit 3 of powkey_edge_h and powkey_en_h";
    const auto &high = chip.bus().trace().accesses();
    EXPECT_EQ(high[0].address, 0x400020A4u);
    EXPECT_EQ(high[1].address, 0x400020A4u);
    EXPECT_EQ(high[2].address, 0x400020A4u) << "enable field read before the pad set-up";

    nw_pwr_pwrkey_deepsleep_wake_config(35, 7);  // unknown level: edge bit kept
    EXPECT_EQ(peek(0x400020A4), 0x08080000u);
}

TEST_F(PwrDriver, PwrkeyPinsPastTheFieldsAreIgnoredAndLevelsStayInTheirBit) {
    poke(0x400020A4, 0x00000000);
    nw_pwr_pwrkey_deepsleep_wake_config(40, DEEP_SLEEP_GPIO_WAKE_LOW_LEVEL);
    nw_pwr_pwrkey_write_pin(45, 1);
    nw_pwr_pwrkey_toggle_pin(255);
    EXPECT_TRUE(TraceIs(chip, {}));

    nw_pwr_pwrkey_write_pin(35, 2);
    EXPECT_EQ(peek(0x400020A4), 0x00000808u) << "soft output enable and level of pin 35 only";
    nw_pwr_pwrkey_write_pin(35, 0);
    EXPECT_EQ(peek(0x400020A4), 0x00000800u);
    nw_pwr_pwrkey_write_pin(3, 0x80);
    EXPECT_EQ(peek(0x40002068), 0x8u);
    EXPECT_EQ(peek(0x4000206C), 0x8u);
}

TEST_F(PwrDriver, PwrkeyWriteSwitchesTheRtcClocksOnOnlyWhenOff) {
    poke(0x40000070, 0x2);  // rtc_pclk_en on
    poke(0x4000247C, 0x2);  // rtc_clk_en on
    poke(0x4000206C, 0xF0);
    nw_pwr_pwrkey_write_pin(1, 1);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x2},
                               {R, "CPRAO_AON_CLKEN_GRCTL", 0x2},
                               {R, "RTC_PWRKEY_SOFT_CTRL0", 0x0},
                               {W, "RTC_PWRKEY_SOFT_CTRL0", 0x2},
                               {R, "RTC_PWRKEY_SOFT_CTRL1", 0xF0},
                               {W, "RTC_PWRKEY_SOFT_CTRL1", 0xF2}}));
}

TEST_F(PwrDriver, PwrkeyToggleTwiceRestoresTheLevelWhateverTheOtherPins) {
    for (const std::uint8_t pin : {std::uint8_t{7}, std::uint8_t{38}}) {
        const std::uint32_t value_reg = pin < 32 ? 0x4000206C : 0x400020A4;
        poke(value_reg, 0xA5A5A5A5);
        nw_pwr_pwrkey_toggle_pin(pin);
        const std::uint32_t bit = pin < 32 ? (1u << pin) : (1u << (pin - 32));
        EXPECT_EQ(peek(value_reg) & bit, ~0xA5A5A5A5u & bit);
        nw_pwr_pwrkey_toggle_pin(pin);
        const std::uint32_t enable = pin < 32 ? 0 : (1u << (pin - 32 + 8));
        EXPECT_EQ(peek(value_reg), 0xA5A5A5A5u | enable) << int(pin);
    }
}

// The latch is cleared with the detection kept armed, and every enabled key at the level its
// detection waits for is turned to the other level: a held key waits for its release, a released
// one for the next press. Only such keys change.
TEST_F(PwrDriver, PwrkeyLatchIsAcknowledgedWithTheKeysAtTheirLevelTurned) {
    chip.install("RTC", std::make_unique<nwsim::RegisterFile>(0x40002000, 0x400));
    auto &gpio = script_block("GPIO");
    struct {
        const char *what;
        std::uint32_t edge, enable, ctrl3, port0, port1;
        std::vector<std::uint32_t> edge_writes, ctrl3_writes;
    } const cases[] = {
        {"pin 6 pressed high", 0, 1u << 6, 0, 1u << 6, 0, {1u << 6}, {}},
        {"pin 6 released after a high press", 1u << 6, 1u << 6, 0, 0, 0, {0}, {}},
        {"pin 6 pressed low", 1u << 6 | 1u, 1u << 6, 0, 1u, 0, {1u}, {}},
        {"pin 6 pressed, pin 7 idle", 0, 3u << 6, 0, 1u << 6, 0, {1u << 6}, {}},
        {"pin 6 high but not enabled", 0, 1u << 7, 0, 1u << 6, 0, {}, {}},
        {"pin 35 pressed high", 0, 0, 0x00080000, 0, 1u << 3, {}, {0x08080000}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        poke(0x4000205C, c.edge);
        poke(0x40002060, c.enable);
        poke(0x400020A4, c.ctrl3);
        poke(0x40002064, 0x80000003);  // armed, debounced level, latched
        gpio.write(0x40, c.port0);     // GPIO_EXT_PORT(0) and (1): the pads' levels
        gpio.write(0x44, c.port1);
        clear_trace();
        EXPECT_EQ(nw_pwr_pwrkey_intr_clear(), 1);
        EXPECT_EQ(writes_to(0x4000205C), c.edge_writes);
        EXPECT_EQ(writes_to(0x400020A4), c.ctrl3_writes);
        EXPECT_EQ(writes_to(0x40002064), (std::vector<std::uint32_t>{0x80000001}))
            << "latch cleared (write 1), detection still armed";
    }
    poke(0x40002064, 0x80000000);
    clear_trace();
    EXPECT_EQ(nw_pwr_pwrkey_intr_clear(), 0);
    EXPECT_TRUE(TraceIs(chip, {{R, "RTC_PWRKEY_CTRL2", 0x80000000}})) << "nothing latched";
}

TEST_F(PwrDriver, AlwaysOnTimerClockBrownOutAndCalibratorOff) {
    run_block("RTC");
    poke(0x40002070, 1);  // hardware RC calibration on ...
    poke(0x40002098, 1);  // ... with its event interrupt
    nw_pwr_aotimer_src_set32k();
    EXPECT_EQ(peek(0x40002558) & (1u << 19), 1u << 19) << "always-on timers on 32 kHz";
    nw_pwr_aotimer_src_set32m();
    EXPECT_EQ(peek(0x40002558) & (1u << 19), 0u) << "and back on 32 MHz";
    clear_trace();
    nw_pwr_bor_on();
    nw_pwr_bor_off();
    EXPECT_TRUE(chip.bus().trace().accesses().empty()) << "no brown-out control to touch";
    nw_pwr_rc32k_calib_off();
    EXPECT_TRUE(TraceIs(chip, {{W, "RTC_RCCAL_EN", 0}, {W, "RTC_RCCAL_INTEN", 0}}));
}

// ---- Sleep sequences ------------------------------------------------------------------------

struct WaitState {
    bool masked, flash_down, rom_on;
    std::uint32_t fmc_ctl;
};

class SleepSequence : public PwrDriver {
  protected:
    SleepSequence() {
        // A GPIO interrupt is pending and enabled: the wait ends at once. What the chip looks like
        // during the wait is noted when the core asks whether it can wake.
        poke(0xE000E100, 1u << GPIO_IRQn);
        poke(0xE000E200, 1u << GPIO_IRQn);
        auto wake = chip.core().wake_up_pending;
        chip.core().wake_up_pending = [this, wake] {
            const bool was = chip.bus().trace().enabled();
            chip.bus().trace().enable(false);
            waits.push_back({chip.core().primask, flash.powered_down,
                             (peek(0x40002440) & 0x10) != 0, peek(0x40000270)});
            chip.bus().trace().enable(was);
            return wake();
        };
        poke(0x40002440, 0x11);  // ROM and modem domains on
        poke(0x40002450, 0x1);   // RF digital LDO on
        poke(0x40000270, 0x3503);
    }
    std::vector<WaitState> waits;
};

TEST_F(SleepSequence, EverySequenceSleepsWithTheFlashDownAndInterruptsMaskedThenRestores) {
    struct {
        const char *name;
        void (*enter)();
        std::uint32_t fmc_ctl_asleep;
        bool rom_on_asleep;
    } const cases[] = {
        {"ble", nw_pwr_ble_sleep_enter, 0x3200, true},
        {"light", nw_sleep, 0x3200, false},
        {"deep", nw_deep_sleep, 0x3200, true},
        {"cpu", nw_pwr_cpu_sleep_enter, 0x3A00, false},
    };
    for (const auto &c : cases) {
        for (const bool masked_on_entry : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (masked_on_entry ? " masked" : ""));
            waits.clear();
            flash.commands.clear();
            chip.core().primask = masked_on_entry;
            poke(0x40018024, 0x0);
            const auto sleeps = chip.core().sleeps;
            c.enter();
            EXPECT_EQ(chip.core().sleeps, sleeps + 1);
            ASSERT_FALSE(waits.empty());
            EXPECT_TRUE(waits[0].masked);
            EXPECT_TRUE(waits[0].flash_down);
            EXPECT_EQ(waits[0].rom_on, c.rom_on_asleep);
            EXPECT_EQ(waits[0].fmc_ctl, c.fmc_ctl_asleep);
            ASSERT_EQ(flash.opcodes(), (std::vector<std::uint8_t>{0xB9, 0xAB}));
            EXPECT_TRUE(flash.commands[0].masked) << "flash powered down with interrupts enabled";
            EXPECT_TRUE(flash.commands[1].masked) << "handler would run before the flash wakes";
            // Restored.
            EXPECT_FALSE(chip.core().primask);
            EXPECT_FALSE(flash.powered_down);
            EXPECT_EQ(peek(0x40000270), 0x3503u);
            EXPECT_EQ(peek(0x40002440) & 0x11, 0x11u) << "ROM and modem switched on";
            EXPECT_EQ(peek(0x40002444) & 0x11, 0x00u) << "ROM and modem not isolated";
            EXPECT_EQ(peek(0x40002450) & 1, 1u);
            EXPECT_EQ(peek(0x40018024) & 1, 0u) << "GADC powered";
            EXPECT_EQ(peek(0x40002558) & (1u << 19), 0u) << "always-on timers on 32 MHz";
        }
    }
}

TEST_F(SleepSequence, BleSleepIsTheBareCoreAndRestore) {
    nw_pwr_ble_sleep_enter();
    EXPECT_TRUE(TraceIs(chip, cat({opcode8(0xB9),
                                   {{W, "CPR_FMC_CTL", 0x3200}, {W, "CPR_FMC_CTL", 0x3503}},
                                   // restore: ROM on, flash awake, 32 MHz timer clock ...
                                   {{R, "CPRAO_AON_VDD_ISO_EN", 0x0},
                                    {W, "CPRAO_AON_VDD_ISO_EN", 0x0},
                                    {R, "CPRAO_AON_VDD_SWITCH_EN", 0x11},
                                    {W, "CPRAO_AON_VDD_SWITCH_EN", 0x11}},
                                   opcode8(0xAB),
                                   {{R, "CPRAO_AON_REG1", 0x0},
                                    {W, "CPRAO_AON_REG1", 0x0},
                                    // ... then, unmasked, modem, RF digital LDO and GADC on.
                                    {R, "CPRAO_AON_VDD_ISO_EN", 0x0},
                                    {W, "CPRAO_AON_VDD_ISO_EN", 0x0},
                                    {R, "CPRAO_AON_VDD_SWITCH_EN", 0x11},
                                    {W, "CPRAO_AON_VDD_SWITCH_EN", 0x11},
                                    {R, "CPRAO_AON_CORELDO_EN", 0x1},
                                    {W, "CPRAO_AON_CORELDO_EN", 0x1},
                                    {R, "ADC_RF_CTL", 0x0},
                                    {W, "ADC_RF_CTL", 0x0}}})));
}

TEST_F(SleepSequence, DeepSleepPreparesTheSuppliesBeforeTheFlashGoesDown) {
    poke(0x400001B0, 0x0);
    poke(0x40002558, 0x02800000);  // DCDC switch bits as the LDO leaves them
    nw_deep_sleep();
    Accesses expected = {
        // always-on timers on 32 kHz, read back once
        {R, "CPRAO_AON_REG1", 0x02800000},
        {W, "CPRAO_AON_REG1", 0x02880000},
        {R, "CPRAO_AON_REG1", 0x02880000},
        // GADC down, USB off, RC 16 MHz off
        {R, "ADC_RF_CTL", 0x0},
        {W, "ADC_RF_CTL", 0x1},
        {W, "CPR_RF_REG5", 0x1C},
        {R, "CPR_RF_REG0", 0x0},
        {W, "CPR_RF_REG0", 0x20000000},
        // RF digital LDO off, modem isolated and off
        {R, "CPRAO_AON_CORELDO_EN", 0x1},
        {W, "CPRAO_AON_CORELDO_EN", 0x0},
        {R, "CPRAO_AON_VDD_ISO_EN", 0x0},
        {W, "CPRAO_AON_VDD_ISO_EN", 0x1},
        {R, "CPRAO_AON_VDD_SWITCH_EN", 0x11},
        {W, "CPRAO_AON_VDD_SWITCH_EN", 0x10},
        // deep-sleep power-down mask, ROM on
        {W, "CPRAO_AON_SLP_PD_MASK", 0x0},
        {R, "CPRAO_AON_VDD_ISO_EN", 0x1},
        {W, "CPRAO_AON_VDD_ISO_EN", 0x1},
        {R, "CPRAO_AON_VDD_SWITCH_EN", 0x10},
        {W, "CPRAO_AON_VDD_SWITCH_EN", 0x10},
        // DCDC closed
        {R, "CPRAO_AON_REG1", 0x02880000},
        {W, "CPRAO_AON_REG1", 0x02080000},
        {R, "CPRAO_AON_REG1", 0x02080000},
        {W, "CPRAO_AON_REG1", 0x02080000},
        {R, "CPRAO_AON_REG1", 0x02080000},
        {W, "CPRAO_AON_REG1", 0x02080000},
        {W, "CPRAO_AON_DCDC_CTR_REG0", 0x40},
    };
    const auto &trace = chip.bus().trace().accesses();
    ASSERT_GT(trace.size(), expected.size());
    nwsim::Trace head;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        head.record(trace[i]);
    }
    EXPECT_TRUE(TraceIs(head, expected));
    EXPECT_EQ(trace[expected.size()].address, 0x53022028u) << "then the flash power-down";
    EXPECT_EQ(peek(0x40018024) & 1, 0u);
}

TEST_F(SleepSequence, LightSleepSwitchesTheRomOffAfterTheFlashAndLeavesItsPreparation) {
    poke(0x400001BC, 0x00002F00);  // temperature sensor on, volume 0xF
    poke(0x40002574, 0x00000003);
    poke(0x40002070, 0x1);  // hardware RC calibration on
    nw_sleep();
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_FALSE(waits[0].rom_on);
    // What the restore does not undo.
    EXPECT_EQ(peek(0x400001B0) & 0x20000000, 0x20000000u) << "RC 16 MHz stays off";
    EXPECT_EQ(peek(0x400001BC), 0x00000FE0u) << "sensor off, opa_ctrl from the volume";
    EXPECT_EQ(peek(0x40002574), 0x0000000Du) << "REG4 keeps its sleep bits";
    EXPECT_EQ(peek(0x40002070), 0u) << "hardware RC calibration stays off";
    EXPECT_EQ(peek(0x40002454), 0x40u) << "DCDC stays closed";
}

}  // namespace
}  // namespace nwtest
