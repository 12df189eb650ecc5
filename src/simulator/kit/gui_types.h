// The GUI kit's types: rectangles, pointer states, fonts and encodings, window messages,
// the drawing context and the display driver the kit draws through.
#pragma once
#include <stdint.h>

typedef int gui_handle;  // 0 none; 1 the desktop

struct gui_rect {
  int x0, y0, x1, y1;
};

struct gui_pointer_state {
  int32_t x;
  int32_t y;
  uint8_t pressed;
};

struct gui_font;
// Character routines of a font: draw one character at the text cursor and advance it, and
// the advance of a character (0 when the font does not hold it).
typedef void (*gui_disp_char_fn)(const gui_font *font, uint16_t code);
typedef int (*gui_char_advance_fn)(const gui_font *font, uint16_t code);

struct gui_font {
  gui_disp_char_fn disp_char;
  gui_char_advance_fn advance;
  int ysize;
  int ydist;
  int xmag;
  int ymag;
  const void *data;
};

// Text encoding hooks.
struct gui_encoding {
  uint16_t (*get_code)(const uint8_t *p);
  int (*char_size)(const uint8_t *p);
  int (*code_size)(uint16_t code);
  int (*encode)(uint8_t *p, uint16_t code);
};

struct gui_message {
  int id;
  gui_handle win;
  gui_handle src;
  const gui_pointer_state *touch;
  int notification;
};
typedef void (*gui_callback)(gui_message *msg);

// Drawing context: the state that the display driver reads.
struct gui_context {
  uint16_t fg_index;
  uint16_t bg_index;
  int draw_mode;
  int pen_size;
  const gui_font *font;
  int disp_x, disp_y;  // text cursor, screen coordinates
  int org_x, org_y;    // origin of the selected window
  gui_rect clip;       // screen coordinates
  gui_handle selected;
  int text_align;
};

extern gui_context gui_ctx;

// Display driver the kit draws through (implemented by the display back end).
struct gui_driver {
  void (*init)(void);
  void (*set_pixel)(int x, int y, uint16_t index);
  uint16_t (*get_pixel)(int x, int y);
  void (*xor_pixel)(int x, int y);
  void (*draw_hline)(int x0, int y, int x1);
  void (*draw_vline)(int x, int y0, int y1);
  void (*fill_rect)(int x0, int y0, int x1, int y1);
  // One bitmap line: bits per pixel, data, first pixel's bit position in the first byte,
  // pixel count, colour table or none.
  void (*draw_bitmap_line)(int x, int y, int bpp, const uint8_t *data, int first_bit, int count,
                           const uint16_t *colors);
  gui_rect (*physical_rect)(void);
};
