/**
 * @file
 * Driver switches of the kit. A project turns an optional driver off by defining `<DRV>_OFF` before
 * this header is read (on the compiler command line or in its own configuration); the drivers the
 * kit cannot run without are always on.
 */
#ifndef NW_DRV_CONFIG_H_
#define NW_DRV_CONFIG_H_

/** Optional driver switches: 1, or 0 when the project defines the driver's `<DRV>_OFF`. @{ */
#ifdef ADC_OFF
#define ADC_ON 0
#else
#define ADC_ON 1
#endif

#ifdef AOTIMER_OFF
#define AOTIMER_ON 0
#else
#define AOTIMER_ON 1
#endif

#ifdef DMA_OFF
#define DMA_ON 0
#else
#define DMA_ON 1
#endif

#ifdef FMC_SPI_DMA_OFF
#define FMC_SPI_DMA_ON 0
#else
#define FMC_SPI_DMA_ON 1
#endif

#ifdef I2C_OFF
#define I2C_ON 0
#else
#define I2C_ON 1
#endif

#ifdef PGA_OFF
#define PGA_ON 0
#else
#define PGA_ON 1
#endif

#ifdef PWM_OFF
#define PWM_ON 0
#else
#define PWM_ON 1
#endif

#ifdef QDEC_OFF
#define QDEC_ON 0
#else
#define QDEC_ON 1
#endif

#ifdef SPI_OFF
#define SPI_ON 0
#else
#define SPI_ON 1
#endif

#ifdef SPI_DMA_OFF
#define SPI_DMA_ON 0
#else
#define SPI_DMA_ON 1
#endif

#ifdef SW_I2C_OFF
#define SW_I2C_ON 0
#else
#define SW_I2C_ON 1
#endif

#ifdef UART_DMA_OFF
#define UART_DMA_ON 0
#else
#define UART_DMA_ON 1
#endif

/** @} */

/** Drivers the kit cannot run without: always 1. @{ */
#define CALIB_ON 1
#define FMC_SPI_ON 1
#define GPIO_ON 1
#define PWR_ON 1
#define RTC_ON 1
#define TIMER_ON 1
#define UART_ON 1
#define WDT_ON 1
/** @} */

#endif /* NW_DRV_CONFIG_H_ */
