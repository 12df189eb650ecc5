/* The X-Y trend's record in ControlPara.dat (kind 40); its read address travels in its
 * curve entry (format/curve.h). */
#ifndef VTL_FORMAT_XYTREND_H
#define VTL_FORMAT_XYTREND_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum {
  CTL_XY_PLOT_X = 160,        /* u32 each: the plot area, low 16 bits */
  CTL_XY_PLOT_Y = 164,
  CTL_XY_PLOT_W = 168,
  CTL_XY_PLOT_H = 172,
  CTL_XY_SAMPLE_TIME = 176,   /* i32: seconds */
  CTL_XY_SAMPLE_POINTS = 180, /* i32 */
  CTL_XY_CHANNELS = 184,      /* i32: channel entries written */
  CTL_XY_X_DECIMALS = 188,    /* i16 */
  CTL_XY_Y_DECIMALS = 190,    /* i16 */
  CTL_XY_X_MIN = 192,         /* doubles */
  CTL_XY_X_MAX = 200,
  CTL_XY_Y_MIN = 208,
  CTL_XY_Y_MAX = 216,
  CTL_XY_RUNTIME_COUNT = 224, /* 8 bytes the runtime uses, 0 in the file */
  CTL_XY_TRIGGER_ADDR = 232,
  CTL_XY_CLEAR_ADDR = 268,
  CTL_XY_PENS = 304,          /* CTL_XY_PEN_SIZE bytes per channel */
  CTL_XY_PEN_SIZE = 24,
  CTL_XY_PEN_COLOR = 0,       /* u32: 0x00BBGGRR */
  CTL_XY_PEN_STYLE = 4,       /* u8 */
  CTL_XY_PEN_MAX = 8,         /* double */
  CTL_XY_PEN_MIN = 16,        /* double */
  CTL_XY_MAX_PENS = 8,
  CTL_XY_END = 496
};

VTL_FORMAT_ASSERT(CTL_XY_TRIGGER_ADDR + CADDR_SIZE == CTL_XY_CLEAR_ADDR, "the clear address follows the trigger");
VTL_FORMAT_ASSERT(CTL_XY_CLEAR_ADDR + CADDR_SIZE == CTL_XY_PENS, "the pens follow the clear address");
VTL_FORMAT_ASSERT(CTL_XY_PENS + CTL_XY_MAX_PENS * CTL_XY_PEN_SIZE == CTL_XY_END, "eight pens end the X-Y trend");
VTL_FORMAT_ASSERT((int)CTL_XY_END <= (int)CONTROL_RECORD_SIZE, "the X-Y trend fits its record");

#endif
