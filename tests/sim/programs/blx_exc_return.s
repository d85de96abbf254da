@ BLX with an EXC_RETURN value does not return from the exception (only BX and POP {pc} do): it
@ branches to 0xFFFFFFF8, which is execute-never, so HardFault is taken with that stacked return
@ address and the stacked LR the address after the BLX. HardFault prints its EXC_RETURN, the stacked
@ return address and the stacked LR less the BLX's address, then returns after the BLX.
    .include "program.inc"

    .thumb_func
    .global reset
reset:
    svc #1
    print text_done
    exit_with 0

    .thumb_func
    .global svc_handler
svc_handler:
    push {r4, lr}
    ldr r0, [sp, #4]             @ EXC_RETURN
blx_site:
    blx r0
    print text_back
    pop {r4, pc}

    .thumb_func
    .global hardfault_handler
hardfault_handler:
    mrs r3, msp                  @ the frame
    push {r3, lr}
    ldr r2, [sp, #4]
    show text_lr, r2
    ldr r2, [r3, #24]
    show text_pc, r2
    ldr r2, [r3, #20]
    ldr r0, =blx_site
    subs r2, r2, r0
    show text_stacked_lr, r2
    print text_newline
    ldr r0, [r3, #20]
    subs r0, #1
    str r0, [r3, #24]            @ go on after the BLX
    pop {r3, pc}
    .ltorg

text_lr:
    .asciz "hardfault lr "
text_pc:
    .asciz " pc "
text_stacked_lr:
    .asciz " lr-blx "
text_newline:
    .asciz "\n"
text_back:
    .asciz "back in svc\n"
text_done:
    .asciz "done\n"
