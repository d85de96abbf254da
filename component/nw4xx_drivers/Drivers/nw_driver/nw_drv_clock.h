/**
 * @file
 * Clock configuration driver: keeps the chip's clock configuration and reports the high- and
 * low-frequency clocks and the SysTick rate to the drivers that depend on them.
 */
#ifndef NW_DRV_CLOCK_H_
#define NW_DRV_CLOCK_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** High-frequency clock source (CLOCK_InitCfg_t.hfclk_src). @{ */
#define CLOCK_HFCLK_SRC_RC 0
#define CLOCK_HFCLK_SRC_XTAL 1
/** @} */

/** High-frequency clock in Hz (CLOCK_InitCfg_t.hfclk_in). @{ */
#define CLOCK_HFCLK_IN_16M 16000000UL
#define CLOCK_HFCLK_IN_32M 32000000UL
#define CLOCK_HFCLK_IN_48M 48000000UL
#define CLOCK_HFCLK_IN_64M 64000000UL
#define CLOCK_HFCLK_IN_96M 96000000UL
#define CLOCK_HFCLK_IN_128M 128000000UL
/** @} */

/** Low-frequency clock source and rate in Hz. @{ */
#define CLOCK_LFCLK_SRC_RC 0
#define CLOCK_LFCLK_SRC_XTAL 1
#define CLOCK_LFCLK_IN_32K 32000U
#define CLOCK_LFCLK_IN_32768 32768U
/** @} */

/** Sources of the system clock (not used by the kit's drivers). @{ */
#define CLOCK_SRC_OSC32M 0x00
#define CLOCK_SRC_BBPLL 0x01
#define CLOCK_SRC_BBPLL_DIV 0x02
#define CLOCK_SRC_RC16M 0x03
/** @} */

/** SysTick counts per microsecond at the core clock. */
typedef enum {
    SYSTICK_UNIT_IN_16M = 16,
    SYSTICK_UNIT_IN_32M = 32,
    SYSTICK_UNIT_IN_48M = 48,
    SYSTICK_UNIT_IN_64M = 64,
    SYSTICK_UNIT_IN_96M = 96
} Systick_Unit_Typedef;

/** Clock configuration (16 bytes). */
typedef struct {
    uint8_t hfclk_src;    /**< CLOCK_HFCLK_SRC_* */
    uint32_t hfclk_in;    /**< CLOCK_HFCLK_IN_* */
    uint8_t lfclk_src;    /**< CLOCK_LFCLK_SRC_* */
    uint16_t lfclk_in;    /**< CLOCK_LFCLK_IN_* */
    uint8_t systick_unit; /**< Systick_Unit_Typedef; not read by nw_clock_init_cfg */
} CLOCK_InitCfg_t;

/** The configuration in force; before nw_clock_init_cfg: the 32 MHz crystal and the 32 kHz RC. */
extern CLOCK_InitCfg_t clock_cb;

/** Takes over the clock configuration: hfclk_src, hfclk_in, lfclk_src and lfclk_in. The
 * systick_unit field is ignored; it follows from hfclk_in. */
void nw_clock_init_cfg(CLOCK_InitCfg_t *cfg);

/** The high-frequency clock in Hz (hfclk_in of the configuration in force). */
uint32_t nw_clock_hfclk_in_get(void);
/** The low-frequency clock in Hz (lfclk_in of the configuration in force). */
uint32_t nw_clock_lfclk_in_get(void);
/** The low-frequency clock's source (lfclk_src of the configuration in force). */
uint8_t nw_clock_lfclk_src_get(void);

/** SysTick counts per microsecond: the high-frequency clock in MHz. */
Systick_Unit_Typedef nw_systick_unit_get(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_CLOCK_H_ */
