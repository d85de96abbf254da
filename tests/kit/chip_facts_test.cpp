// The chip's facts as literal values, checked against what the register description generates.
//
// chip/nw40xx.svd feeds both the kit's register headers and the virtual chip's register map, so a
// wrong entry in the description would move the firmware and the model together and no behaviour
// test would notice. The literals below are written by hand from the chip's documentation, never
// derived from the generated files; each group checks the kit's macros and, where the virtual chip
// holds the same fact, the simulator's table too.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "nw4xxx.h"
#include "nw_reg_adc.h"
#include "nw_reg_aotimer.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_dma.h"
#include "nw_reg_fmc.h"
#include "nw_reg_fmc_cache.h"
#include "nw_reg_gpio.h"
#include "nw_reg_i2c.h"
#include "nw_reg_offset.h"
#include "nw_reg_pads.h"
#include "nw_reg_pwm.h"
#include "nw_reg_pwm_comn.h"
#include "nw_reg_pwm_timer.h"
#include "nw_reg_qdec.h"
#include "nw_reg_rf.h"
#include "nw_reg_rtc.h"
#include "nw_reg_spi.h"
#include "nw_reg_timer.h"
#include "nw_reg_uart.h"
#include "nw_reg_wdt.h"
#include "nwsim/block_wiring.h"
#include "nwsim/register_table.h"
#include "trace_expect.h"

namespace {

using nwtest::R;
using nwtest::TraceIs;
using nwtest::W;

class ChipFacts : public nwtest::ChipFixture {};

std::string hex(std::uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << value;
    return text.str();
}

// Compares a generated value with the documented one, naming the entry and showing both in hex.
::testing::AssertionResult Is(const char *entry, std::uint64_t generated, std::uint64_t literal) {
    if (generated == literal) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << entry << ": generated " << hex(generated) << ", documented " << hex(literal);
}

// ---- Memory map ---------------------------------------------------------------------------------

struct BlockFact {
    const char *name;  // block name in the headers, and the virtual chip's group name
    std::uint32_t base, base_literal;
    std::uint32_t mask, mask_literal;
};

#define BLOCK(NAME, base, mask) \
    { #NAME, NW_REG_##NAME##_BASE_ADDR, base, NW_REG_##NAME##_DECODING_MASK, mask }

const BlockFact kBlocks[] = {
    BLOCK(CPR, 0x40000000, 0x3FF),     BLOCK(GPIO, 0x40001000, 0x3FF),
    BLOCK(RTC, 0x40002000, 0xFF),      BLOCK(CPRAO, 0x40002400, 0x1FF),
    BLOCK(AOTIMER, 0x40002800, 0x1F),  BLOCK(TIMER, 0x40003000, 0x1F),
    BLOCK(WDT, 0x40004000, 0x1F),      BLOCK(I2C, 0x40006000, 0xFF),
    BLOCK(UART, 0x40010000, 0xFF),     BLOCK(SPI, 0x40013000, 0x7F),
    BLOCK(QDEC, 0x40016000, 0x3F),     BLOCK(PWM, 0x40017000, 0x3F),
    BLOCK(PWM_COMN, 0x40017C00, 0x3F), BLOCK(PWM_TIMER, 0x40017D00, 0xFF),
    BLOCK(ADC, 0x40018000, 0x3F),      BLOCK(DMA, 0x50001000, 0x7FF),
    BLOCK(FMC, 0x51000000, 0x1FF),     BLOCK(FMC_CACHE, 0x52000000, 0x1F),
    BLOCK(RF, 0x53021000, 0xFF),
};

#undef BLOCK

struct ValueFact {
    const char *name;
    std::uint64_t generated, literal;
};

TEST_F(ChipFacts, BlockBasesAndDecodingMasks) {
    for (const BlockFact &b : kBlocks) {
        EXPECT_TRUE(Is(b.name, b.base, b.base_literal));
        EXPECT_TRUE(Is(b.name, b.mask, b.mask_literal));
    }

    // The virtual chip decodes the same spans (the instances of multi-instance blocks are checked
    // with the offset tables).
    for (const BlockFact &b : kBlocks) {
        const nwsim::BlockInfo *block = nwsim::find_block(b.base_literal);
        if (block == nullptr) {
            ADD_FAILURE() << b.name << ": no such register or block in the virtual chip";
            continue;
        }
        EXPECT_STREQ(block->group, b.name);
        EXPECT_TRUE(Is(b.name, block->base, b.base_literal));
        if (std::string_view(block->name) == b.name) {
            EXPECT_TRUE(Is(b.name, block->size, b.mask_literal + 1));
        }
    }

    const ValueFact strides[] = {
        {"GPIO_REG_SIZE", GPIO_REG_SIZE, 4},
        {"PWM_COMMON_REG_SIZE", PWM_COMMON_REG_SIZE, 4},
        {"PWM_TIMER_REG_SIZE", PWM_TIMER_REG_SIZE, 0x14},
        {"PWM_LOAD_CNT2_REG_SIZE", PWM_LOAD_CNT2_REG_SIZE, 4},
        {"PWM_TIMER_LOADCOUNT2_ADDR(0)", PWM_TIMER_LOADCOUNT2_ADDR(0), 0x40017DB0},
        {"DMA_CHANNEL_OFFSET", DMA_CHANNEL_OFFSET, 0x58},
        {"BLE_COMMON_BASE", BLE_COMMON_BASE, 0x53022000},
        {"BLE_COMN_AGC_REG_OUT0_ADDR", BLE_COMN_AGC_REG_OUT0_ADDR, 0x53022000 + 0x28},
        {"SCS_BASE", SCS_BASE, 0xE000E000},
        {"SysTick_BASE", SysTick_BASE, 0xE000E000 + 0x10},
        {"NVIC_BASE", NVIC_BASE, 0xE000E000 + 0x100},
        {"SCB_BASE", SCB_BASE, 0xE000E000 + 0xD00},
    };
    for (const ValueFact &s : strides) {
        EXPECT_TRUE(Is(s.name, s.generated, s.literal));
    }
}

// ---- Instances ----------------------------------------------------------------------------------

TEST_F(ChipFacts, InstanceOffsetTablesAndIndices) {
    static_assert(sizeof uart_offset[0] == 2 && sizeof spi_offset[0] == 2 &&
                  sizeof pwm_offset[0] == 2);
    static_assert(sizeof timer_offset[0] == 1 && sizeof aotimer_offset[0] == 1);

    struct TableFact {
        const char *name;
        const void *table;
        std::size_t element_size, length;
        std::vector<std::uint32_t> literal;
    };
#define TABLE(t, ...) \
    { #t, t, sizeof t[0], std::size(t), __VA_ARGS__ }
    const TableFact tables[] = {
        TABLE(uart_offset, {0x0000, 0x1000, 0x1400}),
        TABLE(spi_offset, {0x0000, 0x1000, 0x1800}),
        TABLE(pwm_offset, {0x000, 0x040, 0x400, 0x440, 0x800, 0x840}),
        TABLE(timer_offset, {0x00, 0x14, 0x28, 0x3C}),
        TABLE(aotimer_offset, {0x00, 0x14}),
    };
#undef TABLE
    for (const TableFact &t : tables) {
        EXPECT_TRUE(Is(t.name, t.length, t.literal.size()));
        for (std::size_t i = 0; i < t.length && i < t.literal.size(); ++i) {
            const std::uint32_t value = t.element_size == 2
                                            ? static_cast<const std::uint16_t *>(t.table)[i]
                                            : static_cast<const std::uint8_t *>(t.table)[i];
            const std::string entry = std::string(t.name) + "[" + std::to_string(i) + "]";
            EXPECT_TRUE(Is(entry.c_str(), value, t.literal[i]));
        }
    }

    // Instance base addresses in the kit and in the virtual chip. An instance decodes its block's
    // span, or up to the next instance where they sit closer together (the timers).
    const struct {
        const char *name;
        std::uint32_t generated, literal;
        std::uint32_t span;
    } instances[] = {
        {"UART0", UART_RBR_ADDR(UART0_IDX), 0x40010000, 0x100},
        {"UART1", UART_RBR_ADDR(UART1_IDX), 0x40011000, 0x100},
        {"UART2", UART_RBR_ADDR(UART2_IDX), 0x40011400, 0x100},
        {"SPI0", SPI_CTRL0_ADDR(0), 0x40013000, 0x80},
        {"SPI1", SPI_CTRL0_ADDR(SPI1_IDX), 0x40014000, 0x80},
        {"SPI2", SPI_CTRL0_ADDR(SPI2_IDX), 0x40014800, 0x80},
        {"PWM0", PWM_EN_ADDR(PWM0_IDX), 0x40017000, 0x40},
        {"PWM1", PWM_EN_ADDR(PWM1_IDX), 0x40017040, 0x40},
        {"PWM2", PWM_EN_ADDR(PWM2_IDX), 0x40017400, 0x40},
        {"PWM3", PWM_EN_ADDR(PWM3_IDX), 0x40017440, 0x40},
        {"PWM4", PWM_EN_ADDR(PWM4_IDX), 0x40017800, 0x40},
        {"PWM5", PWM_EN_ADDR(PWM5_IDX), 0x40017840, 0x40},
        {"TIMER0", TIMER_TLC_ADDR(TIMER0_IDX), 0x40003000, 0x14},
        {"TIMER1", TIMER_TLC_ADDR(TIMER1_IDX), 0x40003014, 0x14},
        {"TIMER2", TIMER_TLC_ADDR(TIMER2_IDX), 0x40003028, 0x14},
        {"TIMER3", TIMER_TLC_ADDR(TIMER3_IDX), 0x4000303C, 0x20},
        {"AOTIMER0", AOTIMER_TLC_ADDR(AOTIMER0_IDX), 0x40002800, 0x14},
        {"AOTIMER1", AOTIMER_TLC_ADDR(AOTIMER1_IDX), 0x40002814, 0x20},
    };
    for (const auto &i : instances) {
        EXPECT_TRUE(Is(i.name, i.generated, i.literal));
        const nwsim::BlockInfo *block = nwsim::find_block(i.literal);
        if (block == nullptr) {
            ADD_FAILURE() << i.name << ": no such register or block in the virtual chip";
            continue;
        }
        EXPECT_STREQ(block->name, i.name);
        EXPECT_TRUE(Is(i.name, block->base, i.literal));
        EXPECT_TRUE(Is(i.name, block->size, i.span));
    }

    static_assert(std::is_same_v<decltype(UART0_IDX), std::uint8_t>);
    static_assert(std::is_same_v<decltype(PWM_TIMER5_IDX), std::uint8_t>);
    static_assert(std::is_same_v<decltype(SPI2_IDX), std::uint8_t>);
    const ValueFact indices[] = {
        {"UART0_IDX", UART0_IDX, 0},
        {"UART1_IDX", UART1_IDX, 1},
        {"UART2_IDX", UART2_IDX, 2},
        {"TIMER0_IDX", TIMER0_IDX, 0},
        {"TIMER1_IDX", TIMER1_IDX, 1},
        {"TIMER2_IDX", TIMER2_IDX, 2},
        {"TIMER3_IDX", TIMER3_IDX, 3},
        {"AOTIMER0_IDX", AOTIMER0_IDX, 0},
        {"AOTIMER1_IDX", AOTIMER1_IDX, 1},
        {"PWM0_IDX", PWM0_IDX, 0},
        {"PWM1_IDX", PWM1_IDX, 1},
        {"PWM2_IDX", PWM2_IDX, 2},
        {"PWM3_IDX", PWM3_IDX, 3},
        {"PWM4_IDX", PWM4_IDX, 4},
        {"PWM5_IDX", PWM5_IDX, 5},
        {"PWM_TIMER0_IDX", PWM_TIMER0_IDX, 0},
        {"PWM_TIMER1_IDX", PWM_TIMER1_IDX, 1},
        {"PWM_TIMER2_IDX", PWM_TIMER2_IDX, 2},
        {"PWM_TIMER3_IDX", PWM_TIMER3_IDX, 3},
        {"PWM_TIMER4_IDX", PWM_TIMER4_IDX, 4},
        {"PWM_TIMER5_IDX", PWM_TIMER5_IDX, 5},
        {"SPI1_IDX", SPI1_IDX, 1},
        {"SPI2_IDX", SPI2_IDX, 2},
    };
    for (const ValueFact &v : indices) {
        EXPECT_TRUE(Is(v.name, v.generated, v.literal));
    }
}

// ---- Interrupt numbers --------------------------------------------------------------------------

TEST_F(ChipFacts, InterruptNumbers) {
    const struct {
        const char *name;
        IRQn_Type generated;
        int literal;
    } irqs[] = {
        {"NonMaskableInt_IRQn", NonMaskableInt_IRQn, -14},
        {"HardFault_IRQn", HardFault_IRQn, -13},
        {"SVCall_IRQn", SVCall_IRQn, -5},
        {"PendSV_IRQn", PendSV_IRQn, -2},
        {"SysTick_IRQn", SysTick_IRQn, -1},
        {"BLE_IRQn", BLE_IRQn, 0},
        {"DMA_IRQn", DMA_IRQn, 1},
        {"CPR_IRQn", CPR_IRQn, 2},
        {"GPIO_IRQn", GPIO_IRQn, 3},
        {"RTC_IRQn", RTC_IRQn, 4},
        {"TIMER0_IRQn", TIMER0_IRQn, 5},
        {"TIMER1_IRQn", TIMER1_IRQn, 6},
        {"TIMER2_IRQn", TIMER2_IRQn, 7},
        {"TIMER3_IRQn", TIMER3_IRQn, 8},
        {"WDT_IRQn", WDT_IRQn, 9},
        {"I2C_IRQn", I2C_IRQn, 10},
        {"UART0_IRQn", UART0_IRQn, 11},
        {"UART1_IRQn", UART1_IRQn, 12},
        {"SPI0_IRQn", SPI0_IRQn, 13},
        {"SPI1_IRQn", SPI1_IRQn, 14},
        {"KBS_IRQn", KBS_IRQn, 15},
        {"QDEC_IRQn", QDEC_IRQn, 16},
        {"GADC_IRQn", GADC_IRQn, 17},
        {"PWM_IRQn", PWM_IRQn, 18},
        {"AES_IRQn", AES_IRQn, 19},
        {"USB_IRQn", USB_IRQn, 20},
        {"AUDIO_IRQn", AUDIO_IRQn, 21},
        {"RF24G_IRQn", RF24G_IRQn, 22},
        {"SPI2_IRQn", SPI2_IRQn, 23},
        {"MPU_IRQn", MPU_IRQn, 24},
        {"UART2_IRQn", UART2_IRQn, 25},
        {"I2S_IRQn", I2S_IRQn, 26},
        {"TIMER_AO0_IRQn", TIMER_AO0_IRQn, 27},
        {"TIMER_AO1_IRQn", TIMER_AO1_IRQn, 28},
        {"CMP_IRQn", CMP_IRQn, 29},
        {"FMC_IRQn", FMC_IRQn, 30},
        {"CAN_IRQn", CAN_IRQn, 31},
    };
    for (const auto &irq : irqs) {
        EXPECT_EQ(static_cast<int>(irq.generated), irq.literal) << irq.name;
    }
}

// ---- Shared values ------------------------------------------------------------------------------

TEST_F(ChipFacts, ResultFlagAndEnableValues) {
    const ValueFact values[] = {
        {"NR_OK", NR_OK, 0},
        {"NR_ERROR", NR_ERROR, 1},
        {"NR_TIMEOUT", NR_TIMEOUT, 2},
        {"NR_UNKNOWN", NR_UNKNOWN, 255},
        {"RESET", FlagStatus{RESET}, 0},
        {"SET", ITStatus{SET}, 1},
        {"HAL_OK", HAL_OK, 0},
        {"HAL_ERROR", HAL_ERROR, 1},
        {"HAL_BUSY", HAL_BUSY, 2},
        {"HAL_TIMEOUT", HAL_TIMEOUT, 3},
        {"HAL_UNLOCKED", HAL_UNLOCKED, 0},
        {"HAL_LOCKED", HAL_LOCKED, 1},
        {"ENABLE", ENABLE, 0x01},
        {"DISABLE", DISABLE, 0x00},
        {"RSTCTL_ENABLE", RSTCTL_ENABLE, 0x00},
        {"RSTCTL_DISABLE", RSTCTL_DISABLE, 0x01},
        {"RSTN_VALID", RSTN_VALID, 0},
        {"RSTN_INVALID", RSTN_INVALID, 1},
        {"GD_FlASH_RDID", GD_FlASH_RDID, 0x1364C8},
        {"__MPU_PRESENT", __MPU_PRESENT, 0},
        {"__NVIC_PRIO_BITS", __NVIC_PRIO_BITS, 2},
        {"__Vendor_SysTickConfig", __Vendor_SysTickConfig, 0},
        {"__FPU_PRESENT", __FPU_PRESENT, 0},
        {"NW40XX", NW40XX, 1},
        {"USE_XIP", USE_XIP, 1},
        {"DEBUG_ENABLE", DEBUG_ENABLE, 1},
    };
    for (const ValueFact &v : values) {
        EXPECT_TRUE(Is(v.name, v.generated, v.literal));
    }
}

// ---- Enumerated values, instance counts, pad layout and clock controls --------------------------

TEST_F(ChipFacts, EnumeratedValuesAndInstanceCounts) {
    const ValueFact values[] = {
        {"TIMER_CLKSEL_HF_DIV", TIMER_CLKSEL_HF_DIV, 0},
        {"TIMER_CLKSEL_LF_DIV", TIMER_CLKSEL_LF_DIV, 1},
        {"TIMER_CLKSEL_LF", TIMER_CLKSEL_LF, 3},
        {"PWM_CLKSEL_HF_DIV", PWM_CLKSEL_HF_DIV, 0},
        {"PWM_CLKSEL_LF_DIV", PWM_CLKSEL_LF_DIV, 1},
        {"PWM_CLKSEL_LF", PWM_CLKSEL_LF, 4},
        {"WDT_PCLK_SEL_HF", WDT_PCLK_SEL_HF, 0},
        {"WDT_PCLK_SEL_LF", WDT_PCLK_SEL_LF, 1},
        {"SSI_TMOD_WR", SSI_TMOD_WR, 0},
        {"SSI_TMOD_W", SSI_TMOD_W, 1},
        {"SSI_TMOD_R", SSI_TMOD_R, 2},
        {"IID_EMSI", IID_EMSI, 0},
        {"IID_NO_IT", IID_NO_IT, 1},
        {"IID_ETHEI", IID_ETHEI, 2},
        {"IID_ERDAI", IID_ERDAI, 4},
        {"IID_ETSI", IID_ETSI, 6},
        {"IID_BUSY", IID_BUSY, 7},
        {"IID_TO", IID_TO, 0xC},
        {"SPEED_STANDARD", SPEED_STANDARD, 1},
        {"SPEED_FAST", SPEED_FAST, 2},
        {"MODE_CENTRE", MODE_CENTRE, 2},
        {"MODE_EDGE", MODE_EDGE, 3},
        {"CAPTURE_MODE_RISE", CAPTURE_MODE_RISE, 0},
        {"CAPTURE_MODE_FALL", CAPTURE_MODE_FALL, 1},
        {"CAPTURE_MODE_BOTH", CAPTURE_MODE_BOTH, 2},
        {"NW_UART_INSTANCES", NW_UART_INSTANCES, 3},
        {"NW_SPI_INSTANCES", NW_SPI_INSTANCES, 3},
        {"NW_PWM_INSTANCES", NW_PWM_INSTANCES, 6},
        {"NW_TIMER_INSTANCES", NW_TIMER_INSTANCES, 4},
        {"NW_AOTIMER_INSTANCES", NW_AOTIMER_INSTANCES, 2},
    };
    for (const ValueFact &v : values) {
        EXPECT_TRUE(Is(v.name, v.generated, v.literal));
    }
}

TEST_F(ChipFacts, PadLayout) {
    const std::uint32_t mux[] = NW_PAD_MUX_OFFSETS;
    const std::uint32_t pulls[] = NW_PAD_PULL_OFFSETS;
    const ValueFact values[] = {
        {"NW_PAD_PINS", NW_PAD_PINS, 48},
        {"NW_PAD_MUX_PINS", NW_PAD_MUX_PINS, 35},
        {"NW_PAD_MUX_PINS_PER_REG", NW_PAD_MUX_PINS_PER_REG, 16},
        {"NW_PAD_MUX_WIDTH", NW_PAD_MUX_WIDTH, 2},
        {"NW_PAD_MUX_FIELD_MASK", NW_PAD_MUX_FIELD_MASK, 0x3},
        {"NW_PAD_MUX_REGS", NW_PAD_MUX_REGS, 3},
        {"multiplexer register 0", NW_REG_CPR_BASE_ADDR + mux[0], 0x40000128},
        {"multiplexer register 1", NW_REG_CPR_BASE_ADDR + mux[1], 0x4000012C},
        {"multiplexer register 2", NW_REG_CPR_BASE_ADDR + mux[2], 0x4000019C},
        {"NW_PAD_FUN_SEL_PINS", NW_PAD_FUN_SEL_PINS, 29},
        {"NW_PAD_FUN_SEL_PINS_PER_REG", NW_PAD_FUN_SEL_PINS_PER_REG, 4},
        {"NW_PAD_FUN_SEL_STRIDE", NW_PAD_FUN_SEL_STRIDE, 8},
        {"NW_PAD_FUN_SEL_FIELD_MASK", NW_PAD_FUN_SEL_FIELD_MASK, 0x1F},
        {"NW_PAD_FUN_SEL_REGS", NW_PAD_FUN_SEL_REGS, 8},
        {"NW_PAD_PULL_PINS_PER_REG", NW_PAD_PULL_PINS_PER_REG, 16},
        {"NW_PAD_PULL_PAIR_SHIFT", NW_PAD_PULL_PAIR_SHIFT, 2},
        {"NW_PAD_PULL_REGS", NW_PAD_PULL_REGS, 3},
        {"pull register 0", NW_REG_CPRAO_BASE_ADDR + pulls[0], 0x40002434},
        {"pull register 1", NW_REG_CPRAO_BASE_ADDR + pulls[1], 0x40002438},
        {"pull register 2", NW_REG_CPRAO_BASE_ADDR + pulls[2], 0x4000243C},
    };
    for (const ValueFact &v : values) {
        EXPECT_TRUE(Is(v.name, v.generated, v.literal));
    }
}

// The CPR fields each block follows for its counting rate, as the virtual chip's wiring has them.
TEST_F(ChipFacts, ClockControls) {
    struct ControlFact {
        const char *instance;
        const char *role;
        std::uint32_t address, mask;
    };
    const ControlFact controls[] = {
        {"UART0", "divider", 0x40000034, 0x0000FFFF},
        {"UART0", "multiplier", 0x40000034, 0xFFFF0000},
        {"UART0", "core_divider", 0x40000020, 0x00000F00},
        {"UART1", "divider", 0x4000003C, 0x0000FFFF},
        {"UART1", "multiplier", 0x4000003C, 0xFFFF0000},
        {"UART2", "divider", 0x40000254, 0x0000FFFF},
        {"UART2", "multiplier", 0x40000254, 0xFFFF0000},
        {"TIMER0", "source", 0x40000058, 0x70000000},
        {"TIMER1", "hf_divider", 0x4000005C, 0x000000FF},
        {"TIMER2", "lf_divider", 0x40000060, 0x0000FF00},
        {"TIMER3", "source", 0x40000064, 0x70000000},
        {"PWM0", "enable", 0x40000068, 0x80000000},
        {"PWM_TIMER", "source", 0x40000068, 0x70000000},
        {"PWM_COMN", "divider", 0x40000068, 0x000000FF},
        {"SPI1", "enable", 0x40000054, 0x00000010},
        {"SPI1", "divider", 0x40000054, 0x0000000F},
        {"SPI2", "enable", 0x40000054, 0x00001000},
        {"SPI2", "divider", 0x40000054, 0x00000F00},
        {"I2C", "enable", 0x40000078, 0x00000010},
        {"I2C", "divider", 0x40000078, 0x0000000F},
        {"WDT", "source", 0x40000118, 0x00000800},
    };
    for (const ControlFact &c : controls) {
        const nwsim::ClockControl *found = nullptr;
        for (const nwsim::ClockControl &control : nwsim::wiring_of(c.instance).clock_controls) {
            if (std::string_view(control.role) == c.role) {
                found = &control;
            }
        }
        const std::string name = std::string(c.instance) + " " + c.role;
        if (found == nullptr) {
            ADD_FAILURE() << name << ": no such clock control";
            continue;
        }
        EXPECT_TRUE(Is(name.c_str(), found->field.address, c.address));
        EXPECT_TRUE(Is(name.c_str(), found->field.mask, c.mask));
    }
}

// ---- CPR and CPR-AO registers -------------------------------------------------------------------

// One field: its documented bits, the generated position macros and the register's own getter,
// which ties the field to the register it belongs to (field macros are shared by name).
struct FieldFact {
    const char *accessor;
    unsigned msb, lsb;
    std::uint32_t mask;   // <F>_MASK, or <F>_BIT for a one-bit field
    unsigned position;    // <F>_LSB, or <F>_POS
    std::uint32_t width;  // <F>_WIDTH, 1 for a one-bit field
    std::uint32_t (*getf)();
};

// clang-format off
#define GETTER(acc, ...) [] { return std::uint32_t{acc##__getf(__VA_ARGS__)}; }
#define BIT1(acc, F, bit, ...) \
    FieldFact{#acc, bit, bit, F##_BIT, F##_POS, 1, GETTER(acc, __VA_ARGS__)}
#define BITS(acc, F, msb, lsb, ...) \
    FieldFact{#acc, msb, lsb, F##_MASK, F##_LSB, F##_WIDTH, GETTER(acc, __VA_ARGS__)}
// clang-format on

// How the drivers write the register: WE registers take the lower half's enables in the upper
// half; every other one stores the whole word.
enum class Form { Plain, WriteEnable };

struct RegisterFact {
    const char *name;  // as the virtual chip names it
    std::uint32_t generated, address;
    Form form;
    std::vector<FieldFact> fields;
};

#define REG(NAME, address, form) #NAME, NAME##_ADDR, address, Form::form

const RegisterFact kClockResetRegisters[] = {
    // The power driver stores this one whole, write enables included in bits 31:16.
    {REG(CPR_SLP_SRC_MASK, 0x40000000, WriteEnable),
     {BIT1(cpr_slp_src_mask__slp_mask, SLP_MASK, 8),
      BITS(cpr_slp_src_mask__slp_src_mask, SLP_SRC_MASK, 7, 0)}},
    {REG(CPR_M0_FCLK_CTL, 0x40000020, Plain),
     {BITS(cpr_m0_fclk_ctl__m0_fclk_div, M0_FCLK_DIV, 11, 8),
      BIT1(cpr_m0_fclk_ctl__m0_fclk_direct_sw, M0_FCLK_DIRECT_SW, 4),
      BITS(cpr_m0_fclk_ctl__m0_fclk_div_p, M0_FCLK_DIV_P, 3, 0)}},
    {REG(CPR_CTL_PCLK_GRCTL, 0x40000024, WriteEnable),
     {BIT1(cpr_ctl_pclk_grctl__ctl_pclk_gr_upd, CTL_PCLK_GR_UPD, 4),
      BITS(cpr_ctl_pclk_grctl__ctl_pclk_gr, CTL_PCLK_GR, 3, 0)}},
    {REG(CPR_UART0_CLK_GRCTL, 0x40000030, WriteEnable),
     {BIT1(cpr_uart0_clk_grctl__uart0_clk_gr_upd, UART0_CLK_GR_UPD, 4),
      BITS(cpr_uart0_clk_grctl__uart0_clk_gr, UART0_CLK_GR, 3, 0)}},
    {REG(CPR_UART0_CLK_CTL, 0x40000034, Plain),
     {BITS(cpr_uart0_clk_ctl__uart0_clk_mul, UART0_CLK_MUL, 31, 16),
      BITS(cpr_uart0_clk_ctl__uart0_clk_div, UART0_CLK_DIV, 15, 0)}},
    {REG(CPR_UART1_CLK_GRCTL, 0x40000038, WriteEnable),
     {BIT1(cpr_uart1_clk_grctl__uart1_clk_gr_upd, UART1_CLK_GR_UPD, 4),
      BITS(cpr_uart1_clk_grctl__uart1_clk_gr, UART1_CLK_GR, 3, 0)}},
    {REG(CPR_UART1_CLK_CTL, 0x4000003C, Plain),
     {BITS(cpr_uart1_clk_ctl__uart1_clk_mul, UART1_CLK_MUL, 31, 16),
      BITS(cpr_uart1_clk_ctl__uart1_clk_div, UART1_CLK_DIV, 15, 0)}},
    {REG(CPR_BT_CLK_CTL, 0x40000040, WriteEnable),
     {BIT1(cpr_bt_clk_ctl__bt_clk_en, BT_CLK_EN, 4),
      BITS(cpr_bt_clk_ctl__bt_clk_div, BT_CLK_DIV, 3, 0)}},
    {REG(CPR_BT_MODEM_CLK_CTL, 0x40000048, WriteEnable),
     {BIT1(cpr_bt_modem_clk_ctl__bt_modem_clk_en, BT_MODEM_CLK_EN, 4),
      BITS(cpr_bt_modem_clk_ctl__bt_modem_clk_div, BT_MODEM_CLK_DIV, 3, 0)}},
    {REG(CPR_SSI0_MCLK_CTL, 0x40000050, WriteEnable),
     {BIT1(cpr_ssi0_mclk_ctl__ssi2_mclk_en, SSI2_MCLK_EN, 12),
      BITS(cpr_ssi0_mclk_ctl__ssi2_mclk_div, SSI2_MCLK_DIV, 11, 8),
      BIT1(cpr_ssi0_mclk_ctl__ssi_mclk_en, SSI_MCLK_EN, 4),
      BITS(cpr_ssi0_mclk_ctl__ssi_mclk_div, SSI_MCLK_DIV, 3, 0)}},
    {REG(CPR_SSI1_MCLK_CTL, 0x40000054, WriteEnable),
     {BIT1(cpr_ssi1_mclk_ctl__ssi2_mclk_en, SSI2_MCLK_EN, 12),
      BITS(cpr_ssi1_mclk_ctl__ssi2_mclk_div, SSI2_MCLK_DIV, 11, 8),
      BIT1(cpr_ssi1_mclk_ctl__ssi_mclk_en, SSI_MCLK_EN, 4),
      BITS(cpr_ssi1_mclk_ctl__ssi_mclk_div, SSI_MCLK_DIV, 3, 0)}},
    {REG(CPR_TIMER0_CLK_CTL, 0x40000058, Plain),
     {BITS(cpr_timer0_clk_ctl__timer_clksel, TIMER_CLKSEL, 30, 28),
      BITS(cpr_timer0_clk_ctl__timer_clk1_div, TIMER_CLK1_DIV, 15, 8),
      BITS(cpr_timer0_clk_ctl__timer_clk0_div, TIMER_CLK0_DIV, 7, 0)}},
    {REG(CPR_TIMER1_CLK_CTL, 0x4000005C, Plain),
     {BITS(cpr_timer1_clk_ctl__timer_clksel, TIMER_CLKSEL, 30, 28),
      BITS(cpr_timer1_clk_ctl__timer_clk1_div, TIMER_CLK1_DIV, 15, 8),
      BITS(cpr_timer1_clk_ctl__timer_clk0_div, TIMER_CLK0_DIV, 7, 0)}},
    {REG(CPR_TIMER2_CLK_CTL, 0x40000060, Plain),
     {BITS(cpr_timer2_clk_ctl__timer_clksel, TIMER_CLKSEL, 30, 28),
      BITS(cpr_timer2_clk_ctl__timer_clk1_div, TIMER_CLK1_DIV, 15, 8),
      BITS(cpr_timer2_clk_ctl__timer_clk0_div, TIMER_CLK0_DIV, 7, 0)}},
    {REG(CPR_TIMER3_CLK_CTL, 0x40000064, Plain),
     {BITS(cpr_timer3_clk_ctl__timer_clksel, TIMER_CLKSEL, 30, 28),
      BITS(cpr_timer3_clk_ctl__timer_clk1_div, TIMER_CLK1_DIV, 15, 8),
      BITS(cpr_timer3_clk_ctl__timer_clk0_div, TIMER_CLK0_DIV, 7, 0)}},
    {REG(CPR_PWM_CLK_CTL, 0x40000068, Plain),
     {BIT1(cpr_pwm_clk_ctl__pwm_clk_en, PWM_CLK_EN, 31),
      BITS(cpr_pwm_clk_ctl__pwm_clksel, PWM_CLKSEL, 30, 28),
      BITS(cpr_pwm_clk_ctl__pwm_clk1_div, PWM_CLK1_DIV, 15, 8),
      BITS(cpr_pwm_clk_ctl__pwm_clk0_div, PWM_CLK0_DIV, 7, 0)}},
    {REG(CPR_CTLAPBCLKEN_GRCTL, 0x40000070, WriteEnable),
     {BIT1(cpr_ctlapbclken_grctl__ssi2_pclk_en, SSI2_PCLK_EN, 15),
      BIT1(cpr_ctlapbclken_grctl__sim_pclk_en, SIM_PCLK_EN, 14),
      BIT1(cpr_ctlapbclken_grctl__gpadc_pclk_en, GPADC_PCLK_EN, 13),
      BIT1(cpr_ctlapbclken_grctl__pwm_pclk_en, PWM_PCLK_EN, 12),
      BIT1(cpr_ctlapbclken_grctl__i2c_pclk_en, I2C_PCLK_EN, 11),
      BIT1(cpr_ctlapbclken_grctl__bt_pclk_en, BT_PCLK_EN, 10),
      BIT1(cpr_ctlapbclken_grctl__ssi1_pclk_en, SSI1_PCLK_EN, 9),
      BIT1(cpr_ctlapbclken_grctl__ssi0_pclk_en, SSI0_PCLK_EN, 8),
      BIT1(cpr_ctlapbclken_grctl__kbs_pclk_en, KBS_PCLK_EN, 7),
      BIT1(cpr_ctlapbclken_grctl__qdec_pclk_en, QDEC_PCLK_EN, 6),
      BIT1(cpr_ctlapbclken_grctl__uart1_pclk_en, UART1_PCLK_EN, 5),
      BIT1(cpr_ctlapbclken_grctl__uart0_pclk_en, UART0_PCLK_EN, 4),
      BIT1(cpr_ctlapbclken_grctl__timer_pclk_en, TIMER_PCLK_EN, 3),
      BIT1(cpr_ctlapbclken_grctl__gpio_pclk_en, GPIO_PCLK_EN, 2),
      BIT1(cpr_ctlapbclken_grctl__rtc_pclk_en, RTC_PCLK_EN, 1),
      BIT1(cpr_ctlapbclken_grctl__wdt_pclk_en, WDT_PCLK_EN, 0)}},
    {REG(CPR_I2C_CLK_CTL, 0x40000078, WriteEnable),
     {BIT1(cpr_i2c_clk_ctl__i2c_clk_en, I2C_CLK_EN, 4),
      BITS(cpr_i2c_clk_ctl__i2c_clk_div, I2C_CLK_DIV, 3, 0)}},
    {"CPR_GPIO_FUN_SEL(0)",
     CPR_GPIO_FUN_SEL_ADDR(0),
     0x400000C0,
     Form::Plain,
     {BITS(cpr_gpio_fun_sel__gpio_fun_sel3, GPIO_FUN_SEL3, 28, 24, 0),
      BITS(cpr_gpio_fun_sel__gpio_fun_sel2, GPIO_FUN_SEL2, 20, 16, 0),
      BITS(cpr_gpio_fun_sel__gpio_fun_sel1, GPIO_FUN_SEL1, 12, 8, 0),
      BITS(cpr_gpio_fun_sel__gpio_fun_sel0, GPIO_FUN_SEL0, 4, 0, 0)}},
    {"CPR_GPIO_FUN_SEL(1)", CPR_GPIO_FUN_SEL_ADDR(1), 0x400000C4, Form::Plain, {}},
    {"CPR_GPIO_FUN_SEL(2)", CPR_GPIO_FUN_SEL_ADDR(2), 0x400000C8, Form::Plain, {}},
    {"CPR_GPIO_FUN_SEL(3)", CPR_GPIO_FUN_SEL_ADDR(3), 0x400000CC, Form::Plain, {}},
    {"CPR_GPIO_FUN_SEL(4)", CPR_GPIO_FUN_SEL_ADDR(4), 0x400000D0, Form::Plain, {}},
    {"CPR_GPIO_FUN_SEL(5)", CPR_GPIO_FUN_SEL_ADDR(5), 0x400000D4, Form::Plain, {}},
    {"CPR_GPIO_FUN_SEL(6)", CPR_GPIO_FUN_SEL_ADDR(6), 0x400000D8, Form::Plain, {}},
    // Pins 28 to 31.
    {"CPR_GPIO_FUN_SEL(7)",
     CPR_GPIO_FUN_SEL_ADDR(7),
     0x400000DC,
     Form::Plain,
     {BITS(cpr_gpio_fun_sel__gpio_fun_sel3, GPIO_FUN_SEL3, 28, 24, 7),
      BITS(cpr_gpio_fun_sel__gpio_fun_sel0, GPIO_FUN_SEL0, 4, 0, 7)}},
    {REG(CPR_RSTCTL_CTLAPB_SW, 0x40000100, WriteEnable),
     {BIT1(cpr_rstctl_ctlapb_sw__gpadc_rstn, GPADC_RSTN, 12),
      BIT1(cpr_rstctl_ctlapb_sw__pwm_rstn, PWM_RSTN, 11),
      BIT1(cpr_rstctl_ctlapb_sw__qdec_rstn, QDEC_RSTN, 10),
      BIT1(cpr_rstctl_ctlapb_sw__kbs_rstn, KBS_RSTN, 9),
      BIT1(cpr_rstctl_ctlapb_sw__ctl_apb_rstn, CTL_APB_RSTN, 8),
      BIT1(cpr_rstctl_ctlapb_sw__timer_presetn, TIMER_PRESETN, 7),
      BIT1(cpr_rstctl_ctlapb_sw__timer3_rstn, TIMER3_RSTN, 6),
      BIT1(cpr_rstctl_ctlapb_sw__timer2_rstn, TIMER2_RSTN, 5),
      BIT1(cpr_rstctl_ctlapb_sw__timer1_rstn, TIMER1_RSTN, 4),
      BIT1(cpr_rstctl_ctlapb_sw__timer0_rstn, TIMER0_RSTN, 3),
      BIT1(cpr_rstctl_ctlapb_sw__wdt_rstn, WDT_RSTN, 2),
      BIT1(cpr_rstctl_ctlapb_sw__gpio_rstn, GPIO_RSTN, 0)}},
    {REG(CPR_RSTCTL_SUBRST_SW, 0x40000104, WriteEnable),
     {BIT1(cpr_rstctl_subrst_sw__can_rstn, CAN_RSTN, 13),
      BIT1(cpr_rstctl_subrst_sw__i2s_rstn, I2S_RSTN, 12),
      BIT1(cpr_rstctl_subrst_sw__uart2_rstn, UART2_RSTN, 11),
      BIT1(cpr_rstctl_subrst_sw__ssi2_rstn, SSI2_RSTN, 10),
      BIT1(cpr_rstctl_subrst_sw__sim_rstn, SIM_RSTN, 9),
      BIT1(cpr_rstctl_subrst_sw__aes_rstn, AES_RSTN, 8),
      BIT1(cpr_rstctl_subrst_sw__shram0_rstn, SHRAM0_RSTN, 7),
      BIT1(cpr_rstctl_subrst_sw__i2c_rstn, I2C_RSTN, 6),
      BIT1(cpr_rstctl_subrst_sw__bt_rstn, BT_RSTN, 5),
      BIT1(cpr_rstctl_subrst_sw__dmas_rstn, DMAS_RSTN, 4),
      BIT1(cpr_rstctl_subrst_sw__ssi1_rstn, SSI1_RSTN, 3),
      BIT1(cpr_rstctl_subrst_sw__ssi0_rstn, SSI0_RSTN, 2),
      BIT1(cpr_rstctl_subrst_sw__uart1_rstn, UART1_RSTN, 1),
      BIT1(cpr_rstctl_subrst_sw__uart0_rstn, UART0_RSTN, 0)}},
    {REG(CPR_RSTCTL_WDTRST_MASK, 0x40000114, Plain),
     {BIT1(cpr_rstctl_wdtrst_mask__wdt_m0_rstn_mask, WDT_M0_RSTN_MASK, 1),
      BIT1(cpr_rstctl_wdtrst_mask__wdt_sys_rstn_mask, WDT_SYS_RSTN_MASK, 0)}},
    {REG(CPR_LP_CTL, 0x40000118, Plain),
     {BIT1(cpr_lp_ctl__wdt_tclk_en, WDT_TCLK_EN, 12),
      BIT1(cpr_lp_ctl__wdt_pclk_sel, WDT_PCLK_SEL, 11),
      BIT1(cpr_lp_ctl__dap_clk_lp_en, DAP_CLK_LP_EN, 10),
      BIT1(cpr_lp_ctl__shram0_icm_lp_en, SHRAM0_ICM_LP_EN, 8),
      BIT1(cpr_lp_ctl__ctlapb_icm_lp_en, CTLAPB_ICM_LP_EN, 7),
      BIT1(cpr_lp_ctl__m0_bus_lp_en, M0_BUS_LP_EN, 6),
      BIT1(cpr_lp_ctl__dmas_bus_lp_en, DMAS_BUS_LP_EN, 5),
      BIT1(cpr_lp_ctl__mem_lp_en, MEM_LP_EN, 4), BIT1(cpr_lp_ctl__m0_hclk_lp_en, M0_HCLK_LP_EN, 3),
      BIT1(cpr_lp_ctl__timer_sysclk_sel, TIMER_SYSCLK_SEL, 2),
      BIT1(cpr_lp_ctl__uart0_clk_off_protect_en, UART0_CLK_OFF_PROTECT_EN, 1),
      BIT1(cpr_lp_ctl__uart1_clk_off_protect_en, UART1_CLK_OFF_PROTECT_EN, 0)}},
    {REG(CPR_CTL_MUXCTL1, 0x40000128, Plain), {}},
    {REG(CPR_CTL_MUXCTL2, 0x4000012C, Plain), {}},
    {REG(CPR_REMAP_CTRL, 0x4000013C, Plain),
     {BITS(cpr_remap_ctrl__remap_base, REMAP_BASE, 31, 12),
      BIT1(cpr_remap_ctrl__slp_st_final, SLP_ST_FINAL, 1), BIT1(cpr_remap_ctrl__remap, REMAP, 0)}},
    {REG(CPR_SSI_CTRL, 0x40000160, Plain),
     {BIT1(cpr_ssi_ctrl__ssi1_master_en, SSI1_MASTER_EN, 5),
      BIT1(cpr_ssi_ctrl__ssi1_protocol, SSI1_PROTOCOL, 4),
      BIT1(cpr_ssi_ctrl__ssi2_protocol, SSI2_PROTOCOL, 1),
      BIT1(cpr_ssi_ctrl__ssi0_protocol, SSI0_PROTOCOL, 0)}},
    {REG(CPR_CTL_MUXCTL3, 0x4000019C, Plain), {}},
    {REG(CPR_RF_REG5, 0x400001A0, Plain),
     {BIT1(cpr_rf_reg5__fmc_rdata_reverse, FMC_RDATA_REVERSE, 28),
      BIT1(cpr_rf_reg5__can_int_in, CAN_INT_IN, 27), BIT1(cpr_rf_reg5__can_test, CAN_TEST, 26),
      BIT1(cpr_rf_reg5__can_nint_en_bypass, CAN_NINT_EN_BYPASS, 25),
      BIT1(cpr_rf_reg5__can_lp_en, CAN_LP_EN, 24),
      BITS(cpr_rf_reg5__usbphy_usb_ibc, USBPHY_USB_IBC, 22, 21),
      BIT1(cpr_rf_reg5__usbphy_rxrcv_inv, USBPHY_RXRCV_INV, 20),
      BIT1(cpr_rf_reg5__usbphy_rxdpm_inv, USBPHY_RXDPM_INV, 19),
      BIT1(cpr_rf_reg5__usbphy_txdat_inv, USBPHY_TXDAT_INV, 18),
      BIT1(cpr_rf_reg5__usb_sel, USB_SEL, 17), BITS(cpr_rf_reg5__usb_rwreg, USB_RWREG, 16, 0)}},
    {REG(CPR_RF_REG0, 0x400001B0, Plain),
     {BIT1(cpr_rf_reg0__rc_16m_disalbe, RC_16M_DISALBE, 29),
      BIT1(cpr_rf_reg0__boot_done, BOOT_DONE, 28),
      BITS(cpr_rf_reg0__rc_16m_rtune, RC_16M_RTUNE, 27, 20),
      BITS(cpr_rf_reg0__rc_16m_ctune, RC_16M_CTUNE, 18, 17),
      BIT1(cpr_rf_reg0__rc_16m_en_soft, RC_16M_EN_SOFT, 16),
      BIT1(cpr_rf_reg0__rf_24g_dac_sample_edge, RF_24G_DAC_SAMPLE_EDGE, 15),
      BIT1(cpr_rf_reg0__rf_24g_hwagc_en, RF_24G_HWAGC_EN, 14),
      BIT1(cpr_rf_reg0__rom_ls, ROM_LS, 13), BIT1(cpr_rf_reg0__rom_pd, ROM_PD, 12),
      BIT1(cpr_rf_reg0__usbphy_debug, USBPHY_DEBUG, 11),
      BIT1(cpr_rf_reg0__sel__24g_agc, SEL__24G_AGC, 10),
      BIT1(cpr_rf_reg0__sel__24g_hwpin, SEL__24G_HWPIN, 9),
      BIT1(cpr_rf_reg0__bb_bt_agc_mode, BB_BT_AGC_MODE, 8),
      BIT1(cpr_rf_reg0__bb_wfrx_mode_sel, BB_WFRX_MODE_SEL, 7),
      BIT1(cpr_rf_reg0__bb_wb_sel, BB_WB_SEL, 6),
      BIT1(cpr_rf_reg0__bb_pll2_480m_en, BB_PLL2_480M_EN, 5),
      BIT1(cpr_rf_reg0__bb_pll1_64m_en, BB_PLL1_64M_EN, 4),
      BIT1(cpr_rf_reg0__aes_ret1n, AES_RET1N, 1), BIT1(cpr_rf_reg0__usb_ret1n, USB_RET1N, 0)}},
    {REG(CPR_OPA_CTRL_REG, 0x400001BC, Plain),
     {BIT1(cpr_opa_ctrl_reg__micgain_2, MICGAIN_2, 28),
      BITS(cpr_opa_ctrl_reg__volr_2, VOLR_2, 27, 24),
      BITS(cpr_opa_ctrl_reg__resadj, RESADJ, 23, 19),
      BITS(cpr_opa_ctrl_reg__cmp_ctrl, CMP_CTRL, 18, 17),
      BITS(cpr_opa_ctrl_reg__cmp_ibc, CMP_IBC, 16, 15),
      BIT1(cpr_opa_ctrl_reg__bg_5v_ctrl, BG_5V_CTRL, 14),
      BIT1(cpr_opa_ctrl_reg__en_temp_sensor, EN_TEMP_SENSOR, 13),
      BIT1(cpr_opa_ctrl_reg__pdbias, PDBIAS, 12), BITS(cpr_opa_ctrl_reg__volr, VOLR, 11, 8),
      BITS(cpr_opa_ctrl_reg__opa_ctrl, OPA_CTRL, 7, 5), BIT1(cpr_opa_ctrl_reg__pdopa, PDOPA, 4),
      BITS(cpr_opa_ctrl_reg__micgain, MICGAIN, 3, 0)}},
    {REG(CPR_UART2_CLK_GRCTL, 0x40000250, WriteEnable),
     {BIT1(cpr_uart2_clk_grctl__uart2_pclk_en, UART2_PCLK_EN, 5),
      BIT1(cpr_uart2_clk_grctl__uart2_clk_gr_upd, UART2_CLK_GR_UPD, 4),
      BITS(cpr_uart2_clk_grctl__uart2_clk_gr, UART2_CLK_GR, 3, 0)}},
    {REG(CPR_UART2_CLK_CTL, 0x40000254, Plain),
     {BITS(cpr_uart2_clk_ctl__uart2_clk_mul, UART2_CLK_MUL, 31, 16),
      BITS(cpr_uart2_clk_ctl__uart2_clk_div, UART2_CLK_DIV, 15, 0)}},
    {REG(CPR_FMC_CTL, 0x40000270, Plain),
     {BIT1(cpr_fmc_ctl__fmc_hmaster, FMC_HMASTER, 14),
      BIT1(cpr_fmc_ctl__fmc_cache_rstn, FMC_CACHE_RSTN, 13),
      BIT1(cpr_fmc_ctl__fmc_ssi_rstn, FMC_SSI_RSTN, 12),
      BIT1(cpr_fmc_ctl__fmc_xip_disable, FMC_XIP_DISABLE, 11),
      BIT1(cpr_fmc_ctl__fmc_ss_in_n, FMC_SS_IN_N, 10), BIT1(cpr_fmc_ctl__fmc_lp_en, FMC_LP_EN, 9),
      BIT1(cpr_fmc_ctl__fmc_ret_1n, FMC_RET_1N, 8),
      BITS(cpr_fmc_ctl__fmc_mclk_div, FMC_MCLK_DIV, 7, 4),
      BIT1(cpr_fmc_ctl__fmc_mclk_src_sel, FMC_MCLK_SRC_SEL, 2),
      BIT1(cpr_fmc_ctl__fmc_mclk_en, FMC_MCLK_EN, 1),
      BIT1(cpr_fmc_ctl__fmc_hclk_en, FMC_HCLK_EN, 0)}},

    {REG(CPRAO_AON_SLP_CTL, 0x40002404, Plain), {BIT1(cprao_aon_slp_ctl__oscen_ctl, OSCEN_CTL, 0)}},
    {REG(CPRAO_SLPCTL_INT_MASK, 0x40002408, Plain),
     {BITS(cprao_slpctl_int_mask__int_mask, INT_MASK, 31, 0)}},
    {REG(CPRAO_AON_SLP_PD_MASK, 0x4000240C, Plain),
     {BIT1(cprao_aon_slp_pd_mask__sys_slp_pmu_pd_mask, SYS_SLP_PMU_PD_MASK, 8),
      BIT1(cprao_aon_slp_pd_mask__sys_slp_pd_mask, SYS_SLP_PD_MASK, 7),
      BIT1(cprao_aon_slp_pd_mask__ram_slp_pd_mask, RAM_SLP_PD_MASK, 0)}},
    {REG(CPRAO_AON_SYS_TIME, 0x4000241C, Plain),
     {BITS(cprao_aon_sys_time__mclk_stable_time, MCLK_STABLE_TIME, 11, 0)}},
    {REG(CPRAO_AON_BBLDO_ADJ, 0x40002420, Plain),
     {BITS(cprao_aon_bbldo_adj__corelod_adj_sleep, CORELOD_ADJ_SLEEP, 7, 4),
      BITS(cprao_aon_bbldo_adj__corelod_adj_work, CORELOD_ADJ_WORK, 3, 0)}},
    {REG(CPRAO_AON_PECTRL1, 0x40002434, Plain), {}},
    {REG(CPRAO_AON_PECTRL2, 0x40002438, Plain), {}},
    {REG(CPRAO_AON_PUCTRL1, 0x4000243C, Plain),
     {BITS(cprao_aon_puctrl1__puctrl_1, PUCTRL_1, 3, 0)}},
    {REG(CPRAO_AON_VDD_SWITCH_EN, 0x40002440, Plain),
     {BIT1(cprao_aon_vdd_switch_en__vddrom_en, VDDROM_EN, 4),
      BIT1(cprao_aon_vdd_switch_en__vddram0_en, VDDRAM0_EN, 3),
      BIT1(cprao_aon_vdd_switch_en__vddram1_en, VDDRAM1_EN, 2),
      BIT1(cprao_aon_vdd_switch_en__vddltram_en, VDDLTRAM_EN, 1),
      BIT1(cprao_aon_vdd_switch_en__vddmdm_en, VDDMDM_EN, 0)}},
    {REG(CPRAO_AON_VDD_ISO_EN, 0x40002444, Plain),
     {BIT1(cprao_aon_vdd_iso_en__vddrom_en, VDDROM_EN, 4),
      BIT1(cprao_aon_vdd_iso_en__vddram0_en, VDDRAM0_EN, 3),
      BIT1(cprao_aon_vdd_iso_en__vddram1_en, VDDRAM1_EN, 2),
      BIT1(cprao_aon_vdd_iso_en__vddltram_en, VDDLTRAM_EN, 1),
      BIT1(cprao_aon_vdd_iso_en__vddmdm_en, VDDMDM_EN, 0)}},
    {REG(CPRAO_AON_LPOLDO_ADJ, 0x40002448, Plain),
     {BITS(cprao_aon_lpoldo_adj__bb_lpoldo_adj, BB_LPOLDO_ADJ, 2, 0)}},
    {REG(CPRAO_AON_CORELDO_EN, 0x40002450, Plain),
     {BIT1(cprao_aon_coreldo_en__bb_corerfldo_en, BB_CORERFLDO_EN, 0)}},
    {REG(CPRAO_AON_DCDC_CTR_REG0, 0x40002454, Plain),
     {BIT1(cprao_aon_dcdc_ctr_reg0__dcdc_en_sel, DCDC_EN_SEL, 6),
      BIT1(cprao_aon_dcdc_ctr_reg0__dcdc_bg_en_soft, DCDC_BG_EN_SOFT, 5),
      BIT1(cprao_aon_dcdc_ctr_reg0__dcdc_en_soft, DCDC_EN_SOFT, 4),
      BIT1(cprao_aon_dcdc_ctr_reg0__dcdc_voutdowm, DCDC_VOUTDOWM, 3),
      BIT1(cprao_aon_dcdc_ctr_reg0__dcdc_cl_ctrl, DCDC_CL_CTRL, 2),
      BITS(cprao_aon_dcdc_ctr_reg0__dcdc_pdrslow, DCDC_PDRSLOW, 1, 0)}},
    {REG(CPRAO_AON_DCDC_CTR_REG1, 0x40002458, Plain),
     {BITS(cprao_aon_dcdc_ctr_reg1__dcdc_ctrl, DCDC_CTRL, 30, 28),
      BIT1(cprao_aon_dcdc_ctr_reg1__dcdc_dcm, DCDC_DCM, 27),
      BITS(cprao_aon_dcdc_ctr_reg1__dcdc_vref_cal, DCDC_VREF_CAL, 26, 22),
      BITS(cprao_aon_dcdc_ctr_reg1__dcdc_cal, DCDC_CAL, 21, 17),
      BITS(cprao_aon_dcdc_ctr_reg1__dcdc_stbop, DCDC_STBOP, 16, 11),
      BIT1(cprao_aon_dcdc_ctr_reg1__dcdc_deadtime, DCDC_DEADTIME, 10),
      BIT1(cprao_aon_dcdc_ctr_reg1__dcdc_zcd_en, DCDC_ZCD_EN, 9),
      BITS(cprao_aon_dcdc_ctr_reg1__dcdc_freqcal, DCDC_FREQCAL, 8, 4),
      BIT1(cprao_aon_dcdc_ctr_reg1__dcdc_dispfm, DCDC_DISPFM, 3),
      BITS(cprao_aon_dcdc_ctr_reg1__dcdc_cf, DCDC_CF, 2, 1),
      BIT1(cprao_aon_dcdc_ctr_reg1__dcdc_lp_en, DCDC_LP_EN, 0)}},
    {REG(CPRAO_AON_CLKEN_GRCTL, 0x4000247C, WriteEnable),
     {BIT1(cprao_aon_clken_grctl__bt_32k_clk_ao_en, BT_32K_CLK_AO_EN, 5),
      BIT1(cprao_aon_clken_grctl__timer_ao_rstn, TIMER_AO_RSTN, 4),
      BIT1(cprao_aon_clken_grctl__timer1_ao_pclk_en, TIMER1_AO_PCLK_EN, 3),
      BIT1(cprao_aon_clken_grctl__timer0_ao_pclk_en, TIMER0_AO_PCLK_EN, 2),
      BIT1(cprao_aon_clken_grctl__rtc_clk_en, RTC_CLK_EN, 1),
      BIT1(cprao_aon_clken_grctl__timer_ao_pclk_en, TIMER_AO_PCLK_EN, 0)}},
    {REG(CPRAO_AON_REG1, 0x40002558, Plain),
     {BITS(cprao_aon_reg1__da_bg_rf_rct, DA_BG_RF_RCT, 31, 28),
      BIT1(cprao_aon_reg1__retmem1_iso_en, RETMEM1_ISO_EN, 27),
      BIT1(cprao_aon_reg1__retmem0_iso_en, RETMEM0_ISO_EN, 26),
      BIT1(cprao_aon_reg1__bb_coreldo_dcdc_sw_mux, BB_CORELDO_DCDC_SW_MUX, 25),
      BIT1(cprao_aon_reg1__bb_coreldo_dcdc_sw_softsel, BB_CORELDO_DCDC_SW_SOFTSEL, 24),
      BIT1(cprao_aon_reg1__bb_coreldo_dcdc_sw_soft, BB_CORELDO_DCDC_SW_SOFT, 23),
      BIT1(cprao_aon_reg1__ram_retation_en, RAM_RETATION_EN, 22),
      BIT1(cprao_aon_reg1__timer_ao_sleep_clksw, TIMER_AO_SLEEP_CLKSW, 19)}},
    {REG(CPRAO_AON_REG4, 0x40002574, Plain),
     {BIT1(cprao_aon_reg4__bb_coreldo_normal_sw_mux, BB_CORELDO_NORMAL_SW_MUX, 2),
      BIT1(cprao_aon_reg4__bb_lpoldo_ibc, BB_LPOLDO_IBC, 1),
      BIT1(cprao_aon_reg4__bb_corevddldo_ibc, BB_COREVDDLDO_IBC, 0)}},
};

#undef BIT1
#undef BITS
#undef REG

std::uint32_t field_mask(unsigned msb, unsigned lsb) {
    const unsigned width = msb - lsb + 1;
    return (width == 32 ? 0xFFFFFFFFu : (1u << width) - 1) << lsb;
}

TEST_F(ChipFacts, CprAndCprAoRegisterAddresses) {
    for (const RegisterFact &r : kClockResetRegisters) {
        EXPECT_TRUE(Is(r.name, r.generated, r.address));
        const nwsim::RegisterInfo *info = nwsim::find_register(r.address, true);
        if (info == nullptr) {
            ADD_FAILURE() << r.name << ": no such register or block in the virtual chip";
            continue;
        }
        EXPECT_STREQ(info->name, r.name);
    }
}

TEST_F(ChipFacts, CprAndCprAoFieldPositions) {
    for (const RegisterFact &r : kClockResetRegisters) {
        for (const FieldFact &f : r.fields) {
            const std::uint32_t mask = field_mask(f.msb, f.lsb);
            EXPECT_TRUE(Is(f.accessor, f.mask, mask));
            EXPECT_TRUE(Is(f.accessor, f.position, f.lsb));
            EXPECT_TRUE(Is(f.accessor, f.width, f.msb - f.lsb + 1));

            // The getter reads the documented register and extracts exactly the documented bits.
            poke(r.address, mask);
            EXPECT_TRUE(Is(f.accessor, f.getf(), mask >> f.lsb));
            poke(r.address, ~mask);
            EXPECT_TRUE(Is(f.accessor, f.getf(), 0));
        }
    }
}

// ---- Pin multiplexer and pull fields ------------------------------------------------------------

struct PinFieldFact {
    const char *accessor;
    std::uint32_t address;
    unsigned bit;  // lowest bit of the field
    std::uint32_t mask;
    std::uint32_t (*getf)();
};

// clang-format off
#define PIN_MUX(p, reg, address, lsb) \
    PinFieldFact{#reg "__pin" #p "_mux", address, lsb, PIN##p##_MUX_MASK, \
                 GETTER(reg##__pin##p##_mux)}
#define PIN_PULL(p, reg, address, up, down) \
    PinFieldFact{#reg "__pin" #p "_pu", address, up, PIN##p##_PU_BIT, GETTER(reg##__pin##p##_pu)}, \
    PinFieldFact{#reg "__pin" #p "_pd", address, down, PIN##p##_PD_BIT, GETTER(reg##__pin##p##_pd)}
// clang-format on

TEST_F(ChipFacts, PinMultiplexerAndPullFields) {
    // A 2-bit multiplexer field per pin.
    const PinFieldFact mux[] = {
        PIN_MUX(0, cpr_ctl_muxctl1, 0x40000128, 0),   PIN_MUX(1, cpr_ctl_muxctl1, 0x40000128, 2),
        PIN_MUX(2, cpr_ctl_muxctl1, 0x40000128, 4),   PIN_MUX(3, cpr_ctl_muxctl1, 0x40000128, 6),
        PIN_MUX(4, cpr_ctl_muxctl1, 0x40000128, 8),   PIN_MUX(5, cpr_ctl_muxctl1, 0x40000128, 10),
        PIN_MUX(6, cpr_ctl_muxctl1, 0x40000128, 12),  PIN_MUX(7, cpr_ctl_muxctl1, 0x40000128, 14),
        PIN_MUX(8, cpr_ctl_muxctl1, 0x40000128, 16),  PIN_MUX(9, cpr_ctl_muxctl1, 0x40000128, 18),
        PIN_MUX(10, cpr_ctl_muxctl1, 0x40000128, 20), PIN_MUX(11, cpr_ctl_muxctl1, 0x40000128, 22),
        PIN_MUX(12, cpr_ctl_muxctl1, 0x40000128, 24), PIN_MUX(13, cpr_ctl_muxctl1, 0x40000128, 26),
        PIN_MUX(14, cpr_ctl_muxctl1, 0x40000128, 28), PIN_MUX(15, cpr_ctl_muxctl1, 0x40000128, 30),
        PIN_MUX(16, cpr_ctl_muxctl2, 0x4000012C, 0),  PIN_MUX(17, cpr_ctl_muxctl2, 0x4000012C, 2),
        PIN_MUX(18, cpr_ctl_muxctl2, 0x4000012C, 4),  PIN_MUX(19, cpr_ctl_muxctl2, 0x4000012C, 6),
        PIN_MUX(20, cpr_ctl_muxctl2, 0x4000012C, 8),  PIN_MUX(21, cpr_ctl_muxctl2, 0x4000012C, 10),
        PIN_MUX(22, cpr_ctl_muxctl2, 0x4000012C, 12), PIN_MUX(23, cpr_ctl_muxctl2, 0x4000012C, 14),
        PIN_MUX(24, cpr_ctl_muxctl2, 0x4000012C, 16), PIN_MUX(25, cpr_ctl_muxctl2, 0x4000012C, 18),
        PIN_MUX(26, cpr_ctl_muxctl2, 0x4000012C, 20), PIN_MUX(27, cpr_ctl_muxctl2, 0x4000012C, 22),
        PIN_MUX(28, cpr_ctl_muxctl2, 0x4000012C, 24), PIN_MUX(29, cpr_ctl_muxctl2, 0x4000012C, 26),
        PIN_MUX(30, cpr_ctl_muxctl2, 0x4000012C, 28), PIN_MUX(31, cpr_ctl_muxctl2, 0x4000012C, 30),
        PIN_MUX(32, cpr_ctl_muxctl3, 0x4000019C, 0),  PIN_MUX(33, cpr_ctl_muxctl3, 0x4000019C, 2),
        PIN_MUX(34, cpr_ctl_muxctl3, 0x4000019C, 4),
    };
    // Pull-up enable and pull-down enable bits per pin; pins from 32 start at bit 4.
    const PinFieldFact pull[] = {
        PIN_PULL(0, cprao_aon_pectrl1, 0x40002434, 1, 0),
        PIN_PULL(1, cprao_aon_pectrl1, 0x40002434, 3, 2),
        PIN_PULL(2, cprao_aon_pectrl1, 0x40002434, 5, 4),
        PIN_PULL(3, cprao_aon_pectrl1, 0x40002434, 7, 6),
        PIN_PULL(4, cprao_aon_pectrl1, 0x40002434, 9, 8),
        PIN_PULL(5, cprao_aon_pectrl1, 0x40002434, 11, 10),
        PIN_PULL(6, cprao_aon_pectrl1, 0x40002434, 13, 12),
        PIN_PULL(7, cprao_aon_pectrl1, 0x40002434, 15, 14),
        PIN_PULL(8, cprao_aon_pectrl1, 0x40002434, 17, 16),
        PIN_PULL(9, cprao_aon_pectrl1, 0x40002434, 19, 18),
        PIN_PULL(10, cprao_aon_pectrl1, 0x40002434, 21, 20),
        PIN_PULL(11, cprao_aon_pectrl1, 0x40002434, 23, 22),
        PIN_PULL(12, cprao_aon_pectrl1, 0x40002434, 25, 24),
        PIN_PULL(13, cprao_aon_pectrl1, 0x40002434, 27, 26),
        PIN_PULL(14, cprao_aon_pectrl1, 0x40002434, 29, 28),
        PIN_PULL(15, cprao_aon_pectrl1, 0x40002434, 31, 30),
        PIN_PULL(16, cprao_aon_pectrl2, 0x40002438, 1, 0),
        PIN_PULL(17, cprao_aon_pectrl2, 0x40002438, 3, 2),
        PIN_PULL(18, cprao_aon_pectrl2, 0x40002438, 5, 4),
        PIN_PULL(19, cprao_aon_pectrl2, 0x40002438, 7, 6),
        PIN_PULL(20, cprao_aon_pectrl2, 0x40002438, 9, 8),
        PIN_PULL(21, cprao_aon_pectrl2, 0x40002438, 11, 10),
        PIN_PULL(22, cprao_aon_pectrl2, 0x40002438, 13, 12),
        PIN_PULL(23, cprao_aon_pectrl2, 0x40002438, 15, 14),
        PIN_PULL(24, cprao_aon_pectrl2, 0x40002438, 17, 16),
        PIN_PULL(25, cprao_aon_pectrl2, 0x40002438, 19, 18),
        PIN_PULL(26, cprao_aon_pectrl2, 0x40002438, 21, 20),
        PIN_PULL(27, cprao_aon_pectrl2, 0x40002438, 23, 22),
        PIN_PULL(28, cprao_aon_pectrl2, 0x40002438, 25, 24),
        PIN_PULL(29, cprao_aon_pectrl2, 0x40002438, 27, 26),
        PIN_PULL(30, cprao_aon_pectrl2, 0x40002438, 29, 28),
        PIN_PULL(31, cprao_aon_pectrl2, 0x40002438, 31, 30),
        PIN_PULL(32, cprao_aon_puctrl1, 0x4000243C, 5, 4),
        PIN_PULL(33, cprao_aon_puctrl1, 0x4000243C, 7, 6),
        PIN_PULL(34, cprao_aon_puctrl1, 0x4000243C, 9, 8),
        // Power-key pins, above pin 34's pair.
        PIN_PULL(35, cprao_aon_puctrl1, 0x4000243C, 11, 10),
        PIN_PULL(36, cprao_aon_puctrl1, 0x4000243C, 13, 12),
        PIN_PULL(37, cprao_aon_puctrl1, 0x4000243C, 15, 14),
        PIN_PULL(38, cprao_aon_puctrl1, 0x4000243C, 17, 16),
        PIN_PULL(39, cprao_aon_puctrl1, 0x4000243C, 19, 18),
    };
    const auto check = [&](const PinFieldFact &f, std::uint32_t width_mask) {
        const std::uint32_t mask = width_mask << f.bit;
        EXPECT_TRUE(Is(f.accessor, f.mask, mask));
        poke(f.address, mask);
        EXPECT_TRUE(Is(f.accessor, f.getf(), width_mask));
        poke(f.address, ~mask);
        EXPECT_TRUE(Is(f.accessor, f.getf(), 0));
    };
    for (const PinFieldFact &f : mux) {
        check(f, 0x3);
    }
    for (const PinFieldFact &f : pull) {
        check(f, 0x1);
    }
}

#undef PIN_MUX
#undef PIN_PULL
#undef GETTER

// ---- Registers of the driven blocks -------------------------------------------------------------

// Whether the virtual chip's table names a register `name` (or `<instance>.name`) at `address`;
// receive, transmit and divisor registers share addresses, so every register there counts.
bool chip_names(std::uint32_t address, std::string_view name) {
    for (const nwsim::RegisterInfo &info : nwsim::registers()) {
        const std::string_view known = info.name;
        if (info.address == address &&
            (known == name || (known.size() > name.size() && known.ends_with(name) &&
                               known[known.size() - name.size() - 1] == '.'))) {
            return true;
        }
    }
    return false;
}

TEST_F(ChipFacts, RegisterAddressesOfTheDrivenBlocks) {
    const struct {
        const char *name;
        std::uint32_t generated, literal;
    } regs[] = {
#define AT(NAME, address) \
    { #NAME, NAME##_ADDR, address }
#define AT_I(NAME, i, address) \
    { #NAME, NAME##_ADDR(i), address }
#define AT_N(NAME, i, address) \
    { #NAME "(" #i ")", NAME##_ADDR(i), address }
        // GPIO.
        AT_N(GPIO_PORT_DR, 0, 0x40001000),
        AT_N(GPIO_PORT_DR, 2, 0x40001008),
        AT_N(GPIO_PORT_DDR, 0, 0x40001020),
        AT_N(GPIO_PORT_DDR, 2, 0x40001028),
        AT_N(GPIO_EXT_PORT, 0, 0x40001040),
        AT_N(GPIO_EXT_PORT, 1, 0x40001044),
        AT_N(GPIO_INTR_CTRL, 0, 0x40001100),
        AT_N(GPIO_INTR_CTRL, 8, 0x40001120),
        AT_N(GPIO_INTR_CLR, 0, 0x400011B0),
        AT_N(GPIO_INTR_CLR, 1, 0x400011B4),
        AT_N(GPIO_INTR_STATUS_C, 0, 0x40001220),
        AT_N(GPIO_INTR_STATUS_C, 1, 0x40001224),
        // UART0; the other instances follow uart_offset.
        AT_I(UART_RBR, UART0_IDX, 0x40010000 + 0x00),
        AT_I(UART_THR, UART0_IDX, 0x40010000 + 0x00),
        AT_I(UART_DLL, UART0_IDX, 0x40010000 + 0x00),
        AT_I(UART_IER, UART0_IDX, 0x40010000 + 0x04),
        AT_I(UART_DLH, UART0_IDX, 0x40010000 + 0x04),
        AT_I(UART_IIR, UART0_IDX, 0x40010000 + 0x08),
        AT_I(UART_FCR, UART0_IDX, 0x40010000 + 0x08),
        AT_I(UART_TCR, UART0_IDX, 0x40010000 + 0x0C),
        AT_I(UART_MCR, UART0_IDX, 0x40010000 + 0x10),
        AT_I(UART_TSR, UART0_IDX, 0x40010000 + 0x14),
        AT_I(UART_MSR, UART0_IDX, 0x40010000 + 0x18),
        AT_I(UART_USR, UART0_IDX, 0x40010000 + 0x7C),
        // TIMER0 and AOTIMER0; the other instances follow timer_offset and aotimer_offset.
        AT_I(TIMER_TLC, TIMER0_IDX, 0x40003000 + 0x00),
        AT_I(TIMER_TCV, TIMER0_IDX, 0x40003000 + 0x04),
        AT_I(TIMER_TCR, TIMER0_IDX, 0x40003000 + 0x08),
        AT_I(TIMER_TIC, TIMER0_IDX, 0x40003000 + 0x0C),
        AT_I(TIMER_TIS, TIMER0_IDX, 0x40003000 + 0x10),
        AT_I(AOTIMER_TLC, AOTIMER0_IDX, 0x40002800 + 0x00),
        AT_I(AOTIMER_TCV, AOTIMER0_IDX, 0x40002800 + 0x04),
        AT_I(AOTIMER_TCR, AOTIMER0_IDX, 0x40002800 + 0x08),
        AT_I(AOTIMER_TIC, AOTIMER0_IDX, 0x40002800 + 0x0C),
        AT_I(AOTIMER_TIS, AOTIMER0_IDX, 0x40002800 + 0x10),
        // PWM channel 0; the other channels follow pwm_offset.
        AT_I(PWM_EN, PWM0_IDX, 0x40017000 + 0x00),
        AT_I(PWM_UP, PWM0_IDX, 0x40017000 + 0x04),
        AT_I(PWM_RST, PWM0_IDX, 0x40017000 + 0x08),
        AT_I(PWM_PERIOD, PWM0_IDX, 0x40017000 + 0x0C),
        AT_I(PWM_OCPY, PWM0_IDX, 0x40017000 + 0x10),
        AT_I(PWM_COMPEN, PWM0_IDX, 0x40017000 + 0x14),
        AT_I(PWM_COMPTIME, PWM0_IDX, 0x40017000 + 0x18),
        AT_I(PWM_BREAK_CTL, PWM0_IDX, 0x40017000 + 0x20),
        // PWM capture channels and common registers.
        AT_N(CAP_TIM_VAL, 0, 0x40017C00),
        AT_N(CAP_TIM_VAL, 2, 0x40017C08),
        AT(PWM_CAP_TIM_INT, 0x40017C0C),
        AT(PWM_CAP_TIM_INT_EN, 0x40017C10),
        AT(PWM_CAP_TIM_INT_RAW, 0x40017C14),
        AT_N(CAP_TIM_CTL, 0, 0x40017C18),
        AT_N(CAP_TIM_CTL, 2, 0x40017C20),
        // PWM timers: timer i at 0x40017D00 + 0x14 × i.
        AT_N(PWM_TIMER_LOADCOUNT, 0, 0x40017D00 + 0x00),
        AT_N(PWM_TIMER_CURRENTVAL, 0, 0x40017D00 + 0x04),
        AT_N(PWM_TIMER_CONTROLREG, 0, 0x40017D00 + 0x08),
        AT_N(PWM_TIMER_EOI, 0, 0x40017D00 + 0x0C),
        AT_N(PWM_TIMER_INTSTAT, 0, 0x40017D00 + 0x10),
        AT_N(PWM_TIMER_LOADCOUNT, 5, 0x40017D00 + 0x14 * 5),
        AT_N(PWM_TIMER_CONTROLREG, 5, 0x40017D00 + 0x14 * 5 + 0x08),
        AT(PWM_TIMER_A_TIS, 0x40017DA0),
        AT(PWM_TIMER_A_TEOI, 0x40017DA4),
        AT(PWM_TIMER_A_TRIS, 0x40017DA8),
        AT(PWM_TIMER_TCOMP, 0x40017DAC),
        AT_N(PWM_TIMER_LOADCOUNT2, 0, 0x40017DB0),
        AT_N(PWM_TIMER_LOADCOUNT2, 5, 0x40017DC4),
        // ADC.
        AT(ADC_MAIN_CTL, 0x40018000 + 0x00),
        AT(ADC_CHAN_CTL, 0x40018000 + 0x04),
        AT(ADC_FIFO_CTL, 0x40018000 + 0x08),
        AT(ADC_TIMER0, 0x40018000 + 0x0C),
        AT(ADC_TIMER1, 0x40018000 + 0x10),
        AT(ADC_INT, 0x40018000 + 0x14),
        AT(ADC_INT_RAW, 0x40018000 + 0x18),
        AT(ADC_INT_EN, 0x40018000 + 0x1C),
        AT(ADC_FIFO, 0x40018000 + 0x20),
        AT(ADC_RF_CTL, 0x40018000 + 0x24),
        // RTC, with the always-on GPIO, power-key and RC calibration registers.
        AT(RTC_CCVR, 0x40002000),
        AT(RTC_CLR, 0x40002004),
        AT(RTC_CMR_ONE, 0x40002008),
        AT(RTC_CMR_TWO, 0x4000200C),
        AT(RTC_CMR_THREE, 0x40002010),
        AT(RTC_ICR, 0x40002014),
        AT(RTC_ISR_EOI, 0x40002018),
        AT(RTC_WVR, 0x4000201C),
        AT(RTC_WLR, 0x40002020),
        AT(RTC_RAW_LIMIT, 0x40002024),
        AT(RTC_SECOND_LIMIT, 0x40002028),
        AT(RTC_MINUTE_LIMIT, 0x4000202C),
        AT(RTC_HOUR_LIMIT, 0x40002030),
        AT(RTC_ISR_RAW, 0x40002034),
        AT(RTC_AO_TIMER_CTL, 0x40002040),
        AT(RTC_ALL_INTR_AO, 0x4000204C),
        AT(RTC_FREQ_32K_TIMER_VAL, 0x40002050),
        AT(RTC_PWRKEY_CTRL0, 0x4000205C),
        AT(RTC_PWRKEY_CTRL1, 0x40002060),
        AT(RTC_PWRKEY_CTRL2, 0x40002064),
        AT(RTC_PWRKEY_SOFT_CTRL0, 0x40002068),
        AT(RTC_PWRKEY_SOFT_CTRL1, 0x4000206C),
        AT(RTC_RCCAL_EN, 0x40002070),
        AT(RTC_RCCAL_LFCFG, 0x40002074),
        AT(RTC_RCCAL_HFCFG, 0x40002078),
        AT(RTC_RCCAL_LIM1, 0x4000207C),
        AT(RTC_RCCAL_LIM2, 0x40002080),
        AT(RTC_RCCAL_ADJ_CFG, 0x40002084),
        AT(RTC_RCCAL_ADJ_STEP, 0x40002088),
        AT(RTC_RCCAL_HFCNT_VAL, 0x4000208C),
        AT(RTC_RCCAL_ADJ_VAL, 0x40002090),
        AT(RTC_RCCAL_INTEN, 0x40002098),
        AT(RTC_RCCAL_INTSTA, 0x4000209C),
        AT(RTC_PWRKEY_CTRL3, 0x400020A4),
        // Watchdog.
        AT(WDT_CR, 0x40004000),
        AT(WDT_TORR, 0x40004004),
        AT(WDT_CCVR, 0x40004008),
        AT(WDT_CRR, 0x4000400C),
        AT(WDT_STAT, 0x40004010),
        AT(WDT_ICR, 0x40004014),
        // Flash memory controller.
        AT(FMC_CTRL0, 0x51000000),
        AT(FMC_EN, 0x51000008),
        AT(FMC_SE, 0x51000010),
        AT(FMC_BAUD, 0x51000014),
        AT(FMC_TXFTL, 0x51000018),
        AT(FMC_RXFTL, 0x5100001C),
        AT(FMC_STS, 0x51000028),
        AT(FMC_IE, 0x5100002C),
        AT(FMC_DATA, 0x51000060),
        AT(BLE_COMN_AGC_REG_OUT0, 0x53022028),
        // SPI1, the instance the master driver uses first; the others follow spi_offset.
        AT_I(SPI_CTRL0, SPI1_IDX, 0x40014000 + 0x00),
        AT_I(SPI_EN, SPI1_IDX, 0x40014000 + 0x08),
        AT_I(SPI_SE, SPI1_IDX, 0x40014000 + 0x10),
        AT_I(SPI_BAUD, SPI1_IDX, 0x40014000 + 0x14),
        AT_I(SPI_TXFTL, SPI1_IDX, 0x40014000 + 0x18),
        AT_I(SPI_RXFTL, SPI1_IDX, 0x40014000 + 0x1C),
        AT_I(SPI_STS, SPI1_IDX, 0x40014000 + 0x28),
        AT_I(SPI_IE, SPI1_IDX, 0x40014000 + 0x2C),
        AT_I(SPI_IS, SPI1_IDX, 0x40014000 + 0x30),
        AT_I(SPI_DMAS, SPI1_IDX, 0x40014000 + 0x4C),
        AT_I(SPI_DATA, SPI1_IDX, 0x40014000 + 0x60),
        // I2C.
        AT(I2C_CON, 0x40006000),
        AT(I2C_TAR, 0x40006004),
        AT(I2C_SAR, 0x40006008),
        AT(I2C_DATA_CMD, 0x40006010),
        AT(I2C_SS_SCL_HCNT, 0x40006014),
        AT(I2C_SS_SCL_LCNT, 0x40006018),
        AT(I2C_FS_SCL_HCNT, 0x4000601C),
        AT(I2C_FS_SCL_LCNT, 0x40006020),
        AT(I2C_INTR_STAT, 0x4000602C),
        AT(I2C_INTR_EN, 0x40006030),
        AT(I2C_RAW_INTR_STAT, 0x40006034),
        AT(I2C_RX_TL, 0x40006038),
        AT(I2C_TX_TL, 0x4000603C),
        AT(I2C_CLR_INTR, 0x40006040),
        AT(I2C_CLR_TX_ABRT, 0x40006054),
        AT(I2C_ENABLE, 0x4000606C),
        AT(I2C_STATUS, 0x40006070),
        AT(I2C_TXFLR, 0x40006074),
        AT(I2C_RXFLR, 0x40006078),
        AT(I2C_TX_ABRT_SOURCE, 0x40006080),
#undef AT
#undef AT_I
#undef AT_N
    };
    for (const auto &r : regs) {
        EXPECT_TRUE(Is(r.name, r.generated, r.literal));
        EXPECT_TRUE(chip_names(r.literal, r.name))
            << r.name << " is not at " << hex(r.literal) << " in the virtual chip";
    }
}

// Field positions in the driven blocks. Models compute many of these registers (status, clear on
// read), so the check is on the macros. Naming the register's accessor, without calling it, ties
// each field to its register at compile time: the field's getter; in a write-only register the
// field's setter, or the register's pack function where it has several fields.
// clang-format off
#define FIELD_OF(function, name, msb, lsb, mask, position, width) \
    FieldFact{(static_cast<void>(sizeof(&function)), name), msb, lsb, mask, position, width, \
              nullptr}
#define BIT1_OF(acc, F, bit) FIELD_OF(acc##__getf, #acc, bit, bit, F##_BIT, F##_POS, 1)
#define BITS_OF(acc, F, msb, lsb) \
    FIELD_OF(acc##__getf, #acc, msb, lsb, F##_MASK, F##_LSB, F##_WIDTH)
#define WBITS_OF(acc, F, msb, lsb) \
    FIELD_OF(acc##__setf, #acc, msb, lsb, F##_MASK, F##_LSB, F##_WIDTH)
#define PBIT1_OF(reg, field, F, bit) \
    FIELD_OF(reg##_pack, #reg "__" #field, bit, bit, F##_BIT, F##_POS, 1)
#define PBITS_OF(reg, field, F, msb, lsb) \
    FIELD_OF(reg##_pack, #reg "__" #field, msb, lsb, F##_MASK, F##_LSB, F##_WIDTH)
// clang-format on

const FieldFact kDrivenFields[] = {
    // UART.
    BIT1_OF(uart_ier__ptime, PTIME, 7),
    BIT1_OF(uart_ier__emsi, EMSI, 3),
    BIT1_OF(uart_ier__etsi, ETSI, 2),
    BIT1_OF(uart_ier__ethei, ETHEI, 1),
    BIT1_OF(uart_ier__erdai, ERDAI, 0),
    BITS_OF(uart_iir__iid, IID, 3, 0),
    PBITS_OF(uart_fcr, rcvr__trigger, RCVR__TRIGGER, 7, 6),
    PBITS_OF(uart_fcr, tx__empty__trigger, TX__EMPTY__TRIGGER, 5, 4),
    PBIT1_OF(uart_fcr, xmit_fifo__reset, XMIT_FIFO__RESET, 2),
    PBIT1_OF(uart_fcr, rcvr_fifo__reset, RCVR_FIFO__RESET, 1),
    PBIT1_OF(uart_fcr, fifo_enable, FIFO_ENABLE, 0),
    BIT1_OF(uart_tcr__dlab, DLAB, 7),
    BIT1_OF(uart_tcr__brk, BRK, 6),
    BIT1_OF(uart_tcr__eps, EPS, 4),
    BIT1_OF(uart_tcr__pen, PEN, 3),
    BIT1_OF(uart_tcr__stop, STOP, 2),
    BITS_OF(uart_tcr__cls, CLS, 1, 0),
    BIT1_OF(uart_mcr__afce, AFCE, 5),
    BIT1_OF(uart_mcr__rts, RTS, 0),
    BIT1_OF(uart_tsr__rx_fifo_error, RX_FIFO_ERROR, 7),
    BIT1_OF(uart_tsr__thre, THRE, 5),
    BIT1_OF(uart_tsr__bi, BI, 4),
    BIT1_OF(uart_tsr__fe, FE, 3),
    BIT1_OF(uart_tsr__pe, PE, 2),
    BIT1_OF(uart_tsr__oe, OE, 1),
    BIT1_OF(uart_tsr__dr, DR, 0),
    BIT1_OF(uart_usr__busy, BUSY, 0),
    // General and always-on timers.
    BIT1_OF(timer_tcr__tim, TIM, 2),
    BIT1_OF(timer_tcr__tms, TMS, 1),
    BIT1_OF(timer_tcr__tes, TES, 0),
    BIT1_OF(timer_tic__intr, INTR, 0),
    BIT1_OF(timer_tis__stat, STAT, 0),
    BIT1_OF(aotimer_tcr__tim, TIM, 2),
    BIT1_OF(aotimer_tcr__tms, TMS, 1),
    BIT1_OF(aotimer_tcr__tes, TES, 0),
    BIT1_OF(aotimer_tic__tic, TIC, 0),
    BIT1_OF(aotimer_tis__tis, TIS, 0),
    // PWM channels, brake, capture and timers.
    BIT1_OF(pwm_en__pwm_en_all, PWM_EN_ALL, 6),
    BIT1_OF(pwm_en__sleep_en, SLEEP_EN, 5),
    BIT1_OF(pwm_en__sleep_incr, SLEEP_INCR, 4),
    BIT1_OF(pwm_en__en_sel, EN_SEL, 3),
    BITS_OF(pwm_en__mode, MODE, 2, 1),
    BIT1_OF(pwm_en__en, EN, 0),
    BIT1_OF(pwm_up__update, UPDATE, 0),
    BIT1_OF(pwm_rst__reset, RESET, 0),
    BITS_OF(pwm_period__period, PERIOD, 7, 0),
    BITS_OF(pwm_ocpy__ocpy_ratio_config, OCPY_RATIO_CONFIG, 31, 16),
    BITS_OF(pwm_ocpy__ocpy_ratio, OCPY_RATIO, 15, 0),
    BIT1_OF(pwm_compen__pwmcompen, PWMCOMPEN, 0),
    BITS_OF(pwm_comptime__comptime, COMPTIME, 2, 0),
    BITS_OF(pwm_break_ctl__pwm_brk_enable, PWM_BRK_ENABLE, 19, 17),
    BIT1_OF(pwm_break_ctl__pwm_brk_sync, PWM_BRK_SYNC, 16),
    BITS_OF(pwm_break_ctl__pwm_brk_mask, PWM_BRK_MASK, 14, 12),
    BITS_OF(pwm_break_ctl__pwm_brk_inv, PWM_BRK_INV, 11, 9),
    BIT1_OF(pwm_break_ctl__brk_mode, BRK_MODE, 8),
    BIT1_OF(pwm_break_ctl__brk_dbc_en, BRK_DBC_EN, 7),
    BITS_OF(pwm_break_ctl__brk_dbc_step, BRK_DBC_STEP, 6, 1),
    // The field "clear" takes its register's name: CLEAR_BIT is the kit's bit macro.
    BIT1_OF(pwm_break_ctl__clear, PWM_BREAK_CTL_CLEAR, 0),
    BITS_OF(cap_tim_val__capture_value, CAPTURE_VALUE, 15, 0),
    BIT1_OF(pwm_cap_tim_int__capture_upd2, CAPTURE_UPD2, 2),
    BIT1_OF(pwm_cap_tim_int__capture_upd1, CAPTURE_UPD1, 1),
    BIT1_OF(pwm_cap_tim_int__capture_upd0, CAPTURE_UPD0, 0),
    BIT1_OF(pwm_cap_tim_int_en__capture_upd_2_en, CAPTURE_UPD_2_EN, 2),
    BIT1_OF(pwm_cap_tim_int_en__capture_upd_1_en, CAPTURE_UPD_1_EN, 1),
    BIT1_OF(pwm_cap_tim_int_en__capture_upd_0_en, CAPTURE_UPD_0_EN, 0),
    BIT1_OF(pwm_cap_tim_int_raw__capture_upd_2_raw, CAPTURE_UPD_2_RAW, 2),
    BIT1_OF(pwm_cap_tim_int_raw__capture_upd_1_raw, CAPTURE_UPD_1_RAW, 1),
    BIT1_OF(pwm_cap_tim_int_raw__capture_upd_0_raw, CAPTURE_UPD_0_RAW, 0),
    BITS_OF(cap_tim_ctl__clk_div_val, CLK_DIV_VAL, 23, 19),
    BITS_OF(cap_tim_ctl__capture_sig_sel, CAPTURE_SIG_SEL, 18, 16),
    BIT1_OF(cap_tim_ctl__dbc_en, DBC_EN, 14),
    BITS_OF(cap_tim_ctl__dbc_step, DBC_STEP, 13, 8),
    BITS_OF(cap_tim_ctl__capture_mode, CAPTURE_MODE, 5, 4),
    BITS_OF(cap_tim_ctl__capture_psc, CAPTURE_PSC, 3, 2),
    BIT1_OF(cap_tim_ctl__capture_enable, CAPTURE_ENABLE, 1),
    BIT1_OF(cap_tim_ctl__common_cnt_enable, COMMON_CNT_ENABLE, 0),
    BITS_OF(pwm_timer_loadcount__timer_lc, TIMER_LC, 15, 0),
    BITS_OF(pwm_timer_currentval__timer_cv, TIMER_CV, 15, 0),
    BIT1_OF(pwm_timer_controlreg__timer_on10opwm_en, TIMER_ON10OPWM_EN, 4),
    BIT1_OF(pwm_timer_controlreg__timer_pwm, TIMER_PWM, 3),
    BIT1_OF(pwm_timer_controlreg__timer_int_mask, TIMER_INT_MASK, 2),
    BIT1_OF(pwm_timer_controlreg__timer_mode, TIMER_MODE, 1),
    BIT1_OF(pwm_timer_controlreg__timer_en, TIMER_EN, 0),
    BIT1_OF(pwm_timer_eoi__timer_eoi, TIMER_EOI, 0),
    BIT1_OF(pwm_timer_intstat__timer_is, TIMER_IS, 0),
    BITS_OF(pwm_timer_a_tis__timers_is, TIMERS_IS, 5, 0),
    BITS_OF(pwm_timer_a_teoi__timers_eoi, TIMERS_EOI, 5, 0),
    BITS_OF(pwm_timer_a_tris__timers_ris, TIMERS_RIS, 5, 0),
    BITS_OF(pwm_timer_tcomp__timers_comp, TIMERS_COMP, 31, 0),
    BITS_OF(pwm_timer_loadcount2__timer_lc2, TIMER_LC2, 11, 0),
    // ADC.
    BITS_OF(adc_main_ctl__ext_sample_num, EXT_SAMPLE_NUM, 15, 12),
    BIT1_OF(adc_main_ctl__ext_data_mode, EXT_DATA_MODE, 11),
    BITS_OF(adc_main_ctl__ext_trigger_sel, EXT_TRIGGER_SEL, 10, 8),
    BITS_OF(adc_main_ctl__ext_edge_sel, EXT_EDGE_SEL, 5, 4),
    BIT1_OF(adc_main_ctl__edge_sel, EDGE_SEL, 3),
    BIT1_OF(adc_main_ctl__auto_sw, AUTO_SW, 2),
    BIT1_OF(adc_main_ctl__dmas_on, DMAS_ON, 1),
    BIT1_OF(adc_main_ctl__adc_en, ADC_EN, 0),
    BITS_OF(adc_chan_ctl__chan_auto, CHAN_AUTO, 11, 8),
    BITS_OF(adc_chan_ctl__vcm_chan_auto, VCM_CHAN_AUTO, 5, 4),
    BITS_OF(adc_chan_ctl__select_chan, SELECT_CHAN, 3, 0),
    BIT1_OF(adc_fifo_ctl__fifo_flush, FIFO_FLUSH, 4),
    BITS_OF(adc_fifo_ctl__read_req_thresh, READ_REQ_THRESH, 3, 0),
    BITS_OF(adc_timer0__sw_wait_cnt, SW_WAIT_CNT, 7, 0),
    BITS_OF(adc_timer1__auto_sw_cnt, AUTO_SW_CNT, 15, 0),
    BIT1_OF(adc_int__fifo_error_int, FIFO_ERROR_INT, 1),
    BIT1_OF(adc_int__read_req_int, READ_REQ_INT, 0),
    BIT1_OF(adc_int_raw__fifo_error_raw, FIFO_ERROR_RAW, 1),
    BIT1_OF(adc_int_raw__read_req_raw, READ_REQ_RAW, 0),
    BIT1_OF(adc_int_en__fifo_error_en, FIFO_ERROR_EN, 1),
    BIT1_OF(adc_int_en__read_req_en, READ_REQ_EN, 0),
    BITS_OF(adc_fifo__fifo_dout, FIFO_DOUT, 31, 0),
    BITS_OF(adc_rf_ctl__adc_clkdiv, ADC_CLKDIV, 15, 8),
    BIT1_OF(adc_rf_ctl__adc_ctl_mux, ADC_CTL_MUX, 4),
    BIT1_OF(adc_rf_ctl__rst_adc, RST_ADC, 3),
    BIT1_OF(adc_rf_ctl__diffsel_adc, DIFFSEL_ADC, 2),
    BIT1_OF(adc_rf_ctl__gadc_vref_sel, GADC_VREF_SEL, 1),
    BIT1_OF(adc_rf_ctl__pd_adc, PD_ADC, 0),
    // RTC, always-on timer measurement, power key and RC calibration.
    BITS_OF(rtc_ccvr__rtc_ccvr_day, RTC_CCVR_DAY, 31, 17),
    BITS_OF(rtc_ccvr__rtc_ccvr_hour, RTC_CCVR_HOUR, 16, 12),
    BITS_OF(rtc_ccvr__rtc_ccvr_min, RTC_CCVR_MIN, 11, 6),
    BITS_OF(rtc_ccvr__rtc_ccvr_sec, RTC_CCVR_SEC, 5, 0),
    BITS_OF(rtc_clr__rtc_clr_day, RTC_CLR_DAY, 31, 17),
    BITS_OF(rtc_clr__rtc_clr_hour, RTC_CLR_HOUR, 16, 12),
    BITS_OF(rtc_clr__rtc_clr_min, RTC_CLR_MIN, 11, 6),
    BITS_OF(rtc_clr__rtc_clr_sec, RTC_CLR_SEC, 5, 0),
    BITS_OF(rtc_cmr_one__rtc_cmr_week_match1, RTC_CMR_WEEK_MATCH1, 23, 17),
    BITS_OF(rtc_cmr_one__rtc_cmr_hour_match1, RTC_CMR_HOUR_MATCH1, 16, 12),
    BITS_OF(rtc_cmr_one__rtc_cmr_minute_match1, RTC_CMR_MINUTE_MATCH1, 11, 6),
    BITS_OF(rtc_cmr_one__rtc_cmr_second_match1, RTC_CMR_SECOND_MATCH1, 5, 0),
    BITS_OF(rtc_cmr_two__rtc_cmr_week_match2, RTC_CMR_WEEK_MATCH2, 23, 17),
    BITS_OF(rtc_cmr_two__rtc_cmr_second_match2, RTC_CMR_SECOND_MATCH2, 5, 0),
    BITS_OF(rtc_cmr_three__rtc_cmr_week_match3, RTC_CMR_WEEK_MATCH3, 23, 17),
    BITS_OF(rtc_cmr_three__rtc_cmr_second_match3, RTC_CMR_SECOND_MATCH3, 5, 0),
    BIT1_OF(rtc_icr__rtc__cnt_e, RTC__CNT_E, 8),
    BIT1_OF(rtc_icr__rtc_mask, RTC_MASK, 7),
    BIT1_OF(rtc_icr__rtc_t3e, RTC_T3E, 6),
    BIT1_OF(rtc_icr__rtc_t1e, RTC_T1E, 5),
    BIT1_OF(rtc_icr__rtc_t2e, RTC_T2E, 4),
    BIT1_OF(rtc_icr__rtc__se_e, RTC__SE_E, 3),
    BIT1_OF(rtc_icr__rtc__mi_e, RTC__MI_E, 2),
    BIT1_OF(rtc_icr__rtc__ho_e, RTC__HO_E, 1),
    BIT1_OF(rtc_icr__rtc__da_e, RTC__DA_E, 0),
    BIT1_OF(rtc_isr_eoi__eoi_t3, EOI_T3, 6),
    BIT1_OF(rtc_isr_eoi__eoi_t1, EOI_T1, 5),
    BIT1_OF(rtc_isr_eoi__eoi_t2, EOI_T2, 4),
    BIT1_OF(rtc_isr_eoi__eoi_se, EOI_SE, 3),
    BIT1_OF(rtc_isr_eoi__eoi_mi, EOI_MI, 2),
    BIT1_OF(rtc_isr_eoi__eoi_ho, EOI_HO, 1),
    BIT1_OF(rtc_isr_eoi__eoi_da, EOI_DA, 0),
    BITS_OF(rtc_wvr__wvr, WVR, 2, 0),
    BITS_OF(rtc_wlr__wlr, WLR, 2, 0),
    BITS_OF(rtc_raw_limit__raw_limit, RAW_LIMIT, 15, 0),
    BITS_OF(rtc_second_limit__second_limit, SECOND_LIMIT, 5, 0),
    BITS_OF(rtc_minute_limit__minute_limit, MINUTE_LIMIT, 5, 0),
    BITS_OF(rtc_hour_limit__hour_limit, HOUR_LIMIT, 4, 0),
    BIT1_OF(rtc_ao_timer_ctl__rtc_freq_timer_en, RTC_FREQ_TIMER_EN, 18),
    BIT1_OF(rtc_ao_timer_ctl__rtc_ao_timer_en, RTC_AO_TIMER_EN, 17),
    BIT1_OF(rtc_ao_timer_ctl__rtc_ao_timer_clr, RTC_AO_TIMER_CLR, 16),
    BITS_OF(rtc_ao_timer_ctl__rtc_ao_timer_value, RTC_AO_TIMER_VALUE, 15, 0),
    BIT1_OF(rtc_all_intr_ao__rtc_ao_timer_intr, RTC_AO_TIMER_INTR, 5),
    BITS_OF(rtc_all_intr_ao__rtc_aogpio_intr, RTC_AOGPIO_INTR, 4, 0),
    BITS_OF(rtc_freq_32k_timer_val__freq_timer_value, FREQ_TIMER_VALUE, 23, 0),
    BITS_OF(rtc_pwrkey_ctrl0__powkey_edge, POWKEY_EDGE, 31, 0),
    BITS_OF(rtc_pwrkey_ctrl1__powkey_en, POWKEY_EN, 31, 0),
    BIT1_OF(rtc_pwrkey_ctrl2__powkey_inten, POWKEY_INTEN, 31),
    BIT1_OF(rtc_pwrkey_ctrl2__debounce_out, DEBOUNCE_OUT, 1),
    BIT1_OF(rtc_pwrkey_ctrl2__powkey_intr, POWKEY_INTR, 0),
    BITS_OF(rtc_pwrkey_soft_ctrl0__aogpio_soft_out_en, AOGPIO_SOFT_OUT_EN, 31, 0),
    BITS_OF(rtc_pwrkey_soft_ctrl1__aogpio_soft_out_value, AOGPIO_SOFT_OUT_VALUE, 31, 0),
    BITS_OF(rtc_pwrkey_ctrl3__powkey_edge_h, POWKEY_EDGE_H, 31, 24),
    BITS_OF(rtc_pwrkey_ctrl3__powkey_en_h, POWKEY_EN_H, 23, 16),
    BITS_OF(rtc_pwrkey_ctrl3__aogpio_soft_out_en_h, AOGPIO_SOFT_OUT_EN_H, 15, 8),
    BITS_OF(rtc_pwrkey_ctrl3__aogpio_soft_out_value_h, AOGPIO_SOFT_OUT_VALUE_H, 7, 0),
    BIT1_OF(rtc_rccal_en__enable, ENABLE, 0),
    BIT1_OF(rtc_rccal_lfcfg__lfdiv_wen, LFDIV_WEN, 20),
    BITS_OF(rtc_rccal_lfcfg__lfdiv, LFDIV, 19, 0),
    BITS_OF(rtc_rccal_hfcfg__hfcnt_load, HFCNT_LOAD, 27, 0),
    BITS_OF(rtc_rccal_lim1__lim1, LIM1, 14, 0),
    BITS_OF(rtc_rccal_lim2__lim2, LIM2, 17, 0),
    BIT1_OF(rtc_rccal_adj_cfg__freq_adj_inv, FREQ_ADJ_INV, 31),
    BITS_OF(rtc_rccal_adj_cfg__freq_adj_offset, FREQ_ADJ_OFFSET, 29, 16),
    BIT1_OF(rtc_rccal_adj_cfg__freq_adj_hw_clr, FREQ_ADJ_HW_CLR, 15),
    BIT1_OF(rtc_rccal_adj_cfg__freq_adj_soften, FREQ_ADJ_SOFTEN, 14),
    BITS_OF(rtc_rccal_adj_cfg__freq_adj_soft, FREQ_ADJ_SOFT, 13, 0),
    BITS_OF(rtc_rccal_adj_step__adj_step_lim2, ADJ_STEP_LIM2, 13, 8),
    BITS_OF(rtc_rccal_adj_step__adj_step_lim1, ADJ_STEP_LIM1, 5, 0),
    BIT1_OF(rtc_rccal_hfcnt_val__hfcnt_dir_val, HFCNT_DIR_VAL, 31),
    BITS_OF(rtc_rccal_hfcnt_val__hfcnt_val, HFCNT_VAL, 27, 0),
    BITS_OF(rtc_rccal_adj_val__rc_adj, RC_ADJ, 13, 0),
    BIT1_OF(rtc_rccal_inten__rc_error_en, RC_ERROR_EN, 1),
    BIT1_OF(rtc_rccal_inten__rc_event_en, RC_EVENT_EN, 0),
    BIT1_OF(rtc_rccal_intsta__rc_error, RC_ERROR, 1),
    BIT1_OF(rtc_rccal_intsta__rc_event, RC_EVENT, 0),
    // Watchdog.
    BITS_OF(wdt_cr__wdt_rpl, WDT_RPL, 4, 2),
    BIT1_OF(wdt_cr__wdt_rmod, WDT_RMOD, 1),
    BIT1_OF(wdt_cr__wdt_en, WDT_EN, 0),
    BITS_OF(wdt_torr__wdt_top, WDT_TOP, 3, 0),
    WBITS_OF(wdt_crr__crr, CRR, 7, 0),
    BIT1_OF(wdt_stat__stat, STAT, 0),
    BIT1_OF(wdt_icr__icr, ICR, 0),
    // Flash memory controller.
    BITS_OF(fmc_ctrl0__dfs, DFS, 4, 0),
    BIT1_OF(fmc_ctrl0__slv_oe, SLV_OE, 12),
    BIT1_OF(fmc_ctrl0__sste, SSTE, 14),
    BIT1_OF(fmc_en__ssic_en, SSIC_EN, 0),
    BIT1_OF(fmc_se__ss0, SS0, 0),
    BITS_OF(fmc_baud__sckdv, SCKDV, 15, 0),
    BITS_OF(fmc_txftl__tft, TFT, 4, 0),
    BITS_OF(fmc_rxftl__rft, RFT, 2, 0),
    BIT1_OF(fmc_sts__busy, BUSY, 0),
    BIT1_OF(fmc_sts__tfe, TFE, 2),
    BIT1_OF(fmc_sts__rfne, RFNE, 3),
    BIT1_OF(fmc_ie__txeie, TXEIE, 0),
    BIT1_OF(fmc_ie__txoie, TXOIE, 1),
    BIT1_OF(fmc_ie__rxuie, RXUIE, 2),
    BIT1_OF(fmc_ie__rxoie, RXOIE, 3),
    BIT1_OF(fmc_ie__rxfie, RXFIE, 4),
    BITS_OF(fmc_data__fmc_dr, FMC_DR, 31, 0),
    // SPI.
    BITS_OF(spi_ctrl0__ssi_dfs, SSI_DFS, 3, 0),
    BIT1_OF(spi_ctrl0__ssi_scpha, SSI_SCPHA, 6),
    BIT1_OF(spi_ctrl0__ssi_scpol, SSI_SCPOL, 7),
    BITS_OF(spi_ctrl0__ssi_tmod, SSI_TMOD, 9, 8),
    BIT1_OF(spi_ctrl0__ssi_sste, SSI_SSTE, 24),
    BITS_OF(spi_ctrl0__ssi_frf, SSI_FRF, 5, 4),
    BIT1_OF(spi_ctrl0__ssi_slv_oe, SSI_SLV_OE, 10),
    BIT1_OF(spi_ctrl0__ssi_srl, SSI_SRL, 11),
    BITS_OF(spi_ctrl0__ssi_cfs, SSI_CFS, 15, 12),
    BITS_OF(spi_ctrl0__ssi_spi_frf, SSI_SPI_FRF, 22, 21),
    BIT1_OF(spi_en__ssi_sen, SSI_SEN, 0),
    BIT1_OF(spi_se__ssi_ss0, SSI_SS0, 0),
    BIT1_OF(spi_se__ssi_ss1, SSI_SS1, 1),
    BITS_OF(spi_baud__ssi_sckdv, SSI_SCKDV, 15, 0),
    BITS_OF(spi_txftl__ssi_tft, SSI_TFT, 2, 0),
    BITS_OF(spi_rxftl__ssi_rft, SSI_RFT, 2, 0),
    BIT1_OF(spi_sts__ssi_busy, SSI_BUSY, 0),
    BIT1_OF(spi_sts__ssi_tfnf, SSI_TFNF, 1),
    BIT1_OF(spi_sts__ssi_tfe, SSI_TFE, 2),
    BIT1_OF(spi_sts__ssi_rfne, SSI_RFNE, 3),
    BIT1_OF(spi_sts__ssi_rff, SSI_RFF, 4),
    BIT1_OF(spi_ie__ssi_txeie, SSI_TXEIE, 0),
    BIT1_OF(spi_ie__ssi_txoie, SSI_TXOIE, 1),
    BIT1_OF(spi_ie__ssi_rxuie, SSI_RXUIE, 2),
    BIT1_OF(spi_ie__ssi_rxoie, SSI_RXOIE, 3),
    BIT1_OF(spi_ie__ssi_rxfie, SSI_RXFIE, 4),
    BIT1_OF(spi_is__ssi_rxfis, SSI_RXFIS, 4),
    BIT1_OF(spi_dmas__ssi_rdmae, SSI_RDMAE, 0),
    BIT1_OF(spi_dmas__ssi_tdmae, SSI_TDMAE, 1),
    BITS_OF(spi_data__ssi_dr, SSI_DR, 15, 0),
    // I2C.
    BIT1_OF(i2c_con__master_mode, MASTER_MODE, 0),
    BITS_OF(i2c_con__speed, SPEED, 2, 1),
    BIT1_OF(i2c_con__addr_10bit_slave, ADDR_10BIT_SLAVE, 3),
    BIT1_OF(i2c_con__restart_en, RESTART_EN, 5),
    BIT1_OF(i2c_con__slave_disable, SLAVE_DISABLE, 6),
    BITS_OF(i2c_tar__i2c_tar, I2C_TAR, 9, 0),
    BIT1_OF(i2c_tar__i2c_10bitaddr_master, I2C_10BITADDR_MASTER, 12),
    BITS_OF(i2c_sar__i2c_sar, I2C_SAR, 9, 0),
    BITS_OF(i2c_data_cmd__dat, DAT, 7, 0),
    BIT1_OF(i2c_data_cmd__cmd, CMD, 8),
    BIT1_OF(i2c_data_cmd__i2c_stop, I2C_STOP, 9),
    BIT1_OF(i2c_data_cmd__restart, RESTART, 10),
    BITS_OF(i2c_ss_scl_hcnt__ss_scl_hcnt, SS_SCL_HCNT, 15, 0),
    BITS_OF(i2c_ss_scl_lcnt__ss_scl_lcnt, SS_SCL_LCNT, 15, 0),
    BITS_OF(i2c_fs_scl_hcnt__fs_scl_hcnt, FS_SCL_HCNT, 15, 0),
    BITS_OF(i2c_fs_scl_lcnt__fs_scl_lcnt, FS_SCL_LCNT, 15, 0),
    BIT1_OF(i2c_raw_intr_stat__rx_under, RX_UNDER, 0),
    BIT1_OF(i2c_raw_intr_stat__rx_over, RX_OVER, 1),
    BIT1_OF(i2c_raw_intr_stat__rx_full, RX_FULL, 2),
    BIT1_OF(i2c_raw_intr_stat__tx_over, TX_OVER, 3),
    BIT1_OF(i2c_raw_intr_stat__tx_empty, TX_EMPTY, 4),
    BIT1_OF(i2c_raw_intr_stat__rd_req, RD_REQ, 5),
    BIT1_OF(i2c_raw_intr_stat__tx_abrt, TX_ABRT, 6),
    BIT1_OF(i2c_raw_intr_stat__rx_done, RX_DONE, 7),
    BIT1_OF(i2c_raw_intr_stat__activity, ACTIVITY, 8),
    BIT1_OF(i2c_raw_intr_stat__stop_det, STOP_DET, 9),
    BIT1_OF(i2c_raw_intr_stat__start_det, START_DET, 10),
    BIT1_OF(i2c_intr_stat__tx_empty, TX_EMPTY, 4),
    BIT1_OF(i2c_intr_en__tx_abrt, TX_ABRT, 6),
    BITS_OF(i2c_rx_tl__rx_tl, RX_TL, 7, 0),
    BITS_OF(i2c_tx_tl__tx_tl, TX_TL, 7, 0),
    BIT1_OF(i2c_enable__enable, ENABLE, 0),
    BIT1_OF(i2c_status__i2c_activity, I2C_ACTIVITY, 0),
    BIT1_OF(i2c_status__tfnf, TFNF, 1),
    BIT1_OF(i2c_status__tfe, TFE, 2),
    BIT1_OF(i2c_status__rfne, RFNE, 3),
    BIT1_OF(i2c_status__rff, RFF, 4),
    BIT1_OF(i2c_status__mst_activity, MST_ACTIVITY, 5),
    BITS_OF(i2c_txflr__txflr, TXFLR, 4, 0),
    BITS_OF(i2c_rxflr__rxflr, RXFLR, 4, 0),
    BIT1_OF(i2c_tx_abrt_source__abrt_7b_addr_noack, ABRT_7B_ADDR_NOACK, 0),
    BIT1_OF(i2c_tx_abrt_source__abrt_10addr1_noack, ABRT_10ADDR1_NOACK, 1),
    BIT1_OF(i2c_tx_abrt_source__abrt_10addr2_noack, ABRT_10ADDR2_NOACK, 2),
    BIT1_OF(i2c_tx_abrt_source__abrt_txdata_noack, ABRT_TXDATA_NOACK, 3),
    BIT1_OF(i2c_tx_abrt_source__abrt_gcall_noack, ABRT_GCALL_NOACK, 4),
    BIT1_OF(i2c_tx_abrt_source__abrt_gcall_read, ABRT_GCALL_READ, 5),
    BIT1_OF(i2c_tx_abrt_source__abrt_sbyte_ackdet, ABRT_SBYTE_ACKDET, 7),
    BIT1_OF(i2c_tx_abrt_source__abrt_sbyte_norstrt, ABRT_SBYTE_NORSTRT, 9),
    BIT1_OF(i2c_tx_abrt_source__abrt_10b_rd_norstrt, ABRT_10B_RD_NORSTRT, 10),
    BIT1_OF(i2c_tx_abrt_source__abrt_master_dis, ABRT_MASTER_DIS, 11),
    BIT1_OF(i2c_tx_abrt_source__abrt_lost, ABRT_LOST, 12),
    // GPIO: per-pin bits within the port words, interrupt mode fields of four pins per word.
    BITS_OF(gpio_port_dr__port_dr, PORT_DR, 15, 0),
    BITS_OF(gpio_port_ddr__port_ddr, PORT_DDR, 15, 0),
    BITS_OF(gpio_ext_port__ext_port, EXT_PORT, 31, 0),
    BITS_OF(gpio_intr_ctrl__mode_we, MODE_WE, 19, 16),
    BITS_OF(gpio_intr_ctrl__mode3, MODE3, 15, 12),
    BITS_OF(gpio_intr_ctrl__mode2, MODE2, 11, 8),
    BITS_OF(gpio_intr_ctrl__mode1, MODE1, 7, 4),
    BITS_OF(gpio_intr_ctrl__mode0, MODE0, 3, 0),
    BITS_OF(gpio_intr_status_c__intr_status_c, INTR_STATUS_C, 31, 0),
};

#undef FIELD_OF
#undef BIT1_OF
#undef BITS_OF
#undef WBITS_OF
#undef PBIT1_OF
#undef PBITS_OF

TEST_F(ChipFacts, FieldPositionsOfTheDrivenBlocks) {
    for (const FieldFact &f : kDrivenFields) {
        const std::uint32_t mask = field_mask(f.msb, f.lsb);
        EXPECT_TRUE(Is(f.accessor, f.mask, mask));
        EXPECT_TRUE(Is(f.accessor, f.position, f.lsb));
        EXPECT_TRUE(Is(f.accessor, f.width, f.msb - f.lsb + 1));
    }
}

// ---- Write-enable registers ---------------------------------------------------------------------

TEST_F(ChipFacts, WriteEnableRegisters) {
    // The virtual chip gates the lower half of exactly the WE registers by the upper half.
    for (const RegisterFact &r : kClockResetRegisters) {
        const nwsim::RegisterInfo *info = nwsim::find_register(r.address, true);
        if (info == nullptr) {
            ADD_FAILURE() << r.name << ": no such register or block in the virtual chip";
            continue;
        }
        const bool gated = info->write_enable == nwsim::WriteEnable::UpperHalf;
        EXPECT_EQ(gated, r.form == Form::WriteEnable) << r.name;
    }

    // The field setters of the clock and reset WE registers read, replace the field and add the
    // field's enable bits; the store changes that field only.
    const struct {
        const char *reg;
        std::uint32_t address;
        void (*set)();
        std::uint32_t stored;  // on a register reading 0
    } setters[] = {
        {"CPR_CTL_PCLK_GRCTL", 0x40000024, [] { cpr_ctl_pclk_grctl__ctl_pclk_gr_upd__setf(1); },
         0x00100010},
        {"CPR_UART0_CLK_GRCTL", 0x40000030, [] { cpr_uart0_clk_grctl__uart0_clk_gr__setf(8); },
         0x000F0008},
        {"CPR_UART1_CLK_GRCTL", 0x40000038, [] { cpr_uart1_clk_grctl__uart1_clk_gr_upd__setf(1); },
         0x00100010},
        {"CPR_UART2_CLK_GRCTL", 0x40000250, [] { cpr_uart2_clk_grctl__uart2_pclk_en__setf(1); },
         0x00200020},
        {"CPR_BT_CLK_CTL", 0x40000040, [] { cpr_bt_clk_ctl__bt_clk_en__setf(1); }, 0x00100010},
        {"CPR_BT_MODEM_CLK_CTL", 0x40000048,
         [] { cpr_bt_modem_clk_ctl__bt_modem_clk_div__setf(3); }, 0x000F0003},
        {"CPR_SSI0_MCLK_CTL", 0x40000050, [] { cpr_ssi0_mclk_ctl__ssi2_mclk_div__setf(2); },
         0x0F000200},
        {"CPR_SSI1_MCLK_CTL", 0x40000054, [] { cpr_ssi1_mclk_ctl__ssi2_mclk_en__setf(1); },
         0x10001000},
        {"CPR_CTLAPBCLKEN_GRCTL", 0x40000070, [] { cpr_ctlapbclken_grctl__ssi2_pclk_en__setf(1); },
         0x80008000},
        {"CPR_I2C_CLK_CTL", 0x40000078, [] { cpr_i2c_clk_ctl__i2c_clk_div__setf(5); }, 0x000F0005},
        {"CPR_RSTCTL_CTLAPB_SW", 0x40000100, [] { cpr_rstctl_ctlapb_sw__gpadc_rstn__setf(1); },
         0x10001000},
        {"CPR_RSTCTL_SUBRST_SW", 0x40000104, [] { cpr_rstctl_subrst_sw__can_rstn__setf(1); },
         0x20002000},
        {"CPRAO_AON_CLKEN_GRCTL", 0x4000247C,
         [] { cprao_aon_clken_grctl__bt_32k_clk_ao_en__setf(1); }, 0x00200020},
    };
    for (const auto &s : setters) {
        SCOPED_TRACE(s.reg);
        clear_trace();
        s.set();
        EXPECT_TRUE(TraceIs(chip, {{R, s.reg, 0}, {W, s.reg, s.stored}}));
        EXPECT_TRUE(Is(s.reg, peek(s.address) & 0xFFFFu, s.stored & 0xFFFFu));
    }

    // Registers whose write-enable half the header declares as a field: one enable bit per pin,
    // or, in the interrupt mode registers, one per 4-bit pin field.
    const ValueFact declared[] = {
        {"PORT_DR_WE_MASK", PORT_DR_WE_MASK, 0xFFFF0000},
        {"PORT_DDR_WE_MASK", PORT_DDR_WE_MASK, 0xFFFF0000},
        {"DEBOUNCE_WE_MASK", DEBOUNCE_WE_MASK, 0xFFFF0000},
        {"INTR_MASK_C_WE_MASK", INTR_MASK_C_WE_MASK, 0xFFFF0000},
        {"MODE_WE_MASK", MODE_WE_MASK, 0x000F0000},
        {"SLP_SRC_MASK_WE_MASK", SLP_SRC_MASK_WE_MASK, 0xFFFF0000},
    };
    for (const ValueFact &v : declared) {
        EXPECT_TRUE(Is(v.name, v.generated, v.literal));
    }
    const struct {
        const char *name;
        std::uint32_t address;
        nwsim::WriteEnable rule;
    } gpio[] = {
        {"GPIO_PORT_DR(0)", 0x40001000, nwsim::WriteEnable::UpperHalf},
        {"GPIO_PORT_DR(2)", 0x40001008, nwsim::WriteEnable::UpperHalf},
        {"GPIO_PORT_DDR(0)", GPIO_PORT_DDR_ADDR(0), nwsim::WriteEnable::UpperHalf},
        {"GPIO_PORT_DDR(2)", GPIO_PORT_DDR_ADDR(2), nwsim::WriteEnable::UpperHalf},
        {"GPIO_DEBOUNCE(0)", GPIO_DEBOUNCE_ADDR(0), nwsim::WriteEnable::UpperHalf},
        {"GPIO_DEBOUNCE(2)", GPIO_DEBOUNCE_ADDR(2), nwsim::WriteEnable::UpperHalf},
        {"GPIO_INTR_MASK_C(0)", GPIO_INTR_MASK_C_ADDR(0), nwsim::WriteEnable::UpperHalf},
        {"GPIO_INTR_MASK_C(2)", GPIO_INTR_MASK_C_ADDR(2), nwsim::WriteEnable::UpperHalf},
        {"GPIO_INTR_CTRL(0)", 0x40001100, nwsim::WriteEnable::PerNibble},
        {"GPIO_INTR_CTRL(11)", 0x4000112C, nwsim::WriteEnable::PerNibble},
    };
    for (const auto &g : gpio) {
        const nwsim::RegisterInfo *info = nwsim::find_register(g.address, true);
        if (info == nullptr) {
            ADD_FAILURE() << g.name << ": no such register or block in the virtual chip";
            continue;
        }
        EXPECT_STREQ(info->name, g.name);
        EXPECT_EQ(info->write_enable, g.rule) << g.name;
    }

    // On the chip, a store without enable bits changes nothing in any WE register.
    std::vector<std::pair<const char *, std::uint32_t>> gated;
    for (const RegisterFact &r : kClockResetRegisters) {
        if (r.form == Form::WriteEnable) {
            gated.emplace_back(r.name, r.address);
        }
    }
    for (const auto &g : gpio) {
        gated.emplace_back(g.name, g.address);
    }
    for (const auto &[name, address] : gated) {
        poke(address, 0x5A5A);
        nw_write32(address, 0x0000A5A5);
        EXPECT_TRUE(Is(name, peek(address) & 0xFFFFu, 0x5A5A)) << "store without enables";
    }
}

}  // namespace
