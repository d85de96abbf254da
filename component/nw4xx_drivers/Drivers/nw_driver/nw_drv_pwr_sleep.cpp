// The sleep sequences, in RAM: between the flash power-down and its wake-up no instruction may be
// fetched from flash, so everything here is RAM code or forced-inline register steps. Each
// sequence runs preparation, core and restore; the NOP counts are fixed delays between the flash,
// flash-controller and wait-for-interrupt steps and do not change with the clock.
//
// Interrupts are masked before the flash goes down (not after, when a handler taken in between
// would be fetched from a powered-down flash) and unmasked in the restore once the flash is awake,
// where the pending wake interrupt's handler runs.
#include "nw40xx.h"
#include "nw_drv_fmc_spi.h"
#include "nw_drv_pwr.h"
#include "nw_drv_pwr_steps.h"
#include "nw_reg_rtc.h"

namespace {

// CPR_FMC_CTL: controller in low power with its clocks off (cache and port out of reset) ...
constexpr uint32_t kFmcSleep = FMC_CACHE_RSTN_BIT | FMC_SSI_RSTN_BIT | FMC_LP_EN_BIT;
// ... the same with the execute-in-place path disabled ...
constexpr uint32_t kFmcSleepNoXip = kFmcSleep | FMC_XIP_DISABLE_BIT;
// ... and running: clocks on, execute in place, divider and source 0.
constexpr uint32_t kFmcRun = FMC_CACHE_RSTN_BIT | FMC_SSI_RSTN_BIT | FMC_SS_IN_N_BIT |
                             FMC_RET_1N_BIT | FMC_MCLK_EN_BIT | FMC_HCLK_EN_BIT;
static_assert(kFmcSleep == 0x3200 && kFmcSleepNoXip == 0x3A00 && kFmcRun == 0x3503);

// N no-operation instructions in a row.
template <int N>
__attribute__((always_inline)) inline void nops() {
    __NOP();
    if constexpr (N > 1) {
        nops<N - 1>();
    }
}

enum class RomDuringWait { On, Off };

// Flash down, controller clocks off, wait for interrupt, controller clocks back on. The caller
// has masked interrupts.
__RAM_CODE __attribute__((always_inline)) inline void sleep_core(RomDuringWait rom) {
    nw_fmc_spi_flash_power_down();
    if (rom == RomDuringWait::Off) {
        nw_pwr_rom_off();
    }
    nops<12>();
    cpr_fmc_ctl_set(kFmcSleep);
    for (int i = 0; i < 10; ++i) {
        nops<3>();
    }
    nops<6>();
    // A pending wake interrupt ends the wait; its handler runs once interrupts are unmasked.
    __WFI();
    nops<12>();
    cpr_fmc_ctl_set(kFmcRun);
    nops<12>();
}

enum class PauseAfterWake { Yes, No };

__RAM_CODE __attribute__((always_inline)) inline void restore(PauseAfterWake pause) {
    nw_pwr_rom_on();
    nw_fmc_spi_flash_wake_up();
    if (pause == PauseAfterWake::Yes) {
        nops<12>();
    }
    nw_pwr_step_ao_timer_32m();
    __enable_irq();
    nw_pwr_modem_on();
    nw_pwr_rfdigital_on();
    nw_pwr_step_adc_pd(0);
}

}  // namespace

extern "C" {

__RAM_CODE void nw_pwr_ao_timer_pclk32k_set(void) {
    cprao_aon_reg1__timer_ao_sleep_clksw__setf(1);
    // The bit reads back once the switch is made; no bound.
    while (cprao_aon_reg1__timer_ao_sleep_clksw__getf() != 1U) {
        __NOP();
        __NOP();
    }
}

__RAM_CODE void nw_pwr_ble_sleep_enter(void) {
    __disable_irq();
    sleep_core(RomDuringWait::On);
    restore(PauseAfterWake::Yes);
}

__RAM_CODE void nw_sleep(void) {
    nw_pwr_step_adc_pd(1);
    nw_pwr_usb_off();
    nw_pwr_rc16m_off();
    nw_pwr_modem_off();
    nw_pwr_opa_tempsensor_off();
    nw_pwr_opa_volr_off();
    nw_pwr_revddldo_off();
    cprao_aon_reg4__bb_coreldo_normal_sw_mux__setf(1);
    nw_pwr_step_dcdc_close();
    nw_pwr_rfdigital_off();
    rtc_rccal_en_set(0);
    nw_pwr_pd_lightsleep_set();
    __disable_irq();
    sleep_core(RomDuringWait::Off);
    restore(PauseAfterWake::Yes);
}

__RAM_CODE void nw_deep_sleep(void) {
    nw_pwr_ao_timer_pclk32k_set();
    nw_pwr_step_adc_pd(1);
    nw_pwr_usb_off();
    nw_pwr_rc16m_off();
    nw_pwr_rfdigital_off();
    nw_pwr_modem_off();
    nw_pwr_pd_deepsleep_set();
    nw_pwr_rom_on();
    nw_pwr_step_dcdc_close();
    __disable_irq();
    sleep_core(RomDuringWait::On);
    restore(PauseAfterWake::Yes);
}

__RAM_CODE void nw_pwr_cpu_sleep_enter(void) {
    nw_pwr_ao_timer_pclk32k_set();
    nw_pwr_step_adc_pd(1);
    nw_pwr_usb_off();
    nw_pwr_rc16m_off();
    nw_pwr_rfdigital_off();
    nw_pwr_modem_off();
    nw_pwr_pd_lightsleep_set();
    nw_pwr_opa_tempsensor_off();
    nw_pwr_opa_volr_off();
    nw_pwr_step_dcdc_close();
    // The shorter core: no pause after the power-down, execute in place disabled for the wait.
    __disable_irq();
    nw_fmc_spi_flash_power_down();
    cpr_fmc_ctl_set(kFmcSleepNoXip);
    nw_pwr_rom_off();
    nops<6>();
    __WFI();
    nops<12>();
    cpr_fmc_ctl_set(kFmcRun);
    nops<12>();
    restore(PauseAfterWake::No);
}

}  // extern "C"
