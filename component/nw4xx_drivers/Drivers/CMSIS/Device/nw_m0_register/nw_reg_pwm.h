/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_PWM_H_
#define NW_REG_PWM_H_

#include <stdint.h>

#include "nw_reg_access.h"
#include "nw_reg_offset.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_PWM_BASE_ADDR 0x40017000U
#define NW_REG_PWM_DECODING_MASK 0x3FU

/* PWM_EN(reg_idx): Channel enable and mode */
#define PWM_EN_OFFSET 0x00000000U
#define PWM_EN_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_EN_OFFSET)
#define PWM_EN_REG(reg_idx) NW_REG32(PWM_EN_ADDR(reg_idx))
#define PWM_EN_ALL_BIT ((uint32_t)0x00000040U)
#define PWM_EN_ALL_POS 6
#define PWM_EN_ALL_RST 0x0U
#define SLEEP_EN_BIT ((uint32_t)0x00000020U)
#define SLEEP_EN_POS 5
#define SLEEP_EN_RST 0x0U
#define SLEEP_INCR_BIT ((uint32_t)0x00000010U)
#define SLEEP_INCR_POS 4
#define SLEEP_INCR_RST 0x0U
#define EN_SEL_BIT ((uint32_t)0x00000008U)
#define EN_SEL_POS 3
#define EN_SEL_RST 0x0U
#define MODE_MASK ((uint32_t)0x00000006U)
#define MODE_LSB 1
#define MODE_WIDTH ((uint32_t)0x00000002U)
#define MODE_RST 0x0U
#define MODE_CENTRE 0x2U
#define MODE_EDGE 0x3U
#define EN_BIT ((uint32_t)0x00000001U)
#define EN_POS 0
#define EN_RST 0x0U

__NW_REG_INLINE uint32_t pwm_en_get(uint32_t reg_idx)
{
    return nw_read32(PWM_EN_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_en_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_EN_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_en_pack(uint32_t reg_idx, uint8_t pwm_en_all, uint8_t sleep_en, uint8_t sleep_incr, uint8_t en_sel, uint8_t mode, uint8_t en)
{
    nw_write32(PWM_EN_ADDR(reg_idx), ((uint32_t)pwm_en_all << 6)
        | ((uint32_t)sleep_en << 5)
        | ((uint32_t)sleep_incr << 4)
        | ((uint32_t)en_sel << 3)
        | ((uint32_t)mode << 1)
        | ((uint32_t)en << 0));
}

__NW_REG_INLINE void pwm_en_unpack(uint32_t reg_idx, uint8_t *pwm_en_all, uint8_t *sleep_en, uint8_t *sleep_incr, uint8_t *en_sel, uint8_t *mode, uint8_t *en)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    *pwm_en_all = (uint8_t)((local_val & 0x00000040U) >> 6);
    *sleep_en = (uint8_t)((local_val & 0x00000020U) >> 5);
    *sleep_incr = (uint8_t)((local_val & 0x00000010U) >> 4);
    *en_sel = (uint8_t)((local_val & 0x00000008U) >> 3);
    *mode = (uint8_t)((local_val & 0x00000006U) >> 1);
    *en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_en__pwm_en_all__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void pwm_en__pwm_en_all__setf(uint32_t reg_idx, uint8_t pwm_en_all)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)pwm_en_all << 6;
    nw_write32(PWM_EN_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_en__sleep_en__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void pwm_en__sleep_en__setf(uint32_t reg_idx, uint8_t sleep_en)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)sleep_en << 5;
    nw_write32(PWM_EN_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_en__sleep_incr__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void pwm_en__sleep_incr__setf(uint32_t reg_idx, uint8_t sleep_incr)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)sleep_incr << 4;
    nw_write32(PWM_EN_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_en__en_sel__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void pwm_en__en_sel__setf(uint32_t reg_idx, uint8_t en_sel)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)en_sel << 3;
    nw_write32(PWM_EN_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_en__mode__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000006U) >> 1);
}

__NW_REG_INLINE void pwm_en__mode__setf(uint32_t reg_idx, uint8_t mode)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    local_val &= ~0x00000006U;
    local_val |= (uint32_t)mode << 1;
    nw_write32(PWM_EN_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_en__en__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_en__en__setf(uint32_t reg_idx, uint8_t en)
{
    uint32_t local_val = nw_read32(PWM_EN_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)en << 0;
    nw_write32(PWM_EN_ADDR(reg_idx), local_val);
}

/* PWM_UP(reg_idx): Update: writing 1 takes over new mode and duty settings */
#define PWM_UP_OFFSET 0x00000004U
#define PWM_UP_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_UP_OFFSET)
#define PWM_UP_REG(reg_idx) NW_REG32(PWM_UP_ADDR(reg_idx))
#define UPDATE_BIT ((uint32_t)0x00000001U)
#define UPDATE_POS 0
#define UPDATE_RST 0x0U

__NW_REG_INLINE uint32_t pwm_up_get(uint32_t reg_idx)
{
    return nw_read32(PWM_UP_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_up_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_UP_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_up_pack(uint32_t reg_idx, uint8_t update)
{
    nw_write32(PWM_UP_ADDR(reg_idx), ((uint32_t)update << 0));
}

__NW_REG_INLINE void pwm_up_unpack(uint32_t reg_idx, uint8_t *update)
{
    uint32_t local_val = nw_read32(PWM_UP_ADDR(reg_idx));

    *update = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_up__update__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_UP_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_up__update__setf(uint32_t reg_idx, uint8_t update)
{
    nw_write32(PWM_UP_ADDR(reg_idx), ((uint32_t)update << 0));
}

/* PWM_RST(reg_idx): Channel reset */
#define PWM_RST_OFFSET 0x00000008U
#define PWM_RST_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_RST_OFFSET)
#define PWM_RST_REG(reg_idx) NW_REG32(PWM_RST_ADDR(reg_idx))
#define RESET_BIT ((uint32_t)0x00000001U)
#define RESET_POS 0
#define RESET_RST 0x0U

__NW_REG_INLINE uint32_t pwm_rst_get(uint32_t reg_idx)
{
    return nw_read32(PWM_RST_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_rst_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_RST_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_rst_pack(uint32_t reg_idx, uint8_t reset)
{
    nw_write32(PWM_RST_ADDR(reg_idx), ((uint32_t)reset << 0));
}

__NW_REG_INLINE void pwm_rst_unpack(uint32_t reg_idx, uint8_t *reset)
{
    uint32_t local_val = nw_read32(PWM_RST_ADDR(reg_idx));

    *reset = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_rst__reset__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_RST_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_rst__reset__setf(uint32_t reg_idx, uint8_t reset)
{
    nw_write32(PWM_RST_ADDR(reg_idx), ((uint32_t)reset << 0));
}

/* PWM_PERIOD(reg_idx): Clock prescaler: each count lasts period + 1 PWM clocks */
#define PWM_PERIOD_OFFSET 0x0000000CU
#define PWM_PERIOD_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_PERIOD_OFFSET)
#define PWM_PERIOD_REG(reg_idx) NW_REG32(PWM_PERIOD_ADDR(reg_idx))
#define PERIOD_MASK ((uint32_t)0x000000FFU)
#define PERIOD_LSB 0
#define PERIOD_WIDTH ((uint32_t)0x00000008U)
#define PERIOD_RST 0x0U

__NW_REG_INLINE uint32_t pwm_period_get(uint32_t reg_idx)
{
    return nw_read32(PWM_PERIOD_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_period_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_PERIOD_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_period_pack(uint32_t reg_idx, uint8_t period)
{
    nw_write32(PWM_PERIOD_ADDR(reg_idx), ((uint32_t)period << 0));
}

__NW_REG_INLINE void pwm_period_unpack(uint32_t reg_idx, uint8_t *period)
{
    uint32_t local_val = nw_read32(PWM_PERIOD_ADDR(reg_idx));

    *period = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t pwm_period__period__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_PERIOD_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void pwm_period__period__setf(uint32_t reg_idx, uint8_t period)
{
    nw_write32(PWM_PERIOD_ADDR(reg_idx), ((uint32_t)period << 0));
}

/* PWM_OCPY(reg_idx): Cycle length and duty */
#define PWM_OCPY_OFFSET 0x00000010U
#define PWM_OCPY_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_OCPY_OFFSET)
#define PWM_OCPY_REG(reg_idx) NW_REG32(PWM_OCPY_ADDR(reg_idx))
#define OCPY_RATIO_CONFIG_MASK ((uint32_t)0xFFFF0000U)
#define OCPY_RATIO_CONFIG_LSB 16
#define OCPY_RATIO_CONFIG_WIDTH ((uint32_t)0x00000010U)
#define OCPY_RATIO_CONFIG_RST 0x0U
#define OCPY_RATIO_MASK ((uint32_t)0x0000FFFFU)
#define OCPY_RATIO_LSB 0
#define OCPY_RATIO_WIDTH ((uint32_t)0x00000010U)
#define OCPY_RATIO_RST 0x0U

__NW_REG_INLINE uint32_t pwm_ocpy_get(uint32_t reg_idx)
{
    return nw_read32(PWM_OCPY_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_ocpy_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_OCPY_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_ocpy_pack(uint32_t reg_idx, uint16_t ocpy_ratio_config, uint16_t ocpy_ratio)
{
    nw_write32(PWM_OCPY_ADDR(reg_idx), ((uint32_t)ocpy_ratio_config << 16)
        | ((uint32_t)ocpy_ratio << 0));
}

__NW_REG_INLINE void pwm_ocpy_unpack(uint32_t reg_idx, uint16_t *ocpy_ratio_config, uint16_t *ocpy_ratio)
{
    uint32_t local_val = nw_read32(PWM_OCPY_ADDR(reg_idx));

    *ocpy_ratio_config = (uint16_t)((local_val & 0xFFFF0000U) >> 16);
    *ocpy_ratio = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t pwm_ocpy__ocpy_ratio_config__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_OCPY_ADDR(reg_idx));
    return (uint16_t)((local_val & 0xFFFF0000U) >> 16);
}

__NW_REG_INLINE void pwm_ocpy__ocpy_ratio_config__setf(uint32_t reg_idx, uint16_t ocpy_ratio_config)
{
    uint32_t local_val = nw_read32(PWM_OCPY_ADDR(reg_idx));

    local_val &= ~0xFFFF0000U;
    local_val |= (uint32_t)ocpy_ratio_config << 16;
    nw_write32(PWM_OCPY_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint16_t pwm_ocpy__ocpy_ratio__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_OCPY_ADDR(reg_idx));
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void pwm_ocpy__ocpy_ratio__setf(uint32_t reg_idx, uint16_t ocpy_ratio)
{
    uint32_t local_val = nw_read32(PWM_OCPY_ADDR(reg_idx));

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)ocpy_ratio << 0;
    nw_write32(PWM_OCPY_ADDR(reg_idx), local_val);
}

/* PWM_COMPEN(reg_idx): Complementary output enable */
#define PWM_COMPEN_OFFSET 0x00000014U
#define PWM_COMPEN_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_COMPEN_OFFSET)
#define PWM_COMPEN_REG(reg_idx) NW_REG32(PWM_COMPEN_ADDR(reg_idx))
#define PWMCOMPEN_BIT ((uint32_t)0x00000001U)
#define PWMCOMPEN_POS 0
#define PWMCOMPEN_RST 0x0U

__NW_REG_INLINE uint32_t pwm_compen_get(uint32_t reg_idx)
{
    return nw_read32(PWM_COMPEN_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_compen_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_COMPEN_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_compen_pack(uint32_t reg_idx, uint8_t pwmcompen)
{
    nw_write32(PWM_COMPEN_ADDR(reg_idx), ((uint32_t)pwmcompen << 0));
}

__NW_REG_INLINE void pwm_compen_unpack(uint32_t reg_idx, uint8_t *pwmcompen)
{
    uint32_t local_val = nw_read32(PWM_COMPEN_ADDR(reg_idx));

    *pwmcompen = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_compen__pwmcompen__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_COMPEN_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_compen__pwmcompen__setf(uint32_t reg_idx, uint8_t pwmcompen)
{
    nw_write32(PWM_COMPEN_ADDR(reg_idx), ((uint32_t)pwmcompen << 0));
}

/* PWM_COMPTIME(reg_idx): Complementary output dead time */
#define PWM_COMPTIME_OFFSET 0x00000018U
#define PWM_COMPTIME_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_COMPTIME_OFFSET)
#define PWM_COMPTIME_REG(reg_idx) NW_REG32(PWM_COMPTIME_ADDR(reg_idx))
#define COMPTIME_MASK ((uint32_t)0x00000007U)
#define COMPTIME_LSB 0
#define COMPTIME_WIDTH ((uint32_t)0x00000003U)
#define COMPTIME_RST 0x0U

__NW_REG_INLINE uint32_t pwm_comptime_get(uint32_t reg_idx)
{
    return nw_read32(PWM_COMPTIME_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_comptime_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_COMPTIME_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_comptime_pack(uint32_t reg_idx, uint8_t comptime)
{
    nw_write32(PWM_COMPTIME_ADDR(reg_idx), ((uint32_t)comptime << 0));
}

__NW_REG_INLINE void pwm_comptime_unpack(uint32_t reg_idx, uint8_t *comptime)
{
    uint32_t local_val = nw_read32(PWM_COMPTIME_ADDR(reg_idx));

    *comptime = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_comptime__comptime__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_COMPTIME_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE void pwm_comptime__comptime__setf(uint32_t reg_idx, uint8_t comptime)
{
    nw_write32(PWM_COMPTIME_ADDR(reg_idx), ((uint32_t)comptime << 0));
}

/* PWM_BREAK_CTL(reg_idx): Brake control (channel 0's register serves all channels): input k acts on channels 2k and 2k+1 */
#define PWM_BREAK_CTL_OFFSET 0x00000020U
#define PWM_BREAK_CTL_ADDR(reg_idx) (NW_REG_PWM_BASE_ADDR + pwm_offset[(reg_idx)] + PWM_BREAK_CTL_OFFSET)
#define PWM_BREAK_CTL_REG(reg_idx) NW_REG32(PWM_BREAK_CTL_ADDR(reg_idx))
#define PWM_BRK_ENABLE_MASK ((uint32_t)0x000E0000U)
#define PWM_BRK_ENABLE_LSB 17
#define PWM_BRK_ENABLE_WIDTH ((uint32_t)0x00000003U)
#define PWM_BRK_ENABLE_RST 0x0U
#define PWM_BRK_SYNC_BIT ((uint32_t)0x00010000U)
#define PWM_BRK_SYNC_POS 16
#define PWM_BRK_SYNC_RST 0x0U
#define PWM_BRK_MASK_MASK ((uint32_t)0x00007000U)
#define PWM_BRK_MASK_LSB 12
#define PWM_BRK_MASK_WIDTH ((uint32_t)0x00000003U)
#define PWM_BRK_MASK_RST 0x0U
#define PWM_BRK_INV_MASK ((uint32_t)0x00000E00U)
#define PWM_BRK_INV_LSB 9
#define PWM_BRK_INV_WIDTH ((uint32_t)0x00000003U)
#define PWM_BRK_INV_RST 0x0U
#define BRK_MODE_BIT ((uint32_t)0x00000100U)
#define BRK_MODE_POS 8
#define BRK_MODE_RST 0x0U
#define BRK_DBC_EN_BIT ((uint32_t)0x00000080U)
#define BRK_DBC_EN_POS 7
#define BRK_DBC_EN_RST 0x0U
#define BRK_DBC_STEP_MASK ((uint32_t)0x0000007EU)
#define BRK_DBC_STEP_LSB 1
#define BRK_DBC_STEP_WIDTH ((uint32_t)0x00000006U)
#define BRK_DBC_STEP_RST 0x0U
#define PWM_BREAK_CTL_CLEAR_BIT ((uint32_t)0x00000001U)
#define PWM_BREAK_CTL_CLEAR_POS 0
#define PWM_BREAK_CTL_CLEAR_RST 0x0U

__NW_REG_INLINE uint32_t pwm_break_ctl_get(uint32_t reg_idx)
{
    return nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
}

__NW_REG_INLINE void pwm_break_ctl_set(uint32_t reg_idx, uint32_t value)
{
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), value);
}

__NW_REG_INLINE void pwm_break_ctl_pack(uint32_t reg_idx, uint8_t pwm_brk_enable, uint8_t pwm_brk_sync, uint8_t pwm_brk_mask, uint8_t pwm_brk_inv, uint8_t brk_mode, uint8_t brk_dbc_en, uint8_t brk_dbc_step, uint8_t clear)
{
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), ((uint32_t)pwm_brk_enable << 17)
        | ((uint32_t)pwm_brk_sync << 16)
        | ((uint32_t)pwm_brk_mask << 12)
        | ((uint32_t)pwm_brk_inv << 9)
        | ((uint32_t)brk_mode << 8)
        | ((uint32_t)brk_dbc_en << 7)
        | ((uint32_t)brk_dbc_step << 1)
        | ((uint32_t)clear << 0));
}

__NW_REG_INLINE void pwm_break_ctl_unpack(uint32_t reg_idx, uint8_t *pwm_brk_enable, uint8_t *pwm_brk_sync, uint8_t *pwm_brk_mask, uint8_t *pwm_brk_inv, uint8_t *brk_mode, uint8_t *brk_dbc_en, uint8_t *brk_dbc_step, uint8_t *clear)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    *pwm_brk_enable = (uint8_t)((local_val & 0x000E0000U) >> 17);
    *pwm_brk_sync = (uint8_t)((local_val & 0x00010000U) >> 16);
    *pwm_brk_mask = (uint8_t)((local_val & 0x00007000U) >> 12);
    *pwm_brk_inv = (uint8_t)((local_val & 0x00000E00U) >> 9);
    *brk_mode = (uint8_t)((local_val & 0x00000100U) >> 8);
    *brk_dbc_en = (uint8_t)((local_val & 0x00000080U) >> 7);
    *brk_dbc_step = (uint8_t)((local_val & 0x0000007EU) >> 1);
    *clear = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__pwm_brk_enable__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x000E0000U) >> 17);
}

__NW_REG_INLINE void pwm_break_ctl__pwm_brk_enable__setf(uint32_t reg_idx, uint8_t pwm_brk_enable)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x000E0000U;
    local_val |= (uint32_t)pwm_brk_enable << 17;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__pwm_brk_sync__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00010000U) >> 16);
}

__NW_REG_INLINE void pwm_break_ctl__pwm_brk_sync__setf(uint32_t reg_idx, uint8_t pwm_brk_sync)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x00010000U;
    local_val |= (uint32_t)pwm_brk_sync << 16;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__pwm_brk_mask__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00007000U) >> 12);
}

__NW_REG_INLINE void pwm_break_ctl__pwm_brk_mask__setf(uint32_t reg_idx, uint8_t pwm_brk_mask)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x00007000U;
    local_val |= (uint32_t)pwm_brk_mask << 12;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__pwm_brk_inv__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000E00U) >> 9);
}

__NW_REG_INLINE void pwm_break_ctl__pwm_brk_inv__setf(uint32_t reg_idx, uint8_t pwm_brk_inv)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x00000E00U;
    local_val |= (uint32_t)pwm_brk_inv << 9;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__brk_mode__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void pwm_break_ctl__brk_mode__setf(uint32_t reg_idx, uint8_t brk_mode)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)brk_mode << 8;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__brk_dbc_en__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void pwm_break_ctl__brk_dbc_en__setf(uint32_t reg_idx, uint8_t brk_dbc_en)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)brk_dbc_en << 7;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__brk_dbc_step__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x0000007EU) >> 1);
}

__NW_REG_INLINE void pwm_break_ctl__brk_dbc_step__setf(uint32_t reg_idx, uint8_t brk_dbc_step)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x0000007EU;
    local_val |= (uint32_t)brk_dbc_step << 1;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

__NW_REG_INLINE uint8_t pwm_break_ctl__clear__getf(uint32_t reg_idx)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void pwm_break_ctl__clear__setf(uint32_t reg_idx, uint8_t clear)
{
    uint32_t local_val = nw_read32(PWM_BREAK_CTL_ADDR(reg_idx));

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)clear << 0;
    nw_write32(PWM_BREAK_CTL_ADDR(reg_idx), local_val);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_PWM_H_ */
