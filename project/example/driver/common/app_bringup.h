/*
 * Bring-up shared by the example applications: clocks and SysTick, then the console on UART0
 * (115200 baud, 8 data bits, 1 stop bit, no parity, no flow control, TX on pin 18, RX on pin 19).
 */
#ifndef APP_BRINGUP_H_
#define APP_BRINGUP_H_

#ifdef __cplusplus
extern "C" {
#endif

/* 32 MHz crystal and 32 kHz RC clock; SysTick counting a 10 ms period with its interrupt off. */
void clock_init(void);

/* Pins 18 and 19 to UART0, then UART0 set up for the console. */
void app_uart_init(void);

#ifdef __cplusplus
}
#endif

#endif /* APP_BRINGUP_H_ */
