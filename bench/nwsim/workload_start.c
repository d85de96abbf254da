// Start-up of the benchmark workload: the vector table, .data copied from flash, .bss cleared, then
// main(). The linker script (workload.ld) places flash and RAM for the machine it is built for.
#include <stdint.h>

extern uint32_t __data_load[], __data_start[], __data_end[], __bss_start[], __bss_end[];
extern uint32_t __stack_top[];
int main(void);

static void __attribute__((noreturn)) reset(void) {
    for (uint32_t *from = __data_load, *to = __data_start; to < __data_end;) {
        *to++ = *from++;
    }
    for (uint32_t *to = __bss_start; to < __bss_end;) {
        *to++ = 0;
    }
    main();
    for (;;) {
    }
}

static void hang(void) {
    for (;;) {
    }
}

__attribute__((section(".vectors"), used)) static void (*const vectors[48])(void) = {
    (void (*)(void))__stack_top, reset, [2 ... 47] = hang};
