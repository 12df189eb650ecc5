/* The data group chart's record in ControlPara.dat (kind 14): the plot area, the words it
 * plots, where they come from, the trigger bit that restarts it, the Y scale and its one
 * channel's pen. The runtime reads 604 bytes of it. */
#ifndef VTL_FORMAT_DATAGROUPPARA_H
#define VTL_FORMAT_DATAGROUPPARA_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum {
  CTL_GROUP_PLOT_X = 160,        /* u32 each: the plot area, low 16 bits */
  CTL_GROUP_PLOT_Y = 164,
  CTL_GROUP_PLOT_W = 168,
  CTL_GROUP_PLOT_H = 172,
  CTL_GROUP_DATA_TYPE = 176,     /* u8: 0 s16, 1 s32, 2 u16, 3 u32, 4 bcd16, 5 bcd32, 6 float */
  CTL_GROUP_TOTAL_WORDS = 184,   /* i32: sample points in constant mode */
  CTL_GROUP_CHANNELS = 188,      /* i32: channel entries written */
  CTL_GROUP_LEFT_TO_RIGHT = 192, /* i32: 1 the newest point on the left */
  CTL_GROUP_MODE = 196,          /* i32: 1 the word count comes from the length address */
  CTL_GROUP_DECIMALS = 200,      /* i16 */
  CTL_GROUP_Y_MIN = 204,         /* doubles */
  CTL_GROUP_Y_MAX = 212,
  CTL_GROUP_WORKING_WORDS = 228, /* u16: runtime copy of the word count, 0 in the file */
  CTL_GROUP_Y_FONT_SIZE = 230,   /* i16 */
  CTL_GROUP_Y_TICKS = 232,       /* i16: 1 draw the Y scale numbers of an address limit */
  CTL_GROUP_Y_MAJOR = 234,       /* i16 */
  CTL_GROUP_ADDR = 264,          /* compiled address of the first word */
  CTL_GROUP_TRIGGER_ADDR = 300,  /* compiled address of the restart bit */
  CTL_GROUP_LENGTH_ADDR = 336,   /* compiled address of the word count (mode 1) */
  CTL_GROUP_LIMIT_ADDR = 372,    /* compiled address of the Y maximum (limit source 1) */
  CTL_GROUP_LIMIT_SOURCE = 408,  /* i16: 0 the constant maximum, 1 the limit address */
  CTL_GROUP_PENS = 412,          /* CTL_GROUP_PEN_SIZE bytes per channel */
  CTL_GROUP_PEN_SIZE = 24,
  CTL_GROUP_PEN_COLOR = 0,       /* u32: 0x00BBGGRR */
  CTL_GROUP_PEN_STYLE = 4,       /* u8 */
  CTL_GROUP_PEN_MAX = 8,         /* double */
  CTL_GROUP_PEN_MIN = 16,        /* double */
  CTL_GROUP_MAX_PENS = 8,
  CTL_GROUP_END = 604
};

VTL_FORMAT_ASSERT(CTL_GROUP_ADDR + CADDR_SIZE == CTL_GROUP_TRIGGER_ADDR, "the trigger follows the source");
VTL_FORMAT_ASSERT(CTL_GROUP_TRIGGER_ADDR + CADDR_SIZE == CTL_GROUP_LENGTH_ADDR, "the length follows the trigger");
VTL_FORMAT_ASSERT(CTL_GROUP_LENGTH_ADDR + CADDR_SIZE == CTL_GROUP_LIMIT_ADDR, "the limit follows the length");
VTL_FORMAT_ASSERT(CTL_GROUP_PENS + CTL_GROUP_MAX_PENS * CTL_GROUP_PEN_SIZE == CTL_GROUP_END, "eight pens end the data group");
VTL_FORMAT_ASSERT((int)CTL_GROUP_END <= (int)CONTROL_RECORD_SIZE, "the data group fits its record");

#endif
