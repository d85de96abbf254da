/*
 * Link layout of an nw40xx application that executes in place.
 *
 * XIP: the application at flash offset 0x1000, read through the window at 0x11001000 (the first
 *      4 KiB of the 512 KiB flash are the initialisation area). It starts with the 192-byte
 *      vector table, followed by code, read-only data and the load images of ram_code and .data.
 * RAM: 64 KiB at 0x10000000. Words 0-47 receive the copy of the vector table (set_vector), then
 *      ram_code (functions marked __RAM_CODE), .data, .bss, .noinit, the 4 KiB stack and the
 *      empty heap.
 *
 * __main copies ram_code and .data from their load addresses and zeroes .bss, using the symbols
 * defined here. It leaves .noinit alone: RAM keeps its contents through a reset (the watchdog's,
 * a system reset request), so data placed there with __attribute__((section(".noinit"))) survives
 * one; after power-on it holds whatever the RAM held.
 */
MEMORY
{
    XIP (rx)  : ORIGIN = 0x11001000, LENGTH = 0x7F000
    RAM (rwx) : ORIGIN = 0x10000000, LENGTH = 64K
}

ENTRY(Reset_Handler)

SECTIONS
{
    .text :
    {
        KEEP(*(RESET))
        ASSERT(. == ORIGIN(XIP) + 0xC0, "the vector table must be the first 192 bytes of the image");
        *(.text .text.*)
        *(.rodata .rodata.*)
        *(.glue_7 .glue_7t .vfp11_veneer .v4_bx)
        . = ALIGN(4);
    } > XIP

    /* Unwind tables of library routines; the kit itself is built without exceptions. */
    .ARM.exidx :
    {
        *(.ARM.exidx* .gnu.linkonce.armexidx.*)
        . = ALIGN(4);
    } > XIP

    /* Kept for the copy of the vector table. */
    .vector_copy (NOLOAD) :
    {
        . += 0xC0;
    } > RAM

    .ram_code :
    {
        . = ALIGN(4);
        __ram_code_start = .;
        *(ram_code ram_code.*)
        . = ALIGN(4);
        __ram_code_end = .;
    } > RAM AT > XIP
    __ram_code_load = LOADADDR(.ram_code);

    .data :
    {
        . = ALIGN(4);
        __data_start = .;
        *(.data .data.*)
        . = ALIGN(4);
        __data_end = .;
    } > RAM AT > XIP
    __data_load = LOADADDR(.data);

    .bss (NOLOAD) :
    {
        . = ALIGN(4);
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        __bss_end = .;
    } > RAM

    .noinit (NOLOAD) :
    {
        . = ALIGN(4);
        *(.noinit .noinit.*)
        . = ALIGN(4);
    } > RAM

    STACK (NOLOAD) :
    {
        KEEP(*(STACK))
    } > RAM

    HEAP (NOLOAD) :
    {
        KEEP(*(HEAP))
    } > RAM

    /* __main runs no constructors: an image must have none. */
    .init_array (NOLOAD) :
    {
        KEEP(*(.preinit_array* .init_array* .ctors))
    } > RAM
    ASSERT(SIZEOF(.init_array) == 0, "static constructors are not run by __main: remove them")
    ASSERT(!DEFINED(malloc), "malloc (or operator new) is used, but the nw40xx kit has no heap: keep the data in static storage")

}
