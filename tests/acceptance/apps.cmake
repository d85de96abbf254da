# The acceptance applications (see CMakeLists.txt for nw_acceptance_app).

# Timers, ADC, watchdog and I2C (hardware and software).
nw_acceptance_app(timer LIBRARIES nw_drv_timer)
nw_acceptance_app(aotimer LIBRARIES nw_drv_aotimer)
nw_acceptance_app(adc LIBRARIES nw_drv_adc NWSIM_ARGS --adc 12=1.65)
nw_acceptance_app(wdt LIBRARIES nw_drv_wdt MAX_MS 10000)
nw_acceptance_app(i2c LIBRARIES nw_drv_i2c nw_drv_gpio NWSIM_ARGS --device at24c02@i2c)
nw_acceptance_app(sw_i2c LIBRARIES nw_drv_sw_i2c nw_drv_timer NWSIM_ARGS --device at24c02@pins:2,3)

# Group: SysTick delays, GPIO, UART, PWM (channels, capture and brake, timers), program flash and
# factory record, SPI master and SPI flash.
nw_acceptance_app(spi_flash_during_systick LIBRARIES nw_drv_spi nw_drv_gpio nw_drv_systick
                  NWSIM_ARGS --device spi-flash:id=c84016@spi1)
nw_acceptance_app(gpio_during_uart_receive LIBRARIES nw_drv_gpio nw_drv_uart nw_drv_systick nw_ringbuffer
                  NWSIM_ARGS --pin 16=wave:2000 --pin 33=wave:1000
                             --script ${CMAKE_CURRENT_LIST_DIR}/scripts/gpio_during_uart_receive.script)
nw_acceptance_app(pwm_channels LIBRARIES nw_drv_pwm nw_drv_gpio nw_drv_systick)
nw_acceptance_app(pwm_brake_capture LIBRARIES nw_drv_pwm nw_drv_gpio nw_drv_systick
                  NWSIM_ARGS --pin 9=wave:4000)
nw_acceptance_app(pwm_timer_during_capture LIBRARIES nw_drv_pwm nw_drv_gpio nw_drv_systick
                  NWSIM_ARGS --pin 8=wave:5000)
nw_acceptance_app(systick_delays LIBRARIES nw_drv_systick nw_drv_pwm nw_drv_gpio
                  NWSIM_ARGS --pin 16=wave:10000)
nw_acceptance_app(fmc_flash_during_interrupts LIBRARIES nw_drv_fmc_spi nw_drv_gpio nw_drv_systick
                  NWSIM_ARGS --pin 16=wave:5000)
nw_acceptance_app(factory_record_with_interrupts LIBRARIES nw_drv_fmc_spi nw_drv_systick
                  NWSIM_ARGS --factory adc=1234,uid=A1B2C3D4E5F6,record=corrupt-main)
nw_acceptance_app(uart_rx_interrupts LIBRARIES nw_drv_uart nw_drv_gpio nw_drv_systick nw_ringbuffer
                  NWSIM_ARGS --serial 20,21:9600=stdio
                             --script ${CMAKE_CURRENT_LIST_DIR}/scripts/uart_rx_interrupts.script)
nw_acceptance_app(spi_master_two_ports LIBRARIES nw_drv_spi nw_drv_systick
                  NWSIM_ARGS --device spi-flash:id=c84016@spi2 --device spi-flash:size=64K@spi0)

# RTC line: RTC, RC calibration, supplies and power keys, sleep.
nw_acceptance_app(rc_calibration LIBRARIES nw_drv_rtc nw_drv_calib nw_drv_systick MAX_MS 12000)
nw_acceptance_app(rtc LIBRARIES nw_drv_rtc nw_drv_calib nw_drv_systick MAX_MS 8000)
nw_acceptance_app(rtc_tick_during_calibration LIBRARIES nw_drv_rtc nw_drv_calib nw_drv_systick MAX_MS 8000)
nw_acceptance_app(power_supplies LIBRARIES nw_drv_pwr nw_drv_rtc nw_drv_calib
                  NWSIM_ARGS --pin 6=wave:20:20)
nw_acceptance_app(power_key_sleep_loop LIBRARIES nw_drv_pwr nw_drv_rtc nw_drv_calib MAX_MS 3000
                  NWSIM_ARGS --pin 6=wave:10:20)
