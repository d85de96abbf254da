/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_CPR_H_
#define NW_REG_CPR_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_CPR_BASE_ADDR 0x40000000U
#define NW_REG_CPR_DECODING_MASK 0x3FFU

/* CPR_SLP_SRC_MASK: Sleep source mask. Bits 31:16 are write enables of bits 15:0: a write changes bit n only where bit n+16 is 1. */
#define CPR_SLP_SRC_MASK_OFFSET 0x00000000U
#define CPR_SLP_SRC_MASK_ADDR (NW_REG_CPR_BASE_ADDR + CPR_SLP_SRC_MASK_OFFSET)
#define CPR_SLP_SRC_MASK_REG NW_REG32(CPR_SLP_SRC_MASK_ADDR)
#define SLP_SRC_MASK_WE_MASK ((uint32_t)0xFFFF0000U)
#define SLP_SRC_MASK_WE_LSB 16
#define SLP_SRC_MASK_WE_WIDTH ((uint32_t)0x00000010U)
#define SLP_SRC_MASK_WE_RST 0x0U
#define SLP_MASK_BIT ((uint32_t)0x00000100U)
#define SLP_MASK_POS 8
#define SLP_MASK_RST 0x0U
#define SLP_SRC_MASK_MASK ((uint32_t)0x000000FFU)
#define SLP_SRC_MASK_LSB 0
#define SLP_SRC_MASK_WIDTH ((uint32_t)0x00000008U)
#define SLP_SRC_MASK_RST 0x0U

__NW_REG_INLINE uint32_t cpr_slp_src_mask_get(void)
{
    return nw_read32(CPR_SLP_SRC_MASK_ADDR);
}

__NW_REG_INLINE void cpr_slp_src_mask_set(uint32_t value)
{
    nw_write32(CPR_SLP_SRC_MASK_ADDR, value);
}

__NW_REG_INLINE void cpr_slp_src_mask_pack(uint16_t slp_src_mask_we, uint8_t slp_mask, uint8_t slp_src_mask)
{
    nw_write32(CPR_SLP_SRC_MASK_ADDR, ((uint32_t)slp_src_mask_we << 16)
        | ((uint32_t)slp_mask << 8)
        | ((uint32_t)slp_src_mask << 0));
}

__NW_REG_INLINE void cpr_slp_src_mask_unpack(uint16_t *slp_src_mask_we, uint8_t *slp_mask, uint8_t *slp_src_mask)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);

    *slp_src_mask_we = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *slp_mask = (uint8_t)((local_val & 0x00000100U) >> 8);
    *slp_src_mask = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint16_t cpr_slp_src_mask__slp_src_mask_we__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void cpr_slp_src_mask__slp_src_mask_we__setf(uint16_t slp_src_mask_we)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)slp_src_mask_we << 16;
    nw_write32(CPR_SLP_SRC_MASK_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_slp_src_mask__slp_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_slp_src_mask__slp_mask__setf(uint8_t slp_mask)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)slp_mask << 8;
    nw_write32(CPR_SLP_SRC_MASK_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_slp_src_mask__slp_src_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void cpr_slp_src_mask__slp_src_mask__setf(uint8_t slp_src_mask)
{
    uint32_t local_val = nw_read32(CPR_SLP_SRC_MASK_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)slp_src_mask << 0;
    nw_write32(CPR_SLP_SRC_MASK_ADDR, local_val);
}

/* CPR_M0_FCLK_CTL: Core clock control */
#define CPR_M0_FCLK_CTL_OFFSET 0x00000020U
#define CPR_M0_FCLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_M0_FCLK_CTL_OFFSET)
#define CPR_M0_FCLK_CTL_REG NW_REG32(CPR_M0_FCLK_CTL_ADDR)
#define M0_FCLK_DIV_MASK ((uint32_t)0x00000F00U)
#define M0_FCLK_DIV_LSB 8
#define M0_FCLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define M0_FCLK_DIV_RST 0x0U
#define M0_FCLK_DIRECT_SW_BIT ((uint32_t)0x00000010U)
#define M0_FCLK_DIRECT_SW_POS 4
#define M0_FCLK_DIRECT_SW_RST 0x0U
#define M0_FCLK_DIV_P_MASK ((uint32_t)0x0000000FU)
#define M0_FCLK_DIV_P_LSB 0
#define M0_FCLK_DIV_P_WIDTH ((uint32_t)0x00000004U)
#define M0_FCLK_DIV_P_RST 0x0U

__NW_REG_INLINE uint32_t cpr_m0_fclk_ctl_get(void)
{
    return nw_read32(CPR_M0_FCLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_m0_fclk_ctl_set(uint32_t value)
{
    nw_write32(CPR_M0_FCLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_m0_fclk_ctl_pack(uint8_t m0_fclk_div, uint8_t m0_fclk_direct_sw, uint8_t m0_fclk_div_p)
{
    nw_write32(CPR_M0_FCLK_CTL_ADDR, ((uint32_t)m0_fclk_div << 8)
        | ((uint32_t)m0_fclk_direct_sw << 4)
        | ((uint32_t)m0_fclk_div_p << 0));
}

__NW_REG_INLINE void cpr_m0_fclk_ctl_unpack(uint8_t *m0_fclk_div, uint8_t *m0_fclk_direct_sw, uint8_t *m0_fclk_div_p)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);

    *m0_fclk_div = (uint8_t)((local_val & 0x00000F00U) >> 8);
    *m0_fclk_direct_sw = (uint8_t)((local_val & 0x00000010U) >> 4);
    *m0_fclk_div_p = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_m0_fclk_ctl__m0_fclk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000F00U) >> 8);
}

__NW_REG_INLINE void cpr_m0_fclk_ctl__m0_fclk_div__setf(uint8_t m0_fclk_div)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);

    local_val &= ~0x00000F00U;
    local_val |= (uint32_t)m0_fclk_div << 8;
    nw_write32(CPR_M0_FCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_m0_fclk_ctl__m0_fclk_direct_sw__getf(void)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_m0_fclk_ctl__m0_fclk_direct_sw__setf(uint8_t m0_fclk_direct_sw)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)m0_fclk_direct_sw << 4;
    nw_write32(CPR_M0_FCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_m0_fclk_ctl__m0_fclk_div_p__getf(void)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_m0_fclk_ctl__m0_fclk_div_p__setf(uint8_t m0_fclk_div_p)
{
    uint32_t local_val = nw_read32(CPR_M0_FCLK_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)m0_fclk_div_p << 0;
    nw_write32(CPR_M0_FCLK_CTL_ADDR, local_val);
}

/* CPR_CTL_PCLK_GRCTL: Peripheral bus clock ratio. Bits 31:16 are write enables of bits 15:0. */
#define CPR_CTL_PCLK_GRCTL_OFFSET 0x00000024U
#define CPR_CTL_PCLK_GRCTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_CTL_PCLK_GRCTL_OFFSET)
#define CPR_CTL_PCLK_GRCTL_REG NW_REG32(CPR_CTL_PCLK_GRCTL_ADDR)
#define CTL_PCLK_GR_UPD_BIT ((uint32_t)0x00000010U)
#define CTL_PCLK_GR_UPD_POS 4
#define CTL_PCLK_GR_UPD_RST 0x0U
#define CTL_PCLK_GR_MASK ((uint32_t)0x0000000FU)
#define CTL_PCLK_GR_LSB 0
#define CTL_PCLK_GR_WIDTH ((uint32_t)0x00000004U)
#define CTL_PCLK_GR_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ctl_pclk_grctl_get(void)
{
    return nw_read32(CPR_CTL_PCLK_GRCTL_ADDR);
}

__NW_REG_INLINE void cpr_ctl_pclk_grctl_set(uint32_t value)
{
    nw_write32(CPR_CTL_PCLK_GRCTL_ADDR, value);
}

__NW_REG_INLINE void cpr_ctl_pclk_grctl_pack(uint8_t ctl_pclk_gr_upd, uint8_t ctl_pclk_gr)
{
    nw_write32(CPR_CTL_PCLK_GRCTL_ADDR, ((uint32_t)ctl_pclk_gr_upd << 4)
        | ((uint32_t)ctl_pclk_gr << 0));
}

__NW_REG_INLINE void cpr_ctl_pclk_grctl_unpack(uint8_t *ctl_pclk_gr_upd, uint8_t *ctl_pclk_gr)
{
    uint32_t local_val = nw_read32(CPR_CTL_PCLK_GRCTL_ADDR);

    *ctl_pclk_gr_upd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ctl_pclk_gr = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ctl_pclk_grctl__ctl_pclk_gr_upd__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_PCLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_ctl_pclk_grctl__ctl_pclk_gr_upd__setf(uint8_t ctl_pclk_gr_upd)
{
    uint32_t local_val = nw_read32(CPR_CTL_PCLK_GRCTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)ctl_pclk_gr_upd << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_CTL_PCLK_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_pclk_grctl__ctl_pclk_gr__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_PCLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_ctl_pclk_grctl__ctl_pclk_gr__setf(uint8_t ctl_pclk_gr)
{
    uint32_t local_val = nw_read32(CPR_CTL_PCLK_GRCTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)ctl_pclk_gr << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_CTL_PCLK_GRCTL_ADDR, local_val);
}

/* CPR_UART0_CLK_GRCTL: UART0 clock ratio. Bits 31:16 are write enables of bits 15:0. */
#define CPR_UART0_CLK_GRCTL_OFFSET 0x00000030U
#define CPR_UART0_CLK_GRCTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_UART0_CLK_GRCTL_OFFSET)
#define CPR_UART0_CLK_GRCTL_REG NW_REG32(CPR_UART0_CLK_GRCTL_ADDR)
#define UART0_CLK_GR_UPD_BIT ((uint32_t)0x00000010U)
#define UART0_CLK_GR_UPD_POS 4
#define UART0_CLK_GR_UPD_RST 0x0U
#define UART0_CLK_GR_MASK ((uint32_t)0x0000000FU)
#define UART0_CLK_GR_LSB 0
#define UART0_CLK_GR_WIDTH ((uint32_t)0x00000004U)
#define UART0_CLK_GR_RST 0x0U

__NW_REG_INLINE uint32_t cpr_uart0_clk_grctl_get(void)
{
    return nw_read32(CPR_UART0_CLK_GRCTL_ADDR);
}

__NW_REG_INLINE void cpr_uart0_clk_grctl_set(uint32_t value)
{
    nw_write32(CPR_UART0_CLK_GRCTL_ADDR, value);
}

__NW_REG_INLINE void cpr_uart0_clk_grctl_pack(uint8_t uart0_clk_gr_upd, uint8_t uart0_clk_gr)
{
    nw_write32(CPR_UART0_CLK_GRCTL_ADDR, ((uint32_t)uart0_clk_gr_upd << 4)
        | ((uint32_t)uart0_clk_gr << 0));
}

__NW_REG_INLINE void cpr_uart0_clk_grctl_unpack(uint8_t *uart0_clk_gr_upd, uint8_t *uart0_clk_gr)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_GRCTL_ADDR);

    *uart0_clk_gr_upd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *uart0_clk_gr = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_uart0_clk_grctl__uart0_clk_gr_upd__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_uart0_clk_grctl__uart0_clk_gr_upd__setf(uint8_t uart0_clk_gr_upd)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_GRCTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)uart0_clk_gr_upd << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_UART0_CLK_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_uart0_clk_grctl__uart0_clk_gr__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_uart0_clk_grctl__uart0_clk_gr__setf(uint8_t uart0_clk_gr)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_GRCTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)uart0_clk_gr << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_UART0_CLK_GRCTL_ADDR, local_val);
}

/* CPR_UART0_CLK_CTL: UART0 fractional clock divider */
#define CPR_UART0_CLK_CTL_OFFSET 0x00000034U
#define CPR_UART0_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_UART0_CLK_CTL_OFFSET)
#define CPR_UART0_CLK_CTL_REG NW_REG32(CPR_UART0_CLK_CTL_ADDR)
#define UART0_CLK_MUL_MASK ((uint32_t)0xFFFF0000U)
#define UART0_CLK_MUL_LSB 16
#define UART0_CLK_MUL_WIDTH ((uint32_t)0x00000010U)
#define UART0_CLK_MUL_RST 0x0U
#define UART0_CLK_DIV_MASK ((uint32_t)0x0000FFFFU)
#define UART0_CLK_DIV_LSB 0
#define UART0_CLK_DIV_WIDTH ((uint32_t)0x00000010U)
#define UART0_CLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_uart0_clk_ctl_get(void)
{
    return nw_read32(CPR_UART0_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_uart0_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_UART0_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_uart0_clk_ctl_pack(uint16_t uart0_clk_mul, uint16_t uart0_clk_div)
{
    nw_write32(CPR_UART0_CLK_CTL_ADDR, ((uint32_t)uart0_clk_mul << 16)
        | ((uint32_t)uart0_clk_div << 0));
}

__NW_REG_INLINE void cpr_uart0_clk_ctl_unpack(uint16_t *uart0_clk_mul, uint16_t *uart0_clk_div)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_CTL_ADDR);

    *uart0_clk_mul = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *uart0_clk_div = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t cpr_uart0_clk_ctl__uart0_clk_mul__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_CTL_ADDR);
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void cpr_uart0_clk_ctl__uart0_clk_mul__setf(uint16_t uart0_clk_mul)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_CTL_ADDR);

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)uart0_clk_mul << 16;
    nw_write32(CPR_UART0_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint16_t cpr_uart0_clk_ctl__uart0_clk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_CTL_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void cpr_uart0_clk_ctl__uart0_clk_div__setf(uint16_t uart0_clk_div)
{
    uint32_t local_val = nw_read32(CPR_UART0_CLK_CTL_ADDR);

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)uart0_clk_div << 0;
    nw_write32(CPR_UART0_CLK_CTL_ADDR, local_val);
}

/* CPR_UART1_CLK_GRCTL: UART1 clock ratio. Bits 31:16 are write enables of bits 15:0. */
#define CPR_UART1_CLK_GRCTL_OFFSET 0x00000038U
#define CPR_UART1_CLK_GRCTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_UART1_CLK_GRCTL_OFFSET)
#define CPR_UART1_CLK_GRCTL_REG NW_REG32(CPR_UART1_CLK_GRCTL_ADDR)
#define UART1_CLK_GR_UPD_BIT ((uint32_t)0x00000010U)
#define UART1_CLK_GR_UPD_POS 4
#define UART1_CLK_GR_UPD_RST 0x0U
#define UART1_CLK_GR_MASK ((uint32_t)0x0000000FU)
#define UART1_CLK_GR_LSB 0
#define UART1_CLK_GR_WIDTH ((uint32_t)0x00000004U)
#define UART1_CLK_GR_RST 0x0U

__NW_REG_INLINE uint32_t cpr_uart1_clk_grctl_get(void)
{
    return nw_read32(CPR_UART1_CLK_GRCTL_ADDR);
}

__NW_REG_INLINE void cpr_uart1_clk_grctl_set(uint32_t value)
{
    nw_write32(CPR_UART1_CLK_GRCTL_ADDR, value);
}

__NW_REG_INLINE void cpr_uart1_clk_grctl_pack(uint8_t uart1_clk_gr_upd, uint8_t uart1_clk_gr)
{
    nw_write32(CPR_UART1_CLK_GRCTL_ADDR, ((uint32_t)uart1_clk_gr_upd << 4)
        | ((uint32_t)uart1_clk_gr << 0));
}

__NW_REG_INLINE void cpr_uart1_clk_grctl_unpack(uint8_t *uart1_clk_gr_upd, uint8_t *uart1_clk_gr)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_GRCTL_ADDR);

    *uart1_clk_gr_upd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *uart1_clk_gr = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_uart1_clk_grctl__uart1_clk_gr_upd__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_uart1_clk_grctl__uart1_clk_gr_upd__setf(uint8_t uart1_clk_gr_upd)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_GRCTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)uart1_clk_gr_upd << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_UART1_CLK_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_uart1_clk_grctl__uart1_clk_gr__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_uart1_clk_grctl__uart1_clk_gr__setf(uint8_t uart1_clk_gr)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_GRCTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)uart1_clk_gr << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_UART1_CLK_GRCTL_ADDR, local_val);
}

/* CPR_UART1_CLK_CTL: UART1 fractional clock divider */
#define CPR_UART1_CLK_CTL_OFFSET 0x0000003CU
#define CPR_UART1_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_UART1_CLK_CTL_OFFSET)
#define CPR_UART1_CLK_CTL_REG NW_REG32(CPR_UART1_CLK_CTL_ADDR)
#define UART1_CLK_MUL_MASK ((uint32_t)0xFFFF0000U)
#define UART1_CLK_MUL_LSB 16
#define UART1_CLK_MUL_WIDTH ((uint32_t)0x00000010U)
#define UART1_CLK_MUL_RST 0x0U
#define UART1_CLK_DIV_MASK ((uint32_t)0x0000FFFFU)
#define UART1_CLK_DIV_LSB 0
#define UART1_CLK_DIV_WIDTH ((uint32_t)0x00000010U)
#define UART1_CLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_uart1_clk_ctl_get(void)
{
    return nw_read32(CPR_UART1_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_uart1_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_UART1_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_uart1_clk_ctl_pack(uint16_t uart1_clk_mul, uint16_t uart1_clk_div)
{
    nw_write32(CPR_UART1_CLK_CTL_ADDR, ((uint32_t)uart1_clk_mul << 16)
        | ((uint32_t)uart1_clk_div << 0));
}

__NW_REG_INLINE void cpr_uart1_clk_ctl_unpack(uint16_t *uart1_clk_mul, uint16_t *uart1_clk_div)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_CTL_ADDR);

    *uart1_clk_mul = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *uart1_clk_div = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t cpr_uart1_clk_ctl__uart1_clk_mul__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_CTL_ADDR);
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void cpr_uart1_clk_ctl__uart1_clk_mul__setf(uint16_t uart1_clk_mul)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_CTL_ADDR);

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)uart1_clk_mul << 16;
    nw_write32(CPR_UART1_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint16_t cpr_uart1_clk_ctl__uart1_clk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_CTL_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void cpr_uart1_clk_ctl__uart1_clk_div__setf(uint16_t uart1_clk_div)
{
    uint32_t local_val = nw_read32(CPR_UART1_CLK_CTL_ADDR);

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)uart1_clk_div << 0;
    nw_write32(CPR_UART1_CLK_CTL_ADDR, local_val);
}

/* CPR_BT_CLK_CTL: Bluetooth clock control. Bits 31:16 are write enables of bits 15:0. */
#define CPR_BT_CLK_CTL_OFFSET 0x00000040U
#define CPR_BT_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_BT_CLK_CTL_OFFSET)
#define CPR_BT_CLK_CTL_REG NW_REG32(CPR_BT_CLK_CTL_ADDR)
#define BT_CLK_EN_BIT ((uint32_t)0x00000010U)
#define BT_CLK_EN_POS 4
#define BT_CLK_EN_RST 0x0U
#define BT_CLK_DIV_MASK ((uint32_t)0x0000000FU)
#define BT_CLK_DIV_LSB 0
#define BT_CLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define BT_CLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_bt_clk_ctl_get(void)
{
    return nw_read32(CPR_BT_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_bt_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_BT_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_bt_clk_ctl_pack(uint8_t bt_clk_en, uint8_t bt_clk_div)
{
    nw_write32(CPR_BT_CLK_CTL_ADDR, ((uint32_t)bt_clk_en << 4)
        | ((uint32_t)bt_clk_div << 0));
}

__NW_REG_INLINE void cpr_bt_clk_ctl_unpack(uint8_t *bt_clk_en, uint8_t *bt_clk_div)
{
    uint32_t local_val = nw_read32(CPR_BT_CLK_CTL_ADDR);

    *bt_clk_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *bt_clk_div = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_bt_clk_ctl__bt_clk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_BT_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_bt_clk_ctl__bt_clk_en__setf(uint8_t bt_clk_en)
{
    uint32_t local_val = nw_read32(CPR_BT_CLK_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)bt_clk_en << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_BT_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_bt_clk_ctl__bt_clk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_BT_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_bt_clk_ctl__bt_clk_div__setf(uint8_t bt_clk_div)
{
    uint32_t local_val = nw_read32(CPR_BT_CLK_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)bt_clk_div << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_BT_CLK_CTL_ADDR, local_val);
}

/* CPR_BT_MODEM_CLK_CTL: Bluetooth modem clock control. Bits 31:16 are write enables of bits 15:0. */
#define CPR_BT_MODEM_CLK_CTL_OFFSET 0x00000048U
#define CPR_BT_MODEM_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_BT_MODEM_CLK_CTL_OFFSET)
#define CPR_BT_MODEM_CLK_CTL_REG NW_REG32(CPR_BT_MODEM_CLK_CTL_ADDR)
#define BT_MODEM_CLK_EN_BIT ((uint32_t)0x00000010U)
#define BT_MODEM_CLK_EN_POS 4
#define BT_MODEM_CLK_EN_RST 0x0U
#define BT_MODEM_CLK_DIV_MASK ((uint32_t)0x0000000FU)
#define BT_MODEM_CLK_DIV_LSB 0
#define BT_MODEM_CLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define BT_MODEM_CLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_bt_modem_clk_ctl_get(void)
{
    return nw_read32(CPR_BT_MODEM_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_bt_modem_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_BT_MODEM_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_bt_modem_clk_ctl_pack(uint8_t bt_modem_clk_en, uint8_t bt_modem_clk_div)
{
    nw_write32(CPR_BT_MODEM_CLK_CTL_ADDR, ((uint32_t)bt_modem_clk_en << 4)
        | ((uint32_t)bt_modem_clk_div << 0));
}

__NW_REG_INLINE void cpr_bt_modem_clk_ctl_unpack(uint8_t *bt_modem_clk_en, uint8_t *bt_modem_clk_div)
{
    uint32_t local_val = nw_read32(CPR_BT_MODEM_CLK_CTL_ADDR);

    *bt_modem_clk_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *bt_modem_clk_div = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_bt_modem_clk_ctl__bt_modem_clk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_BT_MODEM_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_bt_modem_clk_ctl__bt_modem_clk_en__setf(uint8_t bt_modem_clk_en)
{
    uint32_t local_val = nw_read32(CPR_BT_MODEM_CLK_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)bt_modem_clk_en << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_BT_MODEM_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_bt_modem_clk_ctl__bt_modem_clk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_BT_MODEM_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_bt_modem_clk_ctl__bt_modem_clk_div__setf(uint8_t bt_modem_clk_div)
{
    uint32_t local_val = nw_read32(CPR_BT_MODEM_CLK_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)bt_modem_clk_div << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_BT_MODEM_CLK_CTL_ADDR, local_val);
}

/* CPR_SSI0_MCLK_CTL: SSI0 master clock control. Bits 31:16 are write enables of bits 15:0. */
#define CPR_SSI0_MCLK_CTL_OFFSET 0x00000050U
#define CPR_SSI0_MCLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_SSI0_MCLK_CTL_OFFSET)
#define CPR_SSI0_MCLK_CTL_REG NW_REG32(CPR_SSI0_MCLK_CTL_ADDR)
#define SSI2_MCLK_EN_BIT ((uint32_t)0x00001000U)
#define SSI2_MCLK_EN_POS 12
#define SSI2_MCLK_EN_RST 0x0U
#define SSI2_MCLK_DIV_MASK ((uint32_t)0x00000F00U)
#define SSI2_MCLK_DIV_LSB 8
#define SSI2_MCLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define SSI2_MCLK_DIV_RST 0x0U
#define SSI_MCLK_EN_BIT ((uint32_t)0x00000010U)
#define SSI_MCLK_EN_POS 4
#define SSI_MCLK_EN_RST 0x0U
#define SSI_MCLK_DIV_MASK ((uint32_t)0x0000000FU)
#define SSI_MCLK_DIV_LSB 0
#define SSI_MCLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define SSI_MCLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ssi0_mclk_ctl_get(void)
{
    return nw_read32(CPR_SSI0_MCLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl_set(uint32_t value)
{
    nw_write32(CPR_SSI0_MCLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl_pack(uint8_t ssi2_mclk_en, uint8_t ssi2_mclk_div, uint8_t ssi_mclk_en, uint8_t ssi_mclk_div)
{
    nw_write32(CPR_SSI0_MCLK_CTL_ADDR, ((uint32_t)ssi2_mclk_en << 12)
        | ((uint32_t)ssi2_mclk_div << 8)
        | ((uint32_t)ssi_mclk_en << 4)
        | ((uint32_t)ssi_mclk_div << 0));
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl_unpack(uint8_t *ssi2_mclk_en, uint8_t *ssi2_mclk_div, uint8_t *ssi_mclk_en, uint8_t *ssi_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);

    *ssi2_mclk_en = (uint8_t)((local_val & 0x00001000U) >> 12);
    *ssi2_mclk_div = (uint8_t)((local_val & 0x00000F00U) >> 8);
    *ssi_mclk_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi_mclk_div = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ssi0_mclk_ctl__ssi2_mclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl__ssi2_mclk_en__setf(uint8_t ssi2_mclk_en)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)ssi2_mclk_en << 12;
    local_val |= 0x10000000U; /* write enable of the field */
    nw_write32(CPR_SSI0_MCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi0_mclk_ctl__ssi2_mclk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000F00U) >> 8);
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl__ssi2_mclk_div__setf(uint8_t ssi2_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);

    local_val &= ~0x00000F00U;
    local_val |= (uint32_t)ssi2_mclk_div << 8;
    local_val |= 0x0F000000U; /* write enable of the field */
    nw_write32(CPR_SSI0_MCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi0_mclk_ctl__ssi_mclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl__ssi_mclk_en__setf(uint8_t ssi_mclk_en)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)ssi_mclk_en << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_SSI0_MCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi0_mclk_ctl__ssi_mclk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_ssi0_mclk_ctl__ssi_mclk_div__setf(uint8_t ssi_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_SSI0_MCLK_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)ssi_mclk_div << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_SSI0_MCLK_CTL_ADDR, local_val);
}

/* CPR_SSI1_MCLK_CTL: SSI1 and SSI2 master clock control. Bits 31:16 are write enables of bits 15:0. */
#define CPR_SSI1_MCLK_CTL_OFFSET 0x00000054U
#define CPR_SSI1_MCLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_SSI1_MCLK_CTL_OFFSET)
#define CPR_SSI1_MCLK_CTL_REG NW_REG32(CPR_SSI1_MCLK_CTL_ADDR)
#define SSI2_MCLK_EN_BIT ((uint32_t)0x00001000U)
#define SSI2_MCLK_EN_POS 12
#define SSI2_MCLK_EN_RST 0x0U
#define SSI2_MCLK_DIV_MASK ((uint32_t)0x00000F00U)
#define SSI2_MCLK_DIV_LSB 8
#define SSI2_MCLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define SSI2_MCLK_DIV_RST 0x0U
#define SSI_MCLK_EN_BIT ((uint32_t)0x00000010U)
#define SSI_MCLK_EN_POS 4
#define SSI_MCLK_EN_RST 0x0U
#define SSI_MCLK_DIV_MASK ((uint32_t)0x0000000FU)
#define SSI_MCLK_DIV_LSB 0
#define SSI_MCLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define SSI_MCLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ssi1_mclk_ctl_get(void)
{
    return nw_read32(CPR_SSI1_MCLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl_set(uint32_t value)
{
    nw_write32(CPR_SSI1_MCLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl_pack(uint8_t ssi2_mclk_en, uint8_t ssi2_mclk_div, uint8_t ssi_mclk_en, uint8_t ssi_mclk_div)
{
    nw_write32(CPR_SSI1_MCLK_CTL_ADDR, ((uint32_t)ssi2_mclk_en << 12)
        | ((uint32_t)ssi2_mclk_div << 8)
        | ((uint32_t)ssi_mclk_en << 4)
        | ((uint32_t)ssi_mclk_div << 0));
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl_unpack(uint8_t *ssi2_mclk_en, uint8_t *ssi2_mclk_div, uint8_t *ssi_mclk_en, uint8_t *ssi_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);

    *ssi2_mclk_en = (uint8_t)((local_val & 0x00001000U) >> 12);
    *ssi2_mclk_div = (uint8_t)((local_val & 0x00000F00U) >> 8);
    *ssi_mclk_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi_mclk_div = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ssi1_mclk_ctl__ssi2_mclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl__ssi2_mclk_en__setf(uint8_t ssi2_mclk_en)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)ssi2_mclk_en << 12;
    local_val |= 0x10000000U; /* write enable of the field */
    nw_write32(CPR_SSI1_MCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi1_mclk_ctl__ssi2_mclk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000F00U) >> 8);
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl__ssi2_mclk_div__setf(uint8_t ssi2_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);

    local_val &= ~0x00000F00U;
    local_val |= (uint32_t)ssi2_mclk_div << 8;
    local_val |= 0x0F000000U; /* write enable of the field */
    nw_write32(CPR_SSI1_MCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi1_mclk_ctl__ssi_mclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl__ssi_mclk_en__setf(uint8_t ssi_mclk_en)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)ssi_mclk_en << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_SSI1_MCLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi1_mclk_ctl__ssi_mclk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_ssi1_mclk_ctl__ssi_mclk_div__setf(uint8_t ssi_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_SSI1_MCLK_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)ssi_mclk_div << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_SSI1_MCLK_CTL_ADDR, local_val);
}

/* CPR_TIMER0_CLK_CTL: TIMER0 clock control */
#define CPR_TIMER0_CLK_CTL_OFFSET 0x00000058U
#define CPR_TIMER0_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_TIMER0_CLK_CTL_OFFSET)
#define CPR_TIMER0_CLK_CTL_REG NW_REG32(CPR_TIMER0_CLK_CTL_ADDR)
#define TIMER_CLKSEL_MASK ((uint32_t)0x70000000U)
#define TIMER_CLKSEL_LSB 28
#define TIMER_CLKSEL_WIDTH ((uint32_t)0x00000003U)
#define TIMER_CLKSEL_RST 0x0U
#define TIMER_CLKSEL_HF_DIV 0x0U
#define TIMER_CLKSEL_LF_DIV 0x1U
#define TIMER_CLKSEL_LF 0x3U
#define TIMER_CLK1_DIV_MASK ((uint32_t)0x0000FF00U)
#define TIMER_CLK1_DIV_LSB 8
#define TIMER_CLK1_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK1_DIV_RST 0x0U
#define TIMER_CLK0_DIV_MASK ((uint32_t)0x000000FFU)
#define TIMER_CLK0_DIV_LSB 0
#define TIMER_CLK0_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK0_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_timer0_clk_ctl_get(void)
{
    return nw_read32(CPR_TIMER0_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_timer0_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_TIMER0_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_timer0_clk_ctl_pack(uint8_t timer_clksel, uint8_t timer_clk1_div, uint8_t timer_clk0_div)
{
    nw_write32(CPR_TIMER0_CLK_CTL_ADDR, ((uint32_t)timer_clksel << 28)
        | ((uint32_t)timer_clk1_div << 8)
        | ((uint32_t)timer_clk0_div << 0));
}

__NW_REG_INLINE void cpr_timer0_clk_ctl_unpack(uint8_t *timer_clksel, uint8_t *timer_clk1_div, uint8_t *timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);

    *timer_clksel = (uint8_t)((local_val & 0x70000000U) >> 28);
    *timer_clk1_div = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *timer_clk0_div = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_timer0_clk_ctl__timer_clksel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x70000000U) >> 28);
}

__NW_REG_INLINE void cpr_timer0_clk_ctl__timer_clksel__setf(uint8_t timer_clksel)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);

    local_val &= ~0x70000000U;
    local_val |= (uint32_t)timer_clksel << 28;
    nw_write32(CPR_TIMER0_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer0_clk_ctl__timer_clk1_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void cpr_timer0_clk_ctl__timer_clk1_div__setf(uint8_t timer_clk1_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)timer_clk1_div << 8;
    nw_write32(CPR_TIMER0_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer0_clk_ctl__timer_clk0_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void cpr_timer0_clk_ctl__timer_clk0_div__setf(uint8_t timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER0_CLK_CTL_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)timer_clk0_div << 0;
    nw_write32(CPR_TIMER0_CLK_CTL_ADDR, local_val);
}

/* CPR_TIMER1_CLK_CTL: TIMER1 clock control */
#define CPR_TIMER1_CLK_CTL_OFFSET 0x0000005CU
#define CPR_TIMER1_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_TIMER1_CLK_CTL_OFFSET)
#define CPR_TIMER1_CLK_CTL_REG NW_REG32(CPR_TIMER1_CLK_CTL_ADDR)
#define TIMER_CLKSEL_MASK ((uint32_t)0x70000000U)
#define TIMER_CLKSEL_LSB 28
#define TIMER_CLKSEL_WIDTH ((uint32_t)0x00000003U)
#define TIMER_CLKSEL_RST 0x0U
#define TIMER_CLKSEL_HF_DIV 0x0U
#define TIMER_CLKSEL_LF_DIV 0x1U
#define TIMER_CLKSEL_LF 0x3U
#define TIMER_CLK1_DIV_MASK ((uint32_t)0x0000FF00U)
#define TIMER_CLK1_DIV_LSB 8
#define TIMER_CLK1_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK1_DIV_RST 0x0U
#define TIMER_CLK0_DIV_MASK ((uint32_t)0x000000FFU)
#define TIMER_CLK0_DIV_LSB 0
#define TIMER_CLK0_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK0_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_timer1_clk_ctl_get(void)
{
    return nw_read32(CPR_TIMER1_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_timer1_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_TIMER1_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_timer1_clk_ctl_pack(uint8_t timer_clksel, uint8_t timer_clk1_div, uint8_t timer_clk0_div)
{
    nw_write32(CPR_TIMER1_CLK_CTL_ADDR, ((uint32_t)timer_clksel << 28)
        | ((uint32_t)timer_clk1_div << 8)
        | ((uint32_t)timer_clk0_div << 0));
}

__NW_REG_INLINE void cpr_timer1_clk_ctl_unpack(uint8_t *timer_clksel, uint8_t *timer_clk1_div, uint8_t *timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);

    *timer_clksel = (uint8_t)((local_val & 0x70000000U) >> 28);
    *timer_clk1_div = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *timer_clk0_div = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_timer1_clk_ctl__timer_clksel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x70000000U) >> 28);
}

__NW_REG_INLINE void cpr_timer1_clk_ctl__timer_clksel__setf(uint8_t timer_clksel)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);

    local_val &= ~0x70000000U;
    local_val |= (uint32_t)timer_clksel << 28;
    nw_write32(CPR_TIMER1_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer1_clk_ctl__timer_clk1_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void cpr_timer1_clk_ctl__timer_clk1_div__setf(uint8_t timer_clk1_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)timer_clk1_div << 8;
    nw_write32(CPR_TIMER1_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer1_clk_ctl__timer_clk0_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void cpr_timer1_clk_ctl__timer_clk0_div__setf(uint8_t timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER1_CLK_CTL_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)timer_clk0_div << 0;
    nw_write32(CPR_TIMER1_CLK_CTL_ADDR, local_val);
}

/* CPR_TIMER2_CLK_CTL: TIMER2 clock control */
#define CPR_TIMER2_CLK_CTL_OFFSET 0x00000060U
#define CPR_TIMER2_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_TIMER2_CLK_CTL_OFFSET)
#define CPR_TIMER2_CLK_CTL_REG NW_REG32(CPR_TIMER2_CLK_CTL_ADDR)
#define TIMER_CLKSEL_MASK ((uint32_t)0x70000000U)
#define TIMER_CLKSEL_LSB 28
#define TIMER_CLKSEL_WIDTH ((uint32_t)0x00000003U)
#define TIMER_CLKSEL_RST 0x0U
#define TIMER_CLKSEL_HF_DIV 0x0U
#define TIMER_CLKSEL_LF_DIV 0x1U
#define TIMER_CLKSEL_LF 0x3U
#define TIMER_CLK1_DIV_MASK ((uint32_t)0x0000FF00U)
#define TIMER_CLK1_DIV_LSB 8
#define TIMER_CLK1_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK1_DIV_RST 0x0U
#define TIMER_CLK0_DIV_MASK ((uint32_t)0x000000FFU)
#define TIMER_CLK0_DIV_LSB 0
#define TIMER_CLK0_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK0_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_timer2_clk_ctl_get(void)
{
    return nw_read32(CPR_TIMER2_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_timer2_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_TIMER2_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_timer2_clk_ctl_pack(uint8_t timer_clksel, uint8_t timer_clk1_div, uint8_t timer_clk0_div)
{
    nw_write32(CPR_TIMER2_CLK_CTL_ADDR, ((uint32_t)timer_clksel << 28)
        | ((uint32_t)timer_clk1_div << 8)
        | ((uint32_t)timer_clk0_div << 0));
}

__NW_REG_INLINE void cpr_timer2_clk_ctl_unpack(uint8_t *timer_clksel, uint8_t *timer_clk1_div, uint8_t *timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);

    *timer_clksel = (uint8_t)((local_val & 0x70000000U) >> 28);
    *timer_clk1_div = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *timer_clk0_div = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_timer2_clk_ctl__timer_clksel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x70000000U) >> 28);
}

__NW_REG_INLINE void cpr_timer2_clk_ctl__timer_clksel__setf(uint8_t timer_clksel)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);

    local_val &= ~0x70000000U;
    local_val |= (uint32_t)timer_clksel << 28;
    nw_write32(CPR_TIMER2_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer2_clk_ctl__timer_clk1_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void cpr_timer2_clk_ctl__timer_clk1_div__setf(uint8_t timer_clk1_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)timer_clk1_div << 8;
    nw_write32(CPR_TIMER2_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer2_clk_ctl__timer_clk0_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void cpr_timer2_clk_ctl__timer_clk0_div__setf(uint8_t timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER2_CLK_CTL_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)timer_clk0_div << 0;
    nw_write32(CPR_TIMER2_CLK_CTL_ADDR, local_val);
}

/* CPR_TIMER3_CLK_CTL: TIMER3 clock control */
#define CPR_TIMER3_CLK_CTL_OFFSET 0x00000064U
#define CPR_TIMER3_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_TIMER3_CLK_CTL_OFFSET)
#define CPR_TIMER3_CLK_CTL_REG NW_REG32(CPR_TIMER3_CLK_CTL_ADDR)
#define TIMER_CLKSEL_MASK ((uint32_t)0x70000000U)
#define TIMER_CLKSEL_LSB 28
#define TIMER_CLKSEL_WIDTH ((uint32_t)0x00000003U)
#define TIMER_CLKSEL_RST 0x0U
#define TIMER_CLKSEL_HF_DIV 0x0U
#define TIMER_CLKSEL_LF_DIV 0x1U
#define TIMER_CLKSEL_LF 0x3U
#define TIMER_CLK1_DIV_MASK ((uint32_t)0x0000FF00U)
#define TIMER_CLK1_DIV_LSB 8
#define TIMER_CLK1_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK1_DIV_RST 0x0U
#define TIMER_CLK0_DIV_MASK ((uint32_t)0x000000FFU)
#define TIMER_CLK0_DIV_LSB 0
#define TIMER_CLK0_DIV_WIDTH ((uint32_t)0x00000008U)
#define TIMER_CLK0_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_timer3_clk_ctl_get(void)
{
    return nw_read32(CPR_TIMER3_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_timer3_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_TIMER3_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_timer3_clk_ctl_pack(uint8_t timer_clksel, uint8_t timer_clk1_div, uint8_t timer_clk0_div)
{
    nw_write32(CPR_TIMER3_CLK_CTL_ADDR, ((uint32_t)timer_clksel << 28)
        | ((uint32_t)timer_clk1_div << 8)
        | ((uint32_t)timer_clk0_div << 0));
}

__NW_REG_INLINE void cpr_timer3_clk_ctl_unpack(uint8_t *timer_clksel, uint8_t *timer_clk1_div, uint8_t *timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);

    *timer_clksel = (uint8_t)((local_val & 0x70000000U) >> 28);
    *timer_clk1_div = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *timer_clk0_div = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_timer3_clk_ctl__timer_clksel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x70000000U) >> 28);
}

__NW_REG_INLINE void cpr_timer3_clk_ctl__timer_clksel__setf(uint8_t timer_clksel)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);

    local_val &= ~0x70000000U;
    local_val |= (uint32_t)timer_clksel << 28;
    nw_write32(CPR_TIMER3_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer3_clk_ctl__timer_clk1_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void cpr_timer3_clk_ctl__timer_clk1_div__setf(uint8_t timer_clk1_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)timer_clk1_div << 8;
    nw_write32(CPR_TIMER3_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_timer3_clk_ctl__timer_clk0_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void cpr_timer3_clk_ctl__timer_clk0_div__setf(uint8_t timer_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_TIMER3_CLK_CTL_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)timer_clk0_div << 0;
    nw_write32(CPR_TIMER3_CLK_CTL_ADDR, local_val);
}

/* CPR_PWM_CLK_CTL: PWM clock control */
#define CPR_PWM_CLK_CTL_OFFSET 0x00000068U
#define CPR_PWM_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_PWM_CLK_CTL_OFFSET)
#define CPR_PWM_CLK_CTL_REG NW_REG32(CPR_PWM_CLK_CTL_ADDR)
#define PWM_CLK_EN_BIT ((uint32_t)0x80000000U)
#define PWM_CLK_EN_POS 31
#define PWM_CLK_EN_RST 0x0U
#define PWM_CLKSEL_MASK ((uint32_t)0x70000000U)
#define PWM_CLKSEL_LSB 28
#define PWM_CLKSEL_WIDTH ((uint32_t)0x00000003U)
#define PWM_CLKSEL_RST 0x0U
#define PWM_CLKSEL_HF_DIV 0x0U
#define PWM_CLKSEL_LF_DIV 0x1U
#define PWM_CLKSEL_LF 0x4U
#define PWM_CLK1_DIV_MASK ((uint32_t)0x0000FF00U)
#define PWM_CLK1_DIV_LSB 8
#define PWM_CLK1_DIV_WIDTH ((uint32_t)0x00000008U)
#define PWM_CLK1_DIV_RST 0x0U
#define PWM_CLK0_DIV_MASK ((uint32_t)0x000000FFU)
#define PWM_CLK0_DIV_LSB 0
#define PWM_CLK0_DIV_WIDTH ((uint32_t)0x00000008U)
#define PWM_CLK0_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_pwm_clk_ctl_get(void)
{
    return nw_read32(CPR_PWM_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_pwm_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_PWM_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_pwm_clk_ctl_pack(uint8_t pwm_clk_en, uint8_t pwm_clksel, uint8_t pwm_clk1_div, uint8_t pwm_clk0_div)
{
    nw_write32(CPR_PWM_CLK_CTL_ADDR, ((uint32_t)pwm_clk_en << 31)
        | ((uint32_t)pwm_clksel << 28)
        | ((uint32_t)pwm_clk1_div << 8)
        | ((uint32_t)pwm_clk0_div << 0));
}

__NW_REG_INLINE void cpr_pwm_clk_ctl_unpack(uint8_t *pwm_clk_en, uint8_t *pwm_clksel, uint8_t *pwm_clk1_div, uint8_t *pwm_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);

    *pwm_clk_en = (uint8_t)((local_val & 0x80000000U) >> 31);
    *pwm_clksel = (uint8_t)((local_val & 0x70000000U) >> 28);
    *pwm_clk1_div = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *pwm_clk0_div = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_pwm_clk_ctl__pwm_clk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE void cpr_pwm_clk_ctl__pwm_clk_en__setf(uint8_t pwm_clk_en)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);

    local_val &= ~0x80000000U;
    local_val |= (uint32_t)pwm_clk_en << 31;
    nw_write32(CPR_PWM_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_pwm_clk_ctl__pwm_clksel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x70000000U) >> 28);
}

__NW_REG_INLINE void cpr_pwm_clk_ctl__pwm_clksel__setf(uint8_t pwm_clksel)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);

    local_val &= ~0x70000000U;
    local_val |= (uint32_t)pwm_clksel << 28;
    nw_write32(CPR_PWM_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_pwm_clk_ctl__pwm_clk1_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void cpr_pwm_clk_ctl__pwm_clk1_div__setf(uint8_t pwm_clk1_div)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)pwm_clk1_div << 8;
    nw_write32(CPR_PWM_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_pwm_clk_ctl__pwm_clk0_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void cpr_pwm_clk_ctl__pwm_clk0_div__setf(uint8_t pwm_clk0_div)
{
    uint32_t local_val = nw_read32(CPR_PWM_CLK_CTL_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)pwm_clk0_div << 0;
    nw_write32(CPR_PWM_CLK_CTL_ADDR, local_val);
}

/* CPR_CTLAPBCLKEN_GRCTL: Peripheral bus clock enables. Bits 31:16 are write enables of bits 15:0. */
#define CPR_CTLAPBCLKEN_GRCTL_OFFSET 0x00000070U
#define CPR_CTLAPBCLKEN_GRCTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_CTLAPBCLKEN_GRCTL_OFFSET)
#define CPR_CTLAPBCLKEN_GRCTL_REG NW_REG32(CPR_CTLAPBCLKEN_GRCTL_ADDR)
#define SSI2_PCLK_EN_BIT ((uint32_t)0x00008000U)
#define SSI2_PCLK_EN_POS 15
#define SSI2_PCLK_EN_RST 0x0U
#define SIM_PCLK_EN_BIT ((uint32_t)0x00004000U)
#define SIM_PCLK_EN_POS 14
#define SIM_PCLK_EN_RST 0x0U
#define GPADC_PCLK_EN_BIT ((uint32_t)0x00002000U)
#define GPADC_PCLK_EN_POS 13
#define GPADC_PCLK_EN_RST 0x0U
#define PWM_PCLK_EN_BIT ((uint32_t)0x00001000U)
#define PWM_PCLK_EN_POS 12
#define PWM_PCLK_EN_RST 0x0U
#define I2C_PCLK_EN_BIT ((uint32_t)0x00000800U)
#define I2C_PCLK_EN_POS 11
#define I2C_PCLK_EN_RST 0x0U
#define BT_PCLK_EN_BIT ((uint32_t)0x00000400U)
#define BT_PCLK_EN_POS 10
#define BT_PCLK_EN_RST 0x0U
#define SSI1_PCLK_EN_BIT ((uint32_t)0x00000200U)
#define SSI1_PCLK_EN_POS 9
#define SSI1_PCLK_EN_RST 0x0U
#define SSI0_PCLK_EN_BIT ((uint32_t)0x00000100U)
#define SSI0_PCLK_EN_POS 8
#define SSI0_PCLK_EN_RST 0x0U
#define KBS_PCLK_EN_BIT ((uint32_t)0x00000080U)
#define KBS_PCLK_EN_POS 7
#define KBS_PCLK_EN_RST 0x0U
#define QDEC_PCLK_EN_BIT ((uint32_t)0x00000040U)
#define QDEC_PCLK_EN_POS 6
#define QDEC_PCLK_EN_RST 0x0U
#define UART1_PCLK_EN_BIT ((uint32_t)0x00000020U)
#define UART1_PCLK_EN_POS 5
#define UART1_PCLK_EN_RST 0x0U
#define UART0_PCLK_EN_BIT ((uint32_t)0x00000010U)
#define UART0_PCLK_EN_POS 4
#define UART0_PCLK_EN_RST 0x0U
#define TIMER_PCLK_EN_BIT ((uint32_t)0x00000008U)
#define TIMER_PCLK_EN_POS 3
#define TIMER_PCLK_EN_RST 0x0U
#define GPIO_PCLK_EN_BIT ((uint32_t)0x00000004U)
#define GPIO_PCLK_EN_POS 2
#define GPIO_PCLK_EN_RST 0x0U
#define RTC_PCLK_EN_BIT ((uint32_t)0x00000002U)
#define RTC_PCLK_EN_POS 1
#define RTC_PCLK_EN_RST 0x0U
#define WDT_PCLK_EN_BIT ((uint32_t)0x00000001U)
#define WDT_PCLK_EN_POS 0
#define WDT_PCLK_EN_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ctlapbclken_grctl_get(void)
{
    return nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl_set(uint32_t value)
{
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, value);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl_pack(uint8_t ssi2_pclk_en, uint8_t sim_pclk_en, uint8_t gpadc_pclk_en, uint8_t pwm_pclk_en, uint8_t i2c_pclk_en, uint8_t bt_pclk_en, uint8_t ssi1_pclk_en, uint8_t ssi0_pclk_en, uint8_t kbs_pclk_en, uint8_t qdec_pclk_en, uint8_t uart1_pclk_en, uint8_t uart0_pclk_en, uint8_t timer_pclk_en, uint8_t gpio_pclk_en, uint8_t rtc_pclk_en, uint8_t wdt_pclk_en)
{
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, ((uint32_t)ssi2_pclk_en << 15)
        | ((uint32_t)sim_pclk_en << 14)
        | ((uint32_t)gpadc_pclk_en << 13)
        | ((uint32_t)pwm_pclk_en << 12)
        | ((uint32_t)i2c_pclk_en << 11)
        | ((uint32_t)bt_pclk_en << 10)
        | ((uint32_t)ssi1_pclk_en << 9)
        | ((uint32_t)ssi0_pclk_en << 8)
        | ((uint32_t)kbs_pclk_en << 7)
        | ((uint32_t)qdec_pclk_en << 6)
        | ((uint32_t)uart1_pclk_en << 5)
        | ((uint32_t)uart0_pclk_en << 4)
        | ((uint32_t)timer_pclk_en << 3)
        | ((uint32_t)gpio_pclk_en << 2)
        | ((uint32_t)rtc_pclk_en << 1)
        | ((uint32_t)wdt_pclk_en << 0));
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl_unpack(uint8_t *ssi2_pclk_en, uint8_t *sim_pclk_en, uint8_t *gpadc_pclk_en, uint8_t *pwm_pclk_en, uint8_t *i2c_pclk_en, uint8_t *bt_pclk_en, uint8_t *ssi1_pclk_en, uint8_t *ssi0_pclk_en, uint8_t *kbs_pclk_en, uint8_t *qdec_pclk_en, uint8_t *uart1_pclk_en, uint8_t *uart0_pclk_en, uint8_t *timer_pclk_en, uint8_t *gpio_pclk_en, uint8_t *rtc_pclk_en, uint8_t *wdt_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    *ssi2_pclk_en = (uint8_t)((local_val & 0x00008000U) >> 15);
    *sim_pclk_en = (uint8_t)((local_val & 0x00004000U) >> 14);
    *gpadc_pclk_en = (uint8_t)((local_val & 0x00002000U) >> 13);
    *pwm_pclk_en = (uint8_t)((local_val & 0x00001000U) >> 12);
    *i2c_pclk_en = (uint8_t)((local_val & 0x00000800U) >> 11);
    *bt_pclk_en = (uint8_t)((local_val & 0x00000400U) >> 10);
    *ssi1_pclk_en = (uint8_t)((local_val & 0x00000200U) >> 9);
    *ssi0_pclk_en = (uint8_t)((local_val & 0x00000100U) >> 8);
    *kbs_pclk_en = (uint8_t)((local_val & 0x00000080U) >> 7);
    *qdec_pclk_en = (uint8_t)((local_val & 0x00000040U) >> 6);
    *uart1_pclk_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *uart0_pclk_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *timer_pclk_en = (uint8_t)((local_val & 0x00000008U) >> 3);
    *gpio_pclk_en = (uint8_t)((local_val & 0x00000004U) >> 2);
    *rtc_pclk_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *wdt_pclk_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__ssi2_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00008000U) >> 15);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__ssi2_pclk_en__setf(uint8_t ssi2_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00008000U;
    local_val |= (uint32_t)ssi2_pclk_en << 15;
    local_val |= 0x80000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__sim_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__sim_pclk_en__setf(uint8_t sim_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)sim_pclk_en << 14;
    local_val |= 0x40000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__gpadc_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__gpadc_pclk_en__setf(uint8_t gpadc_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)gpadc_pclk_en << 13;
    local_val |= 0x20000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__pwm_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__pwm_pclk_en__setf(uint8_t pwm_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)pwm_pclk_en << 12;
    local_val |= 0x10000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__i2c_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__i2c_pclk_en__setf(uint8_t i2c_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)i2c_pclk_en << 11;
    local_val |= 0x08000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__bt_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__bt_pclk_en__setf(uint8_t bt_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)bt_pclk_en << 10;
    local_val |= 0x04000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__ssi1_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__ssi1_pclk_en__setf(uint8_t ssi1_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)ssi1_pclk_en << 9;
    local_val |= 0x02000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__ssi0_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__ssi0_pclk_en__setf(uint8_t ssi0_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)ssi0_pclk_en << 8;
    local_val |= 0x01000000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__kbs_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__kbs_pclk_en__setf(uint8_t kbs_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)kbs_pclk_en << 7;
    local_val |= 0x00800000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__qdec_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__qdec_pclk_en__setf(uint8_t qdec_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)qdec_pclk_en << 6;
    local_val |= 0x00400000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__uart1_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__uart1_pclk_en__setf(uint8_t uart1_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)uart1_pclk_en << 5;
    local_val |= 0x00200000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__uart0_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__uart0_pclk_en__setf(uint8_t uart0_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)uart0_pclk_en << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__timer_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__timer_pclk_en__setf(uint8_t timer_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)timer_pclk_en << 3;
    local_val |= 0x00080000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__gpio_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__gpio_pclk_en__setf(uint8_t gpio_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)gpio_pclk_en << 2;
    local_val |= 0x00040000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__rtc_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__rtc_pclk_en__setf(uint8_t rtc_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)rtc_pclk_en << 1;
    local_val |= 0x00020000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctlapbclken_grctl__wdt_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_ctlapbclken_grctl__wdt_pclk_en__setf(uint8_t wdt_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_CTLAPBCLKEN_GRCTL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)wdt_pclk_en << 0;
    local_val |= 0x00010000U; /* write enable of the field */
    nw_write32(CPR_CTLAPBCLKEN_GRCTL_ADDR, local_val);
}

/* CPR_I2C_CLK_CTL: I2C clock control. Bits 31:16 are write enables of bits 15:0. */
#define CPR_I2C_CLK_CTL_OFFSET 0x00000078U
#define CPR_I2C_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_I2C_CLK_CTL_OFFSET)
#define CPR_I2C_CLK_CTL_REG NW_REG32(CPR_I2C_CLK_CTL_ADDR)
#define I2C_CLK_EN_BIT ((uint32_t)0x00000010U)
#define I2C_CLK_EN_POS 4
#define I2C_CLK_EN_RST 0x0U
#define I2C_CLK_DIV_MASK ((uint32_t)0x0000000FU)
#define I2C_CLK_DIV_LSB 0
#define I2C_CLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define I2C_CLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_i2c_clk_ctl_get(void)
{
    return nw_read32(CPR_I2C_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_i2c_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_I2C_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_i2c_clk_ctl_pack(uint8_t i2c_clk_en, uint8_t i2c_clk_div)
{
    nw_write32(CPR_I2C_CLK_CTL_ADDR, ((uint32_t)i2c_clk_en << 4)
        | ((uint32_t)i2c_clk_div << 0));
}

__NW_REG_INLINE void cpr_i2c_clk_ctl_unpack(uint8_t *i2c_clk_en, uint8_t *i2c_clk_div)
{
    uint32_t local_val = nw_read32(CPR_I2C_CLK_CTL_ADDR);

    *i2c_clk_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *i2c_clk_div = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_i2c_clk_ctl__i2c_clk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_I2C_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_i2c_clk_ctl__i2c_clk_en__setf(uint8_t i2c_clk_en)
{
    uint32_t local_val = nw_read32(CPR_I2C_CLK_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)i2c_clk_en << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_I2C_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_i2c_clk_ctl__i2c_clk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_I2C_CLK_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_i2c_clk_ctl__i2c_clk_div__setf(uint8_t i2c_clk_div)
{
    uint32_t local_val = nw_read32(CPR_I2C_CLK_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)i2c_clk_div << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_I2C_CLK_CTL_ADDR, local_val);
}

/* CPR_GPIO_FUN_SEL(reg_idx): Pin function selection of pins 4i to 4i+3: pin 4i+k uses gpio_fun_selk. Element 7 holds pins 28 to 31. */
#define CPR_GPIO_FUN_SEL_OFFSET 0x000000C0U
#define CPR_GPIO_FUN_SEL_ADDR(reg_idx) (NW_REG_CPR_BASE_ADDR + CPR_GPIO_FUN_SEL_OFFSET + (reg_idx) * 0x4U)
#define CPR_GPIO_FUN_SEL_REG(reg_idx) NW_REG32(CPR_GPIO_FUN_SEL_ADDR(reg_idx))
#define GPIO_FUN_SEL3_MASK ((uint32_t)0x1F000000U)
#define GPIO_FUN_SEL3_LSB 24
#define GPIO_FUN_SEL3_WIDTH ((uint32_t)0x00000005U)
#define GPIO_FUN_SEL3_RST 0x0U
#define GPIO_FUN_SEL2_MASK ((uint32_t)0x001F0000U)
#define GPIO_FUN_SEL2_LSB 16
#define GPIO_FUN_SEL2_WIDTH ((uint32_t)0x00000005U)
#define GPIO_FUN_SEL2_RST 0x0U
#define GPIO_FUN_SEL1_MASK ((uint32_t)0x00001F00U)
#define GPIO_FUN_SEL1_LSB 8
#define GPIO_FUN_SEL1_WIDTH ((uint32_t)0x00000005U)
#define GPIO_FUN_SEL1_RST 0x0U
#define GPIO_FUN_SEL0_MASK ((uint32_t)0x0000001FU)
#define GPIO_FUN_SEL0_LSB 0
#define GPIO_FUN_SEL0_WIDTH ((uint32_t)0x00000005U)
#define GPIO_FUN_SEL0_RST 0x0U

__NW_REG_INLINE uint32_t cpr_gpio_fun_sel_get(uint32_t reg_idx)
{
    return nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));
}

__NW_REG_INLINE void cpr_gpio_fun_sel_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(CPR_GPIO_FUN_SEL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void cpr_gpio_fun_sel_pack(uint32_t reg_idx, uint8_t gpio_fun_sel3, uint8_t gpio_fun_sel2, uint8_t gpio_fun_sel1, uint8_t gpio_fun_sel0)
{
    nw_write32(CPR_GPIO_FUN_SEL_ADDR(reg_idx), ((uint32_t)gpio_fun_sel3 << 24)
        | ((uint32_t)gpio_fun_sel2 << 16)
        | ((uint32_t)gpio_fun_sel1 << 8)
        | ((uint32_t)gpio_fun_sel0 << 0));
}

__NW_REG_INLINE void cpr_gpio_fun_sel_unpack(uint32_t reg_idx, uint8_t *gpio_fun_sel3, uint8_t *gpio_fun_sel2, uint8_t *gpio_fun_sel1, uint8_t *gpio_fun_sel0)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));

    *gpio_fun_sel3 = (uint8_t)((local_val & 0x1F000000U) >> 24);
    *gpio_fun_sel2 = (uint8_t)((local_val & 0x001F0000U) >> 16);
    *gpio_fun_sel1 = (uint8_t)((local_val & 0x00001F00U) >> 8);
    *gpio_fun_sel0 = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_gpio_fun_sel__gpio_fun_sel3__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x1F000000U) >> 24);
}

__NW_REG_INLINE void cpr_gpio_fun_sel__gpio_fun_sel3__setf(uint32_t reg_idx, uint8_t gpio_fun_sel3)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));

    local_val &= ~0x1F000000U;
    local_val |= (uint32_t)gpio_fun_sel3 << 24;
    nw_write32(CPR_GPIO_FUN_SEL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cpr_gpio_fun_sel__gpio_fun_sel2__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x001F0000U) >> 16);
}

__NW_REG_INLINE void cpr_gpio_fun_sel__gpio_fun_sel2__setf(uint32_t reg_idx, uint8_t gpio_fun_sel2)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));

    local_val &= ~0x001F0000U;
    local_val |= (uint32_t)gpio_fun_sel2 << 16;
    nw_write32(CPR_GPIO_FUN_SEL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cpr_gpio_fun_sel__gpio_fun_sel1__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00001F00U) >> 8);
}

__NW_REG_INLINE void cpr_gpio_fun_sel__gpio_fun_sel1__setf(uint32_t reg_idx, uint8_t gpio_fun_sel1)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));

    local_val &= ~0x00001F00U;
    local_val |= (uint32_t)gpio_fun_sel1 << 8;
    nw_write32(CPR_GPIO_FUN_SEL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cpr_gpio_fun_sel__gpio_fun_sel0__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE void cpr_gpio_fun_sel__gpio_fun_sel0__setf(uint32_t reg_idx, uint8_t gpio_fun_sel0)
{
    uint32_t local_val = nw_read32(CPR_GPIO_FUN_SEL_ADDR(reg_idx));

    local_val &= ~0x0000001FU;
    local_val |= (uint32_t)gpio_fun_sel0 << 0;
    nw_write32(CPR_GPIO_FUN_SEL_ADDR(reg_idx), local_val);
}

/* CPR_RSTCTL_CTLAPB_SW: Soft resets of the peripheral bus blocks, active low (0 holds the block in reset). Bits 31:16 are write enables of bits 15:0. */
#define CPR_RSTCTL_CTLAPB_SW_OFFSET 0x00000100U
#define CPR_RSTCTL_CTLAPB_SW_ADDR (NW_REG_CPR_BASE_ADDR + CPR_RSTCTL_CTLAPB_SW_OFFSET)
#define CPR_RSTCTL_CTLAPB_SW_REG NW_REG32(CPR_RSTCTL_CTLAPB_SW_ADDR)
#define GPADC_RSTN_BIT ((uint32_t)0x00001000U)
#define GPADC_RSTN_POS 12
#define GPADC_RSTN_RST 0x0U
#define PWM_RSTN_BIT ((uint32_t)0x00000800U)
#define PWM_RSTN_POS 11
#define PWM_RSTN_RST 0x0U
#define QDEC_RSTN_BIT ((uint32_t)0x00000400U)
#define QDEC_RSTN_POS 10
#define QDEC_RSTN_RST 0x0U
#define KBS_RSTN_BIT ((uint32_t)0x00000200U)
#define KBS_RSTN_POS 9
#define KBS_RSTN_RST 0x0U
#define CTL_APB_RSTN_BIT ((uint32_t)0x00000100U)
#define CTL_APB_RSTN_POS 8
#define CTL_APB_RSTN_RST 0x0U
#define TIMER_PRESETN_BIT ((uint32_t)0x00000080U)
#define TIMER_PRESETN_POS 7
#define TIMER_PRESETN_RST 0x0U
#define TIMER3_RSTN_BIT ((uint32_t)0x00000040U)
#define TIMER3_RSTN_POS 6
#define TIMER3_RSTN_RST 0x0U
#define TIMER2_RSTN_BIT ((uint32_t)0x00000020U)
#define TIMER2_RSTN_POS 5
#define TIMER2_RSTN_RST 0x0U
#define TIMER1_RSTN_BIT ((uint32_t)0x00000010U)
#define TIMER1_RSTN_POS 4
#define TIMER1_RSTN_RST 0x0U
#define TIMER0_RSTN_BIT ((uint32_t)0x00000008U)
#define TIMER0_RSTN_POS 3
#define TIMER0_RSTN_RST 0x0U
#define WDT_RSTN_BIT ((uint32_t)0x00000004U)
#define WDT_RSTN_POS 2
#define WDT_RSTN_RST 0x0U
#define GPIO_RSTN_BIT ((uint32_t)0x00000001U)
#define GPIO_RSTN_POS 0
#define GPIO_RSTN_RST 0x0U

__NW_REG_INLINE uint32_t cpr_rstctl_ctlapb_sw_get(void)
{
    return nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw_set(uint32_t value)
{
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, value);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw_pack(uint8_t gpadc_rstn, uint8_t pwm_rstn, uint8_t qdec_rstn, uint8_t kbs_rstn, uint8_t ctl_apb_rstn, uint8_t timer_presetn, uint8_t timer3_rstn, uint8_t timer2_rstn, uint8_t timer1_rstn, uint8_t timer0_rstn, uint8_t wdt_rstn, uint8_t gpio_rstn)
{
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, ((uint32_t)gpadc_rstn << 12)
        | ((uint32_t)pwm_rstn << 11)
        | ((uint32_t)qdec_rstn << 10)
        | ((uint32_t)kbs_rstn << 9)
        | ((uint32_t)ctl_apb_rstn << 8)
        | ((uint32_t)timer_presetn << 7)
        | ((uint32_t)timer3_rstn << 6)
        | ((uint32_t)timer2_rstn << 5)
        | ((uint32_t)timer1_rstn << 4)
        | ((uint32_t)timer0_rstn << 3)
        | ((uint32_t)wdt_rstn << 2)
        | ((uint32_t)gpio_rstn << 0));
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw_unpack(uint8_t *gpadc_rstn, uint8_t *pwm_rstn, uint8_t *qdec_rstn, uint8_t *kbs_rstn, uint8_t *ctl_apb_rstn, uint8_t *timer_presetn, uint8_t *timer3_rstn, uint8_t *timer2_rstn, uint8_t *timer1_rstn, uint8_t *timer0_rstn, uint8_t *wdt_rstn, uint8_t *gpio_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    *gpadc_rstn = (uint8_t)((local_val & 0x00001000U) >> 12);
    *pwm_rstn = (uint8_t)((local_val & 0x00000800U) >> 11);
    *qdec_rstn = (uint8_t)((local_val & 0x00000400U) >> 10);
    *kbs_rstn = (uint8_t)((local_val & 0x00000200U) >> 9);
    *ctl_apb_rstn = (uint8_t)((local_val & 0x00000100U) >> 8);
    *timer_presetn = (uint8_t)((local_val & 0x00000080U) >> 7);
    *timer3_rstn = (uint8_t)((local_val & 0x00000040U) >> 6);
    *timer2_rstn = (uint8_t)((local_val & 0x00000020U) >> 5);
    *timer1_rstn = (uint8_t)((local_val & 0x00000010U) >> 4);
    *timer0_rstn = (uint8_t)((local_val & 0x00000008U) >> 3);
    *wdt_rstn = (uint8_t)((local_val & 0x00000004U) >> 2);
    *gpio_rstn = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__gpadc_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__gpadc_rstn__setf(uint8_t gpadc_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)gpadc_rstn << 12;
    local_val |= 0x10000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__pwm_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__pwm_rstn__setf(uint8_t pwm_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)pwm_rstn << 11;
    local_val |= 0x08000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__qdec_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__qdec_rstn__setf(uint8_t qdec_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)qdec_rstn << 10;
    local_val |= 0x04000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__kbs_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__kbs_rstn__setf(uint8_t kbs_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)kbs_rstn << 9;
    local_val |= 0x02000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__ctl_apb_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__ctl_apb_rstn__setf(uint8_t ctl_apb_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)ctl_apb_rstn << 8;
    local_val |= 0x01000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__timer_presetn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__timer_presetn__setf(uint8_t timer_presetn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)timer_presetn << 7;
    local_val |= 0x00800000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__timer3_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__timer3_rstn__setf(uint8_t timer3_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)timer3_rstn << 6;
    local_val |= 0x00400000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__timer2_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__timer2_rstn__setf(uint8_t timer2_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)timer2_rstn << 5;
    local_val |= 0x00200000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__timer1_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__timer1_rstn__setf(uint8_t timer1_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)timer1_rstn << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__timer0_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__timer0_rstn__setf(uint8_t timer0_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)timer0_rstn << 3;
    local_val |= 0x00080000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__wdt_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__wdt_rstn__setf(uint8_t wdt_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)wdt_rstn << 2;
    local_val |= 0x00040000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_ctlapb_sw__gpio_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_rstctl_ctlapb_sw__gpio_rstn__setf(uint8_t gpio_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_CTLAPB_SW_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)gpio_rstn << 0;
    local_val |= 0x00010000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_CTLAPB_SW_ADDR, local_val);
}

/* CPR_RSTCTL_SUBRST_SW: Soft resets of the subsystem blocks, active low (0 holds the block in reset). Bits 31:16 are write enables of bits 15:0. */
#define CPR_RSTCTL_SUBRST_SW_OFFSET 0x00000104U
#define CPR_RSTCTL_SUBRST_SW_ADDR (NW_REG_CPR_BASE_ADDR + CPR_RSTCTL_SUBRST_SW_OFFSET)
#define CPR_RSTCTL_SUBRST_SW_REG NW_REG32(CPR_RSTCTL_SUBRST_SW_ADDR)
#define CAN_RSTN_BIT ((uint32_t)0x00002000U)
#define CAN_RSTN_POS 13
#define CAN_RSTN_RST 0x0U
#define I2S_RSTN_BIT ((uint32_t)0x00001000U)
#define I2S_RSTN_POS 12
#define I2S_RSTN_RST 0x0U
#define UART2_RSTN_BIT ((uint32_t)0x00000800U)
#define UART2_RSTN_POS 11
#define UART2_RSTN_RST 0x0U
#define SSI2_RSTN_BIT ((uint32_t)0x00000400U)
#define SSI2_RSTN_POS 10
#define SSI2_RSTN_RST 0x0U
#define SIM_RSTN_BIT ((uint32_t)0x00000200U)
#define SIM_RSTN_POS 9
#define SIM_RSTN_RST 0x0U
#define AES_RSTN_BIT ((uint32_t)0x00000100U)
#define AES_RSTN_POS 8
#define AES_RSTN_RST 0x0U
#define SHRAM0_RSTN_BIT ((uint32_t)0x00000080U)
#define SHRAM0_RSTN_POS 7
#define SHRAM0_RSTN_RST 0x0U
#define I2C_RSTN_BIT ((uint32_t)0x00000040U)
#define I2C_RSTN_POS 6
#define I2C_RSTN_RST 0x0U
#define BT_RSTN_BIT ((uint32_t)0x00000020U)
#define BT_RSTN_POS 5
#define BT_RSTN_RST 0x0U
#define DMAS_RSTN_BIT ((uint32_t)0x00000010U)
#define DMAS_RSTN_POS 4
#define DMAS_RSTN_RST 0x0U
#define SSI1_RSTN_BIT ((uint32_t)0x00000008U)
#define SSI1_RSTN_POS 3
#define SSI1_RSTN_RST 0x0U
#define SSI0_RSTN_BIT ((uint32_t)0x00000004U)
#define SSI0_RSTN_POS 2
#define SSI0_RSTN_RST 0x0U
#define UART1_RSTN_BIT ((uint32_t)0x00000002U)
#define UART1_RSTN_POS 1
#define UART1_RSTN_RST 0x0U
#define UART0_RSTN_BIT ((uint32_t)0x00000001U)
#define UART0_RSTN_POS 0
#define UART0_RSTN_RST 0x0U

__NW_REG_INLINE uint32_t cpr_rstctl_subrst_sw_get(void)
{
    return nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw_set(uint32_t value)
{
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, value);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw_pack(uint8_t can_rstn, uint8_t i2s_rstn, uint8_t uart2_rstn, uint8_t ssi2_rstn, uint8_t sim_rstn, uint8_t aes_rstn, uint8_t shram0_rstn, uint8_t i2c_rstn, uint8_t bt_rstn, uint8_t dmas_rstn, uint8_t ssi1_rstn, uint8_t ssi0_rstn, uint8_t uart1_rstn, uint8_t uart0_rstn)
{
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, ((uint32_t)can_rstn << 13)
        | ((uint32_t)i2s_rstn << 12)
        | ((uint32_t)uart2_rstn << 11)
        | ((uint32_t)ssi2_rstn << 10)
        | ((uint32_t)sim_rstn << 9)
        | ((uint32_t)aes_rstn << 8)
        | ((uint32_t)shram0_rstn << 7)
        | ((uint32_t)i2c_rstn << 6)
        | ((uint32_t)bt_rstn << 5)
        | ((uint32_t)dmas_rstn << 4)
        | ((uint32_t)ssi1_rstn << 3)
        | ((uint32_t)ssi0_rstn << 2)
        | ((uint32_t)uart1_rstn << 1)
        | ((uint32_t)uart0_rstn << 0));
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw_unpack(uint8_t *can_rstn, uint8_t *i2s_rstn, uint8_t *uart2_rstn, uint8_t *ssi2_rstn, uint8_t *sim_rstn, uint8_t *aes_rstn, uint8_t *shram0_rstn, uint8_t *i2c_rstn, uint8_t *bt_rstn, uint8_t *dmas_rstn, uint8_t *ssi1_rstn, uint8_t *ssi0_rstn, uint8_t *uart1_rstn, uint8_t *uart0_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    *can_rstn = (uint8_t)((local_val & 0x00002000U) >> 13);
    *i2s_rstn = (uint8_t)((local_val & 0x00001000U) >> 12);
    *uart2_rstn = (uint8_t)((local_val & 0x00000800U) >> 11);
    *ssi2_rstn = (uint8_t)((local_val & 0x00000400U) >> 10);
    *sim_rstn = (uint8_t)((local_val & 0x00000200U) >> 9);
    *aes_rstn = (uint8_t)((local_val & 0x00000100U) >> 8);
    *shram0_rstn = (uint8_t)((local_val & 0x00000080U) >> 7);
    *i2c_rstn = (uint8_t)((local_val & 0x00000040U) >> 6);
    *bt_rstn = (uint8_t)((local_val & 0x00000020U) >> 5);
    *dmas_rstn = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi1_rstn = (uint8_t)((local_val & 0x00000008U) >> 3);
    *ssi0_rstn = (uint8_t)((local_val & 0x00000004U) >> 2);
    *uart1_rstn = (uint8_t)((local_val & 0x00000002U) >> 1);
    *uart0_rstn = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__can_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__can_rstn__setf(uint8_t can_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)can_rstn << 13;
    local_val |= 0x20000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__i2s_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__i2s_rstn__setf(uint8_t i2s_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)i2s_rstn << 12;
    local_val |= 0x10000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__uart2_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__uart2_rstn__setf(uint8_t uart2_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)uart2_rstn << 11;
    local_val |= 0x08000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__ssi2_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__ssi2_rstn__setf(uint8_t ssi2_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)ssi2_rstn << 10;
    local_val |= 0x04000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__sim_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__sim_rstn__setf(uint8_t sim_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)sim_rstn << 9;
    local_val |= 0x02000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__aes_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__aes_rstn__setf(uint8_t aes_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)aes_rstn << 8;
    local_val |= 0x01000000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__shram0_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__shram0_rstn__setf(uint8_t shram0_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)shram0_rstn << 7;
    local_val |= 0x00800000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__i2c_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__i2c_rstn__setf(uint8_t i2c_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)i2c_rstn << 6;
    local_val |= 0x00400000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__bt_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__bt_rstn__setf(uint8_t bt_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)bt_rstn << 5;
    local_val |= 0x00200000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__dmas_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__dmas_rstn__setf(uint8_t dmas_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)dmas_rstn << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__ssi1_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__ssi1_rstn__setf(uint8_t ssi1_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)ssi1_rstn << 3;
    local_val |= 0x00080000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__ssi0_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__ssi0_rstn__setf(uint8_t ssi0_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)ssi0_rstn << 2;
    local_val |= 0x00040000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__uart1_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__uart1_rstn__setf(uint8_t uart1_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)uart1_rstn << 1;
    local_val |= 0x00020000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_subrst_sw__uart0_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_rstctl_subrst_sw__uart0_rstn__setf(uint8_t uart0_rstn)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_SUBRST_SW_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)uart0_rstn << 0;
    local_val |= 0x00010000U; /* write enable of the field */
    nw_write32(CPR_RSTCTL_SUBRST_SW_ADDR, local_val);
}

/* CPR_RSTCTL_WDTRST_MASK: Selects the reset that a watchdog time-out causes */
#define CPR_RSTCTL_WDTRST_MASK_OFFSET 0x00000114U
#define CPR_RSTCTL_WDTRST_MASK_ADDR (NW_REG_CPR_BASE_ADDR + CPR_RSTCTL_WDTRST_MASK_OFFSET)
#define CPR_RSTCTL_WDTRST_MASK_REG NW_REG32(CPR_RSTCTL_WDTRST_MASK_ADDR)
#define WDT_M0_RSTN_MASK_BIT ((uint32_t)0x00000002U)
#define WDT_M0_RSTN_MASK_POS 1
#define WDT_M0_RSTN_MASK_RST 0x0U
#define WDT_SYS_RSTN_MASK_BIT ((uint32_t)0x00000001U)
#define WDT_SYS_RSTN_MASK_POS 0
#define WDT_SYS_RSTN_MASK_RST 0x0U

__NW_REG_INLINE uint32_t cpr_rstctl_wdtrst_mask_get(void)
{
    return nw_read32(CPR_RSTCTL_WDTRST_MASK_ADDR);
}

__NW_REG_INLINE void cpr_rstctl_wdtrst_mask_set(uint32_t value)
{
    nw_write32(CPR_RSTCTL_WDTRST_MASK_ADDR, value);
}

__NW_REG_INLINE void cpr_rstctl_wdtrst_mask_pack(uint8_t wdt_m0_rstn_mask, uint8_t wdt_sys_rstn_mask)
{
    nw_write32(CPR_RSTCTL_WDTRST_MASK_ADDR, ((uint32_t)wdt_m0_rstn_mask << 1)
        | ((uint32_t)wdt_sys_rstn_mask << 0));
}

__NW_REG_INLINE void cpr_rstctl_wdtrst_mask_unpack(uint8_t *wdt_m0_rstn_mask, uint8_t *wdt_sys_rstn_mask)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_WDTRST_MASK_ADDR);

    *wdt_m0_rstn_mask = (uint8_t)((local_val & 0x00000002U) >> 1);
    *wdt_sys_rstn_mask = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_rstctl_wdtrst_mask__wdt_m0_rstn_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_WDTRST_MASK_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_rstctl_wdtrst_mask__wdt_m0_rstn_mask__setf(uint8_t wdt_m0_rstn_mask)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_WDTRST_MASK_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)wdt_m0_rstn_mask << 1;
    nw_write32(CPR_RSTCTL_WDTRST_MASK_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rstctl_wdtrst_mask__wdt_sys_rstn_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_WDTRST_MASK_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_rstctl_wdtrst_mask__wdt_sys_rstn_mask__setf(uint8_t wdt_sys_rstn_mask)
{
    uint32_t local_val = nw_read32(CPR_RSTCTL_WDTRST_MASK_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)wdt_sys_rstn_mask << 0;
    nw_write32(CPR_RSTCTL_WDTRST_MASK_ADDR, local_val);
}

/* CPR_LP_CTL: Low-power and clock selection control */
#define CPR_LP_CTL_OFFSET 0x00000118U
#define CPR_LP_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_LP_CTL_OFFSET)
#define CPR_LP_CTL_REG NW_REG32(CPR_LP_CTL_ADDR)
#define WDT_TCLK_EN_BIT ((uint32_t)0x00001000U)
#define WDT_TCLK_EN_POS 12
#define WDT_TCLK_EN_RST 0x0U
#define WDT_PCLK_SEL_BIT ((uint32_t)0x00000800U)
#define WDT_PCLK_SEL_POS 11
#define WDT_PCLK_SEL_RST 0x0U
#define WDT_PCLK_SEL_HF 0x0U
#define WDT_PCLK_SEL_LF 0x1U
#define DAP_CLK_LP_EN_BIT ((uint32_t)0x00000400U)
#define DAP_CLK_LP_EN_POS 10
#define DAP_CLK_LP_EN_RST 0x0U
#define SHRAM0_ICM_LP_EN_BIT ((uint32_t)0x00000100U)
#define SHRAM0_ICM_LP_EN_POS 8
#define SHRAM0_ICM_LP_EN_RST 0x0U
#define CTLAPB_ICM_LP_EN_BIT ((uint32_t)0x00000080U)
#define CTLAPB_ICM_LP_EN_POS 7
#define CTLAPB_ICM_LP_EN_RST 0x0U
#define M0_BUS_LP_EN_BIT ((uint32_t)0x00000040U)
#define M0_BUS_LP_EN_POS 6
#define M0_BUS_LP_EN_RST 0x0U
#define DMAS_BUS_LP_EN_BIT ((uint32_t)0x00000020U)
#define DMAS_BUS_LP_EN_POS 5
#define DMAS_BUS_LP_EN_RST 0x0U
#define MEM_LP_EN_BIT ((uint32_t)0x00000010U)
#define MEM_LP_EN_POS 4
#define MEM_LP_EN_RST 0x0U
#define M0_HCLK_LP_EN_BIT ((uint32_t)0x00000008U)
#define M0_HCLK_LP_EN_POS 3
#define M0_HCLK_LP_EN_RST 0x0U
#define TIMER_SYSCLK_SEL_BIT ((uint32_t)0x00000004U)
#define TIMER_SYSCLK_SEL_POS 2
#define TIMER_SYSCLK_SEL_RST 0x0U
#define UART0_CLK_OFF_PROTECT_EN_BIT ((uint32_t)0x00000002U)
#define UART0_CLK_OFF_PROTECT_EN_POS 1
#define UART0_CLK_OFF_PROTECT_EN_RST 0x0U
#define UART1_CLK_OFF_PROTECT_EN_BIT ((uint32_t)0x00000001U)
#define UART1_CLK_OFF_PROTECT_EN_POS 0
#define UART1_CLK_OFF_PROTECT_EN_RST 0x0U

__NW_REG_INLINE uint32_t cpr_lp_ctl_get(void)
{
    return nw_read32(CPR_LP_CTL_ADDR);
}

__NW_REG_INLINE void cpr_lp_ctl_set(uint32_t value)
{
    nw_write32(CPR_LP_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_lp_ctl_pack(uint8_t wdt_tclk_en, uint8_t wdt_pclk_sel, uint8_t dap_clk_lp_en, uint8_t shram0_icm_lp_en, uint8_t ctlapb_icm_lp_en, uint8_t m0_bus_lp_en, uint8_t dmas_bus_lp_en, uint8_t mem_lp_en, uint8_t m0_hclk_lp_en, uint8_t timer_sysclk_sel, uint8_t uart0_clk_off_protect_en, uint8_t uart1_clk_off_protect_en)
{
    nw_write32(CPR_LP_CTL_ADDR, ((uint32_t)wdt_tclk_en << 12)
        | ((uint32_t)wdt_pclk_sel << 11)
        | ((uint32_t)dap_clk_lp_en << 10)
        | ((uint32_t)shram0_icm_lp_en << 8)
        | ((uint32_t)ctlapb_icm_lp_en << 7)
        | ((uint32_t)m0_bus_lp_en << 6)
        | ((uint32_t)dmas_bus_lp_en << 5)
        | ((uint32_t)mem_lp_en << 4)
        | ((uint32_t)m0_hclk_lp_en << 3)
        | ((uint32_t)timer_sysclk_sel << 2)
        | ((uint32_t)uart0_clk_off_protect_en << 1)
        | ((uint32_t)uart1_clk_off_protect_en << 0));
}

__NW_REG_INLINE void cpr_lp_ctl_unpack(uint8_t *wdt_tclk_en, uint8_t *wdt_pclk_sel, uint8_t *dap_clk_lp_en, uint8_t *shram0_icm_lp_en, uint8_t *ctlapb_icm_lp_en, uint8_t *m0_bus_lp_en, uint8_t *dmas_bus_lp_en, uint8_t *mem_lp_en, uint8_t *m0_hclk_lp_en, uint8_t *timer_sysclk_sel, uint8_t *uart0_clk_off_protect_en, uint8_t *uart1_clk_off_protect_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    *wdt_tclk_en = (uint8_t)((local_val & 0x00001000U) >> 12);
    *wdt_pclk_sel = (uint8_t)((local_val & 0x00000800U) >> 11);
    *dap_clk_lp_en = (uint8_t)((local_val & 0x00000400U) >> 10);
    *shram0_icm_lp_en = (uint8_t)((local_val & 0x00000100U) >> 8);
    *ctlapb_icm_lp_en = (uint8_t)((local_val & 0x00000080U) >> 7);
    *m0_bus_lp_en = (uint8_t)((local_val & 0x00000040U) >> 6);
    *dmas_bus_lp_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *mem_lp_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *m0_hclk_lp_en = (uint8_t)((local_val & 0x00000008U) >> 3);
    *timer_sysclk_sel = (uint8_t)((local_val & 0x00000004U) >> 2);
    *uart0_clk_off_protect_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *uart1_clk_off_protect_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__wdt_tclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_lp_ctl__wdt_tclk_en__setf(uint8_t wdt_tclk_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)wdt_tclk_en << 12;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__wdt_pclk_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cpr_lp_ctl__wdt_pclk_sel__setf(uint8_t wdt_pclk_sel)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)wdt_pclk_sel << 11;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__dap_clk_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cpr_lp_ctl__dap_clk_lp_en__setf(uint8_t dap_clk_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)dap_clk_lp_en << 10;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__shram0_icm_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_lp_ctl__shram0_icm_lp_en__setf(uint8_t shram0_icm_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)shram0_icm_lp_en << 8;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__ctlapb_icm_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cpr_lp_ctl__ctlapb_icm_lp_en__setf(uint8_t ctlapb_icm_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)ctlapb_icm_lp_en << 7;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__m0_bus_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cpr_lp_ctl__m0_bus_lp_en__setf(uint8_t m0_bus_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)m0_bus_lp_en << 6;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__dmas_bus_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_lp_ctl__dmas_bus_lp_en__setf(uint8_t dmas_bus_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)dmas_bus_lp_en << 5;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__mem_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_lp_ctl__mem_lp_en__setf(uint8_t mem_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)mem_lp_en << 4;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__m0_hclk_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cpr_lp_ctl__m0_hclk_lp_en__setf(uint8_t m0_hclk_lp_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)m0_hclk_lp_en << 3;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__timer_sysclk_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cpr_lp_ctl__timer_sysclk_sel__setf(uint8_t timer_sysclk_sel)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)timer_sysclk_sel << 2;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__uart0_clk_off_protect_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_lp_ctl__uart0_clk_off_protect_en__setf(uint8_t uart0_clk_off_protect_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)uart0_clk_off_protect_en << 1;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_lp_ctl__uart1_clk_off_protect_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_lp_ctl__uart1_clk_off_protect_en__setf(uint8_t uart1_clk_off_protect_en)
{
    uint32_t local_val = nw_read32(CPR_LP_CTL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)uart1_clk_off_protect_en << 0;
    nw_write32(CPR_LP_CTL_ADDR, local_val);
}

/* CPR_CTL_MUXCTL1: Pin multiplexer of pins 0 to 15: field pinP_mux at bits 2P+1:2P selects the pin's function group (0 to 3) */
#define CPR_CTL_MUXCTL1_OFFSET 0x00000128U
#define CPR_CTL_MUXCTL1_ADDR (NW_REG_CPR_BASE_ADDR + CPR_CTL_MUXCTL1_OFFSET)
#define CPR_CTL_MUXCTL1_REG NW_REG32(CPR_CTL_MUXCTL1_ADDR)
#define PIN15_MUX_MASK ((uint32_t)0xC0000000U)
#define PIN15_MUX_LSB 30
#define PIN15_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN15_MUX_RST 0x0U
#define PIN14_MUX_MASK ((uint32_t)0x30000000U)
#define PIN14_MUX_LSB 28
#define PIN14_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN14_MUX_RST 0x0U
#define PIN13_MUX_MASK ((uint32_t)0x0C000000U)
#define PIN13_MUX_LSB 26
#define PIN13_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN13_MUX_RST 0x0U
#define PIN12_MUX_MASK ((uint32_t)0x03000000U)
#define PIN12_MUX_LSB 24
#define PIN12_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN12_MUX_RST 0x0U
#define PIN11_MUX_MASK ((uint32_t)0x00C00000U)
#define PIN11_MUX_LSB 22
#define PIN11_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN11_MUX_RST 0x0U
#define PIN10_MUX_MASK ((uint32_t)0x00300000U)
#define PIN10_MUX_LSB 20
#define PIN10_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN10_MUX_RST 0x0U
#define PIN9_MUX_MASK ((uint32_t)0x000C0000U)
#define PIN9_MUX_LSB 18
#define PIN9_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN9_MUX_RST 0x0U
#define PIN8_MUX_MASK ((uint32_t)0x00030000U)
#define PIN8_MUX_LSB 16
#define PIN8_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN8_MUX_RST 0x0U
#define PIN7_MUX_MASK ((uint32_t)0x0000C000U)
#define PIN7_MUX_LSB 14
#define PIN7_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN7_MUX_RST 0x0U
#define PIN6_MUX_MASK ((uint32_t)0x00003000U)
#define PIN6_MUX_LSB 12
#define PIN6_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN6_MUX_RST 0x0U
#define PIN5_MUX_MASK ((uint32_t)0x00000C00U)
#define PIN5_MUX_LSB 10
#define PIN5_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN5_MUX_RST 0x0U
#define PIN4_MUX_MASK ((uint32_t)0x00000300U)
#define PIN4_MUX_LSB 8
#define PIN4_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN4_MUX_RST 0x0U
#define PIN3_MUX_MASK ((uint32_t)0x000000C0U)
#define PIN3_MUX_LSB 6
#define PIN3_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN3_MUX_RST 0x0U
#define PIN2_MUX_MASK ((uint32_t)0x00000030U)
#define PIN2_MUX_LSB 4
#define PIN2_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN2_MUX_RST 0x0U
#define PIN1_MUX_MASK ((uint32_t)0x0000000CU)
#define PIN1_MUX_LSB 2
#define PIN1_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN1_MUX_RST 0x0U
#define PIN0_MUX_MASK ((uint32_t)0x00000003U)
#define PIN0_MUX_LSB 0
#define PIN0_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN0_MUX_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ctl_muxctl1_get(void)
{
    return nw_read32(CPR_CTL_MUXCTL1_ADDR);
}

__NW_REG_INLINE void cpr_ctl_muxctl1_set(uint32_t value)
{
    nw_write32(CPR_CTL_MUXCTL1_ADDR, value);
}

__NW_REG_INLINE void cpr_ctl_muxctl1_pack(uint8_t pin15_mux, uint8_t pin14_mux, uint8_t pin13_mux, uint8_t pin12_mux, uint8_t pin11_mux, uint8_t pin10_mux, uint8_t pin9_mux, uint8_t pin8_mux, uint8_t pin7_mux, uint8_t pin6_mux, uint8_t pin5_mux, uint8_t pin4_mux, uint8_t pin3_mux, uint8_t pin2_mux, uint8_t pin1_mux, uint8_t pin0_mux)
{
    nw_write32(CPR_CTL_MUXCTL1_ADDR, ((uint32_t)pin15_mux << 30)
        | ((uint32_t)pin14_mux << 28)
        | ((uint32_t)pin13_mux << 26)
        | ((uint32_t)pin12_mux << 24)
        | ((uint32_t)pin11_mux << 22)
        | ((uint32_t)pin10_mux << 20)
        | ((uint32_t)pin9_mux << 18)
        | ((uint32_t)pin8_mux << 16)
        | ((uint32_t)pin7_mux << 14)
        | ((uint32_t)pin6_mux << 12)
        | ((uint32_t)pin5_mux << 10)
        | ((uint32_t)pin4_mux << 8)
        | ((uint32_t)pin3_mux << 6)
        | ((uint32_t)pin2_mux << 4)
        | ((uint32_t)pin1_mux << 2)
        | ((uint32_t)pin0_mux << 0));
}

__NW_REG_INLINE void cpr_ctl_muxctl1_unpack(uint8_t *pin15_mux, uint8_t *pin14_mux, uint8_t *pin13_mux, uint8_t *pin12_mux, uint8_t *pin11_mux, uint8_t *pin10_mux, uint8_t *pin9_mux, uint8_t *pin8_mux, uint8_t *pin7_mux, uint8_t *pin6_mux, uint8_t *pin5_mux, uint8_t *pin4_mux, uint8_t *pin3_mux, uint8_t *pin2_mux, uint8_t *pin1_mux, uint8_t *pin0_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    *pin15_mux = (uint8_t)((local_val & 0xC0000000U) >> 30);
    *pin14_mux = (uint8_t)((local_val & 0x30000000U) >> 28);
    *pin13_mux = (uint8_t)((local_val & 0x0C000000U) >> 26);
    *pin12_mux = (uint8_t)((local_val & 0x03000000U) >> 24);
    *pin11_mux = (uint8_t)((local_val & 0x00C00000U) >> 22);
    *pin10_mux = (uint8_t)((local_val & 0x00300000U) >> 20);
    *pin9_mux = (uint8_t)((local_val & 0x000C0000U) >> 18);
    *pin8_mux = (uint8_t)((local_val & 0x00030000U) >> 16);
    *pin7_mux = (uint8_t)((local_val & 0x0000C000U) >> 14);
    *pin6_mux = (uint8_t)((local_val & 0x00003000U) >> 12);
    *pin5_mux = (uint8_t)((local_val & 0x00000C00U) >> 10);
    *pin4_mux = (uint8_t)((local_val & 0x00000300U) >> 8);
    *pin3_mux = (uint8_t)((local_val & 0x000000C0U) >> 6);
    *pin2_mux = (uint8_t)((local_val & 0x00000030U) >> 4);
    *pin1_mux = (uint8_t)((local_val & 0x0000000CU) >> 2);
    *pin0_mux = (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin15_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0xC0000000U) >> 30);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin15_mux__setf(uint8_t pin15_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0xC0000000U;
    local_val |= (uint32_t)pin15_mux << 30;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin14_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x30000000U) >> 28);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin14_mux__setf(uint8_t pin14_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x30000000U;
    local_val |= (uint32_t)pin14_mux << 28;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin13_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x0C000000U) >> 26);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin13_mux__setf(uint8_t pin13_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x0C000000U;
    local_val |= (uint32_t)pin13_mux << 26;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin12_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x03000000U) >> 24);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin12_mux__setf(uint8_t pin12_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x03000000U;
    local_val |= (uint32_t)pin12_mux << 24;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin11_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00C00000U) >> 22);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin11_mux__setf(uint8_t pin11_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00C00000U;
    local_val |= (uint32_t)pin11_mux << 22;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin10_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00300000U) >> 20);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin10_mux__setf(uint8_t pin10_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00300000U;
    local_val |= (uint32_t)pin10_mux << 20;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin9_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x000C0000U) >> 18);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin9_mux__setf(uint8_t pin9_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x000C0000U;
    local_val |= (uint32_t)pin9_mux << 18;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin8_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00030000U) >> 16);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin8_mux__setf(uint8_t pin8_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00030000U;
    local_val |= (uint32_t)pin8_mux << 16;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin7_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x0000C000U) >> 14);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin7_mux__setf(uint8_t pin7_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x0000C000U;
    local_val |= (uint32_t)pin7_mux << 14;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin6_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00003000U) >> 12);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin6_mux__setf(uint8_t pin6_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00003000U;
    local_val |= (uint32_t)pin6_mux << 12;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin5_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00000C00U) >> 10);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin5_mux__setf(uint8_t pin5_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00000C00U;
    local_val |= (uint32_t)pin5_mux << 10;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin4_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00000300U) >> 8);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin4_mux__setf(uint8_t pin4_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00000300U;
    local_val |= (uint32_t)pin4_mux << 8;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin3_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x000000C0U) >> 6);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin3_mux__setf(uint8_t pin3_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x000000C0U;
    local_val |= (uint32_t)pin3_mux << 6;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin2_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin2_mux__setf(uint8_t pin2_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)pin2_mux << 4;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin1_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x0000000CU) >> 2);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin1_mux__setf(uint8_t pin1_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x0000000CU;
    local_val |= (uint32_t)pin1_mux << 2;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl1__pin0_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);
    return (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE void cpr_ctl_muxctl1__pin0_mux__setf(uint8_t pin0_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL1_ADDR);

    local_val &= ~0x00000003U;
    local_val |= (uint32_t)pin0_mux << 0;
    nw_write32(CPR_CTL_MUXCTL1_ADDR, local_val);
}

/* CPR_CTL_MUXCTL2: Pin multiplexer of pins 16 to 31: field pinP_mux at bits 2(P-16)+1:2(P-16) selects the pin's function group (0 to 3) */
#define CPR_CTL_MUXCTL2_OFFSET 0x0000012CU
#define CPR_CTL_MUXCTL2_ADDR (NW_REG_CPR_BASE_ADDR + CPR_CTL_MUXCTL2_OFFSET)
#define CPR_CTL_MUXCTL2_REG NW_REG32(CPR_CTL_MUXCTL2_ADDR)
#define PIN31_MUX_MASK ((uint32_t)0xC0000000U)
#define PIN31_MUX_LSB 30
#define PIN31_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN31_MUX_RST 0x0U
#define PIN30_MUX_MASK ((uint32_t)0x30000000U)
#define PIN30_MUX_LSB 28
#define PIN30_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN30_MUX_RST 0x0U
#define PIN29_MUX_MASK ((uint32_t)0x0C000000U)
#define PIN29_MUX_LSB 26
#define PIN29_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN29_MUX_RST 0x0U
#define PIN28_MUX_MASK ((uint32_t)0x03000000U)
#define PIN28_MUX_LSB 24
#define PIN28_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN28_MUX_RST 0x0U
#define PIN27_MUX_MASK ((uint32_t)0x00C00000U)
#define PIN27_MUX_LSB 22
#define PIN27_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN27_MUX_RST 0x0U
#define PIN26_MUX_MASK ((uint32_t)0x00300000U)
#define PIN26_MUX_LSB 20
#define PIN26_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN26_MUX_RST 0x0U
#define PIN25_MUX_MASK ((uint32_t)0x000C0000U)
#define PIN25_MUX_LSB 18
#define PIN25_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN25_MUX_RST 0x0U
#define PIN24_MUX_MASK ((uint32_t)0x00030000U)
#define PIN24_MUX_LSB 16
#define PIN24_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN24_MUX_RST 0x0U
#define PIN23_MUX_MASK ((uint32_t)0x0000C000U)
#define PIN23_MUX_LSB 14
#define PIN23_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN23_MUX_RST 0x0U
#define PIN22_MUX_MASK ((uint32_t)0x00003000U)
#define PIN22_MUX_LSB 12
#define PIN22_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN22_MUX_RST 0x0U
#define PIN21_MUX_MASK ((uint32_t)0x00000C00U)
#define PIN21_MUX_LSB 10
#define PIN21_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN21_MUX_RST 0x0U
#define PIN20_MUX_MASK ((uint32_t)0x00000300U)
#define PIN20_MUX_LSB 8
#define PIN20_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN20_MUX_RST 0x0U
#define PIN19_MUX_MASK ((uint32_t)0x000000C0U)
#define PIN19_MUX_LSB 6
#define PIN19_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN19_MUX_RST 0x0U
#define PIN18_MUX_MASK ((uint32_t)0x00000030U)
#define PIN18_MUX_LSB 4
#define PIN18_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN18_MUX_RST 0x0U
#define PIN17_MUX_MASK ((uint32_t)0x0000000CU)
#define PIN17_MUX_LSB 2
#define PIN17_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN17_MUX_RST 0x0U
#define PIN16_MUX_MASK ((uint32_t)0x00000003U)
#define PIN16_MUX_LSB 0
#define PIN16_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN16_MUX_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ctl_muxctl2_get(void)
{
    return nw_read32(CPR_CTL_MUXCTL2_ADDR);
}

__NW_REG_INLINE void cpr_ctl_muxctl2_set(uint32_t value)
{
    nw_write32(CPR_CTL_MUXCTL2_ADDR, value);
}

__NW_REG_INLINE void cpr_ctl_muxctl2_pack(uint8_t pin31_mux, uint8_t pin30_mux, uint8_t pin29_mux, uint8_t pin28_mux, uint8_t pin27_mux, uint8_t pin26_mux, uint8_t pin25_mux, uint8_t pin24_mux, uint8_t pin23_mux, uint8_t pin22_mux, uint8_t pin21_mux, uint8_t pin20_mux, uint8_t pin19_mux, uint8_t pin18_mux, uint8_t pin17_mux, uint8_t pin16_mux)
{
    nw_write32(CPR_CTL_MUXCTL2_ADDR, ((uint32_t)pin31_mux << 30)
        | ((uint32_t)pin30_mux << 28)
        | ((uint32_t)pin29_mux << 26)
        | ((uint32_t)pin28_mux << 24)
        | ((uint32_t)pin27_mux << 22)
        | ((uint32_t)pin26_mux << 20)
        | ((uint32_t)pin25_mux << 18)
        | ((uint32_t)pin24_mux << 16)
        | ((uint32_t)pin23_mux << 14)
        | ((uint32_t)pin22_mux << 12)
        | ((uint32_t)pin21_mux << 10)
        | ((uint32_t)pin20_mux << 8)
        | ((uint32_t)pin19_mux << 6)
        | ((uint32_t)pin18_mux << 4)
        | ((uint32_t)pin17_mux << 2)
        | ((uint32_t)pin16_mux << 0));
}

__NW_REG_INLINE void cpr_ctl_muxctl2_unpack(uint8_t *pin31_mux, uint8_t *pin30_mux, uint8_t *pin29_mux, uint8_t *pin28_mux, uint8_t *pin27_mux, uint8_t *pin26_mux, uint8_t *pin25_mux, uint8_t *pin24_mux, uint8_t *pin23_mux, uint8_t *pin22_mux, uint8_t *pin21_mux, uint8_t *pin20_mux, uint8_t *pin19_mux, uint8_t *pin18_mux, uint8_t *pin17_mux, uint8_t *pin16_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    *pin31_mux = (uint8_t)((local_val & 0xC0000000U) >> 30);
    *pin30_mux = (uint8_t)((local_val & 0x30000000U) >> 28);
    *pin29_mux = (uint8_t)((local_val & 0x0C000000U) >> 26);
    *pin28_mux = (uint8_t)((local_val & 0x03000000U) >> 24);
    *pin27_mux = (uint8_t)((local_val & 0x00C00000U) >> 22);
    *pin26_mux = (uint8_t)((local_val & 0x00300000U) >> 20);
    *pin25_mux = (uint8_t)((local_val & 0x000C0000U) >> 18);
    *pin24_mux = (uint8_t)((local_val & 0x00030000U) >> 16);
    *pin23_mux = (uint8_t)((local_val & 0x0000C000U) >> 14);
    *pin22_mux = (uint8_t)((local_val & 0x00003000U) >> 12);
    *pin21_mux = (uint8_t)((local_val & 0x00000C00U) >> 10);
    *pin20_mux = (uint8_t)((local_val & 0x00000300U) >> 8);
    *pin19_mux = (uint8_t)((local_val & 0x000000C0U) >> 6);
    *pin18_mux = (uint8_t)((local_val & 0x00000030U) >> 4);
    *pin17_mux = (uint8_t)((local_val & 0x0000000CU) >> 2);
    *pin16_mux = (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin31_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0xC0000000U) >> 30);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin31_mux__setf(uint8_t pin31_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0xC0000000U;
    local_val |= (uint32_t)pin31_mux << 30;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin30_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x30000000U) >> 28);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin30_mux__setf(uint8_t pin30_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x30000000U;
    local_val |= (uint32_t)pin30_mux << 28;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin29_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x0C000000U) >> 26);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin29_mux__setf(uint8_t pin29_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x0C000000U;
    local_val |= (uint32_t)pin29_mux << 26;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin28_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x03000000U) >> 24);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin28_mux__setf(uint8_t pin28_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x03000000U;
    local_val |= (uint32_t)pin28_mux << 24;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin27_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00C00000U) >> 22);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin27_mux__setf(uint8_t pin27_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00C00000U;
    local_val |= (uint32_t)pin27_mux << 22;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin26_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00300000U) >> 20);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin26_mux__setf(uint8_t pin26_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00300000U;
    local_val |= (uint32_t)pin26_mux << 20;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin25_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x000C0000U) >> 18);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin25_mux__setf(uint8_t pin25_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x000C0000U;
    local_val |= (uint32_t)pin25_mux << 18;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin24_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00030000U) >> 16);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin24_mux__setf(uint8_t pin24_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00030000U;
    local_val |= (uint32_t)pin24_mux << 16;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin23_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x0000C000U) >> 14);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin23_mux__setf(uint8_t pin23_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x0000C000U;
    local_val |= (uint32_t)pin23_mux << 14;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin22_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00003000U) >> 12);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin22_mux__setf(uint8_t pin22_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00003000U;
    local_val |= (uint32_t)pin22_mux << 12;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin21_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00000C00U) >> 10);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin21_mux__setf(uint8_t pin21_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00000C00U;
    local_val |= (uint32_t)pin21_mux << 10;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin20_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00000300U) >> 8);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin20_mux__setf(uint8_t pin20_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00000300U;
    local_val |= (uint32_t)pin20_mux << 8;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin19_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x000000C0U) >> 6);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin19_mux__setf(uint8_t pin19_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x000000C0U;
    local_val |= (uint32_t)pin19_mux << 6;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin18_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin18_mux__setf(uint8_t pin18_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)pin18_mux << 4;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin17_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x0000000CU) >> 2);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin17_mux__setf(uint8_t pin17_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x0000000CU;
    local_val |= (uint32_t)pin17_mux << 2;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl2__pin16_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);
    return (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE void cpr_ctl_muxctl2__pin16_mux__setf(uint8_t pin16_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL2_ADDR);

    local_val &= ~0x00000003U;
    local_val |= (uint32_t)pin16_mux << 0;
    nw_write32(CPR_CTL_MUXCTL2_ADDR, local_val);
}

/* CPR_REMAP_CTRL: Vector table remap control */
#define CPR_REMAP_CTRL_OFFSET 0x0000013CU
#define CPR_REMAP_CTRL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_REMAP_CTRL_OFFSET)
#define CPR_REMAP_CTRL_REG NW_REG32(CPR_REMAP_CTRL_ADDR)
#define REMAP_BASE_MASK ((uint32_t)0xFFFFF000U)
#define REMAP_BASE_LSB 12
#define REMAP_BASE_WIDTH ((uint32_t)0x00000014U)
#define REMAP_BASE_RST 0x0U
#define SLP_ST_FINAL_BIT ((uint32_t)0x00000002U)
#define SLP_ST_FINAL_POS 1
#define SLP_ST_FINAL_RST 0x0U
#define REMAP_BIT ((uint32_t)0x00000001U)
#define REMAP_POS 0
#define REMAP_RST 0x0U

__NW_REG_INLINE uint32_t cpr_remap_ctrl_get(void)
{
    return nw_read32(CPR_REMAP_CTRL_ADDR);
}

__NW_REG_INLINE void cpr_remap_ctrl_set(uint32_t value)
{
    nw_write32(CPR_REMAP_CTRL_ADDR, value);
}

__NW_REG_INLINE void cpr_remap_ctrl_pack(uint32_t remap_base, uint8_t slp_st_final, uint8_t remap)
{
    nw_write32(CPR_REMAP_CTRL_ADDR, ((uint32_t)remap_base << 12)
        | ((uint32_t)slp_st_final << 1)
        | ((uint32_t)remap << 0));
}

__NW_REG_INLINE void cpr_remap_ctrl_unpack(uint32_t *remap_base, uint8_t *slp_st_final, uint8_t *remap)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);

    *remap_base = (uint32_t)((local_val & 0xFFFFF000U) >> 12);
    *slp_st_final = (uint8_t)((local_val & 0x00000002U) >> 1);
    *remap = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint32_t cpr_remap_ctrl__remap_base__getf(void)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);
    return (uint32_t)((local_val & 0xFFFFF000U) >> 12);
}

__NW_REG_INLINE void cpr_remap_ctrl__remap_base__setf(uint32_t remap_base)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);

    local_val &= ~0xFFFFF000U;
    local_val |= (uint32_t)remap_base << 12;
    nw_write32(CPR_REMAP_CTRL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_remap_ctrl__slp_st_final__getf(void)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_remap_ctrl__slp_st_final__setf(uint8_t slp_st_final)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)slp_st_final << 1;
    nw_write32(CPR_REMAP_CTRL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_remap_ctrl__remap__getf(void)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_remap_ctrl__remap__setf(uint8_t remap)
{
    uint32_t local_val = nw_read32(CPR_REMAP_CTRL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)remap << 0;
    nw_write32(CPR_REMAP_CTRL_ADDR, local_val);
}

/* CPR_SSI_CTRL: SSI role and protocol selection */
#define CPR_SSI_CTRL_OFFSET 0x00000160U
#define CPR_SSI_CTRL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_SSI_CTRL_OFFSET)
#define CPR_SSI_CTRL_REG NW_REG32(CPR_SSI_CTRL_ADDR)
#define SSI1_MASTER_EN_BIT ((uint32_t)0x00000020U)
#define SSI1_MASTER_EN_POS 5
#define SSI1_MASTER_EN_RST 0x0U
#define SSI1_PROTOCOL_BIT ((uint32_t)0x00000010U)
#define SSI1_PROTOCOL_POS 4
#define SSI1_PROTOCOL_RST 0x0U
#define SSI2_PROTOCOL_BIT ((uint32_t)0x00000002U)
#define SSI2_PROTOCOL_POS 1
#define SSI2_PROTOCOL_RST 0x0U
#define SSI0_PROTOCOL_BIT ((uint32_t)0x00000001U)
#define SSI0_PROTOCOL_POS 0
#define SSI0_PROTOCOL_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ssi_ctrl_get(void)
{
    return nw_read32(CPR_SSI_CTRL_ADDR);
}

__NW_REG_INLINE void cpr_ssi_ctrl_set(uint32_t value)
{
    nw_write32(CPR_SSI_CTRL_ADDR, value);
}

__NW_REG_INLINE void cpr_ssi_ctrl_pack(uint8_t ssi1_master_en, uint8_t ssi1_protocol, uint8_t ssi2_protocol, uint8_t ssi0_protocol)
{
    nw_write32(CPR_SSI_CTRL_ADDR, ((uint32_t)ssi1_master_en << 5)
        | ((uint32_t)ssi1_protocol << 4)
        | ((uint32_t)ssi2_protocol << 1)
        | ((uint32_t)ssi0_protocol << 0));
}

__NW_REG_INLINE void cpr_ssi_ctrl_unpack(uint8_t *ssi1_master_en, uint8_t *ssi1_protocol, uint8_t *ssi2_protocol, uint8_t *ssi0_protocol)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);

    *ssi1_master_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *ssi1_protocol = (uint8_t)((local_val & 0x00000010U) >> 4);
    *ssi2_protocol = (uint8_t)((local_val & 0x00000002U) >> 1);
    *ssi0_protocol = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ssi_ctrl__ssi1_master_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_ssi_ctrl__ssi1_master_en__setf(uint8_t ssi1_master_en)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)ssi1_master_en << 5;
    nw_write32(CPR_SSI_CTRL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi_ctrl__ssi1_protocol__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_ssi_ctrl__ssi1_protocol__setf(uint8_t ssi1_protocol)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)ssi1_protocol << 4;
    nw_write32(CPR_SSI_CTRL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi_ctrl__ssi2_protocol__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_ssi_ctrl__ssi2_protocol__setf(uint8_t ssi2_protocol)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)ssi2_protocol << 1;
    nw_write32(CPR_SSI_CTRL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ssi_ctrl__ssi0_protocol__getf(void)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_ssi_ctrl__ssi0_protocol__setf(uint8_t ssi0_protocol)
{
    uint32_t local_val = nw_read32(CPR_SSI_CTRL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)ssi0_protocol << 0;
    nw_write32(CPR_SSI_CTRL_ADDR, local_val);
}

/* CPR_CTL_MUXCTL3: Pin multiplexer of pins 32 to 34 (16-bit register): field pinP_mux at bits 2(P-32)+1:2(P-32) selects the pin's function group (0 to 3) */
#define CPR_CTL_MUXCTL3_OFFSET 0x0000019CU
#define CPR_CTL_MUXCTL3_ADDR (NW_REG_CPR_BASE_ADDR + CPR_CTL_MUXCTL3_OFFSET)
#define CPR_CTL_MUXCTL3_REG NW_REG32(CPR_CTL_MUXCTL3_ADDR)
#define PIN34_MUX_MASK ((uint32_t)0x00000030U)
#define PIN34_MUX_LSB 4
#define PIN34_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN34_MUX_RST 0x0U
#define PIN33_MUX_MASK ((uint32_t)0x0000000CU)
#define PIN33_MUX_LSB 2
#define PIN33_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN33_MUX_RST 0x0U
#define PIN32_MUX_MASK ((uint32_t)0x00000003U)
#define PIN32_MUX_LSB 0
#define PIN32_MUX_WIDTH ((uint32_t)0x00000002U)
#define PIN32_MUX_RST 0x0U

__NW_REG_INLINE uint32_t cpr_ctl_muxctl3_get(void)
{
    return nw_read32(CPR_CTL_MUXCTL3_ADDR);
}

__NW_REG_INLINE void cpr_ctl_muxctl3_set(uint32_t value)
{
    nw_write32(CPR_CTL_MUXCTL3_ADDR, value);
}

__NW_REG_INLINE void cpr_ctl_muxctl3_pack(uint8_t pin34_mux, uint8_t pin33_mux, uint8_t pin32_mux)
{
    nw_write32(CPR_CTL_MUXCTL3_ADDR, ((uint32_t)pin34_mux << 4)
        | ((uint32_t)pin33_mux << 2)
        | ((uint32_t)pin32_mux << 0));
}

__NW_REG_INLINE void cpr_ctl_muxctl3_unpack(uint8_t *pin34_mux, uint8_t *pin33_mux, uint8_t *pin32_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);

    *pin34_mux = (uint8_t)((local_val & 0x00000030U) >> 4);
    *pin33_mux = (uint8_t)((local_val & 0x0000000CU) >> 2);
    *pin32_mux = (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl3__pin34_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void cpr_ctl_muxctl3__pin34_mux__setf(uint8_t pin34_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)pin34_mux << 4;
    nw_write32(CPR_CTL_MUXCTL3_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl3__pin33_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);
    return (uint8_t)((local_val & 0x0000000CU) >> 2);
}

__NW_REG_INLINE void cpr_ctl_muxctl3__pin33_mux__setf(uint8_t pin33_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);

    local_val &= ~0x0000000CU;
    local_val |= (uint32_t)pin33_mux << 2;
    nw_write32(CPR_CTL_MUXCTL3_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_ctl_muxctl3__pin32_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);
    return (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE void cpr_ctl_muxctl3__pin32_mux__setf(uint8_t pin32_mux)
{
    uint32_t local_val = nw_read32(CPR_CTL_MUXCTL3_ADDR);

    local_val &= ~0x00000003U;
    local_val |= (uint32_t)pin32_mux << 0;
    nw_write32(CPR_CTL_MUXCTL3_ADDR, local_val);
}

/* CPR_RF_REG5: USB PHY, CAN and flash read-data controls */
#define CPR_RF_REG5_OFFSET 0x000001A0U
#define CPR_RF_REG5_ADDR (NW_REG_CPR_BASE_ADDR + CPR_RF_REG5_OFFSET)
#define CPR_RF_REG5_REG NW_REG32(CPR_RF_REG5_ADDR)
#define FMC_RDATA_REVERSE_BIT ((uint32_t)0x10000000U)
#define FMC_RDATA_REVERSE_POS 28
#define FMC_RDATA_REVERSE_RST 0x0U
#define CAN_INT_IN_BIT ((uint32_t)0x08000000U)
#define CAN_INT_IN_POS 27
#define CAN_INT_IN_RST 0x0U
#define CAN_TEST_BIT ((uint32_t)0x04000000U)
#define CAN_TEST_POS 26
#define CAN_TEST_RST 0x0U
#define CAN_NINT_EN_BYPASS_BIT ((uint32_t)0x02000000U)
#define CAN_NINT_EN_BYPASS_POS 25
#define CAN_NINT_EN_BYPASS_RST 0x0U
#define CAN_LP_EN_BIT ((uint32_t)0x01000000U)
#define CAN_LP_EN_POS 24
#define CAN_LP_EN_RST 0x0U
#define USBPHY_USB_IBC_MASK ((uint32_t)0x00600000U)
#define USBPHY_USB_IBC_LSB 21
#define USBPHY_USB_IBC_WIDTH ((uint32_t)0x00000002U)
#define USBPHY_USB_IBC_RST 0x0U
#define USBPHY_RXRCV_INV_BIT ((uint32_t)0x00100000U)
#define USBPHY_RXRCV_INV_POS 20
#define USBPHY_RXRCV_INV_RST 0x0U
#define USBPHY_RXDPM_INV_BIT ((uint32_t)0x00080000U)
#define USBPHY_RXDPM_INV_POS 19
#define USBPHY_RXDPM_INV_RST 0x0U
#define USBPHY_TXDAT_INV_BIT ((uint32_t)0x00040000U)
#define USBPHY_TXDAT_INV_POS 18
#define USBPHY_TXDAT_INV_RST 0x0U
#define USB_SEL_BIT ((uint32_t)0x00020000U)
#define USB_SEL_POS 17
#define USB_SEL_RST 0x0U
#define USB_RWREG_MASK ((uint32_t)0x0001FFFFU)
#define USB_RWREG_LSB 0
#define USB_RWREG_WIDTH ((uint32_t)0x00000011U)
#define USB_RWREG_RST 0x0U

__NW_REG_INLINE uint32_t cpr_rf_reg5_get(void)
{
    return nw_read32(CPR_RF_REG5_ADDR);
}

__NW_REG_INLINE void cpr_rf_reg5_set(uint32_t value)
{
    nw_write32(CPR_RF_REG5_ADDR, value);
}

__NW_REG_INLINE void cpr_rf_reg5_pack(uint8_t fmc_rdata_reverse, uint8_t can_int_in, uint8_t can_test, uint8_t can_nint_en_bypass, uint8_t can_lp_en, uint8_t usbphy_usb_ibc, uint8_t usbphy_rxrcv_inv, uint8_t usbphy_rxdpm_inv, uint8_t usbphy_txdat_inv, uint8_t usb_sel, uint32_t usb_rwreg)
{
    nw_write32(CPR_RF_REG5_ADDR, ((uint32_t)fmc_rdata_reverse << 28)
        | ((uint32_t)can_int_in << 27)
        | ((uint32_t)can_test << 26)
        | ((uint32_t)can_nint_en_bypass << 25)
        | ((uint32_t)can_lp_en << 24)
        | ((uint32_t)usbphy_usb_ibc << 21)
        | ((uint32_t)usbphy_rxrcv_inv << 20)
        | ((uint32_t)usbphy_rxdpm_inv << 19)
        | ((uint32_t)usbphy_txdat_inv << 18)
        | ((uint32_t)usb_sel << 17)
        | ((uint32_t)usb_rwreg << 0));
}

__NW_REG_INLINE void cpr_rf_reg5_unpack(uint8_t *fmc_rdata_reverse, uint8_t *can_int_in, uint8_t *can_test, uint8_t *can_nint_en_bypass, uint8_t *can_lp_en, uint8_t *usbphy_usb_ibc, uint8_t *usbphy_rxrcv_inv, uint8_t *usbphy_rxdpm_inv, uint8_t *usbphy_txdat_inv, uint8_t *usb_sel, uint32_t *usb_rwreg)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    *fmc_rdata_reverse = (uint8_t)((local_val & 0x10000000U) >> 28);
    *can_int_in = (uint8_t)((local_val & 0x08000000U) >> 27);
    *can_test = (uint8_t)((local_val & 0x04000000U) >> 26);
    *can_nint_en_bypass = (uint8_t)((local_val & 0x02000000U) >> 25);
    *can_lp_en = (uint8_t)((local_val & 0x01000000U) >> 24);
    *usbphy_usb_ibc = (uint8_t)((local_val & 0x00600000U) >> 21);
    *usbphy_rxrcv_inv = (uint8_t)((local_val & 0x00100000U) >> 20);
    *usbphy_rxdpm_inv = (uint8_t)((local_val & 0x00080000U) >> 19);
    *usbphy_txdat_inv = (uint8_t)((local_val & 0x00040000U) >> 18);
    *usb_sel = (uint8_t)((local_val & 0x00020000U) >> 17);
    *usb_rwreg = (uint32_t)((local_val & 0x0001FFFFU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__fmc_rdata_reverse__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x10000000U) >> 28);
}

__NW_REG_INLINE void cpr_rf_reg5__fmc_rdata_reverse__setf(uint8_t fmc_rdata_reverse)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x10000000U;
    local_val |= (uint32_t)fmc_rdata_reverse << 28;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__can_int_in__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x08000000U) >> 27);
}

__NW_REG_INLINE void cpr_rf_reg5__can_int_in__setf(uint8_t can_int_in)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x08000000U;
    local_val |= (uint32_t)can_int_in << 27;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__can_test__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x04000000U) >> 26);
}

__NW_REG_INLINE void cpr_rf_reg5__can_test__setf(uint8_t can_test)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x04000000U;
    local_val |= (uint32_t)can_test << 26;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__can_nint_en_bypass__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x02000000U) >> 25);
}

__NW_REG_INLINE void cpr_rf_reg5__can_nint_en_bypass__setf(uint8_t can_nint_en_bypass)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x02000000U;
    local_val |= (uint32_t)can_nint_en_bypass << 25;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__can_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x01000000U) >> 24);
}

__NW_REG_INLINE void cpr_rf_reg5__can_lp_en__setf(uint8_t can_lp_en)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x01000000U;
    local_val |= (uint32_t)can_lp_en << 24;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__usbphy_usb_ibc__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x00600000U) >> 21);
}

__NW_REG_INLINE void cpr_rf_reg5__usbphy_usb_ibc__setf(uint8_t usbphy_usb_ibc)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x00600000U;
    local_val |= (uint32_t)usbphy_usb_ibc << 21;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__usbphy_rxrcv_inv__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x00100000U) >> 20);
}

__NW_REG_INLINE void cpr_rf_reg5__usbphy_rxrcv_inv__setf(uint8_t usbphy_rxrcv_inv)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x00100000U;
    local_val |= (uint32_t)usbphy_rxrcv_inv << 20;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__usbphy_rxdpm_inv__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x00080000U) >> 19);
}

__NW_REG_INLINE void cpr_rf_reg5__usbphy_rxdpm_inv__setf(uint8_t usbphy_rxdpm_inv)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x00080000U;
    local_val |= (uint32_t)usbphy_rxdpm_inv << 19;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__usbphy_txdat_inv__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x00040000U) >> 18);
}

__NW_REG_INLINE void cpr_rf_reg5__usbphy_txdat_inv__setf(uint8_t usbphy_txdat_inv)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x00040000U;
    local_val |= (uint32_t)usbphy_txdat_inv << 18;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg5__usb_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint8_t)((local_val & 0x00020000U) >> 17);
}

__NW_REG_INLINE void cpr_rf_reg5__usb_sel__setf(uint8_t usb_sel)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x00020000U;
    local_val |= (uint32_t)usb_sel << 17;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

__NW_REG_INLINE uint32_t cpr_rf_reg5__usb_rwreg__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);
    return (uint32_t)((local_val & 0x0001FFFFU) >> 0);
}

__NW_REG_INLINE void cpr_rf_reg5__usb_rwreg__setf(uint32_t usb_rwreg)
{
    uint32_t local_val = nw_read32(CPR_RF_REG5_ADDR);

    local_val &= ~0x0001FFFFU;
    local_val |= (uint32_t)usb_rwreg << 0;
    nw_write32(CPR_RF_REG5_ADDR, local_val);
}

/* CPR_RF_REG0: 16 MHz RC oscillator, ROM, radio and PLL controls */
#define CPR_RF_REG0_OFFSET 0x000001B0U
#define CPR_RF_REG0_ADDR (NW_REG_CPR_BASE_ADDR + CPR_RF_REG0_OFFSET)
#define CPR_RF_REG0_REG NW_REG32(CPR_RF_REG0_ADDR)
#define RC_16M_DISALBE_BIT ((uint32_t)0x20000000U)
#define RC_16M_DISALBE_POS 29
#define RC_16M_DISALBE_RST 0x0U
#define BOOT_DONE_BIT ((uint32_t)0x10000000U)
#define BOOT_DONE_POS 28
#define BOOT_DONE_RST 0x0U
#define RC_16M_RTUNE_MASK ((uint32_t)0x0FF00000U)
#define RC_16M_RTUNE_LSB 20
#define RC_16M_RTUNE_WIDTH ((uint32_t)0x00000008U)
#define RC_16M_RTUNE_RST 0x0U
#define RC_16M_CTUNE_MASK ((uint32_t)0x00060000U)
#define RC_16M_CTUNE_LSB 17
#define RC_16M_CTUNE_WIDTH ((uint32_t)0x00000002U)
#define RC_16M_CTUNE_RST 0x0U
#define RC_16M_EN_SOFT_BIT ((uint32_t)0x00010000U)
#define RC_16M_EN_SOFT_POS 16
#define RC_16M_EN_SOFT_RST 0x0U
#define RF_24G_DAC_SAMPLE_EDGE_BIT ((uint32_t)0x00008000U)
#define RF_24G_DAC_SAMPLE_EDGE_POS 15
#define RF_24G_DAC_SAMPLE_EDGE_RST 0x0U
#define RF_24G_HWAGC_EN_BIT ((uint32_t)0x00004000U)
#define RF_24G_HWAGC_EN_POS 14
#define RF_24G_HWAGC_EN_RST 0x0U
#define ROM_LS_BIT ((uint32_t)0x00002000U)
#define ROM_LS_POS 13
#define ROM_LS_RST 0x0U
#define ROM_PD_BIT ((uint32_t)0x00001000U)
#define ROM_PD_POS 12
#define ROM_PD_RST 0x0U
#define USBPHY_DEBUG_BIT ((uint32_t)0x00000800U)
#define USBPHY_DEBUG_POS 11
#define USBPHY_DEBUG_RST 0x0U
#define SEL__24G_AGC_BIT ((uint32_t)0x00000400U)
#define SEL__24G_AGC_POS 10
#define SEL__24G_AGC_RST 0x0U
#define SEL__24G_HWPIN_BIT ((uint32_t)0x00000200U)
#define SEL__24G_HWPIN_POS 9
#define SEL__24G_HWPIN_RST 0x0U
#define BB_BT_AGC_MODE_BIT ((uint32_t)0x00000100U)
#define BB_BT_AGC_MODE_POS 8
#define BB_BT_AGC_MODE_RST 0x0U
#define BB_WFRX_MODE_SEL_BIT ((uint32_t)0x00000080U)
#define BB_WFRX_MODE_SEL_POS 7
#define BB_WFRX_MODE_SEL_RST 0x0U
#define BB_WB_SEL_BIT ((uint32_t)0x00000040U)
#define BB_WB_SEL_POS 6
#define BB_WB_SEL_RST 0x0U
#define BB_PLL2_480M_EN_BIT ((uint32_t)0x00000020U)
#define BB_PLL2_480M_EN_POS 5
#define BB_PLL2_480M_EN_RST 0x0U
#define BB_PLL1_64M_EN_BIT ((uint32_t)0x00000010U)
#define BB_PLL1_64M_EN_POS 4
#define BB_PLL1_64M_EN_RST 0x0U
#define AES_RET1N_BIT ((uint32_t)0x00000002U)
#define AES_RET1N_POS 1
#define AES_RET1N_RST 0x0U
#define USB_RET1N_BIT ((uint32_t)0x00000001U)
#define USB_RET1N_POS 0
#define USB_RET1N_RST 0x0U

__NW_REG_INLINE uint32_t cpr_rf_reg0_get(void)
{
    return nw_read32(CPR_RF_REG0_ADDR);
}

__NW_REG_INLINE void cpr_rf_reg0_set(uint32_t value)
{
    nw_write32(CPR_RF_REG0_ADDR, value);
}

__NW_REG_INLINE void cpr_rf_reg0_pack(uint8_t rc_16m_disalbe, uint8_t boot_done, uint8_t rc_16m_rtune, uint8_t rc_16m_ctune, uint8_t rc_16m_en_soft, uint8_t rf_24g_dac_sample_edge, uint8_t rf_24g_hwagc_en, uint8_t rom_ls, uint8_t rom_pd, uint8_t usbphy_debug, uint8_t sel__24g_agc, uint8_t sel__24g_hwpin, uint8_t bb_bt_agc_mode, uint8_t bb_wfrx_mode_sel, uint8_t bb_wb_sel, uint8_t bb_pll2_480m_en, uint8_t bb_pll1_64m_en, uint8_t aes_ret1n, uint8_t usb_ret1n)
{
    nw_write32(CPR_RF_REG0_ADDR, ((uint32_t)rc_16m_disalbe << 29)
        | ((uint32_t)boot_done << 28)
        | ((uint32_t)rc_16m_rtune << 20)
        | ((uint32_t)rc_16m_ctune << 17)
        | ((uint32_t)rc_16m_en_soft << 16)
        | ((uint32_t)rf_24g_dac_sample_edge << 15)
        | ((uint32_t)rf_24g_hwagc_en << 14)
        | ((uint32_t)rom_ls << 13)
        | ((uint32_t)rom_pd << 12)
        | ((uint32_t)usbphy_debug << 11)
        | ((uint32_t)sel__24g_agc << 10)
        | ((uint32_t)sel__24g_hwpin << 9)
        | ((uint32_t)bb_bt_agc_mode << 8)
        | ((uint32_t)bb_wfrx_mode_sel << 7)
        | ((uint32_t)bb_wb_sel << 6)
        | ((uint32_t)bb_pll2_480m_en << 5)
        | ((uint32_t)bb_pll1_64m_en << 4)
        | ((uint32_t)aes_ret1n << 1)
        | ((uint32_t)usb_ret1n << 0));
}

__NW_REG_INLINE void cpr_rf_reg0_unpack(uint8_t *rc_16m_disalbe, uint8_t *boot_done, uint8_t *rc_16m_rtune, uint8_t *rc_16m_ctune, uint8_t *rc_16m_en_soft, uint8_t *rf_24g_dac_sample_edge, uint8_t *rf_24g_hwagc_en, uint8_t *rom_ls, uint8_t *rom_pd, uint8_t *usbphy_debug, uint8_t *sel__24g_agc, uint8_t *sel__24g_hwpin, uint8_t *bb_bt_agc_mode, uint8_t *bb_wfrx_mode_sel, uint8_t *bb_wb_sel, uint8_t *bb_pll2_480m_en, uint8_t *bb_pll1_64m_en, uint8_t *aes_ret1n, uint8_t *usb_ret1n)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    *rc_16m_disalbe = (uint8_t)((local_val & 0x20000000U) >> 29);
    *boot_done = (uint8_t)((local_val & 0x10000000U) >> 28);
    *rc_16m_rtune = (uint8_t)((local_val & 0x0FF00000U) >> 20);
    *rc_16m_ctune = (uint8_t)((local_val & 0x00060000U) >> 17);
    *rc_16m_en_soft = (uint8_t)((local_val & 0x00010000U) >> 16);
    *rf_24g_dac_sample_edge = (uint8_t)((local_val & 0x00008000U) >> 15);
    *rf_24g_hwagc_en = (uint8_t)((local_val & 0x00004000U) >> 14);
    *rom_ls = (uint8_t)((local_val & 0x00002000U) >> 13);
    *rom_pd = (uint8_t)((local_val & 0x00001000U) >> 12);
    *usbphy_debug = (uint8_t)((local_val & 0x00000800U) >> 11);
    *sel__24g_agc = (uint8_t)((local_val & 0x00000400U) >> 10);
    *sel__24g_hwpin = (uint8_t)((local_val & 0x00000200U) >> 9);
    *bb_bt_agc_mode = (uint8_t)((local_val & 0x00000100U) >> 8);
    *bb_wfrx_mode_sel = (uint8_t)((local_val & 0x00000080U) >> 7);
    *bb_wb_sel = (uint8_t)((local_val & 0x00000040U) >> 6);
    *bb_pll2_480m_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *bb_pll1_64m_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *aes_ret1n = (uint8_t)((local_val & 0x00000002U) >> 1);
    *usb_ret1n = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rc_16m_disalbe__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x20000000U) >> 29);
}

__NW_REG_INLINE void cpr_rf_reg0__rc_16m_disalbe__setf(uint8_t rc_16m_disalbe)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x20000000U;
    local_val |= (uint32_t)rc_16m_disalbe << 29;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__boot_done__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x10000000U) >> 28);
}

__NW_REG_INLINE void cpr_rf_reg0__boot_done__setf(uint8_t boot_done)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x10000000U;
    local_val |= (uint32_t)boot_done << 28;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rc_16m_rtune__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x0FF00000U) >> 20);
}

__NW_REG_INLINE void cpr_rf_reg0__rc_16m_rtune__setf(uint8_t rc_16m_rtune)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x0FF00000U;
    local_val |= (uint32_t)rc_16m_rtune << 20;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rc_16m_ctune__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00060000U) >> 17);
}

__NW_REG_INLINE void cpr_rf_reg0__rc_16m_ctune__setf(uint8_t rc_16m_ctune)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00060000U;
    local_val |= (uint32_t)rc_16m_ctune << 17;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rc_16m_en_soft__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00010000U) >> 16);
}

__NW_REG_INLINE void cpr_rf_reg0__rc_16m_en_soft__setf(uint8_t rc_16m_en_soft)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00010000U;
    local_val |= (uint32_t)rc_16m_en_soft << 16;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rf_24g_dac_sample_edge__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00008000U) >> 15);
}

__NW_REG_INLINE void cpr_rf_reg0__rf_24g_dac_sample_edge__setf(uint8_t rf_24g_dac_sample_edge)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00008000U;
    local_val |= (uint32_t)rf_24g_dac_sample_edge << 15;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rf_24g_hwagc_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cpr_rf_reg0__rf_24g_hwagc_en__setf(uint8_t rf_24g_hwagc_en)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)rf_24g_hwagc_en << 14;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rom_ls__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cpr_rf_reg0__rom_ls__setf(uint8_t rom_ls)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)rom_ls << 13;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__rom_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_rf_reg0__rom_pd__setf(uint8_t rom_pd)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)rom_pd << 12;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__usbphy_debug__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cpr_rf_reg0__usbphy_debug__setf(uint8_t usbphy_debug)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)usbphy_debug << 11;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__sel__24g_agc__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cpr_rf_reg0__sel__24g_agc__setf(uint8_t sel__24g_agc)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)sel__24g_agc << 10;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__sel__24g_hwpin__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cpr_rf_reg0__sel__24g_hwpin__setf(uint8_t sel__24g_hwpin)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)sel__24g_hwpin << 9;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__bb_bt_agc_mode__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_rf_reg0__bb_bt_agc_mode__setf(uint8_t bb_bt_agc_mode)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)bb_bt_agc_mode << 8;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__bb_wfrx_mode_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cpr_rf_reg0__bb_wfrx_mode_sel__setf(uint8_t bb_wfrx_mode_sel)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)bb_wfrx_mode_sel << 7;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__bb_wb_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cpr_rf_reg0__bb_wb_sel__setf(uint8_t bb_wb_sel)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)bb_wb_sel << 6;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__bb_pll2_480m_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_rf_reg0__bb_pll2_480m_en__setf(uint8_t bb_pll2_480m_en)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)bb_pll2_480m_en << 5;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__bb_pll1_64m_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_rf_reg0__bb_pll1_64m_en__setf(uint8_t bb_pll1_64m_en)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)bb_pll1_64m_en << 4;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__aes_ret1n__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_rf_reg0__aes_ret1n__setf(uint8_t aes_ret1n)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)aes_ret1n << 1;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_rf_reg0__usb_ret1n__getf(void)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_rf_reg0__usb_ret1n__setf(uint8_t usb_ret1n)
{
    uint32_t local_val = nw_read32(CPR_RF_REG0_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)usb_ret1n << 0;
    nw_write32(CPR_RF_REG0_ADDR, local_val);
}

/* CPR_OPA_CTRL_REG: Operational amplifier, comparator, band-gap and temperature sensor controls */
#define CPR_OPA_CTRL_REG_OFFSET 0x000001BCU
#define CPR_OPA_CTRL_REG_ADDR (NW_REG_CPR_BASE_ADDR + CPR_OPA_CTRL_REG_OFFSET)
#define CPR_OPA_CTRL_REG_REG NW_REG32(CPR_OPA_CTRL_REG_ADDR)
#define MICGAIN_2_BIT ((uint32_t)0x10000000U)
#define MICGAIN_2_POS 28
#define MICGAIN_2_RST 0x0U
#define VOLR_2_MASK ((uint32_t)0x0F000000U)
#define VOLR_2_LSB 24
#define VOLR_2_WIDTH ((uint32_t)0x00000004U)
#define VOLR_2_RST 0x0U
#define RESADJ_MASK ((uint32_t)0x00F80000U)
#define RESADJ_LSB 19
#define RESADJ_WIDTH ((uint32_t)0x00000005U)
#define RESADJ_RST 0x0U
#define CMP_CTRL_MASK ((uint32_t)0x00060000U)
#define CMP_CTRL_LSB 17
#define CMP_CTRL_WIDTH ((uint32_t)0x00000002U)
#define CMP_CTRL_RST 0x0U
#define CMP_IBC_MASK ((uint32_t)0x00018000U)
#define CMP_IBC_LSB 15
#define CMP_IBC_WIDTH ((uint32_t)0x00000002U)
#define CMP_IBC_RST 0x0U
#define BG_5V_CTRL_BIT ((uint32_t)0x00004000U)
#define BG_5V_CTRL_POS 14
#define BG_5V_CTRL_RST 0x0U
#define EN_TEMP_SENSOR_BIT ((uint32_t)0x00002000U)
#define EN_TEMP_SENSOR_POS 13
#define EN_TEMP_SENSOR_RST 0x0U
#define PDBIAS_BIT ((uint32_t)0x00001000U)
#define PDBIAS_POS 12
#define PDBIAS_RST 0x0U
#define VOLR_MASK ((uint32_t)0x00000F00U)
#define VOLR_LSB 8
#define VOLR_WIDTH ((uint32_t)0x00000004U)
#define VOLR_RST 0x0U
#define OPA_CTRL_MASK ((uint32_t)0x000000E0U)
#define OPA_CTRL_LSB 5
#define OPA_CTRL_WIDTH ((uint32_t)0x00000003U)
#define OPA_CTRL_RST 0x0U
#define PDOPA_BIT ((uint32_t)0x00000010U)
#define PDOPA_POS 4
#define PDOPA_RST 0x0U
#define MICGAIN_MASK ((uint32_t)0x0000000FU)
#define MICGAIN_LSB 0
#define MICGAIN_WIDTH ((uint32_t)0x00000004U)
#define MICGAIN_RST 0x0U

__NW_REG_INLINE uint32_t cpr_opa_ctrl_reg_get(void)
{
    return nw_read32(CPR_OPA_CTRL_REG_ADDR);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg_set(uint32_t value)
{
    nw_write32(CPR_OPA_CTRL_REG_ADDR, value);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg_pack(uint8_t micgain_2, uint8_t volr_2, uint8_t resadj, uint8_t cmp_ctrl, uint8_t cmp_ibc, uint8_t bg_5v_ctrl, uint8_t en_temp_sensor, uint8_t pdbias, uint8_t volr, uint8_t opa_ctrl, uint8_t pdopa, uint8_t micgain)
{
    nw_write32(CPR_OPA_CTRL_REG_ADDR, ((uint32_t)micgain_2 << 28)
        | ((uint32_t)volr_2 << 24)
        | ((uint32_t)resadj << 19)
        | ((uint32_t)cmp_ctrl << 17)
        | ((uint32_t)cmp_ibc << 15)
        | ((uint32_t)bg_5v_ctrl << 14)
        | ((uint32_t)en_temp_sensor << 13)
        | ((uint32_t)pdbias << 12)
        | ((uint32_t)volr << 8)
        | ((uint32_t)opa_ctrl << 5)
        | ((uint32_t)pdopa << 4)
        | ((uint32_t)micgain << 0));
}

__NW_REG_INLINE void cpr_opa_ctrl_reg_unpack(uint8_t *micgain_2, uint8_t *volr_2, uint8_t *resadj, uint8_t *cmp_ctrl, uint8_t *cmp_ibc, uint8_t *bg_5v_ctrl, uint8_t *en_temp_sensor, uint8_t *pdbias, uint8_t *volr, uint8_t *opa_ctrl, uint8_t *pdopa, uint8_t *micgain)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    *micgain_2 = (uint8_t)((local_val & 0x10000000U) >> 28);
    *volr_2 = (uint8_t)((local_val & 0x0F000000U) >> 24);
    *resadj = (uint8_t)((local_val & 0x00F80000U) >> 19);
    *cmp_ctrl = (uint8_t)((local_val & 0x00060000U) >> 17);
    *cmp_ibc = (uint8_t)((local_val & 0x00018000U) >> 15);
    *bg_5v_ctrl = (uint8_t)((local_val & 0x00004000U) >> 14);
    *en_temp_sensor = (uint8_t)((local_val & 0x00002000U) >> 13);
    *pdbias = (uint8_t)((local_val & 0x00001000U) >> 12);
    *volr = (uint8_t)((local_val & 0x00000F00U) >> 8);
    *opa_ctrl = (uint8_t)((local_val & 0x000000E0U) >> 5);
    *pdopa = (uint8_t)((local_val & 0x00000010U) >> 4);
    *micgain = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__micgain_2__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x10000000U) >> 28);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__micgain_2__setf(uint8_t micgain_2)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x10000000U;
    local_val |= (uint32_t)micgain_2 << 28;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__volr_2__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x0F000000U) >> 24);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__volr_2__setf(uint8_t volr_2)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x0F000000U;
    local_val |= (uint32_t)volr_2 << 24;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__resadj__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00F80000U) >> 19);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__resadj__setf(uint8_t resadj)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00F80000U;
    local_val |= (uint32_t)resadj << 19;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__cmp_ctrl__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00060000U) >> 17);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__cmp_ctrl__setf(uint8_t cmp_ctrl)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00060000U;
    local_val |= (uint32_t)cmp_ctrl << 17;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__cmp_ibc__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00018000U) >> 15);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__cmp_ibc__setf(uint8_t cmp_ibc)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00018000U;
    local_val |= (uint32_t)cmp_ibc << 15;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__bg_5v_ctrl__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__bg_5v_ctrl__setf(uint8_t bg_5v_ctrl)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)bg_5v_ctrl << 14;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__en_temp_sensor__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__en_temp_sensor__setf(uint8_t en_temp_sensor)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)en_temp_sensor << 13;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__pdbias__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__pdbias__setf(uint8_t pdbias)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)pdbias << 12;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__volr__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00000F00U) >> 8);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__volr__setf(uint8_t volr)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00000F00U;
    local_val |= (uint32_t)volr << 8;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__opa_ctrl__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x000000E0U) >> 5);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__opa_ctrl__setf(uint8_t opa_ctrl)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x000000E0U;
    local_val |= (uint32_t)opa_ctrl << 5;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__pdopa__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__pdopa__setf(uint8_t pdopa)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)pdopa << 4;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_opa_ctrl_reg__micgain__getf(void)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_opa_ctrl_reg__micgain__setf(uint8_t micgain)
{
    uint32_t local_val = nw_read32(CPR_OPA_CTRL_REG_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)micgain << 0;
    nw_write32(CPR_OPA_CTRL_REG_ADDR, local_val);
}

/* CPR_UART2_CLK_GRCTL: UART2 bus clock enable and clock ratio. Bits 31:16 are write enables of bits 15:0. */
#define CPR_UART2_CLK_GRCTL_OFFSET 0x00000250U
#define CPR_UART2_CLK_GRCTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_UART2_CLK_GRCTL_OFFSET)
#define CPR_UART2_CLK_GRCTL_REG NW_REG32(CPR_UART2_CLK_GRCTL_ADDR)
#define UART2_PCLK_EN_BIT ((uint32_t)0x00000020U)
#define UART2_PCLK_EN_POS 5
#define UART2_PCLK_EN_RST 0x0U
#define UART2_CLK_GR_UPD_BIT ((uint32_t)0x00000010U)
#define UART2_CLK_GR_UPD_POS 4
#define UART2_CLK_GR_UPD_RST 0x0U
#define UART2_CLK_GR_MASK ((uint32_t)0x0000000FU)
#define UART2_CLK_GR_LSB 0
#define UART2_CLK_GR_WIDTH ((uint32_t)0x00000004U)
#define UART2_CLK_GR_RST 0x0U

__NW_REG_INLINE uint32_t cpr_uart2_clk_grctl_get(void)
{
    return nw_read32(CPR_UART2_CLK_GRCTL_ADDR);
}

__NW_REG_INLINE void cpr_uart2_clk_grctl_set(uint32_t value)
{
    nw_write32(CPR_UART2_CLK_GRCTL_ADDR, value);
}

__NW_REG_INLINE void cpr_uart2_clk_grctl_pack(uint8_t uart2_pclk_en, uint8_t uart2_clk_gr_upd, uint8_t uart2_clk_gr)
{
    nw_write32(CPR_UART2_CLK_GRCTL_ADDR, ((uint32_t)uart2_pclk_en << 5)
        | ((uint32_t)uart2_clk_gr_upd << 4)
        | ((uint32_t)uart2_clk_gr << 0));
}

__NW_REG_INLINE void cpr_uart2_clk_grctl_unpack(uint8_t *uart2_pclk_en, uint8_t *uart2_clk_gr_upd, uint8_t *uart2_clk_gr)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);

    *uart2_pclk_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *uart2_clk_gr_upd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *uart2_clk_gr = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cpr_uart2_clk_grctl__uart2_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cpr_uart2_clk_grctl__uart2_pclk_en__setf(uint8_t uart2_pclk_en)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)uart2_pclk_en << 5;
    local_val |= 0x00200000U; /* write enable of the field */
    nw_write32(CPR_UART2_CLK_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_uart2_clk_grctl__uart2_clk_gr_upd__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cpr_uart2_clk_grctl__uart2_clk_gr_upd__setf(uint8_t uart2_clk_gr_upd)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)uart2_clk_gr_upd << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPR_UART2_CLK_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_uart2_clk_grctl__uart2_clk_gr__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cpr_uart2_clk_grctl__uart2_clk_gr__setf(uint8_t uart2_clk_gr)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_GRCTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)uart2_clk_gr << 0;
    local_val |= 0x000F0000U; /* write enable of the field */
    nw_write32(CPR_UART2_CLK_GRCTL_ADDR, local_val);
}

/* CPR_UART2_CLK_CTL: UART2 fractional clock divider */
#define CPR_UART2_CLK_CTL_OFFSET 0x00000254U
#define CPR_UART2_CLK_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_UART2_CLK_CTL_OFFSET)
#define CPR_UART2_CLK_CTL_REG NW_REG32(CPR_UART2_CLK_CTL_ADDR)
#define UART2_CLK_MUL_MASK ((uint32_t)0xFFFF0000U)
#define UART2_CLK_MUL_LSB 16
#define UART2_CLK_MUL_WIDTH ((uint32_t)0x00000010U)
#define UART2_CLK_MUL_RST 0x0U
#define UART2_CLK_DIV_MASK ((uint32_t)0x0000FFFFU)
#define UART2_CLK_DIV_LSB 0
#define UART2_CLK_DIV_WIDTH ((uint32_t)0x00000010U)
#define UART2_CLK_DIV_RST 0x0U

__NW_REG_INLINE uint32_t cpr_uart2_clk_ctl_get(void)
{
    return nw_read32(CPR_UART2_CLK_CTL_ADDR);
}

__NW_REG_INLINE void cpr_uart2_clk_ctl_set(uint32_t value)
{
    nw_write32(CPR_UART2_CLK_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_uart2_clk_ctl_pack(uint16_t uart2_clk_mul, uint16_t uart2_clk_div)
{
    nw_write32(CPR_UART2_CLK_CTL_ADDR, ((uint32_t)uart2_clk_mul << 16)
        | ((uint32_t)uart2_clk_div << 0));
}

__NW_REG_INLINE void cpr_uart2_clk_ctl_unpack(uint16_t *uart2_clk_mul, uint16_t *uart2_clk_div)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_CTL_ADDR);

    *uart2_clk_mul = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *uart2_clk_div = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t cpr_uart2_clk_ctl__uart2_clk_mul__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_CTL_ADDR);
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void cpr_uart2_clk_ctl__uart2_clk_mul__setf(uint16_t uart2_clk_mul)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_CTL_ADDR);

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)uart2_clk_mul << 16;
    nw_write32(CPR_UART2_CLK_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint16_t cpr_uart2_clk_ctl__uart2_clk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_CTL_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void cpr_uart2_clk_ctl__uart2_clk_div__setf(uint16_t uart2_clk_div)
{
    uint32_t local_val = nw_read32(CPR_UART2_CLK_CTL_ADDR);

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)uart2_clk_div << 0;
    nw_write32(CPR_UART2_CLK_CTL_ADDR, local_val);
}

/* CPR_FMC_CTL: Flash memory controller clocks, resets and low-power control */
#define CPR_FMC_CTL_OFFSET 0x00000270U
#define CPR_FMC_CTL_ADDR (NW_REG_CPR_BASE_ADDR + CPR_FMC_CTL_OFFSET)
#define CPR_FMC_CTL_REG NW_REG32(CPR_FMC_CTL_ADDR)
#define FMC_HMASTER_BIT ((uint32_t)0x00004000U)
#define FMC_HMASTER_POS 14
#define FMC_HMASTER_RST 0x0U
#define FMC_CACHE_RSTN_BIT ((uint32_t)0x00002000U)
#define FMC_CACHE_RSTN_POS 13
#define FMC_CACHE_RSTN_RST 0x0U
#define FMC_SSI_RSTN_BIT ((uint32_t)0x00001000U)
#define FMC_SSI_RSTN_POS 12
#define FMC_SSI_RSTN_RST 0x0U
#define FMC_XIP_DISABLE_BIT ((uint32_t)0x00000800U)
#define FMC_XIP_DISABLE_POS 11
#define FMC_XIP_DISABLE_RST 0x0U
#define FMC_SS_IN_N_BIT ((uint32_t)0x00000400U)
#define FMC_SS_IN_N_POS 10
#define FMC_SS_IN_N_RST 0x0U
#define FMC_LP_EN_BIT ((uint32_t)0x00000200U)
#define FMC_LP_EN_POS 9
#define FMC_LP_EN_RST 0x0U
#define FMC_RET_1N_BIT ((uint32_t)0x00000100U)
#define FMC_RET_1N_POS 8
#define FMC_RET_1N_RST 0x0U
#define FMC_MCLK_DIV_MASK ((uint32_t)0x000000F0U)
#define FMC_MCLK_DIV_LSB 4
#define FMC_MCLK_DIV_WIDTH ((uint32_t)0x00000004U)
#define FMC_MCLK_DIV_RST 0x0U
#define FMC_MCLK_SRC_SEL_BIT ((uint32_t)0x00000004U)
#define FMC_MCLK_SRC_SEL_POS 2
#define FMC_MCLK_SRC_SEL_RST 0x0U
#define FMC_MCLK_EN_BIT ((uint32_t)0x00000002U)
#define FMC_MCLK_EN_POS 1
#define FMC_MCLK_EN_RST 0x0U
#define FMC_HCLK_EN_BIT ((uint32_t)0x00000001U)
#define FMC_HCLK_EN_POS 0
#define FMC_HCLK_EN_RST 0x0U

__NW_REG_INLINE uint32_t cpr_fmc_ctl_get(void)
{
    return nw_read32(CPR_FMC_CTL_ADDR);
}

__NW_REG_INLINE void cpr_fmc_ctl_set(uint32_t value)
{
    nw_write32(CPR_FMC_CTL_ADDR, value);
}

__NW_REG_INLINE void cpr_fmc_ctl_pack(uint8_t fmc_hmaster, uint8_t fmc_cache_rstn, uint8_t fmc_ssi_rstn, uint8_t fmc_xip_disable, uint8_t fmc_ss_in_n, uint8_t fmc_lp_en, uint8_t fmc_ret_1n, uint8_t fmc_mclk_div, uint8_t fmc_mclk_src_sel, uint8_t fmc_mclk_en, uint8_t fmc_hclk_en)
{
    nw_write32(CPR_FMC_CTL_ADDR, ((uint32_t)fmc_hmaster << 14)
        | ((uint32_t)fmc_cache_rstn << 13)
        | ((uint32_t)fmc_ssi_rstn << 12)
        | ((uint32_t)fmc_xip_disable << 11)
        | ((uint32_t)fmc_ss_in_n << 10)
        | ((uint32_t)fmc_lp_en << 9)
        | ((uint32_t)fmc_ret_1n << 8)
        | ((uint32_t)fmc_mclk_div << 4)
        | ((uint32_t)fmc_mclk_src_sel << 2)
        | ((uint32_t)fmc_mclk_en << 1)
        | ((uint32_t)fmc_hclk_en << 0));
}

__NW_REG_INLINE void cpr_fmc_ctl_unpack(uint8_t *fmc_hmaster, uint8_t *fmc_cache_rstn, uint8_t *fmc_ssi_rstn, uint8_t *fmc_xip_disable, uint8_t *fmc_ss_in_n, uint8_t *fmc_lp_en, uint8_t *fmc_ret_1n, uint8_t *fmc_mclk_div, uint8_t *fmc_mclk_src_sel, uint8_t *fmc_mclk_en, uint8_t *fmc_hclk_en)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    *fmc_hmaster = (uint8_t)((local_val & 0x00004000U) >> 14);
    *fmc_cache_rstn = (uint8_t)((local_val & 0x00002000U) >> 13);
    *fmc_ssi_rstn = (uint8_t)((local_val & 0x00001000U) >> 12);
    *fmc_xip_disable = (uint8_t)((local_val & 0x00000800U) >> 11);
    *fmc_ss_in_n = (uint8_t)((local_val & 0x00000400U) >> 10);
    *fmc_lp_en = (uint8_t)((local_val & 0x00000200U) >> 9);
    *fmc_ret_1n = (uint8_t)((local_val & 0x00000100U) >> 8);
    *fmc_mclk_div = (uint8_t)((local_val & 0x000000F0U) >> 4);
    *fmc_mclk_src_sel = (uint8_t)((local_val & 0x00000004U) >> 2);
    *fmc_mclk_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *fmc_hclk_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_hmaster__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_hmaster__setf(uint8_t fmc_hmaster)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)fmc_hmaster << 14;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_cache_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_cache_rstn__setf(uint8_t fmc_cache_rstn)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)fmc_cache_rstn << 13;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_ssi_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_ssi_rstn__setf(uint8_t fmc_ssi_rstn)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)fmc_ssi_rstn << 12;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_xip_disable__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_xip_disable__setf(uint8_t fmc_xip_disable)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)fmc_xip_disable << 11;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_ss_in_n__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_ss_in_n__setf(uint8_t fmc_ss_in_n)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)fmc_ss_in_n << 10;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_lp_en__setf(uint8_t fmc_lp_en)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)fmc_lp_en << 9;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_ret_1n__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_ret_1n__setf(uint8_t fmc_ret_1n)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)fmc_ret_1n << 8;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_mclk_div__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x000000F0U) >> 4);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_mclk_div__setf(uint8_t fmc_mclk_div)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x000000F0U;
    local_val |= (uint32_t)fmc_mclk_div << 4;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_mclk_src_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_mclk_src_sel__setf(uint8_t fmc_mclk_src_sel)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)fmc_mclk_src_sel << 2;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_mclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_mclk_en__setf(uint8_t fmc_mclk_en)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)fmc_mclk_en << 1;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cpr_fmc_ctl__fmc_hclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cpr_fmc_ctl__fmc_hclk_en__setf(uint8_t fmc_hclk_en)
{
    uint32_t local_val = nw_read32(CPR_FMC_CTL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)fmc_hclk_en << 0;
    nw_write32(CPR_FMC_CTL_ADDR, local_val);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_CPR_H_ */
