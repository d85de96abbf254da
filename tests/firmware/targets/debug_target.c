/*
 * Debugging target for nwsim's GDB server test: a loop with a function call to step into and
 * finish, a global to watch, and an exit through semihosting with status 7 when the loop worked
 * (1 otherwise). Built without optimisation so that every source line has its code.
 */
#include <stdint.h>

volatile uint32_t debug_counter;

static void semihosting_exit(uint32_t status) {
    /* SYS_EXIT_EXTENDED with ADP_Stopped_ApplicationExit and the status as subcode. */
    const uint32_t block[2] = {0x20026u, status};
    register uint32_t operation __asm__("r0") = 0x20u;
    register const uint32_t *parameter __asm__("r1") = block;
    __asm__ volatile("bkpt 0xab" : "+r"(operation) : "r"(parameter) : "memory");
}

uint32_t debug_add_two(uint32_t value) {
    uint32_t result = value + 1u;
    result += 1u;
    return result;
}

int main(void) {
    uint32_t total = 0;
    for (uint32_t i = 0; i < 3u; ++i) {
        total = debug_add_two(total);
        debug_counter = total;
    }
    semihosting_exit(total == 6u ? 7u : 1u);
    for (;;) {
    }
}
