#pragma once
/* compile/Message.dat: one block per message display in compile order; a block holds, for
 * each language and within it each state, one 104-byte entry.
 * compile/SimMessage.dat: a 512-byte header (byte 0 count, uint16 block size of display i at
 * 2 + 2i) followed by the whole of Message.dat. Little-endian. */
#include <stdint.h>
#include "format/layoutassert.h"

#define VTL_MESSAGE_HEADER_BYTES 512
#define VTL_MESSAGE_DISPLAY_LIMIT 255
#define VTL_MESSAGE_TEXT_BYTES 100

#pragma pack(push, 1)
typedef struct message_entry {
    uint32_t color;            /* red + 256 * green + 65536 * blue */
    char text[VTL_MESSAGE_TEXT_BYTES]; /* GB2312, zero-padded, no terminator when full */
} message_entry;

typedef struct sim_message_header {
    uint8_t count;
    uint8_t zero;
    uint16_t block_size[VTL_MESSAGE_DISPLAY_LIMIT];
} sim_message_header;
#pragma pack(pop)

VTL_LAYOUT_ASSERT(sizeof(message_entry) == 104, "message_entry is 104 bytes");
VTL_LAYOUT_ASSERT(sizeof(sim_message_header) == VTL_MESSAGE_HEADER_BYTES, "sim_message_header is 512 bytes");
