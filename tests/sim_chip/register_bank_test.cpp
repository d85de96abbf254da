// The register-bank base of the peripheral models: the description's access rules, the block's
// soft reset and bus clock in CPR, and its interrupt lines while gated.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "nw40xx_irq.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_offset.h"
#include "nw_reg_gpio.h"
#include "nw_reg_rtc.h"
#include "nw_reg_timer.h"
#include "nw_reg_uart.h"
#include "nw_reg_wdt.h"
#include "composition/chip_builder.h"
#include "nwsim/chip.h"
#include "nwsim/register_bank.h"
#include "nwsim/register_fields.h"

namespace {

using nwsim::Chip;
using nwsim::RegisterBank;

// A model with no behaviour but one interrupt it raises on demand.
class BareModel : public RegisterBank {
  public:
    BareModel(Chip &chip, const char *instance) : RegisterBank(chip, instance) {}
    void raise(bool level) { set_irq(level); }
    int resets = 0;
    int run_changes = 0;

  private:
    void on_reset() override { ++resets; }
    void on_run_change(bool) override { ++run_changes; }
};

// A model that refuses control writes while "busy", counts changes of one field and of its clock
// controls, and reads them.
class FieldModel : public RegisterBank {
  public:
    FieldModel(Chip &chip, const char *instance) : RegisterBank(chip, instance) {
        on_pre_write(UART_TCR_OFFSET, [this](const Write &) { return !busy; });
        on_change(nwsim::reg::UART_TCR::cls,
                  [this](std::uint32_t value) { cls_seen.push_back(value); });
    }
    using RegisterBank::set_field;
    bool busy = false;
    std::vector<std::uint32_t> cls_seen;
    int clock_changes = 0;

  private:
    void on_clock_change() override { ++clock_changes; }
};

class RegisterBankTest : public ::testing::Test {
  protected:
    RegisterBankTest() {
        // Every soft reset released and every bus clock on, so only the access rules act.
        for (std::uint32_t address :
             {CPR_RSTCTL_CTLAPB_SW_ADDR, CPR_RSTCTL_SUBRST_SW_ADDR, CPR_CTLAPBCLKEN_GRCTL_ADDR,
              CPR_UART2_CLK_GRCTL_ADDR, CPRAO_AON_CLKEN_GRCTL_ADDR}) {
            write(address, 0xFFFFFFFFu);
        }
    }
    template <typename Model = RegisterBank>
    Model &plain(const char *instance) {
        return static_cast<Model &>(
            chip.install(instance, std::make_unique<Model>(chip, instance)));
    }
    std::uint32_t read(std::uint32_t address) {
        std::uint32_t value = 0;
        EXPECT_EQ(chip.bus().read(address, 4, value), nwsim::BusStatus::Ok);
        return value;
    }
    void write(std::uint32_t address, std::uint32_t value) {
        EXPECT_EQ(chip.bus().write(address, 4, value), nwsim::BusStatus::Ok);
    }
    Chip chip{nwsim::ChipBuilder::board()};
};

TEST_F(RegisterBankTest, AccessRulesComeFromTheDescription) {
    plain("RTC");
    plain("TIMER0");
    // Write-only registers read 0; clear-on-read registers read their bits once. (Before the
    // table below, whose bus clock enables switch TIMER0's clock off.)
    write(GPIO_INTR_CLR_ADDR(0), 0x5);
    EXPECT_EQ(read(GPIO_INTR_CLR_ADDR(0)), 0u);
    chip.bank("TIMER0").poke(TIMER_TIC_OFFSET, 1);
    EXPECT_EQ(read(TIMER_TIC_ADDR(0)), 1u);
    EXPECT_EQ(read(TIMER_TIC_ADDR(0)), 0u);

    struct Case {
        const char *rule;
        std::uint32_t address;
        std::uint32_t held;  // poked before the write
        std::uint32_t written;
        std::uint32_t expected;  // stored afterwards
    } const cases[] = {
        {"read-only ignores writes", RTC_CCVR_ADDR, 0x1234, 0xFFFF, 0x1234},
        {"plain store", RTC_CLR_ADDR, 0x1234, 0xABCD, 0xABCD},
        {"write 1 to clear", RTC_RCCAL_INTSTA_ADDR, 0x3, 0x1, 0x2},
        {"write 0 clears nothing", RTC_RCCAL_INTSTA_ADDR, 0x3, 0x0, 0x3},
        {"upper half enables bits", CPR_CTLAPBCLKEN_GRCTL_ADDR, 0x00F0, 0x00030001, 0x00F1},
        {"enable half reads 0", CPR_CTLAPBCLKEN_GRCTL_ADDR, 0x0000, 0xFFFF0000, 0x0000},
        {"one enable per nibble", GPIO_INTR_CTRL_ADDR(0), 0x1111, 0x00020AAA, 0x11A1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        const nwsim::Region *region = chip.bus().region_at(c.address);
        region->peripheral->poke(c.address - region->base, c.held);
        write(c.address, c.written);
        EXPECT_EQ(region->peripheral->peek(c.address - region->base), c.expected);
    }
}

TEST_F(RegisterBankTest, HeldInResetTheBlockKeepsItsResetValuesAndRaisesNothing) {
    // UART0 follows uart0_rstn; its line control register resets to 0.
    write(UART_TCR_ADDR(0), 0x03);
    ASSERT_EQ(read(UART_TCR_ADDR(0)), 0x03u);
    write(UART_IER_ADDR(0), ETHEI_BIT);  // transmit-empty interrupt: raised at once
    ASSERT_TRUE(chip.irq_line(UART0_IRQn));

    write(CPR_RSTCTL_SUBRST_SW_ADDR, UART0_RSTN_BIT << 16);  // enter reset
    EXPECT_FALSE(chip.irq_line(UART0_IRQn));
    EXPECT_EQ(read(UART_TCR_ADDR(0)), 0u);
    write(UART_TCR_ADDR(0), 0x03);
    EXPECT_EQ(read(UART_TCR_ADDR(0)), 0u);

    write(CPR_RSTCTL_SUBRST_SW_ADDR, (UART0_RSTN_BIT << 16) | UART0_RSTN_BIT);
    EXPECT_FALSE(chip.irq_line(UART0_IRQn));  // the interrupt enable was reset too
    write(UART_TCR_ADDR(0), 0x03);
    EXPECT_EQ(read(UART_TCR_ADDR(0)), 0x03u);
}

TEST_F(RegisterBankTest, AGatedBlockIgnoresWritesReadsZeroAndHoldsItsInterruptBack) {
    write(UART_TCR_ADDR(0), 0x03);
    write(UART_IER_ADDR(0), ETHEI_BIT);
    ASSERT_TRUE(chip.irq_line(UART0_IRQn));

    write(CPR_CTLAPBCLKEN_GRCTL_ADDR, UART0_PCLK_EN_BIT << 16);  // bus clock off
    EXPECT_FALSE(chip.irq_line(UART0_IRQn));
    EXPECT_EQ(read(UART_TCR_ADDR(0)), 0u);
    write(UART_TCR_ADDR(0), 0x1F);

    write(CPR_CTLAPBCLKEN_GRCTL_ADDR, (UART0_PCLK_EN_BIT << 16) | UART0_PCLK_EN_BIT);
    EXPECT_TRUE(chip.irq_line(UART0_IRQn));  // the pending condition is still there
    EXPECT_EQ(read(UART_TCR_ADDR(0)), 0x03u);
}

TEST_F(RegisterBankTest, ModelsAreToldOfResetAndOfRunningOrNot) {
    auto &uart1 = plain<BareModel>("UART1");
    const int resets = uart1.resets;
    uart1.raise(true);
    EXPECT_TRUE(chip.irq_line(UART1_IRQn));
    write(CPR_RSTCTL_SUBRST_SW_ADDR, UART1_RSTN_BIT << 16);
    EXPECT_EQ(uart1.resets, resets + 1);
    EXPECT_EQ(uart1.run_changes, 1);
    EXPECT_FALSE(uart1.irq_requested());  // entering reset drops the request
    write(CPR_CTLAPBCLKEN_GRCTL_ADDR, UART1_PCLK_EN_BIT << 16);
    EXPECT_EQ(uart1.run_changes, 1);  // already stopped
    write(CPR_CTLAPBCLKEN_GRCTL_ADDR, (UART1_PCLK_EN_BIT << 16) | UART1_PCLK_EN_BIT);
    write(CPR_RSTCTL_SUBRST_SW_ADDR, (UART1_RSTN_BIT << 16) | UART1_RSTN_BIT);
    EXPECT_EQ(uart1.run_changes, 2);
    EXPECT_TRUE(uart1.running());
}

TEST_F(RegisterBankTest, AFunctionalClockDecidesCountingAndTheBusClockOnlyAccess) {
    auto &wdt = plain<BareModel>("WDT");  // counts on wdt_tclk_en, accessed on wdt_pclk_en
    write(CPR_LP_CTL_ADDR, WDT_TCLK_EN_BIT);
    ASSERT_TRUE(wdt.running());
    wdt.raise(true);
    EXPECT_TRUE(chip.irq_line(WDT_IRQn));

    write(CPR_CTLAPBCLKEN_GRCTL_ADDR, WDT_PCLK_EN_BIT << 16);  // bus clock off
    EXPECT_TRUE(wdt.running());
    EXPECT_TRUE(chip.irq_line(WDT_IRQn));
    write(WDT_TORR_ADDR, 5);
    EXPECT_EQ(wdt.peek(WDT_TORR_OFFSET), 0u) << "no access without the bus clock";

    write(CPR_LP_CTL_ADDR, 0);  // functional clock off
    EXPECT_FALSE(wdt.running());
    EXPECT_FALSE(chip.irq_line(WDT_IRQn));
    EXPECT_EQ(wdt.run_changes, 2);
    write(CPR_CTLAPBCLKEN_GRCTL_ADDR, (WDT_PCLK_EN_BIT << 16) | WDT_PCLK_EN_BIT);
    write(WDT_TORR_ADDR, 5);
    EXPECT_EQ(read(WDT_TORR_ADDR), 5u) << "access with the bus clock alone";
}

TEST_F(RegisterBankTest, WatchersHearOfWritesAndPokesOfTheirRegister) {
    RegisterBank &cpr = chip.bank("CPR");
    int seen = 0;
    auto subscription = cpr.watch(CPR_CTL_MUXCTL1_OFFSET, [&](std::uint32_t) { ++seen; });
    write(CPR_CTL_MUXCTL1_ADDR, 1);
    cpr.poke(CPR_CTL_MUXCTL1_OFFSET, 2);
    write(CPR_CTL_MUXCTL2_ADDR, 1);  // another register
    EXPECT_EQ(seen, 2);
    subscription.reset();
    write(CPR_CTL_MUXCTL1_ADDR, 3);
    EXPECT_EQ(seen, 2);
}

TEST_F(RegisterBankTest, FieldsVetoesFixedBitsAndClockControlsComeFromTheDescription) {
    auto &uart = plain<FieldModel>("UART1");
    const std::uint32_t tcr = NW_REG_UART_BASE_ADDR + uart_offset[1] + UART_TCR_OFFSET;

    // Bits outside UART_TCR's fields stay 0; the field reads by descriptor; a write changing the
    // field is reported once with the new value, one leaving it alone not at all.
    write(tcr, 0xFFFFFFFFu);
    EXPECT_EQ(uart.peek(UART_TCR_OFFSET), 0xDFu);
    EXPECT_EQ(uart.field(nwsim::reg::UART_TCR::cls), 3u);
    write(tcr, 0x83u);
    EXPECT_EQ(uart.cls_seen, (std::vector<std::uint32_t>{3u}));

    // A refused write leaves the word and runs no field hook.
    uart.busy = true;
    write(tcr, 0x00u);
    EXPECT_EQ(uart.peek(UART_TCR_OFFSET), 0x83u);
    EXPECT_EQ(uart.cls_seen.size(), 1u);
    uart.busy = false;

    uart.set_field(nwsim::reg::UART_TCR::cls, 1);
    EXPECT_EQ(uart.peek(UART_TCR_OFFSET), 0x81u);

    // UART1's clock controls are its own CPR fields, by role; a write of their register is one
    // change, the sibling's register none.
    const int before = uart.clock_changes;
    write(CPR_UART1_CLK_CTL_ADDR, (5u << 16) | 7u);
    EXPECT_EQ(uart.clock_changes, before + 1);
    EXPECT_EQ(uart.clock_control("multiplier"), 5u);
    EXPECT_EQ(uart.clock_control("divider"), 7u);
    write(CPR_UART0_CLK_CTL_ADDR, 0x12345678u);
    EXPECT_EQ(uart.clock_changes, before + 1);
    EXPECT_THROW(uart.clock_control("source"), std::logic_error);
}

}  // namespace
