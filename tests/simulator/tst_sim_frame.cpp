// The frame on its way to the window: what the kit draws through the display back end must be
// pixel for pixel what a plain driver gives that writes one pixel at a time (every drawing
// kind, every font in every draw mode, every bitmap depth, clipped and covered), and the
// shell presents the published frame as it is, only when it changed.
#include "common/testentry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "simulator/shell/shell.h"
#include "simulator/simfixture.h"

namespace {

// ---- a driver that writes one pixel at a time ------------------------------------------
// The plain meaning of each driver operation, as the back end drew before it wrote rows.

bool ref_inside(int x, int y) { return x >= 0 && y >= 0 && x < rt.display.W && y < rt.display.W; }

void ref_set_pixel(int x, int y, uint16_t index) {
  if (ref_inside(x, y)) rt.display.frame_buffer[y * rt.display.W + x] = display_color_to_pixel(index);
}

uint16_t ref_get_pixel(int x, int y) {
  return ref_inside(x, y) ? display_pixel_to_color(rt.display.frame_buffer[y * rt.display.W + x]) : 0;
}

void ref_xor_pixel(int x, int y) {
  if (ref_inside(x, y)) ref_set_pixel(x, y, (uint16_t)(0xFFFF - ref_get_pixel(x, y)));
}

void ref_fill_rect(int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (gui_ctx.draw_mode & GUI_DM_XOR)
        ref_xor_pixel(x, y);
      else
        ref_set_pixel(x, y, gui_ctx.fg_index);
    }
}

void ref_hline(int x0, int y, int x1) { ref_fill_rect(x0, y, x1, y); }
void ref_vline(int x, int y0, int y1) { ref_fill_rect(x, y0, x, y1); }

void ref_bitmap_line(int x, int y, int bpp, const uint8_t *data, int first_bit, int count, const uint16_t *colors) {
  bool trans = (gui_ctx.draw_mode & GUI_DM_TRANS) != 0, xr = (gui_ctx.draw_mode & GUI_DM_XOR) != 0;
  int bit = first_bit;
  const uint8_t *p = data;
  for (int i = 0; i < count; ++i, ++x) {
    unsigned v;
    if (bpp == 16) {
      v = (unsigned)p[0] | ((unsigned)p[1] << 8);
      p += 2;
    } else if (bpp == 8) {
      v = *p++;
    } else if (bpp == 1 || bpp == 2 || bpp == 4) {
      v = (*p >> (8 - bpp - bit)) & ((1u << bpp) - 1);
      bit += bpp;
      if (bit >= 8) {
        bit = 0;
        ++p;
      }
    } else {
      return;
    }
    if (bpp == 1) {
      if (xr) {
        if (v) ref_xor_pixel(x, y);
      } else if (v) {
        ref_set_pixel(x, y, colors ? colors[1] : gui_ctx.fg_index);
      } else if (!trans) {
        ref_set_pixel(x, y, colors ? colors[0] : gui_ctx.bg_index);
      }
    } else if (bpp == 16) {
      if (!(trans && v == 0)) ref_set_pixel(x, y, (uint16_t)v);
    } else if (!(trans && v == 0) && !(xr && bpp != 8)) {
      ref_set_pixel(x, y, colors ? colors[v] : (uint16_t)v);
    }
  }
}

gui_rect ref_physical_rect() { return {0, 0, rt.display.W - 1, rt.display.W - 1}; }
void ref_init() { rt.display.W = sim_current_model()->W; }

const gui_driver kPixelDriver = {ref_init,      ref_set_pixel,   ref_get_pixel,   ref_xor_pixel,    ref_hline,
                                 ref_vline,     ref_fill_rect,   ref_bitmap_line, ref_physical_rect};

// ---- the pages of drawing ---------------------------------------------------------------

const int kModes[] = {GUI_DM_NORMAL, GUI_DM_TRANS, GUI_DM_XOR, GUI_DM_XOR | GUI_DM_TRANS, GUI_DM_REV,
                      GUI_DM_REV | GUI_DM_TRANS};

// Pixel values that differ from place to place, zeros among them.
std::vector<uint8_t> pattern(size_t bytes, unsigned seed) {
  std::vector<uint8_t> p(bytes);
  for (size_t i = 0; i < bytes; ++i) p[i] = (uint8_t)((i * 37 + seed * 101 + (i >> 3) * 11) ^ (i % 5 ? 0 : 0xFF));
  for (size_t i = 0; i < bytes; i += 7) p[i] = 0;
  return p;
}

// A backdrop of many colours (a 16-bit bitmap over the whole screen), so that XOR and
// transparent drawing show what lies under them.
void backdrop() {
  int W = rt.display.W;
  std::vector<uint8_t> p((size_t)W * W * 2);
  for (int y = 0; y < W; ++y)
    for (int x = 0; x < W; ++x) {
      uint16_t v = (uint16_t)(x * 97 + y * 1031 + (x ^ y) * 7);
      p[((size_t)y * W + x) * 2] = (uint8_t)v;
      p[((size_t)y * W + x) * 2 + 1] = (uint8_t)(v >> 8);
    }
  gui_set_draw_mode(GUI_DM_NORMAL);
  gui_draw_bitmap565(0, 0, W, W, p.data());
}

void nothing_cb(gui_message *) {}

void shapes() {
  gui_set_color(0x3399CC);
  gui_set_bk_color(0x112233);
  for (int mode : {GUI_DM_NORMAL, GUI_DM_XOR}) {
    gui_set_draw_mode(mode);
    int o = mode ? 150 : 0;
    for (int pen : {1, 2, 3, 6}) {
      gui_set_pen_size(pen);
      gui_draw_pixel(5 + o + pen * 9, 3);
      gui_draw_line(10 + o, 10 + pen * 8, 130 + o, 60 + pen * 3);
      gui_draw_line(130 + o, 12 + pen * 8, 10 + o, 70 + pen * 2);
      gui_draw_line(20 + o + pen * 5, 90, 22 + o + pen * 5, 160);
      gui_draw_line(20 + o, 100 + pen, 140 + o, 100 + pen);
      gui_draw_arc(70 + o, 200, 30 + pen * 4, 18 + pen, 20, 300);
    }
    gui_set_pen_size(1);
    gui_draw_rect(5 + o, 240, 60 + o, 280);
    gui_fill_rect(70 + o, 240, 120 + o, 290);
    gui_fill_rect(125 + o, 300, 100 + o, 260);  // corners given the other way round
    gui_draw_circle(40 + o, 330, 25);
    gui_fill_circle(100 + o, 330, 22);
    const int poly[] = {0, 0, 30, 10, 10, 40, 45, 45};
    gui_draw_polyline(poly, 4, 10 + o, 370);
    gui_draw_hline(430, 5 + o, 140 + o);
    gui_draw_vline(145 + o, 360, 470);
    gui_clear_rect(60 + o, 380, 90 + o, 400);
  }
  // Shapes that run off the screen are cut at its edges.
  int W = rt.display.W;
  gui_set_draw_mode(GUI_DM_NORMAL);
  gui_fill_rect(W - 20, W - 10, W + 30, W + 40);
  gui_set_draw_mode(GUI_DM_XOR);
  gui_fill_rect(-10, W - 30, 25, W + 5);
  gui_draw_line(-20, 300, W + 20, 320);
}

// Every depth in every mode, with a colour table and without, at odd places and widths.
void bitmaps() {
  const uint16_t table[256] = {0x0841, 0xF800, 0x07E0, 0x001F, 0xFFE0, 0x07FF, 0xF81F, 0x8410, 0x4208, 0xC618,
                               0x2945, 0x5AEB, 0x9CD3, 0xDEFB, 0x1234, 0xABCD};
  gui_set_color(0x22EE88);
  gui_set_bk_color(0x7711AA);
  int row = 0;
  for (int bpp : {1, 2, 4, 8, 16}) {
    const int w = 29, h = 3;
    int bpl = (w * bpp + 7) / 8;
    std::vector<uint8_t> data = pattern((size_t)bpl * h, (unsigned)bpp);
    int col = 0;
    for (int mode : kModes) {
      for (const uint16_t *colors : {table, (const uint16_t *)nullptr}) {
        gui_set_draw_mode(mode);
        gui_draw_bitmap(3 + col * 37, 5 + row * 9, w, h, bpp, bpl, data.data(), colors, 1, 1);
        ++col;
      }
    }
    ++row;
  }
  // Cut by a window's edges: the first pixel drawn lies inside a byte of the bitmap.
  gui_handle win = gui_win_create(45, 120, 61, 200, 0, GUI_WF_SHOW, nothing_cb);
  gui_handle cover = gui_win_create(70, 150, 9, 60, 0, GUI_WF_SHOW, nothing_cb);  // above it
  gui_handle cover2 = gui_win_create(90, 160, 30, 8, 0, GUI_WF_SHOW, nothing_cb);
  gui_win_select(win);
  row = 0;
  for (int bpp : {1, 2, 4, 8, 16}) {
    const int w = 83, h = 2;
    int bpl = (w * bpp + 7) / 8;
    std::vector<uint8_t> data = pattern((size_t)bpl * h, (unsigned)bpp + 9);
    for (int mode : kModes) {
      gui_set_draw_mode(mode);
      gui_draw_bitmap(-7, row * 3 + 1, w, h, bpp, bpl, data.data(), bpp == 16 ? nullptr : table, 1, 1);
      gui_draw_bitmap(-3, row * 3 + 100, w, h, bpp, bpl, data.data(), nullptr, 1, 1);
      ++row;
    }
  }
  gui_win_select(1);
  (void)cover;
  (void)cover2;
}

// 1-bit bitmaps magnified in both directions.
void magnified() {
  std::vector<uint8_t> glyph = pattern(3 * 7, 5);
  const uint16_t colors[2] = {0x39E7, 0xFD20};
  int y = 2;
  for (int mode : kModes) {
    int x = 2;
    for (int xmag = 1; xmag <= 4; ++xmag) {
      for (int ymag = 1; ymag <= 3; ++ymag) {
        gui_set_draw_mode(mode);
        gui_draw_bitmap(x, y, 21, 7, 1, 3, glyph.data(), ymag == 2 ? nullptr : colors, xmag, ymag);
        x += 21 * xmag + 3;
        if (x > rt.display.W - 90) break;
      }
    }
    y += 7 * 3 + 4;
  }
  // A magnified line wider than the kit's line buffer is cut to it.
  std::vector<uint8_t> wide = pattern(40, 8);
  gui_set_draw_mode(GUI_DM_NORMAL);
  gui_draw_bitmap(0, y + 5, 320, 1, 1, 40, wide.data(), colors, 8, 2);
}

// Each font in every draw mode, one string after the other across the screen; what does not
// fit starts again near the top, partly over what was drawn.
void text_page(std::initializer_list<const gui_font *> fonts, const char *text) {
  int x = 1, y = 1, line = 0, wraps = 0;
  for (const gui_font *f : fonts) {
    for (int mode : kModes) {
      gui_set_font(f);
      gui_set_color(0xF0E0D0);
      gui_set_bk_color(0x0C1830);
      gui_set_draw_mode(mode);
      int w = gui_get_string_width(text), h = gui_get_font_ysize();
      if (x > 1 && x + w > rt.display.W) {
        x = 1;
        y += line + 1;
        line = 0;
      }
      if (y > 1 && y + h > rt.display.W) y = 3 + 17 * ++wraps;
      gui_disp_string_at(text, x, y);
      x += w + 3;
      if (h > line) line = h;
    }
  }
}

// The kit's widgets, painted by the window manager.
void widgets() {
  gui_set_font(&gui_font_ascii16);
  gui_handle b = gui_button_create(10, 10, 120, 40, 0, 7, GUI_WF_SHOW);
  gui_button_set_text(b, "Start 12");
  gui_button_set_frame(b, 1);
  gui_button_set_bk_color(b, GUI_BUTTON_UNPRESSED, 0x205080);
  gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, 0xFFFF00);
  gui_handle b2 = gui_button_create(140, 10, 90, 40, 0, 8, GUI_WF_SHOW);
  gui_button_set_text(b2, "Down");
  gui_button_set_font(b2, &gui_font_digits24);
  gui_button_set_pressed(b2, 1);
  std::vector<uint8_t> pic = pattern(30 * 20 * 2, 3);
  gui_button_set_bitmap(b2, GUI_BUTTON_PRESSED, 30, 20, pic.data());
  gui_handle f = gui_frame_create(10, 60, 220, 120, 0, GUI_WF_SHOW, "Message Show", nullptr, 24, 1);
  gui_frame_set_title_font(f, &gui_font_ascii24);
  gui_handle d = gui_dropdown_create(250, 10, 120, 26, 0, 9, GUI_WF_SHOW, 0);
  gui_dropdown_add_item(d, "one");
  gui_dropdown_add_item(d, "two");
  gui_dropdown_set_sel(d, 1);
  gui_handle t = gui_text_create(250, 60, 150, 24, 0, 10, GUI_WF_SHOW, "Text 42", GUI_TA_RIGHT | GUI_TA_VCENTER);
  gui_text_set_color(t, 0x00FF00);
  gui_text_set_bk_color(t, 0x400000);
  gui_handle e = gui_edit_create(250, 100, 150, 28, 0, 11, GUI_WF_SHOW, 10);
  gui_edit_set_text(e, "edit 3.5");
  gui_handle m = gui_multiedit_create(10, 200, 200, 80, 0, 12, GUI_WF_SHOW, 100);
  gui_multiedit_add_text(m, "a long line of text that wraps twice at the width");
  gui_handle s = gui_slider_create(250, 150, 180, 30, 0, 13, GUI_WF_SHOW);
  gui_slider_set_range(s, 0, 100);
  gui_slider_set_value(s, 37);
  gui_exec();
}

// Bitmap lines handed to the driver beyond the screen's edges: it cuts them itself.
void driver_edges() {
  const gui_driver *d = gui_get_driver();
  int W = rt.display.W;
  const uint16_t colors[16] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x7777, 0x8888,
                               0x9999, 0xAAAA, 0xBBBB, 0xCCCC, 0xDDDD, 0xEEEE, 0xF0F0, 0x0F0F};
  gui_ctx.fg_index = 0xF00F;
  gui_ctx.bg_index = 0x0FF0;
  int line = 0;
  for (int bpp : {1, 2, 4, 8, 16}) {
    std::vector<uint8_t> data = pattern((size_t)(W + 9) * 2, (unsigned)bpp * 3);
    int per_byte = bpp < 8 ? 8 / bpp : 1;
    for (int mode : kModes) {
      gui_ctx.draw_mode = mode;
      const uint16_t *table = bpp == 16 ? nullptr : (line % 2 ? colors : nullptr);
      if (bpp == 8 && table) table = nullptr;  // an 8-bit table needs 256 entries
      int y = 2 + line;
      d->draw_bitmap_line(-5, y, bpp, data.data(), 0, 23, table);
      d->draw_bitmap_line(W - 9, y, bpp, data.data(), bpp < 8 ? bpp : 0, 20, table);
      d->draw_bitmap_line(-30, y + 40, bpp, data.data(), 0, 10, table);  // wholly off to the left
      d->draw_bitmap_line(W, y + 40, bpp, data.data(), 0, 10, table);    // and to the right
      d->draw_bitmap_line(-3, y + 80, bpp, data.data(), 0, W + 9, table);  // across the screen
      d->draw_bitmap_line(17, y + 120, bpp, data.data(), (per_byte - 1) * (bpp < 8 ? bpp : 0), 1, table);
      d->draw_bitmap_line(17, y + 121, bpp, data.data(), 0, 0, table);
      ++line;
    }
  }
  for (int y : {-1, W, W + 100}) d->draw_bitmap_line(10, y, 1, (const uint8_t *)"\xFF\xFF", 0, 16, nullptr);
  gui_ctx.draw_mode = GUI_DM_NORMAL;
  d->draw_bitmap_line(10, W - 1, 16, (const uint8_t *)"\x34\x12\x00\x00\xFF\xFF", 0, 3, nullptr);
  d->draw_bitmap_line(10, 0, 3, (const uint8_t *)"\xFF\xFF", 0, 5, nullptr);  // a depth the kit has not
}

// The page drawn on a fresh kit through the given driver, the frame buffer read back.
std::vector<uint32_t> render(const std::function<void()> &page, const gui_driver *driver) {
  rt_reset();
  display_init();
  if (driver) gui_set_driver(driver);
  gui_init();
  backdrop();
  page();
  return std::vector<uint32_t>(rt.display.frame_buffer, rt.display.frame_buffer + (size_t)rt.display.W * rt.display.W);
}

int distinct(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

}  // namespace

SIM_TEST(kit_draws_every_kind_as_a_driver_of_single_pixels_would) {
  std::string hz = program_dir() + "/Firmware/HZ.bin";
  CHECK(access(hz.c_str(), R_OK) == 0);  // the file fonts draw their glyphs, not blank cells
  use_real_font();
  const char *digits = "+,-./0123456789:", *ascii = "Ag~ 9#", *hanzi = "Aj\xB0\xA1\xD6\xD0 ~";
  struct page {
    const char *name;
    std::function<void()> draw;
  } pages[] = {
      {"shapes", shapes},
      {"bitmaps", bitmaps},
      {"magnified", magnified},
      {"kit ASCII fonts",
       [=] { text_page({&gui_font_ascii16, &gui_font_ascii18, &gui_font_ascii24, &gui_font_ascii33, &gui_font_ascii40}, ascii); }},
      {"kit digits 10-24", [=] { text_page({&gui_font_digits10, &gui_font_digits16, &gui_font_digits24}, digits); }},
      {"kit digits 32-48", [] { text_page({&gui_font_digits32, &gui_font_digits40, &gui_font_digits48}, "-7.0"); }},
      {"kit digits 64-96", [] { text_page({&gui_font_digits64, &gui_font_digits95, &gui_font_digits96}, "3"); }},
      {"file fonts 12-32", [=] { text_page({&font_file12, &font_file16, &font_file24, &font_file32}, hanzi); }},
      {"file fonts 48-64", [] { text_page({&font_file48, &font_file64}, "g\xD6\xD0"); }},
      {"file font 96", [] { text_page({&font_file96}, "\xB0\xA1"); }},
      {"file font 192", [] { text_page({&font_file192}, "\xD6\xD0"); }},
      {"widgets", widgets},
      {"driver edges", driver_edges}};
  for (const char *model : {"RMX_035", "RMX_043", "RMX_070"}) {
    sim_set_model(sim_model_by_name(model));
    std::vector<uint32_t> bare = render([] {}, nullptr);
    for (const page &p : pages) {
      std::vector<uint32_t> rows = render(p.draw, nullptr);
      std::vector<uint32_t> pixels = render(p.draw, &kPixelDriver);
      int differ = distinct(rows, pixels);
      if (differ) fprintf(stderr, "  %s, %s: %d pixels differ\n", model, p.name, differ);
      CHECK_EQ(differ, 0);
      CHECK(distinct(rows, bare) > 500);  // the page drew
    }
  }
  rt_reset();
}

// A line that leaves every pixel as it was (transparent zeros, XOR of zeros, off the screen)
// changes no frame: nothing new is published for the window.
SIM_TEST(a_bitmap_line_that_draws_nothing_publishes_no_frame) {
  display_init();
  gui_init();
  display_publish();
  const gui_driver *d = gui_get_driver();
  const uint8_t zeros[4] = {0, 0, 0, 0}, ones[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  struct row {
    const char *name;
    int x, y, bpp, mode, count;
    const uint8_t *data;
    bool draws;
  } rows[] = {
      {"transparent zeros, 1 bit", 10, 10, 1, GUI_DM_TRANS, 16, zeros, false},
      {"transparent zeros, 4 bit", 10, 10, 4, GUI_DM_TRANS, 8, zeros, false},
      {"transparent zeros, 8 bit", 10, 10, 8, GUI_DM_TRANS, 4, zeros, false},
      {"transparent zeros, 16 bit", 10, 10, 16, GUI_DM_TRANS, 2, zeros, false},
      {"XOR of zeros", 10, 10, 1, GUI_DM_XOR, 16, zeros, false},
      {"XOR at 2 bit", 10, 10, 2, GUI_DM_XOR, 16, ones, false},
      {"above the screen", 10, -1, 1, GUI_DM_NORMAL, 16, ones, false},
      {"left of the screen", -16, 3, 1, GUI_DM_NORMAL, 16, ones, false},
      {"no pixels", 10, 10, 1, GUI_DM_NORMAL, 0, ones, false},
      {"opaque zeros", 10, 10, 1, GUI_DM_NORMAL, 16, zeros, true},
      {"XOR of ones", 10, 10, 1, GUI_DM_XOR, 16, ones, true},
      {"transparent ones, 8 bit", 10, 10, 8, GUI_DM_TRANS, 4, ones, true},
      {"last pixel on the screen", -15, 3, 1, GUI_DM_NORMAL, 16, ones, true},
  };
  for (const row &r : rows) {
    uint32_t before = display_front_serial();
    gui_ctx.draw_mode = r.mode;
    d->draw_bitmap_line(r.x, r.y, r.bpp, r.data, 0, r.count, nullptr);
    display_publish();
    bool published = display_front_serial() != before;
    if (published != r.draws) fprintf(stderr, "  %s: published %d\n", r.name, published);
    CHECK_EQ(published, r.draws);
  }
}

// A bitmap cut to a single column or row by the clip of a window, or one pixel wide or high,
// still draws that column or row, and nothing beside it.
SIM_TEST(a_bitmap_cut_to_one_column_or_row_draws_it) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  const uint16_t v[5] = {0xF800, 0x07E0, 0x001F, 0xFFE0, 0x1234};
  uint8_t line[10];
  for (int i = 0; i < 5; ++i) line[2 * i] = (uint8_t)v[i], line[2 * i + 1] = (uint8_t)(v[i] >> 8);
  gui_handle win = gui_win_create(100, 100, 20, 20, 0, GUI_WF_SHOW, nothing_cb);
  struct row {
    const char *name;
    gui_handle in;
    int x, y, w, h, bpl;
    int px, py;  // the screen pixel of the bitmap's ...
    int value;   // ... colour v[value], alone in its row
  } rows[] = {
      {"one pixel wide", 1, 10, 10, 1, 3, 0, 10, 12, 0},
      {"one pixel high", 1, 20, 30, 5, 1, 10, 24, 30, 4},
      {"only its last column in the window", win, -4, 3, 5, 1, 10, 100, 103, 4},
      {"only its first column in the window", win, 19, 7, 5, 1, 10, 119, 107, 0},
      {"only its last row in the window", win, 5, -2, 1, 3, 0, 105, 100, 0},
  };
  for (const row &r : rows) {
    uint32_t left = rt.display.frame_buffer[r.py * 480 + r.px - 1], right = rt.display.frame_buffer[r.py * 480 + r.px + 1];
    gui_win_select(r.in);
    gui_set_draw_mode(GUI_DM_NORMAL);
    gui_draw_bitmap(r.x, r.y, r.w, r.h, 16, r.bpl, line, nullptr, 1, 1);
    gui_win_select(1);
    bool ok = rt.display.frame_buffer[r.py * 480 + r.px] == display_color_to_pixel(v[r.value]);
    if (r.w == 1 || r.in != 1) {  // nothing beside the one column
      ok = ok && rt.display.frame_buffer[r.py * 480 + r.px - 1] == left;
      ok = ok && rt.display.frame_buffer[r.py * 480 + r.px + 1] == right;
    }
    if (!ok) fprintf(stderr, "  %s: not drawn as it should be\n", r.name);
    CHECK(ok);
  }
  rt_reset();
}

// Text in the reverse mode draws each glyph in the background colour on the text's colour,
// in the kit's fonts and the file's: every pixel of its cell is the other colour of the same
// text drawn plainly, none left as it was.
SIM_TEST(text_in_reverse_swaps_its_two_colours) {
  use_real_font();
  sim_set_model(sim_model_by_name("RMX_043"));
  for (const gui_font *font : {&gui_font_ascii16, &gui_font_ascii24, &font_file16, &font_file24}) {
    rt_reset();
    display_init();
    gui_init();
    backdrop();
    gui_set_font(font);
    gui_set_color(0x0000FF);
    gui_set_bk_color(0xFF0000);
    gui_set_draw_mode(GUI_DM_NORMAL);
    gui_disp_string_at("8A", 10, 10);
    gui_set_draw_mode(GUI_DM_REV);
    gui_disp_string_at("8A", 10, 100);
    const uint32_t red = display_color_to_pixel(gui_color_to_index(0x0000FF)),
                   blue = display_color_to_pixel(gui_color_to_index(0xFF0000));
    int wrong = 0, inked = 0;
    for (int y = 0; y < font->ysize; ++y)
      for (int x = 0; x < 2 * 24; ++x) {
        const uint32_t plain = rt.display.frame_buffer[(10 + y) * 480 + 10 + x],
                       reverse = rt.display.frame_buffer[(100 + y) * 480 + 10 + x];
        if (plain != red && plain != blue) continue;  // past the text
        inked += plain == red;
        wrong += reverse != (plain == red ? blue : red);
      }
    if (!inked || wrong) {
      fprintf(stderr, "  font %d high: %d inked, %d pixels not swapped\n", font->ysize, inked, wrong);
      CHECK(false);
    }
  }
  rt_reset();
}

namespace {

// The bounding box of what reaches the display driver.
const gui_driver *g_inner;
gui_rect g_drawn;
void drawn_on(int x0, int y0, int x1, int y1) {
  if (x0 > x1 || y0 > y1) return;
  g_drawn = {std::min(g_drawn.x0, x0), std::min(g_drawn.y0, y0), std::max(g_drawn.x1, x1), std::max(g_drawn.y1, y1)};
}
void rec_set_pixel(int x, int y, uint16_t i) { drawn_on(x, y, x, y), g_inner->set_pixel(x, y, i); }
void rec_xor_pixel(int x, int y) { drawn_on(x, y, x, y), g_inner->xor_pixel(x, y); }
void rec_hline(int x0, int y, int x1) { drawn_on(x0, y, x1, y), g_inner->draw_hline(x0, y, x1); }
void rec_vline(int x, int y0, int y1) { drawn_on(x, y0, x, y1), g_inner->draw_vline(x, y0, y1); }
void rec_fill(int x0, int y0, int x1, int y1) { drawn_on(x0, y0, x1, y1), g_inner->fill_rect(x0, y0, x1, y1); }
void rec_bitmap_line(int x, int y, int bpp, const uint8_t *data, int first_bit, int count, const uint16_t *colors) {
  drawn_on(x, y, x + count - 1, y);
  g_inner->draw_bitmap_line(x, y, bpp, data, first_bit, count, colors);
}

}  // namespace

// What some calls of the kit draw, by itself and not against another driver: a cleared
// rectangle takes the background colour, a second line of text lies a line's height below
// the first, and showing a window paints that window alone.
SIM_TEST(the_kit_clears_breaks_lines_and_shows_a_window_where_it_should) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  gui_set_bk_color(0x0000FF);
  gui_clear_rect(10, 10, 19, 14);
  CHECK_EQ(rt.display.frame_buffer[12 * 480 + 15], display_color_to_pixel(0xF800));
  CHECK_EQ(rt.display.frame_buffer[15 * 480 + 15] != display_color_to_pixel(0xF800), true);

  for (const gui_font *font : {&gui_font_ascii16, &gui_font_ascii24, &gui_font_ascii40}) {
    gui_set_font(font);
    gui_set_draw_mode(GUI_DM_NORMAL);
    std::vector<uint32_t> one(480 * 480), two(480 * 480);
    backdrop();
    gui_disp_string_at("8", 100, 100 + font->ysize);
    std::copy(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480, one.begin());
    backdrop();
    gui_disp_string_at("\n8", 100, 100);
    std::copy(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480, two.begin());
    CHECK_EQ(distinct(one, two), 0);
  }

  gui_driver recording = *gui_get_driver();
  g_inner = gui_get_driver();
  recording.fill_rect = rec_fill;
  recording.draw_bitmap_line = rec_bitmap_line;
  gui_set_driver(&recording);
  gui_handle a = gui_button_create(20, 20, 60, 30, 0, 1, GUI_WF_SHOW);
  gui_handle b = gui_button_create(200, 20, 60, 30, 0, 2, 0);
  gui_exec();
  g_drawn = {480, 480, -1, -1};
  gui_win_show(b);
  gui_exec();
  CHECK(g_drawn.x0 == 200 && g_drawn.y0 == 20 && g_drawn.x1 == 259 && g_drawn.y1 == 49);
  gui_win_delete(a);
  gui_win_delete(b);
  gui_set_driver(g_inner);
  rt_reset();
}

// A button given a new text alone, while it shows as it was last painted, paints only where
// its old and new text lie (nothing for the same text, nor for the same picture again); once
// anything else of its look changed, or the font's measures do not tell where its glyphs lie,
// it paints all of it. Either way the pixels are those of a whole repaint.
SIM_TEST(a_button_given_a_new_text_alone_paints_only_where_the_texts_lie) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  gui_driver recording = *gui_get_driver();
  g_inner = gui_get_driver();
  recording.set_pixel = rec_set_pixel;
  recording.xor_pixel = rec_xor_pixel;
  recording.draw_hline = rec_hline;
  recording.draw_vline = rec_vline;
  recording.fill_rect = rec_fill;
  recording.draw_bitmap_line = rec_bitmap_line;
  gui_set_driver(&recording);
  const gui_rect button = {40, 30, 139, 59};
  std::vector<uint8_t> pic = pattern(100 * 30 * 2, 5), other = pattern(100 * 30 * 2, 6);
  enum { kNothing, kTexts, kWhole };
  struct row {
    const char *name;
    std::function<void(gui_handle)> before, change;
    int paints;
  } rows[] = {
      {"the same text", nullptr, [](gui_handle b) { gui_button_change_text(b, "123"); }, kNothing},
      {"the same picture again", nullptr,
       [&](gui_handle b) { gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, 100, 30, pic.data()); }, kNothing},
      {"a longer text", nullptr, [](gui_handle b) { gui_button_change_text(b, "12345"); }, kTexts},
      {"a shorter text", nullptr, [](gui_handle b) { gui_button_change_text(b, "7"); }, kTexts},
      {"no text", nullptr, [](gui_handle b) { gui_button_change_text(b, ""); }, kTexts},
      {"another picture", nullptr,
       [&](gui_handle b) { gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, 100, 30, other.data()); }, kWhole},
      {"another alignment", nullptr,
       [](gui_handle b) { gui_button_set_text_align(b, GUI_TA_LEFT | GUI_TA_TOP), gui_button_change_text(b, "45"); }, kWhole},
      {"another text colour", nullptr,
       [](gui_handle b) { gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, 0x00FF00), gui_button_change_text(b, "45"); }, kWhole},
      {"another font", nullptr,
       [](gui_handle b) { gui_button_set_font(b, &gui_font_digits24), gui_button_change_text(b, "45"); }, kWhole},
      {"a frame painted only in part", [](gui_handle b) {
         gui_button_set_frame(b, 1);
         const gui_rect corner = {0, 0, 9, 9};
         gui_win_invalidate_rect(b, &corner);
       },
       [](gui_handle b) { gui_button_change_text(b, "9"); }, kWhole},
      {"a new text at the bottom left", [](gui_handle b) {
         gui_button_set_text_align(b, GUI_TA_LEFT | GUI_TA_BOTTOM);
         gui_win_invalidate(b);
       },
       [](gui_handle b) { gui_button_change_text(b, "4567"); }, kTexts},
      {"two lines", nullptr, [](gui_handle b) { gui_button_change_text(b, "1\n2"); }, kWhole},
      {"a font that draws its own glyphs", [](gui_handle b) {
         gui_button_set_font(b, &font_file16);
         gui_win_invalidate(b);
       },
       [](gui_handle b) { gui_button_change_text(b, "45"); }, kWhole},
  };
  for (const row &r : rows) {
    gui_handle b = gui_button_create(button.x0, button.y0, 100, 30, 0, 7, GUI_WF_SHOW);
    gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, 100, 30, pic.data());
    gui_button_set_font(b, &gui_font_digits16);
    gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, 0x0000FF);
    gui_button_set_text_align(b, GUI_TA_RIGHT | GUI_TA_VCENTER);
    gui_button_set_text(b, "123");
    gui_exec();
    if (r.before) {
      r.before(b);
      gui_exec();
    }
    g_drawn = {480, 480, -1, -1};
    gui_set_font(&gui_font_ascii24);
    r.change(b);
    CHECK(gui_get_font() == &gui_font_ascii24);  // the current font stays
    gui_exec();
    gui_rect d = g_drawn;
    bool none = d.x0 > d.x1, inside = d.x0 >= button.x0 && d.y0 >= button.y0 && d.x1 <= button.x1 && d.y1 <= button.y1;
    bool whole = d.x0 == button.x0 && d.y0 == button.y0 && d.x1 == button.x1 && d.y1 == button.y1;
    int paints = none ? kNothing : whole ? kWhole : kTexts;
    if (paints != r.paints || !(none || inside)) fprintf(stderr, "  %s: painted %d,%d-%d,%d\n", r.name, d.x0, d.y0, d.x1, d.y1);
    CHECK_EQ(paints, r.paints);
    CHECK(none || inside);
    std::vector<uint32_t> painted(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480);
    gui_win_invalidate(b);
    gui_exec();
    CHECK_EQ(distinct(painted, std::vector<uint32_t>(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480)), 0);
    gui_win_delete(b);
    gui_exec();
  }
  gui_set_driver(g_inner);
  rt_reset();
}

// A new text alone paints the cells of the glyphs that are not the same digit at the same
// place: one digit for one that changed, everything that moved when the text's length moves
// it, the union of two changes made before one paint, and only what lies in the button of a
// text wider than it. The pixels are those of a whole repaint.
SIM_TEST(a_button_given_a_new_text_paints_only_the_glyphs_that_changed) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  gui_driver recording = *gui_get_driver();
  g_inner = gui_get_driver();
  recording.fill_rect = rec_fill;
  recording.draw_bitmap_line = rec_bitmap_line;
  gui_set_driver(&recording);
  const int cell = gui_font_digits16.advance(&gui_font_digits16, '0'), top = 30 + (30 - 16) / 2;
  std::vector<uint8_t> pic = pattern(100 * 30 * 2, 9);
  const int right = GUI_TA_RIGHT | GUI_TA_VCENTER, centre = GUI_TA_HCENTER | GUI_TA_VCENTER;
  // cells counted from the button's right edge (right) or from the text's first (centred)
  struct row {
    const char *name;
    int align;
    const char *from;
    std::vector<const char *> to;
    int x0, x1;  // the columns expected to be painted
  } rows[] = {
      {"the last digit", right, "123", {"124"}, 139 - cell + 1, 139},
      {"the first digit", right, "123", {"923"}, 139 - 3 * cell + 1, 139 - 2 * cell},
      {"a longer text moves every digit", right, "123", {"1234"}, 139 - 4 * cell + 1, 139},
      {"a shorter text", right, "12", {"1"}, 139 - 2 * cell + 1, 139},
      {"two changes before a paint", right, "123", {"124", "134"}, 139 - 2 * cell + 1, 139},
      {"the same text back", right, "123", {"124", "123"}, 139 - cell + 1, 139},
      {"the middle digit of a centred text", centre, "123", {"173"}, 40 + (100 - 3 * cell) / 2 + cell,
       40 + (100 - 3 * cell) / 2 + 2 * cell - 1},
      {"a text wider than the button", right, "12345678901234", {"12345678901235", "02345678901235"}, 139 - cell + 1,
       139},
  };
  for (const row &r : rows) {
    gui_handle b = gui_button_create(40, 30, 100, 30, 0, 7, GUI_WF_SHOW);
    gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, 100, 30, pic.data());
    gui_button_set_font(b, &gui_font_digits16);
    gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, 0x0000FF);
    gui_button_set_text_align(b, r.align);
    gui_button_set_text(b, r.from);
    gui_exec();
    g_drawn = {480, 480, -1, -1};
    for (const char *text : r.to) gui_button_change_text(b, text);
    gui_exec();
    const gui_rect d = g_drawn;
    bool right_cells = d.x0 == r.x0 && d.x1 == r.x1 && d.y0 == top && d.y1 == top + 15;
    if (!right_cells) fprintf(stderr, "  %s: painted %d,%d-%d,%d\n", r.name, d.x0, d.y0, d.x1, d.y1);
    CHECK(right_cells);
    std::vector<uint32_t> painted(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480);
    gui_win_invalidate(b);
    gui_exec();
    CHECK_EQ(distinct(painted, std::vector<uint32_t>(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480)), 0);
    gui_win_delete(b);
    gui_exec();
  }
  gui_set_driver(g_inner);
  rt_reset();
}

namespace {

// The window's pixels against the published frame over the panel's w x h; the count of those
// that differ.
int window_differs(shell_window &s) {
  int w = 0, h = 0;
  display_front_size(&w, &h);
  SDL_Surface *surface = SDL_GetWindowSurface(s.window);
  if (!surface || surface->w < w || surface->h < h) return -1;
  std::vector<uint32_t> front((size_t)w * h), shown((size_t)w * h);
  display_copy_front(front.data(), w, w, h);
  SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGB888,
                    shown.data(), w * 4);
  int n = 0;
  for (size_t i = 0; i < front.size(); ++i) n += (front[i] & 0xFFFFFF) != (shown[i] & 0xFFFFFF);
  return n;
}

bool same_rect(const SDL_Rect &a, const SDL_Rect &b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

// The shell hands the window the published frame as it is: the whole panel on the first
// present, an expose and a new size, afterwards only the rectangle around what changed (its
// first and last rows and columns exactly), and nothing when the frame is the same or the
// change lies below the panel in the square frame buffer.
SIM_TEST(the_shell_presents_the_published_frame_and_only_what_changed) {
  CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  display_publish();
  shell_window s;
  CHECK(shell_open(&s, sim_current_model()) == 1);
  SDL_Rect area;
  CHECK_EQ(shell_present(&s, 0, &area), 1);
  CHECK(same_rect(area, {0, 0, 480, 272}));
  CHECK_EQ(window_differs(s), 0);
  CHECK_EQ(shell_present(&s, 0, &area), 0);  // the same frame again
  CHECK(same_rect(area, {0, 0, 0, 0}));

  struct change {
    const char *name;
    std::function<void()> draw;
    int whole;
    SDL_Rect expect;
  } changes[] = {
      {"one pixel at the top left", [] { gui_fill_rect(0, 0, 0, 0); }, 0, {0, 0, 1, 1}},
      {"one pixel at the bottom right", [] { gui_fill_rect(479, 271, 479, 271); }, 0, {479, 271, 1, 1}},
      {"a block", [] { gui_fill_rect(100, 50, 119, 59); }, 0, {100, 50, 20, 10}},
      {"two rows on the right half", [] { gui_fill_rect(300, 70, 309, 71); }, 0, {300, 70, 10, 2}},
      {"two places apart", [] { gui_fill_rect(30, 200, 31, 203); gui_fill_rect(300, 20, 304, 20); }, 0, {30, 20, 275, 184}},
      {"a digit", [] { gui_set_font(&gui_font_digits24); gui_disp_string_at("7", 211, 113); }, 0, {0, 0, 0, 0}},
      {"the same colour again", [] { gui_fill_rect(100, 50, 119, 59); }, 0, {0, 0, 0, 0}},
      {"below the panel", [] { gui_fill_rect(10, 300, 40, 320); }, 0, {0, 0, 0, 0}},
      {"an expose", [] {}, 1, {0, 0, 480, 272}},
  };
  gui_set_color(0x00FF00);
  gui_set_bk_color(0x000080);
  gui_set_draw_mode(GUI_DM_NORMAL);
  for (change &c : changes) {
    std::vector<uint32_t> before(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 480);
    c.draw();
    display_publish();
    if (std::string(c.name) == "a digit") {  // where the glyph's pixels really changed
      int x0 = 480, y0 = 272, x1 = -1, y1 = -1;
      for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 480; ++x)
          if (before[(size_t)y * 480 + x] != rt.display.frame_buffer[y * 480 + x]) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
      CHECK(x1 > x0 && y1 > y0);
      c.expect = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    int presented = shell_present(&s, c.whole, &area);
    if (!same_rect(area, c.expect))
      fprintf(stderr, "  %s: presented %d,%d %dx%d\n", c.name, area.x, area.y, area.w, area.h);
    CHECK(same_rect(area, c.expect));
    CHECK_EQ(presented, c.expect.w > 0 ? 1 : 0);
    CHECK_EQ(window_differs(s), 0);
  }

  // Turned to portrait, the window takes the new size and is given all of it.
  rt.sys.system_parameter[SP_ORIENTATION] = 1;
  gui_fill_rect(0, 0, 5, 5);
  display_publish();
  CHECK_EQ(shell_present(&s, 0, &area), 1);
  CHECK(same_rect(area, {0, 0, 272, 480}));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(s.window, &ww, &wh);
  CHECK_EQ(ww, 272);
  CHECK_EQ(wh, 480);
  CHECK_EQ(window_differs(s), 0);
  shell_close(&s);
  SDL_Quit();
  rt_reset();
}

namespace {

std::vector<SDL_Rect> g_parts;
void keep_part(const uint32_t *pixels, int pitch, int x, int y, int w, int h, void *) {
  // the part's pixels are those published at that place (the drawn frame, just published)
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) CHECK_EQ(pixels[(size_t)j * pitch + i], rt.display.frame_buffer[(y + j) * 480 + x + i]);
  g_parts.push_back({x, y, w, h});
}

}  // namespace

// What changed is taken by the runs of 32-pixel blocks of its rows (rows of the same blocks
// together), cut to the rectangle around the changed pixels, not the columns between fields
// that changed in the same rows; a whole take is one part.
SIM_TEST(the_published_frame_is_taken_by_the_blocks_that_changed) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  display_publish();
  int x0, y0, x1, y1;
  display_take_front(480, 272, 1, keep_part, nullptr, &x0, &y0, &x1, &y1);
  gui_set_color(0x00FF00);
  gui_set_draw_mode(GUI_DM_NORMAL);
  struct change {
    const char *name;
    std::function<void()> draw;
    int whole;
    std::vector<SDL_Rect> parts;
  } changes[] = {
      {"one block", [] { gui_fill_rect(40, 50, 45, 52); }, 0, {{40, 50, 6, 3}}},
      {"two blocks side by side", [] { gui_fill_rect(60, 50, 70, 51); }, 0, {{60, 50, 11, 2}}},
      {"two fields in the same rows",
       [] { gui_fill_rect(10, 10, 12, 12); gui_fill_rect(300, 10, 301, 12); }, 0, {{10, 10, 22, 3}, {288, 10, 14, 3}}},
      {"two fields apart",
       [] { gui_fill_rect(30, 200, 31, 203); gui_fill_rect(300, 20, 304, 20); }, 0, {{288, 20, 17, 1}, {30, 200, 2, 4}}},
      {"rows of other blocks", [] { gui_fill_rect(100, 100, 100, 101); gui_fill_rect(100, 102, 140, 102); }, 0,
       {{100, 100, 28, 2}, {100, 102, 41, 1}}},
      {"the last block of a row", [] { gui_fill_rect(470, 5, 479, 5); }, 0, {{470, 5, 10, 1}}},
      {"nothing new", [] {}, 0, {}},
      {"whole", [] { gui_fill_rect(1, 1, 1, 1); }, 1, {{0, 0, 480, 272}}},
  };
  for (change &c : changes) {
    c.draw();
    display_publish();
    g_parts.clear();
    display_take_front(480, 272, c.whole, keep_part, nullptr, &x0, &y0, &x1, &y1);
    bool same = g_parts.size() == c.parts.size();
    for (size_t i = 0; same && i < g_parts.size(); ++i) same = same_rect(g_parts[i], c.parts[i]);
    if (!same)
      for (const SDL_Rect &r : g_parts) fprintf(stderr, "  %s: part %d,%d %dx%d\n", c.name, r.x, r.y, r.w, r.h);
    CHECK(same);
  }
  rt_reset();
}

// A change that reaches past the panel's last row or column (the frame buffer is square) is
// presented up to the edge and no further. A new display (after a reset) publishes every row
// again, the first and the last among them, whatever was published before it.
SIM_TEST(the_shell_presents_a_change_up_to_the_panel_edge_and_a_new_display_whole) {
  CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  backdrop();
  display_publish();
  shell_window s;
  CHECK(shell_open(&s, sim_current_model()) == 1);
  SDL_Rect area;
  CHECK_EQ(shell_present(&s, 0, &area), 1);
  gui_set_color(0x00FF00);
  gui_set_draw_mode(GUI_DM_NORMAL);
  struct change {
    const char *name;
    int portrait;
    int x0, y0, x1, y1;
    SDL_Rect expect;
  } changes[] = {
      {"over the last row", 0, 10, 270, 20, 275, {10, 270, 11, 2}},
      {"onto the row below the panel", 0, 60, 269, 70, 272, {60, 269, 11, 3}},
      {"from the row below the panel", 0, 30, 272, 40, 275, {0, 0, 0, 0}},
      {"on the last row alone", 0, 50, 271, 50, 271, {50, 271, 1, 1}},
      {"over the last column, portrait", 1, 270, 10, 280, 12, {270, 10, 2, 3}},
      {"onto the column right of the panel, portrait", 1, 269, 30, 272, 31, {269, 30, 3, 2}},
      {"from the column right of the panel, portrait", 1, 272, 20, 290, 22, {0, 0, 0, 0}},
  };
  for (const change &c : changes) {
    if (rt.sys.system_parameter[SP_ORIENTATION] != c.portrait) {
      rt.sys.system_parameter[SP_ORIENTATION] = (uint8_t)c.portrait;
      gui_fill_rect(0, 0, 0, 0);
      display_publish();
      CHECK_EQ(shell_present(&s, 0, &area), 1);  // a new size: the whole panel
    }
    gui_fill_rect(c.x0, c.y0, c.x1, c.y1);
    display_publish();
    shell_present(&s, 0, &area);
    if (!same_rect(area, c.expect)) fprintf(stderr, "  %s: presented %d,%d %dx%d\n", c.name, area.x, area.y, area.w, area.h);
    CHECK(same_rect(area, c.expect));
    CHECK_EQ(window_differs(s), 0);
  }
  shell_close(&s);
  SDL_Quit();

  // The last frame of one display had its first row drawn on last; the next display draws
  // elsewhere, and its published frame is still all its own.
  gui_fill_rect(0, 0, 479, 0);
  display_publish();
  gui_set_color(0x0000FF);
  gui_fill_rect(0, 0, 0, 0);
  display_publish();
  rt_reset();
  display_init();
  gui_init();
  gui_set_color(0xFFFFFF);
  gui_fill_rect(200, 200, 200, 200);
  display_publish();
  std::vector<uint32_t> front(480 * 480);
  display_copy_front(front.data(), 480, 480, 480);
  int differ = 0;
  for (int i = 0; i < 480 * 480; ++i) differ += front[i] != rt.display.frame_buffer[i];
  CHECK_EQ(differ, 0);
  CHECK_EQ(front[0], 0u);
  rt_reset();
}

namespace {

Uint32 virtual_ms;
Uint32 virtual_clock() { return virtual_ms; }

struct timed {
  int at;      // ms after the first present
  char event;  // 'w' a frame published and its wake, 'e' an expose, 's' a new size of the window
};
struct seen {
  int at;
  bool whole;
  bool operator==(const seen &o) const { return at == o.at && whole == o.whole; }
};

}  // namespace

// The loop of the shell on a clock of its own: what the window is given when, for a timeline
// of published frames and window events. A frame waits for kShellCopyPeriodMs after the last
// present; a burst in one period is one present; at rest the loop sleeps until an event; an
// expose is the whole frame whatever the timer. Each present is the rectangle around exactly
// what changed since the last one.
SIM_TEST(the_shell_presents_a_published_frame_at_once_or_a_period_after_the_last) {
  CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
  sim_set_model(sim_model_by_name("RMX_043"));
  struct timeline {
    const char *name;
    std::vector<timed> events;
    std::vector<seen> presents;
  } timelines[] = {
      {"nothing published", {}, {}},
      {"one frame after a quiet period", {{40, 'w'}}, {{40, false}}},
      {"a frame just before the period is over", {{29, 'w'}}, {{30, false}}},
      {"a frame as the period ends", {{30, 'w'}}, {{30, false}}},
      {"a frame just after", {{31, 'w'}}, {{31, false}}},
      {"two frames within the period", {{5, 'w'}, {20, 'w'}}, {{30, false}}},
      {"a burst within one period", {{3, 'w'}, {8, 'w'}, {13, 'w'}, {17, 'w'}, {26, 'w'}}, {{30, false}}},
      {"a burst after a quiet period",
       {{100, 'w'}, {104, 'w'}, {111, 'w'}, {125, 'w'}, {133, 'w'}},
       {{100, false}, {130, false}, {160, false}}},
      {"frames every 10 ms", {{10, 'w'}, {20, 'w'}, {40, 'w'}, {50, 'w'}, {70, 'w'}}, {{30, false}, {60, false}, {90, false}}},
      {"a frame after a quiet second", {{5, 'w'}, {1030, 'w'}}, {{30, false}, {1030, false}}},
      {"an expose at rest", {{500, 'e'}}, {{500, true}}},
      {"an expose while a frame waits", {{5, 'w'}, {12, 'e'}}, {{12, true}}},
      {"an expose just after a present", {{40, 'w'}, {41, 'e'}, {45, 'w'}}, {{40, false}, {41, true}, {70, false}}},
      {"a new size of the window", {{7, 's'}}, {{7, true}}},
  };
  for (const timeline &t : timelines) {
    rt_reset();
    display_init();
    gui_init();
    backdrop();
    display_publish();
    shell_window s;
    CHECK(shell_open(&s, sim_current_model()) == 1);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the new window said of itself
    shell_wake_start();
    virtual_ms = 5000;
    shell_pacer pace;
    shell_pacer_start(&pace, virtual_clock);
    SDL_Rect area;
    CHECK_EQ(shell_pace(&s, &pace, &area), -1);  // the first frame at once, and then rest
    CHECK(same_rect(area, {0, 0, 480, 272}));
    const Uint32 t0 = virtual_ms;

    // Drive it as shell_main does: sleep as long as it asks, or until the next event.
    std::vector<seen> presents;
    int x0 = 480, y0 = 272, x1 = -1, y1 = -1;  // what changed since the last present
    bool right_area = true;
    size_t next = 0;
    int steps = 0;
    for (; steps < 10000; ++steps) {
      int sleep = shell_pace(&s, &pace, &area);
      if (area.w) {
        bool whole = same_rect(area, {0, 0, 480, 272});
        presents.push_back({(int)(virtual_ms - t0), whole});
        if (!whole && !same_rect(area, {x0, y0, x1 - x0 + 1, y1 - y0 + 1})) right_area = false;
        x0 = 480, y0 = 272, x1 = -1, y1 = -1;
      }
      Uint32 event_at = next < t.events.size() ? t0 + (Uint32)t.events[next].at : UINT32_MAX;
      if (sleep >= 0 && virtual_ms + (Uint32)sleep < event_at) {
        virtual_ms += sleep ? (Uint32)sleep : 1;  // a wait of nothing returns at once; the clock moves on
        continue;
      }
      if (next == t.events.size()) break;  // asleep with nothing to wake it
      virtual_ms = event_at;
      SDL_Event e = {};
      switch (t.events[next].event) {
        case 'w': {  // one pixel changed, somewhere else each time
          int x = 20 + 13 * (int)next, y = 200 - 11 * (int)next;
          gui_set_draw_mode(GUI_DM_XOR);
          gui_fill_rect(x, y, x, y);
          display_publish();
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          int wakes = 0;
          while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_LASTEVENT) == 1) {
            shell_event(&s, &pace, &e, &area);
            ++wakes;
          }
          if (wakes != 1) right_area = false, fprintf(stderr, "  %s: %d wakes\n", t.name, wakes);
          break;
        }
        case 'e':
        case 's':
          e.type = SDL_WINDOWEVENT;
          e.window.event = t.events[next].event == 'e' ? SDL_WINDOWEVENT_EXPOSED : SDL_WINDOWEVENT_SIZE_CHANGED;
          shell_event(&s, &pace, &e, &area);
          if (area.w) {
            presents.push_back({(int)(virtual_ms - t0), same_rect(area, {0, 0, 480, 272})});
            x0 = 480, y0 = 272, x1 = -1, y1 = -1;
          }
          break;
      }
      ++next;
    }
    bool ok = steps < 10000 && presents == t.presents && right_area && window_differs(s) == 0;
    if (!ok) {
      fprintf(stderr, "  %s:%s%s presented at", t.name, steps < 10000 ? "" : " never at rest,",
              right_area ? "" : " not what changed,");
      for (const seen &p : presents) fprintf(stderr, " %d%s", p.at, p.whole ? " (whole)" : "");
      fprintf(stderr, "\n");
    }
    CHECK(ok);
    shell_close(&s);
  }
  display_set_publish_hook(nullptr);
  SDL_Quit();
  rt_reset();
}

// A frame published while its wake still waits in SDL's queue adds none: the loop looks at
// the latest frame anyway. A wake the loop took makes room for the next, also for a wake that
// was lost with the queue of an earlier SDL. Events of the window other than an expose or a
// new size present nothing.
SIM_TEST(the_shell_is_woken_once_per_waiting_frame_and_not_by_other_window_events) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  display_publish();
  auto wakes = [] {
    SDL_Event got[8];
    SDL_PumpEvents();
    return SDL_PeepEvents(got, 8, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT);
  };
  auto publish = [](int x) {
    gui_set_draw_mode(GUI_DM_XOR);
    gui_fill_rect(x, 3, x, 3);
    display_publish();
  };
  shell_window s;
  shell_pacer pace;
  SDL_Rect area;
  for (int start = 0; start < 2; ++start) {  // the second on a new SDL, a wake of the first lost
    CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
    CHECK(shell_open(&s, sim_current_model()) == 1);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    shell_wake_start();
    virtual_ms = 100;
    shell_pacer_start(&pace, virtual_clock);
    CHECK_EQ(shell_pace(&s, &pace, &area), -1);
    publish(10);
    publish(11);
    CHECK_EQ(wakes(), 1);
    CHECK_EQ(shell_pace(&s, &pace, &area), -1);  // not woken yet
    SDL_Event e;
    CHECK(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_LASTEVENT) == 1);
    area = {1, 2, 3, 4};
    shell_event(&s, &pace, &e, &area);
    CHECK(same_rect(area, {0, 0, 0, 0}));  // a wake presents nothing by itself
    virtual_ms += 40;
    CHECK_EQ(shell_pace(&s, &pace, &area), -1);
    CHECK(same_rect(area, {10, 3, 2, 1}));
    publish(12);
    CHECK_EQ(wakes(), 1);
    shell_close(&s);
    SDL_Quit();
  }

  CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
  CHECK(shell_open(&s, sim_current_model()) == 1);
  CHECK_EQ(shell_present(&s, 0, nullptr), 1);
  SDL_Event e = {};
  e.type = SDL_WINDOWEVENT;
  for (Uint8 event : {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_ENTER}) {
    e.window.event = event;
    area = {1, 2, 3, 4};
    CHECK_EQ(shell_window_event(&s, &e, &area), 0);
    CHECK(same_rect(area, {0, 0, 0, 0}));
    area = {1, 2, 3, 4};
    shell_event(&s, &pace, &e, &area);
    CHECK(same_rect(area, {0, 0, 0, 0}));
  }
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;  // the same byte of another kind of event
  CHECK_EQ(shell_window_event(&s, &e, &area), 0);
  // The mouse through the loop's events is the finger: a left press puts it down where it is.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 123;
  e.button.y = 45;
  shell_event(&s, &pace, &e, &area);
  gui_pointer_state finger = {};
  gui_get_pointer(&finger);
  CHECK(finger.x == 123 && finger.y == 45 && finger.pressed == 1);
  shell_close(&s);
  display_set_publish_hook(nullptr);
  SDL_Quit();
  rt_reset();
}

// The window's loop as shell_main runs it, a turn at a time on events SDL holds: the finger
// goes down with a left press, follows the mouse while the button is held (kept on the
// screen), stays put on a move without it and on another button, and lifts with the release;
// a wake presents the frame published since; the window's close ends the loop.
SIM_TEST(the_loop_takes_press_move_and_release_and_ends_when_the_window_closes) {
  sim_set_model(sim_model_by_name("RMX_043"));
  rt_reset();
  display_init();
  gui_init();
  display_publish();
  CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
  shell_window s;
  CHECK(shell_open(&s, sim_current_model()) == 1);
  shell_wake_start();
  shell_pacer pace;
  virtual_ms = 1000;
  shell_pacer_start(&pace, virtual_clock);
  SDL_PumpEvents();
  while (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) CHECK_EQ(shell_loop_turn(&s, &pace, -1), 1);
  auto mouse = [](Uint32 type, int button, Uint32 held, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.state = held;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = (Uint8)button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  const struct {
    const char *what;
    Uint32 type;
    int button;
    Uint32 held;
    int x, y;
    gui_pointer_state finger;
  } steps[] = {
      {"a right press", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 30, 40, {-1, -1, 0}},
      {"a move with no button", SDL_MOUSEMOTION, 0, 0, 31, 41, {-1, -1, 0}},
      {"a left press", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 123, 45, {123, 45, 1}},
      {"a move while held", SDL_MOUSEMOTION, 0, SDL_BUTTON_LMASK, 140, 60, {140, 60, 1}},
      {"a move past the right edge", SDL_MOUSEMOTION, 0, SDL_BUTTON_LMASK, 600, 61, {479, 61, 1}},
      {"a move past the bottom edge", SDL_MOUSEMOTION, 0, SDL_BUTTON_LMASK, 141, 300, {141, 271, 1}},
      {"a move with the right button", SDL_MOUSEMOTION, 0, SDL_BUTTON_RMASK, 150, 70, {141, 271, 1}},
      {"a right release", SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 150, 70, {141, 271, 1}},
      {"the left release", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 150, 70, {-1, -1, 0}},
      {"a move after it", SDL_MOUSEMOTION, 0, SDL_BUTTON_LMASK, 160, 80, {-1, -1, 0}},
  };
  gui_pointer_state none = {-1, -1, 0};
  gui_store_pointer(&none);
  for (const auto &st : steps) {
    mouse(st.type, st.button, st.held, st.x, st.y);
    CHECK_EQ(shell_loop_turn(&s, &pace, -1), 1);
    gui_pointer_state finger = {};
    gui_get_pointer(&finger);
    if (finger.x != st.finger.x || finger.y != st.finger.y || finger.pressed != st.finger.pressed) {
      fprintf(stderr, "  after %s the finger is at %d,%d (%d)\n", st.what, finger.x, finger.y, finger.pressed);
      CHECK(false);
    }
  }
  // A frame published: its wake is one turn, the present the next one's start.
  shell_present(&s, 1, nullptr);
  gui_set_draw_mode(GUI_DM_XOR);
  gui_fill_rect(200, 100, 201, 100);
  display_publish();
  CHECK_EQ(window_differs(s), 2);
  CHECK_EQ(shell_loop_turn(&s, &pace, -1), 1);
  virtual_ms += kShellCopyPeriodMs;
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  CHECK_EQ(shell_loop_turn(&s, &pace, -1), 0);
  CHECK_EQ(window_differs(s), 0);
  shell_close(&s);
  display_set_publish_hook(nullptr);
  SDL_Quit();
  rt_reset();
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
