// The number roller: a drag up or down steps its value and writes it; its rows of numbers
// or its picture of the value.
#include <math.h>
#include <stdio.h>

#include "simulator/runtime/rt_ctl_common.h"

namespace {

void roller_limits(const runtime_control &c, int64_t *min, int64_t *max) {
  if (c.rec[CTL_ROLLER_LIST] == 1) {
    double hi = ctl_double(c, CTL_ROLLER_MAX), lo = ctl_double(c, CTL_ROLLER_MIN);
    *max = isfinite(hi) && fabs(hi) < 1e15 ? (int64_t)hi : 0;
    *min = isfinite(lo) && fabs(lo) < 1e15 ? (int64_t)lo : 0;
  } else {
    // One picture a value: the last picture is the last value.
    int pictures = i16(c, CTL_ROLLER_PICTURES);
    *min = 0;
    *max = pictures > 0 ? pictures - 1 : 0;
  }
}

}  // namespace

void roller_touch(int slot) {
  runtime_control &c = C(slot);
  controls_state &k = rt.controls;
  double v = value_at(c, CTL_ROLLER_ADDR);
  int64_t value = isfinite(v) && fabs(v) < 1e15 ? (int64_t)v : 0, min = 0, max = 0;
  roller_limits(c, &min, &max);
  bool wrap = c.rec[CTL_ROLLER_WRAP] != 0, changed = false;
  if (k.drag_dy < -30) {
    k.drag_dx = k.drag_dy = 0;
    if (value < max) value += 1, changed = true;
    else if (wrap) value = min, changed = true;
  } else if (k.drag_dy > 20) {
    k.drag_dx = k.drag_dy = 0;
    if (value > min) value -= 1, changed = true;
    else if (wrap) value = max, changed = true;
  }
  if (!changed) return;
  c.redraw = 1;
  set_value(c, CTL_ROLLER_ADDR, (double)value);
  put_le32(rt.memory.write_value_bytes, (uint32_t)value);
  c.rec[CTL_ROLLER_ADDR + CADDR_WORDS] = 1;
  c.rec[CTL_ROLLER_ADDR + CADDR_VALUE_BYTE] = (uint8_t)value;
  memory_write_address_value(c.rec + CTL_ROLLER_ADDR, 0, slot);
}

void roller_paint(int slot) {
  runtime_control &c = C(slot);
  c.redraw = 0;
  double v = value_at(c, CTL_ROLLER_ADDR);
  int64_t current = isfinite(v) && fabs(v) < 1e15 ? (int64_t)v : 0;
  {
    in_control_window g(slot);
    gui_context saved;
    gui_save_context(&saved);
    if (c.rec[CTL_ROLLER_LIST] == 1) {
      painter_draw_control_picture(slot, 0);
      int64_t min = 0, max = 0;
      roller_limits(c, &min, &max);
      int rows = i16(c, CTL_ROLLER_ROWS), h = ctl_u16(c, CTL_HEIGHT), w = ctl_u16(c, CTL_WIDTH);
      if (rows < 1) rows = 1;
      if (rows > 64) rows = 64;
      double st = ctl_double(c, CTL_ROLLER_STEP);
      int64_t step = isfinite(st) && fabs(st) >= 1 && fabs(st) < 1e9 ? (int64_t)st : 1;
      int row_h = h / rows;
      int above = (rows - 1) / 2 > 1 ? (rows - 1) / 2 : 1;
      bool wrap = c.rec[CTL_ROLLER_WRAP] != 0;
      int64_t span = max - min + 1;
      int dm = gui_set_draw_mode(GUI_DM_TRANS);
      for (int r = 0; r < rows && row_h > 0; ++r) {
        int64_t value = current + (r - above) * step;
        if (value < min || value > max) {
          if (!wrap || span <= 0) {
            if (value > max) break;  // the rows stop past the maximum
            continue;                // a row below the minimum stays empty
          }
          value = min + (((value - min) % span) + span) % span;
        }
        bool now = value == current;
        display_set_number_font_by_size(i16(c, now ? CTL_ROLLER_CURRENT_FONT : CTL_ROLLER_OTHER_FONT));
        gui_set_color((uint32_t)ctl_i32(c, now ? CTL_ROLLER_CURRENT_COLOR : CTL_ROLLER_OTHER_COLOR) & 0xFFFFFF);
        char text[24];
        snprintf(text, sizeof text, "%02lld", (long long)value);
        gui_rect cell = {0, r * row_h, w - 1, (r + 1) * row_h - 1};
        gui_disp_string_in_rect(text, &cell, GUI_TA_HCENTER | GUI_TA_VCENTER);
      }
      gui_set_draw_mode(dm);
    } else {
      int64_t min = 0, max = 0;
      roller_limits(c, &min, &max);
      if (current >= min && current <= max) painter_draw_control_picture(slot, (int)current);
    }
    gui_restore_context(&saved);
  }
  set_drawn(c, CTL_ROLLER_ADDR, v);
}
