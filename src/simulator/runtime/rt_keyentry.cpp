// The keypad hand-over: the limits and kind of the next keypad, the value or text it hands
// back applied to its target, and the login (the level a password gives, the screen
// switch waiting for its password).
#include <math.h>
#include <string.h>

#include "format/datadisplay.h"
#include "simulator/runtime/rt_ctl_common.h"

namespace {

int keypad_login_slot = -1;

double power_of_ten(int decimals) { return decimals >= 1 && decimals <= 9 ? pow(10.0, decimals) : 1.0; }

void set_limits(double lo, double hi) {
  if (hi < lo) {
    double t = lo;
    lo = hi;
    hi = t;
  }
  K().keypad.min = lo;
  K().keypad.max = hi;
}

}  // namespace

int keyentry_level_from_password(double value) {
  const uint8_t *img = rt.sys.sys_image;
  if (img[SYSPARA_HIGHEST_PASSWORD_ON] == 1 && img[SYSPARA_HIGHEST_PASSWORD_OPERATE] == 1 &&
      (double)(int32_t)le32(img + SYSPARA_HIGHEST_PASSWORD) == value)
    return 8;
  // Levels sharing a password: the lowest one is given.
  for (int level = 1; level <= 8; ++level)
    if ((double)(int32_t)le32(SP() + SP_PASSWORDS + 4 * (level - 1)) == value) return level;
  return 0;
}

int keyentry_login_switch_level(void) {
  int slot = keypad_login_slot;
  return valid_slot(slot) ? ctl_i32(C(slot), CTL_TOUCH_LEVEL) + 1 : 9;
}

void keyentry_login_switch_open(int slot) {
  K().keypad.value = 0;
  K().keypad.min = 0;
  K().keypad.max = 99999999;
  K().keypad.target = KEYPAD_LOGIN_SWITCH;
  // The switch waits for the password here, not in a system parameter that is saved.
  keypad_login_slot = slot;
  keyentry_select_kind();
  SP()[SP_WINDOW_REQUEST_CODE] = 11;
  startup_open_keypad();
}

// The limits are the words the switch writes; the operator types them divided by its decimals.
void keyentry_limits_word(int mode, int type, int decimals, double min, double max) {
  double lo = 0, hi = 65535;
  switch (type) {
    case 1: hi = 4294967295.0; break;
    case 2: lo = -32768; hi = 32767; break;
    case 3: lo = -2147483648.0; hi = 2147483647.0; break;
    case 4: hi = 9999; break;
    case 5: hi = 99999999; break;
    case 6: lo = -99999999; hi = 99999999; break;
  }
  if (mode == 1) {
    if (max < min) {
      double t = min;
      min = max;
      max = t;
    }
    // A float word holds any limit; the others only what the type holds.
    if (type != 6) {
      min = min < lo ? lo : min > hi ? hi : min;
      max = max < lo ? lo : max > hi ? hi : max;
    }
    lo = min;
    hi = max;
  }
  if (type != 6) {
    double p = power_of_ten(decimals);
    lo /= p;
    hi /= p;
  }
  set_limits(lo, hi);
}

// The display's limits come in the operator's units; only the type's range is applied to the
// words they stand for.
void keyentry_limits_number(int mode, double min, double max, int decimals, int type, int slot) {
  if (mode != 1) return;
  double p = type == DD_TYPE_FLOAT ? 1.0 : power_of_ten(decimals);
  double lo = -1e300, hi = 1e300;
  // A scaled display's limits are in its scaled units, which the word's range does not bound.
  bool scaled = valid_slot(slot) && C(slot).kind == KIND_NUMBER && C(slot).rec[CTL_NUM_SCALE];
  if (!scaled) switch (type) {
    case DD_TYPE_S16: lo = -32768; hi = 32767; break;
    case DD_TYPE_U16: case DD_TYPE_BIN16: case DD_TYPE_HEX16: case DD_TYPE_OCT16: lo = 0; hi = 65535; break;
    case DD_TYPE_S32: lo = -2147483648.0; hi = 2147483647.0; break;
    case DD_TYPE_U32: case DD_TYPE_HEX32: case DD_TYPE_OCT32: lo = 0; hi = 4294967295.0; break;
  }
  lo /= p;
  hi /= p;
  min = min < lo ? lo : min > hi ? hi : min;
  max = max < lo ? lo : max > hi ? hi : max;
  set_limits(min, max);
}

void keyentry_select_kind(void) {
  uint8_t *wr = rt.screens.window_request;
  // A keypad drops every pending request, the screen's own included: its close asks again.
  memset(wr, 0, WINDOW_REQUEST_SIZE);
  int t = K().keypad.target;
  int request = WR_KEYPAD_DECIMAL, code = 2;
  if (valid_slot(t) && C(t).kind == KIND_NUMBER) {
    switch (dd_base((int16_t)ctl_u16(C(t), CTL_NUM_DATA_TYPE))) {
      case DD_BASE_HEX: request = WR_KEYPAD_HEX; code = 4; break;
      case DD_BASE_OCT: request = 12; code = 3; break;
      case DD_BASE_BIN: request = 13; code = 30; break;
    }
  }
  wr[request] = 1;
  SP()[SP_WINDOW_REQUEST_CODE] = (uint8_t)code;
}

void keyentry_login_open(void) {
  K().keypad.value = 0;
  K().keypad.target = KEYPAD_LOGIN;
  K().keypad.min = 0;
  K().keypad.max = 99999999;
  keyentry_select_kind();
  SP()[SP_WINDOW_REQUEST_CODE] = 11;
  startup_open_keypad();
}

int keyentry_enter(double value) {
  keypad_state &k = K().keypad;
  if (!(value >= k.min && value <= k.max)) return 0;
  k.value = value;
  int t = k.target;
  k.target = KEYPAD_NONE;
  startup_close_keypad();
  if (t == KEYPAD_LOGIN || t == KEYPAD_LOGIN_SWITCH) {
    int level = keyentry_level_from_password(value);
    if (!level) return 1;
    int slot = keypad_login_slot;
    if (t == KEYPAD_LOGIN_SWITCH && level < keyentry_login_switch_level()) return 1;
    SP()[SP_USER_LEVEL] = (uint8_t)level;
    screen_report_panel_status(2);
    if (t == KEYPAD_LOGIN_SWITCH && C(slot).kind == KIND_SWITCH) switch_screen_action(slot);
    return 1;
  }
  if (setup_keypad_value(t, value)) return 1;
  if (!valid_slot(t)) return 1;
  switch (C(t).kind) {
    case KIND_SWITCH:
      if ((int16_t)ctl_u16(C(t), CTL_SWITCH_FUNCTION) == CTL_SWITCH_FN_WORD) switch_word_write(t);
      else if ((int16_t)ctl_u16(C(t), CTL_SWITCH_FUNCTION) == CTL_SWITCH_FN_MULTI_STATE) switch_multistate_write(t);
      break;
    case KIND_MULTIFUNCTION: multifunction_write(t); break;
    case KIND_NUMBER: number_input_write(t); break;
  }
  return 1;
}

int keyentry_enter_text(const char *text, int len) {
  keypad_state &k = K().keypad;
  int t = k.target;
  if (!valid_slot(t) || C(t).kind != KIND_ASCII || len < 0 || len > k.max) return 0;
  k.target = KEYPAD_NONE;
  startup_close_keypad();
  number_ascii_input_write(t, (const uint8_t *)text, len);
  return 1;
}
