// The controls at work: touch actions of switches and buttons, the keypad hand-over, the
// painters of every kind, value formatting, geometry and raw touch, trends and history,
// and the panel's system bits and words.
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

// Touch actions.
void switch_press(int slot);
void switch_release(int slot);
void momentary_switch_release(void);
void mirror_bit_to_lamps(int slot);
void word_switch_write(int slot);
void multistate_switch_write(int slot);
void screen_switch_action(int slot);
void function_switch_action(int slot);
void request_control_macro(int slot);
void write_unlock_notice(int slot);
void swap_words_for_protocol(const uint8_t *addr, int type);
void button_repeat_round(void);  // the alarm task's 200 ms round
// Keypads: the limits and kind of the next keypad, and the value or text it hands back.
// mode 1 the control's own limits (words, clamped to the type), 0 the type's range.
void keypad_limits_word(int mode, int type, int decimals, double min, double max);
void keypad_limits_number(int mode, double min, double max, int decimals, int type, int slot);
void keypad_select_kind(void);
void login_keypad_open(void);
// The level a password logs in at, 0 when none has it.
int user_level_from_password(double value);
// The lowest level the guarded screen switch waiting for its password asks.
int login_switch_level(void);
// The keypad closes with a value: refused (0) outside the limits, else applied to the target.
int keypad_enter(double value);
int keypad_enter_text(const char *text, int len);

// Number and text displays, value formatting.
int range_state(double x, double high, double low);
double divide_by_power_of_ten(int decimals, double value);
int64_t hex_text_to_number(const char *text);
void format_fixed(int decimals, double value, char *buf, size_t cap);
void to_binary_text(uint32_t value, char *buf, size_t cap);
void wrap_text(const char *text, int width, char *out, size_t cap);
void paint_number_by_format(int slot);
void paint_ascii_display(int slot);
void number_input_open(int slot);
void number_input_write(int slot);
void ascii_input_open(int slot);
void ascii_input_write(int slot, const uint8_t *text, int len);
int project_version(void);
// The shown text of a number display (formatted, padded, or the password stars).
void number_display_text(int slot, double shown, int base, char *out, size_t cap);

// Control painters.
void paint_control(int slot, int popup);
void draw_button_picture(int slot, int frame);
// The picture of the frame for both states of the control's button (painted again only when
// it is another); false when the control has no button or no such frame.
bool set_button_picture(int slot, int frame);
int switch_state_count(int slot);
void dropdown_select_write(int slot);
void paint_dropdown(int slot);
void setup_dropdown(int slot);
void setup_button(int slot);
void datetime_text(int slot, char *out, size_t cap);

// Geometry and raw touch.
int draw_pointer(int ex, int ey, int cx, int cy, int width, int style, uint32_t colour);
void fill_quadrilateral(const int *xy);
int touch_hit_test(void);
int touch_in_control(int slot);
void touch_drag_track(void);
int moving_track_hit(int slot);
void moving_track_touch(int slot);
void moving_track_paint(int slot);
// The number roller: a drag up or down steps its value and writes it; its rows of numbers
// or its picture of the value.
void roller_touch(int slot);
void roller_paint(int slot);
void message_display_paint(int slot);
void multifunction_press(int slot);
void multifunction_write(int slot);
void multifunction_run_steps(int slot);

// Trends, data groups and history.
void trend_refresh_tick(void);
int curve_record_index(int slot);
void paint_trend(int slot);
void paint_xy_curve(int slot);
int xy_take_sample(int curve, int record);
void paint_data_group(int slot);
void paint_history_trend(int slot);
void paint_history_table(int slot);
double history_sample_value(const uint8_t *channel, const uint8_t *sample, int offset, int record_size);
void time_add(int h, int m, int s, int add, int *out);
int history_find_time(int seconds);
int history_record_size(void);
uint32_t history_sample_count(void);
void history_font_by_size(int pixels);

// System bits and words (task 16), the retained-data image.
void system_bits_service(void);
void system_words_service(void);
void task_system(void *arg);
void retained_image_to_buffer(void);

// Internal memory read into the controls' addresses, as the port engines keep PLC values.
void refresh_internal_values(int first, int end);
