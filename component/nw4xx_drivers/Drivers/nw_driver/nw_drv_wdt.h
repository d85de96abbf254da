/**
 * @file
 * Watchdog driver: the watchdog timer counting down from 2^(16 + wdt_top) - 1 on the bus clock or
 * on the 32 kHz clock, in two variants: bus-clocked (nw_wdt_init / nw_wdt_start), with the
 * watchdog's bus clock switched off between driver calls, and the external-32 kHz variant
 * (nw_ext32k_wdt_init / nw_ext32k_wdt_start), whose start leaves the bus clock on. In mode 0 a
 * time-out resets the chip; in mode 1 the first time-out interrupts (WDT_IRQn, which the
 * application enables) and the next one resets unless the interrupt was cleared.
 *
 * nw_wdt_reload keeps the watchdog from expiring; nw_wdt_refresh only clears the interrupt.
 * Each runs its bus-clock window with interrupts masked, so WDT_Handler (which refreshes and
 * switches the clock off) cannot cut into a foreground kick. nw_wdt_stop switches the bus clock
 * on for its write when it is off, and back off afterwards.
 *
 * The watchdog's registers take writes only while its bus clock (wdt_pclk_en) is on, and every
 * clock gate is off after reset: both init functions switch it on before their first access.
 */
#ifndef NW_DRV_WDT_H_
#define NW_DRV_WDT_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Values of CPR_RSTCTL_WDTRST_MASK: which reset a time-out causes. @{ */
#define WDT_SYS_RSTN_MASK_DISABLE 0x00U
#define WDT_SYS_RSTN_MASK_ENABLE 0x01U
#define WDT_M0_RSTN_MASK_ENABLE 0x02U
#define WDT_M0_RSTN_MASK_DISABLE 0x00U
/** @} */

/** Reset pulse length (WDT_CR.wdt_rpl): 2^(n + 1) bus clocks. @{ */
#define WDT_CR_RPL_2PCLK 0U
#define WDT_CR_RPL_4PCLK 1U
#define WDT_CR_RPL_8PCLK 2U
#define WDT_CR_RPL_16PCLK 3U
#define WDT_CR_RPL_32PCLK 4U
#define WDT_CR_RPL_64PCLK 5U
#define WDT_CR_RPL_128PCLK 6U
#define WDT_CR_RPL_256PCLK 7U
/** @} */

/** The restart key: writing it to WDT_CRR restarts the counter; other values do nothing. */
#define WDT_CRR_CRR_ENABLE 0x76U

/** wdt_top values named by the time-out they give at each clock: 2^(16 + k) cycles of 32000 Hz,
 * or 2^(17 + k) cycles of the named bus clock, in mode 0; twice that in mode 1 (interrupt, then
 * reset). Times of the 48 MHz names are rounded to the microsecond. @{ */
#define WDT_CLK_32K_RESET_MODE0_2048MS 0x00U
#define WDT_CLK_32K_RESET_MODE0_4096MS 0x01U
#define WDT_CLK_32K_RESET_MODE0_8192MS 0x02U
#define WDT_CLK_32K_RESET_MODE0_16384MS 0x03U
#define WDT_CLK_32K_RESET_MODE0_32768MS 0x04U
#define WDT_CLK_32K_RESET_MODE0_65536MS 0x05U
#define WDT_CLK_32K_RESET_MODE0_131072MS 0x06U
#define WDT_CLK_32K_RESET_MODE0_262144MS 0x07U
#define WDT_CLK_32K_RESET_MODE0_524288MS 0x08U
#define WDT_CLK_32K_RESET_MODE0_1048576MS 0x09U
#define WDT_CLK_32K_RESET_MODE0_2097152MS 0x0AU
#define WDT_CLK_32K_RESET_MODE0_4194304MS 0x0BU
#define WDT_CLK_32K_RESET_MODE0_8388608MS 0x0CU
#define WDT_CLK_32K_RESET_MODE0_16777216MS 0x0DU
#define WDT_CLK_32K_RESET_MODE0_33554432MS 0x0EU
#define WDT_CLK_32K_RESET_MODE0_67108864MS 0x0FU

#define WDT_CLK_16M_RESET_MODE0_8192US 0x00U
#define WDT_CLK_16M_RESET_MODE0_16384US 0x01U
#define WDT_CLK_16M_RESET_MODE0_32768US 0x02U
#define WDT_CLK_16M_RESET_MODE0_65536US 0x03U
#define WDT_CLK_16M_RESET_MODE0_131072US 0x04U
#define WDT_CLK_16M_RESET_MODE0_262144US 0x05U
#define WDT_CLK_16M_RESET_MODE0_524288US 0x06U
#define WDT_CLK_16M_RESET_MODE0_1048576US 0x07U
#define WDT_CLK_16M_RESET_MODE0_2097152US 0x08U
#define WDT_CLK_16M_RESET_MODE0_4194304US 0x09U
#define WDT_CLK_16M_RESET_MODE0_8388608US 0x0AU
#define WDT_CLK_16M_RESET_MODE0_16777216US 0x0BU
#define WDT_CLK_16M_RESET_MODE0_33554432US 0x0CU
#define WDT_CLK_16M_RESET_MODE0_67108864US 0x0DU
#define WDT_CLK_16M_RESET_MODE0_134217728US 0x0EU
#define WDT_CLK_16M_RESET_MODE0_268435456US 0x0FU

#define WDT_CLK_32M_RESET_MODE0_4096US 0x00U
#define WDT_CLK_32M_RESET_MODE0_8192US 0x01U
#define WDT_CLK_32M_RESET_MODE0_16384US 0x02U
#define WDT_CLK_32M_RESET_MODE0_32768US 0x03U
#define WDT_CLK_32M_RESET_MODE0_65536US 0x04U
#define WDT_CLK_32M_RESET_MODE0_131072US 0x05U
#define WDT_CLK_32M_RESET_MODE0_262144US 0x06U
#define WDT_CLK_32M_RESET_MODE0_524288US 0x07U
#define WDT_CLK_32M_RESET_MODE0_1048576US 0x08U
#define WDT_CLK_32M_RESET_MODE0_2097152US 0x09U
#define WDT_CLK_32M_RESET_MODE0_4194304US 0x0AU
#define WDT_CLK_32M_RESET_MODE0_8388608US 0x0BU
#define WDT_CLK_32M_RESET_MODE0_16777216US 0x0CU
#define WDT_CLK_32M_RESET_MODE0_33554432US 0x0DU
#define WDT_CLK_32M_RESET_MODE0_67108864US 0x0EU
#define WDT_CLK_32M_RESET_MODE0_134217728US 0x0FU

#define WDT_CLK_48M_RESET_MODE0_2731US 0x00U
#define WDT_CLK_48M_RESET_MODE0_5461US 0x01U
#define WDT_CLK_48M_RESET_MODE0_10923US 0x02U
#define WDT_CLK_48M_RESET_MODE0_21845US 0x03U
#define WDT_CLK_48M_RESET_MODE0_43691US 0x04U
#define WDT_CLK_48M_RESET_MODE0_87381US 0x05U
#define WDT_CLK_48M_RESET_MODE0_174763US 0x06U
#define WDT_CLK_48M_RESET_MODE0_349525US 0x07U
#define WDT_CLK_48M_RESET_MODE0_699051US 0x08U
#define WDT_CLK_48M_RESET_MODE0_1398101US 0x09U
#define WDT_CLK_48M_RESET_MODE0_2796203US 0x0AU
#define WDT_CLK_48M_RESET_MODE0_5592405US 0x0BU
#define WDT_CLK_48M_RESET_MODE0_11184811US 0x0CU
#define WDT_CLK_48M_RESET_MODE0_22369621US 0x0DU
#define WDT_CLK_48M_RESET_MODE0_44739243US 0x0EU
#define WDT_CLK_48M_RESET_MODE0_89478485US 0x0FU

#define WDT_CLK_64M_RESET_MDOE0_2048US 0x00U
#define WDT_CLK_64M_RESET_MDOE0_4096US 0x01U
#define WDT_CLK_64M_RESET_MDOE0_8192US 0x02U
#define WDT_CLK_64M_RESET_MDOE0_16384US 0x03U
#define WDT_CLK_64M_RESET_MDOE0_32768US 0x04U
#define WDT_CLK_64M_RESET_MDOE0_65536US 0x05U
#define WDT_CLK_64M_RESET_MDOE0_131072US 0x06U
#define WDT_CLK_64M_RESET_MDOE0_262144US 0x07U
#define WDT_CLK_64M_RESET_MDOE0_524288US 0x08U
#define WDT_CLK_64M_RESET_MDOE0_1048576US 0x09U
#define WDT_CLK_64M_RESET_MDOE0_2097152US 0x0AU
#define WDT_CLK_64M_RESET_MDOE0_4194304US 0x0BU
#define WDT_CLK_64M_RESET_MDOE0_8388608US 0x0CU
#define WDT_CLK_64M_RESET_MDOE0_16777216US 0x0DU
#define WDT_CLK_64M_RESET_MDOE0_33554432US 0x0EU
#define WDT_CLK_64M_RESET_MDOE0_67108864US 0x0FU

#define WDT_CLK_32K_RESET_MODE1_4096MS 0x00U
#define WDT_CLK_32K_RESET_MODE1_8192MS 0x01U
#define WDT_CLK_32K_RESET_MODE1_16384MS 0x02U
#define WDT_CLK_32K_RESET_MODE1_32768MS 0x03U
#define WDT_CLK_32K_RESET_MODE1_65536MS 0x04U
#define WDT_CLK_32K_RESET_MODE1_131072MS 0x05U
#define WDT_CLK_32K_RESET_MODE1_262144MS 0x06U
#define WDT_CLK_32K_RESET_MODE1_524288MS 0x07U
#define WDT_CLK_32K_RESET_MODE1_1048576MS 0x08U
#define WDT_CLK_32K_RESET_MODE1_2097152MS 0x09U
#define WDT_CLK_32K_RESET_MODE1_4194304MS 0x0AU
#define WDT_CLK_32K_RESET_MODE1_8388608MS 0x0BU
#define WDT_CLK_32K_RESET_MODE1_16777216MS 0x0CU
#define WDT_CLK_32K_RESET_MODE1_33554432MS 0x0DU
#define WDT_CLK_32K_RESET_MODE1_67108864MS 0x0EU
#define WDT_CLK_32K_RESET_MODE1_134217728MS 0x0FU

#define WDT_CLK_16M_RESET_MODE1_16384US 0x00U
#define WDT_CLK_16M_RESET_MODE1_32768US 0x01U
#define WDT_CLK_16M_RESET_MODE1_65536US 0x02U
#define WDT_CLK_16M_RESET_MODE1_131072US 0x03U
#define WDT_CLK_16M_RESET_MODE1_262144US 0x04U
#define WDT_CLK_16M_RESET_MODE1_524288US 0x05U
#define WDT_CLK_16M_RESET_MODE1_1048576US 0x06U
#define WDT_CLK_16M_RESET_MODE1_2097152US 0x07U
#define WDT_CLK_16M_RESET_MODE1_4194304US 0x08U
#define WDT_CLK_16M_RESET_MODE1_8388608US 0x09U
#define WDT_CLK_16M_RESET_MODE1_16777216US 0x0AU
#define WDT_CLK_16M_RESET_MODE1_33554432US 0x0BU
#define WDT_CLK_16M_RESET_MODE1_67108864US 0x0CU
#define WDT_CLK_16M_RESET_MODE1_134217728US 0x0DU
#define WDT_CLK_16M_RESET_MODE1_268435456US 0x0EU
#define WDT_CLK_16M_RESET_MODE1_536870912US 0x0FU

#define WDT_CLK_32M_RESET_MODE1_8192US 0x00U
#define WDT_CLK_32M_RESET_MODE1_16384US 0x01U
#define WDT_CLK_32M_RESET_MODE1_32768US 0x02U
#define WDT_CLK_32M_RESET_MODE1_65536US 0x03U
#define WDT_CLK_32M_RESET_MODE1_131072US 0x04U
#define WDT_CLK_32M_RESET_MODE1_262144US 0x05U
#define WDT_CLK_32M_RESET_MODE1_524288US 0x06U
#define WDT_CLK_32M_RESET_MODE1_1048576US 0x07U
#define WDT_CLK_32M_RESET_MODE1_2097152US 0x08U
#define WDT_CLK_32M_RESET_MODE1_4194304US 0x09U
#define WDT_CLK_32M_RESET_MODE1_8388608US 0x0AU
#define WDT_CLK_32M_RESET_MODE1_16777216US 0x0BU
#define WDT_CLK_32M_RESET_MODE1_33554432US 0x0CU
#define WDT_CLK_32M_RESET_MODE1_67108864US 0x0DU
#define WDT_CLK_32M_RESET_MODE1_134217728US 0x0EU
#define WDT_CLK_32M_RESET_MODE1_268435456US 0x0FU

#define WDT_CLK_48M_RESET_MODE1_5461US 0x00U
#define WDT_CLK_48M_RESET_MODE1_10923US 0x01U
#define WDT_CLK_48M_RESET_MODE1_21845US 0x02U
#define WDT_CLK_48M_RESET_MODE1_43691US 0x03U
#define WDT_CLK_48M_RESET_MODE1_87381US 0x04U
#define WDT_CLK_48M_RESET_MODE1_174763US 0x05U
#define WDT_CLK_48M_RESET_MODE1_349525US 0x06U
#define WDT_CLK_48M_RESET_MODE1_699051US 0x07U
#define WDT_CLK_48M_RESET_MODE1_1398101US 0x08U
#define WDT_CLK_48M_RESET_MODE1_2796203US 0x09U
#define WDT_CLK_48M_RESET_MODE1_5592405US 0x0AU
#define WDT_CLK_48M_RESET_MODE1_11184811US 0x0BU
#define WDT_CLK_48M_RESET_MODE1_22369621US 0x0CU
#define WDT_CLK_48M_RESET_MODE1_44739243US 0x0DU
#define WDT_CLK_48M_RESET_MODE1_89478485US 0x0EU
#define WDT_CLK_48M_RESET_MODE1_178956971US 0x0FU

#define WDT_CLK_64M_RESET_MODE1_4096US 0x00U
#define WDT_CLK_64M_RESET_MODE1_8192US 0x01U
#define WDT_CLK_64M_RESET_MODE1_16384US 0x02U
#define WDT_CLK_64M_RESET_MODE1_32768US 0x03U
#define WDT_CLK_64M_RESET_MODE1_65536US 0x04U
#define WDT_CLK_64M_RESET_MODE1_131072US 0x05U
#define WDT_CLK_64M_RESET_MODE1_262144US 0x06U
#define WDT_CLK_64M_RESET_MODE1_524288US 0x07U
#define WDT_CLK_64M_RESET_MODE1_1048576US 0x08U
#define WDT_CLK_64M_RESET_MODE1_2097152US 0x09U
#define WDT_CLK_64M_RESET_MODE1_4194304US 0x0AU
#define WDT_CLK_64M_RESET_MODE1_8388608US 0x0BU
#define WDT_CLK_64M_RESET_MODE1_16777216US 0x0CU
#define WDT_CLK_64M_RESET_MODE1_33554432US 0x0DU
#define WDT_CLK_64M_RESET_MODE1_67108864US 0x0EU
#define WDT_CLK_64M_RESET_MODE1_134217728US 0x0FU
/** @} */

/** Counter start 2^(16 + k) - 1, written to wdt_top. */
typedef enum {
    WDT_ReloadValue_0xFFFF = 0,
    WDT_ReloadValue_0x1FFFF = 1,
    WDT_ReloadValue_0x3FFFF = 2,
    WDT_ReloadValue_0x7FFFF = 3,
    WDT_ReloadValue_0xFFFFF = 4,
    WDT_ReloadValue_0x1FFFFF = 5,
    WDT_ReloadValue_0x3FFFFF = 6,
    WDT_ReloadValue_0x7FFFFF = 7,
    WDT_ReloadValue_0xFFFFFF = 8,
    WDT_ReloadValue_0x1FFFFFF = 9,
    WDT_ReloadValue_0x3FFFFFF = 10,
    WDT_ReloadValue_0x7FFFFFF = 11,
    WDT_ReloadValue_0xFFFFFFF = 12,
    WDT_ReloadValue_0x1FFFFFFF = 13,
    WDT_ReloadValue_0x3FFFFFFF = 14,
    WDT_ReloadValue_0x7FFFFFFF = 15
} WDT_ReloadValueTypeDef;

/** What a time-out does (WDT_CR.wdt_rmod). */
typedef enum {
    WDT_WORK_MODE0 = 0, /**< a time-out resets */
    WDT_WORK_MODE1 = 1  /**< the first time-out interrupts, the next one resets */
} WDT_WorkModeTypeDef;

/** The counter's clock. */
typedef enum {
    WDT_WORK_32M = 0, /**< the bus clock */
    WDT_WORK_32K = 1  /**< the 32 kHz clock */
} WDT_WorkSrcTypeDef;

/** Configuration (3 bytes). */
typedef struct {
    uint8_t ReloadValue; /**< WDT_ReloadValueTypeDef */
    uint8_t WorkMode;    /**< WDT_WorkModeTypeDef */
    uint8_t PclkSel;     /**< WDT_WorkSrcTypeDef: the counter's clock */
} WDT_InitCfg_t;

/** Bus-clocked variant: clocks and resets the block, makes a time-out reset the core, selects the
 * counter clock, sets mode and time-out range. */
void nw_wdt_init(WDT_InitCfg_t *wdt_cfg);
/** Starts the counter, restarts it, and switches the watchdog's bus clock off. */
void nw_wdt_start(void);

/** External-32 kHz variant: as nw_wdt_init (the bus clock switched on for the set-up, so that it
 * works from reset), but a time-out resets the whole system. */
void nw_ext32k_wdt_init(WDT_InitCfg_t *wdt_cfg);
/** Starts the counter and restarts it; unlike nw_wdt_start it does not switch the bus clock off:
 * the clock init switched on stays on. */
void nw_ext32k_wdt_start(void);

/** Stops the counter, switching the watchdog's bus clock on for the write when it is off and back
 * off afterwards. */
void nw_wdt_stop(void);
/** Clears the mode-1 interrupt; keeps the time-out range; does not restart the counter. */
void nw_wdt_refresh(void);
/** Clears the interrupt, rewrites the time-out range of the last initialisation and restarts the
 * counter. */
void nw_wdt_reload(void);

/** Watchdog interrupt (mode 1): prints "WDT_Handler\n" and refreshes, so the next time-out does
 * not reset. */
void WDT_Handler(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_WDT_H_ */
