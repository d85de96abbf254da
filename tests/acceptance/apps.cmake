# The acceptance applications (see CMakeLists.txt for nw_acceptance_app).

# Timers, ADC, watchdog and I2C (hardware and software).
nw_acceptance_app(timer LIBRARIES nw_drv_timer)
nw_acceptance_app(aotimer LIBRARIES nw_drv_aotimer)
nw_acceptance_app(adc LIBRARIES nw_drv_adc NWSIM_ARGS --adc 12=1.65)
nw_acceptance_app(wdt LIBRARIES nw_drv_wdt MAX_MS 10000)
nw_acceptance_app(i2c LIBRARIES nw_drv_i2c nw_drv_gpio NWSIM_ARGS --device at24c02@i2c)
nw_acceptance_app(sw_i2c LIBRARIES nw_drv_sw_i2c nw_drv_timer NWSIM_ARGS --device at24c02@pins:2,3)
