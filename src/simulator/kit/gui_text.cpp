// Text of the GUI kit: the kit's fixed-width fonts, the text encoding and strings.
#include "simulator/kit/gui_internal.h"

#include <string.h>

#include "simulator/kit/gui_fontdata.h"

using namespace gui_kit;

namespace {

// Draws strings glyph by glyph at the text cursor and works out, without drawing, which pixels a
// string covers or a change of text touches. Each string is walked with the current encoding, and
// every code goes to the font's draw or advance routine, so both routines must agree on what a
// code takes up. Callers pass window coordinates, while the cursor and clip in gui_ctx are screen
// coordinates; gui_goto_xy adds the window origin between them. Functions that borrow the font or
// clip of gui_ctx put it back before they return.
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
    // Reverse mode swaps the two entries, so set bits take the background colour and clear bits
    // the foreground.
    if (gui_ctx.draw_mode & GUI_DM_REV) {
      uint16_t t = colors[0];
      colors[0] = colors[1];
      colors[1] = t;
    }
    // Glyphs lie back to back from code first on. With 2 bytes a line and 16 lines, the glyph of
    // first + 3 starts 96 bytes in.
    const uint8_t *g = d->bits + (size_t)(code - d->first) * d->bytes_per_line * d->height;
    bitmap_screen(gui_ctx.disp_x, gui_ctx.disp_y, d->width, d->height, 1, d->bytes_per_line, g, colors,
                  font->xmag, font->ymag);
    // A code outside the font leaves the cursor where it was, which matches the 0 that
    // mono_advance returns for it.
    gui_ctx.disp_x += adv;
  }
}

int mono_advance(const gui_font *font, uint16_t code) {
  const gui_mono_font_data *d = (const gui_mono_font_data *)font->data;
  return (code >= d->first && code <= d->last) ? d->width * font->xmag : 0;
}

// The default encoding takes each byte as one character, so bytes from 0x80 up are not lead bytes
// here.
uint16_t default_get_code(const uint8_t *p) { return p[0]; }

int default_char_size(const uint8_t *) { return 1; }

int default_code_size(uint16_t) { return 1; }

int default_encode(uint8_t *p, uint16_t code) {
  p[0] = (uint8_t)code;
  return 1;
}

const gui_encoding kDefaultEncoding = {default_get_code, default_char_size, default_code_size, default_encode};

// A null encoding, also one set through gui_set_encoding, means the single-byte default.
const gui_encoding *enc() { return S.encoding ? S.encoding : &kDefaultEncoding; }

}  // namespace

// Fonts of the kit.
const gui_font gui_font_ascii16 = {mono_disp_char, mono_advance, 16, 16, 1, 1, &gui_data_ascii16};

// ysize must equal the height in the glyph table, or measured() turns the font down and
// gui_text_rect returns 0.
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

void gui_set_font(const gui_font *font) {
  gui_lock_guard g;
  if (font) gui_ctx.font = font;
}

const gui_font *gui_get_font(void) { return gui_ctx.font; }

void gui_set_encoding(const gui_encoding *e) {
  gui_lock_guard g;
  S.encoding = e;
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
  // A newline returns to the x the text began at, not to the window edge: "A\nB" from (40, 10) in
  // the 16-pixel font puts B at (40, 26).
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
    // Stepping two bytes from here would jump over the terminating zero and read on behind the
    // string.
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
  // Measures the first line alone; a newline ends the count.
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

// Where a text of w x h starts in r for the alignment: what gui_disp_string_in_rect draws and
// gui_text_rect reports.
static void place_in_rect(const gui_rect &r, int align, int w, int h, int *x, int *y) {
  *x = r.x0;
  *y = r.y0;
  // Centring wins when the right bit is set too. In x 0 to 99 a text 40 wide starts at 30 centred
  // and at 60 on the right; one wider than r starts left of it.
  if (align & GUI_TA_HCENTER)
    *x = r.x0 + (r.x1 - r.x0 + 1 - w) / 2;
  else if (align & GUI_TA_RIGHT)
    *x = r.x1 - w + 1;
  if (align & GUI_TA_VCENTER)
    *y = r.y0 + (r.y1 - r.y0 + 1 - h) / 2;
  else if (align & GUI_TA_BOTTOM)
    *y = r.y1 - h + 1;
}

void gui_disp_string_in_rect(const char *s, const gui_rect *r, int align) {
  gui_lock_guard g;
  if (!s || !r) return;
  int x = 0, y = 0;
  place_in_rect(*r, align, gui_get_string_width(s), gui_get_font_ysize(), &x, &y);
  gui_rect saved = gui_ctx.clip;
  // The clip needs screen coordinates, but x and y stay in window coordinates because
  // gui_disp_string_at adds the origin itself.
  gui_rect c = {r->x0 + gui_ctx.org_x, r->y0 + gui_ctx.org_y, r->x1 + gui_ctx.org_x, r->y1 + gui_ctx.org_y};
  if (clip_to(&c)) {
    gui_ctx.clip = c;
    gui_disp_string_at(s, x, y);
  }
  gui_ctx.clip = saved;
}

// The kit's own glyphs fill their advance and the font's height, no more: where a line of
// them lies is known from the font's measures.
static bool measured(const gui_font *font, const char *s) {
  // A newline rules the text out because the placement reckons with the height of one line.
  return font && s && !strchr(s, '\n') && font->disp_char == mono_disp_char &&
         ((const gui_mono_font_data *)font->data)->height == font->ysize;
}

int gui_text_rect(const gui_font *font, const char *s, const gui_rect *r, int align, gui_rect *ink) {
  gui_lock_guard g;
  if (!r || !ink || !measured(font, s)) return 0;
  const gui_font *was = gui_ctx.font;
  // The measuring functions read the font from gui_ctx, so the asked-for font stands in for a
  // moment.
  gui_ctx.font = font;
  int w = gui_get_string_width(s), h = gui_get_font_ysize();
  gui_ctx.font = was;
  int x = 0, y = 0;
  place_in_rect(*r, align, w, h, &x, &y);
  *ink = intersect({x, y, x + w - 1, y + h - 1}, *r);
  if (empty(*ink)) *ink = {0, 0, -1, -1};
  return 1;
}

namespace {

// The glyphs a one-line text draws, left to right, from x on: codes the font does not hold
// draw nothing and take no room.
struct glyph_walk {
  const gui_font *font;
  const uint8_t *p;
  int x;
  uint16_t code;
  int at, advance;
  bool next() {
    while (*p) {
      int n = enc()->char_size(p);
      if (n == 2 && !p[1]) break;
      code = enc()->get_code(p);
      p += n;
      advance = font->advance(font, code);
      // Skipping codes without an advance keeps the walk on the places where mono_disp_char really
      // draws.
      if (advance > 0) {
        at = x;
        x += advance;
        return true;
      }
    }
    return false;
  }
};

}  // namespace

int gui_text_change_rect(const gui_font *font, const char *from, const char *to, const gui_rect *r, int align,
                         gui_rect *changed) {
  gui_lock_guard g;
  if (!r || !changed || !measured(font, from) || !measured(font, to)) return 0;
  const gui_font *was = gui_ctx.font;
  gui_ctx.font = font;
  int h = gui_get_font_ysize(), x = 0, y = 0, nx = 0;
  // Both calls pass the same height, so the second writes the same y again and only the x
  // positions can differ.
  place_in_rect(*r, align, gui_get_string_width(from), h, &x, &y);
  place_in_rect(*r, align, gui_get_string_width(to), h, &nx, &y);
  gui_ctx.font = was;
  // Each glyph fills its own cells and no other: a cell shows the same where both texts put
  // the same code at the same place, and may change wherever else a glyph of either lies.
  glyph_walk o = {font, (const uint8_t *)from, x, 0, 0, 0}, n = {font, (const uint8_t *)to, nx, 0, 0, 0};
  // The bounds start crossed outside r, so the result is empty when nothing gets marked.
  int lo = r->x1 + 1, hi = r->x0 - 1;
  auto mark = [&](const glyph_walk &w) {
    lo = imin(lo, w.at);
    hi = imax(hi, w.at + w.advance - 1);
  };
  // Both walks go left to right and the one further left moves on. Centred in x 0 to 99 with
  // 8-pixel glyphs, "99" lies at 42 and 50, "100" at 38, 46 and 54: no place matches, and 38 to 61
  // is marked.
  bool more_o = o.next(), more_n = n.next();
  while (more_o || more_n) {
    if (more_o && more_n && o.at == n.at) {
      if (o.code != n.code) mark(o), mark(n);
      more_o = o.next();
      more_n = n.next();
    } else if (more_o && (!more_n || o.at < n.at)) {
      mark(o);
      more_o = o.next();
    } else {
      mark(n);
      more_n = n.next();
    }
  }
  *changed = intersect({lo, y, hi, y + h - 1}, *r);
  if (empty(*changed)) *changed = {0, 0, -1, -1};
  return 1;
}
