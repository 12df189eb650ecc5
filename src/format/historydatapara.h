/* The history data display's part of its ControlPara.dat record (kind 32), bytes 160-479;
 * the rest of the record is 0. The header's rectangle, like the pictures, takes in the 2-pixel
 * border round the table when the table does not touch the screen's top or left edge. */
#ifndef VTL_FORMAT_HISTORYDATAPARA_H
#define VTL_FORMAT_HISTORYDATAPARA_H
#include "format/controlpara.h"

enum {
  CTL_HISDATA_X = 160,          /* u32: left of the table */
  CTL_HISDATA_Y = 164,          /* u32: top of the data rows, below the title row */
  CTL_HISDATA_WIDTH = 168,      /* u32 */
  CTL_HISDATA_HEIGHT = 172,     /* u32: height of the data rows */
  CTL_HISDATA_SHOW_TIME = 176,  /* u8: the time column comes first */
  CTL_HISDATA_SHOW_DATE = 177,  /* u8: the date column follows it */
  CTL_HISDATA_FONT_SIZE = 178,  /* i16: data font pixel size, 0 the panel's default */
  CTL_HISDATA_ROWS = 180,       /* i16 */
  CTL_HISDATA_COLUMNS = 182,    /* i16 */
  CTL_HISDATA_TEXT_COLOR = 184, /* u32: 0x00BBGGRR */
  CTL_HISDATA_FIRST_ROW = 188,  /* i32: the panel's first sample shown, 0 in the file */
  CTL_HISDATA_CHANNELS = 192,   /* u8 x 32: 1 for a shown channel */
  CTL_HISDATA_BOUNDS = 224,     /* f64 x 32: column boundaries as fractions of the width */
  CTL_HISDATA_MAX_CHANNELS = 32,
  CTL_HISDATA_END = 480,
  CTL_HISDATA_BORDER = 2
};

VTL_FORMAT_ASSERT(CTL_HISDATA_CHANNELS + CTL_HISDATA_MAX_CHANNELS == CTL_HISDATA_BOUNDS, "flags before the bounds");
VTL_FORMAT_ASSERT(CTL_HISDATA_BOUNDS + 8 * CTL_HISDATA_MAX_CHANNELS == CTL_HISDATA_END, "32 bounds end the part");

#endif
