/* Test programs of the virtual chip: linked at the application address in the flash window, with
   the vector table first; RAM only for the stack and what the programs address directly. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x11001000, LENGTH = 508K
    RAM (rwx)  : ORIGIN = 0x10000000, LENGTH = 64K
}

SECTIONS
{
    .text : { KEEP(*(.vectors)) *(.text*) *(.rodata*) } > FLASH
    __stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
