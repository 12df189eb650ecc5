// Drawing of the GUI kit: everything drawn goes to the driver cut to the clip and kept off
// the top-level windows stacked above the selected window's own.
#include "simulator/kit/gui_internal.h"

#include <math.h>
#include <string.h>

using namespace gui_kit;

namespace {

// Top-level windows stacked above the selected window's own: a window above the screen is
// never painted over by what is drawn below it, in a paint or outside one.
void update_occluders() {
  gui_handle top = gui_ctx.selected;
  for (int guard = 0; top > 1 && S.win[top].used && S.win[top].parent > 1 && guard < GUI_MAX_WINDOWS; ++guard)
    top = S.win[top].parent;
  // The windows above depend on the top-level window alone: the controls of one screen,
  // painted one after the other, share them.
  if (S.occluders_for == top && S.occluders_serial == S.layout_serial) return;
  S.occluders_for = top;
  S.occluders_serial = S.layout_serial;
  S.occluder_count = 0;
  // What is drawn on the desktop itself covers the whole screen, as the boot and transfer
  // screens want; the kit's own paints of the desktop paint the windows above again.
  if (top <= 1 || !S.win[top].used) return;
  unsigned z = S.win[top].z;
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    const gui_window &w = S.win[i];
    if (i == top || !w.used || w.parent > 1 || !w.cb || w.z <= z || !shown(i)) continue;
    S.occluders[S.occluder_count++] = visible_rect(i);
  }
}

bool occluded(int x, int y) {
  update_occluders();
  for (int k = 0; k < S.occluder_count; ++k) {
    const gui_rect &o = S.occluders[k];
    if (x >= o.x0 && x <= o.x1 && y >= o.y0 && y <= o.y1) return true;
  }
  return false;
}

// Fills what of r lies outside occluders k and on.
void fill_outside(gui_rect r, int k) {
  for (; k < S.occluder_count; ++k) {
    const gui_rect &o = S.occluders[k];
    if (!overlaps(r, o)) continue;
    if (r.y0 < o.y0) fill_outside({r.x0, r.y0, r.x1, o.y0 - 1}, k + 1);
    if (r.y1 > o.y1) fill_outside({r.x0, o.y1 + 1, r.x1, r.y1}, k + 1);
    int y0 = r.y0 > o.y0 ? r.y0 : o.y0, y1 = r.y1 < o.y1 ? r.y1 : o.y1;
    if (r.x0 < o.x0) fill_outside({r.x0, y0, o.x0 - 1, y1}, k + 1);
    if (r.x1 > o.x1) fill_outside({o.x1 + 1, y0, r.x1, y1}, k + 1);
    return;
  }
  S.driver->fill_rect(r.x0, r.y0, r.x1, r.y1);
}

void fill_screen_rect(int x0, int y0, int x1, int y1) {
  gui_rect r = {imin(x0, x1), imin(y0, y1), imax(x0, x1), imax(y0, y1)};
  if (!S.driver || !clip_to(&r)) return;
  fill_visible(r);
}

void pixel_screen(int x, int y) {
  if (!S.driver) return;
  if (x < gui_ctx.clip.x0 || x > gui_ctx.clip.x1 || y < gui_ctx.clip.y0 || y > gui_ctx.clip.y1) return;
  if (occluded(x, y)) return;
  if (gui_ctx.draw_mode & GUI_DM_XOR)
    S.driver->xor_pixel(x, y);
  else
    S.driver->set_pixel(x, y, gui_ctx.fg_index);
}

void dot_screen(int x, int y) {
  int p = gui_ctx.pen_size;
  if (p <= 1) {
    pixel_screen(x, y);
  } else {
    int h = (p - 1) / 2;
    fill_screen_rect(x - h, y - h, x - h + p - 1, y - h + p - 1);
  }
}

void line_screen(int x0, int y0, int x1, int y1) {
  if (gui_ctx.pen_size <= 1 && y0 == y1) {
    fill_screen_rect(x0, y0, x1, y1);
    return;
  }
  if (gui_ctx.pen_size <= 1 && x0 == x1) {
    fill_screen_rect(x0, y0, x1, y1);
    return;
  }
  int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  int dy = y1 > y0 ? y0 - y1 : y1 - y0;
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    dot_screen(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The pixels from..to of a bitmap line that starts at x, outside occluders k and on.
void bitmap_span(int x, int y, int bpp, const uint8_t *line, int from, int to, const uint16_t *colors, int k) {
  for (; k < S.occluder_count; ++k) {
    const gui_rect &o = S.occluders[k];
    if (y < o.y0 || y > o.y1 || to < o.x0 || from > o.x1) continue;
    if (from < o.x0) bitmap_span(x, y, bpp, line, from, o.x0 - 1, colors, k + 1);
    if (to > o.x1) bitmap_span(x, y, bpp, line, o.x1 + 1, to, colors, k + 1);
    return;
  }
  int bit = (from - x) * bpp;
  S.driver->draw_bitmap_line(from, y, bpp, line + bit / 8, bit % 8, to - from + 1, colors);
}

// Rows of a bitmap in screen coordinates, each source line shown ymag times: the clip and the
// windows above are worked out once for the whole block, and each row goes to the driver
// in one call (split only where a window above covers it).
void bitmap_rows(int x, int y, int lines, int ymag, int bpp, int bpl, const uint8_t *data, int count,
                 const uint16_t *colors) {
  if (!S.driver) return;
  int from = imax(x, gui_ctx.clip.x0), to = imin(x + count - 1, gui_ctx.clip.x1);
  int top = imax(y, gui_ctx.clip.y0), bottom = imin(y + lines * ymag - 1, gui_ctx.clip.y1);
  if (from > to || top > bottom) return;
  update_occluders();
  gui_rect area = {from, top, to, bottom};
  bool covered = false;
  for (int k = 0; k < S.occluder_count && !covered; ++k) covered = overlaps(area, S.occluders[k]);
  int bit = (from - x) * bpp;
  for (int row = top; row <= bottom; ++row) {
    const uint8_t *line = data + (size_t)((row - y) / ymag) * bpl;
    if (covered)
      bitmap_span(x, row, bpp, line, from, to, colors, 0);
    else
      S.driver->draw_bitmap_line(from, row, bpp, line + bit / 8, bit % 8, to - from + 1, colors);
  }
}

}  // namespace

namespace gui_kit {

gui_rect screen_rect() {
  if (S.driver && S.driver->physical_rect) return S.driver->physical_rect();
  gui_rect r = {0, 0, -1, -1};
  return r;
}

void fill_visible(const gui_rect &r) {
  update_occluders();
  fill_outside(r, 0);
}

bool clip_to(gui_rect *r) {
  r->x0 = imax(r->x0, gui_ctx.clip.x0);
  r->y0 = imax(r->y0, gui_ctx.clip.y0);
  r->x1 = imin(r->x1, gui_ctx.clip.x1);
  r->y1 = imin(r->y1, gui_ctx.clip.y1);
  return r->x0 <= r->x1 && r->y0 <= r->y1;
}

void bitmap_screen(int x, int y, int w, int h, int bpp, int bpl, const uint8_t *data, const uint16_t *colors,
                   int xmag, int ymag) {
  if (!data || w <= 0 || h <= 0) return;
  if (xmag < 1) xmag = 1;
  if (ymag < 1) ymag = 1;
  if (xmag == 1) {
    bitmap_rows(x, y, h, ymag, bpp, bpl, data, w, colors);
    return;
  }
  if (bpp != 1) return;  // magnification exists for 1-bit glyphs only
  uint8_t wide[256];
  int ww = w * xmag;
  if (ww > (int)sizeof wide * 8) ww = (int)sizeof wide * 8;
  for (int row = 0; row < h; ++row) {
    memset(wide, 0, sizeof wide);
    const uint8_t *src = data + row * bpl;
    for (int px = 0; px < ww; ++px) {
      int sp = px / xmag;
      if (src[sp / 8] & (0x80 >> (sp % 8))) wide[px / 8] |= (uint8_t)(0x80 >> (px % 8));
    }
    bitmap_rows(x, y + row * ymag, 1, ymag, 1, (int)sizeof wide, wide, ww, colors);
  }
}

}  // namespace gui_kit

uint16_t gui_color_to_index(uint32_t bgr) {
  uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  return (uint16_t)(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Setters change the drawing state of the lock's holder: they wait for the lock like any
// drawing call, so no task changes the colours of another that holds it.
void gui_set_color(uint32_t bgr) {
  gui_lock_guard g;
  gui_ctx.fg_index = gui_color_to_index(bgr);
}

void gui_set_bk_color(uint32_t bgr) {
  gui_lock_guard g;
  gui_ctx.bg_index = gui_color_to_index(bgr);
}

void gui_set_color_index(uint16_t index) {
  gui_lock_guard g;
  gui_ctx.fg_index = index;
}

void gui_set_bk_color_index(uint16_t index) {
  gui_lock_guard g;
  gui_ctx.bg_index = index;
}

int gui_set_draw_mode(int mode) {
  gui_lock_guard g;
  int old = gui_ctx.draw_mode;
  gui_ctx.draw_mode = mode;
  return old;
}

int gui_set_pen_size(int size) {
  gui_lock_guard g;
  int old = gui_ctx.pen_size;
  gui_ctx.pen_size = size < 1 ? 1 : size;
  return old;
}

void gui_clear(void) {
  gui_lock_guard g;
  gui_rect r = gui_ctx.clip;
  uint16_t fg = gui_ctx.fg_index;
  int mode = gui_ctx.draw_mode;
  gui_ctx.fg_index = gui_ctx.bg_index;
  gui_ctx.draw_mode = GUI_DM_NORMAL;
  fill_screen_rect(r.x0, r.y0, r.x1, r.y1);
  gui_ctx.fg_index = fg;
  gui_ctx.draw_mode = mode;
  gui_ctx.disp_x = gui_ctx.org_x;
  gui_ctx.disp_y = gui_ctx.org_y;
}

void gui_clear_rect(int x0, int y0, int x1, int y1) {
  gui_lock_guard g;
  uint16_t fg = gui_ctx.fg_index;
  int mode = gui_ctx.draw_mode;
  gui_ctx.fg_index = gui_ctx.bg_index;
  gui_ctx.draw_mode = GUI_DM_NORMAL;
  fill_screen_rect(x0 + gui_ctx.org_x, y0 + gui_ctx.org_y, x1 + gui_ctx.org_x, y1 + gui_ctx.org_y);
  gui_ctx.fg_index = fg;
  gui_ctx.draw_mode = mode;
}

void gui_fill_rect(int x0, int y0, int x1, int y1) {
  gui_lock_guard g;
  fill_screen_rect(x0 + gui_ctx.org_x, y0 + gui_ctx.org_y, x1 + gui_ctx.org_x, y1 + gui_ctx.org_y);
}

void gui_draw_rect(int x0, int y0, int x1, int y1) {
  gui_lock_guard g;
  gui_draw_hline(y0, x0, x1);
  gui_draw_hline(y1, x0, x1);
  gui_draw_vline(x0, y0 + 1, y1 - 1);
  gui_draw_vline(x1, y0 + 1, y1 - 1);
}

void gui_draw_pixel(int x, int y) {
  gui_lock_guard g;
  dot_screen(x + gui_ctx.org_x, y + gui_ctx.org_y);
}

void gui_draw_hline(int y, int x0, int x1) {
  gui_lock_guard g;
  fill_screen_rect(x0 + gui_ctx.org_x, y + gui_ctx.org_y, x1 + gui_ctx.org_x, y + gui_ctx.org_y);
}

void gui_draw_vline(int x, int y0, int y1) {
  gui_lock_guard g;
  if (y1 < y0) return;
  fill_screen_rect(x + gui_ctx.org_x, y0 + gui_ctx.org_y, x + gui_ctx.org_x, y1 + gui_ctx.org_y);
}

void gui_draw_line(int x0, int y0, int x1, int y1) {
  gui_lock_guard g;
  line_screen(x0 + gui_ctx.org_x, y0 + gui_ctx.org_y, x1 + gui_ctx.org_x, y1 + gui_ctx.org_y);
}

void gui_draw_polyline(const int *xy, int points, int x0, int y0) {
  gui_lock_guard g;
  for (int i = 1; i < points; ++i)
    gui_draw_line(xy[2 * i - 2] + x0, xy[2 * i - 1] + y0, xy[2 * i] + x0, xy[2 * i + 1] + y0);
}

uint16_t gui_get_pixel_index(int x, int y) {
  gui_lock_guard g;
  x += gui_ctx.org_x;
  y += gui_ctx.org_y;
  gui_rect s = screen_rect();
  if (!S.driver || x < s.x0 || x > s.x1 || y < s.y0 || y > s.y1) return 0;
  return S.driver->get_pixel(x, y);
}

void gui_draw_bitmap(int x, int y, int w, int h, int bpp, int bytes_per_line, const uint8_t *data,
                     const uint16_t *colors, int xmag, int ymag) {
  gui_lock_guard g;
  bitmap_screen(x + gui_ctx.org_x, y + gui_ctx.org_y, w, h, bpp, bytes_per_line, data, colors, xmag, ymag);
}

void gui_draw_bitmap565(int x, int y, int w, int h, const uint8_t *data) {
  gui_draw_bitmap(x, y, w, h, 16, w * 2, data, nullptr, 1, 1);
}

void gui_draw_arc(int xc, int yc, int rx, int ry, int a0, int a1) {
  gui_lock_guard g;
  if (rx < 0 || ry < 0) return;
  if (a1 < a0) a1 += 360;
  int steps = (rx > ry ? rx : ry) * 8 + 8;
  int px = 0, py = 0;
  for (int i = 0; i <= steps; ++i) {
    double a = (a0 + (double)(a1 - a0) * i / steps) * 3.14159265358979323846 / 180.0;
    int x = xc + (int)lround(rx * cos(a)), y = yc - (int)lround(ry * sin(a));
    if (i == 0 || x != px || y != py) dot_screen(x + gui_ctx.org_x, y + gui_ctx.org_y);
    px = x;
    py = y;
  }
}

void gui_draw_circle(int xc, int yc, int r) { gui_draw_arc(xc, yc, r, r, 0, 360); }

void gui_fill_circle(int xc, int yc, int r) {
  gui_lock_guard g;
  for (int dy = -r; dy <= r; ++dy) {
    int dx = (int)sqrt((double)r * r - (double)dy * dy);
    fill_screen_rect(xc - dx + gui_ctx.org_x, yc + dy + gui_ctx.org_y, xc + dx + gui_ctx.org_x, yc + dy + gui_ctx.org_y);
  }
}
