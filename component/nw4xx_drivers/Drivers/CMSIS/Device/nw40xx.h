/**
 * @file
 * Device header of the nw40xx: interrupt numbers, core configuration of the Cortex-M0 core layer,
 * and the section and attribute macros the kit uses.
 */
#ifndef NW40XX_H_
#define NW40XX_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Interrupt numbers (IRQn_Type) and the vector table, generated from the register description. */
#include "nw40xx_irq.h"

/** Core configuration. @{ */
#define __CM0_REV 0x0000U
#define __MPU_PRESENT 0U
#define __NVIC_PRIO_BITS 2U
#define __Vendor_SysTickConfig 0U
#define __FPU_PRESENT 0U
/** @} */

/* Attributes. In the host build functions stay in the host's own text section. */
#if defined(NW_HOST_BACKEND)
#define __RAM_CODE
#else
/** Places a function in RAM (section ram_code), so that it runs while the flash cannot be read. */
#define __RAM_CODE __attribute__((section("ram_code")))
#endif
/** A definition that another definition of the same name replaces at link time. */
#define __WEAK __attribute__((weak))
/** A record without padding. */
#define __PACKED __attribute__((packed))
#ifndef __STATIC_INLINE
#define __STATIC_INLINE static inline
#endif

/* 32-bit access at an address that need not be 4-byte aligned. */
struct __nw_packed_uint32 {
    uint32_t v;
} __PACKED;
/** Reads the 32-bit word at addr, which need not be 4-byte aligned. */
#define __UNALIGNED_UINT32_READ(addr) (((const struct __nw_packed_uint32 *)(const void *)(addr))->v)
/** Writes val as a 32-bit word at addr, which need not be 4-byte aligned. */
#define __UNALIGNED_UINT32_WRITE(addr, val) \
    ((void)((((struct __nw_packed_uint32 *)(void *)(addr))->v) = (val)))

#ifdef __cplusplus
}
#endif

#include "nw_core_cm0.h"

#endif /* NW40XX_H_ */
