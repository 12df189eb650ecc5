// Embedded GUI kit layer of the panel runtime: drawing into the display driver in its draw
// modes and bitmap depths, fonts with custom character routines and a pluggable two-byte
// text encoding, windows with callbacks and messages, pointer input, and a recursive lock
// owned by a kernel task. Colours are given as 0xBBGGRR and kept as RGB565 indexes.
// The kit's parts each have their header, all of them included here: gui_types.h (the types
// and the display driver), gui_draw.h, gui_text.h, gui_windows.h and gui_widgets.h; this one
// holds the kit's life cycle, its lock and the saved drawing contexts (gui.cpp).
#pragma once
#include "simulator/kit/gui_types.h"
#include "simulator/kit/gui_draw.h"
#include "simulator/kit/gui_text.h"
#include "simulator/kit/gui_widgets.h"
#include "simulator/kit/gui_windows.h"

void gui_set_driver(const gui_driver *driver);
const gui_driver *gui_get_driver(void);

// Life cycle.
void gui_reset(void);  // all kit state back to program start
void gui_widgets_reset(void);
void gui_init(void);
void gui_set_time_base(uint32_t ms);
void gui_set_decimal_point(char c);

// Lock: recursive, owned by the running kernel task.
void gui_lock(void);
void gui_unlock(void);
int gui_lock_owner(void);
int gui_lock_nesting(void);
// The lock for one scope.
struct gui_lock_guard {
  gui_lock_guard() { gui_lock(); }
  ~gui_lock_guard() { gui_unlock(); }
  gui_lock_guard(const gui_lock_guard &) = delete;
  gui_lock_guard &operator=(const gui_lock_guard &) = delete;
};

// Saved drawing contexts.
void gui_save_context(gui_context *saved);
void gui_restore_context(const gui_context *saved);
