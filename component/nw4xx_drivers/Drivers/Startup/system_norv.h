/**
 * @file
 * System object of every nw40xx image: the system initialisation called by Reset_Handler, the copy
 * of the vector table to RAM, and the console hooks of the formatted output (UART0, polled).
 */
#ifndef SYSTEM_NORV_H_
#define SYSTEM_NORV_H_

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Words of the vector table: 16 core exception slots and 32 device interrupts. */
#define VECTOR_NUM 48

/** The application's vector table in the execute-in-place window, and its copy at the start of RAM
 * through which exceptions are taken once the remap is on. @{ */
#define NW_XIP_VECTOR_TABLE_ADDR 0x11001000UL
#define NW_RAM_VECTOR_TABLE_ADDR 0x10000000UL
/** @} */

/** CPR_REMAP_CTRL value that maps the vectors to RAM: remap_base 0x10000 (0x10000000), remap 1. */
#define NW_REMAP_CTRL_RAM 0x10000001UL

/** Pulses the watchdog reset, then set_vector. Called by Reset_Handler before __main. */
void SystemInit(void);

/** Copies the 48 vector words from 0x11001000 to 0x10000000 with interrupts masked, enables the
 * remap, then unmasks interrupts unconditionally. */
void set_vector(void);

/** The console stream: the only stream there is. The formatted output hands it to fputc, which
 * ignores it. */
struct nw_stdout_file {
    int handle; /**< not used */
};
/** The console stream. */
extern struct nw_stdout_file __stdout;

/** The console UART instance: UART0. */
extern const uint8_t __DEBUG_OUT_PORT;

/* Console hooks. sendchar and fputc are placed in RAM (ram_code) and use nothing from flash, so
 * they work while the program flash cannot be read. sendchar is declared in nw4xxx.h; fputc and
 * ferror come with <stdio.h>. */
/** Writes one character to the console (sendchar). */
void _ttywrch(int ch);
/** End of the program: halts (loops for ever); the return code is not used. */
__attribute__((noreturn)) void _sys_exit(int return_code);

#ifdef __cplusplus
}
#endif

#endif /* SYSTEM_NORV_H_ */
