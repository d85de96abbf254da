/*
 * Register steps shared by the power driver's flash-resident functions and its RAM-resident sleep
 * sequences. They are forced inline, so a sleep sequence runs them from RAM without calling into
 * flash. Private to the power driver.
 */
#ifndef NW_DRV_PWR_STEPS_H_
#define NW_DRV_PWR_STEPS_H_

#include "nw40xx.h"
#include "nw_reg_adc.h"
#include "nw_reg_cprao.h"

/* GADC analogue part: 1 = powered down. */
__STATIC_FORCEINLINE void nw_pwr_step_adc_pd(uint8_t pd) {
    adc_rf_ctl__pd_adc__setf(pd);
}

/* Core supply back from the DCDC to the LDO, DCDC off under hardware control. */
__STATIC_FORCEINLINE void nw_pwr_step_dcdc_close(void) {
    cprao_aon_reg1__bb_coreldo_dcdc_sw_soft__setf(0);
    cprao_aon_reg1__bb_coreldo_dcdc_sw_softsel__setf(0);
    cprao_aon_reg1__bb_coreldo_dcdc_sw_mux__setf(1);
    cprao_aon_dcdc_ctr_reg0_set(DCDC_EN_SEL_BIT);
}

/* Always-on timers' sleep clock: the 32 MHz selection. */
__STATIC_FORCEINLINE void nw_pwr_step_ao_timer_32m(void) {
    cprao_aon_reg1__timer_ao_sleep_clksw__setf(0);
}

#endif /* NW_DRV_PWR_STEPS_H_ */
