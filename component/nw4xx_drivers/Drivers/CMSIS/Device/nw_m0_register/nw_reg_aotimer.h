/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_AOTIMER_H_
#define NW_REG_AOTIMER_H_

#include <stdint.h>

#include "nw_reg_access.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_AOTIMER_BASE_ADDR 0x40002800U
#define NW_REG_AOTIMER_DECODING_MASK 0x1FU

/* AOTIMER_TLC(reg_idx): Load count: ticks of one period */
#define AOTIMER_TLC_OFFSET 0x00000000U
#define AOTIMER_TLC_ADDR(reg_idx) (NW_REG_AOTIMER_BASE_ADDR + aotimer_offset[(reg_idx)] + AOTIMER_TLC_OFFSET)
#define AOTIMER_TLC_REG(reg_idx) NW_REG32(AOTIMER_TLC_ADDR(reg_idx))
#define TLC_MASK ((uint32_t)0xFFFFFFFFU)
#define TLC_LSB 0
#define TLC_WIDTH ((uint32_t)0x00000020U)
#define TLC_RST 0x0U

__NW_REG_INLINE uint32_t aotimer_tlc_get(uint32_t reg_idx)
{
    return nw_read32(AOTIMER_TLC_ADDR(reg_idx));
}

__NW_REG_INLINE void aotimer_tlc_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(AOTIMER_TLC_ADDR(reg_idx), value);
}

__NW_REG_INLINE void aotimer_tlc_pack(uint32_t reg_idx, uint32_t tlc)
{
    nw_write32(AOTIMER_TLC_ADDR(reg_idx), ((uint32_t)tlc << 0));
}

__NW_REG_INLINE void aotimer_tlc_unpack(uint32_t reg_idx, uint32_t *tlc)
{
    uint32_t local_val = nw_read32(AOTIMER_TLC_ADDR(reg_idx));

    *tlc = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t aotimer_tlc__tlc__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TLC_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void aotimer_tlc__tlc__setf(uint32_t reg_idx, uint32_t tlc)
{
    nw_write32(AOTIMER_TLC_ADDR(reg_idx), ((uint32_t)tlc << 0));
}

/* AOTIMER_TCV(reg_idx): Current count value */
#define AOTIMER_TCV_OFFSET 0x00000004U
#define AOTIMER_TCV_ADDR(reg_idx) (NW_REG_AOTIMER_BASE_ADDR + aotimer_offset[(reg_idx)] + AOTIMER_TCV_OFFSET)
#define AOTIMER_TCV_REG(reg_idx) NW_REG32(AOTIMER_TCV_ADDR(reg_idx))
#define TCV_MASK ((uint32_t)0xFFFFFFFFU)
#define TCV_LSB 0
#define TCV_WIDTH ((uint32_t)0x00000020U)
#define TCV_RST 0x0U

__NW_REG_INLINE uint32_t aotimer_tcv_get(uint32_t reg_idx)
{
    return nw_read32(AOTIMER_TCV_ADDR(reg_idx));
}

__NW_REG_INLINE void aotimer_tcv_unpack(uint32_t reg_idx, uint32_t *tcv)
{
    uint32_t local_val = nw_read32(AOTIMER_TCV_ADDR(reg_idx));

    *tcv = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t aotimer_tcv__tcv__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TCV_ADDR(reg_idx));
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* AOTIMER_TCR(reg_idx): Timer control */
#define AOTIMER_TCR_OFFSET 0x00000008U
#define AOTIMER_TCR_ADDR(reg_idx) (NW_REG_AOTIMER_BASE_ADDR + aotimer_offset[(reg_idx)] + AOTIMER_TCR_OFFSET)
#define AOTIMER_TCR_REG(reg_idx) NW_REG32(AOTIMER_TCR_ADDR(reg_idx))
#define TIM_BIT ((uint32_t)0x00000004U)
#define TIM_POS 2
#define TIM_RST 0x0U
#define TMS_BIT ((uint32_t)0x00000002U)
#define TMS_POS 1
#define TMS_RST 0x0U
#define TES_BIT ((uint32_t)0x00000001U)
#define TES_POS 0
#define TES_RST 0x0U

__NW_REG_INLINE uint32_t aotimer_tcr_get(uint32_t reg_idx)
{
    return nw_read32(AOTIMER_TCR_ADDR(reg_idx));
}

__NW_REG_INLINE void aotimer_tcr_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(AOTIMER_TCR_ADDR(reg_idx), value);
}

__NW_REG_INLINE void aotimer_tcr_pack(uint32_t reg_idx, uint8_t tim, uint8_t tms, uint8_t tes)
{
    nw_write32(AOTIMER_TCR_ADDR(reg_idx), ((uint32_t)tim << 2)
        | ((uint32_t)tms << 1)
        | ((uint32_t)tes << 0));
}

__NW_REG_INLINE void aotimer_tcr_unpack(uint32_t reg_idx, uint8_t *tim, uint8_t *tms, uint8_t *tes)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));

    *tim = (uint8_t)((local_val & 0x00000004U) >> 2);
    *tms = (uint8_t)((local_val & 0x00000002U) >> 1);
    *tes = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t aotimer_tcr__tim__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void aotimer_tcr__tim__setf(uint32_t reg_idx, uint8_t tim)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)tim << 2;
    nw_write32(AOTIMER_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t aotimer_tcr__tms__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void aotimer_tcr__tms__setf(uint32_t reg_idx, uint8_t tms)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)tms << 1;
    nw_write32(AOTIMER_TCR_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t aotimer_tcr__tes__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void aotimer_tcr__tes__setf(uint32_t reg_idx, uint8_t tes)
{
    uint32_t local_val = nw_read32(AOTIMER_TCR_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)tes << 0;
    nw_write32(AOTIMER_TCR_ADDR(reg_idx), local_val);
}

/* AOTIMER_TIC(reg_idx): Interrupt clear: reading clears the timer interrupt */
#define AOTIMER_TIC_OFFSET 0x0000000CU
#define AOTIMER_TIC_ADDR(reg_idx) (NW_REG_AOTIMER_BASE_ADDR + aotimer_offset[(reg_idx)] + AOTIMER_TIC_OFFSET)
#define AOTIMER_TIC_REG(reg_idx) NW_REG32(AOTIMER_TIC_ADDR(reg_idx))
#define TIC_BIT ((uint32_t)0x00000001U)
#define TIC_POS 0
#define TIC_RST 0x0U

__NW_REG_INLINE uint32_t aotimer_tic_get(uint32_t reg_idx)
{
    return nw_read32(AOTIMER_TIC_ADDR(reg_idx));
}

__NW_REG_INLINE void aotimer_tic_unpack(uint32_t reg_idx, uint8_t *tic)
{
    uint32_t local_val = nw_read32(AOTIMER_TIC_ADDR(reg_idx));

    *tic = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t aotimer_tic__tic__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TIC_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* AOTIMER_TIS(reg_idx): Interrupt status */
#define AOTIMER_TIS_OFFSET 0x00000010U
#define AOTIMER_TIS_ADDR(reg_idx) (NW_REG_AOTIMER_BASE_ADDR + aotimer_offset[(reg_idx)] + AOTIMER_TIS_OFFSET)
#define AOTIMER_TIS_REG(reg_idx) NW_REG32(AOTIMER_TIS_ADDR(reg_idx))
#define TIS_BIT ((uint32_t)0x00000001U)
#define TIS_POS 0
#define TIS_RST 0x0U

__NW_REG_INLINE uint32_t aotimer_tis_get(uint32_t reg_idx)
{
    return nw_read32(AOTIMER_TIS_ADDR(reg_idx));
}

__NW_REG_INLINE void aotimer_tis_unpack(uint32_t reg_idx, uint8_t *tis)
{
    uint32_t local_val = nw_read32(AOTIMER_TIS_ADDR(reg_idx));

    *tis = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t aotimer_tis__tis__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(AOTIMER_TIS_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_AOTIMER_H_ */
