@ A loop in RAM that rewrites its own first instruction on every pass (adds r1, #n with n from the
@ counter), ITERATIONS passes of 8 instructions, then SYS_EXIT: code that must not be translated
@ again and again.
    .syntax unified
    .cpu cortex-m0
    .thumb

    .equ STACK_TOP, 0x10010000
    .equ RAMCODE, 0x10002000
    .ifndef ITERATIONS
    .equ ITERATIONS, 2000000
    .endif

    .include "prologue.inc"

    .thumb_func
    .global reset
reset:
    ldr r4, =patching
    ldr r5, =RAMCODE
    movs r2, #0
copy:
    ldrh r3, [r4, r2]
    strh r3, [r5, r2]
    adds r2, #2
    cmp r2, #(patching_end - patching)
    bne copy
    ldr r0, =ITERATIONS
    movs r1, #0
    adds r6, r5, #1
    blx r6
    movs r0, #0x18               @ SYS_EXIT, ApplicationExit
    ldr r1, =0x20026
    bkpt 0xab
    b hang

    .align 2
patching:
    adds r1, #1                  @ rewritten each pass
    movs r2, #0x31               @ adds r1, #imm8 is 0x31nn
    lsls r2, r2, #8
    uxtb r3, r0
    orrs r2, r3
    strh r2, [r5]
    subs r0, #1
    bne patching
    bx lr
    .align 2
patching_end:
    .ltorg
