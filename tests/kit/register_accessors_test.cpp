// Bus traffic of the register accessors: each form is one load, one store, or one load then one
// store, with the write-enable bits only in the clock and reset registers that need them.
#include <gtest/gtest.h>

#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_gpio.h"
#include "nw_reg_offset.h"
#include "nw_reg_timer.h"
#include "nw_reg_uart.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

class RegisterAccessors : public nwtest::ChipFixture {};

TEST_F(RegisterAccessors, WriteEnableSetterCarriesTheFieldEnableBits) {
    cpr_ctlapbclken_grctl__uart0_pclk_en__setf(1);
    EXPECT_TRUE(TraceIs(
        chip, {{R, "CPR_CTLAPBCLKEN_GRCTL", 0x0}, {W, "CPR_CTLAPBCLKEN_GRCTL", 0x00100010}}));
}

TEST_F(RegisterAccessors, PlainSetterIsReadModifyWriteWithoutEnableBits) {
    poke(CPR_LP_CTL_ADDR, 0x1003);
    cpr_lp_ctl__timer_sysclk_sel__setf(1);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_LP_CTL", 0x1003}, {W, "CPR_LP_CTL", 0x1007}}));

    clear_trace();
    poke(CPR_LP_CTL_ADDR, 0);
    cpr_lp_ctl__timer_sysclk_sel__setf(1);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_LP_CTL", 0x0}, {W, "CPR_LP_CTL", 0x4}}));
}

// Write-enable setters keep the read word, replace the field and add its enable bits.
struct WeCase {
    const char *what;
    void (*set)();
    const char *reg;
    std::uint32_t address;
    std::uint32_t before;
    std::uint32_t stored;
    std::uint32_t after;
};

const WeCase kWeCases[] = {
    {"watchdog reset asserted", [] { cpr_rstctl_ctlapb_sw__wdt_rstn__setf(0); },
     "CPR_RSTCTL_CTLAPB_SW", 0x40000100, 0x1FFD, 0x00041FF9, 0x1FF9},
    {"watchdog reset released", [] { cpr_rstctl_ctlapb_sw__wdt_rstn__setf(1); },
     "CPR_RSTCTL_CTLAPB_SW", 0x40000100, 0x0000, 0x00040004, 0x0004},
    {"uart1 reset released", [] { cpr_rstctl_subrst_sw__uart1_rstn__setf(1); },
     "CPR_RSTCTL_SUBRST_SW", 0x40000104, 0x0000, 0x00020002, 0x0002},
    {"uart2 reset released", [] { cpr_rstctl_subrst_sw__uart2_rstn__setf(1); },
     "CPR_RSTCTL_SUBRST_SW", 0x40000104, 0x0001, 0x08000801, 0x0801},
    {"uart0 functional clock ratio", [] { cpr_uart0_clk_grctl__uart0_clk_gr__setf(8); },
     "CPR_UART0_CLK_GRCTL", 0x40000030, 0x0013, 0x000F0018, 0x0018},
    {"always-on rtc clock", [] { cprao_aon_clken_grctl__rtc_clk_en__setf(1); },
     "CPRAO_AON_CLKEN_GRCTL", 0x4000247C, 0x0004, 0x00020006, 0x0006},
    {"uart2 bus clock", [] { cpr_uart2_clk_grctl__uart2_pclk_en__setf(1); }, "CPR_UART2_CLK_GRCTL",
     0x40000250, 0x0000, 0x00200020, 0x0020},
};

TEST_F(RegisterAccessors, WriteEnableSettersOfClockAndResetRegisters) {
    for (const WeCase &c : kWeCases) {
        SCOPED_TRACE(c.what);
        clear_trace();
        poke(c.address, c.before);
        c.set();
        EXPECT_TRUE(TraceIs(chip, {{R, c.reg, c.before}, {W, c.reg, c.stored}}));
        EXPECT_EQ(peek(c.address), c.after);
    }
}

TEST_F(RegisterAccessors, SetterOfTheOnlyFieldIsAPlainStore) {
    uart_thr__thr__setf(UART0_IDX, 'A');
    uart_dll__dll__setf(UART1_IDX, 1);
    EXPECT_TRUE(TraceIs(chip, {{W, "UART0.UART_THR", 0x41}, {W, "UART1.UART_THR", 0x1}}));
}

TEST_F(RegisterAccessors, InstanceOffsetTableSelectsTheInstance) {
    EXPECT_EQ(UART_TCR_ADDR(UART2_IDX), 0x4001140Cu);
    EXPECT_EQ(TIMER_TCR_ADDR(TIMER3_IDX), 0x40003044u);
    uart_tcr__dlab__setf(UART2_IDX, 1);
    EXPECT_TRUE(TraceIs(chip, {{R, "UART2.UART_TCR", 0x0}, {W, "UART2.UART_TCR", 0x80}}));
}

TEST_F(RegisterAccessors, PackStoresAllFieldsAndUnpackLoadsOnce) {
    // FIFO enabled, both FIFOs reset, transmit-empty trigger 3, receive trigger 0.
    uart_fcr_pack(UART0_IDX, 0, 3, 1, 1, 1);
    EXPECT_TRUE(TraceIs(chip, {{W, "UART0.UART_FCR", 0x37}}));

    // A UART answers only out of reset and with its bus clock on.
    poke(CPR_RSTCTL_SUBRST_SW_ADDR, UART0_RSTN_BIT);
    poke(CPR_CTLAPBCLKEN_GRCTL_ADDR, UART0_PCLK_EN_BIT);
    clear_trace();
    poke(UART_TCR_ADDR(UART0_IDX), 0x9F);
    uint8_t dlab, brk, eps, pen, stop, cls;
    uart_tcr_unpack(UART0_IDX, &dlab, &brk, &eps, &pen, &stop, &cls);
    EXPECT_TRUE(TraceIs(chip, {{R, "UART0.UART_TCR", 0x9F}}));
    EXPECT_EQ(dlab, 1);
    EXPECT_EQ(brk, 0);
    EXPECT_EQ(eps, 1);
    EXPECT_EQ(pen, 1);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(cls, 3);
}

TEST_F(RegisterAccessors, GetfExtractsTheFieldFromOneLoad) {
    poke(CPR_M0_FCLK_CTL_ADDR, 0x0000A31F);
    EXPECT_EQ(cpr_m0_fclk_ctl__m0_fclk_div__getf(), 0x3);
    EXPECT_EQ(cpr_m0_fclk_ctl__m0_fclk_div_p__getf(), 0xF);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_M0_FCLK_CTL", 0xA31F}, {R, "CPR_M0_FCLK_CTL", 0xA31F}}));
}

TEST_F(RegisterAccessors, SetterValueIsNotMaskedToTheField) {
    // A value wider than its field spills into the neighbouring bits: callers pass values that fit.
    cpr_lp_ctl__timer_sysclk_sel__setf(3);
    EXPECT_TRUE(TraceIs(chip, {{R, "CPR_LP_CTL", 0x0}, {W, "CPR_LP_CTL", 0xC}}));
}

TEST_F(RegisterAccessors, GpioDataWriteForPin17) {
    const std::uint8_t pin = 17;
    poke(GPIO_PORT_DR_ADDR(1), 0x0001);  // pin 16 high
    GPIO_PORT_DR_REG(pin >> 4) = (1u << (16 + (pin & 15))) | (1u << (pin & 15));
    EXPECT_TRUE(TraceIs(chip, {{W, "GPIO_PORT_DR(1)", 0x00020002}}));
    EXPECT_EQ(peek(0x40001004), 0x0003u);  // pin 16 untouched

    GPIO_PORT_DR_REG(pin >> 4) = 1u << (16 + (pin & 15));
    EXPECT_EQ(peek(0x40001004), 0x0001u);
}

TEST_F(RegisterAccessors, RegisterMacroIsAnLvalue) {
    CPR_REMAP_CTRL_REG = 0x10000001;
    CPR_LP_CTL_REG |= 0x4;
    const std::uint32_t remap = CPR_REMAP_CTRL_REG;
    EXPECT_EQ(remap, 0x10000001u);
    EXPECT_TRUE(TraceIs(chip, {{W, "CPR_REMAP_CTRL", 0x10000001},
                               {R, "CPR_LP_CTL", 0x0},
                               {W, "CPR_LP_CTL", 0x4},
                               {R, "CPR_REMAP_CTRL", 0x10000001}}));
}

TEST_F(RegisterAccessors, AddressesOfTheMemoryMap) {
    struct {
        std::uint32_t actual, expected;
    } const cases[] = {
        {CPR_REMAP_CTRL_ADDR, 0x4000013C},        {CPR_UART2_CLK_GRCTL_ADDR, 0x40000250},
        {CPR_GPIO_FUN_SEL_ADDR(7), 0x400000DC},   {CPRAO_AON_REG1_ADDR, 0x40002558},
        {GPIO_INTR_CTRL_ADDR(1), 0x40001104},     {GPIO_EXT_PORT_ADDR(1), 0x40001044},
        {GPIO_INTR_STATUS_C_ADDR(0), 0x40001220}, {GPIO_INTR_CLR_ADDR(1), 0x400011B4},
        {UART_USR_ADDR(UART1_IDX), 0x4001107C},   {TIMER_TIC_ADDR(TIMER1_IDX), 0x40003020},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST_F(RegisterAccessors, AccessOutsideEveryBlockIsABusError) {
    EXPECT_THROW(nw_write32(0x40000400, 1), nwsim::host::BusError);  // past CPR's span
    try {
        (void)nw_read32(0x4000F000);
        FAIL() << "no bus error";
    } catch (const nwsim::host::BusError &e) {
        EXPECT_EQ(e.address(), 0x4000F000u);
        EXPECT_FALSE(e.write());
        EXPECT_NE(std::string(e.what()).find("0x4000F000"), std::string::npos);
    }
}

}  // namespace
