#include "app_bringup.h"

#include "nw40xx.h"
#include "nw_drv_clock.h"
#include "nw_drv_gpio.h"
#include "nw_drv_uart.h"

extern "C" {

void clock_init(void) {
    CLOCK_InitCfg_t clock_cfg;
    clock_cfg.hfclk_src = CLOCK_HFCLK_SRC_XTAL;
    clock_cfg.hfclk_in = CLOCK_HFCLK_IN_32M;
    clock_cfg.lfclk_src = CLOCK_LFCLK_SRC_RC;
    clock_cfg.lfclk_in =
        clock_cfg.lfclk_src == CLOCK_LFCLK_SRC_RC ? CLOCK_LFCLK_IN_32K : CLOCK_LFCLK_IN_32768;
    nw_clock_init_cfg(&clock_cfg);

    // A 10 ms SysTick period at the lowest priority, then the tick interrupt off again: the
    // counter keeps running for those who read it; the delay routines program it themselves.
    if (SysTick_Config(nw_clock_hfclk_in_get() / 100U) == 0U) {
        SysTick->CTRL &= ~SysTick_CTRL_TICKINT_Msk;
    }
}

void app_uart_init(void) {
    GPIO_InitCfg_t gpio_cfg = {};

    gpio_cfg.Pin = 18;
    gpio_cfg.Mux = GPIO_Mux0;
    gpio_cfg.FunSel = UART0_TX;
    gpio_cfg.Dir = GPIO_DIR_OUTPUT;
    gpio_cfg.Pull = GPIO_PULLUP;
    gpio_cfg.Int = NOT_INT;
    nw_gpio_init(&gpio_cfg);

    gpio_cfg.Pin = 19;
    gpio_cfg.Mux = GPIO_Mux0;
    gpio_cfg.FunSel = UART0_RX;
    gpio_cfg.Dir = GPIO_DIR_INPUT;
    gpio_cfg.Pull = GPIO_PULLUP;
    gpio_cfg.Int = NOT_INT;
    nw_gpio_init(&gpio_cfg);

    UART_InitCfg_t uart_cfg;
    uart_cfg.BaudRate = UART_BAUDRATE_115200;
    uart_cfg.WordLength = UART_DATA_8_BITS;
    uart_cfg.StopBits = UART_STOP_1_BITS;
    uart_cfg.Parity = 0;
    uart_cfg.HardwareFlowControl = UART_HWFC_DISABLE;
    nw_uart_init(UART0_IDX, &uart_cfg);
}

}  // extern "C"
