@ A device interrupt wakes the core from WFI: IRQ 5 is enabled, the core sleeps, and the handler
@ logs IPSR at 0x10000100 when the line (raised by the test as a peripheral would) pends it.
    .include "program.inc"

    .thumb_func
    .global reset
reset:
    ldr r0, =NVIC_ISER
    movs r1, #(1 << 5)
    str r1, [r0]
    wfi
    exit_with 0

    .thumb_func
    .global irq_handler
irq_handler:
    ldr r0, =0x10000100
    mrs r1, ipsr
    str r1, [r0]
    ldr r1, [r0, #4]
    adds r1, #1
    str r1, [r0, #4]
    bx lr
    .ltorg
