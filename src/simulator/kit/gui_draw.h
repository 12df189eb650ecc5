// Drawing of the GUI kit (gui_draw.cpp): colours and draw modes, shapes and bitmaps in the
// coordinates of the selected window, clipped and kept off the windows above it.
#pragma once
#include "simulator/kit/gui_types.h"

enum {
  GUI_DM_NORMAL = 0,
  GUI_DM_XOR = 1,
  GUI_DM_TRANS = 2,
  GUI_DM_REV = 4
};

#define GUI_BLUE 0xFF0000u
#define GUI_WHITE 0xFFFFFFu
#define GUI_BLACK 0x000000u
#define GUI_RED 0x0000FFu
#define GUI_GREEN 0x00FF00u

// Colours and modes.
uint16_t gui_color_to_index(uint32_t bgr);
void gui_set_color(uint32_t bgr);
void gui_set_bk_color(uint32_t bgr);
void gui_set_color_index(uint16_t index);
void gui_set_bk_color_index(uint16_t index);
int gui_set_draw_mode(int mode);
int gui_set_pen_size(int size);

// Drawing, in coordinates of the selected window.
void gui_clear(void);
void gui_clear_rect(int x0, int y0, int x1, int y1);
void gui_fill_rect(int x0, int y0, int x1, int y1);
void gui_draw_rect(int x0, int y0, int x1, int y1);
void gui_draw_pixel(int x, int y);
void gui_draw_hline(int y, int x0, int x1);
void gui_draw_vline(int x, int y0, int y1);
void gui_draw_line(int x0, int y0, int x1, int y1);
void gui_draw_polyline(const int *xy, int points, int x0, int y0);
// Arc of the ellipse around (xc, yc), angles in degrees counter-clockwise from 3 o'clock.
void gui_draw_arc(int xc, int yc, int rx, int ry, int a0, int a1);
void gui_draw_circle(int xc, int yc, int r);
void gui_fill_circle(int xc, int yc, int r);
uint16_t gui_get_pixel_index(int x, int y);
void gui_draw_bitmap(int x, int y, int w, int h, int bpp, int bytes_per_line, const uint8_t *data,
                     const uint16_t *colors, int xmag, int ymag);
void gui_draw_bitmap565(int x, int y, int w, int h, const uint8_t *data);
