/* Curve.dat: the trend curve records, then from byte 500 the data transfers. */
#ifndef VTL_FORMAT_CURVE_H
#define VTL_FORMAT_CURVE_H
#include "format/format.h"

enum {
  CURVE_COUNT = 0,                 /* i8 */
  CURVE_RECORDS = 1,
  CURVE_RECORD_SIZE = 52,
  CURVE_CAPACITY = 9,              /* the runtime holds every curve the studio writes */
  CURVE_DATA_TRANS_COUNT = 500,    /* u8 */
  CURVE_DATA_TRANS = 501,
  CURVE_DATA_TRANS_SIZE = 120,
  CURVE_DATA_TRANS_CAPACITY = 10,
  CURVE_WRITTEN_CAPACITY = 9       /* the studio records at most 9 curves */
};

/* A curve record (52 bytes). */
enum {
  CURVE_REC_REQUEST = 0,           /* u8: sample once (the runtime clears it) */
  CURVE_REC_DATA_TYPE = 1,         /* 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float */
  CURVE_REC_CHANNELS = 2,
  CURVE_REC_SCENE = 3,
  CURVE_REC_CONTROL = 4,           /* control within its screen, compile order */
  CURVE_REC_KIND = 6,              /* 113 trend, 40 X-Y trend, 47 history trend */
  CURVE_REC_SAMPLE_SECONDS = 8,    /* i32 */
  CURVE_REC_READ_ADDR = 16         /* compiled address */
};

/* The trend and X-Y trend dialogs' data types (0 s16, 1 s32, 2 u16, 3 u32, then bcd16, bcd32, float) as
   the codes of CURVE_REC_DATA_TYPE; the studio writes through this table, the runtime reads
   the codes. An unknown type stays what it is. */
static inline int curve_data_type_code(int trend_type)
{
    static const unsigned char codes[7] = {2, 3, 0, 1, 4, 5, 6};
    return trend_type >= 0 && trend_type < 7 ? codes[trend_type] : trend_type;
}

/* A data-transfer record (120 bytes). Bytes 0 to 2 are the runtime's. */
enum {
  TRANS_TRIGGER_NOW = 0,           /* runtime: the trigger bit this pass */
  TRANS_TRIGGER_LAST = 1,          /* runtime: the trigger bit the pass before */
  TRANS_PASSES = 2,                /* runtime: passes of a periodic transfer */
  TRANS_TRIGGER_TYPE = 3,          /* 0 periodic, 1 rising edge of the trigger bit */
  TRANS_DATA_TYPE = 4,             /* 0 bits, 1 16-bit words, 2 32-bit words */
  TRANS_INTERVAL = 6,              /* i16 */
  TRANS_LENGTH = 8,                /* i16: bits or words */
  TRANS_TRIGGER_ADDR = 12,
  TRANS_SOURCE_ADDR = 48,
  TRANS_TARGET_ADDR = 84
};

VTL_FORMAT_ASSERT(CURVE_CAPACITY == CURVE_WRITTEN_CAPACITY, "the panel keeps what the studio writes");
VTL_FORMAT_ASSERT(CURVE_RECORDS + CURVE_WRITTEN_CAPACITY * CURVE_RECORD_SIZE <= CURVE_DATA_TRANS_COUNT, "curves end before 500");
VTL_FORMAT_ASSERT(CURVE_REC_READ_ADDR + 36 == CURVE_RECORD_SIZE, "the read address ends a curve record");
VTL_FORMAT_ASSERT(TRANS_TARGET_ADDR + 36 == CURVE_DATA_TRANS_SIZE, "the destination address ends a transfer");

#endif
