/*
 * The UART example's demonstration: bytes received on UART0 are collected by the receive callback
 * in UART0's ring, and every 5-byte frame that nw_uart_receive_data hands out is sent back.
 */
#include "uart_demo.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_uart.h"
#include "ringbuffer.h"

namespace {

constexpr uint16_t kFrameLength = 5;

// Storage of UART0's receive ring (a power of two larger than a frame).
uint8_t rx_storage[8];

// Receive callback (UART0 interrupt). A complete frame waits for the foreground; bytes that arrive
// before it has been taken are dropped, since nw_uart_receive_data hands out a frame only when
// exactly five bytes are buffered.
void on_receive(uint8_t *data, uint16_t len) {
    ring_buffer_t *const ring = &uart_rxbuffer[UART0_IDX];
    for (uint16_t i = 0; i < len && ring_buffer_num_items(ring) < kFrameLength; ++i) {
        ring_buffer_queue(ring, data[i]);
    }
}

// Sleeps until an interrupt is pending. Interrupts are masked around the check so that one
// arriving between the check and the wait still wakes the core.
void wait_for_bytes() {
    __disable_irq();
    if (ring_buffer_num_items(&uart_rxbuffer[UART0_IDX]) < kFrameLength) {
        __WFI();
    }
    __enable_irq();
}

}  // namespace

extern "C" void uart_demo(void) {
    printf("uart demo: every 5 bytes received on UART0 are sent back\n");

    ring_buffer_init(&uart_rxbuffer[UART0_IDX], rx_storage, sizeof rx_storage);
    nw_uart_register_receive_cb(on_receive);
    nw_uart_enable_rx_it(UART0_IDX);
    NVIC_EnableIRQ(UART0_IRQn);

    uint8_t frame[kFrameLength];
    for (;;) {
        wait_for_bytes();
        if (nw_uart_receive_data(UART0_IDX, frame) == kFrameLength) {
            nw_uart_send_data(UART0_IDX, frame, kFrameLength);
        }
    }
}
