/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_RTC_H_
#define NW_REG_RTC_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_RTC_BASE_ADDR 0x40002000U
#define NW_REG_RTC_DECODING_MASK 0xFFU

/* RTC_CCVR: Current counter value */
#define RTC_CCVR_OFFSET 0x00000000U
#define RTC_CCVR_ADDR (NW_REG_RTC_BASE_ADDR + RTC_CCVR_OFFSET)
#define RTC_CCVR_REG NW_REG32(RTC_CCVR_ADDR)
#define RTC_CCVR_DAY_MASK ((uint32_t)0xFFFE0000U)
#define RTC_CCVR_DAY_LSB 17
#define RTC_CCVR_DAY_WIDTH ((uint32_t)0x0000000FU)
#define RTC_CCVR_DAY_RST 0x0U
#define RTC_CCVR_HOUR_MASK ((uint32_t)0x0001F000U)
#define RTC_CCVR_HOUR_LSB 12
#define RTC_CCVR_HOUR_WIDTH ((uint32_t)0x00000005U)
#define RTC_CCVR_HOUR_RST 0x0U
#define RTC_CCVR_MIN_MASK ((uint32_t)0x00000FC0U)
#define RTC_CCVR_MIN_LSB 6
#define RTC_CCVR_MIN_WIDTH ((uint32_t)0x00000006U)
#define RTC_CCVR_MIN_RST 0x0U
#define RTC_CCVR_SEC_MASK ((uint32_t)0x0000003FU)
#define RTC_CCVR_SEC_LSB 0
#define RTC_CCVR_SEC_WIDTH ((uint32_t)0x00000006U)
#define RTC_CCVR_SEC_RST 0x0U

__NW_REG_INLINE uint32_t rtc_ccvr_get(void)
{
    return nw_read32(RTC_CCVR_ADDR);
}

__NW_REG_INLINE void rtc_ccvr_unpack(uint16_t *rtc_ccvr_day, uint8_t *rtc_ccvr_hour, uint8_t *rtc_ccvr_min, uint8_t *rtc_ccvr_sec)
{
    uint32_t local_val = nw_read32(RTC_CCVR_ADDR);

    *rtc_ccvr_day = (uint16_t)((local_val & 0xFFFE0000U) >> 17);
    *rtc_ccvr_hour = (uint8_t)((local_val & 0x0001F000U) >> 12);
    *rtc_ccvr_min = (uint8_t)((local_val & 0x00000FC0U) >> 6);
    *rtc_ccvr_sec = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint16_t rtc_ccvr__rtc_ccvr_day__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CCVR_ADDR);
    return (uint16_t)((local_val & 0xFFFE0000U) >> 17);
}

__NW_REG_INLINE uint8_t rtc_ccvr__rtc_ccvr_hour__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CCVR_ADDR);
    return (uint8_t)((local_val & 0x0001F000U) >> 12);
}

__NW_REG_INLINE uint8_t rtc_ccvr__rtc_ccvr_min__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CCVR_ADDR);
    return (uint8_t)((local_val & 0x00000FC0U) >> 6);
}

__NW_REG_INLINE uint8_t rtc_ccvr__rtc_ccvr_sec__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CCVR_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

/* RTC_CLR: Counter load value */
#define RTC_CLR_OFFSET 0x00000004U
#define RTC_CLR_ADDR (NW_REG_RTC_BASE_ADDR + RTC_CLR_OFFSET)
#define RTC_CLR_REG NW_REG32(RTC_CLR_ADDR)
#define RTC_CLR_DAY_MASK ((uint32_t)0xFFFE0000U)
#define RTC_CLR_DAY_LSB 17
#define RTC_CLR_DAY_WIDTH ((uint32_t)0x0000000FU)
#define RTC_CLR_DAY_RST 0x0U
#define RTC_CLR_HOUR_MASK ((uint32_t)0x0001F000U)
#define RTC_CLR_HOUR_LSB 12
#define RTC_CLR_HOUR_WIDTH ((uint32_t)0x00000005U)
#define RTC_CLR_HOUR_RST 0x0U
#define RTC_CLR_MIN_MASK ((uint32_t)0x00000FC0U)
#define RTC_CLR_MIN_LSB 6
#define RTC_CLR_MIN_WIDTH ((uint32_t)0x00000006U)
#define RTC_CLR_MIN_RST 0x0U
#define RTC_CLR_SEC_MASK ((uint32_t)0x0000003FU)
#define RTC_CLR_SEC_LSB 0
#define RTC_CLR_SEC_WIDTH ((uint32_t)0x00000006U)
#define RTC_CLR_SEC_RST 0x0U

__NW_REG_INLINE uint32_t rtc_clr_get(void)
{
    return nw_read32(RTC_CLR_ADDR);
}

__NW_REG_INLINE void rtc_clr_set(uint32_t value)
{
    nw_write32(RTC_CLR_ADDR, value);
}

__NW_REG_INLINE void rtc_clr_pack(uint16_t rtc_clr_day, uint8_t rtc_clr_hour, uint8_t rtc_clr_min, uint8_t rtc_clr_sec)
{
    nw_write32(RTC_CLR_ADDR, ((uint32_t)rtc_clr_day << 17)
        | ((uint32_t)rtc_clr_hour << 12)
        | ((uint32_t)rtc_clr_min << 6)
        | ((uint32_t)rtc_clr_sec << 0));
}

__NW_REG_INLINE void rtc_clr_unpack(uint16_t *rtc_clr_day, uint8_t *rtc_clr_hour, uint8_t *rtc_clr_min, uint8_t *rtc_clr_sec)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);

    *rtc_clr_day = (uint16_t)((local_val & 0xFFFE0000U) >> 17);
    *rtc_clr_hour = (uint8_t)((local_val & 0x0001F000U) >> 12);
    *rtc_clr_min = (uint8_t)((local_val & 0x00000FC0U) >> 6);
    *rtc_clr_sec = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint16_t rtc_clr__rtc_clr_day__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);
    return (uint16_t)((local_val & 0xFFFE0000U) >> 17);
}

__NW_REG_INLINE void rtc_clr__rtc_clr_day__setf(uint16_t rtc_clr_day)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);

    local_val &= ~0xFFFE0000U;
    local_val |= (uint32_t)rtc_clr_day << 17;
    nw_write32(RTC_CLR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_clr__rtc_clr_hour__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);
    return (uint8_t)((local_val & 0x0001F000U) >> 12);
}

__NW_REG_INLINE void rtc_clr__rtc_clr_hour__setf(uint8_t rtc_clr_hour)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);

    local_val &= ~0x0001F000U;
    local_val |= (uint32_t)rtc_clr_hour << 12;
    nw_write32(RTC_CLR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_clr__rtc_clr_min__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);
    return (uint8_t)((local_val & 0x00000FC0U) >> 6);
}

__NW_REG_INLINE void rtc_clr__rtc_clr_min__setf(uint8_t rtc_clr_min)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);

    local_val &= ~0x00000FC0U;
    local_val |= (uint32_t)rtc_clr_min << 6;
    nw_write32(RTC_CLR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_clr__rtc_clr_sec__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_clr__rtc_clr_sec__setf(uint8_t rtc_clr_sec)
{
    uint32_t local_val = nw_read32(RTC_CLR_ADDR);

    local_val &= ~0x0000003FU;
    local_val |= (uint32_t)rtc_clr_sec << 0;
    nw_write32(RTC_CLR_ADDR, local_val);
}

/* RTC_CMR_ONE: Match channel T1: weekday mask and time at which the T1 event fires */
#define RTC_CMR_ONE_OFFSET 0x00000008U
#define RTC_CMR_ONE_ADDR (NW_REG_RTC_BASE_ADDR + RTC_CMR_ONE_OFFSET)
#define RTC_CMR_ONE_REG NW_REG32(RTC_CMR_ONE_ADDR)
#define RTC_CMR_WEEK_MATCH1_MASK ((uint32_t)0x00FE0000U)
#define RTC_CMR_WEEK_MATCH1_LSB 17
#define RTC_CMR_WEEK_MATCH1_WIDTH ((uint32_t)0x00000007U)
#define RTC_CMR_WEEK_MATCH1_RST 0x0U
#define RTC_CMR_HOUR_MATCH1_MASK ((uint32_t)0x0001F000U)
#define RTC_CMR_HOUR_MATCH1_LSB 12
#define RTC_CMR_HOUR_MATCH1_WIDTH ((uint32_t)0x00000005U)
#define RTC_CMR_HOUR_MATCH1_RST 0x0U
#define RTC_CMR_MINUTE_MATCH1_MASK ((uint32_t)0x00000FC0U)
#define RTC_CMR_MINUTE_MATCH1_LSB 6
#define RTC_CMR_MINUTE_MATCH1_WIDTH ((uint32_t)0x00000006U)
#define RTC_CMR_MINUTE_MATCH1_RST 0x0U
#define RTC_CMR_SECOND_MATCH1_MASK ((uint32_t)0x0000003FU)
#define RTC_CMR_SECOND_MATCH1_LSB 0
#define RTC_CMR_SECOND_MATCH1_WIDTH ((uint32_t)0x00000006U)
#define RTC_CMR_SECOND_MATCH1_RST 0x0U

__NW_REG_INLINE uint32_t rtc_cmr_one_get(void)
{
    return nw_read32(RTC_CMR_ONE_ADDR);
}

__NW_REG_INLINE void rtc_cmr_one_set(uint32_t value)
{
    nw_write32(RTC_CMR_ONE_ADDR, value);
}

__NW_REG_INLINE void rtc_cmr_one_pack(uint8_t rtc_cmr_week_match1, uint8_t rtc_cmr_hour_match1, uint8_t rtc_cmr_minute_match1, uint8_t rtc_cmr_second_match1)
{
    nw_write32(RTC_CMR_ONE_ADDR, ((uint32_t)rtc_cmr_week_match1 << 17)
        | ((uint32_t)rtc_cmr_hour_match1 << 12)
        | ((uint32_t)rtc_cmr_minute_match1 << 6)
        | ((uint32_t)rtc_cmr_second_match1 << 0));
}

__NW_REG_INLINE void rtc_cmr_one_unpack(uint8_t *rtc_cmr_week_match1, uint8_t *rtc_cmr_hour_match1, uint8_t *rtc_cmr_minute_match1, uint8_t *rtc_cmr_second_match1)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);

    *rtc_cmr_week_match1 = (uint8_t)((local_val & 0x00FE0000U) >> 17);
    *rtc_cmr_hour_match1 = (uint8_t)((local_val & 0x0001F000U) >> 12);
    *rtc_cmr_minute_match1 = (uint8_t)((local_val & 0x00000FC0U) >> 6);
    *rtc_cmr_second_match1 = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_cmr_one__rtc_cmr_week_match1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);
    return (uint8_t)((local_val & 0x00FE0000U) >> 17);
}

__NW_REG_INLINE void rtc_cmr_one__rtc_cmr_week_match1__setf(uint8_t rtc_cmr_week_match1)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);

    local_val &= ~0x00FE0000U;
    local_val |= (uint32_t)rtc_cmr_week_match1 << 17;
    nw_write32(RTC_CMR_ONE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_one__rtc_cmr_hour_match1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);
    return (uint8_t)((local_val & 0x0001F000U) >> 12);
}

__NW_REG_INLINE void rtc_cmr_one__rtc_cmr_hour_match1__setf(uint8_t rtc_cmr_hour_match1)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);

    local_val &= ~0x0001F000U;
    local_val |= (uint32_t)rtc_cmr_hour_match1 << 12;
    nw_write32(RTC_CMR_ONE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_one__rtc_cmr_minute_match1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);
    return (uint8_t)((local_val & 0x00000FC0U) >> 6);
}

__NW_REG_INLINE void rtc_cmr_one__rtc_cmr_minute_match1__setf(uint8_t rtc_cmr_minute_match1)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);

    local_val &= ~0x00000FC0U;
    local_val |= (uint32_t)rtc_cmr_minute_match1 << 6;
    nw_write32(RTC_CMR_ONE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_one__rtc_cmr_second_match1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_cmr_one__rtc_cmr_second_match1__setf(uint8_t rtc_cmr_second_match1)
{
    uint32_t local_val = nw_read32(RTC_CMR_ONE_ADDR);

    local_val &= ~0x0000003FU;
    local_val |= (uint32_t)rtc_cmr_second_match1 << 0;
    nw_write32(RTC_CMR_ONE_ADDR, local_val);
}

/* RTC_CMR_TWO: Match channel T2: weekday mask and time at which the T2 event fires */
#define RTC_CMR_TWO_OFFSET 0x0000000CU
#define RTC_CMR_TWO_ADDR (NW_REG_RTC_BASE_ADDR + RTC_CMR_TWO_OFFSET)
#define RTC_CMR_TWO_REG NW_REG32(RTC_CMR_TWO_ADDR)
#define RTC_CMR_WEEK_MATCH2_MASK ((uint32_t)0x00FE0000U)
#define RTC_CMR_WEEK_MATCH2_LSB 17
#define RTC_CMR_WEEK_MATCH2_WIDTH ((uint32_t)0x00000007U)
#define RTC_CMR_WEEK_MATCH2_RST 0x0U
#define RTC_CMR_HOUR_MATCH2_MASK ((uint32_t)0x0001F000U)
#define RTC_CMR_HOUR_MATCH2_LSB 12
#define RTC_CMR_HOUR_MATCH2_WIDTH ((uint32_t)0x00000005U)
#define RTC_CMR_HOUR_MATCH2_RST 0x0U
#define RTC_CMR_MINUTE_MATCH2_MASK ((uint32_t)0x00000FC0U)
#define RTC_CMR_MINUTE_MATCH2_LSB 6
#define RTC_CMR_MINUTE_MATCH2_WIDTH ((uint32_t)0x00000006U)
#define RTC_CMR_MINUTE_MATCH2_RST 0x0U
#define RTC_CMR_SECOND_MATCH2_MASK ((uint32_t)0x0000003FU)
#define RTC_CMR_SECOND_MATCH2_LSB 0
#define RTC_CMR_SECOND_MATCH2_WIDTH ((uint32_t)0x00000006U)
#define RTC_CMR_SECOND_MATCH2_RST 0x0U

__NW_REG_INLINE uint32_t rtc_cmr_two_get(void)
{
    return nw_read32(RTC_CMR_TWO_ADDR);
}

__NW_REG_INLINE void rtc_cmr_two_set(uint32_t value)
{
    nw_write32(RTC_CMR_TWO_ADDR, value);
}

__NW_REG_INLINE void rtc_cmr_two_pack(uint8_t rtc_cmr_week_match2, uint8_t rtc_cmr_hour_match2, uint8_t rtc_cmr_minute_match2, uint8_t rtc_cmr_second_match2)
{
    nw_write32(RTC_CMR_TWO_ADDR, ((uint32_t)rtc_cmr_week_match2 << 17)
        | ((uint32_t)rtc_cmr_hour_match2 << 12)
        | ((uint32_t)rtc_cmr_minute_match2 << 6)
        | ((uint32_t)rtc_cmr_second_match2 << 0));
}

__NW_REG_INLINE void rtc_cmr_two_unpack(uint8_t *rtc_cmr_week_match2, uint8_t *rtc_cmr_hour_match2, uint8_t *rtc_cmr_minute_match2, uint8_t *rtc_cmr_second_match2)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);

    *rtc_cmr_week_match2 = (uint8_t)((local_val & 0x00FE0000U) >> 17);
    *rtc_cmr_hour_match2 = (uint8_t)((local_val & 0x0001F000U) >> 12);
    *rtc_cmr_minute_match2 = (uint8_t)((local_val & 0x00000FC0U) >> 6);
    *rtc_cmr_second_match2 = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_cmr_two__rtc_cmr_week_match2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);
    return (uint8_t)((local_val & 0x00FE0000U) >> 17);
}

__NW_REG_INLINE void rtc_cmr_two__rtc_cmr_week_match2__setf(uint8_t rtc_cmr_week_match2)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);

    local_val &= ~0x00FE0000U;
    local_val |= (uint32_t)rtc_cmr_week_match2 << 17;
    nw_write32(RTC_CMR_TWO_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_two__rtc_cmr_hour_match2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);
    return (uint8_t)((local_val & 0x0001F000U) >> 12);
}

__NW_REG_INLINE void rtc_cmr_two__rtc_cmr_hour_match2__setf(uint8_t rtc_cmr_hour_match2)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);

    local_val &= ~0x0001F000U;
    local_val |= (uint32_t)rtc_cmr_hour_match2 << 12;
    nw_write32(RTC_CMR_TWO_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_two__rtc_cmr_minute_match2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);
    return (uint8_t)((local_val & 0x00000FC0U) >> 6);
}

__NW_REG_INLINE void rtc_cmr_two__rtc_cmr_minute_match2__setf(uint8_t rtc_cmr_minute_match2)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);

    local_val &= ~0x00000FC0U;
    local_val |= (uint32_t)rtc_cmr_minute_match2 << 6;
    nw_write32(RTC_CMR_TWO_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_two__rtc_cmr_second_match2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_cmr_two__rtc_cmr_second_match2__setf(uint8_t rtc_cmr_second_match2)
{
    uint32_t local_val = nw_read32(RTC_CMR_TWO_ADDR);

    local_val &= ~0x0000003FU;
    local_val |= (uint32_t)rtc_cmr_second_match2 << 0;
    nw_write32(RTC_CMR_TWO_ADDR, local_val);
}

/* RTC_CMR_THREE: Match channel T3: weekday mask and time at which the T3 event fires */
#define RTC_CMR_THREE_OFFSET 0x00000010U
#define RTC_CMR_THREE_ADDR (NW_REG_RTC_BASE_ADDR + RTC_CMR_THREE_OFFSET)
#define RTC_CMR_THREE_REG NW_REG32(RTC_CMR_THREE_ADDR)
#define RTC_CMR_WEEK_MATCH3_MASK ((uint32_t)0x00FE0000U)
#define RTC_CMR_WEEK_MATCH3_LSB 17
#define RTC_CMR_WEEK_MATCH3_WIDTH ((uint32_t)0x00000007U)
#define RTC_CMR_WEEK_MATCH3_RST 0x0U
#define RTC_CMR_HOUR_MATCH3_MASK ((uint32_t)0x0001F000U)
#define RTC_CMR_HOUR_MATCH3_LSB 12
#define RTC_CMR_HOUR_MATCH3_WIDTH ((uint32_t)0x00000005U)
#define RTC_CMR_HOUR_MATCH3_RST 0x0U
#define RTC_CMR_MINUTE_MATCH3_MASK ((uint32_t)0x00000FC0U)
#define RTC_CMR_MINUTE_MATCH3_LSB 6
#define RTC_CMR_MINUTE_MATCH3_WIDTH ((uint32_t)0x00000006U)
#define RTC_CMR_MINUTE_MATCH3_RST 0x0U
#define RTC_CMR_SECOND_MATCH3_MASK ((uint32_t)0x0000003FU)
#define RTC_CMR_SECOND_MATCH3_LSB 0
#define RTC_CMR_SECOND_MATCH3_WIDTH ((uint32_t)0x00000006U)
#define RTC_CMR_SECOND_MATCH3_RST 0x0U

__NW_REG_INLINE uint32_t rtc_cmr_three_get(void)
{
    return nw_read32(RTC_CMR_THREE_ADDR);
}

__NW_REG_INLINE void rtc_cmr_three_set(uint32_t value)
{
    nw_write32(RTC_CMR_THREE_ADDR, value);
}

__NW_REG_INLINE void rtc_cmr_three_pack(uint8_t rtc_cmr_week_match3, uint8_t rtc_cmr_hour_match3, uint8_t rtc_cmr_minute_match3, uint8_t rtc_cmr_second_match3)
{
    nw_write32(RTC_CMR_THREE_ADDR, ((uint32_t)rtc_cmr_week_match3 << 17)
        | ((uint32_t)rtc_cmr_hour_match3 << 12)
        | ((uint32_t)rtc_cmr_minute_match3 << 6)
        | ((uint32_t)rtc_cmr_second_match3 << 0));
}

__NW_REG_INLINE void rtc_cmr_three_unpack(uint8_t *rtc_cmr_week_match3, uint8_t *rtc_cmr_hour_match3, uint8_t *rtc_cmr_minute_match3, uint8_t *rtc_cmr_second_match3)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);

    *rtc_cmr_week_match3 = (uint8_t)((local_val & 0x00FE0000U) >> 17);
    *rtc_cmr_hour_match3 = (uint8_t)((local_val & 0x0001F000U) >> 12);
    *rtc_cmr_minute_match3 = (uint8_t)((local_val & 0x00000FC0U) >> 6);
    *rtc_cmr_second_match3 = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_cmr_three__rtc_cmr_week_match3__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);
    return (uint8_t)((local_val & 0x00FE0000U) >> 17);
}

__NW_REG_INLINE void rtc_cmr_three__rtc_cmr_week_match3__setf(uint8_t rtc_cmr_week_match3)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);

    local_val &= ~0x00FE0000U;
    local_val |= (uint32_t)rtc_cmr_week_match3 << 17;
    nw_write32(RTC_CMR_THREE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_three__rtc_cmr_hour_match3__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);
    return (uint8_t)((local_val & 0x0001F000U) >> 12);
}

__NW_REG_INLINE void rtc_cmr_three__rtc_cmr_hour_match3__setf(uint8_t rtc_cmr_hour_match3)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);

    local_val &= ~0x0001F000U;
    local_val |= (uint32_t)rtc_cmr_hour_match3 << 12;
    nw_write32(RTC_CMR_THREE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_three__rtc_cmr_minute_match3__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);
    return (uint8_t)((local_val & 0x00000FC0U) >> 6);
}

__NW_REG_INLINE void rtc_cmr_three__rtc_cmr_minute_match3__setf(uint8_t rtc_cmr_minute_match3)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);

    local_val &= ~0x00000FC0U;
    local_val |= (uint32_t)rtc_cmr_minute_match3 << 6;
    nw_write32(RTC_CMR_THREE_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_cmr_three__rtc_cmr_second_match3__getf(void)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_cmr_three__rtc_cmr_second_match3__setf(uint8_t rtc_cmr_second_match3)
{
    uint32_t local_val = nw_read32(RTC_CMR_THREE_ADDR);

    local_val &= ~0x0000003FU;
    local_val |= (uint32_t)rtc_cmr_second_match3 << 0;
    nw_write32(RTC_CMR_THREE_ADDR, local_val);
}

/* RTC_ICR: Counter and interrupt control */
#define RTC_ICR_OFFSET 0x00000014U
#define RTC_ICR_ADDR (NW_REG_RTC_BASE_ADDR + RTC_ICR_OFFSET)
#define RTC_ICR_REG NW_REG32(RTC_ICR_ADDR)
#define RTC__CNT_E_BIT ((uint32_t)0x00000100U)
#define RTC__CNT_E_POS 8
#define RTC__CNT_E_RST 0x0U
#define RTC_MASK_BIT ((uint32_t)0x00000080U)
#define RTC_MASK_POS 7
#define RTC_MASK_RST 0x0U
#define RTC_T3E_BIT ((uint32_t)0x00000040U)
#define RTC_T3E_POS 6
#define RTC_T3E_RST 0x0U
#define RTC_T1E_BIT ((uint32_t)0x00000020U)
#define RTC_T1E_POS 5
#define RTC_T1E_RST 0x0U
#define RTC_T2E_BIT ((uint32_t)0x00000010U)
#define RTC_T2E_POS 4
#define RTC_T2E_RST 0x0U
#define RTC__SE_E_BIT ((uint32_t)0x00000008U)
#define RTC__SE_E_POS 3
#define RTC__SE_E_RST 0x0U
#define RTC__MI_E_BIT ((uint32_t)0x00000004U)
#define RTC__MI_E_POS 2
#define RTC__MI_E_RST 0x0U
#define RTC__HO_E_BIT ((uint32_t)0x00000002U)
#define RTC__HO_E_POS 1
#define RTC__HO_E_RST 0x0U
#define RTC__DA_E_BIT ((uint32_t)0x00000001U)
#define RTC__DA_E_POS 0
#define RTC__DA_E_RST 0x0U

__NW_REG_INLINE uint32_t rtc_icr_get(void)
{
    return nw_read32(RTC_ICR_ADDR);
}

__NW_REG_INLINE void rtc_icr_set(uint32_t value)
{
    nw_write32(RTC_ICR_ADDR, value);
}

__NW_REG_INLINE void rtc_icr_pack(uint8_t rtc__cnt_e, uint8_t rtc_mask, uint8_t rtc_t3e, uint8_t rtc_t1e, uint8_t rtc_t2e, uint8_t rtc__se_e, uint8_t rtc__mi_e, uint8_t rtc__ho_e, uint8_t rtc__da_e)
{
    nw_write32(RTC_ICR_ADDR, ((uint32_t)rtc__cnt_e << 8)
        | ((uint32_t)rtc_mask << 7)
        | ((uint32_t)rtc_t3e << 6)
        | ((uint32_t)rtc_t1e << 5)
        | ((uint32_t)rtc_t2e << 4)
        | ((uint32_t)rtc__se_e << 3)
        | ((uint32_t)rtc__mi_e << 2)
        | ((uint32_t)rtc__ho_e << 1)
        | ((uint32_t)rtc__da_e << 0));
}

__NW_REG_INLINE void rtc_icr_unpack(uint8_t *rtc__cnt_e, uint8_t *rtc_mask, uint8_t *rtc_t3e, uint8_t *rtc_t1e, uint8_t *rtc_t2e, uint8_t *rtc__se_e, uint8_t *rtc__mi_e, uint8_t *rtc__ho_e, uint8_t *rtc__da_e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    *rtc__cnt_e = (uint8_t)((local_val & 0x00000100U) >> 8);
    *rtc_mask = (uint8_t)((local_val & 0x00000080U) >> 7);
    *rtc_t3e = (uint8_t)((local_val & 0x00000040U) >> 6);
    *rtc_t1e = (uint8_t)((local_val & 0x00000020U) >> 5);
    *rtc_t2e = (uint8_t)((local_val & 0x00000010U) >> 4);
    *rtc__se_e = (uint8_t)((local_val & 0x00000008U) >> 3);
    *rtc__mi_e = (uint8_t)((local_val & 0x00000004U) >> 2);
    *rtc__ho_e = (uint8_t)((local_val & 0x00000002U) >> 1);
    *rtc__da_e = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc__cnt_e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000100U) >> 8);
}

__NW_REG_INLINE void rtc_icr__rtc__cnt_e__setf(uint8_t rtc__cnt_e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000100U;
    local_val |= (uint32_t)rtc__cnt_e << 8;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc_mask__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000080U) >> 7);
}

__NW_REG_INLINE void rtc_icr__rtc_mask__setf(uint8_t rtc_mask)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000080U;
    local_val |= (uint32_t)rtc_mask << 7;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc_t3e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void rtc_icr__rtc_t3e__setf(uint8_t rtc_t3e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)rtc_t3e << 6;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc_t1e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void rtc_icr__rtc_t1e__setf(uint8_t rtc_t1e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)rtc_t1e << 5;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc_t2e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void rtc_icr__rtc_t2e__setf(uint8_t rtc_t2e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)rtc_t2e << 4;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc__se_e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void rtc_icr__rtc__se_e__setf(uint8_t rtc__se_e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)rtc__se_e << 3;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc__mi_e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void rtc_icr__rtc__mi_e__setf(uint8_t rtc__mi_e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)rtc__mi_e << 2;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc__ho_e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void rtc_icr__rtc__ho_e__setf(uint8_t rtc__ho_e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)rtc__ho_e << 1;
    nw_write32(RTC_ICR_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_icr__rtc__da_e__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void rtc_icr__rtc__da_e__setf(uint8_t rtc__da_e)
{
    uint32_t local_val = nw_read32(RTC_ICR_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)rtc__da_e << 0;
    nw_write32(RTC_ICR_ADDR, local_val);
}

/* RTC_ISR_EOI: Pending events; writing 1 to a bit clears it */
#define RTC_ISR_EOI_OFFSET 0x00000018U
#define RTC_ISR_EOI_ADDR (NW_REG_RTC_BASE_ADDR + RTC_ISR_EOI_OFFSET)
#define RTC_ISR_EOI_REG NW_REG32(RTC_ISR_EOI_ADDR)
#define EOI_T3_BIT ((uint32_t)0x00000040U)
#define EOI_T3_POS 6
#define EOI_T3_RST 0x0U
#define EOI_T1_BIT ((uint32_t)0x00000020U)
#define EOI_T1_POS 5
#define EOI_T1_RST 0x0U
#define EOI_T2_BIT ((uint32_t)0x00000010U)
#define EOI_T2_POS 4
#define EOI_T2_RST 0x0U
#define EOI_SE_BIT ((uint32_t)0x00000008U)
#define EOI_SE_POS 3
#define EOI_SE_RST 0x0U
#define EOI_MI_BIT ((uint32_t)0x00000004U)
#define EOI_MI_POS 2
#define EOI_MI_RST 0x0U
#define EOI_HO_BIT ((uint32_t)0x00000002U)
#define EOI_HO_POS 1
#define EOI_HO_RST 0x0U
#define EOI_DA_BIT ((uint32_t)0x00000001U)
#define EOI_DA_POS 0
#define EOI_DA_RST 0x0U

__NW_REG_INLINE uint32_t rtc_isr_eoi_get(void)
{
    return nw_read32(RTC_ISR_EOI_ADDR);
}

__NW_REG_INLINE void rtc_isr_eoi_set(uint32_t value)
{
    nw_write32(RTC_ISR_EOI_ADDR, value);
}

__NW_REG_INLINE void rtc_isr_eoi_pack(uint8_t eoi_t3, uint8_t eoi_t1, uint8_t eoi_t2, uint8_t eoi_se, uint8_t eoi_mi, uint8_t eoi_ho, uint8_t eoi_da)
{
    nw_write32(RTC_ISR_EOI_ADDR, ((uint32_t)eoi_t3 << 6)
        | ((uint32_t)eoi_t1 << 5)
        | ((uint32_t)eoi_t2 << 4)
        | ((uint32_t)eoi_se << 3)
        | ((uint32_t)eoi_mi << 2)
        | ((uint32_t)eoi_ho << 1)
        | ((uint32_t)eoi_da << 0));
}

__NW_REG_INLINE void rtc_isr_eoi_unpack(uint8_t *eoi_t3, uint8_t *eoi_t1, uint8_t *eoi_t2, uint8_t *eoi_se, uint8_t *eoi_mi, uint8_t *eoi_ho, uint8_t *eoi_da)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    *eoi_t3 = (uint8_t)((local_val & 0x00000040U) >> 6);
    *eoi_t1 = (uint8_t)((local_val & 0x00000020U) >> 5);
    *eoi_t2 = (uint8_t)((local_val & 0x00000010U) >> 4);
    *eoi_se = (uint8_t)((local_val & 0x00000008U) >> 3);
    *eoi_mi = (uint8_t)((local_val & 0x00000004U) >> 2);
    *eoi_ho = (uint8_t)((local_val & 0x00000002U) >> 1);
    *eoi_da = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_t3__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000040U) >> 6);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_t3__setf(uint8_t eoi_t3)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000040U;
    local_val |= (uint32_t)eoi_t3 << 6;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_t1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_t1__setf(uint8_t eoi_t1)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000020U;
    local_val |= (uint32_t)eoi_t1 << 5;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_t2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000010U) >> 4);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_t2__setf(uint8_t eoi_t2)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000010U;
    local_val |= (uint32_t)eoi_t2 << 4;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_se__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000008U) >> 3);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_se__setf(uint8_t eoi_se)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000008U;
    local_val |= (uint32_t)eoi_se << 3;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_mi__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000004U) >> 2);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_mi__setf(uint8_t eoi_mi)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000004U;
    local_val |= (uint32_t)eoi_mi << 2;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_ho__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_ho__setf(uint8_t eoi_ho)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)eoi_ho << 1;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_isr_eoi__eoi_da__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void rtc_isr_eoi__eoi_da__setf(uint8_t eoi_da)
{
    uint32_t local_val = nw_read32(RTC_ISR_EOI_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)eoi_da << 0;
    nw_write32(RTC_ISR_EOI_ADDR, local_val);
}

/* RTC_WVR: Current weekday */
#define RTC_WVR_OFFSET 0x0000001CU
#define RTC_WVR_ADDR (NW_REG_RTC_BASE_ADDR + RTC_WVR_OFFSET)
#define RTC_WVR_REG NW_REG32(RTC_WVR_ADDR)
#define WVR_MASK ((uint32_t)0x00000007U)
#define WVR_LSB 0
#define WVR_WIDTH ((uint32_t)0x00000003U)
#define WVR_RST 0x0U

__NW_REG_INLINE uint32_t rtc_wvr_get(void)
{
    return nw_read32(RTC_WVR_ADDR);
}

__NW_REG_INLINE void rtc_wvr_unpack(uint8_t *wvr)
{
    uint32_t local_val = nw_read32(RTC_WVR_ADDR);

    *wvr = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_wvr__wvr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_WVR_ADDR);
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

/* RTC_WLR: Weekday load value */
#define RTC_WLR_OFFSET 0x00000020U
#define RTC_WLR_ADDR (NW_REG_RTC_BASE_ADDR + RTC_WLR_OFFSET)
#define RTC_WLR_REG NW_REG32(RTC_WLR_ADDR)
#define WLR_MASK ((uint32_t)0x00000007U)
#define WLR_LSB 0
#define WLR_WIDTH ((uint32_t)0x00000003U)
#define WLR_RST 0x0U

__NW_REG_INLINE uint32_t rtc_wlr_get(void)
{
    return nw_read32(RTC_WLR_ADDR);
}

__NW_REG_INLINE void rtc_wlr_set(uint32_t value)
{
    nw_write32(RTC_WLR_ADDR, value);
}

__NW_REG_INLINE void rtc_wlr_pack(uint8_t wlr)
{
    nw_write32(RTC_WLR_ADDR, ((uint32_t)wlr << 0));
}

__NW_REG_INLINE void rtc_wlr_unpack(uint8_t *wlr)
{
    uint32_t local_val = nw_read32(RTC_WLR_ADDR);

    *wlr = (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_wlr__wlr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_WLR_ADDR);
    return (uint8_t)((local_val & 0x00000007U) >> 0);
}

__NW_REG_INLINE void rtc_wlr__wlr__setf(uint8_t wlr)
{
    nw_write32(RTC_WLR_ADDR, ((uint32_t)wlr << 0));
}

/* RTC_RAW_LIMIT: Prescaler limit: low-frequency clock cycles per second */
#define RTC_RAW_LIMIT_OFFSET 0x00000024U
#define RTC_RAW_LIMIT_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RAW_LIMIT_OFFSET)
#define RTC_RAW_LIMIT_REG NW_REG32(RTC_RAW_LIMIT_ADDR)
#define RAW_LIMIT_MASK ((uint32_t)0x0000FFFFU)
#define RAW_LIMIT_LSB 0
#define RAW_LIMIT_WIDTH ((uint32_t)0x00000010U)
#define RAW_LIMIT_RST 0x0U

__NW_REG_INLINE uint32_t rtc_raw_limit_get(void)
{
    return nw_read32(RTC_RAW_LIMIT_ADDR);
}

__NW_REG_INLINE void rtc_raw_limit_set(uint32_t value)
{
    nw_write32(RTC_RAW_LIMIT_ADDR, value);
}

__NW_REG_INLINE void rtc_raw_limit_pack(uint16_t raw_limit)
{
    nw_write32(RTC_RAW_LIMIT_ADDR, ((uint32_t)raw_limit << 0));
}

__NW_REG_INLINE void rtc_raw_limit_unpack(uint16_t *raw_limit)
{
    uint32_t local_val = nw_read32(RTC_RAW_LIMIT_ADDR);

    *raw_limit = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint16_t rtc_raw_limit__raw_limit__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RAW_LIMIT_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void rtc_raw_limit__raw_limit__setf(uint16_t raw_limit)
{
    nw_write32(RTC_RAW_LIMIT_ADDR, ((uint32_t)raw_limit << 0));
}

/* RTC_SECOND_LIMIT: Seconds counter limit */
#define RTC_SECOND_LIMIT_OFFSET 0x00000028U
#define RTC_SECOND_LIMIT_ADDR (NW_REG_RTC_BASE_ADDR + RTC_SECOND_LIMIT_OFFSET)
#define RTC_SECOND_LIMIT_REG NW_REG32(RTC_SECOND_LIMIT_ADDR)
#define SECOND_LIMIT_MASK ((uint32_t)0x0000003FU)
#define SECOND_LIMIT_LSB 0
#define SECOND_LIMIT_WIDTH ((uint32_t)0x00000006U)
#define SECOND_LIMIT_RST 0x0U

__NW_REG_INLINE uint32_t rtc_second_limit_get(void)
{
    return nw_read32(RTC_SECOND_LIMIT_ADDR);
}

__NW_REG_INLINE void rtc_second_limit_set(uint32_t value)
{
    nw_write32(RTC_SECOND_LIMIT_ADDR, value);
}

__NW_REG_INLINE void rtc_second_limit_pack(uint8_t second_limit)
{
    nw_write32(RTC_SECOND_LIMIT_ADDR, ((uint32_t)second_limit << 0));
}

__NW_REG_INLINE void rtc_second_limit_unpack(uint8_t *second_limit)
{
    uint32_t local_val = nw_read32(RTC_SECOND_LIMIT_ADDR);

    *second_limit = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_second_limit__second_limit__getf(void)
{
    uint32_t local_val = nw_read32(RTC_SECOND_LIMIT_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_second_limit__second_limit__setf(uint8_t second_limit)
{
    nw_write32(RTC_SECOND_LIMIT_ADDR, ((uint32_t)second_limit << 0));
}

/* RTC_MINUTE_LIMIT: Minutes counter limit */
#define RTC_MINUTE_LIMIT_OFFSET 0x0000002CU
#define RTC_MINUTE_LIMIT_ADDR (NW_REG_RTC_BASE_ADDR + RTC_MINUTE_LIMIT_OFFSET)
#define RTC_MINUTE_LIMIT_REG NW_REG32(RTC_MINUTE_LIMIT_ADDR)
#define MINUTE_LIMIT_MASK ((uint32_t)0x0000003FU)
#define MINUTE_LIMIT_LSB 0
#define MINUTE_LIMIT_WIDTH ((uint32_t)0x00000006U)
#define MINUTE_LIMIT_RST 0x0U

__NW_REG_INLINE uint32_t rtc_minute_limit_get(void)
{
    return nw_read32(RTC_MINUTE_LIMIT_ADDR);
}

__NW_REG_INLINE void rtc_minute_limit_set(uint32_t value)
{
    nw_write32(RTC_MINUTE_LIMIT_ADDR, value);
}

__NW_REG_INLINE void rtc_minute_limit_pack(uint8_t minute_limit)
{
    nw_write32(RTC_MINUTE_LIMIT_ADDR, ((uint32_t)minute_limit << 0));
}

__NW_REG_INLINE void rtc_minute_limit_unpack(uint8_t *minute_limit)
{
    uint32_t local_val = nw_read32(RTC_MINUTE_LIMIT_ADDR);

    *minute_limit = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_minute_limit__minute_limit__getf(void)
{
    uint32_t local_val = nw_read32(RTC_MINUTE_LIMIT_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_minute_limit__minute_limit__setf(uint8_t minute_limit)
{
    nw_write32(RTC_MINUTE_LIMIT_ADDR, ((uint32_t)minute_limit << 0));
}

/* RTC_HOUR_LIMIT: Hours counter limit */
#define RTC_HOUR_LIMIT_OFFSET 0x00000030U
#define RTC_HOUR_LIMIT_ADDR (NW_REG_RTC_BASE_ADDR + RTC_HOUR_LIMIT_OFFSET)
#define RTC_HOUR_LIMIT_REG NW_REG32(RTC_HOUR_LIMIT_ADDR)
#define HOUR_LIMIT_MASK ((uint32_t)0x0000001FU)
#define HOUR_LIMIT_LSB 0
#define HOUR_LIMIT_WIDTH ((uint32_t)0x00000005U)
#define HOUR_LIMIT_RST 0x0U

__NW_REG_INLINE uint32_t rtc_hour_limit_get(void)
{
    return nw_read32(RTC_HOUR_LIMIT_ADDR);
}

__NW_REG_INLINE void rtc_hour_limit_set(uint32_t value)
{
    nw_write32(RTC_HOUR_LIMIT_ADDR, value);
}

__NW_REG_INLINE void rtc_hour_limit_pack(uint8_t hour_limit)
{
    nw_write32(RTC_HOUR_LIMIT_ADDR, ((uint32_t)hour_limit << 0));
}

__NW_REG_INLINE void rtc_hour_limit_unpack(uint8_t *hour_limit)
{
    uint32_t local_val = nw_read32(RTC_HOUR_LIMIT_ADDR);

    *hour_limit = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_hour_limit__hour_limit__getf(void)
{
    uint32_t local_val = nw_read32(RTC_HOUR_LIMIT_ADDR);
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE void rtc_hour_limit__hour_limit__setf(uint8_t hour_limit)
{
    nw_write32(RTC_HOUR_LIMIT_ADDR, ((uint32_t)hour_limit << 0));
}

/* RTC_ISR_RAW: Raw event status, bits laid out as in RTC_ISR_EOI (6 T3, 5 T1, 4 T2, 3 second, 2 minute, 1 hour, 0 day) */
#define RTC_ISR_RAW_OFFSET 0x00000034U
#define RTC_ISR_RAW_ADDR (NW_REG_RTC_BASE_ADDR + RTC_ISR_RAW_OFFSET)
#define RTC_ISR_RAW_REG NW_REG32(RTC_ISR_RAW_ADDR)
#define ISR_RAW_MASK ((uint32_t)0x0000007FU)
#define ISR_RAW_LSB 0
#define ISR_RAW_WIDTH ((uint32_t)0x00000007U)
#define ISR_RAW_RST 0x0U

__NW_REG_INLINE uint32_t rtc_isr_raw_get(void)
{
    return nw_read32(RTC_ISR_RAW_ADDR);
}

__NW_REG_INLINE void rtc_isr_raw_unpack(uint8_t *isr_raw)
{
    uint32_t local_val = nw_read32(RTC_ISR_RAW_ADDR);

    *isr_raw = (uint8_t)((local_val & 0x0000007FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_isr_raw__isr_raw__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ISR_RAW_ADDR);
    return (uint8_t)((local_val & 0x0000007FU) >> 0);
}

/* RTC_AO_TIMER_CTL: Always-on measurement timer control: counts reference-clock cycles over a number of 32 kHz cycles */
#define RTC_AO_TIMER_CTL_OFFSET 0x00000040U
#define RTC_AO_TIMER_CTL_ADDR (NW_REG_RTC_BASE_ADDR + RTC_AO_TIMER_CTL_OFFSET)
#define RTC_AO_TIMER_CTL_REG NW_REG32(RTC_AO_TIMER_CTL_ADDR)
#define RTC_FREQ_TIMER_EN_BIT ((uint32_t)0x00040000U)
#define RTC_FREQ_TIMER_EN_POS 18
#define RTC_FREQ_TIMER_EN_RST 0x0U
#define RTC_AO_TIMER_EN_BIT ((uint32_t)0x00020000U)
#define RTC_AO_TIMER_EN_POS 17
#define RTC_AO_TIMER_EN_RST 0x0U
#define RTC_AO_TIMER_CLR_BIT ((uint32_t)0x00010000U)
#define RTC_AO_TIMER_CLR_POS 16
#define RTC_AO_TIMER_CLR_RST 0x0U
#define RTC_AO_TIMER_VALUE_MASK ((uint32_t)0x0000FFFFU)
#define RTC_AO_TIMER_VALUE_LSB 0
#define RTC_AO_TIMER_VALUE_WIDTH ((uint32_t)0x00000010U)
#define RTC_AO_TIMER_VALUE_RST 0x0U

__NW_REG_INLINE uint32_t rtc_ao_timer_ctl_get(void)
{
    return nw_read32(RTC_AO_TIMER_CTL_ADDR);
}

__NW_REG_INLINE void rtc_ao_timer_ctl_set(uint32_t value)
{
    nw_write32(RTC_AO_TIMER_CTL_ADDR, value);
}

__NW_REG_INLINE void rtc_ao_timer_ctl_pack(uint8_t rtc_freq_timer_en, uint8_t rtc_ao_timer_en, uint8_t rtc_ao_timer_clr, uint16_t rtc_ao_timer_value)
{
    nw_write32(RTC_AO_TIMER_CTL_ADDR, ((uint32_t)rtc_freq_timer_en << 18)
        | ((uint32_t)rtc_ao_timer_en << 17)
        | ((uint32_t)rtc_ao_timer_clr << 16)
        | ((uint32_t)rtc_ao_timer_value << 0));
}

__NW_REG_INLINE void rtc_ao_timer_ctl_unpack(uint8_t *rtc_freq_timer_en, uint8_t *rtc_ao_timer_en, uint8_t *rtc_ao_timer_clr, uint16_t *rtc_ao_timer_value)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);

    *rtc_freq_timer_en = (uint8_t)((local_val & 0x00040000U) >> 18);
    *rtc_ao_timer_en = (uint8_t)((local_val & 0x00020000U) >> 17);
    *rtc_ao_timer_clr = (uint8_t)((local_val & 0x00010000U) >> 16);
    *rtc_ao_timer_value = (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_ao_timer_ctl__rtc_freq_timer_en__getf(void)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);
    return (uint8_t)((local_val & 0x00040000U) >> 18);
}

__NW_REG_INLINE void rtc_ao_timer_ctl__rtc_freq_timer_en__setf(uint8_t rtc_freq_timer_en)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);

    local_val &= ~0x00040000U;
    local_val |= (uint32_t)rtc_freq_timer_en << 18;
    nw_write32(RTC_AO_TIMER_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_ao_timer_ctl__rtc_ao_timer_en__getf(void)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);
    return (uint8_t)((local_val & 0x00020000U) >> 17);
}

__NW_REG_INLINE void rtc_ao_timer_ctl__rtc_ao_timer_en__setf(uint8_t rtc_ao_timer_en)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);

    local_val &= ~0x00020000U;
    local_val |= (uint32_t)rtc_ao_timer_en << 17;
    nw_write32(RTC_AO_TIMER_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_ao_timer_ctl__rtc_ao_timer_clr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);
    return (uint8_t)((local_val & 0x00010000U) >> 16);
}

__NW_REG_INLINE void rtc_ao_timer_ctl__rtc_ao_timer_clr__setf(uint8_t rtc_ao_timer_clr)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);

    local_val &= ~0x00010000U;
    local_val |= (uint32_t)rtc_ao_timer_clr << 16;
    nw_write32(RTC_AO_TIMER_CTL_ADDR, local_val);
}

__NW_REG_INLINE uint16_t rtc_ao_timer_ctl__rtc_ao_timer_value__getf(void)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);
    return (uint16_t)((local_val & 0x0000FFFFU) >> 0);
}

__NW_REG_INLINE void rtc_ao_timer_ctl__rtc_ao_timer_value__setf(uint16_t rtc_ao_timer_value)
{
    uint32_t local_val = nw_read32(RTC_AO_TIMER_CTL_ADDR);

    local_val &= ~0x0000FFFFU;
    local_val |= (uint32_t)rtc_ao_timer_value << 0;
    nw_write32(RTC_AO_TIMER_CTL_ADDR, local_val);
}

/* RTC_ALL_INTR_AO: Always-on interrupt status */
#define RTC_ALL_INTR_AO_OFFSET 0x0000004CU
#define RTC_ALL_INTR_AO_ADDR (NW_REG_RTC_BASE_ADDR + RTC_ALL_INTR_AO_OFFSET)
#define RTC_ALL_INTR_AO_REG NW_REG32(RTC_ALL_INTR_AO_ADDR)
#define RTC_AO_TIMER_INTR_BIT ((uint32_t)0x00000020U)
#define RTC_AO_TIMER_INTR_POS 5
#define RTC_AO_TIMER_INTR_RST 0x0U
#define RTC_AOGPIO_INTR_MASK ((uint32_t)0x0000001FU)
#define RTC_AOGPIO_INTR_LSB 0
#define RTC_AOGPIO_INTR_WIDTH ((uint32_t)0x00000005U)
#define RTC_AOGPIO_INTR_RST 0x0U

__NW_REG_INLINE uint32_t rtc_all_intr_ao_get(void)
{
    return nw_read32(RTC_ALL_INTR_AO_ADDR);
}

__NW_REG_INLINE void rtc_all_intr_ao_unpack(uint8_t *rtc_ao_timer_intr, uint8_t *rtc_aogpio_intr)
{
    uint32_t local_val = nw_read32(RTC_ALL_INTR_AO_ADDR);

    *rtc_ao_timer_intr = (uint8_t)((local_val & 0x00000020U) >> 5);
    *rtc_aogpio_intr = (uint8_t)((local_val & 0x0000001FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_all_intr_ao__rtc_ao_timer_intr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ALL_INTR_AO_ADDR);
    return (uint8_t)((local_val & 0x00000020U) >> 5);
}

__NW_REG_INLINE uint8_t rtc_all_intr_ao__rtc_aogpio_intr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_ALL_INTR_AO_ADDR);
    return (uint8_t)((local_val & 0x0000001FU) >> 0);
}

/* RTC_FREQ_32K_TIMER_VAL: Result of the 32 kHz period measurement */
#define RTC_FREQ_32K_TIMER_VAL_OFFSET 0x00000050U
#define RTC_FREQ_32K_TIMER_VAL_ADDR (NW_REG_RTC_BASE_ADDR + RTC_FREQ_32K_TIMER_VAL_OFFSET)
#define RTC_FREQ_32K_TIMER_VAL_REG NW_REG32(RTC_FREQ_32K_TIMER_VAL_ADDR)
#define FREQ_TIMER_VALUE_MASK ((uint32_t)0x00FFFFFFU)
#define FREQ_TIMER_VALUE_LSB 0
#define FREQ_TIMER_VALUE_WIDTH ((uint32_t)0x00000018U)
#define FREQ_TIMER_VALUE_RST 0x0U

__NW_REG_INLINE uint32_t rtc_freq_32k_timer_val_get(void)
{
    return nw_read32(RTC_FREQ_32K_TIMER_VAL_ADDR);
}

__NW_REG_INLINE void rtc_freq_32k_timer_val_unpack(uint32_t *freq_timer_value)
{
    uint32_t local_val = nw_read32(RTC_FREQ_32K_TIMER_VAL_ADDR);

    *freq_timer_value = (uint32_t)((local_val & 0x00FFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_freq_32k_timer_val__freq_timer_value__getf(void)
{
    uint32_t local_val = nw_read32(RTC_FREQ_32K_TIMER_VAL_ADDR);
    return (uint32_t)((local_val & 0x00FFFFFFU) >> 0);
}

/* RTC_PWRKEY_CTRL0: Power-key wake level of pins 0 to 31, one bit per pin */
#define RTC_PWRKEY_CTRL0_OFFSET 0x0000005CU
#define RTC_PWRKEY_CTRL0_ADDR (NW_REG_RTC_BASE_ADDR + RTC_PWRKEY_CTRL0_OFFSET)
#define RTC_PWRKEY_CTRL0_REG NW_REG32(RTC_PWRKEY_CTRL0_ADDR)
#define POWKEY_EDGE_MASK ((uint32_t)0xFFFFFFFFU)
#define POWKEY_EDGE_LSB 0
#define POWKEY_EDGE_WIDTH ((uint32_t)0x00000020U)
#define POWKEY_EDGE_RST 0x0U

__NW_REG_INLINE uint32_t rtc_pwrkey_ctrl0_get(void)
{
    return nw_read32(RTC_PWRKEY_CTRL0_ADDR);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl0_set(uint32_t value)
{
    nw_write32(RTC_PWRKEY_CTRL0_ADDR, value);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl0_pack(uint32_t powkey_edge)
{
    nw_write32(RTC_PWRKEY_CTRL0_ADDR, ((uint32_t)powkey_edge << 0));
}

__NW_REG_INLINE void rtc_pwrkey_ctrl0_unpack(uint32_t *powkey_edge)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL0_ADDR);

    *powkey_edge = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_pwrkey_ctrl0__powkey_edge__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL0_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl0__powkey_edge__setf(uint32_t powkey_edge)
{
    nw_write32(RTC_PWRKEY_CTRL0_ADDR, ((uint32_t)powkey_edge << 0));
}

/* RTC_PWRKEY_CTRL1: Power-key detection enable of pins 0 to 31, one bit per pin */
#define RTC_PWRKEY_CTRL1_OFFSET 0x00000060U
#define RTC_PWRKEY_CTRL1_ADDR (NW_REG_RTC_BASE_ADDR + RTC_PWRKEY_CTRL1_OFFSET)
#define RTC_PWRKEY_CTRL1_REG NW_REG32(RTC_PWRKEY_CTRL1_ADDR)
#define POWKEY_EN_MASK ((uint32_t)0xFFFFFFFFU)
#define POWKEY_EN_LSB 0
#define POWKEY_EN_WIDTH ((uint32_t)0x00000020U)
#define POWKEY_EN_RST 0x0U

__NW_REG_INLINE uint32_t rtc_pwrkey_ctrl1_get(void)
{
    return nw_read32(RTC_PWRKEY_CTRL1_ADDR);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl1_set(uint32_t value)
{
    nw_write32(RTC_PWRKEY_CTRL1_ADDR, value);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl1_pack(uint32_t powkey_en)
{
    nw_write32(RTC_PWRKEY_CTRL1_ADDR, ((uint32_t)powkey_en << 0));
}

__NW_REG_INLINE void rtc_pwrkey_ctrl1_unpack(uint32_t *powkey_en)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL1_ADDR);

    *powkey_en = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_pwrkey_ctrl1__powkey_en__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL1_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl1__powkey_en__setf(uint32_t powkey_en)
{
    nw_write32(RTC_PWRKEY_CTRL1_ADDR, ((uint32_t)powkey_en << 0));
}

/* RTC_PWRKEY_CTRL2: Power-key interrupt control and status */
#define RTC_PWRKEY_CTRL2_OFFSET 0x00000064U
#define RTC_PWRKEY_CTRL2_ADDR (NW_REG_RTC_BASE_ADDR + RTC_PWRKEY_CTRL2_OFFSET)
#define RTC_PWRKEY_CTRL2_REG NW_REG32(RTC_PWRKEY_CTRL2_ADDR)
#define POWKEY_INTEN_BIT ((uint32_t)0x80000000U)
#define POWKEY_INTEN_POS 31
#define POWKEY_INTEN_RST 0x0U
#define DEBOUNCE_OUT_BIT ((uint32_t)0x00000002U)
#define DEBOUNCE_OUT_POS 1
#define DEBOUNCE_OUT_RST 0x0U
#define POWKEY_INTR_BIT ((uint32_t)0x00000001U)
#define POWKEY_INTR_POS 0
#define POWKEY_INTR_RST 0x0U

__NW_REG_INLINE uint32_t rtc_pwrkey_ctrl2_get(void)
{
    return nw_read32(RTC_PWRKEY_CTRL2_ADDR);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl2_set(uint32_t value)
{
    nw_write32(RTC_PWRKEY_CTRL2_ADDR, value);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl2_pack(uint8_t powkey_inten, uint8_t debounce_out, uint8_t powkey_intr)
{
    nw_write32(RTC_PWRKEY_CTRL2_ADDR, ((uint32_t)powkey_inten << 31)
        | ((uint32_t)debounce_out << 1)
        | ((uint32_t)powkey_intr << 0));
}

__NW_REG_INLINE void rtc_pwrkey_ctrl2_unpack(uint8_t *powkey_inten, uint8_t *debounce_out, uint8_t *powkey_intr)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);

    *powkey_inten = (uint8_t)((local_val & 0x80000000U) >> 31);
    *debounce_out = (uint8_t)((local_val & 0x00000002U) >> 1);
    *powkey_intr = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl2__powkey_inten__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl2__powkey_inten__setf(uint8_t powkey_inten)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);

    local_val &= ~0x80000000U;
    local_val |= (uint32_t)powkey_inten << 31;
    nw_write32(RTC_PWRKEY_CTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl2__debounce_out__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl2__debounce_out__setf(uint8_t debounce_out)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)debounce_out << 1;
    nw_write32(RTC_PWRKEY_CTRL2_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl2__powkey_intr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl2__powkey_intr__setf(uint8_t powkey_intr)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL2_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)powkey_intr << 0;
    nw_write32(RTC_PWRKEY_CTRL2_ADDR, local_val);
}

/* RTC_PWRKEY_SOFT_CTRL0: Always-on software output enable of pins 0 to 31, one bit per pin */
#define RTC_PWRKEY_SOFT_CTRL0_OFFSET 0x00000068U
#define RTC_PWRKEY_SOFT_CTRL0_ADDR (NW_REG_RTC_BASE_ADDR + RTC_PWRKEY_SOFT_CTRL0_OFFSET)
#define RTC_PWRKEY_SOFT_CTRL0_REG NW_REG32(RTC_PWRKEY_SOFT_CTRL0_ADDR)
#define AOGPIO_SOFT_OUT_EN_MASK ((uint32_t)0xFFFFFFFFU)
#define AOGPIO_SOFT_OUT_EN_LSB 0
#define AOGPIO_SOFT_OUT_EN_WIDTH ((uint32_t)0x00000020U)
#define AOGPIO_SOFT_OUT_EN_RST 0x0U

__NW_REG_INLINE uint32_t rtc_pwrkey_soft_ctrl0_get(void)
{
    return nw_read32(RTC_PWRKEY_SOFT_CTRL0_ADDR);
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl0_set(uint32_t value)
{
    nw_write32(RTC_PWRKEY_SOFT_CTRL0_ADDR, value);
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl0_pack(uint32_t aogpio_soft_out_en)
{
    nw_write32(RTC_PWRKEY_SOFT_CTRL0_ADDR, ((uint32_t)aogpio_soft_out_en << 0));
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl0_unpack(uint32_t *aogpio_soft_out_en)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_SOFT_CTRL0_ADDR);

    *aogpio_soft_out_en = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_pwrkey_soft_ctrl0__aogpio_soft_out_en__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_SOFT_CTRL0_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl0__aogpio_soft_out_en__setf(uint32_t aogpio_soft_out_en)
{
    nw_write32(RTC_PWRKEY_SOFT_CTRL0_ADDR, ((uint32_t)aogpio_soft_out_en << 0));
}

/* RTC_PWRKEY_SOFT_CTRL1: Always-on software output level of pins 0 to 31, one bit per pin */
#define RTC_PWRKEY_SOFT_CTRL1_OFFSET 0x0000006CU
#define RTC_PWRKEY_SOFT_CTRL1_ADDR (NW_REG_RTC_BASE_ADDR + RTC_PWRKEY_SOFT_CTRL1_OFFSET)
#define RTC_PWRKEY_SOFT_CTRL1_REG NW_REG32(RTC_PWRKEY_SOFT_CTRL1_ADDR)
#define AOGPIO_SOFT_OUT_VALUE_MASK ((uint32_t)0xFFFFFFFFU)
#define AOGPIO_SOFT_OUT_VALUE_LSB 0
#define AOGPIO_SOFT_OUT_VALUE_WIDTH ((uint32_t)0x00000020U)
#define AOGPIO_SOFT_OUT_VALUE_RST 0x0U

__NW_REG_INLINE uint32_t rtc_pwrkey_soft_ctrl1_get(void)
{
    return nw_read32(RTC_PWRKEY_SOFT_CTRL1_ADDR);
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl1_set(uint32_t value)
{
    nw_write32(RTC_PWRKEY_SOFT_CTRL1_ADDR, value);
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl1_pack(uint32_t aogpio_soft_out_value)
{
    nw_write32(RTC_PWRKEY_SOFT_CTRL1_ADDR, ((uint32_t)aogpio_soft_out_value << 0));
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl1_unpack(uint32_t *aogpio_soft_out_value)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_SOFT_CTRL1_ADDR);

    *aogpio_soft_out_value = (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_pwrkey_soft_ctrl1__aogpio_soft_out_value__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_SOFT_CTRL1_ADDR);
    return (uint32_t)((local_val & 0xFFFFFFFFU) >> 0);
}

__NW_REG_INLINE void rtc_pwrkey_soft_ctrl1__aogpio_soft_out_value__setf(uint32_t aogpio_soft_out_value)
{
    nw_write32(RTC_PWRKEY_SOFT_CTRL1_ADDR, ((uint32_t)aogpio_soft_out_value << 0));
}

/* RTC_RCCAL_EN: RC 32 kHz hardware calibrator enable */
#define RTC_RCCAL_EN_OFFSET 0x00000070U
#define RTC_RCCAL_EN_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_EN_OFFSET)
#define RTC_RCCAL_EN_REG NW_REG32(RTC_RCCAL_EN_ADDR)
#define ENABLE_BIT ((uint32_t)0x00000001U)
#define ENABLE_POS 0
#define ENABLE_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_en_get(void)
{
    return nw_read32(RTC_RCCAL_EN_ADDR);
}

__NW_REG_INLINE void rtc_rccal_en_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_EN_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_en_pack(uint8_t enable)
{
    nw_write32(RTC_RCCAL_EN_ADDR, ((uint32_t)enable << 0));
}

__NW_REG_INLINE void rtc_rccal_en_unpack(uint8_t *enable)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_EN_ADDR);

    *enable = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_en__enable__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_EN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void rtc_rccal_en__enable__setf(uint8_t enable)
{
    nw_write32(RTC_RCCAL_EN_ADDR, ((uint32_t)enable << 0));
}

/* RTC_RCCAL_LFCFG: RC calibration window */
#define RTC_RCCAL_LFCFG_OFFSET 0x00000074U
#define RTC_RCCAL_LFCFG_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_LFCFG_OFFSET)
#define RTC_RCCAL_LFCFG_REG NW_REG32(RTC_RCCAL_LFCFG_ADDR)
#define LFDIV_WEN_BIT ((uint32_t)0x00100000U)
#define LFDIV_WEN_POS 20
#define LFDIV_WEN_RST 0x0U
#define LFDIV_MASK ((uint32_t)0x000FFFFFU)
#define LFDIV_LSB 0
#define LFDIV_WIDTH ((uint32_t)0x00000014U)
#define LFDIV_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_lfcfg_get(void)
{
    return nw_read32(RTC_RCCAL_LFCFG_ADDR);
}

__NW_REG_INLINE void rtc_rccal_lfcfg_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_LFCFG_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_lfcfg_pack(uint8_t lfdiv_wen, uint32_t lfdiv)
{
    nw_write32(RTC_RCCAL_LFCFG_ADDR, ((uint32_t)lfdiv_wen << 20)
        | ((uint32_t)lfdiv << 0));
}

__NW_REG_INLINE void rtc_rccal_lfcfg_unpack(uint8_t *lfdiv_wen, uint32_t *lfdiv)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LFCFG_ADDR);

    *lfdiv_wen = (uint8_t)((local_val & 0x00100000U) >> 20);
    *lfdiv = (uint32_t)((local_val & 0x000FFFFFU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_lfcfg__lfdiv_wen__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LFCFG_ADDR);
    return (uint8_t)((local_val & 0x00100000U) >> 20);
}

__NW_REG_INLINE void rtc_rccal_lfcfg__lfdiv_wen__setf(uint8_t lfdiv_wen)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LFCFG_ADDR);

    local_val &= ~0x00100000U;
    local_val |= (uint32_t)lfdiv_wen << 20;
    nw_write32(RTC_RCCAL_LFCFG_ADDR, local_val);
}

__NW_REG_INLINE uint32_t rtc_rccal_lfcfg__lfdiv__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LFCFG_ADDR);
    return (uint32_t)((local_val & 0x000FFFFFU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_lfcfg__lfdiv__setf(uint32_t lfdiv)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LFCFG_ADDR);

    local_val &= ~0x000FFFFFU;
    local_val |= (uint32_t)lfdiv << 0;
    nw_write32(RTC_RCCAL_LFCFG_ADDR, local_val);
}

/* RTC_RCCAL_HFCFG: RC calibration expected reference count */
#define RTC_RCCAL_HFCFG_OFFSET 0x00000078U
#define RTC_RCCAL_HFCFG_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_HFCFG_OFFSET)
#define RTC_RCCAL_HFCFG_REG NW_REG32(RTC_RCCAL_HFCFG_ADDR)
#define HFCNT_LOAD_MASK ((uint32_t)0x0FFFFFFFU)
#define HFCNT_LOAD_LSB 0
#define HFCNT_LOAD_WIDTH ((uint32_t)0x0000001CU)
#define HFCNT_LOAD_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_hfcfg_get(void)
{
    return nw_read32(RTC_RCCAL_HFCFG_ADDR);
}

__NW_REG_INLINE void rtc_rccal_hfcfg_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_HFCFG_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_hfcfg_pack(uint32_t hfcnt_load)
{
    nw_write32(RTC_RCCAL_HFCFG_ADDR, ((uint32_t)hfcnt_load << 0));
}

__NW_REG_INLINE void rtc_rccal_hfcfg_unpack(uint32_t *hfcnt_load)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_HFCFG_ADDR);

    *hfcnt_load = (uint32_t)((local_val & 0x0FFFFFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_rccal_hfcfg__hfcnt_load__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_HFCFG_ADDR);
    return (uint32_t)((local_val & 0x0FFFFFFFU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_hfcfg__hfcnt_load__setf(uint32_t hfcnt_load)
{
    nw_write32(RTC_RCCAL_HFCFG_ADDR, ((uint32_t)hfcnt_load << 0));
}

/* RTC_RCCAL_LIM1: RC calibration first limit */
#define RTC_RCCAL_LIM1_OFFSET 0x0000007CU
#define RTC_RCCAL_LIM1_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_LIM1_OFFSET)
#define RTC_RCCAL_LIM1_REG NW_REG32(RTC_RCCAL_LIM1_ADDR)
#define LIM1_MASK ((uint32_t)0x00007FFFU)
#define LIM1_LSB 0
#define LIM1_WIDTH ((uint32_t)0x0000000FU)
#define LIM1_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_lim1_get(void)
{
    return nw_read32(RTC_RCCAL_LIM1_ADDR);
}

__NW_REG_INLINE void rtc_rccal_lim1_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_LIM1_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_lim1_pack(uint16_t lim1)
{
    nw_write32(RTC_RCCAL_LIM1_ADDR, ((uint32_t)lim1 << 0));
}

__NW_REG_INLINE void rtc_rccal_lim1_unpack(uint16_t *lim1)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LIM1_ADDR);

    *lim1 = (uint16_t)((local_val & 0x00007FFFU) >> 0);
}

__NW_REG_INLINE uint16_t rtc_rccal_lim1__lim1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LIM1_ADDR);
    return (uint16_t)((local_val & 0x00007FFFU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_lim1__lim1__setf(uint16_t lim1)
{
    nw_write32(RTC_RCCAL_LIM1_ADDR, ((uint32_t)lim1 << 0));
}

/* RTC_RCCAL_LIM2: RC calibration second limit */
#define RTC_RCCAL_LIM2_OFFSET 0x00000080U
#define RTC_RCCAL_LIM2_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_LIM2_OFFSET)
#define RTC_RCCAL_LIM2_REG NW_REG32(RTC_RCCAL_LIM2_ADDR)
#define LIM2_MASK ((uint32_t)0x0003FFFFU)
#define LIM2_LSB 0
#define LIM2_WIDTH ((uint32_t)0x00000012U)
#define LIM2_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_lim2_get(void)
{
    return nw_read32(RTC_RCCAL_LIM2_ADDR);
}

__NW_REG_INLINE void rtc_rccal_lim2_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_LIM2_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_lim2_pack(uint32_t lim2)
{
    nw_write32(RTC_RCCAL_LIM2_ADDR, ((uint32_t)lim2 << 0));
}

__NW_REG_INLINE void rtc_rccal_lim2_unpack(uint32_t *lim2)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LIM2_ADDR);

    *lim2 = (uint32_t)((local_val & 0x0003FFFFU) >> 0);
}

__NW_REG_INLINE uint32_t rtc_rccal_lim2__lim2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_LIM2_ADDR);
    return (uint32_t)((local_val & 0x0003FFFFU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_lim2__lim2__setf(uint32_t lim2)
{
    nw_write32(RTC_RCCAL_LIM2_ADDR, ((uint32_t)lim2 << 0));
}

/* RTC_RCCAL_ADJ_CFG: RC oscillator adjustment configuration */
#define RTC_RCCAL_ADJ_CFG_OFFSET 0x00000084U
#define RTC_RCCAL_ADJ_CFG_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_ADJ_CFG_OFFSET)
#define RTC_RCCAL_ADJ_CFG_REG NW_REG32(RTC_RCCAL_ADJ_CFG_ADDR)
#define FREQ_ADJ_INV_BIT ((uint32_t)0x80000000U)
#define FREQ_ADJ_INV_POS 31
#define FREQ_ADJ_INV_RST 0x0U
#define FREQ_ADJ_OFFSET_MASK ((uint32_t)0x3FFF0000U)
#define FREQ_ADJ_OFFSET_LSB 16
#define FREQ_ADJ_OFFSET_WIDTH ((uint32_t)0x0000000EU)
#define FREQ_ADJ_OFFSET_RST 0x0U
#define FREQ_ADJ_HW_CLR_BIT ((uint32_t)0x00008000U)
#define FREQ_ADJ_HW_CLR_POS 15
#define FREQ_ADJ_HW_CLR_RST 0x0U
#define FREQ_ADJ_SOFTEN_BIT ((uint32_t)0x00004000U)
#define FREQ_ADJ_SOFTEN_POS 14
#define FREQ_ADJ_SOFTEN_RST 0x0U
#define FREQ_ADJ_SOFT_MASK ((uint32_t)0x00003FFFU)
#define FREQ_ADJ_SOFT_LSB 0
#define FREQ_ADJ_SOFT_WIDTH ((uint32_t)0x0000000EU)
#define FREQ_ADJ_SOFT_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_adj_cfg_get(void)
{
    return nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg_pack(uint8_t freq_adj_inv, uint16_t freq_adj_offset, uint8_t freq_adj_hw_clr, uint8_t freq_adj_soften, uint16_t freq_adj_soft)
{
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, ((uint32_t)freq_adj_inv << 31)
        | ((uint32_t)freq_adj_offset << 16)
        | ((uint32_t)freq_adj_hw_clr << 15)
        | ((uint32_t)freq_adj_soften << 14)
        | ((uint32_t)freq_adj_soft << 0));
}

__NW_REG_INLINE void rtc_rccal_adj_cfg_unpack(uint8_t *freq_adj_inv, uint16_t *freq_adj_offset, uint8_t *freq_adj_hw_clr, uint8_t *freq_adj_soften, uint16_t *freq_adj_soft)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);

    *freq_adj_inv = (uint8_t)((local_val & 0x80000000U) >> 31);
    *freq_adj_offset = (uint16_t)((local_val & 0x3FFF0000U) >> 16);
    *freq_adj_hw_clr = (uint8_t)((local_val & 0x00008000U) >> 15);
    *freq_adj_soften = (uint8_t)((local_val & 0x00004000U) >> 14);
    *freq_adj_soft = (uint16_t)((local_val & 0x00003FFFU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_adj_cfg__freq_adj_inv__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg__freq_adj_inv__setf(uint8_t freq_adj_inv)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);

    local_val &= ~0x80000000U;
    local_val |= (uint32_t)freq_adj_inv << 31;
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, local_val);
}

__NW_REG_INLINE uint16_t rtc_rccal_adj_cfg__freq_adj_offset__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);
    return (uint16_t)((local_val & 0x3FFF0000U) >> 16);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg__freq_adj_offset__setf(uint16_t freq_adj_offset)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);

    local_val &= ~0x3FFF0000U;
    local_val |= (uint32_t)freq_adj_offset << 16;
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_rccal_adj_cfg__freq_adj_hw_clr__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);
    return (uint8_t)((local_val & 0x00008000U) >> 15);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg__freq_adj_hw_clr__setf(uint8_t freq_adj_hw_clr)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);

    local_val &= ~0x00008000U;
    local_val |= (uint32_t)freq_adj_hw_clr << 15;
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_rccal_adj_cfg__freq_adj_soften__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);
    return (uint8_t)((local_val & 0x00004000U) >> 14);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg__freq_adj_soften__setf(uint8_t freq_adj_soften)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);

    local_val &= ~0x00004000U;
    local_val |= (uint32_t)freq_adj_soften << 14;
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, local_val);
}

__NW_REG_INLINE uint16_t rtc_rccal_adj_cfg__freq_adj_soft__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);
    return (uint16_t)((local_val & 0x00003FFFU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_adj_cfg__freq_adj_soft__setf(uint16_t freq_adj_soft)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_CFG_ADDR);

    local_val &= ~0x00003FFFU;
    local_val |= (uint32_t)freq_adj_soft << 0;
    nw_write32(RTC_RCCAL_ADJ_CFG_ADDR, local_val);
}

/* RTC_RCCAL_ADJ_STEP: RC calibration adjustment steps */
#define RTC_RCCAL_ADJ_STEP_OFFSET 0x00000088U
#define RTC_RCCAL_ADJ_STEP_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_ADJ_STEP_OFFSET)
#define RTC_RCCAL_ADJ_STEP_REG NW_REG32(RTC_RCCAL_ADJ_STEP_ADDR)
#define ADJ_STEP_LIM2_MASK ((uint32_t)0x00003F00U)
#define ADJ_STEP_LIM2_LSB 8
#define ADJ_STEP_LIM2_WIDTH ((uint32_t)0x00000006U)
#define ADJ_STEP_LIM2_RST 0x0U
#define ADJ_STEP_LIM1_MASK ((uint32_t)0x0000003FU)
#define ADJ_STEP_LIM1_LSB 0
#define ADJ_STEP_LIM1_WIDTH ((uint32_t)0x00000006U)
#define ADJ_STEP_LIM1_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_adj_step_get(void)
{
    return nw_read32(RTC_RCCAL_ADJ_STEP_ADDR);
}

__NW_REG_INLINE void rtc_rccal_adj_step_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_ADJ_STEP_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_adj_step_pack(uint8_t adj_step_lim2, uint8_t adj_step_lim1)
{
    nw_write32(RTC_RCCAL_ADJ_STEP_ADDR, ((uint32_t)adj_step_lim2 << 8)
        | ((uint32_t)adj_step_lim1 << 0));
}

__NW_REG_INLINE void rtc_rccal_adj_step_unpack(uint8_t *adj_step_lim2, uint8_t *adj_step_lim1)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_STEP_ADDR);

    *adj_step_lim2 = (uint8_t)((local_val & 0x00003F00U) >> 8);
    *adj_step_lim1 = (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_adj_step__adj_step_lim2__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_STEP_ADDR);
    return (uint8_t)((local_val & 0x00003F00U) >> 8);
}

__NW_REG_INLINE void rtc_rccal_adj_step__adj_step_lim2__setf(uint8_t adj_step_lim2)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_STEP_ADDR);

    local_val &= ~0x00003F00U;
    local_val |= (uint32_t)adj_step_lim2 << 8;
    nw_write32(RTC_RCCAL_ADJ_STEP_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_rccal_adj_step__adj_step_lim1__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_STEP_ADDR);
    return (uint8_t)((local_val & 0x0000003FU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_adj_step__adj_step_lim1__setf(uint8_t adj_step_lim1)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_STEP_ADDR);

    local_val &= ~0x0000003FU;
    local_val |= (uint32_t)adj_step_lim1 << 0;
    nw_write32(RTC_RCCAL_ADJ_STEP_ADDR, local_val);
}

/* RTC_RCCAL_HFCNT_VAL: Reference count remainder of the last window */
#define RTC_RCCAL_HFCNT_VAL_OFFSET 0x0000008CU
#define RTC_RCCAL_HFCNT_VAL_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_HFCNT_VAL_OFFSET)
#define RTC_RCCAL_HFCNT_VAL_REG NW_REG32(RTC_RCCAL_HFCNT_VAL_ADDR)
#define HFCNT_DIR_VAL_BIT ((uint32_t)0x80000000U)
#define HFCNT_DIR_VAL_POS 31
#define HFCNT_DIR_VAL_RST 0x0U
#define HFCNT_VAL_MASK ((uint32_t)0x0FFFFFFFU)
#define HFCNT_VAL_LSB 0
#define HFCNT_VAL_WIDTH ((uint32_t)0x0000001CU)
#define HFCNT_VAL_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_hfcnt_val_get(void)
{
    return nw_read32(RTC_RCCAL_HFCNT_VAL_ADDR);
}

__NW_REG_INLINE void rtc_rccal_hfcnt_val_unpack(uint8_t *hfcnt_dir_val, uint32_t *hfcnt_val)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_HFCNT_VAL_ADDR);

    *hfcnt_dir_val = (uint8_t)((local_val & 0x80000000U) >> 31);
    *hfcnt_val = (uint32_t)((local_val & 0x0FFFFFFFU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_hfcnt_val__hfcnt_dir_val__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_HFCNT_VAL_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE uint32_t rtc_rccal_hfcnt_val__hfcnt_val__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_HFCNT_VAL_ADDR);
    return (uint32_t)((local_val & 0x0FFFFFFFU) >> 0);
}

/* RTC_RCCAL_ADJ_VAL: RC oscillator adjustment value */
#define RTC_RCCAL_ADJ_VAL_OFFSET 0x00000090U
#define RTC_RCCAL_ADJ_VAL_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_ADJ_VAL_OFFSET)
#define RTC_RCCAL_ADJ_VAL_REG NW_REG32(RTC_RCCAL_ADJ_VAL_ADDR)
#define RC_ADJ_MASK ((uint32_t)0x00003FFFU)
#define RC_ADJ_LSB 0
#define RC_ADJ_WIDTH ((uint32_t)0x0000000EU)
#define RC_ADJ_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_adj_val_get(void)
{
    return nw_read32(RTC_RCCAL_ADJ_VAL_ADDR);
}

__NW_REG_INLINE void rtc_rccal_adj_val_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_ADJ_VAL_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_adj_val_pack(uint16_t rc_adj)
{
    nw_write32(RTC_RCCAL_ADJ_VAL_ADDR, ((uint32_t)rc_adj << 0));
}

__NW_REG_INLINE void rtc_rccal_adj_val_unpack(uint16_t *rc_adj)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_VAL_ADDR);

    *rc_adj = (uint16_t)((local_val & 0x00003FFFU) >> 0);
}

__NW_REG_INLINE uint16_t rtc_rccal_adj_val__rc_adj__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_ADJ_VAL_ADDR);
    return (uint16_t)((local_val & 0x00003FFFU) >> 0);
}

__NW_REG_INLINE void rtc_rccal_adj_val__rc_adj__setf(uint16_t rc_adj)
{
    nw_write32(RTC_RCCAL_ADJ_VAL_ADDR, ((uint32_t)rc_adj << 0));
}

/* RTC_RCCAL_INTEN: RC calibration interrupt enables */
#define RTC_RCCAL_INTEN_OFFSET 0x00000098U
#define RTC_RCCAL_INTEN_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_INTEN_OFFSET)
#define RTC_RCCAL_INTEN_REG NW_REG32(RTC_RCCAL_INTEN_ADDR)
#define RC_ERROR_EN_BIT ((uint32_t)0x00000002U)
#define RC_ERROR_EN_POS 1
#define RC_ERROR_EN_RST 0x0U
#define RC_EVENT_EN_BIT ((uint32_t)0x00000001U)
#define RC_EVENT_EN_POS 0
#define RC_EVENT_EN_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_inten_get(void)
{
    return nw_read32(RTC_RCCAL_INTEN_ADDR);
}

__NW_REG_INLINE void rtc_rccal_inten_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_INTEN_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_inten_pack(uint8_t rc_error_en, uint8_t rc_event_en)
{
    nw_write32(RTC_RCCAL_INTEN_ADDR, ((uint32_t)rc_error_en << 1)
        | ((uint32_t)rc_event_en << 0));
}

__NW_REG_INLINE void rtc_rccal_inten_unpack(uint8_t *rc_error_en, uint8_t *rc_event_en)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTEN_ADDR);

    *rc_error_en = (uint8_t)((local_val & 0x00000002U) >> 1);
    *rc_event_en = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_inten__rc_error_en__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTEN_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void rtc_rccal_inten__rc_error_en__setf(uint8_t rc_error_en)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTEN_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)rc_error_en << 1;
    nw_write32(RTC_RCCAL_INTEN_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_rccal_inten__rc_event_en__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTEN_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void rtc_rccal_inten__rc_event_en__setf(uint8_t rc_event_en)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTEN_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)rc_event_en << 0;
    nw_write32(RTC_RCCAL_INTEN_ADDR, local_val);
}

/* RTC_RCCAL_INTSTA: RC calibration interrupt status; writing 1 to a bit clears it */
#define RTC_RCCAL_INTSTA_OFFSET 0x0000009CU
#define RTC_RCCAL_INTSTA_ADDR (NW_REG_RTC_BASE_ADDR + RTC_RCCAL_INTSTA_OFFSET)
#define RTC_RCCAL_INTSTA_REG NW_REG32(RTC_RCCAL_INTSTA_ADDR)
#define RC_ERROR_BIT ((uint32_t)0x00000002U)
#define RC_ERROR_POS 1
#define RC_ERROR_RST 0x0U
#define RC_EVENT_BIT ((uint32_t)0x00000001U)
#define RC_EVENT_POS 0
#define RC_EVENT_RST 0x0U

__NW_REG_INLINE uint32_t rtc_rccal_intsta_get(void)
{
    return nw_read32(RTC_RCCAL_INTSTA_ADDR);
}

__NW_REG_INLINE void rtc_rccal_intsta_set(uint32_t value)
{
    nw_write32(RTC_RCCAL_INTSTA_ADDR, value);
}

__NW_REG_INLINE void rtc_rccal_intsta_pack(uint8_t rc_error, uint8_t rc_event)
{
    nw_write32(RTC_RCCAL_INTSTA_ADDR, ((uint32_t)rc_error << 1)
        | ((uint32_t)rc_event << 0));
}

__NW_REG_INLINE void rtc_rccal_intsta_unpack(uint8_t *rc_error, uint8_t *rc_event)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTSTA_ADDR);

    *rc_error = (uint8_t)((local_val & 0x00000002U) >> 1);
    *rc_event = (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE uint8_t rtc_rccal_intsta__rc_error__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTSTA_ADDR);
    return (uint8_t)((local_val & 0x00000002U) >> 1);
}

__NW_REG_INLINE void rtc_rccal_intsta__rc_error__setf(uint8_t rc_error)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTSTA_ADDR);

    local_val &= ~0x00000002U;
    local_val |= (uint32_t)rc_error << 1;
    nw_write32(RTC_RCCAL_INTSTA_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_rccal_intsta__rc_event__getf(void)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTSTA_ADDR);
    return (uint8_t)((local_val & 0x00000001U) >> 0);
}

__NW_REG_INLINE void rtc_rccal_intsta__rc_event__setf(uint8_t rc_event)
{
    uint32_t local_val = nw_read32(RTC_RCCAL_INTSTA_ADDR);

    local_val &= ~0x00000001U;
    local_val |= (uint32_t)rc_event << 0;
    nw_write32(RTC_RCCAL_INTSTA_ADDR, local_val);
}

/* RTC_PWRKEY_CTRL3: Power-key and always-on software output of pins 32 to 39: bit (pin - 32) of each byte */
#define RTC_PWRKEY_CTRL3_OFFSET 0x000000A4U
#define RTC_PWRKEY_CTRL3_ADDR (NW_REG_RTC_BASE_ADDR + RTC_PWRKEY_CTRL3_OFFSET)
#define RTC_PWRKEY_CTRL3_REG NW_REG32(RTC_PWRKEY_CTRL3_ADDR)
#define POWKEY_EDGE_H_MASK ((uint32_t)0xFF000000U)
#define POWKEY_EDGE_H_LSB 24
#define POWKEY_EDGE_H_WIDTH ((uint32_t)0x00000008U)
#define POWKEY_EDGE_H_RST 0x0U
#define POWKEY_EN_H_MASK ((uint32_t)0x00FF0000U)
#define POWKEY_EN_H_LSB 16
#define POWKEY_EN_H_WIDTH ((uint32_t)0x00000008U)
#define POWKEY_EN_H_RST 0x0U
#define AOGPIO_SOFT_OUT_EN_H_MASK ((uint32_t)0x0000FF00U)
#define AOGPIO_SOFT_OUT_EN_H_LSB 8
#define AOGPIO_SOFT_OUT_EN_H_WIDTH ((uint32_t)0x00000008U)
#define AOGPIO_SOFT_OUT_EN_H_RST 0x0U
#define AOGPIO_SOFT_OUT_VALUE_H_MASK ((uint32_t)0x000000FFU)
#define AOGPIO_SOFT_OUT_VALUE_H_LSB 0
#define AOGPIO_SOFT_OUT_VALUE_H_WIDTH ((uint32_t)0x00000008U)
#define AOGPIO_SOFT_OUT_VALUE_H_RST 0x0U

__NW_REG_INLINE uint32_t rtc_pwrkey_ctrl3_get(void)
{
    return nw_read32(RTC_PWRKEY_CTRL3_ADDR);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3_set(uint32_t value)
{
    nw_write32(RTC_PWRKEY_CTRL3_ADDR, value);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3_pack(uint8_t powkey_edge_h, uint8_t powkey_en_h, uint8_t aogpio_soft_out_en_h, uint8_t aogpio_soft_out_value_h)
{
    nw_write32(RTC_PWRKEY_CTRL3_ADDR, ((uint32_t)powkey_edge_h << 24)
        | ((uint32_t)powkey_en_h << 16)
        | ((uint32_t)aogpio_soft_out_en_h << 8)
        | ((uint32_t)aogpio_soft_out_value_h << 0));
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3_unpack(uint8_t *powkey_edge_h, uint8_t *powkey_en_h, uint8_t *aogpio_soft_out_en_h, uint8_t *aogpio_soft_out_value_h)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);

    *powkey_edge_h = (uint8_t)((local_val & 0xFF000000U) >> 24);
    *powkey_en_h = (uint8_t)((local_val & 0x00FF0000U) >> 16);
    *aogpio_soft_out_en_h = (uint8_t)((local_val & 0x0000FF00U) >> 8);
    *aogpio_soft_out_value_h = (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl3__powkey_edge_h__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);
    return (uint8_t)((local_val & 0xFF000000U) >> 24);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3__powkey_edge_h__setf(uint8_t powkey_edge_h)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);

    local_val &= ~0xFF000000U;
    local_val |= (uint32_t)powkey_edge_h << 24;
    nw_write32(RTC_PWRKEY_CTRL3_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl3__powkey_en_h__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);
    return (uint8_t)((local_val & 0x00FF0000U) >> 16);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3__powkey_en_h__setf(uint8_t powkey_en_h)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);

    local_val &= ~0x00FF0000U;
    local_val |= (uint32_t)powkey_en_h << 16;
    nw_write32(RTC_PWRKEY_CTRL3_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl3__aogpio_soft_out_en_h__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);
    return (uint8_t)((local_val & 0x0000FF00U) >> 8);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3__aogpio_soft_out_en_h__setf(uint8_t aogpio_soft_out_en_h)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);

    local_val &= ~0x0000FF00U;
    local_val |= (uint32_t)aogpio_soft_out_en_h << 8;
    nw_write32(RTC_PWRKEY_CTRL3_ADDR, local_val);
}

__NW_REG_INLINE uint8_t rtc_pwrkey_ctrl3__aogpio_soft_out_value_h__getf(void)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);
    return (uint8_t)((local_val & 0x000000FFU) >> 0);
}

__NW_REG_INLINE void rtc_pwrkey_ctrl3__aogpio_soft_out_value_h__setf(uint8_t aogpio_soft_out_value_h)
{
    uint32_t local_val = nw_read32(RTC_PWRKEY_CTRL3_ADDR);

    local_val &= ~0x000000FFU;
    local_val |= (uint32_t)aogpio_soft_out_value_h << 0;
    nw_write32(RTC_PWRKEY_CTRL3_ADDR, local_val);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_RTC_H_ */
