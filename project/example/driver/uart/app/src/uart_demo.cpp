/*
 * The UART example's demonstration: bytes received on UART0 are collected by the receive callback
 * in UART0's ring, and every 5-byte frame that nw_uart_receive_data hands out is sent back.
 *
 * nw_uart_receive_data hands out a frame only while exactly five bytes are buffered, so the ring
 * is never filled beyond one frame: bytes that arrive while a frame waits go to a backlog, from
 * which the foreground tops the ring up once it has taken the frame. Bytes typed before reception
 * was enabled (they wait in the receive FIFO) and bursts are therefore echoed too.
 */
#include "uart_demo.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_uart.h"
#include "ringbuffer.h"

namespace {

constexpr uint16_t kFrameLength = 5;

uint8_t rx_storage[8];        // UART0's receive ring: one frame at most
uint8_t backlog_storage[64];  // what arrives while a frame waits
ring_buffer_t backlog;

ring_buffer_t *rx_ring() {
    return &uart_rxbuffer[UART0_IDX];
}

// Receive callback (UART0 interrupt): into the ring while it holds less than a frame and nothing
// waits before the byte; else into the backlog (a full backlog refuses the byte).
void on_receive(uint8_t *data, uint16_t len) {
    for (uint16_t i = 0; i < len; ++i) {
        if (ring_buffer_num_items(&backlog) == 0 &&
            ring_buffer_num_items(rx_ring()) < kFrameLength) {
            ring_buffer_queue(rx_ring(), data[i]);
        } else {
            ring_buffer_queue(&backlog, data[i]);
        }
    }
}

// Moves bytes from the backlog into the ring up to a frame, then sleeps until an interrupt if no
// frame is complete. Interrupts are masked meanwhile: the callback also fills the ring, and an
// interrupt that arrives between the check and the wait still wakes the core.
void wait_for_frame() {
    __disable_irq();
    uint8_t byte;
    while (ring_buffer_num_items(rx_ring()) < kFrameLength &&
           ring_buffer_dequeue(&backlog, &byte)) {
        ring_buffer_queue(rx_ring(), byte);
    }
    if (ring_buffer_num_items(rx_ring()) < kFrameLength) {
        __WFI();
    }
    __enable_irq();
}

}  // namespace

extern "C" void uart_demo(void) {
    printf("uart demo: every 5 bytes received on UART0 are sent back\n");

    ring_buffer_init(rx_ring(), rx_storage, sizeof rx_storage);
    ring_buffer_init(&backlog, backlog_storage, sizeof backlog_storage);
    nw_uart_register_receive_cb(on_receive);
    nw_uart_enable_rx_it(UART0_IDX);
    NVIC_EnableIRQ(UART0_IRQn);

    uint8_t frame[kFrameLength];
    for (;;) {
        wait_for_frame();
        if (nw_uart_receive_data(UART0_IDX, frame) == kFrameLength) {
            nw_uart_send_data(UART0_IDX, frame, kFrameLength);
        }
    }
}
