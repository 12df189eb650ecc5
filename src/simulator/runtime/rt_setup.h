// The panel's own setup windows: the Parameter Setting menu, Password Setting, Screen Save
// Setting, Backlight Setting and Time Setting, each created by the request dispatcher from
// its window request byte, one at a time.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

struct panel_clock_t;

enum {
  SETUP_NONE = 0,
  SETUP_PARAMETER = 1,
  SETUP_PASSWORD = 2,
  SETUP_SCREEN_SAVE = 3,
  SETUP_BACKLIGHT = 4,
  SETUP_TIME = 5,
  SETUP_ORIGIN = 34,  // system_parameter byte: 0 menu, 1 time, 2 screen save, 3 backlight switch
  SETUP_WIDGETS_MAX = 24
};

struct setup_state {
  int kind;  // the open window, SETUP_NONE when none
  gui_handle window, client;
  gui_handle widgets[SETUP_WIDGETS_MAX];
  int widget_count;
  gui_handle entry, slider;
  uint8_t keypad_leaving;           // the window closes for a field's keypad
  int32_t setup_edit_values[8];
  int32_t time_edit_fields[7];      // second, minute, hour, weekday, day, month, year
  uint32_t screen_save_value;
  // Set by Time Setting: the panel clock runs this far from the host's clock.
  int64_t clock_offset_s;
  int32_t weekday_offset;
  uint8_t clock_set;
};

void setup_parameter_create(void);
void setup_password_create(void);
void setup_screen_save_create(void);
void setup_backlight_create(void);
void setup_time_create(void);
// The working values a function switch (code 3, 5 or 15) loads before its window opens.
void setup_opened_by_switch(int function_code);
// The dispatcher's pass over the setup requests.
void setup_serve_requests(void);
// Deletes the open setup window as its own close does (the origin's next window follows).
void setup_window_close(void);
// A keypad's accepted value for a setup target (300..313, 318); 0 for other targets.
int setup_keypad_value(int target, double value);
// Applies the offset Time Setting gave to a reading of the host's clock.
void setup_adjust_clock(panel_clock_t *c);
// A widget of the open setup window by its identifier (tests and the Xvfb road touch it).
int setup_widget_rect(int id, gui_rect *out);
