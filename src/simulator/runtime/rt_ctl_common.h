// What the control families' files share and no other module needs: the record's fields,
// the conversions of a value into written bits, the shown language, and painting in a
// control's own window. Included by the rt_controls.cpp and rt_ctl_*.cpp files only.
#pragma once
#include <math.h>
#include <string.h>

#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"


static inline uint8_t *SP() { return rt.sys.system_parameter; }
static inline controls_state &K() { return rt.controls; }
static inline runtime_control &C(int slot) { return rt.screens.control[slot]; }
static inline painter_state &P() { return rt.screens.painter; }
static inline uint8_t *V() { return rt.memory.write_value_bytes; }
static inline bool valid_slot(int slot) { return slot >= 0 && slot < CONTROL_SLOTS; }

static inline double value_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_VALUE); }
static inline double drawn_at(const runtime_control &c, int addr) { return ctl_double(c, addr + CADDR_DRAWN); }
static inline void set_value(runtime_control &c, int addr, double v) { put_le_double(c.rec + addr + CADDR_VALUE, v); }
static inline void set_drawn(runtime_control &c, int addr, double v) { put_le_double(c.rec + addr + CADDR_DRAWN, v); }
static inline void set_double(runtime_control &c, int at, double v) { put_le_double(c.rec + at, v); }
static inline int i16(const runtime_control &c, int at) { return (int16_t)ctl_u16(c, at); }

static inline void put_value(uint32_t v) { put_le32(V(), v); }

static inline void write_at(int slot, int addr, int words, uint32_t value, int mode) {
  uint8_t *a = C(slot).rec + addr;
  put_value(value);
  a[CADDR_WORDS] = (uint8_t)words;
  a[CADDR_VALUE_BYTE] = (uint8_t)value;
  memory_write_address_value(a, mode, slot);
}

// Conversions of a value from a record or a keypad into the written bits: whatever the
// value (huge, NaN), the conversion stays defined.
static inline uint32_t sat_u32(double x) { return !(x > 0) ? 0 : x >= 4294967295.0 ? 0xFFFFFFFFu : (uint32_t)x; }
static inline uint32_t sat_i32(double x) {
  if (x != x) return 0;
  if (x <= -2147483648.0) return 0x80000000u;
  if (x >= 2147483647.0) return 0x7FFFFFFFu;
  return (uint32_t)(int32_t)x;
}
static inline uint32_t low32(double x) { return isfinite(x) && fabs(x) < 9.2e18 ? (uint32_t)(int64_t)x : 0; }

static inline int languages() { return rt.sys.nTotalLan ? rt.sys.nTotalLan : 1; }
static inline int current_language() { return rt.sys.nCurLan < languages() ? rt.sys.nCurLan : 0; }
static inline int blink() { return SP()[SP_BLINK_PHASE] ? 1 : 0; }
// 64-bit: a width and height of 65535 need more than 32 bits.
static inline uint64_t frame_bytes(const runtime_control &c) {
  return (uint64_t)ctl_u16(c, CTL_WIDTH) * ctl_u16(c, CTL_HEIGHT) * 2;
}

static inline int is_popup_slot(int slot) { return SP()[SP_POPUP_OPEN] == 1 && slot >= screen_base_control_count(); }
static inline gui_handle screen_window(int slot) {
  return is_popup_slot(slot) ? rt.screens.win.popup_window : rt.screens.win.base_window;
}
static inline int popup_x() { return SP()[SP_POPUP_OPEN] == 1 ? le32s(SP() + SP_POPUP_AREA) : 0; }
static inline int popup_y() { return SP()[SP_POPUP_OPEN] == 1 ? le32s(SP() + SP_POPUP_AREA + 4) : 0; }

// A painter outside the first show draws in the control's own window, with the kit's
// drawing context given back afterwards.
struct in_control_window {
  gui_context saved;
  gui_handle old;
  int slot;
  explicit in_control_window(int s) : slot(s) {
    gui_lock();
    gui_save_context(&saved);
    gui_handle h = painter_control_window(s);
    old = gui_win_select(h ? h : screen_window(s));
  }
  ~in_control_window() {
    gui_win_select(old);
    gui_restore_context(&saved);
    gui_unlock();
  }
};
