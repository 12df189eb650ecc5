/* Message.dat: one block per message display in compile order; a block holds, for each
 * language and within it each state, one 104-byte entry (colour, then the text).
 * SimMessage.dat: a 512-byte header (byte 0 the count, u16 block size of display i at
 * 2 + 2i), then the whole of Message.dat. Little-endian. */
#ifndef VTL_FORMAT_MESSAGEFILE_H
#define VTL_FORMAT_MESSAGEFILE_H
#include "format/format.h"

enum {
  MSG_ENTRY_SIZE = 104,
  MSG_ENTRY_COLOR = 0,           /* u32: red + 256 green + 65536 blue */
  MSG_ENTRY_TEXT = 4,            /* GB2312, zero-padded, no terminator when full */
  MSG_ENTRY_TEXT_SIZE = 100,
  SIMMSG_HEADER_SIZE = 512,
  SIMMSG_COUNT = 0,
  SIMMSG_BLOCK_SIZES = 2,        /* u16 each */
  SIMMSG_DISPLAY_LIMIT = 255
};

VTL_FORMAT_ASSERT(MSG_ENTRY_TEXT + MSG_ENTRY_TEXT_SIZE == MSG_ENTRY_SIZE, "an entry is 104 bytes");
VTL_FORMAT_ASSERT(SIMMSG_BLOCK_SIZES + 2 * SIMMSG_DISPLAY_LIMIT == SIMMSG_HEADER_SIZE, "255 sizes fill the header");

#endif
