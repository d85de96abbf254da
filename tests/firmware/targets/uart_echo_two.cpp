/*
 * Two serial lines at once: UART0 on pins 18 (transmit) and 19 (receive) as the console, UART1 on
 * pins 20 and 21, both at 115200 baud 8N1. Each prints a banner naming itself, then every byte it
 * receives is sent back on the same UART from its receive interrupt; the core sleeps in between.
 */
#include <stdint.h>
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_gpio.h"
#include "nw_drv_uart.h"
#include "nw_reg_uart.h"

namespace {

void send_text(uint8_t uart, const char *text) {
    uint16_t n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    nw_uart_send_data(uart, reinterpret_cast<uint8_t *>(const_cast<char *>(text)), n);
}

}  // namespace

// Replaces the driver's weak handler: it knows which UART interrupted, so each echoes its own.
extern "C" void uart_user_handler(uint8_t reg_idx) {
    (void)uart_iir__iid__getf(reg_idx);
    while (uart_tsr__dr__getf(reg_idx) != 0U) {
        nw_uart_send_byte(reg_idx, static_cast<uint8_t>(uart_rbr_get(reg_idx) & 0xFFU));
    }
}

int main(void) {
    clock_init();
    app_uart_init();
    GPIO_InitCfg_t tx = {20, GPIO_Mux0, UART1_TX, GPIO_DIR_OUTPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&tx);
    GPIO_InitCfg_t rx = {21, GPIO_Mux0, UART1_RX, GPIO_DIR_INPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&rx);
    UART_InitCfg_t cfg = {};
    cfg.BaudRate = UART_BAUDRATE_115200;
    cfg.WordLength = UART_DATA_8_BITS;
    cfg.StopBits = UART_STOP_1_BITS;
    cfg.Parity = UART_PARITY_DISABLE;
    cfg.HardwareFlowControl = UART_HWFC_DISABLE;
    nw_uart_init(UART1_IDX, &cfg);

    printf("uart0 echo\n");
    send_text(UART1_IDX, "uart1 echo\n");
    nw_uart_enable_rx_it(UART0_IDX);
    nw_uart_enable_rx_it(UART1_IDX);
    NVIC_EnableIRQ(UART0_IRQn);
    NVIC_EnableIRQ(UART1_IRQn);
    for (;;) {
        __WFI();
    }
}
