@ Many short blocks, each run only a few dozen times: ITERATIONS passes over BLOCKS two-instruction
@ blocks (an add and a branch to the next), then SYS_EXIT. Translation has little time to pay off.
    .syntax unified
    .cpu cortex-m0
    .thumb

    .equ STACK_TOP, 0x10010000
    .ifndef ITERATIONS
    .equ ITERATIONS, 64
    .endif
    .equ BLOCKS, 96000

    .include "prologue.inc"

    .thumb_func
    .global reset
reset:
    ldr r0, =ITERATIONS
    movs r1, #0
    b outer
    .ltorg
outer:
    .rept BLOCKS
    adds r1, #1
    b 1f
1:
    .endr
    subs r0, #1
    beq done
    ldr r2, =outer + 1
    bx r2
done:
    movs r0, #0x18               @ SYS_EXIT, ApplicationExit
    ldr r1, =0x20026
    bkpt 0xab
2:  b 2b                         @ hang (the common one is out of reach)
    .ltorg
