// Glyph tables of the kit's own fonts: fixed-width, 1 bit a pixel, most significant bit
// leftmost, lines top to bottom.
#pragma once
#include <stdint.h>

struct gui_mono_font_data {
  int width;
  int height;
  int bytes_per_line;
  uint16_t first;
  uint16_t last;
  const uint8_t *bits;
};

extern const gui_mono_font_data gui_data_ascii16;
extern const gui_mono_font_data gui_data_ascii18;
extern const gui_mono_font_data gui_data_ascii24;
extern const gui_mono_font_data gui_data_ascii33;
extern const gui_mono_font_data gui_data_ascii40;
extern const gui_mono_font_data gui_data_digits10;
extern const gui_mono_font_data gui_data_digits16;
extern const gui_mono_font_data gui_data_digits24;
extern const gui_mono_font_data gui_data_digits32;
extern const gui_mono_font_data gui_data_digits40;
extern const gui_mono_font_data gui_data_digits48;
extern const gui_mono_font_data gui_data_digits64;
extern const gui_mono_font_data gui_data_digits95;
extern const gui_mono_font_data gui_data_digits96;
