/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_TIMER_H_
#define NW_REG_TIMER_H_

#include <stdint.h>

#include "nw_reg_access.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_TIMER_BASE_ADDR 0x40003000U
#define NW_REG_TIMER_DECODING_MASK 0x1FU

/* TIMER_TLC(reg_idx): Load count: ticks of one period */
#define TIMER_TLC_OFFSET 0x00000000U
#define TIMER_TLC_ADDR(reg_idx) (NW_REG_TIMER_BASE_ADDR + timer_offset[(reg_idx)] + TIMER_TLC_OFFSET)
#define TIMER_TLC_REG(reg_idx) NW_REG32(TIMER_TLC_ADDR(reg_idx))
#define TLC_MASK ((uint32_t)0xFFFFFFFFU)
#define TLC_LSB 0
#define TLC_WIDTH ((uint32_t)0x00000020U)
#define TLC_RST 0x0U

__NW_REG_INLINE uint32_t timer_tlc_get(uint32_t reg_idx)
{
    return nw_read32(TIMER_TLC_ADDR(reg_idx));
}

__NW_REG_INLINE void timer_tlc_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(TIMER_TLC_ADDR(reg_idx), value);
}

__NW_REG_INLINE void timer_tlc_pack(uint32_t reg_idx, uint32_t tlc)
{
    nw_write32(TIMER_TLC_ADDR(reg_idx), ((uint32_t)tlc << 0));
}

__NW_REG_INLINE void timer_tlc_unpack(uint32_t reg_idx, uint32_t *tlc)
{
    uint32_t local_val = nw_read32(TIMER_TLC_ADDR(reg_idx));

    *tlc = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t timer_tlc__tlc__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TLC_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void timer_tlc__tlc__setf(uint32_t reg_idx, uint32_t tlc)
{
    nw_write32(TIMER_TLC_ADDR(reg_idx), ((uint32_t)tlc << 0));
}

/* TIMER_TCV(reg_idx): Current count value */
#define TIMER_TCV_OFFSET 0x00000004U
#define TIMER_TCV_ADDR(reg_idx) (NW_REG_TIMER_BASE_ADDR + timer_offset[(reg_idx)] + TIMER_TCV_OFFSET)
#define TIMER_TCV_REG(reg_idx) NW_REG32(TIMER_TCV_ADDR(reg_idx))
#define TCV_MASK ((uint32_t)0xFFFFFFFFU)
#define TCV_LSB 0
#define TCV_WIDTH ((uint32_t)0x00000020U)
#define TCV_RST 0x0U

__NW_REG_INLINE uint32_t timer_tcv_get(uint32_t reg_idx)
{
    return nw_read32(TIMER_TCV_ADDR(reg_idx));
}

__NW_REG_INLINE void timer_tcv_unpack(uint32_t reg_idx, uint32_t *tcv)
{
    uint32_t local_val = nw_read32(TIMER_TCV_ADDR(reg_idx));

    *tcv = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t timer_tcv__tcv__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TCV_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* TIMER_TCR(reg_idx): Timer control */
#define TIMER_TCR_OFFSET 0x00000008U
#define TIMER_TCR_ADDR(reg_idx) (NW_REG_TIMER_BASE_ADDR + timer_offset[(reg_idx)] + TIMER_TCR_OFFSET)
#define TIMER_TCR_REG(reg_idx) NW_REG32(TIMER_TCR_ADDR(reg_idx))
#define TIM_BIT ((uint32_t)0x00000004U)
#define TIM_POS 2
#define TIM_RST 0x0U
#define TMS_BIT ((uint32_t)0x00000002U)
#define TMS_POS 1
#define TMS_RST 0x0U
#define TES_BIT ((uint32_t)0x00000001U)
#define TES_POS 0
#define TES_RST 0x0U

__NW_REG_INLINE uint32_t timer_tcr_get(uint32_t reg_idx)
{
    return nw_read32(TIMER_TCR_ADDR(reg_idx));
}

__NW_REG_INLINE void timer_tcr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(TIMER_TCR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void timer_tcr_pack(uint32_t reg_idx, uint8_t tim, uint8_t tms, uint8_t tes)
{
    nw_write32(TIMER_TCR_ADDR(reg_idx), ((uint32_t)tim << 2)
        | ((uint32_t)tms << 1)
        | ((uint32_t)tes << 0));
}

__NW_REG_INLINE void timer_tcr_unpack(uint32_t reg_idx, uint8_t *tim, uint8_t *tms, uint8_t *tes)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));

    *tim = (uint8_t)((local_val & 0x00000004U) >> 2);
    *tms = (uint8_t)((local_val & 0x00000002U) >> 1);
    *tes = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t timer_tcr__tim__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void timer_tcr__tim__setf(uint32_t reg_idx, uint8_t tim)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)tim << 2;
    nw_write32(TIMER_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t timer_tcr__tms__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void timer_tcr__tms__setf(uint32_t reg_idx, uint8_t tms)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)tms << 1;
    nw_write32(TIMER_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t timer_tcr__tes__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void timer_tcr__tes__setf(uint32_t reg_idx, uint8_t tes)
{
    uint32_t local_val = nw_read32(TIMER_TCR_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)tes << 0;
    nw_write32(TIMER_TCR_ADDR(reg_idx), local_val);
}

/* TIMER_TIC(reg_idx): Interrupt clear: reading clears the timer interrupt */
#define TIMER_TIC_OFFSET 0x0000000CU
#define TIMER_TIC_ADDR(reg_idx) (NW_REG_TIMER_BASE_ADDR + timer_offset[(reg_idx)] + TIMER_TIC_OFFSET)
#define TIMER_TIC_REG(reg_idx) NW_REG32(TIMER_TIC_ADDR(reg_idx))
#define INTR_BIT ((uint32_t)0x00000001U)
#define INTR_POS 0
#define INTR_RST 0x0U

__NW_REG_INLINE uint32_t timer_tic_get(uint32_t reg_idx)
{
    return nw_read32(TIMER_TIC_ADDR(reg_idx));
}

__NW_REG_INLINE void timer_tic_unpack(uint32_t reg_idx, uint8_t *intr)
{
    uint32_t local_val = nw_read32(TIMER_TIC_ADDR(reg_idx));

    *intr = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t timer_tic__intr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TIC_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* TIMER_TIS(reg_idx): Interrupt status */
#define TIMER_TIS_OFFSET 0x00000010U
#define TIMER_TIS_ADDR(reg_idx) (NW_REG_TIMER_BASE_ADDR + timer_offset[(reg_idx)] + TIMER_TIS_OFFSET)
#define TIMER_TIS_REG(reg_idx) NW_REG32(TIMER_TIS_ADDR(reg_idx))
#define STAT_BIT ((uint32_t)0x00000001U)
#define STAT_POS 0
#define STAT_RST 0x0U

__NW_REG_INLINE uint32_t timer_tis_get(uint32_t reg_idx)
{
    return nw_read32(TIMER_TIS_ADDR(reg_idx));
}

__NW_REG_INLINE void timer_tis_unpack(uint32_t reg_idx, uint8_t *stat)
{
    uint32_t local_val = nw_read32(TIMER_TIS_ADDR(reg_idx));

    *stat = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t timer_tis__stat__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(TIMER_TIS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_TIMER_H_ */
