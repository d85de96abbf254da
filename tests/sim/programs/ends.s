@ The ways a program ends, chosen by the symbol defined on the assembler command line:
@ SLEEP (WFI with nothing enabled), SPIN (prints "ready", then loops), LOCKUP (undefined
@ instruction, and again in HardFault), EXIT7 (SYS_EXIT_EXTENDED subcode 7), EXIT_ERROR (SYS_EXIT
@ with a reason other than ApplicationExit), FAULT_LOOP (undefined instruction; the HardFault
@ handler prints "fault", no new line, and loops on itself).
    .include "program.inc"

    .thumb_func
    .global reset
reset:
    .ifdef SLEEP
    wfi
    b reset
    .endif
    .ifdef SPIN
    print ready
1:  b 1b
    .endif
    .ifdef LOCKUP
    udf #1
    .endif
    .ifdef FAULT_LOOP
    udf #1
    .endif
    .ifdef EXIT7
    exit_with 7
    .endif
    .ifdef EXIT_ERROR
    movs r0, #SYS_EXIT
    ldr r1, =0x20023             @ ADP_Stopped_RunTimeErrorUnknown
    bkpt 0xab
    .endif
    b .

    .ifdef LOCKUP
    .thumb_func
    .global hardfault_handler
hardfault_handler:
    udf #2
    .endif
    .ifdef FAULT_LOOP
    .thumb_func
    .global hardfault_handler
hardfault_handler:
    print fault
    b .
fault:
    .asciz "fault"
    .align 1
    .endif
    .ltorg
ready:
    .asciz "ready\n"
