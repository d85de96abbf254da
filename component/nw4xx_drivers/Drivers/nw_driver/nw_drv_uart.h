/**
 * @file
 * UART driver: the three 16550-style UARTs (UART0_IDX, UART1_IDX, UART2_IDX). Brings an instance
 * out of reset with its clocks and baud-rate divider, sets the frame format and the FIFOs, sends by
 * polling, and receives in the interrupt handler, which hands each byte to one application
 * callback. Pin routing is the caller's (nw_gpio_init with UART0_TX, UART0_RX, ...).
 */
#ifndef NW_DRV_UART_H_
#define NW_DRV_UART_H_

#include <stdbool.h>
#include <stdint.h>

#include "nw_reg_offset.h"
#include "ringbuffer.h"

#ifdef __cplusplus
extern "C" {
#endif

/** UART instances: UART0_IDX, UART1_IDX, UART2_IDX. */
#define UART_NUM 3
/** Bytes of each DMA buffer (uart_txdmabuff, uart_rxdmabuff). */
#define UART_BUFF_LEN 64
/** Receive buffer size kept for applications; the driver does not use it. */
#define uarx_size 132

/** Baud-rate words: bits 31:20 mul, bits 19:4 div, bits 3:0 the divisor latch value dll; the rate
 * is 1000000 x mul / (div x dll). @{ */
#define UART_BAUDRATE_2400 0x0120271CUL
#define UART_BAUDRATE_4800 0x0240271CUL
#define UART_BAUDRATE_9600 0x0480271CUL
#define UART_BAUDRATE_12800 0x04802719UL
#define UART_BAUDRATE_14400 0x04802718UL
#define UART_BAUDRATE_19200 0x04802716UL
#define UART_BAUDRATE_23040 0x04802715UL
#define UART_BAUDRATE_38400 0x04802713UL
#define UART_BAUDRATE_57600 0x04802712UL
#define UART_BAUDRATE_115200 0x04802711UL
#define UART_BAUDRATE_128000 0x030007D3UL
#define UART_BAUDRATE_230400 0x09002711UL
#define UART_BAUDRATE_256000 0x060007D3UL
#define UART_BAUDRATE_460800 0x12002711UL
#define UART_BAUDRATE_921600 0x24002711UL
#define UART_BAUDRATE_1M 0x00100011UL
/** @} */

/** Values of the UART_InitCfg_t fields: data bits per frame, stop bits, parity and hardware flow
 * control. @{ */
#define UART_DATA_5_BITS 0
#define UART_DATA_6_BITS 1
#define UART_DATA_7_BITS 2
#define UART_DATA_8_BITS 3
#define UART_STOP_1_BITS 0
#define UART_STOP_1_5_BITS 1
#define UART_STOP_2_BITS 1
#define UART_PARITY_DISABLE 0
#define UART_PARITY_ENABLE 1
#define UART_PARITY_EVEN 1
#define UART_PARITY_ODD 1
#define UART_HWFC_DISABLE 0
#define UART_HWFC_ENABLE 1
/** @} */

/** Divisor latch access through UART_TCR.dlab. @{ */
#define UART_TCR_DLAB_DLLH_ENABLE 1
#define UART_TCR_DLAB_DLLH_DISABLE 0
/** @} */

/** FIFO control values stored by nw_uart_init. @{ */
#define UART_FCR_TX_EMPTY_TRIGGER_FIFO_2_1 3
#define UART_FCR_RCVR_TRIGGER_FIFO_1_BYTE 0
/** @} */

/** Interrupt identification (UART_IIR.iid). @{ */
#define UART_IIR_IID_EMSI 0x0
#define UART_IIR_IID_NO_IT 0x1
#define UART_IIR_IID_ETHEI 0x2
#define UART_IIR_IID_ERDAI 0x4
#define UART_IIR_IID_ETSI 0x6
#define UART_IIR_IID_BUSY 0x7
#define UART_IIR_IID_TO 0xC
/** @} */

/** Interrupt identification values of UART_IIR.iid, by cause. */
typedef enum {
    UART_IT_Modem_Status = 0,
    UART_NO_Pending_INT = 1,
    UART_IT_THR_Empty = 2,
    UART_IT_Received_Data_Available = 4,
    UART_IT_Receive_Line_Status = 6,
    UART_IT_Character_Timeout = 12
} UART_IT_TypeDef;

/** Line configuration (12 bytes); of the 16-bit fields the low 8 bits are used. */
typedef struct {
    uint32_t BaudRate;            /**< UART_BAUDRATE_* */
    uint16_t WordLength;          /**< UART_DATA_*_BITS */
    uint16_t StopBits;            /**< UART_STOP_*_BITS */
    uint16_t Parity;              /**< UART_PARITY_*; frames carry no parity bit (pen is not set) */
    uint16_t HardwareFlowControl; /**< UART_HWFC_* */
} UART_InitCfg_t;

/** Receive callback: one call per received byte, with length 1. */
typedef void (*uart_handler_callback)(uint8_t *data, uint16_t len);

/** The driver's control block. */
typedef struct {
    uart_handler_callback uart_receive_cb; /**< receive callback; null when none */
} UART_Block_t;

/** The control block: the registered receive callback. */
extern UART_Block_t uart_ctl_block;
/** Receive rings of the application, one per instance; the driver only reads them. */
extern ring_buffer_t uart_rxbuffer[UART_NUM];

/** Buffers kept for the application and DMA transfers; the driver does not use them. @{ */
extern uint8_t uart_txdmabuff[UART_BUFF_LEN];
extern uint8_t uart_rxdmabuff[UART_BUFF_LEN];
extern uint8_t Myrx_buff[7];
extern uint8_t rx_complete;
extern bool buffer_complet_flag;
/** @} */

/** Resets and sets up instance reg_idx (0-2): clocks, divider, frame format, FIFOs. No interrupt
 * is enabled. */
void nw_uart_init(uint8_t reg_idx, UART_InitCfg_t *uart_cfg);
/** Enables the received-data interrupt of instance reg_idx (UART_IER.erdai <- 1). */
void nw_uart_enable_rx_it(uint8_t reg_idx);
/** Disables the received-data interrupt of instance reg_idx (UART_IER.erdai <- 0). */
void nw_uart_disable_rx_it(uint8_t reg_idx);
/** Waits (without limit) for room in the transmitter, then stores the byte. */
void nw_uart_send_byte(uint8_t reg_idx, uint8_t byte);
/** Sends `len` bytes of `data`, one nw_uart_send_byte each. */
void nw_uart_send_data(uint8_t reg_idx, uint8_t *data, uint16_t len);
/** Returns 5 and the oldest 5 bytes of the instance's receive ring once exactly five bytes are
 * buffered and the receive FIFO is empty; otherwise 0, leaving the ring unchanged. */
uint16_t nw_uart_receive_data(uint8_t reg_idx, uint8_t *data);
/** Registers the receive callback of every instance (replacing the previous one). */
void nw_uart_register_receive_cb(uart_handler_callback uart_cb);
/** Removes the receive callback. */
void nw_uart_ctl_block_reset(void);

/** Interrupt of UART0 (UART1, UART2): calls uart_user_handler with the instance. @{ */
void UART0_Handler(void);
void UART1_Handler(void);
void UART2_Handler(void);
/** @} */
/** Weak: the per-instance interrupt routine. Reads the interrupt identification and the line
 * status; on received data or a character time-out it drains the receive FIFO, passing each byte
 * to the receive callback. */
void uart_user_handler(uint8_t reg_idx);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_UART_H_ */
