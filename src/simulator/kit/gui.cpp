#include "simulator/kit/gui.h"

#include <math.h>
#include <pthread.h>
#include <string.h>

#include "simulator/kit/gui_fontdata.h"
#include "simulator/kernel/os_kernel.h"

gui_context gui_ctx;

namespace {

const char kLockName[] = "GUI Simulation - Mutex";
const int kHostOwner = 1000;  // the thread that runs before the kernel starts
const int kNoOwner = -1;
const int kPointerQueue = 16;

struct gui_window {
  int used;
  gui_rect rect;  // screen coordinates
  gui_handle parent;
  int flags;
  gui_callback cb;
  int visible;
  int enabled;
  int invalid;
  gui_rect dirty;  // screen coordinates: what the next paint must cover
  unsigned z;
  int id;
};

struct kit_state {
  const gui_driver *driver;
  gui_window win[GUI_MAX_WINDOWS + 1];
  unsigned z_counter;
  int create_flags;
  int desktop_flags;
  gui_handle capture;
  uint32_t time_base;
  char decimal_point;
  const gui_encoding *encoding;
  // lock
  os_event *lock_sem;
  const char *lock_name;
  int lock_owner;
  int lock_nest;
  int lock_waiters;
  int lock_borrowed;
  gui_context borrow_ctx;    // the drawing state of a task that draws on a borrowed lock
  gui_context owner_ctx;     // the owner's, kept while it is lent
  int borrow_ctx_valid;
  uint16_t desktop_index;    // the desktop's colour, when it paints
  int desktop_paints;
  gui_handle deleting;
  // Windows above the selected one's top-level window, which its drawing leaves alone;
  // worked out again when the selection or the window table changed.
  unsigned layout_serial;
  unsigned occluders_serial;
  gui_handle occluders_for;
  int occluder_count;
  gui_rect occluders[GUI_MAX_WINDOWS];
  // pointer, written by the shell thread
  gui_pointer_state last;
  gui_pointer_state queue[kPointerQueue];
  int q_head, q_count;
};

kit_state S;
pthread_mutex_t pointer_mutex = PTHREAD_MUTEX_INITIALIZER;

int imax(int a, int b) { return a > b ? a : b; }
int imin(int a, int b) { return a < b ? a : b; }

gui_rect screen_rect() {
  if (S.driver && S.driver->physical_rect) return S.driver->physical_rect();
  gui_rect r = {0, 0, -1, -1};
  return r;
}

bool overlaps(const gui_rect &a, const gui_rect &b);
gui_rect visible_rect(gui_handle h);
bool shown(gui_handle h);

// Top-level windows stacked above the selected window's own: a window above the screen is
// never painted over by what is drawn below it, in a paint or outside one.
void update_occluders() {
  gui_handle h = gui_ctx.selected;
  if (S.occluders_for == h && S.occluders_serial == S.layout_serial) return;
  S.occluders_for = h;
  S.occluders_serial = S.layout_serial;
  S.occluder_count = 0;
  gui_handle top = h;
  for (int guard = 0; top > 1 && S.win[top].used && S.win[top].parent > 1 && guard < GUI_MAX_WINDOWS; ++guard)
    top = S.win[top].parent;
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

void text_colors(uint16_t colors[2]) {
  colors[0] = gui_ctx.bg_index;
  colors[1] = gui_ctx.fg_index;
}

// Built-in fixed-width fonts.
void mono_disp_char(const gui_font *font, uint16_t code) {
  const gui_mono_font_data *d = (const gui_mono_font_data *)font->data;
  int adv = d->width * font->xmag;
  if (code >= d->first && code <= d->last) {
    uint16_t colors[2];
    text_colors(colors);
    if (gui_ctx.draw_mode & GUI_DM_REV) {
      uint16_t t = colors[0];
      colors[0] = colors[1];
      colors[1] = t;
    }
    const uint8_t *g = d->bits + (size_t)(code - d->first) * d->bytes_per_line * d->height;
    bitmap_screen(gui_ctx.disp_x, gui_ctx.disp_y, d->width, d->height, 1, d->bytes_per_line, g, colors,
                  font->xmag, font->ymag);
    gui_ctx.disp_x += adv;
  }
}

int mono_advance(const gui_font *font, uint16_t code) {
  const gui_mono_font_data *d = (const gui_mono_font_data *)font->data;
  return (code >= d->first && code <= d->last) ? d->width * font->xmag : 0;
}

uint16_t default_get_code(const uint8_t *p) { return p[0]; }
int default_char_size(const uint8_t *) { return 1; }
int default_code_size(uint16_t) { return 1; }
int default_encode(uint8_t *p, uint16_t code) {
  p[0] = (uint8_t)code;
  return 1;
}
const gui_encoding kDefaultEncoding = {default_get_code, default_char_size, default_code_size, default_encode};

const gui_encoding *enc() { return S.encoding ? S.encoding : &kDefaultEncoding; }

gui_window *window(gui_handle h) {
  if (h < 1 || h > GUI_MAX_WINDOWS || !S.win[h].used) return nullptr;
  return &S.win[h];
}

// A window shows only while it and all its parents are visible.
bool shown(gui_handle h) {
  for (int guard = 0; h && guard < GUI_MAX_WINDOWS; ++guard) {
    gui_window *w = window(h);
    if (!w || !w->visible) return false;
    h = w->parent;
  }
  return true;
}

gui_rect intersect(gui_rect a, const gui_rect &b) {
  a.x0 = imax(a.x0, b.x0);
  a.y0 = imax(a.y0, b.y0);
  a.x1 = imin(a.x1, b.x1);
  a.y1 = imin(a.y1, b.y1);
  return a;
}

bool overlaps(const gui_rect &a, const gui_rect &b) {
  return a.x0 <= b.x1 && a.x1 >= b.x0 && a.y0 <= b.y1 && a.y1 >= b.y0;
}

bool empty(const gui_rect &r) { return r.x0 > r.x1 || r.y0 > r.y1; }

// A window draws only inside itself, its parents and the screen.
gui_rect visible_rect(gui_handle h) {
  gui_rect r = S.win[h].rect;
  for (gui_handle p = S.win[h].parent; p; p = S.win[p].parent) r = intersect(r, S.win[p].rect);
  return intersect(r, screen_rect());
}

void invalidate_rect(gui_handle h, gui_rect r) {
  gui_window *w = window(h);
  if (!w) return;
  r = intersect(r, w->rect);
  if (empty(r)) return;
  if (!w->invalid || empty(w->dirty)) {
    w->dirty = r;
  } else {
    w->dirty.x0 = imin(w->dirty.x0, r.x0);
    w->dirty.y0 = imin(w->dirty.y0, r.y0);
    w->dirty.x1 = imax(w->dirty.x1, r.x1);
    w->dirty.y1 = imax(w->dirty.y1, r.y1);
  }
  w->invalid = 1;
}

bool inside_of(gui_handle h, gui_handle ancestor) {
  for (gui_handle q = h; q; q = S.win[q].parent)
    if (q == ancestor) return true;
  return false;
}

// A window and everything inside it paint again.
void invalidate_tree(gui_handle h) {
  for (int i = 1; i <= GUI_MAX_WINDOWS; ++i)
    if (S.win[i].used && inside_of(i, h)) invalidate_rect(i, S.win[i].rect);
}

// What a window left uncovered is painted again by the windows under it.
void expose(const gui_rect &r) {
  for (int i = 1; i <= GUI_MAX_WINDOWS; ++i)
    if (S.win[i].used && overlaps(S.win[i].rect, r)) invalidate_rect(i, r);
}

void select_window(gui_handle h) {
  gui_window *w = window(h);
  if (!w) w = window(1);
  if (!w) return;
  gui_ctx.selected = (gui_handle)(w - S.win);
  gui_ctx.org_x = w->rect.x0;
  gui_ctx.org_y = w->rect.y0;
  gui_ctx.clip = visible_rect((gui_handle)(w - S.win));
}

gui_handle window_at(int x, int y) {
  gui_handle best = 0;
  unsigned best_z = 0;
  for (int h = 2; h <= GUI_MAX_WINDOWS; ++h) {
    gui_window *w = &S.win[h];
    if (!w->used || !w->cb || !shown(h)) continue;
    gui_rect v = visible_rect(h);
    if (x < v.x0 || x > v.x1 || y < v.y0 || y > v.y1) continue;
    if (w->z >= best_z) {
      best = h;
      best_z = w->z;
    }
  }
  return best;
}

bool enabled_chain(gui_handle h) {
  for (int guard = 0; h && guard < GUI_MAX_WINDOWS; ++guard) {
    gui_window *w = window(h);
    if (!w || !w->enabled) return false;
    h = w->parent;
  }
  return true;
}

void send(gui_handle h, int id, const gui_pointer_state *touch) {
  gui_window *w = window(h);
  if (!w || !w->cb) return;
  gui_context saved;
  gui_save_context(&saved);
  select_window(h);
  gui_message m;
  memset(&m, 0, sizeof m);
  m.id = id;
  m.win = h;
  m.touch = touch;
  w->cb(&m);
  gui_restore_context(&saved);
}

void paint(gui_handle h, const gui_rect &dirty) {
  gui_window *w = window(h);
  if (!w) return;
  gui_context saved;
  gui_save_context(&saved);
  select_window(h);
  gui_ctx.clip = intersect(gui_ctx.clip, dirty);
  if (!empty(gui_ctx.clip)) {
    if (w->cb) {
      gui_message m;
      memset(&m, 0, sizeof m);
      m.id = GUI_MSG_PAINT;
      m.win = h;
      w->cb(&m);
    } else if (h == 1 && S.desktop_paints && S.driver) {
      gui_ctx.fg_index = S.desktop_index;
      gui_ctx.draw_mode = GUI_DM_NORMAL;
      fill_visible(gui_ctx.clip);
    }
  }
  gui_restore_context(&saved);
}

bool pop_pointer(gui_pointer_state *st) {
  pthread_mutex_lock(&pointer_mutex);
  bool got = S.q_count > 0;
  if (got) {
    *st = S.queue[S.q_head];
    S.q_head = (S.q_head + 1) % kPointerQueue;
    --S.q_count;
  }
  pthread_mutex_unlock(&pointer_mutex);
  return got;
}

}  // namespace

// Fonts of the kit.
const gui_font gui_font_ascii16 = {mono_disp_char, mono_advance, 16, 16, 1, 1, &gui_data_ascii16};
const gui_font gui_font_ascii18 = {mono_disp_char, mono_advance, 18, 18, 1, 1, &gui_data_ascii18};
const gui_font gui_font_ascii24 = {mono_disp_char, mono_advance, 24, 24, 1, 1, &gui_data_ascii24};
const gui_font gui_font_ascii33 = {mono_disp_char, mono_advance, 33, 33, 1, 1, &gui_data_ascii33};
const gui_font gui_font_ascii40 = {mono_disp_char, mono_advance, 40, 40, 1, 1, &gui_data_ascii40};
const gui_font gui_font_digits10 = {mono_disp_char, mono_advance, 10, 10, 1, 1, &gui_data_digits10};
const gui_font gui_font_digits16 = {mono_disp_char, mono_advance, 16, 16, 1, 1, &gui_data_digits16};
const gui_font gui_font_digits24 = {mono_disp_char, mono_advance, 24, 24, 1, 1, &gui_data_digits24};
const gui_font gui_font_digits32 = {mono_disp_char, mono_advance, 32, 32, 1, 1, &gui_data_digits32};
const gui_font gui_font_digits40 = {mono_disp_char, mono_advance, 40, 40, 1, 1, &gui_data_digits40};
const gui_font gui_font_digits48 = {mono_disp_char, mono_advance, 48, 48, 1, 1, &gui_data_digits48};
const gui_font gui_font_digits64 = {mono_disp_char, mono_advance, 64, 64, 1, 1, &gui_data_digits64};
const gui_font gui_font_digits95 = {mono_disp_char, mono_advance, 95, 95, 1, 1, &gui_data_digits95};
const gui_font gui_font_digits96 = {mono_disp_char, mono_advance, 96, 96, 1, 1, &gui_data_digits96};

void gui_set_driver(const gui_driver *driver) { S.driver = driver; }
const gui_driver *gui_get_driver(void) { return S.driver; }

void gui_reset(void) {
  gui_widgets_reset();
  const gui_driver *d = S.driver;
  memset(&S, 0, sizeof S);
  memset(&gui_ctx, 0, sizeof gui_ctx);
  S.driver = d;
  S.lock_owner = kNoOwner;
  S.last.x = -1;
  S.last.y = -1;
}

void gui_init(void) {
  S.lock_name = kLockName;
  if (!S.lock_sem) S.lock_sem = os_sem_create(0);
  S.lock_owner = kNoOwner;
  if (S.driver && S.driver->init) S.driver->init();
  gui_window *desk = &S.win[1];
  memset(desk, 0, sizeof *desk);
  desk->used = 1;
  desk->rect = screen_rect();
  desk->visible = 1;
  desk->enabled = 1;
  gui_ctx.fg_index = 0xFFFF;
  gui_ctx.bg_index = 0;
  gui_ctx.draw_mode = GUI_DM_NORMAL;
  gui_ctx.pen_size = 1;
  gui_ctx.font = &gui_font_ascii16;
  select_window(1);
  gui_clear();
}

void gui_set_time_base(uint32_t ms) { S.time_base = ms; }
void gui_set_decimal_point(char c) { S.decimal_point = c; }

void gui_lock(void) {
  int me = os_current_prio();
  if (me < 0) me = kHostOwner;
  if (S.lock_owner == me) {
    ++S.lock_nest;
    return;
  }
  while (S.lock_owner != kNoOwner && me != kHostOwner && S.lock_sem) {
    if (S.lock_owner != kHostOwner && !os_task_exists((uint8_t)S.lock_owner)) break;  // its owner was deleted
    if (os_sched_locked()) {
      // A task that holds the scheduler cannot wait; it draws inside the owner's lock,
      // in a drawing state of its own, and gives the owner its state back at the end.
      if (S.lock_borrowed++ == 0) {
        S.owner_ctx = gui_ctx;
        if (S.borrow_ctx_valid) gui_ctx = S.borrow_ctx;
      }
      return;
    }
    // Not for ever: an owner deleted while we wait never posts, so look again each tick.
    ++S.lock_waiters;
    os_sem_pend(S.lock_sem, 1);
    --S.lock_waiters;
  }
  S.lock_owner = me;
  S.lock_nest = 1;
}

void gui_unlock(void) {
  int me = os_current_prio();
  if (me < 0) me = kHostOwner;
  if (S.lock_owner != me && S.lock_borrowed > 0) {
    if (--S.lock_borrowed == 0) {
      S.borrow_ctx = gui_ctx;
      S.borrow_ctx_valid = 1;
      gui_ctx = S.owner_ctx;
    }
    return;
  }
  if (S.lock_owner != me || S.lock_nest <= 0) return;
  if (--S.lock_nest == 0) {
    S.lock_owner = kNoOwner;
    if (S.lock_waiters > 0) os_sem_post(S.lock_sem);
  }
}

int gui_lock_owner(void) { return S.lock_owner; }
int gui_lock_nesting(void) { return S.lock_nest; }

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

void gui_set_font(const gui_font *font) {
  gui_lock_guard g;
  if (font) gui_ctx.font = font;
}

const gui_font *gui_get_font(void) { return gui_ctx.font; }

void gui_set_encoding(const gui_encoding *e) {
  gui_lock_guard g;
  S.encoding = e;
}

void gui_win_set_desktop_color(uint32_t bgr) {
  gui_lock_guard g;
  S.desktop_index = gui_color_to_index(bgr);
  S.desktop_paints = 1;
}

void gui_goto_xy(int x, int y) {
  gui_lock_guard g;
  gui_ctx.disp_x = x + gui_ctx.org_x;
  gui_ctx.disp_y = y + gui_ctx.org_y;
}

void gui_disp_string(const char *s) {
  gui_lock_guard g;
  const gui_font *f = gui_ctx.font;
  if (!s || !f) return;
  int line_x = gui_ctx.disp_x;
  const uint8_t *p = (const uint8_t *)s;
  while (*p) {
    if (*p == '\n') {
      gui_ctx.disp_x = line_x;
      gui_ctx.disp_y += f->ydist * f->ymag;
      ++p;
      continue;
    }
    int n = enc()->char_size(p);
    if (n == 2 && !p[1]) break;  // a lead byte at the end of the text
    uint16_t code = enc()->get_code(p);
    f->disp_char(f, code);
    p += n;
  }
}

void gui_disp_string_at(const char *s, int x, int y) {
  gui_lock_guard g;
  gui_goto_xy(x, y);
  gui_disp_string(s);
}

int gui_get_string_width(const char *s) {
  gui_lock_guard g;
  const gui_font *f = gui_ctx.font;
  if (!s || !f) return 0;
  int w = 0;
  const uint8_t *p = (const uint8_t *)s;
  while (*p && *p != '\n') {
    int n = enc()->char_size(p);
    if (n == 2 && !p[1]) break;
    w += f->advance(f, enc()->get_code(p));
    p += n;
  }
  return w;
}

int gui_get_font_ysize(void) { return gui_ctx.font ? gui_ctx.font->ysize * gui_ctx.font->ymag : 0; }

void gui_disp_string_hcenter_at(const char *s, int x, int y) {
  gui_lock_guard g;
  gui_disp_string_at(s, x - gui_get_string_width(s) / 2, y);
}

void gui_disp_string_in_rect(const char *s, const gui_rect *r, int align) {
  gui_lock_guard g;
  if (!s || !r) return;
  int w = gui_get_string_width(s);
  int h = gui_get_font_ysize();
  int x = r->x0, y = r->y0;
  if (align & GUI_TA_HCENTER)
    x = r->x0 + (r->x1 - r->x0 + 1 - w) / 2;
  else if (align & GUI_TA_RIGHT)
    x = r->x1 - w + 1;
  if (align & GUI_TA_VCENTER)
    y = r->y0 + (r->y1 - r->y0 + 1 - h) / 2;
  else if (align & GUI_TA_BOTTOM)
    y = r->y1 - h + 1;
  gui_rect saved = gui_ctx.clip;
  gui_rect c = {r->x0 + gui_ctx.org_x, r->y0 + gui_ctx.org_y, r->x1 + gui_ctx.org_x, r->y1 + gui_ctx.org_y};
  if (clip_to(&c)) {
    gui_ctx.clip = c;
    gui_disp_string_at(s, x, y);
  }
  gui_ctx.clip = saved;
}

int gui_text_rect(const gui_font *font, const char *s, const gui_rect *r, int align, gui_rect *ink) {
  gui_lock_guard g;
  if (!font || !s || !r || !ink || strchr(s, '\n')) return 0;
  // The kit's own glyphs fill their advance and the font's height, no more.
  if (font->disp_char != mono_disp_char || ((const gui_mono_font_data *)font->data)->height != font->ysize) return 0;
  const gui_font *was = gui_ctx.font;
  gui_ctx.font = font;
  int w = gui_get_string_width(s), h = gui_get_font_ysize();
  gui_ctx.font = was;
  // placed as gui_disp_string_in_rect places it
  int x = r->x0, y = r->y0;
  if (align & GUI_TA_HCENTER)
    x = r->x0 + (r->x1 - r->x0 + 1 - w) / 2;
  else if (align & GUI_TA_RIGHT)
    x = r->x1 - w + 1;
  if (align & GUI_TA_VCENTER)
    y = r->y0 + (r->y1 - r->y0 + 1 - h) / 2;
  else if (align & GUI_TA_BOTTOM)
    y = r->y1 - h + 1;
  *ink = intersect({x, y, x + w - 1, y + h - 1}, *r);
  if (empty(*ink)) *ink = {0, 0, -1, -1};
  return 1;
}

void gui_store_pointer(const gui_pointer_state *st) {
  if (!st) return;
  pthread_mutex_lock(&pointer_mutex);
  if (st->x != S.last.x || st->y != S.last.y || st->pressed != S.last.pressed) {
    S.last = *st;
    if (S.q_count == kPointerQueue) {  // keep the newest changes
      S.q_head = (S.q_head + 1) % kPointerQueue;
      --S.q_count;
    }
    S.queue[(S.q_head + S.q_count) % kPointerQueue] = *st;
    ++S.q_count;
  }
  pthread_mutex_unlock(&pointer_mutex);
}

void gui_move_pointer(int32_t x, int32_t y) {
  pthread_mutex_lock(&pointer_mutex);
  if (S.last.pressed) {
    S.last.x = x;
    S.last.y = y;
  }
  pthread_mutex_unlock(&pointer_mutex);
}

void gui_get_pointer(gui_pointer_state *st) {
  if (!st) return;
  pthread_mutex_lock(&pointer_mutex);
  *st = S.last;
  pthread_mutex_unlock(&pointer_mutex);
}

gui_handle gui_win_create(int x, int y, int w, int h, gui_handle parent, int flags, gui_callback cb) {
  gui_lock_guard g;
  gui_window *pw = window(parent ? parent : 1);
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    gui_window *nw = &S.win[i];
    if (nw->used) continue;
    memset(nw, 0, sizeof *nw);
    nw->used = 1;
    int ox = pw ? pw->rect.x0 : 0, oy = pw ? pw->rect.y0 : 0;
    nw->rect.x0 = ox + x;
    nw->rect.y0 = oy + y;
    nw->rect.x1 = ox + x + w - 1;
    nw->rect.y1 = oy + y + h - 1;
    nw->parent = pw ? (gui_handle)(pw - S.win) : 0;
    nw->flags = flags | S.create_flags;
    nw->cb = cb;
    nw->visible = (flags & GUI_WF_SHOW) ? 1 : 0;
    nw->enabled = 1;
    invalidate_rect(i, nw->rect);
    ++S.layout_serial;
    // Children stay above their parent, also when the parent stays on top.
    bool on_top = (flags & GUI_WF_STAYONTOP) || (pw && (pw->z & 0x40000000u));
    nw->z = ++S.z_counter + (on_top ? 0x40000000u : 0);
    send(i, GUI_MSG_CREATE, nullptr);
    return i;
  }
  return 0;
}

void gui_win_delete(gui_handle h) {
  gui_lock_guard g;
  if (h <= 1 || !window(h)) return;
  gui_handle outer = S.deleting;
  if (!outer) S.deleting = h;
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i)
    if (S.win[i].used && S.win[i].parent == h) gui_win_delete(i);
  send(h, GUI_MSG_DELETE, nullptr);
  gui_rect was = S.win[h].rect;
  bool was_shown = shown(h);
  gui_handle parent = S.win[h].parent;
  memset(&S.win[h], 0, sizeof S.win[h]);
  ++S.layout_serial;
  if (S.capture == h) S.capture = 0;
  if (gui_ctx.selected == h) select_window(1);
  if (was_shown) expose(was);
  S.deleting = outer;
  // The parent hears of it, unless it is going itself.
  if (!outer && parent) {
    gui_message m;
    memset(&m, 0, sizeof m);
    m.id = GUI_MSG_NOTIFY_PARENT;
    m.src = h;
    m.notification = GUI_NOTIFY_CHILD_DELETED;
    gui_win_send_message(parent, &m);
  }
}

gui_handle gui_win_select(gui_handle h) {
  gui_lock_guard g;
  gui_handle old = gui_ctx.selected;
  select_window(h);
  return old;
}

gui_handle gui_win_get_desktop(void) { return 1; }

void gui_win_show(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w && !w->visible) {
    w->visible = 1;
    ++S.layout_serial;
    invalidate_tree(h);
  }
}

void gui_win_hide(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (!w || !w->visible || h == 1) return;
  bool was_shown = shown(h);
  w->visible = 0;
  ++S.layout_serial;
  if (was_shown) expose(visible_rect(h));
}

void gui_win_invalidate(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) invalidate_rect(h, w->rect);
}

void gui_win_invalidate_rect(gui_handle h, const gui_rect *r) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w && r) invalidate_rect(h, {r->x0 + w->rect.x0, r->y0 + w->rect.y0, r->x1 + w->rect.x0, r->y1 + w->rect.y0});
}

void gui_win_enable(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) w->enabled = 1;
}

void gui_win_disable(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) w->enabled = 0;
}

int gui_win_is_valid(gui_handle h) { return window(h) != nullptr; }

void gui_win_set_callback(gui_handle h, gui_callback cb) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) w->cb = cb;
}

void gui_win_get_client_rect(gui_handle h, gui_rect *r) {
  gui_window *w = window(h);
  if (!r) return;
  if (!w) {
    r->x0 = r->y0 = 0;
    r->x1 = r->y1 = -1;
    return;
  }
  r->x0 = 0;
  r->y0 = 0;
  r->x1 = w->rect.x1 - w->rect.x0;
  r->y1 = w->rect.y1 - w->rect.y0;
}

void gui_win_set_create_flags(int flags) { S.create_flags = flags; }
void gui_win_set_desktop_flags(int flags) {
  S.desktop_flags = flags;
  S.win[1].flags = flags;
}

void gui_win_send_message(gui_handle h, gui_message *msg) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (!w || !w->cb || !msg) return;
  gui_context saved;
  gui_save_context(&saved);
  select_window(h);
  msg->win = h;
  w->cb(msg);
  gui_restore_context(&saved);
}

int gui_exec(void) {
  gui_lock_guard g;
  int did = 0;
  gui_pointer_state st;
  while (pop_pointer(&st)) {
    did = 1;
    gui_handle target;
    if (st.pressed) {
      target = window_at(st.x, st.y);
      if (target && !enabled_chain(target)) target = 0;
      S.capture = target;
    } else {
      target = S.capture;
      S.capture = 0;
    }
    if (target) send(target, GUI_MSG_TOUCH, &st);
  }
  // Paint invalid windows from the bottom up (the desktop first), each clipped to what
  // became invalid; what lies above it there is painted again after it.
  for (;;) {
    gui_handle next = 0;
    unsigned z = ~0u;
    for (int i = 1; i <= GUI_MAX_WINDOWS; ++i) {
      gui_window *w = &S.win[i];
      if (w->used && w->invalid && shown(i) && (i == 1 ? 0u : w->z) < z) {
        next = i;
        z = i == 1 ? 0u : w->z;
      }
    }
    if (!next) break;
    gui_rect dirty = S.win[next].dirty;
    S.win[next].invalid = 0;
    for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
      gui_window *w = &S.win[i];
      if (i != next && w->used && (next == 1 || w->z > z) && overlaps(w->rect, dirty)) invalidate_rect(i, dirty);
    }
    paint(next, dirty);
    did = 1;
  }
  return did;
}

gui_handle gui_win_get_parent(gui_handle h) {
  gui_window *w = window(h);
  return w ? w->parent : 0;
}

void gui_win_set_id(gui_handle h, int id) {
  gui_window *w = window(h);
  if (w) w->id = id;
}

int gui_win_get_id(gui_handle h) {
  gui_window *w = window(h);
  return w ? w->id : 0;
}

gui_handle gui_win_get_dialog_item(gui_handle parent, int id) {
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    if (!S.win[i].used || S.win[i].id != id) continue;
    for (gui_handle p = S.win[i].parent; p; p = S.win[p].parent)
      if (p == parent) return i;
  }
  return 0;
}

void gui_win_get_rect(gui_handle h, gui_rect *r) {
  gui_window *w = window(h);
  if (!r) return;
  if (w) {
    *r = w->rect;
  } else {
    r->x0 = r->y0 = 0;
    r->x1 = r->y1 = -1;
  }
}

int gui_win_is_visible(gui_handle h) { return shown(h) ? 1 : 0; }
int gui_win_is_enabled(gui_handle h) { return enabled_chain(h) ? 1 : 0; }

void gui_win_move_to(gui_handle h, int x, int y) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (!w || h == 1) return;
  gui_window *p = window(w->parent);
  int nx = (p ? p->rect.x0 : 0) + x, ny = (p ? p->rect.y0 : 0) + y;
  int dx = nx - w->rect.x0, dy = ny - w->rect.y0;
  if (!dx && !dy) return;
  ++S.layout_serial;
  if (shown(h)) expose(visible_rect(h));
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    bool inside = i == h;
    for (gui_handle q = S.win[i].parent; !inside && q; q = S.win[q].parent) inside = q == h;
    if (!S.win[i].used || !inside) continue;
    S.win[i].rect.x0 += dx;
    S.win[i].rect.x1 += dx;
    S.win[i].rect.y0 += dy;
    S.win[i].rect.y1 += dy;
    invalidate_rect(i, S.win[i].rect);
  }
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

void gui_save_context(gui_context *saved) {
  if (saved) *saved = gui_ctx;
}

void gui_restore_context(const gui_context *saved) {
  if (saved) gui_ctx = *saved;
}
