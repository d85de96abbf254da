/* Link layout of the minimal test image: code in the execute-in-place window, stack in RAM. */
MEMORY
{
    FLASH (rx) : ORIGIN = 0x11001000, LENGTH = 508K
    RAM (rwx)  : ORIGIN = 0x10000000, LENGTH = 64K
}
SECTIONS
{
    .text : { KEEP(*(.vectors)) *(.text*) *(.rodata*) } > FLASH
    .bss (NOLOAD) : { *(.bss*) *(COMMON) } > RAM
    __stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
