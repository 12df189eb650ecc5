// The switch family: what a press and a release of a bit, word, screen, function or
// multi-state switch write and open, the momentary release, the repeat of a held word step,
// and the picture frame each shows for its state.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "format/datadisplay.h"
#include "format/datatype.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_ctl_common.h"

static void function_switch_action(int slot);
static void mirror_bit_to_lamps(int slot);

namespace {

// ---- bit switch --------------------------------------------------------------------------

void bit_switch_action(int slot) {
  runtime_control &c = C(slot);
  const int W = CTL_SWITCH_BIT_ADDR;
  // Operation 0 writes 1, operation 1 writes 0, operation 2 writes 1 until the release and
  // operation 3 toggles. Another value leaves before the notice and the macro, so a damaged record
  // does nothing.
  int op = ctl_i32(c, CTL_SWITCH_BIT_OPERATION);
  int v = 0, on = 0;
  switch (op) {
    case 0: v = 1; write_at(slot, W, 1, 1, 0); on = 1; break;
    case 1: v = 0; write_at(slot, W, 1, 0, 0); on = 0; break;
    case 2:
      set_value(c, W, 1);
      write_at(slot, W, 1, 1, 1);
      v = on = 1;
      break;
    case 3:
      // A value other than 1 counts as off, so a stored 0 becomes 1 and a stored 1 becomes 0. The
      // drawn value is then set to the opposite, for example value 1 with drawn 0, which the
      // painter takes as a change to show.
      v = value_at(c, W) == 1 ? 0 : 1;
      write_at(slot, W, 1, (uint32_t)v, 0);
      set_value(c, W, v);
      set_drawn(c, W, 1 - v);
      on = v;
      break;
    default: return;
  }
  controls_write_unlock_notice(slot);
  // When the monitor shares the written address, the new state is put in both places without
  // waiting for a read. The drawn value is made the opposite: on = 1 leaves drawn at 0, and
  // paint_switch then picks the on picture.
  if (c.rec[CTL_SWITCH_MONITOR_SAME] == 1 && ctl_i32(c, CTL_SWITCH_MONITOR_MODE) != 0) {
    set_value(c, CTL_SWITCH_MONITOR_ADDR, on);
    set_drawn(c, CTL_SWITCH_MONITOR_ADDR, 1 - on);
    set_value(c, W, on);
    set_drawn(c, W, 1 - on);
  }
  controls_request_macro(slot);
}

// ---- word switch -------------------------------------------------------------------------

int word_count(int type) { return vtl_type_words(type); }

// Codes a number as BCD by printing its decimal digits and reading that text back as hexadecimal:
// 1234.7 gives "1234" and then 0x1234, which is 4660. The sign and the fraction are dropped, NaN
// counts as 0, and the cap of eight nines keeps the result within 32 bits.
uint32_t to_bcd(double x) {
  double t = trunc(fabs(x));
  if (t != t) t = 0;
  if (t > 99999999) t = 99999999;
  char text[24];
  snprintf(text, sizeof text, "%lld", (long long)t);
  return (uint32_t)number_hex_text_to_number(text);
}

// Gives the 32 bits to write for a value. Type 6 keeps the bit pattern of a float, types 4 and 5
// are coded as BCD, and the rest are cut to an integer, so 2.9 becomes 2.
uint32_t value_bits(double x, int type) {
  if (type == 6) {
    float f = (float)x;
    uint32_t u;
    memcpy(&u, &f, 4);
    return u;
  }
  if (type == 4 || type == 5) return to_bcd(x);
  double t = trunc(x);
  // The accepted range joins signed and unsigned 32-bit numbers; NaN and anything outside it
  // become 0. A negative number goes through int32_t because a direct cast to unsigned is
  // undefined in C++: -1 gives 0xFFFFFFFF.
  if (t != t || t > 4294967295.0 || t < -2147483648.0) return 0;
  return t < 0 ? (uint32_t)(int32_t)t : (uint32_t)t;
}

// Writes one value to the switch's word address. The order matters: put_value loads the value, the
// swap rearranges the loaded bytes, and the write comes after both.
void word_write(int slot, double x) {
  runtime_control &c = C(slot);
  int type = ctl_i32(c, CTL_SWITCH_WORD_DATA_TYPE);
  uint8_t *a = c.rec + CTL_SWITCH_WORD_ADDR;
  put_value(value_bits(x, type));
  switch_swap_words_for_protocol(a, type);
  a[CADDR_WORDS] = (uint8_t)word_count(type);
  // This byte is the low byte of the plain integer even when the type is float or BCD: 300 is
  // 0x12C, so it holds 0x2C.
  a[CADDR_VALUE_BYTE] = (uint8_t)value_bits(x, 0);
  memory_write_address_value(a, 0, slot);
  controls_write_unlock_notice(slot);
  controls_request_macro(slot);
}

// Operations 3 and 5 add the step, 4 and 6 subtract it. At a limit 3 and 4 stop, while 5 and 6 go
// round to the other end. With limits 0 and 100, a step of 10 and a value of 95, operation 3 gives
// 100 and operation 5 gives 0.
void word_step(int slot, int op) {
  runtime_control &c = C(slot);
  int type = ctl_i32(c, CTL_SWITCH_WORD_DATA_TYPE);
  bool bcd = type == 4 || type == 5;
  double cur = value_at(c, CTL_SWITCH_WORD_ADDR), step = ctl_double(c, CTL_SWITCH_WORD_CONSTANT);
  double max = ctl_double(c, CTL_SWITCH_WORD_MAX), min = ctl_double(c, CTL_SWITCH_WORD_MIN);
  // For the BCD types both sides are coded before they are compared, which drops fractions: 100.4
  // does not exceed a maximum of 100.
  auto cmp = [&](double v) { return bcd ? (double)to_bcd(v) : v; };
  double x = (op == 3 || op == 5) ? cur + step : cur - step;
  if (op == 3 && cmp(x) > cmp(max)) x = max;
  if (op == 5 && cmp(x) > cmp(max)) x = min;
  if (op == 4 && cmp(x) < cmp(min)) x = min;
  if (op == 6 && cmp(x) < cmp(min)) x = max;
  // The new value is kept in the slot before the write, so a following step counts on from it even
  // if no read has come in between.
  set_value(c, CTL_SWITCH_WORD_ADDR, x);
  word_write(slot, x);
  // Slot 0 here means that no repeat is running, and just then the long first wait is armed. A
  // step made by the repeat itself finds its slot already set and keeps the short wait. Clearing
  // the counter starts the wait again.
  if (K().repeat_slot == 0) K().first_repeat = 1;
  K().repeat_slot = (uint8_t)slot;
  K().repeat_counter = 0;
}

// Opens the keypad for a typed value. The slot is stored as the target, and switch_word_write
// later takes the number from the same keypad state.
void word_switch_keypad_open(int slot) {
  runtime_control &c = C(slot);
  K().keypad.value = 0;
  K().keypad.target = (uint16_t)slot;
  K().keypad.decimals = ctl_i32(c, CTL_SWITCH_WORD_DECIMALS);
  // Operation 2 takes whole numbers, so its limits are set without decimals. switch_word_write
  // makes the same choice when it scales the entry, and the two must stay in step.
  int decimals = ctl_i32(c, CTL_SWITCH_WORD_OPERATION) == 2 ? 0 : ctl_i32(c, CTL_SWITCH_WORD_DECIMALS);
  double min = ctl_double(c, CTL_SWITCH_WORD_MIN), max = ctl_double(c, CTL_SWITCH_WORD_MAX);
  // Limits never filled in (a record made without the word page, or both fields left empty)
  // are 0 and 0: the type's range. Every other pair, equal ones too, is the switch's own.
  keyentry_limits_word(min == 0 && max == 0 ? 0 : 1, ctl_i32(c, CTL_SWITCH_WORD_DATA_TYPE), decimals, min, max);
  keyentry_select_kind();
  SP()[SP_WINDOW_REQUEST_CODE] = 2;
  startup_open_keypad();
}

// Lets the user type a state number. The limits run from 0 to the count less one, so four states
// accept 0 to 3; mode 0 of switch_multistate_write then uses the entry.
void multistate_keypad_open(int slot) {
  K().keypad.value = 0;
  K().keypad.target = (uint16_t)slot;
  K().keypad.decimals = 0;
  keyentry_limits_word(1, 0, 0, 0, ctl_i32(C(slot), CTL_SWITCH_STATE_COUNT) - 1);
  keyentry_select_kind();
  SP()[SP_WINDOW_REQUEST_CODE] = 2;
  startup_open_keypad();
}

// ---- function switch ---------------------------------------------------------------------

void history_data_function(int sub) {
  int d = screen_find_history_data_display();
  if (d < 0) return;
  runtime_control &c = C(d);
  uint32_t n = trend_history_sample_count();
  uint32_t rows = (uint32_t)(int16_t)ctl_u16(c, 180);
  int32_t offset = ctl_i32(c, 188);
  // The offset is 0 at the newest page and goes negative towards older samples. With 100 samples
  // and 10 rows it can fall to -90, where 100 - 90 equals the 10 rows and the test stops it.
  auto up = [&]() {
    if ((uint32_t)((int64_t)n + offset) > rows) --offset;
  };
  // Here t is the first sample shown, held at 0 or more. With 100 samples, 10 rows and an offset
  // of -1 it is 89, so 11 samples remain and the offset rises to 0; then 10 remain and it stays.
  auto down = [&]() {
    if (n > rows) {
      int64_t t = (int64_t)offset - rows + n;
      if (t < 0) t = 0;
      if ((int64_t)n - t > (int64_t)rows) ++offset;
    }
  };
  switch (sub) {
    case 0:
      put_le32(rt.services.collect_config + 24, 0);
      break;
    case 1: up(); break;
    case 2: down(); break;
    // A page is made of single steps, so it stops at the same ends as they do. The limit of 1000
    // bounds the loop when the row count in the record is very large.
    case 3: for (uint32_t i = 0; i < rows && i < 1000; ++i) up(); break;
    case 4: for (uint32_t i = 0; i < rows && i < 1000; ++i) down(); break;
    case 5:
      memset(rt.screens.window_request, 0, WINDOW_REQUEST_SIZE);
      rt.screens.window_request[39] = 1;
      return;
    default: return;
  }
  put_le32(c.rec + 188, (uint32_t)offset);
  c.redraw = 1;
}

void alarm_function(int sub) {
  if (sub == 2) {
    SP()[SP_ALARM_SOUND_OFF] = SP()[SP_ALARM_SOUND_OFF] ? 0 : 1;
    return;
  }
  if (sub == 3) {
    alarm_history_clear();
    int h = screen_find_history_alarm_display();
    if (h >= 0) C(h).redraw = 1;
    return;
  }
  if (sub == 12) {
    memset(rt.screens.window_request, 0, WINDOW_REQUEST_SIZE);
    rt.screens.window_request[WR_ALARM_EXPORTING] = 1;
    return;
  }
  // Numbers 4 to 7 move the active alarm display and 8 to 11 the history display, with the same
  // four moves in the same order. Thus 9 gives (9 - 4) % 4 = 1, one row down in the history.
  if (sub < 4 || sub > 11) return;
  bool history = sub >= 8;
  int d = history ? screen_find_history_alarm_display() : screen_find_alarm_display();
  if (d < 0) return;
  runtime_control &c = C(d);
  int64_t count = history ? rt.alarm.history.count : rt.alarm.active.count;
  int64_t rows = ctl_i32(c, 192), offset = ctl_i32(c, 204);
  switch ((sub - 4) % 4) {
    case 0: if (offset > 0 && count + offset > rows) --offset; break;
    // With 25 alarms and 10 rows, single steps stop at offset 15, the last full page. Page steps
    // go 0, 10, 20 and so may end on a page of five rows; paging back stops at 0.
    case 1: if (offset + 1 <= count - rows) ++offset; break;
    case 2: if (offset > 0) offset = offset - rows < 0 ? 0 : offset - rows; break;
    case 3: if (offset + rows < count) offset += rows; break;
  }
  put_le32(c.rec + 204, (uint32_t)offset);
  c.redraw = 1;
}

// The recipe number is Z0; the recipe service moves the words.
void recipe_function(int sub) {
  // This is a reference, so a change to z0 changes the panel's own memory word and whatever reads
  // that word sees the new number.
  uint16_t &z0 = rt.memory.internal_words_z[0];
  const int count = recipe_count();
  switch (sub) {
    case 0: recipe_download_step(); break;
    case 1: recipe_upload_step(); break;
    case 5:
      // The flag is set before the upload step so that it is already in place when the step runs.
      rt.recipe.save_after_upload = 1;
      recipe_upload_step();
      break;
    case 2:
    case 3:
      // Previous and next stop at the ends and do not go round. With five recipes the number stays
      // within 0 to 4, and at an end nothing is loaded or reported.
      if (sub == 2 ? z0 > 0 : z0 + 1 < count) {
        z0 = (uint16_t)(sub == 2 ? z0 - 1 : z0 + 1);
        recipe_load_to_memory(z0);
        screen_report_panel_status(1);
      }
      break;
    case 4: recipe_save_from_memory(); break;
    case 6: recipe_load_to_memory(z0); break;
    case 7: recipe_delete_current(); break;
    case 10:
      recipe_append_from_memory();
      if (SP()[SP_POPUP_OPEN] == 1) window_close_popup();
      break;
    default: break;
  }
}

int switch_fn(const runtime_control &c) { return i16(c, CTL_SWITCH_FUNCTION); }
bool lamp_flag(const runtime_control &c) { return ctl_i32(c, CTL_SWITCH_MONITOR_MODE) == 1; }

// Puts the lock mark on a bit or screen switch that may not be operated. It has to follow the
// picture, which would otherwise cover the mark.
void switch_lock_look(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  if ((fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_SCREEN) && c.operable != 1) {
    painter_draw_lock_mark(slot);
    c.operable_drawn = 0;
  }
}

// Switches without a monitored bit show picture 0, or swap pictures 0 and 1 when they flicker. The
// others choose a picture from the monitored bit, and draw when it changes, flickers or a redraw
// is asked for.
void paint_switch(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  bool flicker = c.rec[CTL_SWITCH_FLICKER0] == 1, flicker_on = c.rec[CTL_SWITCH_FLICKER1] == 1;
  if (((fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_SCREEN) && !lamp_flag(c)) || fn == CTL_SWITCH_FN_WORD ||
      fn == CTL_SWITCH_FN_FUNCTION) {
    if (flicker) controls_button_picture(slot, blink());
    if (c.redraw) {
      controls_button_picture(slot, flicker ? blink() : 0);
      if (c.operable != 1) {
        painter_draw_lock_mark(slot);
        c.operable_drawn = 0;
      }
      c.redraw = 0;
    }
    return;
  }
  if (fn != CTL_SWITCH_FN_BIT && fn != CTL_SWITCH_FN_SCREEN && fn != CTL_SWITCH_FN_LAMP) return;
  const int M = CTL_SWITCH_MONITOR_ADDR;
  double raw = value_at(c, M);
  // The value is brought into the range of int before the cast, which is undefined outside it. NaN
  // ends as 2147483647, because fmin returns its other operand.
  int v = (int)fmax(fmin(raw, 2147483647.0), -2147483648.0);
  double last = drawn_at(c, M);
  int f = -1;
  // The on pictures come first. Without flicker in the on state, 0 is on and 1 is off; with it, 0
  // and 1 are on and the off pictures start at 2.
  int off = flicker_on ? 2 : 1;
  // The flickering states are tested before the redraw request because they draw on each call
  // anyway.
  if (flicker && v == 0) {
    f = flicker_on ? (blink() ? 2 : 3) : (blink() ? 1 : 2);
    set_drawn(c, M, v);
  } else if (flicker_on && v == 1) {
    f = blink() ? 0 : 1;
    set_drawn(c, M, v);
  } else if (c.redraw) {
    f = v != 0 ? 0 : off;
    // A nonzero value is noted as 1, since the change tests below compare the last drawn state
    // with exactly 1 and 0.
    set_drawn(c, M, v != 0 ? 1 : 0);
    c.redraw = 0;
  } else if (v == 0 && last == 1) {
    f = off;
    set_drawn(c, M, 0);
  } else if (v == 1 && last == 0) {
    f = 0;
    set_drawn(c, M, 1);
  }
  if (f < 0) return;
  controls_button_picture(slot, f);
  switch_lock_look(slot);
}

// The whole part of the value picks the picture, held between 0 and the last one. With four
// pictures 2.7 shows picture 2, 9 shows 3, and -1 shows 0.
void paint_lamp_by_value(int slot) {
  runtime_control &c = C(slot);
  const int M = CTL_SWITCH_MONITOR_ADDR;
  double v = value_at(c, M);
  if (v == drawn_at(c, M) && !c.redraw) return;
  int s = switch_state_count(slot);
  double f = trunc(v);
  // Written as a negated test so that NaN, which fails every comparison, also ends at picture 0.
  if (!(f >= 1)) f = 0;
  if (f > s - 1) f = s - 1;
  set_drawn(c, M, v);
  controls_button_picture(slot, (int)f);
  c.redraw = 0;
}

// Chooses the picture as paint_lamp_by_value does, but from the state monitor address, and then
// follows changes of the lock.
void paint_multistate_switch(int slot) {
  runtime_control &c = C(slot);
  const int M = CTL_SWITCH_STATE_MONITOR_ADDR;
  double v = value_at(c, M);
  if (v != drawn_at(c, M) || c.redraw) {
    int s = switch_state_count(slot);
    double f = trunc(v);
    if (!(f >= 1)) f = 0;
    if (f > s - 1) f = s - 1;
    set_drawn(c, M, v);
    controls_button_picture(slot, (int)f);
    c.redraw = 0;
  }
  if (c.operable != 1 && c.operable_drawn) {
    painter_draw_lock_mark(slot);
    c.operable_drawn = 0;
  } else if (c.operable == 1 && !c.operable_drawn) {
    c.operable_drawn = 1;
    // Once the switch may be operated again the lock mark has to go. A drawn value of v + 1
    // differs from the value, so the next paint draws the picture afresh.
    set_drawn(c, M, v + 1);
  }
}

}  // namespace

// Tells how many pictures the switch has, which the painters use to limit the picture number. A
// monitored bit has two, plus one for each state that flickers, so two to four.
int switch_state_count(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  bool lamp = lamp_flag(c);
  if (((fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_SCREEN) && lamp) || (fn == CTL_SWITCH_FN_LAMP && lamp))
    return 2 + (c.rec[CTL_SWITCH_FLICKER1] == 1) + (c.rec[CTL_SWITCH_FLICKER0] == 1);
  if (fn == CTL_SWITCH_FN_LAMP || fn == CTL_SWITCH_FN_MULTI_STATE) {
    int at = fn == CTL_SWITCH_FN_LAMP ? CTL_SWITCH_MONITOR_STATES : CTL_SWITCH_STATE_COUNT;
    int32_t n = ctl_i32(c, at);
    if (n <= 0) {
      n = 1;
      // A missing count is corrected in the record itself, so later readers of the field,
      // switch_press among them, find 1 as well.
      put_le32(c.rec + at, 1);
    }
    return n > 256 ? 256 : n;
  }
  return c.rec[CTL_SWITCH_FLICKER0] == 1 ? 2 : 1;
}

// A lamp that monitors a bit is painted like a bit switch; a lamp in another mode is painted by
// its value.
void switch_paint(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  if (fn == CTL_SWITCH_FN_MULTI_STATE) paint_multistate_switch(slot);
  else if (fn == CTL_SWITCH_FN_LAMP && !lamp_flag(c)) paint_lamp_by_value(slot);
  else paint_switch(slot);
}

// Bit, word and multi-state switches act on the press; screen and function switches wait for
// switch_release. Each acting case first asks controls_touch_check and stops if it refuses.
void switch_press(int slot) {
  runtime_control &c = C(slot);
  switch ((int16_t)ctl_u16(c, CTL_SWITCH_FUNCTION)) {
    case CTL_SWITCH_FN_BIT:
      if (!controls_touch_check(slot)) return;
      bit_switch_action(slot);
      // Runs after the action, since it hands on the value that the action left in the slot.
      mirror_bit_to_lamps(slot);
      break;
    case CTL_SWITCH_FN_WORD: {
      if (!controls_touch_check(slot)) return;
      int op = ctl_i32(c, CTL_SWITCH_WORD_OPERATION);
      if (op == 0) word_write(slot, ctl_double(c, CTL_SWITCH_WORD_CONSTANT));
      else if (op == 1 || op == 2) word_switch_keypad_open(slot);
      else if (op >= 3 && op <= 6) word_step(slot, op);
      break;
    }
    case CTL_SWITCH_FN_MULTI_STATE:
      if (!controls_touch_check(slot)) return;
      if (ctl_i32(c, CTL_SWITCH_STATE_COUNT) <= 0) return;
      if (ctl_i32(c, CTL_SWITCH_STATE_MODE) == 0) multistate_keypad_open(slot);
      else switch_multistate_write(slot);
      break;
  }
}

// Screen and function switches act here. For a screen switch, a permission result of 1 changes the
// screen, 0 opens the login, and any other result does nothing; a hidden switch is ignored.
void switch_release(int slot) {
  runtime_control &c = C(slot);
  int fn = (int16_t)ctl_u16(c, CTL_SWITCH_FUNCTION);
  if (fn == CTL_SWITCH_FN_SCREEN) {
    if (!c.visible) return;
    int r = screen_control_operable(slot);
    // The stored level counts from one below the user level: a setting of 2 needs a user level of
    // at least 3. This login is opened with the slot, unlike the general one below.
    if (c.rec[CTL_SWITCH_SCREEN_LOGIN] == 1 && ctl_i32(c, CTL_TOUCH_MODE) == CTL_MODE_LEVEL &&
        SP()[SP_USER_LEVEL] < ctl_i32(c, CTL_TOUCH_LEVEL) + 1) {
      keyentry_login_switch_open(slot);
    } else if (r == 1) {
      switch_screen_action(slot);
      controls_clear_repeat();
    } else if (r == 0) {
      keyentry_login_open();
    }
  } else if (fn == CTL_SWITCH_FN_FUNCTION) {
    if (!controls_touch_check(slot)) return;
    function_switch_action(slot);
    controls_clear_repeat();
  }
}

// Passes the bit's value to the other switches and lamps on the screen that monitor the same
// address, so they need not wait for their own read. Their drawn value is left alone, which lets
// their next paint see the change.
static void mirror_bit_to_lamps(int slot) {
  const uint8_t *w = C(slot).rec + CTL_SWITCH_BIT_ADDR;
  double v = value_at(C(slot), CTL_SWITCH_BIT_ADDR);
  int n = SP()[SP_CONTROL_COUNT];
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) {
    if (s == slot || C(s).kind != KIND_SWITCH) continue;
    runtime_control &o = C(s);
    int fn = (int16_t)ctl_u16(o, CTL_SWITCH_FUNCTION), mode = ctl_i32(o, CTL_SWITCH_MONITOR_MODE);
    if (!((fn == CTL_SWITCH_FN_BIT && mode != 0) || (fn == CTL_SWITCH_FN_LAMP && mode == 1))) continue;
    const uint8_t *m = o.rec + CTL_SWITCH_MONITOR_ADDR;
    // Two addresses match when connection, device, number and station agree; the word count and
    // the value byte hold the last write and are not compared.
    if (m[CADDR_CONNECTION] == w[CADDR_CONNECTION] && m[CADDR_DEVICE] == w[CADDR_DEVICE] &&
        le32(m + CADDR_NUMBER) == le32(w + CADDR_NUMBER) && m[CADDR_STATION] == w[CADDR_STATION])
      set_value(o, CTL_SWITCH_MONITOR_ADDR, v);
  }
}

// Writes 0 for the bits held by momentary switches, then repeats the write for the first of them
// after a delay counted in calls of this function.
void switch_momentary_release(void) {
  memory_state &m = rt.memory;
  if (m.momentary_pending) {
    K().momentary_rewrite_count = 1;
    int n = m.momentary_count < (int)MOMENTARY_MAX ? m.momentary_count : (int)MOMENTARY_MAX;
    for (int i = 0; i < n; ++i) {
      const momentary_entry &e = m.momentary[i];
      uint8_t addr[CADDR_SIZE] = {0};
      // The address is rebuilt from the entry and not from the slot, so the bit is still cleared
      // when the slot now holds another control.
      addr[CADDR_CONNECTION] = e.port;
      addr[CADDR_DEVICE] = e.device;
      addr[CADDR_STATION] = e.station;
      addr[CADDR_WORDS] = 1;
      put_le32(addr + CADDR_NUMBER, e.address);
      put_value(0);
      memory_write_address_value(addr, 0, e.slot);
      if (valid_slot(e.slot) && C(e.slot).kind == KIND_SWITCH) {
        runtime_control &c = C(e.slot);
        if (c.rec[CTL_SWITCH_MONITOR_SAME] == 1 && ctl_i32(c, CTL_SWITCH_MONITOR_MODE) != 0) {
          set_value(c, CTL_SWITCH_MONITOR_ADDR, 0);
          // The drawn value 1 against the value 0 makes the painter show the off picture.
          set_drawn(c, CTL_SWITCH_MONITOR_ADDR, 1);
          set_value(c, CTL_SWITCH_BIT_ADDR, 0);
          set_drawn(c, CTL_SWITCH_BIT_ADDR, 1);
          mirror_bit_to_lamps(e.slot);
        }
      }
    }
    m.momentary_pending = 0;
    m.momentary_count = 0;
  }
  // The counter starts at 1 on release and is already 2 when that call ends. It passes 100 on the
  // hundredth call, counting the release, and returns to 0, which stops the counting.
  if (K().momentary_rewrite_count >= 1) ++K().momentary_rewrite_count;
  if (K().momentary_rewrite_count > 100) {
    file_debug_printf("ReWrite_diandong %d\n", (int)m.com_queue_count[0]);
    const momentary_entry &e = m.momentary[0];
    if (e.port == 1 || e.port == 2) {
      uint8_t addr[CADDR_SIZE] = {0};
      addr[CADDR_CONNECTION] = e.port;
      addr[CADDR_DEVICE] = e.device;
      addr[CADDR_STATION] = e.station;
      addr[CADDR_WORDS] = 1;
      put_le32(addr + CADDR_NUMBER, e.address);
      put_value(0);
      memory_write_address_value(addr, 0, e.slot);
    }
    m.momentary_count = 1;
    K().momentary_rewrite_count = 0;
  }
}

// Exchanges the two words of the loaded value, keeping the byte order within each: b0 b1 b2 b3
// becomes b2 b3 b0 b1. Call it once after put_value, as a second call would undo it. Other ports,
// types and protocols pass unchanged.
void switch_swap_words_for_protocol(const uint8_t *addr, int type) {
  int port = addr[CADDR_CONNECTION];
  if (port != 1 && port != 2) return;
  if (type != 1 && type != 3 && type != 5 && type != 6) return;
  const uint8_t *com = rt.sys.com_config[port - 1];
  if (!(com[COM_PROTOCOL] == 2 || (com[COM_PROTOCOL] == 1 && com[COM_SUB_TYPE] == 4))) return;
  uint8_t *v = V();
  uint8_t t0 = v[0], t1 = v[1];
  v[0] = v[2];
  v[1] = v[3];
  v[2] = t0;
  v[3] = t1;
}

// Writes the number entered on the keypad that word_switch_keypad_open set up. The slot is checked
// first, as it must still hold a switch.
void switch_word_write(int slot) {
  if (!valid_slot(slot) || C(slot).kind != KIND_SWITCH) return;
  runtime_control &c = C(slot);
  int type = ctl_i32(c, CTL_SWITCH_WORD_DATA_TYPE);
  double x = K().keypad.value;
  if (type == 4 || type == 5) x = to_bcd(x);
  // The small push away from zero protects the later cut to an integer. In binary 0.29 * 100 comes
  // out just below 29 and would be cut to 28; 0.290001 * 100 is cut to 29.
  if (x > 0) x += 0.000001;
  else if (x < 0) x -= 0.000001;
  int decimals = ctl_i32(c, CTL_SWITCH_WORD_OPERATION) == 2 ? 0 : ctl_i32(c, CTL_SWITCH_WORD_DECIMALS);
  if (decimals < 0) decimals = 0;
  if (decimals > 10) decimals = 10;
  if (type != 6) x *= pow(10.0, decimals);
  // BCD was taken before the decimals: the written value is the coded one.
  if (type == 4 || type == 5) {
    runtime_control &cc = c;
    uint8_t *a = cc.rec + CTL_SWITCH_WORD_ADDR;
    // The value is coded already, so type 0 is used just to cut it to an integer. An entry of 1234
    // is 4660 here, or 0x1234; word_write would code it again and send 0x4660.
    uint32_t coded = value_bits(x, 0);
    put_value(coded);
    switch_swap_words_for_protocol(a, type);
    a[CADDR_WORDS] = (uint8_t)word_count(type);
    a[CADDR_VALUE_BYTE] = (uint8_t)coded;
    memory_write_address_value(a, 0, slot);
    controls_write_unlock_notice(slot);
    controls_request_macro(slot);
    return;
  }
  word_write(slot, x);
}

// Works out the new state, writes it if needed, and updates the slot so that the picture follows
// at once.
void switch_multistate_write(int slot) {
  if (!valid_slot(slot) || C(slot).kind != KIND_SWITCH) return;
  runtime_control &c = C(slot);
  const int W = CTL_SWITCH_STATE_WRITE_ADDR, M = CTL_SWITCH_STATE_MONITOR_ADDR;
  bool same = c.rec[CTL_SWITCH_STATE_SAME_ADDR] == 1;
  int count = ctl_i32(c, CTL_SWITCH_STATE_COUNT), mode = ctl_i32(c, CTL_SWITCH_STATE_MODE);
  // With a shared address the step starts from the monitored state, which may have changed since
  // the last press.
  if (same) set_value(c, W, value_at(c, M));
  double cur = value_at(c, W);
  double s = trunc(cur);
  bool write = true;
  // Modes 1 and 2 stop at the ends, 3 and 4 go round. With four states, mode 1 keeps 3 at 3 while
  // mode 3 takes it to 0, and mode 4 takes 0 to 3.
  switch (mode) {
    case 0: s = K().keypad.value; break;
    case 1: s = count == 1 ? 0 : (s < count - 1 ? s + 1 : s); break;
    case 2: s = count == 1 ? 0 : (s > 0 ? s - 1 : s); break;
    case 3: s = count == 1 ? 0 : (s < count - 1 ? s + 1 : 0); break;
    case 4: s = count == 1 ? 0 : (s > 0 ? s - 1 : count - 1); break;
    default: write = false;
  }
  if (mode >= 1 && mode <= 4) {
    // A step that changes nothing is not written, but the macro and the redraw still follow.
    if (s == cur) write = false;
    else set_value(c, W, s);
  }
  if (write) {
    int type = ctl_i32(c, CTL_SWITCH_STATE_DATA_TYPE);
    uint32_t v;
    int words = 1;
    if (type == 1) {
      words = 2;
      v = (s > 4294967295.0 || !(s >= 0)) ? 0 : (uint32_t)s;
    } else {
      // A one-word state is held at 65535, so 70000 is written as 65535; a negative number or NaN
      // becomes 0.
      v = s > 65535 ? 65535 : !(s >= 0) ? 0 : (uint32_t)s;
    }
    write_at(slot, W, words, v, 0);
    controls_write_unlock_notice(slot);
  }
  controls_request_macro(slot);
  if (same) set_value(c, M, s);
  c.redraw = 1;
}

// Changes the screen or closes the popup, then sends the switch's notice. Operation 1 goes to the
// previous screen, 3 closes the popup, 0 and 2 take the screen from the record.
void switch_screen_action(int slot) {
  runtime_control &c = C(slot);
  int op = ctl_i32(c, CTL_SWITCH_SCREEN_OPERATION);
  int target = -1;
  bool popup_open = SP()[SP_POPUP_OPEN] == 1;
  switch (op) {
    case 0: target = ctl_i32(c, CTL_SWITCH_SCREEN_INDEX); break;
    case 1: target = SP()[SP_PRE_SHEET]; break;
    case 2: target = ctl_i32(c, CTL_SWITCH_SCREEN_INDEX); break;
    case 3: break;
    default: return;
  }
  if (c.rec[CTL_SWITCH_SCREEN_CHANGE_LEVEL] == 1) SP()[SP_USER_LEVEL] = c.rec[CTL_SWITCH_SCREEN_LEVEL];
  // The change reloads the slots: the notice goes from a copy.
  uint8_t settings[CTL_SPECIFIC];
  memcpy(settings, c.rec, sizeof settings);
  if (op == 3) {
    controls_request_macro(slot);
    if (popup_open) window_close_popup();
  } else {
    int count = SP()[SP_SCREEN_COUNT];
    if (count <= 0) return;
    if (target < 0) target = 0;
    if (target > count - 1) target = count - 1;
    // The target has been read by now, so the previous screen may be replaced. From screen 5 with
    // 2 as previous, operation 1 goes to 2 and notes 5, and the next one returns to 5.
    SP()[SP_PRE_SHEET] = SP()[SP_CURRENT_SHEET];
    controls_request_macro(slot);
    if (screen_sheet_type(target) != SHEET_POPUP) {
      window_change_screen(target);
    } else {
      SP()[SP_SCREEN_REQUEST_KIND] = 3;
      SP()[SP_SCREEN_REQUEST_SCREEN] = (uint8_t)target;
    }
  }
  if (settings[CTL_NOTICE_ENABLED]) {
    uint8_t addr[CADDR_SIZE];
    memcpy(addr, settings + CTL_NOTICE_ADDR, CADDR_SIZE);
    uint32_t state = le32(settings + CTL_NOTICE_BIT_STATE);
    put_value(state);
    addr[CADDR_WORDS] = 1;
    addr[CADDR_VALUE_BYTE] = (uint8_t)state;
    // Sent without a slot, because the slot may by now belong to a control of the new screen.
    memory_write_address_value(addr, 0, SLOT_NONE);
  }
}

// Sends the notice first, then runs the function named by the code, and asks for the macro last. A
// code without a case still gets both.
static void function_switch_action(int slot) {
  runtime_control &c = C(slot);
  controls_write_unlock_notice(slot);
  uint8_t *wr = rt.screens.window_request;
  int sub = ctl_i32(c, CTL_SWITCH_FUNCTION_SUB);
  switch (ctl_i32(c, CTL_SWITCH_FUNCTION_CODE)) {
    case 0: K().backlight_state = 1; K().backlight_off = 1; break;
    case 1: SP()[34] = 0; SP()[SP_WINDOW_REQUEST_CODE] = 7; memset(wr, 0, WINDOW_REQUEST_SIZE); wr[2] = 1; break;
    case 2: sysbits_retained_image_to_buffer(); K().restart_flag = 1; break;
    case 3: SP()[34] = 2; SP()[SP_WINDOW_REQUEST_CODE] = 10; memset(wr, 0, WINDOW_REQUEST_SIZE); wr[5] = 1; setup_opened_by_switch(3); break;
    case 4: memset(wr, 0, WINDOW_REQUEST_SIZE); wr[WR_CALIBRATION] = 1; break;
    case 5: SP()[34] = 1; SP()[SP_WINDOW_REQUEST_CODE] = 9; memset(wr, 0, WINDOW_REQUEST_SIZE); wr[3] = 1; setup_opened_by_switch(5); break;
    case 7: keyentry_login_open(); break;
    case 8: memory_user_logout(); break;
    case 9: SP()[SP_TOUCH_SOUND_OFF] = SP()[SP_TOUCH_SOUND_OFF] ? 0 : 1; break;
    case 10: history_data_function(sub); break;
    case 11: recipe_function(sub); break;
    case 12: alarm_function(sub); break;
    case 13: {
      int lan = (int16_t)ctl_u16(c, CTL_SWITCH_FUNCTION_SUB);
      // A language number outside the list keeps the current language; the refresh and the save
      // run either way.
      if (lan >= 0 && lan < rt.sys.nTotalLan) rt.sys.nCurLan = (uint16_t)lan;
      alarm_refresh_language();
      screen_redraw_controls_on_show();
      load_save_system_parameter();
      break;
    }
    case 14: wr[18] = 1; break;
    case 15: SP()[34] = 3; memset(wr, 0, WINDOW_REQUEST_SIZE); wr[25] = 1; setup_opened_by_switch(15); break;
  }
  controls_request_macro(slot);
}

// Repeats a held word step. The first repeat comes on the ninth round; after that a counter
// cleared by word_step reaches 1 on the very next round.
void switch_repeat_round(void) {
  controls_state &k = K();
  if (!k.repeat_slot) return;
  if (k.first_repeat) {
    k.repeat_counter = (k.repeat_counter + 1) % 10;
    if (k.repeat_counter != 9) return;
  } else {
    k.repeat_counter = (k.repeat_counter + 1) % 2;
    if (k.repeat_counter != 1) return;
  }
  int slot = k.repeat_slot;
  // The lock is held until the function returns, so it covers both the test of the button and the
  // message sent for it.
  gui_lock_guard g;
  gui_handle b = rt.screens.painter.window[slot];
  // The repeat ends here once the button is gone or no longer pressed.
  if (!b || !rt.screens.painter.is_button[slot] || !gui_button_is_pressed(b)) {
    k.repeat_slot = 0;
    return;
  }
  k.first_repeat = 0;
  gui_message m;
  memset(&m, 0, sizeof m);
  // The repeat is sent to the base window as a click notice from the button, not as a direct call
  // of word_step.
  m.id = GUI_MSG_NOTIFY_PARENT;
  m.src = b;
  m.notification = GUI_NOTIFY_CLICKED;
  gui_win_send_message(rt.screens.win.base_window, &m);
}
