// What the files of the GUI kit share and nothing outside the kit uses: its state (the
// driver, the window table, the lock, the windows above the selection, the pointer queue)
// and the inner operations one file gives the others.
#pragma once
#include <pthread.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/kit/gui.h"

namespace gui_kit {

const int kHostOwner = 1000;  // the thread that runs before the kernel starts
const int kNoOwner = -1;
const int kPointerQueue = 16;

struct gui_window {
  int used;
  gui_rect rect;  // screen coordinates
  gui_handle parent;
  int flags;
  gui_callback cb;
  int visible;
  int enabled;
  int invalid;
  gui_rect dirty;  // screen coordinates: what the next paint must cover
  unsigned z;
  int id;
};

struct kit_state {
  const gui_driver *driver;
  gui_window win[GUI_MAX_WINDOWS + 1];
  unsigned z_counter;
  int create_flags;
  int desktop_flags;
  gui_handle capture;
  uint32_t time_base;
  char decimal_point;
  const gui_encoding *encoding;
  // lock
  os_event *lock_sem;
  const char *lock_name;
  int lock_owner;
  int lock_nest;
  int lock_waiters;
  int lock_borrowed;
  gui_context borrow_ctx;    // the drawing state of a task that draws on a borrowed lock
  gui_context owner_ctx;     // the owner's, kept while it is lent
  int borrow_ctx_valid;
  uint16_t desktop_index;    // the desktop's colour, when it paints
  int desktop_paints;
  gui_handle deleting;
  // Windows above the selected one's top-level window, which its drawing leaves alone;
  // worked out again for another top-level window or when the window table changed.
  unsigned layout_serial;
  unsigned occluders_serial;
  gui_handle occluders_for;
  int occluder_count;
  gui_rect occluders[GUI_MAX_WINDOWS];
  // pointer, written by the shell thread
  gui_pointer_state last;
  gui_pointer_state queue[kPointerQueue];
  int q_head, q_count;
};

extern kit_state S;

inline int imax(int a, int b) { return a > b ? a : b; }
inline int imin(int a, int b) { return a < b ? a : b; }

// Drawing on the screen (gui_draw.cpp).
gui_rect screen_rect();
void fill_visible(const gui_rect &r);
bool clip_to(gui_rect *r);
void bitmap_screen(int x, int y, int w, int h, int bpp, int bpl, const uint8_t *data, const uint16_t *colors,
                   int xmag, int ymag);

// The window table (gui_windows.cpp).
bool shown(gui_handle h);
gui_rect intersect(gui_rect a, const gui_rect &b);
bool overlaps(const gui_rect &a, const gui_rect &b);
bool empty(const gui_rect &r);
gui_rect visible_rect(gui_handle h);
void select_window(gui_handle h);

}  // namespace gui_kit
