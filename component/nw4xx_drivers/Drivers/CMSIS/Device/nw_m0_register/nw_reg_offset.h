/* Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit. */
#ifndef NW_REG_OFFSET_H_
#define NW_REG_OFFSET_H_

#include <stdint.h>

/* Offsets of the instances of multi-instance blocks from the block base address. Each
 * file that includes this header has its own copy of the tables. */
static const uint16_t uart_offset[3] = {0x0000, 0x1000, 0x1400};
static const uint16_t spi_offset[3] = {0x0000, 0x1000, 0x1800};
static const uint16_t pwm_offset[6] = {0x0000, 0x0040, 0x0400, 0x0440, 0x0800, 0x0840};
static const uint8_t timer_offset[4] = {0x00, 0x14, 0x28, 0x3C};
static const uint8_t aotimer_offset[2] = {0x00, 0x14};

/* Instances of the multi-instance blocks. */
#define NW_UART_INSTANCES 3U
#define NW_SPI_INSTANCES 3U
#define NW_PWM_INSTANCES 6U
#define NW_TIMER_INSTANCES 4U
#define NW_AOTIMER_INSTANCES 2U

/* Instance indices, the reg_idx argument of the drivers. */
#define UART0_IDX ((uint8_t)0)
#define UART1_IDX ((uint8_t)1)
#define UART2_IDX ((uint8_t)2)
#define TIMER0_IDX ((uint8_t)0)
#define TIMER1_IDX ((uint8_t)1)
#define TIMER2_IDX ((uint8_t)2)
#define TIMER3_IDX ((uint8_t)3)
#define AOTIMER0_IDX ((uint8_t)0)
#define AOTIMER1_IDX ((uint8_t)1)
#define PWM0_IDX ((uint8_t)0)
#define PWM1_IDX ((uint8_t)1)
#define PWM2_IDX ((uint8_t)2)
#define PWM3_IDX ((uint8_t)3)
#define PWM4_IDX ((uint8_t)4)
#define PWM5_IDX ((uint8_t)5)
#define PWM_TIMER0_IDX ((uint8_t)0)
#define PWM_TIMER1_IDX ((uint8_t)1)
#define PWM_TIMER2_IDX ((uint8_t)2)
#define PWM_TIMER3_IDX ((uint8_t)3)
#define PWM_TIMER4_IDX ((uint8_t)4)
#define PWM_TIMER5_IDX ((uint8_t)5)
#define SPI1_IDX ((uint8_t)1)
#define SPI2_IDX ((uint8_t)2)

#endif /* NW_REG_OFFSET_H_ */
