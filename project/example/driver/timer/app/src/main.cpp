/*
 * Timer example: clocks, console on UART0, the RC 32 kHz oscillator calibrated in hardware (its
 * result is the first console line), then the demonstration routine.
 */
#include "app_bringup.h"
#include "nw_drv_calib.h"
#include "timer.h"

int main(void) {
    clock_init();
    app_uart_init();
    nw_rc32k_calib_by_hw();
    timer_demo();
    for (;;) {
    }
}
