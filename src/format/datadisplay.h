/* The data displays' records in ControlPara.dat: number display (kind 12), ASCII display
 * (kind 16) and date/time display (kind 17), and the words a number display's data type
 * takes. The studio gives the monitored address (and the input limit addresses) that many
 * words; the runtime reads and writes the value in the same number of words. */
#ifndef VTL_FORMAT_DATADISPLAY_H
#define VTL_FORMAT_DATADISPLAY_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

/* Number display data types (i16 at CTL_NUM_DATA_TYPE). */
enum {
  DD_TYPE_S16 = 0,
  DD_TYPE_U16 = 1,
  DD_TYPE_BCD16 = 2,
  DD_TYPE_OCT16 = 3,     /* unsigned 16 shown in octal */
  DD_TYPE_HEX16 = 4,     /* unsigned 16 shown in hexadecimal */
  DD_TYPE_S32 = 5,
  DD_TYPE_U32 = 6,
  DD_TYPE_BCD32 = 7,
  DD_TYPE_FLOAT = 8,
  DD_TYPE_OCT32 = 9,
  DD_TYPE_HEX32 = 10,
  DD_TYPE_BIN16 = 11,    /* unsigned 16 shown in binary */
  DD_TYPE_COUNT = 12
};

/* Words of a value of data type t: 1 for the 16-bit types, 2 for the 32-bit ones. A code
 * outside the table counts two words, as the 32-bit types do. */
static inline int dd_word_count(int t)
{
  return (t >= DD_TYPE_S16 && t <= DD_TYPE_HEX16) || t == DD_TYPE_BIN16 ? 1 : 2;
}

/* How the value is shown: DD_BASE_*. */
enum { DD_BASE_HEX = 0, DD_BASE_OCT = 1, DD_BASE_DEC = 2, DD_BASE_BIN = 3 };
static inline int dd_base(int t)
{
  if (t == DD_TYPE_OCT16 || t == DD_TYPE_OCT32) return DD_BASE_OCT;
  if (t == DD_TYPE_HEX16 || t == DD_TYPE_HEX32) return DD_BASE_HEX;
  if (t == DD_TYPE_BIN16) return DD_BASE_BIN;
  return DD_BASE_DEC;
}

/* ASCII text codes (i16 at CTL_ASCII_CODE) and the words a text of n characters takes:
 * two characters a word, or one a word for DD_CODE_WIDE. */
enum { DD_CODE_ASCII = 0, DD_CODE_GB2312 = 1, DD_CODE_WIDE = 2 };
static inline int dd_text_word_count(int characters, int code)
{
  if (characters < 0) characters = 0;
  return code == DD_CODE_WIDE ? characters : (characters + 1) / 2;
}

/* Alignment of the shown text (u16): DD_ALIGN_*. */
enum { DD_ALIGN_CENTRE = 1, DD_ALIGN_LEFT = 2, DD_ALIGN_RIGHT = 3 };

/* Number display (kind 12). */
enum {
  CTL_NUM_AUTO_WRAP = CTL_DISPLAY_FRAME, /* u16 160: when set the runtime's unpacking puts 3 at 162 */
  CTL_NUM_3D = 164,              /* u8 */
  CTL_NUM_INPUT = 165,           /* u8: a touch opens the keypad */
  CTL_NUM_SCALE = 166,           /* u8: shown = raw x gain + offset */
  CTL_NUM_RANGE = 167,           /* u8: range colouring */
  CTL_NUM_INPUT_SAME = 168,      /* u8: input goes to the monitored address */
  CTL_NUM_PASSWORD = 169,        /* u8 */
  CTL_NUM_ALIGN = 170,           /* u16: DD_ALIGN_* */
  CTL_NUM_TEXT_X = 172,          /* i16 x, y, width, height of the text */
  CTL_NUM_TEXT_Y = 174,
  CTL_NUM_TEXT_W = 176,
  CTL_NUM_TEXT_H = 178,
  CTL_NUM_FONT_TYPE = 180,       /* i16 */
  CTL_NUM_FONT_SIZE = 182,       /* i16: size code */
  CTL_NUM_DIGITS = 184,          /* i16 */
  CTL_NUM_DECIMALS = 186,        /* i16 */
  CTL_NUM_DATA_TYPE = 188,       /* i16: DD_TYPE_* */
  CTL_NUM_FILL = 190,            /* i16: 0 none, 1 leading zeros, 2 leading blanks */
  CTL_NUM_RANGE_SOURCE = 192,    /* i16: 1 limits from addresses */
  CTL_NUM_INPUT_SOURCE = 194,    /* i16: 1 input limits from addresses */
  CTL_NUM_COLOR = 196,           /* u32 colours: blue << 16 | green << 8 | red */
  CTL_NUM_BACK_COLOR = 200,
  CTL_NUM_HIGH_COLOR = 204,
  CTL_NUM_LOW_COLOR = 208,
  CTL_NUM_GAIN = 212,            /* doubles */
  CTL_NUM_OFFSET = 220,
  CTL_NUM_HIGH_LIMIT = 228,
  CTL_NUM_LOW_LIMIT = 236,
  CTL_NUM_INPUT_MAX = 244,
  CTL_NUM_INPUT_MIN = 252,
  CTL_NUM_MONITOR_ADDR = 260,    /* compiled addresses */
  CTL_NUM_HIGH_ADDR = 296,
  CTL_NUM_LOW_ADDR = 332,
  CTL_NUM_INPUT_MAX_ADDR = 368,
  CTL_NUM_INPUT_MIN_ADDR = 404,
  CTL_NUM_WRITE_ADDR = 440,      /* its CADDR_FLAG byte is always 1 */
  CTL_NUM_END = 476
};

/* ASCII display (kind 16). */
enum {
  CTL_ASCII_AUTO_WRAP = CTL_DISPLAY_FRAME, /* u16 160: word wrap */
  CTL_ASCII_3D = 164,            /* u8 */
  CTL_ASCII_INPUT = 165,         /* u8 */
  CTL_ASCII_INPUT_SAME = 166,    /* u8 */
  CTL_ASCII_BYTE_SWAP = 167,     /* u8 */
  CTL_ASCII_ALIGN = 168,         /* u16: DD_ALIGN_* */
  CTL_ASCII_TEXT_X = 170,        /* i16 x, y, width, height */
  CTL_ASCII_TEXT_Y = 172,
  CTL_ASCII_TEXT_W = 174,
  CTL_ASCII_TEXT_H = 176,
  CTL_ASCII_DATA_TYPE = 178,     /* i16 */
  CTL_ASCII_FONT_TYPE = 180,     /* i16 */
  CTL_ASCII_FONT_SIZE = 182,     /* i16 */
  CTL_ASCII_CHARS = 184,         /* i16: characters */
  CTL_ASCII_CODE = 186,          /* i16: DD_CODE_* */
  CTL_ASCII_COLOR = 188,         /* u32 */
  CTL_ASCII_BACK_COLOR = 192,    /* u32 */
  CTL_ASCII_MONITOR_ADDR = 196,
  CTL_ASCII_RESERVED_ADDR = 232,
  CTL_ASCII_WRITE_ADDR = 268,
  CTL_ASCII_END = 304
};

/* Date/time display (kind 17). */
enum {
  CTL_DT_SHOW_DATE = 164,        /* u8 */
  CTL_DT_SHOW_TIME = 165,
  CTL_DT_SHOW_WEEK = 166,
  CTL_DT_ALIGN = 168,            /* u16: DD_ALIGN_* */
  CTL_DT_TEXT_X = 170,           /* i16 x, y, width, height */
  CTL_DT_TEXT_Y = 172,
  CTL_DT_TEXT_W = 174,
  CTL_DT_TEXT_H = 176,
  CTL_DT_FONT_TYPE = 178,        /* i16 */
  CTL_DT_FONT_SIZE = 180,        /* i16 */
  CTL_DT_DATE_FORMAT = 182,      /* i16: 0 YYYY/MM/DD ... 8 DD-MM-YYYY */
  CTL_DT_TIME_FORMAT = 184,      /* i16: 0 HH:MM, 1 HH:MM:SS, 2 HH-MM, 3 HH-MM-SS */
  CTL_DT_COLOR = 188,            /* u32 */
  CTL_DT_BACK_COLOR = 192,       /* u32 */
  CTL_DT_END = 196
};

VTL_FORMAT_ASSERT(CTL_NUM_WRITE_ADDR + CADDR_SIZE == CTL_NUM_END, "the write address ends the number display");
VTL_FORMAT_ASSERT(CTL_NUM_HIGH_ADDR == CTL_NUM_MONITOR_ADDR + CADDR_SIZE, "number display addresses back to back");
VTL_FORMAT_ASSERT(CTL_NUM_INPUT_MIN + 8 == CTL_NUM_MONITOR_ADDR, "the doubles end at the monitor address");
VTL_FORMAT_ASSERT(CTL_ASCII_WRITE_ADDR + CADDR_SIZE == CTL_ASCII_END, "the write address ends the ASCII display");
VTL_FORMAT_ASSERT((int)CTL_NUM_END <= (int)CONTROL_RECORD_SIZE, "the number display fits its record");

#endif
