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

VTL_FORMAT_ASSERT(COLLECT_CHANNELS + COLLECT_CHANNEL_CAPACITY * COLLECT_CHANNEL_SIZE == COLLECT_UPLOAD, "Collect.dat layout");
VTL_FORMAT_ASSERT(COLLECT_UPLOAD + 4 == COLLECT_FILE_SIZE, "the upload flag ends the file");
VTL_FORMAT_ASSERT(COLLECT_FILE_SIZE <= COLLECT_CONFIG_SIZE, "the file fits the runtime's record");

#endif
