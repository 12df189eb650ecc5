/* The moving track's part of its control record (kind 50), bytes 160-287; the rest of the
 * record is 0. Little-endian. */
#ifndef VTL_FORMAT_MOVETRACK_H
#define VTL_FORMAT_MOVETRACK_H
#include "format/compiledaddr.h"
#include "format/format.h"

enum {
  CTL_TRACK_DISTANCE = 160,     /* i32: track length in pixels */
  CTL_TRACK_DIRECTION = 164,    /* i16: 0 up, 1 down, 2 left, 3 right */
  CTL_TRACK_RANGE_TYPE = 166,   /* i16: 0 constants, 1 word addresses */
  CTL_TRACK_WRITE_NUMBER = 168, /* i32: the write address text read as a number (0 when not one) */
  CTL_TRACK_MIN = 172,          /* i32: the minimum constant, 0 with range type 1 */
  CTL_TRACK_MAX = 176,          /* i32 */
  CTL_TRACK_WRITE_ADDR = 180,
  CTL_TRACK_MAX_ADDR = 216,
  CTL_TRACK_MIN_ADDR = 252,
  CTL_TRACK_END = 288
};

VTL_FORMAT_ASSERT(CTL_TRACK_MIN_ADDR + CADDR_SIZE == CTL_TRACK_END, "the minimum address ends the part");

#endif
