/* Collect.dat: the first data-collection entry with its channels. The runtime reads
 * COLLECT_CONFIG_SIZE bytes into a zeroed record: the bytes past the file are 0. */
#ifndef VTL_FORMAT_COLLECT_H
#define VTL_FORMAT_COLLECT_H
#include "format/format.h"

enum {
  COLLECT_FILE_SIZE = 1424,
  COLLECT_CONFIG_SIZE = 1436,
  COLLECT_CHANNELS = 140,
  COLLECT_CHANNEL_SIZE = 40,
  COLLECT_CHANNEL_CAPACITY = 32,
  COLLECT_UPLOAD = 1420
};

enum {
  COLLECT_REQUEST = 0,           /* u8 (runtime): 0 idle, 1 a PLC read wanted, 2 placed */
  COLLECT_WORDS = 1,             /* u8: words a sample (the runtime computes it) */
  COLLECT_CHANNEL_COUNT = 2,
  COLLECT_TRIGGER = 3,           /* 0 periodic, 1 rising edge of the trigger bit, 2 clock */
  COLLECT_FULL_STOP = 4,         /* u8: 1 stop when full, else drop the oldest */
  COLLECT_FULL_NOTICE = 5,       /* u8: 1 write 1 to the notice address at the fill level */
  COLLECT_ENABLED = 6,
  COLLECT_TRIGGER_NOW = 8,       /* u8 (runtime): the trigger bit's value */
  COLLECT_TRIGGER_LAST = 9,      /* u8 (runtime): its value at the previous check */
  COLLECT_PERIOD_COUNTER = 10,   /* u16 (runtime) */
  COLLECT_PERIOD = 12,           /* u16: periodic trigger's period */
  COLLECT_MINUTES = 14,          /* u16: clock trigger's minutes between samples */
  COLLECT_FILL_PERCENT = 16,     /* u16: fill level of the notice, percent of the capacity */
  COLLECT_CAPACITY = 20,         /* u32: samples */
  COLLECT_COUNT = 24,            /* u32 (runtime): samples in the buffer */
  COLLECT_WRITTEN = 28,          /* u32 (runtime): samples written */
  COLLECT_TRIGGER_ADDR = 32,     /* compiled address of the trigger bit */
  COLLECT_SOURCE_ADDR = 68,      /* compiled address of the first source word */
  COLLECT_NOTICE_ADDR = 104,     /* compiled address of the fill notice */
  COLLECT_HOURLY = 1428,         /* i32 (runtime record only): 1 post the hourly request */
  COLLECT_HOURS = 1432,          /* i32 (runtime record only) */
  COLLECT_CHANNEL_DATA_TYPE = 0, /* in a channel record: 0 and 2 one word, others two */
  COLLECT_CHANNEL_LENGTH = 1,    /* u8: digits shown */
  COLLECT_CHANNEL_DECIMALS = 2,  /* u8 */
  COLLECT_CHANNEL_SCALED = 3,    /* u8: 1 value x gain + offset */
  COLLECT_CHANNEL_GAIN = 4,      /* double */
  COLLECT_CHANNEL_OFFSET = 12,   /* double */
  COLLECT_CHANNEL_NAME = 20,     /* 20 bytes GB2312 */
  COLLECT_CHANNEL_NAME_SIZE = 20
};

VTL_FORMAT_ASSERT(COLLECT_CHANNELS + COLLECT_CHANNEL_CAPACITY * COLLECT_CHANNEL_SIZE == COLLECT_UPLOAD, "Collect.dat layout");
VTL_FORMAT_ASSERT(COLLECT_CHANNEL_NAME + COLLECT_CHANNEL_NAME_SIZE == COLLECT_CHANNEL_SIZE, "the name ends a channel");
VTL_FORMAT_ASSERT(COLLECT_UPLOAD + 4 == COLLECT_FILE_SIZE, "the upload flag ends the file");
VTL_FORMAT_ASSERT(COLLECT_FILE_SIZE <= COLLECT_CONFIG_SIZE, "the file fits the runtime's record");

#endif
