// Screen change and window stack: the base screen, at most one popup window over it, the
// requests that change them, their kit windows and the per-screen cache of shown values.
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// Moves the runtime between base screens and the popup over them, keeping its state in the SP()
// bytes, WIN() and rt.screens. A stored request names a target screen; window_serve_screen_request
// or its alarm counterpart carries it out through window_change_screen, window_open_popup or
// window_close_popup. Those three run reset_screen_state, whose screen_busy holds later requests
// back. Base controls take the first slots and popup controls follow, so displayed values are
// saved before the current screen is replaced. The two window callbacks paint backgrounds and pass
// touches on to the controls.
uint8_t *SP() { return rt.sys.system_parameter; }
window_state &WIN() { return rt.screens.win; }
int screen_count() { return SP()[SP_SCREEN_COUNT]; }

// With the scheduler locked this returns at once, so callers cannot count on the delay having
// happened.
void sleep_ticks(uint32_t n) {
  if (!os_sched_locked()) os_time_dly(n);
}

// Four little-endian 32-bit values, read back signed by inside_popup. A width or height of 0
// stands for no popup area.
void set_popup_area(int32_t x, int32_t y, int32_t w, int32_t h) {
  put_le32(SP() + SP_POPUP_AREA, (uint32_t)x);
  put_le32(SP() + SP_POPUP_AREA + 4, (uint32_t)y);
  put_le32(SP() + SP_POPUP_AREA + 8, (uint32_t)w);
  put_le32(SP() + SP_POPUP_AREA + 12, (uint32_t)h);
}

// What every change of screen or window resets.
void reset_screen_state() {
  rt.tasks.keypad_pending = 0;
  SP()[SP_WINDOW_REQUEST_CODE] = 0;
  SP()[SP_BLINK_PHASE] = 0;
  SP()[SP_PLC_SCREEN_COUNTER] = 0;
  // Also drops a request that was stored while the change was running.
  SP()[SP_SCREEN_REQUEST_KIND] = 0;
  SP()[SP_SCREEN_RESET] = 0;
  WIN().report_screen_pending = 1;
  // Both serve functions leave their requests waiting while this is set.
  WIN().screen_busy = 1;
}

// The value a control keeps across screen changes, or null.
uint8_t *cached_address(int slot) {
  runtime_control &c = rt.screens.control[slot];
  switch (c.kind) {
    case KIND_NUMBER: return c.rec + 260;
    case KIND_SWITCH: {
      int fn = ctl_u16(c, CTL_SWITCH_FUNCTION);
      // Tested first, so a multi-state switch uses its own address even when the field at 288 is
      // 1.
      if (fn == CTL_SWITCH_FN_MULTI_STATE) return c.rec + CTL_SWITCH_STATE_MONITOR_ADDR;
      if (fn == CTL_SWITCH_FN_BIT || fn == CTL_SWITCH_FN_LAMP || ctl_i32(c, 288) == 1) return c.rec + CTL_SWITCH_MONITOR_ADDR;
      return nullptr;
    }
    case KIND_MESSAGE: return c.rec + 192;
    default: return nullptr;
  }
}

// Gives a half-open range: with 5 base and 3 popup controls, mode 0 yields 0 to 5 and any other
// mode 5 to 8. Only the end is clamped; if it falls below the start, the callers' loops do not
// run.
void slots_of(int mode, int *first, int *end) {
  int n = screen_base_control_count();
  *first = mode == 0 ? 0 : n;
  *end = mode == 0 ? n : n + screen_popup_control_count();
  if (*end > CONTROL_SLOTS) *end = CONTROL_SLOTS;
}

void base_window_callback(gui_message *m);
void popup_window_callback(gui_message *m);

}  // namespace

// The first match wins when a number occurs twice. The -1 for no match is rejected by the range
// check in window_serve_screen_request.
int window_find_screen_by_number(int number) {
  for (int s = 0; s < screen_count(); ++s)
    if (screen_sheet_record(s)[SHEET_NUMBER] == number) return s;
  return -1;
}

void window_save_displayed_values(int screen, int mode) {
  if (screen < 0 || screen >= DISPLAY_CACHE_ENTRIES) return;
  int first, end;
  slots_of(mode, &first, &end);
  int at = 0;
  // Entries are packed from the highest slot down, skipping controls that keep no value, so the
  // slot number has to be stored beside each value.
  for (int s = end - 1; s >= first && at < CONTROL_SLOTS; --s) {
    uint8_t *a = cached_address(s);
    if (!a) continue;
    rt.screens.cache_slots[screen][at] = (uint8_t)s;
    // Kept in single precision: 16777217 comes back as 16777216.
    rt.screens.cache_values[screen][at] = (float)le_double(a + CADDR_VALUE);
    ++at;
  }
  // The count never shrinks here. After a save of 5 entries, one of 3 rewrites the first 3 and
  // leaves the other 2; the restore stops at the first match, so a newer entry wins over an older
  // one for the same slot.
  if (at > rt.screens.cache_used[screen]) rt.screens.cache_used[screen] = (uint8_t)at;
}

void window_restore_displayed_values(int mode, int screen) {
  if (screen < 0 || screen >= DISPLAY_CACHE_ENTRIES) return;
  int first, end;
  slots_of(mode, &first, &end);
  int used = rt.screens.cache_used[screen];
  for (int s = end - 1; s >= first; --s) {
    uint8_t *a = cached_address(s);
    if (!a) continue;
    for (int j = 0; j < used; ++j)
      if (rt.screens.cache_slots[screen][j] == s) {
        put_le_double(a + CADDR_VALUE, rt.screens.cache_values[screen][j]);
        break;
      }
  }
}

void window_change_screen(int screen) {
  if (SP()[SP_POPUP_OPEN]) {
    // The close may itself call window_change_screen for the current sheet. That inner call finds
    // SP_POPUP_OPEN at 0 and does not come back here.
    window_close_popup();
    sleep_ticks(OS_MS(1000));
  }
  // Has to run while SP_CURRENT_SHEET still names the outgoing screen, because that is the cache
  // key.
  window_save_displayed_values(SP()[SP_CURRENT_SHEET], 0);
  message_window_close();
  startup_stop_screen_tasks();
  // The communication error request is the one entry that survives the wipe.
  uint8_t comm = rt.screens.window_request[WR_COMM_ERROR];
  memset(rt.screens.window_request, 0, WINDOW_REQUEST_SIZE);
  rt.screens.window_request[WR_COMM_ERROR] = comm;
  painter_delete_control_windows();
  SP()[SP_CURRENT_SHEET] = (uint8_t)screen;
  SP()[SP_CONTROL_COUNT] = rt.screens.control_count[screen];
  set_popup_area(0, 0, 0, 0);
  SP()[SP_POPUP_OPEN] = 0;
  screen_load(screen, 0);
  startup_restart_screen_tasks();
  reset_screen_state();
  // Comes after screen_load, since it writes into the records of the controls now in the slots.
  window_restore_displayed_values(0, screen);
}

void window_open_popup(int screen) {
  if (SP()[SP_POPUP_OPEN]) {
    window_close_popup();
    // Locked so that no other task runs between marking the base controls and painting them.
    os_sched_lock();
    for (int s = 0; s < screen_base_control_count() && s < CONTROL_SLOTS; ++s) rt.screens.control[s].redraw = 1;
    painter_paint_base_screen();
    os_sched_unlock();
  }
  // The task is gone while the popup's area, counts and controls change; it is created again after
  // screen_load.
  os_task_del((uint8_t)startup_task_priority(8));
  const uint8_t *r = screen_sheet_record(screen);
  int w = le16(r + SHEET_WIDTH), h = le16(r + SHEET_HEIGHT), x = le16(r + SHEET_X), y = le16(r + SHEET_Y);
  if (r[SHEET_POSITION_MODE] == 1) {
    int pw = 0, ph = 0;
    display_panel_size(&pw, &ph);
    // A 300 wide popup on a 480 wide panel gets x = 90. One 500 wide gets -10, which the signed
    // read of the area preserves.
    x = (pw - w) / 2;
    y = (ph - h) / 2;
  }
  set_popup_area(x, y, w, h);
  SP()[SP_POPUP_OPEN] = 1;
  SP()[SP_POPUP_SCREEN] = (uint8_t)screen;
  int live = screen_base_control_count() + rt.screens.control_count[screen];
  // Clamped before the cast, as the count is stored in one byte.
  SP()[SP_CONTROL_COUNT] = (uint8_t)(live > CONTROL_SLOTS ? CONTROL_SLOTS : live);
  rt.screens.window_request[WR_BASE_PAINT] = 0;
  screen_load(screen, 1);
  startup_create_task(8);
  reset_screen_state();
}

void window_close_popup(void) {
  file_debug_printf("CloseGuiWindow \r\n");
  window_save_displayed_values(SP()[SP_POPUP_SCREEN], 1);
  painter_delete_popup_windows();
  {
    gui_lock_guard g;
    // Deleted in every case, also before their control windows were built.
    if (!WIN().popup_deleted) {
      gui_handle frame = WIN().popup_frame, popup = WIN().popup_window;
      // The handles are cleared before the delete, so a GUI_MSG_DELETE arriving from it no longer
      // matches in popup_window_callback and the teardown there does not run as well.
      WIN().popup_frame = WIN().popup_window = 0;
      if (frame && gui_win_is_valid(frame)) gui_win_delete(frame);
      else if (popup && gui_win_is_valid(popup)) gui_win_delete(popup);
    }
    WIN().popup_frame = WIN().popup_window = 0;
  }
  for (int s = 0; s < screen_base_control_count() && s < CONTROL_SLOTS; ++s) rt.screens.control[s].redraw = 1;
  rt.screens.window_request[WR_BASE_PREPARE] = 1;
  window_refresh_base();
  // Must be 0 before the window_change_screen call below, which would otherwise call this function
  // again.
  SP()[SP_POPUP_OPEN] = 0;
  rt.screens.window_request[WR_POPUP_PREPARE] = 0;
  rt.screens.window_request[WR_POPUP_PAINT] = 0;
  rt.screens.window_request[WR_BASE_PREPARE] = 1;
  SP()[SP_CONTROL_COUNT] = (uint8_t)screen_base_control_count();
  set_popup_area(0, 0, 0, 0);
  WIN().popup_deleted = 0;
  polling_load_screen_addresses(SP()[SP_CURRENT_SHEET]);
  reset_screen_state();
  // Reloads the base screen, unless an alarm request is waiting to bring its own screen or a
  // keypad is open.
  if (!WIN().alarm_request[0] && !WIN().alarm_request[1] && rt.tasks.keypad_open != 1) window_change_screen(SP()[SP_CURRENT_SHEET]);
}

void window_serve_screen_request(void) {
  uint8_t kind = SP()[SP_SCREEN_REQUEST_KIND];
  int arg = SP()[SP_SCREEN_REQUEST_SCREEN];
  if (kind < 1 || kind > 3) return;
  // The request stays stored and is tried again on a later call.
  if (WIN().screen_busy) return;
  // Kind 1 carries a screen number to look up; kinds 2 and 3 carry the index itself.
  int target = kind == 1 ? window_find_screen_by_number(arg) : arg;
  if (kind == 3) rt.tasks.popup_reopen = 0;
  if (target >= 0 && target < screen_count()) {
    bool popup = screen_sheet_type(target) == SHEET_POPUP;
    if (!popup && target == SP()[SP_CURRENT_SHEET]) {
      if (SP()[SP_POPUP_OPEN]) window_close_popup();
    } else if (popup && SP()[SP_POPUP_OPEN] && SP()[SP_POPUP_SCREEN] == target) {
    } else {
      SP()[SP_PRE_SHEET] = SP()[SP_CURRENT_SHEET];
      if (!popup) {
        window_change_screen(target);
        window_refresh_base();
      } else {
        window_open_popup(target);
      }
      screen_report_panel_status(0);
    }
  }
  // Reached for an out-of-range target too, so a bad request is dropped and not retried.
  SP()[SP_SCREEN_REQUEST_KIND] = 0;
}

// Handles at most one request per call, with entry 0 going first. If a popup is open, this call
// only closes it and keeps the request; a later call, once screen_busy is clear, changes the
// screen.
void window_serve_alarm_screen_requests(void) {
  for (int k = 0; k < 2; ++k) {
    if (!WIN().alarm_request[k]) continue;
    int target = WIN().alarm_request_screen[k];
    if (target >= 0 && target < screen_count()) {
      if (SP()[SP_POPUP_OPEN]) {
        window_close_popup();
        if (k == 0) sleep_ticks(OS_MS(1000));
        WIN().screen_busy = 1;
        return;
      }
      if (WIN().screen_busy) return;
      SP()[SP_PRE_SHEET] = SP()[SP_CURRENT_SHEET];
      // Only entry 0 can open a popup; entry 1 loads its target as the base screen whatever its
      // type.
      if (k == 0 && screen_sheet_type(target) == SHEET_POPUP) {
        window_open_popup(target);
      } else {
        window_change_screen(target);
        window_refresh_base();
      }
    }
    WIN().alarm_request[k] = 0;
    return;
  }
}

void window_create_base(void) {
  gui_lock_guard g;
  // Repeated calls reuse a window that is still valid and just have it painted again.
  if (!WIN().base_window || !gui_win_is_valid(WIN().base_window)) {
    int W = rt.display.W;
    WIN().base_window = gui_win_create(0, 0, W, W, 0, GUI_WF_SHOW | GUI_WF_MEMDEV, base_window_callback);
    rt.tasks.base_window = WIN().base_window;
  }
  gui_win_select(WIN().base_window);
  gui_win_invalidate(WIN().base_window);
  WIN().paint_pending = 1;
  WIN().window_created = 1;
}

void window_create_popup(int x, int y, const char *title, int w, int h, int title_bar) {
  gui_lock_guard g;
  int flags = GUI_WF_SHOW | GUI_WF_MEMDEV | GUI_WF_STAYONTOP;
  // With this protocol value the popup is a bare child of the base window, and title and title_bar
  // have no effect.
  if (rt.sys.com_config[0][COM_PROTOCOL] == 16) {
    WIN().popup_frame = 0;
    WIN().popup_window = gui_win_create(x, y, w, h, WIN().base_window, flags, popup_window_callback);
  } else {
    bool big = sim_current_model()->size_code == 70;
    int t = title_bar ? (big ? 28 : 18) : 0;
    // The title bar is added to the frame's height so the client area keeps h: 200 becomes 228
    // with the 28 bar, 218 with the 18 one.
    WIN().popup_frame = gui_frame_create(x, y, w, h + t, 0, flags, title_bar ? title : "", nullptr, t, title_bar ? 1 : 0);
    gui_handle client = gui_frame_get_client(WIN().popup_frame);
    WIN().popup_window = gui_win_create(0, 0, w, h, client, flags, popup_window_callback);
  }
  gui_win_select(WIN().popup_window);
  gui_win_invalidate(WIN().popup_window);
  WIN().paint_pending = 1;
  WIN().window_created = 1;
  WIN().popup_deleted = 0;
}

void window_refresh_base(void) {
  gui_lock_guard g;
  if (!WIN().base_window) return;
  gui_win_select(WIN().base_window);
  gui_win_invalidate(WIN().base_window);
  gui_win_set_callback(WIN().base_window, base_window_callback);
  WIN().screen_busy = 1;
  WIN().paint_pending = 1;
}

// Clears the window handles without deleting the windows behind them.
void window_screen_state_reset(void) { memset(&rt.screens.win, 0, sizeof rt.screens.win); }

namespace {

// The kit's clip of a paint lies wholly inside the open popup window's area.
bool inside_popup(const gui_rect &r) {
  const int32_t x = le32s(SP() + SP_POPUP_AREA), y = le32s(SP() + SP_POPUP_AREA + 4),
                w = le32s(SP() + SP_POPUP_AREA + 8), h = le32s(SP() + SP_POPUP_AREA + 12);
  // x1 and y1 are inclusive: an area at x = 90 with w = 300 accepts x1 up to 389.
  return w > 0 && h > 0 && r.x0 >= x && r.y0 >= y && r.x1 < x + w && r.y1 < y + h;
}

void base_window_callback(gui_message *m) {
  switch (m->id) {
    case GUI_MSG_PAINT:
      if (!SP()[SP_POPUP_OPEN] || WIN().popup_deleted) {
        if (rt.tasks.project_flag || load_project_present()) screen_draw_background(SP()[SP_CURRENT_SHEET]);
        WIN().paint_pending = 0;
      } else if (!inside_popup(gui_ctx.clip)) {
        // Beside the popup on show the screen shows itself: where a popup that gave way to
        // this one lay, say.
        if (rt.tasks.project_flag || load_project_present()) screen_draw_background(SP()[SP_CURRENT_SHEET]);
      }
      break;
    case GUI_MSG_NOTIFY_PARENT: {
      // Child ids start at 2048 here, so id 2053 is slot 5; the popup's callback subtracts 2148.
      int code = m->notification, slot = gui_win_get_id(m->src) - 2048;
      if (code == GUI_NOTIFY_CHILD_DELETED) {
        rt.screens.painter.overlap_refresh = 1;
      } else if (code == GUI_NOTIFY_CLICKED || code == GUI_NOTIFY_SEL_CHANGED) {
        WIN().press_state = code == GUI_NOTIFY_CLICKED ? 2 : 1;
        if (rt.tasks.keypad_open != 1 && !SP()[SP_POPUP_OPEN] && rt.screens.window_request[WR_BASE_PAINT])
          controls_touch_pressed(slot);
      } else if (code == GUI_NOTIFY_RELEASED || code == GUI_NOTIFY_MOVED_OUT) {
        // Sliding off a control counts as letting it go.
        if (rt.tasks.keypad_open != 1 && !SP()[SP_POPUP_OPEN] && rt.screens.window_request[WR_BASE_PAINT])
          controls_touch_released(slot);
      }
      break;
    }
  }
}

void popup_window_callback(gui_message *m) {
  switch (m->id) {
    case GUI_MSG_PAINT:
      screen_draw_background(SP()[SP_POPUP_SCREEN]);
      WIN().paint_pending = 0;
      break;
    case GUI_MSG_NOTIFY_PARENT: {
      int code = m->notification, slot = gui_win_get_id(m->src) - 2148;
      if (code == GUI_NOTIFY_CHILD_DELETED) {
        rt.screens.painter.overlap_refresh = 1;
      } else if (code == GUI_NOTIFY_CLICKED || code == GUI_NOTIFY_SEL_CHANGED) {
        WIN().press_state = code == GUI_NOTIFY_CLICKED ? 2 : 1;
        if (rt.tasks.keypad_open != 1) controls_touch_pressed(slot);
      } else if (code == GUI_NOTIFY_RELEASED) {
        if (rt.tasks.keypad_open != 1) controls_touch_released(slot);
      }
      break;
    }
    case GUI_MSG_DELETE:
      // The frame's close button: the window went away under the runtime.
      if (WIN().popup_window != m->win) break;
      // While this is set the base callback paints as if no popup were open, although
      // SP_POPUP_OPEN is cleared only further down.
      WIN().popup_deleted = 1;
      WIN().popup_window = WIN().popup_frame = 0;
      window_refresh_base();
      message_window_close();
      SP()[SP_POPUP_OPEN] = 0;
      rt.screens.window_request[WR_POPUP_PREPARE] = rt.screens.window_request[WR_POPUP_PAINT] = 0;
      rt.screens.window_request[WR_BASE_PREPARE] = 1;
      SP()[SP_CONTROL_COUNT] = (uint8_t)screen_base_control_count();
      set_popup_area(0, 0, 0, 0);
      polling_load_screen_addresses(SP()[SP_CURRENT_SHEET]);
      reset_screen_state();
      painter_delete_popup_windows();
      WIN().popup_deleted = 0;
      break;
  }
}

}  // namespace

// A keypad or setup window closes an open popup window first.

void window_prepare_base(void) {
  rt.screens.screen_rebuilding = 1;
  window_refresh_base();
}

// A newer request overwrites one not yet served. The screen is kept in one byte, so it must lie in
// 0 to 255; 256 would be stored as 0.
void window_screen_change_request(int kind, int screen) {
  rt.sys.system_parameter[SP_SCREEN_REQUEST_KIND] = (uint8_t)kind;
  rt.sys.system_parameter[SP_SCREEN_REQUEST_SCREEN] = (uint8_t)screen;
}
