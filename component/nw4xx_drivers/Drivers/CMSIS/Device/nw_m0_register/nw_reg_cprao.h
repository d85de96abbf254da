/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_CPRAO_H_
#define NW_REG_CPRAO_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_CPRAO_BASE_ADDR 0x40002400U
#define NW_REG_CPRAO_DECODING_MASK 0x1FFU

/* CPRAO_AON_SLP_CTL: Always-on sleep control */
#define CPRAO_AON_SLP_CTL_OFFSET 0x00000004U
#define CPRAO_AON_SLP_CTL_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_SLP_CTL_OFFSET)
#define CPRAO_AON_SLP_CTL_REG NW_REG32(CPRAO_AON_SLP_CTL_ADDR)
#define OSCEN_CTL_BIT ((uint32_t)0x00000001U)
#define OSCEN_CTL_POS 0
#define OSCEN_CTL_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_slp_ctl_get(void)
{
    return nw_read32(CPRAO_AON_SLP_CTL_ADDR);
}

__NW_REG_INLINE void cprao_aon_slp_ctl_set(uint32_t value)
{
    nw_write32(CPRAO_AON_SLP_CTL_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_slp_ctl_pack(uint8_t oscen_ctl)
{
    nw_write32(CPRAO_AON_SLP_CTL_ADDR, ((uint32_t)oscen_ctl << 0));
}

__NW_REG_INLINE void cprao_aon_slp_ctl_unpack(uint8_t *oscen_ctl)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_CTL_ADDR);

    *oscen_ctl = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_slp_ctl__oscen_ctl__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_slp_ctl__oscen_ctl__setf(uint8_t oscen_ctl)
{
    nw_write32(CPRAO_AON_SLP_CTL_ADDR, ((uint32_t)oscen_ctl << 0));
}

/* CPRAO_SLPCTL_INT_MASK: Wake-up interrupt mask: bit n masks interrupt n as a wake-up source (0 = interrupt n wakes the chip) */
#define CPRAO_SLPCTL_INT_MASK_OFFSET 0x00000008U
#define CPRAO_SLPCTL_INT_MASK_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_SLPCTL_INT_MASK_OFFSET)
#define CPRAO_SLPCTL_INT_MASK_REG NW_REG32(CPRAO_SLPCTL_INT_MASK_ADDR)
#define INT_MASK_MASK ((uint32_t)0xFFFFFFFFU)
#define INT_MASK_LSB 0
#define INT_MASK_WIDTH ((uint32_t)0x00000020U)
#define INT_MASK_RST 0x0U

__NW_REG_INLINE uint32_t cprao_slpctl_int_mask_get(void)
{
    return nw_read32(CPRAO_SLPCTL_INT_MASK_ADDR);
}

__NW_REG_INLINE void cprao_slpctl_int_mask_set(uint32_t value)
{
    nw_write32(CPRAO_SLPCTL_INT_MASK_ADDR, value);
}

__NW_REG_INLINE void cprao_slpctl_int_mask_pack(uint32_t int_mask)
{
    nw_write32(CPRAO_SLPCTL_INT_MASK_ADDR, ((uint32_t)int_mask << 0));
}

__NW_REG_INLINE void cprao_slpctl_int_mask_unpack(uint32_t *int_mask)
{
    uint32_t local_val = nw_read32(CPRAO_SLPCTL_INT_MASK_ADDR);

    *int_mask = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t cprao_slpctl_int_mask__int_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_SLPCTL_INT_MASK_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void cprao_slpctl_int_mask__int_mask__setf(uint32_t int_mask)
{
    nw_write32(CPRAO_SLPCTL_INT_MASK_ADDR, ((uint32_t)int_mask << 0));
}

/* CPRAO_AON_SLP_PD_MASK: Power-down mask in sleep */
#define CPRAO_AON_SLP_PD_MASK_OFFSET 0x0000000CU
#define CPRAO_AON_SLP_PD_MASK_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_SLP_PD_MASK_OFFSET)
#define CPRAO_AON_SLP_PD_MASK_REG NW_REG32(CPRAO_AON_SLP_PD_MASK_ADDR)
#define SYS_SLP_PMU_PD_MASK_BIT ((uint32_t)0x00000100U)
#define SYS_SLP_PMU_PD_MASK_POS 8
#define SYS_SLP_PMU_PD_MASK_RST 0x0U
#define SYS_SLP_PD_MASK_BIT ((uint32_t)0x00000080U)
#define SYS_SLP_PD_MASK_POS 7
#define SYS_SLP_PD_MASK_RST 0x0U
#define RAM_SLP_PD_MASK_BIT ((uint32_t)0x00000001U)
#define RAM_SLP_PD_MASK_POS 0
#define RAM_SLP_PD_MASK_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_slp_pd_mask_get(void)
{
    return nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);
}

__NW_REG_INLINE void cprao_aon_slp_pd_mask_set(uint32_t value)
{
    nw_write32(CPRAO_AON_SLP_PD_MASK_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_slp_pd_mask_pack(uint8_t sys_slp_pmu_pd_mask, uint8_t sys_slp_pd_mask, uint8_t ram_slp_pd_mask)
{
    nw_write32(CPRAO_AON_SLP_PD_MASK_ADDR, ((uint32_t)sys_slp_pmu_pd_mask << 8)
        | ((uint32_t)sys_slp_pd_mask << 7)
        | ((uint32_t)ram_slp_pd_mask << 0));
}

__NW_REG_INLINE void cprao_aon_slp_pd_mask_unpack(uint8_t *sys_slp_pmu_pd_mask, uint8_t *sys_slp_pd_mask, uint8_t *ram_slp_pd_mask)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);

    *sys_slp_pmu_pd_mask = (uint8_t)((local_val & 0x00000100U) >> 8);
    *sys_slp_pd_mask = (uint8_t)((local_val & 0x00000080U) >> 7);
    *ram_slp_pd_mask = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_slp_pd_mask__sys_slp_pmu_pd_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cprao_aon_slp_pd_mask__sys_slp_pmu_pd_mask__setf(uint8_t sys_slp_pmu_pd_mask)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)sys_slp_pmu_pd_mask << 8;
    nw_write32(CPRAO_AON_SLP_PD_MASK_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_slp_pd_mask__sys_slp_pd_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cprao_aon_slp_pd_mask__sys_slp_pd_mask__setf(uint8_t sys_slp_pd_mask)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)sys_slp_pd_mask << 7;
    nw_write32(CPRAO_AON_SLP_PD_MASK_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_slp_pd_mask__ram_slp_pd_mask__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_slp_pd_mask__ram_slp_pd_mask__setf(uint8_t ram_slp_pd_mask)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SLP_PD_MASK_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)ram_slp_pd_mask << 0;
    nw_write32(CPRAO_AON_SLP_PD_MASK_ADDR, local_val);
}

/* CPRAO_AON_SYS_TIME: Wake-up timing */
#define CPRAO_AON_SYS_TIME_OFFSET 0x0000001CU
#define CPRAO_AON_SYS_TIME_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_SYS_TIME_OFFSET)
#define CPRAO_AON_SYS_TIME_REG NW_REG32(CPRAO_AON_SYS_TIME_ADDR)
#define RST_READY_TIME_MASK ((uint32_t)0x0000F000U)
#define RST_READY_TIME_LSB 12
#define RST_READY_TIME_WIDTH ((uint32_t)0x00000004U)
#define RST_READY_TIME_RST 0x0U
#define MCLK_STABLE_TIME_MASK ((uint32_t)0x00000FFFU)
#define MCLK_STABLE_TIME_LSB 0
#define MCLK_STABLE_TIME_WIDTH ((uint32_t)0x0000000CU)
#define MCLK_STABLE_TIME_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_sys_time_get(void)
{
    return nw_read32(CPRAO_AON_SYS_TIME_ADDR);
}

__NW_REG_INLINE void cprao_aon_sys_time_set(uint32_t value)
{
    nw_write32(CPRAO_AON_SYS_TIME_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_sys_time_pack(uint8_t rst_ready_time, uint16_t mclk_stable_time)
{
    nw_write32(CPRAO_AON_SYS_TIME_ADDR, ((uint32_t)rst_ready_time << 12)
        | ((uint32_t)mclk_stable_time << 0));
}

__NW_REG_INLINE void cprao_aon_sys_time_unpack(uint8_t *rst_ready_time, uint16_t *mclk_stable_time)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SYS_TIME_ADDR);

    *rst_ready_time = (uint8_t)((local_val & 0x0000F000U) >> 12);
    *mclk_stable_time = (uint16_t)((local_val & 0x00000FFFU) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_sys_time__rst_ready_time__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SYS_TIME_ADDR);
    return (uint8_t)((local_val & 0x0000F000U) >> 12);
}

__NW_REG_INLINE void cprao_aon_sys_time__rst_ready_time__setf(uint8_t rst_ready_time)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SYS_TIME_ADDR);

    local_val &= ~0x0000F000U;
    local_val |= (uint32_t)rst_ready_time << 12;
    nw_write32(CPRAO_AON_SYS_TIME_ADDR, local_val);
}

__NW_REG_INLINE uint16_t cprao_aon_sys_time__mclk_stable_time__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SYS_TIME_ADDR);
    return (uint16_t)((local_val & 0x00000FFFU) >> 0);
}

__NW_REG_INLINE void cprao_aon_sys_time__mclk_stable_time__setf(uint16_t mclk_stable_time)
{
    uint32_t local_val = nw_read32(CPRAO_AON_SYS_TIME_ADDR);

    local_val &= ~0x00000FFFU;
    local_val |= (uint32_t)mclk_stable_time << 0;
    nw_write32(CPRAO_AON_SYS_TIME_ADDR, local_val);
}

/* CPRAO_AON_BBLDO_ADJ: Core LDO output level */
#define CPRAO_AON_BBLDO_ADJ_OFFSET 0x00000020U
#define CPRAO_AON_BBLDO_ADJ_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_BBLDO_ADJ_OFFSET)
#define CPRAO_AON_BBLDO_ADJ_REG NW_REG32(CPRAO_AON_BBLDO_ADJ_ADDR)
#define CORELOD_ADJ_SLEEP_MASK ((uint32_t)0x000000F0U)
#define CORELOD_ADJ_SLEEP_LSB 4
#define CORELOD_ADJ_SLEEP_WIDTH ((uint32_t)0x00000004U)
#define CORELOD_ADJ_SLEEP_RST 0x0U
#define CORELOD_ADJ_WORK_MASK ((uint32_t)0x0000000FU)
#define CORELOD_ADJ_WORK_LSB 0
#define CORELOD_ADJ_WORK_WIDTH ((uint32_t)0x00000004U)
#define CORELOD_ADJ_WORK_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_bbldo_adj_get(void)
{
    return nw_read32(CPRAO_AON_BBLDO_ADJ_ADDR);
}

__NW_REG_INLINE void cprao_aon_bbldo_adj_set(uint32_t value)
{
    nw_write32(CPRAO_AON_BBLDO_ADJ_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_bbldo_adj_pack(uint8_t corelod_adj_sleep, uint8_t corelod_adj_work)
{
    nw_write32(CPRAO_AON_BBLDO_ADJ_ADDR, ((uint32_t)corelod_adj_sleep << 4)
        | ((uint32_t)corelod_adj_work << 0));
}

__NW_REG_INLINE void cprao_aon_bbldo_adj_unpack(uint8_t *corelod_adj_sleep, uint8_t *corelod_adj_work)
{
    uint32_t local_val = nw_read32(CPRAO_AON_BBLDO_ADJ_ADDR);

    *corelod_adj_sleep = (uint8_t)((local_val & 0x000000F0U) >> 4);
    *corelod_adj_work = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_bbldo_adj__corelod_adj_sleep__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_BBLDO_ADJ_ADDR);
    return (uint8_t)((local_val & 0x000000F0U) >> 4);
}

__NW_REG_INLINE void cprao_aon_bbldo_adj__corelod_adj_sleep__setf(uint8_t corelod_adj_sleep)
{
    uint32_t local_val = nw_read32(CPRAO_AON_BBLDO_ADJ_ADDR);

    local_val &= ~0x000000F0U;
    local_val |= (uint32_t)corelod_adj_sleep << 4;
    nw_write32(CPRAO_AON_BBLDO_ADJ_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_bbldo_adj__corelod_adj_work__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_BBLDO_ADJ_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cprao_aon_bbldo_adj__corelod_adj_work__setf(uint8_t corelod_adj_work)
{
    uint32_t local_val = nw_read32(CPRAO_AON_BBLDO_ADJ_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)corelod_adj_work << 0;
    nw_write32(CPRAO_AON_BBLDO_ADJ_ADDR, local_val);
}

/* CPRAO_AON_PECTRL1: Pull resistors of pins 0 to 15: pin P has pinP_pu (pull-up enable) at bit 2P+1 and pinP_pd (pull-down enable) at bit 2P */
#define CPRAO_AON_PECTRL1_OFFSET 0x00000034U
#define CPRAO_AON_PECTRL1_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_PECTRL1_OFFSET)
#define CPRAO_AON_PECTRL1_REG NW_REG32(CPRAO_AON_PECTRL1_ADDR)
#define PIN15_PU_BIT ((uint32_t)0x80000000U)
#define PIN15_PU_POS 31
#define PIN15_PU_RST 0x0U
#define PIN15_PD_BIT ((uint32_t)0x40000000U)
#define PIN15_PD_POS 30
#define PIN15_PD_RST 0x0U
#define PIN14_PU_BIT ((uint32_t)0x20000000U)
#define PIN14_PU_POS 29
#define PIN14_PU_RST 0x0U
#define PIN14_PD_BIT ((uint32_t)0x10000000U)
#define PIN14_PD_POS 28
#define PIN14_PD_RST 0x0U
#define PIN13_PU_BIT ((uint32_t)0x08000000U)
#define PIN13_PU_POS 27
#define PIN13_PU_RST 0x0U
#define PIN13_PD_BIT ((uint32_t)0x04000000U)
#define PIN13_PD_POS 26
#define PIN13_PD_RST 0x0U
#define PIN12_PU_BIT ((uint32_t)0x02000000U)
#define PIN12_PU_POS 25
#define PIN12_PU_RST 0x0U
#define PIN12_PD_BIT ((uint32_t)0x01000000U)
#define PIN12_PD_POS 24
#define PIN12_PD_RST 0x0U
#define PIN11_PU_BIT ((uint32_t)0x00800000U)
#define PIN11_PU_POS 23
#define PIN11_PU_RST 0x0U
#define PIN11_PD_BIT ((uint32_t)0x00400000U)
#define PIN11_PD_POS 22
#define PIN11_PD_RST 0x0U
#define PIN10_PU_BIT ((uint32_t)0x00200000U)
#define PIN10_PU_POS 21
#define PIN10_PU_RST 0x0U
#define PIN10_PD_BIT ((uint32_t)0x00100000U)
#define PIN10_PD_POS 20
#define PIN10_PD_RST 0x0U
#define PIN9_PU_BIT ((uint32_t)0x00080000U)
#define PIN9_PU_POS 19
#define PIN9_PU_RST 0x0U
#define PIN9_PD_BIT ((uint32_t)0x00040000U)
#define PIN9_PD_POS 18
#define PIN9_PD_RST 0x0U
#define PIN8_PU_BIT ((uint32_t)0x00020000U)
#define PIN8_PU_POS 17
#define PIN8_PU_RST 0x0U
#define PIN8_PD_BIT ((uint32_t)0x00010000U)
#define PIN8_PD_POS 16
#define PIN8_PD_RST 0x0U
#define PIN7_PU_BIT ((uint32_t)0x00008000U)
#define PIN7_PU_POS 15
#define PIN7_PU_RST 0x0U
#define PIN7_PD_BIT ((uint32_t)0x00004000U)
#define PIN7_PD_POS 14
#define PIN7_PD_RST 0x0U
#define PIN6_PU_BIT ((uint32_t)0x00002000U)
#define PIN6_PU_POS 13
#define PIN6_PU_RST 0x0U
#define PIN6_PD_BIT ((uint32_t)0x00001000U)
#define PIN6_PD_POS 12
#define PIN6_PD_RST 0x0U
#define PIN5_PU_BIT ((uint32_t)0x00000800U)
#define PIN5_PU_POS 11
#define PIN5_PU_RST 0x0U
#define PIN5_PD_BIT ((uint32_t)0x00000400U)
#define PIN5_PD_POS 10
#define PIN5_PD_RST 0x0U
#define PIN4_PU_BIT ((uint32_t)0x00000200U)
#define PIN4_PU_POS 9
#define PIN4_PU_RST 0x0U
#define PIN4_PD_BIT ((uint32_t)0x00000100U)
#define PIN4_PD_POS 8
#define PIN4_PD_RST 0x0U
#define PIN3_PU_BIT ((uint32_t)0x00000080U)
#define PIN3_PU_POS 7
#define PIN3_PU_RST 0x0U
#define PIN3_PD_BIT ((uint32_t)0x00000040U)
#define PIN3_PD_POS 6
#define PIN3_PD_RST 0x0U
#define PIN2_PU_BIT ((uint32_t)0x00000020U)
#define PIN2_PU_POS 5
#define PIN2_PU_RST 0x0U
#define PIN2_PD_BIT ((uint32_t)0x00000010U)
#define PIN2_PD_POS 4
#define PIN2_PD_RST 0x0U
#define PIN1_PU_BIT ((uint32_t)0x00000008U)
#define PIN1_PU_POS 3
#define PIN1_PU_RST 0x0U
#define PIN1_PD_BIT ((uint32_t)0x00000004U)
#define PIN1_PD_POS 2
#define PIN1_PD_RST 0x0U
#define PIN0_PU_BIT ((uint32_t)0x00000002U)
#define PIN0_PU_POS 1
#define PIN0_PU_RST 0x0U
#define PIN0_PD_BIT ((uint32_t)0x00000001U)
#define PIN0_PD_POS 0
#define PIN0_PD_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_pectrl1_get(void)
{
    return nw_read32(CPRAO_AON_PECTRL1_ADDR);
}

__NW_REG_INLINE void cprao_aon_pectrl1_set(uint32_t value)
{
    nw_write32(CPRAO_AON_PECTRL1_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_pectrl1_pack(uint8_t pin15_pu, uint8_t pin15_pd, uint8_t pin14_pu, uint8_t pin14_pd, uint8_t pin13_pu, uint8_t pin13_pd, uint8_t pin12_pu, uint8_t pin12_pd, uint8_t pin11_pu, uint8_t pin11_pd, uint8_t pin10_pu, uint8_t pin10_pd, uint8_t pin9_pu, uint8_t pin9_pd, uint8_t pin8_pu, uint8_t pin8_pd, uint8_t pin7_pu, uint8_t pin7_pd, uint8_t pin6_pu, uint8_t pin6_pd, uint8_t pin5_pu, uint8_t pin5_pd, uint8_t pin4_pu, uint8_t pin4_pd, uint8_t pin3_pu, uint8_t pin3_pd, uint8_t pin2_pu, uint8_t pin2_pd, uint8_t pin1_pu, uint8_t pin1_pd, uint8_t pin0_pu, uint8_t pin0_pd)
{
    nw_write32(CPRAO_AON_PECTRL1_ADDR, ((uint32_t)pin15_pu << 31)
        | ((uint32_t)pin15_pd << 30)
        | ((uint32_t)pin14_pu << 29)
        | ((uint32_t)pin14_pd << 28)
        | ((uint32_t)pin13_pu << 27)
        | ((uint32_t)pin13_pd << 26)
        | ((uint32_t)pin12_pu << 25)
        | ((uint32_t)pin12_pd << 24)
        | ((uint32_t)pin11_pu << 23)
        | ((uint32_t)pin11_pd << 22)
        | ((uint32_t)pin10_pu << 21)
        | ((uint32_t)pin10_pd << 20)
        | ((uint32_t)pin9_pu << 19)
        | ((uint32_t)pin9_pd << 18)
        | ((uint32_t)pin8_pu << 17)
        | ((uint32_t)pin8_pd << 16)
        | ((uint32_t)pin7_pu << 15)
        | ((uint32_t)pin7_pd << 14)
        | ((uint32_t)pin6_pu << 13)
        | ((uint32_t)pin6_pd << 12)
        | ((uint32_t)pin5_pu << 11)
        | ((uint32_t)pin5_pd << 10)
        | ((uint32_t)pin4_pu << 9)
        | ((uint32_t)pin4_pd << 8)
        | ((uint32_t)pin3_pu << 7)
        | ((uint32_t)pin3_pd << 6)
        | ((uint32_t)pin2_pu << 5)
        | ((uint32_t)pin2_pd << 4)
        | ((uint32_t)pin1_pu << 3)
        | ((uint32_t)pin1_pd << 2)
        | ((uint32_t)pin0_pu << 1)
        | ((uint32_t)pin0_pd << 0));
}

__NW_REG_INLINE void cprao_aon_pectrl1_unpack(uint8_t *pin15_pu, uint8_t *pin15_pd, uint8_t *pin14_pu, uint8_t *pin14_pd, uint8_t *pin13_pu, uint8_t *pin13_pd, uint8_t *pin12_pu, uint8_t *pin12_pd, uint8_t *pin11_pu, uint8_t *pin11_pd, uint8_t *pin10_pu, uint8_t *pin10_pd, uint8_t *pin9_pu, uint8_t *pin9_pd, uint8_t *pin8_pu, uint8_t *pin8_pd, uint8_t *pin7_pu, uint8_t *pin7_pd, uint8_t *pin6_pu, uint8_t *pin6_pd, uint8_t *pin5_pu, uint8_t *pin5_pd, uint8_t *pin4_pu, uint8_t *pin4_pd, uint8_t *pin3_pu, uint8_t *pin3_pd, uint8_t *pin2_pu, uint8_t *pin2_pd, uint8_t *pin1_pu, uint8_t *pin1_pd, uint8_t *pin0_pu, uint8_t *pin0_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    *pin15_pu = (uint8_t)((local_val & 0x80000000U) >> 31);
    *pin15_pd = (uint8_t)((local_val & 0x40000000U) >> 30);
    *pin14_pu = (uint8_t)((local_val & 0x20000000U) >> 29);
    *pin14_pd = (uint8_t)((local_val & 0x10000000U) >> 28);
    *pin13_pu = (uint8_t)((local_val & 0x08000000U) >> 27);
    *pin13_pd = (uint8_t)((local_val & 0x04000000U) >> 26);
    *pin12_pu = (uint8_t)((local_val & 0x02000000U) >> 25);
    *pin12_pd = (uint8_t)((local_val & 0x01000000U) >> 24);
    *pin11_pu = (uint8_t)((local_val & 0x00800000U) >> 23);
    *pin11_pd = (uint8_t)((local_val & 0x00400000U) >> 22);
    *pin10_pu = (uint8_t)((local_val & 0x00200000U) >> 21);
    *pin10_pd = (uint8_t)((local_val & 0x00100000U) >> 20);
    *pin9_pu = (uint8_t)((local_val & 0x00080000U) >> 19);
    *pin9_pd = (uint8_t)((local_val & 0x00040000U) >> 18);
    *pin8_pu = (uint8_t)((local_val & 0x00020000U) >> 17);
    *pin8_pd = (uint8_t)((local_val & 0x00010000U) >> 16);
    *pin7_pu = (uint8_t)((local_val & 0x00008000U) >> 15);
    *pin7_pd = (uint8_t)((local_val & 0x00004000U) >> 14);
    *pin6_pu = (uint8_t)((local_val & 0x00002000U) >> 13);
    *pin6_pd = (uint8_t)((local_val & 0x00001000U) >> 12);
    *pin5_pu = (uint8_t)((local_val & 0x00000800U) >> 11);
    *pin5_pd = (uint8_t)((local_val & 0x00000400U) >> 10);
    *pin4_pu = (uint8_t)((local_val & 0x00000200U) >> 9);
    *pin4_pd = (uint8_t)((local_val & 0x00000100U) >> 8);
    *pin3_pu = (uint8_t)((local_val & 0x00000080U) >> 7);
    *pin3_pd = (uint8_t)((local_val & 0x00000040U) >> 6);
    *pin2_pu = (uint8_t)((local_val & 0x00000020U) >> 5);
    *pin2_pd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *pin1_pu = (uint8_t)((local_val & 0x00000008U) >> 3);
    *pin1_pd = (uint8_t)((local_val & 0x00000004U) >> 2);
    *pin0_pu = (uint8_t)((local_val & 0x00000002U) >> 1);
    *pin0_pd = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin15_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin15_pu__setf(uint8_t pin15_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x80000000U;
    local_val |= (uint32_t)pin15_pu << 31;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin15_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x40000000U) >> 30);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin15_pd__setf(uint8_t pin15_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x40000000U;
    local_val |= (uint32_t)pin15_pd << 30;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin14_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x20000000U) >> 29);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin14_pu__setf(uint8_t pin14_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x20000000U;
    local_val |= (uint32_t)pin14_pu << 29;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin14_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x10000000U) >> 28);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin14_pd__setf(uint8_t pin14_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x10000000U;
    local_val |= (uint32_t)pin14_pd << 28;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin13_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x08000000U) >> 27);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin13_pu__setf(uint8_t pin13_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x08000000U;
    local_val |= (uint32_t)pin13_pu << 27;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin13_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x04000000U) >> 26);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin13_pd__setf(uint8_t pin13_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x04000000U;
    local_val |= (uint32_t)pin13_pd << 26;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin12_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x02000000U) >> 25);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin12_pu__setf(uint8_t pin12_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x02000000U;
    local_val |= (uint32_t)pin12_pu << 25;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin12_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x01000000U) >> 24);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin12_pd__setf(uint8_t pin12_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x01000000U;
    local_val |= (uint32_t)pin12_pd << 24;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin11_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00800000U) >> 23);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin11_pu__setf(uint8_t pin11_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00800000U;
    local_val |= (uint32_t)pin11_pu << 23;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin11_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00400000U) >> 22);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin11_pd__setf(uint8_t pin11_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00400000U;
    local_val |= (uint32_t)pin11_pd << 22;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin10_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00200000U) >> 21);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin10_pu__setf(uint8_t pin10_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00200000U;
    local_val |= (uint32_t)pin10_pu << 21;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin10_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00100000U) >> 20);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin10_pd__setf(uint8_t pin10_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00100000U;
    local_val |= (uint32_t)pin10_pd << 20;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin9_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00080000U) >> 19);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin9_pu__setf(uint8_t pin9_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00080000U;
    local_val |= (uint32_t)pin9_pu << 19;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin9_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00040000U) >> 18);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin9_pd__setf(uint8_t pin9_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00040000U;
    local_val |= (uint32_t)pin9_pd << 18;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin8_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00020000U) >> 17);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin8_pu__setf(uint8_t pin8_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00020000U;
    local_val |= (uint32_t)pin8_pu << 17;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin8_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00010000U) >> 16);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin8_pd__setf(uint8_t pin8_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00010000U;
    local_val |= (uint32_t)pin8_pd << 16;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin7_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00008000U) >> 15);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin7_pu__setf(uint8_t pin7_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00008000U;
    local_val |= (uint32_t)pin7_pu << 15;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin7_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin7_pd__setf(uint8_t pin7_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)pin7_pd << 14;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin6_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin6_pu__setf(uint8_t pin6_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)pin6_pu << 13;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin6_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin6_pd__setf(uint8_t pin6_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)pin6_pd << 12;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin5_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin5_pu__setf(uint8_t pin5_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)pin5_pu << 11;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin5_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin5_pd__setf(uint8_t pin5_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)pin5_pd << 10;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin4_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin4_pu__setf(uint8_t pin4_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)pin4_pu << 9;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin4_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin4_pd__setf(uint8_t pin4_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)pin4_pd << 8;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin3_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin3_pu__setf(uint8_t pin3_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)pin3_pu << 7;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin3_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin3_pd__setf(uint8_t pin3_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)pin3_pd << 6;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin2_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin2_pu__setf(uint8_t pin2_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)pin2_pu << 5;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin2_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin2_pd__setf(uint8_t pin2_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)pin2_pd << 4;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin1_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin1_pu__setf(uint8_t pin1_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)pin1_pu << 3;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin1_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin1_pd__setf(uint8_t pin1_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)pin1_pd << 2;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin0_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin0_pu__setf(uint8_t pin0_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)pin0_pu << 1;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl1__pin0_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_pectrl1__pin0_pd__setf(uint8_t pin0_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL1_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)pin0_pd << 0;
    nw_write32(CPRAO_AON_PECTRL1_ADDR, local_val);
}

/* CPRAO_AON_PECTRL2: Pull resistors of pins 16 to 31: pin P has pinP_pu (pull-up enable) at bit 2(P-16)+1 and pinP_pd (pull-down enable) at bit 2(P-16) */
#define CPRAO_AON_PECTRL2_OFFSET 0x00000038U
#define CPRAO_AON_PECTRL2_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_PECTRL2_OFFSET)
#define CPRAO_AON_PECTRL2_REG NW_REG32(CPRAO_AON_PECTRL2_ADDR)
#define PIN31_PU_BIT ((uint32_t)0x80000000U)
#define PIN31_PU_POS 31
#define PIN31_PU_RST 0x0U
#define PIN31_PD_BIT ((uint32_t)0x40000000U)
#define PIN31_PD_POS 30
#define PIN31_PD_RST 0x0U
#define PIN30_PU_BIT ((uint32_t)0x20000000U)
#define PIN30_PU_POS 29
#define PIN30_PU_RST 0x0U
#define PIN30_PD_BIT ((uint32_t)0x10000000U)
#define PIN30_PD_POS 28
#define PIN30_PD_RST 0x0U
#define PIN29_PU_BIT ((uint32_t)0x08000000U)
#define PIN29_PU_POS 27
#define PIN29_PU_RST 0x0U
#define PIN29_PD_BIT ((uint32_t)0x04000000U)
#define PIN29_PD_POS 26
#define PIN29_PD_RST 0x0U
#define PIN28_PU_BIT ((uint32_t)0x02000000U)
#define PIN28_PU_POS 25
#define PIN28_PU_RST 0x0U
#define PIN28_PD_BIT ((uint32_t)0x01000000U)
#define PIN28_PD_POS 24
#define PIN28_PD_RST 0x0U
#define PIN27_PU_BIT ((uint32_t)0x00800000U)
#define PIN27_PU_POS 23
#define PIN27_PU_RST 0x0U
#define PIN27_PD_BIT ((uint32_t)0x00400000U)
#define PIN27_PD_POS 22
#define PIN27_PD_RST 0x0U
#define PIN26_PU_BIT ((uint32_t)0x00200000U)
#define PIN26_PU_POS 21
#define PIN26_PU_RST 0x0U
#define PIN26_PD_BIT ((uint32_t)0x00100000U)
#define PIN26_PD_POS 20
#define PIN26_PD_RST 0x0U
#define PIN25_PU_BIT ((uint32_t)0x00080000U)
#define PIN25_PU_POS 19
#define PIN25_PU_RST 0x0U
#define PIN25_PD_BIT ((uint32_t)0x00040000U)
#define PIN25_PD_POS 18
#define PIN25_PD_RST 0x0U
#define PIN24_PU_BIT ((uint32_t)0x00020000U)
#define PIN24_PU_POS 17
#define PIN24_PU_RST 0x0U
#define PIN24_PD_BIT ((uint32_t)0x00010000U)
#define PIN24_PD_POS 16
#define PIN24_PD_RST 0x0U
#define PIN23_PU_BIT ((uint32_t)0x00008000U)
#define PIN23_PU_POS 15
#define PIN23_PU_RST 0x0U
#define PIN23_PD_BIT ((uint32_t)0x00004000U)
#define PIN23_PD_POS 14
#define PIN23_PD_RST 0x0U
#define PIN22_PU_BIT ((uint32_t)0x00002000U)
#define PIN22_PU_POS 13
#define PIN22_PU_RST 0x0U
#define PIN22_PD_BIT ((uint32_t)0x00001000U)
#define PIN22_PD_POS 12
#define PIN22_PD_RST 0x0U
#define PIN21_PU_BIT ((uint32_t)0x00000800U)
#define PIN21_PU_POS 11
#define PIN21_PU_RST 0x0U
#define PIN21_PD_BIT ((uint32_t)0x00000400U)
#define PIN21_PD_POS 10
#define PIN21_PD_RST 0x0U
#define PIN20_PU_BIT ((uint32_t)0x00000200U)
#define PIN20_PU_POS 9
#define PIN20_PU_RST 0x0U
#define PIN20_PD_BIT ((uint32_t)0x00000100U)
#define PIN20_PD_POS 8
#define PIN20_PD_RST 0x0U
#define PIN19_PU_BIT ((uint32_t)0x00000080U)
#define PIN19_PU_POS 7
#define PIN19_PU_RST 0x0U
#define PIN19_PD_BIT ((uint32_t)0x00000040U)
#define PIN19_PD_POS 6
#define PIN19_PD_RST 0x0U
#define PIN18_PU_BIT ((uint32_t)0x00000020U)
#define PIN18_PU_POS 5
#define PIN18_PU_RST 0x0U
#define PIN18_PD_BIT ((uint32_t)0x00000010U)
#define PIN18_PD_POS 4
#define PIN18_PD_RST 0x0U
#define PIN17_PU_BIT ((uint32_t)0x00000008U)
#define PIN17_PU_POS 3
#define PIN17_PU_RST 0x0U
#define PIN17_PD_BIT ((uint32_t)0x00000004U)
#define PIN17_PD_POS 2
#define PIN17_PD_RST 0x0U
#define PIN16_PU_BIT ((uint32_t)0x00000002U)
#define PIN16_PU_POS 1
#define PIN16_PU_RST 0x0U
#define PIN16_PD_BIT ((uint32_t)0x00000001U)
#define PIN16_PD_POS 0
#define PIN16_PD_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_pectrl2_get(void)
{
    return nw_read32(CPRAO_AON_PECTRL2_ADDR);
}

__NW_REG_INLINE void cprao_aon_pectrl2_set(uint32_t value)
{
    nw_write32(CPRAO_AON_PECTRL2_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_pectrl2_pack(uint8_t pin31_pu, uint8_t pin31_pd, uint8_t pin30_pu, uint8_t pin30_pd, uint8_t pin29_pu, uint8_t pin29_pd, uint8_t pin28_pu, uint8_t pin28_pd, uint8_t pin27_pu, uint8_t pin27_pd, uint8_t pin26_pu, uint8_t pin26_pd, uint8_t pin25_pu, uint8_t pin25_pd, uint8_t pin24_pu, uint8_t pin24_pd, uint8_t pin23_pu, uint8_t pin23_pd, uint8_t pin22_pu, uint8_t pin22_pd, uint8_t pin21_pu, uint8_t pin21_pd, uint8_t pin20_pu, uint8_t pin20_pd, uint8_t pin19_pu, uint8_t pin19_pd, uint8_t pin18_pu, uint8_t pin18_pd, uint8_t pin17_pu, uint8_t pin17_pd, uint8_t pin16_pu, uint8_t pin16_pd)
{
    nw_write32(CPRAO_AON_PECTRL2_ADDR, ((uint32_t)pin31_pu << 31)
        | ((uint32_t)pin31_pd << 30)
        | ((uint32_t)pin30_pu << 29)
        | ((uint32_t)pin30_pd << 28)
        | ((uint32_t)pin29_pu << 27)
        | ((uint32_t)pin29_pd << 26)
        | ((uint32_t)pin28_pu << 25)
        | ((uint32_t)pin28_pd << 24)
        | ((uint32_t)pin27_pu << 23)
        | ((uint32_t)pin27_pd << 22)
        | ((uint32_t)pin26_pu << 21)
        | ((uint32_t)pin26_pd << 20)
        | ((uint32_t)pin25_pu << 19)
        | ((uint32_t)pin25_pd << 18)
        | ((uint32_t)pin24_pu << 17)
        | ((uint32_t)pin24_pd << 16)
        | ((uint32_t)pin23_pu << 15)
        | ((uint32_t)pin23_pd << 14)
        | ((uint32_t)pin22_pu << 13)
        | ((uint32_t)pin22_pd << 12)
        | ((uint32_t)pin21_pu << 11)
        | ((uint32_t)pin21_pd << 10)
        | ((uint32_t)pin20_pu << 9)
        | ((uint32_t)pin20_pd << 8)
        | ((uint32_t)pin19_pu << 7)
        | ((uint32_t)pin19_pd << 6)
        | ((uint32_t)pin18_pu << 5)
        | ((uint32_t)pin18_pd << 4)
        | ((uint32_t)pin17_pu << 3)
        | ((uint32_t)pin17_pd << 2)
        | ((uint32_t)pin16_pu << 1)
        | ((uint32_t)pin16_pd << 0));
}

__NW_REG_INLINE void cprao_aon_pectrl2_unpack(uint8_t *pin31_pu, uint8_t *pin31_pd, uint8_t *pin30_pu, uint8_t *pin30_pd, uint8_t *pin29_pu, uint8_t *pin29_pd, uint8_t *pin28_pu, uint8_t *pin28_pd, uint8_t *pin27_pu, uint8_t *pin27_pd, uint8_t *pin26_pu, uint8_t *pin26_pd, uint8_t *pin25_pu, uint8_t *pin25_pd, uint8_t *pin24_pu, uint8_t *pin24_pd, uint8_t *pin23_pu, uint8_t *pin23_pd, uint8_t *pin22_pu, uint8_t *pin22_pd, uint8_t *pin21_pu, uint8_t *pin21_pd, uint8_t *pin20_pu, uint8_t *pin20_pd, uint8_t *pin19_pu, uint8_t *pin19_pd, uint8_t *pin18_pu, uint8_t *pin18_pd, uint8_t *pin17_pu, uint8_t *pin17_pd, uint8_t *pin16_pu, uint8_t *pin16_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    *pin31_pu = (uint8_t)((local_val & 0x80000000U) >> 31);
    *pin31_pd = (uint8_t)((local_val & 0x40000000U) >> 30);
    *pin30_pu = (uint8_t)((local_val & 0x20000000U) >> 29);
    *pin30_pd = (uint8_t)((local_val & 0x10000000U) >> 28);
    *pin29_pu = (uint8_t)((local_val & 0x08000000U) >> 27);
    *pin29_pd = (uint8_t)((local_val & 0x04000000U) >> 26);
    *pin28_pu = (uint8_t)((local_val & 0x02000000U) >> 25);
    *pin28_pd = (uint8_t)((local_val & 0x01000000U) >> 24);
    *pin27_pu = (uint8_t)((local_val & 0x00800000U) >> 23);
    *pin27_pd = (uint8_t)((local_val & 0x00400000U) >> 22);
    *pin26_pu = (uint8_t)((local_val & 0x00200000U) >> 21);
    *pin26_pd = (uint8_t)((local_val & 0x00100000U) >> 20);
    *pin25_pu = (uint8_t)((local_val & 0x00080000U) >> 19);
    *pin25_pd = (uint8_t)((local_val & 0x00040000U) >> 18);
    *pin24_pu = (uint8_t)((local_val & 0x00020000U) >> 17);
    *pin24_pd = (uint8_t)((local_val & 0x00010000U) >> 16);
    *pin23_pu = (uint8_t)((local_val & 0x00008000U) >> 15);
    *pin23_pd = (uint8_t)((local_val & 0x00004000U) >> 14);
    *pin22_pu = (uint8_t)((local_val & 0x00002000U) >> 13);
    *pin22_pd = (uint8_t)((local_val & 0x00001000U) >> 12);
    *pin21_pu = (uint8_t)((local_val & 0x00000800U) >> 11);
    *pin21_pd = (uint8_t)((local_val & 0x00000400U) >> 10);
    *pin20_pu = (uint8_t)((local_val & 0x00000200U) >> 9);
    *pin20_pd = (uint8_t)((local_val & 0x00000100U) >> 8);
    *pin19_pu = (uint8_t)((local_val & 0x00000080U) >> 7);
    *pin19_pd = (uint8_t)((local_val & 0x00000040U) >> 6);
    *pin18_pu = (uint8_t)((local_val & 0x00000020U) >> 5);
    *pin18_pd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *pin17_pu = (uint8_t)((local_val & 0x00000008U) >> 3);
    *pin17_pd = (uint8_t)((local_val & 0x00000004U) >> 2);
    *pin16_pu = (uint8_t)((local_val & 0x00000002U) >> 1);
    *pin16_pd = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin31_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin31_pu__setf(uint8_t pin31_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x80000000U;
    local_val |= (uint32_t)pin31_pu << 31;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin31_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x40000000U) >> 30);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin31_pd__setf(uint8_t pin31_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x40000000U;
    local_val |= (uint32_t)pin31_pd << 30;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin30_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x20000000U) >> 29);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin30_pu__setf(uint8_t pin30_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x20000000U;
    local_val |= (uint32_t)pin30_pu << 29;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin30_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x10000000U) >> 28);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin30_pd__setf(uint8_t pin30_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x10000000U;
    local_val |= (uint32_t)pin30_pd << 28;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin29_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x08000000U) >> 27);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin29_pu__setf(uint8_t pin29_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x08000000U;
    local_val |= (uint32_t)pin29_pu << 27;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin29_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x04000000U) >> 26);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin29_pd__setf(uint8_t pin29_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x04000000U;
    local_val |= (uint32_t)pin29_pd << 26;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin28_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x02000000U) >> 25);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin28_pu__setf(uint8_t pin28_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x02000000U;
    local_val |= (uint32_t)pin28_pu << 25;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin28_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x01000000U) >> 24);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin28_pd__setf(uint8_t pin28_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x01000000U;
    local_val |= (uint32_t)pin28_pd << 24;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin27_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00800000U) >> 23);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin27_pu__setf(uint8_t pin27_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00800000U;
    local_val |= (uint32_t)pin27_pu << 23;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin27_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00400000U) >> 22);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin27_pd__setf(uint8_t pin27_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00400000U;
    local_val |= (uint32_t)pin27_pd << 22;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin26_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00200000U) >> 21);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin26_pu__setf(uint8_t pin26_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00200000U;
    local_val |= (uint32_t)pin26_pu << 21;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin26_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00100000U) >> 20);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin26_pd__setf(uint8_t pin26_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00100000U;
    local_val |= (uint32_t)pin26_pd << 20;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin25_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00080000U) >> 19);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin25_pu__setf(uint8_t pin25_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00080000U;
    local_val |= (uint32_t)pin25_pu << 19;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin25_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00040000U) >> 18);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin25_pd__setf(uint8_t pin25_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00040000U;
    local_val |= (uint32_t)pin25_pd << 18;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin24_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00020000U) >> 17);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin24_pu__setf(uint8_t pin24_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00020000U;
    local_val |= (uint32_t)pin24_pu << 17;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin24_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00010000U) >> 16);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin24_pd__setf(uint8_t pin24_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00010000U;
    local_val |= (uint32_t)pin24_pd << 16;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin23_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00008000U) >> 15);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin23_pu__setf(uint8_t pin23_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00008000U;
    local_val |= (uint32_t)pin23_pu << 15;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin23_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin23_pd__setf(uint8_t pin23_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)pin23_pd << 14;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin22_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin22_pu__setf(uint8_t pin22_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)pin22_pu << 13;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin22_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin22_pd__setf(uint8_t pin22_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)pin22_pd << 12;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin21_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin21_pu__setf(uint8_t pin21_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)pin21_pu << 11;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin21_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin21_pd__setf(uint8_t pin21_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)pin21_pd << 10;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin20_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin20_pu__setf(uint8_t pin20_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)pin20_pu << 9;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin20_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin20_pd__setf(uint8_t pin20_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)pin20_pd << 8;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin19_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin19_pu__setf(uint8_t pin19_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)pin19_pu << 7;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin19_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin19_pd__setf(uint8_t pin19_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)pin19_pd << 6;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin18_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin18_pu__setf(uint8_t pin18_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)pin18_pu << 5;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin18_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin18_pd__setf(uint8_t pin18_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)pin18_pd << 4;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin17_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin17_pu__setf(uint8_t pin17_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)pin17_pu << 3;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin17_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin17_pd__setf(uint8_t pin17_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)pin17_pd << 2;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin16_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin16_pu__setf(uint8_t pin16_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)pin16_pu << 1;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_pectrl2__pin16_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_pectrl2__pin16_pd__setf(uint8_t pin16_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PECTRL2_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)pin16_pd << 0;
    nw_write32(CPRAO_AON_PECTRL2_ADDR, local_val);
}

/* CPRAO_AON_PUCTRL1: Pull control bits 3:0 and pull resistors of pins 32 to 39: pin P has pinP_pu (pull-up enable) at bit 2(P-32)+5 and pinP_pd (pull-down enable) at bit 2(P-32)+4 */
#define CPRAO_AON_PUCTRL1_OFFSET 0x0000003CU
#define CPRAO_AON_PUCTRL1_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_PUCTRL1_OFFSET)
#define CPRAO_AON_PUCTRL1_REG NW_REG32(CPRAO_AON_PUCTRL1_ADDR)
#define PIN39_PU_BIT ((uint32_t)0x00080000U)
#define PIN39_PU_POS 19
#define PIN39_PU_RST 0x0U
#define PIN39_PD_BIT ((uint32_t)0x00040000U)
#define PIN39_PD_POS 18
#define PIN39_PD_RST 0x0U
#define PIN38_PU_BIT ((uint32_t)0x00020000U)
#define PIN38_PU_POS 17
#define PIN38_PU_RST 0x0U
#define PIN38_PD_BIT ((uint32_t)0x00010000U)
#define PIN38_PD_POS 16
#define PIN38_PD_RST 0x0U
#define PIN37_PU_BIT ((uint32_t)0x00008000U)
#define PIN37_PU_POS 15
#define PIN37_PU_RST 0x0U
#define PIN37_PD_BIT ((uint32_t)0x00004000U)
#define PIN37_PD_POS 14
#define PIN37_PD_RST 0x0U
#define PIN36_PU_BIT ((uint32_t)0x00002000U)
#define PIN36_PU_POS 13
#define PIN36_PU_RST 0x0U
#define PIN36_PD_BIT ((uint32_t)0x00001000U)
#define PIN36_PD_POS 12
#define PIN36_PD_RST 0x0U
#define PIN35_PU_BIT ((uint32_t)0x00000800U)
#define PIN35_PU_POS 11
#define PIN35_PU_RST 0x0U
#define PIN35_PD_BIT ((uint32_t)0x00000400U)
#define PIN35_PD_POS 10
#define PIN35_PD_RST 0x0U
#define PIN34_PU_BIT ((uint32_t)0x00000200U)
#define PIN34_PU_POS 9
#define PIN34_PU_RST 0x0U
#define PIN34_PD_BIT ((uint32_t)0x00000100U)
#define PIN34_PD_POS 8
#define PIN34_PD_RST 0x0U
#define PIN33_PU_BIT ((uint32_t)0x00000080U)
#define PIN33_PU_POS 7
#define PIN33_PU_RST 0x0U
#define PIN33_PD_BIT ((uint32_t)0x00000040U)
#define PIN33_PD_POS 6
#define PIN33_PD_RST 0x0U
#define PIN32_PU_BIT ((uint32_t)0x00000020U)
#define PIN32_PU_POS 5
#define PIN32_PU_RST 0x0U
#define PIN32_PD_BIT ((uint32_t)0x00000010U)
#define PIN32_PD_POS 4
#define PIN32_PD_RST 0x0U
#define PUCTRL_1_MASK ((uint32_t)0x0000000FU)
#define PUCTRL_1_LSB 0
#define PUCTRL_1_WIDTH ((uint32_t)0x00000004U)
#define PUCTRL_1_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_puctrl1_get(void)
{
    return nw_read32(CPRAO_AON_PUCTRL1_ADDR);
}

__NW_REG_INLINE void cprao_aon_puctrl1_set(uint32_t value)
{
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_puctrl1_pack(uint8_t pin39_pu, uint8_t pin39_pd, uint8_t pin38_pu, uint8_t pin38_pd, uint8_t pin37_pu, uint8_t pin37_pd, uint8_t pin36_pu, uint8_t pin36_pd, uint8_t pin35_pu, uint8_t pin35_pd, uint8_t pin34_pu, uint8_t pin34_pd, uint8_t pin33_pu, uint8_t pin33_pd, uint8_t pin32_pu, uint8_t pin32_pd, uint8_t puctrl_1)
{
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, ((uint32_t)pin39_pu << 19)
        | ((uint32_t)pin39_pd << 18)
        | ((uint32_t)pin38_pu << 17)
        | ((uint32_t)pin38_pd << 16)
        | ((uint32_t)pin37_pu << 15)
        | ((uint32_t)pin37_pd << 14)
        | ((uint32_t)pin36_pu << 13)
        | ((uint32_t)pin36_pd << 12)
        | ((uint32_t)pin35_pu << 11)
        | ((uint32_t)pin35_pd << 10)
        | ((uint32_t)pin34_pu << 9)
        | ((uint32_t)pin34_pd << 8)
        | ((uint32_t)pin33_pu << 7)
        | ((uint32_t)pin33_pd << 6)
        | ((uint32_t)pin32_pu << 5)
        | ((uint32_t)pin32_pd << 4)
        | ((uint32_t)puctrl_1 << 0));
}

__NW_REG_INLINE void cprao_aon_puctrl1_unpack(uint8_t *pin39_pu, uint8_t *pin39_pd, uint8_t *pin38_pu, uint8_t *pin38_pd, uint8_t *pin37_pu, uint8_t *pin37_pd, uint8_t *pin36_pu, uint8_t *pin36_pd, uint8_t *pin35_pu, uint8_t *pin35_pd, uint8_t *pin34_pu, uint8_t *pin34_pd, uint8_t *pin33_pu, uint8_t *pin33_pd, uint8_t *pin32_pu, uint8_t *pin32_pd, uint8_t *puctrl_1)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    *pin39_pu = (uint8_t)((local_val & 0x00080000U) >> 19);
    *pin39_pd = (uint8_t)((local_val & 0x00040000U) >> 18);
    *pin38_pu = (uint8_t)((local_val & 0x00020000U) >> 17);
    *pin38_pd = (uint8_t)((local_val & 0x00010000U) >> 16);
    *pin37_pu = (uint8_t)((local_val & 0x00008000U) >> 15);
    *pin37_pd = (uint8_t)((local_val & 0x00004000U) >> 14);
    *pin36_pu = (uint8_t)((local_val & 0x00002000U) >> 13);
    *pin36_pd = (uint8_t)((local_val & 0x00001000U) >> 12);
    *pin35_pu = (uint8_t)((local_val & 0x00000800U) >> 11);
    *pin35_pd = (uint8_t)((local_val & 0x00000400U) >> 10);
    *pin34_pu = (uint8_t)((local_val & 0x00000200U) >> 9);
    *pin34_pd = (uint8_t)((local_val & 0x00000100U) >> 8);
    *pin33_pu = (uint8_t)((local_val & 0x00000080U) >> 7);
    *pin33_pd = (uint8_t)((local_val & 0x00000040U) >> 6);
    *pin32_pu = (uint8_t)((local_val & 0x00000020U) >> 5);
    *pin32_pd = (uint8_t)((local_val & 0x00000010U) >> 4);
    *puctrl_1 = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin39_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00080000U) >> 19);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin39_pu__setf(uint8_t pin39_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00080000U;
    local_val |= (uint32_t)pin39_pu << 19;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin39_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00040000U) >> 18);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin39_pd__setf(uint8_t pin39_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00040000U;
    local_val |= (uint32_t)pin39_pd << 18;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin38_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00020000U) >> 17);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin38_pu__setf(uint8_t pin38_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00020000U;
    local_val |= (uint32_t)pin38_pu << 17;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin38_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00010000U) >> 16);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin38_pd__setf(uint8_t pin38_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00010000U;
    local_val |= (uint32_t)pin38_pd << 16;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin37_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00008000U) >> 15);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin37_pu__setf(uint8_t pin37_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00008000U;
    local_val |= (uint32_t)pin37_pu << 15;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin37_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin37_pd__setf(uint8_t pin37_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)pin37_pd << 14;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin36_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00002000U) >> 13);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin36_pu__setf(uint8_t pin36_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00002000U;
    local_val |= (uint32_t)pin36_pu << 13;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin36_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00001000U) >> 12);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin36_pd__setf(uint8_t pin36_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00001000U;
    local_val |= (uint32_t)pin36_pd << 12;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin35_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin35_pu__setf(uint8_t pin35_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)pin35_pu << 11;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin35_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin35_pd__setf(uint8_t pin35_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)pin35_pd << 10;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin34_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin34_pu__setf(uint8_t pin34_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)pin34_pu << 9;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin34_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin34_pd__setf(uint8_t pin34_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)pin34_pd << 8;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin33_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin33_pu__setf(uint8_t pin33_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)pin33_pu << 7;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin33_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin33_pd__setf(uint8_t pin33_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)pin33_pd << 6;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin32_pu__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin32_pu__setf(uint8_t pin32_pu)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)pin32_pu << 5;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__pin32_pd__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_puctrl1__pin32_pd__setf(uint8_t pin32_pd)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)pin32_pd << 4;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_puctrl1__puctrl_1__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void cprao_aon_puctrl1__puctrl_1__setf(uint8_t puctrl_1)
{
    uint32_t local_val = nw_read32(CPRAO_AON_PUCTRL1_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)puctrl_1 << 0;
    nw_write32(CPRAO_AON_PUCTRL1_ADDR, local_val);
}

/* CPRAO_AON_VDD_SWITCH_EN: Supply domain switches (1 = domain powered) */
#define CPRAO_AON_VDD_SWITCH_EN_OFFSET 0x00000040U
#define CPRAO_AON_VDD_SWITCH_EN_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_VDD_SWITCH_EN_OFFSET)
#define CPRAO_AON_VDD_SWITCH_EN_REG NW_REG32(CPRAO_AON_VDD_SWITCH_EN_ADDR)
#define VDDROM_EN_BIT ((uint32_t)0x00000010U)
#define VDDROM_EN_POS 4
#define VDDROM_EN_RST 0x0U
#define VDDRAM0_EN_BIT ((uint32_t)0x00000008U)
#define VDDRAM0_EN_POS 3
#define VDDRAM0_EN_RST 0x0U
#define VDDRAM1_EN_BIT ((uint32_t)0x00000004U)
#define VDDRAM1_EN_POS 2
#define VDDRAM1_EN_RST 0x0U
#define VDDLTRAM_EN_BIT ((uint32_t)0x00000002U)
#define VDDLTRAM_EN_POS 1
#define VDDLTRAM_EN_RST 0x0U
#define VDDMDM_EN_BIT ((uint32_t)0x00000001U)
#define VDDMDM_EN_POS 0
#define VDDMDM_EN_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_vdd_switch_en_get(void)
{
    return nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en_set(uint32_t value)
{
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en_pack(uint8_t vddrom_en, uint8_t vddram0_en, uint8_t vddram1_en, uint8_t vddltram_en, uint8_t vddmdm_en)
{
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, ((uint32_t)vddrom_en << 4)
        | ((uint32_t)vddram0_en << 3)
        | ((uint32_t)vddram1_en << 2)
        | ((uint32_t)vddltram_en << 1)
        | ((uint32_t)vddmdm_en << 0));
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en_unpack(uint8_t *vddrom_en, uint8_t *vddram0_en, uint8_t *vddram1_en, uint8_t *vddltram_en, uint8_t *vddmdm_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);

    *vddrom_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *vddram0_en = (uint8_t)((local_val & 0x00000008U) >> 3);
    *vddram1_en = (uint8_t)((local_val & 0x00000004U) >> 2);
    *vddltram_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *vddmdm_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_switch_en__vddrom_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en__vddrom_en__setf(uint8_t vddrom_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)vddrom_en << 4;
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_switch_en__vddram0_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en__vddram0_en__setf(uint8_t vddram0_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)vddram0_en << 3;
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_switch_en__vddram1_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en__vddram1_en__setf(uint8_t vddram1_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)vddram1_en << 2;
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_switch_en__vddltram_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en__vddltram_en__setf(uint8_t vddltram_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)vddltram_en << 1;
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_switch_en__vddmdm_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_vdd_switch_en__vddmdm_en__setf(uint8_t vddmdm_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_SWITCH_EN_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)vddmdm_en << 0;
    nw_write32(CPRAO_AON_VDD_SWITCH_EN_ADDR, local_val);
}

/* CPRAO_AON_VDD_ISO_EN: Supply domain isolation (1 = domain isolated) */
#define CPRAO_AON_VDD_ISO_EN_OFFSET 0x00000044U
#define CPRAO_AON_VDD_ISO_EN_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_VDD_ISO_EN_OFFSET)
#define CPRAO_AON_VDD_ISO_EN_REG NW_REG32(CPRAO_AON_VDD_ISO_EN_ADDR)
#define VDDROM_EN_BIT ((uint32_t)0x00000010U)
#define VDDROM_EN_POS 4
#define VDDROM_EN_RST 0x0U
#define VDDRAM0_EN_BIT ((uint32_t)0x00000008U)
#define VDDRAM0_EN_POS 3
#define VDDRAM0_EN_RST 0x0U
#define VDDRAM1_EN_BIT ((uint32_t)0x00000004U)
#define VDDRAM1_EN_POS 2
#define VDDRAM1_EN_RST 0x0U
#define VDDLTRAM_EN_BIT ((uint32_t)0x00000002U)
#define VDDLTRAM_EN_POS 1
#define VDDLTRAM_EN_RST 0x0U
#define VDDMDM_EN_BIT ((uint32_t)0x00000001U)
#define VDDMDM_EN_POS 0
#define VDDMDM_EN_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_vdd_iso_en_get(void)
{
    return nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en_set(uint32_t value)
{
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en_pack(uint8_t vddrom_en, uint8_t vddram0_en, uint8_t vddram1_en, uint8_t vddltram_en, uint8_t vddmdm_en)
{
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, ((uint32_t)vddrom_en << 4)
        | ((uint32_t)vddram0_en << 3)
        | ((uint32_t)vddram1_en << 2)
        | ((uint32_t)vddltram_en << 1)
        | ((uint32_t)vddmdm_en << 0));
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en_unpack(uint8_t *vddrom_en, uint8_t *vddram0_en, uint8_t *vddram1_en, uint8_t *vddltram_en, uint8_t *vddmdm_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);

    *vddrom_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *vddram0_en = (uint8_t)((local_val & 0x00000008U) >> 3);
    *vddram1_en = (uint8_t)((local_val & 0x00000004U) >> 2);
    *vddltram_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *vddmdm_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_iso_en__vddrom_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en__vddrom_en__setf(uint8_t vddrom_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)vddrom_en << 4;
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_iso_en__vddram0_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en__vddram0_en__setf(uint8_t vddram0_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)vddram0_en << 3;
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_iso_en__vddram1_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en__vddram1_en__setf(uint8_t vddram1_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)vddram1_en << 2;
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_iso_en__vddltram_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en__vddltram_en__setf(uint8_t vddltram_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)vddltram_en << 1;
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_vdd_iso_en__vddmdm_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_vdd_iso_en__vddmdm_en__setf(uint8_t vddmdm_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_VDD_ISO_EN_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)vddmdm_en << 0;
    nw_write32(CPRAO_AON_VDD_ISO_EN_ADDR, local_val);
}

/* CPRAO_AON_LPOLDO_ADJ: Low-power LDO output level */
#define CPRAO_AON_LPOLDO_ADJ_OFFSET 0x00000048U
#define CPRAO_AON_LPOLDO_ADJ_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_LPOLDO_ADJ_OFFSET)
#define CPRAO_AON_LPOLDO_ADJ_REG NW_REG32(CPRAO_AON_LPOLDO_ADJ_ADDR)
#define BB_LPOLDO_ADJ_MASK ((uint32_t)0x00000007U)
#define BB_LPOLDO_ADJ_LSB 0
#define BB_LPOLDO_ADJ_WIDTH ((uint32_t)0x00000003U)
#define BB_LPOLDO_ADJ_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_lpoldo_adj_get(void)
{
    return nw_read32(CPRAO_AON_LPOLDO_ADJ_ADDR);
}

__NW_REG_INLINE void cprao_aon_lpoldo_adj_set(uint32_t value)
{
    nw_write32(CPRAO_AON_LPOLDO_ADJ_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_lpoldo_adj_pack(uint8_t bb_lpoldo_adj)
{
    nw_write32(CPRAO_AON_LPOLDO_ADJ_ADDR, ((uint32_t)bb_lpoldo_adj << 0));
}

__NW_REG_INLINE void cprao_aon_lpoldo_adj_unpack(uint8_t *bb_lpoldo_adj)
{
    uint32_t local_val = nw_read32(CPRAO_AON_LPOLDO_ADJ_ADDR);

    *bb_lpoldo_adj = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_lpoldo_adj__bb_lpoldo_adj__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_LPOLDO_ADJ_ADDR);
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE void cprao_aon_lpoldo_adj__bb_lpoldo_adj__setf(uint8_t bb_lpoldo_adj)
{
    nw_write32(CPRAO_AON_LPOLDO_ADJ_ADDR, ((uint32_t)bb_lpoldo_adj << 0));
}

/* CPRAO_AON_CORELDO_EN: Core radio LDO enable */
#define CPRAO_AON_CORELDO_EN_OFFSET 0x00000050U
#define CPRAO_AON_CORELDO_EN_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_CORELDO_EN_OFFSET)
#define CPRAO_AON_CORELDO_EN_REG NW_REG32(CPRAO_AON_CORELDO_EN_ADDR)
#define BB_CORERFLDO_EN_BIT ((uint32_t)0x00000001U)
#define BB_CORERFLDO_EN_POS 0
#define BB_CORERFLDO_EN_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_coreldo_en_get(void)
{
    return nw_read32(CPRAO_AON_CORELDO_EN_ADDR);
}

__NW_REG_INLINE void cprao_aon_coreldo_en_set(uint32_t value)
{
    nw_write32(CPRAO_AON_CORELDO_EN_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_coreldo_en_pack(uint8_t bb_corerfldo_en)
{
    nw_write32(CPRAO_AON_CORELDO_EN_ADDR, ((uint32_t)bb_corerfldo_en << 0));
}

__NW_REG_INLINE void cprao_aon_coreldo_en_unpack(uint8_t *bb_corerfldo_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CORELDO_EN_ADDR);

    *bb_corerfldo_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_coreldo_en__bb_corerfldo_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CORELDO_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_coreldo_en__bb_corerfldo_en__setf(uint8_t bb_corerfldo_en)
{
    nw_write32(CPRAO_AON_CORELDO_EN_ADDR, ((uint32_t)bb_corerfldo_en << 0));
}

/* CPRAO_AON_DCDC_CTR_REG0: DCDC converter control 0 */
#define CPRAO_AON_DCDC_CTR_REG0_OFFSET 0x00000054U
#define CPRAO_AON_DCDC_CTR_REG0_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_DCDC_CTR_REG0_OFFSET)
#define CPRAO_AON_DCDC_CTR_REG0_REG NW_REG32(CPRAO_AON_DCDC_CTR_REG0_ADDR)
#define DCDC_EN_SEL_BIT ((uint32_t)0x00000040U)
#define DCDC_EN_SEL_POS 6
#define DCDC_EN_SEL_RST 0x0U
#define DCDC_BG_EN_SOFT_BIT ((uint32_t)0x00000020U)
#define DCDC_BG_EN_SOFT_POS 5
#define DCDC_BG_EN_SOFT_RST 0x0U
#define DCDC_EN_SOFT_BIT ((uint32_t)0x00000010U)
#define DCDC_EN_SOFT_POS 4
#define DCDC_EN_SOFT_RST 0x0U
#define DCDC_VOUTDOWM_BIT ((uint32_t)0x00000008U)
#define DCDC_VOUTDOWM_POS 3
#define DCDC_VOUTDOWM_RST 0x0U
#define DCDC_CL_CTRL_BIT ((uint32_t)0x00000004U)
#define DCDC_CL_CTRL_POS 2
#define DCDC_CL_CTRL_RST 0x0U
#define DCDC_PDRSLOW_MASK ((uint32_t)0x00000003U)
#define DCDC_PDRSLOW_LSB 0
#define DCDC_PDRSLOW_WIDTH ((uint32_t)0x00000002U)
#define DCDC_PDRSLOW_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_dcdc_ctr_reg0_get(void)
{
    return nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0_set(uint32_t value)
{
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0_pack(uint8_t dcdc_en_sel, uint8_t dcdc_bg_en_soft, uint8_t dcdc_en_soft, uint8_t dcdc_voutdowm, uint8_t dcdc_cl_ctrl, uint8_t dcdc_pdrslow)
{
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, ((uint32_t)dcdc_en_sel << 6)
        | ((uint32_t)dcdc_bg_en_soft << 5)
        | ((uint32_t)dcdc_en_soft << 4)
        | ((uint32_t)dcdc_voutdowm << 3)
        | ((uint32_t)dcdc_cl_ctrl << 2)
        | ((uint32_t)dcdc_pdrslow << 0));
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0_unpack(uint8_t *dcdc_en_sel, uint8_t *dcdc_bg_en_soft, uint8_t *dcdc_en_soft, uint8_t *dcdc_voutdowm, uint8_t *dcdc_cl_ctrl, uint8_t *dcdc_pdrslow)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    *dcdc_en_sel = (uint8_t)((local_val & 0x00000040U) >> 6);
    *dcdc_bg_en_soft = (uint8_t)((local_val & 0x00000020U) >> 5);
    *dcdc_en_soft = (uint8_t)((local_val & 0x00000010U) >> 4);
    *dcdc_voutdowm = (uint8_t)((local_val & 0x00000008U) >> 3);
    *dcdc_cl_ctrl = (uint8_t)((local_val & 0x00000004U) >> 2);
    *dcdc_pdrslow = (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg0__dcdc_en_sel__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0__dcdc_en_sel__setf(uint8_t dcdc_en_sel)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)dcdc_en_sel << 6;
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg0__dcdc_bg_en_soft__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0__dcdc_bg_en_soft__setf(uint8_t dcdc_bg_en_soft)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)dcdc_bg_en_soft << 5;
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg0__dcdc_en_soft__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0__dcdc_en_soft__setf(uint8_t dcdc_en_soft)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)dcdc_en_soft << 4;
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg0__dcdc_voutdowm__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0__dcdc_voutdowm__setf(uint8_t dcdc_voutdowm)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)dcdc_voutdowm << 3;
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg0__dcdc_cl_ctrl__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0__dcdc_cl_ctrl__setf(uint8_t dcdc_cl_ctrl)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)dcdc_cl_ctrl << 2;
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg0__dcdc_pdrslow__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);
    return (uint8_t)((local_val & 0x00000003U) >> 0);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg0__dcdc_pdrslow__setf(uint8_t dcdc_pdrslow)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG0_ADDR);

    local_val &= ~0x00000003U;
    local_val |= (uint32_t)dcdc_pdrslow << 0;
    nw_write32(CPRAO_AON_DCDC_CTR_REG0_ADDR, local_val);
}

/* CPRAO_AON_DCDC_CTR_REG1: DCDC converter control 1 */
#define CPRAO_AON_DCDC_CTR_REG1_OFFSET 0x00000058U
#define CPRAO_AON_DCDC_CTR_REG1_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_DCDC_CTR_REG1_OFFSET)
#define CPRAO_AON_DCDC_CTR_REG1_REG NW_REG32(CPRAO_AON_DCDC_CTR_REG1_ADDR)
#define DCDC_CTRL_MASK ((uint32_t)0x70000000U)
#define DCDC_CTRL_LSB 28
#define DCDC_CTRL_WIDTH ((uint32_t)0x00000003U)
#define DCDC_CTRL_RST 0x0U
#define DCDC_DCM_BIT ((uint32_t)0x08000000U)
#define DCDC_DCM_POS 27
#define DCDC_DCM_RST 0x0U
#define DCDC_VREF_CAL_MASK ((uint32_t)0x07C00000U)
#define DCDC_VREF_CAL_LSB 22
#define DCDC_VREF_CAL_WIDTH ((uint32_t)0x00000005U)
#define DCDC_VREF_CAL_RST 0x0U
#define DCDC_CAL_MASK ((uint32_t)0x003E0000U)
#define DCDC_CAL_LSB 17
#define DCDC_CAL_WIDTH ((uint32_t)0x00000005U)
#define DCDC_CAL_RST 0x0U
#define DCDC_STBOP_MASK ((uint32_t)0x0001F800U)
#define DCDC_STBOP_LSB 11
#define DCDC_STBOP_WIDTH ((uint32_t)0x00000006U)
#define DCDC_STBOP_RST 0x0U
#define DCDC_DEADTIME_BIT ((uint32_t)0x00000400U)
#define DCDC_DEADTIME_POS 10
#define DCDC_DEADTIME_RST 0x0U
#define DCDC_ZCD_EN_BIT ((uint32_t)0x00000200U)
#define DCDC_ZCD_EN_POS 9
#define DCDC_ZCD_EN_RST 0x0U
#define DCDC_FREQCAL_MASK ((uint32_t)0x000001F0U)
#define DCDC_FREQCAL_LSB 4
#define DCDC_FREQCAL_WIDTH ((uint32_t)0x00000005U)
#define DCDC_FREQCAL_RST 0x0U
#define DCDC_DISPFM_BIT ((uint32_t)0x00000008U)
#define DCDC_DISPFM_POS 3
#define DCDC_DISPFM_RST 0x0U
#define DCDC_CF_MASK ((uint32_t)0x00000006U)
#define DCDC_CF_LSB 1
#define DCDC_CF_WIDTH ((uint32_t)0x00000002U)
#define DCDC_CF_RST 0x0U
#define DCDC_LP_EN_BIT ((uint32_t)0x00000001U)
#define DCDC_LP_EN_POS 0
#define DCDC_LP_EN_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_dcdc_ctr_reg1_get(void)
{
    return nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1_set(uint32_t value)
{
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1_pack(uint8_t dcdc_ctrl, uint8_t dcdc_dcm, uint8_t dcdc_vref_cal, uint8_t dcdc_cal, uint8_t dcdc_stbop, uint8_t dcdc_deadtime, uint8_t dcdc_zcd_en, uint8_t dcdc_freqcal, uint8_t dcdc_dispfm, uint8_t dcdc_cf, uint8_t dcdc_lp_en)
{
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, ((uint32_t)dcdc_ctrl << 28)
        | ((uint32_t)dcdc_dcm << 27)
        | ((uint32_t)dcdc_vref_cal << 22)
        | ((uint32_t)dcdc_cal << 17)
        | ((uint32_t)dcdc_stbop << 11)
        | ((uint32_t)dcdc_deadtime << 10)
        | ((uint32_t)dcdc_zcd_en << 9)
        | ((uint32_t)dcdc_freqcal << 4)
        | ((uint32_t)dcdc_dispfm << 3)
        | ((uint32_t)dcdc_cf << 1)
        | ((uint32_t)dcdc_lp_en << 0));
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1_unpack(uint8_t *dcdc_ctrl, uint8_t *dcdc_dcm, uint8_t *dcdc_vref_cal, uint8_t *dcdc_cal, uint8_t *dcdc_stbop, uint8_t *dcdc_deadtime, uint8_t *dcdc_zcd_en, uint8_t *dcdc_freqcal, uint8_t *dcdc_dispfm, uint8_t *dcdc_cf, uint8_t *dcdc_lp_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    *dcdc_ctrl = (uint8_t)((local_val & 0x70000000U) >> 28);
    *dcdc_dcm = (uint8_t)((local_val & 0x08000000U) >> 27);
    *dcdc_vref_cal = (uint8_t)((local_val & 0x07C00000U) >> 22);
    *dcdc_cal = (uint8_t)((local_val & 0x003E0000U) >> 17);
    *dcdc_stbop = (uint8_t)((local_val & 0x0001F800U) >> 11);
    *dcdc_deadtime = (uint8_t)((local_val & 0x00000400U) >> 10);
    *dcdc_zcd_en = (uint8_t)((local_val & 0x00000200U) >> 9);
    *dcdc_freqcal = (uint8_t)((local_val & 0x000001F0U) >> 4);
    *dcdc_dispfm = (uint8_t)((local_val & 0x00000008U) >> 3);
    *dcdc_cf = (uint8_t)((local_val & 0x00000006U) >> 1);
    *dcdc_lp_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_ctrl__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x70000000U) >> 28);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_ctrl__setf(uint8_t dcdc_ctrl)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x70000000U;
    local_val |= (uint32_t)dcdc_ctrl << 28;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_dcm__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x08000000U) >> 27);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_dcm__setf(uint8_t dcdc_dcm)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x08000000U;
    local_val |= (uint32_t)dcdc_dcm << 27;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_vref_cal__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x07C00000U) >> 22);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_vref_cal__setf(uint8_t dcdc_vref_cal)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x07C00000U;
    local_val |= (uint32_t)dcdc_vref_cal << 22;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_cal__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x003E0000U) >> 17);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_cal__setf(uint8_t dcdc_cal)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x003E0000U;
    local_val |= (uint32_t)dcdc_cal << 17;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_stbop__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x0001F800U) >> 11);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_stbop__setf(uint8_t dcdc_stbop)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x0001F800U;
    local_val |= (uint32_t)dcdc_stbop << 11;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_deadtime__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x00000400U) >> 10);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_deadtime__setf(uint8_t dcdc_deadtime)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x00000400U;
    local_val |= (uint32_t)dcdc_deadtime << 10;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_zcd_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x00000200U) >> 9);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_zcd_en__setf(uint8_t dcdc_zcd_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x00000200U;
    local_val |= (uint32_t)dcdc_zcd_en << 9;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_freqcal__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x000001F0U) >> 4);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_freqcal__setf(uint8_t dcdc_freqcal)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x000001F0U;
    local_val |= (uint32_t)dcdc_freqcal << 4;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_dispfm__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_dispfm__setf(uint8_t dcdc_dispfm)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)dcdc_dispfm << 3;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_cf__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x00000006U) >> 1);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_cf__setf(uint8_t dcdc_cf)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x00000006U;
    local_val |= (uint32_t)dcdc_cf << 1;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_dcdc_ctr_reg1__dcdc_lp_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_dcdc_ctr_reg1__dcdc_lp_en__setf(uint8_t dcdc_lp_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_DCDC_CTR_REG1_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)dcdc_lp_en << 0;
    nw_write32(CPRAO_AON_DCDC_CTR_REG1_ADDR, local_val);
}

/* CPRAO_AON_CLKEN_GRCTL: Always-on clock enables and always-on timer reset. Bits 31:16 are write enables of bits 15:0. */
#define CPRAO_AON_CLKEN_GRCTL_OFFSET 0x0000007CU
#define CPRAO_AON_CLKEN_GRCTL_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_CLKEN_GRCTL_OFFSET)
#define CPRAO_AON_CLKEN_GRCTL_REG NW_REG32(CPRAO_AON_CLKEN_GRCTL_ADDR)
#define BT_32K_CLK_AO_EN_BIT ((uint32_t)0x00000020U)
#define BT_32K_CLK_AO_EN_POS 5
#define BT_32K_CLK_AO_EN_RST 0x0U
#define TIMER_AO_RSTN_BIT ((uint32_t)0x00000010U)
#define TIMER_AO_RSTN_POS 4
#define TIMER_AO_RSTN_RST 0x0U
#define TIMER1_AO_PCLK_EN_BIT ((uint32_t)0x00000008U)
#define TIMER1_AO_PCLK_EN_POS 3
#define TIMER1_AO_PCLK_EN_RST 0x0U
#define TIMER0_AO_PCLK_EN_BIT ((uint32_t)0x00000004U)
#define TIMER0_AO_PCLK_EN_POS 2
#define TIMER0_AO_PCLK_EN_RST 0x0U
#define RTC_CLK_EN_BIT ((uint32_t)0x00000002U)
#define RTC_CLK_EN_POS 1
#define RTC_CLK_EN_RST 0x0U
#define TIMER_AO_PCLK_EN_BIT ((uint32_t)0x00000001U)
#define TIMER_AO_PCLK_EN_POS 0
#define TIMER_AO_PCLK_EN_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_clken_grctl_get(void)
{
    return nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
}

__NW_REG_INLINE void cprao_aon_clken_grctl_set(uint32_t value)
{
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_clken_grctl_pack(uint8_t bt_32k_clk_ao_en, uint8_t timer_ao_rstn, uint8_t timer1_ao_pclk_en, uint8_t timer0_ao_pclk_en, uint8_t rtc_clk_en, uint8_t timer_ao_pclk_en)
{
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, ((uint32_t)bt_32k_clk_ao_en << 5)
        | ((uint32_t)timer_ao_rstn << 4)
        | ((uint32_t)timer1_ao_pclk_en << 3)
        | ((uint32_t)timer0_ao_pclk_en << 2)
        | ((uint32_t)rtc_clk_en << 1)
        | ((uint32_t)timer_ao_pclk_en << 0));
}

__NW_REG_INLINE void cprao_aon_clken_grctl_unpack(uint8_t *bt_32k_clk_ao_en, uint8_t *timer_ao_rstn, uint8_t *timer1_ao_pclk_en, uint8_t *timer0_ao_pclk_en, uint8_t *rtc_clk_en, uint8_t *timer_ao_pclk_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    *bt_32k_clk_ao_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *timer_ao_rstn = (uint8_t)((local_val & 0x00000010U) >> 4);
    *timer1_ao_pclk_en = (uint8_t)((local_val & 0x00000008U) >> 3);
    *timer0_ao_pclk_en = (uint8_t)((local_val & 0x00000004U) >> 2);
    *rtc_clk_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *timer_ao_pclk_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_clken_grctl__bt_32k_clk_ao_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void cprao_aon_clken_grctl__bt_32k_clk_ao_en__setf(uint8_t bt_32k_clk_ao_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)bt_32k_clk_ao_en << 5;
    local_val |= 0x00200000U; /* write enable of the field */
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_clken_grctl__timer_ao_rstn__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void cprao_aon_clken_grctl__timer_ao_rstn__setf(uint8_t timer_ao_rstn)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)timer_ao_rstn << 4;
    local_val |= 0x00100000U; /* write enable of the field */
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_clken_grctl__timer1_ao_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void cprao_aon_clken_grctl__timer1_ao_pclk_en__setf(uint8_t timer1_ao_pclk_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)timer1_ao_pclk_en << 3;
    local_val |= 0x00080000U; /* write enable of the field */
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_clken_grctl__timer0_ao_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_clken_grctl__timer0_ao_pclk_en__setf(uint8_t timer0_ao_pclk_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)timer0_ao_pclk_en << 2;
    local_val |= 0x00040000U; /* write enable of the field */
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_clken_grctl__rtc_clk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cprao_aon_clken_grctl__rtc_clk_en__setf(uint8_t rtc_clk_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)rtc_clk_en << 1;
    local_val |= 0x00020000U; /* write enable of the field */
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_clken_grctl__timer_ao_pclk_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_clken_grctl__timer_ao_pclk_en__setf(uint8_t timer_ao_pclk_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_CLKEN_GRCTL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)timer_ao_pclk_en << 0;
    local_val |= 0x00010000U; /* write enable of the field */
    nw_write32(CPRAO_AON_CLKEN_GRCTL_ADDR, local_val);
}

/* CPRAO_AON_REG1: Always-on domain controls 1: retention, core LDO/DCDC switch and always-on timer clock */
#define CPRAO_AON_REG1_OFFSET 0x00000158U
#define CPRAO_AON_REG1_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_REG1_OFFSET)
#define CPRAO_AON_REG1_REG NW_REG32(CPRAO_AON_REG1_ADDR)
#define DA_BG_RF_RCT_MASK ((uint32_t)0xF0000000U)
#define DA_BG_RF_RCT_LSB 28
#define DA_BG_RF_RCT_WIDTH ((uint32_t)0x00000004U)
#define DA_BG_RF_RCT_RST 0x0U
#define RETMEM1_ISO_EN_BIT ((uint32_t)0x08000000U)
#define RETMEM1_ISO_EN_POS 27
#define RETMEM1_ISO_EN_RST 0x0U
#define RETMEM0_ISO_EN_BIT ((uint32_t)0x04000000U)
#define RETMEM0_ISO_EN_POS 26
#define RETMEM0_ISO_EN_RST 0x0U
#define BB_CORELDO_DCDC_SW_MUX_BIT ((uint32_t)0x02000000U)
#define BB_CORELDO_DCDC_SW_MUX_POS 25
#define BB_CORELDO_DCDC_SW_MUX_RST 0x0U
#define BB_CORELDO_DCDC_SW_SOFTSEL_BIT ((uint32_t)0x01000000U)
#define BB_CORELDO_DCDC_SW_SOFTSEL_POS 24
#define BB_CORELDO_DCDC_SW_SOFTSEL_RST 0x0U
#define BB_CORELDO_DCDC_SW_SOFT_BIT ((uint32_t)0x00800000U)
#define BB_CORELDO_DCDC_SW_SOFT_POS 23
#define BB_CORELDO_DCDC_SW_SOFT_RST 0x0U
#define RAM_RETATION_EN_BIT ((uint32_t)0x00400000U)
#define RAM_RETATION_EN_POS 22
#define RAM_RETATION_EN_RST 0x0U
#define TIMER_AO_SLEEP_CLKSW_BIT ((uint32_t)0x00080000U)
#define TIMER_AO_SLEEP_CLKSW_POS 19
#define TIMER_AO_SLEEP_CLKSW_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_reg1_get(void)
{
    return nw_read32(CPRAO_AON_REG1_ADDR);
}

__NW_REG_INLINE void cprao_aon_reg1_set(uint32_t value)
{
    nw_write32(CPRAO_AON_REG1_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_reg1_pack(uint8_t da_bg_rf_rct, uint8_t retmem1_iso_en, uint8_t retmem0_iso_en, uint8_t bb_coreldo_dcdc_sw_mux, uint8_t bb_coreldo_dcdc_sw_softsel, uint8_t bb_coreldo_dcdc_sw_soft, uint8_t ram_retation_en, uint8_t timer_ao_sleep_clksw)
{
    nw_write32(CPRAO_AON_REG1_ADDR, ((uint32_t)da_bg_rf_rct << 28)
        | ((uint32_t)retmem1_iso_en << 27)
        | ((uint32_t)retmem0_iso_en << 26)
        | ((uint32_t)bb_coreldo_dcdc_sw_mux << 25)
        | ((uint32_t)bb_coreldo_dcdc_sw_softsel << 24)
        | ((uint32_t)bb_coreldo_dcdc_sw_soft << 23)
        | ((uint32_t)ram_retation_en << 22)
        | ((uint32_t)timer_ao_sleep_clksw << 19));
}

__NW_REG_INLINE void cprao_aon_reg1_unpack(uint8_t *da_bg_rf_rct, uint8_t *retmem1_iso_en, uint8_t *retmem0_iso_en, uint8_t *bb_coreldo_dcdc_sw_mux, uint8_t *bb_coreldo_dcdc_sw_softsel, uint8_t *bb_coreldo_dcdc_sw_soft, uint8_t *ram_retation_en, uint8_t *timer_ao_sleep_clksw)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    *da_bg_rf_rct = (uint8_t)((local_val & 0xF0000000U) >> 28);
    *retmem1_iso_en = (uint8_t)((local_val & 0x08000000U) >> 27);
    *retmem0_iso_en = (uint8_t)((local_val & 0x04000000U) >> 26);
    *bb_coreldo_dcdc_sw_mux = (uint8_t)((local_val & 0x02000000U) >> 25);
    *bb_coreldo_dcdc_sw_softsel = (uint8_t)((local_val & 0x01000000U) >> 24);
    *bb_coreldo_dcdc_sw_soft = (uint8_t)((local_val & 0x00800000U) >> 23);
    *ram_retation_en = (uint8_t)((local_val & 0x00400000U) >> 22);
    *timer_ao_sleep_clksw = (uint8_t)((local_val & 0x00080000U) >> 19);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__da_bg_rf_rct__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0xF0000000U) >> 28);
}

__NW_REG_INLINE void cprao_aon_reg1__da_bg_rf_rct__setf(uint8_t da_bg_rf_rct)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0xF0000000U;
    local_val |= (uint32_t)da_bg_rf_rct << 28;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__retmem1_iso_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x08000000U) >> 27);
}

__NW_REG_INLINE void cprao_aon_reg1__retmem1_iso_en__setf(uint8_t retmem1_iso_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x08000000U;
    local_val |= (uint32_t)retmem1_iso_en << 27;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__retmem0_iso_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x04000000U) >> 26);
}

__NW_REG_INLINE void cprao_aon_reg1__retmem0_iso_en__setf(uint8_t retmem0_iso_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x04000000U;
    local_val |= (uint32_t)retmem0_iso_en << 26;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__bb_coreldo_dcdc_sw_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x02000000U) >> 25);
}

__NW_REG_INLINE void cprao_aon_reg1__bb_coreldo_dcdc_sw_mux__setf(uint8_t bb_coreldo_dcdc_sw_mux)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x02000000U;
    local_val |= (uint32_t)bb_coreldo_dcdc_sw_mux << 25;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__bb_coreldo_dcdc_sw_softsel__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x01000000U) >> 24);
}

__NW_REG_INLINE void cprao_aon_reg1__bb_coreldo_dcdc_sw_softsel__setf(uint8_t bb_coreldo_dcdc_sw_softsel)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x01000000U;
    local_val |= (uint32_t)bb_coreldo_dcdc_sw_softsel << 24;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__bb_coreldo_dcdc_sw_soft__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x00800000U) >> 23);
}

__NW_REG_INLINE void cprao_aon_reg1__bb_coreldo_dcdc_sw_soft__setf(uint8_t bb_coreldo_dcdc_sw_soft)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x00800000U;
    local_val |= (uint32_t)bb_coreldo_dcdc_sw_soft << 23;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__ram_retation_en__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x00400000U) >> 22);
}

__NW_REG_INLINE void cprao_aon_reg1__ram_retation_en__setf(uint8_t ram_retation_en)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x00400000U;
    local_val |= (uint32_t)ram_retation_en << 22;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg1__timer_ao_sleep_clksw__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);
    return (uint8_t)((local_val & 0x00080000U) >> 19);
}

__NW_REG_INLINE void cprao_aon_reg1__timer_ao_sleep_clksw__setf(uint8_t timer_ao_sleep_clksw)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG1_ADDR);

    local_val &= ~0x00080000U;
    local_val |= (uint32_t)timer_ao_sleep_clksw << 19;
    nw_write32(CPRAO_AON_REG1_ADDR, local_val);
}

/* CPRAO_AON_REG4: Always-on domain controls 4: LDO bias and core LDO switch */
#define CPRAO_AON_REG4_OFFSET 0x00000174U
#define CPRAO_AON_REG4_ADDR (NW_REG_CPRAO_BASE_ADDR + CPRAO_AON_REG4_OFFSET)
#define CPRAO_AON_REG4_REG NW_REG32(CPRAO_AON_REG4_ADDR)
#define BB_CORELDO_NORMAL_SW_MUX_BIT ((uint32_t)0x00000004U)
#define BB_CORELDO_NORMAL_SW_MUX_POS 2
#define BB_CORELDO_NORMAL_SW_MUX_RST 0x0U
#define BB_LPOLDO_IBC_BIT ((uint32_t)0x00000002U)
#define BB_LPOLDO_IBC_POS 1
#define BB_LPOLDO_IBC_RST 0x0U
#define BB_COREVDDLDO_IBC_BIT ((uint32_t)0x00000001U)
#define BB_COREVDDLDO_IBC_POS 0
#define BB_COREVDDLDO_IBC_RST 0x0U

__NW_REG_INLINE uint32_t cprao_aon_reg4_get(void)
{
    return nw_read32(CPRAO_AON_REG4_ADDR);
}

__NW_REG_INLINE void cprao_aon_reg4_set(uint32_t value)
{
    nw_write32(CPRAO_AON_REG4_ADDR, value);
}

__NW_REG_INLINE void cprao_aon_reg4_pack(uint8_t bb_coreldo_normal_sw_mux, uint8_t bb_lpoldo_ibc, uint8_t bb_corevddldo_ibc)
{
    nw_write32(CPRAO_AON_REG4_ADDR, ((uint32_t)bb_coreldo_normal_sw_mux << 2)
        | ((uint32_t)bb_lpoldo_ibc << 1)
        | ((uint32_t)bb_corevddldo_ibc << 0));
}

__NW_REG_INLINE void cprao_aon_reg4_unpack(uint8_t *bb_coreldo_normal_sw_mux, uint8_t *bb_lpoldo_ibc, uint8_t *bb_corevddldo_ibc)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);

    *bb_coreldo_normal_sw_mux = (uint8_t)((local_val & 0x00000004U) >> 2);
    *bb_lpoldo_ibc = (uint8_t)((local_val & 0x00000002U) >> 1);
    *bb_corevddldo_ibc = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cprao_aon_reg4__bb_coreldo_normal_sw_mux__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void cprao_aon_reg4__bb_coreldo_normal_sw_mux__setf(uint8_t bb_coreldo_normal_sw_mux)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)bb_coreldo_normal_sw_mux << 2;
    nw_write32(CPRAO_AON_REG4_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg4__bb_lpoldo_ibc__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cprao_aon_reg4__bb_lpoldo_ibc__setf(uint8_t bb_lpoldo_ibc)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)bb_lpoldo_ibc << 1;
    nw_write32(CPRAO_AON_REG4_ADDR, local_val);
}

__NW_REG_INLINE uint8_t cprao_aon_reg4__bb_corevddldo_ibc__getf(void)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cprao_aon_reg4__bb_corevddldo_ibc__setf(uint8_t bb_corevddldo_ibc)
{
    uint32_t local_val = nw_read32(CPRAO_AON_REG4_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)bb_corevddldo_ibc << 0;
    nw_write32(CPRAO_AON_REG4_ADDR, local_val);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_CPRAO_H_ */
