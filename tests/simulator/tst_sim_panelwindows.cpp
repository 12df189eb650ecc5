// Headless tests of the text keyboards, the setup windows and touch calibration: touches at
// the widgets' places on virtual time, the written memory and the runtime state read back.
#include "common/panelfinger.h"
#include "common/recordpatch.h"
#include "format/datadisplay.h"
#include "common/testentry.h"
#include "format/showpara.h"
#include "simulator/runtime/rt_pinyin.h"
#include "simulator/simfixture.h"

namespace {

using RecordPatch::add;
using RecordPatch::bytes_t;
using RecordPatch::i16;
using RecordPatch::i32;

bytes_t addr(int at, uint32_t number) { return RecordPatch::addr(at, 'W', number); }

const uint16_t kBack = 0x001F;

// An ASCII input display on LW<word> at (10, 10).
fx_control ascii_input(uint32_t word, int chars, int code, int swap) {
  fx_control c = {KIND_ASCII, 10, 10, 80, 30, {kBack, kBack, kBack}};
  add(c.bytes, i16(CTL_ASCII_CHARS, chars));
  add(c.bytes, i16(CTL_ASCII_CODE, code));
  add(c.bytes, addr(CTL_ASCII_MONITOR_ADDR, word));
  add(c.bytes, addr(CTL_ASCII_WRITE_ADDR, word));
  add(c.bytes, {{CTL_ASCII_INPUT, 1}, {CTL_ASCII_BYTE_SWAP, (uint8_t)swap}});
  return c;
}

// A function switch of the given function code at (400, 200).
fx_control function_switch(int code) {
  fx_control c = {KIND_SWITCH, 400, 200, 60, 40, {kBack, kBack}};
  add(c.bytes, i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_FUNCTION));
  add(c.bytes, {{CTL_SWITCH_FUNCTION_CODE, (uint8_t)code}});
  return c;
}

using PanelFinger::touch;

void tap_rect(const gui_rect &r) {
  touch((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1);
  touch(-1, -1, 0);
}

void keys(std::initializer_list<const char *> labels) {
  for (const char *k : labels) {
    gui_rect r;
    if (!keyboard_key_rect(k, &r) && !keypad_key_rect(k, &r)) {
      fprintf(stderr, "  no key %s\n", k);
      CHECK(false);
      return;
    }
    tap_rect(r);
  }
}

void tap_widget(int id) {
  gui_rect r;
  if (!setup_widget_rect(id, &r)) {
    fprintf(stderr, "  no widget %d\n", id);
    CHECK(false);
    return;
  }
  tap_rect(r);
  os_advance(300);  // the dispatcher brings the next window
}

void boot_with(const fx_control &c) {
  fx_screen s;
  s.controls.push_back(c);
  write_screens({s});
  keep_compile_for_real_window();
  boot();
  os_advance(300);
  rt.services.setup_chinese_layout = 0;
}

void open_input() {
  touch(20, 20, 1);
  touch(-1, -1, 0);
  os_advance(300);
}

uint16_t W(int n) { return rt.memory.internal_words_w[n]; }
uint16_t word_of(char lo, char hi) { return (uint16_t)((uint8_t)lo | ((uint8_t)hi << 8)); }

}  // namespace

SIM_TEST(pinyin_table_search_and_gb2312_conversion) {
  struct row {
    const char *typed;
    const char *first_syllable_candidate;  // UTF-8 of a candidate expected among the first seven, or null
  };
  const row rows[] = {{"zhong", "\xE4\xB8\xAD"},  // 中
                      {"zh", "\xE6\x89\x8E"},     // 扎, the first of zha
                      {"b", "\xE5\x85\xAB"},      // 八, of ba
                      {"ian", nullptr},         {"u", nullptr}, {"zh0", nullptr}, {"", nullptr}};
  for (const row &r : rows) {
    int count = -1;
    const char *c = pinyin_search(r.typed, (int)strlen(r.typed), &count);
    bool ok = r.first_syllable_candidate ? c && count > 0 && (int)strlen(c) == 3 * count &&
                                               memmem(c, count < 7 ? 3 * count : 21, r.first_syllable_candidate, 3)
                                         : !c && count == 0;
    if (!ok) {
      fprintf(stderr, "  %s: %d candidates\n", r.typed, count);
      CHECK(false);
    }
  }
  uint8_t out[8];
  CHECK_EQ(pinyin_utf8_to_gb2312((const uint8_t *)"\xE4\xB8\xAD" "A", 4, out, sizeof out), 3);
  CHECK(out[0] == 0xD6 && out[1] == 0xD0 && out[2] == 'A' && out[3] == 0);
  CHECK_EQ(pinyin_unicode_to_gb2312(0x4E2D), 0xD6D0);
  CHECK_EQ(pinyin_unicode_to_gb2312(0x00E9), 0);  // not a character of the table
  // The table is sorted by code point: the binary search relies on it.
  for (int i = 1; i < gb2312_pair_count; ++i) CHECK(gb2312_pairs[i - 1][0] < gb2312_pairs[i][0]);
}

namespace {
bool inside(const gui_rect &in, const gui_rect &r) {
  return r.x0 >= in.x0 && r.y0 >= in.y0 && r.x1 <= in.x1 && r.y1 <= in.y1;
}
bool overlap(const gui_rect &a, const gui_rect &b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
// Every widget inside its window and none over another.
// A framed window's widgets lie in its client, under the title bar; the keypads' windows lie
// on the screen (some tables of the other windows are one for both orientations).
void check_layout(const char *what, gui_handle window, const std::vector<gui_handle> &widgets,
                  bool on_screen = false) {
  gui_rect w, screen = {0, 0, 0, 0};
  display_panel_size(&screen.x1, &screen.y1);
  --screen.x1;
  --screen.y1;
  gui_win_get_rect(window, &w);
  if (on_screen && !inside(screen, w)) {
    fprintf(stderr, "  %s (%s, %s): window %d,%d-%d,%d off the screen\n", what, sim_current_model()->name,
            load_orientation_portrait() ? "portrait" : "landscape", w.x0, w.y0, w.x1, w.y1);
    CHECK(false);
  }
  if (gui_handle client = gui_frame_get_client(window)) gui_win_get_rect(client, &w);
  std::vector<gui_rect> rects;
  for (gui_handle h : widgets) {
    if (!h) continue;
    gui_rect r;
    gui_win_get_rect(h, &r);
    if (!inside(w, r)) {
      fprintf(stderr, "  %s (%s, %s): %d,%d-%d,%d outside %d,%d-%d,%d\n", what, sim_current_model()->name,
              load_orientation_portrait() ? "portrait" : "landscape", r.x0, r.y0, r.x1, r.y1, w.x0, w.y0, w.x1, w.y1);
      CHECK(false);
    }
    for (const gui_rect &o : rects)
      if (overlap(o, r)) {
        fprintf(stderr, "  %s (%s, %s): %d,%d-%d,%d over %d,%d-%d,%d\n", what, sim_current_model()->name,
                load_orientation_portrait() ? "portrait" : "landscape", r.x0, r.y0, r.x1, r.y1, o.x0, o.y0, o.x1, o.y1);
        CHECK(false);
      }
    rects.push_back(r);
  }
}
}  // namespace

// The hexadecimal keypad and the ASCII keyboard carry their titles in a bar above their keys;
// the other keypads have no title bar.
SIM_TEST(the_titled_keyboards_show_their_titles) {
  boot_with(ascii_input(200, 5, DD_CODE_ASCII, 0));
  const sim_model *start = sim_current_model();
  rt.controls.keypad.target = 0;
  rt.controls.keypad.max = 5;
  const uint32_t bar = px(gui_color_to_index(0x8B4513)), white = px(gui_color_to_index(0xFFFFFF));
  for (const char *name : {"RMX_035", "RMX_043", "RMX_070"})
    for (int portrait = 0; portrait < 2; ++portrait) {
      sim_set_model(sim_model_by_name(name));
      rt.sys.system_parameter[SP_ORIENTATION] = (uint8_t)portrait;
      struct {
        const char *title;
        gui_handle window;
      } titled[2];
      keypad_hex_create();
      titled[0] = {"HEX KEYBORAD", rt.keypads.window};
      gui_exec();
      auto title_shown = [&](const char *want, gui_handle f) {
        gui_rect r;
        gui_win_get_rect(f, &r);
        int h = gui_frame_get_title_height(f);
        bool ok = strcmp(gui_frame_get_title(f), want) == 0 && h > 0 &&
                  count_pixels(r.x0, r.y0, r.x1, r.y0 + h - 1, bar) > 0 &&
                  count_pixels(r.x0, r.y0, r.x1, r.y0 + h - 1, white) > 40;
        if (!ok)
          fprintf(stderr, "  %s %s: title \"%s\" (height %d) not shown\n", name, portrait ? "portrait" : "landscape",
                  gui_frame_get_title(f), h);
        CHECK(ok);
      };
      title_shown(titled[0].title, titled[0].window);
      keypad_window_delete();
      keyboard_ascii_create();
      titled[1] = {"ASC KEYBORAD", rt.keyboards.ascii_window};
      gui_exec();
      title_shown(titled[1].title, titled[1].window);
      keyboard_windows_delete();
      for (auto create : {keypad_decimal_create, keypad_octal_create, keypad_binary_create}) {
        create();
        CHECK_EQ(gui_frame_get_client(rt.keypads.window), 0);
        keypad_window_delete();
      }
    }
  sim_set_model(start);
}

namespace {
bool kit_ascii_font(const gui_font *f) {
  return f == &gui_font_ascii16 || f == &gui_font_ascii24 || f == &gui_font_ascii33 || f == &gui_font_ascii40;
}
// The entry field types in one of the kit's ASCII fonts in either language; the limits line
// reads in the language on show, the kit's ASCII or a font of the hanzi file.
void check_fonts(const char *what, gui_handle entry, gui_handle limits, bool chinese) {
  const gui_font *e = gui_text_get_font(entry), *l = gui_text_get_font(limits);
  if (!kit_ascii_font(e) || !l || kit_ascii_font(l) == chinese) {
    fprintf(stderr, "  %s of model %s%s%s: not the fonts of its field and limits\n", what, sim_current_model()->name,
            load_orientation_portrait() ? " portrait" : "", chinese ? " chinese" : "");
    CHECK(false);
  }
}
}  // namespace

// Every widget in its window and apart from the others, and the fields and limits lines in
// their fonts, for every build, orientation and language.
SIM_TEST(every_layout_keeps_its_widgets_inside_and_apart) {
  boot_with(ascii_input(200, 5, DD_CODE_ASCII, 0));
  const sim_model *start = sim_current_model();
  rt.controls.keypad.target = 0;
  rt.controls.keypad.max = 5;
  for (const char *name : {"RMX_035", "RMX_043", "RMX_070"})
    for (int portrait = 0; portrait < 2; ++portrait)
      for (int chinese = 0; chinese < 2; ++chinese) {
        sim_set_model(sim_model_by_name(name));
        rt.sys.system_parameter[SP_ORIENTATION] = (uint8_t)portrait;
        rt.services.setup_chinese_layout = (uint8_t)chinese;
        void (*numeric[4])(void) = {keypad_decimal_create, keypad_hex_create, keypad_octal_create, keypad_binary_create};
        for (auto create : numeric) {
          create();
          std::vector<gui_handle> w(rt.keypads.keys, rt.keypads.keys + rt.keypads.key_count);
          w.push_back(rt.keypads.limits_line);
          w.push_back(rt.keypads.entry);
          check_layout("numeric keypad", rt.keypads.window, w, true);
          check_fonts("numeric keypad", rt.keypads.entry, rt.keypads.limits_line, chinese);
          keypad_window_delete();
        }
        keyboard_ascii_create();
        std::vector<gui_handle> a(rt.keyboards.ascii_keys, rt.keyboards.ascii_keys + ASCII_KEYS);
        a.push_back(rt.keyboards.ascii_limits);
        a.push_back(rt.keyboards.ascii_entry);
        check_layout("ASCII keyboard", rt.keyboards.ascii_window, a, true);
        check_fonts("ASCII keyboard", rt.keyboards.ascii_entry, rt.keyboards.ascii_limits, chinese);
        keyboard_windows_delete();
        keyboard_chinese_create();
        check_layout("Chinese keys", rt.keyboards.key_window,
                     std::vector<gui_handle>(rt.keyboards.cn_keys, rt.keyboards.cn_keys + CN_KEYS));
        check_layout("Chinese lines", rt.keyboards.text_frame, {rt.keyboards.pinyin_line, rt.keyboards.candidate_line});
        for (gui_handle t : {rt.keyboards.editor, rt.keyboards.pinyin_line, rt.keyboards.candidate_line})
          if (kit_ascii_font(gui_text_get_font(t))) {
            fprintf(stderr, "  %s%s: a line of the Chinese keyboard in an ASCII font\n", name, portrait ? " portrait" : "");
            CHECK(false);
          }
        keyboard_windows_delete();
        void (*setup[5])(void) = {setup_parameter_create, setup_password_create, setup_screen_save_create,
                                  setup_backlight_create, setup_time_create};
        for (auto create : setup) {
          create();
          check_layout("setup window", rt.setup.window,
                       std::vector<gui_handle>(rt.setup.widgets, rt.setup.widgets + rt.setup.widget_count));
          if (rt.setup.entry && !kit_ascii_font(gui_text_get_font(rt.setup.entry))) {
            fprintf(stderr, "  %s%s: setup window %d's field not in an ASCII font\n", name, portrait ? " portrait" : "",
                    rt.setup.kind);
            CHECK(false);
          }
          setup_window_close();
        }
      }
  sim_set_model(start);
  rt.sys.system_parameter[SP_ORIENTATION] = 0;
}

SIM_TEST(ascii_keyboard_modes_limits_and_byte_order) {
  boot_with(ascii_input(200, 5, DD_CODE_ASCII, 0));
  open_input();
  CHECK(rt.keyboards.ascii_window != 0);
  CHECK(strcmp(rt.keyboards.limits, "MINLEN:0    MAXLEN:5") == 0);
  {
    // A new keyboard's field is white, a typed one light green.
    os_advance(50);
    gui_rect e;
    CHECK(keyboard_key_rect("entry", &e));
    CHECK_EQ(fb(e.x0 + 3, e.y0 + 3), px(gui_color_to_index(0xFFFFFF)));
    keys({"A"});
    os_advance(50);
    CHECK_EQ(fb(e.x0 + 3, e.y0 + 3), px(gui_color_to_index(0x90EE90)));
    keys({"Clr"});
  }
  keys({"A", "B", "C", "D", "E", "F", "Enter"});
  CHECK(rt.keyboards.rejected == 1);
  CHECK(rt.keyboards.ascii_window != 0);
  CHECK_EQ(W(200), 0);
  os_advance(50);
  gui_rect e;
  CHECK(keyboard_key_rect("entry", &e));
  CHECK_EQ(fb(e.x0 + 3, e.y0 + 3), 0xF80000u);
  keys({"Back", "Enter"});
  CHECK_EQ(rt.keyboards.ascii_window, 0);
  CHECK_EQ(rt.tasks.keypad_open, 0);
  CHECK_EQ(W(200), word_of('A', 'B'));
  CHECK_EQ(W(201), word_of('C', 'D'));
  CHECK_EQ(W(202), word_of('E', 0));
  // ALT: lower case, symbols, and back to upper case.
  os_advance(300);
  open_input();
  gui_rect q, m;
  CHECK(keyboard_key_rect("Q", &q) && keyboard_key_rect("M", &m));
  keys({"ALT"});
  tap_rect(q);
  keys({"ALT"});
  tap_rect(q);
  tap_rect(m);
  keys({"ALT"});
  tap_rect(q);
  CHECK(strcmp(rt.keypads.text, "q1]Q") == 0);
  keys({"Esc"});
  CHECK_EQ(rt.keyboards.ascii_window, 0);
  CHECK_EQ(W(200), word_of('A', 'B'));
}

SIM_TEST(ascii_keyboard_exchanges_bytes_when_the_control_asks) {
  boot_with(ascii_input(200, 4, DD_CODE_ASCII, 1));
  open_input();
  keys({"A", "B", "C", "D", "Enter"});
  CHECK_EQ(rt.keyboards.ascii_window, 0);
  CHECK_EQ(W(200), word_of('B', 'A'));
  CHECK_EQ(W(201), word_of('D', 'C'));
}

SIM_TEST(pinyin_keyboard_enters_gb2312_and_pages_candidates) {
  boot_with(ascii_input(300, 6, DD_CODE_GB2312, 1));
  open_input();
  CHECK(rt.keyboards.key_window != 0);
  CHECK_EQ(rt.keyboards.input_mode, 1);
  keys({"c/E", "z", "h", "o", "n", "g"});
  CHECK_EQ(rt.keyboards.input_mode, 0);
  CHECK(strcmp(rt.keyboards.pinyin, "zhong") == 0);
  const char *line = gui_text_get_text(rt.keyboards.candidate_line);
  CHECK(strncmp(line, "1\xD6\xD0 ", 4) == 0);  // 中 first
  bool more = rt.keyboards.candidate_count > 7;
  if (more) {
    CHECK(strstr(line, "8>") != nullptr);
    keys({"8"});
    CHECK(strncmp(gui_text_get_text(rt.keyboards.candidate_line), "1< 2", 4) == 0);
    keys({"1"});
    CHECK(strncmp(gui_text_get_text(rt.keyboards.candidate_line), "1\xD6\xD0 ", 4) == 0);
  }
  keys({"1"});
  CHECK_EQ(rt.keyboards.pinyin_len, 0);
  // A first letter without syllables shows no candidates.
  keys({"i", "a", "n"});
  CHECK_EQ(rt.keyboards.candidate_count, 0);
  keys({"Back", "Back", "Back", "C/e", "a"});
  char text[16];
  gui_multiedit_get_text(rt.keyboards.editor, text, sizeof text);
  CHECK(strcmp(text, "\xD6\xD0" "a") == 0);
  keys({"Ent"});
  CHECK_EQ(rt.keyboards.key_window, 0);
  CHECK_EQ(rt.tasks.keypad_open, 0);
  // Stored as typed: the Chinese-input keyboard never exchanges bytes.
  CHECK_EQ(W(300), word_of('\xD6', '\xD0'));
  CHECK_EQ(W(301), word_of('a', 0));
}

SIM_TEST(chinese_keyboard_holds_long_text_to_the_keypad_buffer) {
  boot_with(ascii_input(300, 200, DD_CODE_GB2312, 0));
  open_input();
  for (int i = 0; i < 90; ++i) keyboard_chinese_key(12);  // q, plain input
  keyboard_chinese_key(31);                               // Ent
  CHECK_EQ(rt.keyboards.key_window, 0);
  CHECK_EQ(rt.keypads.text_len, KEYPAD_TEXT_MAX);
  CHECK_EQ(W(300 + KEYPAD_TEXT_MAX / 2 - 1), word_of('q', 'q'));
  CHECK_EQ(W(300 + KEYPAD_TEXT_MAX / 2), 0);  // zero-padded after the 64 bytes
}

SIM_TEST(time_setting_applies_seven_fields_and_returns_by_its_origin) {
  boot_with(function_switch(5));
  rt.screens.window_request[2] = 1;  // the Parameter Setting menu
  os_advance(300);
  CHECK_EQ(rt.setup.kind, SETUP_PARAMETER);
  tap_widget(2349);
  CHECK_EQ(rt.setup.kind, SETUP_TIME);
  // field buttons: year, month, day, hour, minute, second, day of the week
  const struct {
    int id;
    const char *refused, *value;
  } fields[] = {{2348, "1999", "2030"}, {2349, "13", "0"}, {2350, "32", "31"}, {2351, "24", "23"},
                {2352, "60", "59"},     {2353, "60", "7"}, {2354, "60", "5"}};
  for (const auto &f : fields) {
    tap_widget(f.id);
    CHECK(rt.keypads.window != 0);
    for (const char *p = f.refused; *p; ++p) keys({std::string(1, *p).c_str()});
    keys({"Ent"});
    CHECK(rt.keypads.rejected == 1);
    keys({"Clr"});
    for (const char *p = f.value; *p; ++p) keys({std::string(1, *p).c_str()});
    keys({"Ent"});
    os_advance(300);
    CHECK_EQ(rt.setup.kind, SETUP_TIME);
  }
  CHECK(strcmp(gui_button_get_text(rt.setup.widgets[1]), "2030") == 0);
  tap_widget(2355);  // APPLY
  const panel_clock_t &c = rt.tasks.panel_clock;
  CHECK(c.year == 2030 && c.month == 0 && c.day == 31 && c.hour == 23 && c.minute == 59 && c.second == 7 &&
        c.weekday == 5);
  CHECK_EQ(rt.setup.kind, SETUP_PARAMETER);  // opened from the menu: back to it
  tap_widget(2351);
  CHECK_EQ(rt.setup.kind, SETUP_NONE);
  // The set clock keeps running from there.
  os_advance(2000);
  CHECK_EQ(rt.tasks.panel_clock.year, 2030);
  // Opened by its function switch: APPLY ends with a redraw, not the menu.
  touch(420, 220, 1);
  touch(-1, -1, 0);
  os_advance(300);
  CHECK_EQ(rt.setup.kind, SETUP_TIME);
  CHECK_EQ(rt.sys.system_parameter[SETUP_ORIGIN], 1);
  tap_widget(2355);  // APPLY
  CHECK_EQ(rt.setup.kind, SETUP_NONE);
  CHECK_EQ(rt.screens.window_request[2], 0);
}

SIM_TEST(password_setting_cancel_keeps_and_apply_changes_the_passwords) {
  boot_with(fx_control{KIND_SWITCH, 400, 200, 10, 10, {kBack}});
  put_le32(rt.sys.system_parameter + SP_PASSWORDS + 8, 111);
  for (int apply = 0; apply < 2; ++apply) {
    rt.screens.window_request[2] = 1;
    os_advance(300);
    tap_widget(2348);  // Password
    CHECK_EQ(rt.setup.kind, SETUP_PASSWORD);
    tap_widget(2350);  // level 3
    CHECK(rt.keypads.window != 0);
    keys({"4", "7", "1", "1", "Ent"});
    os_advance(300);
    CHECK_EQ(rt.setup.kind, SETUP_PASSWORD);
    CHECK_EQ(rt.setup.setup_edit_values[2], 4711);
    gui_rect r;
    CHECK(setup_widget_rect(2350, &r));
    tap_widget(apply ? 2356 : 2357);
    CHECK_EQ(rt.setup.kind, SETUP_PARAMETER);
    tap_widget(2351);
    CHECK_EQ((int32_t)le32(rt.sys.system_parameter + SP_PASSWORDS + 8), apply ? 4711 : 111);
  }
  // The new password logs in at level 3.
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  keyentry_login_open();
  os_advance(300);
  keys({"4", "7", "1", "1", "Ent"});
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 3);
}

namespace {

// The setup window's widgets of identifiers from..to that are shown.
int shown(int from, int to) {
  int n = 0;
  for (int i = 0; i < rt.setup.widget_count; ++i) {
    gui_handle h = rt.setup.widgets[i];
    const int id = gui_win_is_valid(h) ? gui_win_get_id(h) : -1;
    if (id >= from && id <= to && gui_win_is_visible(h)) ++n;
  }
  return n;
}

int32_t password(int level) { return (int32_t)le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * (level - 1)); }

}  // namespace

SIM_TEST(password_setting_with_com1_protocol_18_offers_the_levels_up_to_the_current_one) {
  boot_with(fx_control{KIND_SWITCH, 400, 200, 10, 10, {kBack}});
  rt.sys.com_config[0][COM_PROTOCOL] = 18;
  struct row {
    int level, offered;
  } rows[] = {{3, 3}, {8, 8}, {1, 1}};
  for (const row &r : rows) {
    for (int k = 1; k <= 8; ++k) put_le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * (k - 1), (uint32_t)(11 * k));
    rt.sys.system_parameter[SP_USER_LEVEL] = (uint8_t)r.level;
    rt.screens.window_request[2] = 1;
    os_advance(300);
    tap_widget(2348);  // Password
    CHECK_EQ(rt.setup.kind, SETUP_PASSWORD);
    CHECK_EQ(shown(2348, 2355), r.offered);  // level buttons
    CHECK_EQ(shown(352, 359), r.offered);    // their labels
    CHECK_EQ(fb(470, 100), px(0x07FF));      // the cyan theme of protocol 18
    tap_widget(2348 + r.offered - 1);        // the highest level offered
    keys({"9", "9", "Ent"});
    os_advance(300);
    CHECK_EQ(rt.setup.setup_edit_values[r.offered - 1], 99);
    for (int k = r.offered; k < 8; ++k) rt.setup.setup_edit_values[k] = 12345;  // hidden levels
    tap_widget(2356);  // APPLY
    CHECK_EQ(rt.setup.kind, SETUP_PARAMETER);
    tap_widget(2351);
    for (int k = 1; k <= 8; ++k) CHECK_EQ(password(k), k == r.offered ? 99 : 11 * k);
  }
}

SIM_TEST(backlight_cancel_restores_and_apply_keeps_the_slider_value) {
  boot_with(function_switch(15));
  for (int apply = 0; apply < 2; ++apply) {
    rt.sys.system_parameter[SP_BACKLIGHT] = 80;
    touch(420, 220, 1);
    touch(-1, -1, 0);
    os_advance(300);
    CHECK_EQ(rt.setup.kind, SETUP_BACKLIGHT);
    gui_rect s;
    CHECK(setup_widget_rect(304, &s));
    int x = s.x0 + 4 + (s.x1 - s.x0 - 8) * 20 / 100;
    touch(x, (s.y0 + s.y1) / 2, 1);
    touch(-1, -1, 0);
    CHECK_EQ(rt.sys.system_parameter[SP_BACKLIGHT], 20);
    CHECK(strcmp(gui_text_get_text(rt.setup.entry), "20") == 0);
    tap_widget(apply ? 2358 : 2359);
    CHECK_EQ(rt.setup.kind, SETUP_NONE);
    CHECK_EQ(rt.sys.system_parameter[SP_BACKLIGHT], apply ? 20 : 80);
  }
}

// Parameter Setting opened by its function switch, in every build: Password, Time and Screen
// Save each open their own window, on the screen, and Exit closes it with no window left.
SIM_TEST(parameter_setting_opens_each_window_and_exit_closes_it) {
  const struct {
    int id, kind;
  } buttons[] = {{2348, SETUP_PASSWORD}, {2349, SETUP_TIME}, {2350, SETUP_SCREEN_SAVE}, {2351, SETUP_NONE}};
  for (const char *model : {"RMX_035", "RMX_043", "RMX_070"})
    for (const auto &b : buttons) {
      rt_reset();
      os_set_virtual_time(1);
      sim_set_model(sim_model_by_name(model));
      fx_screen s;
      display_panel_size(&s.w, &s.h);
      fx_control menu = function_switch(1);
      menu.x = 0;
      menu.y = s.h - 40;
      s.controls.push_back(menu);
      write_screens({s});
      boot();
      os_advance(300);
      rt.services.setup_chinese_layout = 0;
      touch(20, s.h - 20, 1);
      touch(-1, -1, 0);
      os_advance(300);
      CHECK_EQ(rt.setup.kind, SETUP_PARAMETER);
      tap_widget(b.id);
      os_advance(300);
      gui_rect w = {0, 0, 0, 0};
      if (rt.setup.window) gui_win_get_rect(rt.setup.window, &w);
      const bool placed = b.kind == SETUP_NONE ? rt.setup.window == 0
                                               : w.x0 >= 0 && w.y0 >= 0 && w.x1 < s.w && w.y1 < s.h;
      if (rt.setup.kind != b.kind || !placed) {
        fprintf(stderr, "  %s, button %d: window %d at %d,%d..%d,%d\n", model, b.id, rt.setup.kind, w.x0, w.y0, w.x1, w.y1);
        CHECK(false);
      }
    }
}

SIM_TEST(screen_save_from_its_function_switch_applies_and_ends_with_a_redraw) {
  boot_with(function_switch(3));
  rt.sys.system_parameter[SP_SCREENSAVER_TIME] = 10;
  touch(420, 220, 1);
  touch(-1, -1, 0);
  os_advance(300);
  CHECK_EQ(rt.setup.kind, SETUP_SCREEN_SAVE);
  CHECK_EQ(gui_slider_get_value(rt.setup.slider), 10);
  gui_rect s;
  CHECK(setup_widget_rect(304, &s));
  touch(s.x1, (s.y0 + s.y1) / 2, 1);  // the far end: the slider stops at 60
  touch(-1, -1, 0);
  CHECK(strcmp(gui_text_get_text(rt.setup.entry), "60") == 0);
  tap_widget(2356);  // APPLY
  CHECK_EQ(rt.setup.kind, SETUP_NONE);
  CHECK_EQ(rt.sys.system_parameter[SP_SCREENSAVER_TIME], 60);
  CHECK_EQ(rt.screens.window_request[2], 0);  // no menu
}

namespace {
// A controller whose readings are a known linear map of the screen: x = (raw - 100) / 2,
// y = (raw - 50) / 4.
void synthetic_raw(int x, int y, uint16_t *rx, uint16_t *ry) {
  *rx = (uint16_t)(2 * x + 100);
  *ry = (uint16_t)(4 * y + 50);
}
void dead_raw(int, int, uint16_t *rx, uint16_t *ry) { *rx = *ry = 0; }

void calibrate_by_touches(int first_dx) {
  rt.screens.window_request[WR_CALIBRATION] = 1;
  os_advance(300);
  CHECK(rt.calib_window.window != 0);
  CHECK(rt.calib_window.running == 1);
  for (int i = 0; i < 5; ++i) {
    int x = rt.calib.cal_cross[i][0], y = rt.calib.cal_cross[i][1];
    if (i == 0 && first_dx) {
      touch(x - first_dx - 1, y, 1);  // just outside the box: ignored
      touch(-1, -1, 0);
      CHECK_EQ(rt.calib_window.step, 0);
    }
    touch(i == 0 && first_dx ? x - first_dx : x, y, 1);
    touch(-1, -1, 0);
    CHECK_EQ(rt.calib_window.step, i + 1);
  }
  CHECK(rt.calib_window.running == 0);
  os_advance(500);  // the result shows for 1.2 s (600 ticks)
  CHECK(rt.calib_window.window != 0);
  os_advance(300);
  CHECK_EQ(rt.calib_window.window, 0);
}
}  // namespace

SIM_TEST(calibration_recovers_known_coefficients_and_a_failed_solve_keeps_the_old) {
  boot_with(fx_control{KIND_SWITCH, 400, 200, 10, 10, {kBack}});
  calib_set_raw_source(synthetic_raw);
  calibrate_by_touches(0);
  calib_set_raw_source(nullptr);
  CHECK_EQ(rt.calib_window.result, 0);
  const int32_t *k = rt.calib.cal_coef;
  const int32_t expected[7] = {-50 * 65536, 32768, 0, (int32_t)(-12.5 * 65536), 0, 16384, 65536};
  // The sums are single precision, as the panel forms them: a few units of 65536 off.
  for (int i = 0; i < 7; ++i)
    if (abs(k[i] - expected[i]) > 2 + abs(expected[i]) / 100000) {
      fprintf(stderr, "  k%d = %d, expected %d\n", i, k[i], expected[i]);
      CHECK(false);
    }
  int32_t before[7];
  memcpy(before, rt.calib.cal_coef, sizeof before);
  calib_set_raw_source(dead_raw);
  calibrate_by_touches(40);
  calib_set_raw_source(nullptr);
  CHECK_EQ(rt.calib_window.result, 1);
  CHECK(memcmp(before, rt.calib.cal_coef, sizeof before) == 0);
  // Readings equal to the screen points: the identity.
  static const int32_t pts[5][2] = {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}};
  for (int j = 0; j < 5; ++j) {
    rt.calib_window.samples[j][0] = rt.calib_window.samples[j][2] = pts[j][0];
    rt.calib_window.samples[j][1] = rt.calib_window.samples[j][3] = pts[j][1];
  }
  CHECK_EQ(calib_solve(), 0);
  const int32_t identity[7] = {0, 65536, 0, 0, 0, 65536, 65536};
  for (int i = 0; i < 7; ++i)
    if (abs(rt.calib.cal_coef[i] - identity[i]) > 4) {  // single-precision rounding
      fprintf(stderr, "  identity k%d = %d\n", i, rt.calib.cal_coef[i]);
      CHECK(false);
    }
}

// A panel never calibrated maps touches with its size's and orientation's defaults, the
// divisor k6 included, and shows its crosses at that size's places; what it stores reads back
// as it was, each orientation's own, and a stored calibration wins.
SIM_TEST(an_uncalibrated_panel_takes_its_sizes_defaults_and_keeps_what_it_stores) {
  boot_with(fx_control{KIND_SWITCH, 400, 200, 10, 10, {kBack}});
  const struct {
    const char *model;
    int portrait;
    int32_t coef[7];
    int32_t cross[5][2];
  } rows[] = {
      {"RMX_035", 0, {-11029, -125, 21201548, -177, 8869, -735855, 65536}, {{40, 40}, {280, 40}, {140, 100}, {40, 200}, {280, 200}}},
      {"RMX_035", 1, {6, 17901, -1976444, 22712, 522, -1584709, 65536}, {{40, 40}, {200, 40}, {100, 140}, {40, 280}, {200, 280}}},
      {"RMX_043", 0, {-16283, -174, 32588472, -1, 10437, -1568170, 65536}, {{40, 40}, {440, 40}, {220, 116}, {40, 232}, {440, 232}}},
      {"RMX_043", 1, {-27, -10202, 18950850, -16841, 88, 31531174, 65536}, {{40, 40}, {232, 40}, {116, 220}, {40, 440}, {232, 440}}},
      {"RMX_070", 0, {-26900, 250, 53715276, 110, 17475, -2515459, 65536}, {{80, 80}, {720, 80}, {360, 200}, {80, 400}, {720, 400}}},
      {"RMX_070", 1, {-16, -17827, 32771670, -27420, -117, 53015336, 65536}, {{80, 80}, {400, 80}, {200, 360}, {80, 720}, {400, 720}}},
  };
  const sim_model *start = sim_current_model();
  for (const auto &r : rows) {
    sim_set_model(sim_model_by_name(r.model));
    rt.sys.system_parameter[SP_ORIENTATION] = (uint8_t)r.portrait;
    memset(rt.calib.system_page + 1100, 0, 100);
    for (int i = 0; i < 7; ++i) rt.calib.cal_coef[i] = 7 + i;
    memset(rt.calib.cal_cross, 0, sizeof rt.calib.cal_cross);
    load_touch_calibration();
    if (memcmp(rt.calib.cal_coef, r.coef, sizeof r.coef) != 0 || memcmp(rt.calib.cal_cross, r.cross, sizeof r.cross) != 0) {
      fprintf(stderr, "  %s%s: not its defaults\n", r.model, r.portrait ? " portrait" : "");
      CHECK(false);
    }
  }
  // Stored with its mark, each orientation's mapping reads back whole, the other's untouched.
  sim_set_model(start);
  memset(rt.calib.system_page + 1100, 0, 100);
  for (int portrait = 0; portrait < 2; ++portrait) {
    rt.sys.system_parameter[SP_ORIENTATION] = (uint8_t)portrait;
    for (int i = 0; i < 7; ++i) rt.calib.cal_coef[i] = 1000 * (i + 1) + 100 * portrait;
    load_save_touch_calibration();
  }
  for (int portrait : {0, 1, 0}) {
    rt.sys.system_parameter[SP_ORIENTATION] = (uint8_t)portrait;
    for (int i = 0; i < 7; ++i) rt.calib.cal_coef[i] = 0;
    load_touch_calibration();
    for (int i = 0; i < 7; ++i) CHECK_EQ(rt.calib.cal_coef[i], 1000 * (i + 1) + 100 * portrait);
  }
  rt.sys.system_parameter[SP_ORIENTATION] = 0;
}

namespace {
bool on_screen(int x, int y) {
  int w = 0, h = 0;
  display_panel_size(&w, &h);
  return x >= 0 && y >= 0 && x < w && y < h;
}
}  // namespace

// Each cross takes a touch inside its box up to the box's edges, on every side, and none just
// past an edge: the five touches, each on another corner, still calibrate.
SIM_TEST(a_calibration_cross_takes_its_box_up_to_each_edge_and_nothing_past_it) {
  for (const char *model : {"RMX_035", "RMX_043", "RMX_070"}) {
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name(model));
    fx_screen s;
    display_panel_size(&s.w, &s.h);
    fx_control c{KIND_SWITCH, 0, 0, 10, 10, {kBack}};
    s.controls.push_back(c);
    write_screens({s});
    boot();
    os_advance(300);
    calib_set_raw_source(synthetic_raw);
    rt.screens.window_request[WR_CALIBRATION] = 1;
    os_advance(300);
    CHECK(rt.calib_window.window != 0);
    for (int i = 0; i < 5; ++i) {
      gui_rect b;
      CHECK(calib_point_box(i, &b));
      const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
      const int outside[4][2] = {{b.x0 - 1, cy}, {b.x1 + 1, cy}, {cx, b.y0 - 1}, {cx, b.y1 + 1}};
      for (const auto &o : outside) {
        if (!on_screen(o[0], o[1])) continue;
        touch(o[0], o[1], 1);
        touch(-1, -1, 0);
        if (rt.calib_window.step != i) {
          fprintf(stderr, "  %s cross %d: a touch at %d,%d, past its box, was taken\n", model, i, o[0], o[1]);
          CHECK(false);
          rt.calib_window.step = i;
        }
      }
      // A corner on the screen, another for each cross (the boxes of the corner crosses
      // reach past the screen's edge).
      const int corners[4][2] = {{b.x0, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}, {b.x1, b.y0}};
      int on[2] = {cx, cy};
      for (int k = 0; k < 4; ++k) {
        const int *p = corners[(i + k) % 4];
        if (on_screen(p[0], p[1])) {
          on[0] = p[0];
          on[1] = p[1];
          break;
        }
      }
      touch(on[0], on[1], 1);
      touch(-1, -1, 0);
      if (rt.calib_window.step != i + 1) {
        fprintf(stderr, "  %s cross %d: a touch at %d,%d on its box's edge was not taken\n", model, i, on[0], on[1]);
        CHECK(false);
      }
    }
    calib_set_raw_source(nullptr);
    CHECK_EQ(rt.calib_window.result, 0);
  }
}

SIM_TEST(language_function_ignores_an_index_past_the_project_languages) {
  const struct {
    int index, languages, expected;
  } rows[] = {{0xFFFF, 2, 0}, {2, 2, 0}, {1, 2, 1}};
  for (const auto &r : rows) {
    fx_control c = function_switch(13);
    add(c.bytes, i16(CTL_SWITCH_FUNCTION_SUB, r.index));
    boot_with(c);
    rt.sys.nTotalLan = (uint16_t)r.languages;
    rt.sys.nCurLan = 0;
    touch(420, 220, 1);
    touch(-1, -1, 0);
    os_advance(100);
    CHECK_EQ(rt.sys.nCurLan, r.expected);
  }
}

namespace {
int holder_rounds, deleter_done;
// Stands in for the sampling task: holds the kit lock across a wait, then lets go.
void lock_holder(void *) {
  for (;;) {
    gui_lock();
    os_time_dly(150);
    gui_unlock();
    ++holder_rounds;
    os_time_dly(10000);
  }
}
// A keypad opening in another task stops the sampling task meanwhile.
void deleter(void *) {
  os_time_dly(20);
  keypad_delete_task(4);
  deleter_done = 1;
  for (;;) os_time_dly(10000);
}
}  // namespace

SIM_TEST(a_keypad_opening_stops_a_task_holding_the_kit_lock_only_after_it_lets_go) {
  boot_with(ascii_input(200, 5, DD_CODE_ASCII, 0));
  uint8_t prio = (uint8_t)startup_task_priority(4), other = (uint8_t)startup_task_priority(21);  // 21 runs without a project only
  os_task_del(prio);
  holder_rounds = deleter_done = 0;
  rt.tasks.keypad_open = 1;
  CHECK(os_task_create(lock_holder, nullptr, prio, 2048, 0) == 0);
  CHECK(os_task_create(deleter, nullptr, other, 2048, 0) == 0);
  os_advance(40);
  CHECK_EQ(deleter_done, 1);
  CHECK_EQ(gui_lock_owner(), (int)prio);
  CHECK(os_task_exists(prio));   // holding the lock: not stopped yet
  os_advance(400);
  CHECK_EQ(holder_rounds, 1);    // it let go...
  CHECK(!os_task_exists(prio));  // ...and was stopped then
  CHECK(gui_lock_owner() != (int)prio);
  os_task_del(other);
  rt.tasks.keypad_open = 0;
  startup_create_task(4);
}

namespace {

// An alternate bit switch on LB<bit> at (x, y), 40x30.
fx_control bit_switch(int x, int y, uint32_t bit) {
  fx_control c = {KIND_SWITCH, x, y, 40, 30, {0x07E0, 0xF800}};
  add(c.bytes, i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_BIT));
  add(c.bytes, i32(CTL_SWITCH_BIT_OPERATION, 3));
  bytes_t a = {{CTL_SWITCH_BIT_ADDR + CADDR_CONNECTION, 0}, {CTL_SWITCH_BIT_ADDR + CADDR_DEVICE, 'B'},
               {CTL_SWITCH_BIT_ADDR + CADDR_WORDS, 1}};
  add(a, i32(CTL_SWITCH_BIT_ADDR + CADDR_NUMBER, bit));
  add(c.bytes, a);
  return c;
}

fx_control switch_at(int x, int y, int code) {
  fx_control c = function_switch(code);
  c.x = x;
  c.y = y;
  return c;
}

void tap_at(int x, int y) {
  touch(x, y, 1);
  touch(-1, -1, 0);
  os_advance(300);
}

void type_digits(const char *digits) {
  for (const char *p = digits; *p; ++p) keys({std::string(1, *p).c_str()});
}
}  // namespace

SIM_TEST(calibration_by_its_switch_gives_the_screen_its_touches_back) {
  fx_screen s;
  s.controls.push_back(switch_at(400, 200, 4));  // touch calibration
  s.controls.push_back(bit_switch(10, 10, 7));
  write_screens({s});
  boot();
  os_advance(300);
  tap_at(420, 220);
  CHECK(rt.calib_window.window != 0);
  for (int i = 0; i < 5; ++i) tap_at(rt.calib.cal_cross[i][0], rt.calib.cal_cross[i][1]);
  CHECK_EQ(rt.calib_window.step, 5);
  os_advance(1000);  // the result shows for 1.2 s, then the screen comes back
  CHECK_EQ(rt.calib_window.window, 0);
  tap_at(20, 20);
  CHECK_EQ(rt.memory.internal_bits[7], 1);
  tap_at(20, 20);
  CHECK_EQ(rt.memory.internal_bits[7], 0);
}

SIM_TEST(time_setting_refuses_a_day_past_its_month) {
  boot_with(function_switch(5));
  touch(420, 220, 1);
  touch(-1, -1, 0);
  os_advance(300);
  CHECK_EQ(rt.setup.kind, SETUP_TIME);
  const panel_clock_t before = rt.tasks.panel_clock;
  const struct {
    int id;
    const char *value;
  } fields[] = {{2348, "2027"}, {2349, "2"}, {2350, "31"}};
  for (const auto &f : fields) {
    tap_widget(f.id);
    type_digits(f.value);
    keys({"Ent"});
    os_advance(300);
  }
  tap_widget(2355);  // APPLY: there is no 31 February
  CHECK_EQ(rt.setup.kind, SETUP_TIME);
  CHECK(rt.tasks.panel_clock.year == before.year && rt.tasks.panel_clock.month == before.month &&
        rt.tasks.panel_clock.day == before.day);
  tap_widget(2350);
  type_digits("28");
  keys({"Ent"});
  os_advance(300);
  tap_widget(2355);
  CHECK_EQ(rt.setup.kind, SETUP_NONE);
  CHECK(rt.tasks.panel_clock.year == 2027 && rt.tasks.panel_clock.month == 2 && rt.tasks.panel_clock.day == 28);
  // 2028 is a leap year: its 29 February is a day.
  touch(420, 220, 1);
  touch(-1, -1, 0);
  os_advance(300);
  tap_widget(2348);
  type_digits("2028");
  keys({"Ent"});
  os_advance(300);
  tap_widget(2350);
  type_digits("29");
  keys({"Ent"});
  os_advance(300);
  tap_widget(2355);
  CHECK_EQ(rt.setup.kind, SETUP_NONE);
  CHECK(rt.tasks.panel_clock.year == 2028 && rt.tasks.panel_clock.day == 29);
}

namespace {
// The whole text of a label fits its rectangle, in the font it is drawn with.
// A label's text is as wide as its own font draws it; the font is the one given.
bool label_fits(int id, int pixels, bool hanzi) {
  gui_rect r;
  if (!setup_widget_rect(id, &r)) return false;
  gui_handle h = 0;
  for (int i = 0; i < rt.setup.widget_count; ++i)
    if (gui_win_get_id(rt.setup.widgets[i]) == id) h = rt.setup.widgets[i];
  if (gui_text_get_font(h) != display_window_font(pixels, hanzi)) {
    fprintf(stderr, "  label %d: not in the %d-pixel font\n", id, pixels);
    return false;
  }
  gui_lock_guard g;
  const gui_font *old = gui_get_font();
  gui_set_font(gui_text_get_font(h));
  int need = gui_get_string_width(gui_text_get_text(h));
  gui_set_font(old);
  if (r.x1 - r.x0 + 1 < need) fprintf(stderr, "  label %d: %d wide for %d\n", id, r.x1 - r.x0 + 1, need);
  return r.x1 - r.x0 + 1 >= need && r.x0 >= 0;
}
// How wide the title's letters run in the title bar.
int title_ink_width() {
  gui_rect w;
  gui_win_get_rect(rt.setup.window, &w);
  uint32_t bar = fb(w.x1 - 30, w.y0 + 2);
  int first = -1, last = -1;
  for (int x = w.x0; x < w.x0 + 250 && x < w.x1 - 30; ++x)
    for (int y = w.y0; y < w.y0 + 18; ++y)
      if (fb(x, y) != bar) {
        if (first < 0) first = x;
        last = x;
      }
  return first < 0 ? 0 : last - first + 1;
}
}  // namespace

SIM_TEST(time_and_backlight_labels_show_their_whole_text_in_every_build) {
  const struct {
    const char *model;
    bool portrait;
    int pixels;
  } rows[] = {{"RMX_035", false, 16}, {"RMX_043", false, 16}, {"RMX_043", true, 16},
              {"RMX_070", false, 24}, {"RMX_070", true, 24}};
  for (const auto &r : rows)
    for (int chinese = 0; chinese < 2; ++chinese) {
      rt_reset();
      os_set_virtual_time(1);
      sim_set_model(sim_model_by_name(r.model));
      fx_screen s;
      s.controls.push_back(switch_at(10, 10, 5));
      s.controls.push_back(switch_at(100, 10, 15));
      studio_project p;
      p.portrait = r.portrait;
      write_screens({s}, 0, p);
      boot();
      os_advance(300);
      rt.services.setup_chinese_layout = (uint8_t)chinese;
      tap_at(30, 30);
      CHECK_EQ(rt.setup.kind, SETUP_TIME);
      for (int id = 352; id <= 354; ++id)
        if (!label_fits(id, r.pixels, chinese != 0)) {
          fprintf(stderr, "  %s%s %s: time label %d cut\n", r.model, r.portrait ? " portrait" : "",
                  chinese ? "zh" : "en", id);
          CHECK(false);
        }
      // The fields stay inside the window, right of their row labels.
      gui_rect win, date, field;
      gui_win_get_rect(rt.setup.window, &win);
      CHECK(setup_widget_rect(352, &date));
      for (int id = 2348; id <= 2354; ++id) {
        CHECK(setup_widget_rect(id, &field));
        CHECK(field.x1 <= win.x1);
        if (id <= 2350) CHECK(field.x0 > date.x1);
      }
      tap_widget(2356);  // CANCEL
      tap_at(120, 30);
      CHECK_EQ(rt.setup.kind, SETUP_BACKLIGHT);
      if (!label_fits(352, 16, chinese != 0)) {
        fprintf(stderr, "  %s: backlight label cut\n", r.model);
        CHECK(false);
      }
      // "Backlight  Setting" in the 18-pixel font, 9 pixels a letter: wider than 18 letters of 8.
      os_advance(100);
      if (title_ink_width() <= 18 * 8) {
        fprintf(stderr, "  %s: backlight title %d wide\n", r.model, title_ink_width());
        CHECK(false);
      }
      tap_widget(2359);
    }
}

// The time window in every build, in Chinese and in English: the fields of a row stand apart,
// each wide enough for its value, under a label as wide as the field that shows its whole
// name; "Time:" ends before the time row's fields, the day of the week's label before its
// field; and the fields, APPLY and CANCEL stand where they stand in the other language, but
// for the day of the week's field in the narrow 7-inch portrait window, which moves right to
// leave its English label "Day of the Week" whole.
SIM_TEST(time_window_keeps_its_fields_in_place_in_either_language) {
  const struct {
    const char *model;
    bool portrait;
    int pixels;
    bool week_moves;
  } rows[] = {{"RMX_035", false, 16, false}, {"RMX_043", false, 16, false}, {"RMX_043", true, 16, false},
              {"RMX_070", false, 24, false}, {"RMX_070", true, 24, true}};
  for (const auto &r : rows) {
    std::vector<gui_rect> placed[2];
    for (int chinese = 0; chinese < 2; ++chinese) {
      rt_reset();
      os_set_virtual_time(1);
      sim_set_model(sim_model_by_name(r.model));
      fx_screen s;
      s.controls.push_back(switch_at(10, 10, 5));
      studio_project p;
      p.portrait = r.portrait;
      write_screens({s}, 0, p);
      boot();
      os_advance(300);
      rt.services.setup_chinese_layout = (uint8_t)chinese;
      tap_at(30, 30);
      CHECK_EQ(rt.setup.kind, SETUP_TIME);
      const char *where = chinese ? "zh" : "en";
      gui_rect f[7], lab;
      for (int i = 0; i < 7; ++i) CHECK(setup_widget_rect(2348 + i, &f[i]));
      const gui_font *digits = display_window_font(r.pixels, false);
      for (int i = 0; i < 7; ++i) {
        if (i < 6 && i % 3 < 2 && f[i].x1 >= f[i + 1].x0) {
          fprintf(stderr, "  %s %s: fields %d and %d meet\n", r.model, where, i, i + 1);
          CHECK(false);
        }
        int need = 0;
        {
          gui_lock_guard g;
          const gui_font *old = gui_get_font();
          gui_set_font(digits);
          need = gui_get_string_width(i == 0 ? "2026" : "59");
          gui_set_font(old);
        }
        if (f[i].x1 - f[i].x0 + 1 < need) {
          fprintf(stderr, "  %s %s: field %d %d wide for %d\n", r.model, where, i, f[i].x1 - f[i].x0 + 1, need);
          CHECK(false);
        }
        if (i == 6) continue;
        CHECK(setup_widget_rect(360 + i, &lab));
        if (lab.x0 != f[i].x0 || lab.x1 != f[i].x1 || lab.y1 >= f[i].y0 || !label_fits(360 + i, r.pixels, chinese)) {
          fprintf(stderr, "  %s %s: the label over field %d\n", r.model, where, i);
          CHECK(false);
        }
      }
      CHECK(setup_widget_rect(353, &lab));
      CHECK(lab.x1 < f[3].x0);
      CHECK(setup_widget_rect(354, &lab));
      CHECK(lab.x1 < f[6].x0);
      for (int id : {2348, 2349, 2350, 2351, 2352, 2353, 2354, 2355, 2356}) {
        gui_rect w;
        CHECK(setup_widget_rect(id, &w));
        placed[chinese].push_back(w);
      }
      tap_widget(2356);  // CANCEL
    }
    for (size_t k = 0; k < placed[0].size() && k < placed[1].size(); ++k) {
      const gui_rect &a = placed[0][k], &b = placed[1][k];
      if (k == 6 && r.week_moves) {
        CHECK(a.x0 > b.x0);
        continue;
      }
      if (a.x0 != b.x0 || a.y0 != b.y0 || a.x1 != b.x1 || a.y1 != b.y1) {
        fprintf(stderr, "  %s%s: widget %d at %d,%d in English, %d,%d in Chinese\n", r.model,
                r.portrait ? " portrait" : "", (int)(2348 + k), a.x0, a.y0, b.x0, b.y0);
        CHECK(false);
      }
    }
  }
}

// The setup windows and the keypad the Password Setting window opens stay whole over an
// alarm display that draws itself again when the screen comes back behind them.
SIM_TEST(an_alarm_display_never_paints_over_the_windows_above_it) {
  const uint16_t kAlarmFace = 0x07E0;
  fx_screen s;
  fx_control alarm = {KIND_ALARM, 0, 0, 480, 200, {kAlarmFace}};
  add(alarm.bytes, i32(CTL_ALARM_X, 0));
  add(alarm.bytes, i32(CTL_ALARM_ROWS_TOP, 20));
  add(alarm.bytes, i32(CTL_ALARM_WIDTH, 480));
  add(alarm.bytes, i32(CTL_ALARM_ROWS_HEIGHT, 180));
  add(alarm.bytes, i32(CTL_ALARM_ROW_COUNT, 4));
  add(alarm.bytes, i32(CTL_ALARM_FONT_SIZE, 16));
  s.controls.push_back(alarm);
  s.controls.push_back(switch_at(400, 220, 1));  // Parameter Setting
  studio_project p;
  p.alarms.bits.count = 1;
  write_screens({s}, 0, p);
  boot();
  os_advance(300);
  rt.services.setup_chinese_layout = 0;
  CHECK(count_pixels(10, 10, 470, 190, px(kAlarmFace)) > 0);
  tap_at(420, 240);
  CHECK_EQ(rt.setup.kind, SETUP_PARAMETER);
  tap_widget(2348);  // Password
  CHECK_EQ(rt.setup.kind, SETUP_PASSWORD);
  tap_widget(2348);  // level 1: the keypad
  CHECK(rt.keypads.window != 0);
  os_advance(600);
  gui_rect k;
  gui_win_get_rect(rt.keypads.window, &k);
  CHECK_EQ(count_pixels(k.x0, k.y0, k.x1, k.y1, px(kAlarmFace)), 0);
  type_digits("5");
  keys({"Ent"});
  os_advance(1000);  // the screen's controls come back behind the window
  CHECK_EQ(rt.setup.kind, SETUP_PASSWORD);
  gui_rect w;
  gui_win_get_rect(rt.setup.window, &w);
  CHECK_EQ(count_pixels(w.x0, w.y0, w.x1, w.y1, px(kAlarmFace)), 0);
  tap_widget(2357);  // CANCEL: the menu
  tap_widget(2349);  // Time Setting
  CHECK_EQ(rt.setup.kind, SETUP_TIME);
  tap_widget(2351);  // the hour's keypad, and back
  type_digits("9");
  keys({"Ent"});
  os_advance(1000);
  CHECK_EQ(rt.setup.kind, SETUP_TIME);
  gui_win_get_rect(rt.setup.window, &w);
  CHECK_EQ(count_pixels(w.x0, w.y0, w.x1, w.y1, px(kAlarmFace)), 0);
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
