// Headless tests of the panel runtime: file reader, display back end and fonts, start-up
// and task set, project loading with its screens and pictures, touch input, and survival
// of corrupt compiled files.
#include <lzo/lzo1x.h>
#include "common/panelfinger.h"
#include "common/testentry.h"

#include <algorithm>
#include <string>

#include "format/hzfont.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/simtest.h"
#include "simulator/studio_files.h"
#include "simulator/simfixture.h"

namespace {

const uint32_t kBlue = 0x000000F8;   // index 0x001F
const uint32_t kWhite = 0x00F8FCF8;  // index 0xFFFF


// RGB565 picture whose pixel (x, y) is a function of its place.
std::vector<uint8_t> picture(int w, int h, uint16_t seed) {
  std::vector<uint8_t> p((size_t)w * h * 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) put16(p, ((size_t)y * w + x) * 2, (uint16_t)(seed + x * 7 + y * 131));
  return p;
}

// The studio's SysPara.dat of a project with one COM1 link (Siemens, 40 words a request,
// polling interval 5).
std::vector<uint8_t> syspara(int screens, int start, int logo) {
  studio_project p;
  p.screens = screens;
  p.start_screen = start;
  p.start_logo = logo != 0;
  std::vector<uint8_t> s = studio_syspara(p);
  if (s.size() != SYSPARA_FILE_SIZE) abort();
  return s;
}

struct sheet {
  int w, h, controls;
};

std::vector<uint8_t> sheet_para(const std::vector<sheet> &sheets) {
  std::vector<uint8_t> s(sheets.size() * SHEET_RECORD_SIZE, 0);
  for (size_t i = 0; i < sheets.size(); ++i) {
    uint8_t *r = &s[i * SHEET_RECORD_SIZE];
    r[SHEET_RECORD_COUNT] = (uint8_t)sheets[i].controls;
    r[SHEET_NUMBER] = (uint8_t)i;
    put16(s, i * SHEET_RECORD_SIZE + SHEET_WIDTH, (uint16_t)sheets[i].w);
    put16(s, i * SHEET_RECORD_SIZE + SHEET_HEIGHT, (uint16_t)sheets[i].h);
  }
  return s;
}

void write_project(const std::vector<uint8_t> &sys, const std::vector<sheet> &sheets) {
  write_file("compile/upLoad.vtr", "PK", 2);
  write_file("compile/SysPara.dat", sys);
  write_file("compile/SheetPara.dat", sheet_para(sheets));
  size_t records = 0;
  for (const sheet &s : sheets) records += (size_t)s.controls;
  write_file("compile/ControlPara.dat", std::vector<uint8_t>(records * CONTROL_RECORD_SIZE, 0));
  write_rest_of_compile();
}


std::vector<int> running_priorities() {
  std::vector<int> p;
  for (int i = 0; i <= OS_LOWEST_PRIO; ++i)
    if (os_task_exists((uint8_t)i)) p.push_back(i);
  return p;
}

// Priorities of the task ids, with the start task (priority 0) that keeps the clock.
std::vector<int> priorities_of(std::initializer_list<int> ids) {
  std::vector<int> p = {0};
  for (int id : ids) p.push_back(startup_task_priority(id));
  std::sort(p.begin(), p.end());
  return p;
}


std::vector<uint8_t> read_all(const std::string &path) {
  std::vector<uint8_t> v;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return v;
  fseek(f, 0, SEEK_END);
  v.resize((size_t)ftell(f));
  fseek(f, 0, SEEK_SET);
  if (fread(v.data(), 1, v.size(), f) != v.size()) v.clear();
  fclose(f);
  return v;
}


// Kit set up on the frame buffer, as the start-up does, without a project.
void kit_only() {
  display_init();
  gui_init();
}

}  // namespace

// ---- file reader -------------------------------------------------------------------------

SIM_TEST(reader_maps_every_listed_block_to_its_file) {
  struct row {
    const char *file;
    uint16_t block;
    uint32_t offset;  // where in the file the block starts
  };
  const row rows[] = {
      {"compile/ControlPixel.dat", 480, 0},     {"compile/ControlPixel.dat", 481, 131072},
      {"compile/ControlPixel.dat", 860, 380u * 131072}, {"compile/SimListMessage.dat", 861, 0},
      {"compile/ControlPara.dat", 865, 0},      {"compile/AlarmMuti.dat", 926, 0},
      {"compile/SheetPara.dat", 927, 0},
      {"compile/SimMessage.dat", 930, 0},       {"compile/AlarmPara.dat", 933, 0},
      {"compile/LogoPixel.dat", 938, 0},        {"compile/Curve.dat", 946, 0},
      {"compile/SysPara.dat", 949, 0},          {"compile/Collect.dat", 958, 0},
      {"compile/Recipe.dat", 961, 0},           {"compile/AddrPara.dat", 973, 0},
      {"compile/AddrPara.dat", 974, 131072},    {"compile/PicLenPara.dat", 975, 0},
      {"compile/PicLenPara.dat", 979, 4u * 131072}, {"Firmware/HZ.bin", 980, 0},
      {"Firmware/HZ.bin", 981, 131072},
  };
  // Each file holds at each block start the block number, so a read shows where it landed.
  for (const row &r : rows) {
    std::vector<uint8_t> v = read_all(r.file);
    if (v.size() < r.offset + 8) v.resize(r.offset + 8, 0);
    put16(v, r.offset, r.block);
    put16(v, r.offset + 2, 0xBEEF);
    write_file(r.file, v);
  }
  for (const row &r : rows) {
    uint8_t buf[8];
    memset(buf, 0xAA, sizeof buf);
    file_read_block(r.block, buf, 4);
    CHECK_EQ(buf[0] | (buf[1] << 8), r.block);
    CHECK_EQ(buf[2] | (buf[3] << 8), 0xBEEF);
    CHECK_EQ(buf[4], 0xAA);  // nothing beyond the length asked
  }
  // The reader keeps no fixed limit and reads only what the file has.
  uint8_t tail[16];
  memset(tail, 0x55, sizeof tail);
  CHECK_EQ(file_read_block_range(949, 2, tail, 16), 6);
  CHECK_EQ(tail[0] | (tail[1] << 8), 0xBEEF);
  CHECK_EQ(tail[6], 0x55);
}

SIM_TEST(reader_blocks_without_file) {
  // Unlisted blocks name no file: the backup copy of the system parameters, the flash
  // areas of the alarm history and collected data, and everything below the control pictures.
  std::vector<uint8_t> big(700u * 131072, 0x11);
  write_file("compile/ControlPixel.dat", big);
  const uint16_t unlisted[] = {100, 479, 862, 905, 908, 929, 952, 955, 964};
  for (uint16_t b : unlisted) {
    uint8_t buf[4] = {1, 2, 3, 4};
    file_read_block(b, buf, 4);
    CHECK_EQ(buf[0], 1);
    CHECK_EQ(buf[3], 4);
    CHECK_EQ(file_block_size(b), -1);
  }
  // Macro blocks read as zeros, 65536 bytes at most, and touch no file.
  std::vector<uint8_t> buf(655360, 0x77);
  file_read_block(894, buf.data(), (uint32_t)buf.size());
  CHECK_EQ(buf[0], 0);
  CHECK_EQ(buf[65535], 0);
  CHECK_EQ(buf[65536], 0x77);
  uint8_t small[8];
  memset(small, 0x77, sizeof small);
  file_read_block(924, small, 4);  // a short request clears only what was asked
  CHECK_EQ(small[3], 0);
  CHECK_EQ(small[4], 0x77);
  // With compile/ gone every read leaves its buffer as it was.
  remove_tree("compile");
  uint8_t keep[4] = {9, 9, 9, 9};
  file_read_block(949, keep, 4);
  CHECK_EQ(keep[0], 9);
}

// ---- display back end and fonts ----------------------------------------------------------

SIM_TEST(display_pixels_modes_and_depths) {
  kit_only();
  CHECK_EQ(rt.display.W, 480);
  gui_set_color_index(0xF800);
  gui_draw_pixel(0, 0);
  CHECK_EQ(fb(0, 0), 0x00F80000);
  CHECK_EQ(gui_get_pixel_index(0, 0), 0xF800);
  gui_set_color_index(0xFFFF);
  gui_fill_rect(10, 10, 12, 12);
  CHECK_EQ(fb(11, 11), kWhite);
  gui_set_draw_mode(GUI_DM_XOR);
  gui_fill_rect(10, 10, 12, 12);
  CHECK_EQ(fb(11, 11), 0);
  gui_fill_rect(10, 10, 12, 12);
  CHECK_EQ(fb(11, 11), kWhite);
  gui_set_draw_mode(GUI_DM_NORMAL);

  // 1 bit: normal, transparent, XOR over a red background
  const uint8_t bits[1] = {0xA0};  // pixels 1 0 1
  const uint16_t colors[2] = {0x001F, 0x07E0};
  struct {
    int mode;
    uint32_t px0, px1;
  } cases[] = {{GUI_DM_NORMAL, display_color_to_pixel(0x07E0), display_color_to_pixel(0x001F)},
               {GUI_DM_TRANS, display_color_to_pixel(0x07E0), display_color_to_pixel(0xF800)},
               {GUI_DM_XOR, display_color_to_pixel(0xFFFF - 0xF800), display_color_to_pixel(0xF800)}};
  for (auto &c : cases) {
    gui_set_draw_mode(GUI_DM_NORMAL);
    gui_set_color_index(0xF800);
    gui_fill_rect(100, 100, 110, 100);
    gui_set_draw_mode(c.mode);
    gui_draw_bitmap(100, 100, 3, 1, 1, 1, bits, colors, 1, 1);
    CHECK_EQ(fb(100, 100), c.px0);
    CHECK_EQ(fb(101, 100), c.px1);
    CHECK_EQ(fb(102, 100), c.px0);
  }
  // 16 bit: transparent skips 0; 4 bit through a table, where XOR draws nothing
  gui_set_draw_mode(GUI_DM_NORMAL);
  gui_set_color_index(0xF800);
  gui_fill_rect(100, 100, 110, 100);
  gui_set_draw_mode(GUI_DM_TRANS);
  const uint8_t p16[4] = {0x00, 0x00, 0x1F, 0x00};
  gui_draw_bitmap565(100, 100, 2, 1, p16);
  CHECK_EQ(fb(100, 100), display_color_to_pixel(0xF800));
  CHECK_EQ(fb(101, 100), kBlue);
  const uint16_t table[16] = {0, 0x1111, 0x2222, 0x3333};
  const uint8_t p4[1] = {0x23};
  gui_set_draw_mode(GUI_DM_NORMAL);
  gui_draw_bitmap(104, 100, 2, 1, 4, 1, p4, table, 1, 1);
  CHECK_EQ(fb(104, 100), display_color_to_pixel(0x2222));
  CHECK_EQ(fb(105, 100), display_color_to_pixel(0x3333));
  gui_set_draw_mode(GUI_DM_XOR);
  const uint8_t p4b[1] = {0x11};
  gui_draw_bitmap(104, 100, 2, 1, 4, 1, p4b, table, 1, 1);
  CHECK_EQ(fb(104, 100), display_color_to_pixel(0x2222));
  // Nothing is written outside the physical rectangle.
  gui_set_draw_mode(GUI_DM_NORMAL);
  gui_fill_rect(470, 470, 600, 600);
  CHECK_EQ(fb(479, 479), display_color_to_pixel(0xF800));
}

namespace {

// Draws one character and compares every pixel of its cell with the glyph's bits in the
// font file at the place the file's layout gives.
int glyph_mismatches(const std::vector<uint8_t> &hz, const gui_font *font, const char *text, uint32_t offset,
                     int w, int h, int bpl, int *set_bits) {
  gui_set_font(font);
  gui_set_bk_color(GUI_BLUE);
  gui_set_color(GUI_WHITE);
  gui_clear();
  gui_disp_string_at(text, 20, 30);
  int bad = 0;
  *set_bits = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool bit = hz[offset + y * bpl + x / 8] & (0x80 >> (x % 8));
      *set_bits += bit;
      bad += fb(20 + x, 30 + y) != (bit ? kWhite : kBlue);
    }
  }
  return bad;
}

}  // namespace

SIM_TEST(hz_font_file_layout_and_glyphs_at_their_place) {
  std::vector<uint8_t> hz = read_all(program_dir() + "/Firmware/HZ.bin");
  CHECK_EQ(hz.size(), 2921268);
  if (hz.size() != 2921268) return;
  use_real_font();
  kit_only();
  struct row {
    const gui_font *font;
    const char *text;
    uint32_t offset;
    int w, h, bpl;
  } rows[] = {
      {&font_file12, "A", 0 + 33 * 12, 6, 12, 1},
      {&font_file16, "A", 1140 + 33 * 16, 8, 16, 1},
      {&font_file24, "A", 2660 + 33 * 48, 12, 24, 2},
      {&font_file48, "A", 7220 + 33 * 144, 24, 48, 3},
      {&font_file12, "\xB0\xA1", 20900 + 1410 * 24, 12, 12, 2},
      {&font_file16, "\xB0\xA1", 217172 + 1410 * 32, 16, 16, 2},
      {&font_file24, "\xB0\xA1", 484788, 24, 24, 3},
      {&font_file48, "\xB0\xA1", 972084, 48, 48, 6},
      {&font_file48, "\xD6\xD0", 972084 + ((0xD6 - 176) * 94 + (0xD0 - 161)) * 288, 48, 48, 6},
  };
  for (const row &r : rows) {
    int set = 0;
    CHECK_EQ(glyph_mismatches(hz, r.font, r.text, r.offset, r.w, r.h, r.bpl, &set), 0);
    CHECK(set > 4);  // the generated font is not blank
  }
}

namespace {

// The most runs of ink in one row of the cell at (x, y): a stem count.
int most_stems(int x, int y, int w, int h) {
  int best = 0;
  for (int row = y; row < y + h; ++row) {
    int runs = 0;
    bool in = false;
    for (int col = x; col < x + w; ++col) {
      bool ink = fb(col, row) == kWhite;
      if (ink && !in) ++runs;
      in = ink;
    }
    best = std::max(best, runs);
  }
  return best;
}

// The ink of a cell drawn on the frame buffer, cropped as face_ink crops.
std::vector<std::string> cell_ink(int x, int y, int w, int h) {
  int x0 = x + w, y0 = y + h, x1 = -1, y1 = -1;
  for (int r = y; r < y + h; ++r)
    for (int c = x; c < x + w; ++c)
      if (fb(c, r) == kWhite) {
        x0 = std::min(x0, c);
        y0 = std::min(y0, r);
        x1 = std::max(x1, c);
        y1 = std::max(y1, r);
      }
  std::vector<std::string> rows;
  for (int r = y0; r <= y1; ++r) {
    std::string line;
    for (int c = x0; c <= x1; ++c) line += fb(c, r) == kWhite ? '#' : '.';
    rows.push_back(line);
  }
  return rows;
}

void draw_white_on_black(const gui_font *font, const char *text) {
  gui_set_bk_color(GUI_BLACK);
  gui_clear();
  gui_set_color(GUI_WHITE);
  gui_set_font(font);
  gui_disp_string_at(text, 0, 0);
}

}  // namespace

SIM_TEST(latin_glyphs_fit_their_cells) {
  // Three or more stems in W, M, m and w: a glyph centred in a cell too narrow for it
  // loses its outer stems ("Warm MW" would read "Λarr VW").
  use_real_font();
  kit_only();
  struct row {
    const gui_font *font;
    int w, h;
  } fonts[] = {{&font_file12, 6, 12}, {&font_file16, 8, 16}, {&font_file24, 12, 24}, {&font_file48, 24, 48},
               {&gui_font_ascii16, 8, 16}, {&gui_font_ascii24, 12, 24}, {&gui_font_ascii33, 16, 33},
               {&gui_font_ascii40, 20, 40}};
  const char text[] = "Warm MW 100% @m";
  for (const row &f : fonts) {
    draw_white_on_black(f.font, text);
    for (int i = 0; text[i]; ++i) {
      if (strchr("WMmw", text[i]) == nullptr) continue;
      int stems = most_stems(i * f.w, 0, f.w, f.h);
      if (stems < 3) fprintf(stderr, "  '%c' at %d px has %d stems\n", text[i], f.h, stems);
      CHECK(stems >= 3);
    }
    CHECK(most_stems(6 * f.w, 0, f.w, f.h) >= 2);  // the second stem of "M" survives too
  }
}

SIM_TEST(display_fonts_have_the_height_of_their_size_code) {
  // Each size code of the number and ASCII displays draws in a font of that height; the kit
  // holds every one of them, so none stands in for another.
  use_real_font();
  kit_only();
  struct row {
    int code, set, height;
    const char *sample;
  } rows[] = {{0, 0, 16, "8"},  {1, 0, 24, "8"},  {2, 0, 32, "8"},  {3, 1, 40, "8"},  {4, 0, 48, "8"},
              {5, 1, 64, "8"},  {6, 0, 95, "8"},  {6, 1, 96, "8"},  {9, 0, 32, "8"},  {0, 2, 16, "A"},
              {1, 2, 24, "A"},  {2, 2, 33, "A"},  {3, 2, 40, "A"},  {-1, 2, 33, "A"}};
  for (const row &r : rows) {
    const gui_font *f = number_font(r.code, r.set);
    CHECK_EQ(f->ysize * f->ymag, r.height);
    draw_white_on_black(f, r.sample);
    int inked = 0;
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.height; ++x) inked += fb(x, y) != px(0x0000);
    if (inked < r.height) fprintf(stderr, "  code %d set %d: %d pixels\n", r.code, r.set, inked);
    CHECK(inked >= r.height);
  }
}

SIM_TEST(hanzi_and_symbols_come_from_their_faces) {
  use_real_font();
  kit_only();
  struct row {
    const gui_font *font;
    int side;
    const char *gb;
    uint32_t ucs;
    const char *face;
  } rows[] = {
      {&font_file12, 12, "\xD4\xD8", 0x8F7D, "WenQuanYi Bitmap Song"},  // 载, not 載
      {&font_file16, 16, "\xD4\xD8", 0x8F7D, "WenQuanYi Bitmap Song"},
      {&font_file24, 24, "\xD4\xD8", 0x8F7D, "WenQuanYi Micro Hei"},
      {&font_file12, 12, "\xA1\xE6", 0x2103, nullptr},  // ℃
      {&font_file16, 16, "\xA1\xE6", 0x2103, nullptr},
      {&font_file16, 16, "\xA2\xF5", 0x2164, nullptr},  // Ⅴ
      {&font_file16, 16, "\xA8\xA1", 0x0101, nullptr},  // ā
  };
  for (const row &r : rows) {
    draw_white_on_black(r.font, r.gb);
    std::vector<std::string> ink = cell_ink(0, 0, r.side, r.side);
    CHECK(!ink.empty());
    bool same = false;
    const char *faces[] = {"WenQuanYi Bitmap Song", "WenQuanYi Micro Hei"};
    for (const char *face : faces)
      if ((!r.face || strcmp(face, r.face) == 0) && face_ink(face, r.side, r.ucs) == ink) same = true;
    if (!same) fprintf(stderr, "  U+%04X at %d px is not its face's glyph\n", (unsigned)r.ucs, r.side);
    CHECK(same);
  }
}

SIM_TEST(hz_font_inks_exactly_the_cells_gb2312_assigns) {
  // Python's gb2312 codec, an independent reader, says which cells GB2312 assigns.
  std::vector<uint8_t> hz = read_all(program_dir() + "/Firmware/HZ.bin");
  CHECK_EQ(hz.size(), HZ_FILE_SIZE);
  if (hz.size() != HZ_FILE_SIZE) return;
  FILE *p = popen("python3 -c \"\nfor r in range(0xA1,0xFF):\n for c in range(0xA1,0xFF):\n  try:\n   u=bytes([r,c]).decode('gb2312')\n   print(r*256+c, 0 if u.isspace() else 1)\n  except Exception: pass\"", "r");
  CHECK(p != nullptr);
  if (!p) return;
  std::vector<int> assigned(65536, -1);  // -1 unassigned, 0 blank, 1 visible
  unsigned code;
  int visible;
  int n = 0;
  while (fscanf(p, "%u %d", &code, &visible) == 2 && code < 65536) {
    assigned[code] = visible;
    ++n;
  }
  pclose(p);
  CHECK_EQ(n, 7445);
  struct section {
    uint32_t start;
    int side, first_row;
    uint32_t size;
  } sections[] = {{HZ_HZ12, 12, HZ_FIRST_ROW_SMALL, HZ_HZ12_SIZE}, {HZ_HZ16, 16, HZ_FIRST_ROW_SMALL, HZ_HZ16_SIZE},
                  {HZ_HZ24, 24, HZ_FIRST_ROW_LARGE, HZ_HZ24_SIZE}, {HZ_HZ48, 48, HZ_FIRST_ROW_LARGE, HZ_HZ48_SIZE}};
  for (const section &sec : sections) {
    uint32_t g = (uint32_t)((sec.side + 7) / 8) * sec.side;
    int wrong_ink = 0, blank = 0;
    for (uint32_t i = 0; (i + 1) * g <= sec.size; ++i) {
      int code = (sec.first_row + (int)(i / HZ_CELLS_A_ROW)) * 256 + 0xA1 + (int)(i % HZ_CELLS_A_ROW);
      bool ink = false;
      for (uint32_t b = 0; b < g && !ink; ++b) ink = hz[sec.start + i * g + b] != 0;
      if (code >= 65536) break;
      if (ink && assigned[code] < 0) ++wrong_ink;
      if (!ink && assigned[code] == 1) ++blank;
    }
    if (wrong_ink || blank) fprintf(stderr, "  %d px: %d unassigned cells inked, %d symbols blank\n", sec.side, wrong_ink, blank);
    CHECK_EQ(wrong_ink, 0);
    CHECK_EQ(blank, 0);
  }
}

SIM_TEST(font_codes_outside_their_section_draw_blank) {
  // A synthetic font whose every bit is set: any glyph read shows as a full cell.
  std::vector<uint8_t> hz(2921268, 0xFF);
  write_file("Firmware/HZ.bin", hz);
  kit_only();
  struct row {
    const gui_font *font;
    const char *text;
    int w, h;
    bool drawn;
  } rows[] = {
      {&font_file12, "\x7F", 6, 12, false},          // one past the ASCII section
      {&font_file12, "\x1F", 6, 12, false},          // below the space
      {&font_file12, "~", 6, 12, true},
      {&font_file24, "\xA1\xA1", 24, 24, false},     // before the first hanzi row
      {&font_file24, "\xB0\xA1", 24, 24, true},
      {&font_file12, "\xF7\xFE", 12, 12, true},      // the section's last glyph
      {&font_file12, "\xF8\xA1", 12, 12, false},     // past the section's end
      {&font_file48, "\xF7\xFE", 48, 48, true},      // the file's last glyph
      {&font_file48, "\xF8\xA1", 48, 48, false},
      {&font_file16, "\xFE\xFE", 16, 16, false},
  };
  for (const row &r : rows) {
    gui_set_font(r.font);
    gui_set_bk_color(GUI_BLUE);
    gui_set_color(GUI_WHITE);
    gui_clear();
    gui_disp_string_at(r.text, 10, 10);
    int white = count_pixels(10, 10, 10 + r.w - 1, 10 + r.h - 1, kWhite);
    CHECK_EQ(white, r.drawn ? r.w * r.h : 0);
    CHECK_EQ(gui_ctx.disp_x, 10 + r.w);  // the cursor advances either way
  }
  // Magnified fonts and selection by size.
  gui_set_font(&font_file64);
  CHECK_EQ(gui_get_string_width("A"), 32);
  CHECK_EQ(gui_get_string_width("\xB0\xA1"), 64);
  gui_clear();
  gui_disp_string_at("A", 0, 0);
  CHECK_EQ(count_pixels(0, 0, 31, 63, kWhite), 32 * 64);
  display_set_font_by_size(20);
  CHECK(gui_get_font() == &font_file16);
  display_set_font_by_size(192);
  CHECK(gui_get_font() == &font_file192);
  display_set_number_font_by_size(8);
  CHECK(gui_get_font() == &gui_font_digits10);
  display_set_number_font_by_size(24);
  CHECK(gui_get_font() == &gui_font_ascii24);
}

SIM_TEST(font_file_missing_or_short_gives_blank_glyphs) {
  kit_only();
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) write_file("Firmware/HZ.bin", std::vector<uint8_t>(230000, 0xFF));  // ends inside HZ16x16
    gui_set_font(&font_file16);
    gui_set_bk_color(GUI_BLUE);
    gui_set_color(GUI_WHITE);
    gui_clear();
    gui_disp_string_at("\xD6\xD0", 0, 0);
    CHECK_EQ(count_pixels(0, 0, 15, 15, kWhite), 0);
    CHECK_EQ(count_pixels(0, 0, 15, 15, kBlue), 256);
    CHECK_EQ(gui_ctx.disp_x, 16);
  }
}

// ---- kernel and kit lock ----------------------------------------------------------------

namespace {
os_event *g_mbox;
std::vector<int> g_trace;

void t_mbox_waiter(void *) {
  int err;
  void *m = os_mbox_pend(g_mbox, 5, &err);
  g_trace.push_back(err == OS_ERR_TIMEOUT ? -1 : (int)(intptr_t)m);
  m = os_mbox_pend(g_mbox, 0, &err);
  g_trace.push_back((int)(intptr_t)m);
  for (;;) os_time_dly(1000);
}

void t_poster(void *) {
  os_time_dly(10);
  g_trace.push_back(100);
  os_mbox_post(g_mbox, (void *)(intptr_t)7);  // the waiter outranks us and runs first
  g_trace.push_back(101);
  for (;;) os_time_dly(1000);
}

void t_lock_holder(void *) {
  gui_lock();
  gui_lock();
  g_trace.push_back(1);
  os_time_dly(10);  // held across a delay
  gui_unlock();
  g_trace.push_back(2);
  gui_unlock();
  for (;;) os_time_dly(1000);
}

void t_lock_taker(void *) {
  os_time_dly(1);
  gui_lock();
  g_trace.push_back(3);
  gui_unlock();
  for (;;) os_time_dly(1000);
}
}  // namespace

SIM_TEST(kernel_priorities_mailbox_time_out_and_kit_lock) {
  g_trace.clear();
  os_init();
  g_mbox = os_mbox_create(nullptr);
  os_task_create(t_mbox_waiter, nullptr, 3, 256, 0);
  os_task_create(t_poster, nullptr, 9, 256, 0);
  os_start();
  os_advance(4);
  CHECK(g_trace.empty());
  os_advance(1);
  CHECK_EQ(g_trace.size(), 1);
  os_advance(10);
  CHECK(g_trace == (std::vector<int>{-1, 100, 7, 101}));
  CHECK_EQ(os_task_create(t_poster, nullptr, 9, 256, 0), OS_ERR_PRIO_EXIST);
  CHECK_EQ(os_task_del(9), OS_ERR_NONE);
  CHECK(!os_task_exists(9));
  CHECK_EQ(os_task_del(9), OS_ERR_TASK_NOT_EXIST);

  // The kit's lock is recursive, owned by a task and held across a delay.
  g_trace.clear();
  gui_init();
  os_task_create(t_lock_holder, nullptr, 12, 256, 0);
  os_task_create(t_lock_taker, nullptr, 11, 256, 0);
  os_run();
  os_advance(5);
  CHECK(g_trace == (std::vector<int>{1}));
  CHECK_EQ(gui_lock_owner(), 12);
  os_advance(10);
  CHECK(g_trace == (std::vector<int>{1, 2, 3}));  // the waiter outranks the holder
  CHECK_EQ(gui_lock_nesting(), 0);

  // A task deleted while it holds the lock does not block the kit for ever.
  g_trace.clear();
  os_task_del(11);
  os_task_del(12);
  os_task_create(t_lock_holder, nullptr, 12, 256, 0);
  os_advance(2);
  CHECK_EQ(gui_lock_owner(), 12);
  os_task_del(12);
  os_task_create(t_lock_taker, nullptr, 11, 256, 0);
  os_advance(5);
  CHECK(g_trace == (std::vector<int>{1, 3}));

  // Nor does one deleted while another task already waits for the lock.
  g_trace.clear();
  os_task_del(11);
  os_task_create(t_lock_holder, nullptr, 12, 256, 0);
  os_task_create(t_lock_taker, nullptr, 11, 256, 0);
  os_advance(3);
  CHECK(g_trace == (std::vector<int>{1}));
  os_task_del(12);
  os_advance(3);
  CHECK(g_trace == (std::vector<int>{1, 3}));
  CHECK_EQ(gui_lock_owner(), -1);
}

namespace {
void t_dispatcher_waiter(void *) {
  os_sem_pend(rt.tasks.dispatcher_sem, 0);
  g_trace.push_back(9);
  for (;;) os_time_dly(1000);
}
}  // namespace

// The kit's lock and the dispatcher's semaphore are events of one kernel: releasing the
// lock wakes the task that waits for the lock, never a task that waits for the dispatcher.
SIM_TEST(kit_lock_release_wakes_only_lock_waiters_after_boot) {
  g_trace.clear();
  boot();
  os_task_create(t_dispatcher_waiter, nullptr, 12, 256, 0);
  os_task_create(t_lock_taker, nullptr, 13, 256, 0);
  os_task_create(t_lock_holder, nullptr, 14, 256, 0);
  os_run();
  os_advance(15);
  CHECK(g_trace == (std::vector<int>{1, 2, 3}));
  CHECK_EQ(gui_lock_owner(), -1);
}

// ---- start-up and task set -------------------------------------------------------------

SIM_TEST(contract_studio_compile_folder_starts) {
  // The system files exactly as the studio's compile writes them: SysPara.dat is 4990
  // bytes, which the runtime reads into its 8192-byte block.
  studio_project project;
  project.screens = 2;
  project.start_screen = 1;
  CHECK(studio_write_system_files(project));
  CHECK_EQ(file_size("compile/SysPara.dat"), SYSPARA_FILE_SIZE);
  CHECK_EQ(file_size("compile/AlarmPara.dat"), ALARMPARA_FILE_SIZE);
  // The project archive (presence only) and the screen table with its control records.
  write_file("compile/upLoad.vtr", "PK", 2);
  write_file("compile/SheetPara.dat", sheet_para({{480, 272, 1}, {480, 272, 2}}));
  write_file("compile/ControlPara.dat", std::vector<uint8_t>(3 * CONTROL_RECORD_SIZE, 0));
  write_rest_of_compile();
  CHECK_EQ(load_project_present(), 1);
  CHECK_EQ(boot(), 1);
  CHECK_EQ(load_project_intact(), 1);
  CHECK(running_priorities() == priorities_of({15, 1, 2, 22, 3, 4, 18, 8, 5, 16, 23, 19, 0}));
  const uint8_t *sp = rt.sys.system_parameter;
  CHECK_EQ(sp[SP_SCREEN_COUNT], 2);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 1);
  CHECK_EQ(sp[SP_CONTROL_COUNT], 2);
  CHECK_EQ(rt.screens.loaded_screen, 1);
  CHECK_EQ(rt.sys.nTotalLan, 1);
  CHECK_EQ(rt.sys.com_config[0][COM_PROTOCOL], 2);  // the studio's Siemens link
  CHECK_EQ(rt.sys.com_config[0][COM_MAX_WORDS], 16);
  // Nothing from byte 4990 on is read: the block past the file is zero.
  for (int i = SYSPARA_FILE_SIZE; i < SYSPARA_IMAGE_SIZE; ++i)
    if (rt.sys.sys_image[i]) CHECK_EQ(i, -1);
}

SIM_TEST(a_fifo_in_place_of_a_compiled_file_is_no_file) {
  // Opening a FIFO would block start-up until something writes to it.
  write_project(syspara(1, 0, 0), {{480, 272, 0}});
  unlink("compile/SysPara.dat");
  CHECK_EQ(mkfifo("compile/SysPara.dat", 0644), 0);
  CHECK_EQ(file_size("compile/SysPara.dat"), -1);
  CHECK_EQ(boot(), 0);  // no system parameters: a damaged project
  unlink("compile/upLoad.vtr");
  CHECK_EQ(mkfifo("compile/upLoad.vtr", 0644), 0);
  CHECK_EQ(load_project_present(), 0);
}

SIM_TEST(startup_without_project_shows_no_project_screen) {
  // Every other compiled file exists; only upLoad.vtr decides.
  write_file("compile/SysPara.dat", syspara(3, 0, 0));
  write_file("compile/SheetPara.dat", sheet_para({{480, 272, 0}}));
  use_real_font();
  CHECK_EQ(boot(), 0);
  CHECK(running_priorities() == priorities_of({8, 5, 21, 23, 0}));
  CHECK_EQ(fb(0, 0), kBlue);
  CHECK_EQ(fb(479, 271), kBlue);
  // The two lines of the message, in white, at their place.
  CHECK(count_pixels(140, 126, 140 + 12 * 16 - 1, 141, kWhite) > 100);
  CHECK(count_pixels(140, 146, 140 + 5 * 16 - 1, 161, kWhite) > 40);
  CHECK_EQ(count_pixels(0, 0, 139, 125, kWhite), 0);
  CHECK_EQ(rt.calib.cal_coef[0], -16283);  // calibration defaults of the panel
  os_advance(3000);
  CHECK(running_priorities() == priorities_of({8, 5, 21, 23, 0}));
}

SIM_TEST(startup_with_project_creates_task_set_and_boot_screen) {
  write_project(syspara(3, 5, 0), {{480, 272, 2}, {480, 272, 4}, {480, 272, 1}});
  CHECK_EQ(boot(), 1);
  // The macro task ends itself: no macro is configured in the simulator.
  CHECK(running_priorities() == priorities_of({15, 1, 2, 22, 3, 4, 18, 8, 5, 16, 23, 19, 0}));
  const uint8_t *sp = rt.sys.system_parameter;
  CHECK_EQ(sp[2], 0);  // a start screen beyond the count starts on screen 0
  CHECK_EQ(sp[19], 0);
  CHECK_EQ(sp[32], 0);
  CHECK_EQ(sp[28], 2);
  CHECK_EQ(sp[20], 1);
  CHECK_EQ(rt.screens.loaded_screen, 0);
  CHECK_EQ(rt.sys.com_config[0][COM_MAX_WORDS], 16);  // protocol 2: at most 16 words a request
  CHECK_EQ(rt.sys.com_config[0][COM_CYCLE], 12);
  CHECK_EQ(rt.services.port[0].start_pending, 1);
  CHECK_EQ(rt.services.port[0].counter, 1);
  // "Booting..." in white on blue.
  CHECK_EQ(fb(0, 0), kBlue);
  CHECK(count_pixels(220, 126, 220 + 10 * 12 - 1, 149, kWhite) > 60);
  CHECK_EQ(count_pixels(0, 0, 219, 125, kWhite), 0);
  // The panel clock, weekday included, comes from the host clock.
  CHECK_EQ(rt.tasks.panel_clock.weekday, 3);
  CHECK_EQ(rt.tasks.panel_clock.year, 2026);
  CHECK_EQ(rt.tasks.panel_clock.second, 30);
}

namespace {
panel_clock_t g_clock;
void moving_clock(panel_clock_t *c) { *c = g_clock; }
}  // namespace

SIM_TEST(panel_clock_follows_host_every_800_ticks) {
  fixture_clock(&g_clock);
  startup_set_clock_source(moving_clock);
  boot();
  g_clock.weekday = 4;
  g_clock.second = 31;
  os_advance(799);
  CHECK_EQ(rt.tasks.panel_clock.weekday, 3);
  os_advance(1);
  CHECK_EQ(rt.tasks.panel_clock.weekday, 4);
  CHECK_EQ(rt.tasks.panel_clock.second, 31);
}

SIM_TEST(startup_screen_count_limits) {
  struct row {
    const char *model;
    int screens;
    int start;
    int backlight;
    int project;
    int loaded;
    int backlight_after;
  } rows[] = {
      {"RMX_043", 200, 199, 0, 1, 199, 0},  // the studio's maximum starts
      {"RMX_043", 201, 3, 50, 0, -1, 50},   // more screens than any project has: damaged
      {"RMX_043", 0, 0, 50, 0, -1, 50},
      {"RMX_035", 1, 0, 0, 1, 0, 80},       // only the 3.5-inch panel corrects its backlight
      {"RMX_035", 1, 0, 101, 1, 0, 80},
      {"RMX_070", 1, 0, 0, 1, 0, 0},
  };
  for (const row &r : rows) {
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name(r.model));
    std::vector<uint8_t> sys = syspara(r.screens, r.start, 0);
    sys[SP_BACKLIGHT] = (uint8_t)r.backlight;
    std::vector<sheet> sheets((size_t)r.screens, sheet{480, 272, 1});
    write_project(sys, sheets);
    CHECK_EQ(boot(), r.project);
    CHECK_EQ(rt.screens.loaded_screen, r.loaded);
    CHECK_EQ(rt.sys.system_parameter[22], r.backlight_after);
    if (r.project) CHECK_EQ(rt.sys.system_parameter[19], r.start);
  }
}

SIM_TEST(startup_shows_start_logo) {
  for (int portrait = 0; portrait < 2; ++portrait) {
    rt_reset();
    os_set_virtual_time(1);
    int w = portrait ? 272 : 480, h = portrait ? 480 : 272;
    std::vector<uint8_t> pic = picture(w, h, 0x1234);
    std::vector<uint8_t> sys = syspara(1, 0, 1);
    sys[SP_ORIENTATION] = (uint8_t)portrait;
    write_project(sys, {{w, h, 0}});
    write_file("compile/LogoPixel.dat", lzo_pack(pic));
    boot();
    const int probes[][2] = {{0, 0}, {w - 1, 0}, {17, 33}, {w - 1, h - 1}, {w / 2, h / 2}};
    for (auto &p : probes) {
      uint16_t v = (uint16_t)(pic[((size_t)p[1] * w + p[0]) * 2] | (pic[((size_t)p[1] * w + p[0]) * 2 + 1] << 8));
      CHECK_EQ(fb(p[0], p[1]), display_color_to_pixel(v));
    }
  }
}

SIM_TEST(keypad_open_close_and_task_groups) {
  write_project(syspara(2, 0, 0), {{480, 272, 1}, {480, 272, 1}});
  boot();
  os_advance(10);
  CHECK_EQ(startup_open_keypad(), 1);
  CHECK(!os_task_exists((uint8_t)startup_task_priority(16)));
  CHECK(!os_task_exists((uint8_t)startup_task_priority(4)));
  CHECK_EQ(startup_open_keypad(), 0);  // a second keypad changes nothing
  startup_close_keypad();
  CHECK_EQ(rt.tasks.keypad_open, 0);
  CHECK(os_task_exists((uint8_t)startup_task_priority(16)));
  CHECK(os_task_exists((uint8_t)startup_task_priority(4)));
  CHECK_EQ(rt.screens.window_request[6], 1);

  startup_stop_screen_tasks();
  for (int id : {3, 4, 8, 16, 20, 23}) CHECK(!os_task_exists((uint8_t)startup_task_priority(id)));
  CHECK(os_task_exists((uint8_t)startup_task_priority(5)));
  startup_restart_screen_tasks();
  os_advance(5);
  for (int id : {3, 4, 8, 16, 23}) CHECK(os_task_exists((uint8_t)startup_task_priority(id)));
  startup_stop_runtime_tasks();
  CHECK(running_priorities() == priorities_of({5, 22, 23, 0}));  // 0: the idle task the first paint made
}

// ---- touch -------------------------------------------------------------------------------

namespace {
std::vector<gui_pointer_state> g_touches;
void touch_window(gui_message *m) {
  if (m->id == GUI_MSG_TOUCH) g_touches.push_back(*m->touch);
}
}  // namespace

SIM_TEST(touch_through_kit_pointer_reaches_runtime_window) {
  g_touches.clear();
  boot();
  gui_handle win = gui_win_create(0, 0, 480, 272, 0, GUI_WF_SHOW, touch_window);
  gui_pointer_state press = {10, 20, 1}, release = {-1, -1, 0};
  gui_store_pointer(&press);
  gui_store_pointer(&press);  // the same state again is ignored
  os_advance(25);             // the UI task runs the kit
  CHECK_EQ(g_touches.size(), 1);
  if (g_touches.size() == 1) {
    CHECK_EQ(g_touches[0].x, 10);
    CHECK_EQ(g_touches[0].y, 20);
    CHECK_EQ(g_touches[0].pressed, 1);
  }
  gui_pointer_state now;
  gui_get_pointer(&now);
  CHECK_EQ(now.pressed, 1);
  gui_store_pointer(&release);
  os_advance(25);
  CHECK_EQ(g_touches.size(), 2);
  if (g_touches.size() == 2) {
    CHECK_EQ(g_touches[1].x, -1);
    CHECK_EQ(g_touches[1].pressed, 0);
  }
  // A press and release within one kit cycle both arrive; a disabled window gets none.
  gui_pointer_state p2 = {30, 40, 1};
  gui_store_pointer(&p2);
  gui_store_pointer(&release);
  os_advance(25);
  CHECK_EQ(g_touches.size(), 4);
  gui_win_disable(win);
  gui_store_pointer(&press);
  gui_store_pointer(&release);
  os_advance(25);
  CHECK_EQ(g_touches.size(), 4);
}

namespace {
std::vector<std::pair<int, int>> g_notes;  // (id of the source, notification)
void screen_window(gui_message *m) {
  if (m->id == GUI_MSG_NOTIFY_PARENT) g_notes.push_back({gui_win_get_id(m->src), m->notification});
}
}  // namespace

SIM_TEST(kit_widgets_button_frame_and_dropdown) {
  g_notes.clear();
  boot();
  gui_handle screen = gui_win_create(0, 0, 480, 272, 0, GUI_WF_SHOW, screen_window);
  std::vector<uint8_t> up = picture(40, 20, 0x0100), down = picture(40, 20, 0x0800);
  gui_handle b = gui_button_create(100, 50, 40, 20, screen, 2048 + 3, GUI_WF_SHOW);
  gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, 40, 20, up.data());
  gui_button_set_bitmap(b, GUI_BUTTON_PRESSED, 40, 20, down.data());
  CHECK_EQ(gui_win_get_dialog_item(screen, 2048 + 3), b);
  os_advance(25);
  CHECK_EQ(fb(100, 50), display_color_to_pixel((uint16_t)(up[0] | (up[1] << 8))));
  gui_pointer_state p = {110, 60, 1}, r = {-1, -1, 0};
  gui_store_pointer(&p);
  os_advance(25);
  CHECK_EQ(gui_button_is_pressed(b), 1);
  CHECK_EQ(fb(100, 50), display_color_to_pixel((uint16_t)(down[0] | (down[1] << 8))));
  gui_store_pointer(&r);
  os_advance(25);
  CHECK(g_notes == (std::vector<std::pair<int, int>>{{2051, GUI_NOTIFY_CLICKED}, {2051, GUI_NOTIFY_RELEASED}}));
  CHECK_EQ(gui_button_is_pressed(b), 0);

  // A frame window with a title bar and a close button over the screen.
  gui_handle frame = gui_frame_create(200, 100, 160, 100, 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, "T", screen_window, 20, 1);
  gui_handle client = gui_frame_get_client(frame);
  gui_rect cr;
  gui_win_get_rect(client, &cr);
  CHECK_EQ(cr.y0, 120);
  CHECK_EQ(cr.y1, 199);
  os_advance(25);
  PanelFinger::click(200 + 160 - 5, 105);  // the close button
  CHECK(!gui_win_is_valid(frame));
  CHECK(!gui_win_is_valid(client));

  // A drop-down list opens below itself; a touch on an item selects it.
  g_notes.clear();
  gui_handle d = gui_dropdown_create(10, 10, 60, 20, screen, 7, GUI_WF_SHOW, 0);
  gui_dropdown_add_item(d, "a");
  gui_dropdown_add_item(d, "b");
  gui_dropdown_add_item(d, "c");
  PanelFinger::click(20, 15);
  CHECK_EQ(gui_dropdown_is_open(d), 1);
  PanelFinger::click(20, 30 + 20 * 2 + 5);  // item 2
  CHECK_EQ(gui_dropdown_is_open(d), 0);
  CHECK_EQ(gui_dropdown_get_sel(d), 2);
  // The closed list tells the screen it went (code 7), then the selection changed (code 4).
  CHECK(g_notes == (std::vector<std::pair<int, int>>{{0, 7}, {7, 4}}));
  CHECK_EQ(GUI_NOTIFY_CLICKED, 1);
  CHECK_EQ(GUI_NOTIFY_RELEASED, 2);
  CHECK_EQ(GUI_NOTIFY_MOVED_OUT, 3);
}

namespace {
uint32_t g_fill;  // colour of the painting window
void fill_window(gui_message *m) {
  if (m->id != GUI_MSG_PAINT) return;
  gui_set_color(g_fill);
  gui_rect r;
  gui_win_get_client_rect(m->win, &r);
  gui_fill_rect(r.x0, r.y0, r.x1, r.y1);
}
void green_window(gui_message *m) {
  g_fill = GUI_GREEN;
  fill_window(m);
}
void red_window(gui_message *m) {
  g_fill = GUI_RED;
  fill_window(m);
}
}  // namespace

namespace {
std::vector<int> g_pressed_at;  // the x of each press a window was given
void recording_cb(gui_message *m) {
  if (m->id == GUI_MSG_TOUCH && m->touch->pressed) g_pressed_at.push_back(m->touch->x);
}
}  // namespace

// The kit at its bounds: of more pointer changes than its queue holds between two cycles the
// newest 16 arrive, in order; the window table takes windows up to its 128th (the desktop
// the first) and refuses the next, until one is deleted; a handle of no window has an empty
// rectangle and client.
SIM_TEST(kit_queue_and_window_table_at_their_bounds) {
  kit_only();
  gui_handle w = gui_win_create(0, 0, 400, 100, 0, GUI_WF_SHOW, recording_cb);
  CHECK(w != 0);
  for (int n : {8, 10}) {  // 16 changes exactly, then 20
    g_pressed_at.clear();
    for (int i = 0; i < n; ++i) {
      gui_pointer_state down = {10 + i, 50, 1}, up = {-1, -1, 0};
      gui_store_pointer(&down);
      gui_store_pointer(&up);
    }
    gui_exec();
    std::vector<int> want;
    for (int i = n - 8; i < n; ++i) want.push_back(10 + i);
    if (g_pressed_at != want) {
      fprintf(stderr, "  %d presses: %zu arrived, the first at %d\n", n, g_pressed_at.size(),
              g_pressed_at.empty() ? -1 : g_pressed_at[0]);
      CHECK(false);
    }
  }
  std::vector<gui_handle> made = {w};
  for (;;) {
    gui_handle h = gui_win_create(0, 0, 10, 10, 0, 0, nullptr);
    if (!h) break;
    made.push_back(h);
  }
  CHECK_EQ((int)made.size(), GUI_MAX_WINDOWS - 1);  // handle 1 is the desktop
  gui_win_delete(made.back());
  gui_handle again = gui_win_create(0, 0, 10, 10, 0, 0, nullptr);
  CHECK(again != 0);
  CHECK_EQ(gui_win_create(0, 0, 10, 10, 0, 0, nullptr), 0);
  gui_rect r = {1, 2, 3, 4}, c = {1, 2, 3, 4};
  gui_win_get_rect(GUI_MAX_WINDOWS + 5, &r);
  gui_win_get_client_rect(0, &c);
  CHECK(r.x0 == 0 && r.y0 == 0 && r.x1 == -1 && r.y1 == -1);
  CHECK(c.x0 == 0 && c.y0 == 0 && c.x1 == -1 && c.y1 == -1);
  rt_reset();
}

// A text button shows the colours of its state: unpressed, pressed while the finger is on it,
// and disabled while its window is, each state's own background and text.
SIM_TEST(kit_button_shows_the_colours_of_each_state) {
  kit_only();
  gui_handle b = gui_button_create(10, 10, 60, 30, 0, 7, GUI_WF_SHOW);
  gui_button_set_text(b, "8");
  gui_button_set_font(b, &gui_font_ascii24);
  const uint32_t bk[3] = {0x0000FF, 0x00FF00, 0xFF0000}, text[3] = {0xFFFFFF, 0x000000, 0x00FFFF};
  for (int state = 0; state < 3; ++state) {
    gui_button_set_bk_color(b, state, bk[state]);
    gui_button_set_text_color(b, state, text[state]);
  }
  auto shows = [](int state, const uint32_t *bk, const uint32_t *text) {
    const uint32_t ground = display_color_to_pixel(gui_color_to_index(bk[state])),
                   ink = display_color_to_pixel(gui_color_to_index(text[state]));
    return rt.display.frame_buffer[12 * rt.display.W + 12] == ground &&
           count_pixels(10, 10, 69, 39, ink) > 10;
  };
  gui_exec();
  CHECK(shows(0, bk, text));
  gui_pointer_state down = {40, 25, 1}, up = {-1, -1, 0};
  gui_store_pointer(&down);
  gui_exec();
  CHECK(shows(1, bk, text));
  gui_store_pointer(&up);
  gui_exec();
  CHECK(shows(0, bk, text));
  gui_win_disable(b);
  gui_win_invalidate(b);
  gui_exec();
  CHECK(shows(2, bk, text));
  gui_win_enable(b);
  gui_win_invalidate(b);
  gui_exec();
  CHECK(shows(0, bk, text));
  rt_reset();
}

SIM_TEST(kit_hide_move_and_delete_repaint_what_they_uncover) {
  kit_only();
  const uint32_t green = display_color_to_pixel(gui_color_to_index(GUI_GREEN));
  const uint32_t red = display_color_to_pixel(gui_color_to_index(GUI_RED));
  const uint32_t blue = display_color_to_pixel(gui_color_to_index(GUI_BLUE));
  gui_win_set_desktop_color(GUI_BLUE);
  gui_handle back = gui_win_create(0, 0, 200, 200, 0, GUI_WF_SHOW, green_window);
  gui_handle top = gui_win_create(50, 50, 40, 40, back, GUI_WF_SHOW, red_window);
  // A child is clipped to its parent: the part beyond it is not drawn.
  gui_handle child = gui_win_create(30, 30, 40, 40, top, GUI_WF_SHOW, red_window);
  while (gui_exec()) {
  }
  CHECK_EQ(fb(60, 60), red);
  CHECK_EQ(fb(95, 95), green);  // inside the child, outside its parent
  (void)child;
  gui_win_hide(top);
  while (gui_exec()) {
  }
  CHECK_EQ(fb(60, 60), green);
  gui_win_show(top);
  gui_win_move_to(top, 100, 100);
  while (gui_exec()) {
  }
  CHECK_EQ(fb(60, 60), green);
  CHECK_EQ(fb(110, 110), red);
  gui_win_move_to(back, 250, 0);
  while (gui_exec()) {
  }
  CHECK_EQ(fb(10, 10), blue);  // the desktop takes what the window left
  CHECK_EQ(fb(260, 10), green);
  gui_win_delete(back);
  while (gui_exec()) {
  }
  CHECK_EQ(fb(260, 10), blue);
  CHECK_EQ(fb(360, 110), blue);
}

namespace {
void blue_window(gui_message *m) {
  g_fill = GUI_BLUE;
  fill_window(m);
}
void yellow_window(gui_message *m) {
  g_fill = 0x00FFFFu;
  fill_window(m);
}
struct painted {
  gui_handle win;
  uint32_t colour;  // as the frame buffer holds it
};
// The colour each pixel must have: the topmost shown window of the list that covers it (the
// list runs from the lowest to the highest), else the colour drawn.
int screen_mismatches(const std::vector<painted> &windows, uint32_t drawn, const char *what) {
  std::vector<gui_rect> rects;
  for (const painted &p : windows) {
    gui_rect r = {1, 1, 0, 0};
    if (gui_win_is_valid(p.win) && gui_win_is_visible(p.win)) gui_win_get_rect(p.win, &r);
    rects.push_back(r);
  }
  int bad = 0;
  for (int y = 0; y < 272; ++y)
    for (int x = 0; x < 480; ++x) {
      uint32_t want = drawn;
      for (size_t i = 0; i < windows.size(); ++i)
        if (x >= rects[i].x0 && x <= rects[i].x1 && y >= rects[i].y0 && y <= rects[i].y1) want = windows[i].colour;
      if (fb(x, y) != want && bad++ == 0)
        fprintf(stderr, "  %s: (%d, %d) is %06x, not %06x\n", what, x, y, fb(x, y), want);
    }
  return bad;
}
}  // namespace

// Each of the kit's ASCII fonts is as high as it is named: a text put at a rectangle's bottom
// lies that many rows below the same text put at its top.
SIM_TEST(kit_ascii_fonts_are_as_high_as_they_are_named) {
  kit_only();
  const struct {
    const gui_font *font;
    int height;
  } rows[] = {{&gui_font_ascii16, 16}, {&gui_font_ascii18, 18}, {&gui_font_ascii24, 24}, {&gui_font_ascii33, 33},
              {&gui_font_ascii40, 40}};
  const uint32_t black = px(0x0000);
  const auto ink_top = [&](int align) {
    gui_set_bk_color(0);
    gui_clear();
    gui_set_color(GUI_WHITE);
    const gui_rect r = {10, 10, 200, 109};
    gui_disp_string_in_rect("A8", &r, align);
    for (int y = 0; y < 272; ++y)
      for (int x = 0; x < 480; ++x)
        if (fb(x, y) != black) return y;
    return -1;
  };
  for (const auto &r : rows) {
    gui_set_font(r.font);
    CHECK_EQ(gui_get_font_ysize(), r.height);
    const int top = ink_top(GUI_TA_LEFT | GUI_TA_TOP), bottom = ink_top(GUI_TA_LEFT | GUI_TA_BOTTOM);
    if (top < 0 || bottom - top != 100 - r.height) {
      fprintf(stderr, "  the %d-pixel font: ink from row %d at the top, %d at the bottom\n", r.height, top, bottom);
      CHECK(false);
    }
  }
}

// A text put in a rectangle lands where its alignment says, a pixel off being a fault; the ink
// the kit reports for it is where it is drawn.
SIM_TEST(kit_text_in_a_rectangle_lands_by_its_alignment) {
  kit_only();
  gui_win_select(gui_win_get_desktop());
  gui_set_font(&gui_font_ascii16);
  const int w = gui_get_string_width("A8"), h = gui_get_font_ysize();
  // 201 x 100: the text (an even width and height) leaves an odd margin across and an even one
  // down, so a centre rounded the other way shows in both.
  const gui_rect r = {10, 20, 210, 119};
  const struct {
    int align, x, y;
  } rows[] = {{GUI_TA_LEFT | GUI_TA_TOP, 10, 20},
              {GUI_TA_HCENTER | GUI_TA_TOP, 10 + (201 - w) / 2, 20},
              {GUI_TA_RIGHT | GUI_TA_TOP, 211 - w, 20},
              {GUI_TA_LEFT | GUI_TA_VCENTER, 10, 20 + (100 - h) / 2},
              {GUI_TA_RIGHT | GUI_TA_BOTTOM, 211 - w, 120 - h}};
  const uint32_t black = px(0x0000);
  for (const auto &row : rows) {
    gui_set_bk_color(0);
    gui_clear();
    // Ink and background alike: the whole cell of each character shows.
    gui_set_color(GUI_WHITE);
    gui_set_bk_color(GUI_WHITE);
    gui_disp_string_in_rect("A8", &r, row.align);
    int x0 = 480, y0 = 272, x1 = -1, y1 = -1;
    for (int y = 0; y < 272; ++y)
      for (int x = 0; x < 480; ++x)
        if (fb(x, y) != black) {
          x0 = x < x0 ? x : x0, y0 = y < y0 ? y : y0, x1 = x > x1 ? x : x1, y1 = y > y1 ? y : y1;
        }
    gui_rect ink = {0, 0, -1, -1};
    CHECK(gui_text_rect(&gui_font_ascii16, "A8", &r, row.align, &ink));
    if (x0 != row.x || y0 != row.y || x1 != row.x + w - 1 || y1 != row.y + h - 1 || ink.x0 != x0 || ink.y0 != y0 ||
        ink.x1 != x1 || ink.y1 != y1) {
      fprintf(stderr, "  align %#x: drawn %d,%d-%d,%d, reported %d,%d-%d,%d, wanted from %d,%d\n", row.align, x0, y0, x1,
              y1, ink.x0, ink.y0, ink.x1, ink.y1, row.x, row.y);
      CHECK(false);
    }
  }
  gui_set_bk_color(0);
}

// Each of the kit's fonts holds its characters and no others (the printable ASCII ' '..'~';
// the digit fonts '+'..'9', the smallest '-'..':'), and each character fills its cell of the
// font's height and its advance, background included, nothing beyond it.
SIM_TEST(kit_font_characters_fill_their_cells_and_the_fonts_hold_their_ranges) {
  kit_only();
  const struct {
    const char *name;
    const gui_font *font;
    int first, last;
  } rows[] = {{"ascii16", &gui_font_ascii16, ' ', '~'},  {"ascii18", &gui_font_ascii18, ' ', '~'},
              {"ascii24", &gui_font_ascii24, ' ', '~'},  {"ascii33", &gui_font_ascii33, ' ', '~'},
              {"ascii40", &gui_font_ascii40, ' ', '~'},  {"digits10", &gui_font_digits10, '-', ':'},
              {"digits16", &gui_font_digits16, '+', '9'}, {"digits24", &gui_font_digits24, '+', '9'},
              {"digits32", &gui_font_digits32, '+', '9'}, {"digits40", &gui_font_digits40, '+', '9'},
              {"digits48", &gui_font_digits48, '+', '9'}, {"digits64", &gui_font_digits64, '+', '9'},
              {"digits95", &gui_font_digits95, '+', '9'}, {"digits96", &gui_font_digits96, '+', '9'}};
  const uint32_t black = px(0x0000);
  gui_win_select(gui_win_get_desktop());
  for (const auto &r : rows) {
    const int width = r.font->advance(r.font, (uint16_t)r.first);
    if (width <= 0 || r.font->advance(r.font, (uint16_t)r.last) != width ||
        r.font->advance(r.font, (uint16_t)(r.first - 1)) != 0 || r.font->advance(r.font, (uint16_t)(r.last + 1)) != 0) {
      fprintf(stderr, "  %s: advances %d, %d; %d before, %d after its range\n", r.name, width,
              r.font->advance(r.font, (uint16_t)r.last), r.font->advance(r.font, (uint16_t)(r.first - 1)),
              r.font->advance(r.font, (uint16_t)(r.last + 1)));
      CHECK(false);
      continue;
    }
    gui_set_font(r.font);
    const int h = gui_get_font_ysize(), x0 = 20, y0 = 20;
    int wrong = 0;
    for (int c = r.first; c <= r.last && !wrong; ++c) {
      gui_set_draw_mode(GUI_DM_NORMAL);
      gui_set_bk_color(0);
      gui_clear();
      gui_set_bk_color(GUI_BLUE);
      gui_set_color(GUI_WHITE);
      const char text[2] = {(char)c, 0};
      gui_disp_string_at(text, x0, y0);
      int outside = 0, bare = 0;
      for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 480; ++x) {
          const bool in = x >= x0 && x < x0 + width && y >= y0 && y < y0 + h;
          if (in && fb(x, y) == black) ++bare;
          if (!in && fb(x, y) != black) ++outside;
        }
      if (outside || bare) {
        fprintf(stderr, "  %s '%c': %d pixels outside its %dx%d cell, %d of the cell bare\n", r.name, c, outside, width,
                h, bare);
        wrong = 1;
      }
    }
    CHECK(!wrong);
  }
}

// A bitmap that starts left of the window it is drawn in shows from the pixel that lies at
// the window's left edge on, whatever its depth, and under a window above as elsewhere;
// nothing of it lands left of the window.
SIM_TEST(kit_bitmap_cut_at_the_left_edge_shows_its_own_pixels) {
  kit_only();
  gui_handle w = gui_win_create(100, 20, 200, 40, 0, GUI_WF_SHOW, nullptr);
  gui_handle above = gui_win_create(150, 20, 10, 40, 0, GUI_WF_SHOW, red_window);
  while (gui_exec()) {
  }
  const uint32_t red = display_color_to_pixel(gui_color_to_index(GUI_RED));
  // 64 pixels, each its own colour (16 bits), and 64 alternating pixels (1 bit).
  uint8_t p16[128], p1[8];
  for (int i = 0; i < 64; ++i) put_le16(p16 + 2 * i, (uint16_t)(0x0841 * (i % 31) + i / 31));
  memset(p1, 0xCC, sizeof p1);  // 1100 1100 ...
  const uint16_t two[2] = {0x001F, 0x07E0};
  const uint32_t outside = fb(99, 20);
  for (int skip : {0, 1, 7, 8, 13}) {
    gui_handle old = gui_win_select(w);
    gui_draw_bitmap565(-skip, 0, 64, 1, p16);
    gui_draw_bitmap(-skip, 1, 64, 1, 1, 8, p1, two, 1, 1);
    gui_win_select(old);
    // Nothing left of the window.
    CHECK_EQ(count_pixels(60, 20, 99, 21, outside), 80);
    for (int x = 0; x < 64 - skip; ++x) {
      const int sx = 100 + x, bit = (p1[(x + skip) / 8] >> (7 - (x + skip) % 8)) & 1;
      const bool covered = sx >= 150 && sx <= 159;
      const uint32_t want16 = covered ? red : display_color_to_pixel(le16(p16 + 2 * (x + skip)));
      const uint32_t want1 = covered ? red : display_color_to_pixel(two[bit]);
      if (fb(sx, 20) != want16 || fb(sx, 21) != want1) {
        fprintf(stderr, "  cut by %d: pixel %d is %06x/%06x\n", skip, x, fb(sx, 20), fb(sx, 21));
        CHECK(false);
        break;
      }
    }
  }
  (void)above;
}

// A frame's title and title height, and what is no frame: a plain window, a frame's client,
// a deleted frame, no window, a handle before or past the table: an empty title, height 0.
SIM_TEST(kit_frame_title_of_what_is_no_frame_is_empty) {
  kit_only();
  gui_handle frame = gui_frame_create(10, 10, 100, 60, 0, GUI_WF_SHOW, "Settings", nullptr, 18, 1);
  gui_handle plain = gui_win_create(200, 10, 50, 50, 0, GUI_WF_SHOW, nullptr);
  gui_handle gone = gui_frame_create(10, 100, 100, 60, 0, GUI_WF_SHOW, "Gone", nullptr, 20, 0);
  CHECK(strcmp(gui_frame_get_title(frame), "Settings") == 0);
  CHECK_EQ(gui_frame_get_title_height(frame), 18);
  CHECK(strcmp(gui_frame_get_title(gone), "Gone") == 0);
  gui_win_delete(gone);
  const gui_handle none[] = {plain, gui_frame_get_client(frame), gone, 0, -1, GUI_MAX_WINDOWS + 1, 100000};
  for (gui_handle h : none) {
    if (strcmp(gui_frame_get_title(h), "") != 0 || gui_frame_get_title_height(h) != 0) {
      fprintf(stderr, "  handle %d: a title of its own\n", (int)h);
      CHECK(false);
    }
  }
}

// Drawing in a window leaves the top-level windows stacked above it whole, whatever draws:
// each window's edges keep their colour, the pixel beside them takes the drawing. The
// windows above overlap, lie side by side on one line and run off the screen's edge; a
// hidden one and one that paints nothing cover nothing. The stack is worked out again when
// it changes (hide, move, show, delete) and for each window drawn in; the desktop draws over
// everything.
SIM_TEST(kit_drawing_under_windows_above_leaves_them_whole) {
  kit_only();
  const uint32_t white = display_color_to_pixel(gui_color_to_index(GUI_WHITE));
  const uint32_t blue = display_color_to_pixel(gui_color_to_index(GUI_BLUE));
  const uint32_t red = display_color_to_pixel(gui_color_to_index(GUI_RED));
  const uint32_t green = display_color_to_pixel(gui_color_to_index(GUI_GREEN));
  const uint32_t yellow = display_color_to_pixel(gui_color_to_index(0x00FFFFu));
  gui_handle screen = gui_win_create(0, 0, 480, 272, 0, GUI_WF_SHOW, blue_window);
  gui_handle inner = gui_win_create(430, 230, 40, 40, screen, GUI_WF_SHOW, blue_window);  // under e
  gui_handle b = gui_win_create(100, 50, 60, 40, 0, GUI_WF_SHOW, red_window);      // 100..159 x 50..89
  gui_handle c = gui_win_create(140, 70, 60, 40, 0, GUI_WF_SHOW, green_window);    // over b's corner
  gui_handle d = gui_win_create(250, 60, 30, 30, 0, GUI_WF_SHOW, yellow_window);   // beside them
  gui_handle e = gui_win_create(440, 240, 60, 60, 0, GUI_WF_SHOW, red_window);     // off the edge
  gui_handle hidden = gui_win_create(300, 120, 40, 40, 0, 0, red_window);
  gui_win_create(20, 150, 40, 40, 0, GUI_WF_SHOW, nullptr);                          // paints nothing
  const std::vector<painted> above = {{b, red}, {c, green}, {d, yellow}, {e, red}};
  const auto settle = [&] {
    gui_win_invalidate(screen);
    while (gui_exec()) {
    }
  };
  settle();
  CHECK_EQ(screen_mismatches(above, blue, "painted"), 0);
  static uint8_t ones[60], line565[960];
  memset(ones, 0xFF, sizeof ones);
  for (int i = 0; i < 480; ++i) put_le16(line565 + 2 * i, gui_color_to_index(GUI_WHITE));
  const uint16_t two[2] = {0, gui_color_to_index(GUI_WHITE)};
  const struct {
    const char *what;
    void (*draw)();
  } drawers[] = {
      {"a filled rectangle", [] { gui_fill_rect(0, 0, 479, 271); }},
      {"lines across", [] { for (int y = 0; y < 272; ++y) gui_draw_hline(y, 0, 479); }},
      {"lines down", [] { for (int x = 0; x < 480; ++x) gui_draw_vline(x, 0, 271); }},
      {"pixels", [] {
         for (int y = 0; y < 272; ++y)
           for (int x = 0; x < 480; ++x) gui_draw_pixel(x, y);
       }},
  };
  for (gui_handle in : {screen, inner}) {
    for (const auto &dr : drawers) {
      settle();
      gui_handle old = gui_win_select(in);
      gui_set_color(GUI_WHITE);
      dr.draw();
      gui_win_select(old);
      // A child draws in its own place, under the windows above its top-level window.
      if (in == screen) CHECK_EQ(screen_mismatches(above, white, dr.what), 0);
      else CHECK_EQ(screen_mismatches({{inner, white}, {b, red}, {c, green}, {d, yellow}, {e, red}}, blue, dr.what), 0);
    }
  }
  // Bitmaps of 1 and 16 bits a pixel, line by line across the windows above.
  for (int bpp : {1, 16}) {
    settle();
    gui_handle old = gui_win_select(screen);
    for (int y = 0; y < 272; ++y) {
      if (bpp == 1) gui_draw_bitmap(0, y, 480, 1, 1, 60, ones, two, 1, 1);
      else gui_draw_bitmap565(0, y, 480, 1, line565);
    }
    gui_win_select(old);
    CHECK_EQ(screen_mismatches(above, white, bpp == 1 ? "1-bit bitmap" : "16-bit bitmap"), 0);
  }
  // Drawn in a window of the stack: only what lies above it is left alone.
  settle();
  gui_handle old = gui_win_select(b);
  gui_set_color(GUI_WHITE);
  gui_fill_rect(0, 0, 59, 39);
  gui_win_select(old);
  CHECK_EQ(screen_mismatches({{b, white}, {c, green}, {d, yellow}, {e, red}}, blue, "in the lower window"), 0);
  // The stack changes: c hidden, b moved, the hidden one shown, d deleted.
  gui_win_hide(c);
  gui_win_move_to(b, 10, 10);
  gui_win_show(hidden);
  gui_win_delete(d);
  settle();
  const std::vector<painted> now = {{b, red}, {hidden, red}, {e, red}};
  CHECK_EQ(screen_mismatches(now, blue, "changed, painted"), 0);
  old = gui_win_select(screen);
  gui_set_color(GUI_WHITE);
  gui_fill_rect(0, 0, 479, 271);
  gui_win_select(old);
  CHECK_EQ(screen_mismatches(now, white, "changed"), 0);
  // The desktop's own paint leaves the windows above it whole; what is drawn on it covers all.
  gui_win_delete(screen);
  gui_win_set_desktop_color(GUI_BLUE);
  while (gui_exec()) {
  }
  gui_win_invalidate(gui_win_get_desktop());
  while (gui_exec()) {
  }
  CHECK_EQ(screen_mismatches(now, blue, "desktop painted"), 0);
  old = gui_win_select(gui_win_get_desktop());
  gui_set_color(GUI_WHITE);
  gui_fill_rect(0, 0, 479, 271);
  gui_win_select(old);
  CHECK_EQ(screen_mismatches({}, white, "on the desktop"), 0);
}

namespace {
gui_handle g_holder_win;
uint16_t g_seen_fg;
void lock_holder(void *) {
  gui_lock();
  gui_set_color(GUI_RED);
  os_time_dly(10);  // holds the lock across a delay, as a callback may
  g_seen_fg = gui_ctx.fg_index;
  gui_unlock();
  for (;;) os_time_dly(1000);
}
void colour_changer(void *) {
  gui_set_color(GUI_GREEN);  // waits for the lock
  for (;;) os_time_dly(1000);
}
void borrower(void *) {
  os_sched_lock();
  gui_set_color(GUI_BLUE);  // the scheduler is locked: it draws on the holder's lock
  gui_fill_rect(0, 0, 3, 3);
  os_sched_unlock();
  for (;;) os_time_dly(1000);
}
void locked_self_deleter(void *) {
  os_sched_lock();
  os_task_del(OS_PRIO_SELF);
}
int g_ran;
void later_task(void *) {
  g_ran = 1;
  for (;;) os_time_dly(1000);
}
void starter(void *) {
  os_task_create(lock_holder, nullptr, 5, 256, 0);
  os_task_create(colour_changer, nullptr, 6, 256, 0);
  os_task_create(borrower, nullptr, 7, 256, 0);
  for (;;) os_time_dly(1000);
}
}  // namespace

SIM_TEST(kit_setters_wait_for_the_lock_and_a_borrower_keeps_the_holders_state) {
  kit_only();
  g_seen_fg = 0;
  os_task_create(starter, nullptr, 1, 256, 0);
  os_start();
  os_advance(20);
  // The holder still draws in its own colour although two tasks set others meanwhile.
  CHECK_EQ(g_seen_fg, gui_color_to_index(GUI_RED));
  CHECK_EQ(fb(1, 1), display_color_to_pixel(gui_color_to_index(GUI_BLUE)));
  (void)g_holder_win;
}

SIM_TEST(kernel_self_delete_releases_the_scheduler_lock) {
  g_ran = 0;
  os_task_create(locked_self_deleter, nullptr, 3, 256, 0);
  os_task_create(later_task, nullptr, 4, 256, 0);
  os_start();
  CHECK_EQ(os_sched_locked(), 0);
  CHECK_EQ(g_ran, 1);
}

// ---- project loading ---------------------------------------------------------------------

SIM_TEST(load_limits_counts_from_files) {
  studio_project project;
  project.languages = 12;  // more than 10 languages: one language, language 0
  studio_link com2;
  com2.cycle = 20;
  project.links.push_back(com2);
  std::vector<uint8_t> sys = studio_syspara(project);
  put16(sys, SYSPARA_SYSTEM_LAN, 3);
  CHECK_EQ(le16(&sys[SP_CLOSE_BUTTON_HEIGHT]), 10);
  CHECK_EQ(sys[SP_DEFAULT_LEVEL], 1);
  write_project(sys, {{480, 272, 3}});
  std::vector<uint8_t> curve(262144, 0);
  curve[0] = 10;  // one past the nine curves held
  curve[500] = 11;
  write_file("compile/Curve.dat", curve);
  std::vector<uint8_t> recipe(210904, 0x5A);
  recipe[0] = 0;
  write_file("compile/Recipe.dat", recipe);
  boot();
  CHECK_EQ(rt.sys.nTotalLan, 1);
  CHECK_EQ(rt.sys.nCurLan, 0);
  CHECK_EQ(rt.memory.internal_words_w[4003], 0);
  CHECK_EQ(rt.services.curve_count, 9);
  CHECK_EQ(rt.services.data_trans_count, 0);
  CHECK_EQ(rt.services.recipe_block[5], 0);
  CHECK_EQ(rt.sys.com_config[1][COM_MAX_WORDS], 16);
  CHECK_EQ(rt.sys.com_config[1][COM_CYCLE], 20);
  CHECK_EQ(rt.sys.system_parameter[42], 0);
  CHECK_EQ(rt.services.setup_chinese_layout, 1);
  CHECK_EQ(rt.screens.control_count[0], 3);
}

SIM_TEST(load_keeps_parameters_when_com1_settings_are_blank) {
  // Blank COM1 settings ask for the backup copy, which has no file: the image stays.
  std::vector<uint8_t> sys = syspara(2, 1, 0);
  memset(&sys[SYSPARA_COM_CONFIG1], 0, 4);
  write_project(sys, {{480, 272, 1}, {480, 272, 5}});
  boot();
  CHECK_EQ(rt.sys.system_parameter[18], 2);
  CHECK_EQ(rt.screens.loaded_screen, 1);
  CHECK_EQ(rt.sys.system_parameter[28], 5);
  // The image goes back unchanged apart from the live fields.
  load_save_system_parameter();
  CHECK_EQ(rt.file.flash_buf[18], 2);
  CHECK_EQ(rt.file.flash_buf[SYSPARA_COM_CONFIG1 + COM_BAUD], 0);
}

namespace {

struct compressed_fixture {
  std::vector<std::vector<uint8_t>> backgrounds;
  std::vector<std::vector<uint8_t>> control_streams;  // unpacked, per screen
};

// Three screens with backgrounds and control pictures in the compressed layout.
compressed_fixture write_compressed(int screens) {
  compressed_fixture fx;
  std::vector<uint8_t> sheet_pixel, control_pixel, piclen(2400 + 200 * 4000, 0);
  for (int s = 0; s < screens; ++s) {
    fx.backgrounds.push_back(picture(480, 272, (uint16_t)(s * 1000)));
    std::vector<uint8_t> packed = lzo_pack(fx.backgrounds.back());
    put32(piclen, s * 4, (uint32_t)packed.size());
    sheet_pixel.insert(sheet_pixel.end(), packed.begin(), packed.end());
    std::vector<uint8_t> stream;
    uint32_t total = 0;
    int chunks = s + 1;
    for (int c = 0; c < chunks; ++c) {
      std::vector<uint8_t> frame = picture(40, 30, (uint16_t)(s * 77 + c));
      stream.insert(stream.end(), frame.begin(), frame.end());
      std::vector<uint8_t> pc = lzo_pack(frame);
      put32(piclen, 2400 + s * 4000 + c * 4, (uint32_t)pc.size());
      control_pixel.insert(control_pixel.end(), pc.begin(), pc.end());
      total += (uint32_t)pc.size();
    }
    put32(piclen, 800 + s * 4, total);
    put32(piclen, 1600 + s * 4, (uint32_t)chunks);
    fx.control_streams.push_back(stream);
  }
  write_project(syspara(screens, 0, 0), std::vector<sheet>((size_t)screens, sheet{480, 272, 1}));
  write_file("compile/SheetPixel.dat", sheet_pixel);
  write_file("compile/ControlPixel.dat", control_pixel);
  write_file("compile/PicLenPara.dat", piclen);
  return fx;
}

bool same_bytes(const uint8_t *p, const std::vector<uint8_t> &v) { return p && memcmp(p, v.data(), v.size()) == 0; }

}  // namespace

SIM_TEST(pictures_of_the_compressed_family) {
  compressed_fixture fx = write_compressed(3);
  boot();
  for (int s = 2; s >= 0; --s) {
    CHECK(same_bytes(load_read_sheet_pixel(s), fx.backgrounds[s]));
    rt.pictures.picture_reload = 1;
    const uint8_t *stream = load_screen_pictures(s);
    CHECK_EQ(rt.pictures.control_picture_len, fx.control_streams[s].size());
    CHECK(same_bytes(stream, fx.control_streams[s]));
  }
  // Without the reload flag the last stream is kept.
  CHECK_EQ(load_screen_pictures(2)[0], fx.control_streams[0][0]);
  CHECK(load_read_sheet_pixel(3) == nullptr);
}

SIM_TEST(pictures_of_the_raw_family) {
  sim_set_model(sim_model_by_name("PanelRun_043"));
  std::vector<sheet> sheets = {{480, 272, 1}, {200, 100, 1}, {480, 272, 1}, {480, 272, 1}};
  std::vector<uint8_t> sys = syspara(4, 0, 0);
  write_project(sys, sheets);
  std::vector<uint8_t> para = sheet_para(sheets), sheet_pixel;
  std::vector<std::vector<uint8_t>> bg, ctl;
  for (int s = 0; s < 4; ++s) {
    bg.push_back(picture(sheets[s].w, sheets[s].h, (uint16_t)(s * 3)));
    sheet_pixel.insert(sheet_pixel.end(), bg[s].begin(), bg[s].end());
    ctl.push_back(picture(10, 10 + s, (uint16_t)(s + 9)));
    put32(para, s * SHEET_RECORD_SIZE + 56, (uint32_t)ctl[s].size());
    write_file("compile/ControlPixel" + std::to_string(s) + ".dat", ctl[s]);
  }
  write_file("compile/SheetPara.dat", para);
  write_file("compile/SheetPixel.dat", sheet_pixel);
  CHECK_EQ(boot(), 1);
  CHECK_EQ(rt.pictures.raw_pictures_loaded, 4);
  for (int s = 0; s < 4; ++s) CHECK(same_bytes(load_read_sheet_pixel(s), bg[s]));
  // A folder without a screen's picture file does not start; the loader itself, should the
  // file go after the start's check, stops at it: screens 2 and later have no pictures.
  unlink("compile/ControlPixel2.dat");
  load_raw_control_pictures();
  CHECK_EQ(rt.pictures.raw_pictures_loaded, 2);
  CHECK(same_bytes(load_screen_pictures(1), ctl[1]));
  CHECK_EQ(rt.pictures.control_picture_len, ctl[1].size());
  load_screen_pictures(3);
  CHECK_EQ(rt.pictures.control_picture_len, 0);
}

SIM_TEST(writes_reach_internal_memory_and_com_queues) {
  auto addr = [](int connection, char device, uint32_t n, int words) {
    std::vector<uint8_t> a(36, 0);
    a[0] = (uint8_t)connection;
    a[1] = (uint8_t)device;
    a[2] = 1;
    a[3] = (uint8_t)words;
    a[4] = 9;
    put32(a, 8, n);
    return a;
  };
  auto value = [](uint32_t v) {
    for (int i = 0; i < 4; ++i) rt.memory.write_value_bytes[i] = (uint8_t)(v >> (8 * i));
  };
  value(1);
  memory_write_address_value(addr(0, 'B', 5, 1).data(), 0, 3);
  CHECK_EQ(rt.memory.internal_bits[5], 1);
  value(0x12345678);
  memory_write_address_value(addr(0, 'W', 10, 2).data(), 0, 3);
  CHECK_EQ(rt.memory.internal_words_w[10], 0x5678);
  CHECK_EQ(rt.memory.internal_words_w[11], 0x1234);
  memory_write_address_value(addr(0, 'Z', 4095, 2).data(), 1, 4);  // the second word would lie outside:
  CHECK_EQ(rt.memory.internal_words_z[4095], 0);             // nothing is stored
  CHECK_EQ(rt.memory.momentary_count, 1);
  CHECK_EQ(rt.memory.momentary[0].slot, 4);
  CHECK_EQ(rt.memory.momentary_pending, 1);
  memory_write_address_value(addr(0, 'W', 70000, 1).data(), 0, 3);  // outside: nothing
  memory_write_address_value(addr(3, 'W', 1, 1).data(), 1, 3);      // no such connection: nothing
  CHECK_EQ(rt.memory.momentary_count, 1);
  for (int i = 0; i < COM_QUEUE_MAX + 5; ++i) memory_write_address_value(addr(2, 'D', 100 + i, 1).data(), 0, 3);
  CHECK_EQ(rt.memory.com_queue_count[1], COM_QUEUE_MAX);  // a full queue drops the write
  CHECK_EQ(rt.memory.com_queue[1][0].address, 100);
  CHECK_EQ(rt.memory.com_queue[1][0].device, 'D');
  CHECK_EQ(rt.memory.com_queue[1][0].aux, 9);
  CHECK_EQ(rt.memory.com_queue[1][0].data[3], 0x12);
  CHECK_EQ(rt.memory.com_queue_count[0], 0);
}

// ---- corrupt and truncated compiled files ------------------------------------------------

namespace {

void truncate_file(const char *name, long size) {
  std::vector<uint8_t> v = read_all(name);
  if ((long)v.size() > size) v.resize((size_t)size);
  write_file(name, v);
}

void garble_file(const char *name) {
  std::vector<uint8_t> v = read_all(name);
  for (size_t i = 0; i < v.size(); ++i) v[i] = (uint8_t)(i * 37 + 11);
  write_file(name, v);
}

void patch32(const char *name, size_t at, uint32_t value) {
  std::vector<uint8_t> v = read_all(name);
  if (v.size() < at + 4) v.resize(at + 4, 0);
  put32(v, at, value);
  write_file(name, v);
}

enum expect { EXPECT_DAMAGED, EXPECT_STARTS, EXPECT_BOOT_SCREEN, EXPECT_NO_BACKGROUND, EXPECT_NO_CONTROL_PICTURES };

struct corrupt_case {
  const char *name;
  const char *model;
  void (*damage)();
  expect outcome;
};

void raw_fixture() {
  std::vector<sheet> sheets = {{480, 272, 1}, {480, 272, 1}};
  write_project(syspara(2, 0, 0), sheets);
  std::vector<uint8_t> para = sheet_para(sheets), sp;
  for (int s = 0; s < 2; ++s) {
    std::vector<uint8_t> p = picture(480, 272, 5);
    sp.insert(sp.end(), p.begin(), p.end());
    put32(para, s * SHEET_RECORD_SIZE + 56, 600);
    write_file("compile/ControlPixel" + std::to_string(s) + ".dat", std::vector<uint8_t>(600, 1));
  }
  write_file("compile/SheetPara.dat", para);
  write_file("compile/SheetPixel.dat", sp);
}

const corrupt_case kCorrupt[] = {
    {"SysPara.dat truncated", "RMX_043", [] { truncate_file("compile/SysPara.dat", 10); }, EXPECT_DAMAGED},
    {"SysPara.dat empty", "RMX_043", [] { truncate_file("compile/SysPara.dat", 0); }, EXPECT_DAMAGED},
    {"SheetPara.dat truncated", "RMX_043", [] { truncate_file("compile/SheetPara.dat", 70); }, EXPECT_DAMAGED},
    {"screen count 255", "RMX_043",
     [] {
       std::vector<uint8_t> s = read_all("compile/SysPara.dat");
       s[SP_SCREEN_COUNT] = 255;
       s[SP_START_SCREEN] = 254;
       write_file("compile/SysPara.dat", s);
     },
     EXPECT_DAMAGED},
    {"ControlPara.dat shorter than its records", "RMX_043", [] { truncate_file("compile/ControlPara.dat", 1000); },
     EXPECT_DAMAGED},
    {"control records beyond the record area", "RMX_043",
     [] {
       std::vector<uint8_t> p = read_all("compile/SheetPara.dat");
       for (int s = 0; s < 3; ++s) p[s * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT] = 255;
       write_file("compile/SheetPara.dat", p);
       std::vector<uint8_t> sys = read_all("compile/SysPara.dat");
       sys[SP_SCREEN_COUNT] = 20;
       write_file("compile/SysPara.dat", sys);
       std::vector<uint8_t> more(20 * SHEET_RECORD_SIZE, 0);
       for (int s = 0; s < 20; ++s) more[s * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT] = 255;
       write_file("compile/SheetPara.dat", more);
       write_file("compile/ControlPara.dat", std::vector<uint8_t>(20 * 255 * 640, 0));
     },
     EXPECT_DAMAGED},
    {"Curve.dat counts", "RMX_043",
     [] {
       std::vector<uint8_t> c(600, 0xFF);
       write_file("compile/Curve.dat", c);
     },
     EXPECT_STARTS},
    {"AlarmPara.dat count and length", "RMX_043",
     [] {
       std::vector<uint8_t> a(100, 0xFF);
       a[0] = 1;
       write_file("compile/AlarmPara.dat", a);
     },
     EXPECT_STARTS},
    {"Recipe.dat truncated", "RMX_043", [] { write_file("compile/Recipe.dat", "\x01", 1); }, EXPECT_STARTS},
    {"Collect.dat and SimMessage.dat oversize", "RMX_043",
     [] {
       write_file("compile/Collect.dat", std::vector<uint8_t>(5000, 0xFF));
       write_file("compile/SimMessage.dat", std::vector<uint8_t>(300000, 0xFF));
       write_file("compile/ControlPara.dat", std::vector<uint8_t>(3000000, 0xFF));
     },
     EXPECT_STARTS},
    {"PicLenPara.dat lengths huge", "RMX_043",
     [] {
       for (int s = 0; s < 3; ++s) {
         patch32("compile/PicLenPara.dat", s * 4, 0xFFFFFFF0u);
         patch32("compile/PicLenPara.dat", 800 + s * 4, 0xFFFFFFF0u);
       }
     },
     EXPECT_NO_BACKGROUND},
    {"PicLenPara.dat chunk count and chunk lengths", "RMX_043",
     [] {
       for (int s = 0; s < 3; ++s) {
         patch32("compile/PicLenPara.dat", 1600 + s * 4, 5000);
         for (int c = 0; c < 1000; ++c) patch32("compile/PicLenPara.dat", 2400 + s * 4000 + c * 4, 7);
       }
     },
     EXPECT_STARTS},
    {"PicLenPara.dat truncated", "RMX_043", [] { truncate_file("compile/PicLenPara.dat", 0); }, EXPECT_NO_BACKGROUND},
    {"SheetPixel.dat garbage", "RMX_043", [] { garble_file("compile/SheetPixel.dat"); }, EXPECT_NO_BACKGROUND},
    {"SheetPixel.dat truncated", "RMX_043", [] { truncate_file("compile/SheetPixel.dat", 100); }, EXPECT_NO_BACKGROUND},
    {"ControlPixel.dat truncated", "RMX_043", [] { truncate_file("compile/ControlPixel.dat", 50); },
     EXPECT_NO_CONTROL_PICTURES},
    {"ControlPixel.dat garbage", "RMX_043", [] { garble_file("compile/ControlPixel.dat"); },
     EXPECT_NO_CONTROL_PICTURES},
    {"LogoPixel.dat garbage", "RMX_043",
     [] {
       std::vector<uint8_t> s = read_all("compile/SysPara.dat");
       s[SP_START_LOGO] = 1;
       write_file("compile/SysPara.dat", s);
       write_file("compile/LogoPixel.dat", std::vector<uint8_t>(4000, 0x33));
     },
     EXPECT_BOOT_SCREEN},
    {"LogoPixel.dat truncated", "RMX_043",
     [] {
       std::vector<uint8_t> s = read_all("compile/SysPara.dat");
       s[SP_START_LOGO] = 1;
       write_file("compile/SysPara.dat", s);
       std::vector<uint8_t> logo = lzo_pack(picture(480, 272, 1));
       logo.resize(logo.size() / 2);
       write_file("compile/LogoPixel.dat", logo);
     },
     EXPECT_BOOT_SCREEN},
    {"LogoPixel.dat larger than the screen buffer", "RMX_043",
     [] {
       std::vector<uint8_t> s = read_all("compile/SysPara.dat");
       s[SP_START_LOGO] = 1;
       write_file("compile/SysPara.dat", s);
       write_file("compile/LogoPixel.dat", lzo_pack(std::vector<uint8_t>(BACKGROUND_BUF_SIZE + 4096, 0)));
     },
     EXPECT_BOOT_SCREEN},
    {"HZ.bin truncated", "RMX_043", [] { write_file("Firmware/HZ.bin", std::vector<uint8_t>(3000, 0xFF)); },
     EXPECT_STARTS},
    {"raw ControlPixel size beyond file", "PanelRun_043",
     [] {
       raw_fixture();
       std::vector<uint8_t> para = read_all("compile/SheetPara.dat");
       put32(para, 56, 0x7FFFFFFF);
       write_file("compile/SheetPara.dat", para);
     },
     EXPECT_NO_CONTROL_PICTURES},
    {"raw screen size huge", "PanelRun_043",
     [] {
       raw_fixture();
       std::vector<uint8_t> para = read_all("compile/SheetPara.dat");
       for (int s = 0; s < 2; ++s) {
         put16(para, s * SHEET_RECORD_SIZE + 46, 0xFFFF);
         put16(para, s * SHEET_RECORD_SIZE + 48, 0xFFFF);
       }
       write_file("compile/SheetPara.dat", para);
     },
     EXPECT_NO_BACKGROUND},
    {"raw SheetPixel.dat truncated", "PanelRun_043",
     [] {
       raw_fixture();
       truncate_file("compile/SheetPixel.dat", 1000);
     },
     EXPECT_NO_BACKGROUND},
};

}  // namespace

SIM_TEST(corrupt_compiled_files_are_survived) {
  for (const corrupt_case &c : kCorrupt) {
    fprintf(stderr, "  case: %s\n", c.name);
    rt_reset();
    os_set_virtual_time(1);
    startup_set_clock_source(fixture_clock);
    sim_set_model(sim_model_by_name(c.model));
    remove_tree("compile");
    mkdir("compile", 0755);
    unlink("Firmware/HZ.bin");
    write_compressed(3);
    c.damage();
    int project = startup_init();
    // What start-up shows before the start screen is painted over it.
    bool boot_screen = fb(0, 0) == kBlue && count_pixels(220, 126, 339, 149, kWhite) > 60;
    startup_start_kernel(project);
    CHECK_EQ(project, c.outcome == EXPECT_DAMAGED ? 0 : 1);
    os_advance(50);
    bool any_background = false, any_control = false;
    for (int s = 0; s < 256; ++s) {
      const uint8_t *bg = load_read_sheet_pixel(s);
      any_background |= bg != nullptr;
      rt.pictures.picture_reload = 1;
      load_screen_pictures(s);
      any_control |= rt.pictures.control_picture_len > 0;
    }
    switch (c.outcome) {
      case EXPECT_DAMAGED:
        CHECK_EQ(fb(0, 0), kBlue);
        CHECK(running_priorities() == priorities_of({8, 5, 21, 23, 0}));
        CHECK_EQ(rt.screens.loaded_screen, -1);
        break;
      case EXPECT_STARTS:
        break;
      case EXPECT_BOOT_SCREEN:
        CHECK(boot_screen);
        break;
      case EXPECT_NO_BACKGROUND:
        CHECK(!any_background);
        break;
      case EXPECT_NO_CONTROL_PICTURES:
        CHECK(!any_control);
        break;
    }
    CHECK(rt.sys.system_parameter[18] <= 200 || rt.screens.loaded_screen == -1);
  }
}

// The message window's text in its build's and orientation's font: the red body's ink exactly
// as high as that font draws "Hg", in every build and both orientations.
SIM_TEST(message_window_text_takes_its_builds_font_in_either_orientation) {
  const struct {
    const char *model;
    int portrait;
    const gui_font *font;
  } rows[] = {{"RMX_035", 0, &gui_font_ascii16}, {"RMX_035", 1, &gui_font_ascii16}, {"RMX_043", 0, &gui_font_ascii24},
              {"RMX_043", 1, &gui_font_ascii16}, {"RMX_070", 0, &gui_font_ascii40}, {"RMX_070", 1, &gui_font_ascii16}};
  for (const auto &r : rows) {
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name(r.model));
    fx_screen s;
    display_panel_size(&s.w, &s.h);
    if (r.portrait) std::swap(s.w, s.h);
    s.background = 0x0000;
    studio_project p;
    p.portrait = r.portrait;
    write_screens({s}, 0, p);
    boot();
    os_advance(200);
    // The ink of the same text in the expected font, drawn where nothing else lies.
    int want_top = -1, want_bottom = -1;
    {
      gui_lock_guard g;
      gui_win_select(gui_win_get_desktop());
      gui_set_font(r.font);
      gui_set_color(0x0000FF);
      gui_set_draw_mode(GUI_DM_TRANS);
      std::vector<uint32_t> saved(rt.display.frame_buffer, rt.display.frame_buffer + rt.display.W * rt.display.W);
      gui_disp_string_at("Hg", 0, 0);
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
          if (fb(x, y) == px(gui_color_to_index(0x0000FF))) {
            if (want_top < 0) want_top = y;
            want_bottom = y;
          }
      std::copy(saved.begin(), saved.end(), rt.display.frame_buffer);
      gui_set_font(r.font == &gui_font_ascii40 ? &gui_font_ascii16 : &gui_font_ascii40);  // not the one looked for
      gui_set_draw_mode(GUI_DM_NORMAL);
    }
    rt.message.message_title = "";
    rt.message.message_text = "Hg";
    rt.screens.window_request[WR_KEEP_MESSAGE1] = 1;  // held open, as the error report holds it
    message_window_show();
    os_advance(100);
    gui_rect c;
    gui_win_get_rect(rt.message.message_window, &c);
    int top = -1, bottom = -1;
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x)
        if (fb(x, y) == px(gui_color_to_index(0x0000FF))) {
          if (top < 0) top = y;
          bottom = y;
        }
    const int high = top < 0 ? 0 : bottom - top + 1, want = want_top < 0 ? 0 : want_bottom - want_top + 1;
    if (!want || high != want) {
      fprintf(stderr, "  %s%s: the text's ink %d high, the font's %d\n", r.model, r.portrait ? " portrait" : "", high, want);
      CHECK(false);
    }
    message_window_close();
  }
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)

// ---- screens, painter, window stack, message windows ------------------------------------

namespace {


}  // namespace

SIM_TEST(screen_records_unpack_by_kind) {
  write_screens({fx_screen()});
  boot();
  // A multi-function button with steps of types 1, 0 and 2, and a macro call.
  std::vector<uint8_t> rec(CONTROL_RECORD_SIZE, 0);
  rec[CTL_KIND] = KIND_MULTIFUNCTION;
  rec[CTL_MULTI_STEP_COUNT] = 3;
  rec[CTL_MULTI_STEPS] = 1;
  rec[CTL_MULTI_STEPS + CTL_MULTI_STEP_BIT_ADDR + CADDR_FLAG] = 9;
  rec[CTL_MULTI_STEPS + 2 * CTL_MULTI_STEP_SIZE] = 2;
  memcpy(rt.screens.control_area, rec.data(), rec.size());
  memset(rec.data(), 0, rec.size());
  rec[CTL_KIND] = KIND_MACRO;
  memcpy(rt.screens.control_area + CONTROL_RECORD_SIZE, rec.data(), rec.size());
  screen_unpack_control_record(0, 0, 10);
  screen_unpack_control_record(0, 1, 11);
  const runtime_control &m = rt.screens.control[10];
  CHECK_EQ(m.slot_count, 4);
  CHECK_EQ(m.slot_at[0], 52);
  CHECK_EQ(m.slot_at[1], 124);
  CHECK_EQ(m.slot_at[2], CTL_MULTI_STEPS + CTL_MULTI_STEP_BIT_ADDR);
  CHECK_EQ(m.slot_at[3], CTL_MULTI_STEPS + 2 * CTL_MULTI_STEP_SIZE + CTL_MULTI_STEP_WORD_ADDR);
  CHECK_EQ(m.rec[CTL_MULTI_STEPS + CTL_MULTI_STEP_BIT_ADDR + CADDR_FLAG], 0);
  CHECK_EQ(rt.screens.control[11].slot_count, 1);
  CHECK_EQ(rt.screens.control[11].slot_at[0], CTL_MACRO_TRIGGER_ADDR);
}

SIM_TEST(screen_loading_limits_slots_and_sets_requests) {
  fx_screen base, popup;
  for (int i = 0; i < 80; ++i) base.controls.push_back({KIND_STATIC_PICTURE, 0, 0, 4, 4, {0x1234}});
  popup.type = SHEET_POPUP;
  popup.w = 200;
  popup.h = 100;
  popup.centred = 1;
  for (int i = 0; i < 21; ++i) popup.controls.push_back({KIND_STATIC_PICTURE, 0, 0, 4, 4, {0x4321}});
  sim_set_model(sim_model_by_name("RMX_035"));
  write_screens({base, popup});
  boot();
  os_advance(100);
  uint8_t *wr = rt.screens.window_request;
  wr[WR_POPUP_PREPARE] = 0;
  wr[WR_POPUP_PAINT] = 0;
  screen_load(0, 0);
  CHECK_EQ(wr[WR_BASE_PREPARE], 1);
  CHECK_EQ(wr[WR_BASE_PAINT], 1);
  CHECK_EQ(wr[WR_POPUP_PREPARE], 0);
  CHECK_EQ(wr[WR_POPUP_PAINT], 0);
  rt.screens.control[99].kind = 0;
  window_open_popup(1);
  // The popup's controls follow the base screen's, up to the 100th slot.
  CHECK_EQ(rt.screens.control[80].kind, KIND_STATIC_PICTURE);
  CHECK_EQ(rt.screens.control[99].kind, KIND_STATIC_PICTURE);
  CHECK_EQ(rt.sys.system_parameter[SP_CONTROL_COUNT], 100);
  // Centred on the 320 x 240 panel.
  CHECK_EQ(le32(rt.sys.system_parameter + SP_POPUP_AREA), 60);
  CHECK_EQ(le32(rt.sys.system_parameter + SP_POPUP_AREA + 4), 70);
  gui_rect r;
  gui_win_get_rect(rt.screens.win.popup_window, &r);
  CHECK_EQ(r.x0, 60);
  CHECK_EQ(r.y0, 70);
}

SIM_TEST(visibility_operability_reports_and_clocks) {
  write_screens({fx_screen()});
  boot();
  std::vector<uint8_t> rec(CONTROL_RECORD_SIZE, 0);
  auto show = [&](int mode, int state, double bit) {
    put32(rec, CTL_SHOW_MODE, (uint32_t)mode);
    put32(rec, CTL_SHOW_BIT_STATE, (uint32_t)state);
    put_le_double(&rec[CTL_SHOW_ADDR + CADDR_VALUE], bit);
    return screen_visibility_condition(rec.data());
  };
  CHECK_EQ(show(CTL_MODE_BIT, 1, 0), 0);
  CHECK_EQ(show(CTL_MODE_BIT, 1, 1), 1);
  CHECK_EQ(show(CTL_MODE_BIT, 1, 5), 1);  // a word value is neither state
  CHECK_EQ(show(CTL_MODE_NONE, 1, 0), 1);
  auto touch = [&](int mode, int state, double bit, int lowest, int level) {
    put32(rec, CTL_TOUCH_MODE, (uint32_t)mode);
    put32(rec, CTL_TOUCH_BIT_STATE, (uint32_t)state);
    put32(rec, CTL_TOUCH_LEVEL, (uint32_t)lowest);
    put_le_double(&rec[CTL_TOUCH_ADDR + CADDR_VALUE], bit);
    rt.sys.system_parameter[SP_USER_LEVEL] = (uint8_t)level;
    return screen_operability_condition(rec.data());
  };
  CHECK_EQ(touch(CTL_MODE_LEVEL, 0, 0, 2, 2), 0);  // login offered
  CHECK_EQ(touch(CTL_MODE_LEVEL, 0, 0, 2, 3), 1);
  CHECK_EQ(touch(CTL_MODE_BIT_AND_LEVEL, 1, 1, 2, 1), 3);
  CHECK_EQ(touch(CTL_MODE_BIT, 1, 0, 0, 1), 2);
  // The screen on top is reported: a popup over base screen 1 reports the popup.
  uint8_t *entry = rt.sys.reports;
  entry[0] = 1;
  entry[SYSPARA_ENTRY_ADDR + CADDR_CONNECTION] = 0;
  entry[SYSPARA_ENTRY_ADDR + CADDR_DEVICE] = 'W';
  put_le32(entry + SYSPARA_ENTRY_ADDR + CADDR_NUMBER, 100);
  rt.sys.system_parameter[SP_CURRENT_SHEET] = 1;
  rt.sys.system_parameter[SP_POPUP_OPEN] = 1;
  rt.sys.system_parameter[SP_POPUP_SCREEN] = 4;
  screen_report_panel_status(0);
  CHECK_EQ(rt.memory.internal_words_w[100], 4);
  rt.sys.system_parameter[SP_POPUP_OPEN] = 0;
  // Clock to a PLC in BCD, to internal words in binary; from internal words the low byte.
  panel_clock_t when = {9, 7, 14, 4, 5, 3, 2026};
  rt.tasks.panel_clock = when;
  uint8_t *a = rt.sys.clock_sync + CLOCK_WRITE_RECORD + CLOCK_RECORD_ADDR;
  a[CADDR_CONNECTION] = 1;
  put_le32(a + CADDR_NUMBER, 500);
  screen_clock_to_plc();
  const uint8_t bcd[7] = {0x26, 0x03, 0x05, 0x14, 0x07, 0x09, 0x04};
  for (int i = 0; i < 7; ++i) CHECK_EQ(rt.services.clock_write.data[2 * i], bcd[i]);
  CHECK_EQ(rt.services.clock_write_pending, 1);
  CHECK_EQ(rt.sys.clock_sync[CLOCK_WRITE_HOLD], 1);
  a[CADDR_CONNECTION] = 0;
  a[CADDR_DEVICE] = 'W';
  put_le32(a + CADDR_NUMBER, 4090);  // the seventh word would lie past the memory
  screen_clock_to_plc();
  const int bin[6] = {26, 3, 5, 14, 7, 9};
  for (int i = 0; i < 6; ++i) CHECK_EQ(rt.memory.internal_words_w[4090 + i], bin[i]);
  uint8_t *b = rt.sys.clock_sync + CLOCK_READ_RECORD + CLOCK_RECORD_ADDR;
  b[CADDR_DEVICE] = 'Z';
  put_le32(b + CADDR_NUMBER, 10);
  rt.memory.internal_words_z[10] = 0x1234;
  screen_clock_from_plc();
  CHECK_EQ(rt.services.clock_to_set[0], 0x34);
}

SIM_TEST(screen_painter_shows_controls_and_repaints_what_a_hidden_one_covered) {
  fx_screen s;
  s.background = 0x001F;
  fx_control a = {KIND_STATIC_PICTURE, 100, 50, 60, 40, {0xF800}};
  a.show_mode = CTL_MODE_BIT;
  a.show_state = 1;
  s.controls.push_back(a);
  s.controls.push_back({KIND_STATIC_PICTURE, 150, 80, 50, 30, {0x07E0}});  // overlaps the first
  write_screens({s});
  boot();
  set_show_bit(0, 1);
  os_advance(200);
  CHECK_EQ(fb(10, 10), px(0x001F));
  CHECK_EQ(fb(110, 60), px(0xF800));
  CHECK_EQ(fb(170, 100), px(0x07E0));  // the later slot over the earlier
  CHECK_EQ(rt.screens.control[0].shown, 1);
  // The first goes down: the background shows again where it was, its neighbour is redrawn.
  set_show_bit(0, 0);
  os_advance(200);
  CHECK_EQ(rt.screens.control[0].shown, 0);
  CHECK_EQ(fb(110, 60), px(0x001F));
  CHECK_EQ(fb(170, 100), px(0x07E0));
  // Up again: its first frame is drawn.
  set_show_bit(0, 1);
  os_advance(200);
  CHECK_EQ(fb(110, 60), px(0xF800));
}

SIM_TEST(screen_painter_takes_down_at_most_five_a_pass) {
  fx_screen s;
  for (int i = 0; i < 7; ++i) {
    fx_control c = {KIND_STATIC_PICTURE, 10 + 30 * i, 10, 20, 20, {0xF800}};
    c.show_mode = CTL_MODE_BIT;
    s.controls.push_back(c);
  }
  write_screens({s});
  boot();
  for (int i = 0; i < 7; ++i) set_show_bit(i, 1);
  os_advance(200);
  for (int i = 0; i < 7; ++i) set_show_bit(i, 0);
  rt.screens.window_request[WR_BASE_PREPARE] = 0;
  painter_paint_controls(0, 7, 0);
  int down = 0;
  for (int i = 0; i < 7; ++i) down += rt.screens.control[i].shown == 0;
  CHECK_EQ(down, 5);  // the sixth was hidden but keeps shown for the next pass
  painter_paint_controls(0, 7, 0);
  down = 0;
  for (int i = 0; i < 7; ++i) down += rt.screens.control[i].shown == 0;
  CHECK_EQ(down, 7);
}

SIM_TEST(screen_change_and_popup_window_stack) {
  fx_screen s0, s1, p2;
  s0.background = 0x001F;
  s0.controls.push_back({KIND_STATIC_PICTURE, 100, 50, 60, 40, {0xF800}});
  s1.background = 0x07E0;
  p2.type = SHEET_POPUP;
  p2.w = 200;
  p2.h = 100;
  p2.x = 40;
  p2.y = 60;
  p2.background = 0xFFE0;
  write_screens({s0, s1, p2});
  boot();
  os_advance(200);
  CHECK_EQ(fb(110, 60), px(0xF800));
  // A screen-change request by index shows the second screen.
  window_screen_change_request(2, 1);
  os_advance(300);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 1);
  CHECK_EQ(rt.sys.system_parameter[SP_PRE_SHEET], 0);
  CHECK_EQ(fb(110, 60), px(0x07E0));
  CHECK_EQ(fb(470, 260), px(0x07E0));
  // A popup window over it, at its stored position inside its frame.
  window_screen_change_request(2, 2);
  os_advance(300);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
  CHECK_EQ(fb(45, 65), px(0xFFE0));
  CHECK_EQ(fb(30, 65), px(0x07E0));
  // Back to the base screen on show: the popup closes, the screen is whole again.
  window_screen_change_request(2, 1);
  os_advance(800);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 0);
  CHECK_EQ(fb(45, 65), px(0x07E0));
  // An unknown screen number changes nothing.
  window_screen_change_request(1, 77);
  os_advance(100);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 1);
  CHECK_EQ(rt.sys.system_parameter[SP_SCREEN_REQUEST_KIND], 0);
}

SIM_TEST(message_windows_open_repaint_and_close) {
  fx_screen s;
  s.background = 0x001F;
  write_screens({s});
  use_real_font();
  boot();
  os_advance(200);
  // Two failed ports: the report names COM1 with its settings.
  rt.sys.com_config[0][COM_STOP_BITS] = 0;
  rt.sys.com_config[0][COM_BAUD] = 3;
  rt.sys.com_config[0][COM_DATA_BITS] = 1;
  rt.sys.com_config[0][COM_PARITY] = 0;
  rt.services.port[0].failed = rt.services.port[1].failed = 1;
  rt.services.port_request_address[0] = 100;
  rt.screens.window_request[WR_KEEP_MESSAGE1] = 1;
  rt.screens.window_request[WR_COMM_ERROR] = 1;
  os_advance(120);
  CHECK_EQ(rt.message.message_window_open, 1);
  CHECK(strcmp(rt.message.comm_error_text, "com1\nStop Bit:1 Baud Rate:9600\nData Bit:8 Parity:none\nError address:100\n") == 0);
  gui_rect r;
  gui_win_get_rect(rt.message.message_frame, &r);
  CHECK_EQ(r.x0, 60);
  CHECK_EQ(r.y0, 34);
  CHECK_EQ(fb(62, 34 + 34 + 100), px(0xFFFF));  // the white client area
  // "Message Show" is centred in the title bar.
  int left = 420, right = 60;
  for (int y = 34; y < 34 + 34; ++y)
    for (int x = 60; x < 420; ++x)
      if (fb(x, y) == px(0xFFFF)) {
        left = x < left ? x : left;
        right = x > right ? x : right;
      }
  CHECK(left < right);
  CHECK(abs((left + right) / 2 - 240) <= 6);
  gui_handle same = rt.message.message_window;
  message_window_show();  // shown again: the same window, repainted
  CHECK_EQ(rt.message.message_window, same);
  // The close request removes it; the screen behind is whole again.
  rt.screens.window_request[WR_CLOSE_MESSAGE] = 1;
  os_advance(300);
  CHECK_EQ(rt.message.message_window_open, 0);
  CHECK_EQ(fb(62, 34 + 34 + 100), px(0x001F));
  // The version message closes by itself 6 s (3000 ticks of 2 ms) after it opened.
  rt.screens.window_request[WR_VERSION] = 1;
  int waited = 0;
  while (!rt.message.message_window_open && waited < 300) {
    os_advance(1);
    ++waited;
  }
  CHECK_EQ(rt.message.message_window_open, 1);
  CHECK(strcmp(rt.message.message_text, "\n2018-11-14") == 0);
  os_advance(2995);
  CHECK_EQ(rt.message.message_window_open, 1);
  os_advance(10);
  CHECK_EQ(rt.message.message_window_open, 0);
}

// Each request byte of the recipe and alarm exports and imports shows its own title and text,
// and the message closes by itself 2 s after it opened.
SIM_TEST(timed_messages_show_their_own_text_for_two_seconds) {
  const struct { int byte; const char *title, *text; } rows[] = {
      {WR_ALARM_EXPORT_ERROR, "Export Alarm Data", "Exporting Error!!!"},
      {WR_ALARM_EXPORT_DONE, "Export Alarm Data", "Exporting Finish!!!"},
      {51, "ImportRecipe", "No U-Disc"},
      {52, "ImportRecipe", "No CSV file"},
      {53, "ImportRecipe", "Finished!"},
      {55, "ExportRecipe", "File create error!"},
      {56, "ExportRecipe", "No U-Disc"},
      {57, "ExportRecipe", "No recipe in HMI!"},
      {58, "ExportRecipe", "Finished!"},
  };
  fx_screen s;
  s.background = 0x001F;
  write_screens({s});
  use_real_font();
  boot();
  os_advance(200);
  for (const auto &row : rows) {
    rt.screens.window_request[row.byte] = 1;
    int waited = 0;
    while (!rt.message.message_window_open && waited < 300) {
      os_advance(1);
      ++waited;
    }
    CHECK_EQ(rt.message.message_window_open, 1);
    CHECK(strcmp(rt.message.message_title, row.title) == 0);
    CHECK(strcmp(rt.message.message_text, row.text) == 0);
    os_advance(995);  // 1.99 s of 2 ms ticks
    CHECK_EQ(rt.message.message_window_open, 1);
    os_advance(310);
    CHECK_EQ(rt.message.message_window_open, 0);
  }
}
