// Damaged compile folders through the runtime: every file cut short, and every 16- and 32-bit
// field of each record kind (the control records of many kinds, the screen table, the picture
// lengths) set to 0, -1 and 0xFFFFFFFF. Each folder is refused or runs, touched and redrawn;
// none may crash. Built once more with AddressSanitizer, where a stray read ends the run.
#include <dirent.h>
#include "common/recordpatch.h"
#include "common/testentry.h"
#include <math.h>

#include <functional>

#include "format/datadisplay.h"
#include "format/piclen.h"
#include "format/sheetpara.h"
#include "simulator/simfixture.h"

namespace {

using RecordPatch::addr;
using RecordPatch::bytes_t;
using RecordPatch::i16;
using RecordPatch::i32;
using RecordPatch::join;


const uint16_t kOn = 0x07E0, kOff = 0xF800, kBack = 0x001F;

// One sound screen holding a control of each kind the runtime reads records of, each with
// internal addresses, so that a damaged field reaches every reader.
fx_screen sound_screen() {
  fx_screen s;
  s.background = kBack;
  auto add = [&s](int kind, int x, int y, bytes_t b, std::vector<uint16_t> frames = {kOn, kOff}) {
    fx_control c = {kind, x, y, 30, 20, frames};
    c.bytes = b;
    s.controls.push_back(c);
  };
  add(KIND_SWITCH, 0, 0,
      join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_BIT), addr(CTL_SWITCH_BIT_ADDR, 'B', 3),
            i32(CTL_SWITCH_MONITOR_MODE, 1), addr(CTL_SWITCH_MONITOR_ADDR, 'B', 3)}));
  add(KIND_SWITCH, 40, 0,
      join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_MULTI_STATE), i32(CTL_SWITCH_STATE_COUNT, 2),
            addr(CTL_SWITCH_STATE_MONITOR_ADDR, 'W', 7), addr(CTL_SWITCH_STATE_WRITE_ADDR, 'W', 7)}));
  add(KIND_NUMBER, 80, 0,
      join({i16(CTL_NUM_DATA_TYPE, DD_TYPE_S32), i16(CTL_NUM_DIGITS, 6), addr(CTL_NUM_MONITOR_ADDR, 'W', 9, 2),
            addr(CTL_NUM_WRITE_ADDR, 'W', 9, 2)}),
      {kBack, kOff, kOn});
  add(KIND_ASCII, 120, 0, join({i16(CTL_ASCII_CHARS, 8), addr(CTL_ASCII_WRITE_ADDR, 'W', 20)}));
  add(KIND_PICTURE, 160, 0, join({i16(160, 1), i16(162, 2), addr(172, 'W', 11)}));
  add(KIND_STATIC_PICTURE, 200, 0, {});
  add(KIND_FLOW_BLOCK, 240, 0, join({i16(160, 1), i16(168, 3), addr(172, 'W', 12)}));
  add(KIND_CHART, 0, 40, join({i32(CTL_CHART_TYPE, 0), addr(196, 'W', 13)}));
  add(KIND_DATETIME, 40, 40, {{CTL_DT_SHOW_DATE, 1}, {CTL_DT_SHOW_TIME, 1}});
  add(KIND_MESSAGE, 80, 40, join({i32(188, 2), addr(192, 'W', 14)}));
  add(KIND_MULTIFUNCTION, 120, 40, {{CTL_MULTI_STEP_COUNT, 2}});
  add(KIND_DROPDOWN, 160, 40, join({i32(200, 2), addr(204, 'W', 15)}));
  add(KIND_TREND, 200, 40, join({i32(168, 10), i32(180, 2), addr(188, 'W', 16)}));
  add(KIND_MOVING_TRACK, 240, 40, join({i32(160, 4), i16(164, 3), addr(176, 'W', 17)}));
  add(KIND_DATA_GROUP, 0, 80, join({i32(168, 5), i32(184, 2), addr(188, 'W', 18)}));
  add(KIND_STATIC_TEXT, 40, 80, {});
  return s;
}

std::vector<uint8_t> read_file(const std::string &relative) {
  std::vector<uint8_t> out;
  FILE *f = fopen(relative.c_str(), "rb");
  if (!f) return out;
  uint8_t buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
  fclose(f);
  return out;
}

std::vector<std::string> compile_files() {
  std::vector<std::string> names;
  DIR *d = opendir("compile");
  if (!d) return names;
  while (dirent *e = readdir(d))
    if (e->d_name[0] != '.') names.push_back(std::string("compile/") + e->d_name);
  closedir(d);
  return names;
}

int g_cases = 0;

// The sound folder, written once and kept in memory: each case puts back the file the one
// before it damaged.
std::vector<std::pair<std::string, std::vector<uint8_t>>> &sound_files() {
  static std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  return files;
}
std::string g_damaged;

void restore_sound_folder() {
  if (sound_files().empty()) {
    write_screens({sound_screen()});
    for (const std::string &name : compile_files()) sound_files().push_back({name, read_file(name)});
    return;
  }
  for (auto &f : sound_files())
    if (g_damaged.empty() || f.first == g_damaged) write_file(f.first, f.second);
}

// A fresh runtime over the folder as damage leaves it: start, run, touch and redraw every
// control, run on. Only a crash (or a sanitizer's report) fails it.
void run_case(const std::string &file, const std::function<void()> &damage) {
  rt_reset();
  os_set_virtual_time(1);
  startup_set_clock_source(fixture_clock);
  startup_set_ms_source(fixture_ms);
  sim_set_model(sim_model_by_name("RMX_043"));
  restore_sound_folder();
  g_damaged = file;
  damage();
  boot();
  os_advance(30);
  for (int slot = 0; slot < 16; ++slot) {
    rt.screens.control[slot].redraw = 1;
    rt.screens.control[slot].visible = 1;
    controls_touch_pressed(slot);
    controls_touch_released(slot);
  }
  os_advance(30);
  ++g_cases;
}

void set_at(const std::string &file, size_t at, uint32_t value, int width) {
  std::vector<uint8_t> bytes = read_file(file);
  if (at + width > bytes.size()) return;
  for (int i = 0; i < width; ++i) bytes[at + i] = (uint8_t)(value >> (8 * i));
  write_file(file, bytes);
}

// The fields of [from, to) of the file: each 32-bit one (at offsets of 4) set to 0 and to -1
// (0xFFFFFFFF), each 16-bit one between them to 0 and -1; damage_all applies one to every
// record at once.
void damage_fields(const std::string &file, size_t from, size_t to,
                   const std::function<void(size_t, uint32_t, int)> &apply) {
  for (size_t at = from; at + 2 <= to; at += 2) {
    const bool wide = (at - from) % 4 == 0 && at + 4 <= to;
    for (uint32_t v : {0u, wide ? 0xFFFFFFFFu : 0xFFFFu}) run_case(file, [&] { apply(at, v, wide ? 4 : 2); });
  }
}

}  // namespace

SIM_TEST(every_file_cut_short_is_refused_or_runs) {
  g_cases = 0;
  run_case("", [] {});
  for (const auto &f : std::vector<std::pair<std::string, std::vector<uint8_t>>>(sound_files())) {
    const size_t size = f.second.size();
    for (size_t cut : {(size_t)0, (size_t)1, size / 2, size ? size - 1 : 0}) {
      run_case(f.first, [&] {
        std::vector<uint8_t> bytes = f.second;
        bytes.resize(cut);
        write_file(f.first, bytes);
      });
    }
  }
  CHECK(g_cases > 20);
  sound_files().clear();
  g_damaged.clear();
}

SIM_TEST(every_control_field_damaged_is_refused_or_runs) {
  g_cases = 0;
  const std::string records = "compile/ControlPara.dat";
  // The same field of every control at once: one start covers every record kind.
  const int controls = (int)sound_screen().controls.size();
  damage_fields(records, 0, CONTROL_RECORD_SIZE, [&](size_t at, uint32_t v, int width) {
    for (int c = 0; c < controls; ++c) set_at(records, c * CONTROL_RECORD_SIZE + at, v, width);
  });
  // The monitor word of a number display at the end of internal memory and far past it:
  // a bound that adds the words to the number wraps at 0xFFFFFFFF and read far away.
  for (uint32_t n : {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, (uint32_t)INTERNAL_SIZE, (uint32_t)INTERNAL_SIZE - 1}) {
    run_case(records, [&] { set_at(records, 2 * CONTROL_RECORD_SIZE + CTL_NUM_MONITOR_ADDR + CADDR_NUMBER, n, 4); });
    CHECK_EQ(rt.screens.control[2].kind, KIND_NUMBER);
  }
  // A picture of 65535 x 65535: its bytes need more than 32 bits and it does not fit its file.
  run_case(records, [&] {
    for (int c = 0; c < controls; ++c) {
      set_at(records, c * CONTROL_RECORD_SIZE + CTL_WIDTH, 0xFFFF, 2);
      set_at(records, c * CONTROL_RECORD_SIZE + CTL_HEIGHT, 0xFFFF, 2);
    }
  });
  CHECK(g_cases > 600);
  sound_files().clear();
  g_damaged.clear();
}

SIM_TEST(screen_table_and_picture_lengths_damaged_are_refused_or_run) {
  g_cases = 0;
  const std::string sheets = "compile/SheetPara.dat", lengths = "compile/PicLenPara.dat";
  damage_fields(sheets, 0, SHEET_RECORD_SIZE, [&](size_t at, uint32_t v, int width) { set_at(sheets, at, v, width); });
  for (size_t at : {(size_t)PICLEN_BACKGROUND, (size_t)PICLEN_CONTROLS, (size_t)PICLEN_CHUNK_COUNT,
                    (size_t)PICLEN_CHUNKS}) {
    for (uint32_t v : {0u, 0xFFFFFFFFu, 0x7FFFFFFFu}) run_case(lengths, [&] { set_at(lengths, at, v, 4); });
  }
  CHECK(g_cases > 50);
  sound_files().clear();
  g_damaged.clear();
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
