/**
 * @file
 * Core exception handlers of every nw40xx image: each prints its own name on the console and
 * halts; a hard fault prints the registers the core stacked when it was taken, then halts. They
 * replace the silent weak loops of the start-up object. Output goes through printf to UART0, so it
 * shows only once the console UART is set up.
 */
#ifndef SYSTEM_IT_NORV_H_
#define SYSTEM_IT_NORV_H_

#ifdef __cplusplus
extern "C" {
#endif

/** Non-maskable interrupt: prints its name and halts. */
__attribute__((noreturn)) void NMI_Handler(void);
/** Prints its name and halts. Not in the vector table: the start-up object's own hard-fault entry
 * holds that slot and hands the exception frame to HardFault_Handler_c. */
__attribute__((noreturn)) void HardFault_Handler(void);
/** Core exception handler: prints its own name on the console and halts. @{ */
__attribute__((noreturn)) void MemManage_Handler(void);
__attribute__((noreturn)) void BusFault_Handler(void);
__attribute__((noreturn)) void UsageFault_Handler(void);
__attribute__((noreturn)) void SVC_Handler(void);
__attribute__((noreturn)) void DebugMon_Handler(void);
__attribute__((noreturn)) void PendSV_Handler(void);
/** @} */

/** Prints the exception frame at HardFault_args (R0, R1, R2, R3, R12, LR, PC, xPSR) and the live
 * SCB->SHCSR, then halts. */
__attribute__((noreturn)) void HardFault_Handler_c(unsigned int *HardFault_args);

#ifdef __cplusplus
}
#endif

#endif /* SYSTEM_IT_NORV_H_ */
