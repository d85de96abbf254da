/**
 * @file
 * Common definitions of the nw40xx kit: result codes, flag and status types, bit and register
 * macros, and the interrupt-masking macros used for critical sections.
 */
#ifndef NW4XXX_H_
#define NW4XXX_H_

#include <stdint.h>
#include <stdio.h>

#include "nw40xx.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result and status types ----------------------------------------------------------------- */

/** Result of a kit function: done, failed, timed out, or not known. */
typedef enum { NR_OK = 0, NR_ERROR = 1, NR_TIMEOUT = 2, NR_UNKNOWN = 255 } eNW_RESULT;

/** State of a flag or of an interrupt status bit. */
typedef enum { RESET = 0, SET = 1 } FlagStatus, ITStatus;
/** @typedef ITStatus
 * State of an interrupt status bit: FlagStatus under a second name. */

/** Status and lock of handle-based drivers. */
typedef enum {
    HAL_OK = 0x00,
    HAL_ERROR = 0x01,
    HAL_BUSY = 0x02,
    HAL_TIMEOUT = 0x03
} HAL_StatusTypeDef;

/** Lock of a handle-based driver's handle (its Lock field). */
typedef enum { HAL_UNLOCKED = 0x00, HAL_LOCKED = 0x01 } HAL_LockTypeDef;

/** Takes the handle's lock, or returns HAL_BUSY from the calling function if it is taken. */
#define __HAL_LOCK(__HANDLE__)                  \
    do {                                        \
        if ((__HANDLE__)->Lock == HAL_LOCKED) { \
            return HAL_BUSY;                    \
        }                                       \
        (__HANDLE__)->Lock = HAL_LOCKED;        \
    } while (0)
/** Releases the handle's lock. */
#define __HAL_UNLOCK(__HANDLE__)           \
    do {                                   \
        (__HANDLE__)->Lock = HAL_UNLOCKED; \
    } while (0)

/** Generic switch values: on / off. @{ */
#define ENABLE 0x01
#define DISABLE 0x00
/** @} */

/** Values of the soft-reset control: asserted / released. @{ */
#define RSTCTL_ENABLE 0x00
#define RSTCTL_DISABLE 0x01
/** @} */

/** Active-low reset field values: hold the block in reset / release it. @{ */
#define RSTN_VALID 0
#define RSTN_INVALID 1
/** @} */

/* ---- Bit and register macros ----------------------------------------------------------------- */

/** Register operations on an lvalue word such as NW_REG32(address): set, clear and read the bits
 * of a mask, clear, write and read the word, and a read-modify-write that clears then sets masks.
 * @{ */
#define SET_BIT(REG, BIT) ((REG) |= (BIT))
#define CLEAR_BIT(REG, BIT) ((REG) &= ~(BIT))
#define READ_BIT(REG, BIT) ((REG) & (BIT))
#define CLEAR_REG(REG) ((REG) = (0x0))
#define WRITE_REG(REG, VAL) ((REG) = (VAL))
#define READ_REG(REG) ((REG))
#define MODIFY_REG(REG, CLEARMASK, SETMASK) \
    WRITE_REG((REG), (((READ_REG(REG)) & (~(CLEARMASK))) | (SETMASK)))
/** @} */
/** The field of REG under mask MSK, shifted down by POS. */
#define REG_BIT_VAL_GET(REG, MSK, POS) (((REG) & (MSK)) >> (POS))
/** VAL shifted up to field position POS and cut to mask MSK. */
#define BIT_BUILD(VAL, POS, MSK) ((uint32_t)(((VAL) << (POS)) & (MSK)))

#ifndef MIN
/** The smaller of a and b (each evaluated twice). */
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#endif
#ifndef MAX
/** The larger of a and b (each evaluated twice). */
#define MAX(a, b) (((a) > (b)) ? (a) : (b))
#endif
/** 2 to the power pow, as an unsigned int. */
#define POW2(pow) (1U << (pow))
/** Whether a is at least b. */
#define A_MAXEQ_B(a, b) ((a) >= (b))

/** Alignment of an address to a power-of-two size. @{ */
#define ALIGN_DOWN_ADDR(a, size) ((a) & ~((size)-1))
#define ALIGN_UP_ADDR(a, size) (((a) + (size)-1) & ~((size)-1))
/** @} */

/** Placed around a variable's declaration: aligns it to 4 bytes. @{ */
#define __ALIGN_BEGIN __attribute__((aligned(4)))
#define __ALIGN_END
/** @} */

/** Identification code of a GigaDevice serial flash. */
#define GD_FlASH_RDID 0x1364c8

/* ---- Console and diagnostics ------------------------------------------------------------------
 */

/** Sends one character to the console UART; defined by the system object and placed in RAM. */
int sendchar(int c);

/** Formatted output on the console (printf). @{ */
#define DEBUG(fmt, ...) printf(fmt, ##__VA_ARGS__)
#define PRINT(fmt, ...) printf(fmt, ##__VA_ARGS__)
/** @} */

/** Writes a string with sendchar alone: usable from code that runs while the flash is off. */
#define RAM_DEBUG(str)                    \
    do {                                  \
        const char *ram_debug_p_ = (str); \
        while (*ram_debug_p_ != '\0') {   \
            sendchar(*ram_debug_p_++);    \
        }                                 \
    } while (0)

/** Assertion hook: checks nothing in the kit's builds. */
#define ASSERT_ERR(cond)
/** Marks X as used, so that the compiler does not warn about it. */
#define UNUSED(X) (void)X

/** Busy-wait in milliseconds on SysTick. */
#define HAL_Delay delay_ms

/* ---- Critical sections ----------------------------------------------------------------------- */

/** Mask / unmask interrupts unconditionally. @{ */
#define GLOBAL_INT_STOP() __disable_irq()
#define GLOBAL_INT_START() __enable_irq()
/** @} */

/**
 * Open / close a block with interrupts masked. The block remembers whether interrupts were masked
 * when it opened and unmasks them at the close only if they were not, so blocks nest.
 * @{
 */
#define GLOBAL_INT_DISABLE()                                  \
    do {                                                      \
        const uint32_t global_int_primask_ = __get_PRIMASK(); \
        __disable_irq();

#define GLOBAL_INT_RESTORE()         \
    if (global_int_primask_ == 0U) { \
        __enable_irq();              \
    }                                \
    }                                \
    while (0)
/** @} */

#ifdef __cplusplus
}
#endif

#endif /* NW4XXX_H_ */
