/*
 * A starting point: clocks and the console on UART0 (the examples' bring-up), a greeting, then
 * sleep until an interrupt. Add your code after the greeting and the kit's drivers in
 * CMakeLists.txt (LIBRARIES).
 */
#include <stdio.h>

#include "app_bringup.h"
#include "nw40xx.h"

int main(void) {
    clock_init();
    app_uart_init();
    printf("hello from my application\n");
    for (;;) {
        __WFI();
    }
}
