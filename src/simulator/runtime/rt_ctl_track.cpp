// The moving track: the area its knob runs over, the value a touch along it writes, and
// the knob's window moved to the value.
#include <math.h>

#include "simulator/runtime/rt_ctl_common.h"

namespace {

// The corners may be in reverse order: an upward track shorter than the control has its top below
// its bottom, which track_hit allows for.
struct track_area {
  int left, top, right, bottom;
};

// Works out the knob's area for the direction at 164: 0 up, 1 down, 2 left, 3 right. Upwards with
// y 300, height 40 and length 200 it runs from 140 to 300. False means a length outside 0 to 4096
// or an unknown direction.
bool track_area_of(int slot, int ox, int oy, track_area *a) {
  runtime_control &c = C(slot);
  int x = ctl_u16(c, CTL_X) + ox, y = ctl_u16(c, CTL_Y) + oy, w = ctl_u16(c, CTL_WIDTH), h = ctl_u16(c, CTL_HEIGHT);
  int L = ctl_i32(c, 160);
  if (L < 0 || L > 4096) return false;
  int pw = 0, ph = 0;
  display_panel_size(&pw, &ph);
  switch (i16(c, 164)) {
    case 0: *a = {x, (y + h - L) > 0 ? y + h - L : 0, x + w, y}; return true;
    case 1: *a = {x, y, x + w, (y + h + L) < ph ? y + h + L : ph}; return true;
    case 2: *a = {x + w - L, y, (x + w) < pw ? x + w : pw, y + h}; return true;
    case 3: *a = {x, y, (x + w + L) > 0 ? x + w + L : 0, y + h}; return true;
    default: return false;
  }
}

}  // namespace

int track_hit(int slot) {
  track_area a;
  // The touch is in panel coordinates, so a control in a popup needs the popup's position added.
  int ox = is_popup_slot(slot) ? popup_x() : 0, oy = is_popup_slot(slot) ? popup_y() : 0;
  if (!track_area_of(slot, ox, oy, &a)) return 0;
  controls_state &k = rt.controls;
  int top = a.top < a.bottom ? a.top : a.bottom, bottom = a.top < a.bottom ? a.bottom : a.top;
  // the up track's area runs from its top to the control's top edge plus its height
  if (i16(C(slot), 164) == 0) bottom = a.bottom + ctl_u16(C(slot), CTL_HEIGHT);
  return k.touch_x >= a.left && k.touch_x <= a.right && k.touch_y >= top && k.touch_y <= bottom;
}

void track_touch(int slot) {
  runtime_control &c = C(slot);
  track_area a;
  int ox = is_popup_slot(slot) ? popup_x() : 0, oy = is_popup_slot(slot) ? popup_y() : 0;
  if (!track_area_of(slot, ox, oy, &a)) return;
  int x = ctl_u16(c, CTL_X) + ox, y = ctl_u16(c, CTL_Y) + oy;
  // Kept in 64 bits, since the range times the distance can exceed 32.
  int64_t min = ctl_i32(c, 172), max = ctl_i32(c, 176), range = max - min, span = 0, along = 0;
  controls_state &k = rt.controls;
  switch (i16(c, 164)) {
    // With y 300, top 140 and a touch at 220, the span is 160 and the distance 80; limits of 0 and
    // 100 then give 50.
    case 0: span = y - a.top; along = y - k.touch_y; break;
    case 1: span = a.bottom - y; along = k.touch_y - y; break;
    case 2: span = a.right - a.left; along = a.right - k.touch_x; break;
    case 3: span = a.right - x; along = k.touch_x - x; break;
  }
  // A track without length would divide by zero below.
  if (span <= 0) return;
  int64_t value = min + range * along / span;
  // The knob itself lies past the home end of an upward track: held there it stays home.
  if (value < min) value = min;
  if (value > max) value = max;
  set_value(c, 180, (double)value);
  put_le32(rt.memory.write_value_bytes, (uint32_t)value);  // the range is 32-bit: no overflow
  c.rec[180 + CADDR_WORDS] = 1;
  c.rec[180 + CADDR_VALUE_BYTE] = (uint8_t)value;
  memory_write_address_value(c.rec + 180, 0, slot);
  c.redraw = 1;
}

void track_paint(int slot) {
  runtime_control &c = C(slot);
  // Cleared before the area is checked, so a record with a bad track does not keep asking for a
  // redraw.
  c.redraw = 0;
  track_area a;
  if (!track_area_of(slot, 0, 0, &a)) return;
  int x = ctl_u16(c, CTL_X), y = ctl_u16(c, CTL_Y), w = ctl_u16(c, CTL_WIDTH), h = ctl_u16(c, CTL_HEIGHT);
  int span = 0;
  switch (i16(c, 164)) {
    case 0: span = y - a.top; break;
    case 1: span = a.bottom - y; break;
    case 2: span = a.right - a.left; break;
    case 3: span = a.right - x; break;
  }
  int64_t min = ctl_i32(c, 172), max = ctl_i32(c, 176);
  double v = value_at(c, 180);
  int64_t offset = 0;
  // The reverse of track_touch: the value 50 of 0 to 100 on a span of 160 gives 80 pixels. Equal
  // limits would divide by zero, and NaN or huge values do not fit the cast, so these leave the
  // knob at home.
  if (max != min && isfinite(v) && fabs(v) < 1e15) offset = (int64_t)span * ((int64_t)v - min) / (max - min);
  if (offset < 0) offset = 0;
  if (offset > span) offset = span;
  int nx = x, ny = y;
  switch (i16(c, 164)) {
    case 0: ny = y - (int)offset; break;
    case 1: ny = y + (int)offset; break;
    case 2: nx = x - (int)offset; break;
    case 3: nx = x + (int)offset; break;
  }
  uint32_t total = 0;
  const uint8_t *pic = painter_control_picture(slot, &total);
  {
    in_control_window g(slot);
    // The bitmap takes two bytes a pixel, so 60 by 40 needs 4800; a shorter picture is not drawn,
    // but the knob still moves.
    if (pic && total >= (uint64_t)w * h * 2) gui_draw_bitmap565(0, 0, w, h, pic);
    gui_handle win = painter_control_window(slot);
    if (win) gui_win_move_to(win, nx, ny);
  }
  set_double(c, 208, v);
}
