@ WFI with PRIMASK set: a pending SysTick interrupt wakes the core without being taken; the handler
@ runs once interrupts are unmasked. Log at 0x10000100: handler count after WFI, ICSR after WFI,
@ handler count after CPSIE.
    .include "program.inc"
    .equ COUNT, 0x10000000

    .thumb_func
    .global reset
reset:
    ldr r7, =0x10000100
    cpsid i
    ldr r0, =SYST_CSR
    movs r1, #100
    str r1, [r0, #4]             @ LOAD
    movs r1, #0
    str r1, [r0, #8]             @ VAL
    movs r1, #7
    str r1, [r0]                 @ CTRL: enable, interrupt, core clock
    wfi
    ldr r0, =COUNT
    ldr r1, [r0]
    str r1, [r7]
    ldr r0, =ICSR
    ldr r1, [r0]
    str r1, [r7, #4]
    cpsie i
    ldr r0, =COUNT
    ldr r1, [r0]
    str r1, [r7, #8]
    ldr r0, =SYST_CSR
    movs r1, #0
    str r1, [r0]
    exit_with 0

    .thumb_func
    .global systick_handler
systick_handler:
    ldr r0, =COUNT
    ldr r1, [r0]
    adds r1, #1
    str r1, [r0]
    bx lr
    .ltorg
