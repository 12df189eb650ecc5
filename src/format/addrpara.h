/* AddrPara.dat: a table of 200 row counts (byte n = rows of screen index n), then the
 * 12-byte rows of screen 0, screen 1, ... back to back: row k of screen n lies at
 * ADDR_ROWS + ADDR_ROW_SIZE * (count[0] + ... + count[n-1] + k). Little-endian. */
#ifndef VTL_FORMAT_ADDRPARA_H
#define VTL_FORMAT_ADDRPARA_H
#include "format/format.h"

enum {
  ADDR_COUNTS = 0,
  ADDR_ROWS = 200,
  ADDR_ROW_SIZE = 12,
  ADDR_SCENE_ROW_LIMIT = 255,    /* the count is one byte */

  ADDR_ROW_REGISTER = 0,         /* register code of the block's area */
  ADDR_ROW_CONNECTION = 1,       /* 1 first serial port, 2 second */
  ADDR_ROW_REQUEST = 2,          /* 0 plain read */
  ADDR_ROW_STATION = 3,
  ADDR_ROW_LENGTH = 4,           /* u16 */
  ADDR_ROW_START = 8             /* u32 */
};

VTL_FORMAT_ASSERT(ADDR_ROW_START + 4 == ADDR_ROW_SIZE, "a row is 12 bytes");

#endif
