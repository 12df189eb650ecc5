// The controls' common parts: the painter and the touch of each kind handed to its family,
// the button widget and the picture frame it shows, the raw touch of the dragged controls,
// and internal memory read into the controls' addresses.
#include <string.h>

#include "format/datadisplay.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_ctl_common.h"

namespace {

// The picture frame of a switch-like control: size and frame number by kind.
bool frame_of(int slot, int frame, const uint8_t **data) {
  runtime_control &c = C(slot);
  uint32_t total = 0;
  const uint8_t *pic = painter_control_picture(slot, &total);
  uint64_t need = frame_bytes(c);
  // A picture too small for even one frame of the control's size is refused, as are the kinds not
  // listed below; the caller then leaves the button as it is.
  if (!pic || need == 0 || need > total) return false;
  uint32_t size = 0;
  int number = frame;
  switch (c.kind) {
    case KIND_SWITCH: {
      // Frames are stored language by language. With 2 languages and 3 states, size is a sixth of
      // the total, and state 1 in language 1 is frame 1 + 3 * 1 = 4.
      int s = switch_state_count(slot);
      size = total / (uint32_t)(languages() * s);
      number = frame + s * current_language();
      break;
    }
    case KIND_NUMBER: size = total / 3; break;
    case KIND_ASCII: size = total; break;
    case KIND_STATIC_TEXT: case KIND_MULTIFUNCTION:
      size = total / (uint32_t)languages();
      break;
    default: return false;
  }
  // The product is taken in 64 bits so that it cannot wrap and slip under total.
  if (size < need || number < 0 || (uint64_t)(number + 1) * size > total) return false;
  *data = pic + (size_t)number * size;
  return true;
}

}  // namespace

void controls_setup_button(int slot) {
  runtime_control &c = C(slot);
  gui_handle b = painter_control_window(slot);
  if (!b) return;
  // The frame flag lies at byte 160 of a multifunction record and at 164 of the others; static
  // text has none.
  int frame_flag = c.kind == KIND_MULTIFUNCTION ? c.rec[160] : c.kind == KIND_STATIC_TEXT ? 0 : c.rec[164];
  gui_button_set_frame(b, frame_flag ? 1 : 0);
  uint32_t colour = c.kind == KIND_ASCII ? (uint32_t)ctl_i32(c, CTL_ASCII_COLOR)
                    : c.kind == KIND_NUMBER ? (uint32_t)ctl_i32(c, CTL_NUM_COLOR) : 0;
  gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, colour & 0xFFFFFF);
  gui_button_set_text_color(b, GUI_BUTTON_PRESSED, colour & 0xFFFFFF);
}

// Returns false, with the widget untouched, when the slot is out of range, its window is not a
// button or the frame does not fit the picture. controls_button_picture relies on this to skip the
// repaint.
bool controls_set_button_picture(int slot, int frame) {
  if (!valid_slot(slot)) return false;
  gui_handle b = painter_control_window(slot);
  if (!b || !P().is_button[slot]) return false;
  const uint8_t *data = nullptr;
  if (!frame_of(slot, frame, &data)) return false;
  runtime_control &c = C(slot);
  gui_lock_guard g;
  int w = ctl_u16(c, CTL_WIDTH), h = ctl_u16(c, CTL_HEIGHT);
  // Both states get the same bitmap, so pressing the widget does not by itself change the picture;
  // a different frame has to be set.
  gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, w, h, data);
  gui_button_set_bitmap(b, GUI_BUTTON_PRESSED, w, h, data);
  return true;
}

void controls_button_picture(int slot, int frame) {
  if (!controls_set_button_picture(slot, frame)) return;
  gui_handle b = painter_control_window(slot);
  gui_lock_guard g;
  gui_button_set_text(b, "");
  gui_win_invalidate(b);
}

void controls_frame_in_window(int slot, int frame) {
  in_control_window g(slot);
  painter_draw_control_picture(slot, frame);
}

// ---- the painter of each kind ------------------------------------------------------------

void controls_paint(int slot, int popup) {
  (void)popup;
  if (!valid_slot(slot)) return;
  runtime_control &c = C(slot);
  switch (c.kind) {
    case KIND_SWITCH: switch_paint(slot); break;
    case KIND_NUMBER: number_paint(slot); break;
    case KIND_ASCII: number_paint_ascii(slot); break;
    case KIND_CHART: chart_paint(slot); break;
    case KIND_PICTURE: picture_paint_display(slot); break;
    case KIND_STATIC_PICTURE: picture_paint_static(slot); break;
    case KIND_FLOW_BLOCK: picture_paint_flow_block(slot); break;
    case KIND_DATETIME: datetime_paint(slot); break;
    case KIND_STATIC_TEXT:
      if (c.redraw) {
        c.redraw = 0;
        controls_button_picture(slot, current_language());
      }
      break;
    case KIND_MULTIFUNCTION:
      controls_button_picture(slot, current_language());
      c.redraw = 0;
      break;
    case KIND_DROPDOWN: dropdown_paint(slot); break;
    case KIND_MESSAGE: message_display_paint(slot); break;
    case KIND_MOVING_TRACK:
      // Painted only on request or when the value at record offset 180 differs from the double
      // kept at 208, so an unmoved track costs no drawing.
      if (c.redraw || value_at(c, 180) != ctl_double(c, 208)) track_paint(slot);
      break;
    case KIND_ROLLER:
      if (c.redraw || value_at(c, CTL_ROLLER_ADDR) != drawn_at(c, CTL_ROLLER_ADDR)) roller_paint(slot);
      break;
    case KIND_TREND: trend_paint(slot); break;
    case KIND_XY_CURVE: trend_paint_xy_curve(slot); break;
    case KIND_DATA_GROUP: trend_paint_data_group(slot); break;
    case KIND_HISTORY_TREND: trend_paint_history(slot); break;
    case KIND_HISTORY_DATA: trend_paint_history_table(slot); break;
    case KIND_ALARM: case KIND_ALARM_HISTORY: case KIND_ALARM_BAR:
      // With alarms off, these kinds fall through to the default branch, which draws their first
      // frame when a redraw is asked.
      if (alarm_enabled()) {
        if (c.kind == KIND_ALARM) alarmview_paint_show(slot);
        else if (c.kind == KIND_ALARM_HISTORY) alarmview_paint_history_show(slot);
        else alarmview_paint_dynamic(slot);
        break;
      }
      [[fallthrough]];
    default:
      // kinds whose painters belong to the runtime services (alarms, rollers) show their
      // first frame again when asked
      if (c.redraw) {
        c.redraw = 0;
        if (!P().is_button[slot] && !P().is_dropdown[slot]) controls_frame_in_window(slot, 0);
      }
      break;
  }
}

// ---- touch -------------------------------------------------------------------------------

// The touch check: hidden controls do nothing, a control blocked by the user level asks for
// the login, one blocked by its bit does nothing.
bool controls_touch_check(int slot) {
  if (!C(slot).visible) return false;
  int r = screen_control_operable(slot);
  if (r == 1) return true;
  if (r == 0) keyentry_login_open();
  return false;
}

void controls_clear_repeat() {
  K().repeat_slot = 0;
  K().repeat_counter = 0;
  K().first_repeat = 0;
}

void controls_touch_pressed(int slot) {
  if (!valid_slot(slot)) return;
  runtime_control &c = C(slot);
  switch (c.kind) {
    case KIND_SWITCH: switch_press(slot); break;
    case KIND_MULTIFUNCTION:
      if (controls_touch_check(slot)) multifunction_press(slot);
      break;
    case KIND_DROPDOWN:
      // press_state is tested first because controls_touch_check can open the login; a touch in
      // another state must not do so.
      if (rt.screens.win.press_state == 1 && controls_touch_check(slot)) dropdown_select_write(slot);
      break;
  }
}

void controls_touch_released(int slot) {
  // Runs before the slot is checked, so the momentary release happens even when the touch ends
  // with no valid slot.
  switch_momentary_release();
  if (!valid_slot(slot)) return;
  if (slot == K().repeat_slot) controls_clear_repeat();
  switch (C(slot).kind) {
    case KIND_SWITCH: switch_release(slot); break;
    case KIND_NUMBER:
      if (controls_touch_check(slot)) number_input_open(slot);
      break;
    case KIND_ASCII:
      if (controls_touch_check(slot)) number_ascii_input_open(slot);
      break;
  }
}

void controls_write_unlock_notice(int slot) {
  runtime_control &c = C(slot);
  if (!c.rec[CTL_NOTICE_ENABLED]) return;
  write_at(slot, CTL_NOTICE_ADDR, 1, (uint32_t)ctl_i32(c, CTL_NOTICE_BIT_STATE), 0);
}

void controls_request_macro(int slot) {
  // No macro is configured in the simulator (the macro blocks read as zeros).
  (void)slot;
}

static int touch_in_control(int slot) {
  runtime_control &c = C(slot);
  int x = ctl_u16(c, CTL_X), y = ctl_u16(c, CTL_Y);
  if (is_popup_slot(slot)) {
    x += popup_x();
    y += popup_y();
  }
  controls_state &k = rt.controls;
  // Both edges count as inside: x 100 and width 50 take touches from 100 to 150.
  return k.touch_x >= x && k.touch_x <= x + ctl_u16(c, CTL_WIDTH) && k.touch_y >= y &&
         k.touch_y <= y + ctl_u16(c, CTL_HEIGHT);
}

// Gathers the distance dragged in drag_dx and drag_dy. It counts only in phase 3, entered here
// from phase 2, when the sums are cleared and the start point is taken unless one is already set.
void controls_drag_track(void) {
  controls_state &k = rt.controls;
  if (k.touch_phase == 2) {
    k.touch_phase = 3;
    k.drag_dx = k.drag_dy = 0;
    if (!k.drag_start_set) {
      k.drag_start_x = k.touch_x;
      k.drag_start_y = k.touch_y;
      k.drag_start_set = 1;
    }
  }
  k.drag_last_x = k.touch_x;
  k.drag_last_y = k.touch_y;
  if (k.touch_phase == 3 && k.touch_pressed) {
    // The start point follows the finger, so each call adds only the movement since the last: from
    // 100, touches at 104 and 110 add 4 and 6, giving 10.
    k.drag_dx = (int16_t)(k.drag_dx + k.touch_x - k.drag_start_x);
    k.drag_start_x = k.touch_x;
    k.drag_dy = (int16_t)(k.drag_dy + k.touch_y - k.drag_start_y);
    k.drag_start_y = k.touch_y;
  }
}

// Slots are tried in ascending order and the first track or roller hit takes the touch; the result
// is 1 then, and 0 when none is hit.
int controls_touch_hit_test(void) {
  int n = SP()[SP_CONTROL_COUNT];
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) {
    runtime_control &c = C(s);
    if (c.kind == KIND_MOVING_TRACK && track_hit(s)) {
      track_touch(s);
      return 1;
    }
    if (c.kind == KIND_ROLLER && touch_in_control(s)) {
      controls_state &k = rt.controls;
      controls_drag_track();
      roller_touch(s);
      // Tested after roller_touch, so that roller_touch still sees phase 0 on a first touch.
      // Clearing drag_start_set makes controls_drag_track take a new start point once phase 2
      // comes.
      if (k.touch_phase == 0) {
        k.touch_phase = 1;
        k.drag_dx = k.drag_dy = 0;
        k.drag_start_set = 0;
      }
      return 1;
    }
  }
  return 0;
}

// ---- internal memory into the controls' addresses ----------------------------------------

namespace {

// An ASCII display's text from internal words, two characters a word, low byte first (as
// an entered text is written).
void refresh_internal_text(runtime_control &c) {
  const uint8_t *a = c.rec + CTL_ASCII_MONITOR_ADDR;
  if (a[CADDR_CONNECTION] != 0 || (a[CADDR_DEVICE] != 'W' && a[CADDR_DEVICE] != 'Z')) return;
  const uint16_t *mem = a[CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
  uint32_t n = le32(a + CADDR_NUMBER);
  int chars = i16(c, CTL_ASCII_CHARS);
  if (chars < 0) chars = 0;
  if (chars > TEXT_BUFFER_SIZE) chars = TEXT_BUFFER_SIZE;
  uint8_t *text = c.text[0];
  // Cleared first, so a shorter text, or one cut off at the end of the memory, leaves no old
  // characters.
  memset(text, 0, TEXT_BUFFER_SIZE);
  for (int i = 0; i < chars; ++i) {
    uint32_t w = n + (uint32_t)(i / 2);
    // The first word is tested at i = 0, so an address near 2^32 leaves the loop before the sum
    // could wrap.
    if (w >= INTERNAL_SIZE) break;
    // Word 0x4241 gives 'A' and then 'B'; an odd count ends on a low byte.
    text[i] = (uint8_t)(i % 2 ? mem[w] >> 8 : mem[w]);
  }
}

}  // namespace

// Works on slots first to end - 1, clamped to the table. Addresses with a connection other than 0
// are passed over, so values that belong to a port stay as they are.
void controls_refresh_internal_values(int first, int end) {
  if (first < 0) first = 0;
  if (end > CONTROL_SLOTS) end = CONTROL_SLOTS;
  for (int s = first; s < end; ++s) {
    runtime_control &c = C(s);
    if (c.kind == KIND_ASCII) refresh_internal_text(c);
    for (int i = 0; i < c.slot_count && i < ADDRESS_SLOTS; ++i) {
      uint8_t *a = c.rec + c.slot_at[i];
      if (a[CADDR_CONNECTION] != 0) continue;
      uint32_t n = le32(a + CADDR_NUMBER);
      double v;
      if (a[CADDR_DEVICE] == 'B') {
        if (n >= INTERNAL_SIZE) continue;
        v = rt.memory.internal_bits[n];
      } else if (a[CADDR_DEVICE] == 'W' || a[CADDR_DEVICE] == 'Z') {
        // a number display reads its value and limits in the words its data type takes;
        // every other control by its own data type
        if (!screen_number_slot(c, c.slot_at[i])) {
          if (!sampling_typed_value(a[CADDR_DEVICE], (int32_t)n, screen_slot_value_type(c, c.slot_at[i]), &v)) continue;
          put_le_double(a + CADDR_VALUE, v);
          continue;
        }
        const uint16_t *mem = a[CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
        int type = i16(c, CTL_NUM_DATA_TYPE), words = dd_word_count(type);
        // n near 2^32 must not wrap past the bound
        if (n >= INTERNAL_SIZE || (uint32_t)words > INTERNAL_SIZE - n) continue;
        // The low word comes first: 1 in mem[n] and 2 in mem[n + 1] give 0x00020001, or 131073.
        uint32_t raw = mem[n] | (words == 2 ? (uint32_t)mem[n + 1] << 16 : 0);
        switch (type) {
          // The cast brings the sign back: 0xFFFF becomes -1, where the default branch would give
          // 65535.
          case DD_TYPE_S16: v = (int16_t)raw; break;
          case DD_TYPE_S32: v = (int32_t)raw; break;
          case DD_TYPE_FLOAT: {
            float f;
            // Copies the bit pattern; a cast would convert the integer's value instead.
            memcpy(&f, &raw, 4);
            v = f;
            break;
          }
          case DD_TYPE_BCD16: case DD_TYPE_BCD32: {
            v = 0;
            // Digits are taken from the highest nibble down: 0x1234 gives 1234. A nibble above 9
            // is reduced modulo 10, so 0xA counts as 0.
            for (int d = words * 4 - 1; d >= 0; --d) v = v * 10 + ((raw >> (4 * d)) & 0xF) % 10;
            break;
          }
          default: v = raw;
        }
      } else {
        continue;
      }
      put_le_double(a + CADDR_VALUE, v);
    }
  }
}
