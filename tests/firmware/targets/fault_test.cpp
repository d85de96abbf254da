/*
 * Fault-test image: brings the console up like the examples, then takes one core exception, chosen
 * when the image is built (FAULT_TEST_CASE):
 *   1  hard fault in thread mode on the main stack
 *   2  hard fault in thread mode on the process stack
 *   3  SVC
 *   4  PendSV
 * The hard faults come from an undefined instruction at fault_test_udf, reached with recognisable
 * values in every register the core stacks: R0-R3 = c0de0000-c0de0003, R12 = c0de000c,
 * LR = c0de000e, flags Z and C set (xPSR 61000000).
 */
#include <stdint.h>

#include "app_bringup.h"
#include "nw40xx.h"

extern "C" [[noreturn]] void fault_test_trap(void);

__asm__(
    "   .section .text.fault_test_trap, \"ax\", %progbits\n"
    "   .global fault_test_trap\n"
    "   .global fault_test_udf\n"
    "   .type fault_test_trap, %function\n"
    "   .thumb_func\n"
    "fault_test_trap:\n"
    "   ldr r4, =0xc0de000c\n"
    "   mov r12, r4\n"
    "   ldr r4, =0xc0de000e\n"
    "   mov lr, r4\n"
    "   ldr r0, =0xc0de0000\n"
    "   ldr r1, =0xc0de0001\n"
    "   ldr r2, =0xc0de0002\n"
    "   ldr r3, =0xc0de0003\n"
    "   cmp r0, r0\n"
    "fault_test_udf:\n"
    "   udf #0\n"
    "   .pool\n"
    "   .size fault_test_trap, . - fault_test_trap\n");

int main(void) {
    clock_init();
    app_uart_init();
#if FAULT_TEST_CASE == 1
    fault_test_trap();
#elif FAULT_TEST_CASE == 2
    static uint32_t process_stack[64] __attribute__((aligned(8)));
    __set_PSP(reinterpret_cast<uint32_t>(process_stack + 64));
    __set_CONTROL(2U);  // thread mode uses the process stack
    fault_test_trap();
#elif FAULT_TEST_CASE == 3
    __asm__ volatile("svc #0");
#elif FAULT_TEST_CASE == 4
    SCB->ICSR = SCB_ICSR_PENDSVSET_Msk;
#else
#error "FAULT_TEST_CASE must be 1 to 4"
#endif
    for (;;) {
    }
}
