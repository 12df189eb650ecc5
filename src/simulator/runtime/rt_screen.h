// Screens: the screen table, the control record area, the runtime control table of the
// screen on show (and of a popup window over it), and the screen-level state the loading,
// the painter and the screen change share.
#pragma once
#include <stdint.h>

#include "format/controlpara.h"
#include "format/sheetpara.h"
#include "simulator/kit/gui.h"

enum {
  SHEET_TABLE_ENTRIES = 256,  // the screen count is a byte
  WINDOW_REQUEST_SIZE = 59,
  DISPLAY_CACHE_ENTRIES = 200,
  DISPLAY_CACHE_ENTRY_SIZE = 32,
  CONTROL_SLOTS = 100,
  ADDRESS_SLOTS = 9,
  TEXT_BUFFER_SIZE = 256,
  RUNTIME_RECORD_SIZE = CONTROL_RECORD_SIZE + 4  // bytes 641 and 642 are the runtime's
};

// window_request bytes.
enum {
  WR_CALIBRATION = 0,
  WR_BASE_PREPARE = 6,
  WR_BASE_PAINT = 7,
  WR_POPUP_PREPARE = 8,
  WR_POPUP_PAINT = 9,
  WR_COMM_ERROR = 10,
  WR_KEYPAD_HEX = 11,
  WR_KEYPAD_DECIMAL = 14,
  WR_KEYPAD_TEXT = 15,
  WR_VERSION = 19,
  WR_KEEP_MESSAGE1 = 21,
  WR_KEEP_MESSAGE2 = 22,
  WR_CLOSE_MESSAGE = 24,
  WR_ALARM_EXPORTING = 43,
  WR_ALARM_EXPORT_ERROR = 44,
  WR_ALARM_EXPORT_DONE = 45,
  WR_ALARM_EXPORT_START = 46
};

// One control on show: a copy of its compiled record and its paint state.
struct runtime_control {
  uint8_t rec[RUNTIME_RECORD_SIZE];
  uint8_t kind;
  uint8_t operable;
  uint8_t visible;
  uint8_t operable_drawn;
  uint8_t shown;
  uint8_t redraw;
  uint8_t slot_count;
  uint8_t text[3][TEXT_BUFFER_SIZE];
  uint16_t slot_at[ADDRESS_SLOTS];  // record offsets of the compiled addresses in slot order
  uint8_t pass_counter;
};

// The windows of the screen stack and their flags.
struct window_state {
  gui_handle base_window;
  gui_handle popup_window;
  gui_handle popup_frame;
  uint8_t screen_busy;       // from a change until the painter has finished the new screen
  uint8_t paint_pending;     // the screen window has not painted its background yet
  uint8_t window_created;    // the screen window was just made: unpack its pictures
  int32_t popup_deleted;
  uint8_t alarm_request[2];  // alarm screen requests 1 and 2
  int16_t alarm_request_screen[2];
  uint8_t report_screen_pending;
  uint8_t press_state;
};

// The painter's window tables: each control's own window (a plain window, a button widget
// or a drop-down widget), by slot; base screen slots first, popup slots behind them.
struct painter_state {
  gui_handle window[CONTROL_SLOTS];
  uint8_t created[CONTROL_SLOTS];
  uint8_t is_button[CONTROL_SLOTS];
  uint8_t is_dropdown[CONTROL_SLOTS];
  int button_count[2];
  int dropdown_count[2];
  uint8_t built[2];  // base, popup
  uint8_t overlap_refresh;
  const uint8_t *picture_base;
  uint8_t idle_created;
};

struct screen_state {
  uint8_t sheet_s[SHEET_TABLE_ENTRIES * SHEET_RECORD_SIZE];
  uint8_t control_count[SHEET_TABLE_ENTRIES];
  uint8_t control_area[CONTROL_AREA_SIZE];
  int screen_limit;
  int loaded_screen;  // the base screen last loaded, -1 none
  uint8_t display_value_cache[DISPLAY_CACHE_ENTRIES][DISPLAY_CACHE_ENTRY_SIZE];
  uint8_t window_request[WINDOW_REQUEST_SIZE];
  uint8_t screen_rebuilding;
  uint8_t startup_reports_armed;
  runtime_control control[CONTROL_SLOTS];
  window_state win;
  painter_state painter;
  // displayed values per screen: slot numbers and single-precision values
  uint8_t cache_slots[DISPLAY_CACHE_ENTRIES][CONTROL_SLOTS];
  float cache_values[DISPLAY_CACHE_ENTRIES][CONTROL_SLOTS];
  uint8_t cache_used[DISPLAY_CACHE_ENTRIES];
};

// Screen records and control records.
const uint8_t *screen_sheet_record(int screen);
int screen_sheet_type(int screen);
void screen_unpack_control_record(int j, int first_record, int first_slot);
void screen_load(int screen, int mode);
void screen_reset_control_slots(int first);
void screen_create_window(int screen);
void screen_draw_background(int screen);
void screen_select_control_window(int slot);
void screen_unselect_control_window(void);
// The compiled address in address slot i of a control (null past its slot count).
uint8_t *screen_control_address(int slot, int i);
int screen_base_control_count(void);
int screen_popup_control_count(void);
// Every control on show paints again: the base screen's and an open popup window's.
void screen_redraw_controls_on_show(void);
// Record fields.
static inline int ctl_u16(const runtime_control &c, int at) { return c.rec[at] | (c.rec[at + 1] << 8); }
static inline int32_t ctl_i32(const runtime_control &c, int at) {
  return (int32_t)((uint32_t)c.rec[at] | ((uint32_t)c.rec[at + 1] << 8) | ((uint32_t)c.rec[at + 2] << 16) |
                   ((uint32_t)c.rec[at + 3] << 24));
}
double ctl_double(const runtime_control &c, int at);
// The typed reader's code (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float) of the word
// read at a control's address slot.
int screen_slot_value_type(const runtime_control &c, int at);
// A number display's address read by the display's own data type (its value, its range's and
// its input's limits) rather than by the typed reader.
bool screen_number_slot(const runtime_control &c, int at);

// Visibility, operability, status reports and clock writes.
int screen_visibility_condition(const uint8_t *rec);
int screen_operability_condition(const uint8_t *rec);
int screen_control_operable(int slot);
int screen_find_history_data_display(void);
int screen_find_history_alarm_display(void);
int screen_find_alarm_display(void);
const uint8_t *screen_load_top_pictures(void);
int screen_clock_part(int part);
void screen_report_panel_status(int kind);
void screen_clock_to_plc(void);
void screen_clock_from_plc(void);
