@ Blocks that run into each other, for the translated-code tests: calls and returns through
@ PUSH/POP {PC}, BX LR and BLX across blocks, LDM/STM, shifts by register amounts, every condition
@ branched on right after the instruction that set the flags, computed jumps, code in RAM whose
@ successor block is rewritten from outside and from inside the chained run, and SysTick
@ interrupts arriving inside chained runs. Results go to a log at 0x10000100 that the test compares
@ between an interpreting and a translating core; the program exits with status 0.
    .include "program.inc"

    .equ LOG, 0x10000100
    .equ BUFFER, 0x10000400
    .equ RAMCODE, 0x10002000
    .equ SYST_RVR, 0xE000E014
    .equ SYST_CVR, 0xE000E018

    @ check OP, COND: OP sets the flags, B<COND> right after it; r0 collects which way it went
    .macro check op, cond
    \op
    b\cond 1f
    adds r0, #1
1:  lsls r0, r0, #1
    .endm

    .thumb_func
    .global reset
reset:
    ldr r7, =LOG

@ Calls with stack frames, a leaf returning with BX LR, a call through BLX, copies with LDM/STM.
    movs r0, #0
    movs r1, #60
calls:
    bl frame
    subs r1, #1
    bne calls
    str r0, [r7]

@ Shifts by every amount from 0 to 40, with the carry folded in.
    movs r0, #0
    movs r2, #0
    ldr r4, =0xC0000006          @ bit 31 and bit 0 differ: the carry of a shift by 32 shows
shifts:
    movs r3, r4
    lsls r3, r2
    adcs r0, r3
    movs r3, r4
    lsrs r3, r2
    adcs r0, r3
    movs r3, r4
    asrs r3, r2
    adcs r0, r3
    movs r3, r4
    rors r3, r2
    adcs r0, r3
    lsls r5, r0, #1
    lsrs r5, r2
    adcs r0, r5
    adds r2, #1
    cmp r2, #41
    bne shifts
    str r0, [r7, #4]

@ Each condition right after an addition, a subtraction, a logical operation and ADCS/SBCS, on
@ operands that sweep through carries and overflows.
    movs r0, #0
    movs r2, #32
    ldr r6, =0x9E3779B9
conditions:
    lsls r4, r2, #27
    adds r5, r4, r6
    .irp cond, eq, ne, cs, cc, mi, pl, vs, vc, hi, ls, ge, lt, gt, le
    check "adds r3, r4, r5", \cond
    check "subs r3, r4, r5", \cond
    check "cmp r5, r4", \cond
    check "ands r3, r5", \cond
    check "adcs r3, r4", \cond
    check "sbcs r3, r5", \cond
    .endr
    subs r2, #1
    beq 2f
    b conditions                 @ out of a conditional branch's reach
2:  str r0, [r7, #8]

@ A computed jump through a table of code addresses (a switch), taken with MOV PC and ADD PC.
    movs r0, #0
    movs r2, #0
switch:
    movs r3, #3
    ands r3, r2
    lsls r3, r3, #2
    ldr r4, =cases
    ldr r4, [r4, r3]
    mov pc, r4
case0:
    adds r0, #3
    b next_case
case1:
    lsls r0, r0, #1
    b next_case
case2:
    movs r4, #4                  @ add pc lands on the adds r0, #5
    add pc, r4
    nop
    adds r0, #100
    adds r0, #100
    adds r0, #5
    b next_case
case3:
    eors r0, r2
next_case:
    adds r2, #1
    cmp r2, #80
    bne switch
    str r0, [r7, #12]

@ Code in RAM: block A runs into block B and B back into A. B's first instruction is rewritten from
@ here between runs (A, apart from B, stays translated and linked to B until B is dropped), then
@ by A itself on every pass while the two run chained.
    ldr r4, =ram_a
    ldr r5, =RAMCODE
    movs r2, #0
copy_code:
    ldrh r3, [r4, r2]
    strh r3, [r5, r2]
    adds r2, #2
    cmp r2, #(ram_code_end - ram_a)
    bne copy_code
    movs r0, #0
    movs r1, #50
    adds r6, r5, #1
    blx r6                       @ r0 = 50 * 3
    str r0, [r7, #16]
    ldr r3, =0x3005              @ adds r0, #5 in place of B's adds r0, #2
    strh r3, [r5, #(ram_b - ram_a)]
    movs r0, #0
    movs r1, #50
    blx r6                       @ r0 = 50 * 6
    str r0, [r7, #20]
    movs r0, #0
    movs r1, #50
    mov r6, r5
    adds r6, #(ram_patching_a - ram_a + 1)
    blx r6                       @ A rewrites B to adds r0, #r1 each pass
    str r0, [r7, #24]

@ SysTick every 211 cycles while calls run chained; the handler counts and sums the interrupted
@ addresses, so an interrupt taken one instruction off shows.
    movs r0, #0
    str r0, [r7, #28]
    str r0, [r7, #32]
    ldr r3, =SYST_RVR
    movs r2, #211
    str r2, [r3]
    ldr r3, =SYST_CVR
    str r0, [r3]
    ldr r3, =SYST_CSR
    movs r2, #7                  @ enabled, interrupting, on the core clock
    str r2, [r3]
    movs r1, #100
interrupted:
    bl frame
    subs r1, #1
    bne interrupted
    movs r2, #0
    str r2, [r3]
    str r0, [r7, #36]
    exit_with 0

@ A function with a frame: calls a leaf with BL and another through BLX, copies four words with
@ LDM/STM and returns with POP {PC}.
    .thumb_func
frame:
    push {r1-r7, lr}
    movs r4, #3
    mov r8, r4
    bl leaf
    ldr r6, =leaf_blx
    blx r6
    ldr r5, =BUFFER
    stm r5!, {r0, r1, r2, r4}
    subs r5, #16
    ldm r5!, {r1, r2, r3, r6}
    subs r5, #16
    adds r0, r0, r6
    ldm r5, {r2, r5}             @ the base loaded: no write-back
    adds r0, r0, r2
    adds r0, r0, r5
    pop {r1-r7, pc}

    .thumb_func
leaf:
    add r0, r8
    bx lr

    .thumb_func
leaf_blx:
    push {lr}
    adds r0, #7
    pop {pc}

    .thumb_func
    .global systick_handler
systick_handler:
    ldr r2, =LOG
    ldr r3, [r2, #28]
    adds r3, #1
    str r3, [r2, #28]
    ldr r3, [sp, #24]            @ the interrupted instruction
    ldr r1, [r2, #32]
    adds r1, r1, r3
    str r1, [r2, #32]
    movs r1, #3                  @ a loop, so that the return is translated too
1:  subs r1, #1
    bne 1b
    bx lr                        @ to an EXC_RETURN value
    .ltorg

    .align 2
ram_a:
    adds r0, #1
    b ram_b
    .rept 4                      @ apart: rewriting B drops B but not A
    nop
    .endr
ram_b:
    adds r0, #2
    subs r1, #1
    bne ram_a
    bx lr
ram_patching_a:                  @ rewrites ram_b_2's first instruction to adds r0, #r1
    movs r2, #0x30
    lsls r2, r2, #8
    adds r2, r2, r1
    strh r2, [r5, #(ram_b_2 - ram_a)]
    b ram_b_2
ram_b_2:
    adds r0, #2                  @ rewritten to adds r0, #r1 by the store before
    subs r1, #1
    bne ram_patching_a
    bx lr
    .align 2
ram_code_end:

    .align 2
cases:
    .word case0 + 1, case1 + 1, case2 + 1, case3 + 1
