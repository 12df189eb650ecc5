/* SheetPara.dat: one 60-byte sheet_record a screen or popup window, in scene-list order;
 * the count is system_parameter's screen count. */
#ifndef VTL_FORMAT_SHEETPARA_H
#define VTL_FORMAT_SHEETPARA_H
#include "format/format.h"

enum {
  SHEET_RECORD_SIZE = 60,
  SHEET_SCREEN_LIMIT = 200,     /* the studio's and the runtime's most screens */
  SHEET_TYPE = 0,               /* SHEET_BASE or SHEET_POPUP */
  SHEET_RECORD_COUNT = 1,       /* control records of the screen (controls and macro calls) */
  SHEET_POSITION_MODE = 2,      /* popup: 1 centred on the screen, 0 at x, y */
  SHEET_NUMBER = 3,
  SHEET_TITLE_BAR = 5,          /* popup: 1 with a title bar */
  SHEET_TITLE = 6,              /* popup title, GB2312, zero-padded */
  SHEET_TITLE_SIZE = 40,
  SHEET_WIDTH = 46,             /* u16 */
  SHEET_HEIGHT = 48,            /* u16 */
  SHEET_X = 50,                 /* u16 */
  SHEET_Y = 52,                 /* u16 */
  SHEET_PICTURE_BYTES = 56      /* u32, raw picture family: bytes of ControlPixel<n>.dat */
};

enum { SHEET_BASE = 0, SHEET_POPUP = 1 };

VTL_FORMAT_ASSERT(SHEET_TITLE + SHEET_TITLE_SIZE == SHEET_WIDTH, "the title ends at the size");
VTL_FORMAT_ASSERT(SHEET_PICTURE_BYTES + 4 == SHEET_RECORD_SIZE, "a sheet record is 60 bytes");

#endif
