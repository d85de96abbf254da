/*
 * Console hooks of the formatted output: every character goes to UART0 by polling its transmitter.
 * UART0 is set up by the application (nw_uart_init) before it prints; the hooks configure nothing.
 */
#include <stdio.h>

#include "nw4xxx.h"
#include "nw_reg_access.h"
#include "nw_reg_uart.h"
#include "system_norv.h"

namespace {

// UART0's line status and transmit holding registers, addressed directly: the RAM-resident code
// below must not read the instance table, which lives in flash.
constexpr uint32_t kConsoleTsr = NW_REG_UART_BASE_ADDR + UART_TSR_OFFSET;
constexpr uint32_t kConsoleThr = NW_REG_UART_BASE_ADDR + UART_THR_OFFSET;

}  // namespace

extern "C" {

struct nw_stdout_file __stdout = {0};
const uint8_t __DEBUG_OUT_PORT = 0;

__RAM_CODE int sendchar(int c) {
    while ((nw_read32(kConsoleTsr) & THRE_BIT) == 0U) {
    }
    nw_write32(kConsoleThr, (uint32_t)c);
    return 1;
}

__RAM_CODE int fputc(int ch, FILE *f) {
    (void)f;
    return sendchar(ch);
}

void _ttywrch(int ch) {
    sendchar(ch);
}

int ferror(FILE *f) {
    (void)f;
    return EOF;
}

void _sys_exit(int return_code) {
    (void)return_code;
    for (;;) {
    }
}

}  // extern "C"
