@ CPU-bound loop for the speed benchmark: ITERATIONS passes of an 8-instruction body (arithmetic,
@ a load and a store to RAM, a compare-and-branch), then SYS_EXIT. Built for the virtual chip
@ (linked at 0x11001000) and, with QEMU_MICROBIT, for qemu's micro:bit (flash at 0, RAM at
@ 0x20000000), so both run the same instructions.
    .syntax unified
    .cpu cortex-m0
    .thumb

    .ifdef QEMU_MICROBIT
    .equ STACK_TOP, 0x20004000
    .equ SCRATCH, 0x20000100
    .else
    .equ STACK_TOP, 0x10010000
    .equ SCRATCH, 0x10000100
    .endif
    .ifndef ITERATIONS
    .equ ITERATIONS, 50000000
    .endif

    .include "prologue.inc"

    .thumb_func
    .global reset
reset:
    ldr r0, =ITERATIONS
    ldr r4, =SCRATCH
    movs r1, #0
    movs r2, #1
loop:
    adds r1, r1, r0
    eors r2, r1
    lsls r3, r2, #3
    str r3, [r4]
    ldr r5, [r4]
    adds r2, r2, r5
    subs r0, #1
    bne loop
    movs r0, #0x18               @ SYS_EXIT, ApplicationExit
    ldr r1, =0x20026
    bkpt 0xab
    b hang
    .ltorg
