// Display back end: the kit's pixel operations on the 32-bit frame buffer the shell shows,
// the GB2312 two-byte encoding, and the file fonts of Firmware/HZ.bin.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

enum { FB_MAX_W = 800 };

struct display_state {
  uint32_t frame_buffer[FB_MAX_W * FB_MAX_W];  // W x W pixels 0x00RRGGBB, row y at y * W
  int W;
};

void display_init(void);
// The frame buffer is drawn on the runtime's thread and shown by the shell's: the runtime
// publishes it into a second buffer between drawing calls (when nobody holds the kit's
// lock), and the shell copies that one, so it never sees a half-drawn frame. A publish
// compares only the blocks of 32 pixels drawn on since the last one and copies what differs.
void display_publish(void);
void display_copy_front(uint32_t *dst, int dst_pitch, int w, int h);
// Hands show the parts of the published frame's w x h that the publishes changed since the
// last call (in the rectangle around those pixels, the runs of 32-pixel blocks of the rows that
// hold them, rows of the same blocks in one call), or all of it in one call when whole: pixels
// points at a part's top left pixel, pitch pixels a row, and stays valid until show returns.
// Returns 0 when nothing changed inside w x h (show is not called), else 1 with the rectangle
// in x0, y0, x1, y1.
typedef void (*display_show_fn)(const uint32_t *pixels, int pitch, int x, int y, int w, int h, void *to);
int display_take_front(int w, int h, int whole, display_show_fn show, void *to, int *x0, int *y0, int *x1, int *y1);
// Called on the runtime's thread after each frame published (the shell wakes on it); null for none.
void display_set_publish_hook(void (*hook)(void));
// The panel size that goes with the published frame (the shell's thread asks).
void display_front_size(int *w, int *h);
// Grows by one with every frame published: the shell presents only a frame it has not shown.
uint32_t display_front_serial(void);
// The panel's resolution in its orientation: 320 x 240, 480 x 272 or 800 x 480 landscape.
void display_panel_size(int *w, int *h);
const gui_encoding *display_gb2312_encoding(void);
extern const gui_font font_file12, font_file16, font_file24, font_file32, font_file48, font_file64,
    font_file96, font_file192;
void display_set_font_by_size(int size);
void display_set_number_font_by_size(int size);
// The panel windows' fonts (keypads, keyboards, setup windows) by pixel height: the kit's
// ASCII faces of 16, 24, 33 and 40 pixels, or the file fonts of 12, 16 and 24 for hanzi.
const gui_font *display_window_font(int pixels, bool hanzi);
uint32_t display_color_to_pixel(uint16_t index);
uint16_t display_pixel_to_color(uint32_t pixel);
