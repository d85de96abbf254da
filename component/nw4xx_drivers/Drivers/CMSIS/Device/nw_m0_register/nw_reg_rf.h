/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_RF_H_
#define NW_REG_RF_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_RF_BASE_ADDR 0x53021000U
#define NW_REG_RF_DECODING_MASK 0xFFU
#define NW_REG_BLE_COMN_BASE_ADDR 0x53022000U
#define NW_REG_BLE_COMN_DECODING_MASK 0xFFU
#define BLE_COMMON_BASE 0x53022000U

/* BLE_COMN_AGC_REG_OUT0: AGC output 0; bit 31 reports the flash memory controller idle state */
#define BLE_COMN_AGC_REG_OUT0_OFFSET 0x00000028U
#define BLE_COMN_AGC_REG_OUT0_ADDR (NW_REG_BLE_COMN_BASE_ADDR + BLE_COMN_AGC_REG_OUT0_OFFSET)
#define BLE_COMN_AGC_REG_OUT0_REG NW_REG32(BLE_COMN_AGC_REG_OUT0_ADDR)
#define FMC_IDLE_STATUS_BIT ((uint32_t)0x80000000U)
#define FMC_IDLE_STATUS_POS 31
#define FMC_IDLE_STATUS_RST 0x0U

__NW_REG_INLINE uint32_t ble_comn_agc_reg_out0_get(void)
{
    return nw_read32(BLE_COMN_AGC_REG_OUT0_ADDR);
}

__NW_REG_INLINE void ble_comn_agc_reg_out0_unpack(uint8_t *fmc_idle_status)
{
    uint32_t local_val = nw_read32(BLE_COMN_AGC_REG_OUT0_ADDR);

    *fmc_idle_status = (uint8_t)((local_val & 0x80000000U) >> 31);
}

__NW_REG_INLINE uint8_t ble_comn_agc_reg_out0__fmc_idle_status__getf(void)
{
    uint32_t local_val = nw_read32(BLE_COMN_AGC_REG_OUT0_ADDR);
    return (uint8_t)((local_val & 0x80000000U) >> 31);
}

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_RF_H_ */
