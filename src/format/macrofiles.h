/* MarcoRun.dat: a 1024-byte header (count, 0xFF, 100 zero slots, 100 u16 binary sizes),
 * then the binaries of records 0..n-1 back to back. MarcoVar.dat: one 904-byte table per
 * compiled macro (not per function library), in macro-list order, no header. Little-endian. */
#ifndef VTL_FORMAT_MACROFILES_H
#define VTL_FORMAT_MACROFILES_H
#include "format/format.h"

enum {
  MACRO_RUN_COUNT = 0,
  MACRO_RUN_MARKER = 1,          /* 0xFF */
  MACRO_RUN_SIZES = 102,         /* u16 each */
  MACRO_RUN_HEADER_SIZE = 1024,
  MACRO_LIMIT = 100,
  MACRO_BINARY_LIMIT = 65535,

  MACRO_VAR_TABLE_SIZE = 904,
  MACRO_VAR_COUNT = 2,
  MACRO_VAR_ENTRIES = 4,         /* compiled addresses of 36 bytes */
  MACRO_VAR_LIMIT = 25,
  MACRO_VAR_WORDS = 3,           /* in an entry: 16-bit words of the variable */
  MACRO_VAR_ACCESS = 5,          /* 0 read, 1 write, 2 read and write */
  MACRO_VAR_TYPE = 6             /* 0 bit, 1 s16, 2 u16, 3 s32, 4 u32, 5 bcd16, 6 bcd32, 7 float */
};

VTL_FORMAT_ASSERT(MACRO_RUN_SIZES + 2 * MACRO_LIMIT <= MACRO_RUN_HEADER_SIZE, "the sizes fit the header");
VTL_FORMAT_ASSERT(MACRO_VAR_ENTRIES + 36 * MACRO_VAR_LIMIT == MACRO_VAR_TABLE_SIZE, "25 addresses fill a table");

#endif
