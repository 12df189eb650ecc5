/* The chart's record in ControlPara.dat (kind 11): bar chart (type 0), meter (type 2) and
 * donut (type 3). The chart type is the i32 at CTL_CHART_TYPE (format/controlpara.h). */
#ifndef VTL_FORMAT_CHART_H
#define VTL_FORMAT_CHART_H
#include "format/compiledaddr.h"
#include "format/controlpara.h"

enum { CHART_TYPE_BAR = 0, CHART_TYPE_METER = 2, CHART_TYPE_DONUT = 3 };

/* Bar chart. */
enum {
  CTL_BAR_TWO_POLES = 164,       /* u8 */
  CTL_BAR_DATA_TYPE = 166,       /* i16: 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float */
  CTL_BAR_RANGE_SOURCE = 168,    /* i16: 1 range from the two source addresses */
  CTL_BAR_DIRECTION = 170,       /* i16: 3 left, 4 right, 5 up, 6 down */
  CTL_BAR_MIDDLE = 172,          /* double */
  CTL_BAR_MIN = 180,             /* double */
  CTL_BAR_MAX = 188,             /* double */
  CTL_BAR_MONITOR_ADDR = 196,
  CTL_BAR_SOURCE_MAX_ADDR = 232,
  CTL_BAR_SOURCE_MIN_ADDR = 268,
  CTL_BAR_END = 304,
  /* With range source 0: the source range the value is read against (doubles), while the
   * display range above is only what the scale shows; equal ends (an older record's zeros)
   * leave the bar on the display range. */
  CTL_BAR_SOURCE_MIN = 304,
  CTL_BAR_SOURCE_MAX = 312,
  CTL_CHART_READ_END = 320       /* the bytes of a chart's record the panel reads */
};

/* Meter. */
enum {
  CTL_METER_DATA_TYPE = 164,     /* i16 */
  CTL_METER_DIRECTION = 168,     /* i32: 8 clockwise, 7 counter-clockwise */
  CTL_METER_DISPLAY_COLOR = 172, /* u32 colours: blue << 16 | green << 8 | red */
  CTL_METER_BACK_COLOR = 176,
  CTL_METER_SCALE_COLOR = 180,
  CTL_METER_POINTER = 184,       /* i32: 0 thin line, 1 thick line, 2 diamond, 3 triangle */
  CTL_METER_SHAPE = 188,         /* i32 */
  CTL_METER_MIN = 192,           /* doubles */
  CTL_METER_MAX = 200,
  CTL_METER_RADIUS = 208,
  CTL_METER_CENTRE_X = 216,
  CTL_METER_CENTRE_Y = 224,
  CTL_METER_MONITOR_ADDR = 232,
  CTL_METER_END = 268
};

/* Donut. */
enum {
  CTL_DONUT_DATA_TYPE = 164,     /* i16 */
  CTL_DONUT_COLOR = 168,         /* u32 */
  CTL_DONUT_LINE_WIDTH = 176,    /* i32 */
  CTL_DONUT_FILL_WIDTH = 180,    /* i32 */
  CTL_DONUT_SPAN = 184,          /* i32: degrees */
  CTL_DONUT_ALPHA = 188,         /* i32 */
  CTL_DONUT_START = 192,         /* i32: degrees */
  CTL_DONUT_FULL_RING = 196,     /* i32: 0 or 1 */
  CTL_DONUT_MIN = 200,           /* doubles */
  CTL_DONUT_MAX = 208,
  CTL_DONUT_RADIUS = 216,
  CTL_DONUT_CENTRE_X = 224,
  CTL_DONUT_CENTRE_Y = 232,
  CTL_DONUT_MONITOR_ADDR = 240,
  CTL_DONUT_END = 276
};

VTL_FORMAT_ASSERT(CTL_BAR_SOURCE_MIN_ADDR + CADDR_SIZE == CTL_BAR_END, "the bar chart ends with its addresses");
VTL_FORMAT_ASSERT(CTL_BAR_SOURCE_MAX + 8 == CTL_CHART_READ_END, "the source range ends what the panel reads");
VTL_FORMAT_ASSERT(CTL_METER_MONITOR_ADDR + CADDR_SIZE == CTL_METER_END, "the meter ends with its address");
VTL_FORMAT_ASSERT(CTL_DONUT_MONITOR_ADDR + CADDR_SIZE == CTL_DONUT_END, "the donut ends with its address");

#endif
