/* Curve.dat: the trend curve records, then from byte 500 the data transfers. */
#ifndef VTL_FORMAT_CURVE_H
#define VTL_FORMAT_CURVE_H
#include "format/format.h"

enum {
  CURVE_COUNT = 0,                 /* i8 */
  CURVE_RECORDS = 1,
  CURVE_RECORD_SIZE = 52,
  CURVE_CAPACITY = 4,
  CURVE_DATA_TRANS_COUNT = 500,    /* u8 */
  CURVE_DATA_TRANS = 501,
  CURVE_DATA_TRANS_SIZE = 120,
  CURVE_DATA_TRANS_CAPACITY = 10,
  CURVE_WRITTEN_CAPACITY = 9       /* the studio records at most 9 curves */
};

/* A curve record (52 bytes). */
enum {
  CURVE_REC_DATA_TYPE = 1,         /* 0 s16, 1 s32, 2 u16, 3 u32, 4 bcd16, 5 bcd32, 6 float */
  CURVE_REC_CHANNELS = 2,
  CURVE_REC_SCENE = 3,
  CURVE_REC_CONTROL = 4,           /* control within its screen, compile order */
  CURVE_REC_KIND = 6,              /* 113 trend, 40 X-Y trend, 47 history trend */
  CURVE_REC_SAMPLE_SECONDS = 8,    /* i32 */
  CURVE_REC_READ_ADDR = 16         /* compiled address */
};

/* A data-transfer record (120 bytes). */
enum {
  TRANS_TRIGGER_TYPE = 3,
  TRANS_DATA_TYPE = 4,
  TRANS_INTERVAL = 6,              /* i16 */
  TRANS_LENGTH = 8,                /* i16 */
  TRANS_SOURCE_ADDR = 12,
  TRANS_TARGET_ADDR = 48,
  TRANS_TRIGGER_ADDR = 84
};

VTL_FORMAT_ASSERT(CURVE_RECORDS + CURVE_WRITTEN_CAPACITY * CURVE_RECORD_SIZE <= CURVE_DATA_TRANS_COUNT, "curves end before 500");
VTL_FORMAT_ASSERT(CURVE_REC_READ_ADDR + 36 == CURVE_RECORD_SIZE, "the read address ends a curve record");
VTL_FORMAT_ASSERT(TRANS_TRIGGER_ADDR + 36 == CURVE_DATA_TRANS_SIZE, "the trigger address ends a transfer");

#endif
