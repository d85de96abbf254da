/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_WDT_H_
#define NW_REG_WDT_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_WDT_BASE_ADDR 0x40004000U
#define NW_REG_WDT_DECODING_MASK 0x1FU

/* WDT_CR: Watchdog control */
#define WDT_CR_OFFSET 0x00000000U
#define WDT_CR_ADDR (NW_REG_WDT_BASE_ADDR + WDT_CR_OFFSET)
#define WDT_CR_REG NW_REG32(WDT_CR_ADDR)
#define WDT_RPL_MASK ((uint32_t)0x0000001CU)
#define WDT_RPL_LSB 2
#define WDT_RPL_WIDTH ((uint32_t)0x00000003U)
#define WDT_RPL_RST 0x0U
#define WDT_RMOD_BIT ((uint32_t)0x00000002U)
#define WDT_RMOD_POS 1
#define WDT_RMOD_RST 0x0U
#define WDT_EN_BIT ((uint32_t)0x00000001U)
#define WDT_EN_POS 0
#define WDT_EN_RST 0x0U

__NW_REG_INLINE uint32_t wdt_cr_get(void)
{
    return nw_read32(WDT_CR_ADDR);
}

__NW_REG_INLINE void wdt_cr_set(uint32_t value)
{
    nw_write32(WDT_CR_ADDR, value);
}

__NW_REG_INLINE void wdt_cr_pack(uint8_t wdt_rpl, uint8_t wdt_rmod, uint8_t wdt_en)
{
    nw_write32(WDT_CR_ADDR, ((uint32_t)wdt_rpl << 2)
        | ((uint32_t)wdt_rmod << 1)
        | ((uint32_t)wdt_en << 0));
}

__NW_REG_INLINE void wdt_cr_unpack(uint8_t *wdt_rpl, uint8_t *wdt_rmod, uint8_t *wdt_en)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);

    *wdt_rpl = (uint8_t)((local_val & 0x0000001CU) >> 2);
    *wdt_rmod = (uint8_t)((local_val & 0x00000002U) >> 1);
    *wdt_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t wdt_cr__wdt_rpl__getf(void)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);
    return (uint8_t)((local_val & 0x0000001CU) >> 2);
}

__NW_REG_INLINE void wdt_cr__wdt_rpl__setf(uint8_t wdt_rpl)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);

    local_val &= ~0x0000001CU;
    local_val |= (uint32_t)wdt_rpl << 2;
    nw_write32(WDT_CR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t wdt_cr__wdt_rmod__getf(void)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void wdt_cr__wdt_rmod__setf(uint8_t wdt_rmod)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)wdt_rmod << 1;
    nw_write32(WDT_CR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t wdt_cr__wdt_en__getf(void)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void wdt_cr__wdt_en__setf(uint8_t wdt_en)
{
    uint32_t local_val = nw_read32(WDT_CR_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)wdt_en << 0;
    nw_write32(WDT_CR_ADDR, local_val);
}

/* WDT_TORR: Time-out range */
#define WDT_TORR_OFFSET 0x00000004U
#define WDT_TORR_ADDR (NW_REG_WDT_BASE_ADDR + WDT_TORR_OFFSET)
#define WDT_TORR_REG NW_REG32(WDT_TORR_ADDR)
#define WDT_TOP_MASK ((uint32_t)0x0000000FU)
#define WDT_TOP_LSB 0
#define WDT_TOP_WIDTH ((uint32_t)0x00000004U)
#define WDT_TOP_RST 0x0U

__NW_REG_INLINE uint32_t wdt_torr_get(void)
{
    return nw_read32(WDT_TORR_ADDR);
}

__NW_REG_INLINE void wdt_torr_set(uint32_t value)
{
    nw_write32(WDT_TORR_ADDR, value);
}

__NW_REG_INLINE void wdt_torr_pack(uint8_t wdt_top)
{
    nw_write32(WDT_TORR_ADDR, ((uint32_t)wdt_top << 0));
}

__NW_REG_INLINE void wdt_torr_unpack(uint8_t *wdt_top)
{
    uint32_t local_val = nw_read32(WDT_TORR_ADDR);

    *wdt_top = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t wdt_torr__wdt_top__getf(void)
{
    uint32_t local_val = nw_read32(WDT_TORR_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void wdt_torr__wdt_top__setf(uint8_t wdt_top)
{
    nw_write32(WDT_TORR_ADDR, ((uint32_t)wdt_top << 0));
}

/* WDT_CCVR: Current counter value */
#define WDT_CCVR_OFFSET 0x00000008U
#define WDT_CCVR_ADDR (NW_REG_WDT_BASE_ADDR + WDT_CCVR_OFFSET)
#define WDT_CCVR_REG NW_REG32(WDT_CCVR_ADDR)
#define CCVR_MASK ((uint32_t)0xFFFFFFFFU)
#define CCVR_LSB 0
#define CCVR_WIDTH ((uint32_t)0x00000020U)
#define CCVR_RST 0x0U

__NW_REG_INLINE uint32_t wdt_ccvr_get(void)
{
    return nw_read32(WDT_CCVR_ADDR);
}

__NW_REG_INLINE void wdt_ccvr_unpack(uint32_t *ccvr)
{
    uint32_t local_val = nw_read32(WDT_CCVR_ADDR);

    *ccvr = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t wdt_ccvr__ccvr__getf(void)
{
    uint32_t local_val = nw_read32(WDT_CCVR_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* WDT_CRR: Counter restart: writing the restart value restarts the counter */
#define WDT_CRR_OFFSET 0x0000000CU
#define WDT_CRR_ADDR (NW_REG_WDT_BASE_ADDR + WDT_CRR_OFFSET)
#define WDT_CRR_REG NW_REG32(WDT_CRR_ADDR)
#define CRR_MASK ((uint32_t)0x000000FFU)
#define CRR_LSB 0
#define CRR_WIDTH ((uint32_t)0x00000008U)
#define CRR_RST 0x0U
#define CRR_RESTART 0x76U

__NW_REG_INLINE void wdt_crr_set(uint32_t value)
{
    nw_write32(WDT_CRR_ADDR, value);
}

__NW_REG_INLINE void wdt_crr_pack(uint8_t crr)
{
    nw_write32(WDT_CRR_ADDR, ((uint32_t)crr << 0));
}

__NW_REG_INLINE void wdt_crr__crr__setf(uint8_t crr)
{
    nw_write32(WDT_CRR_ADDR, ((uint32_t)crr << 0));
}

/* WDT_STAT: Interrupt status */
#define WDT_STAT_OFFSET 0x00000010U
#define WDT_STAT_ADDR (NW_REG_WDT_BASE_ADDR + WDT_STAT_OFFSET)
#define WDT_STAT_REG NW_REG32(WDT_STAT_ADDR)
#define STAT_BIT ((uint32_t)0x00000001U)
#define STAT_POS 0
#define STAT_RST 0x0U

__NW_REG_INLINE uint32_t wdt_stat_get(void)
{
    return nw_read32(WDT_STAT_ADDR);
}

__NW_REG_INLINE void wdt_stat_unpack(uint8_t *stat)
{
    uint32_t local_val = nw_read32(WDT_STAT_ADDR);

    *stat = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t wdt_stat__stat__getf(void)
{
    uint32_t local_val = nw_read32(WDT_STAT_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* WDT_ICR: Interrupt clear: reading clears the watchdog interrupt */
#define WDT_ICR_OFFSET 0x00000014U
#define WDT_ICR_ADDR (NW_REG_WDT_BASE_ADDR + WDT_ICR_OFFSET)
#define WDT_ICR_REG NW_REG32(WDT_ICR_ADDR)
#define ICR_BIT ((uint32_t)0x00000001U)
#define ICR_POS 0
#define ICR_RST 0x0U

__NW_REG_INLINE uint32_t wdt_icr_get(void)
{
    return nw_read32(WDT_ICR_ADDR);
}

__NW_REG_INLINE void wdt_icr_unpack(uint8_t *icr)
{
    uint32_t local_val = nw_read32(WDT_ICR_ADDR);

    *icr = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t wdt_icr__icr__getf(void)
{
    uint32_t local_val = nw_read32(WDT_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_WDT_H_ */
