// Plain register blocks: reset values, whole-word stores, and the write-enable half of the clock,
// reset and GPIO registers.
#include <gtest/gtest.h>

#include "nwsim/chip.h"
#include "nwsim/register_file.h"
#include "nwsim/register_table.h"

namespace {

using nwsim::WriteEnable;

// For UpperHalf, bit n of the low half takes the written bit only where bit n + 16 is set:
// 0x00100010 has bit 20 set, so bit 4 is stored. For PerNibble, one enable bit covers four: in
// 0x00020050 bit 17 opens bits 7:4 alone, and 0x1234 becomes 0x1254.
TEST(WriteEnableRule, GatesEachLowerBitByItsEnable) {
    struct {
        WriteEnable rule;
        std::uint32_t old_value, written, stored;
    } const cases[] = {
        {WriteEnable::None, 0x1234, 0xABCD0001, 0xABCD0001},
        {WriteEnable::UpperHalf, 0x0000, 0x00100010, 0x0010},
        {WriteEnable::UpperHalf, 0xFFFF, 0x00040000, 0xFFFB},  // enabled bit cleared
        {WriteEnable::UpperHalf, 0x0F0F, 0x0000FFFF, 0x0F0F},  // nothing enabled
        {WriteEnable::UpperHalf, 0x0000, 0xFFFFFFFF, 0xFFFF},  // enable half not stored
        {WriteEnable::PerNibble, 0x1234, 0x00020050, 0x1254},  // second pin field only
        {WriteEnable::PerNibble, 0xFFFF, 0x000F0000, 0x0000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nwsim::apply_write_enable(c.rule, c.old_value, c.written), c.stored)
            << std::hex << c.old_value << " <- " << c.written;
    }
}

TEST(RegisterFile, DescriptionGivesTheWriteEnableRegisters) {
    const char *upper_half[] = {
        "CPR_CTL_PCLK_GRCTL",    "CPR_UART0_CLK_GRCTL",  "CPR_UART1_CLK_GRCTL",
        "CPR_UART2_CLK_GRCTL",   "CPR_BT_CLK_CTL",       "CPR_BT_MODEM_CLK_CTL",
        "CPR_SSI0_MCLK_CTL",     "CPR_SSI1_MCLK_CTL",    "CPR_CTLAPBCLKEN_GRCTL",
        "CPR_I2C_CLK_CTL",       "CPR_RSTCTL_CTLAPB_SW", "CPR_RSTCTL_SUBRST_SW",
        "CPRAO_AON_CLKEN_GRCTL", "GPIO_PORT_DR(0)",      "GPIO_PORT_DDR(2)",
        "GPIO_DEBOUNCE(1)",      "GPIO_INTR_MASK_C(0)"};
    for (const char *name : upper_half) {
        // Without this flag, a name that is not in the table would run no expectation and pass
        // unnoticed.
        bool found = false;
        for (const auto &reg : nwsim::registers()) {
            if (std::string_view(reg.name) == name) {
                found = true;
                EXPECT_EQ(reg.write_enable, WriteEnable::UpperHalf) << name;
            }
        }
        EXPECT_TRUE(found) << name;
    }
    const nwsim::RegisterInfo *intr_ctrl = nwsim::find_register(0x40001104, true);
    ASSERT_NE(intr_ctrl, nullptr);
    EXPECT_EQ(intr_ctrl->write_enable, WriteEnable::PerNibble);
    const nwsim::RegisterInfo *lp_ctl = nwsim::find_register(0x40000118, true);
    ASSERT_NE(lp_ctl, nullptr);
    EXPECT_EQ(lp_ctl->write_enable, WriteEnable::None);
}

TEST(RegisterFile, CprKeepsUnenabledBitsAndStoresPlainRegistersWhole) {
    nwsim::Chip chip;
    nwsim::Peripheral &cpr = chip.block("CPR");
    cpr.write(0x104, 0x0000FFFF);  // soft resets: nothing enabled
    EXPECT_EQ(cpr.read(0x104), 0u);
    cpr.write(0x104, 0x08000800);  // release uart2
    // Bit 27 enabled bit 11 in the write before; here bit 17 enables bit 1 and bit 27 is clear, so
    // bit 11 survives and the register reads 0x0800 | 0x0002 = 0x0802.
    cpr.write(0x104, 0x00020002);  // release uart1
    EXPECT_EQ(cpr.read(0x104), 0x0802u);
    cpr.write(0x118, 0xFFFFFFFF);  // CPR_LP_CTL has no enable half
    EXPECT_EQ(cpr.read(0x118), 0xFFFFFFFFu);

    // Both registers are nonzero at this point, so the zeros read afterwards can only come from
    // the reset.
    cpr.reset();
    EXPECT_EQ(cpr.read(0x104), 0u);
    EXPECT_EQ(cpr.read(0x118), 0u);
}

TEST(RegisterFile, ResetValuesComeFromTheDescription) {
    nwsim::Chip chip;
    for (const nwsim::RegisterInfo &reg : nwsim::registers()) {
        // Only nonzero reset values are compared. As value starts at 0, a read that returned Ok
        // without filling it in would fail the comparison below.
        if (reg.reset_value == 0) {
            continue;
        }
        std::uint32_t value = 0;
        // Reading through the bus by absolute address also checks that each of these registers can
        // be reached there.
        ASSERT_EQ(chip.bus().read(reg.address, 4, value), nwsim::BusStatus::Ok) << reg.name;
        EXPECT_EQ(value, reg.reset_value) << reg.name;
    }
}

}  // namespace
