/* The trend chart's record in ControlPara.dat (kind 113); its curve goes to Curve.dat
 * (format/curve.h). */
#ifndef VTL_FORMAT_TREND_H
#define VTL_FORMAT_TREND_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum {
  CTL_TREND_PLOT_X = 160,        /* u32 each: the plot area */
  CTL_TREND_PLOT_Y = 164,
  CTL_TREND_PLOT_W = 168,
  CTL_TREND_PLOT_H = 172,
  CTL_TREND_SAMPLE_TIME = 176,   /* i32: seconds */
  CTL_TREND_SAMPLE_POINTS = 180, /* i32 */
  CTL_TREND_CHANNELS = 184,      /* i32: channels in use */
  CTL_TREND_LEFT_TO_RIGHT = 188, /* u32 */
  CTL_TREND_X_DECIMALS = 192,    /* i16 */
  CTL_TREND_Y_MIN = 196,         /* doubles */
  CTL_TREND_Y_MAX = 204,
  CTL_TREND_TRIGGER_ADDR = 220,
  CTL_TREND_CLEAR_ADDR = 256,
  CTL_TREND_PENS = 292,          /* CTL_TREND_PEN_SIZE bytes per channel */
  CTL_TREND_PEN_SIZE = 24,
  CTL_TREND_PEN_COLOR = 0,       /* u32 */
  CTL_TREND_PEN_STYLE = 4,       /* u8: Qt pen style */
  CTL_TREND_PEN_MAX = 8,         /* double */
  CTL_TREND_PEN_MIN = 16,        /* double */
  CTL_TREND_MAX_PENS = 8,
  CTL_TREND_END = 484
};

VTL_FORMAT_ASSERT(CTL_TREND_CLEAR_ADDR + CADDR_SIZE == CTL_TREND_PENS, "the pens follow the clear address");
VTL_FORMAT_ASSERT(CTL_TREND_PENS + CTL_TREND_MAX_PENS * CTL_TREND_PEN_SIZE == CTL_TREND_END, "eight pens end the trend");
VTL_FORMAT_ASSERT((int)CTL_TREND_END <= (int)CONTROL_RECORD_SIZE, "the trend fits its record");

#endif
