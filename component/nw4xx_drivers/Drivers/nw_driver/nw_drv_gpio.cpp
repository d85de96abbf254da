#include "nw_drv_gpio.h"

#include "nw40xx.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_gpio.h"
#include "nw_reg_pads.h"

namespace {

constexpr uint32_t kMuxOffsets[] = NW_PAD_MUX_OFFSETS;
constexpr uint32_t kPullOffsets[] = NW_PAD_PULL_OFFSETS;

// Bit `bit` of a word, or 0 when the position lies beyond it.
constexpr uint32_t bit_or_none(uint32_t bit) {
    return bit < 32U ? (1UL << bit) : 0U;
}

// Store through the write-enable half of a data or direction register: only pin `num` changes.
constexpr uint32_t we_word(uint8_t num, uint32_t value) {
    return (1UL << (16U + (num & 15U))) + (value << (num & 15U));
}

}  // namespace

extern "C" {

void nw_gpio_init(GPIO_InitCfg_t *init_cfg) {
    const uint8_t pin = static_cast<uint8_t>(init_cfg->Pin);
    nw_gpio_mux_ctl(pin, static_cast<GPIO_MUX_TypeDef>(init_cfg->Mux));
    nw_gpio_fun_sel(pin, static_cast<GPIO_FUN_SEL_TypeDef>(init_cfg->FunSel));
    nw_gpio_direction_config(pin, static_cast<GPIO_DIR_TypeDef>(init_cfg->Dir));
    nw_gpio_it_config(pin, static_cast<GPIO_INT_TypeDef>(init_cfg->Int));
    nw_gpio_pull_config(pin, static_cast<GPIO_PULL_TypeDef>(init_cfg->Pull));
}

void nw_gpio_mux_ctl(uint8_t num, GPIO_MUX_TypeDef mux) {
    if (static_cast<uint32_t>(mux) > NW_PAD_MUX_FIELD_MASK || num >= NW_PAD_MUX_PINS) {
        return;
    }
    const uint32_t address = NW_REG_CPR_BASE_ADDR + kMuxOffsets[num / NW_PAD_MUX_PINS_PER_REG];
    const uint32_t shift = NW_PAD_MUX_WIDTH * (num % NW_PAD_MUX_PINS_PER_REG);
    uint32_t value = nw_read32(address);
    value &= ~(static_cast<uint32_t>(NW_PAD_MUX_FIELD_MASK) << shift);
    value |= static_cast<uint32_t>(mux) << shift;
    nw_write32(address, value);
}

void nw_gpio_fun_sel(uint8_t num, GPIO_FUN_SEL_TypeDef sel) {
    if (num >= NW_PAD_FUN_SEL_PINS) {
        return;
    }
    const uint32_t reg = num / NW_PAD_FUN_SEL_PINS_PER_REG;
    const uint32_t shift = NW_PAD_FUN_SEL_STRIDE * (num % NW_PAD_FUN_SEL_PINS_PER_REG);
    uint32_t value = cpr_gpio_fun_sel_get(reg);
    value &= ~(static_cast<uint32_t>(NW_PAD_FUN_SEL_FIELD_MASK) << shift);
    value |= static_cast<uint32_t>(sel) << shift;
    cpr_gpio_fun_sel_set(reg, value);
}

void nw_gpio_direction_config(uint8_t num, GPIO_DIR_TypeDef direction) {
    gpio_port_ddr_set(num >> 4, we_word(num, static_cast<uint32_t>(direction)));
}

void nw_gpio_it_config(uint8_t num, GPIO_INT_TypeDef inter) {
    const uint32_t shift = 4U * (num & 3U);
    uint32_t value = gpio_intr_ctrl_get(num >> 2);
    value &= ~((0xFUL << shift) | 0x000F0000UL);
    value |= (static_cast<uint32_t>(inter) << shift) | (1UL << (16U + (num & 3U)));
    gpio_intr_ctrl_set(num >> 2, value);
}

void nw_gpio_pull_config(uint8_t num, GPIO_PULL_TypeDef pull) {
    const uint32_t reg = num / NW_PAD_PULL_PINS_PER_REG;
    if (reg >= NW_PAD_PULL_REGS) {
        return;
    }
    const uint32_t address = NW_REG_CPRAO_BASE_ADDR + kPullOffsets[reg];
    if (pull != GPIO_PULLUP && pull != GPIO_PULLDOWN && pull != GPIO_NOPULL) {
        return;
    }
    // Bit pair i: pull-up enable at 2i + 1, pull-down enable at 2i. Pins of the last register use
    // the pairs of CPRAO_AON_PUCTRL1 above its own 4-bit field.
    const uint32_t i = num % NW_PAD_PULL_PINS_PER_REG +
                       (reg + 1U == NW_PAD_PULL_REGS ? NW_PAD_PULL_PAIR_SHIFT : 0U);
    const uint32_t up = bit_or_none(2U * i + 1U);
    const uint32_t down = bit_or_none(2U * i);
    uint32_t value = nw_read32(address);
    if (pull == GPIO_PULLUP) {
        value = (value | up) & ~down;
    } else if (pull == GPIO_PULLDOWN) {
        value = (value | down) & ~up;
    } else {
        value &= ~(up | down);
    }
    nw_write32(address, value);
}

uint32_t nw_gpio_read_pin(uint8_t num) {
    return (gpio_ext_port_get(num >> 5) >> (num & 31U)) & 1U;
}

void nw_gpio_write_pin(uint8_t num, GPIO_PinState pin_state) {
    gpio_port_dr_set(num >> 4, we_word(num, static_cast<uint32_t>(pin_state)));
}

void nw_gpio_toggle_pin(uint8_t num) {
    const uint32_t level = (gpio_port_dr_get(num >> 4) >> (num & 15U)) & 1U;
    gpio_port_dr_set(num >> 4, we_word(num, level ^ 1U));
}

__WEAK void gpio_intr_callback(uint64_t intr_sta) {
    (void)intr_sta;
}

void GPIO_Handler(void) {
    const uint32_t s0 = gpio_intr_status_c_get(0);
    gpio_intr_clr_set(0, s0);
    const uint32_t s1 = gpio_intr_status_c_get(1);
    gpio_intr_clr_set(1, s1);
    gpio_intr_callback((static_cast<uint64_t>(s1) << 32) | s0);
}

}  // extern "C"
