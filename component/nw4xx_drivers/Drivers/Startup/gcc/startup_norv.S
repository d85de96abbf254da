/*
 * Start-up object of every nw40xx image (GNU assembler, Cortex-M0).
 *
 *  - STACK: 4096 bytes for the main stack; __initial_sp is its top.
 *  - HEAP: 0 bytes: the kit has no heap.
 *  - RESET: the 48-word vector table __Vectors, the first 192 bytes of the image at 0x11001000.
 *  - Reset_Handler: points the remap register at RAM, calls SystemInit, then branches to __main.
 *  - The core exception names are weak endless loops of their own; PendSV, SysTick and every device
 *    interrupt name are weak aliases of Default_Handler. A strong function of the same name in any
 *    other object takes the slot.
 *  - The hard-fault slot holds this object's local entry, which hands the stack holding the
 *    exception frame to HardFault_Handler_c.
 *  - __user_initial_stackheap: the stack and heap limits __main asks for.
 */
    .syntax unified
    .cpu cortex-m0
    .thumb

    .equ Stack_Size, 0x00001000
    .equ Heap_Size, 0x00000000
    .equ CPR_REMAP_CTRL, 0x4000013C
    .equ REMAP_TO_RAM, 0x10000001       /* remap_base 0x10000 (RAM at 0x10000000), remap = 1 */

    .section STACK, "aw", %nobits
    .align 3
    .global Stack_Mem
Stack_Mem:
    .space Stack_Size
    .global __initial_sp
__initial_sp:

    .section HEAP, "aw", %nobits
    .align 3
    .global Heap_Mem
    .global __heap_base
    .global __heap_limit
Heap_Mem:
__heap_base:
    .space Heap_Size
__heap_limit:

/* ---- Vector table ------------------------------------------------------------------------- */

    .section RESET, "a", %progbits
    .align 2
    .global __Vectors
    .global __Vectors_End
    .global __Vectors_Size
__Vectors:
    .word __initial_sp              /*  0 top of the main stack */
    .word Reset_Handler             /*  1 */
    .word NMI_Handler               /*  2 */
    .word HardFault_Handler         /*  3 the local entry below */
    .word MemManage_Handler         /*  4 */
    .word BusFault_Handler          /*  5 */
    .word UsageFault_Handler        /*  6 */
    .word 0                         /*  7 */
    .word 0                         /*  8 */
    .word 0                         /*  9 */
    .word 0                         /* 10 */
    .word SVC_Handler               /* 11 */
    .word DebugMon_Handler          /* 12 */
    .word 0                         /* 13 */
    .word PendSV_Handler            /* 14 */
    .word SysTick_Handler           /* 15 */
    .word BLE_Handler               /* 16 IRQ  0 */
    .word DMA_Handler               /* 17 IRQ  1 */
    .word CPR_Handler               /* 18 IRQ  2 */
    .word GPIO_Handler              /* 19 IRQ  3 */
    .word RTC_Handler               /* 20 IRQ  4 */
    .word TIMER0_Handler            /* 21 IRQ  5 */
    .word TIMER1_Handler            /* 22 IRQ  6 */
    .word TIMER2_Handler            /* 23 IRQ  7 */
    .word TIMER3_Handler            /* 24 IRQ  8 */
    .word WDT_Handler               /* 25 IRQ  9 */
    .word I2C_Handler               /* 26 IRQ 10 */
    .word UART0_Handler             /* 27 IRQ 11 */
    .word UART1_Handler             /* 28 IRQ 12 */
    .word SPI0_Handler              /* 29 IRQ 13 */
    .word SPI1_Handler              /* 30 IRQ 14 */
    .word 0                         /* 31 IRQ 15 KBS: no handler */
    .word 0                         /* 32 IRQ 16 QDEC: no handler */
    .word GADC_Handler              /* 33 IRQ 17 */
    .word PWM_Handler               /* 34 IRQ 18 */
    .word AES_Handler               /* 35 IRQ 19 */
    .word USB_Handler               /* 36 IRQ 20 */
    .word AUDIO_Handler             /* 37 IRQ 21 */
    .word RF24G_Handler             /* 38 IRQ 22 */
    .word SPI2_Handler              /* 39 IRQ 23 */
    .word 0                         /* 40 IRQ 24 MPU: no handler */
    .word UART2_Handler             /* 41 IRQ 25 */
    .word I2S_Handler               /* 42 IRQ 26 */
    .word AOTIMER0_Handler          /* 43 IRQ 27 */
    .word AOTIMER1_Handler          /* 44 IRQ 28 */
    .word CMP_Handler               /* 45 IRQ 29 */
    .word FMC_Handler               /* 46 IRQ 30 */
    .word CAN_Handler               /* 47 IRQ 31 */
__Vectors_End:

    .equ __Vectors_Size, __Vectors_End - __Vectors

/* ---- Reset -------------------------------------------------------------------------------- */

    .section .text.Reset_Handler, "ax", %progbits
    .align 1
    .weak Reset_Handler
    .type Reset_Handler, %function
    .thumb_func
Reset_Handler:
    ldr r0, =CPR_REMAP_CTRL
    ldr r1, =REMAP_TO_RAM
    str r1, [r0]
    ldr r0, =SystemInit
    blx r0
    ldr r0, =__main
    bx r0
    .pool
    .size Reset_Handler, . - Reset_Handler

/* ---- Hard-fault entry --------------------------------------------------------------------- */

/* Bit 2 of EXC_RETURN says which stack took the frame: 1 the process stack, 0 the main stack. The
 * routine is reached with a branch, so it reads the frame of the faulting code. */
    .section .text.HardFault_Handler, "ax", %progbits
    .align 1
    .type HardFault_Handler, %function
    .thumb_func
HardFault_Handler:
    movs r0, #4
    mov r1, lr
    tst r0, r1
    beq 1f
    mrs r0, psp
    b 2f
1:
    mrs r0, msp
2:
    ldr r1, =HardFault_Handler_c
    bx r1
    .pool
    .size HardFault_Handler, . - HardFault_Handler

/* ---- Default handlers --------------------------------------------------------------------- */

    .macro spin_handler name
    .section .text.\name, "ax", %progbits
    .align 1
    .weak \name
    .type \name, %function
    .thumb_func
\name:
    b .
    .size \name, . - \name
    .endm

    spin_handler NMI_Handler
    spin_handler MemManage_Handler
    spin_handler BusFault_Handler
    spin_handler UsageFault_Handler
    spin_handler SVC_Handler
    spin_handler DebugMon_Handler

    .section .text.Default_Handler, "ax", %progbits
    .align 1
    .type Default_Handler, %function
    .thumb_func
Default_Handler:
    b .
    .size Default_Handler, . - Default_Handler

    .macro default_alias name
    .weak \name
    .thumb_set \name, Default_Handler
    .endm

    default_alias PendSV_Handler
    default_alias SysTick_Handler
    default_alias BLE_Handler
    default_alias DMA_Handler
    default_alias CPR_Handler
    default_alias GPIO_Handler
    default_alias RTC_Handler
    default_alias TIMER0_Handler
    default_alias TIMER1_Handler
    default_alias TIMER2_Handler
    default_alias TIMER3_Handler
    default_alias WDT_Handler
    default_alias I2C_Handler
    default_alias UART0_Handler
    default_alias UART1_Handler
    default_alias SPI0_Handler
    default_alias SPI1_Handler
    default_alias GADC_Handler
    default_alias PWM_Handler
    default_alias AES_Handler
    default_alias USB_Handler
    default_alias AUDIO_Handler
    default_alias RF24G_Handler
    default_alias SPI2_Handler
    default_alias UART2_Handler
    default_alias I2S_Handler
    default_alias AOTIMER0_Handler
    default_alias AOTIMER1_Handler
    default_alias CMP_Handler
    default_alias FMC_Handler
    default_alias CAN_Handler

/* ---- Stack and heap limits ---------------------------------------------------------------- */

/* Returns r0 = heap base, r1 = stack base (its top), r2 = heap limit, r3 = stack limit. The image
 * uses two separate regions: the stack grows down from r1 to r3, the (empty) heap up from r0. */
    .section .text.__user_initial_stackheap, "ax", %progbits
    .align 1
    .global __user_initial_stackheap
    .type __user_initial_stackheap, %function
    .thumb_func
__user_initial_stackheap:
    ldr r0, =Heap_Mem
    ldr r1, =Stack_Mem + Stack_Size
    ldr r2, =Heap_Mem + Heap_Size
    ldr r3, =Stack_Mem
    bx lr
    .pool
    .size __user_initial_stackheap, . - __user_initial_stackheap

    .end
