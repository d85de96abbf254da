/*
 * UART1 at 9600 baud on pins 20 (transmit) and 21 (receive), with a terminal on those pins, while
 * UART0 stays the console: the application's receive callback fills UART1's ring buffer from the
 * interrupt, two 5-byte frames come out of nw_uart_receive_data in order and are sent back, the
 * line and clock registers hold what the record asked for, and 20 bytes take the time 9600 baud
 * gives, timed by SysTick. The verdict goes out on UART1 too, for the terminal.
 */
#include <stdint.h>
#include <stdio.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_systick.h"
#include "nw_drv_uart.h"
#include "nw_reg_cpr.h"
#include "nw_reg_uart.h"
#include "ringbuffer.h"

namespace {

volatile uint32_t g_ms;
volatile uint32_t g_bytes;
uint8_t g_storage[32];

void on_byte(uint8_t *data, uint16_t len) {
    for (uint16_t i = 0; i < len; ++i) {
        ring_buffer_queue(&uart_rxbuffer[UART1_IDX], data[i]);
        g_bytes = g_bytes + 1;
    }
}

void wait_ms(uint32_t ms) {
    const uint32_t end = g_ms + ms;
    while (static_cast<int32_t>(g_ms - end) < 0) {
        __WFI();
    }
}

void send_text(const char *text) {
    uint16_t n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    nw_uart_send_data(UART1_IDX, reinterpret_cast<uint8_t *>(const_cast<char *>(text)), n);
}

}  // namespace

extern "C" void systick_callback(void) {
    g_ms = g_ms + 1;
}

int main(void) {
    clock_init();
    app_uart_init();
    GPIO_InitCfg_t tx = {20, GPIO_Mux0, UART1_TX, GPIO_DIR_OUTPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&tx);
    GPIO_InitCfg_t rx = {21, GPIO_Mux0, UART1_RX, GPIO_DIR_INPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&rx);
    UART_InitCfg_t cfg = {};
    cfg.BaudRate = UART_BAUDRATE_9600;
    cfg.WordLength = UART_DATA_8_BITS;
    cfg.StopBits = UART_STOP_1_BITS;
    cfg.Parity = UART_PARITY_DISABLE;
    cfg.HardwareFlowControl = UART_HWFC_DISABLE;
    nw_uart_init(UART1_IDX, &cfg);
    acceptance_check(cpr_uart1_clk_ctl_get() == 0x00480271U, "UART1 clock word",
                     cpr_uart1_clk_ctl_get());
    acceptance_check(uart_tcr_get(UART1_IDX) == 0x03U, "UART1 line control",
                     uart_tcr_get(UART1_IDX));

    ring_buffer_init(&uart_rxbuffer[UART1_IDX], g_storage, sizeof g_storage);
    nw_uart_register_receive_cb(on_byte);
    nw_uart_enable_rx_it(UART1_IDX);
    NVIC_EnableIRQ(UART1_IRQn);
    SysTick_Config(nw_clock_hfclk_in_get() / 1000U);

    // The console keeps printing while UART1 receives.
    printf("uart1 waiting\n");
    uint8_t frames[2][5] = {};
    uint32_t got = 0;
    for (uint32_t waited = 0; got < 2 && waited < 100; ++waited) {
        wait_ms(1);
        got += nw_uart_receive_data(UART1_IDX, frames[got]) == 5U ? 1U : 0U;
    }
    acceptance_check(got == 2, "frames received", got);
    acceptance_check(g_bytes == 10, "bytes through the callback", g_bytes);

    wait_ms(1);
    const uint32_t start = g_ms;
    nw_uart_send_data(UART1_IDX, frames[1], 5);
    nw_uart_send_data(UART1_IDX, frames[0], 5);
    send_text("0123456789");
    while (uart_usr__busy__getf(UART1_IDX) != 0U) {
    }
    const uint32_t elapsed = g_ms - start;
    acceptance_check(elapsed >= 19 && elapsed <= 23, "ms for 20 bytes at 9600 baud", elapsed);

    send_text(acceptance_failures() == 0 ? " uart1: ok\n" : " uart1: failed\n");
    acceptance_end("uart_rx_interrupts");
}
