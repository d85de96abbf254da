/*
 * __main: the runtime start-up that Reset_Handler branches to once SystemInit has run.
 *
 *  1. copies the RAM-resident code (section ram_code) from its load address in flash to RAM;
 *  2. copies the initial values of .data the same way;
 *  3. zeroes .bss;
 *  4. calls __user_initial_stackheap and moves the stack pointer to the stack base it returns
 *     (heap base and limit are noted but unused: the kit has no heap);
 *  5. calls main, and hands its return value to _sys_exit should it ever return.
 *
 * The region symbols come from the image's linker script; every region is word aligned and a
 * whole number of words long. Nothing here touches the stack before step 4.
 */
    .syntax unified
    .cpu cortex-m0
    .thumb

    .section .text.__main, "ax", %progbits
    .align 1
    .global __main
    .type __main, %function
    .thumb_func
__main:
    ldr r0, =__ram_code_load
    ldr r1, =__ram_code_start
    ldr r2, =__ram_code_end
    bl copy_words
    ldr r0, =__data_load
    ldr r1, =__data_start
    ldr r2, =__data_end
    bl copy_words

    ldr r1, =__bss_start
    ldr r2, =__bss_end
    movs r0, #0
    b 2f
1:
    stmia r1!, {r0}
2:
    cmp r1, r2
    blo 1b

    bl __user_initial_stackheap
    mov sp, r1
    bl main
    bl _sys_exit
    b .
    .pool
    .size __main, . - __main

/* Copies the words from r0 to [r1, r2); uses r3. */
    .section .text.__main.copy_words, "ax", %progbits
    .align 1
    .type copy_words, %function
    .thumb_func
copy_words:
    b 2f
1:
    ldmia r0!, {r3}
    stmia r1!, {r3}
2:
    cmp r1, r2
    blo 1b
    bx lr
    .size copy_words, . - copy_words

    .end
