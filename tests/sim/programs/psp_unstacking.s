@ An exception return to thread mode whose frame on the process stack cannot be read (the SVC
@ handler moves PSP to unmapped memory): HardFault on the main stack, entered without a frame of its
@ own, with the EXC_RETURN that failed and PSP still where the frame is. HardFault prints EXC_RETURN,
@ IPSR, PSP and MSP, then returns to thread code through a frame it writes at GOOD_PSP.
    .include "program.inc"

    .equ BAD_PSP, 0x20000100
    .equ GOOD_PSP, 0x10008000

    .thumb_func
    .global reset
reset:
    ldr r0, =GOOD_PSP
    msr psp, r0
    movs r0, #2                  @ CONTROL.SPSEL: thread mode on the process stack
    msr control, r0
    isb
    svc #1
resume:
    print text_done
    exit_with 0

    .thumb_func
    .global svc_handler
svc_handler:
    ldr r0, =BAD_PSP
    msr psp, r0
    bx lr

    .thumb_func
    .global hardfault_handler
hardfault_handler:
    mrs r3, msp
    push {r3, lr}
    ldr r2, [sp, #4]
    show text_lr, r2
    mrs r2, ipsr
    show text_ipsr, r2
    mrs r2, psp
    show text_psp, r2
    show text_msp, r3
    print text_newline
    ldr r0, =GOOD_PSP - 32       @ a frame returning to resume in thread mode
    ldr r1, =resume
    str r1, [r0, #24]
    ldr r1, =0x01000000          @ xPSR: Thumb
    str r1, [r0, #28]
    msr psp, r0
    pop {r3, pc}
    .ltorg

text_lr:
    .asciz "hardfault lr "
text_ipsr:
    .asciz " ipsr "
text_psp:
    .asciz " psp "
text_msp:
    .asciz " msp "
text_newline:
    .asciz "\n"
text_done:
    .asciz "done\n"
