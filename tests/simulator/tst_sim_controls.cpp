// Headless tests of the controls at work: touches injected through the kit's pointer on
// virtual time, internal memory and the frame buffer read back.
#include <math.h>
#include <algorithm>
#include <array>
#include <set>
#include "common/recordpatch.h"
#include "common/testentry.h"

#include "format/datadisplay.h"
#include "simulator/shell/shell.h"
#include "format/flowblockpara.h"
#include "format/histrend.h"
#include "format/collect.h"
#include "format/historydatapara.h"
#include "simulator/simfixture.h"

namespace {

using RecordPatch::addr;
using RecordPatch::bytes_t;
using RecordPatch::f64;
using RecordPatch::i16;
using RecordPatch::i32;
using RecordPatch::join;


const uint16_t kOn = 0x07E0, kOff = 0xF800, kBack = 0x001F;

void press(int x, int y) {
  gui_pointer_state p = {x, y, 1};
  gui_store_pointer(&p);
  os_advance(25);
}
void release() {
  gui_pointer_state r = {-1, -1, 0};
  gui_store_pointer(&r);
  os_advance(25);
}
void click(int x, int y) {
  press(x, y);
  release();
}

// A bit switch (alternate) that shows its own write address as its lamp.
fx_control bit_switch(int x, int y, int op, uint32_t bit) {
  fx_control c = {KIND_SWITCH, x, y, 40, 30, {kOn, kOff}};
  c.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_BIT), i32(CTL_SWITCH_BIT_OPERATION, op),
                  addr(CTL_SWITCH_BIT_ADDR, 'B', bit), {{CTL_SWITCH_MONITOR_SAME, 1}},
                  i32(CTL_SWITCH_MONITOR_MODE, 1), addr(CTL_SWITCH_MONITOR_ADDR, 'B', bit)});
  return c;
}

fx_control word_switch(int x, int y, int op, int type, double constant, uint32_t word, double max = 65535,
                       double min = 0) {
  fx_control c = {KIND_SWITCH, x, y, 40, 30, {kOn}};
  c.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_WORD), i32(CTL_SWITCH_WORD_OPERATION, op),
                  i32(CTL_SWITCH_WORD_DATA_TYPE, type), f64(CTL_SWITCH_WORD_CONSTANT, constant),
                  f64(CTL_SWITCH_WORD_MAX, max), f64(CTL_SWITCH_WORD_MIN, min),
                  addr(CTL_SWITCH_WORD_ADDR, 'W', word, type == 1 || type >= 3 ? 2 : 1)});
  return c;
}

fx_control number_display(int x, int y, int type, int decimals, uint32_t word) {
  fx_control c = {KIND_NUMBER, x, y, 80, 30, {kBack, kOff, kOn}};
  c.bytes = join({i16(CTL_NUM_DATA_TYPE, type), i16(CTL_NUM_DECIMALS, decimals), i16(CTL_NUM_DIGITS, 6),
                  addr(CTL_NUM_MONITOR_ADDR, 'W', word, dd_word_count(type)),
                  addr(CTL_NUM_WRITE_ADDR, 'W', word, dd_word_count(type))});
  return c;
}

void set_field(int slot, const bytes_t &b) {
  for (auto &p : b) rt.screens.control[slot].rec[p.first] = p.second;
}
// The rows of a roller's box that hold ink of a colour: one flag a row of row_h pixels.
std::vector<int> rows_with(int x, int y, int w, int rows, int row_h, uint32_t colour) {
  std::vector<int> out;
  for (int r = 0; r < rows; ++r) out.push_back(count_pixels(x, y + r * row_h, x + w - 1, y + (r + 1) * row_h - 1, colour) > 0);
  return out;
}
// The height of the ink of a colour inside a rectangle.
int ink_height(int x0, int y0, int x1, int y1, uint32_t colour) {
  int top = -1, bottom = -1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (fb(x, y) == colour) {
        if (top < 0) top = y;
        bottom = y;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

SIM_TEST(bit_switch_toggles_its_bit_and_lamps_draw_it) {
  fx_screen s;
  s.background = kBack;
  s.controls.push_back(bit_switch(100, 50, 3, 10));
  // an indicator lamp elsewhere on the same bit
  fx_control lamp = {KIND_SWITCH, 300, 50, 40, 30, {kOn, kOff}};
  lamp.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_LAMP), i32(CTL_SWITCH_MONITOR_MODE, 1),
                     addr(CTL_SWITCH_MONITOR_ADDR, 'B', 10)});
  s.controls.push_back(lamp);
  write_screens({s});
  boot();
  os_advance(300);
  CHECK_EQ(fb(110, 60), px(kOff));
  CHECK_EQ(fb(310, 60), px(kOff));
  click(110, 60);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_bits[10], 1);
  CHECK_EQ(fb(110, 60), px(kOn));
  CHECK_EQ(fb(310, 60), px(kOn));
  CHECK_EQ(fb(90, 60), px(kBack));
  click(110, 60);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_bits[10], 0);
  CHECK_EQ(fb(110, 60), px(kOff));
  CHECK_EQ(fb(310, 60), px(kOff));
  // Alternate counts any value but 1 as off.
  rt.memory.internal_bits[10] = 2;
  os_advance(300);
  click(110, 60);
  CHECK_EQ(rt.memory.internal_bits[10], 1);
}

SIM_TEST(momentary_switch_releases_and_screen_button_changes_screen) {
  fx_screen s0, s1;
  s0.background = kBack;
  s1.background = kOn;
  s0.controls.push_back(bit_switch(100, 50, 2, 5));
  fx_control go = {KIND_SWITCH, 200, 50, 40, 30, {kOff}};
  go.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN), i32(CTL_SWITCH_SCREEN_OPERATION, 0),
                   i32(CTL_SWITCH_SCREEN_INDEX, 1)});
  s0.controls.push_back(go);
  write_screens({s0, s1});
  boot();
  os_advance(300);
  press(110, 60);
  CHECK_EQ(rt.memory.internal_bits[5], 1);
  release();
  CHECK_EQ(rt.memory.internal_bits[5], 0);
  CHECK_EQ(rt.memory.momentary_pending, 0);
  // An internal bit gets no second write after the re-write count passes.
  rt.memory.internal_bits[5] = 7;
  for (int i = 0; i < 120; ++i) switch_momentary_release();
  CHECK_EQ(rt.memory.internal_bits[5], 7);
  click(210, 60);
  os_advance(400);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 1);
  CHECK_EQ(rt.sys.system_parameter[SP_PRE_SHEET], 0);
  CHECK_EQ(fb(210, 60), px(kOn));
}

SIM_TEST(momentary_on_com1_writes_zero_again_after_100_releases) {
  write_screens({fx_screen()});
  boot();
  os_advance(100);
  runtime_control &c = rt.screens.control[0];
  memset(&c, 0, sizeof c);
  c.kind = KIND_SWITCH;
  c.visible = 1;
  uint8_t *a = c.rec + CTL_SWITCH_BIT_ADDR;
  a[CADDR_CONNECTION] = 1;
  a[CADDR_DEVICE] = 'M';
  put_le32(a + CADDR_NUMBER, 40);
  put_le32(c.rec + CTL_SWITCH_BIT_OPERATION, 2);
  put_le32(c.rec + CTL_TOUCH_MODE, CTL_MODE_NONE);
  rt.memory.com_queue_count[0] = 0;
  switch_press(0);
  CHECK_EQ(rt.memory.com_queue_count[0], 1);
  CHECK_EQ(rt.memory.com_queue[0][0].data[0], 1);
  switch_momentary_release();
  CHECK_EQ(rt.memory.com_queue_count[0], 2);
  CHECK_EQ(rt.memory.com_queue[0][1].data[0], 0);
  for (int i = 0; i < 98; ++i) switch_momentary_release();
  CHECK_EQ(rt.memory.com_queue_count[0], 2);
  switch_momentary_release();
  CHECK_EQ(rt.memory.com_queue_count[0], 3);
  CHECK_EQ(rt.memory.com_queue[0][2].address, 40);
}

SIM_TEST(word_switches_write_constants_steps_and_repeat_while_held) {
  fx_screen s;
  s.controls.push_back(word_switch(0, 0, 0, 0, 1234, 20));          // set constant
  s.controls.push_back(word_switch(50, 0, 0, 4, 1234, 21));         // BCD 16
  s.controls.push_back(word_switch(100, 0, 0, 6, 1.5, 22));         // float
  s.controls.push_back(word_switch(150, 0, 3, 0, 5, 30, 100, 0));   // add, at most 100
  s.controls.push_back(word_switch(200, 0, 5, 0, 5, 31, 100, 7));   // add with wrap to 7
  s.controls.push_back(word_switch(300, 100, 3, 0, 1, 32, 1000, 0));  // held
  write_screens({s});
  boot();
  os_advance(300);
  click(10, 10);
  CHECK_EQ(rt.memory.internal_words_w[20], 1234);
  click(60, 10);
  CHECK_EQ(rt.memory.internal_words_w[21], 0x1234);
  click(110, 10);
  CHECK_EQ(rt.memory.internal_words_w[22], 0x0000);
  CHECK_EQ(rt.memory.internal_words_w[23], 0x3FC0);
  rt.memory.internal_words_w[30] = 98;
  rt.memory.internal_words_w[31] = 98;
  os_advance(300);
  click(160, 10);
  click(210, 10);
  CHECK_EQ(rt.memory.internal_words_w[30], 100);
  CHECK_EQ(rt.memory.internal_words_w[31], 7);
  // Held: a step at once, the next after about 1.8 s (900 ticks), then one every 0.2 s.
  press(310, 110);
  CHECK_EQ(rt.memory.internal_words_w[32], 1);
  os_advance(800);
  CHECK_EQ(rt.memory.internal_words_w[32], 1);
  os_advance(100);
  CHECK_EQ(rt.memory.internal_words_w[32], 2);
  os_advance(1000);
  int held = rt.memory.internal_words_w[32];
  if (!(held >= 11 && held <= 13)) fprintf(stderr, "  held: %d\n", held);
  CHECK(held >= 11 && held <= 13);
  release();
  os_advance(1000);
  CHECK_EQ(rt.memory.internal_words_w[32], held);
}

SIM_TEST(float_and_32_bit_writes_swap_words_for_word_swapping_protocols) {
  write_screens({fx_screen()});
  boot();
  os_advance(100);
  uint8_t a[CADDR_SIZE] = {0};
  a[CADDR_CONNECTION] = 1;
  rt.sys.com_config[0][COM_PROTOCOL] = 2;
  const uint8_t f15[4] = {0x00, 0x00, 0xC0, 0x3F};
  memcpy(rt.memory.write_value_bytes, f15, 4);
  switch_swap_words_for_protocol(a, 6);
  const uint8_t swapped[4] = {0xC0, 0x3F, 0x00, 0x00};
  CHECK(memcmp(rt.memory.write_value_bytes, swapped, 4) == 0);
  memcpy(rt.memory.write_value_bytes, f15, 4);
  switch_swap_words_for_protocol(a, 0);  // one word: nothing to swap
  CHECK(memcmp(rt.memory.write_value_bytes, f15, 4) == 0);
  a[CADDR_CONNECTION] = 0;  // internal memory keeps its order
  switch_swap_words_for_protocol(a, 6);
  CHECK(memcmp(rt.memory.write_value_bytes, f15, 4) == 0);
}

SIM_TEST(number_display_shows_its_word_in_every_base) {
  fx_screen s;
  s.controls.push_back(number_display(10, 10, DD_TYPE_S16, 0, 20));
  s.controls.push_back(number_display(10, 50, DD_TYPE_S32, 0, 40));
  write_screens({s});
  boot();
  rt.memory.internal_words_w[20] = 12345;
  rt.memory.internal_words_w[40] = 0xFFFE;  // -2 in two words, low word first
  rt.memory.internal_words_w[41] = 0xFFFF;
  os_advance(300);
  CHECK_EQ(ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE), 12345);
  CHECK_EQ(ctl_double(rt.screens.control[1], CTL_NUM_MONITOR_ADDR + CADDR_VALUE), -2);
  CHECK_EQ(ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_DRAWN), 12345);
  struct row {
    int type, decimals, fill, digits;
    double raw;
    const char *text;
  };
  const row rows[] = {
      {DD_TYPE_S16, 0, 0, 6, 12345, "12345"},   {DD_TYPE_S16, 2, 0, 6, 12345, "123.45"},
      {DD_TYPE_S16, 2, 1, 6, 12345, "0123.45"}, {DD_TYPE_S16, 2, 2, 6, 12345, " 123.45"},
      {DD_TYPE_S16, 0, 2, 1, 0, " "},           {DD_TYPE_HEX16, 0, 1, 4, 255, "00ff"},
      {DD_TYPE_HEX16, 0, 1, 4, -5, "0000"},     {DD_TYPE_OCT16, 0, 0, 4, 8, "10"},
      {DD_TYPE_BIN16, 0, 1, 8, 5, "101"},       {DD_TYPE_S16, 1, 1, 4, -12, "-001.2"},
      {DD_TYPE_FLOAT, 3, 0, 4, 1.5, "1.500"},
  };
  for (const row &r : rows) {
    set_field(0, join({i16(CTL_NUM_DATA_TYPE, r.type), i16(CTL_NUM_DECIMALS, r.decimals), i16(CTL_NUM_FILL, r.fill),
                       i16(CTL_NUM_DIGITS, r.digits)}));
    double shown = r.raw;
    int base = dd_base(r.type);
    if (base == DD_BASE_DEC && r.type != DD_TYPE_FLOAT) shown = number_divide_by_power_of_ten(r.decimals, shown);
    if (base != DD_BASE_DEC && shown < 0) shown = 0;
    char text[64];
    number_display_text(0, shown, base, text, sizeof text);
    if (strcmp(text, r.text) != 0) {
      fprintf(stderr, "  type %d raw %g: \"%s\" != \"%s\"\n", r.type, r.raw, text, r.text);
      CHECK(false);
    }
  }
  rt.screens.control[0].rec[CTL_NUM_PASSWORD] = 1;
  char text[64];
  number_display_text(0, 5, DD_BASE_DEC, text, sizeof text);
  CHECK(strcmp(text, "**********") == 0);
  // Range colouring: low 10, high 20.
  CHECK_EQ(number_range_state(10, 20, 10), 1);
  CHECK_EQ(number_range_state(15, 20, 10), 2);
  CHECK_EQ(number_range_state(20, 20, 10), 3);
  CHECK_EQ(number_range_state(25, 20, 10), 4);
  CHECK_EQ(number_range_state(5, 20, 10), 0);
  CHECK_EQ(number_range_state(NAN, 20, 10), 1);
}

SIM_TEST(entered_numbers_within_limits_are_written_others_refused) {
  fx_screen s;
  fx_control n = number_display(10, 10, DD_TYPE_S16, 0, 40);
  bytes_t input = join({{{CTL_NUM_INPUT, 1}}, f64(CTL_NUM_INPUT_MIN, 0), f64(CTL_NUM_INPUT_MAX, 100)});
  n.bytes.insert(n.bytes.end(), input.begin(), input.end());
  s.controls.push_back(n);
  write_screens({s});
  boot();
  os_advance(300);
  click(20, 20);
  CHECK_EQ(rt.controls.keypad.target, 0);
  CHECK_EQ(keyentry_enter(150), 0);  // outside: the keypad keeps it
  CHECK_EQ(rt.memory.internal_words_w[40], 0);
  CHECK_EQ(keyentry_enter(50), 1);
  CHECK_EQ(rt.memory.internal_words_w[40], 50);
  // A second Enter finds the keypad closed: there is no target to write.
  rt.memory.internal_words_w[40] = 7;
  CHECK_EQ(rt.controls.keypad.target, KEYPAD_NONE);
  CHECK_EQ(keyentry_enter(50), 1);
  os_advance(100);
  CHECK_EQ(rt.memory.internal_words_w[40], 7);
  // The tasks the keypad stopped run again.
  os_advance(300);
  CHECK(os_task_exists((uint8_t)startup_task_priority(16)));
  // Decimals, BCD and the type's limits, applied straight.
  struct row {
    int type, decimals;
    double value;
    uint32_t words;
  };
  const row rows[] = {{DD_TYPE_S16, 2, 12.34, 1234},  {DD_TYPE_S16, 2, 1.23, 123},  {DD_TYPE_BCD16, 0, 1234, 0x1234},
                      {DD_TYPE_U16, 0, 70000, 65535}, {DD_TYPE_S16, 0, -5, 0xFFFB}, {DD_TYPE_U32, 0, 70000, 70000}};
  for (const row &r : rows) {
    set_field(0, join({i16(CTL_NUM_DATA_TYPE, r.type), i16(CTL_NUM_DECIMALS, r.decimals)}));
    rt.screens.control[0].rec[CTL_NUM_WRITE_ADDR + CADDR_WORDS] = 0;
    rt.memory.internal_words_w[40] = rt.memory.internal_words_w[41] = 0;
    rt.controls.keypad.value = r.value;
    number_input_write(0);
    uint32_t got = rt.memory.internal_words_w[40] | (dd_word_count(r.type) == 2 ? rt.memory.internal_words_w[41] << 16 : 0);
    if (got != r.words) {
      fprintf(stderr, "  type %d value %g: 0x%x != 0x%x\n", r.type, r.value, got, r.words);
      CHECK(false);
    }
  }
}

// A value with no decimals is the text "%.0f" gives, whole numbers (formatted without printf)
// and the rest alike, in every buffer size.
SIM_TEST(a_value_without_decimals_reads_as_printf_writes_it) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 7.0, 10.0, 12345.0, -32768.0, 65535.0, 4294967295.0, 1e15,
                           -1e15, 9007199254740991.0, 9007199254740992.0, 1e18, -1e18, 1e300, 0.5, 2.5, -0.4, 99.9};
  for (double v : values)
    for (int decimals : {0, -3})
      for (size_t cap : {(size_t)1, (size_t)2, (size_t)3, (size_t)6, (size_t)64}) {
        char got[72], want[64];  // got: room to see that nothing lands past cap
        memset(got, 'x', sizeof got);
        number_format_fixed(decimals, v, got, cap);
        snprintf(want, cap, "%.0f", v > 1e18 ? 1e18 : v);
        if (strcmp(got, want) != 0) {
          fprintf(stderr, "  %g in %zu bytes: \"%s\" != \"%s\"\n", v, cap, got, want);
          CHECK(false);
        }
        CHECK_EQ(got[cap], 'x');
      }
}

SIM_TEST(value_formatting_stays_inside_its_buffers) {
  char small[8];
  number_format_fixed(12, 1.0, small, sizeof small);  // 10 decimals at most, cut to the buffer
  CHECK(strcmp(small, "1.00000") == 0);
  char big[64];
  number_format_fixed(12, 1.0, big, sizeof big);
  CHECK(strcmp(big, "1.0000000000") == 0);
  number_format_fixed(10, 1e300, big, sizeof big);
  CHECK(strlen(big) < sizeof big);
  number_binary_text(0xFFFFFFFF, small, sizeof small);
  CHECK(strcmp(small, "1111111") == 0);
  number_binary_text(0, small, sizeof small);
  CHECK(strcmp(small, "0") == 0);
  CHECK_EQ(number_hex_text_to_number("1234"), 0x1234);
  CHECK_EQ(number_hex_text_to_number("12G4"), 0);
  CHECK_EQ(number_hex_text_to_number(""), 0);
  CHECK_EQ(number_divide_by_power_of_ten(11, 5), 5);
  // Digits and fill far beyond the text buffer.
  write_screens({fx_screen()});
  boot();
  runtime_control &c = rt.screens.control[0];
  c.kind = KIND_NUMBER;
  put_le16(c.rec + CTL_NUM_DIGITS, 30000);
  put_le16(c.rec + CTL_NUM_FILL, 1);
  put_le16(c.rec + CTL_NUM_DECIMALS, 30000);
  char text[TEXT_WORK_SIZE];
  number_display_text(0, -123456789.0, DD_BASE_DEC, text, sizeof text);
  CHECK(strlen(text) < sizeof text);
  number_display_text(0, 4e9, DD_BASE_HEX, text, sizeof text);
  CHECK(strlen(text) < sizeof text);
  put_le16(c.rec + CTL_NUM_FILL, 2);
  number_display_text(0, 1, DD_BASE_DEC, text, sizeof text);
  CHECK(strlen(text) < sizeof text);
  // An ASCII display with the byte-order flag gains its last character.
  gui_set_font(&gui_font_ascii16);
  char wrapped[WRAP_TEXT_SIZE];
  std::string longest(1000, 'A');
  number_wrap_text(longest.c_str(), 100, wrapped, sizeof wrapped);
  CHECK(strlen(wrapped) < sizeof wrapped);
  CHECK(strchr(wrapped, '\n') != nullptr);
}

SIM_TEST(multi_state_switch_and_multi_function_steps) {
  fx_screen s0, s1;
  fx_control ms = {KIND_SWITCH, 0, 0, 40, 30, {kBack, kOn, kOff}};
  ms.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_MULTI_STATE), i32(CTL_SWITCH_STATE_COUNT, 3),
                   i32(CTL_SWITCH_STATE_MODE, 1), {{CTL_SWITCH_STATE_SAME_ADDR, 1}},
                   addr(CTL_SWITCH_STATE_MONITOR_ADDR, 'W', 50), addr(CTL_SWITCH_STATE_WRITE_ADDR, 'W', 50)});
  s0.controls.push_back(ms);
  // bit set LB1, word constant 77 to LW2, go to screen 1
  fx_control mf = {KIND_MULTIFUNCTION, 100, 0, 40, 30, {kOff}};
  int st = CTL_MULTI_STEPS;
  mf.bytes = join({{{CTL_MULTI_STEP_COUNT, 3}}, {{st, 1}, {st + 4, 0}}, addr(st + CTL_MULTI_STEP_BIT_ADDR, 'B', 1),
                   {{st + 52, 2}, {st + 52 + 4, 1}, {st + 52 + 5, 0}}, f64(st + 52 + 8, 77),
                   addr(st + 52 + CTL_MULTI_STEP_WORD_ADDR, 'W', 2), {{st + 104, 3}, {st + 104 + 4, 0}},
                   i32(st + 104 + 8, 1)});
  s0.controls.push_back(mf);
  write_screens({s0, s1});
  boot();
  os_advance(300);
  CHECK_EQ(fb(10, 10), px(kBack));
  click(10, 10);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_words_w[50], 1);
  CHECK_EQ(fb(10, 10), px(kOn));
  click(10, 10);
  click(10, 10);  // at the last state: next stays
  os_advance(300);
  CHECK_EQ(rt.memory.internal_words_w[50], 2);
  CHECK_EQ(fb(10, 10), px(kOff));
  click(110, 10);
  os_advance(400);
  CHECK_EQ(rt.memory.internal_bits[1], 1);
  CHECK_EQ(rt.memory.internal_words_w[2], 77);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 1);
}

SIM_TEST(geometry_needles_and_moving_track) {
  sim_set_model(sim_model_by_name("RMX_035"));
  write_screens({fx_screen()});
  boot();
  os_advance(100);
  CHECK_EQ(chart_draw_pointer(330, 10, 100, 100, 1, 0, 0), -1);
  CHECK_EQ(chart_draw_pointer(150, 10, 100, 100, 1, 6, 0), -2);
  CHECK_EQ(chart_draw_pointer(100, 100, 100, 100, 1, 0, 0), -3);
  {
    gui_lock_guard g;
    gui_win_select(gui_win_get_desktop());
    gui_set_color(0);
    gui_fill_rect(0, 0, 319, 239);
    // A kite of length 70 pointing right: widest 21 pixels from the centre, 5 to a side.
    CHECK_EQ(chart_draw_pointer(170, 100, 100, 100, 1, 2, 0xFFFFFF), 0);
  }
  CHECK_EQ(fb(121, 100), px(0xFFFF));
  CHECK(fb(121, 104) != 0 || fb(121, 95) != 0);
  CHECK_EQ(fb(121, 108), 0u);
  CHECK_EQ(fb(121, 92), 0u);
  {
    gui_lock_guard g;
    gui_win_select(gui_win_get_desktop());
    gui_set_color(0);
    gui_fill_rect(0, 0, 319, 239);
    // A line two pixels wide from the tip to the centre.
    CHECK_EQ(chart_draw_pointer(160, 100, 100, 100, 1, 1, 0xFFFFFF), 0);
  }
  CHECK_EQ(fb(130, 100), px(0xFFFF));
  CHECK_EQ(fb(161, 100), px(0xFFFF));
  CHECK_EQ(fb(100, 130), 0u);
  CHECK_EQ(fb(130, 101), 0u);
  // A triangle of 8 degrees from its base on the centre to the tip, an arrow head of 30 degrees
  // over the last 1/4.5 of the needle with a line behind it, and a needle of no shape: points
  // inside each shape and just outside it, the needle of length 70 pointing right.
  const struct {
    int style;
    std::vector<std::pair<int, int>> on, off;
  } shapes[] = {{3, {{110, 103}, {110, 96}, {150, 101}, {168, 100}}, {{110, 105}, {110, 94}, {165, 102}}},
                {4, {{156, 103}, {156, 97}, {168, 100}, {120, 100}}, {{156, 106}, {120, 102}, {150, 100 + 4}}},
                {5, {}, {{120, 100}, {168, 100}}}};
  for (const auto &sh : shapes) {
    {
      gui_lock_guard g;
      gui_win_select(gui_win_get_desktop());
      gui_set_color(0);
      gui_fill_rect(0, 0, 319, 239);
      CHECK_EQ(chart_draw_pointer(170, 100, 100, 100, 1, sh.style, 0xFFFFFF), 0);
    }
    bool ok = true;
    for (const auto &pt : sh.on) ok = ok && fb(pt.first, pt.second) == px(0xFFFF);
    for (const auto &pt : sh.off) ok = ok && fb(pt.first, pt.second) == 0u;
    if (!ok) {
      fprintf(stderr, "  needle style %d: not its shape\n", sh.style);
      for (int y = 92; y <= 108; ++y) {
        for (int x = 96; x <= 172; ++x) fputc(fb(x, y) ? '#' : '.', stderr);
        fputc('\n', stderr);
      }
      CHECK(false);
    }
  }
  // A moving track up from y 100 (height 20), 80 long, range 0..100.
  runtime_control &c = rt.screens.control[0];
  memset(&c, 0, sizeof c);
  c.kind = KIND_MOVING_TRACK;
  put_le16(c.rec + CTL_X, 50);
  put_le16(c.rec + CTL_Y, 100);
  put_le16(c.rec + CTL_WIDTH, 20);
  put_le16(c.rec + CTL_HEIGHT, 20);
  put_le32(c.rec + 160, 80);
  put_le16(c.rec + 164, 0);
  put_le32(c.rec + 172, 0);
  put_le32(c.rec + 176, 100);
  c.rec[180 + CADDR_DEVICE] = 'W';
  put_le32(c.rec + 180 + CADDR_NUMBER, 60);
  rt.controls.touch_x = 55;
  rt.controls.touch_y = 70;
  CHECK_EQ(track_hit(0), 1);
  track_touch(0);
  CHECK_EQ(rt.memory.internal_words_w[60], 50);
  rt.controls.touch_y = 40;
  track_touch(0);
  CHECK_EQ(rt.memory.internal_words_w[60], 100);
}

SIM_TEST(trend_ages_its_samples_at_its_period) {
  rt.services.curve_count = 1;
  memset(rt.services.curves, 0, CURVE_RECORD_SIZE);
  rt.services.curves[CURVE_REC_KIND] = KIND_TREND;
  put_le32(rt.services.curves + CURVE_REC_SAMPLE_SECONDS, 1);
  rt.controls.curve_elapsed[0] = 0;
  rt.controls.curve_count[0] = 0;
  float first = 3.5f;
  memcpy(rt.services.curve_samples[0][0], &first, 4);
  for (int i = 0; i < 14; ++i) trend_refresh_tick();
  CHECK_EQ(rt.controls.curve_elapsed[0], 1050);
  CHECK_EQ(rt.controls.curve_count[0], 0);
  trend_refresh_tick();
  CHECK_EQ(rt.controls.curve_elapsed[0], 0);
  CHECK_EQ(rt.controls.curve_count[0], 1);
  float moved;
  memcpy(&moved, rt.services.curve_samples[0][0] + 4, 4);
  CHECK(moved == 3.5f);
  int t[3];
  trend_time_add(23, 59, 50, 15, t);
  CHECK(t[0] == 0 && t[1] == 0 && t[2] == 5);
}

SIM_TEST(system_bits_and_words_show_and_set_the_panel) {
  write_screens({fx_screen(), fx_screen(), fx_screen()});
  boot();
  os_advance(500);
  uint16_t *lw = rt.memory.internal_words_w;
  // LW3919 shows the number of the screen on show, whichever it is.
  for (int screen : {2, 1, 0}) {
    window_screen_change_request(2, screen);
    os_advance(500);
    CHECK_EQ(lw[3919], screen);
  }
  CHECK_EQ(lw[3921], 0x15);   // minute 15 of the fixture clock, in BCD
  CHECK_EQ(lw[3925], 0x2026);
  CHECK_EQ(lw[3990], 0x0017);
  lw[3921] = 0x1230;
  os_advance(200);
  CHECK_EQ(rt.services.clock_to_set[4], 30);
  os_advance(200);
  CHECK_EQ(lw[3921], 0x15);
  // Password of level 1 from its two words; a save of the parameters follows.
  lw[3930] = 0x5678;
  lw[3931] = 0x1234;
  os_advance(200);
  CHECK_EQ(le32(rt.sys.system_parameter + SP_PASSWORDS), 0x12345678u);
  CHECK_EQ(le32(rt.file.flash_buf + SP_PASSWORDS), 0x12345678u);
  lw[3948] = 9;
  os_advance(200);
  CHECK_EQ(lw[3948], 0);
  rt.memory.internal_bits[3982] = 1;
  os_advance(200);
  CHECK_EQ(rt.memory.internal_bits[3982], 0);
  // The retained image is saved every cycle while LB3995 is set.
  rt.memory.internal_words_w[3000] = 0xABCD;
  rt.memory.internal_bits[3001] = 1;
  uint32_t before = rt.controls.retained_saves;
  rt.memory.internal_bits[3995] = 1;
  os_advance(600);
  CHECK(rt.controls.retained_saves >= before + 2);
  CHECK_EQ(rt.file.flash_buf[0], 0xAB);
  CHECK_EQ(rt.file.flash_buf[1], 0xCD);
  CHECK_EQ(rt.file.flash_buf[2001], 1);
}

// Every count, index and length of a record out of range: the control draws nothing
// wrong, nothing reads or writes out of bounds (the AddressSanitizer build runs this too),
// and the rest of the screen still runs.
SIM_TEST(damaged_records_leave_the_screen_running) {
  struct damaged {
    const char *what;
    fx_control control;
  };
  const int64_t huge = 0x7FFFFFFF;
  std::vector<damaged> table;
  auto add = [&](const char *what, int kind, bytes_t b, std::vector<uint16_t> frames = {kOn}) {
    fx_control c = {kind, 10, 10, 20, 20, frames};
    c.bytes = b;
    table.push_back({what, c});
  };
  add("switch with a huge state count", KIND_SWITCH,
      join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_LAMP), i32(CTL_SWITCH_MONITOR_STATES, huge)}));
  add("multi-state switch, negative count", KIND_SWITCH,
      join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_MULTI_STATE), i32(CTL_SWITCH_STATE_COUNT, -5)}));
  add("switch address past internal memory", KIND_SWITCH,
      join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_BIT), addr(CTL_SWITCH_MONITOR_ADDR, 'B', 0xFFFFFFF0u),
            i32(CTL_SWITCH_MONITOR_MODE, 1)}));
  add("picture offset past the stream", KIND_STATIC_PICTURE, i32(CTL_PICTURE_OFFSET, huge));
  add("picture bytes past the stream", KIND_STATIC_PICTURE, join({i32(CTL_PICTURE_BYTES, huge), i32(160, huge)}));
  add("picture display frame and count", KIND_PICTURE,
      join({i16(160, 1), i16(162, 2), i16(164, 30000), i16(166, -3), addr(172, 'W', 5000)}));
  add("flow block frame", KIND_FLOW_BLOCK, join({i16(160, 1), i16(168, 99), addr(172, 'W', 4095, 2)}));
  add("number display decimals and digits", KIND_NUMBER,
      join({i16(CTL_NUM_DECIMALS, 32767), i16(CTL_NUM_DIGITS, 32767), i16(CTL_NUM_FILL, 1),
            addr(CTL_NUM_MONITOR_ADDR, 'W', 4095, 2), i16(CTL_NUM_DATA_TYPE, DD_TYPE_S32)}),
      {kOn, kOn, kOn});
  add("ASCII display length", KIND_ASCII, join({i16(CTL_ASCII_CHARS, 32767), i16(CTL_ASCII_AUTO_WRAP, 1)}));
  add("date/time formats", KIND_DATETIME,
      join({{{CTL_DT_SHOW_DATE, 1}, {CTL_DT_SHOW_TIME, 1}, {CTL_DT_SHOW_WEEK, 1}}, i16(CTL_DT_DATE_FORMAT, 99),
            i16(CTL_DT_FONT_SIZE, -4)}));
  add("message display ordinal and states", KIND_MESSAGE,
      join({{{161, 120}}, i16(162, 30000), i32(184, huge), i32(188, 20), i32(228, 16)}));
  add("meter with a wild needle", KIND_CHART,
      join({i32(CTL_CHART_TYPE, 2), f64(200, 100), f64(208, 1e300), f64(216, NAN), i32(188, 3)}));
  add("bar chart without its fill image", KIND_CHART, join({i32(CTL_CHART_TYPE, 0), i16(170, 4), f64(188, 10)}));
  add("ring chart radius", KIND_CHART, join({i32(CTL_CHART_TYPE, 3), f64(208, 1), f64(216, 1e12)}));
  add("multi-function steps", KIND_MULTIFUNCTION, {{CTL_MULTI_STEP_COUNT, 127}});
  add("drop-down items", KIND_DROPDOWN, i32(200, 100000));
  add("trend plot and points", KIND_TREND,
      join({i32(160, -100000), i32(168, huge), i32(180, huge), i32(184, huge), f64(204, 1)}));
  add("XY curve points", KIND_XY_CURVE, join({i32(168, 100), i32(172, 100), i32(180, huge), i32(184, huge)}));
  add("history table rows", KIND_HISTORY_DATA, join({i32(168, 100), i32(172, 100), i16(180, 30000), i16(182, 30000)}));
  add("history trend channels", KIND_HISTORY_TREND, join({i32(188, 100), i32(192, 100), i32(196, huge)}));
  add("moving track length", KIND_MOVING_TRACK, join({i32(160, huge), i16(164, 3), i32(176, 10)}));
  add("data group plot", KIND_DATA_GROUP, join({i32(168, 50), i32(172, 50), f64(212, 10), i32(184, huge)}));
  fx_screen s;
  s.background = kBack;
  for (damaged &d : table) s.controls.push_back(d.control);
  s.controls.push_back({KIND_STATIC_PICTURE, 200, 100, 30, 30, {kOff}});  // a sound one
  write_screens({s});
  boot();
  // the history has samples and the curves a record for the trend and the XY curve
  rt.services.collect_config[1] = 2;
  put_le32(rt.services.collect_config + 24, 0xFFFFFFFF);
  rt.services.curve_count = 2;
  memset(rt.services.curves, 0, 2 * CURVE_RECORD_SIZE);
  rt.services.curves[CURVE_REC_KIND] = KIND_TREND;
  rt.services.curves[CURVE_REC_CONTROL] = 16;
  rt.services.curves[CURVE_RECORD_SIZE + CURVE_REC_KIND] = KIND_XY_CURVE;
  rt.services.curves[CURVE_RECORD_SIZE + CURVE_REC_CONTROL] = 17;
  for (int slot = 0; slot < (int)table.size(); ++slot) rt.screens.control[slot].redraw = 1;
  rt.memory.internal_words_w[5000 % INTERNAL_SIZE] = 9;
  os_advance(600);
  CHECK_EQ(fb(210, 110), px(kOff));
  CHECK_EQ(fb(300, 200), px(kBack));
  // each damaged control again, touched and redrawn
  for (int slot = 0; slot < (int)table.size(); ++slot) {
    rt.screens.control[slot].redraw = 1;
    rt.screens.control[slot].visible = 1;
    controls_touch_pressed(slot);
    controls_touch_released(slot);
    rt.controls.keypad.value = 1e300;
    multifunction_write(slot);
  }
  os_advance(600);
  // The multi-state switch opened its keypad, which stays above the screen until it is left.
  gui_rect esc;
  if (rt.keypads.window && keypad_key_rect("Esc", &esc)) {
    click((esc.x0 + esc.x1) / 2, (esc.y0 + esc.y1) / 2);
    os_advance(600);
  }
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(fb(210, 110), px(kOff));
}
SIM_TEST(painters_choose_frames_texts_and_selections) {
  fx_screen s0, p1;
  s0.background = kBack;
  // 0: bar chart growing rightwards over 0..100 of LW70: background kBack-ish, fill kOn
  fx_control bar = {KIND_CHART, 10, 10, 100, 20, {kOff, kOn}};
  bar.bytes = join({i32(CTL_CHART_TYPE, 0), i16(170, 4), f64(180, 0), f64(188, 100), addr(196, 'W', 70)});
  s0.controls.push_back(bar);
  // 1: static text in two languages
  s0.controls.push_back({KIND_STATIC_TEXT, 10, 50, 40, 20, {kOff, kOn}});
  // 2: picture display, automatic, period 4, three frames
  fx_control pic = {KIND_PICTURE, 10, 100, 20, 20, {0x0001, 0x0002, 0x0003}};
  pic.bytes = join({i16(160, 1), i16(162, 0), i16(166, 3), i16(170, 4)});
  s0.controls.push_back(pic);
  // 3: drop-down with items 1.5 and 2 on LW72
  fx_control dd = {KIND_DROPDOWN, 200, 10, 60, 20, {}};
  float items[2] = {1.5f, 2.0f};
  bytes_t it;
  for (int i = 0; i < 2; ++i) {
    uint32_t u;
    memcpy(&u, &items[i], 4);
    bytes_t b = i32(220 + 4 * i, u);
    it.insert(it.end(), b.begin(), b.end());
  }
  dd.bytes = join({i32(200, 2), it, {{284, 'a'}, {300, 'b'}}, addr(164, 'W', 72)});
  s0.controls.push_back(dd);
  // 4: function switch: language 1
  fx_control lang = {KIND_SWITCH, 300, 100, 40, 30, {kOn}};
  lang.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_FUNCTION), i32(CTL_SWITCH_FUNCTION_CODE, 13),
                     i32(CTL_SWITCH_FUNCTION_SUB, 1)});
  s0.controls.push_back(lang);
  // 5: screen switch opening popup window 1
  fx_control open = {KIND_SWITCH, 300, 200, 40, 30, {kOn}};
  open.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN), i32(CTL_SWITCH_SCREEN_OPERATION, 2),
                     i32(CTL_SWITCH_SCREEN_INDEX, 1)});
  s0.controls.push_back(open);
  // 6: static picture of three frames, run while LB80 is not 1
  fx_control still = {KIND_STATIC_PICTURE, 100, 100, 20, 20, {0x0001, 0x0002, 0x0003}};
  still.bytes = join({i32(160, 3), i16(168, 1), i16(170, 0), addr(172, 'B', 80)});
  s0.controls.push_back(still);
  p1.type = SHEET_POPUP;
  p1.w = 100;
  p1.h = 60;
  p1.x = 150;
  p1.y = 150;
  p1.background = 0xFFE0;
  write_screens({s0, p1});
  boot();
  rt.sys.nTotalLan = 2;
  os_advance(300);
  // bar: below the minimum the background only; half; at the maximum the whole fill
  CHECK_EQ(fb(15, 15), px(kOff));
  rt.memory.internal_words_w[70] = 50;
  os_advance(200);
  CHECK_EQ(fb(55, 15), px(kOn));
  CHECK_EQ(fb(65, 15), px(kOff));
  rt.memory.internal_words_w[70] = 500;
  os_advance(200);
  CHECK_EQ(fb(108, 15), px(kOn));
  CHECK_EQ(fb(15, 50 + 5), px(kOff));  // language 0
  // picture display: a new frame every 5 passes
  int changes = 0;
  uint32_t last = fb(15, 105);
  for (int pass = 0; pass < 20; ++pass) {
    painter_paint_controls(2, 3, 0);
    if (fb(15, 105) != last) ++changes;
    last = fb(15, 105);
  }
  CHECK_EQ(changes, 4);
  // static picture: a new frame every pass while it runs; stopped, its first frame only
  changes = 0;
  last = fb(105, 105);
  for (int pass = 0; pass < 6; ++pass) {
    painter_paint_controls(6, 7, 0);
    if (fb(105, 105) != last) ++changes;
    last = fb(105, 105);
  }
  CHECK_EQ(changes, 6);
  rt.memory.internal_bits[80] = 1;
  changes = 0;
  for (int pass = 0; pass < 6; ++pass) {
    painter_paint_controls(6, 7, 0);
    if (fb(105, 105) != last) ++changes;
    last = fb(105, 105);
  }
  CHECK(changes <= 1);
  CHECK_EQ(fb(105, 105), px(0x0001));
  // drop-down: value 2 selects item 1, value 3 item 0
  rt.memory.internal_words_w[72] = 2;
  os_advance(200);
  CHECK_EQ(gui_dropdown_get_sel(rt.screens.painter.window[3]), 1);
  rt.memory.internal_words_w[72] = 3;
  os_advance(200);
  CHECK_EQ(gui_dropdown_get_sel(rt.screens.painter.window[3]), 0);
  // a float drop-down writes the chosen item's bits in two words
  set_field(3, {{160, 6}});
  gui_dropdown_set_sel(rt.screens.painter.window[3], 0);
  dropdown_select_write(3);
  uint32_t bits;
  memcpy(&bits, &items[0], 4);
  CHECK_EQ(rt.memory.internal_words_w[72], bits & 0xFFFF);
  CHECK_EQ(rt.memory.internal_words_w[73], bits >> 16);
  set_field(3, {{160, 0}});
  // language switch: every control in language 1
  click(310, 110);
  os_advance(300);
  CHECK_EQ(rt.sys.nCurLan, 1);
  CHECK_EQ(fb(15, 50 + 5), px(kOn));
  // a screen switch to a popup window files request 3; the popup opens
  click(310, 210);
  os_advance(400);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_SCREEN], 1);
}

// Kinds painted by no family (an alarm display while no alarm is configured) show their
// first picture when asked to draw again.
SIM_TEST(a_control_of_no_painter_shows_its_first_frame_again) {
  fx_screen s;
  s.background = kBack;
  s.controls.push_back({KIND_ALARM, 10, 10, 40, 30, {kOn}});
  write_screens({s});
  boot();
  os_advance(300);
  CHECK_EQ(fb(20, 20), px(kOn));
  {
    gui_lock_guard g;
    gui_win_select(rt.screens.painter.window[0] ? rt.screens.painter.window[0] : gui_win_get_desktop());
    gui_set_color(0);
    gui_fill_rect(0, 0, 39, 29);
  }
  os_advance(100);
  rt.screens.control[0].redraw = 1;
  os_advance(300);
  CHECK_EQ(fb(20, 20), px(kOn));
}

// A running message display steps by the width of its first character: half the font for
// an ASCII one, the whole font for a GB2312 pair; a text longer than the display runs by its
// characters instead, its position staying.
SIM_TEST(a_running_message_steps_by_its_first_character) {
  write_screens({fx_screen()});
  boot();
  os_advance(100);
  struct row {
    const char *text;
    int16_t pos;
  } rows[] = {{"AB", 8}, {"ABCDEFGHIJKLM", 8}, {"ABCDEFGHIJKLMN", 0}, {"\xD6\xD0", 16}, {"\xD6\xD0" "AB", 16}};
  for (const row &r : rows) {
    memset(rt.services.message_text, 0, 512 + 104);
    put_le16(rt.services.message_text + 2, 104);
    strcpy((char *)rt.services.message_text + 512 + 4, r.text);
    runtime_control &c = rt.screens.control[0];
    memset(&c, 0, sizeof c);
    c.kind = KIND_MESSAGE;
    c.visible = 1;
    put_le16(c.rec + CTL_WIDTH, 100);
    put_le16(c.rec + CTL_HEIGHT, 20);
    put_le16(c.rec + 162, 1);  // one state
    put_le16(c.rec + 164, 2);  // running
    put_le32(c.rec + 184, 100);
    put_le32(c.rec + 188, 20);
    put_le32(c.rec + 228, 16);
    message_display_paint(0);
    CHECK_EQ((int16_t)ctl_u16(c, 172), r.pos);
  }
}

// A lamp by value shows the frame of its word's state; a value past the last state shows the
// last.
SIM_TEST(a_lamp_by_value_shows_the_frame_of_its_state) {
  fx_screen s;
  fx_control lamp = {KIND_SWITCH, 10, 10, 40, 30, {kBack, kOn, kOff}};
  lamp.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_LAMP), i32(CTL_SWITCH_MONITOR_STATES, 3),
                     i32(CTL_SWITCH_MONITOR_MODE, 0), addr(CTL_SWITCH_MONITOR_ADDR, 'W', 60)});
  s.controls.push_back(lamp);
  write_screens({s});
  boot();
  os_advance(300);
  struct row {
    uint16_t value;
    uint16_t shown;
  } rows[] = {{0, kBack}, {3, kOff}, {1, kOn}, {2, kOff}, {0, kBack}, {100, kOff}};
  for (const row &r : rows) {
    rt.memory.internal_words_w[60] = r.value;
    os_advance(200);
    CHECK_EQ(fb(20, 20), px(r.shown));
  }
}

// A multi-state switch shows the frame of its monitored word's state when the word alone
// changes (no touch, no redraw asked), the last frame for a value past the last state.
SIM_TEST(a_multi_state_switch_shows_the_frame_of_its_word_alone) {
  fx_screen s;
  fx_control ms = {KIND_SWITCH, 10, 10, 40, 30, {kBack, kOn, kOff, 0xFFE0}};
  ms.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_MULTI_STATE), i32(CTL_SWITCH_STATE_COUNT, 4),
                   i32(CTL_SWITCH_STATE_MODE, 1), {{CTL_SWITCH_STATE_SAME_ADDR, 0}},
                   addr(CTL_SWITCH_STATE_MONITOR_ADDR, 'W', 50), addr(CTL_SWITCH_STATE_WRITE_ADDR, 'W', 51)});
  s.controls.push_back(ms);
  write_screens({s});
  boot();
  os_advance(300);
  CHECK_EQ(fb(20, 20), px(kBack));
  const struct {
    uint16_t value, shown;
  } rows[] = {{2, kOff}, {1, kOn}, {3, 0xFFE0}, {0, kBack}, {9, 0xFFE0}, {2, kOff}};
  for (const auto &r : rows) {
    rt.memory.internal_words_w[50] = r.value;
    os_advance(300);
    if (fb(20, 20) != px(r.shown)) {
      fprintf(stderr, "  the word at %d shows 0x%x\n", r.value, fb(20, 20));
      CHECK(false);
    }
  }
  CHECK_EQ(rt.memory.internal_words_w[51], 0);
}

namespace {
// The colour of message display d's entry for a state in a language: each its own.
uint32_t message_colour(int d, int state, int language) {
  const uint32_t bgr[2][2][3] = {{{0x0000FF, 0x00FF00, 0xFF0000}, {0x00FFFF, 0xFF00FF, 0xFFFF00}},
                                 {{0x000080, 0x008000, 0x800000}, {0x008080, 0x800080, 0x808000}}};
  return bgr[d][language][state];
}
// Message display d (its ordinal) on LW<word> at (x, y), 120 x 30: three states, static text
// or running by its mode at its speed.
fx_control message_display(int d, int x, int y, uint32_t word, int mode = 0, int speed = 1) {
  fx_control c = {KIND_MESSAGE, x, y, 120, 30, {0xFFFF}};
  c.bytes = join({{{161, (uint8_t)d}}, i16(162, 3), i16(164, mode), i16(166, speed), i32(176, x), i32(180, y),
                  i32(184, 120), i32(188, 30), i32(228, 16), addr(192, 'W', word)});
  return c;
}
// SimMessage.dat of two displays of three states in two languages, "MMMM" in each entry.
void write_messages() {
  std::vector<uint8_t> f(SIMMSG_HEADER_SIZE, 0);
  f[SIMMSG_COUNT] = 2;
  for (int d = 0; d < 2; ++d) {
    put16(f, SIMMSG_BLOCK_SIZES + 2 * d, 2 * 3 * MSG_ENTRY_SIZE);
    for (int language = 0; language < 2; ++language)
      for (int state = 0; state < 3; ++state) {
        std::vector<uint8_t> e(MSG_ENTRY_SIZE, 0);
        const uint32_t bgr = message_colour(d, state, language);
        put32(e, MSG_ENTRY_COLOR, bgr);
        memcpy(e.data() + MSG_ENTRY_TEXT, "MMMM", 4);
        f.insert(f.end(), e.begin(), e.end());
      }
  }
  write_file("compile/SimMessage.dat", f);
}
// The screens of a project in two languages with the message texts of write_messages(),
// started with the real font.
void boot_with_messages(const std::vector<fx_screen> &screens) {
  studio_project p;
  p.languages = 2;
  write_screens(screens, 0, p);
  write_messages();
  use_real_font();
  boot();
}
fx_control language_switch(int x, int y, int language) {
  fx_control c = {KIND_SWITCH, x, y, 40, 30, {kOn}};
  c.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_FUNCTION), i32(CTL_SWITCH_FUNCTION_CODE, 13),
                  i32(CTL_SWITCH_FUNCTION_SUB, language)});
  return c;
}
}  // namespace

// Two message displays, three states in two languages, each entry in a colour of its own: each
// shows its own word's state when the word alone changes, and the language on show when a
// language switch is touched or LW4003 written, whether the displays and the switches lie on
// the base screen or on a popup window over it.
SIM_TEST(message_displays_show_their_words_state_in_the_language_on_show) {
  for (bool popup : {false, true}) {
    rt_reset();
    os_set_virtual_time(1);
    std::vector<fx_control> controls = {message_display(0, 20, 20, 60), message_display(1, 20, 70, 61),
                                        language_switch(200, 20, 0), language_switch(200, 70, 1)};
    fx_screen base, window = fx_popup(50, 100, 300, 120);
    (popup ? window : base).controls = controls;
    // A screen switch at (420, 230) opens the popup.
    fx_control open = {KIND_SWITCH, 420, 230, 40, 30, {kOn}};
    open.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN), i32(CTL_SWITCH_SCREEN_OPERATION, 2),
                       i32(CTL_SWITCH_SCREEN_INDEX, 1)});
    if (popup) base.controls.push_back(open);
    studio_project p;
    p.languages = 2;
    write_screens({base, window}, 0, p);
    write_messages();
    if (popup) keep_compile_for_real_window();  // for scripts/sim_xvfb_language.sh
    use_real_font();
    boot();
    os_advance(300);
    const int ox = popup ? 50 : 0, oy = popup ? 100 : 0;
    if (popup) {
      click(440, 245);
      os_advance(600);
      CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
    }
    auto shows = [&](int d, int state, int language) {
      const int x = ox + 20, y = oy + (d ? 70 : 20);
      for (int st = 0; st < 3; ++st)
        for (int l = 0; l < 2; ++l) {
          const int n = count_pixels(x, y, x + 119, y + 29, px(gui_color_to_index(message_colour(d, st, l))));
          if ((n > 0) != (st == state && l == language)) return false;
        }
      return true;
    };
    const struct {
      const char *what;
      int touch_language, word_language;  // -1: none
      uint16_t w0, w1;
      int language;
    } steps[] = {{"at start", -1, -1, 0, 0, 0},         {"the first word", -1, -1, 2, 0, 0},
                 {"the second word", -1, -1, 2, 1, 0},  {"language 2", 1, -1, 2, 1, 1},
                 {"a word in it", -1, -1, 0, 1, 1},     {"language 1", 0, -1, 0, 1, 0},
                 {"past the last state", -1, -1, 7, 2, 0}, {"language 2 by LW4003", -1, 1, 7, 2, 1},
                 {"language 1 by LW4003", -1, 0, 1, 2, 0}};
    for (const auto &st : steps) {
      rt.memory.internal_words_w[60] = st.w0;
      rt.memory.internal_words_w[61] = st.w1;
      if (st.word_language >= 0) rt.memory.internal_words_w[4003] = (uint16_t)st.word_language;
      if (st.touch_language >= 0) click(ox + 210, oy + (st.touch_language ? 80 : 30));
      os_advance(400);
      const int s0 = st.w0 > 2 ? 2 : st.w0, s1 = st.w1 > 2 ? 2 : st.w1;
      if (!shows(0, s0, st.language) || !shows(1, s1, st.language)) {
        fprintf(stderr, "  %s%s: not the state's text in language %d\n", st.what, popup ? " (popup)" : "", st.language);
        CHECK(false);
      }
    }
  }
}

namespace {
// A fill picture of w x h pixels, no two neighbours alike, none the colour of the background.
std::vector<uint16_t> patterned(int w, int h) {
  std::vector<uint16_t> p((size_t)w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[(size_t)y * w + x] = (uint16_t)(0x0841 + x * 37 + y * 1031);
  return p;
}
bool near_colour(int x, int y, uint32_t colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (fb(x + dx, y + dy) == colour) return true;
  return false;
}
}  // namespace

// Every direction of a bar chart shows its fill picture's own pixels over the span its value
// covers, measured from its home edge, and its background beyond; the needle of a meter in
// every one of its four sweeps, plain and reversed, points where its value lies; a ring chart
// of either kind draws its arc, three pixels thick, over the angle its value takes.
SIM_TEST(charts_of_every_direction_and_sweep_show_their_value) {
  const int W = 100, H = 60;
  const std::vector<uint16_t> fill = patterned(W, H);
  fx_screen s;
  s.background = 0x0000;
  for (int d = 3; d <= 6; ++d) {
    fx_control bar = {KIND_CHART, 10 + (d - 3) * 110, 10, W, H, {kBack}};
    bar.pictures = {fill};
    bar.bytes = join({i32(CTL_CHART_TYPE, 0), i16(170, d), f64(180, 0), f64(188, 200),
                      addr(196, 'W', 70 + d)});
    s.controls.push_back(bar);
  }
  const int meter_x = 10, meter_y = 90, R = 40;  // a 100 x 100 meter, its centre in the middle
  fx_control meter = {KIND_CHART, meter_x, meter_y, 100, 100, {0x0000}};
  meter.bytes = join({i32(CTL_CHART_TYPE, 2), i32(172, 0x0000FF), i32(184, 0), f64(192, 10), f64(200, 50), f64(208, R),
                      f64(216, meter_x + 50), f64(224, meter_y + 50), addr(232, 'W', 80)});
  s.controls.push_back(meter);
  const int ring_x = 150, ring_y = 90;
  fx_control ring = {KIND_CHART, ring_x, ring_y, 100, 100, {0x0000}};
  ring.bytes = join({i32(CTL_CHART_TYPE, 3), i32(168, 0x00FF00), i32(180, 3), f64(208, 40), f64(216, R),
                     f64(224, ring_x + 50), f64(232, ring_y + 50), addr(240, 'W', 81), i32(184, 180)});
  s.controls.push_back(ring);
  write_screens({s});
  boot();
  os_advance(300);

  // Bars over 0..200: 50 covers a quarter of the span, 150 three quarters, 300 all of it.
  const uint32_t back = px(kBack);
  for (uint16_t value : {50, 150, 300, 0}) {
    for (int d = 3; d <= 6; ++d) rt.memory.internal_words_w[70 + d] = value;
    os_advance(300);
    for (int d = 3; d <= 6; ++d) {
      const int x0 = 10 + (d - 3) * 110, L = d <= 4 ? W : H;
      const int covered = value >= 200 ? L : value * L / 200;
      int wrong = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const int along = d == 3 ? W - 1 - x : d == 4 ? x : d == 5 ? H - 1 - y : y;  // from the home edge
          const uint32_t want = along < covered ? px(fill[(size_t)y * W + x]) : back;
          wrong += fb(x0 + x, 10 + y) != want;
        }
      if (wrong) {
        fprintf(stderr, "  bar of direction %d at %d: %d pixels wrong\n", d, value, wrong);
        CHECK(false);
      }
    }
  }

  // The meter over 10..50: a quarter of the way at 20, half at 30.
  const uint32_t red = px(gui_color_to_index(0x0000FF));
  const double pi = 3.14159265358979;
  for (int sweep = 0; sweep < 4; ++sweep)
    for (int reversed = 0; reversed < 2; ++reversed)
      for (uint16_t value : {10, 20, 30, 45, 50}) {
        set_field(4, join({i32(188, sweep), i32(168, reversed ? 7 : 0)}));
        rt.memory.internal_words_w[80] = value;
        rt.screens.control[4].redraw = 1;
        os_advance(300);
        double q = (value - 10) / 40.0;
        if (reversed) q = 1 - q;
        // The needle's direction on the screen, y down: the half circle from the left over the
        // top; the whole circle clockwise from the top, or from the bottom; three quarters
        // clockwise from the lower left.
        double dx = 0, dy = 0;
        switch (sweep) {
          case 0: dx = -cos(q * pi), dy = -sin(q * pi); break;
          case 1: dx = sin(q * 2 * pi), dy = -cos(q * 2 * pi); break;
          case 2: dx = -sin(q * 2 * pi), dy = cos(q * 2 * pi); break;
          case 3: dx = -sin(q * 1.5 * pi + pi / 4), dy = cos(q * 1.5 * pi + pi / 4); break;
        }
        const int cx = meter_x + 50, cy = meter_y + 50;
        const int tx = (int)lround(cx + 0.8 * R * dx), ty = (int)lround(cy + 0.8 * R * dy);
        const int ox = (int)lround(cx - 0.5 * R * dx), oy = (int)lround(cy - 0.5 * R * dy);  // behind the centre
        if (!near_colour(tx, ty, red) || near_colour(ox, oy, red)) {
          fprintf(stderr, "  meter sweep %d%s at %d: no needle towards %.2f,%.2f\n", sweep, reversed ? " reversed" : "",
                  value, dx, dy);
          CHECK(false);
        }
      }

  // The ring over 0..40 from 0 degrees (east), counter-clockwise on the screen: 180 degrees
  // of sweep from its start, or the whole circle back from its start.
  const uint32_t green = px(gui_color_to_index(0x00FF00));
  const struct {
    int kind, start;
    uint16_t value;
    std::vector<int> on, off;  // angles in degrees
  } arcs[] = {{0, 0, 20, {10, 45, 80}, {100, 135, 270}},   // a half of its 180 degrees
              {0, 0, 40, {10, 135, 170}, {190, 270}},      // all of them
              {0, 90, 20, {100, 135, 170}, {45, 200}},     // from 90
              {1, 90, 10, {10, 45, 80}, {100, 200, 300}},  // a quarter back from 90
              {1, 0, 20, {190, 270, 350}, {10, 90, 170}},  // a half back from 0
              {0, 0, 0, {}, {10, 90, 180, 270}}};
  for (const auto &a : arcs) {
    set_field(5, join({i32(196, a.kind), i32(192, a.start)}));
    rt.memory.internal_words_w[81] = a.value;
    rt.screens.control[5].redraw = 1;
    os_advance(300);
    const int cx = ring_x + 50, cy = ring_y + 50;
    bool ok = true;
    for (int deg : a.on) {
      const double t = deg * pi / 180;
      const int x = (int)lround(cx + R * cos(t)), y = (int)lround(cy - R * sin(t));
      // three pixels thick: the rows and columns beside the radius too
      ok = ok && fb(x, y) == green && fb(x + 1, y) == green && fb(x - 1, y) == green && fb(x, y + 1) == green &&
           fb(x, y - 1) == green;
    }
    for (int deg : a.off) {
      const double t = deg * pi / 180;
      ok = ok && !near_colour((int)lround(cx + R * cos(t)), (int)lround(cy - R * sin(t)), green);
    }
    if (!ok) {
      fprintf(stderr, "  ring of kind %d from %d at %d: not its arc\n", a.kind, a.start, a.value);
      CHECK(false);
    }
  }
}

// Every date format and every time format, on a clock whose parts all differ, the week day in
// either language; and the text drawn in the font of each size code, its ink as high as that
// font draws the same text, in English and in the hanzi fonts the week day takes.
SIM_TEST(date_time_every_format_and_font_size) {
  sim_set_model(sim_model_by_name("RMX_070"));
  fx_screen s;
  s.w = 800;
  s.h = 480;
  s.background = 0x0000;
  fx_control dt = {KIND_DATETIME, 10, 10, 780, 220, {0x0000}};
  dt.bytes = join({i16(CTL_DT_TEXT_X, 10), i16(CTL_DT_TEXT_Y, 10), i16(CTL_DT_TEXT_W, 780), i16(CTL_DT_TEXT_H, 220),
                   i32(CTL_DT_COLOR, 0xFFFFFF)});
  s.controls.push_back(dt);
  studio_project p;
  p.languages = 2;
  write_screens({s}, 0, p);
  use_real_font();
  boot();
  os_advance(100);
  rt.tasks.panel_clock = {9, 7, 14, 2, 5, 3, 2024};
  const char *dates[] = {"2024/03/05 ", "2024.03.05 ", "2024-03-05 ", "03/05/2024 ", "03.05.2024 ",
                         "03-05-2024 ", "05/03/2024 ", "05.03.2024 ", "05-03-2024 "};
  const char *times[] = {"14:07", "14:07:09", "14-07", "14-07-09"};
  for (int d = 0; d < 9; ++d)
    for (int t = 0; t < 4; ++t)
      for (int lan = 0; lan < 2; ++lan) {
        rt.sys.nCurLan = (uint16_t)lan;
        set_field(0, join({{{CTL_DT_SHOW_DATE, 1}, {CTL_DT_SHOW_TIME, 1}, {CTL_DT_SHOW_WEEK, 1}},
                           i16(CTL_DT_DATE_FORMAT, d), i16(CTL_DT_TIME_FORMAT, t)}));
        char text[80];
        datetime_text(0, text, sizeof text);
        const std::string want = std::string(dates[d]) + (lan ? " Tuesday " : "\xD0\xC7\xC6\xDA\xB6\xFE") + times[t];
        if (want != text) {
          fprintf(stderr, "  date %d time %d language %d: \"%s\"\n", d, t, lan, text);
          CHECK(false);
        }
      }
  // The time alone in each size code's font, then the week day alone in the hanzi fonts.
  const gui_font *english[] = {&font_file12, &gui_font_ascii16, &gui_font_ascii24, &font_file48,
                               &font_file64, &font_file96, &font_file192};
  const gui_font *hanzi[] = {&font_file12, &font_file16, &font_file24, &font_file48,
                             &font_file64, &font_file96, &font_file192};
  rt.sys.nCurLan = 0;
  const uint32_t white = px(0xFFFF);
  auto ink_rows = [&](int x0, int y0, int x1, int y1) { return ink_height(x0, y0, x1, y1, white); };
  for (int week = 0; week < 2; ++week)
    for (int code = 0; code <= 6; ++code) {
      set_field(0, join({{{CTL_DT_SHOW_DATE, 0}, {CTL_DT_SHOW_TIME, (uint8_t)!week}, {CTL_DT_SHOW_WEEK, (uint8_t)week}},
                         i16(CTL_DT_TIME_FORMAT, 0), i16(CTL_DT_FONT_SIZE, code)}));
      rt.screens.control[0].redraw = 1;
      os_advance(300);
      const int shown = ink_rows(10, 10, 789, 229);
      char text[80];
      datetime_text(0, text, sizeof text);
      int want = 0;
      {
        gui_lock_guard g;
        gui_win_select(gui_win_get_desktop());
        std::vector<uint32_t> saved(rt.display.frame_buffer, rt.display.frame_buffer + rt.display.W * rt.display.W);
        gui_set_color(0x000000);
        gui_fill_rect(0, 240, 799, 479);
        gui_set_font(week ? hanzi[code] : english[code]);
        gui_set_color(0xFFFFFF);
        gui_set_draw_mode(GUI_DM_TRANS);
        gui_disp_string_at(text, 0, 240);
        gui_set_draw_mode(GUI_DM_NORMAL);
        want = ink_rows(0, 240, 799, 479);
        std::copy(saved.begin(), saved.end(), rt.display.frame_buffer);
        gui_set_font(&gui_font_ascii40);
      }
      if (!want || shown != want) {
        fprintf(stderr, "  size code %d%s: ink %d rows high, the font's %d\n", code, week ? " (week day)" : "", shown, want);
        CHECK(false);
      }
    }
  // Its text right, centred or left in its box (x 10 to 790): align 0, 1 and 2.
  auto ink_columns = [&](int *left, int *right) {
    *left = 800, *right = -1;
    for (int y = 10; y < 230; ++y)
      for (int x = 10; x < 790; ++x)
        if (fb(x, y) == white) *left = std::min(*left, x), *right = std::max(*right, x);
  };
  for (int align = 0; align < 3; ++align) {
    set_field(0, join({{{CTL_DT_SHOW_WEEK, 0}, {CTL_DT_SHOW_TIME, 1}}, i16(CTL_DT_FONT_SIZE, 2), i16(CTL_DT_ALIGN, align)}));
    rt.screens.control[0].redraw = 1;
    os_advance(300);
    int left, right;
    ink_columns(&left, &right);
    const bool placed = align == 0 ? right > 780 : align == 2 ? left < 20 : abs((left + right) / 2 - 400) < 4;
    if (!placed) {
      fprintf(stderr, "  align %d: ink from %d to %d\n", align, left, right);
      CHECK(false);
    }
  }
}

// Flow blocks of each speed, direction and orientation run their three pictures while their
// word is not 0: the low speed turns a picture every 8 paint passes, the middle every 4, the
// high every 2, forwards (0, 1, 2) or backwards (0, 2, 1); no orientation shows nothing new;
// with the word back at 0 every block holds its picture.
SIM_TEST(flow_blocks_of_every_speed_and_direction_run_while_their_word_is_set) {
  const uint16_t frames[3] = {0xF800, 0x07E0, 0x001F};
  const struct {
    int speed, direction, orientation;
    int turns;  // pictures turned in 48 passes
  } blocks[] = {{3, 0, 1, 6}, {4, 0, 2, 12}, {5, 0, 1, 24}, {4, 1, 2, 12}, {5, 0, 0, 0}};
  fx_screen s;
  s.background = 0x0000;
  for (int i = 0; i < 5; ++i) {
    fx_control f = {KIND_FLOW_BLOCK, 10 + 60 * i, 10, 40, 20, {frames[0], frames[1], frames[2]}};
    f.bytes = join({i16(CTL_FLOW_ORIENTATION, blocks[i].orientation), i16(CTL_FLOW_DIRECTION, blocks[i].direction),
                    i16(CTL_FLOW_SPEED, blocks[i].speed), addr(CTL_FLOW_TRIGGER_ADDR, 'W', 50)});
    s.controls.push_back(f);
  }
  write_screens({s});
  boot();
  os_advance(400);
  auto frame_of = [&](int i) {
    const uint32_t p = fb(20 + 60 * i, 20);
    for (int k = 0; k < 3; ++k)
      if (p == px(frames[k])) return k;
    return -1;
  };
  rt.memory.internal_words_w[50] = 1;
  os_advance(50);
  int last[5], turns[5] = {0, 0, 0, 0, 0};
  bool order = true;
  for (int i = 0; i < 5; ++i) last[i] = frame_of(i);
  for (int pass = 0; pass < 48; ++pass) {
    os_advance(100);
    for (int i = 0; i < 5; ++i) {
      const int now = frame_of(i);
      if (now == last[i]) continue;
      ++turns[i];
      order = order && now == (last[i] + (blocks[i].direction ? 2 : 1)) % 3;
      last[i] = now;
    }
  }
  for (int i = 0; i < 5; ++i)
    if (abs(turns[i] - blocks[i].turns) > 1) {
      fprintf(stderr, "  flow block %d: %d pictures turned in 48 passes, not %d\n", i, turns[i], blocks[i].turns);
      CHECK(false);
    }
  CHECK(order);
  rt.memory.internal_words_w[50] = 0;
  os_advance(250);
  for (int i = 0; i < 5; ++i) last[i] = frame_of(i);
  os_advance(2000);
  for (int i = 0; i < 5; ++i) CHECK_EQ(frame_of(i), last[i]);
}

namespace {
// A multi-function button at (x, y) of the given steps: {type, op, bit or target}; bit steps
// on LB<n>, screen steps to screen n.
fx_control mf_button(int x, int y, std::vector<std::array<int, 3>> steps) {
  fx_control b = {KIND_MULTIFUNCTION, x, y, 40, 30, {kOff}};
  b.bytes = {{CTL_MULTI_STEP_COUNT, (uint8_t)steps.size()}};
  for (size_t k = 0; k < steps.size(); ++k) {
    const int st = CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * (int)k;
    b.bytes.push_back({st, (uint8_t)steps[k][0]});
    b.bytes.push_back({st + 4, (uint8_t)steps[k][1]});
    bytes_t more = steps[k][0] == 1 ? addr(st + CTL_MULTI_STEP_BIT_ADDR, 'B', steps[k][2]) : i32(st + 8, steps[k][2]);
    b.bytes.insert(b.bytes.end(), more.begin(), more.end());
  }
  return b;
}
}  // namespace

// A multi-function button's bit steps of every operation: set, reset, invert (each press),
// and momentary (set while held, reset when let go); its screen steps: to a screen, back to
// the screen before, to a popup window, the popup closed, and a screen number past the last
// taken as the last.
SIM_TEST(multi_function_steps_of_every_operation) {
  fx_screen s0, s1, s2, p3 = fx_popup(100, 100, 200, 100);
  s0.controls = {mf_button(10, 10, {{1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {1, 3, 4}}),
                 mf_button(60, 10, {{3, 0, 1}}), mf_button(110, 10, {{3, 2, 3}}), mf_button(160, 10, {{3, 0, 9}})};
  s1.controls = {mf_button(10, 10, {{3, 1, 0}})};
  p3.controls = {mf_button(10, 10, {{3, 3, 0}})};
  write_screens({s0, s1, s2, p3});
  boot();
  os_advance(300);
  uint8_t *B = rt.memory.internal_bits;
  B[2] = 1;
  press(20, 20);
  os_advance(100);
  CHECK(B[1] == 1 && B[2] == 0 && B[3] == 1 && B[4] == 1);
  release();
  os_advance(100);
  CHECK(B[1] == 1 && B[2] == 0 && B[3] == 1 && B[4] == 0);
  B[1] = 0;
  B[2] = 1;
  click(20, 20);
  os_advance(300);
  CHECK(B[1] == 1 && B[2] == 0 && B[3] == 0 && B[4] == 0);
  uint8_t *sp = rt.sys.system_parameter;
  click(70, 20);  // to screen 1
  os_advance(600);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 1);
  click(20, 20);  // back to the screen before
  os_advance(600);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
  click(120, 20);  // the popup over screen 0
  os_advance(600);
  CHECK_EQ(sp[SP_POPUP_OPEN], 1);
  CHECK_EQ(sp[SP_POPUP_SCREEN], 3);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
  click(120, 120);  // its button closes it
  os_advance(600);
  CHECK_EQ(sp[SP_POPUP_OPEN], 0);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
  click(170, 20);  // screen 9 of four: the last, the popup
  os_advance(600);
  CHECK_EQ(sp[SP_POPUP_OPEN], 1);
  CHECK_EQ(sp[SP_POPUP_SCREEN], 3);
}

// A lamp of each flicker setting shows the frames of its bit's state over the blink phases:
// steady, the off state flickering between its two frames, the on state flickering, or both.
SIM_TEST(a_lamp_of_each_flicker_setting_shows_its_states_frames) {
  const uint16_t frames[4] = {0xF800, 0x07E0, 0x001F, 0xFFE0};
  const struct {
    int flicker0, flicker1;
    std::set<int> off, on;  // the frames shown over the blinks at 0 and at 1
  } lamps[] = {{0, 0, {1}, {0}}, {1, 0, {1, 2}, {0}}, {0, 1, {2}, {0, 1}}, {1, 1, {2, 3}, {0, 1}}};
  fx_screen s;
  s.background = 0x0000;
  for (int i = 0; i < 4; ++i) {
    // a frame for each state: on, off, and one more for each state that flickers
    fx_control lamp = {KIND_SWITCH, 10 + 60 * i, 10, 40, 30, {frames, frames + 2 + lamps[i].flicker0 + lamps[i].flicker1}};
    lamp.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_LAMP), i32(CTL_SWITCH_MONITOR_MODE, 1),
                       addr(CTL_SWITCH_MONITOR_ADDR, 'B', 30 + i),
                       {{CTL_SWITCH_FLICKER0, (uint8_t)lamps[i].flicker0}, {CTL_SWITCH_FLICKER1, (uint8_t)lamps[i].flicker1}}});
    s.controls.push_back(lamp);
  }
  write_screens({s});
  boot();
  os_advance(300);
  for (int value = 0; value < 2; ++value) {
    for (int i = 0; i < 4; ++i) rt.memory.internal_bits[30 + i] = (uint8_t)value;
    os_advance(300);
    std::set<int> seen[4];
    for (int k = 0; k < 30; ++k) {
      os_advance(100);
      for (int i = 0; i < 4; ++i)
        for (int f = 0; f < 4; ++f)
          if (fb(20 + 60 * i, 20) == px(frames[f])) seen[i].insert(f);
    }
    for (int i = 0; i < 4; ++i)
      if (seen[i] != (value ? lamps[i].on : lamps[i].off)) {
        fprintf(stderr, "  lamp of flicker %d/%d at %d: frames", lamps[i].flicker0, lamps[i].flicker1, value);
        for (int f : seen[i]) fprintf(stderr, " %d", f);
        fprintf(stderr, "\n");
        CHECK(false);
      }
  }
}

// A screen switch and a word switch of level 3, the user at level 1: a touch of either opens
// the login keypad and changes nothing; level 3's password opens them both; the logout switch
// brings the user back to level 1, reported in its word, and the switches are shut again.
SIM_TEST(switches_above_the_users_level_ask_for_the_login_and_logout_shuts_them) {
  fx_screen s0, s1;
  fx_control go = {KIND_SWITCH, 10, 10, 40, 30, {kOn}};
  go.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN), i32(CTL_SWITCH_SCREEN_INDEX, 1),
                   {{CTL_TOUCH_ENABLED, 1}}, i32(CTL_TOUCH_MODE, CTL_MODE_LEVEL), i32(CTL_TOUCH_LEVEL, 2)});
  fx_control word = word_switch(60, 10, 0, 0, 77, 90);
  word.bytes.insert(word.bytes.end(), {{CTL_TOUCH_ENABLED, 1}});
  bytes_t level = join({i32(CTL_TOUCH_MODE, CTL_MODE_LEVEL), i32(CTL_TOUCH_LEVEL, 2)});
  word.bytes.insert(word.bytes.end(), level.begin(), level.end());
  fx_control logout = {KIND_SWITCH, 110, 10, 40, 30, {kOn}};
  logout.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_FUNCTION), i32(CTL_SWITCH_FUNCTION_CODE, 8)});
  s0.controls = {go, word, logout};
  write_screens({s0, s1});
  boot();
  os_advance(300);
  rt.services.setup_chinese_layout = 0;
  uint8_t *sp = rt.sys.system_parameter;
  for (int k = 0; k < 8; ++k) put_le32(sp + SP_PASSWORDS + 4 * k, (uint32_t)(111 * (k + 1)));
  uint8_t *report = rt.sys.reports + REPORT_USER_LEVEL * SYSPARA_ENTRY_SIZE;
  report[0] = 1;
  report[SYSPARA_ENTRY_ADDR + CADDR_DEVICE] = 'W';
  put_le32(report + SYSPARA_ENTRY_ADDR + CADDR_NUMBER, 95);
  sp[SP_USER_LEVEL] = 1;

  for (int x : {20, 70}) {
    click(x, 20);
    os_advance(300);
    CHECK_EQ(rt.controls.keypad.target, KEYPAD_LOGIN);
    CHECK(rt.keypads.window != 0);
    fx_keypad_keys({"Esc"});
    os_advance(300);
  }
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
  CHECK_EQ(rt.memory.internal_words_w[90], 0);
  click(20, 20);
  os_advance(300);
  fx_keypad_keys({"3", "3", "3", "Ent"});  // level 3
  os_advance(300);
  CHECK_EQ(sp[SP_USER_LEVEL], 3);
  CHECK_EQ(rt.keypads.window, 0);
  click(70, 20);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_words_w[90], 77);
  click(120, 20);  // logout
  os_advance(300);
  CHECK_EQ(sp[SP_USER_LEVEL], 1);
  CHECK_EQ(rt.memory.internal_words_w[95], 1);
  click(20, 20);
  os_advance(300);
  CHECK_EQ(rt.controls.keypad.target, KEYPAD_LOGIN);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
}

// A word switch's keypad (operation 1) offers its own limits in every data type, given the
// wrong way round too, held to what its type holds and divided by its decimals (a float's as
// they are); limits left 0 and 0 offer the type's range. The keypad's line shows them.
SIM_TEST(a_word_switch_keypad_offers_its_limits_in_every_data_type) {
  const struct {
    int type, decimals;
    double min, max;
    const char *line;
  } rows[] = {{0, 0, 500, 100, "MIN:100        MAX:500"},
              {0, 0, -5, 70000, "MIN:0        MAX:65535"},
              {0, 0, 0, 0, "MIN:0        MAX:65535"},
              {1, 0, 70000, 5, "MIN:5        MAX:70000"},
              {1, 0, 0, 0, "MIN:0        MAX:4294967295"},
              {2, 1, 300, -200, "MIN:-20.0        MAX:30.0"},
              {2, 0, -40000, 40000, "MIN:-32768        MAX:32767"},
              {3, 2, -100000, 250, "MIN:-1000.00        MAX:2.50"},
              {3, 0, 0, 0, "MIN:-2147483648        MAX:2147483647"},
              {4, 0, 20000, 3, "MIN:3        MAX:9999"},
              {5, 0, 1e9, 7, "MIN:7        MAX:99999999"},
              {6, 1, 2.5, -1.5, "MIN:-1.5        MAX:2.5"}};
  for (const auto &r : rows) {
    rt_reset();
    os_set_virtual_time(1);
    fx_screen s;
    fx_control w = word_switch(10, 10, 1, r.type, 0, 100, r.max, r.min);
    bytes_t d = i32(CTL_SWITCH_WORD_DECIMALS, r.decimals);
    w.bytes.insert(w.bytes.end(), d.begin(), d.end());
    s.controls.push_back(w);
    write_screens({s});
    boot();
    os_advance(300);
    rt.services.setup_chinese_layout = 0;
    click(20, 20);
    os_advance(300);
    if (!rt.keypads.window || strcmp(rt.keypads.limits, r.line) != 0) {
      fprintf(stderr, "  type %d, %g..%g: \"%s\"\n", r.type, r.min, r.max, rt.keypads.window ? rt.keypads.limits : "no keypad");
      CHECK(false);
    }
  }
}

// A multi-state switch of three states in each of its modes, from state 1: up and down stop
// at the last and the first state, the wrapping ones go round; the keypad mode offers 0..2,
// takes 2 and refuses 3.
SIM_TEST(a_multi_state_switch_of_every_mode_steps_its_word) {
  fx_screen s;
  for (int mode = 0; mode <= 4; ++mode) {
    fx_control ms = {KIND_SWITCH, 10 + 60 * mode, 10, 40, 30, {kBack, kOn, kOff}};
    ms.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_MULTI_STATE), i32(CTL_SWITCH_STATE_COUNT, 3),
                     i32(CTL_SWITCH_STATE_MODE, mode), {{CTL_SWITCH_STATE_SAME_ADDR, 1}},
                     addr(CTL_SWITCH_STATE_MONITOR_ADDR, 'W', 50 + mode), addr(CTL_SWITCH_STATE_WRITE_ADDR, 'W', 50 + mode)});
    s.controls.push_back(ms);
  }
  write_screens({s});
  boot();
  rt.services.setup_chinese_layout = 0;
  uint16_t *W = rt.memory.internal_words_w;
  for (int mode = 0; mode <= 4; ++mode) W[50 + mode] = 1;
  os_advance(300);
  const int steps[5][3] = {{0, 0, 0}, {2, 2, 2}, {0, 0, 0}, {2, 0, 1}, {0, 2, 1}};
  for (int mode = 1; mode <= 4; ++mode)
    for (int k = 0; k < 3; ++k) {
      click(20 + 60 * mode, 20);
      os_advance(300);
      if (W[50 + mode] != steps[mode][k]) {
        fprintf(stderr, "  mode %d, touch %d: state %d\n", mode, k + 1, W[50 + mode]);
        CHECK(false);
      }
    }
  click(20, 20);
  os_advance(300);
  CHECK(rt.keypads.window != 0);
  CHECK(strcmp(rt.keypads.limits, "MIN:0        MAX:2") == 0);
  fx_keypad_keys({"3", "Ent"});
  CHECK(rt.keypads.window != 0);
  CHECK_EQ(W[50], 1);
  fx_keypad_keys({"Back", "2", "Ent"});
  os_advance(300);
  CHECK_EQ(rt.keypads.window, 0);
  CHECK_EQ(W[50], 2);
  CHECK_EQ(fb(20, 20), px(kOff));
}

SIM_TEST(date_time_text_and_trend_limits) {
  fx_screen s;
  fx_control dt = {KIND_DATETIME, 10, 10, 200, 30, {kBack}};
  dt.bytes = join({{{CTL_DT_SHOW_DATE, 1}, {CTL_DT_SHOW_TIME, 1}, {CTL_DT_SHOW_WEEK, 1}}, i16(CTL_DT_DATE_FORMAT, 6),
                   i16(CTL_DT_TIME_FORMAT, 1)});
  s.controls.push_back(dt);
  fx_control trend = {KIND_TREND, 10, 100, 200, 100, {kBack}};
  trend.bytes = join({i32(160, 10), i32(164, 100), i32(168, 200), i32(172, 100), i32(180, 10), i32(184, 1),
                      f64(196, 0), f64(204, 100), addr(220, 'B', 30), i32(292, 0xFFFFFF), {{296, 1}},
                      f64(300, 50), f64(308, 0)});
  s.controls.push_back(trend);
  write_screens({s});
  boot();
  os_advance(100);
  rt.tasks.panel_clock = {9, 7, 14, 2, 5, 3, 2024};
  rt.sys.nCurLan = 1;
  char text[80];
  datetime_text(0, text, sizeof text);
  CHECK(strcmp(text, "05/03/2024  Tuesday 14:07:09") == 0);
  // Its text is painted again every few passes: a changed date format shows unasked.
  auto shown = [] {
    uint64_t h = 0;
    for (int y = 10; y < 40; ++y)
      for (int x = 10; x < 210; ++x) h = h * 31 + fb(x, y);
    return h;
  };
  set_field(0, join({i16(CTL_DT_TEXT_X, 10), i16(CTL_DT_TEXT_Y, 10), i16(CTL_DT_TEXT_W, 200),
                      i16(CTL_DT_TEXT_H, 30), i32(CTL_DT_COLOR, 0xFFFFFF), i16(CTL_DT_FONT_SIZE, 1),
                      {{CTL_DT_SHOW_WEEK, 0}}}));
  rt.screens.control[0].redraw = 1;
  os_advance(300);
  uint64_t before = shown();
  set_field(0, i16(CTL_DT_DATE_FORMAT, 2));
  CHECK_EQ(rt.screens.control[0].redraw, 0);
  os_advance(300);
  CHECK(shown() != before);
  // The trend's curve record: a sample above the curve's maximum is drawn at the maximum
  // and kept as the maximum.
  rt.services.curve_count = 1;
  memset(rt.services.curves, 0, CURVE_RECORD_SIZE);
  rt.services.curves[CURVE_REC_KIND] = KIND_TREND;
  rt.services.curves[CURVE_REC_CONTROL] = 1;
  put_le32(rt.services.curves + CURVE_REC_SAMPLE_SECONDS, 1000);
  float high = 80;
  memcpy(rt.services.curve_samples[0][0], &high, 4);
  memcpy(rt.services.curve_samples[0][0] + 4, &high, 4);
  rt.controls.curve_count[0] = 1;
  rt.memory.internal_bits[30] = 1;  // refresh on
  os_advance(200);
  float kept;
  memcpy(&kept, rt.services.curve_samples[0][0], 4);
  CHECK(kept == 50.0f);
  CHECK_EQ(fb(10 + 199, 100), px(0xFFFF));  // the newest at the right edge, at the top
  CHECK_EQ(fb(10 + 190, 100), px(0xFFFF));
  CHECK_EQ(fb(10 + 190, 110), px(kBack));
}

SIM_TEST(displays_show_internal_words_as_text) {
  fx_screen s;
  s.controls.push_back(number_display(10, 10, DD_TYPE_S16, 0, 20));
  fx_control hex = number_display(10, 50, DD_TYPE_HEX16, 0, 20);
  bytes_t fill = i16(CTL_NUM_FILL, 1);
  hex.bytes.insert(hex.bytes.end(), fill.begin(), fill.end());
  hex.bytes.push_back({CTL_NUM_DIGITS, 4});
  s.controls.push_back(hex);
  s.controls.push_back(number_display(10, 90, DD_TYPE_S16, 2, 20));
  for (int swap = 0; swap < 2; ++swap) {
    fx_control a = {KIND_ASCII, 200, 10 + 40 * swap, 80, 30, {kBack}};
    a.bytes = join({i16(CTL_ASCII_CHARS, 4), {{CTL_ASCII_BYTE_SWAP, (uint8_t)swap}}, addr(CTL_ASCII_MONITOR_ADDR, 'W', 80, 2)});
    s.controls.push_back(a);
  }
  write_screens({s});
  boot();
  rt.memory.internal_words_w[20] = 1234;
  rt.memory.internal_words_w[80] = 'A' | ('B' << 8);
  rt.memory.internal_words_w[81] = 0 | ('C' << 8);
  os_advance(300);
  auto text = [](int slot) { return std::string(gui_button_get_text(rt.screens.painter.window[slot])); };
  CHECK(text(0) == "1234");
  CHECK(text(1) == "04d2");
  CHECK(text(2) == "12.34");
  CHECK(text(3) == "AB");
  CHECK(text(4) == "ABC");
  rt.memory.internal_words_w[20] = (uint16_t)-5;
  os_advance(200);
  CHECK(text(0) == "-5");
  CHECK(text(1) == "fffb");  // the same word read as unsigned
  CHECK(text(2) == "-0.05");
}

SIM_TEST(multi_function_keypad_step_runs_the_others_after_enter) {
  fx_screen s0, s1, s2, s3;
  fx_control mf = {KIND_MULTIFUNCTION, 100, 0, 40, 30, {kOff}};
  int st = CTL_MULTI_STEPS;
  mf.bytes = join({{{CTL_MULTI_STEP_COUNT, 3}}, {{st, 1}, {st + 4, 0}}, addr(st + CTL_MULTI_STEP_BIT_ADDR, 'B', 1),
                   {{st + 52, 2}, {st + 52 + 4, 0}, {st + 52 + 5, 0}}, addr(st + 52 + CTL_MULTI_STEP_WORD_ADDR, 'W', 2),
                   {{st + 104, 3}, {st + 104 + 4, 0}}, i32(st + 104 + 8, 3)});
  s0.controls.push_back(mf);
  write_screens({s0, s1, s2, s3});
  boot();
  os_advance(300);
  click(110, 10);
  CHECK_EQ(rt.controls.keypad.target, 0);
  CHECK_EQ(rt.memory.internal_bits[1], 0);  // nothing before Enter
  CHECK_EQ(keyentry_enter(321), 1);
  CHECK_EQ(rt.memory.internal_words_w[2], 321);
  CHECK_EQ(rt.memory.internal_bits[1], 1);
  os_advance(400);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 3);
}

SIM_TEST(login_keypad_sets_the_level_of_a_matching_password) {
  write_screens({fx_screen()});
  boot();
  os_advance(100);
  put_le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * 2, 4711);  // level 3
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  keyentry_login_open();
  CHECK_EQ(rt.controls.keypad.target, KEYPAD_LOGIN);
  CHECK_EQ(keyentry_enter(1234), 1);  // a wrong password changes nothing
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 1);
  keyentry_login_open();
  CHECK_EQ(keyentry_enter(4711), 1);
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 3);
  os_advance(300);
  CHECK_EQ(rt.tasks.keypad_open, 0);
}

SIM_TEST(screen_switch_logs_in_on_demand_then_switches) {
  fx_screen s0, s1;
  fx_control go = {KIND_SWITCH, 200, 50, 40, 30, {kOff}};
  go.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN), i32(CTL_SWITCH_SCREEN_OPERATION, 0),
                   i32(CTL_SWITCH_SCREEN_INDEX, 1), {{CTL_SWITCH_SCREEN_LOGIN, 1}}});
  s0.controls.push_back(go);
  write_screens({s0, s1});
  boot();
  os_advance(300);
  runtime_control &c = rt.screens.control[0];
  put_le32(c.rec + CTL_TOUCH_MODE, CTL_MODE_LEVEL);
  put_le32(c.rec + CTL_TOUCH_LEVEL, 2);
  c.rec[CTL_TOUCH_ENABLED] = 1;
  put_le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * 1, 22);  // level 2
  put_le32(rt.sys.system_parameter + SP_PASSWORDS + 4 * 2, 33);  // level 3
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  click(210, 60);
  CHECK_EQ(rt.controls.keypad.target, KEYPAD_LOGIN_SWITCH);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 0);
  CHECK_EQ(keyentry_enter(22), 1);  // level 2 is not above the lowest level
  os_advance(300);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 0);
  // A plain login afterwards gives its level and stays on the screen: only the switch's own
  // keypad switches.
  keyentry_login_open();
  CHECK_EQ(keyentry_enter(33), 1);
  os_advance(300);
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 3);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 0);
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  click(210, 60);
  CHECK_EQ(keyentry_enter(33), 1);
  os_advance(400);
  CHECK_EQ(rt.sys.system_parameter[SP_USER_LEVEL], 3);
  CHECK_EQ(rt.sys.system_parameter[SP_CURRENT_SHEET], 1);
}

// The studio's own number display records: the runtime reads as many words as the studio
// gave the monitored address, by the data type both take from format/datadisplay.h.
SIM_TEST(studio_number_display_reads_the_words_of_its_type) {
  struct row {
    int type;
    uint16_t w0, w1;
    double value;
  };
  const row rows[] = {{DD_TYPE_BIN16, 5, 0xFFFF, 5},
                      {DD_TYPE_U32, 0x0001, 0x0002, 0x20001},
                      {DD_TYPE_S16, 0xFFFE, 7, -2},
                      {DD_TYPE_S32, 0xFFFE, 0xFFFF, -2}};
  fx_screen s;
  for (int i = 0; i < 4; ++i) {
    const std::vector<uint8_t> record = studio_number_display_record(rows[i].type, 100 + 10 * i);
    CHECK_EQ((int)record.size(), CONTROL_RECORD_SIZE);
    CHECK_EQ(dd_word_count(rows[i].type), rows[i].type == DD_TYPE_BIN16 || rows[i].type == DD_TYPE_S16 ? 1 : 2);
    fx_control c = {KIND_NUMBER, 10, 10 + 40 * i, 80, 30, {kBack, kOff, kOn}};
    for (int at = CTL_SPECIFIC; at < CTL_NUM_END; ++at) c.bytes.push_back({at, record[at]});
    s.controls.push_back(c);
  }
  write_screens({s});
  boot();
  for (int i = 0; i < 4; ++i) {
    rt.memory.internal_words_w[100 + 10 * i] = rows[i].w0;
    rt.memory.internal_words_w[101 + 10 * i] = rows[i].w1;
  }
  os_advance(300);
  for (int i = 0; i < 4; ++i)
    CHECK_EQ(ctl_double(rt.screens.control[i], CTL_NUM_MONITOR_ADDR + CADDR_VALUE), rows[i].value);
}

namespace {
// A moving track up from (x, y), 20x20, 80 long, range 0..100 on LW<word>.
fx_control moving_track(int x, int y, uint32_t word) {
  fx_control c = {KIND_MOVING_TRACK, x, y, 20, 20, {kOn}};
  c.bytes = join({i32(160, 80), i16(164, 0), i32(172, 0), i32(176, 100), addr(180, 'W', word)});
  return c;
}

// A number roller on LW<word>: three rows of 16-pixel numbers 0..max, the current one red.
fx_control roller(int x, int y, uint32_t word, int max, bool wrap) {
  fx_control c = {KIND_ROLLER, x, y, 60, 90, {kBack}};
  c.bytes = join({{{CTL_ROLLER_LIST, 1}, {CTL_ROLLER_WRAP, (uint8_t)wrap}}, i16(CTL_ROLLER_ROWS, 3),
                  i32(CTL_ROLLER_OTHER_COLOR, 0xFFFFFF), i32(CTL_ROLLER_CURRENT_COLOR, 0x0000FF),
                  f64(CTL_ROLLER_MAX, max), f64(CTL_ROLLER_MIN, 0), f64(CTL_ROLLER_STEP, 1),
                  addr(CTL_ROLLER_ADDR, 'W', word), i16(CTL_ROLLER_CURRENT_FONT, 16), i16(CTL_ROLLER_OTHER_FONT, 16)});
  return c;
}

// A finger put down at (x, y) and drawn to (x, y + dy) in steps, then lifted.
void drag(int x, int y, int dy) {
  press(x, y);
  press(x, y);
  for (int k = 1; k <= 4; ++k) press(x, y + dy * k / 4);
  release();
  os_advance(300);
}
}  // namespace

// Other controls keep what they show whatever the track does with its window.
SIM_TEST(a_moving_track_leaves_the_other_controls_drawn) {
  fx_screen s;
  s.background = 0x0000;
  s.controls.push_back(moving_track(50, 200, 60));
  s.controls.push_back(number_display(300, 20, DD_TYPE_U16, 0, 61));
  s.controls.push_back(word_switch(300, 200, 0, 0, 5, 62));
  write_screens({s});
  boot();
  os_advance(400);
  const int nx = 310, ny = 30;
  uint32_t number_before = fb(nx, ny), switch_before = fb(310, 210);
  CHECK(number_before != px(0));
  CHECK(switch_before != px(0));
  press(55, 150);
  release();
  os_advance(400);
  CHECK_EQ(rt.memory.internal_words_w[60], 83);  // 50 of its 60 pixels up
  CHECK_EQ(fb(nx, ny), number_before);
  CHECK_EQ(fb(310, 210), switch_before);
  // where the track stood, the screen shows again
  CHECK_EQ(fb(60, 210), px(0));
}

SIM_TEST(number_roller_steps_by_drags_writes_its_word_and_draws_its_rows) {
  fx_screen s;
  s.background = 0x0000;
  s.controls.push_back(roller(100, 50, 40, 5, false));
  s.controls.push_back(roller(300, 50, 41, 9, true));
  write_screens({s});
  boot();
  os_advance(400);
  // The middle row of three shows the current value in its colour.
  const uint32_t red = px(gui_color_to_index(0x0000FF)), white = px(gui_color_to_index(0xFFFFFF));
  CHECK(count_pixels(100, 80, 159, 109, red) > 0);
  CHECK_EQ(count_pixels(100, 50, 159, 79, red), 0);
  drag(130, 100, -40);  // up: one more
  CHECK_EQ(rt.memory.internal_words_w[40], 1);
  CHECK(count_pixels(100, 50, 159, 79, white) > 0);  // 00 above it
  drag(130, 100, -10);  // too short a drag
  CHECK_EQ(rt.memory.internal_words_w[40], 1);
  drag(130, 60, 30);  // down: one less
  CHECK_EQ(rt.memory.internal_words_w[40], 0);
  drag(130, 60, 30);  // at the minimum without wrapping: nothing
  CHECK_EQ(rt.memory.internal_words_w[40], 0);
  CHECK_EQ(count_pixels(100, 50, 159, 79, white), 0);  // no row below the minimum
  rt.memory.internal_words_w[40] = 5;
  os_advance(400);
  drag(130, 100, -40);  // at the maximum: nothing
  CHECK_EQ(rt.memory.internal_words_w[40], 5);
  // With wrapping the ends meet.
  drag(330, 60, 30);
  CHECK_EQ(rt.memory.internal_words_w[41], 9);
  drag(330, 100, -40);
  CHECK_EQ(rt.memory.internal_words_w[41], 0);
  CHECK(count_pixels(300, 50, 359, 79, white) > 0);  // 09 above 00
}

// A moving track of every direction, its range 20..220: a touch along its travel writes the
// value of its place and the knob's near edge comes to the finger (the top for a vertical
// track, the left for one moving right, the right for one moving left); a touch on each side
// of its area writes a value of the range, one just past any side nothing.
SIM_TEST(a_moving_track_of_every_direction_takes_a_touch_along_its_travel_alone) {
  const struct {
    int dir, x, y, L;
    int left, top, right, bottom, span;  // its touch area and travel
  } tracks[] = {{3, 10, 10, 200, 10, 10, 230, 30, 220},
                {2, 440, 50, 200, 260, 50, 460, 70, 200},
                {0, 100, 250, 150, 100, 120, 120, 270, 130},
                {1, 300, 90, 150, 300, 90, 320, 260, 170}};
  fx_screen s;
  s.background = 0x0000;
  for (int i = 0; i < 4; ++i) {
    const auto &t = tracks[i];
    fx_control c = {KIND_MOVING_TRACK, t.x, t.y, 20, 20, {kOn}};
    c.bytes = join({i32(160, t.L), i16(164, t.dir), i32(172, 20), i32(176, 220), addr(180, 'W', 90 + i)});
    s.controls.push_back(c);
  }
  write_screens({s});
  boot();
  os_advance(400);
  const uint32_t green = px(kOn);
  for (int i = 0; i < 4; ++i) {
    const auto &t = tracks[i];
    const bool across = t.dir >= 2;
    const int mid = across ? (t.top + t.bottom) / 2 : (t.left + t.right) / 2;
    uint16_t &word = rt.memory.internal_words_w[90 + i];
    word = 7;  // not a value of the range: a touch that writes shows
    os_advance(200);
    const int outside[4][2] = {{t.left - 1, (t.top + t.bottom) / 2}, {t.right + 1, (t.top + t.bottom) / 2},
                               {(t.left + t.right) / 2, t.top - 1}, {(t.left + t.right) / 2, t.bottom + 1}};
    for (const auto &o : outside) {
      click(o[0], o[1]);
      os_advance(100);
      if (word != 7) {
        fprintf(stderr, "  track %d: a touch at %d,%d past its area wrote %d\n", t.dir, o[0], o[1], word);
        CHECK(false);
        word = 7;
      }
    }
    // On each side of the area: taken, a value of the range written.
    const int edges[4][2] = {{t.left, (t.top + t.bottom) / 2}, {t.right, (t.top + t.bottom) / 2},
                             {(t.left + t.right) / 2, t.top}, {(t.left + t.right) / 2, t.bottom}};
    for (const auto &e : edges) {
      click(e[0], e[1]);
      os_advance(100);
      if (word < 20 || word > 220) {
        fprintf(stderr, "  track %d: a touch at %d,%d on its area's edge wrote %d\n", t.dir, e[0], e[1], word);
        CHECK(false);
      }
      word = 7;
      os_advance(200);
    }
    for (int along : {t.span / 4, t.span / 2 + 3}) {
      // the finger's place for that distance from the track's home end
      const int fx = t.dir == 3 ? t.x + along : t.dir == 2 ? t.x + 20 - along : mid;
      const int fy = t.dir == 0 ? t.y - along : t.dir == 1 ? t.y + along : mid;
      click(fx, fy);
      os_advance(400);
      const int want = 20 + 200 * along / t.span;
      const int offset = t.span * (want - 20) / 200;
      // the knob's middle
      const int kx = t.dir == 3 ? t.x + offset + 10 : t.dir == 2 ? t.x - offset + 10 : t.x + 10;
      const int ky = t.dir == 0 ? t.y - offset + 10 : t.dir == 1 ? t.y + offset + 10 : t.y + 10;
      if (word != want || fb(kx, ky) != green || fb(t.x + 10, t.y + 10) == green) {
        fprintf(stderr, "  track %d touched %d along: %d (want %d), knob at %d,%d 0x%x\n", t.dir, along, word, want, kx,
                ky, fb(kx, ky));
        CHECK(false);
      }
    }
  }
}

// A popup window over the screen: its switch and its moving track take the touches at their
// places on the popup; the screen's switches under it and beside it take none while it is
// open; once the popup closed, both answer again.
SIM_TEST(a_popup_window_takes_the_touches_over_the_screen_it_covers) {
  fx_screen base, window = fx_popup(80, 80, 200, 100);
  base.background = kBack;
  base.controls = {bit_switch(100, 100, 3, 10), bit_switch(300, 200, 3, 11)};
  fx_control track = {KIND_MOVING_TRACK, 10, 60, 20, 20, {kOn}};
  track.bytes = join({i32(160, 100), i16(164, 3), i32(172, 10), i32(176, 130), addr(180, 'W', 95)});
  window.controls = {bit_switch(10, 10, 3, 12), track};
  write_screens({base, window});
  boot();
  os_advance(300);
  window_screen_change_request(2, 1);
  os_advance(600);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
  click(110, 110);  // the popup's switch, over the screen's first
  os_advance(300);
  CHECK_EQ(rt.memory.internal_bits[12], 1);
  CHECK_EQ(rt.memory.internal_bits[10], 0);
  CHECK_EQ(fb(110, 110), px(kOn));
  click(310, 210);  // beside the popup
  os_advance(300);
  CHECK_EQ(rt.memory.internal_bits[11], 0);
  // The track at 90..210 on the screen: 60 of its 120 pixels.
  click(90 + 60, 150);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_words_w[95], 10 + 120 * 60 / 120);
  CHECK_EQ(fb(90 + 60 + 10, 150), px(kOn));
  click(90 - 1, 150);  // just before it, on the popup
  os_advance(300);
  CHECK_EQ(rt.memory.internal_words_w[95], 70);
  window_screen_change_request(2, 0);
  os_advance(800);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 0);
  click(110, 110);
  os_advance(300);
  click(310, 210);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_bits[10], 1);
  CHECK_EQ(rt.memory.internal_bits[11], 1);
  CHECK_EQ(rt.memory.internal_bits[12], 1);
  CHECK_EQ(fb(110, 110), px(kOn));
}

// A number input on a popup window: its keypad closes the popup while it is open; Enter on a
// value of its limits writes it and Esc writes nothing, and either way the popup comes back,
// its controls answering again.
SIM_TEST(a_keypad_of_a_popup_brings_the_popup_back) {
  fx_screen base, window = fx_popup(100, 60, 300, 150);
  fx_control n = number_display(10, 10, DD_TYPE_U16, 0, 80);
  bytes_t input = join({{{CTL_NUM_INPUT, 1}}, f64(CTL_NUM_INPUT_MIN, 5), f64(CTL_NUM_INPUT_MAX, 500)});
  n.bytes.insert(n.bytes.end(), input.begin(), input.end());
  window.controls = {n, bit_switch(150, 80, 3, 20)};
  write_screens({base, window});
  boot();
  os_advance(300);
  rt.services.setup_chinese_layout = 0;
  window_screen_change_request(2, 1);
  os_advance(600);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
  for (bool enter : {true, false}) {
    click(120, 80);
    os_advance(300);
    CHECK(rt.keypads.window != 0);
    CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 0);
    fx_keypad_keys({"2", "5", "0", enter ? "Ent" : "Esc"});
    os_advance(800);
    CHECK_EQ(rt.keypads.window, 0);
    CHECK_EQ(rt.memory.internal_words_w[80], 250);  // written by the Enter, kept by the Esc
    CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
    CHECK_EQ(rt.sys.system_parameter[SP_POPUP_SCREEN], 1);
    const uint8_t before = rt.memory.internal_bits[20];
    click(260, 150);  // the popup's switch
    os_advance(300);
    CHECK_EQ(rt.memory.internal_bits[20], before ? 0 : 1);
  }
}

// From a popup window, a screen switch to another popup closes the first and opens the second
// in its own place, the screen showing again where the first lay (beside it, or around the
// part of it the second covers), and one to a base screen closes the popup and shows that
// screen, whose switch answers then; a switch that closes its popup gives its level and
// writes its notice.
SIM_TEST(a_popup_window_gives_way_to_another_popup_and_to_a_base_screen) {
  auto screen_switch = [](int x, int y, int target) {
    fx_control c = {KIND_SWITCH, x, y, 40, 30, {kOn}};
    c.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_SCREEN), i32(CTL_SWITCH_SCREEN_OPERATION, 2),
                    i32(CTL_SWITCH_SCREEN_INDEX, target)});
    return c;
  };
  fx_screen s0, s1, p2, p3, p4;
  s0.background = 0x001F;
  s1.background = 0x07E0;
  s1.controls = {bit_switch(300, 200, 3, 30)};
  for (fx_screen *p : {&p2, &p3, &p4}) {
    p->type = SHEET_POPUP;
    p->w = 150;
    p->h = 100;
  }
  p2.x = 20;
  p2.y = 20;
  p2.background = 0xF800;
  p2.controls = {screen_switch(10, 10, 3), screen_switch(80, 50, 4)};
  p3.x = 250;
  p3.y = 120;
  p3.background = 0xFFE0;
  p3.controls = {screen_switch(10, 10, 1)};
  p4.x = 100;  // over part of popup 2
  p4.y = 60;
  p4.background = 0xF81F;
  // Its switch closes it (operation 3), gives level 4 and reports on LB33.
  fx_control close = screen_switch(90, 50, 0);
  close.bytes.insert(close.bytes.end(), {{CTL_SWITCH_SCREEN_CHANGE_LEVEL, 1}, {CTL_SWITCH_SCREEN_LEVEL, 4}, {CTL_NOTICE_ENABLED, 1}});
  bytes_t more = join({i32(CTL_SWITCH_SCREEN_OPERATION, 3), addr(CTL_NOTICE_ADDR, 'B', 33), i32(CTL_NOTICE_BIT_STATE, 1)});
  close.bytes.insert(close.bytes.end(), more.begin(), more.end());
  p4.controls = {close};
  write_screens({s0, s1, p2, p3, p4});
  boot();
  os_advance(300);
  window_screen_change_request(2, 2);
  os_advance(600);
  uint8_t *sp = rt.sys.system_parameter;
  CHECK_EQ(sp[SP_POPUP_SCREEN], 2);
  CHECK_EQ(fb(100, 100), px(0xF800));
  click(40, 40);  // to popup 3
  os_advance(800);
  CHECK_EQ(sp[SP_POPUP_OPEN], 1);
  CHECK_EQ(sp[SP_POPUP_SCREEN], 3);
  CHECK_EQ(fb(100, 100), px(0x001F));  // the first one's place shows screen 0 again
  CHECK_EQ(fb(350, 200), px(0xFFE0));
  click(270, 140);  // to base screen 1
  os_advance(800);
  CHECK_EQ(sp[SP_POPUP_OPEN], 0);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 1);
  CHECK_EQ(fb(350, 150), px(0x07E0));
  click(310, 210);
  os_advance(300);
  CHECK_EQ(rt.memory.internal_bits[30], 1);
  // A popup giving way to one over part of it: the screen shows again beside the new one.
  window_screen_change_request(2, 2);
  os_advance(600);
  CHECK_EQ(fb(150, 40), px(0xF800));
  click(120, 85);  // to popup 4
  os_advance(800);
  CHECK_EQ(sp[SP_POPUP_SCREEN], 4);
  CHECK_EQ(fb(150, 40), px(0x07E0));
  CHECK_EQ(fb(200, 140), px(0xF81F));
  click(200, 120);  // its switch: closed, the level given, the notice written
  os_advance(800);
  CHECK_EQ(sp[SP_POPUP_OPEN], 0);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 1);
  CHECK_EQ(sp[SP_USER_LEVEL], 4);
  CHECK_EQ(rt.memory.internal_bits[33], 1);
  CHECK_EQ(fb(200, 140), px(0x07E0));
}

namespace {
// A clock on which every present is due: the loop never waits for its period here.
Uint32 far_apart_clock() {
  static Uint32 t;
  return t += 1000;
}

// The mouse over the simulator's window: SDL queues its events as it does for the window.
// Handed straight to the shell's pointer handling, or taken by the window's own loop
// (shell_loop_turn, the turn shell_main runs), which also takes the wakes of the frames the
// panel publishes and presents them in the window. The panel then has time for a round or
// two of its touch task.
struct window_mouse {
  bool ok, through_loop;
  shell_window win = {};
  shell_pacer pace = {};
  explicit window_mouse(bool loop) : through_loop(loop) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ok = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!ok || !through_loop) return;
    ok = shell_open(&win, sim_current_model()) == 1;
    shell_wake_start();
    shell_pacer_start(&pace, far_apart_clock);
    settle();
  }
  ~window_mouse() {
    if (through_loop) {
      shell_close(&win);
      display_set_publish_hook(nullptr);
    }
    SDL_Quit();
  }
  void button(bool down, int x, int y) {
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    deliver(e);
  }
  void move(int x, int y, bool held = true) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    deliver(e);
  }
  void deliver(SDL_Event &e) {
    SDL_PushEvent(&e);
    if (through_loop) {
      settle();
    } else {
      SDL_Event got;
      while (SDL_PollEvent(&got)) shell_pointer_event(&got);
    }
    os_advance(25);
  }
  // The loop's turns while SDL holds events, then the present the next turn begins with.
  void settle() {
    SDL_PumpEvents();
    for (int guard = 0; guard < 1000 && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); ++guard)
      CHECK_EQ(shell_loop_turn(&win, &pace, -1), 1);
    shell_pace(&win, &pace, nullptr);
  }
  // What the user sees at (x, y): the window's pixel when the loop presents the frames, else
  // the panel's frame buffer.
  uint32_t seen(int x, int y) {
    if (!through_loop) return fb(x, y);
    settle();
    return window_pixel(x, y);
  }
  int count_seen(int x0, int y0, int x1, int y1, uint32_t value) {
    if (!through_loop) return count_pixels(x0, y0, x1, y1, value);
    settle();
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += window_pixel(x, y) == value;
    return n;
  }
  uint32_t window_pixel(int x, int y) {
    SDL_Surface *sf = SDL_GetWindowSurface(win.window);
    if (!sf || x < 0 || y < 0 || x >= sf->w || y >= sf->h) return 0xFFFFFFFF;
    Uint32 raw = 0;
    memcpy(&raw, (const uint8_t *)sf->pixels + (size_t)y * sf->pitch + (size_t)x * sf->format->BytesPerPixel,
           sf->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(raw, sf->format, &r, &g, &b);
    return (uint32_t)r << 16 | (uint32_t)g << 8 | b;
  }
};

// The mouse handed to the shell's pointer handling, and through the window's own loop.
const bool kMouseEntries[] = {false, true};
}  // namespace

// A drag with the mouse in the window: the track follows the pointer while the button is
// held (its knob under the finger, never past its range), the roller turns, and buttons still
// take a press and its release only. The same drags through the window's loop show in the
// window itself.
SIM_TEST(a_mouse_drag_in_the_window_moves_the_track_and_turns_the_roller) {
  for (bool through_loop : kMouseEntries) {
    rt_reset();
    os_set_virtual_time(1);
    fx_screen s;
    s.background = 0x0000;
    s.controls.push_back(moving_track(50, 60, 60));  // up from y 60 to the screen's top row
    s.controls.push_back(roller(300, 50, 41, 9, false));
    s.controls.push_back(word_switch(150, 40, 0, 0, 7, 70));
    s.controls.push_back(word_switch(150, 100, 0, 0, 9, 71));
    write_screens({s});
    keep_compile_for_real_window();
    boot();
    os_advance(400);
    window_mouse mouse(through_loop);
    CHECK(mouse.ok);
    const uint32_t green = px(kOn), black = px(0);
    CHECK_EQ(mouse.seen(60, 70), green);

    // Taken by its knob at home: nothing below the range.
    mouse.button(true, 60, 75);
    CHECK_EQ(rt.memory.internal_words_w[60], 0);
    for (int y = 70; y >= 30; y -= 10) mouse.move(60, y);
    os_advance(150);
    // Half way, the button still down: the word and the knob are where the finger is.
    CHECK_EQ(rt.memory.internal_words_w[60], 50);
    CHECK_EQ(mouse.seen(60, 35), green);
    CHECK_EQ(mouse.seen(60, 70), black);
    mouse.move(60, 10);
    mouse.move(60, 50);
    os_advance(150);
    CHECK_EQ(rt.memory.internal_words_w[60], 16);
    CHECK_EQ(mouse.seen(60, 55), green);
    CHECK_EQ(mouse.seen(60, 35), black);
    // Past the window's top edge the finger stays on the screen's top row: the track's end.
    mouse.move(60, -40);
    mouse.button(false, 60, -40);
    os_advance(150);
    CHECK_EQ(rt.memory.internal_words_w[60], 100);
    CHECK_EQ(mouse.seen(60, 5), green);
    // The mouse moved without its button does nothing.
    mouse.move(60, 50, false);
    os_advance(150);
    CHECK_EQ(rt.memory.internal_words_w[60], 100);
    CHECK_EQ(mouse.seen(60, 5), green);

    // The roller: 40 pixels up turns it one row, its rows drawn anew.
    const uint32_t white = px(gui_color_to_index(0xFFFFFF));
    CHECK_EQ(mouse.count_seen(300, 50, 359, 79, white), 0);
    mouse.button(true, 330, 110);
    for (int y = 100; y >= 60; y -= 10) mouse.move(330, y);
    mouse.button(false, 330, 60);
    os_advance(300);
    CHECK_EQ(rt.memory.internal_words_w[41], 1);
    CHECK(mouse.count_seen(300, 50, 359, 79, white) > 0);  // 00 above 01
    // A click is no drag.
    mouse.button(true, 330, 100);
    mouse.button(false, 330, 100);
    os_advance(300);
    CHECK_EQ(rt.memory.internal_words_w[41], 1);

    // Pressed on one switch and let go over another: only the first one acts.
    mouse.button(true, 170, 55);
    mouse.move(170, 80);
    mouse.move(170, 115);
    mouse.button(false, 170, 115);
    os_advance(300);
    CHECK_EQ(rt.memory.internal_words_w[70], 7);
    CHECK_EQ(rt.memory.internal_words_w[71], 0);

    // The finger the touch task reads stays on the 480 x 272 screen whichever edge the mouse
    // leaves by, and moves only while the button pressed in the window is down.
    const struct {
      int x, y, want_x, want_y;
    } edges[] = {{-40, 100, 0, 100}, {0, 101, 0, 101},     {520, 102, 479, 102}, {479, 103, 479, 103},
                 {480, 104, 479, 104}, {100, -5, 100, 0}, {101, 300, 101, 271}, {102, 272, 102, 271}};
    gui_pointer_state p;
    mouse.button(true, 240, 136);
    for (const auto &e : edges) {
      mouse.move(e.x, e.y);
      gui_get_pointer(&p);
      CHECK_EQ(p.x, e.want_x);
      CHECK_EQ(p.y, e.want_y);
      CHECK_EQ(p.pressed, 1);
    }
    mouse.move(200, 200, false);  // its release went elsewhere: no move
    gui_get_pointer(&p);
    CHECK_EQ(p.x, 102);
    CHECK_EQ(p.y, 271);
    mouse.button(false, 200, 200);
    mouse.move(220, 120);  // a drag that began outside the window
    gui_get_pointer(&p);
    CHECK_EQ(p.x, -1);
    CHECK_EQ(p.y, -1);
    CHECK_EQ(p.pressed, 0);
  }
}

// Running message displays: one of mode 1 comes in from its right edge, one of mode 2 runs to
// the right from its left, each a character's width (8 pixels of a 16-pixel font) at each of
// its steps, one step every second paint pass at speed 2; a static one stays where it is.
SIM_TEST(running_message_displays_move_their_text_each_its_own_way) {
  fx_screen s;
  s.background = 0x0000;
  const int modes[3] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) s.controls.push_back(message_display(i % 2, 20, 20 + 50 * i, 60 + i, modes[i], 2));
  boot_with_messages({s});
  os_advance(1000);
  auto left_ink = [](int i) {
    for (int x = 20; x < 140; ++x)
      for (int y = 20 + 50 * i; y < 50 + 50 * i; ++y)
        if (fb(x, y) == px(gui_color_to_index(message_colour(i % 2, 0, 0)))) return x;
    return -1;
  };
  std::vector<int> seen[3];
  for (int pass = 0; pass < 24; ++pass) {
    for (int i = 0; i < 3; ++i) seen[i].push_back(left_ink(i));
    os_advance(100);
  }
  for (int i = 0; i < 3; ++i) {
    int moves = 0, wrong = 0;
    for (size_t k = 1; k < seen[i].size(); ++k) {
      const int d = seen[i][k] - seen[i][k - 1];
      if (d == 0) continue;
      ++moves;
      // one character a step, the way of its mode; a run to the right starts again at the left
      const bool fine = modes[i] == 1 ? d == -8 : modes[i] == 2 ? d == 8 || seen[i][k] <= 28 : false;
      wrong += !fine;
    }
    const int want = modes[i] == 0 ? 0 : 12;
    if (wrong || abs(moves - want) > 1 || seen[i][0] < 0) {
      fprintf(stderr, "  mode %d: %d moves, %d of them not a step its way, first ink at %d\n", modes[i], moves, wrong,
              seen[i][0]);
      CHECK(false);
    }
  }
}

// A screen at rest draws nothing: once its controls are painted, a mark put into the frame
// buffer over each of them stays while their words stay.
SIM_TEST(controls_at_rest_draw_nothing) {
  fx_screen s;
  s.background = kBack;
  fx_control ms = {KIND_SWITCH, 10, 100, 40, 30, {kBack, kOn, kOff}};
  ms.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_MULTI_STATE), i32(CTL_SWITCH_STATE_COUNT, 3),
                   i32(CTL_SWITCH_STATE_MODE, 1), {{CTL_SWITCH_STATE_SAME_ADDR, 1}},
                   addr(CTL_SWITCH_STATE_MONITOR_ADDR, 'W', 50), addr(CTL_SWITCH_STATE_WRITE_ADDR, 'W', 50)});
  fx_control lamp = {KIND_SWITCH, 60, 100, 40, 30, {kBack, kOn, kOff}};
  lamp.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_LAMP), i32(CTL_SWITCH_MONITOR_STATES, 3),
                     i32(CTL_SWITCH_MONITOR_MODE, 0), addr(CTL_SWITCH_MONITOR_ADDR, 'W', 51)});
  s.controls = {bit_switch(10, 10, 3, 10), word_switch(60, 10, 0, 0, 5, 52), number_display(110, 10, DD_TYPE_U16, 0, 53),
                ms, lamp, message_display(0, 110, 100, 54), roller(300, 10, 55, 9, false), moving_track(250, 200, 56)};
  boot_with_messages({s});
  rt.memory.internal_words_w[50] = 1;
  rt.memory.internal_words_w[51] = 2;
  rt.memory.internal_words_w[53] = 1234;
  rt.memory.internal_words_w[54] = 1;
  rt.memory.internal_words_w[55] = 4;
  rt.memory.internal_words_w[56] = 30;
  os_advance(1000);
  const struct {
    const char *what;
    int x, y;
  } marks[] = {{"bit switch", 20, 20},     {"word switch", 70, 20},     {"number display", 115, 15},
               {"multi-state switch", 20, 110}, {"lamp", 70, 110},      {"message display", 112, 102},
               {"number roller", 302, 12},  {"moving track", 255, 205}};
  const uint32_t mark = 0x123456;
  for (const auto &m : marks) rt.display.frame_buffer[m.y * rt.display.W + m.x] = mark;
  os_advance(2000);
  for (const auto &m : marks)
    if (fb(m.x, m.y) != mark) {
      fprintf(stderr, "  the %s drew again at rest\n", m.what);
      CHECK(false);
    }
}


// A number roller whose record is laid out at the offsets the panel's files keep, written as
// literal numbers: 160 numbers drawn as text, 161 wrap, 164 rows shown, 166 pictures, 180 and
// 184 the colours of the other rows and of the current one, 188 maximum, 196 minimum, 212
// step (doubles), 220 the address, 258 and 260 the current and the other rows' font sizes.
// Five rows of 10..20 in steps of 2, and a roller of three pictures with and without wrap.
SIM_TEST(number_roller_reads_its_record_at_the_offsets_of_the_file) {
  const uint32_t kGreenBgr = 0x00FF00, kRedBgr = 0x0000FF;
  fx_control list = {KIND_ROLLER, 40, 20, 60, 150, {kBack}};
  list.bytes = join({{{160, 1}, {161, 0}}, i16(164, 5), i32(180, kGreenBgr), i32(184, kRedBgr), f64(188, 20),
                     f64(196, 10), f64(212, 2), addr(220, 'W', 50), i16(258, 24), i16(260, 8)});
  fx_control wraps = {KIND_ROLLER, 200, 20, 40, 80, {0xF800, 0x07E0, 0x001F}};
  wraps.bytes = join({{{160, 0}, {161, 1}}, i16(166, 3), addr(220, 'W', 51)});
  fx_control stops = wraps;
  stops.x = 300;
  stops.bytes = join({{{160, 0}, {161, 0}}, i16(166, 3), addr(220, 'W', 52)});
  fx_screen s;
  s.background = 0x0000;
  s.controls = {list, wraps, stops};
  write_screens({s});
  boot();
  rt.memory.internal_words_w[50] = 14;
  os_advance(400);
  const uint32_t red = px(gui_color_to_index(kRedBgr)), green = px(gui_color_to_index(kGreenBgr));
  // 10 12 [14] 16 18: the current value in the middle row, red, in the 24-pixel font (its
  // digits 15 high); the others in the 10-pixel digits of size 8 (7 high).
  CHECK(rows_with(40, 20, 60, 5, 30, green) == std::vector<int>({1, 1, 0, 1, 1}));
  CHECK(rows_with(40, 20, 60, 5, 30, red) == std::vector<int>({0, 0, 1, 0, 0}));
  CHECK(ink_height(40, 80, 99, 109, red) >= 14);
  const int other = ink_height(40, 50, 99, 79, green);
  CHECK(other > 0 && other <= 8);
  drag(70, 110, -40);  // up: a step of one, whatever the rows' step
  CHECK_EQ(rt.memory.internal_words_w[50], 15);
  // At the maximum, without wrap: the rows stop after it, and an upward drag does nothing.
  rt.memory.internal_words_w[50] = 20;
  os_advance(400);
  CHECK(rows_with(40, 20, 60, 5, 30, green) == std::vector<int>({1, 1, 0, 0, 0}));
  CHECK(rows_with(40, 20, 60, 5, 30, red) == std::vector<int>({0, 0, 1, 0, 0}));
  drag(70, 110, -40);
  CHECK_EQ(rt.memory.internal_words_w[50], 20);
  // At the minimum: no rows below it, and a downward drag does nothing.
  rt.memory.internal_words_w[50] = 10;
  os_advance(400);
  CHECK(rows_with(40, 20, 60, 5, 30, green) == std::vector<int>({0, 0, 0, 1, 1}));
  drag(70, 60, 30);
  CHECK_EQ(rt.memory.internal_words_w[50], 10);
  // A step past a bound: 15 17 [19], then 21 ends the rows; 7 and 9 below 11 stay empty.
  rt.memory.internal_words_w[50] = 19;
  os_advance(400);
  CHECK(rows_with(40, 20, 60, 5, 30, green) == std::vector<int>({1, 1, 0, 0, 0}));
  rt.memory.internal_words_w[50] = 11;
  os_advance(400);
  CHECK(rows_with(40, 20, 60, 5, 30, green) == std::vector<int>({0, 0, 0, 1, 1}));
  // One picture a value: the third picture is the last value; with wrap the first follows it.
  const uint32_t frames[3] = {px(0xF800), px(0x07E0), px(0x001F)};
  const int expected_wrap[4] = {1, 2, 0, 2}, expected_stop[4] = {1, 2, 2, 1};
  CHECK_EQ(fb(220, 40), frames[0]);
  CHECK_EQ(fb(320, 40), frames[0]);
  for (int k = 0; k < 4; ++k) {
    const int from = k < 3 ? 90 : 30, dy = k < 3 ? -40 : 30;
    drag(220, from, dy);
    drag(320, from, dy);
    CHECK_EQ(rt.memory.internal_words_w[51], expected_wrap[k]);
    CHECK_EQ(rt.memory.internal_words_w[52], expected_stop[k]);
    CHECK_EQ(fb(220, 40), frames[expected_wrap[k]]);
    CHECK_EQ(fb(320, 40), frames[expected_stop[k]]);
  }
}

// A roller steps once a drag passes its threshold: more than 30 pixels up, more than 20 down;
// a drag to the threshold itself leaves the value.
SIM_TEST(number_roller_steps_past_its_drag_thresholds) {
  const struct {
    int dy, expected;
  } rows[] = {{-30, 5}, {-31, 6}, {20, 5}, {21, 4}, {-80, 7}, {0, 5}};
  for (const auto &r : rows) {
    fx_screen s;
    s.background = 0x0000;
    s.controls.push_back(roller(100, 20, 40, 9, false));
    s.controls[0].h = 200;
    write_screens({s});
    boot();
    rt.memory.internal_words_w[40] = 5;
    os_advance(400);
    drag(130, r.dy < 0 ? 200 : 40, r.dy);
    if (rt.memory.internal_words_w[40] != r.expected) {
      fprintf(stderr, "  a drag of %d: %d\n", r.dy, rt.memory.internal_words_w[40]);
      CHECK(false);
    }
    rt_reset();
    os_set_virtual_time(1);
  }
}

// A roller on a PLC word sends each turn to its device as a write: the register, one word
// and the new value, its low byte also as the write's value byte. Up, down and past both
// ends with wrapping, each turn a value of its own.
SIM_TEST(number_roller_on_com1_queues_each_turn_as_a_write) {
  fx_screen s;
  s.background = 0x0000;
  fx_control r = roller(100, 20, 40, 9, true);
  r.h = 200;
  r.bytes.push_back({CTL_ROLLER_ADDR + CADDR_CONNECTION, 1});
  r.bytes.push_back({CTL_ROLLER_ADDR + CADDR_DEVICE, 'D'});
  r.bytes.push_back({CTL_ROLLER_ADDR + CADDR_STATION, 3});
  s.controls.push_back(r);
  write_screens({s});
  boot();
  os_advance(400);
  const struct {
    int dy, expected;
  } turns[] = {{-40, 1}, {-40, 2}, {30, 1}, {30, 0}, {30, 9}, {30, 8}, {-40, 9}, {-40, 0}};
  int k = 0;
  for (const auto &t : turns) {
    rt.memory.com_queue_count[0] = 0;
    drag(130, t.dy < 0 ? 200 : 40, t.dy);
    CHECK_EQ(rt.memory.com_queue_count[0], 1);
    const com_write_entry &e = rt.memory.com_queue[0][0];
    if (e.data[0] != t.expected || e.aux != t.expected) {
      fprintf(stderr, "  turn %d: value %d, value byte %g\n", k, e.data[0], e.aux);
      CHECK(false);
    }
    CHECK_EQ(e.device, 'D');
    CHECK_EQ(e.station, 3);
    CHECK_EQ(e.address, 40);
    CHECK_EQ(e.words, 1);
    CHECK_EQ(rt.memory.internal_words_w[40], 0);
    ++k;
  }
}

// A list roller's rows count by its step; a step the panel cannot take (0, under 1, not a
// number, 10^9 and more) counts by one. Five rows about 14 of 10..20: a row past the maximum
// ends the rows, one under the minimum stays empty, the current value alone in its colour.
SIM_TEST(number_roller_rows_count_by_their_step) {
  const struct {
    double step;
    std::vector<int> others;  // the rows that hold an other row's number
  } rows[] = {{1, {1, 1, 0, 1, 1}},   {2, {1, 1, 0, 1, 1}},   {3, {0, 1, 0, 1, 1}},   {4, {0, 1, 0, 1, 0}},
              {-3, {1, 1, 0, 1, 0}},  {0, {1, 1, 0, 1, 1}},   {0.5, {1, 1, 0, 1, 1}}, {NAN, {1, 1, 0, 1, 1}},
              {1e9, {1, 1, 0, 1, 1}}, {-0.5, {1, 1, 0, 1, 1}}};
  const uint32_t kGreenBgr = 0x00FF00, kRedBgr = 0x0000FF;
  for (const auto &r : rows) {
    fx_control list = {KIND_ROLLER, 40, 20, 60, 150, {kBack}};
    list.bytes = join({{{CTL_ROLLER_LIST, 1}, {CTL_ROLLER_WRAP, 0}}, i16(CTL_ROLLER_ROWS, 5),
                       i32(CTL_ROLLER_OTHER_COLOR, kGreenBgr), i32(CTL_ROLLER_CURRENT_COLOR, kRedBgr),
                       f64(CTL_ROLLER_MAX, 20), f64(CTL_ROLLER_MIN, 10), f64(CTL_ROLLER_STEP, r.step),
                       addr(CTL_ROLLER_ADDR, 'W', 50), i16(CTL_ROLLER_CURRENT_FONT, 24), i16(CTL_ROLLER_OTHER_FONT, 8)});
    fx_screen s;
    s.background = 0x0000;
    s.controls = {list};
    write_screens({s});
    boot();
    rt.memory.internal_words_w[50] = 14;
    os_advance(400);
    const uint32_t red = px(gui_color_to_index(kRedBgr)), green = px(gui_color_to_index(kGreenBgr));
    const std::vector<int> got = rows_with(40, 20, 60, 5, 30, green), now = rows_with(40, 20, 60, 5, 30, red);
    if (got != r.others || now != std::vector<int>({0, 0, 1, 0, 0})) {
      fprintf(stderr, "  step %g: rows %d%d%d%d%d, current %d%d%d%d%d\n", r.step, got[0], got[1], got[2], got[3],
              got[4], now[0], now[1], now[2], now[3], now[4]);
      CHECK(false);
    }
    rt_reset();
    os_set_virtual_time(1);
  }
}

// A picture roller holds its pictures by value and by language: three values in two
// languages, each language its own three. A roller of library pictures (its picture kind set)
// has one set for every language. A value past the last picture draws none of them (nor the
// next language's first): the roller keeps what it showed.
SIM_TEST(number_roller_pictures_by_value_and_language) {
  const uint16_t frames[6] = {0xF800, 0x07E0, 0x001F, 0xFFE0, 0x07FF, 0xF81F};
  fx_control per = {KIND_ROLLER, 40, 20, 40, 80, {frames[0], frames[1], frames[2], frames[3], frames[4], frames[5]}};
  per.bytes = join({{{CTL_ROLLER_LIST, 0}, {CTL_ROLLER_WRAP, 0}}, i16(CTL_ROLLER_PICTURES, 3),
                    addr(CTL_ROLLER_ADDR, 'W', 50)});
  fx_control shared = {KIND_ROLLER, 200, 20, 40, 80, {frames[0], frames[1], frames[2]}};
  shared.bytes = join({{{CTL_ROLLER_LIST, 0}, {CTL_ROLLER_WRAP, 0}, {CTL_ROLLER_PICTURE_KIND, 1}},
                       i16(CTL_ROLLER_PICTURES, 3), addr(CTL_ROLLER_ADDR, 'W', 51)});
  fx_screen s;
  s.background = 0x0000;
  s.controls = {per, shared};
  write_screens({s});
  boot();
  rt.sys.nTotalLan = 2;
  os_advance(300);
  for (int language = 0; language < 2; ++language) {
    rt.memory.internal_words_w[4003] = (uint16_t)language;
    os_advance(300);
    CHECK_EQ(rt.sys.nCurLan, language);
    for (int value = 0; value <= 3; ++value) {
      rt.memory.internal_words_w[50] = rt.memory.internal_words_w[51] = (uint16_t)value;
      os_advance(300);
      const int shown = value < 3 ? value : 2;  // past the last: the last one stays
      if (fb(60, 60) != px(frames[3 * language + shown]) || fb(220, 60) != px(frames[shown])) {
        fprintf(stderr, "  language %d, value %d: %06x, %06x\n", language, value, (unsigned)fb(60, 60),
                (unsigned)fb(220, 60));
        CHECK(false);
      }
    }
  }
}

// A roller is drawn again when its word changes, not on every round: what lies over its
// window stays until then.
SIM_TEST(number_roller_is_drawn_again_when_its_word_changes) {
  fx_screen s;
  s.background = 0x0000;
  s.controls.push_back(roller(100, 50, 40, 9, false));
  write_screens({s});
  boot();
  rt.memory.internal_words_w[40] = 4;
  os_advance(400);
  const uint32_t mark = px(gui_color_to_index(0xFF00FF));
  {
    gui_lock_guard g;
    gui_handle old = gui_win_select(rt.screens.painter.window[0]);
    gui_set_color(0xFF00FF);
    gui_fill_rect(0, 0, 9, 9);
    gui_win_select(old);
  }
  os_advance(1000);
  CHECK_EQ(fb(104, 54), mark);
  rt.memory.internal_words_w[40] = 5;
  os_advance(400);
  CHECK(fb(104, 54) != mark);
}

// A drag begun beside a roller counts from where the finger went down: 70 pixels up from
// under the roller, over its edge, step it once; the same drag begun on the roller's lower
// edge as well; one begun 10 pixels inside and drawn 25 further up does not.
SIM_TEST(number_roller_counts_a_drag_from_where_the_finger_went_down) {
  const struct {
    int from, to, expected;
  } rows[] = {{200, 130, 6}, {139, 69, 6}, {129, 104, 5}};
  for (const auto &r : rows) {
    fx_screen s;
    s.background = 0x0000;
    s.controls.push_back(roller(100, 50, 40, 9, false));  // rows 50..139
    write_screens({s});
    boot();
    rt.memory.internal_words_w[40] = 5;
    os_advance(400);
    press(130, r.from);
    press(130, r.from);
    for (int k = 1; k <= 7; ++k) press(130, r.from + (r.to - r.from) * k / 7);
    release();
    os_advance(300);
    if (rt.memory.internal_words_w[40] != r.expected) {
      fprintf(stderr, "  from %d to %d: %d\n", r.from, r.to, rt.memory.internal_words_w[40]);
      CHECK(false);
    }
    rt_reset();
    os_set_virtual_time(1);
  }
}

// A history trend's time labels under its plot, in the size and the colour of its own record,
// whatever the trend painted before it left: each font size the studio offers (and one it
// does not, drawn in the 16-pixel ASCII font), after a trend of another
// size and colour. No samples yet: the labels count from the panel's clock.
namespace {
fx_control history_trend(int x, int y, int size, uint32_t colour, bool seconds, int divisions) {
  fx_control c = {KIND_HISTORY_TREND, x, y, 390, 200, {kBack}};
  c.bytes = join({{{CTL_HT_SHOW_TIME, 1}}, i16(CTL_HT_HOURS, 0), i16(CTL_HT_MINUTES, 1), i16(CTL_HT_SECONDS, 0),
                  i16(CTL_HT_FONT_SIZE, size), i16(CTL_HT_WITH_SECONDS, seconds ? 1 : 0),
                  i16(CTL_HT_DIVISIONS, divisions), i32(CTL_HT_Y_AXIS_COLOR, colour), i32(CTL_HT_PLOT_X, x + 60),
                  i32(CTL_HT_PLOT_Y, y + 10), i32(CTL_HT_PLOT_W, 260), i32(CTL_HT_PLOT_H, 100),
                  i32(CTL_HT_CURVES, 0)});
  return c;
}
}  // namespace

SIM_TEST(history_trend_time_labels_take_the_size_and_colour_of_their_record) {
  const struct {
    int size, height;  // the record's size, the height of the font drawn
    uint32_t colour;   // 0x00BBGGRR
    bool seconds;
    int divisions;
    int before_size;
    uint32_t before_colour;
  } rows[] = {{12, 12, 0x0000FF, true, 2, 48, 0x00FF00},  {16, 16, 0x00FF00, false, 3, 24, 0x0000FF},
              {24, 24, 0x00FFFF, true, 1, 12, 0xFFFFFF},  {48, 48, 0xFFFFFF, false, 1, 16, 0x00FFFF},
              {20, 16, 0xFF00FF, true, 2, 48, 0x0000FF}};
  use_real_font();
  for (const auto &r : rows) {
    sim_set_model(sim_model_by_name("RMX_070"));
    fx_screen s;
    s.w = 800;
    s.h = 480;
    s.background = 0x0000;
    s.controls.push_back(history_trend(0, 0, r.before_size, r.before_colour, !r.seconds, 2));
    s.controls.push_back(history_trend(400, 0, r.size, r.colour, r.seconds, r.divisions));
    write_screens({s});
    boot();
    os_advance(600);
    const uint32_t ink = px(gui_color_to_index(r.colour)), other = px(gui_color_to_index(r.before_colour));
    // Under the subject's plot (rows 111..199 of the screen, columns 400..789).
    int first = -1, last = -1, count = 0;
    for (int y = 111; y < 200; ++y)
      for (int x = 400; x < 790; ++x)
        if (fb(x, y) == ink) {
          if (first < 0) first = y;
          last = y;
          ++count;
        }
    const int high = first < 0 ? 0 : last - first + 1;
    const int foreign = count_pixels(400, 111, 789, 199, other);
    if (count == 0 || high > r.height || 2 * high <= r.height || first < 125 || foreign) {
      fprintf(stderr, "  size %d: %d pixels, %d rows high from row %d, %d of the trend before\n", r.size, count,
              high, first, foreign);
      CHECK(false);
    }
    rt_reset();
    os_set_virtual_time(1);
  }
}

namespace {
// The ink of a colour in a rectangle, cropped to where it lies: rows of '#' and '.'.
std::vector<std::string> ink_mask(int x0, int y0, int x1, int y1, uint32_t colour) {
  int top = y1 + 1, bottom = y0 - 1, left = x1 + 1, right = x0 - 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (fb(x, y) == colour) {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
  std::vector<std::string> rows;
  for (int y = top; y <= bottom; ++y) {
    std::string r;
    for (int x = left; x <= right; ++x) r += fb(x, y) == colour ? '#' : '.';
    rows.push_back(r);
  }
  return rows;
}
}  // namespace

// A history data table of two channels (unsigned with two decimals, signed with none) shows
// each sample's values as text in its record's font size and colour, after a trend of another
// size and colour: each cell's ink is exactly the kit's drawing of "12.34" and "-5" in that
// font.
SIM_TEST(history_table_cells_show_their_values_in_the_records_font) {
  const struct {
    int size, before;
  } rows[] = {{16, 48}, {24, 12}, {12, 24}, {32, 16}};
  use_real_font();
  for (const auto &r : rows) {
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_070"));
    studio_project p;
    studio_collect c;
    c.channel_types = {0, 2};
    c.source = "LW100";
    p.collect = {c};
    fx_screen s;
    s.w = 800;
    s.h = 480;
    s.background = 0x0000;
    s.controls.push_back(history_trend(0, 0, r.before, 0x00FF00, true, 2));
    fx_control table = {KIND_HISTORY_DATA, 400, 0, 400, 240, {0x0000}};
    table.bytes = join({i32(CTL_HISDATA_X, 400), i32(CTL_HISDATA_Y, 40), i32(CTL_HISDATA_WIDTH, 400),
                        i32(CTL_HISDATA_HEIGHT, 180), {{CTL_HISDATA_SHOW_TIME, 1}, {CTL_HISDATA_SHOW_DATE, 1}},
                        i16(CTL_HISDATA_FONT_SIZE, r.size), i16(CTL_HISDATA_ROWS, 3), i16(CTL_HISDATA_COLUMNS, 4),
                        i32(CTL_HISDATA_TEXT_COLOR, 0x0000FF), {{CTL_HISDATA_CHANNELS, 1}, {CTL_HISDATA_CHANNELS + 1, 1}},
                        f64(CTL_HISDATA_BOUNDS, 0.25), f64(CTL_HISDATA_BOUNDS + 8, 0.5), f64(CTL_HISDATA_BOUNDS + 16, 0.75)});
    s.controls.push_back(table);
    write_screens({s}, 0, p);
    boot();
    rt.services.collect_config[COLLECT_CHANNELS + COLLECT_CHANNEL_DECIMALS] = 2;
    rt.memory.internal_words_w[100] = 1234;
    rt.memory.internal_words_w[101] = (uint16_t)-5;
    os_advance(3000);
    rt.screens.control[1].redraw = 1;
    os_advance(300);
    const uint32_t red = px(gui_color_to_index(0x0000FF));
    // The first row's channel cells: columns 2 and 3 of 400 pixels from x 400, 60 rows high.
    const std::vector<std::string> got[2] = {ink_mask(600, 40, 699, 99, red), ink_mask(700, 40, 799, 99, red)};
    std::vector<std::string> want[2];
    {
      gui_lock_guard g;
      gui_win_select(gui_win_get_desktop());
      std::vector<uint32_t> saved(rt.display.frame_buffer, rt.display.frame_buffer + rt.display.W * rt.display.W);
      const char *texts[2] = {"12.34", "-5"};
      for (int k = 0; k < 2; ++k) {
        gui_set_color(0x000000);
        gui_fill_rect(0, 300, 399, 479);
        display_set_font_by_size(r.size);
        gui_set_color(0x0000FF);
        gui_set_draw_mode(GUI_DM_TRANS);
        gui_disp_string_at(texts[k], 10, 310);
        gui_set_draw_mode(GUI_DM_NORMAL);
        want[k] = ink_mask(0, 300, 399, 479, red);
      }
      std::copy(saved.begin(), saved.end(), rt.display.frame_buffer);
      display_set_font_by_size(r.before);
    }
    for (int k = 0; k < 2; ++k)
      if (want[k].empty() || got[k] != want[k]) {
        fprintf(stderr, "  size %d, channel %d: the cell's ink is %zu rows high, the text's %zu\n", r.size, k,
                got[k].size(), want[k].size());
        CHECK(false);
      }
  }
}

// The history data functions of their switches on a table of three rows over ten samples:
// a row up and down, a page up and down move the painted rows by as many, no further than the
// oldest and the newest sample; clearing empties the table, as LB3984 does.
SIM_TEST(history_data_functions_scroll_and_clear_the_table) {
  studio_project p;
  studio_collect c;
  c.channel_types = {0};
  c.source = "LW100";
  c.trigger = 1;  // a sample on each rising edge of LB0
  p.collect = {c};
  fx_screen s;
  s.background = 0x0000;
  fx_control table = {KIND_HISTORY_DATA, 0, 0, 480, 150, {0x0000}};
  table.bytes = join({i32(CTL_HISDATA_X, 0), i32(CTL_HISDATA_Y, 30), i32(CTL_HISDATA_WIDTH, 480), i32(CTL_HISDATA_HEIGHT, 120),
                      i16(CTL_HISDATA_FONT_SIZE, 16), i16(CTL_HISDATA_ROWS, 3), i16(CTL_HISDATA_COLUMNS, 1),
                      i32(CTL_HISDATA_TEXT_COLOR, 0x0000FF), {{CTL_HISDATA_CHANNELS, 1}}});
  s.controls.push_back(table);
  for (int sub = 0; sub <= 4; ++sub) {
    fx_control f = {KIND_SWITCH, 10 + 60 * sub, 200, 40, 30, {kOn}};
    f.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_FUNCTION), i32(CTL_SWITCH_FUNCTION_CODE, 10),
                    i32(CTL_SWITCH_FUNCTION_SUB, sub)});
    s.controls.push_back(f);
  }
  write_screens({s}, 0, p);
  use_real_font();
  boot();
  os_advance(2200);
  for (int i = 0; i < 10; ++i) {
    rt.memory.internal_words_w[100] = (uint16_t)(1000 + 111 * i);
    rt.memory.internal_bits[0] = 1;
    os_advance(300);
    rt.memory.internal_bits[0] = 0;
    os_advance(300);
  }
  CHECK_EQ(le32(rt.services.collect_config + 24), 10u);
  runtime_control &t = rt.screens.control[0];
  auto rows = [] { return std::vector<uint32_t>(rt.display.frame_buffer + 30 * rt.display.W, rt.display.frame_buffer + 150 * rt.display.W); };
  auto rows_at = [&](int offset) {
    put_le32(t.rec + CTL_HISDATA_FIRST_ROW, (uint32_t)offset);
    t.redraw = 1;
    os_advance(300);
    return rows();
  };
  std::vector<std::vector<uint32_t>> at;  // at[k]: k rows up from the newest
  for (int k = 0; k <= 7; ++k) at.push_back(rows_at(-k));
  CHECK(at[0] != at[1]);
  rows_at(0);
  const struct {
    int sub, up;  // function 1 row up, 2 row down, 3 page up, 4 page down; rows up after it
  } steps[] = {{1, 1}, {2, 0}, {2, 0}, {1, 1}, {3, 4}, {3, 7}, {3, 7}, {1, 7}, {2, 6}, {4, 3}, {4, 0}, {4, 0}};
  for (const auto &st : steps) {
    click(10 + 60 * st.sub + 20, 215);
    os_advance(300);
    if (rows() != at[st.up]) {
      fprintf(stderr, "  function %d: not the rows %d up (offset %d)\n", st.sub, st.up, ctl_i32(t, CTL_HISDATA_FIRST_ROW));
      CHECK(false);
      rows_at(-st.up);
    }
  }
  click(30, 215);  // clear
  os_advance(300);
  CHECK_EQ(le32(rt.services.collect_config + 24), 0u);
  CHECK_EQ(count_pixels(0, 30, 479, 149, px(gui_color_to_index(0x0000FF))), 0);
  for (int i = 0; i < 2; ++i) {
    rt.memory.internal_bits[0] = 1;
    os_advance(300);
    rt.memory.internal_bits[0] = 0;
    os_advance(300);
  }
  CHECK_EQ(le32(rt.services.collect_config + 24), 2u);
  CHECK(count_pixels(0, 30, 479, 149, px(gui_color_to_index(0x0000FF))) > 0);
  rt.memory.internal_bits[3984] = 1;  // the system bit that clears it
  os_advance(600);
  CHECK_EQ(le32(rt.services.collect_config + 24), 0u);
  CHECK_EQ(rt.memory.internal_bits[3984], 0);
  CHECK_EQ(count_pixels(0, 30, 479, 149, px(gui_color_to_index(0x0000FF))), 0);
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
