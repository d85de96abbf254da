/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_QDEC_H_
#define NW_REG_QDEC_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NW_REG_QDEC_BASE_ADDR 0x40016000U
#define NW_REG_QDEC_DECODING_MASK 0x3FU

#ifdef __cplusplus
}
#endif

#endif /* NW_REG_QDEC_H_ */
