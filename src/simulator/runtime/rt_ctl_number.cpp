// Number and text displays: the shown value and its text in every base, digit filling,
// password stars, range colouring and fonts; the entered number or text converted back and
// written.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "format/datadisplay.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_display.h"
#include "simulator/runtime/rt_state.h"


namespace {

uint8_t *SP() { return rt.sys.system_parameter; }
runtime_control &C(int slot) { return rt.screens.control[slot]; }
int i16(const runtime_control &c, int at) { return (int16_t)ctl_u16(c, at); }
double value_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_VALUE); }
double drawn_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_DRAWN); }
void set_value(runtime_control &c, int addr, double v) { put_le_double(c.rec + addr + CADDR_VALUE, v); }
void set_drawn(runtime_control &c, int addr, double v) { put_le_double(c.rec + addr + CADDR_DRAWN, v); }

bool seven_inch() { return sim_current_model()->size_code == 70; }

double pow10i(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

int clamp_decimals(int d) { return d < 0 ? 0 : d > 10 ? 10 : d; }

// Copies at most cap - 1 bytes and ends the text.
void copy_text(char *dst, size_t cap, const char *src) {
  if (!cap) return;
  size_t n = strlen(src);
  if (n >= cap) n = cap - 1;
  memmove(dst, src, n);
  dst[n] = 0;
}

uint32_t trunc32(double v) {
  if (!isfinite(v)) return 0;
  double t = trunc(v);
  if (t >= 4294967296.0 || t <= -4294967296.0) t = fmod(t, 4294967296.0);
  return t < 0 ? (uint32_t)(int64_t)t : (uint32_t)t;
}

// Leading zeros or blanks up to the display's digits, for the hexadecimal and octal texts.
void pad_digits(int slot, char *text, size_t cap) {
  const runtime_control &c = C(slot);
  int digits = i16(c, CTL_NUM_DIGITS), fill = i16(c, CTL_NUM_FILL);
  int len = (int)strlen(text);
  if ((fill != 1 && fill != 2) || len >= digits) return;
  if ((size_t)digits >= cap) digits = (int)cap - 1;
  int pad = digits - len;
  if (pad <= 0) return;
  memmove(text + pad, text, (size_t)len + 1);
  memset(text, fill == 1 ? '0' : ' ', (size_t)pad);
}

void pad_decimal(int slot, char *text, size_t cap) {
  const runtime_control &c = C(slot);
  int digits = i16(c, CTL_NUM_DIGITS), decimals = i16(c, CTL_NUM_DECIMALS), fill = i16(c, CTL_NUM_FILL);
  if (strlen(text) > 11) text[11] = 0;
  bool negative = text[0] == '-';
  int width = digits + (decimals != 0 ? 1 : 0) + (negative ? 1 : 0);
  if (width < 0) width = 0;
  if ((size_t)width >= cap) width = (int)cap - 1;
  int len = (int)strlen(text);
  if (fill == 1) {
    if (len >= width) return;
    int pad = width - len, sign = negative ? 1 : 0;
    memmove(text + sign + pad, text + sign, (size_t)(len - sign) + 1);
    memset(text + sign, '0', (size_t)pad);
  } else if (fill == 2) {
    if (!negative) {
      // leading zeros of the integer part become blanks, the units digit among them
      for (int i = 0; text[i] == '0'; ++i) text[i] = ' ';
    }
    len = (int)strlen(text);
    if (len >= width) return;
    int pad = width - len;
    memmove(text + pad, text, (size_t)len + 1);
    memset(text, ' ', (size_t)pad);
  }
}

int align_flags(int align) {
  return (align == 2 ? GUI_TA_LEFT : align == 1 ? GUI_TA_HCENTER : GUI_TA_RIGHT) | GUI_TA_VCENTER;
}

// A new value alone (no redraw asked for) changes only the digits: the button keeps its
// picture and paints again only where the old and the new text lie.
void paint_number_display(int slot, int state, int base, double shown, bool redraw) {
  runtime_control &c = C(slot);
  int frame = seven_inch() ? 0 : (state >= 3 ? 1 : state <= 1 ? 2 : 0);
  bool digits_only = !redraw && controls_set_button_picture(slot, frame);
  if (!digits_only) controls_button_picture(slot, frame);
  char text[TEXT_WORK_SIZE];
  number_display_text(slot, shown, base, text, sizeof text);
  gui_handle b = painter_control_window(slot);
  if (!b || !rt.screens.painter.is_button[slot]) return;
  gui_lock_guard g;
  bool ascii = base == DD_BASE_HEX || c.rec[CTL_NUM_PASSWORD];
  gui_button_set_font(b, number_font(i16(c, CTL_NUM_FONT_SIZE), ascii ? 2 : i16(c, CTL_NUM_FONT_TYPE)));
  if (!digits_only) gui_button_set_text(b, text);
  uint32_t colour = (uint32_t)ctl_i32(c, CTL_NUM_COLOR) & 0xFFFFFF;
  gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, colour);
  gui_button_set_text_color(b, GUI_BUTTON_PRESSED, colour);
  gui_button_set_text_align(b, align_flags(ctl_u16(c, CTL_NUM_ALIGN)));
  if (digits_only)
    gui_button_change_text(b, text);
  else
    gui_win_invalidate(b);
}

}  // namespace

// Font by the display's size code and font set (0 and 1 the digit fonts, 2 and the ASCII
// column the text fonts).
const gui_font *number_font(int code, int set) {
  if (set == 0 || set == 1) {
    switch (code) {
      case 0: return &gui_font_digits16;
      case 1: return &gui_font_digits24;
      case 2: return &gui_font_digits32;
      case 3: return &gui_font_digits40;
      case 4: return &gui_font_digits48;
      case 5: return &gui_font_digits64;
      case 6: return set == 0 ? &gui_font_digits95 : &gui_font_digits96;
      case 7: return &font_file192;
      default: return &gui_font_digits32;
    }
  }
  switch (code) {
    case 0: return &gui_font_ascii16;
    case 1: return &gui_font_ascii24;
    case 2: return &gui_font_ascii33;
    case 3: return &gui_font_ascii40;
    case 4: return &font_file48;
    case 5: return &font_file64;
    case 6: return &font_file96;
    case 7: return &font_file192;
    default: return &gui_font_ascii33;
  }
}

const gui_font *number_text_font(int code, int file_fonts) {
  if (!file_fonts) return number_font(code, 2);
  switch (code) {
    case 0: return &font_file12;
    case 1: return &font_file16;
    case 2: return &font_file24;
    case 3: return &font_file48;
    case 4: return &font_file64;
    case 5: return &font_file96;
    case 6: return &font_file192;
    default: return &font_file16;
  }
}

int number_range_state(double x, double high, double low) {
  if (x < low) return 0;
  if (x == low) return 1;
  if (x > low && x < high) return 2;
  if (x == high) return 3;
  if (x > high) return 4;
  return 1;
}

double number_divide_by_power_of_ten(int decimals, double value) {
  if (decimals < 1 || decimals > 10) return value;
  return value / pow10i(decimals);
}

int64_t number_hex_text_to_number(const char *text) {
  if (!text || !*text) return 0;
  uint64_t v = 0;
  for (const char *p = text; *p; ++p) {
    int d;
    if (*p >= '0' && *p <= '9') d = *p - '0';
    else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
    else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
    else return 0;
    v = (v << 4) | (uint64_t)d;
  }
  return (int64_t)v;
}

void number_format_fixed(int decimals, double value, char *buf, size_t cap) {
  if (!cap) return;
  // a huge value would need hundreds of digits: keep to what fits
  if (!isfinite(value) || fabs(value) > 1e18) value = isfinite(value) ? (value > 0 ? 1e18 : -1e18) : 0;
  int d = clamp_decimals(decimals);
  if (d == 0 && value == trunc(value) && fabs(value) < 9007199254740992.0 && !(value == 0 && signbit(value))) {
    // A whole number, the common case of a display, is the digits "%.0f" prints, without
    // the floating-point formatter.
    char digits[20];
    int n = 0;
    uint64_t u = (uint64_t)fabs(value);
    do {
      digits[n++] = (char)('0' + u % 10);
      u /= 10;
    } while (u);
    size_t at = 0;
    if (value < 0 && at + 1 < cap) buf[at++] = '-';
    while (n > 0 && at + 1 < cap) buf[at++] = digits[--n];
    buf[at] = 0;
    return;
  }
  snprintf(buf, cap, "%.*f", d, value);
}

void number_binary_text(uint32_t value, char *buf, size_t cap) {
  if (cap < 2) {
    if (cap) buf[0] = 0;
    return;
  }
  char tmp[33];
  int n = 0;
  do {
    tmp[n++] = (char)('0' + (value & 1));
    value >>= 1;
  } while (value && n < 32);
  size_t at = 0;
  while (n > 0 && at + 1 < cap) buf[at++] = tmp[--n];
  buf[at] = 0;
}

void number_wrap_text(const char *text, int width, char *out, size_t cap) {
  if (!cap) return;
  if (cap > WRAP_TEXT_SIZE) cap = WRAP_TEXT_SIZE;
  size_t at = 0;
  int run = 0;
  for (const uint8_t *p = (const uint8_t *)text; *p;) {
    int n = (p[0] >= 0x81 && p[0] <= 0xFE && p[1]) ? 2 : 1;
    if (*p == '\n') {
      run = 0;
      if (at + 1 >= cap) break;
      out[at++] = '\n';
      ++p;
      continue;
    }
    char ch[3] = {(char)p[0], (char)(n == 2 ? p[1] : 0), 0};
    int w = gui_get_string_width(ch);
    if (run + w >= width - 8 && run > 0) {
      if (at + 1 >= cap) break;
      out[at++] = '\n';
      run = 0;
    }
    if (at + (size_t)n >= cap) break;
    memcpy(out + at, p, (size_t)n);
    at += (size_t)n;
    run += w;
    p += n;
  }
  out[at] = 0;
}

void number_display_text(int slot, double shown, int base, char *out, size_t cap) {
  runtime_control &c = C(slot);
  char text[TEXT_WORK_SIZE];
  switch (base) {
    case DD_BASE_HEX:
      snprintf(text, sizeof text, "%x", trunc32(shown));
      pad_digits(slot, text, sizeof text);
      break;
    case DD_BASE_OCT:
      snprintf(text, sizeof text, "%o", trunc32(shown));
      pad_digits(slot, text, sizeof text);
      break;
    case DD_BASE_BIN: number_binary_text(trunc32(shown), text, sizeof text); break;
    default:
      number_format_fixed(i16(c, CTL_NUM_DECIMALS), shown, text, sizeof text);
      pad_decimal(slot, text, sizeof text);
      if (shown == 0 && rt.sys.com_config[0][COM_PROTOCOL] == 16) copy_text(text, sizeof text, "0");
      break;
  }
  if (c.rec[CTL_NUM_PASSWORD]) copy_text(text, sizeof text, "**********");
  copy_text(out, cap, text);
}

void number_paint(int slot) {
  runtime_control &c = C(slot);
  const int M = CTL_NUM_MONITOR_ADDR;
  double raw = value_at(c, M);
  bool from_addresses = ctl_u16(c, CTL_NUM_RANGE_SOURCE) == 1 && c.rec[CTL_NUM_RANGE];
  bool changed = raw != drawn_at(c, M) || c.redraw ||
                 (from_addresses && (value_at(c, CTL_NUM_HIGH_ADDR) != drawn_at(c, CTL_NUM_HIGH_ADDR) ||
                                     value_at(c, CTL_NUM_LOW_ADDR) != drawn_at(c, CTL_NUM_LOW_ADDR)));
  if (!changed) return;
  bool redraw = c.redraw != 0;
  c.redraw = 0;
  int type = i16(c, CTL_NUM_DATA_TYPE), base = dd_base(type);
  double shown = raw;
  if (c.rec[CTL_NUM_SCALE]) shown = raw * ctl_double(c, CTL_NUM_GAIN) + ctl_double(c, CTL_NUM_OFFSET);
  if (base == DD_BASE_DEC) {
    if (type != DD_TYPE_FLOAT) shown = number_divide_by_power_of_ten(i16(c, CTL_NUM_DECIMALS), shown);
  } else if (shown < 0) {
    shown = 0;
  }
  int state = 2;
  if (c.rec[CTL_NUM_RANGE]) {
    double high = ctl_double(c, CTL_NUM_HIGH_LIMIT), low = ctl_double(c, CTL_NUM_LOW_LIMIT);
    if (ctl_u16(c, CTL_NUM_RANGE_SOURCE) == 1) {
      high = value_at(c, CTL_NUM_HIGH_ADDR);
      low = value_at(c, CTL_NUM_LOW_ADDR);
      set_drawn(c, CTL_NUM_HIGH_ADDR, high);
      set_drawn(c, CTL_NUM_LOW_ADDR, low);
    }
    if (!seven_inch()) state = number_range_state(raw, high, low);
  }
  paint_number_display(slot, state, base, shown, redraw);
  set_drawn(c, M, raw);
}

void number_paint_ascii(int slot) {
  runtime_control &c = C(slot);
  if (c.rec[CTL_ASCII_INPUT] == 1 && c.rec[CTL_ASCII_INPUT_SAME] == 0) return;
  int len = i16(c, CTL_ASCII_CHARS);
  if (len >= 255) len = 256;
  if (len < 1) len = 0;
  uint8_t *current = c.text[0], *last = c.text[2];
  if (!c.redraw && memcmp(current, last, (size_t)len) == 0) return;
  c.redraw = 0;
  char work[TEXT_WORK_SIZE + 1];
  memcpy(work, current, (size_t)len);
  work[len] = 0;
  if (c.rec[CTL_ASCII_BYTE_SWAP]) {
    size_t z = strlen(work);
    if (z < 254 && (int)z + 1 < len && work[z + 1] != 0) {
      work[z] = work[z + 1];
      work[z + 1] = 0;
    }
  }
  controls_button_picture(slot, 0);
  gui_handle b = painter_control_window(slot);
  if (b && rt.screens.painter.is_button[slot]) {
    gui_lock_guard g;
    int file_fonts = i16(c, CTL_ASCII_CODE) == 1;
    const gui_font *font = number_text_font(i16(c, CTL_ASCII_FONT_SIZE), file_fonts);
    gui_button_set_font(b, font);
    gui_set_font(font);
    if (ctl_u16(c, CTL_ASCII_AUTO_WRAP)) {
      char wrapped[WRAP_TEXT_SIZE];
      number_wrap_text(work, ctl_u16(c, CTL_WIDTH), wrapped, sizeof wrapped);
      gui_button_set_text(b, wrapped);
    } else {
      gui_button_set_text(b, work);
    }
    uint32_t colour = (uint32_t)ctl_i32(c, CTL_ASCII_COLOR) & 0xFFFFFF;
    gui_button_set_text_color(b, GUI_BUTTON_UNPRESSED, colour);
    gui_button_set_text_color(b, GUI_BUTTON_PRESSED, colour);
    gui_button_set_text_align(b, align_flags(ctl_u16(c, CTL_ASCII_ALIGN)));
    gui_win_invalidate(b);
  }
  memcpy(last, current, TEXT_BUFFER_SIZE);
}

void number_input_open(int slot) {
  runtime_control &c = C(slot);
  if (!c.rec[CTL_NUM_INPUT]) {
    controls_request_macro(slot);
    return;
  }
  int decimals = clamp_decimals(i16(c, CTL_NUM_DECIMALS)), type = i16(c, CTL_NUM_DATA_TYPE);
  double lo = ctl_double(c, CTL_NUM_INPUT_MIN), hi = ctl_double(c, CTL_NUM_INPUT_MAX);
  if (ctl_u16(c, CTL_NUM_INPUT_SOURCE) == 1) {
    lo = value_at(c, CTL_NUM_INPUT_MIN_ADDR);
    hi = value_at(c, CTL_NUM_INPUT_MAX_ADDR);
  }
  double p = pow10i(decimals);
  lo = trunc(lo * p) / p;
  hi = trunc(hi * p) / p;
  if (c.rec[CTL_NUM_SCALE]) {
    lo = ctl_double(c, CTL_NUM_OFFSET) + ctl_double(c, CTL_NUM_GAIN) * lo;
    hi = ctl_double(c, CTL_NUM_OFFSET) + ctl_double(c, CTL_NUM_GAIN) * hi;
  }
  if (type != DD_TYPE_FLOAT && decimals == 0) {
    lo = ceil(lo);
    hi = ceil(hi);
  }
  rt.controls.keypad.target = (uint16_t)slot;
  rt.controls.keypad.value = 0;
  rt.controls.keypad.decimals = decimals;
  keyentry_limits_number(1, lo, hi, decimals, type, slot);
  keyentry_select_kind();  // which keypad, and its window code
  startup_open_keypad();
}

void number_input_write(int slot) {
  if (slot < 0 || slot >= CONTROL_SLOTS || C(slot).kind != KIND_NUMBER) return;
  runtime_control &c = C(slot);
  int type = i16(c, CTL_NUM_DATA_TYPE), decimals = clamp_decimals(i16(c, CTL_NUM_DECIMALS));
  double v = rt.controls.keypad.value;
  if (v > 0) v += 1e-9;
  else if (v < 0) v -= 1e-9;
  if (type != DD_TYPE_FLOAT) v *= pow10i(decimals);
  double before_bcd = v;
  bool bcd = type == DD_TYPE_BCD16 || type == DD_TYPE_BCD32;
  if (bcd) {
    char digits[32];
    double t = trunc(fabs(v));
    snprintf(digits, sizeof digits, "%.0f", t > 99999999 ? 99999999 : t);
    v = (double)number_hex_text_to_number(digits);
  }
  double u = v;
  bool scale = c.rec[CTL_NUM_SCALE] != 0;
  double gain = ctl_double(c, CTL_NUM_GAIN), offset = ctl_double(c, CTL_NUM_OFFSET);
  if (scale && gain != 0) u = (v - offset) / gain;
  double n = trunc(u);
  if (scale && v < 0 && v >= offset && n != u) n += 1;
  uint32_t bits = 0;
  int words = dd_word_count(type);
  switch (type) {
    // The keypad takes the whole range of the signed types: -32768 and -2^31 are written
    // as typed. BCD 32 codes reach 0x99999999, past the signed range.
    case DD_TYPE_S16: bits = (uint32_t)(int32_t)(n < -32768 ? -32768 : n > 32767 ? 32767 : n); break;
    case DD_TYPE_BCD16: bits = (uint32_t)(n < 0 ? 0 : n > 0x9999 ? 0x9999 : n); break;
    case DD_TYPE_S32:
      bits = n < -2147483648.0 ? 0x80000000u : n > 2147483647.0 ? 0x7FFFFFFFu : (uint32_t)(int64_t)n;
      break;
    case DD_TYPE_BCD32: bits = n < 0 ? 0 : n > 2576980377.0 ? 0x99999999u : (uint32_t)n; break;
    case DD_TYPE_U32: case DD_TYPE_OCT32: case DD_TYPE_HEX32:
      bits = n < 0 ? 0 : n > 4294967295.0 ? 0xFFFFFFFFu : (uint32_t)n;
      break;
    case DD_TYPE_FLOAT: {
      float f = (float)u;
      memcpy(&bits, &f, 4);
      break;
    }
    default: bits = (uint32_t)(n < 0 ? 0 : n > 65535 ? 65535 : n); break;
  }
  if (c.rec[CTL_NUM_INPUT_SAME]) {
    set_value(c, CTL_NUM_MONITOR_ADDR, bcd ? before_bcd : u);
    c.redraw = 1;
  }
  put_le32(rt.memory.write_value_bytes, bits);
  const uint8_t *monitor = c.rec + CTL_NUM_MONITOR_ADDR;
  if (words == 2 && (monitor[CADDR_CONNECTION] == 1 || monitor[CADDR_CONNECTION] == 2)) {
    const uint8_t *com = rt.sys.com_config[monitor[CADDR_CONNECTION] - 1];
    if (com[COM_PROTOCOL] == 2 || (com[COM_PROTOCOL] == 1 && com[COM_SUB_TYPE] == 4)) {
      uint8_t *b = rt.memory.write_value_bytes;
      uint8_t t0 = b[0], t1 = b[1];
      b[0] = b[2];
      b[1] = b[3];
      b[2] = t0;
      b[3] = t1;
    }
  }
  uint8_t *w = c.rec + CTL_NUM_WRITE_ADDR;
  w[CADDR_WORDS] = (uint8_t)words;
  w[CADDR_VALUE_BYTE] = (uint8_t)bits;
  memory_write_address_value(w, 0, slot);
  controls_write_unlock_notice(slot);
  controls_request_macro(slot);
}

void number_ascii_input_open(int slot) {
  runtime_control &c = C(slot);
  if (!c.rec[CTL_ASCII_INPUT]) {
    controls_request_macro(slot);
    return;
  }
  rt.controls.keypad.target = (uint16_t)slot;
  rt.controls.keypad.max = i16(c, CTL_ASCII_CHARS);
  rt.controls.keypad.min = 0;
  rt.controls.keypad.value = 0;
  SP()[SP_WINDOW_REQUEST_CODE] = 5;
  memset(rt.screens.window_request, 0, WINDOW_REQUEST_SIZE);
  rt.screens.window_request[WR_KEYPAD_TEXT] = 1;
  startup_open_keypad();
}

void number_ascii_input_write(int slot, const uint8_t *text, int len) {
  if (slot < 0 || slot >= CONTROL_SLOTS || C(slot).kind != KIND_ASCII) return;
  runtime_control &c = C(slot);
  if (len < 0) len = 0;
  if (len > TEXT_BUFFER_SIZE) len = TEXT_BUFFER_SIZE;
  uint8_t bytes[TEXT_BUFFER_SIZE] = {0};
  memcpy(bytes, text, (size_t)len);
  memcpy(c.text[1], bytes, TEXT_BUFFER_SIZE);
  int even = (len + 1) & ~1;
  if (even > TEXT_BUFFER_SIZE) even = TEXT_BUFFER_SIZE;
  if (c.rec[CTL_ASCII_INPUT_SAME]) {
    memcpy(c.text[0], bytes, TEXT_BUFFER_SIZE);
    c.redraw = 1;
  }
  uint8_t *w = c.rec + CTL_ASCII_WRITE_ADDR;
  int port = w[CADDR_CONNECTION];
  if (port == 1 || port == 2) {
    bool low_first = codec_low_byte_first(rt.sys.com_config[port - 1][COM_PROTOCOL]) || w[CADDR_DEVICE] == 'o';
    bool swap = low_first ? c.rec[CTL_ASCII_BYTE_SWAP] != 0 : c.rec[CTL_ASCII_BYTE_SWAP] == 0;
    if (swap)
      for (int i = 0; i + 1 < even; i += 2) {
        uint8_t t = bytes[i];
        bytes[i] = bytes[i + 1];
        bytes[i + 1] = t;
      }
    uint32_t &count = rt.memory.com_queue_count[port - 1];
    if (count < COM_QUEUE_MAX) {
      com_write_entry &e = rt.memory.com_queue[port - 1][count++];
      memset(&e, 0, sizeof e);
      e.device = w[CADDR_DEVICE];
      e.station = w[CADDR_STATION];
      e.address = le32(w + CADDR_NUMBER);
      e.words = (uint16_t)((even + 1) / 2);
      // a queue entry carries at most its data bytes
      memcpy(e.data, bytes, (size_t)(even < (int)sizeof e.data ? even : (int)sizeof e.data));
    }
  } else if (port == 0 && (w[CADDR_DEVICE] == 'W' || w[CADDR_DEVICE] == 'Z')) {
    uint16_t *mem = w[CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
    uint32_t n = le32(w + CADDR_NUMBER);
    for (int i = 0; i < even / 2; ++i)
      if (n < INTERNAL_SIZE && (uint32_t)i < INTERNAL_SIZE - n) mem[n + i] = (uint16_t)(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  controls_write_unlock_notice(slot);
  controls_request_macro(slot);
}
