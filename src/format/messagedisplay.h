/* The message display's part of its control record (kind 35), bytes 160-231; the rest of
 * the record is 0. Its texts go to Message.dat (format/messagefile.h). Little-endian. */
#ifndef VTL_FORMAT_MESSAGEDISPLAY_H
#define VTL_FORMAT_MESSAGEDISPLAY_H
#include "format/compiledaddr.h"
#include "format/format.h"

enum {
  CTL_MSG_32BIT = 160,          /* u8: the monitored value is a pair of words */
  CTL_MSG_NUMBER = 161,         /* u8: the display's block in Message.dat, in compile order */
  CTL_MSG_STATE_COUNT = 162,    /* i16 */
  CTL_MSG_MOVE_DIRECTION = 164, /* i16: 0 still, 1 left, 2 right */
  CTL_MSG_MOVE_SPEED = 166,     /* i16 */
  CTL_MSG_TEXT_X = 176,         /* u32 each, the low 16 bits of the text rectangle */
  CTL_MSG_TEXT_Y = 180,
  CTL_MSG_TEXT_W = 184,
  CTL_MSG_TEXT_H = 188,
  CTL_MSG_MONITOR_ADDR = 192,
  CTL_MSG_FONT_SIZE = 228,      /* i32 */
  CTL_MSG_END = 232,
  /* A block's size is a u16: languages x states may not exceed this. */
  MSG_BLOCK_ENTRY_LIMIT = 65535 / 104
};

VTL_FORMAT_ASSERT(CTL_MSG_MONITOR_ADDR + CADDR_SIZE + 4 == CTL_MSG_END, "the font size ends the part");

#endif
