@ Loops whose translated blocks reach the bus from inside, for the translated-code tests: reads of
@ the SysTick counter (the value shows the virtual time of each read), a store to NVIC_ISPR that
@ makes an interrupt pending, stores to SysTick that bring its next wrap into the running pass,
@ PRIMASK set and cleared with CPSID/CPSIE and MSR around pending interrupts (and read with MRS),
@ loads and stores to an unmapped address (bus errors, stepped over by the HardFault handler), and
@ a loop whose body is longer than a block. Results go to a log at 0x10000100 that the
@ test compares between an interpreting and a translating core; the program exits with status 0.
    .include "program.inc"

    .equ LOG, 0x10000100
    .equ SYST_RVR, 0xE000E014
    .equ SYST_CVR, 0xE000E018
    .equ UNMAPPED, 0x20000000

    @ log word 0: IRQ 0 taken, 1: the sum of its return addresses; 3 and 4 the same for SysTick,
    @ 5 and 6 for HardFault; 2, 7, 8 and 9: the loops' results

    .thumb_func
    .global reset
reset:
    ldr r7, =LOG
    ldr r3, =NVIC_ISER
    movs r2, #1                  @ IRQ 0 enabled
    str r2, [r3]

@ SysTick counting down from 97 on the core clock, without interrupts; each pass reads it.
    ldr r3, =SYST_RVR
    movs r2, #97
    str r2, [r3]
    ldr r4, =SYST_CVR
    str r2, [r4]
    ldr r3, =SYST_CSR
    movs r2, #5
    str r2, [r3]
    movs r0, #0
    movs r1, #60
read_time:
    ldr r3, [r4]
    muls r3, r1
    adds r0, r0, r3
    subs r1, #1
    bne read_time
    ldr r3, =SYST_CSR
    str r1, [r3]                 @ SysTick off
    str r0, [r7, #8]

@ IRQ 0 made pending by a store in the middle of a pass: taken before the next instruction.
    ldr r4, =NVIC_ISPR
    movs r5, #1
    movs r0, #0
    movs r1, #40
pend:
    adds r0, #1
    str r5, [r4]
    adds r0, #2
    adds r0, #3
    subs r1, #1
    bne pend

@ SysTick cleared and started with a reload of 5 on every pass: the wrap the stores schedule falls
@ due 6 cycles on, inside the pass. The handler stops SysTick again.
    ldr r3, =SYST_RVR
    movs r2, #5
    str r2, [r3]
    ldr r3, =SYST_CSR
    ldr r4, =SYST_CVR
    movs r2, #7                  @ enabled, interrupting, on the core clock
    movs r1, #40
tick_in_pass:
    str r1, [r4]
    str r2, [r3]
    adds r0, #1
    adds r0, #2
    adds r0, #3
    adds r0, #4
    adds r0, #5
    adds r0, #6
    adds r0, #7
    subs r1, #1
    bne tick_in_pass

@ PRIMASK around pending interrupts: CPSIE and MSR that clear it take IRQ 0 right after them;
@ CPSIE with nothing pending and CPSID go on. A store that pends an interrupt leaves the block
@ (masked or not), so the reads and unmaskings after it are in blocks of their own.
    ldr r4, =NVIC_ISPR
    movs r0, #0
    movs r1, #30
masked:
    cpsid i
    adds r0, #1
    cpsie i                      @ nothing pending
    cpsid i
    str r5, [r4]                 @ pending, masked
    b 1f
1:  mrs r3, primask
    adds r0, r0, r3
    cpsie i
    adds r0, #2
    movs r3, #1
    msr primask, r3
    str r5, [r4]
    b 2f
2:  mrs r3, primask
    lsls r3, r3, #4
    adds r0, r0, r3
    movs r3, #0
    msr primask, r3
    adds r0, #3
    subs r1, #1
    bne masked
    str r0, [r7, #28]

@ A straight run of 161 instructions in a loop: longer than a block, so it runs as two chained.
    movs r0, #0
    movs r2, #0
    movs r1, #30
long:
    .rept 40
    adds r0, r0, r1
    eors r0, r2
    lsls r2, r0, #3
    adds r2, #7
    .endr
    subs r1, #1
    beq 3f
    b long                       @ out of a conditional branch's reach
3:  str r0, [r7, #32]

@ Loads and stores to an unmapped address: bus errors inside the pass.
    ldr r4, =UNMAPPED
    movs r0, #0
    movs r1, #20
faulting:
    adds r0, #1
    ldr r3, [r4]
    adds r0, #2
    str r0, [r4, #4]
    adds r0, #3
    subs r1, #1
    bne faulting
    str r0, [r7, #36]
    exit_with 0

    .thumb_func
    .global irq_handler
irq_handler:
    movs r0, #0
    b count_exception

    .thumb_func
    .global systick_handler
systick_handler:
    ldr r3, =SYST_CSR
    movs r0, #0
    str r0, [r3]
    movs r0, #12
    b count_exception

    .thumb_func
    .global hardfault_handler
hardfault_handler:               @ steps over the faulting instruction
    ldr r3, [sp, #24]
    adds r3, #2
    str r3, [sp, #24]
    movs r0, #20
count_exception:                 @ log words r0 / 4 and r0 / 4 + 1: count, sum of return addresses
    ldr r2, =LOG
    adds r2, r2, r0
    ldr r3, [r2]
    adds r3, #1
    str r3, [r2]
    ldr r3, [sp, #24]
    ldr r1, [r2, #4]
    adds r1, r1, r3
    str r1, [r2, #4]
    bx lr
    .ltorg
