@ Vector table of the test programs (48 words, linked first at 0x11001000) and weak default handlers
@ that end the program with semihosting exit status 100 + the exception number.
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
