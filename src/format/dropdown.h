/* The drop-down list's part of its control record (kind 39), bytes 160-547; the rest of the
 * record is 0. Little-endian. */
#ifndef VTL_FORMAT_DROPDOWN_H
#define VTL_FORMAT_DROPDOWN_H
#include "format/compiledaddr.h"
#include "format/format.h"

enum {
  CTL_DROP_DATA_TYPE = 160,     /* u8: 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float */
  CTL_DROP_WORD_ADDR = 164,     /* the word written and monitored */
  CTL_DROP_STATE_COUNT = 200,   /* i32 */
  CTL_DROP_BACK_COLOR = 204,    /* u32, red in the low byte */
  CTL_DROP_TEXT_COLOR = 208,
  CTL_DROP_FONT_SIZE = 212,     /* i32 */
  CTL_DROP_ALIGNMENT = 216,     /* i16: 0 left, 1 right, 2 centre */
  CTL_DROP_VALUES = 220,        /* f32 per state */
  CTL_DROP_TEXTS = 284,         /* CTL_DROP_TEXT_SIZE bytes of GB2312 per state, no terminator when full */
  CTL_DROP_TEXT_SIZE = 16,
  CTL_DROP_DIRECTION = 540,     /* i16: 0 opens downwards, 1 upwards */
  CTL_DROP_RESERVED = 544,      /* i32 */
  CTL_DROP_STATE_LIMIT = 16,
  CTL_DROP_END = 548
};

/* The height of the panel's font that draws a list of the font size at CTL_DROP_FONT_SIZE: its
 * text is centred in the list's box, one pixel of frame around it. */
static inline int dropdown_font_pixels(int size)
{
  return size <= 12 ? 12 : size <= 16 ? 16 : size <= 24 ? 24 : size <= 32 ? 32 : 48;
}

VTL_FORMAT_ASSERT(CTL_DROP_WORD_ADDR + CADDR_SIZE == CTL_DROP_STATE_COUNT, "the address ends at the count");
VTL_FORMAT_ASSERT(CTL_DROP_VALUES + 4 * CTL_DROP_STATE_LIMIT == CTL_DROP_TEXTS, "sixteen values");
VTL_FORMAT_ASSERT(CTL_DROP_TEXTS + CTL_DROP_TEXT_SIZE * CTL_DROP_STATE_LIMIT == 540, "sixteen texts");

#endif
