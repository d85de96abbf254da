/*
 * Check reporting of the acceptance applications: failures on the console, the verdict as the
 * semihosting exit status so that the run's status tells the test runner.
 */
#include "acceptance.h"

#include <stdio.h>

#include "nw_reg_uart.h"

namespace {

uint32_t g_failures;

void semihosting_exit(uint32_t status) {
    // SYS_EXIT_EXTENDED with ADP_Stopped_ApplicationExit and the status as subcode.
    const uint32_t block[2] = {0x20026U, status};
    register uint32_t operation __asm__("r0") = 0x20U;
    register const uint32_t *parameter __asm__("r1") = block;
    __asm__ volatile("bkpt 0xab" : "+r"(operation) : "r"(parameter) : "memory");
}

}  // namespace

extern "C" {

void acceptance_check(int ok, const char *what, uint32_t seen) {
    if (!ok) {
        g_failures = g_failures + 1;
        printf("FAIL %s (seen %lu)\n", what, static_cast<unsigned long>(seen));
    }
}

uint32_t acceptance_failures(void) {
    return g_failures;
}

void acceptance_end(const char *name) {
    if (g_failures == 0) {
        printf("%s: ok\n", name);
    } else {
        printf("%s: %lu checks failed\n", name, static_cast<unsigned long>(g_failures));
    }
    // The verdict leaves the console's shifter before the run ends.
    for (uint32_t polls = 0; polls < 100000U && uart_usr__busy__getf(0) != 0U; ++polls) {
    }
    semihosting_exit(g_failures == 0 ? 0U : 1U);
    for (;;) {
    }
}

}  // extern "C"
