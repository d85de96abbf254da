/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_PADS_H_
#define NW_REG_PADS_H_

#include <stdint.h>

/* Where each pin's pad controls lie. */
#define NW_PAD_PINS 48U

/* Multiplexer: pin p's NW_PAD_MUX_WIDTH-bit field in register p / NW_PAD_MUX_PINS_PER_REG,
 * at bit NW_PAD_MUX_WIDTH x (p % NW_PAD_MUX_PINS_PER_REG); pins below NW_PAD_MUX_PINS. */
#define NW_PAD_MUX_PINS 35U
#define NW_PAD_MUX_PINS_PER_REG 16U
#define NW_PAD_MUX_WIDTH 2U
#define NW_PAD_MUX_FIELD_MASK 0x3U
#define NW_PAD_MUX_REGS 3U
/* Offsets from NW_REG_CPR_BASE_ADDR of the multiplexer registers. */
#define NW_PAD_MUX_OFFSETS {0x128U, 0x12CU, 0x19CU}

/* Function selection: pin p's field in element p / NW_PAD_FUN_SEL_PINS_PER_REG of CPR_GPIO_FUN_SEL,
 * at bit NW_PAD_FUN_SEL_STRIDE x (p % NW_PAD_FUN_SEL_PINS_PER_REG); pins below
 * NW_PAD_FUN_SEL_PINS carry signals, NW_PAD_FUN_SEL_REGS registers hold the fields. */
#define NW_PAD_FUN_SEL_PINS 29U
#define NW_PAD_FUN_SEL_PINS_PER_REG 4U
#define NW_PAD_FUN_SEL_STRIDE 8U
#define NW_PAD_FUN_SEL_FIELD_MASK 0x1FU
#define NW_PAD_FUN_SEL_REGS 8U

/* Pulls: pin p's bit pair i = p % NW_PAD_PULL_PINS_PER_REG in register
 * p / NW_PAD_PULL_PINS_PER_REG (pull-down enable at bit 2i, pull-up enable at bit 2i + 1); in
 * the last register the pairs start NW_PAD_PULL_PAIR_SHIFT pairs up. */
#define NW_PAD_PULL_PINS_PER_REG 16U
#define NW_PAD_PULL_PAIR_SHIFT 2U
#define NW_PAD_PULL_REGS 3U
/* Offsets from NW_REG_CPRAO_BASE_ADDR of the pull registers. */
#define NW_PAD_PULL_OFFSETS {0x034U, 0x038U, 0x03CU}

#endif /* NW_REG_PADS_H_ */
