// Windows of the GUI kit (gui_windows.cpp): pointer input, the window table with its
// callbacks and messages, invalidation and the paints of gui_exec.
#pragma once
#include "simulator/kit/gui_types.h"

// Window creation flags.
enum {
  GUI_WF_SHOW = 2,
  GUI_WF_MEMDEV = 4,
  GUI_WF_STAYONTOP = 8
};

// Window messages.
enum {
  GUI_MSG_CREATE = 1,
  GUI_MSG_PAINT = 2,
  GUI_MSG_TOUCH = 3,
  GUI_MSG_DELETE = 4,
  GUI_MSG_NOTIFY_PARENT = 5
};

enum { GUI_MAX_WINDOWS = 128, GUI_HANDLE_NONE = 0 };

// Pointer input. The shell calls the store from its own thread.
void gui_store_pointer(const gui_pointer_state *state);
void gui_get_pointer(gui_pointer_state *state);
// The finger moved while it is down: readers of the current state see the new position, the
// windows do not (a window keeps the press it got until the release).
void gui_move_pointer(int32_t x, int32_t y);

// Windows. A child draws and is touched only inside its parents. Hiding, moving or deleting
// a window paints again what it uncovered.
gui_handle gui_win_create(int x, int y, int w, int h, gui_handle parent, int flags, gui_callback cb);
void gui_win_delete(gui_handle win);
gui_handle gui_win_select(gui_handle win);
gui_handle gui_win_get_desktop(void);
void gui_win_show(gui_handle win);
void gui_win_hide(gui_handle win);
void gui_win_invalidate(gui_handle win);
void gui_win_invalidate_rect(gui_handle win, const gui_rect *r);  // r in the window's coordinates
void gui_win_enable(gui_handle win);
void gui_win_disable(gui_handle win);
int gui_win_is_valid(gui_handle win);
void gui_win_set_callback(gui_handle win, gui_callback cb);
void gui_win_get_client_rect(gui_handle win, gui_rect *r);
void gui_win_set_create_flags(int flags);
void gui_win_set_desktop_flags(int flags);
// From now on the desktop paints what windows leave uncovered in this colour.
void gui_win_set_desktop_color(uint32_t bgr);
void gui_win_send_message(gui_handle win, gui_message *msg);
gui_handle gui_win_get_parent(gui_handle win);
void gui_win_set_id(gui_handle win, int id);
int gui_win_get_id(gui_handle win);
gui_handle gui_win_get_dialog_item(gui_handle parent, int id);  // a child (at any depth) by id
void gui_win_get_rect(gui_handle win, gui_rect *r);              // screen coordinates
int gui_win_is_visible(gui_handle win);
int gui_win_is_enabled(gui_handle win);
void gui_win_move_to(gui_handle win, int x, int y);  // relative to the parent
// Executes pending window-manager work (touches, paints); returns 1 when it did some.
int gui_exec(void);
