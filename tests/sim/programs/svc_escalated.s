@ An SVC that cannot be taken is escalated to HardFault, which returns after it as SVCall would: 20
@ times from thread mode with PRIMASK set, in a loop run often enough to be translated, then once
@ from PendSV at SVCall's priority. HardFault counts its entries (r6) and, on the first and on the
@ one from PendSV, prints its EXC_RETURN, the stacked return address less the SVC's address (r4)
@ and the SVC number read from the half-word before the stacked return address.
    .include "program.inc"

    .thumb_func
    .global reset
reset:
    movs r6, #0
    ldr r4, =svc_in_loop
    movs r5, #20
    cpsid i
loop:
    subs r5, #1
svc_in_loop:
    svc #7
    cmp r5, #0
    bne loop
    cpsie i
    ldr r0, =ICSR
    ldr r1, =0x10000000          @ PENDSVSET; PendSV and SVCall both at priority 0
    str r1, [r0]
    isb
    show text_entries, r6
    print text_newline
    exit_with 0

    .thumb_func
    .global pendsv_handler
pendsv_handler:
    push {r4, lr}
    ldr r4, =svc_in_pendsv
svc_in_pendsv:
    svc #9
    pop {r4, pc}

    .thumb_func
    .global hardfault_handler
hardfault_handler:
    push {r7, lr}
    adds r6, #1
    ldr r7, [sp, #8 + 24]        @ stacked return address
    cmp r6, #1
    beq 1f
    ldr r0, [sp, #4]
    adds r0, #15                 @ EXC_RETURN 0xFFFFFFF1: from a handler
    bne 2f
1:  ldr r2, [sp, #4]
    show text_lr, r2
    subs r2, r7, r4
    show text_pc, r2
    subs r2, r7, #2
    ldrb r2, [r2]
    show text_svc, r2
    print text_newline
2:  pop {r7, pc}
    .ltorg

text_lr:
    .asciz "hardfault lr "
text_pc:
    .asciz " pc-svc "
text_svc:
    .asciz " svc# "
text_entries:
    .asciz "entries "
text_newline:
    .asciz "\n"
