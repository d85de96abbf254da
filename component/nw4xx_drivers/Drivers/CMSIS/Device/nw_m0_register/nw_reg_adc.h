/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_ADC_H_
#define NW_REG_ADC_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_ADC_BASE_ADDR 0x40018000U
#define NW_REG_ADC_DECODING_MASK 0x3FU

/* ADC_MAIN_CTL: Converter control */
#define ADC_MAIN_CTL_OFFSET 0x00000000U
#define ADC_MAIN_CTL_ADDR (NW_REG_ADC_BASE_ADDR + ADC_MAIN_CTL_OFFSET)
#define ADC_MAIN_CTL_REG NW_REG32(ADC_MAIN_CTL_ADDR)
#define EXT_SAMPLE_NUM_MASK ((uint32_t)0x0000F000U)
#define EXT_SAMPLE_NUM_LSB 12
#define EXT_SAMPLE_NUM_WIDTH ((uint32_t)0x00000004U)
#define EXT_SAMPLE_NUM_RST 0x0U
#define EXT_DATA_MODE_BIT ((uint32_t)0x00000800U)
#define EXT_DATA_MODE_POS 11
#define EXT_DATA_MODE_RST 0x0U
#define EXT_TRIGGER_SEL_MASK ((uint32_t)0x00000700U)
#define EXT_TRIGGER_SEL_LSB 8
#define EXT_TRIGGER_SEL_WIDTH ((uint32_t)0x00000003U)
#define EXT_TRIGGER_SEL_RST 0x0U
#define EXT_EDGE_SEL_MASK ((uint32_t)0x00000030U)
#define EXT_EDGE_SEL_LSB 4
#define EXT_EDGE_SEL_WIDTH ((uint32_t)0x00000002U)
#define EXT_EDGE_SEL_RST 0x0U
#define EDGE_SEL_BIT ((uint32_t)0x00000008U)
#define EDGE_SEL_POS 3
#define EDGE_SEL_RST 0x0U
#define AUTO_SW_BIT ((uint32_t)0x00000004U)
#define AUTO_SW_POS 2
#define AUTO_SW_RST 0x0U
#define DMAS_ON_BIT ((uint32_t)0x00000002U)
#define DMAS_ON_POS 1
#define DMAS_ON_RST 0x0U
#define ADC_EN_BIT ((uint32_t)0x00000001U)
#define ADC_EN_POS 0
#define ADC_EN_RST 0x0U

__NW_REG_INLINE uint32_t adc_main_ctl_get(void)
{
    return nw_read32(ADC_MAIN_CTL_ADDR);
}

__NW_REG_INLINE void adc_main_ctl_set(uint32_t value)
{
    nw_write32(ADC_MAIN_CTL_ADDR, value);
}

__NW_REG_INLINE void adc_main_ctl_pack(uint8_t ext_sample_num, uint8_t ext_data_mode, uint8_t ext_trigger_sel, uint8_t ext_edge_sel, uint8_t edge_sel, uint8_t auto_sw, uint8_t dmas_on, uint8_t adc_en)
{
    nw_write32(ADC_MAIN_CTL_ADDR, ((uint32_t)ext_sample_num << 12)
        | ((uint32_t)ext_data_mode << 11)
        | ((uint32_t)ext_trigger_sel << 8)
        | ((uint32_t)ext_edge_sel << 4)
        | ((uint32_t)edge_sel << 3)
        | ((uint32_t)auto_sw << 2)
        | ((uint32_t)dmas_on << 1)
        | ((uint32_t)adc_en << 0));
}

__NW_REG_INLINE void adc_main_ctl_unpack(uint8_t *ext_sample_num, uint8_t *ext_data_mode, uint8_t *ext_trigger_sel, uint8_t *ext_edge_sel, uint8_t *edge_sel, uint8_t *auto_sw, uint8_t *dmas_on, uint8_t *adc_en)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    *ext_sample_num = (uint8_t)((local_val & 0x0000F000U) >> 12);
    *ext_data_mode = (uint8_t)((local_val & 0x00000800U) >> 11);
    *ext_trigger_sel = (uint8_t)((local_val & 0x00000700U) >> 8);
    *ext_edge_sel = (uint8_t)((local_val & 0x00000030U) >> 4);
    *edge_sel = (uint8_t)((local_val & 0x00000008U) >> 3);
    *auto_sw = (uint8_t)((local_val & 0x00000004U) >> 2);
    *dmas_on = (uint8_t)((local_val & 0x00000002U) >> 1);
    *adc_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t adc_main_ctl__ext_sample_num__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000F000U) >> 12);
}

__NW_REG_INLINE void adc_main_ctl__ext_sample_num__setf(uint8_t ext_sample_num)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x0000F000U;
    local_val |= (uint32_t)ext_sample_num << 12;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__ext_data_mode__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000800U) >> 11);
}

__NW_REG_INLINE void adc_main_ctl__ext_data_mode__setf(uint8_t ext_data_mode)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000800U;
    local_val |= (uint32_t)ext_data_mode << 11;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__ext_trigger_sel__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000700U) >> 8);
}

__NW_REG_INLINE void adc_main_ctl__ext_trigger_sel__setf(uint8_t ext_trigger_sel)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000700U;
    local_val |= (uint32_t)ext_trigger_sel << 8;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__ext_edge_sel__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void adc_main_ctl__ext_edge_sel__setf(uint8_t ext_edge_sel)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)ext_edge_sel << 4;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__edge_sel__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void adc_main_ctl__edge_sel__setf(uint8_t edge_sel)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)edge_sel << 3;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__auto_sw__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void adc_main_ctl__auto_sw__setf(uint8_t auto_sw)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)auto_sw << 2;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__dmas_on__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void adc_main_ctl__dmas_on__setf(uint8_t dmas_on)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)dmas_on << 1;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_main_ctl__adc_en__getf(void)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void adc_main_ctl__adc_en__setf(uint8_t adc_en)
{
    uint32_t local_val = nw_read32(ADC_MAIN_CTL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)adc_en << 0;
    nw_write32(ADC_MAIN_CTL_ADDR, local_val);
}

/* ADC_CHAN_CTL: Channel selection */
#define ADC_CHAN_CTL_OFFSET 0x00000004U
#define ADC_CHAN_CTL_ADDR (NW_REG_ADC_BASE_ADDR + ADC_CHAN_CTL_OFFSET)
#define ADC_CHAN_CTL_REG NW_REG32(ADC_CHAN_CTL_ADDR)
#define CHAN_AUTO_MASK ((uint32_t)0x00000F00U)
#define CHAN_AUTO_LSB 8
#define CHAN_AUTO_WIDTH ((uint32_t)0x00000004U)
#define CHAN_AUTO_RST 0x0U
#define VCM_CHAN_AUTO_MASK ((uint32_t)0x00000030U)
#define VCM_CHAN_AUTO_LSB 4
#define VCM_CHAN_AUTO_WIDTH ((uint32_t)0x00000002U)
#define VCM_CHAN_AUTO_RST 0x0U
#define SELECT_CHAN_MASK ((uint32_t)0x0000000FU)
#define SELECT_CHAN_LSB 0
#define SELECT_CHAN_WIDTH ((uint32_t)0x00000004U)
#define SELECT_CHAN_RST 0x0U

__NW_REG_INLINE uint32_t adc_chan_ctl_get(void)
{
    return nw_read32(ADC_CHAN_CTL_ADDR);
}

__NW_REG_INLINE void adc_chan_ctl_set(uint32_t value)
{
    nw_write32(ADC_CHAN_CTL_ADDR, value);
}

__NW_REG_INLINE void adc_chan_ctl_pack(uint8_t chan_auto, uint8_t vcm_chan_auto, uint8_t select_chan)
{
    nw_write32(ADC_CHAN_CTL_ADDR, ((uint32_t)chan_auto << 8)
        | ((uint32_t)vcm_chan_auto << 4)
        | ((uint32_t)select_chan << 0));
}

__NW_REG_INLINE void adc_chan_ctl_unpack(uint8_t *chan_auto, uint8_t *vcm_chan_auto, uint8_t *select_chan)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);

    *chan_auto = (uint8_t)((local_val & 0x00000F00U) >> 8);
    *vcm_chan_auto = (uint8_t)((local_val & 0x00000030U) >> 4);
    *select_chan = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t adc_chan_ctl__chan_auto__getf(void)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000F00U) >> 8);
}

__NW_REG_INLINE void adc_chan_ctl__chan_auto__setf(uint8_t chan_auto)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);

    local_val &= ~0x00000F00U;
    local_val |= (uint32_t)chan_auto << 8;
    nw_write32(ADC_CHAN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_chan_ctl__vcm_chan_auto__getf(void)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000030U) >> 4);
}

__NW_REG_INLINE void adc_chan_ctl__vcm_chan_auto__setf(uint8_t vcm_chan_auto)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);

    local_val &= ~0x00000030U;
    local_val |= (uint32_t)vcm_chan_auto << 4;
    nw_write32(ADC_CHAN_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_chan_ctl__select_chan__getf(void)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void adc_chan_ctl__select_chan__setf(uint8_t select_chan)
{
    uint32_t local_val = nw_read32(ADC_CHAN_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)select_chan << 0;
    nw_write32(ADC_CHAN_CTL_ADDR, local_val);
}

/* ADC_FIFO_CTL: FIFO control */
#define ADC_FIFO_CTL_OFFSET 0x00000008U
#define ADC_FIFO_CTL_ADDR (NW_REG_ADC_BASE_ADDR + ADC_FIFO_CTL_OFFSET)
#define ADC_FIFO_CTL_REG NW_REG32(ADC_FIFO_CTL_ADDR)
#define FIFO_FLUSH_BIT ((uint32_t)0x00000010U)
#define FIFO_FLUSH_POS 4
#define FIFO_FLUSH_RST 0x0U
#define READ_REQ_THRESH_MASK ((uint32_t)0x0000000FU)
#define READ_REQ_THRESH_LSB 0
#define READ_REQ_THRESH_WIDTH ((uint32_t)0x00000004U)
#define READ_REQ_THRESH_RST 0x0U

__NW_REG_INLINE uint32_t adc_fifo_ctl_get(void)
{
    return nw_read32(ADC_FIFO_CTL_ADDR);
}

__NW_REG_INLINE void adc_fifo_ctl_set(uint32_t value)
{
    nw_write32(ADC_FIFO_CTL_ADDR, value);
}

__NW_REG_INLINE void adc_fifo_ctl_pack(uint8_t fifo_flush, uint8_t read_req_thresh)
{
    nw_write32(ADC_FIFO_CTL_ADDR, ((uint32_t)fifo_flush << 4)
        | ((uint32_t)read_req_thresh << 0));
}

__NW_REG_INLINE void adc_fifo_ctl_unpack(uint8_t *fifo_flush, uint8_t *read_req_thresh)
{
    uint32_t local_val = nw_read32(ADC_FIFO_CTL_ADDR);

    *fifo_flush = (uint8_t)((local_val & 0x00000010U) >> 4);
    *read_req_thresh = (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE uint8_t adc_fifo_ctl__fifo_flush__getf(void)
{
    uint32_t local_val = nw_read32(ADC_FIFO_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void adc_fifo_ctl__fifo_flush__setf(uint8_t fifo_flush)
{
    uint32_t local_val = nw_read32(ADC_FIFO_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)fifo_flush << 4;
    nw_write32(ADC_FIFO_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_fifo_ctl__read_req_thresh__getf(void)
{
    uint32_t local_val = nw_read32(ADC_FIFO_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000000FU) >> 0);
}

__NW_REG_INLINE void adc_fifo_ctl__read_req_thresh__setf(uint8_t read_req_thresh)
{
    uint32_t local_val = nw_read32(ADC_FIFO_CTL_ADDR);

    local_val &= ~0x0000000FU;
    local_val |= (uint32_t)read_req_thresh << 0;
    nw_write32(ADC_FIFO_CTL_ADDR, local_val);
}

/* ADC_TIMER0: Switch wait time */
#define ADC_TIMER0_OFFSET 0x0000000CU
#define ADC_TIMER0_ADDR (NW_REG_ADC_BASE_ADDR + ADC_TIMER0_OFFSET)
#define ADC_TIMER0_REG NW_REG32(ADC_TIMER0_ADDR)
#define SW_WAIT_CNT_MASK ((uint32_t)0x000000FFU)
#define SW_WAIT_CNT_LSB 0
#define SW_WAIT_CNT_WIDTH ((uint32_t)0x00000008U)
#define SW_WAIT_CNT_RST 0x0U

__NW_REG_INLINE uint32_t adc_timer0_get(void)
{
    return nw_read32(ADC_TIMER0_ADDR);
}

__NW_REG_INLINE void adc_timer0_set(uint32_t value)
{
    nw_write32(ADC_TIMER0_ADDR, value);
}

__NW_REG_INLINE void adc_timer0_pack(uint8_t sw_wait_cnt)
{
    nw_write32(ADC_TIMER0_ADDR, ((uint32_t)sw_wait_cnt << 0));
}

__NW_REG_INLINE void adc_timer0_unpack(uint8_t *sw_wait_cnt)
{
    uint32_t local_val = nw_read32(ADC_TIMER0_ADDR);

    *sw_wait_cnt = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t adc_timer0__sw_wait_cnt__getf(void)
{
    uint32_t local_val = nw_read32(ADC_TIMER0_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void adc_timer0__sw_wait_cnt__setf(uint8_t sw_wait_cnt)
{
    nw_write32(ADC_TIMER0_ADDR, ((uint32_t)sw_wait_cnt << 0));
}

/* ADC_TIMER1: Automatic switch time */
#define ADC_TIMER1_OFFSET 0x00000010U
#define ADC_TIMER1_ADDR (NW_REG_ADC_BASE_ADDR + ADC_TIMER1_OFFSET)
#define ADC_TIMER1_REG NW_REG32(ADC_TIMER1_ADDR)
#define AUTO_SW_CNT_MASK ((uint32_t)0x0000FFFFU)
#define AUTO_SW_CNT_LSB 0
#define AUTO_SW_CNT_WIDTH ((uint32_t)0x00000010U)
#define AUTO_SW_CNT_RST 0x0U

__NW_REG_INLINE uint32_t adc_timer1_get(void)
{
    return nw_read32(ADC_TIMER1_ADDR);
}

__NW_REG_INLINE void adc_timer1_set(uint32_t value)
{
    nw_write32(ADC_TIMER1_ADDR, value);
}

__NW_REG_INLINE void adc_timer1_pack(uint16_t auto_sw_cnt)
{
    nw_write32(ADC_TIMER1_ADDR, ((uint32_t)auto_sw_cnt << 0));
}

__NW_REG_INLINE void adc_timer1_unpack(uint16_t *auto_sw_cnt)
{
    uint32_t local_val = nw_read32(ADC_TIMER1_ADDR);

    *auto_sw_cnt = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t adc_timer1__auto_sw_cnt__getf(void)
{
    uint32_t local_val = nw_read32(ADC_TIMER1_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void adc_timer1__auto_sw_cnt__setf(uint16_t auto_sw_cnt)
{
    nw_write32(ADC_TIMER1_ADDR, ((uint32_t)auto_sw_cnt << 0));
}

/* ADC_INT: Interrupt flags; writing 1 to a bit clears it */
#define ADC_INT_OFFSET 0x00000014U
#define ADC_INT_ADDR (NW_REG_ADC_BASE_ADDR + ADC_INT_OFFSET)
#define ADC_INT_REG NW_REG32(ADC_INT_ADDR)
#define FIFO_ERROR_INT_BIT ((uint32_t)0x00000002U)
#define FIFO_ERROR_INT_POS 1
#define FIFO_ERROR_INT_RST 0x0U
#define READ_REQ_INT_BIT ((uint32_t)0x00000001U)
#define READ_REQ_INT_POS 0
#define READ_REQ_INT_RST 0x0U

__NW_REG_INLINE uint32_t adc_int_get(void)
{
    return nw_read32(ADC_INT_ADDR);
}

__NW_REG_INLINE void adc_int_set(uint32_t value)
{
    nw_write32(ADC_INT_ADDR, value);
}

__NW_REG_INLINE void adc_int_pack(uint8_t fifo_error_int, uint8_t read_req_int)
{
    nw_write32(ADC_INT_ADDR, ((uint32_t)fifo_error_int << 1)
        | ((uint32_t)read_req_int << 0));
}

__NW_REG_INLINE void adc_int_unpack(uint8_t *fifo_error_int, uint8_t *read_req_int)
{
    uint32_t local_val = nw_read32(ADC_INT_ADDR);

    *fifo_error_int = (uint8_t)((local_val & 0x00000002U) >> 1);
    *read_req_int = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t adc_int__fifo_error_int__getf(void)
{
    uint32_t local_val = nw_read32(ADC_INT_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void adc_int__fifo_error_int__setf(uint8_t fifo_error_int)
{
    uint32_t local_val = nw_read32(ADC_INT_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)fifo_error_int << 1;
    nw_write32(ADC_INT_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_int__read_req_int__getf(void)
{
    uint32_t local_val = nw_read32(ADC_INT_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void adc_int__read_req_int__setf(uint8_t read_req_int)
{
    uint32_t local_val = nw_read32(ADC_INT_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)read_req_int << 0;
    nw_write32(ADC_INT_ADDR, local_val);
}

/* ADC_INT_RAW: Raw interrupt flags */
#define ADC_INT_RAW_OFFSET 0x00000018U
#define ADC_INT_RAW_ADDR (NW_REG_ADC_BASE_ADDR + ADC_INT_RAW_OFFSET)
#define ADC_INT_RAW_REG NW_REG32(ADC_INT_RAW_ADDR)
#define FIFO_ERROR_RAW_BIT ((uint32_t)0x00000002U)
#define FIFO_ERROR_RAW_POS 1
#define FIFO_ERROR_RAW_RST 0x0U
#define READ_REQ_RAW_BIT ((uint32_t)0x00000001U)
#define READ_REQ_RAW_POS 0
#define READ_REQ_RAW_RST 0x0U

__NW_REG_INLINE uint32_t adc_int_raw_get(void)
{
    return nw_read32(ADC_INT_RAW_ADDR);
}

__NW_REG_INLINE void adc_int_raw_unpack(uint8_t *fifo_error_raw, uint8_t *read_req_raw)
{
    uint32_t local_val = nw_read32(ADC_INT_RAW_ADDR);

    *fifo_error_raw = (uint8_t)((local_val & 0x00000002U) >> 1);
    *read_req_raw = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t adc_int_raw__fifo_error_raw__getf(void)
{
    uint32_t local_val = nw_read32(ADC_INT_RAW_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE uint8_t adc_int_raw__read_req_raw__getf(void)
{
    uint32_t local_val = nw_read32(ADC_INT_RAW_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

/* ADC_INT_EN: Interrupt enables */
#define ADC_INT_EN_OFFSET 0x0000001CU
#define ADC_INT_EN_ADDR (NW_REG_ADC_BASE_ADDR + ADC_INT_EN_OFFSET)
#define ADC_INT_EN_REG NW_REG32(ADC_INT_EN_ADDR)
#define FIFO_ERROR_EN_BIT ((uint32_t)0x00000002U)
#define FIFO_ERROR_EN_POS 1
#define FIFO_ERROR_EN_RST 0x0U
#define READ_REQ_EN_BIT ((uint32_t)0x00000001U)
#define READ_REQ_EN_POS 0
#define READ_REQ_EN_RST 0x0U

__NW_REG_INLINE uint32_t adc_int_en_get(void)
{
    return nw_read32(ADC_INT_EN_ADDR);
}

__NW_REG_INLINE void adc_int_en_set(uint32_t value)
{
    nw_write32(ADC_INT_EN_ADDR, value);
}

__NW_REG_INLINE void adc_int_en_pack(uint8_t fifo_error_en, uint8_t read_req_en)
{
    nw_write32(ADC_INT_EN_ADDR, ((uint32_t)fifo_error_en << 1)
        | ((uint32_t)read_req_en << 0));
}

__NW_REG_INLINE void adc_int_en_unpack(uint8_t *fifo_error_en, uint8_t *read_req_en)
{
    uint32_t local_val = nw_read32(ADC_INT_EN_ADDR);

    *fifo_error_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *read_req_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t adc_int_en__fifo_error_en__getf(void)
{
    uint32_t local_val = nw_read32(ADC_INT_EN_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void adc_int_en__fifo_error_en__setf(uint8_t fifo_error_en)
{
    uint32_t local_val = nw_read32(ADC_INT_EN_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)fifo_error_en << 1;
    nw_write32(ADC_INT_EN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_int_en__read_req_en__getf(void)
{
    uint32_t local_val = nw_read32(ADC_INT_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void adc_int_en__read_req_en__setf(uint8_t read_req_en)
{
    uint32_t local_val = nw_read32(ADC_INT_EN_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)read_req_en << 0;
    nw_write32(ADC_INT_EN_ADDR, local_val);
}

/* ADC_FIFO: FIFO window: each read takes one word holding two conversions (channel 31:28, code 27:16, channel 15:12, code 11:0) */
#define ADC_FIFO_OFFSET 0x00000020U
#define ADC_FIFO_ADDR (NW_REG_ADC_BASE_ADDR + ADC_FIFO_OFFSET)
#define ADC_FIFO_REG NW_REG32(ADC_FIFO_ADDR)
#define FIFO_DOUT_MASK ((uint32_t)0xFFFFFFFFU)
#define FIFO_DOUT_LSB 0
#define FIFO_DOUT_WIDTH ((uint32_t)0x00000020U)
#define FIFO_DOUT_RST 0x0U

__NW_REG_INLINE uint32_t adc_fifo_get(void)
{
    return nw_read32(ADC_FIFO_ADDR);
}

__NW_REG_INLINE void adc_fifo_unpack(uint32_t *fifo_dout)
{
    uint32_t local_val = nw_read32(ADC_FIFO_ADDR);

    *fifo_dout = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t adc_fifo__fifo_dout__getf(void)
{
    uint32_t local_val = nw_read32(ADC_FIFO_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

/* ADC_RF_CTL: Analogue control */
#define ADC_RF_CTL_OFFSET 0x00000024U
#define ADC_RF_CTL_ADDR (NW_REG_ADC_BASE_ADDR + ADC_RF_CTL_OFFSET)
#define ADC_RF_CTL_REG NW_REG32(ADC_RF_CTL_ADDR)
#define ADC_CLKDIV_MASK ((uint32_t)0x0000FF00U)
#define ADC_CLKDIV_LSB 8
#define ADC_CLKDIV_WIDTH ((uint32_t)0x00000008U)
#define ADC_CLKDIV_RST 0x0U
#define ADC_CTL_MUX_BIT ((uint32_t)0x00000010U)
#define ADC_CTL_MUX_POS 4
#define ADC_CTL_MUX_RST 0x0U
#define RST_ADC_BIT ((uint32_t)0x00000008U)
#define RST_ADC_POS 3
#define RST_ADC_RST 0x0U
#define DIFFSEL_ADC_BIT ((uint32_t)0x00000004U)
#define DIFFSEL_ADC_POS 2
#define DIFFSEL_ADC_RST 0x0U
#define GADC_VREF_SEL_BIT ((uint32_t)0x00000002U)
#define GADC_VREF_SEL_POS 1
#define GADC_VREF_SEL_RST 0x0U
#define PD_ADC_BIT ((uint32_t)0x00000001U)
#define PD_ADC_POS 0
#define PD_ADC_RST 0x0U

__NW_REG_INLINE uint32_t adc_rf_ctl_get(void)
{
    return nw_read32(ADC_RF_CTL_ADDR);
}

__NW_REG_INLINE void adc_rf_ctl_set(uint32_t value)
{
    nw_write32(ADC_RF_CTL_ADDR, value);
}

__NW_REG_INLINE void adc_rf_ctl_pack(uint8_t adc_clkdiv, uint8_t adc_ctl_mux, uint8_t rst_adc, uint8_t diffsel_adc, uint8_t gadc_vref_sel, uint8_t pd_adc)
{
    nw_write32(ADC_RF_CTL_ADDR, ((uint32_t)adc_clkdiv << 8)
        | ((uint32_t)adc_ctl_mux << 4)
        | ((uint32_t)rst_adc << 3)
        | ((uint32_t)diffsel_adc << 2)
        | ((uint32_t)gadc_vref_sel << 1)
        | ((uint32_t)pd_adc << 0));
}

__NW_REG_INLINE void adc_rf_ctl_unpack(uint8_t *adc_clkdiv, uint8_t *adc_ctl_mux, uint8_t *rst_adc, uint8_t *diffsel_adc, uint8_t *gadc_vref_sel, uint8_t *pd_adc)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    *adc_clkdiv = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *adc_ctl_mux = (uint8_t)((local_val & 0x00000010U) >> 4);
    *rst_adc = (uint8_t)((local_val & 0x00000008U) >> 3);
    *diffsel_adc = (uint8_t)((local_val & 0x00000004U) >> 2);
    *gadc_vref_sel = (uint8_t)((local_val & 0x00000002U) >> 1);
    *pd_adc = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t adc_rf_ctl__adc_clkdiv__getf(void)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void adc_rf_ctl__adc_clkdiv__setf(uint8_t adc_clkdiv)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)adc_clkdiv << 8;
    nw_write32(ADC_RF_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_rf_ctl__adc_ctl_mux__getf(void)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void adc_rf_ctl__adc_ctl_mux__setf(uint8_t adc_ctl_mux)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)adc_ctl_mux << 4;
    nw_write32(ADC_RF_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_rf_ctl__rst_adc__getf(void)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void adc_rf_ctl__rst_adc__setf(uint8_t rst_adc)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)rst_adc << 3;
    nw_write32(ADC_RF_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_rf_ctl__diffsel_adc__getf(void)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void adc_rf_ctl__diffsel_adc__setf(uint8_t diffsel_adc)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)diffsel_adc << 2;
    nw_write32(ADC_RF_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_rf_ctl__gadc_vref_sel__getf(void)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void adc_rf_ctl__gadc_vref_sel__setf(uint8_t gadc_vref_sel)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)gadc_vref_sel << 1;
    nw_write32(ADC_RF_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t adc_rf_ctl__pd_adc__getf(void)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void adc_rf_ctl__pd_adc__setf(uint8_t pd_adc)
{
    uint32_t local_val = nw_read32(ADC_RF_CTL_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)pd_adc << 0;
    nw_write32(ADC_RF_CTL_ADDR, local_val);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_ADC_H_ */
