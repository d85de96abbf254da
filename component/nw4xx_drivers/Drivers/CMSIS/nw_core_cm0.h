/**
 * @file
 * Cortex-M0 core layer of the nw40xx kit, compatible with the CMSIS-Core interface: the SysTick,
 * NVIC and SCB register structures of the system control space, the NVIC and SysTick functions and
 * the core intrinsics. Included by nw40xx.h after the core configuration (__NVIC_PRIO_BITS, ...).
 *
 * Like the register layer it has two back-ends: on the target the structures overlay the system
 * control space and the intrinsics are single instructions; in the host build (NW_HOST_BACKEND)
 * every register access goes to the virtual chip's bus and the intrinsics act on its core state.
 */
#ifndef NW_CORE_CM0_H_
#define NW_CORE_CM0_H_

#include <stdint.h>

#include "nw_reg_access.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef __NVIC_PRIO_BITS
#define __NVIC_PRIO_BITS 2U
#endif

/** Access qualifiers of register structure members: read-only (I, IM), write-only (O, OM),
 * read-write (IO, IOM). @{ */
#ifdef __cplusplus
#define __I volatile
#else
#define __I volatile const
#endif
#define __O volatile
#define __IO volatile
#define __IM volatile const
#define __OM volatile
#define __IOM volatile
/** @} */

#ifndef __STATIC_INLINE
#define __STATIC_INLINE static inline
#endif
#ifndef __STATIC_FORCEINLINE
#define __STATIC_FORCEINLINE static inline __attribute__((always_inline))
#endif
#ifndef __ASM
/** The compiler's inline assembler keyword. */
#define __ASM __asm
#endif

/* ---- System control space -------------------------------------------------------------------- */

/** Base addresses of the system control space and of its SysTick, NVIC and SCB blocks. @{ */
#define SCS_BASE (0xE000E000UL)
#define SysTick_BASE (SCS_BASE + 0x0010UL)
#define NVIC_BASE (SCS_BASE + 0x0100UL)
#define SCB_BASE (SCS_BASE + 0x0D00UL)
/** @} */

/** Position (_Pos) and mask (_Msk) of each field of the SysTick registers. @{ */
#define SysTick_CTRL_COUNTFLAG_Pos 16U
#define SysTick_CTRL_COUNTFLAG_Msk (1UL << SysTick_CTRL_COUNTFLAG_Pos)
#define SysTick_CTRL_CLKSOURCE_Pos 2U
#define SysTick_CTRL_CLKSOURCE_Msk (1UL << SysTick_CTRL_CLKSOURCE_Pos)
#define SysTick_CTRL_TICKINT_Pos 1U
#define SysTick_CTRL_TICKINT_Msk (1UL << SysTick_CTRL_TICKINT_Pos)
#define SysTick_CTRL_ENABLE_Pos 0U
#define SysTick_CTRL_ENABLE_Msk (1UL << SysTick_CTRL_ENABLE_Pos)
#define SysTick_LOAD_RELOAD_Pos 0U
#define SysTick_LOAD_RELOAD_Msk (0xFFFFFFUL << SysTick_LOAD_RELOAD_Pos)
#define SysTick_VAL_CURRENT_Pos 0U
#define SysTick_VAL_CURRENT_Msk (0xFFFFFFUL << SysTick_VAL_CURRENT_Pos)
#define SysTick_CALIB_NOREF_Pos 31U
#define SysTick_CALIB_NOREF_Msk (1UL << SysTick_CALIB_NOREF_Pos)
#define SysTick_CALIB_SKEW_Pos 30U
#define SysTick_CALIB_SKEW_Msk (1UL << SysTick_CALIB_SKEW_Pos)
#define SysTick_CALIB_TENMS_Pos 0U
#define SysTick_CALIB_TENMS_Msk (0xFFFFFFUL << SysTick_CALIB_TENMS_Pos)
/** @} */

/** Position (_Pos) and mask (_Msk) of each field of the SCB registers the kit uses. @{ */
#define SCB_ICSR_NMIPENDSET_Pos 31U
#define SCB_ICSR_NMIPENDSET_Msk (1UL << SCB_ICSR_NMIPENDSET_Pos)
#define SCB_ICSR_PENDSVSET_Pos 28U
#define SCB_ICSR_PENDSVSET_Msk (1UL << SCB_ICSR_PENDSVSET_Pos)
#define SCB_ICSR_PENDSVCLR_Pos 27U
#define SCB_ICSR_PENDSVCLR_Msk (1UL << SCB_ICSR_PENDSVCLR_Pos)
#define SCB_ICSR_PENDSTSET_Pos 26U
#define SCB_ICSR_PENDSTSET_Msk (1UL << SCB_ICSR_PENDSTSET_Pos)
#define SCB_ICSR_PENDSTCLR_Pos 25U
#define SCB_ICSR_PENDSTCLR_Msk (1UL << SCB_ICSR_PENDSTCLR_Pos)
#define SCB_ICSR_ISRPENDING_Pos 22U
#define SCB_ICSR_ISRPENDING_Msk (1UL << SCB_ICSR_ISRPENDING_Pos)
#define SCB_ICSR_VECTPENDING_Pos 12U
#define SCB_ICSR_VECTPENDING_Msk (0x1FFUL << SCB_ICSR_VECTPENDING_Pos)
#define SCB_ICSR_VECTACTIVE_Pos 0U
#define SCB_ICSR_VECTACTIVE_Msk (0x1FFUL << SCB_ICSR_VECTACTIVE_Pos)
#define SCB_AIRCR_VECTKEY_Pos 16U
#define SCB_AIRCR_VECTKEY_Msk (0xFFFFUL << SCB_AIRCR_VECTKEY_Pos)
#define SCB_AIRCR_SYSRESETREQ_Pos 2U
#define SCB_AIRCR_SYSRESETREQ_Msk (1UL << SCB_AIRCR_SYSRESETREQ_Pos)
#define SCB_AIRCR_VECTCLRACTIVE_Pos 1U
#define SCB_AIRCR_VECTCLRACTIVE_Msk (1UL << SCB_AIRCR_VECTCLRACTIVE_Pos)
#define SCB_SCR_SEVONPEND_Pos 4U
#define SCB_SCR_SEVONPEND_Msk (1UL << SCB_SCR_SEVONPEND_Pos)
#define SCB_SCR_SLEEPDEEP_Pos 2U
#define SCB_SCR_SLEEPDEEP_Msk (1UL << SCB_SCR_SLEEPDEEP_Pos)
#define SCB_SCR_SLEEPONEXIT_Pos 1U
#define SCB_SCR_SLEEPONEXIT_Msk (1UL << SCB_SCR_SLEEPONEXIT_Pos)
#define SCB_SHCSR_SVCALLPENDED_Pos 15U
#define SCB_SHCSR_SVCALLPENDED_Msk (1UL << SCB_SHCSR_SVCALLPENDED_Pos)
/** @} */

#if defined(NW_HOST_BACKEND)

/** Host layouts: each member names its own register address; no reserved gaps are needed. */
typedef struct {
    nw_reg32 CTRL, LOAD, VAL, CALIB;
} SysTick_Type;

typedef struct {
    nw_reg32 ISER[1], ICER[1], ISPR[1], ICPR[1], IP[8];
} NVIC_Type;

typedef struct {
    nw_reg32 CPUID, ICSR, AIRCR, SCR, CCR, SHP[2], SHCSR;
} SCB_Type;

static constexpr SysTick_Type nw_host_systick = {
    {SysTick_BASE + 0x0}, {SysTick_BASE + 0x4}, {SysTick_BASE + 0x8}, {SysTick_BASE + 0xC}};
static constexpr NVIC_Type nw_host_nvic = {{{NVIC_BASE + 0x000}},
                                           {{NVIC_BASE + 0x080}},
                                           {{NVIC_BASE + 0x100}},
                                           {{NVIC_BASE + 0x180}},
                                           {{NVIC_BASE + 0x300},
                                            {NVIC_BASE + 0x304},
                                            {NVIC_BASE + 0x308},
                                            {NVIC_BASE + 0x30C},
                                            {NVIC_BASE + 0x310},
                                            {NVIC_BASE + 0x314},
                                            {NVIC_BASE + 0x318},
                                            {NVIC_BASE + 0x31C}}};
static constexpr SCB_Type nw_host_scb = {{SCB_BASE + 0x00}, {SCB_BASE + 0x04},
                                         {SCB_BASE + 0x0C}, {SCB_BASE + 0x10},
                                         {SCB_BASE + 0x14}, {{SCB_BASE + 0x1C}, {SCB_BASE + 0x20}},
                                         {SCB_BASE + 0x24}};

#define SysTick (&nw_host_systick)
#define NVIC (&nw_host_nvic)
#define SCB (&nw_host_scb)

#else /* target layouts, overlaying the system control space */

/** The SysTick timer's registers. */
typedef struct {
    __IOM uint32_t CTRL; /**< 0x00 control and status */
    __IOM uint32_t LOAD; /**< 0x04 reload value */
    __IOM uint32_t VAL;  /**< 0x08 current value */
    __IM uint32_t CALIB; /**< 0x0C calibration */
} SysTick_Type;

/** The NVIC's registers: one word of enable and pending bits for the 32 device interrupts. */
typedef struct {
    __IOM uint32_t ISER[1U]; /**< 0x000 set enable */
    uint32_t RESERVED0[31U];
    __IOM uint32_t ICER[1U]; /**< 0x080 clear enable */
    uint32_t RESERVED1[31U];
    __IOM uint32_t ISPR[1U]; /**< 0x100 set pending */
    uint32_t RESERVED2[31U];
    __IOM uint32_t ICPR[1U]; /**< 0x180 clear pending */
    uint32_t RESERVED3[31U];
    uint32_t RESERVED4[64U];
    __IOM uint32_t IP[8U]; /**< 0x300 priorities, one byte per interrupt */
} NVIC_Type;

/** The system control block's registers. */
typedef struct {
    __IM uint32_t CPUID; /**< 0x00 processor identification */
    __IOM uint32_t ICSR; /**< 0x04 interrupt control and state */
    uint32_t RESERVED0;
    __IOM uint32_t AIRCR; /**< 0x0C application interrupt and reset control */
    __IOM uint32_t SCR;   /**< 0x10 system control */
    __IOM uint32_t CCR;   /**< 0x14 configuration and control */
    uint32_t RESERVED1;
    __IOM uint32_t SHP[2U]; /**< 0x1C, 0x20 system handler priorities (SVCall; PendSV, SysTick) */
    __IOM uint32_t SHCSR;   /**< 0x24 system handler control and state */
} SCB_Type;

/** The SysTick timer. */
#define SysTick ((SysTick_Type *)SysTick_BASE)
/** The NVIC. */
#define NVIC ((NVIC_Type *)NVIC_BASE)
/** The system control block. */
#define SCB ((SCB_Type *)SCB_BASE)

#endif

/* ---- Core intrinsics ------------------------------------------------------------------------- */

#if defined(NW_HOST_BACKEND)

void nw_host_enable_irq(void);
void nw_host_disable_irq(void);
uint32_t nw_host_get_primask(void);
void nw_host_set_primask(uint32_t primask);
void nw_host_wfi(void);
void nw_host_wfe(void);
void nw_host_sev(void);
void nw_host_nop(void);
void nw_host_barrier(void);

__STATIC_FORCEINLINE void __enable_irq(void) {
    nw_host_enable_irq();
}
__STATIC_FORCEINLINE void __disable_irq(void) {
    nw_host_disable_irq();
}
__STATIC_FORCEINLINE uint32_t __get_PRIMASK(void) {
    return nw_host_get_primask();
}
__STATIC_FORCEINLINE void __set_PRIMASK(uint32_t primask) {
    nw_host_set_primask(primask);
}
__STATIC_FORCEINLINE void __WFI(void) {
    nw_host_wfi();
}
__STATIC_FORCEINLINE void __WFE(void) {
    nw_host_wfe();
}
__STATIC_FORCEINLINE void __SEV(void) {
    nw_host_sev();
}
__STATIC_FORCEINLINE void __NOP(void) {
    nw_host_nop();
}
__STATIC_FORCEINLINE void __DSB(void) {
    nw_host_barrier();
}
__STATIC_FORCEINLINE void __ISB(void) {
    nw_host_barrier();
}
__STATIC_FORCEINLINE void __DMB(void) {
    nw_host_barrier();
}

#else

/** Unmasks interrupts (CPSIE i). */
__STATIC_FORCEINLINE void __enable_irq(void) {
    __ASM volatile("cpsie i" : : : "memory");
}
/** Masks interrupts (CPSID i). */
__STATIC_FORCEINLINE void __disable_irq(void) {
    __ASM volatile("cpsid i" : : : "memory");
}
/** PRIMASK: 1 while interrupts are masked. */
__STATIC_FORCEINLINE uint32_t __get_PRIMASK(void) {
    uint32_t result;
    __ASM volatile("mrs %0, primask" : "=r"(result)::"memory");
    return result;
}
/** Writes PRIMASK: 1 masks interrupts, 0 unmasks them. */
__STATIC_FORCEINLINE void __set_PRIMASK(uint32_t primask) {
    __ASM volatile("msr primask, %0" : : "r"(primask) : "memory");
}
/** The main stack pointer. */
__STATIC_FORCEINLINE uint32_t __get_MSP(void) {
    uint32_t result;
    __ASM volatile("mrs %0, msp" : "=r"(result));
    return result;
}
/** The process stack pointer. */
__STATIC_FORCEINLINE uint32_t __get_PSP(void) {
    uint32_t result;
    __ASM volatile("mrs %0, psp" : "=r"(result));
    return result;
}
/** Sets the process stack pointer to `top`. */
__STATIC_FORCEINLINE void __set_PSP(uint32_t top) {
    __ASM volatile("msr psp, %0" : : "r"(top) :);
}
/** The CONTROL register (bit 1: thread mode uses the process stack). */
__STATIC_FORCEINLINE uint32_t __get_CONTROL(void) {
    uint32_t result;
    __ASM volatile("mrs %0, control" : "=r"(result));
    return result;
}
/** Writes the CONTROL register, then an instruction barrier. */
__STATIC_FORCEINLINE void __set_CONTROL(uint32_t control) {
    __ASM volatile("msr control, %0" : : "r"(control) : "memory");
    __ASM volatile("isb 0xF" ::: "memory");
}
/** Waits for an interrupt (sleeps until one is pending). */
__STATIC_FORCEINLINE void __WFI(void) {
    __ASM volatile("wfi");
}
/** Waits for an event. */
__STATIC_FORCEINLINE void __WFE(void) {
    __ASM volatile("wfe");
}
/** Signals an event. */
__STATIC_FORCEINLINE void __SEV(void) {
    __ASM volatile("sev");
}
/** One no-operation instruction. */
__STATIC_FORCEINLINE void __NOP(void) {
    __ASM volatile("nop");
}
/** Data synchronisation barrier: completes every memory access before the next instruction. */
__STATIC_FORCEINLINE void __DSB(void) {
    __ASM volatile("dsb 0xF" ::: "memory");
}
/** Instruction synchronisation barrier: refetches the instructions that follow. */
__STATIC_FORCEINLINE void __ISB(void) {
    __ASM volatile("isb 0xF" ::: "memory");
}
/** Data memory barrier: orders memory accesses before and after it. */
__STATIC_FORCEINLINE void __DMB(void) {
    __ASM volatile("dmb 0xF" ::: "memory");
}

#endif

/* ---- NVIC ------------------------------------------------------------------------------------ */

/** Bit of interrupt n in a 32-bit enable/pending word; byte shift of its priority in a word. @{ */
#define _BIT_SHIFT(IRQn) (((((uint32_t)(int32_t)(IRQn))) & 0x03UL) * 8UL)
#define _SHP_IDX(IRQn) ((((((uint32_t)(int32_t)(IRQn)) & 0x0FUL) - 8UL) >> 2UL))
#define _IP_IDX(IRQn) ((((uint32_t)(int32_t)(IRQn)) >> 2UL))
/** @} */

/** Enables device interrupt IRQn in the NVIC; core exceptions (negative IRQn) are left alone. */
__STATIC_INLINE void NVIC_EnableIRQ(IRQn_Type IRQn) {
    if ((int32_t)(IRQn) >= 0) {
        NVIC->ISER[0U] = (uint32_t)(1UL << (((uint32_t)(int32_t)IRQn) & 0x1FUL));
    }
}

/** Disables device interrupt IRQn in the NVIC and waits until that has taken effect (DSB, ISB). */
__STATIC_INLINE void NVIC_DisableIRQ(IRQn_Type IRQn) {
    if ((int32_t)(IRQn) >= 0) {
        NVIC->ICER[0U] = (uint32_t)(1UL << (((uint32_t)(int32_t)IRQn) & 0x1FUL));
        __DSB();
        __ISB();
    }
}

/** 1 when device interrupt IRQn is enabled, else 0 (0 for core exceptions). */
__STATIC_INLINE uint32_t NVIC_GetEnableIRQ(IRQn_Type IRQn) {
    if ((int32_t)(IRQn) >= 0) {
        return (((uint32_t)NVIC->ISER[0U] >> (((uint32_t)(int32_t)IRQn) & 0x1FUL)) & 1UL);
    }
    return 0U;
}

/** 1 when device interrupt IRQn is pending, else 0 (0 for core exceptions). */
__STATIC_INLINE uint32_t NVIC_GetPendingIRQ(IRQn_Type IRQn) {
    if ((int32_t)(IRQn) >= 0) {
        return (((uint32_t)NVIC->ISPR[0U] >> (((uint32_t)(int32_t)IRQn) & 0x1FUL)) & 1UL);
    }
    return 0U;
}

/** Sets device interrupt IRQn pending. */
__STATIC_INLINE void NVIC_SetPendingIRQ(IRQn_Type IRQn) {
    if ((int32_t)(IRQn) >= 0) {
        NVIC->ISPR[0U] = (uint32_t)(1UL << (((uint32_t)(int32_t)IRQn) & 0x1FUL));
    }
}

/** Clears the pending state of device interrupt IRQn. */
__STATIC_INLINE void NVIC_ClearPendingIRQ(IRQn_Type IRQn) {
    if ((int32_t)(IRQn) >= 0) {
        NVIC->ICPR[0U] = (uint32_t)(1UL << (((uint32_t)(int32_t)IRQn) & 0x1FUL));
    }
}

/** Sets the priority of IRQn (device interrupt or core exception) to 0 (highest) to 3 (lowest):
 * the two implemented bits are the top bits of each byte. */
__STATIC_INLINE void NVIC_SetPriority(IRQn_Type IRQn, uint32_t priority) {
    const uint32_t shift = _BIT_SHIFT(IRQn);
    const uint32_t value = ((priority << (8U - __NVIC_PRIO_BITS)) & 0xFFUL) << shift;
    if ((int32_t)(IRQn) >= 0) {
        NVIC->IP[_IP_IDX(IRQn)] =
            (((uint32_t)NVIC->IP[_IP_IDX(IRQn)]) & ~(0xFFUL << shift)) | value;
    } else {
        SCB->SHP[_SHP_IDX(IRQn)] =
            (((uint32_t)SCB->SHP[_SHP_IDX(IRQn)]) & ~(0xFFUL << shift)) | value;
    }
}

/** The priority of IRQn, 0 (highest) to 3 (lowest); core exceptions from the SCB. */
__STATIC_INLINE uint32_t NVIC_GetPriority(IRQn_Type IRQn) {
    const uint32_t shift = _BIT_SHIFT(IRQn);
    if ((int32_t)(IRQn) >= 0) {
        return ((((uint32_t)NVIC->IP[_IP_IDX(IRQn)]) >> shift) & 0xFFUL) >> (8U - __NVIC_PRIO_BITS);
    }
    return ((((uint32_t)SCB->SHP[_SHP_IDX(IRQn)]) >> shift) & 0xFFUL) >> (8U - __NVIC_PRIO_BITS);
}

/** Requests a system reset; does not return on the chip. */
__STATIC_INLINE void NVIC_SystemReset(void) {
    __DSB();
    SCB->AIRCR = (0x5FAUL << SCB_AIRCR_VECTKEY_Pos) | SCB_AIRCR_SYSRESETREQ_Msk;
    __DSB();
#if !defined(NW_HOST_BACKEND)
    for (;;) {
        __NOP();
    }
#endif
}

/* ---- SysTick --------------------------------------------------------------------------------- */

/**
 * Starts SysTick on the core clock with an interrupt every `ticks` clocks at the lowest priority.
 * Returns 1 without touching SysTick when `ticks` does not fit the 24-bit counter (or is 0),
 * else 0.
 */
__STATIC_INLINE uint32_t SysTick_Config(uint32_t ticks) {
    if (ticks == 0U || ticks > SysTick_LOAD_RELOAD_Msk) {
        return 1U;
    }
    SysTick->LOAD = (ticks & SysTick_LOAD_RELOAD_Msk) - 1U;
    NVIC_SetPriority(SysTick_IRQn, (1UL << __NVIC_PRIO_BITS) - 1UL);
    SysTick->VAL = 0U;
    SysTick->CTRL = SysTick_CTRL_CLKSOURCE_Msk | SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk;
    return 0U;
}

#ifdef __cplusplus
}
#endif

#endif /* NW_CORE_CM0_H_ */
