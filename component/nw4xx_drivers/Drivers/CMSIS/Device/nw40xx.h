/*
 * Device header of the nw40xx: interrupt numbers, core configuration of the Cortex-M0 core layer,
 * and the section and attribute macros the kit uses.
 */
#ifndef NW40XX_H_
#define NW40XX_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Interrupt numbers: core exceptions are negative, device interrupts 0-31 (vector slot 16 + n). */
typedef enum IRQn {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,

    BLE_IRQn = 0,
    DMA_IRQn = 1,
    CPR_IRQn = 2,
    GPIO_IRQn = 3,
    RTC_IRQn = 4,
    TIMER0_IRQn = 5,
    TIMER1_IRQn = 6,
    TIMER2_IRQn = 7,
    TIMER3_IRQn = 8,
    WDT_IRQn = 9,
    I2C_IRQn = 10,
    UART0_IRQn = 11,
    UART1_IRQn = 12,
    SPI0_IRQn = 13,
    SPI1_IRQn = 14,
    KBS_IRQn = 15,
    QDEC_IRQn = 16,
    GADC_IRQn = 17,
    PWM_IRQn = 18,
    AES_IRQn = 19,
    USB_IRQn = 20,
    AUDIO_IRQn = 21,
    RF24G_IRQn = 22,
    SPI2_IRQn = 23,
    MPU_IRQn = 24,
    UART2_IRQn = 25,
    I2S_IRQn = 26,
    TIMER_AO0_IRQn = 27,
    TIMER_AO1_IRQn = 28,
    CMP_IRQn = 29,
    FMC_IRQn = 30,
    CAN_IRQn = 31
} IRQn_Type;

/* Core configuration. */
#define __CM0_REV 0x0000U
#define __MPU_PRESENT 0U
#define __NVIC_PRIO_BITS 2U
#define __Vendor_SysTickConfig 0U
#define __FPU_PRESENT 0U

/* Attributes. In the host build functions stay in the host's own text section. */
#if defined(NW_HOST_BACKEND)
#define __RAM_CODE
#else
#define __RAM_CODE __attribute__((section("ram_code")))
#endif
#define __WEAK __attribute__((weak))
#define __PACKED __attribute__((packed))
#ifndef __STATIC_INLINE
#define __STATIC_INLINE static inline
#endif

/* 32-bit access at an address that need not be 4-byte aligned. */
struct __nw_packed_uint32 {
    uint32_t v;
} __PACKED;
#define __UNALIGNED_UINT32_READ(addr) (((const struct __nw_packed_uint32 *)(const void *)(addr))->v)
#define __UNALIGNED_UINT32_WRITE(addr, val) \
    ((void)((((struct __nw_packed_uint32 *)(void *)(addr))->v) = (val)))

#ifdef __cplusplus
}
#endif

#include "nw_core_cm0.h"

#endif /* NW40XX_H_ */
