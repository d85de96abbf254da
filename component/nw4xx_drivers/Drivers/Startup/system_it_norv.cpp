#include "system_it_norv.h"

#include <stdio.h>

#include "nw40xx.h"

namespace {

[[noreturn]] void halt() {
    for (;;) {
    }
}

[[noreturn]] void report(const char *name) {
    printf("%s\n", name);
    halt();
}

}  // namespace

extern "C" {

void NMI_Handler(void) {
    report(__func__);
}

void HardFault_Handler(void) {
    report(__func__);
}

void MemManage_Handler(void) {
    report(__func__);
}

void BusFault_Handler(void) {
    report(__func__);
}

void UsageFault_Handler(void) {
    report(__func__);
}

void SVC_Handler(void) {
    report(__func__);
}

void DebugMon_Handler(void) {
    report(__func__);
}

void PendSV_Handler(void) {
    report(__func__);
}

void HardFault_Handler_c(unsigned int *HardFault_args) {
    const unsigned int stack_r0 = HardFault_args[0];
    const unsigned int stack_r1 = HardFault_args[1];
    const unsigned int stack_r2 = HardFault_args[2];
    const unsigned int stack_r3 = HardFault_args[3];
    const unsigned int stack_r12 = HardFault_args[4];
    const unsigned int stack_lr = HardFault_args[5];
    const unsigned int stack_pc = HardFault_args[6];
    const unsigned int stack_psr = HardFault_args[7];

    printf("----%s----\n", __func__);
    printf("R0=%x\n", stack_r0);
    printf("R1=%x\n", stack_r1);
    printf("R2=%x\n", stack_r2);
    printf("R3=%x\n", stack_r3);
    printf("R12=%x\n", stack_r12);
    printf("LR[R14]=%x\n", stack_lr);
    printf("PC[R15]=%x\n", stack_pc);
    printf("PSR=%x\n", stack_psr);
    printf("SCB_SHCSR=%x\n", (unsigned int)SCB->SHCSR);
    printf("---------------------------\n");
    halt();
}

}  // extern "C"
