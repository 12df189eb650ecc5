// File reader: the panel's flash blocks mapped onto the compiled files under the current
// directory, and the developer trace. No file is ever written: saves fill flash_buf.
#pragma once
#include <stdint.h>

#include "format/format.h"

enum {
  FLASH_BLOCK_SIZE = VTL_FLASH_BLOCK_SIZE,
  FLASH_BUF_SIZE = 2621440
};

// Flash block numbers of the compiled files.
enum {
  BLOCK_CONTROL_PIXEL = 480,
  BLOCK_SIMLIST_MESSAGE = 861,
  BLOCK_CONTROL_PARA = 865,
  BLOCK_MACRO_HEADER = 894,
  BLOCK_ALARM_HISTORY = 905,
  BLOCK_COLLECT_HISTORY = 908,
  BLOCK_MACRO_917 = 917,
  BLOCK_MACRO_RECORDS = 924,
  BLOCK_ALARM_TEXTS = 926,
  BLOCK_SHEET_PARA = 927,
  BLOCK_SYSPARA_BACKUP = 929,
  BLOCK_SIM_MESSAGE = 930,
  BLOCK_ALARM_PARA = 933,
  BLOCK_LOGO_PIXEL = 938,
  BLOCK_CURVE = 946,
  BLOCK_SYSPARA = 949,
  BLOCK_MESSAGE_AREA1 = 952,
  BLOCK_MESSAGE_AREA2 = 955,
  BLOCK_COLLECT = 958,
  BLOCK_RECIPE = 961,
  BLOCK_COLLECT_LAST_PAGE = 964,
  BLOCK_ADDR_PARA = 973,
  BLOCK_PICLEN_PARA = 975,
  BLOCK_FONT = 980
};

struct file_state {
  uint8_t flash_buf[FLASH_BUF_SIZE];  // the loaders' scratch buffer and the image of every save
};

void file_read_block(uint16_t block, void *buf, uint32_t len);
// Reads len bytes at byte offset of the block's file; returns the number of bytes read
// (0 for no file). Never reads outside the file.
uint32_t file_read_block_range(uint16_t block, uint32_t offset, void *buf, uint32_t len);
// Size of the block's file, -1 when it has none or it cannot be opened.
int64_t file_block_size(uint16_t block);
// Path of a file under the current directory (malloc'd), null when there is none.
char *file_path(const char *relative);
// Size of a regular file under the current directory, -1 for none (or not a regular file).
int64_t file_size(const char *relative);
uint32_t file_read_range(const char *relative, uint64_t offset, void *buf, uint32_t len);
// Closes the font file the reader keeps open; rt_reset calls it.
void file_reset(void);
void file_debug_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
