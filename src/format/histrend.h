/* The history trend's record in ControlPara.dat (kind 47): its time axis, plot area, Y scale
 * and one entry per curve naming the data collection channel it draws. The runtime reads
 * 444 bytes of it. */
#ifndef VTL_FORMAT_HISTREND_H
#define VTL_FORMAT_HISTREND_H
#include "format/controlpara.h"

enum {
  CTL_HT_SHOW_TIME = 160,     /* u8: 1 draw the time labels */
  CTL_HT_HOURS = 162,         /* u16 each: the span the X axis covers */
  CTL_HT_MINUTES = 164,
  CTL_HT_SECONDS = 166,
  CTL_HT_FONT_SIZE = 168,     /* u16: pixel size of the time labels */
  CTL_HT_WITH_SECONDS = 170,  /* u16: 1 "HH:MM:SS", 0 "HH:MM" */
  CTL_HT_DIVISIONS = 172,     /* u16: X main divisions, one label per boundary */
  CTL_HT_Y_AXIS_COLOR = 176,  /* u32: 0x00BBGGRR */
  CTL_HT_PLOT_X = 180,        /* u32 each: the plot area, low 16 bits */
  CTL_HT_PLOT_Y = 184,
  CTL_HT_PLOT_W = 188,
  CTL_HT_PLOT_H = 192,
  CTL_HT_CURVES = 196,        /* u32: curve entries written */
  CTL_HT_Y_DECIMALS = 200,    /* u16 */
  CTL_HT_Y_MIN = 204,         /* doubles */
  CTL_HT_Y_MAX = 212,
  CTL_HT_PENS = 220,          /* CTL_HT_PEN_SIZE bytes per curve */
  CTL_HT_PEN_SIZE = 28,
  CTL_HT_PEN_COLOR = 0,       /* u32: 0x00BBGGRR */
  CTL_HT_PEN_STYLE = 4,       /* i32: 1 solid .. 5 dash-dot-dot */
  CTL_HT_PEN_CHANNEL = 8,     /* i32: position of the channel in the first data collection */
  CTL_HT_PEN_MAX = 12,        /* double: value at the top of the curve's scale */
  CTL_HT_PEN_MIN = 20,        /* double: value at the bottom */
  CTL_HT_MAX_PENS = 8,
  CTL_HT_END = 444
};

VTL_FORMAT_ASSERT(CTL_HT_PENS + CTL_HT_MAX_PENS * CTL_HT_PEN_SIZE == CTL_HT_END, "eight curves end the history trend");
VTL_FORMAT_ASSERT((int)CTL_HT_END <= (int)CONTROL_RECORD_SIZE, "the history trend fits its record");

#endif
