/*
 * UART example: clocks, console on UART0, a start banner, then the demonstration routine.
 */
#include <stdio.h>

#include "app_bringup.h"
#include "uart_demo.h"

int main(void) {
    clock_init();
    app_uart_init();
    printf("__START__\n");
    uart_demo();
    for (;;) {
    }
}
