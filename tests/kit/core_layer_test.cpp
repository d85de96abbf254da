// The Cortex-M0 core layer in the host build: NVIC and SysTick functions reach the system control
// space through the bus, and the interrupt mask lives in the virtual chip's core state.
#include <gtest/gtest.h>

#include "nw4xxx.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

class CoreLayer : public nwtest::ChipFixture {};

TEST_F(CoreLayer, NvicEnableDisablePendingAreSingleStores) {
    NVIC_EnableIRQ(UART0_IRQn);
    NVIC_DisableIRQ(TIMER_AO1_IRQn);
    NVIC_SetPendingIRQ(GPIO_IRQn);
    NVIC_ClearPendingIRQ(CAN_IRQn);
    NVIC_EnableIRQ(SysTick_IRQn);  // core exceptions are not in the NVIC: nothing happens
    EXPECT_TRUE(TraceIs(chip, {{W, "NVIC_ISER", 1u << 11},
                               {W, "NVIC_ICER", 1u << 28},
                               {W, "NVIC_ISPR", 1u << 3},
                               {W, "NVIC_ICPR", 1u << 31}}));
}

TEST_F(CoreLayer, PriorityGoesToTheTopBitsOfTheInterruptsByte) {
    poke(0xE000E408, 0x00C000C0);     // interrupts 8 and 10 at priority 3
    NVIC_SetPriority(UART0_IRQn, 2);  // interrupt 11: byte 3 of IPR2
    EXPECT_TRUE(TraceIs(chip, {{R, "NVIC_IPR2", 0x00C000C0}, {W, "NVIC_IPR2", 0x80C000C0}}));
    EXPECT_EQ(NVIC_GetPriority(UART0_IRQn), 2u);

    clear_trace();
    NVIC_SetPriority(SysTick_IRQn, 3);  // top byte of SHPR3
    EXPECT_TRUE(TraceIs(chip, {{R, "SCB_SHPR3", 0x0}, {W, "SCB_SHPR3", 0xC0000000}}));
    EXPECT_EQ(NVIC_GetPriority(SysTick_IRQn), 3u);
}

TEST_F(CoreLayer, SysTickConfigProgramsReloadPriorityValueAndControl) {
    EXPECT_EQ(SysTick_Config(32000000 / 100), 0u);
    EXPECT_TRUE(TraceIs(chip, {{W, "SYST_RVR", 319999},
                               {R, "SCB_SHPR3", 0x0},
                               {W, "SCB_SHPR3", 0xC0000000},
                               {W, "SYST_CVR", 0},
                               {W, "SYST_CSR", 7}}));
}

TEST_F(CoreLayer, SysTickConfigRefusesPeriodsTheCounterCannotHold) {
    EXPECT_EQ(SysTick_Config(0x1000000), 1u);
    EXPECT_EQ(SysTick_Config(0), 1u);
    EXPECT_TRUE(TraceIs(chip, {}));
    EXPECT_EQ(SysTick_Config(0xFFFFFF), 0u);
    EXPECT_EQ(peek(0xE000E014), 0xFFFFFEu);
}

TEST_F(CoreLayer, GlobalIntDisableNests) {
    ASSERT_EQ(__get_PRIMASK(), 0u);
    GLOBAL_INT_DISABLE();
    EXPECT_EQ(__get_PRIMASK(), 1u);
    GLOBAL_INT_DISABLE();
    EXPECT_EQ(__get_PRIMASK(), 1u);
    GLOBAL_INT_RESTORE();
    EXPECT_EQ(__get_PRIMASK(), 1u) << "inner block must not unmask";
    GLOBAL_INT_RESTORE();
    EXPECT_EQ(__get_PRIMASK(), 0u);
}

TEST_F(CoreLayer, GlobalIntRestoreLeavesAnOuterMaskInPlace) {
    GLOBAL_INT_STOP();
    GLOBAL_INT_DISABLE();
    GLOBAL_INT_RESTORE();
    EXPECT_EQ(__get_PRIMASK(), 1u);
    GLOBAL_INT_START();
    EXPECT_EQ(__get_PRIMASK(), 0u);
}

TEST_F(CoreLayer, NopCostsOneCycle) {
    const nwsim::Cycles start = chip.time().now();
    __NOP();
    __NOP();
    EXPECT_EQ(chip.time().now(), start + 2);
}

TEST_F(CoreLayer, WfiSleepsUntilAnEnabledInterruptIsPendingEvenWithInterruptsMasked) {
    NVIC_EnableIRQ(TIMER1_IRQn);
    __disable_irq();
    int events = 0;
    chip.time().post_in(100, [&] { ++events; });  // wakes nothing
    chip.time().post_in(300, [&] {
        ++events;
        chip.set_irq_line(TIMER1_IRQn, true);
    });
    chip.time().post_in(900, [&] { ++events; });
    const nwsim::Cycles start = chip.time().now();
    __WFI();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(chip.time().now(), start + 300);
    EXPECT_EQ(NVIC_GetPendingIRQ(TIMER1_IRQn), 1u);

    __WFI();                                        // still pending: returns at once
    EXPECT_EQ(chip.time().now(), start + 300 + 2);  // the register read above

    NVIC_DisableIRQ(TIMER1_IRQn);
    EXPECT_THROW(__WFI(), nwsim::host::SleepForever);  // the event at 900 wakes nothing
    EXPECT_EQ(events, 3);
}

TEST_F(CoreLayer, BitMacrosActOnRegisters) {
    SET_BIT(NW_REG32(0x40000118), 0x10);
    MODIFY_REG(NW_REG32(0x40000118), 0x30, 0x20);
    EXPECT_EQ(peek(0x40000118), 0x20u);
    EXPECT_EQ(READ_BIT(NW_REG32(0x40000118), 0x20), 0x20u);
    EXPECT_EQ(REG_BIT_VAL_GET(0xABCDu, 0x0F0u, 4), 0xCu);
    EXPECT_EQ(BIT_BUILD(0x1Fu, 4, 0xF0u), 0xF0u);
    EXPECT_EQ(ALIGN_UP_ADDR(0x1001u, 0x100u), 0x1100u);
    EXPECT_EQ(ALIGN_DOWN_ADDR(0x10FFu, 0x100u), 0x1000u);
}

}  // namespace
