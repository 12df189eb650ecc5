// The alarm controls: the alarm display (active list), the history display and the dynamic
// alarm bar draw their picture and the alarm texts over it.
#include <string.h>

#include "format/showpara.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"


namespace {

runtime_control &C(int slot) { return rt.screens.control[slot]; }

char *const bar_text = rt.alarm.bar_text;
// One offset serves all bars, so each bar that scrolls by it also moves the others.
int &alarm_bar_scroll_offset = rt.alarm.bar_scroll_offset;

// Holds the GUI lock and the control's window for one scope. The lock is taken before the context
// is saved and released after it is restored, so an early return in a painter still leaves the
// previous window and context in place.
struct selected {
  gui_context saved;
  gui_handle old;
  explicit selected(int slot) {
    gui_lock();
    gui_save_context(&saved);
    gui_handle h = painter_control_window(slot);
    // A control without a window of its own is drawn on the base window.
    old = gui_win_select(h ? h : rt.screens.win.base_window);
  }
  ~selected() {
    gui_win_select(old);
    gui_restore_context(&saved);
    gui_unlock();
  }
};

// A text field of at most n bytes, terminated.
void field(char *out, const char *in, int n) {
  memcpy(out, in, (size_t)n);
  out[n] = 0;
}

// Read anew for each row, so the order follows internal word W 3915 at run time.
bool newest_first() { return rt.memory.internal_words_w[3915] == 1; }

void paint_list(int slot, bool history) {
  runtime_control &c = C(slot);
  if (!c.redraw) return;
  // Cleared before the lists are read, so that a change arriving during the paint flags another
  // one.
  c.redraw = 0;
  put_le_double(c.rec + 208, 0.0);
  const int32_t w = ctl_i32(c, CTL_ALARM_WIDTH), h = ctl_i32(c, CTL_ALARM_ROWS_HEIGHT);
  if (w < 1 || h < 1 || w > 4096 || h > 4096) return;
  // The list's position is given in the same coordinates as the control's, so the control's origin
  // is taken off to draw inside its window.
  const int L = ctl_i32(c, CTL_ALARM_X) - ctl_u16(c, CTL_X), T = ctl_i32(c, CTL_ALARM_ROWS_TOP) - ctl_u16(c, CTL_Y);
  int32_t rows = ctl_i32(c, CTL_ALARM_ROW_COUNT);
  if (rows < 1) rows = 1;  // no rows set: one row, never a division by zero
  if (rows > 1024) rows = 1024;
  // History rows keep the fraction, active rows do not: height 100 with 3 rows gives 33.33 and 33.
  const double row_h = history ? (double)h / rows : (double)(h / rows);
  const double d1 = ctl_double(c, history ? CTL_HISALARM_RATIO1 : CTL_ALARM_RATIO1),
               d2 = ctl_double(c, history ? CTL_HISALARM_RATIO2 : CTL_ALARM_RATIO2);
  const bool show_time = c.rec[CTL_ALARM_SHOW_TIME] == 1, show_date = c.rec[CTL_ALARM_SHOW_DATE] == 1;
  struct cell { int x, w; };
  cell time_cell = {0, 0}, date_cell = {0, 0}, text_cell = {L, w};
  // The ratios mark column borders as parts of the width. With 0.25, 0.5 and width 200, time takes
  // 50 pixels, date starts at L + 51 with 50, and text at L + 101 with 100. With only one of time
  // and date shown, the first ratio alone splits the row.
  if (show_time && show_date) {
    time_cell = {L, (int)(d1 * w)};
    date_cell = {L + (int)(d1 * w) + 1, (int)((d2 - d1) * w)};
    text_cell = {L + (int)(d2 * w) + 1, (int)((1 - d2) * w)};
  } else if (show_time || show_date) {
    (show_time ? time_cell : date_cell) = {L, (int)(d1 * w)};
    text_cell = {L + (int)(d1 * w) + 1, (int)((1 - d1) * w)};
  }
  const int count = history ? rt.alarm.history.count : rt.alarm.active.count;
  int32_t s = ctl_i32(c, 204);
  // The active list can shrink below the scroll position; it then moves back to the last entry and
  // is stored in the record.
  if (!history && s != 0 && s >= count) {
    s = count - 1;
    put_le32(c.rec + 204, (uint32_t)s);
  }
  if (s < 0) s = 0;

  selected sel(slot);
  display_set_font_by_size(ctl_i32(c, CTL_ALARM_FONT_SIZE));
  // The picture goes first, since it would cover the texts; the transparent mode then keeps it
  // visible behind them.
  painter_draw_control_picture(slot, rt.sys.nCurLan);
  gui_set_color((uint32_t)ctl_i32(c, CTL_ALARM_TEXT_COLOR) & 0xFFFFFF);
  const int mode = gui_set_draw_mode(GUI_DM_TRANS);
  auto draw = [&](const cell &k, int top, int bottom, const char *text) {
    if (k.w <= 0) return;
    gui_rect r = {k.x, top, k.x + k.w - 1, bottom};
    gui_disp_string_in_rect(text, &r, GUI_TA_HCENTER | GUI_TA_VCENTER);
  };
  for (int k = 0; k < rows && s + k < count; ++k) {
    // With 10 entries, scroll position 2 and newest first, the top row shows entry 7.
    const int e = newest_first() ? count - 1 - (s + k) : s + k;
    if (e < 0 || e >= (history ? ALARM_HISTORY_CAPACITY : ALARM_ACTIVE_CAPACITY)) break;
    // Each row ends one pixel above the next row's top, so fractional heights leave neither gap
    // nor overlap.
    const int top = T + (int)(k * row_h), bottom = T + (int)((k + 1) * row_h) - 1;
    char date[ALARM_DATE_SIZE + 1], time[ALARM_DATE_SIZE + 1], text[51];
    if (history) {
      field(date, rt.alarm.history.date[e], ALARM_DATE_SIZE);
      field(time, rt.alarm.history.time[e], ALARM_DATE_SIZE);
      field(text, rt.alarm.history.text[e], 50);
    } else {
      field(date, rt.alarm.active.date[e], ALARM_DATE_SIZE);
      field(time, rt.alarm.active.time[e], ALARM_DATE_SIZE);
      field(text, rt.alarm.active.text[e], 50);
    }
    if (show_time) draw(time_cell, top, bottom, time);
    if (show_date) draw(date_cell, top, bottom, date);
    draw(text_cell, top, bottom, text);
  }
  gui_set_draw_mode(mode);
}

// Every active text joined: each up to its terminator (two spaces behind it) or its 50th
// character, cut at 2000 characters; the last character becomes the terminator.
int join_active(bool newest) {
  memset(rt.alarm.bar_text, 0, sizeof rt.alarm.bar_text);
  const alarm_active_list &a = rt.alarm.active;
  const int count = a.count < ALARM_ACTIVE_CAPACITY ? (int)a.count : (int)ALARM_ACTIVE_CAPACITY;
  int n = 0;
  for (int k = 0; k < count && n < 2000; ++k) {
    const char *t = a.text[newest ? count - 1 - k : k];
    int len = 0;
    while (len < 50 && t[len] && n < 2000) bar_text[n++] = t[len++];
    if (len < 50 && !t[len])
      for (int sp = 0; sp < 2 && n < 2000; ++sp) bar_text[n++] = ' ';
  }
  // An active text "AB" gives "AB" and two spaces; the second space becomes the terminator and the
  // length is 3.
  if (n > 0) bar_text[--n] = 0;
  return n;
}

// The ranges are those of GBK double-byte characters. The test looks at two bytes only, so i
// should be at the start of a character.
bool double_byte(const char *s, int i, int length) {
  if (i + 1 >= length) return false;
  const uint8_t a = (uint8_t)s[i], b = (uint8_t)s[i + 1];
  return a >= 0x81 && a <= 0xFE && ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE));
}

}  // namespace

void alarmview_paint_show(int slot) { paint_list(slot, false); }
void alarmview_paint_history_show(int slot) { paint_list(slot, true); }

// Each painted step moves the text on, so the scrolling speed depends on how often this is called.
// Shown, start and the shared offset carry the position from one step to the next.
void alarmview_paint_dynamic(int slot) {
  runtime_control &c = C(slot);
  selected sel(slot);
  int32_t calls = ctl_i32(c, 176) + 1;
  put_le32(c.rec + 176, (uint32_t)calls);
  int32_t speed = ctl_i32(c, CTL_ALARMBAR_SPEED), scroll = ctl_i32(c, CTL_ALARMBAR_DIRECTION);
  if (speed == 0) {
    speed = 3;
    scroll = 0;
  }
  // With speed 3 the first three calls only count; the fourth paints and sets the counter back to
  // 0.
  if (calls <= speed) return;
  const int length = join_active(ctl_i32(c, CTL_ALARMBAR_ORDER) == 1);
  int F = ctl_i32(c, CTL_ALARMBAR_FONT_SIZE);
  if (F < 1) F = 1;
  const int width = ctl_u16(c, CTL_WIDTH);
  const int ax = ctl_i32(c, CTL_ALARMBAR_X) - ctl_u16(c, CTL_X), ay = ctl_i32(c, CTL_ALARMBAR_Y) - ctl_u16(c, CTL_Y);
  const int aw = ctl_i32(c, CTL_ALARMBAR_WIDTH), ah = ctl_i32(c, CTL_ALARMBAR_HEIGHT);
  int8_t &shown = rt.alarm.bar_index[slot][0];
  int8_t &start = rt.alarm.bar_index[slot][1];
  const char *text = bar_text;
  gui_rect r = {ax, ay, ax + aw - 1, ay + ah - 1};
  if (scroll == 2) {
    // A single-byte character is taken as half the font size wide: area 200 with font 20 holds 20,
    // so the tail display starts above 21 characters.
    if (length > (2 * aw) / F + 1) {
      if (shown > length) shown = 0;
      // Shows the last characters, one more each step: length 50 with 10 shown starts at 40.
      int from = length - shown;
      if (from < 0) from = 0;
      // Steps back over both bytes, so that the text does not begin with the second half of a
      // character.
      const bool wide = from > 0 && double_byte(bar_text, from - 1, length);
      if (wide) --from;
      text = bar_text + from;
      shown = (int8_t)(shown + (wide ? 2 : 1));
    } else {
      // A short text stays whole; its left edge moves right by 10 pixels and returns to 0 once
      // past the width.
      alarm_bar_scroll_offset = alarm_bar_scroll_offset > width ? 0 : alarm_bar_scroll_offset + 10;
      r = {alarm_bar_scroll_offset, ay, width - 1, ay + ah - 1};
    }
  } else if (scroll == 1) {
    if (shown > length) shown = start = 0;
    if (alarm_bar_scroll_offset < 0) alarm_bar_scroll_offset = shown = start = 0;
    // The text enters from the right until its edge reaches the left side; from then on whole
    // characters are dropped from its start while the offset is held at the width.
    if (alarm_bar_scroll_offset >= width) {
      if (shown >= length) {
        shown = start = 0;
        alarm_bar_scroll_offset = 0;
      } else {
        start = (int8_t)(start + (double_byte(bar_text, start, length) ? 2 : 1));
        alarm_bar_scroll_offset = width;
      }
    }
    const bool wide = start >= 0 && double_byte(bar_text, start, length);
    alarm_bar_scroll_offset += wide ? F : F / 2;
    shown = (int8_t)(shown + (wide ? 2 : 1));
    text = start >= 0 && start <= length ? bar_text + start : bar_text + length;
    r = {width - alarm_bar_scroll_offset, ay, width - 1, ay + ah - 1};
  }
  // Redrawing the picture wipes the text of the previous step.
  painter_draw_control_picture(slot, 0);
  display_set_font_by_size(F);
  gui_set_color((uint32_t)ctl_i32(c, CTL_ALARMBAR_TEXT_COLOR) & 0xFFFFFF);
  const int mode = gui_set_draw_mode(GUI_DM_TRANS);
  gui_disp_string_in_rect(text, &r, GUI_TA_LEFT | GUI_TA_VCENTER);
  gui_set_draw_mode(mode);
  c.redraw = 0;
  put_le32(c.rec + 176, 0);
}
