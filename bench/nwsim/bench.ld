/* Benchmark loop: vector table first, then code, at the address given by --defsym FLASH_ORIGIN. */
SECTIONS
{
    . = FLASH_ORIGIN;
    .text : { KEEP(*(.vectors)) *(.text*) }
}
