/* The 36-byte compiled address by which every compiled file names a memory location. */
#ifndef VTL_FORMAT_COMPILEDADDR_H
#define VTL_FORMAT_COMPILEDADDR_H
#include "format/format.h"

enum {
  CADDR_SIZE = 36,
  CADDR_CONNECTION = 0,  /* 0 internal memory, 1 COM1, 2 COM2 */
  CADDR_DEVICE = 1,      /* area or register code ('B', 'W', 'Z' for internal memory) */
  CADDR_STATION = 2,     /* PLC station, or the number-base letter of an internal address */
  CADDR_WORDS = 3,       /* words of the access */
  CADDR_VALUE_BYTE = 4,
  CADDR_FLAG = 5,
  CADDR_NUMBER = 8,      /* u32 address number */
  CADDR_VALUE = 12,      /* double: the address's current value (runtime) */
  CADDR_DRAWN = 28,      /* double: the value a painter drew last (runtime) */
  CADDR_VALUE_BYTES = 20,
  CADDR_VALUE_BYTES_SIZE = 16
};
VTL_FORMAT_ASSERT(CADDR_VALUE_BYTES + CADDR_VALUE_BYTES_SIZE == CADDR_SIZE, "value bytes end the address");

/* The panel's internal memory: LB bits, LW and RWI words, each numbered 0 to INTERNAL_LAST. */
enum { INTERNAL_WORDS = 4096, INTERNAL_LAST = INTERNAL_WORDS - 1 };

#endif
