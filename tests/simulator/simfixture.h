// Fixtures of the runtime tests: a compiled project of the compressed family written at the
// src/format/ offsets (the studio's own system files), start-up on virtual time, and the
// frame buffer read back.
#pragma once
#include <lzo/lzo1x.h>

#include <string>
#include <utility>
#include <vector>

#include "common/panelpixels.h"
#include "format/addrpara.h"
#include "format/alarmpara.h"
#include "format/curve.h"
#include "format/messagefile.h"
#include "format/piclen.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/simtest.h"
#include "simulator/studio_files.h"

using PanelPixels::count_pixels;
using PanelPixels::fb;

inline void put16(std::vector<uint8_t> &v, size_t at, uint16_t x) {
  v[at] = (uint8_t)x;
  v[at + 1] = (uint8_t)(x >> 8);
}

inline void put32(std::vector<uint8_t> &v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = (uint8_t)(x >> (8 * i));
}

inline std::vector<uint8_t> lzo_pack(const std::vector<uint8_t> &in) {
  static bool init = lzo_init() == LZO_E_OK;
  (void)init;
  std::vector<uint8_t> out(in.size() + in.size() / 16 + 64 + 3);
  std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
  lzo_uint n = out.size();
  lzo1x_1_compress(in.data(), in.size(), out.data(), &n, work.data());
  out.resize(n);
  return out;
}

// Start-up as the shell's GUI thread runs it, then the kernel on virtual time.
inline int boot() {
  int project = startup_init();
  startup_start_kernel(project);
  return project;
}

inline std::string program_dir() {
  const char *d = getenv("VTL_PROGRAM_DIR");
  return d ? d : "";
}

inline void use_real_font() {
  if (access("Firmware/HZ.bin", F_OK) == 0) return;  // linked by an earlier row of the test
  std::string src = program_dir() + "/Firmware/HZ.bin";
  if (symlink(src.c_str(), "Firmware/HZ.bin") != 0) abort();
}

struct fx_control {
  int kind;
  int x, y, w, h;
  std::vector<uint16_t> frames;  // one solid colour a frame
  int show_mode = CTL_MODE_NONE;
  int show_state = 1;
  int show_bit_number = -1;      // internal bit LB n decides, -1 none
  std::vector<std::pair<int, uint8_t>> bytes;  // further record bytes
  std::vector<std::vector<uint16_t>> pictures;  // frames of w x h pixels after the solid ones
};

struct fx_screen {
  int type = SHEET_BASE;
  int w = 480, h = 272, x = 0, y = 0;
  int centred = 0;
  uint16_t background = 0;
  std::vector<fx_control> controls;
};

inline std::vector<uint8_t> solid(int w, int h, uint16_t colour) {
  std::vector<uint8_t> p((size_t)w * h * 2);
  for (size_t i = 0; i < p.size(); i += 2) put16(p, i, colour);
  return p;
}

// The files a compile writes that a test has not written itself: no polled addresses, no
// alarms, no curves, no data transmission, no message texts, no pictures.
inline void write_rest_of_compile() {
  const std::pair<const char *, size_t> files[] = {
      {"compile/AddrPara.dat", ADDR_ROWS},
      {"compile/AlarmPara.dat", ALARMPARA_FILE_SIZE},
      {"compile/Curve.dat", CURVE_DATA_TRANS_COUNT + 1},
      {"compile/SimMessage.dat", SIMMSG_HEADER_SIZE},
      {"compile/SheetPixel.dat", 0},
      {"compile/ControlPixel.dat", 0},
      {"compile/PicLenPara.dat", PICLEN_CHUNKS + SHEET_SCREEN_LIMIT * PICLEN_CHUNK_TABLE_SIZE}};
  for (const auto &f : files)
    if (file_size(f.first) < 0) write_file(f.first, std::vector<uint8_t>(f.second, 0));
}

// A compiled project of the compressed family: the studio's system files, and the screen
// table, control records and pictures written at their src/format/ offsets.
inline void write_screens(const std::vector<fx_screen> &screens, int start = 0,
                          const studio_project &base = studio_project()) {
  studio_project project = base;
  project.screens = (int)screens.size();
  project.start_screen = start;
  project.links.clear();  // nothing polls: no communication error
  CHECK(studio_write_system_files(project));
  write_file("compile/upLoad.vtr", "PK", 2);
  std::vector<uint8_t> sheets(screens.size() * SHEET_RECORD_SIZE, 0), records, sheet_pixel, control_pixel;
  std::vector<uint8_t> piclen(PICLEN_CHUNKS + SHEET_SCREEN_LIMIT * PICLEN_CHUNK_TABLE_SIZE, 0);
  for (size_t s = 0; s < screens.size(); ++s) {
    const fx_screen &sc = screens[s];
    uint8_t *r = &sheets[s * SHEET_RECORD_SIZE];
    r[SHEET_TYPE] = (uint8_t)sc.type;
    r[SHEET_RECORD_COUNT] = (uint8_t)sc.controls.size();
    r[SHEET_POSITION_MODE] = (uint8_t)sc.centred;
    r[SHEET_NUMBER] = (uint8_t)s;
    put16(sheets, s * SHEET_RECORD_SIZE + SHEET_WIDTH, (uint16_t)sc.w);
    put16(sheets, s * SHEET_RECORD_SIZE + SHEET_HEIGHT, (uint16_t)sc.h);
    put16(sheets, s * SHEET_RECORD_SIZE + SHEET_X, (uint16_t)sc.x);
    put16(sheets, s * SHEET_RECORD_SIZE + SHEET_Y, (uint16_t)sc.y);
    std::vector<uint8_t> bg = lzo_pack(solid(sc.w, sc.h, sc.background));
    put32(piclen, PICLEN_BACKGROUND + s * 4, (uint32_t)bg.size());
    sheet_pixel.insert(sheet_pixel.end(), bg.begin(), bg.end());
    std::vector<uint8_t> stream;
    for (const fx_control &c : sc.controls) {
      std::vector<uint8_t> rec(CONTROL_RECORD_SIZE, 0);
      rec[CTL_KIND] = (uint8_t)c.kind;
      put16(rec, CTL_X, (uint16_t)c.x);
      put16(rec, CTL_Y, (uint16_t)c.y);
      put16(rec, CTL_WIDTH, (uint16_t)c.w);
      put16(rec, CTL_HEIGHT, (uint16_t)c.h);
      put32(rec, CTL_PICTURE_OFFSET, (uint32_t)stream.size());
      for (uint16_t colour : c.frames) {
        std::vector<uint8_t> f = solid(c.w, c.h, colour);
        stream.insert(stream.end(), f.begin(), f.end());
      }
      for (const std::vector<uint16_t> &picture : c.pictures)
        for (uint16_t colour : picture) {
          stream.push_back((uint8_t)colour);
          stream.push_back((uint8_t)(colour >> 8));
        }
      put32(rec, CTL_PICTURE_BYTES, (uint32_t)((c.frames.size() + c.pictures.size()) * c.w * c.h * 2));
      put32(rec, CTL_TOUCH_MODE, CTL_MODE_NONE);
      put32(rec, CTL_SHOW_MODE, (uint32_t)c.show_mode);
      put32(rec, CTL_SHOW_BIT_STATE, (uint32_t)c.show_state);
      if (c.show_mode != CTL_MODE_NONE) rec[CTL_SHOW_ENABLED] = 1;
      for (auto &b : c.bytes) rec[b.first] = b.second;
      records.insert(records.end(), rec.begin(), rec.end());
    }
    std::vector<uint8_t> packed = lzo_pack(stream.empty() ? std::vector<uint8_t>(2, 0) : stream);
    put32(piclen, PICLEN_CONTROLS + s * 4, (uint32_t)packed.size());
    put32(piclen, PICLEN_CHUNK_COUNT + s * 4, 1);
    put32(piclen, PICLEN_CHUNKS + s * PICLEN_CHUNK_TABLE_SIZE, (uint32_t)packed.size());
    control_pixel.insert(control_pixel.end(), packed.begin(), packed.end());
  }
  write_file("compile/SheetPara.dat", sheets);
  write_file("compile/ControlPara.dat", records.empty() ? std::vector<uint8_t>(1, 0) : records);
  write_file("compile/SheetPixel.dat", sheet_pixel);
  write_file("compile/ControlPixel.dat", control_pixel);
  write_file("compile/PicLenPara.dat", piclen);
  write_rest_of_compile();
}

// A popup window's screen at (x, y), w x h.
inline fx_screen fx_popup(int x, int y, int w, int h, uint16_t background = 0) {
  fx_screen s;
  s.type = SHEET_POPUP;
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.background = background;
  return s;
}

// Touches each named key of the open keypad at its place, the finger down for a round of the
// touch task and up again; false (and a failed check) when a key is not there.
inline bool fx_keypad_keys(std::initializer_list<const char *> keys) {
  for (const char *k : keys) {
    gui_rect r;
    if (!keypad_key_rect(k, &r)) {
      fprintf(stderr, "  no key %s\n", k);
      CHECK(false);
      return false;
    }
    gui_pointer_state down = {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1}, up = {-1, -1, 0};
    gui_store_pointer(&down);
    os_advance(25);
    gui_store_pointer(&up);
    os_advance(25);
  }
  return true;
}

// A function switch at (x, y), 40 x 30, of a function code and its sub-code.
inline fx_control fx_function_switch(int x, int y, int code, int sub = 0) {
  fx_control c = {KIND_SWITCH, x, y, 40, 30, {0x07E0}};
  const int32_t v[3] = {CTL_SWITCH_FN_FUNCTION, code, sub};
  c.bytes = {{CTL_SWITCH_FUNCTION, (uint8_t)v[0]}, {CTL_SWITCH_FUNCTION + 1, 0}};
  for (int i = 0; i < 4; ++i) {
    c.bytes.push_back({CTL_SWITCH_FUNCTION_CODE + i, (uint8_t)(v[1] >> (8 * i))});
    c.bytes.push_back({CTL_SWITCH_FUNCTION_SUB + i, (uint8_t)(v[2] >> (8 * i))});
  }
  return c;
}

// VTL_KEEP_COMPILE names a folder that receives compile/ for the same road on a real display.
inline void keep_compile_for_real_window() {
  if (const char *keep = getenv("VTL_KEEP_COMPILE")) {
    std::string cmd = std::string("mkdir -p '") + keep + "' && cp compile/* '" + keep + "'";
    CHECK(system(cmd.c_str()) == 0);
  }
}

inline uint32_t px(uint16_t colour) { return display_color_to_pixel(colour); }

// The show bit of a control as the port engines would leave it: the value of its address.
inline void set_show_bit(int slot, double v) { put_le_double(rt.screens.control[slot].rec + CTL_SHOW_ADDR + CADDR_VALUE, v); }
