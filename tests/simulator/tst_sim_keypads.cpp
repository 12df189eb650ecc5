// Headless tests of the numeric keypads: touches at the key positions of the open keypad
// window, on virtual time, the written memory and the entry field read back.
#include "common/panelfinger.h"
#include "common/recordpatch.h"
#include "format/datadisplay.h"
#include "common/testentry.h"
#include "simulator/simfixture.h"

namespace {

using RecordPatch::add;
using RecordPatch::bytes_t;
using RecordPatch::f64;
using RecordPatch::i16;
using RecordPatch::i32;

bytes_t addr(int at, uint32_t number) { return RecordPatch::addr(at, 'W', number); }

const uint16_t kBack = 0x001F;

// A number input display on LW<word>, with its limits.
fx_control number_input(int type, int decimals, uint32_t word, double lo, double hi) {
  fx_control c = {KIND_NUMBER, 10, 10, 80, 30, {kBack, kBack, kBack}};
  add(c.bytes, i16(CTL_NUM_DATA_TYPE, type));
  add(c.bytes, i16(CTL_NUM_DECIMALS, decimals));
  add(c.bytes, i16(CTL_NUM_DIGITS, 6));
  add(c.bytes, addr(CTL_NUM_MONITOR_ADDR, word));
  add(c.bytes, addr(CTL_NUM_WRITE_ADDR, word));
  add(c.bytes, {{CTL_NUM_INPUT, 1}, {CTL_NUM_INPUT_SAME, 0}});
  add(c.bytes, f64(CTL_NUM_INPUT_MIN, lo));
  add(c.bytes, f64(CTL_NUM_INPUT_MAX, hi));
  return c;
}

using PanelFinger::touch;

// Presses and lets go of each key named, at its place on the screen.
void type_keys(std::initializer_list<const char *> keys) { fx_keypad_keys(keys); }

void open_number_keypad() {
  touch(20, 20, 1);
  touch(-1, -1, 0);
  os_advance(300);
}

// The entry field's colour, read where the field lies.
uint32_t entry_pixel() {
  gui_rect r;
  if (!keypad_key_rect("entry", &r)) return 0xFFFFFFFF;
  return fb(r.x0 + 3, r.y0 + 3);
}

}  // namespace

SIM_TEST(number_keypad_shows_limits_and_writes_an_accepted_value) {
  fx_screen s;
  s.controls.push_back(number_input(DD_TYPE_S16, 2, 100, 0, 100));
  write_screens({s});
  keep_compile_for_real_window();
  boot();
  os_advance(300);
  open_number_keypad();
  CHECK(rt.keypads.window != 0);
  CHECK_EQ(rt.keypads.kind, KEYPAD_DECIMAL);
  // The project's panel windows are in Chinese; the English table is the other one.
  CHECK(strcmp(rt.keypads.limits, "\xD7\xEE\xD0\xA1\xD6\xB5:0.00    \xD7\xEE\xB4\xF3\xD6\xB5:100.00") == 0);
  type_keys({"Esc"});
  rt.services.setup_chinese_layout = 0;
  os_advance(300);
  open_number_keypad();
  CHECK(strcmp(rt.keypads.limits, "MIN:0.00        MAX:100.00") == 0);
  type_keys({"1", "2", ".", "3", "4"});
  CHECK(strcmp(rt.keypads.text, "12.34") == 0);
  os_advance(50);
  CHECK_EQ(entry_pixel(), px(gui_color_to_index(0x90EE90)));
  type_keys({"Ent"});
  CHECK_EQ(rt.memory.internal_words_w[100], 1234);
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(rt.tasks.keypad_open, 0);
  os_advance(SAMPLING_ROUND_TICKS + 100);
  CHECK(ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == 1234);
  char shown[64];
  number_display_text(0, number_divide_by_power_of_ten(2, ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE)), 10, shown,
                      sizeof shown);
  CHECK(strstr(shown, "12.34") != nullptr);
}

SIM_TEST(number_keypad_refuses_out_of_range_empty_and_escape_writes_nothing) {
  fx_screen s;
  s.controls.push_back(number_input(DD_TYPE_S16, 2, 100, 0, 100));
  write_screens({s});
  boot();
  os_advance(300);
  open_number_keypad();
  type_keys({"Ent"});  // empty
  CHECK(rt.keypads.rejected == 1);
  type_keys({"1", "0", "1", "Ent"});
  CHECK(rt.keypads.window != 0);
  CHECK(rt.keypads.rejected == 1);
  os_advance(50);
  // Red after the RGB565 round trip.
  CHECK_EQ(entry_pixel(), 0xF80000u);
  CHECK_EQ(rt.memory.internal_words_w[100], 0);
  type_keys({"Clr", "5", "Esc"});
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(rt.memory.internal_words_w[100], 0);
  os_advance(300);
  CHECK_EQ(rt.tasks.keypad_open, 0);
  CHECK(os_task_exists((uint8_t)startup_task_priority(4)));
}

SIM_TEST(login_keypad_logs_in_with_a_level_password_and_refuses_others) {
  write_screens({fx_screen()});
  boot();
  os_advance(300);
  put_le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * 2, 4711);  // level 3
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  rt.services.setup_chinese_layout = 0;
  keyentry_login_open();
  os_advance(300);
  CHECK(rt.keypads.window != 0);
  CHECK(strcmp(rt.keypads.limits, "Change User Level:") == 0);
  type_keys({"1", "2", "3", "Ent"});
  CHECK(rt.keypads.rejected == 1);
  CHECK(strcmp(gui_text_get_text(rt.keypads.entry), "***") == 0);
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 1);
  type_keys({"Clr", "4", "7", "1", "1", "Ent"});
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 3);
  os_advance(1000);
  CHECK_EQ(rt.memory.internal_words_w[3927], 3);
}

SIM_TEST(keypad_text_conversion_and_editing_keys) {
  struct row {
    int base;
    const char *text;
    int status;
    double value;
  };
  const row rows[] = {{0, "-12.5", 0, -12.5}, {0, "1.2.3", -3, -3}, {0, ".5", -2, -2}, {1, "FF", 0, 255},
                      {1, "1.8", 0, 1.5},     {2, "8", -2, -2},     {3, "101", 0, 5},   {0, "1a", -4, 0}};
  for (const row &r : rows) {
    snprintf(rt.keypads.text, sizeof rt.keypads.text, "%s", r.text);
    rt.keypads.text_len = (int)strlen(r.text);
    rt.controls.keypad.value = 0;
    int status = 1;
    double v = keypad_text_to_number(r.base, &status);
    if (status != r.status || (status == 0 && v != r.value) || (status != -4 && rt.controls.keypad.value != r.value)) {
      fprintf(stderr, "  %s base %d: status %d value %g\n", r.text, r.base, status, v);
      CHECK(false);
    }
  }
  // +/- twice, and the text stops at 64 characters.
  fx_screen s;
  s.controls.push_back(number_input(DD_TYPE_S16, 0, 100, -1000, 1000));
  write_screens({s});
  boot();
  os_advance(300);
  open_number_keypad();
  type_keys({"1", "2", "+/-"});
  CHECK(strcmp(rt.keypads.text, "-12") == 0);
  type_keys({"+/-", "Back"});
  CHECK(strcmp(rt.keypads.text, "1") == 0);
  for (int i = 0; i < 70; ++i) keypad_key(2353, 1);  // '0'
  CHECK_EQ(rt.keypads.text_len, KEYPAD_TEXT_MAX);
}
namespace {

// A function switch of the given function code.
fx_control function_switch(int x, int y, int code) {
  fx_control c = {KIND_SWITCH, x, y, 60, 40, {kBack, kBack}};
  add(c.bytes, i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_FUNCTION));
  add(c.bytes, {{CTL_SWITCH_FUNCTION_CODE, (uint8_t)code}});
  return c;
}

void tap(int x, int y) {
  touch(x, y, 1);
  touch(-1, -1, 0);
  os_advance(300);
}

void type_text(const char *digits) {
  for (const char *p = digits; *p; ++p) type_keys({std::string(1, *p).c_str()});
}
}  // namespace

SIM_TEST(login_gives_the_lowest_level_of_a_shared_password_and_unlock_refuses_a_level_too_low) {
  fx_screen s0, s1;
  s0.controls.push_back(function_switch(400, 200, 7));  // change user level
  fx_control go = {KIND_SWITCH, 200, 50, 40, 30, {kBack}};
  add(go.bytes, i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN));
  add(go.bytes, i32(CTL_SWITCH_SCREEN_INDEX, 1));
  add(go.bytes, {{CTL_SWITCH_SCREEN_LOGIN, 1}, {CTL_TOUCH_ENABLED, 1}});
  add(go.bytes, i32(CTL_TOUCH_MODE, CTL_MODE_LEVEL));
  add(go.bytes, i32(CTL_TOUCH_LEVEL, 3));  // lowest level 4
  s0.controls.push_back(go);
  write_screens({s0, s1});
  boot();
  os_advance(300);
  rt.services.setup_chinese_layout = 0;
  uint8_t *sp = rt.sys.system_parameter;
  const int32_t passwords[8] = {11, 22, 55, 44, 55, 66, 77, 88};
  for (int k = 0; k < 8; ++k) put_le32(sp + SP_PASSWORDS + 4 * k, (uint32_t)passwords[k]);
  tap(420, 220);
  CHECK(rt.keypads.window != 0);
  type_text("55");
  type_keys({"Ent"});
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(sp[SP_USER_LEVEL], 3);  // levels 3 and 5 share it
  os_advance(300);
  // The guarded switch asks for level 4: level 2's password is refused and the keypad stays.
  tap(210, 60);
  CHECK_EQ(rt.controls.keypad.target, KEYPAD_LOGIN_SWITCH);
  CHECK(rt.keypads.window != 0);
  type_text("22");
  type_keys({"Ent"});
  CHECK(rt.keypads.window != 0);
  CHECK(rt.keypads.rejected == 1);
  CHECK_EQ(sp[SP_USER_LEVEL], 3);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
  type_keys({"Clr"});
  type_text("66");
  type_keys({"Ent"});
  os_advance(400);
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(sp[SP_USER_LEVEL], 6);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 1);
}

SIM_TEST(a_held_digit_types_again_and_a_held_enter_enters_once) {
  fx_screen s;
  s.controls.push_back(number_input(DD_TYPE_U16, 0, 100, 0, 65535));
  write_screens({s});
  boot();
  os_advance(300);
  open_number_keypad();
  gui_rect seven, ent;
  CHECK(keypad_key_rect("7", &seven));
  CHECK(keypad_key_rect("Ent", &ent));
  touch((seven.x0 + seven.x1) / 2, (seven.y0 + seven.y1) / 2, 1);
  os_advance(700);  // under the first repeat's delay
  CHECK(strcmp(rt.keypads.text, "7") == 0);
  os_advance(700);  // the first repeat in the 9th round, then one every second round
  CHECK(strcmp(rt.keypads.text, "7777") == 0);
  touch(-1, -1, 0);
  os_advance(1000);
  CHECK(strcmp(rt.keypads.text, "7777") == 0);
  touch((ent.x0 + ent.x1) / 2, (ent.y0 + ent.y1) / 2, 1);
  os_advance(2000);
  CHECK(rt.keypads.window != 0);  // Enter acts when it is let go
  touch(-1, -1, 0);
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(rt.memory.internal_words_w[100], 7777);
}

// Each number keypad has its own window code, and opening one drops every pending request.
SIM_TEST(number_keypads_take_their_window_code_and_drop_pending_requests) {
  const struct {
    int type, kind, code;
  } rows[] = {{DD_TYPE_S16, KEYPAD_DECIMAL, 2},
              {DD_TYPE_OCT16, KEYPAD_OCTAL, 3},
              {DD_TYPE_HEX32, KEYPAD_HEX, 4},
              {DD_TYPE_BIN16, KEYPAD_BINARY, 30}};
  for (const auto &r : rows) {
    rt_reset();
    os_set_virtual_time(1);
    fx_screen s;
    s.controls.push_back(number_input(r.type, 0, 100, 0, 100));
    write_screens({s});
    boot();
    os_advance(300);
    // A request past the keypads' own bytes, still waiting when the keypad is chosen.
    rt.screens.window_request[40] = 1;
    open_number_keypad();
    CHECK_EQ(rt.screens.window_request[40], 0);
    CHECK_EQ(rt.keypads.kind, r.kind);
    CHECK_EQ(rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE], r.code);
    type_keys({"Esc"});
  }
}

namespace {
const char *shown_label(int id) {
  for (int i = 0; i < rt.keypads.key_count; ++i)
    if (gui_win_get_id(rt.keypads.keys[i]) == id) return gui_button_get_text(rt.keypads.keys[i]);
  return "";
}
}  // namespace

// The labels that differ between the tables of one keypad.
SIM_TEST(each_keypad_table_shows_its_own_labels) {
  const struct {
    const char *model;
    bool portrait, chinese;
    int type, id;
    const char *label;
  } rows[] = {
      {"RMX_035", false, false, DD_TYPE_HEX16, 2367, "Ent"},
      {"RMX_043", false, false, DD_TYPE_HEX16, 2367, "Enter"},
      {"RMX_035", true, true, DD_TYPE_HEX16, 2364, "\xC7\xE5\xB3\xFD"},   // 清除
      {"RMX_035", true, true, DD_TYPE_HEX16, 2366, "\xC8\xA1\xCF\xFB"},   // 取消
      {"RMX_035", true, true, DD_TYPE_HEX16, 2367, "\xBD\xF8\xC8\xEB"},   // 进入
      {"RMX_035", true, true, DD_TYPE_OCT16, 2358, "\xC7\xE5\xB3\xFD"},
      {"RMX_035", true, true, DD_TYPE_OCT16, 2359, "\xBD\xF8\xC8\xEB"},
      {"RMX_035", true, true, DD_TYPE_BIN16, 2358, "\xC7\xE5\xB3\xFD"},
      {"RMX_035", true, true, DD_TYPE_BIN16, 2359, "\xBD\xF8\xC8\xEB"},
      {"RMX_035", true, true, DD_TYPE_S16, 2364, "\xC8\xB7\xC8\xCF"},     // 确认
      {"RMX_035", false, true, DD_TYPE_S16, 2364, "\xC8\xB7\xB6\xA8"},    // 确定
      {"RMX_035", false, true, DD_TYPE_HEX16, 2364, "\xC7\xE5\xC1\xE3"},  // 清零
  };
  for (const auto &r : rows) {
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name(r.model));
    fx_screen s;
    s.w = r.portrait ? 240 : 320;
    s.h = r.portrait ? 320 : 240;
    s.controls.push_back(number_input(r.type, 0, 100, 0, 100));
    studio_project p;
    p.portrait = r.portrait;
    write_screens({s}, 0, p);
    boot();
    os_advance(300);
    rt.services.setup_chinese_layout = r.chinese ? 1 : 0;
    open_number_keypad();
    if (strcmp(shown_label(r.id), r.label) != 0) {
      fprintf(stderr, "  %s%s type %d key %d reads %s\n", r.model, r.portrait ? " portrait" : "", r.type, r.id,
              shown_label(r.id));
      CHECK(false);
    }
  }
}

namespace {
// A key's label as the keypad tables give it in English, whatever language it shows.
bool one_character(const char *label) { return label[0] && !label[1]; }
}  // namespace

// Every key of every numeric keypad, in each build and orientation and in either language,
// touched where it is drawn: a key of one character types what it shows in English, from any
// point of the key up to its edges, and a touch just past each of its edges types nothing.
// Back takes the last character off, Clr all of them, Esc closes the keypad with nothing
// written, and Enter writes the typed value.
SIM_TEST(every_key_of_every_keypad_types_where_it_is_drawn) {
  const struct {
    int type, kind;
  } kinds[] = {{DD_TYPE_S16, KEYPAD_DECIMAL}, {DD_TYPE_HEX16, KEYPAD_HEX}, {DD_TYPE_OCT16, KEYPAD_OCTAL},
               {DD_TYPE_BIN16, KEYPAD_BINARY}};
  for (const char *model : {"RMX_035", "RMX_043", "RMX_070"})
    for (bool portrait : {false, true})
      for (const auto &k : kinds)
        for (bool chinese : {false, true}) {
          rt_reset();
          os_set_virtual_time(1);
          sim_set_model(sim_model_by_name(model));
          fx_screen s;
          display_panel_size(&s.w, &s.h);
          if (portrait) std::swap(s.w, s.h);
          s.controls.push_back(number_input(k.type, 0, 100, 0, 100));
          studio_project p;
          p.portrait = portrait;
          write_screens({s}, 0, p);
          boot();
          os_advance(300);
          rt.services.setup_chinese_layout = chinese ? 1 : 0;
          // The English labels, as the keys show them in the English tables.
          std::vector<std::pair<std::string, gui_rect>> keys;
          open_number_keypad();
          CHECK_EQ(rt.keypads.kind, k.kind);
          for (int i = 0; i < rt.keypads.key_count; ++i) {
            gui_rect r;
            gui_win_get_rect(rt.keypads.keys[i], &r);
            keys.push_back({gui_button_get_text(rt.keypads.keys[i]), r});
          }
          char where[96];
          snprintf(where, sizeof where, "%s%s keypad %d%s", model, portrait ? " portrait" : "", k.kind,
                   chinese ? " chinese" : "");
          std::string typed;
          int digits = 0;
          for (const auto &key : keys) {
            const char *label = key.first.c_str();
            const gui_rect &r = key.second;
            if (!one_character(label)) continue;
            const int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
            const int outside[4][2] = {{r.x0 - 1, cy}, {r.x1 + 1, cy}, {cx, r.y0 - 1}, {cx, r.y1 + 1}};
            for (const auto &o : outside) {
              touch(o[0], o[1], 1);
              touch(-1, -1, 0);
            }
            if (typed != rt.keypads.text) {
              fprintf(stderr, "  %s: a touch next to key %s typed \"%s\"\n", where, label, rt.keypads.text);
              CHECK(false);
              typed = rt.keypads.text;
            }
            const int inside[2][2] = {{r.x0, r.y0}, {r.x1, r.y1}};
            for (const auto &in : inside) {
              touch(in[0], in[1], 1);
              touch(-1, -1, 0);
              typed += label;
            }
            ++digits;
            if (typed != rt.keypads.text || typed != gui_text_get_text(rt.keypads.entry)) {
              fprintf(stderr, "  %s: key %s typed \"%s\", shows \"%s\"\n", where, label, rt.keypads.text,
                      gui_text_get_text(rt.keypads.entry));
              CHECK(false);
              typed = rt.keypads.text;
            }
          }
          const int base_digits[] = {10, 16, 8, 2};
          if (digits != base_digits[k.kind] + (k.kind == KEYPAD_DECIMAL ? 1 : 0)) {
            fprintf(stderr, "  %s: %d keys of one character\n", where, digits);
            CHECK(false);
          }
          type_keys({"Back"});
          CHECK_EQ(rt.keypads.text_len, (int)typed.size() - 1);
          type_keys({"Clr"});
          CHECK_EQ(rt.keypads.text_len, 0);
          type_keys({"1", "Esc"});
          os_advance(300);
          CHECK_EQ(rt.keypads.window, 0);
          CHECK_EQ(rt.memory.internal_words_w[100], 0);
          // The limit 100 and one past it, typed in the keypad's own base.
          const struct {
            std::initializer_list<const char *> past, last;
          } bound[] = {{{"1", "0", "1"}, {"0"}}, {{"6", "5"}, {"4"}}, {{"1", "4", "5"}, {"4"}},
                       {{"1", "1", "0", "0", "1", "0", "1"}, {"0"}}};
          open_number_keypad();
          gui_rect ent;
          const char *enter = keypad_key_rect("Ent", &ent) ? "Ent" : "Enter";
          type_keys(bound[k.kind].past);
          type_keys({enter});
          if (rt.keypads.window == 0 || !rt.keypads.rejected || rt.memory.internal_words_w[100] != 0) {
            fprintf(stderr, "  %s: one past the limit was taken (%d)\n", where, rt.memory.internal_words_w[100]);
            CHECK(false);
          }
          type_keys({"Back"});
          type_keys(bound[k.kind].last);
          type_keys({enter});
          if (rt.memory.internal_words_w[100] != 100 || rt.keypads.window != 0) {
            fprintf(stderr, "  %s: the limit wrote %d\n", where, rt.memory.internal_words_w[100]);
            CHECK(false);
          }
        }
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
