@ Register-polling loop for the speed benchmark: ITERATIONS passes of a driver's polled wait (read a
@ peripheral's input register through the bus, test a bit that never comes, count down), then
@ SYS_EXIT. Each pass is 5 instructions with one peripheral read. On the virtual chip it reads the
@ GPIO input level (GPIO_EXT_PORT[0]); with QEMU_MICROBIT, the micro:bit's GPIO IN register, so both
@ time the same loop with one peripheral access per pass.
    .syntax unified
    .cpu cortex-m0
    .thumb

    .ifdef QEMU_MICROBIT
    .equ STACK_TOP, 0x20004000
    .equ STATUS, 0x50000510
    .else
    .equ STACK_TOP, 0x10010000
    .equ STATUS, 0x40001040
    .endif
    .ifndef ITERATIONS
    .equ ITERATIONS, 5000000
    .endif

    .include "prologue.inc"

    .thumb_func
    .global reset
reset:
    ldr r0, =ITERATIONS
    ldr r4, =STATUS
    ldr r5, =0x80000000          @ a pin no bench drives
    movs r1, #0
poll:
    ldr r3, [r4]
    tst r3, r5
    bne done
    subs r0, #1
    bne poll
done:
    movs r0, #0x18               @ SYS_EXIT, ApplicationExit
    ldr r1, =0x20026
    bkpt 0xab
    b hang
    .ltorg
