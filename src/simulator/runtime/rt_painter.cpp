// The screen painter: each control of the screen on show gets a window of its own over the
// screen window; passes decide visibility and operability, bring controls up and down,
// and draw what changed.
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// These kinds can carry a show condition; a control of any other kind counts as visible on every
// pass.
const int kVisibilityKinds[] = {10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 28, 32, 34, 35, 38, 39, 40, 47, 51, 113};
// These kinds get a plain window. make_window tries the button kinds and the dropdown first, and a
// kind in none of these groups gets no window at all.
const int kWindowKinds[] = {11, 14, 15, 17, 18, 19, 20, 21, 32, 34, 35, 40, 47, 50, 51, 113};
const int kButtonKinds[] = {10, 12, 16, 28, 38};

template <size_t N>
bool among(int kind, const int (&kinds)[N]) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

bool visibility_kind(int kind) { return among(kind, kVisibilityKinds); }
// The moving track has no show condition but is still redrawn and marked with the others when
// something overlaps it.
bool marked_kind(int kind) { return visibility_kind(kind) || kind == KIND_MOVING_TRACK; }

painter_state &P() { return rt.screens.painter; }
runtime_control &C(int slot) { return rt.screens.control[slot]; }

int base_count() { return screen_base_control_count(); }

gui_handle screen_window(int popup) { return popup ? rt.screens.win.popup_window : rt.screens.win.base_window; }

struct rect {
  int x, y, w, h;
};
rect rect_of(int slot) {
  const runtime_control &c = C(slot);
  return {ctl_u16(c, CTL_X), ctl_u16(c, CTL_Y), ctl_u16(c, CTL_WIDTH), ctl_u16(c, CTL_HEIGHT)};
}

// The picture bytes of a control, bounded by the unpacked stream.
const uint8_t *picture_of(int slot, uint32_t *total) {
  // A negative offset turns into a huge unsigned one and is refused. The length is cut to what is
  // left: with 1000 bytes unpacked, offset 900 and length 200 give 100. Callers must therefore
  // compare the total with the frame size they need.
  const runtime_control &c = C(slot);
  uint32_t offset = (uint32_t)ctl_i32(c, CTL_PICTURE_OFFSET), bytes = (uint32_t)ctl_i32(c, CTL_PICTURE_BYTES);
  uint32_t avail = rt.pictures.control_picture_len;
  *total = 0;
  if (!P().picture_base || offset >= avail) return nullptr;
  if (bytes > avail - offset) bytes = avail - offset;
  *total = bytes;
  return P().picture_base + offset;
}

// A control whose condition is not enabled is visible.
int evaluate_visible(int slot) {
  const runtime_control &c = C(slot);
  if (visibility_kind(c.kind) && c.rec[CTL_SHOW_ENABLED]) return screen_visibility_condition(c.rec);
  return 1;
}

// Plain control windows have a callback of their own only to hear when the kit wants them
// painted again (something over them went away): their control is drawn again.
void control_window_cb(gui_message *m) {
  if (m->id != GUI_MSG_PAINT) return;
  int slot = gui_win_get_id(m->win);
  // The handle is compared as well as the id, so a message from a window that no longer belongs to
  // the slot is ignored. Only a flag is set; the drawing waits for the next paint pass.
  if (slot >= 0 && slot < CONTROL_SLOTS && P().window[slot] == m->win) C(slot).redraw = 1;
}

void draw_first_show(int slot, int popup) {
  runtime_control &c = C(slot);
  gui_handle h = P().window[slot];
  if (h) gui_win_show(h);  // taken down before: it shows again
  // A button paints itself from its bitmaps, so it is only invalidated. A plain window gets its
  // first picture drawn here, and a dropdown gets none.
  if (P().is_button[slot]) {
    if (h) gui_win_invalidate(h);
  } else if (h) {
    gui_context saved;
    gui_lock_guard g;
    gui_save_context(&saved);
    gui_win_invalidate(h);
    gui_win_select(h);
    if (!P().is_dropdown[slot]) painter_draw_control_picture(slot, 0);
    gui_win_select(screen_window(popup));
    gui_restore_context(&saved);
  }
  // redraw makes the paint step that follows fill in the value. operable_drawn starts at 1, so a
  // locked control is seen as changed by operable_look and gets its lock mark in the same pass.
  c.redraw = 1;
  c.shown = 1;
  c.operable_drawn = 1;
}

void paint_kind(int slot, int popup) {
  runtime_control &c = C(slot);
  controls_paint(slot, popup);
  // The track draws over its neighbours, so those it overlaps are marked to be drawn again.
  if (c.kind == KIND_MOVING_TRACK) painter_mark_controls_below(slot);
  if (c.kind == KIND_MESSAGE) c.redraw = 0;
}

// operable_drawn remembers the look now on screen, so the lock mark is drawn once on the change
// and not on every pass. When the control becomes operable again, a redraw is requested, which the
// next pass carries out.
void operable_look(int slot) {
  runtime_control &c = C(slot);
  if (c.kind != KIND_SWITCH && c.kind != KIND_NUMBER && c.kind != KIND_ASCII && c.kind != KIND_MULTIFUNCTION) return;
  if (c.kind == KIND_SWITCH && ctl_u16(c, CTL_SWITCH_FUNCTION) == CTL_SWITCH_FN_MULTI_STATE) return;
  if (c.operable != 1 && c.operable_drawn) {
    painter_draw_lock_mark(slot);
    c.operable_drawn = 0;
  } else if (c.operable == 1 && !c.operable_drawn) {
    c.operable_drawn = 1;
    c.redraw = 1;
  }
}

void make_window(int slot, int popup) {
  runtime_control &c = C(slot);
  rect r = rect_of(slot);
  gui_handle parent = screen_window(popup);
  // Widget ids are derived from the slot: slot 3 of the base screen gets 2051, slot 40 of a popup
  // gets 2188.
  int id = (popup ? 2148 : 2048) + slot;
  painter_state &p = P();
  // The slot is cleared before anything is created, so the early returns below leave it without a
  // window and not with a stale handle.
  p.window[slot] = 0;
  p.created[slot] = 0;
  p.is_button[slot] = 0;
  p.is_dropdown[slot] = 0;
  if (among(c.kind, kButtonKinds)) {
    uint32_t total = 0;
    const uint8_t *pic = picture_of(slot, &total);
    if (c.kind == KIND_SWITCH && total == 0) return;  // a switch without pictures gets no widget
    gui_handle b = gui_button_create(r.x, r.y, r.w, r.h, parent, id, GUI_WF_SHOW);
    if (!b) return;
    // The bitmap is used only if a whole 16-bit frame is there: a 100 by 40 button needs 8000
    // bytes. Both states show the same picture here; controls_setup_button runs afterwards.
    if (pic && total >= (uint64_t)r.w * r.h * 2) {
      gui_button_set_bitmap(b, GUI_BUTTON_UNPRESSED, r.w, r.h, pic);
      gui_button_set_bitmap(b, GUI_BUTTON_PRESSED, r.w, r.h, pic);
    }
    p.window[slot] = b;
    p.is_button[slot] = 1;
    ++p.button_count[popup];
    controls_setup_button(slot);
  } else if (c.kind == KIND_DROPDOWN) {
    gui_handle d = gui_dropdown_create(r.x, r.y, r.w, r.h, parent, id, GUI_WF_SHOW, c.rec[540] != 0);
    if (!d) return;
    p.window[slot] = d;
    p.is_dropdown[slot] = 1;
    ++p.dropdown_count[popup];
    dropdown_setup(slot);
  } else if (among(c.kind, kWindowKinds)) {
    gui_handle w = gui_win_create(r.x, r.y, r.w, r.h, parent, GUI_WF_SHOW | GUI_WF_MEMDEV, control_window_cb);
    if (!w) return;
    // control_window_cb reads this id back to find the slot.
    gui_win_set_id(w, slot);
    p.window[slot] = w;
    p.created[slot] = 1;
  }
}

}  // namespace

const uint8_t *painter_control_picture(int slot, uint32_t *total) {
  *total = 0;
  if (slot < 0 || slot >= CONTROL_SLOTS) return nullptr;
  return picture_of(slot, total);
}

gui_handle painter_control_window(int slot) {
  if (slot < 0 || slot >= CONTROL_SLOTS) return 0;
  return P().window[slot];
}

// Only the flag is cleared; no window is deleted here. Afterwards painter_delete_control_windows
// returns at once, and the next prepare creates the windows anew.
void painter_reset(void) { P().built[0] = 0; }

void painter_create_control_windows(int popup) {
  // Popup controls follow the base controls in the same slot array: with 20 base and 5 popup
  // controls the popup uses slots 20 to 24.
  int first = popup ? base_count() : 0;
  int count = popup ? screen_popup_control_count() : base_count();
  gui_lock_guard g;
  // The picture base must be set before make_window, which takes the buttons' bitmaps from it.
  P().picture_base = screen_load_top_pictures();
  for (int s = first; s < first + count && s < CONTROL_SLOTS; ++s) make_window(s, popup);
}

void painter_prepare_base_controls(void) {
  if (rt.screens.win.paint_pending) return;  // the screen window has not drawn its background yet
  os_sched_lock();
  // The built flag keeps a repeated request from creating a second set of windows. While a popup
  // is open no base windows are created, though the flags below are still reset.
  if (rt.sys.system_parameter[SP_POPUP_OPEN] != 1 && !P().built[0]) {
    P().button_count[0] = 0;
    P().dropdown_count[0] = 0;
    painter_create_control_windows(0);
    P().built[0] = 1;
  }
  os_sched_unlock();
  int n = base_count();
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) {
    runtime_control &c = C(s);
    // With shown at 0, the next paint pass treats every visible control as a first show and draws
    // it completely.
    c.operable = c.visible = c.operable_drawn = c.shown = 0;
    c.redraw = 1;
  }
  // The paint pass refuses to run while the prepare request stands, so it is cleared as the paint
  // is requested.
  rt.screens.window_request[WR_BASE_PREPARE] = 0;
  rt.screens.window_request[WR_BASE_PAINT] = 1;
}

void painter_prepare_popup_controls(void) {
  if (rt.screens.win.paint_pending) return;
  os_sched_lock();
  if (!P().built[1]) {
    P().button_count[1] = 0;
    P().dropdown_count[1] = 0;
    painter_create_control_windows(1);
    // The displayed values are restored after the windows exist and before the popup counts as
    // built, so this happens once per opening and not on each prepare.
    window_restore_displayed_values(1, rt.sys.system_parameter[SP_POPUP_SCREEN]);
    P().built[1] = 1;
  }
  os_sched_unlock();
  int first = base_count(), end = first + screen_popup_control_count();
  for (int s = first; s < end && s < CONTROL_SLOTS; ++s) {
    runtime_control &c = C(s);
    c.redraw = 1;
    c.operable = c.visible = c.operable_drawn = c.shown = 0;
  }
  // The base paint request is withdrawn as the popup takes over.
  rt.screens.window_request[WR_BASE_PAINT] = 0;
  rt.screens.window_request[WR_POPUP_PREPARE] = 0;
}

void painter_paint_base_screen(void) {
  // Nothing is drawn before the controls are prepared, or under an open message window;
  // message_window_close asks for a new prepare.
  if (rt.screens.window_request[WR_BASE_PREPARE] || rt.message.message_window_open) return;
  gui_handle old = gui_win_select(rt.screens.win.base_window);
  os_sched_lock();
  painter_paint_controls(0, base_count(), 0);
  os_sched_unlock();
  gui_win_select(old);
  rt.screens.screen_rebuilding = 0;
  rt.screens.win.screen_busy = 0;
  // The first completed paint starts this task, and the flag keeps later paints from starting it
  // again.
  if (!P().idle_created) {
    P().idle_created = 1;
    startup_create_task(0);
  }
}

void painter_paint_controls(int first, int end, int popup) {
  if (end > CONTROL_SLOTS) end = CONTROL_SLOTS;
  gui_lock_guard g;
  // The base is fetched again on each pass, because the picture functions used below read it.
  P().picture_base = screen_load_top_pictures();
  controls_refresh_internal_values(first, end);
  int hidden = 0;
  // The first loop takes down what has become invisible, before anything is drawn, so the controls
  // uncovered are already marked when the second loop reaches them. It runs from the highest slot
  // down.
  for (int s = end - 1; s >= first; --s) {
    runtime_control &c = C(s);
    c.visible = (uint8_t)evaluate_visible(s);
    if (!c.visible && c.shown) {
      painter_hide_control(s);
      // This limits how many controls one pass takes down here; the slots not reached are looked
      // at again by the loop below and by later passes.
      if (++hidden > 5) break;
      c.shown = 0;
    }
    if (P().overlap_refresh && marked_kind(c.kind)) painter_mark_controls_below(s);
  }
  P().overlap_refresh = 0;
  for (int s = first; s < end; ++s) {
    runtime_control &c = C(s);
    // Visibility is worked out again because the loop above may have stopped early.
    c.visible = (uint8_t)evaluate_visible(s);
    c.operable = (uint8_t)screen_control_operable(s);
    // The window must be shown and its redraw flag set before paint_kind draws the value into it.
    if (c.visible && !c.shown) draw_first_show(s, popup);
    if (c.visible) {
      paint_kind(s, popup);
      operable_look(s);
    } else if (c.redraw) {
      painter_hide_control(s);
      c.shown = 0;
      c.redraw = 0;
    }
  }
}

void painter_mark_overlapping_controls(int x, int y, int w, int h, int skip) {
  int last = base_count() + screen_popup_control_count() - 1;
  // With a popup open only its own slots are marked, and the base controls behind it are left
  // alone.
  int lowest = rt.sys.system_parameter[SP_POPUP_OPEN] == 1 ? base_count() : 0;
  if (last >= CONTROL_SLOTS) last = CONTROL_SLOTS - 1;
  for (int s = last; s >= lowest; --s) {
    if (s == skip) continue;
    runtime_control &c = C(s);
    if (!marked_kind(c.kind)) continue;
    // A control whose condition hides it must not be marked, as there is nothing of it to draw
    // again.
    if (visibility_kind(c.kind) && c.rec[CTL_SHOW_ENABLED] && !screen_visibility_condition(c.rec)) continue;
    rect r = rect_of(s);
    // Touching edges count as overlap: an area from x 0 with width 100 also marks a control that
    // starts at x 100, if their heights meet too.
    if (r.x <= x + w && r.x + r.w >= x && r.y <= y + h && r.y + r.h >= y) c.redraw = 1;
  }
}

void painter_mark_controls_below(int slot) {
  if (!marked_kind(C(slot).kind)) return;
  rect r = rect_of(slot);
  painter_mark_overlapping_controls(r.x, r.y, r.w, 272, slot);
}

// The controls that shared the area are marked because hiding leaves a gap over them. The shown
// flag is left to the callers.
void painter_hide_control(int slot) {
  gui_handle h = P().window[slot];
  if (h) gui_win_hide(h);
  rect r = rect_of(slot);
  painter_mark_overlapping_controls(r.x, r.y, r.w, r.h, slot);
}

// The picture bytes hold equal frames one after another. The kind decides how many there are, and
// frame picks one. The caller must have selected the control's own window, since the bitmap goes
// to 0, 0.
void painter_draw_control_picture(int slot, int frame) {
  runtime_control &c = C(slot);
  uint32_t total = 0;
  const uint8_t *pic = picture_of(slot, &total);
  rect r = rect_of(slot);
  uint64_t frame_bytes = (uint64_t)r.w * r.h * 2;
  if (!pic || frame_bytes == 0 || frame_bytes > total) return;
  uint32_t size = 0;
  // A language count of zero is taken as 1, since it is a divisor below.
  int languages = rt.sys.nTotalLan ? rt.sys.nTotalLan : 1;
  switch (c.kind) {
    case KIND_CHART:
      // For chart type 0 the size stays 0, so the check at the end draws nothing.
      if (ctl_i32(c, CTL_CHART_TYPE) != 0) size = total;
      break;
    case KIND_DATA_GROUP: case KIND_DATETIME: case KIND_ALARM_BAR: case KIND_MESSAGE: case KIND_XY_CURVE:
    case KIND_HISTORY_TREND: case KIND_TREND:
      size = total;
      break;
    case KIND_PICTURE: {
      int states = (int16_t)ctl_u16(c, 166);
      // A count of zero or less would break the division. The 1 is also written back into the
      // record, so later readers of it see the same count.
      if (states <= 0) {
        states = 1;
        put_le16(c.rec + 166, 1);
      }
      size = total / (uint32_t)states;
      break;
    }
    case KIND_ALARM: case KIND_ALARM_HISTORY: case KIND_STATIC_TEXT: case KIND_HISTORY_DATA:
      size = total / (uint32_t)languages;
      break;
    case KIND_FLOW_BLOCK:
      size = total / 3;
      break;
    case KIND_STATIC_PICTURE: {
      int32_t frames = ctl_i32(c, 160);
      if (frames <= 0) {
        frames = 1;
        put_le32(c.rec + 160, 1);
      }
      size = total / (uint32_t)frames;
      break;
    }
    case KIND_ROLLER: {
      if (c.rec[160] == 1) {
        size = total;
        break;
      }
      int states = ctl_u16(c, 166);
      // With either of these flags set the pictures are not divided by language.
      int l = (c.rec[256] == 1 || c.rec[163] != 0) ? 1 : languages;
      if (states <= 0) states = 1;
      size = total / (uint32_t)(states * l);
      // Frames are grouped by language: with 4 states, 2 languages and language 1 current, state 2
      // is frame 6 of 8.
      if (l > 1) frame += states * rt.sys.nCurLan;
      break;
    }
    default:
      return;
  }
  // A frame must cover the whole control and end within the data. For a flow block of 10 by 10
  // with 600 bytes the size is 200: frame 2 ends at 600 and is drawn, frame 3 is refused.
  if (size < frame_bytes || frame < 0 || (uint64_t)(frame + 1) * size > total) return;
  gui_draw_bitmap565(0, 0, r.w, r.h, pic + (size_t)frame * size);
}

void painter_draw_lock_mark(int slot) {
  runtime_control &c = C(slot);
  gui_handle h = P().window[slot];
  // These kinds are only invalidated, so their mark comes with their window's own painting. Other
  // kinds get an "@" drawn straight onto the screen window, at the control's screen position.
  if (c.kind == KIND_SWITCH || c.kind == KIND_NUMBER || c.kind == KIND_MULTIFUNCTION) {
    if (h) gui_win_invalidate(h);
    return;
  }
  rect r = rect_of(slot);
  gui_lock_guard g;
  gui_handle old = gui_win_select(screen_window(slot >= base_count() && rt.sys.system_parameter[SP_POPUP_OPEN] == 1));
  int mode = gui_set_draw_mode(GUI_DM_TRANS);
  gui_disp_string_at("@", r.x, r.y);
  gui_set_draw_mode(mode);
  gui_win_select(old);
}

// Returns the lowest matching base slot, or 0xFF if the screen has none; callers must test for
// that before using it as a slot.
int painter_find_datagroup_control(void) {
  int n = base_count();
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s)
    if (C(s).kind == KIND_DATA_GROUP) return s;
  return 0xFF;
}

void painter_delete_control_windows(void) {
  // With nothing built there is nothing to delete, so repeated calls do no harm to the counts or
  // handles.
  if (!P().built[0]) return;
  gui_lock_guard g;
  int n = base_count();
  for (int s = (n < CONTROL_SLOTS ? n : CONTROL_SLOTS) - 1; s >= 0; --s) {
    // A handle may outlive its window, so it is checked before the delete. The slot is cleared in
    // either case.
    if (P().window[s] && gui_win_is_valid(P().window[s])) gui_win_delete(P().window[s]);
    P().window[s] = 0;
    P().created[s] = P().is_button[s] = P().is_dropdown[s] = 0;
  }
  P().button_count[0] = P().dropdown_count[0] = 0;
  P().built[0] = 0;
}

void painter_delete_popup_windows(void) {
  gui_lock_guard g;
  int first = base_count();
  // This runs to the end of the slot array and not just over the popup's count, so no handle stays
  // behind above the base controls.
  for (int s = first; s < CONTROL_SLOTS; ++s) {
    // Once popup_deleted is set the windows are not deleted again; their handles are only
    // forgotten.
    if (!rt.screens.win.popup_deleted && P().window[s] && gui_win_is_valid(P().window[s])) gui_win_delete(P().window[s]);
    P().window[s] = 0;
    P().created[s] = P().is_button[s] = P().is_dropdown[s] = 0;
  }
  P().button_count[1] = P().dropdown_count[1] = 0;
  P().built[1] = 0;
}
