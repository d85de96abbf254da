@ Prints a greeting through semihosting and exits with status 0.
    .include "program.inc"

    .thumb_func
    .global reset
reset:
    print message
    movs r0, #SYS_EXIT
    ldr r1, =APPLICATION_EXIT
    bkpt 0xab
    b .
    .ltorg
message:
    .asciz "hello from nwsim\n"
