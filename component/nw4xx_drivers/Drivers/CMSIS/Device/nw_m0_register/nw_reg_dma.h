/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_DMA_H_
#define NW_REG_DMA_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_DMA_BASE_ADDR 0x50001000U
#define NW_REG_DMA_DECODING_MASK 0x7FFU
#define DMA_CHANNEL_OFFSET 0x58U

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_DMA_H_ */
