/* PicLenPara.dat (compressed picture family): three tables of SHEET_SCREEN_LIMIT u32 per
 * screen, then from PICLEN_CHUNKS each screen's chunk lengths. A screen's data in
 * SheetPixel.dat and ControlPixel.dat starts at the sum of its table over the screens
 * before it. */
#ifndef VTL_FORMAT_PICLEN_H
#define VTL_FORMAT_PICLEN_H
#include "format/format.h"
#include "format/sheetpara.h"

enum {
  PICLEN_FILE_SIZE = 262144,
  PICLEN_BACKGROUND = 0,        /* compressed background length in SheetPixel.dat */
  PICLEN_CONTROLS = 800,        /* compressed control-picture length in ControlPixel.dat */
  PICLEN_CHUNK_COUNT = 1600,    /* number of control-picture chunks */
  PICLEN_CHUNKS = 2400,         /* screen s at PICLEN_CHUNKS + s * PICLEN_CHUNK_TABLE_SIZE */
  PICLEN_CHUNK_TABLE_SIZE = 4000,
  PICLEN_CHUNKS_MAX = 1000,
  PICLEN_TABLE_SIZE = 4 * SHEET_SCREEN_LIMIT
};

VTL_FORMAT_ASSERT(PICLEN_CONTROLS == PICLEN_BACKGROUND + PICLEN_TABLE_SIZE, "three tables of 200 lengths");
VTL_FORMAT_ASSERT(PICLEN_CHUNKS == PICLEN_CHUNK_COUNT + PICLEN_TABLE_SIZE, "chunk lengths follow the tables");
VTL_FORMAT_ASSERT(PICLEN_CHUNKS_MAX * 4 == PICLEN_CHUNK_TABLE_SIZE, "1000 lengths a screen");

#endif
