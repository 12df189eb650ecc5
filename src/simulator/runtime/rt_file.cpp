// Flash blocks of the panel mapped onto the compiled files under the current directory.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "simulator/runtime/rt_state.h"

namespace {

struct block_range {
  uint16_t first;
  uint16_t last;
  const char *name;
};

// The control-picture file spans the blocks up to the next file; blocks listed nowhere
// name no file.
const block_range kBlocks[] = {
    {BLOCK_CONTROL_PIXEL, 860, "compile/ControlPixel.dat"},
    {BLOCK_SIMLIST_MESSAGE, BLOCK_SIMLIST_MESSAGE, "compile/SimListMessage.dat"},
    {BLOCK_CONTROL_PARA, BLOCK_CONTROL_PARA, "compile/ControlPara.dat"},
    {BLOCK_ALARM_TEXTS, BLOCK_ALARM_TEXTS, "compile/AlarmMuti.dat"},
    {BLOCK_SHEET_PARA, BLOCK_SHEET_PARA, "compile/SheetPara.dat"},
    {BLOCK_SIM_MESSAGE, BLOCK_SIM_MESSAGE, "compile/SimMessage.dat"},
    {BLOCK_ALARM_PARA, BLOCK_ALARM_PARA, "compile/AlarmPara.dat"},
    {BLOCK_LOGO_PIXEL, BLOCK_LOGO_PIXEL, "compile/LogoPixel.dat"},
    {BLOCK_CURVE, BLOCK_CURVE, "compile/Curve.dat"},
    {BLOCK_SYSPARA, BLOCK_SYSPARA, "compile/SysPara.dat"},
    {BLOCK_COLLECT, BLOCK_COLLECT, "compile/Collect.dat"},
    {BLOCK_RECIPE, BLOCK_RECIPE, "compile/Recipe.dat"},
    {BLOCK_ADDR_PARA, 974, "compile/AddrPara.dat"},
    {BLOCK_PICLEN_PARA, 979, "compile/PicLenPara.dat"},
    {BLOCK_FONT, 0xFFFF, "Firmware/HZ.bin"},
};

const block_range *find_block(uint16_t block) {
  for (const block_range &r : kBlocks)
    if (block >= r.first && block <= r.last) return &r;
  return nullptr;
}

bool is_zero_block(uint16_t block) {
  return block == BLOCK_MACRO_HEADER || block == BLOCK_MACRO_917 || block == BLOCK_MACRO_RECORDS;
}

// Only a regular file is opened: a FIFO or a device in place of a compiled file would
// block start-up or never end. Opened without blocking, checked on the open descriptor.
FILE *open_relative(const char *relative) {
  char *path = file_path(relative);
  if (!path) return nullptr;
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  free(path);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  FILE *f = fdopen(fd, "rb");
  if (!f) close(fd);
  return f;
}

int64_t size_of(FILE *f) {
  if (fseeko(f, 0, SEEK_END) != 0) return -1;
  off_t n = ftello(f);
  return n < 0 ? -1 : (int64_t)n;
}

// Reads at most len bytes at offset of a file of size bytes; never past its end.
uint32_t read_at(FILE *f, int64_t size, uint64_t offset, void *buf, uint32_t len) {
  if (size < 0 || offset >= (uint64_t)size) return 0;
  uint64_t avail = (uint64_t)size - offset;
  if (len > avail) len = (uint32_t)avail;
  if (fseeko(f, (off_t)offset, SEEK_SET) != 0) return 0;
  return (uint32_t)fread(buf, 1, len, f);
}

// Text is drawn a glyph at a time from the font file, so it stays open instead of being
// opened for every glyph; a missing font file is looked for again on the next read.
FILE *font_file = nullptr;
int64_t font_file_size = -1;

FILE *open_font_file(const char *relative) {
  if (!font_file) {
    font_file = open_relative(relative);
    if (font_file) font_file_size = size_of(font_file);
  }
  return font_file;
}

}  // namespace

void file_reset(void) {
  if (font_file) fclose(font_file);
  font_file = nullptr;
  font_file_size = -1;
}

char *file_path(const char *relative) {
  char *cwd = getcwd(nullptr, 0);
  if (!cwd) return nullptr;
  size_t n = strlen(cwd) + 1 + strlen(relative) + 1;
  char *path = (char *)malloc(n);
  if (path) snprintf(path, n, "%s/%s", cwd, relative);
  free(cwd);
  return path;
}

int64_t file_size(const char *relative) {
  FILE *f = open_relative(relative);
  if (!f) return -1;
  int64_t n = size_of(f);
  fclose(f);
  return n;
}

uint32_t file_read_range(const char *relative, uint64_t offset, void *buf, uint32_t len) {
  if (!buf || len == 0) return 0;
  FILE *f = open_relative(relative);
  if (!f) return 0;
  uint32_t n = read_at(f, size_of(f), offset, buf, len);
  fclose(f);
  return n;
}

void file_read_block(uint16_t block, void *buf, uint32_t len) {
  if (!buf) return;
  if (is_zero_block(block)) {
    memset(buf, 0, len < 65536 ? len : 65536);
    return;
  }
  const block_range *r = find_block(block);
  if (!r) return;
  file_read_range(r->name, (uint64_t)(block - r->first) * FLASH_BLOCK_SIZE, buf, len);
}

uint32_t file_read_block_range(uint16_t block, uint32_t offset, void *buf, uint32_t len) {
  if (!buf || is_zero_block(block)) return 0;
  const block_range *r = find_block(block);
  if (!r) return 0;
  uint64_t at = (uint64_t)(block - r->first) * FLASH_BLOCK_SIZE + offset;
  if (r->first == BLOCK_FONT) {
    FILE *f = open_font_file(r->name);
    return f && len ? read_at(f, font_file_size, at, buf, len) : 0;
  }
  return file_read_range(r->name, at, buf, len);
}

int64_t file_block_size(uint16_t block) {
  const block_range *r = find_block(block);
  if (!r || is_zero_block(block)) return -1;
  return file_size(r->name);
}

void file_debug_printf(const char *fmt, ...) {
  static int enabled = -1;
  if (enabled < 0) enabled = getenv("VTL_SIM_TRACE") != nullptr;
  char text[1000];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  if (enabled) fputs(text, stderr);
}
