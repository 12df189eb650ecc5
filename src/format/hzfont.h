/* Firmware/HZ.bin: the panel's font file, sections back to back. One-byte sections hold
 * the glyphs of codes 32 to 126; two-byte sections hold GB2312 rows of 94 cells from their
 * first row (0xA1 for 12 and 16 pixels, 0xB0 for 24 and 48). A glyph is 1 bit a pixel,
 * lines top to bottom padded to bytes, the leftmost pixel in the most significant bit. */
#ifndef VTL_FORMAT_HZFONT_H
#define VTL_FORMAT_HZFONT_H
#include "format/format.h"

enum {
  HZ_ASC6X12 = 0,       HZ_ASC6X12_SIZE = 1140,
  HZ_ASC8X16 = 1140,    HZ_ASC8X16_SIZE = 1520,
  HZ_ASC12X24 = 2660,   HZ_ASC12X24_SIZE = 4560,
  HZ_ASC24X48 = 7220,   HZ_ASC24X48_SIZE = 13680,
  HZ_HZ12 = 20900,      HZ_HZ12_SIZE = 196272,
  HZ_HZ16 = 217172,     HZ_HZ16_SIZE = 267616,
  HZ_HZ24 = 484788,     HZ_HZ24_SIZE = 487296,
  HZ_HZ48 = 972084,     HZ_HZ48_SIZE = 1949184,
  HZ_FILE_SIZE = 2921268,
  HZ_ASCII_FIRST = 32,
  HZ_ASCII_LAST = 126,
  HZ_CELLS_A_ROW = 94,
  HZ_FIRST_ROW_SMALL = 0xA1,   /* 12 and 16 pixels */
  HZ_FIRST_ROW_LARGE = 0xB0    /* 24 and 48 pixels */
};

VTL_FORMAT_ASSERT(HZ_ASC6X12 + HZ_ASC6X12_SIZE == HZ_ASC8X16, "ASC8x16 follows ASC6x12");
VTL_FORMAT_ASSERT(HZ_ASC8X16 + HZ_ASC8X16_SIZE == HZ_ASC12X24, "ASC12x24 follows ASC8x16");
VTL_FORMAT_ASSERT(HZ_ASC12X24 + HZ_ASC12X24_SIZE == HZ_ASC24X48, "ASC24x48 follows ASC12x24");
VTL_FORMAT_ASSERT(HZ_ASC24X48 + HZ_ASC24X48_SIZE == HZ_HZ12, "HZ12 follows the ASCII sections");
VTL_FORMAT_ASSERT(HZ_HZ12 + HZ_HZ12_SIZE == HZ_HZ16, "HZ16 follows HZ12");
VTL_FORMAT_ASSERT(HZ_HZ16 + HZ_HZ16_SIZE == HZ_HZ24, "HZ24 follows HZ16");
VTL_FORMAT_ASSERT(HZ_HZ24 + HZ_HZ24_SIZE == HZ_HZ48, "HZ48 follows HZ24");
VTL_FORMAT_ASSERT(HZ_HZ48 + HZ_HZ48_SIZE == HZ_FILE_SIZE, "HZ.bin is 2921268 bytes");
VTL_FORMAT_ASSERT(HZ_ASC6X12_SIZE == 95 * 12 && HZ_ASC8X16_SIZE == 95 * 16, "95 one-byte glyphs");
VTL_FORMAT_ASSERT(HZ_ASC12X24_SIZE == 95 * 2 * 24 && HZ_ASC24X48_SIZE == 95 * 3 * 48, "95 one-byte glyphs");

#endif
