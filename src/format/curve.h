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
  CURVE_DATA_TRANS_CAPACITY = 10
};

VTL_FORMAT_ASSERT(CURVE_RECORDS + CURVE_CAPACITY * CURVE_RECORD_SIZE <= CURVE_DATA_TRANS_COUNT, "curves end before 500");

#endif
