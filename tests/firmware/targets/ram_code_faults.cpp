/*
 * An image whose RAM-resident code breaks the rule it must keep: each ram_fault_* function reaches
 * flash in its own way. The RAM code check must name every one of them, and not ram_calls_ram.
 */
#include <stdint.h>

#include "nw40xx.h"

extern "C" {

__attribute__((noinline)) uint32_t flash_helper(uint32_t x) {
    return x * 3U + 1U;
}

__attribute__((noinline, long_call)) uint32_t flash_helper_far(uint32_t x) {
    return x ^ 0x55U;
}

__RAM_CODE __attribute__((noinline)) uint32_t ram_helper(uint32_t x) {
    return x + 7U;
}

// A plain call: out of reach from RAM, so the linker adds a veneer next to it.
__RAM_CODE __attribute__((noinline)) uint32_t ram_fault_call(uint32_t x) {
    return flash_helper(x) + 1U;
}

// Division on the Cortex-M0 is a call of a library helper, which lives in flash.
__RAM_CODE __attribute__((noinline)) uint32_t ram_fault_divide(uint32_t a, uint32_t b) {
    return a / b;
}

// A long call: the address of the flash function from the literal pool, then blx.
__RAM_CODE __attribute__((noinline)) uint32_t ram_fault_long_call(uint32_t x) {
    return flash_helper_far(x) + 2U;
}

// A constant table stays in flash: RAM code that reads it fails while the flash is off.
const uint32_t flash_table[4] = {3U, 1U, 4U, 1U};
__RAM_CODE __attribute__((noinline)) uint32_t ram_fault_table(uint32_t i) {
    return flash_table[i & 3U];
}

// Allowed: RAM code calling RAM code.
__RAM_CODE __attribute__((noinline)) uint32_t ram_calls_ram(uint32_t x) {
    return ram_helper(x) + 3U;
}

}  // extern "C"

int main(void) {
    volatile uint32_t v = 7U;
    v = ram_fault_call(v) + ram_fault_divide(v, 3U) + ram_fault_long_call(v) + ram_calls_ram(v) +
        ram_fault_table(v);
    for (;;) {
    }
}
