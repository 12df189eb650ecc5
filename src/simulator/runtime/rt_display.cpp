// Display back end: the kit's pixel operations on the 32-bit frame buffer the shell shows,
// the GB2312 two-byte encoding, and the file fonts of Firmware/HZ.bin.
#include <pthread.h>
#include <string.h>

#include "format/hzfont.h"
#include "simulator/runtime/rt_state.h"

namespace {

constexpr uint32_t pixel_of(uint16_t v) {
  return ((uint32_t)((v >> 11) & 31) << 19) | ((uint32_t)((v >> 5) & 63) << 10) | ((uint32_t)(v & 31) << 3);
}

// The pixel of an RGB565 value is the OR of what its low and its high byte give (green
// straddles the two): two small tables convert a 16-bit picture without shifting each pixel.
struct byte_pixels {
  uint32_t low[256], high[256];
  constexpr byte_pixels() : low(), high() {
    for (int b = 0; b < 256; ++b) {
      low[b] = pixel_of((uint16_t)b);
      high[b] = pixel_of((uint16_t)(b << 8));
    }
  }
};
constexpr byte_pixels kBytePixels;

}  // namespace

uint32_t display_color_to_pixel(uint16_t v) { return pixel_of(v); }

uint16_t display_pixel_to_color(uint32_t p) {
  return (uint16_t)((((p >> 19) & 31) << 11) | (((p >> 10) & 63) << 5) | ((p >> 3) & 31));
}

namespace {

uint32_t front_buffer[FB_MAX_W * FB_MAX_W];
pthread_mutex_t front_mutex = PTHREAD_MUTEX_INITIALIZER;
int frame_dirty;
// Columns of a row go by blocks of 32 pixels, one bit a block: fields side by side in a row
// are compared and converted each on its own, not with the columns between them.
enum { kBlockShift = 5, kBlock = 1 << kBlockShift };
static_assert((FB_MAX_W + kBlock - 1) / kBlock <= 32, "a row's blocks fit in one word");
inline uint32_t blocks_of(int x0, int x1) { return (2u << (x1 >> kBlockShift)) - (1u << (x0 >> kBlockShift)); }

// The blocks drawn on in each row since the last publish: only those are compared with the
// published frame, and only what differs is copied. A new display (another model, a reset
// frame buffer) publishes every row once.
int dirty_y0 = FB_MAX_W, dirty_y1 = -1;
uint32_t dirty_blocks[FB_MAX_W];
int publish_all = 1;
// The rectangle of the pixels the publishes changed since the shell last took the frame, and
// the blocks of each row that hold them.
int taken_x0 = FB_MAX_W, taken_y0 = FB_MAX_W, taken_x1 = -1, taken_y1 = -1;
uint32_t taken_blocks[FB_MAX_W];
void (*publish_hook)(void);
int front_w, front_h;  // the panel size that goes with the published frame
uint32_t front_serial;  // counts the frames published

inline bool inside(int x, int y) { return x >= 0 && y >= 0 && x < rt.display.W && y < rt.display.W; }

inline void clean_rows(int y0, int y1) {
  for (int y = y0; y <= y1; ++y) dirty_blocks[y] = 0;
}

// Pixels [x0, x1] of rows y0..y1 were drawn on (all inside the frame buffer). Rows outside
// [dirty_y0, dirty_y1] hold stale columns, made clean as the range takes them in.
inline void drawn(int x0, int y0, int x1, int y1) {
  frame_dirty = 1;
  if (dirty_y1 < dirty_y0) {
    clean_rows(y0, y1);
    dirty_y0 = y0;
    dirty_y1 = y1;
  } else {
    if (y0 < dirty_y0) clean_rows(y0, dirty_y0 - 1), dirty_y0 = y0;
    if (y1 > dirty_y1) clean_rows(dirty_y1 + 1, y1), dirty_y1 = y1;
  }
  uint32_t b = blocks_of(x0, x1);
  for (int y = y0; y <= y1; ++y) dirty_blocks[y] |= b;
}

void lcd_set_pixel(int x, int y, uint16_t index) {
  if (inside(x, y)) {
    rt.display.frame_buffer[y * rt.display.W + x] = display_color_to_pixel(index);
    drawn(x, y, x, y);
  }
}

uint16_t lcd_get_pixel(int x, int y) { return inside(x, y) ? display_pixel_to_color(rt.display.frame_buffer[y * rt.display.W + x]) : 0; }

void lcd_xor_pixel(int x, int y) {
  if (inside(x, y)) lcd_set_pixel(x, y, (uint16_t)(0xFFFF - lcd_get_pixel(x, y)));
}

void lcd_fill_rect(int x0, int y0, int x1, int y1) {
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 >= rt.display.W) x1 = rt.display.W - 1;
  if (y1 >= rt.display.W) y1 = rt.display.W - 1;
  if (gui_ctx.draw_mode & GUI_DM_XOR) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) lcd_xor_pixel(x, y);
    return;
  }
  uint32_t p = display_color_to_pixel(gui_ctx.fg_index);
  frame_dirty = 1;
  if (x0 <= x1 && y0 <= y1) drawn(x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y) {
    uint32_t *row = &rt.display.frame_buffer[y * rt.display.W];
    for (int x = x0; x <= x1; ++x) row[x] = p;
  }
}

void lcd_draw_hline(int x0, int y, int x1) { lcd_fill_rect(x0, y, x1, y); }
void lcd_draw_vline(int x, int y0, int y1) { lcd_fill_rect(x, y0, x, y1); }

// The frame buffer's value for an inverted pixel: what XOR gives, 0xFFFF minus its colour.
inline uint32_t xor_of(uint32_t pixel) { return ~pixel & 0x00F8FCF8u; }

// A bitmap line goes straight into its row of the frame buffer: cut to the screen once, its
// two colours (1 bit) converted once, and no call a pixel. XOR inverts the set pixels of a
// 1-bit line, leaves a 2- and 4-bit line undrawn and does not apply to 8 and 16 bits;
// transparency skips the zeros.
void lcd_draw_bitmap_line(int x, int y, int bpp, const uint8_t *data, int first_bit, int count,
                          const uint16_t *colors) {
  if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 && bpp != 16) return;
  int W = rt.display.W;
  if (y < 0 || y >= W) return;
  int mode = gui_ctx.draw_mode;
  bool trans = (mode & GUI_DM_TRANS) != 0, xr = (mode & GUI_DM_XOR) != 0;
  if (xr && (bpp == 2 || bpp == 4)) return;
  int from = x < 0 ? -x : 0, to = count < W - x ? count : W - x;  // pixels [from, to) land on the screen
  if (from >= to) return;
  int n = to - from;
  uint32_t *out = &rt.display.frame_buffer[y * W + x + from];
  bool drew = !trans && !xr;  // then every pixel is written
  if (bpp == 16) {
    const uint8_t *p = data + 2 * from;
    if (!trans) {
      // Pictures hold long runs of one colour: a pair of pixels like the last is not converted again.
      uint32_t last = 0, a = pixel_of(0), b = a;
      int i = 0;
      for (; i + 1 < n; i += 2, p += 4) {
        uint32_t pair;
        memcpy(&pair, p, 4);
        if (pair != last) {
          last = pair;
          a = kBytePixels.low[p[0]] | kBytePixels.high[p[1]];
          b = kBytePixels.low[p[2]] | kBytePixels.high[p[3]];
        }
        out[i] = a;
        out[i + 1] = b;
      }
      if (i < n) out[i] = kBytePixels.low[p[0]] | kBytePixels.high[p[1]];
    } else {
      for (int i = 0; i < n; ++i, p += 2) {
        if ((p[0] | p[1]) == 0) continue;
        out[i] = kBytePixels.low[p[0]] | kBytePixels.high[p[1]];
        drew = true;
      }
    }
  } else if (bpp == 1) {
    uint32_t ink = pixel_of(colors ? colors[1] : gui_ctx.fg_index);
    uint32_t paper = pixel_of(colors ? colors[0] : gui_ctx.bg_index);
    const uint8_t *p = data + ((first_bit + from) >> 3);
    unsigned bit = 0x80u >> ((first_bit + from) & 7);
    for (int i = 0; i < n;) {
      if (!trans && !xr) {
        out[i] = (*p & bit) ? ink : paper;
      } else if (bit == 0x80 && *p == 0 && n - i >= 8) {
        // a byte of blank glyph rows or columns draws nothing in these modes
        i += 8;
        ++p;
        continue;
      } else if (*p & bit) {
        out[i] = xr ? xor_of(out[i]) : ink;
        drew = true;
      }
      ++i;
      bit >>= 1;
      if (!bit) {
        bit = 0x80;
        ++p;
      }
    }
  } else {
    unsigned mask = (1u << bpp) - 1;
    int pos = first_bit + from * bpp;
    for (int i = 0; i < n; ++i, pos += bpp) {
      unsigned v = bpp == 8 ? data[from + i] : (data[pos >> 3] >> (8 - bpp - (pos & 7))) & mask;
      if (trans && v == 0) continue;
      out[i] = pixel_of(colors ? colors[v] : (uint16_t)v);
      drew = true;
    }
  }
  if (drew) drawn(x + from, y, x + to - 1, y);
}

gui_rect lcd_physical_rect() {
  gui_rect r = {0, 0, rt.display.W - 1, rt.display.W - 1};
  return r;
}

void lcd_init() {
  const sim_model *m = sim_current_model();
  rt.display.W = m->W;
}

const gui_driver kDriver = {lcd_init,       lcd_set_pixel,        lcd_get_pixel,      lcd_xor_pixel,
                            lcd_draw_hline, lcd_draw_vline,       lcd_fill_rect,      lcd_draw_bitmap_line,
                            lcd_physical_rect};

// GB2312 two-byte encoding: the lead byte comes first in the text and is the low byte of
// the code.
uint16_t gb_get_code(const uint8_t *p) { return (p[0] & 0x80) ? (uint16_t)(p[1] * 256 + p[0]) : p[0]; }
int gb_char_size(const uint8_t *p) { return p[0] > 0xA0 ? 2 : 1; }
int gb_code_size(uint16_t code) { return code > 0xA0A0 ? 2 : 1; }
int gb_encode(uint8_t *p, uint16_t code) {
  if (code < 0xA0A1) {
    p[0] = (uint8_t)code;
    return 1;
  }
  p[0] = (uint8_t)(code & 0xFF);
  p[1] = (uint8_t)(code >> 8);
  return 2;
}
const gui_encoding kGb2312 = {gb_get_code, gb_char_size, gb_code_size, gb_encode};

struct font_section {
  const char *name;
  uint32_t start;
  uint32_t size;
};

const font_section kAsc6x12 = {"ASC6x12.bin", HZ_ASC6X12, HZ_ASC6X12_SIZE};
const font_section kAsc8x16 = {"ASC8x16.bin", HZ_ASC8X16, HZ_ASC8X16_SIZE};
const font_section kAsc12x24 = {"ASC12x24.bin", HZ_ASC12X24, HZ_ASC12X24_SIZE};
const font_section kAsc24x48 = {"ASC24x48.bin", HZ_ASC24X48, HZ_ASC24X48_SIZE};
const font_section kHz12 = {"HZ12x12.bin", HZ_HZ12, HZ_HZ12_SIZE};
const font_section kHz16 = {"HZ16x16.bin", HZ_HZ16, HZ_HZ16_SIZE};
const font_section kHz24 = {"HZ24x24.bin", HZ_HZ24, HZ_HZ24_SIZE};
const font_section kHz48 = {"HZ48x48.bin", HZ_HZ48, HZ_HZ48_SIZE};

struct font_range {
  uint16_t first, last;
  int width;
  int advance;
  int bytes_per_line;
  const font_section *section;
  int row_base;  // first GB2312 row of a two-byte section
};

struct file_font_data {
  font_range range[2];
};

const file_font_data kFont12 = {{{0x00, 0x7F, 6, 6, 1, &kAsc6x12, 0}, {0xA1A1, 0xFEFE, 12, 12, 2, &kHz12, HZ_FIRST_ROW_SMALL}}};
const file_font_data kFont16 = {{{0x00, 0x7F, 8, 8, 1, &kAsc8x16, 0}, {0xA1A1, 0xFEFE, 16, 16, 2, &kHz16, HZ_FIRST_ROW_SMALL}}};
const file_font_data kFont24 = {{{0x00, 0x7F, 12, 12, 2, &kAsc12x24, 0}, {0xA1A1, 0xFEFE, 24, 24, 3, &kHz24, HZ_FIRST_ROW_LARGE}}};
const file_font_data kFont48 = {{{0x00, 0x7F, 24, 24, 3, &kAsc24x48, 0}, {0xA1A1, 0xFEFE, 48, 48, 6, &kHz48, HZ_FIRST_ROW_LARGE}}};

const font_range *find_range(const gui_font *font, uint16_t code) {
  const file_font_data *d = (const file_font_data *)font->data;
  for (const font_range &r : d->range)
    if (code >= r.first && code <= r.last) return &r;
  return nullptr;
}

// Fills glyph with the bitmap of code, or leaves it blank when the section holds no glyph
// for the code (codes below the space, first bytes before the section's first row, rows
// past its end) or the font file is missing or short.
void read_glyph(const font_range *r, uint16_t code, uint8_t *glyph, int g) {
  memset(glyph, 0, (size_t)g);
  long number;
  if (r->first == 0x00) {
    number = (long)code - HZ_ASCII_FIRST;
  } else {
    int f = code & 0xFF, s = code >> 8;
    number = (long)(f - r->row_base) * HZ_CELLS_A_ROW + (s - 0xA1);
  }
  if (number < 0 || (uint64_t)(number + 1) * (uint64_t)g > r->section->size) return;
  file_read_block_range(BLOCK_FONT, r->section->start + (uint32_t)number * (uint32_t)g, glyph, (uint32_t)g);
}

void file_disp_char(const gui_font *font, uint16_t code) {
  const font_range *r = find_range(font, code);
  if (!r) return;
  int g = r->bytes_per_line * font->ysize;
  if (g > 1024) g = 1024;
  uint8_t glyph[1044];
  read_glyph(r, code, glyph, g);
  int mode = gui_ctx.draw_mode;
  uint16_t colors[2] = {gui_ctx.bg_index, gui_ctx.fg_index};
  if (mode & GUI_DM_REV) {
    colors[0] = gui_ctx.fg_index;
    colors[1] = gui_ctx.bg_index;
  }
  int x = gui_ctx.disp_x - gui_ctx.org_x, y = gui_ctx.disp_y - gui_ctx.org_y;
  gui_draw_bitmap(x, y, r->width, font->ysize, 1, r->bytes_per_line, glyph, colors, font->xmag, font->ymag);
  if (font->ydist > font->ysize && !(mode & GUI_DM_TRANS)) {
    uint16_t fg = gui_ctx.fg_index;
    gui_ctx.fg_index = colors[0];
    gui_ctx.draw_mode = GUI_DM_NORMAL;
    gui_fill_rect(x, y + font->ysize * font->ymag, x + r->width * font->xmag - 1, y + font->ydist * font->ymag - 1);
    gui_ctx.fg_index = fg;
    gui_ctx.draw_mode = mode;
  }
  gui_ctx.disp_x += r->advance * font->xmag;
}

int file_advance(const gui_font *font, uint16_t code) {
  const font_range *r = find_range(font, code);
  return r ? r->advance * font->xmag : 0;
}

}  // namespace

const gui_font font_file12 = {file_disp_char, file_advance, 12, 12, 1, 1, &kFont12};
const gui_font font_file16 = {file_disp_char, file_advance, 16, 16, 1, 1, &kFont16};
const gui_font font_file32 = {file_disp_char, file_advance, 16, 32, 2, 2, &kFont16};
const gui_font font_file64 = {file_disp_char, file_advance, 16, 64, 4, 4, &kFont16};
const gui_font font_file24 = {file_disp_char, file_advance, 24, 24, 1, 1, &kFont24};
const gui_font font_file48 = {file_disp_char, file_advance, 48, 48, 1, 1, &kFont48};
const gui_font font_file96 = {file_disp_char, file_advance, 48, 96, 2, 2, &kFont48};
const gui_font font_file192 = {file_disp_char, file_advance, 48, 192, 4, 4, &kFont48};

void display_panel_size(int *w, int *h) {
  int code = sim_current_model()->size_code;
  int lw = code == 35 ? 320 : code == 70 ? 800 : 480, lh = code == 35 ? 240 : code == 70 ? 480 : 272;
  bool portrait = load_orientation_portrait() != 0;
  if (w) *w = portrait ? lh : lw;
  if (h) *h = portrait ? lw : lh;
}

void display_publish(void) {
  if (!frame_dirty || gui_lock_owner() >= 0) return;
  int w = rt.display.W, pw = 0, ph = 0;
  display_panel_size(&pw, &ph);
  if (publish_all) {
    dirty_y0 = 0;
    dirty_y1 = w - 1;
    for (int y = 0; y < w; ++y) dirty_blocks[y] = blocks_of(0, w - 1);
  }
  int x0 = FB_MAX_W, y0 = FB_MAX_W, x1 = -1, y1 = -1;
  pthread_mutex_lock(&front_mutex);
  for (int y = dirty_y0; y <= dirty_y1 && y < w; ++y) {
    const uint32_t *src = rt.display.frame_buffer + (size_t)y * w;
    uint32_t *dst = front_buffer + (size_t)y * w;
    for (uint32_t m = dirty_blocks[y]; m;) {
      // the next run of blocks drawn on
      int first = __builtin_ctz(m), after = first + __builtin_ctz(~(m >> first));
      m &= after >= 32 ? 0u : ~0u << after;
      int l = first * kBlock, r = after * kBlock - 1;
      if (r >= w) r = w - 1;
      // A control drawn again mostly draws what was there: the run is compared in one go, and
      // its ends are found 16 pixels at a time.
      if (l > r || memcmp(src + l, dst + l, (size_t)(r - l + 1) * sizeof front_buffer[0]) == 0) continue;
      while (r - l >= 16 && memcmp(src + l, dst + l, 16 * sizeof front_buffer[0]) == 0) l += 16;
      while (src[l] == dst[l]) ++l;
      while (r - l >= 16 && memcmp(src + r - 15, dst + r - 15, 16 * sizeof front_buffer[0]) == 0) r -= 16;
      while (src[r] == dst[r]) --r;
      memcpy(dst + l, src + l, (size_t)(r - l + 1) * sizeof front_buffer[0]);
      taken_blocks[y] |= blocks_of(l, r);
      if (y0 > y) y0 = y;
      y1 = y;
      if (l < x0) x0 = l;
      if (r > x1) x1 = r;
    }
  }
  if (y1 >= 0) {
    if (x0 < taken_x0) taken_x0 = x0;
    if (y0 < taken_y0) taken_y0 = y0;
    if (x1 > taken_x1) taken_x1 = x1;
    if (y1 > taken_y1) taken_y1 = y1;
  }
  front_w = pw;
  front_h = ph;
  ++front_serial;
  pthread_mutex_unlock(&front_mutex);
  frame_dirty = 0;
  publish_all = 0;
  dirty_y0 = FB_MAX_W;
  dirty_y1 = -1;
  if (publish_hook) publish_hook();
}

void display_set_publish_hook(void (*hook)(void)) { publish_hook = hook; }

const gui_font *display_window_font(int pixels, bool hanzi) {
  if (hanzi) return pixels <= 12 ? &font_file12 : pixels <= 16 ? &font_file16 : &font_file24;
  return pixels <= 16 ? &gui_font_ascii16 : pixels <= 24 ? &gui_font_ascii24 : pixels <= 33 ? &gui_font_ascii33 : &gui_font_ascii40;
}

uint32_t display_front_serial(void) {
  pthread_mutex_lock(&front_mutex);
  uint32_t serial = front_serial;
  pthread_mutex_unlock(&front_mutex);
  return serial;
}

void display_front_size(int *w, int *h) {
  pthread_mutex_lock(&front_mutex);
  if (!front_w) {
    int code = sim_current_model()->size_code;
    front_w = code == 35 ? 320 : code == 70 ? 800 : 480;
    front_h = code == 35 ? 240 : code == 70 ? 480 : 272;
  }
  *w = front_w;
  *h = front_h;
  pthread_mutex_unlock(&front_mutex);
}

void display_copy_front(uint32_t *dst, int dst_pitch, int w, int h) {
  int W = sim_current_model()->W;
  if (!dst || w > W || h > W) return;
  pthread_mutex_lock(&front_mutex);
  for (int y = 0; y < h; ++y) memcpy(dst + (size_t)y * dst_pitch, front_buffer + (size_t)y * W, (size_t)w * 4);
  pthread_mutex_unlock(&front_mutex);
}

int display_take_front(int w, int h, int whole, display_show_fn show, void *to, int *x0, int *y0, int *x1, int *y1) {
  int W = sim_current_model()->W;
  if (w > W || h > W || w <= 0 || h <= 0) return 0;
  pthread_mutex_lock(&front_mutex);
  int l = whole ? 0 : taken_x0, t = whole ? 0 : taken_y0;
  int r = whole || taken_x1 >= w ? w - 1 : taken_x1, b = whole || taken_y1 >= h ? h - 1 : taken_y1;
  bool any = l <= r && t <= b;
  if (any && whole) {
    show(front_buffer, W, 0, 0, w, h, to);
  } else if (any) {
    // The blocks that changed, rows of the same blocks together, cut to the rectangle.
    for (int y = t; y <= b;) {
      uint32_t blocks = taken_blocks[y];
      int rows = 1;
      while (y + rows <= b && taken_blocks[y + rows] == blocks) ++rows;
      for (uint32_t m = blocks; m;) {
        int first = __builtin_ctz(m), after = first + __builtin_ctz(~(m >> first));
        m &= after >= 32 ? 0u : ~0u << after;
        int bl = first * kBlock > l ? first * kBlock : l, br = after * kBlock - 1 < r ? after * kBlock - 1 : r;
        if (bl <= br) show(front_buffer + (size_t)y * W + bl, W, bl, y, br - bl + 1, rows, to);
      }
      y += rows;
    }
  }
  for (int y = taken_y0; y <= taken_y1; ++y) taken_blocks[y] = 0;
  taken_x0 = taken_y0 = FB_MAX_W;
  taken_x1 = taken_y1 = -1;
  pthread_mutex_unlock(&front_mutex);
  if (!any) return 0;
  *x0 = l;
  *y0 = t;
  *x1 = r;
  *y1 = b;
  return 1;
}

void display_init(void) {
  publish_all = 1;
  gui_set_driver(&kDriver);
  gui_set_encoding(&kGb2312);
}

const gui_encoding *display_gb2312_encoding(void) { return &kGb2312; }

void display_set_font_by_size(int size) {
  gui_lock_guard g;
  switch (size) {
    case 12: gui_set_font(&font_file12); break;
    case 24: gui_set_font(&font_file24); break;
    case 48: gui_set_font(&font_file48); break;
    case 64: gui_set_font(&font_file64); break;
    case 96: gui_set_font(&font_file96); break;
    case 192: gui_set_font(&font_file192); break;
    default: gui_set_font(&font_file16); break;
  }
}

void display_set_number_font_by_size(int size) {
  gui_lock_guard g;
  switch (size) {
    case 8: gui_set_font(&gui_font_digits10); break;
    case 12: gui_set_font(&font_file12); break;
    case 16: gui_set_font(&gui_font_ascii16); break;
    case 24: gui_set_font(&gui_font_ascii24); break;
    case 32: gui_set_font(&gui_font_digits32); break;
    case 40: gui_set_font(&gui_font_digits40); break;
    case 48: gui_set_font(&gui_font_digits48); break;
    default: gui_set_font(&gui_font_digits16); break;
  }
}
