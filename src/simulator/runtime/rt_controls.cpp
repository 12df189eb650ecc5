// Control painters: which picture frame a control shows for its value, and what is drawn
// over it (needles, arcs, bars, texts); the button and drop-down widgets that carry them;
// the needle geometry, the moving track, the message display and the multi-function button.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "format/chart.h"
#include "format/datadisplay.h"
#include "format/dropdown.h"
#include "format/flowblockpara.h"
#include "format/mfbutton.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

const uint8_t *control_picture(int slot, uint32_t *total);
gui_handle control_window_of(int slot);

namespace {

uint8_t *SP() { return rt.sys.system_parameter; }
runtime_control &C(int slot) { return rt.screens.control[slot]; }
painter_state &P() { return rt.screens.painter; }
bool valid_slot(int slot) { return slot >= 0 && slot < CONTROL_SLOTS; }

double value_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_VALUE); }
double drawn_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_DRAWN); }
void set_value(runtime_control &c, int addr, double v) { put_le_double(c.rec + addr + CADDR_VALUE, v); }
void set_drawn(runtime_control &c, int addr, double v) { put_le_double(c.rec + addr + CADDR_DRAWN, v); }
void set_double(runtime_control &c, int at, double v) { put_le_double(c.rec + at, v); }
int i16(const runtime_control &c, int at) { return (int16_t)ctl_u16(c, at); }

// Conversions of a value from a record or a keypad into the written bits: whatever the
// value (huge, NaN), the conversion stays defined.
uint32_t sat_u32(double x) { return !(x > 0) ? 0 : x >= 4294967295.0 ? 0xFFFFFFFFu : (uint32_t)x; }
uint32_t sat_i32(double x) {
  if (x != x) return 0;
  if (x <= -2147483648.0) return 0x80000000u;
  if (x >= 2147483647.0) return 0x7FFFFFFFu;
  return (uint32_t)(int32_t)x;
}
uint32_t low32(double x) { return isfinite(x) && fabs(x) < 9.2e18 ? (uint32_t)(int64_t)x : 0; }

int languages() { return rt.sys.nTotalLan ? rt.sys.nTotalLan : 1; }
int current_language() { return rt.sys.nCurLan < languages() ? rt.sys.nCurLan : 0; }
int blink() { return SP()[SP_BLINK_PHASE] ? 1 : 0; }
// 64-bit: a width and height of 65535 need more than 32 bits.
uint64_t frame_bytes(const runtime_control &c) { return (uint64_t)ctl_u16(c, CTL_WIDTH) * ctl_u16(c, CTL_HEIGHT) * 2; }

int is_popup_slot(int slot) { return SP()[SP_POPUP_OPEN] == 1 && slot >= base_control_count(); }
gui_handle screen_window(int slot) {
  return is_popup_slot(slot) ? rt.screens.win.popup_window : rt.screens.win.base_window;
}

// A painter outside the first show draws in the control's own window, with the kit's
// drawing context given back afterwards.
struct in_control_window {
  gui_context saved;
  gui_handle old;
  int slot;
  explicit in_control_window(int s) : slot(s) {
    gui_lock();
    gui_save_context(&saved);
    gui_handle h = control_window_of(s);
    old = gui_win_select(h ? h : screen_window(s));
  }
  ~in_control_window() {
    gui_win_select(old);
    gui_restore_context(&saved);
    gui_unlock();
  }
};

// The picture frame of a switch-like control: size and frame number by kind.
bool frame_of(int slot, int frame, const uint8_t **data) {
  runtime_control &c = C(slot);
  uint32_t total = 0;
  const uint8_t *pic = control_picture(slot, &total);
  uint64_t need = frame_bytes(c);
  if (!pic || need == 0 || need > total) return false;
  uint32_t size = 0;
  int number = frame;
  switch (c.kind) {
    case KIND_SWITCH: {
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
  if (size < need || number < 0 || (uint64_t)(number + 1) * size > total) return false;
  *data = pic + (size_t)number * size;
  return true;
}

// ---- the switch family -------------------------------------------------------------------

int switch_fn(const runtime_control &c) { return i16(c, CTL_SWITCH_FUNCTION); }
bool lamp_flag(const runtime_control &c) { return ctl_i32(c, CTL_SWITCH_MONITOR_MODE) == 1; }

void switch_lock_look(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  if ((fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_SCREEN) && c.operable != 1) {
    draw_lock_mark(slot);
    c.operable_drawn = 0;
  }
}

void paint_switch(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  bool flicker = c.rec[CTL_SWITCH_FLICKER0] == 1, flicker_on = c.rec[CTL_SWITCH_FLICKER1] == 1;
  if (((fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_SCREEN) && !lamp_flag(c)) || fn == CTL_SWITCH_FN_WORD ||
      fn == CTL_SWITCH_FN_FUNCTION) {
    if (flicker) draw_button_picture(slot, blink());
    if (c.redraw) {
      draw_button_picture(slot, flicker ? blink() : 0);
      if (c.operable != 1) {
        draw_lock_mark(slot);
        c.operable_drawn = 0;
      }
      c.redraw = 0;
    }
    return;
  }
  if (fn != CTL_SWITCH_FN_BIT && fn != CTL_SWITCH_FN_SCREEN && fn != CTL_SWITCH_FN_LAMP) return;
  const int M = CTL_SWITCH_MONITOR_ADDR;
  double raw = value_at(c, M);
  int v = (int)fmax(fmin(raw, 2147483647.0), -2147483648.0);
  double last = drawn_at(c, M);
  int f = -1;
  int off = flicker_on ? 2 : 1;
  if (flicker && v == 0) {
    f = flicker_on ? (blink() ? 2 : 3) : (blink() ? 1 : 2);
    set_drawn(c, M, v);
  } else if (flicker_on && v == 1) {
    f = blink() ? 0 : 1;
    set_drawn(c, M, v);
  } else if (c.redraw) {
    f = v != 0 ? 0 : off;
    set_drawn(c, M, v != 0 ? 1 : 0);
    c.redraw = 0;
  } else if (v == 0 && last == 1) {
    f = off;
    set_drawn(c, M, 0);
  } else if (v == 1 && last == 0) {
    f = 0;
    set_drawn(c, M, 1);
  }
  if (f < 0) return;
  draw_button_picture(slot, f);
  switch_lock_look(slot);
}

void paint_lamp_by_value(int slot) {
  runtime_control &c = C(slot);
  const int M = CTL_SWITCH_MONITOR_ADDR;
  double v = value_at(c, M);
  if (v == drawn_at(c, M) && !c.redraw) return;
  int s = switch_state_count(slot);
  double f = trunc(v);
  if (!(f >= 1)) f = 0;
  if (f > s - 1) f = s - 1;
  set_drawn(c, M, v);
  draw_button_picture(slot, (int)f);
  c.redraw = 0;
}

void paint_multistate_switch(int slot) {
  runtime_control &c = C(slot);
  const int M = CTL_SWITCH_STATE_MONITOR_ADDR;
  double v = value_at(c, M);
  if (v != drawn_at(c, M) || c.redraw) {
    int s = switch_state_count(slot);
    double f = trunc(v);
    if (!(f >= 1)) f = 0;
    if (f > s - 1) f = s - 1;
    set_drawn(c, M, v);
    draw_button_picture(slot, (int)f);
    c.redraw = 0;
  }
  if (c.operable != 1 && c.operable_drawn) {
    draw_lock_mark(slot);
    c.operable_drawn = 0;
  } else if (c.operable == 1 && !c.operable_drawn) {
    c.operable_drawn = 1;
    set_drawn(c, M, v + 1);
  }
}

// ---- charts ------------------------------------------------------------------------------

void paint_bar_chart(int slot) {
  runtime_control &c = C(slot);
  uint32_t total = 0;
  const uint8_t *pic = control_picture(slot, &total);
  int w = ctl_u16(c, CTL_WIDTH), h = ctl_u16(c, CTL_HEIGHT);
  uint64_t half = (uint64_t)w * h * 2;
  double v = value_at(c, 196);
  set_double(c, 224, v);
  if (!pic || half == 0 || total < 2 * half) return;
  // The value is read against the source range (constants, or two words); the display
  // range is the scale's, and the two-pole middle is given on that scale.
  const double shown_min = ctl_double(c, CTL_BAR_MIN), shown_max = ctl_double(c, CTL_BAR_MAX);
  double min = ctl_double(c, CTL_BAR_SOURCE_MIN), max = ctl_double(c, CTL_BAR_SOURCE_MAX);
  if (i16(c, CTL_BAR_RANGE_SOURCE) != 0) {
    min = value_at(c, CTL_BAR_SOURCE_MIN_ADDR);
    max = value_at(c, CTL_BAR_SOURCE_MAX_ADDR);
  } else if (!(min != max)) {
    min = shown_min;
    max = shown_max;
  }
  int d = i16(c, 170);
  bool horizontal = d == 3 || d == 4;
  if (!horizontal && d != 5 && d != 6) return;
  int L = horizontal ? w : h;
  auto position = [&](double x, double lo, double hi) -> int {
    if (x >= hi) return L;
    if (x <= lo) return 0;
    return (int)((x - lo) * L / (hi - lo));
  };
  int P = position(v, min, max), from = 0, to = P;  // covered span, measured from the bar's home edge
  if (c.rec[164]) {
    int r = position(ctl_double(c, 172), shown_min, shown_max);
    from = r < P ? r : P;
    to = r < P ? P : r;
  }
  const uint8_t *fill = pic + half;
  in_control_window g(slot);
  gui_draw_bitmap565(0, 0, w, h, pic);
  int n = to - from;
  if (n <= 0) return;
  int line = w * 2;
  switch (d) {
    case 3: gui_draw_bitmap(L - to, 0, n, h, 16, line, fill + (L - to) * 2, nullptr, 1, 1); break;
    case 4: gui_draw_bitmap(from, 0, n, h, 16, line, fill + from * 2, nullptr, 1, 1); break;
    case 5: gui_draw_bitmap(0, L - to, w, n, 16, line, fill + (size_t)(L - to) * line, nullptr, 1, 1); break;
    case 6: gui_draw_bitmap(0, from, w, n, 16, line, fill + (size_t)from * line, nullptr, 1, 1); break;
  }
}

void paint_meter(int slot) {
  runtime_control &c = C(slot);
  in_control_window g(slot);
  draw_control_picture(slot, 0);
  double min = ctl_double(c, 192), max = ctl_double(c, 200), v = value_at(c, 232);
  set_double(c, 260, v);
  if (!(max != min) || !isfinite(min) || !isfinite(max)) return;
  if (v < min) v = min;
  if (v > max) v = max;
  double q = (v - min) / (max - min);
  double r = trunc(ctl_double(c, 208));
  double cx = ctl_double(c, 216) - ctl_u16(c, CTL_X), cy = ctl_double(c, 224) - ctl_u16(c, CTL_Y);
  if (!isfinite(q) || !isfinite(r) || !isfinite(cx) || !isfinite(cy) || fabs(r) > 10000 || fabs(cx) > 10000 ||
      fabs(cy) > 10000)
    return;
  bool reversed = ctl_i32(c, 168) == 7;
  const double pi = 3.1415926;
  double a = q * pi, b = q * 6.2831852, k = q * 4.7123889 + 0.78539815;
  if (reversed) {
    a = pi - a;
    b = 6.2831852 - b;
    k = 6.2831852 - k;
  }
  double ex, ey;
  switch (ctl_i32(c, 188)) {
    case 0: ex = cx - r * cos(a); ey = cy - r * sin(a); break;
    case 1: ex = cx + r * sin(b); ey = cy - r * cos(b); break;
    case 2: ex = cx - r * sin(b); ey = cy + r * cos(b); break;
    case 3: ex = cx - r * sin(k); ey = cy + r * cos(k); break;
    default: return;
  }
  uint32_t colour = (uint32_t)ctl_i32(c, 172);
  gui_set_color(colour & 0xFFFFFF);
  gui_draw_line((int)cx, (int)cy, (int)ex, (int)ey);
  draw_pointer((int)ex, (int)ey, (int)cx, (int)cy, 1, ctl_i32(c, 184), colour);
}

void paint_ring_chart(int slot) {
  runtime_control &c = C(slot);
  in_control_window g(slot);
  gui_set_color((uint32_t)ctl_i32(c, 168) & 0xFFFFFF);
  draw_control_picture(slot, 0);
  int pen = ctl_i32(c, 180);
  gui_set_pen_size(pen > 0 && pen < 100 ? pen : 1);
  double v = value_at(c, 240), max = ctl_double(c, 208);
  set_double(c, 268, v);
  double q = max != 0 ? v / max : 0;
  double cx = ctl_double(c, 224) - ctl_u16(c, CTL_X), cy = ctl_double(c, 232) - ctl_u16(c, CTL_Y);
  double r = trunc(ctl_double(c, 216));
  if (!isfinite(q) || !isfinite(cx) || !isfinite(cy) || !(r >= 0 && r < 10000) || fabs(cx) > 10000 || fabs(cy) > 10000)
    return;
  int s = ctl_i32(c, 192) % 360;
  if (ctl_i32(c, 196) == 1) {
    if (q > 1) q = 1;
    if (q < 0) q = 0;
    if (q > 0) gui_draw_arc((int)cx, (int)cy, (int)r, (int)r, s - (int)(q * 360), s);
  } else if (v != 0) {
    if (q > 1) q = 1;
    if (q < 0) q = 0;
    int sweep = ctl_i32(c, 184) % 361;
    gui_draw_arc((int)cx, (int)cy, (int)r, (int)r, s, s + (int)(q * sweep));
  }
}

// ---- pictures, flow blocks, texts --------------------------------------------------------

void draw_frame_in_window(int slot, int frame) {
  in_control_window g(slot);
  draw_control_picture(slot, frame);
}

void paint_picture_display(int slot) {
  runtime_control &c = C(slot);
  int mode = i16(c, 160), sub = i16(c, 162), states = i16(c, 166);
  if (states < 1) states = 1;
  if (mode == 0) {
    if (c.redraw) {
      draw_frame_in_window(slot, 0);
      c.redraw = 0;
    }
    return;
  }
  if (sub == 0) {
    int counter = i16(c, 168) + 1;
    if (counter > i16(c, 170) || c.redraw) {
      int frame = i16(c, 164) + 1;
      if (frame >= states || frame < 0) frame = 0;
      put_le16(c.rec + 164, (uint16_t)frame);
      counter = 0;
      draw_frame_in_window(slot, frame);
      c.redraw = 0;
    }
    put_le16(c.rec + 168, (uint16_t)counter);
    return;
  }
  double v = value_at(c, 172);
  if (v == drawn_at(c, 172) && !c.redraw) return;
  set_drawn(c, 172, v);
  set_double(c, 200, v);
  int frame = 0;
  if (sub == 1) frame = v != 0 ? 1 : 0;
  else if (sub == 2 && v >= 0) frame = v > states - 1 ? states - 1 : (int)v;
  draw_frame_in_window(slot, frame);
  c.redraw = 0;
}

void paint_static_picture(int slot) {
  runtime_control &c = C(slot);
  int32_t frames = ctl_i32(c, 160), counter = ctl_i32(c, 164);
  if (frames < 1) frames = 1;
  if (counter >= frames || counter < 0) counter = 0;
  int frame = counter & 0xFF;
  if (frame >= frames) frame = 0;
  if (i16(c, 168) == 1) {
    double v = value_at(c, 172);
    int state = i16(c, 170);
    bool runs = state == 0 ? v != 1 : v != 0;
    if (!runs) frame = 0;
  }
  draw_frame_in_window(slot, frame);
  put_le32(c.rec + 164, (uint32_t)(counter + 1));
  c.redraw = 0;
}

void paint_flow_block(int slot) {
  runtime_control &c = C(slot);
  if (value_at(c, CTL_FLOW_TRIGGER_ADDR) == 0) return;
  int speed = i16(c, CTL_FLOW_SPEED), counter = i16(c, CTL_FLOW_STEP);
  counter += speed == 3 ? 1 : speed == 5 ? 4 : 2;
  if (c.redraw) {
    counter = 8;
    c.redraw = 0;
  }
  if (counter < 8) {
    put_le16(c.rec + CTL_FLOW_STEP, (uint16_t)counter);
    return;
  }
  put_le16(c.rec + CTL_FLOW_STEP, 0);
  int mode = i16(c, CTL_FLOW_ORIENTATION), frame = i16(c, CTL_FLOW_PICTURE);
  if (frame < 0 || frame >= CTL_FLOW_PICTURES) frame = 0;
  if (mode != 1 && mode != 2) return;
  draw_frame_in_window(slot, frame);
  frame = i16(c, CTL_FLOW_DIRECTION) == 1 ? (frame + 2) % 3 : (frame + 1) % 3;
  put_le16(c.rec + CTL_FLOW_PICTURE, (uint16_t)frame);
}

const gui_font *select_text_font(int code, int chinese) {
  static const gui_font *const kChinese[] = {&font_file12, &font_file16, &font_file24, &font_file48,
                                             &font_file64, &font_file96, &font_file192};
  if (chinese) return code >= 0 && code <= 6 ? kChinese[code] : &font_file16;
  switch (code) {
    case 0: return &font_file12;
    case 1: return &gui_font_ascii16;
    case 2: return &gui_font_ascii24;
    case 3: return &font_file48;
    case 4: return &font_file64;
    case 5: return &font_file96;
    case 6: return &font_file192;
    default: return &gui_font_ascii16;
  }
}

int text_align_flags(int align) {
  return (align == 2 ? GUI_TA_LEFT : align == 1 ? GUI_TA_HCENTER : GUI_TA_RIGHT) | GUI_TA_VCENTER;
}

void paint_datetime_display(int slot) {
  runtime_control &c = C(slot);
  bool due = c.redraw;
  int period = c.rec[CTL_DT_SHOW_TIME] ? 7 : 11;
  if (++c.pass_counter >= period) {
    c.pass_counter = 0;
    due = true;
  }
  if (!due) return;
  c.redraw = 0;
  char text[80];
  datetime_text(slot, text, sizeof text);
  in_control_window g(slot);
  draw_control_picture(slot, 0);
  gui_set_font(select_text_font(i16(c, CTL_DT_FONT_SIZE), c.rec[CTL_DT_SHOW_WEEK] != 0));
  int mode = gui_set_draw_mode(GUI_DM_TRANS);
  gui_set_color((uint32_t)ctl_i32(c, CTL_DT_COLOR) & 0xFFFFFF);
  int x0 = i16(c, CTL_DT_TEXT_X) - ctl_u16(c, CTL_X), y0 = i16(c, CTL_DT_TEXT_Y) - ctl_u16(c, CTL_Y);
  gui_rect r = {x0, y0, x0 + i16(c, CTL_DT_TEXT_W), y0 + i16(c, CTL_DT_TEXT_H)};
  gui_disp_string_in_rect(text, &r, text_align_flags(ctl_u16(c, CTL_DT_ALIGN)));
  gui_set_draw_mode(mode);
}

// ---- drop-down list ----------------------------------------------------------------------

float item_value(const runtime_control &c, int i) {
  float f;
  memcpy(&f, c.rec + 220 + 4 * i, 4);
  return f;
}

int item_count(const runtime_control &c) {
  int32_t n = ctl_i32(c, 200);
  return n < 0 ? 0 : n > 16 ? 16 : n;
}

// ---- needles -----------------------------------------------------------------------------

void fill_triangle_pointer(double ex, double ey, double cx, double cy, double degrees) {
  double L = hypot(ex - cx, ey - cy);
  double half = (L / 2) * tan(degrees * 3.141592654 / 180);
  double ux = (ex - cx) / L, uy = (ey - cy) / L;  // along the needle
  double nx = -uy, ny = ux;
  int q[8] = {(int)ex, (int)ey, (int)(cx + nx * half), (int)(cy + ny * half), (int)(cx - nx * half),
              (int)(cy - ny * half), (int)ex, (int)ey};
  fill_quadrilateral(q);
}

}  // namespace

// ---- buttons -----------------------------------------------------------------------------

int switch_state_count(int slot) {
  runtime_control &c = C(slot);
  int fn = switch_fn(c);
  bool lamp = lamp_flag(c);
  if (((fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_SCREEN) && lamp) || (fn == CTL_SWITCH_FN_LAMP && lamp))
    return 2 + (c.rec[CTL_SWITCH_FLICKER1] == 1) + (c.rec[CTL_SWITCH_FLICKER0] == 1);
  if (fn == CTL_SWITCH_FN_LAMP || fn == CTL_SWITCH_FN_MULTI_STATE) {
    int at = fn == CTL_SWITCH_FN_LAMP ? CTL_SWITCH_MONITOR_STATES : CTL_SWITCH_STATE_COUNT;
    int32_t n = ctl_i32(c, at);
    if (n <= 0) {
      n = 1;
      put_le32(c.rec + at, 1);
    }
    return n > 256 ? 256 : n;
  }
  return c.rec[CTL_SWITCH_FLICKER0] == 1 ? 2 : 1;
}

void setup_button(int slot) {
  runtime_control &c = C(slot);
  gui_handle b = control_window_of(slot);
  if (!b) return;
  int frame_flag = c.kind == KIND_MULTIFUNCTION ? c.rec[160] : c.kind == KIND_STATIC_TEXT ? 0 : c.rec[164];
  gui_button_set_frame(b, frame_flag ? 1 : 0);
  uint32_t colour = c.kind == KIND_ASCII ? (uint32_t)ctl_i32(c, CTL_ASCII_COLOR)
                    : c.kind == KIND_NUMBER ? (uint32_t)ctl_i32(c, CTL_NUM_COLOR) : 0;
  gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, colour & 0xFFFFFF);
  gui_button_set_text_color(b, GUI_BUTTON_PRESSED, colour & 0xFFFFFF);
}

bool set_button_picture(int slot, int frame) {
  if (!valid_slot(slot)) return false;
  gui_handle b = control_window_of(slot);
  if (!b || !P().is_button[slot]) return false;
  const uint8_t *data = nullptr;
  if (!frame_of(slot, frame, &data)) return false;
  runtime_control &c = C(slot);
  gui_lock_guard g;
  int w = ctl_u16(c, CTL_WIDTH), h = ctl_u16(c, CTL_HEIGHT);
  gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, w, h, data);
  gui_button_set_bitmap(b, GUI_BUTTON_PRESSED, w, h, data);
  return true;
}

void draw_button_picture(int slot, int frame) {
  if (!set_button_picture(slot, frame)) return;
  gui_handle b = control_window_of(slot);
  gui_lock_guard g;
  gui_button_set_text(b, "");
  gui_win_invalidate(b);
}

void setup_dropdown(int slot) {
  runtime_control &c = C(slot);
  gui_handle d = control_window_of(slot);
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
    t[15] = 0;
    gui_dropdown_add_item(d, (const char *)t);
  }
}

void paint_dropdown(int slot) {
  runtime_control &c = C(slot);
  double v = value_at(c, 164);
  if (v == drawn_at(c, 164) && !c.redraw) return;
  set_drawn(c, 164, v);
  set_double(c, 192, v);
  c.redraw = 0;
  float f = (float)v;
  int sel = 0, n = item_count(c);
  for (int i = 0; i < n; ++i)
    if (item_value(c, i) == f) {
      sel = i;
      break;
    }
  gui_handle d = control_window_of(slot);
  if (d) gui_dropdown_set_sel(d, sel);
}

void dropdown_select_write(int slot) {
  runtime_control &c = C(slot);
  gui_handle d = control_window_of(slot);
  int i = d ? gui_dropdown_get_sel(d) : -1;
  if (i < 0 || i >= item_count(c)) return;
  double x = item_value(c, i);
  set_value(c, 164, x);
  uint32_t v = 0;
  int words = 2;
  switch (c.rec[160]) {
    case 0: v = x > 65535 ? 65535 : sat_u32(x); words = 1; break;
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
  put_le32(rt.memory.write_value_bytes, v);
  a[CADDR_WORDS] = (uint8_t)words;
  a[CADDR_VALUE_BYTE] = (uint8_t)v;
  write_address_value(a, 0, slot);
  request_control_macro(slot);
  c.redraw = 1;
}

// ---- date and time -----------------------------------------------------------------------

void datetime_text(int slot, char *out, size_t cap) {
  runtime_control &c = C(slot);
  const panel_clock_t &k = rt.tasks.panel_clock;
  char date[32] = "", week[24] = "", tm[24] = "";
  int y = k.year, m = k.month, d = k.day;
  if (c.rec[CTL_DT_SHOW_DATE]) {
    switch (i16(c, CTL_DT_DATE_FORMAT)) {
      case 0: snprintf(date, sizeof date, "%d/%02d/%02d ", y, m, d); break;
      case 1: snprintf(date, sizeof date, "%d.%02d.%02d ", y, m, d); break;
      case 2: snprintf(date, sizeof date, "%d-%02d-%02d ", y, m, d); break;
      case 3: snprintf(date, sizeof date, "%02d/%02d/%d ", m, d, y); break;
      case 4: snprintf(date, sizeof date, "%02d.%02d.%d ", m, d, y); break;
      case 5: snprintf(date, sizeof date, "%02d-%02d-%d ", m, d, y); break;
      case 6: snprintf(date, sizeof date, "%02d/%02d/%d ", d, m, y); break;
      case 7: snprintf(date, sizeof date, "%02d.%02d.%d ", d, m, y); break;
      case 8: snprintf(date, sizeof date, "%02d-%02d-%d ", d, m, y); break;
    }
  }
  if (c.rec[CTL_DT_SHOW_WEEK]) {
    // GB2312 of 星期日 .. 星期六
    static const char *const kChinese[] = {"\xD0\xC7\xC6\xDA\xC8\xD5", "\xD0\xC7\xC6\xDA\xD2\xBB",
                                           "\xD0\xC7\xC6\xDA\xB6\xFE", "\xD0\xC7\xC6\xDA\xC8\xFD",
                                           "\xD0\xC7\xC6\xDA\xCB\xC4", "\xD0\xC7\xC6\xDA\xCE\xE5",
                                           "\xD0\xC7\xC6\xDA\xC1\xF9"};
    static const char *const kEnglish[] = {" Sunday ", " Monday ", " Tuesday ", " Wednesday ",
                                           " Thursday ", " Friday ", " Saturday "};
    int w = k.weekday >= 0 && k.weekday <= 6 ? k.weekday : 0;
    snprintf(week, sizeof week, "%s", rt.sys.nCurLan == 0 ? kChinese[w] : kEnglish[w]);
  }
  if (c.rec[CTL_DT_SHOW_TIME]) {
    switch (i16(c, CTL_DT_TIME_FORMAT)) {
      case 0: snprintf(tm, sizeof tm, "%02d:%02d", k.hour, k.minute); break;
      case 1: snprintf(tm, sizeof tm, "%02d:%02d:%02d", k.hour, k.minute, k.second); break;
      case 2: snprintf(tm, sizeof tm, "%02d-%02d", k.hour, k.minute); break;
      case 3: snprintf(tm, sizeof tm, "%02d-%02d-%02d", k.hour, k.minute, k.second); break;
    }
  }
  char all[96];
  snprintf(all, sizeof all, "%s%s%s", date, week, tm);
  all[64] = 0;
  snprintf(out, cap, "%s", all);
}

// ---- the painter of each kind ------------------------------------------------------------

void paint_control(int slot, int popup) {
  (void)popup;
  if (!valid_slot(slot)) return;
  runtime_control &c = C(slot);
  switch (c.kind) {
    case KIND_SWITCH: {
      int fn = switch_fn(c);
      if (fn == CTL_SWITCH_FN_MULTI_STATE) paint_multistate_switch(slot);
      else if (fn == CTL_SWITCH_FN_LAMP && !lamp_flag(c)) paint_lamp_by_value(slot);
      else paint_switch(slot);
      break;
    }
    case KIND_NUMBER: paint_number_by_format(slot); break;
    case KIND_ASCII: paint_ascii_display(slot); break;
    case KIND_CHART: {
      int type = ctl_i32(c, CTL_CHART_TYPE);
      int value_addr = type == 0 ? 196 : type == 2 ? 232 : 240;
      int drawn = type == 0 ? 224 : type == 2 ? 260 : 268;
      if (type != 0 && type != 2 && type != 3) break;
      if (!c.redraw && value_at(c, value_addr) == ctl_double(c, drawn)) break;
      c.redraw = 0;
      if (type == 0) paint_bar_chart(slot);
      else if (type == 2) paint_meter(slot);
      else paint_ring_chart(slot);
      break;
    }
    case KIND_PICTURE: paint_picture_display(slot); break;
    case KIND_STATIC_PICTURE: paint_static_picture(slot); break;
    case KIND_FLOW_BLOCK: paint_flow_block(slot); break;
    case KIND_DATETIME: paint_datetime_display(slot); break;
    case KIND_STATIC_TEXT:
      if (c.redraw) {
        c.redraw = 0;
        draw_button_picture(slot, current_language());
      }
      break;
    case KIND_MULTIFUNCTION:
      draw_button_picture(slot, current_language());
      c.redraw = 0;
      break;
    case KIND_DROPDOWN: paint_dropdown(slot); break;
    case KIND_MESSAGE: message_display_paint(slot); break;
    case KIND_MOVING_TRACK:
      if (c.redraw || value_at(c, 180) != ctl_double(c, 208)) moving_track_paint(slot);
      break;
    case KIND_ROLLER:
      if (c.redraw || value_at(c, CTL_ROLLER_ADDR) != drawn_at(c, CTL_ROLLER_ADDR)) roller_paint(slot);
      break;
    case KIND_TREND: paint_trend(slot); break;
    case KIND_XY_CURVE: paint_xy_curve(slot); break;
    case KIND_DATA_GROUP: paint_data_group(slot); break;
    case KIND_HISTORY_TREND: paint_history_trend(slot); break;
    case KIND_HISTORY_DATA: paint_history_table(slot); break;
    case KIND_ALARM: case KIND_ALARM_HISTORY: case KIND_ALARM_BAR:
      if (alarms_enabled()) {
        if (c.kind == KIND_ALARM) paint_alarm_show(slot);
        else if (c.kind == KIND_ALARM_HISTORY) paint_alarm_history_show(slot);
        else paint_dynamic_alarm(slot);
        break;
      }
      [[fallthrough]];
    default:
      // kinds whose painters belong to the runtime services (alarms, rollers) show their
      // first frame again when asked
      if (c.redraw) {
        c.redraw = 0;
        if (!P().is_button[slot] && !P().is_dropdown[slot]) draw_frame_in_window(slot, 0);
      }
      break;
  }
}

// ---- geometry ----------------------------------------------------------------------------

int draw_pointer(int ex, int ey, int cx, int cy, int width, int style, uint32_t colour) {
  (void)width;
  int pw = 0, ph = 0;
  display_panel_size(&pw, &ph);
  int W = pw > ph ? pw : ph, H = pw > ph ? ph : pw;
  if (ex < 0 || ex > W || ey < 0 || ey > H || cx < 0 || cx > W || cy < 0 || cy > H) return -1;
  if (style > 5 || style < 0) return -2;
  if (ex == cx && ey == cy) return -3;
  gui_set_color(colour & 0xFFFFFF);
  double L = hypot((double)ex - cx, (double)ey - cy);
  switch (style) {
    case 0: gui_draw_line(cx, cy, ex, ey); break;
    case 1: {
      int x = ex, y = ey, dx = abs(cx - ex), dy = -abs(cy - ey), sx = ex < cx ? 1 : -1, sy = ey < cy ? 1 : -1;
      int err = dx + dy;
      for (;;) {
        gui_draw_pixel(x, y);
        gui_draw_pixel(x + 1, y);
        if (x == cx && y == cy) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
          err += dy;
          x += sx;
        }
        if (e2 <= dx) {
          err += dx;
          y += sy;
        }
      }
      break;
    }
    case 2: {
      double ux = (ex - cx) / L, uy = (ey - cy) / L, nx = -uy, ny = ux;
      double mx = cx + ux * 0.3 * L, my = cy + uy * 0.3 * L, side = L / 2 / 7;
      int q[8] = {cx, cy, (int)(mx + nx * side + 0.5), (int)(my + ny * side + 0.5), ex, ey,
                  (int)(mx - nx * side + 0.5), (int)(my - ny * side - 0.5)};
      fill_quadrilateral(q);
      break;
    }
    case 3: fill_triangle_pointer(ex, ey, cx, cy, 8); break;
    case 4: {
      double ax = ex + (cx - ex) / 4.5, ay = ey + (cy - ey) / 4.5;
      fill_triangle_pointer(ex, ey, ax, ay, 30);
      gui_draw_line((int)ax, (int)ay, cx, cy);
      break;
    }
    case 5: break;
  }
  return 0;
}

// Scan-line fill of a four-cornered polygon: for each row the crossings of its edges, sorted,
// filled in pairs.
void fill_quadrilateral(const int *xy) {
  int ymin = xy[1], ymax = xy[1];
  for (int i = 1; i < 4; ++i) {
    if (xy[2 * i + 1] < ymin) ymin = xy[2 * i + 1];
    if (xy[2 * i + 1] > ymax) ymax = xy[2 * i + 1];
  }
  if (ymax - ymin > 4096) return;
  for (int y = ymin; y <= ymax; ++y) {
    double xs[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      int x0 = xy[2 * i], y0 = xy[2 * i + 1], x1 = xy[(2 * i + 2) % 8], y1 = xy[(2 * i + 3) % 8];
      if (y0 == y1) continue;
      if (y0 > y1) {
        int t = x0; x0 = x1; x1 = t;
        t = y0; y0 = y1; y1 = t;
      }
      if (y < y0 || y >= y1) continue;
      xs[n++] = x0 + (double)(y - y0) * (x1 - x0) / (y1 - y0);
    }
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && xs[j] < xs[j - 1]; --j) {
        double t = xs[j]; xs[j] = xs[j - 1]; xs[j - 1] = t;
      }
    for (int i = 0; i + 1 < n; i += 2) gui_draw_hline(y, (int)(xs[i] + 0.5), (int)(xs[i + 1] + 0.5));
  }
  // the bottom row of the shape
  for (int i = 0; i < 4; ++i)
    if (xy[2 * i + 1] == ymax) gui_draw_pixel(xy[2 * i], ymax);
}

namespace {

int popup_x() { return SP()[SP_POPUP_OPEN] == 1 ? le32s(SP() + SP_POPUP_AREA) : 0; }
int popup_y() { return SP()[SP_POPUP_OPEN] == 1 ? le32s(SP() + SP_POPUP_AREA + 4) : 0; }

struct track_area {
  int left, top, right, bottom;
};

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

int touch_in_control(int slot) {
  runtime_control &c = C(slot);
  int x = ctl_u16(c, CTL_X), y = ctl_u16(c, CTL_Y);
  if (is_popup_slot(slot)) {
    x += popup_x();
    y += popup_y();
  }
  controls_state &k = rt.controls;
  return k.touch_x >= x && k.touch_x <= x + ctl_u16(c, CTL_WIDTH) && k.touch_y >= y &&
         k.touch_y <= y + ctl_u16(c, CTL_HEIGHT);
}

void touch_drag_track(void) {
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
    k.drag_dx = (int16_t)(k.drag_dx + k.touch_x - k.drag_start_x);
    k.drag_start_x = k.touch_x;
    k.drag_dy = (int16_t)(k.drag_dy + k.touch_y - k.drag_start_y);
    k.drag_start_y = k.touch_y;
  }
}

int moving_track_hit(int slot) {
  track_area a;
  int ox = is_popup_slot(slot) ? popup_x() : 0, oy = is_popup_slot(slot) ? popup_y() : 0;
  if (!track_area_of(slot, ox, oy, &a)) return 0;
  controls_state &k = rt.controls;
  int top = a.top < a.bottom ? a.top : a.bottom, bottom = a.top < a.bottom ? a.bottom : a.top;
  // the up track's area runs from its top to the control's top edge plus its height
  if (i16(C(slot), 164) == 0) bottom = a.bottom + ctl_u16(C(slot), CTL_HEIGHT);
  return k.touch_x >= a.left && k.touch_x <= a.right && k.touch_y >= top && k.touch_y <= bottom;
}

void moving_track_touch(int slot) {
  runtime_control &c = C(slot);
  track_area a;
  int ox = is_popup_slot(slot) ? popup_x() : 0, oy = is_popup_slot(slot) ? popup_y() : 0;
  if (!track_area_of(slot, ox, oy, &a)) return;
  int x = ctl_u16(c, CTL_X) + ox, y = ctl_u16(c, CTL_Y) + oy;
  int64_t min = ctl_i32(c, 172), max = ctl_i32(c, 176), range = max - min, span = 0, along = 0;
  controls_state &k = rt.controls;
  switch (i16(c, 164)) {
    case 0: span = y - a.top; along = y - k.touch_y; break;
    case 1: span = a.bottom - y; along = k.touch_y - y; break;
    case 2: span = a.right - a.left; along = a.right - k.touch_x; break;
    case 3: span = a.right - x; along = k.touch_x - x; break;
  }
  if (span <= 0) return;
  int64_t value = min + range * along / span;
  // The knob itself lies past the home end of an upward track: held there it stays home.
  if (value < min) value = min;
  if (value > max) value = max;
  set_value(c, 180, (double)value);
  put_le32(rt.memory.write_value_bytes, (uint32_t)value);  // the range is 32-bit: no overflow
  c.rec[180 + CADDR_WORDS] = 1;
  c.rec[180 + CADDR_VALUE_BYTE] = (uint8_t)value;
  write_address_value(c.rec + 180, 0, slot);
  c.redraw = 1;
}

void moving_track_paint(int slot) {
  runtime_control &c = C(slot);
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
  const uint8_t *pic = control_picture(slot, &total);
  {
    in_control_window g(slot);
    if (pic && total >= (uint64_t)w * h * 2) gui_draw_bitmap565(0, 0, w, h, pic);
    gui_handle win = control_window_of(slot);
    if (win) gui_win_move_to(win, nx, ny);
  }
  set_double(c, 208, v);
}

int touch_hit_test(void) {
  int n = SP()[SP_CONTROL_COUNT];
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) {
    runtime_control &c = C(s);
    if (c.kind == KIND_MOVING_TRACK && moving_track_hit(s)) {
      moving_track_touch(s);
      return 1;
    }
    if (c.kind == KIND_ROLLER && touch_in_control(s)) {
      controls_state &k = rt.controls;
      touch_drag_track();
      roller_touch(s);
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

// ---- number roller -----------------------------------------------------------------------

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
  write_address_value(c.rec + CTL_ROLLER_ADDR, 0, slot);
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
      draw_control_picture(slot, 0);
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
        set_number_font_by_size(i16(c, now ? CTL_ROLLER_CURRENT_FONT : CTL_ROLLER_OTHER_FONT));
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
      if (current >= min && current <= max) draw_control_picture(slot, (int)current);
    }
    gui_restore_context(&saved);
  }
  set_drawn(c, CTL_ROLLER_ADDR, v);
}

// ---- message display ---------------------------------------------------------------------

namespace {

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
  int state = isfinite(v) ? (int)fmax(0, fmin(trunc(v), states - 1)) : 0;
  // the text tables follow a 512-byte header of their sizes, in ordinal order
  const uint8_t *area = rt.services.message_text;
  size_t at = 512;
  for (int i = 0; i < ordinal; ++i) at += le16(area + 2 + 2 * i);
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
    if (len > 2 * width / font + 1) {
      int i = idx[1];
      int start = len - i;
      if (start < 0) start = 0;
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
    if (idx[1] > len || pos < 0) pos = idx[1] = idx[2] = 0;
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
  set_font_by_size(font);
  int dm = gui_set_draw_mode(GUI_DM_TRANS);
  draw_control_picture(slot, 0);
  gui_set_color(colour & 0xFFFFFF);
  gui_rect r = {mode == 0 ? left : x0, top, left + width, top + height};
  gui_disp_string_in_rect(shown, &r, mode == 0 ? (GUI_TA_HCENTER | GUI_TA_VCENTER) : (GUI_TA_LEFT | GUI_TA_VCENTER));
  gui_set_draw_mode(dm);
}

// ---- multi-function button ---------------------------------------------------------------

namespace {

int step_count(const runtime_control &c) {
  int n = (int8_t)c.rec[CTL_MULTI_STEP_COUNT];
  int room = (CONTROL_RECORD_SIZE - CTL_MULTI_STEPS) / CTL_MULTI_STEP_SIZE;
  return n < 0 ? 0 : n > room ? room : n;
}

int step_at(int k) { return CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * k; }

void write_step(int slot, int addr, int words, uint32_t v, int mode) {
  uint8_t *a = C(slot).rec + addr;
  put_le32(rt.memory.write_value_bytes, v);
  a[CADDR_WORDS] = (uint8_t)words;
  a[CADDR_VALUE_BYTE] = (uint8_t)v;
  write_address_value(a, mode, slot);
}

uint32_t bcd_of(double x) {
  char t[24];
  double a = trunc(fabs(x));
  if (a != a) a = 0;
  if (a > 99999999) a = 99999999;
  snprintf(t, sizeof t, "%lld", (long long)a);
  return (uint32_t)hex_text_to_number(t);
}

void run_screen_step(int slot, int step) {
  runtime_control &c = C(slot);
  int op = (int8_t)c.rec[step + 4];
  int target = -1;
  bool popup_open = SP()[SP_POPUP_OPEN] == 1;
  if (op == 0 || op == 2) {
    target = ctl_i32(c, step + 8);
  } else if (op == 1) {
    target = SP()[SP_PRE_SHEET];
  } else if (op == 3) {
    request_control_macro(slot);
    if (popup_open) CloseGuiWindow();
    return;
  } else {
    return;
  }
  int count = SP()[SP_SCREEN_COUNT];
  if (count <= 0) return;
  if (target < 0) target = 0;
  if (target > count - 1) target = count - 1;
  SP()[SP_PRE_SHEET] = SP()[SP_CURRENT_SHEET];
  request_control_macro(slot);
  debug_printf("MultiF_ChangeScreen sheet_s[ScreenIndex].Sheet_Type %d\r\n", sheet_type(target));
  if (sheet_type(target) != SHEET_POPUP) {
    change_screen(target);
  } else {
    SP()[SP_SCREEN_REQUEST_KIND] = 3;
    SP()[SP_SCREEN_REQUEST_SCREEN] = (uint8_t)target;
  }
}

}  // namespace

void multifunction_press(int slot) {
  runtime_control &c = C(slot);
  int n = step_count(c);
  bool keypad = false;
  for (int k = 0; k < n; ++k) {
    int at = step_at(k);
    if (c.rec[at] != 2 || c.rec[at + 4] != 0) continue;
    c.rec[CTL_MULTI_STEP_COUNT + 1] = (uint8_t)k;
    if (keypad) continue;  // the first keypad serves the last of them
    keypad = true;
    rt.controls.keypad.value = 0;
    rt.controls.keypad.target = (uint16_t)slot;
    rt.controls.keypad.decimals = 0;
    keypad_limits_word(0, multi_type_as_switch_type((int8_t)c.rec[at + CTL_MULTI_STEP_DATA_TYPE]), 0, 0, 0);
    keypad_select_kind();
    SP()[SP_WINDOW_REQUEST_CODE] = 2;
    open_keypad();
  }
  if (!keypad) multifunction_run_steps(slot);
}

void multifunction_write(int slot) {
  if (!valid_slot(slot) || C(slot).kind != KIND_MULTIFUNCTION) return;
  runtime_control &c = C(slot);
  int k = (int8_t)c.rec[CTL_MULTI_STEP_COUNT + 1];
  if (k < 0 || k >= step_count(c)) return;
  int at = step_at(k);
  int type = multi_type_as_switch_type((int8_t)c.rec[at + CTL_MULTI_STEP_DATA_TYPE]);
  double x = rt.controls.keypad.value;
  if (type == 4 || type == 5) x = bcd_of(x);
  uint32_t v = 0;
  int words = 1;
  switch (type) {
    case 0: v = x > 65535 ? 65535 : sat_u32(x); break;
    case 1: v = x > 4294967296.0 ? 0 : sat_u32(x); words = 2; break;
    // The signed types' whole range, as the keypad takes it.
    case 2: v = sat_i32(x > 32767 ? 32767 : x < -32768 ? -32768 : x); break;
    case 3: v = sat_i32(x); words = 2; break;
    case 4: v = sat_u32(x); break;
    case 5: v = sat_u32(x); words = 2; break;
    case 6: {
      float f = (float)x;
      memcpy(&v, &f, 4);
      words = 2;
      break;
    }
  }
  write_step(slot, at + CTL_MULTI_STEP_WORD_ADDR, words, v, 0);
  multifunction_run_steps(slot);
  momentary_switch_release();
}

void multifunction_run_steps(int slot) {
  runtime_control &c = C(slot);
  int n = step_count(c), screen_step = -1;
  for (int k = 0; k < n; ++k) {
    int at = step_at(k);
    c.rec[CTL_MULTI_STEP_COUNT + 1] = (uint8_t)k;
    int type = c.rec[at], op = (int8_t)c.rec[at + 4];
    if (type == 1) {
      int a = at + CTL_MULTI_STEP_BIT_ADDR;
      switch (op) {
        case 0: write_step(slot, a, 1, 1, 0); break;
        case 1: write_step(slot, a, 1, 0, 0); break;
        case 2: {
          int nv = value_at(c, a) == 1 ? 0 : 1;
          write_step(slot, a, 1, (uint32_t)nv, 0);
          set_value(c, a, nv);
          set_drawn(c, a, 1 - nv);
          break;
        }
        case 3: write_step(slot, a, 1, 1, 1); break;
      }
    } else if (type == 2 && op == 1) {
      int dt = (int8_t)c.rec[at + 5];
      double x = ctl_double(c, at + 8);
      uint32_t v;
      if (dt == 6) {
        float f = (float)x;
        memcpy(&v, &f, 4);
      } else if (dt == 4 || dt == 5) {
        v = bcd_of(x);
      } else {
        double t = trunc(x);
        v = t < 0 ? sat_i32(t) : sat_u32(t);
      }
      int words = (dt == 0 || dt == 2 || dt == 4) ? 1 : 2;
      write_step(slot, at + CTL_MULTI_STEP_WORD_ADDR, words, v, 0);
    } else if (type == 3) {
      screen_step = at;
    }
  }
  if (screen_step >= 0) {
    momentary_switch_release();
    run_screen_step(slot, screen_step);
    return;
  }
  request_control_macro(slot);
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
  memset(text, 0, TEXT_BUFFER_SIZE);
  for (int i = 0; i < chars; ++i) {
    uint32_t w = n + (uint32_t)(i / 2);
    if (w >= INTERNAL_SIZE) break;
    text[i] = (uint8_t)(i % 2 ? mem[w] >> 8 : mem[w]);
  }
}

}  // namespace

void refresh_internal_values(int first, int end) {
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
        if (!number_slot(c, c.slot_at[i])) {
          if (!typed_value(a[CADDR_DEVICE], (int32_t)n, slot_value_type(c, c.slot_at[i]), &v)) continue;
          put_le_double(a + CADDR_VALUE, v);
          continue;
        }
        const uint16_t *mem = a[CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
        int type = i16(c, CTL_NUM_DATA_TYPE), words = dd_word_count(type);
        // n near 2^32 must not wrap past the bound
        if (n >= INTERNAL_SIZE || (uint32_t)words > INTERNAL_SIZE - n) continue;
        uint32_t raw = mem[n] | (words == 2 ? (uint32_t)mem[n + 1] << 16 : 0);
        switch (type) {
          case DD_TYPE_S16: v = (int16_t)raw; break;
          case DD_TYPE_S32: v = (int32_t)raw; break;
          case DD_TYPE_FLOAT: {
            float f;
            memcpy(&f, &raw, 4);
            v = f;
            break;
          }
          case DD_TYPE_BCD16: case DD_TYPE_BCD32: {
            v = 0;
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
