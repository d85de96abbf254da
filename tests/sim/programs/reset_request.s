@ System reset request: the first boot marks RAM and writes AIRCR with SYSRESETREQ; the chip resets
@ and boots again with RAM kept, and the second boot exits with the count of boots it found.
    .include "program.inc"
    .equ AIRCR, 0xE000ED0C
    .equ BOOTS, 0x10000200

    .thumb_func
    .global reset
reset:
    ldr r0, =BOOTS
    ldr r1, [r0]
    adds r1, #1
    str r1, [r0]
    cmp r1, #2
    beq 1f
    ldr r0, =AIRCR
    ldr r1, =0x05FA0004
    str r1, [r0]
    b .
1:  exit_with 2
    .ltorg
