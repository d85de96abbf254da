/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_PWM_COMN_H_
#define NW_REG_PWM_COMN_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_PWM_COMN_BASE_ADDR 0x40017C00U
#define NW_REG_PWM_COMN_DECODING_MASK 0x3FU
#define PWM_COMMON_REG_SIZE 0x4U

/* CAP_TIM_VAL(reg_idx): Captured count of capture channel i */
#define CAP_TIM_VAL_OFFSET 0x00000000U
#define CAP_TIM_VAL_ADDR(reg_idx) (NW_REG_PWM_COMN_BASE_ADDR + CAP_TIM_VAL_OFFSET + (reg_idx) * 0x4U)
#define CAP_TIM_VAL_REG(reg_idx) NW_REG32(CAP_TIM_VAL_ADDR(reg_idx))
#define CAPTURE_VALUE_MASK ((uint32_t)0x0000FFFFU)
#define CAPTURE_VALUE_LSB 0
#define CAPTURE_VALUE_WIDTH ((uint32_t)0x00000010U)
#define CAPTURE_VALUE_RST 0x0U

__NW_REG_INLINE uint32_t cap_tim_val_get(uint32_t reg_idx)
{
    return nw_read32(CAP_TIM_VAL_ADDR(reg_idx));
}

__NW_REG_INLINE void cap_tim_val_unpack(uint32_t reg_idx, uint16_t *capture_value)
{
    uint32_t local_val = nw_read32(CAP_TIM_VAL_ADDR(reg_idx));

    *capture_value = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t cap_tim_val__capture_value__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_VAL_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

/* PWM_CAP_TIM_INT: Capture events; writing 1 to a bit clears it */
#define PWM_CAP_TIM_INT_OFFSET 0x0000000CU
#define PWM_CAP_TIM_INT_ADDR (NW_REG_PWM_COMN_BASE_ADDR + PWM_CAP_TIM_INT_OFFSET)
#define PWM_CAP_TIM_INT_REG NW_REG32(PWM_CAP_TIM_INT_ADDR)
#define CAPTURE_UPD2_BIT ((uint32_t)0x00000004U)
#define CAPTURE_UPD2_POS 2
#define CAPTURE_UPD2_RST 0x0U
#define CAPTURE_UPD1_BIT ((uint32_t)0x00000002U)
#define CAPTURE_UPD1_POS 1
#define CAPTURE_UPD1_RST 0x0U
#define CAPTURE_UPD0_BIT ((uint32_t)0x00000001U)
#define CAPTURE_UPD0_POS 0
#define CAPTURE_UPD0_RST 0x0U

__NW_REG_INLINE uint32_t pwm_cap_tim_int_get(void)
{
    return nw_read32(PWM_CAP_TIM_INT_ADDR);
}

__NW_REG_INLINE void pwm_cap_tim_int_set(uint32_t value)
{
    nw_write32(PWM_CAP_TIM_INT_ADDR, value);
}

__NW_REG_INLINE void pwm_cap_tim_int_pack(uint8_t capture_upd2, uint8_t capture_upd1, uint8_t capture_upd0)
{
    nw_write32(PWM_CAP_TIM_INT_ADDR, ((uint32_t)capture_upd2 << 2)
        | ((uint32_t)capture_upd1 << 1)
        | ((uint32_t)capture_upd0 << 0));
}

__NW_REG_INLINE void pwm_cap_tim_int_unpack(uint8_t *capture_upd2, uint8_t *capture_upd1, uint8_t *capture_upd0)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);

    *capture_upd2 = (uint8_t)((local_val & 0x00000004U) >> 2);
    *capture_upd1 = (uint8_t)((local_val & 0x00000002U) >> 1);
    *capture_upd0 = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int__capture_upd2__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void pwm_cap_tim_int__capture_upd2__setf(uint8_t capture_upd2)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)capture_upd2 << 2;
    nw_write32(PWM_CAP_TIM_INT_ADDR, local_val);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int__capture_upd1__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void pwm_cap_tim_int__capture_upd1__setf(uint8_t capture_upd1)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)capture_upd1 << 1;
    nw_write32(PWM_CAP_TIM_INT_ADDR, local_val);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int__capture_upd0__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_cap_tim_int__capture_upd0__setf(uint8_t capture_upd0)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)capture_upd0 << 0;
    nw_write32(PWM_CAP_TIM_INT_ADDR, local_val);
}

/* PWM_CAP_TIM_INT_EN: Capture interrupt enables */
#define PWM_CAP_TIM_INT_EN_OFFSET 0x00000010U
#define PWM_CAP_TIM_INT_EN_ADDR (NW_REG_PWM_COMN_BASE_ADDR + PWM_CAP_TIM_INT_EN_OFFSET)
#define PWM_CAP_TIM_INT_EN_REG NW_REG32(PWM_CAP_TIM_INT_EN_ADDR)
#define CAPTURE_UPD_2_EN_BIT ((uint32_t)0x00000004U)
#define CAPTURE_UPD_2_EN_POS 2
#define CAPTURE_UPD_2_EN_RST 0x0U
#define CAPTURE_UPD_1_EN_BIT ((uint32_t)0x00000002U)
#define CAPTURE_UPD_1_EN_POS 1
#define CAPTURE_UPD_1_EN_RST 0x0U
#define CAPTURE_UPD_0_EN_BIT ((uint32_t)0x00000001U)
#define CAPTURE_UPD_0_EN_POS 0
#define CAPTURE_UPD_0_EN_RST 0x0U

__NW_REG_INLINE uint32_t pwm_cap_tim_int_en_get(void)
{
    return nw_read32(PWM_CAP_TIM_INT_EN_ADDR);
}

__NW_REG_INLINE void pwm_cap_tim_int_en_set(uint32_t value)
{
    nw_write32(PWM_CAP_TIM_INT_EN_ADDR, value);
}

__NW_REG_INLINE void pwm_cap_tim_int_en_pack(uint8_t capture_upd_2_en, uint8_t capture_upd_1_en, uint8_t capture_upd_0_en)
{
    nw_write32(PWM_CAP_TIM_INT_EN_ADDR, ((uint32_t)capture_upd_2_en << 2)
        | ((uint32_t)capture_upd_1_en << 1)
        | ((uint32_t)capture_upd_0_en << 0));
}

__NW_REG_INLINE void pwm_cap_tim_int_en_unpack(uint8_t *capture_upd_2_en, uint8_t *capture_upd_1_en, uint8_t *capture_upd_0_en)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);

    *capture_upd_2_en = (uint8_t)((local_val & 0x00000004U) >> 2);
    *capture_upd_1_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *capture_upd_0_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int_en__capture_upd_2_en__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void pwm_cap_tim_int_en__capture_upd_2_en__setf(uint8_t capture_upd_2_en)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)capture_upd_2_en << 2;
    nw_write32(PWM_CAP_TIM_INT_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int_en__capture_upd_1_en__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void pwm_cap_tim_int_en__capture_upd_1_en__setf(uint8_t capture_upd_1_en)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)capture_upd_1_en << 1;
    nw_write32(PWM_CAP_TIM_INT_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int_en__capture_upd_0_en__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_cap_tim_int_en__capture_upd_0_en__setf(uint8_t capture_upd_0_en)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_EN_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)capture_upd_0_en << 0;
    nw_write32(PWM_CAP_TIM_INT_EN_ADDR, local_val);
}

/* PWM_CAP_TIM_INT_RAW: Raw capture events */
#define PWM_CAP_TIM_INT_RAW_OFFSET 0x00000014U
#define PWM_CAP_TIM_INT_RAW_ADDR (NW_REG_PWM_COMN_BASE_ADDR + PWM_CAP_TIM_INT_RAW_OFFSET)
#define PWM_CAP_TIM_INT_RAW_REG NW_REG32(PWM_CAP_TIM_INT_RAW_ADDR)
#define CAPTURE_UPD_2_RAW_BIT ((uint32_t)0x00000004U)
#define CAPTURE_UPD_2_RAW_POS 2
#define CAPTURE_UPD_2_RAW_RST 0x0U
#define CAPTURE_UPD_1_RAW_BIT ((uint32_t)0x00000002U)
#define CAPTURE_UPD_1_RAW_POS 1
#define CAPTURE_UPD_1_RAW_RST 0x0U
#define CAPTURE_UPD_0_RAW_BIT ((uint32_t)0x00000001U)
#define CAPTURE_UPD_0_RAW_POS 0
#define CAPTURE_UPD_0_RAW_RST 0x0U

__NW_REG_INLINE uint32_t pwm_cap_tim_int_raw_get(void)
{
    return nw_read32(PWM_CAP_TIM_INT_RAW_ADDR);
}

__NW_REG_INLINE void pwm_cap_tim_int_raw_unpack(uint8_t *capture_upd_2_raw, uint8_t *capture_upd_1_raw, uint8_t *capture_upd_0_raw)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_RAW_ADDR);

    *capture_upd_2_raw = (uint8_t)((local_val & 0x00000004U) >> 2);
    *capture_upd_1_raw = (uint8_t)((local_val & 0x00000002U) >> 1);
    *capture_upd_0_raw = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int_raw__capture_upd_2_raw__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_RAW_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int_raw__capture_upd_1_raw__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_RAW_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t pwm_cap_tim_int_raw__capture_upd_0_raw__getf(void)
{
    uint32_t local_val = nw_read32(PWM_CAP_TIM_INT_RAW_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* CAP_TIM_CTL(reg_idx): Control of capture channel i */
#define CAP_TIM_CTL_OFFSET 0x00000018U
#define CAP_TIM_CTL_ADDR(reg_idx) (NW_REG_PWM_COMN_BASE_ADDR + CAP_TIM_CTL_OFFSET + (reg_idx) * 0x4U)
#define CAP_TIM_CTL_REG(reg_idx) NW_REG32(CAP_TIM_CTL_ADDR(reg_idx))
#define CLK_DIV_VAL_MASK ((uint32_t)0x00F80000U)
#define CLK_DIV_VAL_LSB 19
#define CLK_DIV_VAL_WIDTH ((uint32_t)0x00000005U)
#define CLK_DIV_VAL_RST 0x0U
#define CAPTURE_SIG_SEL_MASK ((uint32_t)0x00070000U)
#define CAPTURE_SIG_SEL_LSB 16
#define CAPTURE_SIG_SEL_WIDTH ((uint32_t)0x00000003U)
#define CAPTURE_SIG_SEL_RST 0x0U
#define DBC_EN_BIT ((uint32_t)0x00004000U)
#define DBC_EN_POS 14
#define DBC_EN_RST 0x0U
#define DBC_STEP_MASK ((uint32_t)0x00003F00U)
#define DBC_STEP_LSB 8
#define DBC_STEP_WIDTH ((uint32_t)0x00000006U)
#define DBC_STEP_RST 0x0U
#define CAPTURE_MODE_MASK ((uint32_t)0x00000030U)
#define CAPTURE_MODE_LSB 4
#define CAPTURE_MODE_WIDTH ((uint32_t)0x00000002U)
#define CAPTURE_MODE_RST 0x0U
#define CAPTURE_MODE_RISE 0x0U
#define CAPTURE_MODE_FALL 0x1U
#define CAPTURE_MODE_BOTH 0x2U
#define CAPTURE_PSC_MASK ((uint32_t)0x0000000CU)
#define CAPTURE_PSC_LSB 2
#define CAPTURE_PSC_WIDTH ((uint32_t)0x00000002U)
#define CAPTURE_PSC_RST 0x0U
#define CAPTURE_ENABLE_BIT ((uint32_t)0x00000002U)
#define CAPTURE_ENABLE_POS 1
#define CAPTURE_ENABLE_RST 0x0U
#define COMMON_CNT_ENABLE_BIT ((uint32_t)0x00000001U)
#define COMMON_CNT_ENABLE_POS 0
#define COMMON_CNT_ENABLE_RST 0x0U

__NW_REG_INLINE uint32_t cap_tim_ctl_get(uint32_t reg_idx)
{
    return nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
}

__NW_REG_INLINE void cap_tim_ctl_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void cap_tim_ctl_pack(uint32_t reg_idx, uint8_t clk_div_val, uint8_t capture_sig_sel, uint8_t dbc_en, uint8_t dbc_step, uint8_t capture_mode, uint8_t capture_psc, uint8_t capture_enable, uint8_t common_cnt_enable)
{
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), ((uint32_t)clk_div_val << 19)
        | ((uint32_t)capture_sig_sel << 16)
        | ((uint32_t)dbc_en << 14)
        | ((uint32_t)dbc_step << 8)
        | ((uint32_t)capture_mode << 4)
        | ((uint32_t)capture_psc << 2)
        | ((uint32_t)capture_enable << 1)
        | ((uint32_t)common_cnt_enable << 0));
}

__NW_REG_INLINE void cap_tim_ctl_unpack(uint32_t reg_idx, uint8_t *clk_div_val, uint8_t *capture_sig_sel, uint8_t *dbc_en, uint8_t *dbc_step, uint8_t *capture_mode, uint8_t *capture_psc, uint8_t *capture_enable, uint8_t *common_cnt_enable)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    *clk_div_val = (uint8_t)((local_val & 0x00F80000U) >> 19);
    *capture_sig_sel = (uint8_t)((local_val & 0x00070000U) >> 16);
    *dbc_en = (uint8_t)((local_val & 0x00004000U) >> 14);
    *dbc_step = (uint8_t)((local_val & 0x00003F00U) >> 8);
    *capture_mode = (uint8_t)((local_val & 0x00000030U) >> 4);
    *capture_psc = (uint8_t)((local_val & 0x0000000CU) >> 2);
    *capture_enable = (uint8_t)((local_val & 0x00000002U) >> 1);
    *common_cnt_enable = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__clk_div_val__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00F80000U) >> 19);
}

__NW_REG_INLINE void cap_tim_ctl__clk_div_val__setf(uint32_t reg_idx, uint8_t clk_div_val)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00F80000U;
    local_val |= (uint32_t)clk_div_val << 19;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__capture_sig_sel__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00070000U) >> 16);
}

__NW_REG_INLINE void cap_tim_ctl__capture_sig_sel__setf(uint32_t reg_idx, uint8_t capture_sig_sel)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00070000U;
    local_val |= (uint32_t)capture_sig_sel << 16;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__dbc_en__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void cap_tim_ctl__dbc_en__setf(uint32_t reg_idx, uint8_t dbc_en)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)dbc_en << 14;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__dbc_step__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00003F00U) >> 8);
}

__NW_REG_INLINE void cap_tim_ctl__dbc_step__setf(uint32_t reg_idx, uint8_t dbc_step)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00003F00U;
    local_val |= (uint32_t)dbc_step << 8;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__capture_mode__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void cap_tim_ctl__capture_mode__setf(uint32_t reg_idx, uint8_t capture_mode)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)capture_mode << 4;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__capture_psc__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000000CU) >> 2);
}

__NW_REG_INLINE void cap_tim_ctl__capture_psc__setf(uint32_t reg_idx, uint8_t capture_psc)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x0000000CU;
    local_val |= (uint32_t)capture_psc << 2;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__capture_enable__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void cap_tim_ctl__capture_enable__setf(uint32_t reg_idx, uint8_t capture_enable)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)capture_enable << 1;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t cap_tim_ctl__common_cnt_enable__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void cap_tim_ctl__common_cnt_enable__setf(uint32_t reg_idx, uint8_t common_cnt_enable)
{
    uint32_t local_val = nw_read32(CAP_TIM_CTL_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)common_cnt_enable << 0;
    nw_write32(CAP_TIM_CTL_ADDR(reg_idx), local_val);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_PWM_COMN_H_ */
