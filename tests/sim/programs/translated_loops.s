@ Loops for the translated-code tests, each run often enough to be translated. Results go to a log
@ in RAM at 0x10000100 (cursor r7), which the test compares between an interpreting and a
@ translating core; the program ends in HardFault (exit status 103) from an unaligned load in a
@ loop that has run aligned until then.
    .include "program.inc"

    .equ LOG, 0x10000100
    .equ BUFFER, 0x10000400
    .equ RAMCODE, 0x10002000
    .equ SYST_CVR, 0xE000E018

    .thumb_func
    .global reset
reset:
    ldr r7, =LOG

@ Arithmetic, logic and shifts, with the carry folded into the sum.
    movs r0, #0
    ldr r1, =0x12345678
    movs r2, #100
    movs r6, #0
arith:
    adds r1, r1, r2
    adcs r0, r1
    lsls r3, r1, #5
    eors r3, r1
    lsrs r4, r3, #3
    sbcs r0, r4
    asrs r4, r3, #7
    rsbs r5, r4, #0
    orrs r5, r3
    bics r5, r2
    adcs r0, r5
    mvns r4, r4
    muls r4, r1
    cmn r4, r3
    adcs r0, r6
    rev r5, r0
    sxtb r4, r5
    uxth r3, r5
    adds r0, r0, r4
    subs r0, r0, r3
    sxth r4, r1
    uxtb r3, r1
    ands r4, r3
    adds r0, r0, r4
    lsrs r4, r1, #32
    adcs r0, r4
    asrs r5, r0, #32
    adcs r0, r5
    mov r8, r0
    add r8, r1
    mov r4, r8
    cmp r4, r8
    subs r2, #1
    bne arith
    str r0, [r7]
    str r1, [r7, #4]
    adds r7, #8

@ Every condition after a compare whose operands sweep through signed overflow.
    movs r0, #0
    movs r2, #64
    ldr r5, =0x70000000
    movs r6, #3
conds:
    lsls r4, r2, #26
    cmp r4, r5
    beq 1f
    adds r0, #1
1:  cmp r4, r5
    bne 1f
    adds r0, #2
1:  cmp r4, r5
    bcs 1f
    adds r0, #3
1:  cmp r4, r5
    bcc 1f
    adds r0, #4
1:  cmp r4, r5
    bmi 1f
    adds r0, #5
1:  cmp r4, r5
    bpl 1f
    adds r0, #6
1:  cmp r4, r5
    bvs 1f
    adds r0, #7
1:  cmp r4, r5
    bvc 1f
    adds r0, #8
1:  cmp r4, r5
    bhi 1f
    adds r0, #9
1:  cmp r4, r5
    bls 1f
    adds r0, #10
1:  cmp r4, r5
    bge 1f
    adds r0, #11
1:  cmp r4, r5
    blt 1f
    adds r0, #12
1:  cmp r4, r5
    bgt 1f
    adds r0, #13
1:  cmp r4, r5
    ble 1f
    adds r0, #14
1:  tst r4, r5
    bmi 1f
    adds r0, #15
1:  muls r0, r6
    subs r2, #1
    bne conds
    str r0, [r7]
    adds r7, #4

@ Loads of every size from a table in flash (and a literal), stores of every size to RAM, the
@ stack and SP-relative addressing.
    ldr r4, =table
    ldr r5, =BUFFER
    movs r2, #0
    movs r0, #0
    sub sp, #8
copy:
    ldrh r3, [r4, r2]
    strh r3, [r5, r2]
    ldrsh r1, [r4, r2]
    adds r0, r0, r1
    ldrsb r1, [r4, r2]
    adds r0, r0, r1
    ldrb r1, [r5, r2]
    eors r0, r1
    ldr r1, =0x9E3779B9
    adds r0, r0, r1
    str r0, [sp, #4]
    ldr r1, [sp, #4]
    add r3, sp, #4
    ldr r3, [r3]
    subs r1, r1, r3
    adds r0, r0, r1
    lsrs r1, r2, #1
    strb r0, [r5, r1]
    ldr r1, [r4, #8]
    str r1, [r5, #64]
    ldrb r3, [r4, #5]
    strb r3, [r5, #31]
    ldrh r3, [r5, #62]
    adds r0, r0, r3
    adds r2, #2
    cmp r2, #64
    bne copy
    add sp, #8
    str r0, [r7]
    ldr r1, [r5, #12]
    str r1, [r7, #4]
    adds r7, #8

@ A call in a loop, and a loop polling a system register.
    movs r0, #0
    movs r1, #40
calls:
    bl add_one
    subs r1, #1
    bne calls
    ldr r4, =SYST_CVR
    movs r1, #40
poll:
    ldr r3, [r4]
    adds r0, r0, r3
    adds r0, #1
    subs r1, #1
    bne poll
    str r0, [r7]
    adds r7, #4

@ Code in RAM changed by a store from elsewhere, and by itself while it loops.
    ldr r4, =ram_loop
    ldr r5, =RAMCODE
    movs r2, #0
copy_code:
    ldrh r3, [r4, r2]
    strh r3, [r5, r2]
    adds r2, #2
    cmp r2, #(ram_code_end - ram_loop)
    bne copy_code
    movs r0, #0
    movs r1, #50
    adds r5, #1
    blx r5                       @ r0 = 50
    str r0, [r7]
    subs r5, #1
    ldr r3, =0x3902              @ subs r1, #2, in the middle of the translated loop
    strh r3, [r5, #6]
    movs r0, #0
    movs r1, #50
    adds r5, #1
    blx r5                       @ r0 = 25
    str r0, [r7, #4]
    subs r5, #1
    movs r0, #0
    movs r1, #50
    movs r3, #(self_patching - ram_loop)
    adds r3, r3, r5
    adds r6, r3, #1
    blx r6                       @ r0 = 1 + (50 + 49 + ... + 2) = 1275
    str r0, [r7, #8]
    adds r7, #12

@ A word loop that runs aligned, then once more from a misaligned base: HardFault.
    ldr r4, =BUFFER
    movs r6, #0
again:
    movs r2, #0
aligned:
    ldr r3, [r4, r2]
    adds r0, r0, r3
    adds r2, #4
    cmp r2, #64
    bne aligned
    str r0, [r7]
    adds r6, #1
    adds r4, #2
    cmp r6, #2
    bne again
    exit_with 0                  @ not reached

    .thumb_func
add_one:
    adds r0, #1
    bx lr

    .align 2
ram_loop:
    adds r0, #1
    nop
    nop
    subs r1, #1
    bne ram_loop
    bx lr
self_patching:                   @ each pass rewrites its first instruction to adds r0, #r1
    adds r0, #1
    movs r2, #0x30
    lsls r2, r2, #8
    adds r2, r2, r1
    strh r2, [r3]
    subs r1, #1
    bne self_patching
    bx lr
    .align 2
ram_code_end:

    .ltorg
    .align 2
table:
    .byte 0x01, 0x82, 0x7F, 0x80, 0xFF, 0x00, 0x10, 0xF0, 0x33, 0xC4, 0x55, 0xA6, 0x77, 0x88, 0x99, 0xEA
    .byte 0x0B, 0x9C, 0x2D, 0xBE, 0x4F, 0xD0, 0x61, 0xE2, 0x73, 0xF4, 0x85, 0x06, 0x97, 0x18, 0xA9, 0x2A
    .byte 0x3B, 0xCC, 0x5D, 0xEE, 0x7F, 0x00, 0x81, 0x12, 0xA3, 0x34, 0xC5, 0x56, 0xE7, 0x78, 0x09, 0x9A
    .byte 0x2B, 0xBC, 0x4D, 0xDE, 0x6F, 0xF0, 0x81, 0x12, 0xA3, 0x34, 0xC5, 0x56, 0xE7, 0x78, 0x09, 0x9A
