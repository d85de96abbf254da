/*
 * Demonstration routine of the UART example: echoes every 5-byte frame received on UART0.
 */
#ifndef UART_DEMO_H_
#define UART_DEMO_H_

#ifdef __cplusplus
extern "C" {
#endif

/* Called once by main with the console ready; never returns. */
void uart_demo(void);

#ifdef __cplusplus
}
#endif

#endif /* UART_DEMO_H_ */
