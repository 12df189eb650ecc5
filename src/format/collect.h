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
  COLLECT_WORDS = 1,             /* u8: words a sample (the runtime computes it) */
  COLLECT_CHANNEL_COUNT = 2,
  COLLECT_TRIGGER = 3,           /* 0 periodic, 1 rising edge of the trigger bit, 2 clock */
  COLLECT_ENABLED = 6,
  COLLECT_TRIGGER_ADDR = 32,     /* compiled address of the trigger bit */
  COLLECT_CHANNEL_DATA_TYPE = 0  /* in a channel record: 0 and 2 one word, others two */
};

VTL_FORMAT_ASSERT(COLLECT_CHANNELS + COLLECT_CHANNEL_CAPACITY * COLLECT_CHANNEL_SIZE == COLLECT_UPLOAD, "Collect.dat layout");
VTL_FORMAT_ASSERT(COLLECT_UPLOAD + 4 == COLLECT_FILE_SIZE, "the upload flag ends the file");
VTL_FORMAT_ASSERT(COLLECT_FILE_SIZE <= COLLECT_CONFIG_SIZE, "the file fits the runtime's record");

#endif
