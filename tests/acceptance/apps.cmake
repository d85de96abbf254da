# The acceptance applications (see CMakeLists.txt for nw_acceptance_app).

# RTC line: RTC, RC calibration, supplies and power keys, sleep.
nw_acceptance_app(rc_calibration LIBRARIES nw_drv_rtc nw_drv_calib nw_drv_systick MAX_MS 12000)
nw_acceptance_app(rtc LIBRARIES nw_drv_rtc nw_drv_calib nw_drv_systick MAX_MS 8000)
nw_acceptance_app(rtc_tick_during_calibration LIBRARIES nw_drv_rtc nw_drv_calib nw_drv_systick MAX_MS 8000)
nw_acceptance_app(power_supplies LIBRARIES nw_drv_pwr nw_drv_rtc nw_drv_calib
                  NWSIM_ARGS --pin 6=wave:20:20)
nw_acceptance_app(power_key_sleep_loop LIBRARIES nw_drv_pwr nw_drv_rtc nw_drv_calib MAX_MS 3000
                  NWSIM_ARGS --pin 6=wave:10:20)
