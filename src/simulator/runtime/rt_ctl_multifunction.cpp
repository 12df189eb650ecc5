// The multi-function button: its steps (set bits, set data, screen changes, the keypad
// input) run in order on a press.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "format/mfbutton.h"
#include "simulator/runtime/rt_ctl_common.h"

static void multifunction_run_steps(int slot);

namespace {

int step_count(const runtime_control &c) {
  int n = (int8_t)c.rec[CTL_MULTI_STEP_COUNT];
  int room = (CONTROL_RECORD_SIZE - CTL_MULTI_STEPS) / CTL_MULTI_STEP_SIZE;
  return n < 0 ? 0 : n > room ? room : n;
}

int step_at(int k) { return CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * k; }

void write_step(int slot, int addr, int words, uint32_t v, int mode) {
  uint8_t *a = C(slot).rec + addr;
  put_le32(rt.memory.write_value_bytes, v);
  a[CADDR_WORDS] = (uint8_t)words;
  a[CADDR_VALUE_BYTE] = (uint8_t)v;
  memory_write_address_value(a, mode, slot);
}

uint32_t bcd_of(double x) {
  char t[24];
  double a = trunc(fabs(x));
  if (a != a) a = 0;
  if (a > 99999999) a = 99999999;
  snprintf(t, sizeof t, "%lld", (long long)a);
  return (uint32_t)number_hex_text_to_number(t);
}

void run_screen_step(int slot, int step) {
  runtime_control &c = C(slot);
  int op = (int8_t)c.rec[step + 4];
  int target = -1;
  bool popup_open = SP()[SP_POPUP_OPEN] == 1;
  if (op == 0 || op == 2) {
    target = ctl_i32(c, step + 8);
  } else if (op == 1) {
    target = SP()[SP_PRE_SHEET];
  } else if (op == 3) {
    controls_request_macro(slot);
    if (popup_open) window_close_popup();
    return;
  } else {
    return;
  }
  int count = SP()[SP_SCREEN_COUNT];
  if (count <= 0) return;
  if (target < 0) target = 0;
  if (target > count - 1) target = count - 1;
  SP()[SP_PRE_SHEET] = SP()[SP_CURRENT_SHEET];
  controls_request_macro(slot);
  file_debug_printf("MultiF_ChangeScreen sheet_s[ScreenIndex].Sheet_Type %d\r\n", screen_sheet_type(target));
  if (screen_sheet_type(target) != SHEET_POPUP) {
    window_change_screen(target);
  } else {
    SP()[SP_SCREEN_REQUEST_KIND] = 3;
    SP()[SP_SCREEN_REQUEST_SCREEN] = (uint8_t)target;
  }
}

}  // namespace

void multifunction_press(int slot) {
  runtime_control &c = C(slot);
  int n = step_count(c);
  bool keypad = false;
  for (int k = 0; k < n; ++k) {
    int at = step_at(k);
    if (c.rec[at] != 2 || c.rec[at + 4] != 0) continue;
    c.rec[CTL_MULTI_STEP_COUNT + 1] = (uint8_t)k;
    if (keypad) continue;  // the first keypad serves the last of them
    keypad = true;
    rt.controls.keypad.value = 0;
    rt.controls.keypad.target = (uint16_t)slot;
    rt.controls.keypad.decimals = 0;
    keyentry_limits_word(0, multi_type_as_switch_type((int8_t)c.rec[at + CTL_MULTI_STEP_DATA_TYPE]), 0, 0, 0);
    keyentry_select_kind();
    SP()[SP_WINDOW_REQUEST_CODE] = 2;
    startup_open_keypad();
  }
  if (!keypad) multifunction_run_steps(slot);
}

void multifunction_write(int slot) {
  if (!valid_slot(slot) || C(slot).kind != KIND_MULTIFUNCTION) return;
  runtime_control &c = C(slot);
  int k = (int8_t)c.rec[CTL_MULTI_STEP_COUNT + 1];
  if (k < 0 || k >= step_count(c)) return;
  int at = step_at(k);
  int type = multi_type_as_switch_type((int8_t)c.rec[at + CTL_MULTI_STEP_DATA_TYPE]);
  double x = rt.controls.keypad.value;
  if (type == 4 || type == 5) x = bcd_of(x);
  uint32_t v = 0;
  int words = 1;
  switch (type) {
    case 0: v = x > 65535 ? 65535 : sat_u32(x); break;
    case 1: v = x > 4294967296.0 ? 0 : sat_u32(x); words = 2; break;
    // The signed types' whole range, as the keypad takes it.
    case 2: v = sat_i32(x > 32767 ? 32767 : x < -32768 ? -32768 : x); break;
    case 3: v = sat_i32(x); words = 2; break;
    case 4: v = sat_u32(x); break;
    case 5: v = sat_u32(x); words = 2; break;
    case 6: {
      float f = (float)x;
      memcpy(&v, &f, 4);
      words = 2;
      break;
    }
  }
  write_step(slot, at + CTL_MULTI_STEP_WORD_ADDR, words, v, 0);
  multifunction_run_steps(slot);
  switch_momentary_release();
}

static void multifunction_run_steps(int slot) {
  runtime_control &c = C(slot);
  int n = step_count(c), screen_step = -1;
  for (int k = 0; k < n; ++k) {
    int at = step_at(k);
    c.rec[CTL_MULTI_STEP_COUNT + 1] = (uint8_t)k;
    int type = c.rec[at], op = (int8_t)c.rec[at + 4];
    if (type == 1) {
      int a = at + CTL_MULTI_STEP_BIT_ADDR;
      switch (op) {
        case 0: write_step(slot, a, 1, 1, 0); break;
        case 1: write_step(slot, a, 1, 0, 0); break;
        case 2: {
          int nv = value_at(c, a) == 1 ? 0 : 1;
          write_step(slot, a, 1, (uint32_t)nv, 0);
          set_value(c, a, nv);
          set_drawn(c, a, 1 - nv);
          break;
        }
        case 3: write_step(slot, a, 1, 1, 1); break;
      }
    } else if (type == 2 && op == 1) {
      int dt = (int8_t)c.rec[at + 5];
      double x = ctl_double(c, at + 8);
      uint32_t v;
      if (dt == 6) {
        float f = (float)x;
        memcpy(&v, &f, 4);
      } else if (dt == 4 || dt == 5) {
        v = bcd_of(x);
      } else {
        double t = trunc(x);
        v = t < 0 ? sat_i32(t) : sat_u32(t);
      }
      int words = (dt == 0 || dt == 2 || dt == 4) ? 1 : 2;
      write_step(slot, at + CTL_MULTI_STEP_WORD_ADDR, words, v, 0);
    } else if (type == 3) {
      screen_step = at;
    }
  }
  if (screen_step >= 0) {
    switch_momentary_release();
    run_screen_step(slot, screen_step);
    return;
  }
  controls_request_macro(slot);
}
