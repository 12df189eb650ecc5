// The setup windows. Each is a framed window of the kit with a title bar; its widgets lie on
// the frame's client, placed from per-build tables given in window coordinates.
#include "simulator/runtime/rt_setup.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// These helpers hand out the shared runtime state itself, not copies: an assignment through them
// is seen at once by the callbacks, the request loop and the other tasks' code.
setup_state &S() { return rt.setup; }
uint8_t *SP() { return rt.sys.system_parameter; }
uint8_t *WR() { return rt.screens.window_request; }
keypad_state &KS() { return rt.controls.keypad; }

enum { kTitleH = 18 };
// Colours hold blue in the high byte, so 0xFFFF00 is cyan and the 0x0000FF of refuse_day is red.
const uint32_t kGrey = 0xC0C0C0, kCyanBgr = 0xFFFF00, kLightGreen = 0x90EE90;

// First index of the layout tables: 0 for size code 35, 2 for 70, and 1 for any other size.
int build_index() {
  int size = sim_current_model()->size_code;
  return size == 35 ? 0 : size == 70 ? 2 : 1;
}
// Second index of the layout tables. Build 0 yields 0 even in portrait, which is why both of its
// entries in each table are the same.
int orient() { return build_index() != 0 && load_orientation_portrait() ? 1 : 0; }
bool zh() { return rt.services.setup_chinese_layout != 0; }
bool cyan() { return rt.sys.com_config[0][COM_PROTOCOL] == 18 || le16(SP() + SP_CLOSE_BUTTON_HEIGHT) == 1; }


// Decides what appears after a setup window: origin 0 sets request 2, which setup_serve_requests
// answers with the parameter menu; other origins have the base screen prepared again.
void origin_next() {
  if (SP()[SETUP_ORIGIN] == 0) WR()[2] = 1;
  else WR()[WR_BASE_PREPARE] = 1;
}

// What the deletion of each window asks for, unless a button already chose.
uint8_t choice_made;

// Runs for a window deleted without a button's choice, for example through setup_window_close.
// When a keypad is taking over or a button has already made its request, it does nothing, so no
// second window is asked for.
void deleted_rule(int kind) {
  if (S().keypad_leaving || choice_made) return;
  switch (kind) {
    case SETUP_PARAMETER: break;  // the redraw below
    case SETUP_PASSWORD: WR()[2] = 1; break;
    case SETUP_BACKLIGHT:
      // 100 in element 3 marks an applied brightness. Without it the level saved in element 1
      // comes back, undoing what the slider previewed.
      if (S().setup_edit_values[3] != 100) SP()[SP_BACKLIGHT] = (uint8_t)S().setup_edit_values[1];
      origin_next();
      break;
    default: origin_next(); break;
  }
}

void button_released(int id);
void slider_moved();

// The callback shared by all setup windows; S().kind tells which one is open. Deletion is the
// place where the shared state is cleared, however the window came to be closed.
void setup_cb(gui_message *m) {
  switch (m->id) {
    case GUI_MSG_PAINT:
      gui_set_bk_color(S().kind != SETUP_BACKLIGHT && cyan() ? kCyanBgr : kGrey);
      gui_clear();
      break;
    case GUI_MSG_NOTIFY_PARENT:
      if (m->notification == GUI_NOTIFY_RELEASED) button_released(gui_win_get_id(m->src));
      else if (m->notification == GUI_NOTIFY_VALUE_CHANGED) slider_moved();
      break;
    case GUI_MSG_DELETE: {
      // Saved first because the next line clears it, while the rules below still need to know
      // which window went away. SETUP_NONE is also what lets setup_serve_requests open the next
      // window.
      int kind = S().kind;
      S().kind = SETUP_NONE;
      S().window = S().client = S().entry = S().slider = 0;
      S().widget_count = 0;
      // The menu asks for the base screen even when one of its buttons opens another setup window.
      if (kind == SETUP_PARAMETER) WR()[WR_BASE_PREPARE] = 1;
      deleted_rule(kind);
      // Both flags are valid for one deletion and are reset after deleted_rule has read them; left
      // set, they would silence the next window's rule.
      S().keypad_leaving = 0;
      choice_made = 0;
      break;
    }
  }
}

// r holds x, y, width and height. The kind is stored before the frame is created because setup_cb
// and button() choose colours by it, and the flags of an earlier window are cleared.
void open_window(int kind, const int *r, const char *title) {
  setup_state &s = S();
  s.kind = kind;
  s.widget_count = 0;
  s.entry = s.slider = 0;
  choice_made = 0;
  s.keypad_leaving = 0;
  s.window = gui_frame_create(r[0], r[1], r[2], r[3], 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, title, setup_cb, kTitleH, 1);
  s.client = gui_frame_get_client(s.window);
  gui_frame_set_title_font(s.window, display_window_font(16, zh()));
}

// Remembers a widget so that refuse_day and setup_widget_rect can find it by id. A null handle or
// one beyond SETUP_WIDGETS_MAX is not stored, but is still returned to the caller.
gui_handle keep(gui_handle h) {
  if (h && S().widget_count < SETUP_WIDGETS_MAX) S().widgets[S().widget_count++] = h;
  return h;
}

// Window coordinates: the client begins under the title bar.
gui_handle button(const int *r, int id, const char *text, int pixels) {
  gui_handle b = gui_button_create(r[0], r[1] - kTitleH, r[2], r[3], S().client, id, GUI_WF_SHOW);
  gui_button_set_text(b, text);
  gui_button_set_font(b, display_window_font(pixels, zh()));
  gui_button_set_frame(b, 1);
  if (S().kind != SETUP_BACKLIGHT && cyan()) gui_button_set_bk_color(b, 0, kCyanBgr);
  return keep(b);
}

gui_handle label(int x, int y, int w, int h, int id, const char *text, int pixels, int align = GUI_TA_LEFT | GUI_TA_VCENTER) {
  gui_handle t = gui_text_create(x, y - kTitleH, w, h, S().client, id, GUI_WF_SHOW, text, align);
  gui_text_set_font(t, display_window_font(pixels, zh()));
  gui_text_set_color(t, GUI_BLACK);
  return keep(t);
}

// Deletion brings setup_cb its delete message, which zeroes the handles and applies deleted_rule.
// Callers must therefore set keypad_leaving or choice_made, and read the slider, before calling
// this.
void close_window() {
  if (S().window && gui_win_is_valid(S().window)) gui_win_delete(S().window);
}

// ---- Parameter Setting ----

struct menu_layout {
  // Each rectangle is x, y, width and height, with the buttons in id order from 2348.
  int win[4];
  int buttons[4][4];
};
const menu_layout kMenu[3][2] = {
    {{{0, 10, 320, 210}, {{40, 20, 240, 30}, {40, 60, 240, 30}, {40, 100, 240, 30}, {40, 140, 240, 30}}},
     {{0, 10, 320, 210}, {{40, 20, 240, 30}, {40, 60, 240, 30}, {40, 100, 240, 30}, {40, 140, 240, 30}}}},
    {{{0, 0, 480, 272}, {{40, 46, 180, 60}, {260, 46, 180, 60}, {40, 166, 180, 60}, {260, 166, 180, 60}}},
     {{30, 80, 212, 210}, {{10, 20, 190, 30}, {10, 60, 190, 30}, {10, 100, 190, 30}, {10, 140, 190, 30}}}},
    {{{130, 65, 540, 350}, {{40, 20, 460, 50}, {40, 80, 460, 50}, {40, 140, 460, 50}, {40, 200, 460, 50}}},
     {{30, 180, 412, 300}, {{10, 20, 390, 50}, {10, 80, 390, 50}, {10, 140, 390, 50}, {10, 200, 390, 50}}}}};

// Buttons under the title bar: the tables' first rows start at y 20 of the window.
void menu_fix(int *r) {
  // Moves a button down if the title bar would cover it: y 12 becomes 20, while the 20 used in the
  // tables stays.
  if (r[1] < kTitleH + 2) r[1] = kTitleH + 2;
}

// ---- Password Setting ----

struct password_layout {
  // One height serves both labels and buttons. With a single column just the first label_x and
  // button_x are used. Unlike the button rectangles, row_y counts from the client's top, because
  // setup_password_create adds the title height.
  int win[4];
  int label_w, button_w, h;
  int columns;       // 2: levels 1-4 left, 5-8 right; 1: one column
  int label_x[2], button_x[2];
  int row_y, row_pitch;
  int apply[4], cancel[4];
  int pixels;
};
// The 3.5-inch table's second labels would cover the first buttons, and the 4.3-inch
// portrait column would run into APPLY: both are moved apart here.
const password_layout kPassword[3][2] = {
    {{{0, 10, 320, 210}, 70, 80, 20, 2, {0, 160}, {72, 232}, 30, 20, {40, 160, 80, 20}, {200, 160, 80, 20}, 16},
     {{0, 10, 320, 210}, 70, 80, 20, 2, {0, 160}, {72, 232}, 30, 20, {40, 160, 80, 20}, {200, 160, 80, 20}, 16}},
    {{{0, 0, 480, 272}, 95, 95, 35, 2, {20, 240}, {125, 345}, 25, 45, {40, 215, 100, 40}, {340, 215, 100, 40}, 16},
     {{30, 80, 210, 320}, 90, 95, 26, 1, {10, 10}, {105, 105}, 8, 30, {25, 275, 80, 20}, {120, 275, 80, 20}, 16}},
    {{{130, 65, 540, 350}, 120, 130, 40, 2, {20, 280}, {140, 400}, 30, 55, {40, 260, 150, 40}, {350, 260, 150, 40}, 24},
     {{30, 180, 412, 420}, 130, 160, 34, 1, {40, 40}, {200, 200}, 25, 40, {80, 360, 80, 40}, {240, 360, 80, 40}, 24}}};

// Writes one star per decimal digit, so 1234 shows as four stars and an unset 0 as one. The number
// is printed unsigned, which keeps a minus sign out of the count. cap must be at least 1, as the
// ending zero is always written.
void masked(int32_t v, char *out, size_t cap) {
  char digits[16];
  snprintf(digits, sizeof digits, "%u", (uint32_t)v);
  size_t n = strlen(digits);
  if (n >= cap) n = cap - 1;
  memset(out, '*', n);
  out[n] = 0;
}

// How many password levels may be seen and changed. Build 0 and protocols other than 18 offer 8;
// otherwise it is the user's own level, so level 5 offers 1 to 5, and a level outside 2 to 8
// offers one.
int offered_levels() {
  if (build_index() == 0 || rt.sys.com_config[0][COM_PROTOCOL] != 18) return 8;
  int level = SP()[SP_USER_LEVEL];
  return level >= 2 && level <= 8 ? level : 1;
}

// ---- Screen Save and Backlight ----

struct slider_layout {
  int win[4];
  int label[4], entry[4], unit[4], slider[4];
  int apply[4], cancel[4];
};
// Every widget inside its window: the tables put the buttons of the larger backlight
// windows below their bottom edge, so they stand 10 pixels above it here.
const slider_layout kSlider[3][2] = {
    {{{0, 10, 320, 210}, {10, 36, 150, 20}, {160, 30, 80, 30}, {245, 36, 60, 20}, {20, 120, 280, 20},
      {40, 160, 80, 20}, {200, 160, 80, 20}},
     {{0, 10, 320, 210}, {10, 36, 150, 20}, {160, 30, 80, 30}, {245, 36, 60, 20}, {20, 120, 280, 20},
      {40, 160, 80, 20}, {200, 160, 80, 20}}},
    {{{0, 0, 480, 272}, {20, 70, 150, 25}, {180, 65, 150, 35}, {340, 70, 80, 25}, {20, 165, 440, 35},
      {40, 215, 100, 40}, {340, 215, 100, 40}},
     {{30, 80, 212, 210}, {10, 30, 190, 20}, {20, 55, 80, 30}, {105, 60, 100, 20}, {10, 120, 190, 20},
      {25, 160, 80, 20}, {120, 160, 80, 20}}},
    {{{130, 65, 540, 350}, {20, 55, 200, 30}, {230, 50, 180, 40}, {420, 55, 80, 30}, {20, 160, 500, 40},
      {40, 260, 150, 40}, {350, 260, 150, 40}},
     {{30, 180, 412, 350}, {10, 50, 200, 30}, {215, 45, 110, 40}, {330, 50, 80, 30}, {20, 150, 372, 40},
      {40, 220, 80, 40}, {260, 220, 80, 40}}}};
// Used for build 1 in both orientations, in place of its two kSlider entries.
const slider_layout kBacklight43 = {{80, 36, 320, 210}, {10, 36, 150, 20}, {160, 30, 80, 30}, {245, 36, 60, 20},
                                    {20, 120, 280, 20}, {40, 160, 100, 40}, {180, 160, 100, 40}};

// The text follows the slider and is not read back; APPLY takes its value from the slider.
void show_slider_value() {
  char text[16];
  snprintf(text, sizeof text, "%.0f", (double)gui_slider_get_value(S().slider));
  gui_edit_set_text(S().entry, text);
}

// Builds the screen save and backlight windows. CANCEL gets the id after apply_id, giving 2356 and
// 2357 or 2358 and 2359, the pairs button_released expects.
void slider_window(int kind, const slider_layout &L, const char *title, const char *what, const char *unit,
                   int lo, int hi, int value, int apply_id) {
  open_window(kind, L.win, title);
  bool big = build_index() == 2;
  // The backlight window keeps its label in the small font: its text is the widest.
  label(L.label[0], L.label[1], L.label[2], L.label[3], 352, what, big && kind != SETUP_BACKLIGHT ? 24 : 16);
  S().entry = keep(gui_edit_create(L.entry[0], L.entry[1] - kTitleH, L.entry[2], L.entry[3], S().client, 256,
                                   GUI_WF_SHOW, 8));
  gui_text_set_font(S().entry, display_window_font(24, false));
  gui_text_set_align(S().entry, GUI_TA_RIGHT | GUI_TA_VCENTER);
  gui_text_set_bk_color(S().entry, kLightGreen);
  label(L.unit[0], L.unit[1], L.unit[2], L.unit[3], 353, unit, 24);
  char end[8];
  const int *sr = L.slider;
  snprintf(end, sizeof end, "%.0f", (double)lo);
  // The range's end values stand in a row 20 pixels above the slider, the upper one right-aligned
  // with its right edge.
  label(sr[0], sr[1] - 20, 40, 18, 354, end, 16);
  snprintf(end, sizeof end, "%.0f", (double)hi);
  label(sr[0] + sr[2] - 40, sr[1] - 20, 40, 18, 355, end, 16, GUI_TA_RIGHT | GUI_TA_VCENTER);
  S().slider = keep(gui_slider_create(sr[0], sr[1] - kTitleH, sr[2], sr[3], S().client, 304, GUI_WF_SHOW));
  // The range is set before the value, so the value is placed on the scale it belongs to.
  gui_slider_set_range(S().slider, lo, hi);
  gui_slider_set_value(S().slider, value);
  // Fills the entry for the starting value, without relying on a change notification from the
  // slider.
  show_slider_value();
  bool hanzi = zh() && kind != SETUP_BACKLIGHT;
  button(L.apply, apply_id, hanzi ? "\xC8\xB7\xB6\xA8" : "APPLY", 16);
  button(L.cancel, apply_id + 1, hanzi ? "\xC8\xA1\xCF\xFB" : "CANCEL", 16);
}

// ---- Time Setting ----

struct time_layout {
  // Apply and cancel hold just a position here; both take the field buttons' size bw by bh.
  int win[4];
  int bw, bh;
  int col_x[3], row_y[3], week_x;
  int apply[2], cancel[2];
  int pixels;
};
const time_layout kTime[3][2] = {
    {{{0, 10, 320, 210}, 80, 20, {40, 120, 200}, {40, 100, 130}, 140, {40, 160}, {200, 160}, 16},
     {{0, 10, 320, 210}, 80, 20, {40, 120, 200}, {40, 100, 130}, 140, {40, 160}, {200, 160}, 16}},
    {{{0, 0, 480, 272}, 120, 30, {40, 180, 320}, {70, 160, 195}, 180, {40, 230}, {320, 230}, 16},
     {{30, 80, 212, 210}, 60, 20, {15, 75, 135}, {40, 100, 130}, 135, {15, 160}, {135, 160}, 16}},
    {{{130, 45, 540, 390}, 150, 40, {40, 190, 340}, {90, 210, 260}, 190, {40, 310}, {350, 310}, 24},
     {{10, 180, 460, 270}, 150, 30, {5, 155, 305}, {60, 130, 170}, 155, {5, 220}, {305, 220}, 24}}};

// Buttons 2348.. : year, month, day, hour, minute, second, day of the week.
const struct {
  // Links a button to its index in time_edit_fields, its keypad target and the keypad's limits.
  // The two orders differ: button 0 is the year, stored in field 6, while field 0 holds the
  // seconds.
  int field, target, lo, hi;
} kFields[7] = {{6, 308, 2000, 2100}, {5, 309, 0, 12}, {4, 310, 0, 31}, {2, 311, 0, 23},
                {1, 312, 0, 59},      {0, 313, 0, 59}, {3, 318, 0, 59}};

// Fills the editing copy. The indices must agree with kFields and with apply_time, which reads
// them back.
void load_time_fields() {
  const panel_clock_t &c = rt.tasks.panel_clock;
  int32_t *f = S().time_edit_fields;
  f[0] = c.second;
  f[1] = c.minute;
  f[2] = c.hour;
  f[3] = c.weekday;
  f[4] = c.day;
  f[5] = c.month;
  f[6] = c.year;
}

// Days since 1970-01-01. The year is taken to begin in March, which puts the leap day last. For
// 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
// 719468 = 0.
int64_t days_from_civil(int64_t y, int m, int d) {
  y -= m <= 2;
  // Subtracting 399 from a negative year makes the division round down instead of towards zero.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// A month below 1 counts as January, since the edit fields can hold 0 there and the day formula
// needs a real month.
int64_t clock_seconds(const panel_clock_t &c) {
  return days_from_civil(c.year, c.month < 1 ? 1 : c.month, c.day) * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
}

// Stores the difference to the host clock rather than the time itself: with the host at 10:00:00
// and 10:05:00 entered for the same day, the offset is 300 seconds, which setup_adjust_clock adds
// from then on. The host clock itself is not changed.
void apply_time() {
  const int32_t *f = S().time_edit_fields;
  file_debug_printf("TimeSetting_Apply\n");
  panel_clock_t c;
  c.second = f[0];
  c.minute = f[1];
  c.hour = f[2];
  c.weekday = f[3];
  c.day = f[4];
  c.month = f[5];
  c.year = f[6];
  // The panel keeps the set time running: the host clock plus the difference.
  panel_clock_t host;
  startup_read_host_clock(&host);
  S().clock_offset_s = clock_seconds(c) - clock_seconds(host);
  // Kept as a separate difference because the weekday is entered by hand and not derived from the
  // date.
  S().weekday_offset = c.weekday - host.weekday;
  S().clock_set = 1;
  rt.tasks.panel_clock = c;
  file_debug_printf("TimeSetting_Apply %d\n", (int)(c.year - 2000));
}

// A day past the end of its month is refused, not carried into the next one.
bool date_exists() {
  const int32_t *f = S().time_edit_fields;
  int month = f[5], day = f[4], year = f[6];
  // Just the day is judged here; a month outside 1 to 12 passes, which also keeps the table index
  // in range.
  if (month < 1 || month > 12) return true;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February gains a day in leap years: the 29th is accepted in 2024 and 2000 but refused in 2023
  // and 2100.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Colours the day button, id 2348 + 2. The caller then returns without closing, so the user can
// correct the day in the same window.
void refuse_day() {
  for (int i = 0; i < S().widget_count; ++i)
    if (gui_win_get_id(S().widgets[i]) == 2350) {
      gui_button_set_bk_color(S().widgets[i], 0, 0x0000FF);
      gui_win_invalidate(S().widgets[i]);
    }
}

// Hands one time field to the decimal keypad. The value comes back through setup_keypad_value,
// which requests the time window again with the other edited fields intact.
void field_pressed(int i) {
  setup_state &s = S();
  KS().target = (uint16_t)kFields[i].target;
  KS().value = 0;
  startup_open_keypad();
  // The limits are written after startup_open_keypad, so the field's own range is what stands when
  // the keypad window is requested.
  KS().max = kFields[i].hi;
  KS().min = kFields[i].lo;
  // Must precede the closing; otherwise deleted_rule would ask for the menu or base screen while
  // the keypad is coming up.
  s.keypad_leaving = 1;
  close_window();
  WR()[WR_KEYPAD_DECIMAL] = 1;
}

// Ids repeat between windows: 2348 is the password entry of the menu, level 1 in the password
// window and the year in the time window. The kind is therefore looked at first, and unknown ids
// leave the window open.
void button_released(int id) {
  setup_state &s = S();
  switch (s.kind) {
    case SETUP_PARAMETER:
      if (id == 2348) {
        // Editing works on a copy, so CANCEL leaves the stored passwords as they were.
        memcpy(s.setup_edit_values, SP() + SP_PASSWORDS, sizeof s.setup_edit_values);
        WR()[4] = 1;
      } else if (id == 2349) {
        load_time_fields();
        WR()[3] = 1;
      } else if (id == 2350) {
        s.screen_save_value = SP()[SP_SCREENSAVER_TIME];
        WR()[5] = 1;
      } else if (id != 2351) {
        return;
      }
      close_window();
      // On build 2 the menu's cancel button additionally requests a change to the screen already
      // on show.
      if (id == 2351 && build_index() == 2) window_screen_change_request(1, SP()[SP_CURRENT_SHEET]);
      break;
    case SETUP_PASSWORD:
      if (id >= 2348 && id <= 2355) {
        int k = id - 2348;
        // Targets 300 to 307 stand for levels 1 to 8; setup_keypad_value turns them back into an
        // index.
        KS().target = (uint16_t)(300 + k);
        KS().value = 0;
        startup_open_keypad();
        KS().max = build_index() == 2 ? 999999999 : 99999999;
        KS().min = 0;
        s.keypad_leaving = 1;
        close_window();
        // The password keypad is created directly, after the old window is gone, whereas
        // field_pressed leaves a request byte.
        keypad_decimal_create();
        rt.keypads.decimal_slot = KS().target;
      } else if (id == 2356 || id == 2357) {
        if (id == 2356) {
          // Writes just the levels that were offered, so passwords hidden from this user are not
          // touched.
          int n = offered_levels();
          for (int k = 0; k < n; ++k) put_le32(SP() + SP_PASSWORDS + 4 * k, (uint32_t)s.setup_edit_values[k]);
          load_save_system_parameter();
        }
        // APPLY and CANCEL both lead back to the parameter menu. choice_made keeps the deletion
        // from adding a request of its own.
        WR()[2] = 1;
        choice_made = 1;
        close_window();
      }
      break;
    case SETUP_SCREEN_SAVE:
      if (id == 2356) {
        // Read before close_window, because the deletion clears the slider's handle.
        SP()[SP_SCREENSAVER_TIME] = (uint8_t)gui_slider_get_value(s.slider);
        load_save_system_parameter();
      } else if (id != 2357) {
        return;
      }
      choice_made = 1;
      origin_next();
      close_window();
      break;
    case SETUP_BACKLIGHT:
      if (id == 2358) {
        // Marks the brightness as applied, so the restore on cancelling or deletion leaves the new
        // level in place.
        s.setup_edit_values[3] = 100;
        SP()[SP_BACKLIGHT] = (uint8_t)gui_slider_get_value(s.slider);
        load_save_system_parameter();
      } else if (id == 2359) {
        if (s.setup_edit_values[3] != 100) SP()[SP_BACKLIGHT] = (uint8_t)s.setup_edit_values[1];
      } else {
        return;
      }
      choice_made = 1;
      origin_next();
      close_window();
      break;
    case SETUP_TIME:
      if (id >= 2348 && id <= 2354) {
        field_pressed(id - 2348);
        return;
      }
      if (id == 2355) {
        // The check comes before apply_time, so a refused date changes neither the panel clock nor
        // the offset.
        if (!date_exists()) {
          refuse_day();
          return;
        }
        apply_time();
      } else if (id != 2356) {
        return;
      }
      choice_made = 1;
      origin_next();
      close_window();
      break;
  }
}

// The backlight changes while the slider moves, as a preview; it is saved just on APPLY. The
// screen save time has no preview.
void slider_moved() {
  setup_state &s = S();
  show_slider_value();
  if (s.kind == SETUP_BACKLIGHT) SP()[SP_BACKLIGHT] = (uint8_t)gui_slider_get_value(s.slider);
}

}  // namespace

void setup_parameter_create(void) {
  gui_lock_guard g;
  const menu_layout &L = kMenu[build_index()][orient()];
  bool z = zh();
  open_window(SETUP_PARAMETER, L.win, z ? "\xB2\xCE\xCA\xFD\xC9\xE8\xB6\xA8" : "Parameter Setting");
  static const char *const kEn[4] = {"Password", "Time Setting", "Screen Save", "Cancel"};
  static const char *const kZh[4] = {"\xC3\xDC\xC2\xEB\xC9\xE8\xB6\xA8", "\xCA\xB1\xBC\xE4\xC9\xE8\xB6\xA8",
                                     "\xC6\xC1\xC4\xBB\xB1\xA3\xBB\xA4", " \xC8\xA1  \xCF\xFB "};
  for (int i = 0; i < 4; ++i) {
    // A copy, because menu_fix may change it and the layout table is constant.
    int r[4] = {L.buttons[i][0], L.buttons[i][1], L.buttons[i][2], L.buttons[i][3]};
    menu_fix(r);
    button(r, 2348 + i, z ? kZh[i] : kEn[i], 24);
  }
}

void setup_password_create(void) {
  gui_lock_guard g;
  const password_layout &L = kPassword[build_index()][orient()];
  bool z = zh();
  open_window(SETUP_PASSWORD, L.win, z ? "\xC3\xDC\xC2\xEB\xC9\xE8\xB6\xA8" : "Password Setting");
  int offered = offered_levels();
  if (build_index() != 0) file_debug_printf("xxx level %d  \r\n", SP()[SP_USER_LEVEL]);
  // All eight rows are built with the same ids on each panel, and those above the offered count
  // are then hidden.
  for (int k = 0; k < 8; ++k) {
    // With two columns the levels run downwards first: k = 5, level 6, lands in column 1, row 1.
    int col = L.columns == 2 ? k / 4 : 0, row = L.columns == 2 ? k % 4 : k;
    // label() and button() subtract the title height again, which leaves row_y measured from the
    // client's top.
    int y = L.row_y + row * L.row_pitch + kTitleH;
    char text[24];
    if (z) snprintf(text, sizeof text, "\xC3\xDC\xC2\xEB%d:", k + 1);
    else snprintf(text, sizeof text, "Level%d:", k + 1);
    gui_handle l = label(L.label_x[col], y, L.label_w, L.h, 352 + k, text, L.pixels);
    masked(S().setup_edit_values[k], text, sizeof text);
    int r[4] = {L.button_x[col], y, L.button_w, L.h};
    gui_handle b = button(r, 2348 + k, text, L.pixels);
    if (k >= offered) {
      gui_win_hide(l);
      gui_win_hide(b);
    }
  }
  button(L.apply, 2356, z ? "\xC8\xB7\xB6\xA8" : "APPLY", 16);
  button(L.cancel, 2357, z ? "\xC8\xA1\xCF\xFB" : "CANCEL", 16);
}

void setup_screen_save_create(void) {
  gui_lock_guard g;
  bool z = zh();
  // The caller must have loaded this value beforehand, as the menu button and
  // setup_opened_by_switch do.
  int v = (int)S().screen_save_value;
  slider_window(SETUP_SCREEN_SAVE, kSlider[build_index()][orient()], z ? "\xC6\xC1\xB1\xA3\xC9\xE8\xB6\xA8" : "Screen Save Setting",
                z ? "\xC6\xC1\xB1\xA3\xCA\xB1\xBC\xE4:" : "Screen Save Time:", z ? "\xB7\xD6" : "Minute", 1, 60, v, 2356);
}

void setup_backlight_create(void) {
  gui_lock_guard g;
  setup_state &s = S();
  // Element 1 keeps the level to return to and element 3 is set to something other than 100,
  // meaning not applied. Element 0, the slider's start, must already be filled. The array also
  // holds the password edits, which works because one setup window is open at a time.
  s.setup_edit_values[1] = SP()[SP_BACKLIGHT];
  s.setup_edit_values[3] = 101;
  const slider_layout &L = build_index() == 1 ? kBacklight43 : kSlider[build_index()][orient()];
  slider_window(SETUP_BACKLIGHT, L, "Backlight  Setting", "Backlight Percent:", "%", 0, 100, s.setup_edit_values[0], 2358);
  // Its title, English in every language, fills the 18-pixel title bar.
  gui_frame_set_title_font(s.window, &gui_font_ascii18);
}

namespace {
// Measuring needs the font selected, so the previous one is put back to leave later drawing
// unaffected.
int text_width(const char *text, int pixels) {
  const gui_font *old = gui_get_font();
  gui_set_font(display_window_font(pixels, zh()));
  int w = gui_get_string_width(text);
  gui_set_font(old);
  return w;
}
}  // namespace

void setup_time_create(void) {
  gui_lock_guard g;
  const time_layout &L = kTime[build_index()][orient()];
  bool z = zh();
  int px = L.pixels;
  open_window(SETUP_TIME, L.win, z ? "\xCA\xB1\xBC\xE4\xC9\xE8\xB6\xA8" : "Time Setting");
  static const char *const kEn[6] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};
  static const char *const kZh[6] = {"\xC4\xEA", "\xD4\xC2", "\xC8\xD5", "\xCA\xB1", "\xB7\xD6", "\xC3\xEB"};
  const char *date = z ? "\xC8\xD5\xC6\xDA:" : "Date:", *time = z ? "\xCA\xB1\xBC\xE4:" : "Time:";
  const char *week = z ? "\xD0\xC7 \xC6\xDA" : "Day of the Week";
  // The row labels get their whole text: the field columns move right, and narrow down when
  // the window has no room for them as they are.
  const int gap = 4, win_w = L.win[2];
  // The width of the longer row label plus a gap on either side: the least x at which the first
  // field column may begin.
  int need = text_width(date, px);
  if (text_width(time, px) > need) need = text_width(time, px);
  need += 2 * gap;
  int col_x[3] = {L.col_x[0], L.col_x[1], L.col_x[2]}, bw = L.bw;
  if (col_x[0] < need) {
    int pitch = L.col_x[1] - L.col_x[0], space = pitch - L.bw;
    // If the columns do not fit after the shift, the remaining width is shared by three. On the
    // 212-pixel window a need of 40 gives 40 + 2 * 60 + 60 = 220, more than 208, so the pitch
    // becomes (212 - 4 - 40) / 3 = 56 and, with no space between columns, so does the button
    // width.
    if (need + 2 * pitch + bw > win_w - gap) {
      pitch = (win_w - gap - need) / 3;
      bw = pitch - space > 0 ? pitch - space : pitch;
    }
    for (int i = 0; i < 3; ++i) col_x[i] = need + i * pitch;
  }
  int week_x = L.week_x, week_need = text_width(week, px) + 2 * gap;
  // The weekday button moves right for its label just when it still fits in the window; otherwise
  // it keeps the table's position.
  if (week_x < week_need && week_need + bw <= win_w - gap) week_x = week_need;
  int lh = px + 4;
  for (int i = 0; i < 7; ++i) {
    // Date fields go in row 0, time fields in row 1 and the weekday alone in row 2. The weekday
    // has no caption above it, as its label stands to the left.
    int row = i < 3 ? 0 : i < 6 ? 1 : 2;
    int x = i < 6 ? col_x[i % 3] : week_x;
    int y = L.row_y[row];
    if (i < 6) label(x, y - lh, bw, lh, 360 + i, z ? kZh[i] : kEn[i], px, GUI_TA_HCENTER | GUI_TA_VCENTER);
    char text[16];
    snprintf(text, sizeof text, "%.0f", (double)(uint32_t)S().time_edit_fields[kFields[i].field]);
    int r[4] = {x, y, bw, L.bh};
    button(r, 2348 + i, text, px);
  }
  int left = col_x[0] - gap;
  label(0, L.row_y[0], left, L.bh, 352, date, px, GUI_TA_RIGHT | GUI_TA_VCENTER);
  label(0, L.row_y[1], left, L.bh, 353, time, px, GUI_TA_RIGHT | GUI_TA_VCENTER);
  label(0, L.row_y[2], week_x - gap, L.bh, 354, week, px, GUI_TA_RIGHT | GUI_TA_VCENTER);
  // These two keep the table's width even if the field columns were narrowed.
  int a[4] = {L.apply[0], L.apply[1], L.bw, L.bh}, c[4] = {L.cancel[0], L.cancel[1], L.bw, L.bh};
  button(a, 2355, z ? "\xC8\xB7\xB6\xA8" : "APPLY", px);
  button(c, 2356, z ? "\xC8\xA1\xCF\xFB" : "CANCEL", px);
}

// Prepares the values a window will show when a switch opens it, standing in for what the
// parameter menu does on its own buttons. It does not open the window, and other function codes
// change nothing.
void setup_opened_by_switch(int function_code) {
  setup_state &s = S();
  if (function_code == 3) s.screen_save_value = SP()[SP_SCREENSAVER_TIME];
  else if (function_code == 5) load_time_fields();
  else if (function_code == 15) s.setup_edit_values[0] = SP()[SP_BACKLIGHT];
}

void setup_serve_requests(void) {
  static const struct {
    int byte;
    void (*create)(void);
  } kRequests[] = {{2, setup_parameter_create}, {3, setup_time_create}, {4, setup_password_create},
                   {5, setup_screen_save_create}, {25, setup_backlight_create}};
  // One window at a time: a request waits while a setup window or a keypad is open.
  if (S().kind != SETUP_NONE || rt.tasks.keypad_open == 1) return;
  // Table order is the priority: when several bytes are set, the first one is served and the rest
  // stay set for later calls. The byte is cleared before the window is created, so a request is
  // answered once.
  for (const auto &r : kRequests) {
    if (!WR()[r.byte]) continue;
    WR()[r.byte] = 0;
    r.create();
    return;
  }
}

void setup_window_close(void) {
  gui_lock_guard g;
  close_window();
}

// Takes a finished keypad entry and returns 1 if the target belongs to a setup window, 0 if it is
// someone else's. The number goes into the editing copy, and the window it came from is requested
// again; storing it for good still needs APPLY there.
int setup_keypad_value(int target, double value) {
  setup_state &s = S();
  if (target >= 300 && target <= 307) {
    s.setup_edit_values[target - 300] = (int32_t)value;
    WR()[4] = 1;
    return 1;
  }
  for (const auto &f : kFields)
    if (f.target == target) {
      s.time_edit_fields[f.field] = (int32_t)value;
      WR()[3] = 1;
      return 1;
    }
  return 0;
}

// Turns a host clock reading into the panel's time by adding the offset in seconds and splitting
// the sum into date and time again. Until a time has been applied the clock is left as it is.
void setup_adjust_clock(panel_clock_t *c) {
  const setup_state &s = S();
  if (!s.clock_set) return;
  int64_t t = clock_seconds(*c) + s.clock_offset_s;
  // Rounds down for times before 1970, so the rest stays within 0 to 86399: t = -1 gives day -1
  // and 23:59:59.
  int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
  int64_t rest = t - days * 86400;
  // civil date from days since 1970-01-01
  int64_t z = days + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = (int)(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 0 to 9 are March to December, and 10 and 11 are January and
  // February of the next calendar year; the year line adds that one back.
  int m = (int)(mp < 10 ? mp + 3 : mp - 9);
  c->year = (int32_t)(yoe + era * 400 + (m <= 2));
  c->month = m;
  c->day = d;
  c->hour = (int32_t)(rest / 3600);
  c->minute = (int32_t)(rest / 60 % 60);
  c->second = (int32_t)(rest % 60);
  c->weekday += s.weekday_offset;
}

// Looks up a remembered widget by id. Returns 0 and leaves out untouched when there is no such
// widget or its window is no longer valid.
int setup_widget_rect(int id, gui_rect *out) {
  const setup_state &s = S();
  for (int i = 0; i < s.widget_count; ++i)
    if (gui_win_is_valid(s.widgets[i]) && gui_win_get_id(s.widgets[i]) == id) {
      gui_win_get_rect(s.widgets[i], out);
      return 1;
    }
  return 0;
}
