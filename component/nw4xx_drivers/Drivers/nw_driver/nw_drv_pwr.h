/**
 * @file
 * Power driver: core LDO levels by system clock, the DCDC converter, the GADC power-down bit, the
 * always-on timers' clock in sleep, power-key pins (wake-up detection and software output held in
 * the always-on RTC domain, so they work in deep sleep), pin parking before sleep, the one-time
 * sleep configuration, and the RAM-resident sleep sequences.
 *
 * Sleep, in short: nw_pwr_sleep_init (mode and wake sources) once; park the pins
 * (nw_pwr_gpio_sleep_config) and arm a wake pin (nw_pwr_gpio_lightsleep_wake_config, or
 * nw_pwr_pwrkey_init then nw_pwr_pwrkey_deepsleep_wake_config); then nw_sleep, nw_deep_sleep,
 * nw_pwr_cpu_sleep_enter or nw_pwr_ble_sleep_enter. Each masks interrupts before it powers the
 * flash down and returns once the chip has woken, with the flash awake and interrupts enabled (even
 * when the caller had them masked): the wake interrupt's handler runs just before the return.
 *
 * The driver keeps no state; everything lives in registers. Nothing here is safe to call from an
 * interrupt handler and the foreground at once on the same register.
 */
#ifndef NW_DRV_PWR_H_
#define NW_DRV_PWR_H_

#include <stdint.h>

#include "nw40xx.h"
#include "nw_drv_gpio.h"
#include "nw_reg_cpr.h"
#include "nw_reg_cprao.h"
#include "nw_reg_gpio.h"
#include "nw_reg_rtc.h"

#ifdef __cplusplus
extern "C" {
#endif

/** Wake sources of PWR_InitCfg_t.pwr_wake_it_src: bit n lets interrupt n wake the chip. @{ */
#define BLE_IRQn_WAKE (1UL << BLE_IRQn)
#define GPIO_IRQn_WAKE (1UL << GPIO_IRQn)
#define RTC_IRQn_WAKE (1UL << RTC_IRQn)
#define TIMER0_IRQn_WAKE (1UL << TIMER0_IRQn)
#define TIMER1_IRQn_WAKE (1UL << TIMER1_IRQn)
#define TIMER2_IRQn_WAKE (1UL << TIMER2_IRQn)
#define TIMER3_IRQn_WAKE (1UL << TIMER3_IRQn)
#define MPU_IRQn_WAKE (1UL << MPU_IRQn)
#define TIMER_AO0_IRQn_WAKE (1UL << TIMER_AO0_IRQn)
#define TIMER_AO1_IRQn_WAKE (1UL << TIMER_AO1_IRQn)
/** @} */

/** PWR_InitCfg_t.pwr_sleep_mode. @{ */
#define DEEP_SLEEP_MODE 0
#define LIGHT_SLEEP_MODE 1
/** @} */

/** Level argument of nw_pwr_pwrkey_deepsleep_wake_config. @{ */
#define DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL 0
#define DEEP_SLEEP_GPIO_WAKE_LOW_LEVEL 1
/** @} */

/** Wake-up timing, in low-frequency clock periods; the first two go to CPRAO_AON_SYS_TIME. @{ */
#define RST_READY_TIME 0x7
#define OSC32_STABLE_TIME 80
#define WAIT_BLE_EXIT_LOWpwr_TIME 20
#define PRE_WAKEUP_TIME (RST_READY_TIME + OSC32_STABLE_TIME + WAIT_BLE_EXIT_LOWpwr_TIME)
/** @} */

/** Power-key pins: 0-31 in the 32-bit registers, 32-39 in the 8-bit fields of RTC_PWRKEY_CTRL3.
 * Functions given a pin above the last one do nothing. */
#define PWR_PWRKEY_PIN_LAST 39

/** Configuration of nw_pwr_sleep_init. */
typedef struct {
    uint32_t pwr_wake_it_src; /**< *_IRQn_WAKE bits */
    uint32_t pwr_sleep_mode;  /**< DEEP_SLEEP_MODE or LIGHT_SLEEP_MODE */
} PWR_InitCfg_t;

/* ---- Register steps (inline; used by nw_pwr_sleep_init and the sleep sequences) -------------- */

/** A 0 bit unmasks that interrupt as a wake source. */
__STATIC_FORCEINLINE void nw_pwr_wake_it_set(uint32_t Val) {
    cprao_slpctl_int_mask_set(~Val);
}

/** USB off for sleep: CPR_RF_REG5 <- 0x1C. */
__STATIC_FORCEINLINE void nw_pwr_usb_off(void) {
    cpr_rf_reg5_set(0x1C);
}

/** 16 MHz RC oscillator off. */
__STATIC_FORCEINLINE void nw_pwr_rc16m_off(void) {
    cpr_rf_reg0__rc_16m_disalbe__setf(1);
}

/** Light sleep: system power-down masked with the PMU and the RAM kept. */
__STATIC_FORCEINLINE void nw_pwr_pd_lightsleep_set(void) {
    cprao_aon_slp_pd_mask_set(SYS_SLP_PMU_PD_MASK_BIT | RAM_SLP_PD_MASK_BIT);
}

/** Deep sleep: nothing masked from the sleep power-down, so the system and the RAM power down. */
__STATIC_FORCEINLINE void nw_pwr_pd_deepsleep_set(void) {
    cprao_aon_slp_pd_mask_set(0);
}

/** Oscillator enable control for sleep off: CPRAO_AON_SLP_CTL <- 0 (oscen_ctl 0). */
__STATIC_FORCEINLINE void nw_pwr_osc_off(void) {
    cprao_aon_slp_ctl_set(0);
}

/** Modem power domain off: isolated first, then switched off. */
__STATIC_FORCEINLINE void nw_pwr_modem_off(void) {
    cprao_aon_vdd_iso_en__vddmdm_en__setf(1);
    cprao_aon_vdd_switch_en__vddmdm_en__setf(0);
}

/** Modem power domain on: the isolation released first, then switched on (as the register steps
 * give it). */
__STATIC_FORCEINLINE void nw_pwr_modem_on(void) {
    cprao_aon_vdd_iso_en__vddmdm_en__setf(0);
    cprao_aon_vdd_switch_en__vddmdm_en__setf(1);
}

/** ROM power domain off: isolated first, then switched off. */
__STATIC_FORCEINLINE void nw_pwr_rom_off(void) {
    cprao_aon_vdd_iso_en__vddrom_en__setf(1);
    cprao_aon_vdd_switch_en__vddrom_en__setf(0);
}

/** ROM power domain on: the isolation released first, then switched on. */
__STATIC_FORCEINLINE void nw_pwr_rom_on(void) {
    cprao_aon_vdd_iso_en__vddrom_en__setf(0);
    cprao_aon_vdd_switch_en__vddrom_en__setf(1);
}

/** The RF digital core LDO off (one read-modify-write of CPRAO_AON_CORELDO_EN). */
__STATIC_FORCEINLINE void nw_pwr_rfdigital_off(void) {
    const uint32_t val = cprao_aon_coreldo_en_get();
    cprao_aon_coreldo_en_set(val & ~BB_CORERFLDO_EN_BIT);
}

/** The RF digital core LDO on (one read-modify-write of CPRAO_AON_CORELDO_EN). */
__STATIC_FORCEINLINE void nw_pwr_rfdigital_on(void) {
    const uint32_t val = cprao_aon_coreldo_en_get();
    cprao_aon_coreldo_en_set(val | BB_CORERFLDO_EN_BIT);
}

/** Sleep source mask: CPR_SLP_SRC_MASK <- val (a write-enable word). */
__STATIC_FORCEINLINE void nw_pwr_sleepsrc_mask_set(uint32_t val) {
    cpr_slp_src_mask_set(val);
}

/** Temperature sensor of the operational amplifier block off. */
__STATIC_FORCEINLINE void nw_pwr_opa_tempsensor_off(void) {
    cpr_opa_ctrl_reg__en_temp_sensor__setf(0);
}

/** opa_ctrl (bits 7:5) from the volume setting with bit 2 forced; the value is shifted in as the
 * analogue block expects it, without a mask (a volume of 8 or more also sets bit 8). */
__STATIC_FORCEINLINE void nw_pwr_opa_volr_off(void) {
    const uint32_t val = cpr_opa_ctrl_reg__volr__getf();
    cpr_opa_ctrl_reg_set((cpr_opa_ctrl_reg_get() & ~OPA_CTRL_MASK) | ((val | 4U) << 5));
}

/** bb_lpoldo_ibc cleared and bit 3 set, in one read-modify-write. */
__STATIC_FORCEINLINE void nw_pwr_revddldo_off(void) {
    cprao_aon_reg4_set((cprao_aon_reg4_get() & ~BB_LPOLDO_IBC_BIT) | 0x8U);
}

/**
 * Acknowledges a latched power key; returns 1 when there was one, else 0 (and touches nothing
 * more). The detection is by level, so a key still held would latch again at once: before the
 * latch is cleared (write 1, powkey_inten kept), every enabled key that sits at the level its
 * detection waits for is turned to wait for the other level. A pressed key then waits for its
 * release and a released key for the next press, so a key armed once by
 * nw_pwr_pwrkey_deepsleep_wake_config interrupts (and wakes the chip) on every press and once more
 * on its release, never while held. powkey_edge / powkey_edge_h thus hold the level the detection
 * waits for next; a press is told from a release by the pin's level. The RTC interrupt handler,
 * which owns the shared RTC line, calls this first.
 */
__STATIC_FORCEINLINE uint8_t nw_pwr_pwrkey_intr_clear(void) {
    const uint32_t control = rtc_pwrkey_ctrl2_get();
    if ((control & POWKEY_INTR_BIT) == 0U) {
        return 0;
    }
    /* A pin is at its detection level when its input reads 1 with edge bit 0 (high) or 0 with
     * edge bit 1 (low): input XOR edge. */
    const uint32_t edge = rtc_pwrkey_ctrl0_get();
    const uint32_t at_level = (gpio_ext_port_get(0) ^ edge) & rtc_pwrkey_ctrl1_get();
    if (at_level != 0U) {
        rtc_pwrkey_ctrl0_set(edge ^ at_level);
    }
    const uint32_t high = rtc_pwrkey_ctrl3_get();
    const uint32_t edge_h = (high & POWKEY_EDGE_H_MASK) >> POWKEY_EDGE_H_LSB;
    const uint32_t en_h = (high & POWKEY_EN_H_MASK) >> POWKEY_EN_H_LSB;
    const uint32_t at_level_h = (gpio_ext_port_get(1) ^ edge_h) & en_h;
    if (at_level_h != 0U) {
        rtc_pwrkey_ctrl3_set(high ^ (at_level_h << POWKEY_EDGE_H_LSB));
    }
    rtc_pwrkey_ctrl2_set((control & POWKEY_INTEN_BIT) | POWKEY_INTR_BIT);
    return 1;
}

/* ---- Supplies ---------------------------------------------------------------------------------
 */

/** Core LDO levels for the configured high-frequency clock (work and sleep level, low-power LDO).
 */
void nw_pwr_vol_set(void);

/** GADC analogue part powered down. */
void nw_adc_powerdown(void);
/** GADC analogue part powered up. */
void nw_adc_wakeup(void);

/** Always-on timers' clock in sleep: the 32 MHz selection. */
void nw_pwr_ao_timer_pclk32m_Set(void);
/** Always-on timers' clock in sleep: the 32 kHz selection (in RAM, waiting until the switch reads
 * back). */
void nw_pwr_ao_timer_pclk32k_set(void);

/** The 32 kHz selection, waiting until the switch reads back, for applications that switch the
 * always-on timers' bus clock themselves (timer_ao_sleep_clksw is the chip's only always-on timer
 * clock select). */
void nw_pwr_aotimer_src_set32k(void);
/** The 32 MHz selection, like nw_pwr_aotimer_src_set32k. */
void nw_pwr_aotimer_src_set32m(void);

/** DCDC level 0-7 (larger values are taken as 7), used once nw_pwr_dcdc_open switches the core
 * supply over. */
void nw_pwr_dcdc_init(uint8_t vol_level);
/** Switches the core supply from the LDO to the DCDC converter. */
void nw_pwr_dcdc_open(void);
/** Hands the core supply back to the LDO, DCDC off under hardware control (the sleep sequences
 * call it). */
void nw_pwr_dcdc_close(void);

/** Brown-out reset: the chip has no brown-out control among its registers, so these touch nothing;
 * they are kept so that applications calling them build. @{ */
void nw_pwr_bor_on(void);
void nw_pwr_bor_off(void);
/** @} */

/** The hardware RC 32 kHz calibrator off (RTC_RCCAL_EN = 0, as light sleep does) with its
 * interrupt (RTC_RCCAL_INTEN = 0): the RC keeps the code it runs on. Calibrating again
 * (nw_drv_calib) switches it back on. */
void nw_pwr_rc32k_calib_off(void);

/* ---- Sleep configuration and pins ------------------------------------------------------------ */

/** Wake-up timing, the power-down mask and sleep sources of the mode (an unknown mode sets
 * neither), oscillator off in sleep, and the wake sources. */
void nw_pwr_sleep_init(PWR_InitCfg_t *pwr_cfg);

/** Pulls down pins 32-39 and parks pins 0-35 as pulled-down GPIO inputs without interrupt, except
 * the console pins 18 and 19 and, with the 32 kHz crystal, its pins 20 and 21. Disables the GPIO
 * interrupt in the NVIC. */
void nw_pwr_gpio_sleep_config(void);

/** A light-sleep wake pin: GPIO input with RIS_EDGE_INT (pull-down) or FAIL_EDGE_INT (pull-up);
 * enables the GPIO interrupt in the NVIC. Waking also needs GPIO_IRQn_WAKE. */
void nw_pwr_gpio_lightsleep_wake_config(uint8_t pin, uint8_t edge_it);

/** RTC clocks on; every power-key enable, wake level and the pin 32-39 soft outputs cleared. */
void nw_pwr_pwrkey_init(void);

/** A deep-sleep wake pin (0-39) that wakes on `level` (DEEP_SLEEP_GPIO_WAKE_HIGH_LEVEL or
 * _LOW_LEVEL) through the RTC interrupt, which it enables in the NVIC. Waking also needs
 * RTC_IRQn_WAKE. */
void nw_pwr_pwrkey_deepsleep_wake_config(uint8_t pin, uint8_t level);

/** Drives pin 0-39 from the always-on domain: high for a non-zero `level`, else low. */
void nw_pwr_pwrkey_write_pin(uint8_t pin, uint8_t level);
/** Drives pin 0-39 from the always-on domain at the inverse of its current soft-output level. */
void nw_pwr_pwrkey_toggle_pin(uint8_t pin);

/* ---- Sleep sequences (in RAM) ---------------------------------------------------------------- */

/** Flash down, wait for interrupt, restore: no peripheral power-down of its own. */
void nw_pwr_ble_sleep_enter(void);
/** Light sleep: analogue blocks, USB, RC 16 MHz, modem, DCDC, RF digital LDO and the hardware RC
 * calibration off, ROM domain off during the wait. */
void nw_sleep(void);
/** Deep sleep: always-on timers on 32 kHz, GADC, USB, RC 16 MHz, RF digital LDO, modem and DCDC
 * off. */
void nw_deep_sleep(void);
/** Light sleep with the controller's execute-in-place path disabled during the wait. */
void nw_pwr_cpu_sleep_enter(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_PWR_H_ */
