/**
 * @file
 * Umbrella header of the kit's drivers: the module switches derived from the driver
 * configuration, and the headers of the drivers.
 */
#ifndef NW_DRV_CONF_H_
#define NW_DRV_CONF_H_

#include "nw40xx.h"
#include "nw4xxx.h"
#include "nw_drv_config.h"

/** Module switches: each is defined when its driver is on (nw_drv_config.h). @{ */
#define HAL_CLOCK_MODULE_ENABLED
#define HAL_SYSTICK_MODULE_ENABLED
#define HAL_CAN_MODULE_ENABLED
#if PWR_ON
#define HAL_PWR_MODULE_ENABLED
#endif
#if GPIO_ON
#define HAL_GPIO_MODULE_ENABLED
#endif
#if AOTIMER_ON
#define HAL_AOTIMER_MODULE_ENABLED
#endif
#if TIMER_ON
#define HAL_TIMER_MODULE_ENABLED
#endif
#if RTC_ON
#define HAL_RTC_MODULE_ENABLED
#endif
#if UART_ON
#define HAL_UART_MODULE_ENABLED
#endif
#if UART_DMA_ON
#define HAL_UART_DMA_MODULE_ENABLED
#endif
#if QDEC_ON
#define HAL_QDEC_MODULE_ENABLED
#endif
#if DMA_ON
#define HAL_DMAC_MODULE_ENABLED
#endif
#if SPI_ON
#define HAL_SPI_MODULE_ENABLED
#endif
#if FMC_SPI_ON
#define HAL_FMC_SPI_MODULE_ENABLED
#endif
#if FMC_SPI_DMA_ON
#define HAL_FMC_SPI_DMA_MODULE_ENABLED
#endif
#if SPI_DMA_ON
#define HAL_SPI_DMA_MODULE_ENABLED
#endif
#if I2C_ON
#define HAL_I2C_MODULE_ENABLED
#endif
#if WDT_ON
#define HAL_WDT_MODULE_ENABLED
#endif
#if ADC_ON
#define HAL_ADC_MODULE_ENABLED
#endif
#if PWM_ON
#define HAL_PWM_MODULE_ENABLED
#endif
#if SW_I2C_ON
#define SW_I2C_MODULE_ENABLED
#endif
/** @} */

/* Driver headers. */
#include "nw_drv_adc.h"
#include "nw_drv_aotimer.h"
#include "nw_drv_calib.h"
#include "nw_drv_clock.h"
#include "nw_drv_fmc_spi.h"
#include "nw_drv_gpio.h"
#include "nw_drv_i2c.h"
#include "nw_drv_pwm.h"
#include "nw_drv_pwr.h"
#include "nw_drv_rtc.h"
#include "nw_drv_spi.h"
#include "nw_drv_sw_i2c.h"
#include "nw_drv_systick.h"
#include "nw_drv_timer.h"
#include "nw_drv_uart.h"
#include "nw_drv_wdt.h"
#include "ringbuffer.h"

#endif /* NW_DRV_CONF_H_ */
