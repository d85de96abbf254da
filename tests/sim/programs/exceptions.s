@ Exception entry and return. Handlers append to a log in RAM at 0x10000100 (cursor in r7), which
@ the test reads after the program exits:
@   SVC:     IPSR, LR, then 0xB after pending PendSV (lower priority, so not taken yet)
@   PendSV:  IPSR, LR (taken when SVC returns, before thread code runs)
@   thread:  0xA
@   fault on the process stack (PSP 8-byte misaligned by 4, load from an unmapped address):
@   HardFault: frame pointer chosen by EXC_RETURN bit 2, LR, IPSR, stacked PC, stacked xPSR,
@              address of the faulting instruction
    .include "program.inc"

    .thumb_func
    .global reset
reset:
    ldr r7, =0x10000100
    ldr r0, =SHPR3
    ldr r1, =0x00C00000          @ PendSV priority 3, below SVCall (0)
    str r1, [r0]
    svc #1
    movs r0, #0xA
    str r0, [r7]
    adds r7, #4
    ldr r0, =0x10008004          @ process stack, not 8-byte aligned
    msr psp, r0
    movs r0, #2                  @ CONTROL.SPSEL: thread mode uses the process stack
    msr control, r0
    isb
    ldr r1, =0x20000000          @ nothing is mapped there
fault_site:
    ldr r0, [r1]
    b .

    .thumb_func
    .global svc_handler
svc_handler:
    mrs r0, ipsr
    str r0, [r7]
    mov r0, lr
    str r0, [r7, #4]
    adds r7, #8
    ldr r0, =ICSR
    ldr r1, =0x10000000          @ PENDSVSET
    str r1, [r0]
    movs r0, #0xB
    str r0, [r7]
    adds r7, #4
    bx lr

    .thumb_func
    .global pendsv_handler
pendsv_handler:
    mrs r0, ipsr
    str r0, [r7]
    mov r0, lr
    str r0, [r7, #4]
    adds r7, #8
    bx lr

    .thumb_func
    .global hardfault_handler
hardfault_handler:                @ as the kit's hard-fault entry: PSP if LR bit 2 is set
    movs r0, #4
    mov r1, lr
    tst r0, r1
    beq 1f
    mrs r0, psp
    b 2f
1:  mrs r0, msp
2:  str r0, [r7]
    mov r1, lr
    str r1, [r7, #4]
    mrs r1, ipsr
    str r1, [r7, #8]
    ldr r1, [r0, #24]
    str r1, [r7, #12]
    ldr r1, [r0, #28]
    str r1, [r7, #16]
    ldr r1, =fault_site
    str r1, [r7, #20]
    adds r7, #24
    exit_with 0
    .ltorg
