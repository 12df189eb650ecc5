// Headless tests of the numeric keypads: touches at the key positions of the open keypad
// window, on virtual time, the written memory and the entry field read back.
#include "format/datadisplay.h"
#include "simulator/simfixture.h"

namespace {

typedef std::vector<std::pair<int, uint8_t>> bytes_t;

bytes_t i16(int at, int v) { return {{at, (uint8_t)v}, {at + 1, (uint8_t)(v >> 8)}}; }
bytes_t f64(int at, double v) {
  uint8_t raw[8];
  memcpy(raw, &v, 8);
  bytes_t b;
  for (int i = 0; i < 8; ++i) b.push_back({at + i, raw[i]});
  return b;
}
bytes_t addr(int at, uint32_t number) {
  bytes_t b = {{at + CADDR_CONNECTION, 0}, {at + CADDR_DEVICE, 'W'}, {at + CADDR_WORDS, 1}};
  for (int i = 0; i < 4; ++i) b.push_back({at + CADDR_NUMBER + i, (uint8_t)(number >> (8 * i))});
  return b;
}
void add(bytes_t &to, const bytes_t &b) { to.insert(to.end(), b.begin(), b.end()); }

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

void touch(int x, int y, int pressed) {
  gui_pointer_state p = {x, y, (uint8_t)pressed};
  gui_store_pointer(&p);
  os_advance(25);
}

// Presses and lets go of each key named, at its place on the screen.
void type_keys(std::initializer_list<const char *> keys) {
  for (const char *k : keys) {
    gui_rect r;
    if (!keypad_key_rect(k, &r)) {
      fprintf(stderr, "  no key %s\n", k);
      CHECK(false);
      return;
    }
    touch((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 1);
    touch(-1, -1, 0);
  }
}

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
  // VTL_KEEP_COMPILE names a folder that receives compile/ for a run on a real display.
  if (const char *keep = getenv("VTL_KEEP_COMPILE")) {
    std::string cmd = std::string("mkdir -p '") + keep + "' && cp compile/* '" + keep + "'";
    CHECK(system(cmd.c_str()) == 0);
  }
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
  number_display_text(0, divide_by_power_of_ten(2, ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE)), 10, shown,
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
  CHECK(os_task_exists((uint8_t)task_priority(4)));
}

SIM_TEST(login_keypad_logs_in_with_a_level_password_and_refuses_others) {
  write_screens({fx_screen()});
  boot();
  os_advance(300);
  put_le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * 2, 4711);  // level 3
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  rt.services.setup_chinese_layout = 0;
  login_keypad_open();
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
int main(int argc, char **argv) { return sim_run_all(argc, argv); }
