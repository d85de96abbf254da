/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_PWM_TIMER_H_
#define NW_REG_PWM_TIMER_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_PWM_TIMER_BASE_ADDR 0x40017D00U
#define NW_REG_PWM_TIMER_DECODING_MASK 0xFFU
#define PWM_TIMER_REG_SIZE 0x14U
#define PWM_LOAD_CNT2_REG_SIZE 0x4U

/* PWM_TIMER_LOADCOUNT(reg_idx): Low count of PWM timer i */
#define PWM_TIMER_LOADCOUNT_OFFSET 0x00000000U
#define PWM_TIMER_LOADCOUNT_ADDR(reg_idx) (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_LOADCOUNT_OFFSET + (reg_idx) * 0x14U)
#define PWM_TIMER_LOADCOUNT_REG(reg_idx) NW_REG32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx))
#define TIMER_LC_MASK ((uint32_t)0x0000FFFFU)
#define TIMER_LC_LSB 0
#define TIMER_LC_WIDTH ((uint32_t)0x00000010U)
#define TIMER_LC_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_loadcount_get(uint32_t reg_idx)
{
    return nw_read32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_timer_loadcount_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_timer_loadcount_pack(uint32_t reg_idx, uint16_t timer_lc)
{
    nw_write32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx), ((uint32_t)timer_lc << 0));
}

__NW_REG_INLINE void pwm_timer_loadcount_unpack(uint32_t reg_idx, uint16_t *timer_lc)
{
    uint32_t local_val = nw_read32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx));

    *timer_lc = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t pwm_timer_loadcount__timer_lc__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void pwm_timer_loadcount__timer_lc__setf(uint32_t reg_idx, uint16_t timer_lc)
{
    nw_write32(PWM_TIMER_LOADCOUNT_ADDR(reg_idx), ((uint32_t)timer_lc << 0));
}

/* PWM_TIMER_CURRENTVAL(reg_idx): Current value of PWM timer i */
#define PWM_TIMER_CURRENTVAL_OFFSET 0x00000004U
#define PWM_TIMER_CURRENTVAL_ADDR(reg_idx) (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_CURRENTVAL_OFFSET + (reg_idx) * 0x14U)
#define PWM_TIMER_CURRENTVAL_REG(reg_idx) NW_REG32(PWM_TIMER_CURRENTVAL_ADDR(reg_idx))
#define TIMER_CV_MASK ((uint32_t)0x0000FFFFU)
#define TIMER_CV_LSB 0
#define TIMER_CV_WIDTH ((uint32_t)0x00000010U)
#define TIMER_CV_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_currentval_get(uint32_t reg_idx)
{
    return nw_read32(PWM_TIMER_CURRENTVAL_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_timer_currentval_unpack(uint32_t reg_idx, uint16_t *timer_cv)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CURRENTVAL_ADDR(reg_idx));

    *timer_cv = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t pwm_timer_currentval__timer_cv__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CURRENTVAL_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

/* PWM_TIMER_CONTROLREG(reg_idx): Control of PWM timer i */
#define PWM_TIMER_CONTROLREG_OFFSET 0x00000008U
#define PWM_TIMER_CONTROLREG_ADDR(reg_idx) (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_CONTROLREG_OFFSET + (reg_idx) * 0x14U)
#define PWM_TIMER_CONTROLREG_REG(reg_idx) NW_REG32(PWM_TIMER_CONTROLREG_ADDR(reg_idx))
#define TIMER_ON10OPWM_EN_BIT ((uint32_t)0x00000010U)
#define TIMER_ON10OPWM_EN_POS 4
#define TIMER_ON10OPWM_EN_RST 0x0U
#define TIMER_PWM_BIT ((uint32_t)0x00000008U)
#define TIMER_PWM_POS 3
#define TIMER_PWM_RST 0x0U
#define TIMER_INT_MASK_BIT ((uint32_t)0x00000004U)
#define TIMER_INT_MASK_POS 2
#define TIMER_INT_MASK_RST 0x0U
#define TIMER_MODE_BIT ((uint32_t)0x00000002U)
#define TIMER_MODE_POS 1
#define TIMER_MODE_RST 0x0U
#define TIMER_EN_BIT ((uint32_t)0x00000001U)
#define TIMER_EN_POS 0
#define TIMER_EN_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_controlreg_get(uint32_t reg_idx)
{
    return nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_timer_controlreg_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_timer_controlreg_pack(uint32_t reg_idx, uint8_t timer_on10opwm_en, uint8_t timer_pwm, uint8_t timer_int_mask, uint8_t timer_mode, uint8_t timer_en)
{
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), ((uint32_t)timer_on10opwm_en << 4)
        | ((uint32_t)timer_pwm << 3)
        | ((uint32_t)timer_int_mask << 2)
        | ((uint32_t)timer_mode << 1)
        | ((uint32_t)timer_en << 0));
}

__NW_REG_INLINE void pwm_timer_controlreg_unpack(uint32_t reg_idx, uint8_t *timer_on10opwm_en, uint8_t *timer_pwm, uint8_t *timer_int_mask, uint8_t *timer_mode, uint8_t *timer_en)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));

    *timer_on10opwm_en = (uint8_t)((local_val & 0x00000010U) >> 4);
    *timer_pwm = (uint8_t)((local_val & 0x00000008U) >> 3);
    *timer_int_mask = (uint8_t)((local_val & 0x00000004U) >> 2);
    *timer_mode = (uint8_t)((local_val & 0x00000002U) >> 1);
    *timer_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_timer_controlreg__timer_on10opwm_en__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void pwm_timer_controlreg__timer_on10opwm_en__setf(uint32_t reg_idx, uint8_t timer_on10opwm_en)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)timer_on10opwm_en << 4;
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_timer_controlreg__timer_pwm__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void pwm_timer_controlreg__timer_pwm__setf(uint32_t reg_idx, uint8_t timer_pwm)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)timer_pwm << 3;
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_timer_controlreg__timer_int_mask__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void pwm_timer_controlreg__timer_int_mask__setf(uint32_t reg_idx, uint8_t timer_int_mask)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)timer_int_mask << 2;
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_timer_controlreg__timer_mode__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void pwm_timer_controlreg__timer_mode__setf(uint32_t reg_idx, uint8_t timer_mode)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)timer_mode << 1;
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_timer_controlreg__timer_en__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_timer_controlreg__timer_en__setf(uint32_t reg_idx, uint8_t timer_en)
{
    uint32_t local_val = nw_read32(PWM_TIMER_CONTROLREG_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)timer_en << 0;
    nw_write32(PWM_TIMER_CONTROLREG_ADDR(reg_idx), local_val);
}

/* PWM_TIMER_EOI(reg_idx): End of interrupt of PWM timer i */
#define PWM_TIMER_EOI_OFFSET 0x0000000CU
#define PWM_TIMER_EOI_ADDR(reg_idx) (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_EOI_OFFSET + (reg_idx) * 0x14U)
#define PWM_TIMER_EOI_REG(reg_idx) NW_REG32(PWM_TIMER_EOI_ADDR(reg_idx))
#define TIMER_EOI_BIT ((uint32_t)0x00000001U)
#define TIMER_EOI_POS 0
#define TIMER_EOI_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_eoi_get(uint32_t reg_idx)
{
    return nw_read32(PWM_TIMER_EOI_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_timer_eoi_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_TIMER_EOI_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_timer_eoi_pack(uint32_t reg_idx, uint8_t timer_eoi)
{
    nw_write32(PWM_TIMER_EOI_ADDR(reg_idx), ((uint32_t)timer_eoi << 0));
}

__NW_REG_INLINE void pwm_timer_eoi_unpack(uint32_t reg_idx, uint8_t *timer_eoi)
{
    uint32_t local_val = nw_read32(PWM_TIMER_EOI_ADDR(reg_idx));

    *timer_eoi = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_timer_eoi__timer_eoi__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_EOI_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_timer_eoi__timer_eoi__setf(uint32_t reg_idx, uint8_t timer_eoi)
{
    nw_write32(PWM_TIMER_EOI_ADDR(reg_idx), ((uint32_t)timer_eoi << 0));
}

/* PWM_TIMER_INTSTAT(reg_idx): Interrupt status of PWM timer i */
#define PWM_TIMER_INTSTAT_OFFSET 0x00000010U
#define PWM_TIMER_INTSTAT_ADDR(reg_idx) (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_INTSTAT_OFFSET + (reg_idx) * 0x14U)
#define PWM_TIMER_INTSTAT_REG(reg_idx) NW_REG32(PWM_TIMER_INTSTAT_ADDR(reg_idx))
#define TIMER_IS_BIT ((uint32_t)0x00000001U)
#define TIMER_IS_POS 0
#define TIMER_IS_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_intstat_get(uint32_t reg_idx)
{
    return nw_read32(PWM_TIMER_INTSTAT_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_timer_intstat_unpack(uint32_t reg_idx, uint8_t *timer_is)
{
    uint32_t local_val = nw_read32(PWM_TIMER_INTSTAT_ADDR(reg_idx));

    *timer_is = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_timer_intstat__timer_is__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_INTSTAT_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* PWM_TIMER_A_TIS: Interrupt status of all PWM timers */
#define PWM_TIMER_A_TIS_OFFSET 0x000000A0U
#define PWM_TIMER_A_TIS_ADDR (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_A_TIS_OFFSET)
#define PWM_TIMER_A_TIS_REG NW_REG32(PWM_TIMER_A_TIS_ADDR)
#define TIMERS_IS_MASK ((uint32_t)0x0000003FU)
#define TIMERS_IS_LSB 0
#define TIMERS_IS_WIDTH ((uint32_t)0x00000006U)
#define TIMERS_IS_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_a_tis_get(void)
{
    return nw_read32(PWM_TIMER_A_TIS_ADDR);
}

__NW_REG_INLINE void pwm_timer_a_tis_unpack(uint8_t *timers_is)
{
    uint32_t local_val = nw_read32(PWM_TIMER_A_TIS_ADDR);

    *timers_is = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t pwm_timer_a_tis__timers_is__getf(void)
{
    uint32_t local_val = nw_read32(PWM_TIMER_A_TIS_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

/* PWM_TIMER_A_TEOI: End of interrupt of all PWM timers */
#define PWM_TIMER_A_TEOI_OFFSET 0x000000A4U
#define PWM_TIMER_A_TEOI_ADDR (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_A_TEOI_OFFSET)
#define PWM_TIMER_A_TEOI_REG NW_REG32(PWM_TIMER_A_TEOI_ADDR)
#define TIMERS_EOI_MASK ((uint32_t)0x0000003FU)
#define TIMERS_EOI_LSB 0
#define TIMERS_EOI_WIDTH ((uint32_t)0x00000006U)
#define TIMERS_EOI_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_a_teoi_get(void)
{
    return nw_read32(PWM_TIMER_A_TEOI_ADDR);
}

__NW_REG_INLINE void pwm_timer_a_teoi_set(uint32_t value)
{
    nw_write32(PWM_TIMER_A_TEOI_ADDR, value);
}

__NW_REG_INLINE void pwm_timer_a_teoi_pack(uint8_t timers_eoi)
{
    nw_write32(PWM_TIMER_A_TEOI_ADDR, ((uint32_t)timers_eoi << 0));
}

__NW_REG_INLINE void pwm_timer_a_teoi_unpack(uint8_t *timers_eoi)
{
    uint32_t local_val = nw_read32(PWM_TIMER_A_TEOI_ADDR);

    *timers_eoi = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t pwm_timer_a_teoi__timers_eoi__getf(void)
{
    uint32_t local_val = nw_read32(PWM_TIMER_A_TEOI_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void pwm_timer_a_teoi__timers_eoi__setf(uint8_t timers_eoi)
{
    nw_write32(PWM_TIMER_A_TEOI_ADDR, ((uint32_t)timers_eoi << 0));
}

/* PWM_TIMER_A_TRIS: Raw interrupt status of all PWM timers */
#define PWM_TIMER_A_TRIS_OFFSET 0x000000A8U
#define PWM_TIMER_A_TRIS_ADDR (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_A_TRIS_OFFSET)
#define PWM_TIMER_A_TRIS_REG NW_REG32(PWM_TIMER_A_TRIS_ADDR)
#define TIMERS_RIS_MASK ((uint32_t)0x0000003FU)
#define TIMERS_RIS_LSB 0
#define TIMERS_RIS_WIDTH ((uint32_t)0x00000006U)
#define TIMERS_RIS_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_a_tris_get(void)
{
    return nw_read32(PWM_TIMER_A_TRIS_ADDR);
}

__NW_REG_INLINE void pwm_timer_a_tris_unpack(uint8_t *timers_ris)
{
    uint32_t local_val = nw_read32(PWM_TIMER_A_TRIS_ADDR);

    *timers_ris = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t pwm_timer_a_tris__timers_ris__getf(void)
{
    uint32_t local_val = nw_read32(PWM_TIMER_A_TRIS_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

/* PWM_TIMER_TCOMP: PWM timers component register */
#define PWM_TIMER_TCOMP_OFFSET 0x000000ACU
#define PWM_TIMER_TCOMP_ADDR (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_TCOMP_OFFSET)
#define PWM_TIMER_TCOMP_REG NW_REG32(PWM_TIMER_TCOMP_ADDR)
#define TIMERS_COMP_MASK ((uint32_t)0xFFFFFFFFU)
#define TIMERS_COMP_LSB 0
#define TIMERS_COMP_WIDTH ((uint32_t)0x00000020U)
#define TIMERS_COMP_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_tcomp_get(void)
{
    return nw_read32(PWM_TIMER_TCOMP_ADDR);
}

__NW_REG_INLINE void pwm_timer_tcomp_set(uint32_t value)
{
    nw_write32(PWM_TIMER_TCOMP_ADDR, value);
}

__NW_REG_INLINE void pwm_timer_tcomp_pack(uint32_t timers_comp)
{
    nw_write32(PWM_TIMER_TCOMP_ADDR, ((uint32_t)timers_comp << 0));
}

__NW_REG_INLINE void pwm_timer_tcomp_unpack(uint32_t *timers_comp)
{
    uint32_t local_val = nw_read32(PWM_TIMER_TCOMP_ADDR);

    *timers_comp = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t pwm_timer_tcomp__timers_comp__getf(void)
{
    uint32_t local_val = nw_read32(PWM_TIMER_TCOMP_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void pwm_timer_tcomp__timers_comp__setf(uint32_t timers_comp)
{
    nw_write32(PWM_TIMER_TCOMP_ADDR, ((uint32_t)timers_comp << 0));
}

/* PWM_TIMER_LOADCOUNT2(reg_idx): High count of PWM timer i */
#define PWM_TIMER_LOADCOUNT2_OFFSET 0x000000B0U
#define PWM_TIMER_LOADCOUNT2_ADDR(reg_idx) (NW_REG_PWM_TIMER_BASE_ADDR + PWM_TIMER_LOADCOUNT2_OFFSET + (reg_idx) * 0x4U)
#define PWM_TIMER_LOADCOUNT2_REG(reg_idx) NW_REG32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx))
#define TIMER_LC2_MASK ((uint32_t)0x00000FFFU)
#define TIMER_LC2_LSB 0
#define TIMER_LC2_WIDTH ((uint32_t)0x0000000CU)
#define TIMER_LC2_RST 0x0U

__NW_REG_INLINE uint32_t pwm_timer_loadcount2_get(uint32_t reg_idx)
{
    return nw_read32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_timer_loadcount2_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_timer_loadcount2_pack(uint32_t reg_idx, uint16_t timer_lc2)
{
    nw_write32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx), ((uint32_t)timer_lc2 << 0));
}

__NW_REG_INLINE void pwm_timer_loadcount2_unpack(uint32_t reg_idx, uint16_t *timer_lc2)
{
    uint32_t local_val = nw_read32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx));

    *timer_lc2 = (uint16_t)((local_val & 0x00000FFFU) >> 0);
}

__NW_REG_INLINE uint16_t pwm_timer_loadcount2__timer_lc2__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x00000FFFU) >> 0);
}

__NW_REG_INLINE void pwm_timer_loadcount2__timer_lc2__setf(uint32_t reg_idx, uint16_t timer_lc2)
{
    nw_write32(PWM_TIMER_LOADCOUNT2_ADDR(reg_idx), ((uint32_t)timer_lc2 << 0));
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_PWM_TIMER_H_ */
