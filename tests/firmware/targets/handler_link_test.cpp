/*
 * Handler-link image: uses two drivers only through their interrupt handlers. It names
 * nw_drv_systick and nw_drv_uart but calls no function of either object, so their handlers reach
 * the vector table only because the image links the kit libraries whole:
 *   - SysTick interrupts every millisecond, with no delay call: the driver's SysTick_Handler hands
 *     each tick to systick_callback below; after three ticks it prints "systick 3".
 *   - UART0 is opened through the register layer, not nw_uart_init, and this image replaces the
 *     driver's weak uart_user_handler: the driver's UART0_Handler calls it for each receive
 *     interrupt, and it prints "rx <byte>" for every byte received.
 * Without the handlers, the first tick or the first byte spins in the start-up's Default_Handler.
 */
#include <stdint.h>
#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_gpio.h"
#include "nw_drv_systick.h"
#include "nw_drv_uart.h"
#include "nw_reg_cpr.h"
#include "nw_reg_uart.h"

namespace {

volatile uint32_t g_ticks;

constexpr uint32_t kCoreClockHz = 32000000U;  // the chip's clock out of reset
constexpr uint32_t kTicksToCount = 3;

// Pins 18 and 19 to UART0 as the examples route them.
void route_console_pins(void) {
    GPIO_InitCfg_t pin = {18, GPIO_Mux0, UART0_TX, GPIO_DIR_OUTPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&pin);
    pin = {19, GPIO_Mux0, UART0_RX, GPIO_DIR_INPUT, GPIO_PULLUP, NOT_INT};
    nw_gpio_init(&pin);
}

// UART0 at 115200 baud 8N1 from the 32 MHz clock, FIFOs on, receive interrupt enabled, with the
// register accessors alone.
void open_uart0(void) {
    cpr_rstctl_subrst_sw__uart0_rstn__setf(1);
    cpr_ctlapbclken_grctl__uart0_pclk_en__setf(1);
    cpr_uart0_clk_grctl__uart0_clk_gr__setf(8);
    cpr_uart0_clk_grctl__uart0_clk_gr_upd__setf(1);
    // mul << 16 | div of the baud word; at 32 MHz the divider needs no scaling.
    cpr_uart0_clk_ctl_set(((UART_BAUDRATE_115200 >> 20) << 16) |
                          ((UART_BAUDRATE_115200 >> 4) & 0xFFFFU));
    uart_tcr__dlab__setf(UART0_IDX, 1);
    uart_dll_set(UART0_IDX, UART_BAUDRATE_115200 & 0xFU);
    uart_dlh_set(UART0_IDX, 0);
    uart_tcr__dlab__setf(UART0_IDX, 0);
    uart_tcr__cls__setf(UART0_IDX, UART_DATA_8_BITS);
    uart_fcr_pack(UART0_IDX, UART_FCR_RCVR_TRIGGER_FIFO_1_BYTE, UART_FCR_TX_EMPTY_TRIGGER_FIFO_2_1,
                  1, 1, 1);
    uart_ier__erdai__setf(UART0_IDX, 1);
}

}  // namespace

extern "C" {

void systick_callback(void) {
    g_ticks = g_ticks + 1U;
}

void uart_user_handler(uint8_t reg_idx) {
    (void)uart_iir__iid__getf(reg_idx);
    while (uart_tsr__dr__getf(reg_idx) != 0U) {
        printf("rx %c\n", static_cast<int>(uart_rbr_get(reg_idx) & 0xFFU));
    }
}

}  // extern "C"

int main(void) {
    route_console_pins();
    open_uart0();

    (void)SysTick_Config(kCoreClockHz / 1000U);
    while (g_ticks < kTicksToCount) {
        __WFI();
    }
    SysTick->CTRL = 0U;
    printf("systick %u\n", static_cast<unsigned>(g_ticks));

    NVIC_EnableIRQ(UART0_IRQn);
    for (;;) {
        __WFI();
    }
}
