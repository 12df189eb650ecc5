/* One macro as the panel runs it: copied to the macro run area and entered at its first
 * byte, so Macro_Entry comes first. Everything the macro owns (code, constants, data and
 * zeroed data) is inside the image; the library calls go to the firmware's table. */
ENTRY(Macro_Entry)
INCLUDE include/macrolib.ld

MEMORY
{
    MACRO (rwx) : ORIGIN = 0x30F00000, LENGTH = 65535
}

SECTIONS
{
    .text : {
        KEEP(*(.text.Macro_Entry))
        *(.text .text.*)
        *(.rodata .rodata.*)
        . = ALIGN(4);
    } > MACRO
    .data : {
        *(.data .data.*)
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
    } > MACRO
    /DISCARD/ : { *(.comment) *(.ARM.exidx*) *(.ARM.extab*) *(.init) *(.fini) }
}
