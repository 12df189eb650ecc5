#pragma once
/* compile/MarcoRun.dat: a 1024-byte header, then the macro binaries of records 0..n-1 back to
 * back. compile/MarcoVar.dat: one 904-byte variable table per compiled macro (not per
 * function library), in macro-list order, no header. Little-endian. */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_MACRO_LIMIT 100
#define VTL_MACRO_VARIABLE_LIMIT 25
#define VTL_MACRO_RUN_HEADER 1024
#define VTL_MACRO_BINARY_LIMIT 65535

#pragma pack(push, 1)
typedef struct macro_run_header {
    uint8_t count;
    uint8_t marker;            /* 0xFF */
    uint8_t slot_flags[VTL_MACRO_LIMIT];
    uint16_t size[VTL_MACRO_LIMIT];
    uint8_t zero[722];
} macro_run_header;

typedef struct macro_var_table {
    uint8_t zero0[2];
    uint8_t count;
    uint8_t zero3;
    uint8_t addr[VTL_MACRO_VARIABLE_LIMIT][36]; /* compiled addresses; byte 3 words, 5 access, 6 data type */
} macro_var_table;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(macro_run_header) == VTL_MACRO_RUN_HEADER, "macro_run_header is 1024 bytes");
VTL_LAYOUT_ASSERT(sizeof(macro_var_table) == 904, "macro_var_table is 904 bytes");
