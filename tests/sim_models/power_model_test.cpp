// The power side of the always-on controller: which interrupts wake a sleeping core, the
// power-key latch on the always-on RTC registers, and the supplies' report.
#include <gtest/gtest.h>

#include <memory>

#include "models/power_model.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_pwr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_rtc.h"
#include "nwsim/pin_net.h"
#include "trace_expect.h"

namespace {

class PowerModelTest : public nwtest::ChipFixture {
  protected:
    nwsim::PowerModel &power = nwsim::model<nwsim::PowerModel>(chip, "CPRAO");
};

TEST_F(PowerModelTest, OnlyUnmaskedInterruptsWakeTheCore) {
    const struct {
        std::uint32_t wake_sources;
        nwsim::Cycles woken_at;
    } cases[] = {
        {GPIO_IRQn_WAKE | (1UL << UART0_IRQn), 1000},
        {GPIO_IRQn_WAKE, 5000},  // the UART interrupt pends but does not wake
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wake_sources);
        NVIC_EnableIRQ(GPIO_IRQn);
        NVIC_EnableIRQ(UART0_IRQn);
        nw_pwr_wake_it_set(c.wake_sources);
        __disable_irq();
        const nwsim::Cycles start = chip.time().now();
        chip.time().post_in(1000, [&] { chip.set_irq_line(UART0_IRQn, true); });
        chip.time().post_in(5000, [&] { chip.set_irq_line(GPIO_IRQn, true); });
        __WFI();
        EXPECT_EQ(chip.time().now() - start, c.woken_at);
        EXPECT_TRUE(NVIC_GetPendingIRQ(UART0_IRQn)) << "a masked wake source still pends";
        chip.time().advance(5000);
        chip.set_irq_line(UART0_IRQn, false);
        chip.set_irq_line(GPIO_IRQn, false);
        NVIC_ClearPendingIRQ(UART0_IRQn);
        NVIC_ClearPendingIRQ(GPIO_IRQn);
    }
}

// Power keys on the always-on RTC registers (a plain bank here, so the test sees the latch alone).
class PowerKeyTest : public PowerModelTest {
  protected:
    PowerKeyTest() {
        rtc = &static_cast<nwsim::RegisterBank &>(
            chip.install("RTC", std::make_unique<nwsim::RegisterBank>(chip, "RTC")));
        power.connect();
        board = chip.pins().add_source("board");
    }
    bool latched() { return (rtc->peek(RTC_PWRKEY_CTRL2_OFFSET) & POWKEY_INTR_BIT) != 0; }

    nwsim::RegisterBank *rtc = nullptr;
    nwsim::PinNet::Source board = 0;
};

TEST_F(PowerKeyTest, AnArmedPinAtItsWakeLevelLatches) {
    using nwsim::Drive;
    const struct {
        unsigned pin;
        bool wake_low;
    } cases[] = {{6, false}, {6, true}, {31, false}, {35, true}, {39, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "pin " << c.pin << (c.wake_low ? " low" : " high"));
        const Drive idle = c.wake_low ? Drive::High : Drive::Low;
        const Drive wake = c.wake_low ? Drive::Low : Drive::High;
        chip.pins().drive(board, c.pin, idle);
        rtc->poke(RTC_PWRKEY_CTRL0_OFFSET, c.pin < 32 && c.wake_low ? 1u << c.pin : 0u);
        rtc->poke(RTC_PWRKEY_CTRL1_OFFSET, c.pin < 32 ? 1u << c.pin : 0u);
        const std::uint32_t high = c.pin < 32 ? 0u : 1u << (c.pin - 32);
        rtc->poke(RTC_PWRKEY_CTRL3_OFFSET,
                  (high << POWKEY_EN_H_LSB) | (c.wake_low ? high << POWKEY_EDGE_H_LSB : 0u));
        rtc->poke(RTC_PWRKEY_CTRL2_OFFSET, POWKEY_INTEN_BIT);
        EXPECT_FALSE(latched());
        chip.pins().drive(board, c.pin, wake);
        EXPECT_TRUE(latched());
        // Acknowledged by the plain store of the latch bit: disarmed, the held key stays quiet.
        rtc->poke(RTC_PWRKEY_CTRL2_OFFSET, 0);
        EXPECT_FALSE(latched());
        // Armed again while the key is still held: it latches at once (level, not edge).
        rtc->poke(RTC_PWRKEY_CTRL2_OFFSET, POWKEY_INTEN_BIT);
        EXPECT_TRUE(latched());
        rtc->poke(RTC_PWRKEY_CTRL2_OFFSET, 0);
        chip.pins().release_all(board);
    }
}

TEST_F(PowerKeyTest, PinsNotEnabledOrDisarmedDoNotLatch) {
    chip.pins().drive(board, 6, nwsim::Drive::High);
    rtc->poke(RTC_PWRKEY_CTRL1_OFFSET, 1u << 7);  // another pin
    rtc->poke(RTC_PWRKEY_CTRL2_OFFSET, POWKEY_INTEN_BIT);
    EXPECT_FALSE(latched());
    rtc->poke(RTC_PWRKEY_CTRL2_OFFSET, 0);
    rtc->poke(RTC_PWRKEY_CTRL1_OFFSET, 1u << 6);  // enabled but not armed
    EXPECT_FALSE(latched());
}

// A key armed once by the driver latches on every press and never while held: the driver's
// acknowledgement turns a pressed key to wait for its release and a released one for the press.
TEST_F(PowerKeyTest, AKeyArmedOnceLatchesOnEveryPressAndOnceOnEachRelease) {
    using nwsim::Drive;
    nw_pwr_pwrkey_init();
    nw_pwr_pwrkey_deepsleep_wake_config(6, DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        chip.pins().drive(board, 6, Drive::High);
        ASSERT_TRUE(latched());
        EXPECT_EQ(nw_pwr_pwrkey_intr_clear(), 1);
        EXPECT_FALSE(latched()) << "held: no second latch";
        chip.pins().drive(board, 6, Drive::Low);
        ASSERT_TRUE(latched()) << "released";
        EXPECT_EQ(nw_pwr_pwrkey_intr_clear(), 1);
        EXPECT_FALSE(latched());
    }
    EXPECT_EQ(nw_pwr_pwrkey_intr_clear(), 0);
}

TEST_F(PowerModelTest, SuppliesReportFollowsTheDriver) {
    CLOCK_InitCfg_t clock = {CLOCK_HFCLK_SRC_XTAL, 48000000, CLOCK_LFCLK_SRC_RC, CLOCK_LFCLK_IN_32K,
                             0};
    nw_clock_init_cfg(&clock);
    nw_pwr_vol_set();
    nw_pwr_dcdc_init(5);
    nw_pwr_dcdc_open();
    nw_pwr_modem_off();
    EXPECT_EQ(power.supplies(),
              "core LDO: work 0xB, sleep 0x2; low-power LDO 0x7\n"
              "DCDC: on, level 5; core supplied by the DCDC\n"
              "domains: ROM off, modem off isolated, RF digital LDO off\n"
              "wake mask: 0x0\n");
    nw_pwr_dcdc_close();
    nw_pwr_rom_on();
    EXPECT_NE(power.supplies().find("DCDC: off, level 5; core supplied by the LDO\n"),
              std::string::npos);
    EXPECT_NE(power.supplies().find("ROM on,"), std::string::npos);
}

}  // namespace
