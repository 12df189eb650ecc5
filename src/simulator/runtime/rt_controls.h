// The controls' state (touch actions, keypad hand-over, raw touch, trends and history,
// system words), and their common parts: the painter and the touch of each kind handed to
// its family (rt_ctl_*.h), the button widget and its picture frame, the raw touch of the
// dragged controls, and internal memory read into the controls' addresses.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "format/collect.h"
#include "format/curve.h"

enum {
  KEYPAD_LOGIN = 315,        // keypad targets that are no control
  KEYPAD_LOGIN_SWITCH = 316,
  KEYPAD_NONE = 0xFFFF,
  TEXT_WORK_SIZE = 256,
  WRAP_TEXT_SIZE = 356,
  POINT_BUFFER = 800,
  CURVE_POINTS = 256,
  SYSWORD_FIRST = 3900,
  SYSWORD_COUNT = 128,
  HISTORY_AREA_SIZE = 1310720,  // the data collection's sample buffer
  RETAINED_IMAGE_SIZE = 3000
};

// What an open keypad works on: the target (a control slot or a special target), the value
// it starts from, the limits it accepts and, for the text keypad, the text.
struct keypad_state {
  uint16_t target;
  double value, min, max;
  int decimals;
};

struct controls_state {
  // touch actions
  int momentary_rewrite_count;
  uint8_t repeat_slot;  // 0 none
  int repeat_counter;
  uint8_t first_repeat;
  uint8_t backlight_state, backlight_off, restart_flag;
  keypad_state keypad;
  // raw touch
  int touch_x, touch_y, touch_pressed, touch_phase;
  int drag_start_x, drag_start_y, drag_start_set, drag_last_x, drag_last_y;
  int16_t drag_dx, drag_dy;
  // trends: per curve record the elapsed time, the sample count and the new-sample flag
  int32_t curve_elapsed[CURVE_CAPACITY];
  int32_t curve_count[CURVE_CAPACITY];
  uint8_t curve_new[CURVE_CAPACITY];
  float xy_x[CURVE_CAPACITY][8][CURVE_POINTS];
  float xy_y[CURVE_CAPACITY][8][CURVE_POINTS];
  int32_t xy_count[CURVE_CAPACITY][8];
  double xy_current[CURVE_CAPACITY][8][2];  // the curves' current X and Y
  uint16_t data_group[CURVE_POINTS];
  int32_t data_group_count;
  uint8_t data_group_ready;
  int16_t points[POINT_BUFFER * 2];
  // the collected history: records of words x 2 + 20 bytes, the newest at count - 1
  uint8_t history[HISTORY_AREA_SIZE];
  // system bits and words
  uint16_t shadow[SYSWORD_COUNT];
  uint8_t lb3996_last, hold_state;
  uint32_t transfer_counters[2];
  uint32_t retained_saves;
};

// The painter of each kind, called by the screen painter every pass.
void controls_paint(int slot, int popup);
void controls_setup_button(int slot);
void controls_button_picture(int slot, int frame);
// The picture of the frame for both states of the control's button (painted again only when
// it is another); false when the control has no button or no such frame.
bool controls_set_button_picture(int slot, int frame);
void controls_frame_in_window(int slot, int frame);

// Touch actions of the controls by kind.
void controls_touch_pressed(int slot);
void controls_touch_released(int slot);
// Hidden controls do nothing, a control blocked by the user level asks for the login, one
// blocked by its bit does nothing.
bool controls_touch_check(int slot);
void controls_clear_repeat(void);
void controls_write_unlock_notice(int slot);
void controls_request_macro(int slot);

// Raw touch of the dragged controls (moving track, roller).
int controls_touch_hit_test(void);
void controls_drag_track(void);

// Internal memory read into the controls' addresses, as the port engines keep PLC values.
void controls_refresh_internal_values(int first, int end);
