@ Vector table of the test programs (48 words, linked first at 0x11001000), weak default handlers
@ that end the program with semihosting exit status 100 + the exception number, and print_hex.
    .include "program.inc"

    .section .vectors, "a"
    .word __stack_top
    .word reset
    .word nmi_handler
    .word hardfault_handler
    .word 0, 0, 0, 0, 0, 0, 0
    .word svc_handler
    .word 0, 0
    .word pendsv_handler
    .word systick_handler
    .rept 32
    .word irq_handler
    .endr

    .text
    .thumb_func
unexpected_exception:              @ exits with 100 + the exception number
    mrs r2, ipsr
    adds r2, #100
    ldr r1, =APPLICATION_EXIT
    push {r1, r2}
    mov r1, sp
    movs r0, #SYS_EXIT_EXTENDED
    bkpt 0xab
    .ltorg

    .weak nmi_handler, hardfault_handler, svc_handler, pendsv_handler, systick_handler, irq_handler
    .thumb_set nmi_handler, unexpected_exception
    .thumb_set hardfault_handler, unexpected_exception
    .thumb_set svc_handler, unexpected_exception
    .thumb_set pendsv_handler, unexpected_exception
    .thumb_set systick_handler, unexpected_exception
    .thumb_set irq_handler, unexpected_exception

    .thumb_func
    .global print_hex
print_hex:                         @ r0 as 8 hex digits through SYS_WRITEC; keeps r2-r7
    push {r4, r5, lr}
    sub sp, #8
    mov r4, r0
    movs r5, #8
1:  lsrs r0, r4, #28
    lsls r4, r4, #4
    adds r0, #'0'
    cmp r0, #'9'
    bls 2f
    adds r0, #('a' - '9' - 1)
2:  mov r1, sp
    strb r0, [r1]
    movs r0, #SYS_WRITEC
    bkpt 0xab
    subs r5, #1
    bne 1b
    add sp, #8
    pop {r4, r5, pc}
