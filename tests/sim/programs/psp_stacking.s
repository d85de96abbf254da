@ Exceptions taken from thread mode on a process stack that cannot hold a frame (PSP in unmapped
@ memory), the main stack fine: each is a HardFault on the main stack, entered without a frame of
@ its own, with EXC_RETURN 0xFFFFFFFD and PSP lowered by the frame. The exception that could not be
@ stacked stays pending and is taken once HardFault has returned to thread mode on a good process
@ stack. In turn: SVC, PendSV, SysTick arriving in a loop run often enough to be translated, and a
@ load fault in thread code, whose HardFault is entered all the same. HardFault prints EXC_RETURN,
@ IPSR, PSP and MSP, then returns to the address in r4 through a frame it writes at GOOD_PSP.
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
    ldr r2, =BAD_PSP

    ldr r4, =after_svc
    msr psp, r2
    svc #1
after_svc:
    ldr r4, =after_pendsv
    ldr r2, =BAD_PSP
    msr psp, r2
    ldr r0, =ICSR
    ldr r1, =0x10000000          @ PENDSVSET
    str r1, [r0]
    b .                          @ HardFault returns to after_pendsv
after_pendsv:
    ldr r4, =after_systick
    ldr r2, =BAD_PSP
    msr psp, r2
    ldr r0, =SYST_CSR
    ldr r1, =3000
    str r1, [r0, #4]             @ LOAD
    movs r1, #0
    str r1, [r0, #8]             @ VAL
    movs r1, #7
    str r1, [r0]                 @ CTRL: enable, interrupt, core clock
    movs r5, #0
spin:
    adds r5, #1
    b spin
after_systick:
    ldr r4, =after_load
    ldr r2, =BAD_PSP
    msr psp, r2
    ldr r1, =0x20000000          @ nothing is mapped there
    ldr r0, [r1]
after_load:
    print text_done
    exit_with 0

    .thumb_func
    .global svc_handler
svc_handler:
    print text_svc
    bx lr

    .thumb_func
    .global pendsv_handler
pendsv_handler:
    print text_pendsv
    bx lr

    .thumb_func
    .global systick_handler
systick_handler:
    ldr r0, =SYST_CSR
    movs r1, #0
    str r1, [r0]                 @ SysTick off
    ldr r0, =ICSR
    ldr r1, =0x02000000          @ PENDSTCLR: a tick since is not taken again
    str r1, [r0]
    print text_systick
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
    ldr r0, =GOOD_PSP - 32       @ a frame returning to r4 in thread mode
    movs r1, #0
    str r1, [r0, #0]
    str r1, [r0, #4]
    str r1, [r0, #8]
    str r1, [r0, #12]
    str r1, [r0, #16]
    str r1, [r0, #20]
    str r4, [r0, #24]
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
text_svc:
    .asciz "svc\n"
text_pendsv:
    .asciz "pendsv\n"
text_systick:
    .asciz "systick\n"
text_done:
    .asciz "done\n"
