// The message display: the text of its word's state in the shown language, still or
// running, in its entry's colour.
#include <string.h>

#include "simulator/runtime/rt_ctl_common.h"

namespace {

// Tells whether two bytes form one double-byte character. A closing zero is no valid second byte,
// so a lone last byte counts as single. message_display_paint uses this to step through its text
// by whole characters: it finds the text for the value's state and language, moves it one step
// when enough passes have gone by, and keeps the scroll position in the control for the next call.
bool gb_pair(const uint8_t *p) {
  return p[0] >= 0x81 && p[0] <= 0xFE && ((p[1] >= 0x40 && p[1] <= 0x7E) || (p[1] >= 0x80 && p[1] <= 0xFE));
}

}  // namespace

void message_display_paint(int slot) {
  runtime_control &c = C(slot);
  int speed = i16(c, 166), mode = i16(c, 164), counter = i16(c, 168) + 1;
  double v = value_at(c, 192);
  if (mode == 0) {
    // A static text does not wait for scroll passes: the first pass after a redraw paints it.
    counter = speed;
    if (v == ctl_double(c, 220) && !c.redraw) {
      put_le16(c.rec + 168, (uint16_t)counter);
      return;
    }
  }
  if (counter < speed) {
    put_le16(c.rec + 168, (uint16_t)counter);
    return;
  }
  put_le16(c.rec + 168, 0);
  set_double(c, 220, v);
  c.redraw = 0;
  int states = i16(c, 162), ordinal = (int8_t)c.rec[161];
  if (states < 1 || ordinal < 0 || ordinal > 250) return;
  // The value is cut to 0..states - 1: with 4 states, 9.7 shows state 3, and a negative value or
  // NaN shows state 0.
  int state = isfinite(v) ? (int)fmax(0, fmin(trunc(v), states - 1)) : 0;
  // the text tables follow a 512-byte header of their sizes, in ordinal order
  const uint8_t *area = rt.services.message_text;
  size_t at = 512;
  for (int i = 0; i < ordinal; ++i) at += le16(area + 2 + 2 * i);
  // An entry is 104 bytes, 4 of colour and 100 of text, grouped by language: 3 states, language 1
  // and state 2 give entry 5, 520 bytes into the table.
  size_t entry = at + ((size_t)states * current_language() + state) * 104;
  if (2 + 2 * ordinal + 2 > 512 || entry + 104 > MESSAGE_TEXT_SIZE) return;
  uint32_t colour = le32(area + entry);
  char text[101];
  memcpy(text, area + entry + 4, 100);
  text[100] = 0;
  int len = (int)strlen(text);
  int left = ctl_i32(c, 176) - ctl_u16(c, CTL_X), top = ctl_i32(c, 180) - ctl_u16(c, CTL_Y);
  int width = ctl_i32(c, 184), height = ctl_i32(c, 188), font = ctl_i32(c, 228);
  if (width <= 0 || width > 4096 || height <= 0 || height > 4096 || font <= 0 || font > 256) return;
  uint8_t *idx = C(slot).text[0];  // the two scroll indexes
  int pos = i16(c, 172);
  const char *shown = text;
  int x0 = left;
  auto char_width = [&](const char *p) { return gb_pair((const uint8_t *)p) ? font : font / 2; };
  if (mode == 2) {
    // Running right. A text too long for the box grows from its tail at the left edge: width 160
    // and font 16 hold 20 single characters, so this starts at 22 bytes.
    if (len > 2 * width / font + 1) {
      int i = idx[1];
      int start = len - i;
      if (start < 0) start = 0;
      // Start fell on the second byte of a pair, so step back to its first.
      if (start > 0 && gb_pair((const uint8_t *)text + start - 1)) --start;
      shown = text + start;
      idx[1] = (uint8_t)(i + (gb_pair((const uint8_t *)shown) ? 2 : 1));
      if (idx[1] > len) idx[1] = 0;
    } else {
      pos += len ? char_width(text) : 0;
      if (pos > width) pos = 0;
      x0 = left + pos;
    }
  } else if (mode == 1) {
    // Indexes left over from a longer text would point past this one, so the run starts again.
    if (idx[1] > len || pos < 0) pos = idx[1] = idx[2] = 0;
    // Running left: the text first slides in from the right edge, then loses one leading character
    // per step until it is used up and the run restarts.
    if (pos < width) {
      x0 = left + width - pos;
      pos += len ? char_width(text) : 0;
    } else {
      pos = width;
      int start = idx[2];
      if (start > len) start = len;
      shown = text + start;
      int step = *shown && gb_pair((const uint8_t *)shown) ? 2 : 1;
      idx[2] = (uint8_t)(start + step);
      idx[1] = (uint8_t)(idx[1] + step);
      if (idx[1] >= len) pos = idx[1] = idx[2] = 0;
    }
  }
  put_le16(c.rec + 172, (uint16_t)pos);
  in_control_window g(slot);
  display_set_font_by_size(font);
  int dm = gui_set_draw_mode(GUI_DM_TRANS);
  painter_draw_control_picture(slot, 0);
  gui_set_color(colour & 0xFFFFFF);
  gui_rect r = {mode == 0 ? left : x0, top, left + width, top + height};
  gui_disp_string_in_rect(shown, &r, mode == 0 ? (GUI_TA_HCENTER | GUI_TA_VCENTER) : (GUI_TA_LEFT | GUI_TA_VCENTER));
  gui_set_draw_mode(dm);
}
