/* Benchmark workload: code and constants in flash at FLASH_ORIGIN, data, heap and stack in RAM at
   RAM_ORIGIN (RAM_SIZE bytes), for the machine given by --defsym. */
MEMORY
{
    flash (rx) : ORIGIN = FLASH_ORIGIN, LENGTH = 256K
    ram (rwx) : ORIGIN = RAM_ORIGIN, LENGTH = RAM_SIZE
}
SECTIONS
{
    .text : { KEEP(*(.vectors)) *(.text*) *(.rodata*) } > flash
    .ARM.exidx : { *(.ARM.exidx*) } > flash
    .data : { __data_start = .; *(.data*) . = ALIGN(4); __data_end = .; } > ram AT > flash
    __data_load = LOADADDR(.data);
    .bss (NOLOAD) : { __bss_start = .; *(.bss*) *(COMMON) . = ALIGN(4); __bss_end = .; } > ram
    end = .;
    __end__ = .;
    __stack_top = ORIGIN(ram) + LENGTH(ram);
}
