/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_GPIO_H_
#define NW_REG_GPIO_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_GPIO_BASE_ADDR 0x40001000U
#define NW_REG_GPIO_DECODING_MASK 0x3FFU
#define GPIO_REG_SIZE 0x4U

/* GPIO_PORT_DR(reg_idx): Output data of pins 16i to 16i+15: bit n drives pin 16i+n; bit n+16 enables the write of bit n */
#define GPIO_PORT_DR_OFFSET 0x00000000U
#define GPIO_PORT_DR_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_PORT_DR_OFFSET + (reg_idx) * 0x4U)
#define GPIO_PORT_DR_REG(reg_idx) NW_REG32(GPIO_PORT_DR_ADDR(reg_idx))
#define PORT_DR_WE_MASK ((uint32_t)0xFFFF0000U)
#define PORT_DR_WE_LSB 16
#define PORT_DR_WE_WIDTH ((uint32_t)0x00000010U)
#define PORT_DR_WE_RST 0x0U
#define PORT_DR_MASK ((uint32_t)0x0000FFFFU)
#define PORT_DR_LSB 0
#define PORT_DR_WIDTH ((uint32_t)0x00000010U)
#define PORT_DR_RST 0x0U

__NW_REG_INLINE uint32_t gpio_port_dr_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_PORT_DR_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_port_dr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(GPIO_PORT_DR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void gpio_port_dr_pack(uint32_t reg_idx, uint16_t port_dr_we, uint16_t port_dr)
{
    nw_write32(GPIO_PORT_DR_ADDR(reg_idx), ((uint32_t)port_dr_we << 16)
        | ((uint32_t)port_dr << 0));
}

__NW_REG_INLINE void gpio_port_dr_unpack(uint32_t reg_idx, uint16_t *port_dr_we, uint16_t *port_dr)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DR_ADDR(reg_idx));

    *port_dr_we = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *port_dr = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t gpio_port_dr__port_dr_we__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DR_ADDR(reg_idx));
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void gpio_port_dr__port_dr_we__setf(uint32_t reg_idx, uint16_t port_dr_we)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DR_ADDR(reg_idx));

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)port_dr_we << 16;
    nw_write32(GPIO_PORT_DR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint16_t gpio_port_dr__port_dr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DR_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void gpio_port_dr__port_dr__setf(uint32_t reg_idx, uint16_t port_dr)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DR_ADDR(reg_idx));

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)port_dr << 0;
    nw_write32(GPIO_PORT_DR_ADDR(reg_idx), local_val);
}

/* GPIO_PORT_DDR(reg_idx): Direction of pins 16i to 16i+15 (1 = output): bit n sets pin 16i+n; bit n+16 enables the write of bit n */
#define GPIO_PORT_DDR_OFFSET 0x00000020U
#define GPIO_PORT_DDR_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_PORT_DDR_OFFSET + (reg_idx) * 0x4U)
#define GPIO_PORT_DDR_REG(reg_idx) NW_REG32(GPIO_PORT_DDR_ADDR(reg_idx))
#define PORT_DDR_WE_MASK ((uint32_t)0xFFFF0000U)
#define PORT_DDR_WE_LSB 16
#define PORT_DDR_WE_WIDTH ((uint32_t)0x00000010U)
#define PORT_DDR_WE_RST 0x0U
#define PORT_DDR_MASK ((uint32_t)0x0000FFFFU)
#define PORT_DDR_LSB 0
#define PORT_DDR_WIDTH ((uint32_t)0x00000010U)
#define PORT_DDR_RST 0x0U

__NW_REG_INLINE uint32_t gpio_port_ddr_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_PORT_DDR_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_port_ddr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(GPIO_PORT_DDR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void gpio_port_ddr_pack(uint32_t reg_idx, uint16_t port_ddr_we, uint16_t port_ddr)
{
    nw_write32(GPIO_PORT_DDR_ADDR(reg_idx), ((uint32_t)port_ddr_we << 16)
        | ((uint32_t)port_ddr << 0));
}

__NW_REG_INLINE void gpio_port_ddr_unpack(uint32_t reg_idx, uint16_t *port_ddr_we, uint16_t *port_ddr)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DDR_ADDR(reg_idx));

    *port_ddr_we = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *port_ddr = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t gpio_port_ddr__port_ddr_we__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DDR_ADDR(reg_idx));
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void gpio_port_ddr__port_ddr_we__setf(uint32_t reg_idx, uint16_t port_ddr_we)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DDR_ADDR(reg_idx));

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)port_ddr_we << 16;
    nw_write32(GPIO_PORT_DDR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint16_t gpio_port_ddr__port_ddr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DDR_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void gpio_port_ddr__port_ddr__setf(uint32_t reg_idx, uint16_t port_ddr)
{
    uint32_t local_val = nw_read32(GPIO_PORT_DDR_ADDR(reg_idx));

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)port_ddr << 0;
    nw_write32(GPIO_PORT_DDR_ADDR(reg_idx), local_val);
}

/* GPIO_EXT_PORT(reg_idx): Input levels of pins 32i to 32i+31: bit n reads pin 32i+n */
#define GPIO_EXT_PORT_OFFSET 0x00000040U
#define GPIO_EXT_PORT_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_EXT_PORT_OFFSET + (reg_idx) * 0x4U)
#define GPIO_EXT_PORT_REG(reg_idx) NW_REG32(GPIO_EXT_PORT_ADDR(reg_idx))
#define EXT_PORT_MASK ((uint32_t)0xFFFFFFFFU)
#define EXT_PORT_LSB 0
#define EXT_PORT_WIDTH ((uint32_t)0x00000020U)
#define EXT_PORT_RST 0x0U

__NW_REG_INLINE uint32_t gpio_ext_port_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_EXT_PORT_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_ext_port_unpack(uint32_t reg_idx, uint32_t *ext_port)
{
    uint32_t local_val = nw_read32(GPIO_EXT_PORT_ADDR(reg_idx));

    *ext_port = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t gpio_ext_port__ext_port__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_EXT_PORT_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* GPIO_DEBOUNCE(reg_idx): Input debounce of pins 16i to 16i+15: bit n enables the debounce of pin 16i+n; bit n+16 enables the write of bit n */
#define GPIO_DEBOUNCE_OFFSET 0x00000060U
#define GPIO_DEBOUNCE_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_DEBOUNCE_OFFSET + (reg_idx) * 0x4U)
#define GPIO_DEBOUNCE_REG(reg_idx) NW_REG32(GPIO_DEBOUNCE_ADDR(reg_idx))
#define DEBOUNCE_WE_MASK ((uint32_t)0xFFFF0000U)
#define DEBOUNCE_WE_LSB 16
#define DEBOUNCE_WE_WIDTH ((uint32_t)0x00000010U)
#define DEBOUNCE_WE_RST 0x0U
#define DEBOUNCE_MASK ((uint32_t)0x0000FFFFU)
#define DEBOUNCE_LSB 0
#define DEBOUNCE_WIDTH ((uint32_t)0x00000010U)
#define DEBOUNCE_RST 0x0U

__NW_REG_INLINE uint32_t gpio_debounce_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_DEBOUNCE_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_debounce_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(GPIO_DEBOUNCE_ADDR(reg_idx), value);
}

__NW_REG_INLINE void gpio_debounce_pack(uint32_t reg_idx, uint16_t debounce_we, uint16_t debounce)
{
    nw_write32(GPIO_DEBOUNCE_ADDR(reg_idx), ((uint32_t)debounce_we << 16)
        | ((uint32_t)debounce << 0));
}

__NW_REG_INLINE void gpio_debounce_unpack(uint32_t reg_idx, uint16_t *debounce_we, uint16_t *debounce)
{
    uint32_t local_val = nw_read32(GPIO_DEBOUNCE_ADDR(reg_idx));

    *debounce_we = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *debounce = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t gpio_debounce__debounce_we__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_DEBOUNCE_ADDR(reg_idx));
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void gpio_debounce__debounce_we__setf(uint32_t reg_idx, uint16_t debounce_we)
{
    uint32_t local_val = nw_read32(GPIO_DEBOUNCE_ADDR(reg_idx));

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)debounce_we << 16;
    nw_write32(GPIO_DEBOUNCE_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint16_t gpio_debounce__debounce__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_DEBOUNCE_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void gpio_debounce__debounce__setf(uint32_t reg_idx, uint16_t debounce)
{
    uint32_t local_val = nw_read32(GPIO_DEBOUNCE_ADDR(reg_idx));

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)debounce << 0;
    nw_write32(GPIO_DEBOUNCE_ADDR(reg_idx), local_val);
}

/* GPIO_INTR_CTRL(reg_idx): Interrupt mode of pins 4i to 4i+3: field modek (bits 4k+3:4k) configures pin 4i+k, bit 0 of the field enables the interrupt and bits 3:1 select the trigger (2 = rising edge, 3 = falling edge, 4 = both edges); mode_we bit 16+k enables the write of modek */
#define GPIO_INTR_CTRL_OFFSET 0x00000100U
#define GPIO_INTR_CTRL_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_INTR_CTRL_OFFSET + (reg_idx) * 0x4U)
#define GPIO_INTR_CTRL_REG(reg_idx) NW_REG32(GPIO_INTR_CTRL_ADDR(reg_idx))
#define MODE_WE_MASK ((uint32_t)0x000F0000U)
#define MODE_WE_LSB 16
#define MODE_WE_WIDTH ((uint32_t)0x00000004U)
#define MODE_WE_RST 0x0U
#define MODE3_MASK ((uint32_t)0x0000F000U)
#define MODE3_LSB 12
#define MODE3_WIDTH ((uint32_t)0x00000004U)
#define MODE3_RST 0x0U
#define MODE2_MASK ((uint32_t)0x00000F00U)
#define MODE2_LSB 8
#define MODE2_WIDTH ((uint32_t)0x00000004U)
#define MODE2_RST 0x0U
#define MODE1_MASK ((uint32_t)0x000000F0U)
#define MODE1_LSB 4
#define MODE1_WIDTH ((uint32_t)0x00000004U)
#define MODE1_RST 0x0U
#define MODE0_MASK ((uint32_t)0x0000000FU)
#define MODE0_LSB 0
#define MODE0_WIDTH ((uint32_t)0x00000004U)
#define MODE0_RST 0x0U

__NW_REG_INLINE uint32_t gpio_intr_ctrl_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_intr_ctrl_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void gpio_intr_ctrl_pack(uint32_t reg_idx, uint8_t mode_we, uint8_t mode3, uint8_t mode2, uint8_t mode1, uint8_t mode0)
{
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), ((uint32_t)mode_we << 16)
        | ((uint32_t)mode3 << 12)
        | ((uint32_t)mode2 << 8)
        | ((uint32_t)mode1 << 4)
        | ((uint32_t)mode0 << 0));
}

__NW_REG_INLINE void gpio_intr_ctrl_unpack(uint32_t reg_idx, uint8_t *mode_we, uint8_t *mode3, uint8_t *mode2, uint8_t *mode1, uint8_t *mode0)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));

    *mode_we = (uint8_t)((local_val & 0x000F0000U) >> 16);
    *mode3 = (uint8_t)((local_val & 0x0000F000U) >> 12);
    *mode2 = (uint8_t)((local_val & 0x00000F00U) >> 8);
    *mode1 = (uint8_t)((local_val & 0x000000F0U) >> 4);
    *mode0 = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t gpio_intr_ctrl__mode_we__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000F0000U) >> 16);
}

__NW_REG_INLINE void gpio_intr_ctrl__mode_we__setf(uint32_t reg_idx, uint8_t mode_we)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));

    local_val &= ~0x000F0000U;
    local_val |= (uint32_t)mode_we << 16;
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t gpio_intr_ctrl__mode3__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000F000U) >> 12);
}

__NW_REG_INLINE void gpio_intr_ctrl__mode3__setf(uint32_t reg_idx, uint8_t mode3)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));

    local_val &= ~0x0000F000U;
    local_val |= (uint32_t)mode3 << 12;
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t gpio_intr_ctrl__mode2__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000F00U) >> 8);
}

__NW_REG_INLINE void gpio_intr_ctrl__mode2__setf(uint32_t reg_idx, uint8_t mode2)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));

    local_val &= ~0x00000F00U;
    local_val |= (uint32_t)mode2 << 8;
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t gpio_intr_ctrl__mode1__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000000F0U) >> 4);
}

__NW_REG_INLINE void gpio_intr_ctrl__mode1__setf(uint32_t reg_idx, uint8_t mode1)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));

    local_val &= ~0x000000F0U;
    local_val |= (uint32_t)mode1 << 4;
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t gpio_intr_ctrl__mode0__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void gpio_intr_ctrl__mode0__setf(uint32_t reg_idx, uint8_t mode0)
{
    uint32_t local_val = nw_read32(GPIO_INTR_CTRL_ADDR(reg_idx));

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)mode0 << 0;
    nw_write32(GPIO_INTR_CTRL_ADDR(reg_idx), local_val);
}

/* GPIO_INTR_MASK_C(reg_idx): Interrupt mask of pins 16i to 16i+15: bit n masks the interrupt of pin 16i+n; bit n+16 enables the write of bit n */
#define GPIO_INTR_MASK_C_OFFSET 0x00000140U
#define GPIO_INTR_MASK_C_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_INTR_MASK_C_OFFSET + (reg_idx) * 0x4U)
#define GPIO_INTR_MASK_C_REG(reg_idx) NW_REG32(GPIO_INTR_MASK_C_ADDR(reg_idx))
#define INTR_MASK_C_WE_MASK ((uint32_t)0xFFFF0000U)
#define INTR_MASK_C_WE_LSB 16
#define INTR_MASK_C_WE_WIDTH ((uint32_t)0x00000010U)
#define INTR_MASK_C_WE_RST 0x0U
#define INTR_MASK_C_MASK ((uint32_t)0x0000FFFFU)
#define INTR_MASK_C_LSB 0
#define INTR_MASK_C_WIDTH ((uint32_t)0x00000010U)
#define INTR_MASK_C_RST 0x0U

__NW_REG_INLINE uint32_t gpio_intr_mask_c_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_INTR_MASK_C_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_intr_mask_c_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(GPIO_INTR_MASK_C_ADDR(reg_idx), value);
}

__NW_REG_INLINE void gpio_intr_mask_c_pack(uint32_t reg_idx, uint16_t intr_mask_c_we, uint16_t intr_mask_c)
{
    nw_write32(GPIO_INTR_MASK_C_ADDR(reg_idx), ((uint32_t)intr_mask_c_we << 16)
        | ((uint32_t)intr_mask_c << 0));
}

__NW_REG_INLINE void gpio_intr_mask_c_unpack(uint32_t reg_idx, uint16_t *intr_mask_c_we, uint16_t *intr_mask_c)
{
    uint32_t local_val = nw_read32(GPIO_INTR_MASK_C_ADDR(reg_idx));

    *intr_mask_c_we = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *intr_mask_c = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t gpio_intr_mask_c__intr_mask_c_we__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_MASK_C_ADDR(reg_idx));
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void gpio_intr_mask_c__intr_mask_c_we__setf(uint32_t reg_idx, uint16_t intr_mask_c_we)
{
    uint32_t local_val = nw_read32(GPIO_INTR_MASK_C_ADDR(reg_idx));

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)intr_mask_c_we << 16;
    nw_write32(GPIO_INTR_MASK_C_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint16_t gpio_intr_mask_c__intr_mask_c__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_MASK_C_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void gpio_intr_mask_c__intr_mask_c__setf(uint32_t reg_idx, uint16_t intr_mask_c)
{
    uint32_t local_val = nw_read32(GPIO_INTR_MASK_C_ADDR(reg_idx));

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)intr_mask_c << 0;
    nw_write32(GPIO_INTR_MASK_C_ADDR(reg_idx), local_val);
}

/* GPIO_INTR_CLR(reg_idx): Interrupt clear of pins 32i to 32i+31: writing 1 to bit n clears the pending interrupt of pin 32i+n */
#define GPIO_INTR_CLR_OFFSET 0x000001B0U
#define GPIO_INTR_CLR_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_INTR_CLR_OFFSET + (reg_idx) * 0x4U)
#define GPIO_INTR_CLR_REG(reg_idx) NW_REG32(GPIO_INTR_CLR_ADDR(reg_idx))
#define INTR_CLR_MASK ((uint32_t)0xFFFFFFFFU)
#define INTR_CLR_LSB 0
#define INTR_CLR_WIDTH ((uint32_t)0x00000020U)
#define INTR_CLR_RST 0x0U

__NW_REG_INLINE void gpio_intr_clr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(GPIO_INTR_CLR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void gpio_intr_clr_pack(uint32_t reg_idx, uint32_t intr_clr)
{
    nw_write32(GPIO_INTR_CLR_ADDR(reg_idx), ((uint32_t)intr_clr << 0));
}

__NW_REG_INLINE void gpio_intr_clr__intr_clr__setf(uint32_t reg_idx, uint32_t intr_clr)
{
    nw_write32(GPIO_INTR_CLR_ADDR(reg_idx), ((uint32_t)intr_clr << 0));
}

/* GPIO_INTR_STATUS_C(reg_idx): Interrupt status of pins 32i to 32i+31: bit n is set while pin 32i+n has an interrupt pending */
#define GPIO_INTR_STATUS_C_OFFSET 0x00000220U
#define GPIO_INTR_STATUS_C_ADDR(reg_idx) (NW_REG_GPIO_BASE_ADDR + GPIO_INTR_STATUS_C_OFFSET + (reg_idx) * 0x4U)
#define GPIO_INTR_STATUS_C_REG(reg_idx) NW_REG32(GPIO_INTR_STATUS_C_ADDR(reg_idx))
#define INTR_STATUS_C_MASK ((uint32_t)0xFFFFFFFFU)
#define INTR_STATUS_C_LSB 0
#define INTR_STATUS_C_WIDTH ((uint32_t)0x00000020U)
#define INTR_STATUS_C_RST 0x0U

__NW_REG_INLINE uint32_t gpio_intr_status_c_get(uint32_t reg_idx)
{
    return nw_read32(GPIO_INTR_STATUS_C_ADDR(reg_idx));
}

__NW_REG_INLINE void gpio_intr_status_c_unpack(uint32_t reg_idx, uint32_t *intr_status_c)
{
    uint32_t local_val = nw_read32(GPIO_INTR_STATUS_C_ADDR(reg_idx));

    *intr_status_c = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t gpio_intr_status_c__intr_status_c__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(GPIO_INTR_STATUS_C_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_GPIO_H_ */
