// The drop-down list: its widget's font, colours and items, the shown item for the value,
// and the chosen item's value written.
#include <string.h>

#include "format/dropdown.h"
#include "simulator/runtime/rt_ctl_common.h"

namespace {

// Fills the list widget from the record and carries the choice both ways between widget and value.
// dropdown_setup gives the widget its look and item texts, dropdown_paint selects the item whose
// number equals the current value, and dropdown_select_write turns the selected item's number into
// bits of the record's data type and writes them.
float item_value(const runtime_control &c, int i) {
  float f;
  memcpy(&f, c.rec + 220 + 4 * i, 4);
  return f;
}

int item_count(const runtime_control &c) {
  // The record has room for 16 floats between offsets 220 and 284, where the texts start.
  int32_t n = ctl_i32(c, 200);
  return n < 0 ? 0 : n > 16 ? 16 : n;
}

}  // namespace

void dropdown_setup(int slot) {
  runtime_control &c = C(slot);
  gui_handle d = painter_control_window(slot);
  if (!d) return;
  const gui_font *font = &font_file48;
  switch (dropdown_font_pixels(ctl_i32(c, CTL_DROP_FONT_SIZE))) {
    case 12: font = &font_file12; break;
    case 16: font = &font_file16; break;
    case 24: font = &font_file24; break;
    case 32: font = &font_file32; break;
  }
  gui_dropdown_set_font(d, font);
  gui_dropdown_set_colors(d, (uint32_t)ctl_i32(c, 204) & 0xFFFFFF, (uint32_t)ctl_i32(c, 208) & 0xFFFFFF);
  int n = item_count(c);
  for (int i = 0; i < n; ++i) {
    uint8_t *t = c.rec + 284 + 16 * i;
    // Ends the text inside its 16-byte field, leaving at most 15 bytes of it.
    t[15] = 0;
    gui_dropdown_add_item(d, (const char *)t);
  }
}

void dropdown_paint(int slot) {
  runtime_control &c = C(slot);
  double v = value_at(c, 164);
  if (v == drawn_at(c, 164) && !c.redraw) return;
  set_drawn(c, 164, v);
  set_double(c, 192, v);
  c.redraw = 0;
  // Items are stored in single precision, so the value is narrowed first; 0.1 as a double would
  // never equal its float. The first match wins, and without one item 0 is shown.
  float f = (float)v;
  int sel = 0, n = item_count(c);
  for (int i = 0; i < n; ++i)
    if (item_value(c, i) == f) {
      sel = i;
      break;
    }
  gui_handle d = painter_control_window(slot);
  if (d) gui_dropdown_set_sel(d, sel);
}

void dropdown_select_write(int slot) {
  runtime_control &c = C(slot);
  gui_handle d = painter_control_window(slot);
  int i = d ? gui_dropdown_get_sel(d) : -1;
  if (i < 0 || i >= item_count(c)) return;
  double x = item_value(c, i);
  set_value(c, 164, x);
  uint32_t v = 0;
  int words = 2;
  switch (c.rec[160]) {
    case 0: v = x > 65535 ? 65535 : sat_u32(x); words = 1; break;
    // 4294967295 becomes 4294967296 as a float, so that value still gives all ones; larger ones
    // give 0.
    case 1: v = x > 4294967296.0 ? 0 : sat_u32(x); break;
    case 2: v = sat_i32(x > 32767 ? 32767 : x < -32768 ? -32768 : x); words = 1; break;
    case 3: v = sat_i32(x); break;
    case 4: v = low32(x); words = 1; break;
    case 5: v = low32(x); break;
    case 6: {
      float f = (float)x;
      memcpy(&v, &f, 4);
      break;
    }
  }
  uint8_t *a = c.rec + 164;
  // The value bytes, word count and low byte must be in place before the write call.
  put_le32(rt.memory.write_value_bytes, v);
  a[CADDR_WORDS] = (uint8_t)words;
  a[CADDR_VALUE_BYTE] = (uint8_t)v;
  memory_write_address_value(a, 0, slot);
  controls_request_macro(slot);
  c.redraw = 1;
}
