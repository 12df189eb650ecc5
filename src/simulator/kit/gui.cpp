// The GUI kit itself: its state, life cycle, lock and saved drawing contexts.
#include "simulator/kit/gui_internal.h"

#include <string.h>

gui_context gui_ctx;

namespace gui_kit {
kit_state S;
}  // namespace gui_kit

using namespace gui_kit;

namespace {

const char kLockName[] = "GUI Simulation - Mutex";

}  // namespace

void gui_set_driver(const gui_driver *driver) { S.driver = driver; }

const gui_driver *gui_get_driver(void) { return S.driver; }

void gui_reset(void) {
  gui_widgets_reset();
  const gui_driver *d = S.driver;
  memset(&S, 0, sizeof S);
  memset(&gui_ctx, 0, sizeof gui_ctx);
  S.driver = d;
  S.lock_owner = kNoOwner;
  S.last.x = -1;
  S.last.y = -1;
}

void gui_init(void) {
  S.lock_name = kLockName;
  if (!S.lock_sem) S.lock_sem = os_sem_create(0);
  S.lock_owner = kNoOwner;
  if (S.driver && S.driver->init) S.driver->init();
  gui_window *desk = &S.win[1];
  memset(desk, 0, sizeof *desk);
  desk->used = 1;
  desk->rect = screen_rect();
  desk->visible = 1;
  desk->enabled = 1;
  gui_ctx.fg_index = 0xFFFF;
  gui_ctx.bg_index = 0;
  gui_ctx.draw_mode = GUI_DM_NORMAL;
  gui_ctx.pen_size = 1;
  gui_ctx.font = &gui_font_ascii16;
  select_window(1);
  gui_clear();
}

void gui_set_time_base(uint32_t ms) { S.time_base = ms; }

void gui_set_decimal_point(char c) { S.decimal_point = c; }

void gui_lock(void) {
  int me = os_current_prio();
  if (me < 0) me = kHostOwner;
  if (S.lock_owner == me) {
    ++S.lock_nest;
    return;
  }
  while (S.lock_owner != kNoOwner && me != kHostOwner && S.lock_sem) {
    if (S.lock_owner != kHostOwner && !os_task_exists((uint8_t)S.lock_owner)) break;  // its owner was deleted
    if (os_sched_locked()) {
      // A task that holds the scheduler cannot wait; it draws inside the owner's lock,
      // in a drawing state of its own, and gives the owner its state back at the end.
      if (S.lock_borrowed++ == 0) {
        S.owner_ctx = gui_ctx;
        if (S.borrow_ctx_valid) gui_ctx = S.borrow_ctx;
      }
      return;
    }
    // Not for ever: an owner deleted while we wait never posts, so look again each tick.
    ++S.lock_waiters;
    os_sem_pend(S.lock_sem, 1);
    --S.lock_waiters;
  }
  S.lock_owner = me;
  S.lock_nest = 1;
}

void gui_unlock(void) {
  int me = os_current_prio();
  if (me < 0) me = kHostOwner;
  if (S.lock_owner != me && S.lock_borrowed > 0) {
    if (--S.lock_borrowed == 0) {
      S.borrow_ctx = gui_ctx;
      S.borrow_ctx_valid = 1;
      gui_ctx = S.owner_ctx;
    }
    return;
  }
  if (S.lock_owner != me || S.lock_nest <= 0) return;
  if (--S.lock_nest == 0) {
    S.lock_owner = kNoOwner;
    if (S.lock_waiters > 0) os_sem_post(S.lock_sem);
  }
}

int gui_lock_owner(void) { return S.lock_owner; }

int gui_lock_nesting(void) { return S.lock_nest; }

void gui_save_context(gui_context *saved) {
  if (saved) *saved = gui_ctx;
}

void gui_restore_context(const gui_context *saved) {
  if (saved) gui_ctx = *saved;
}
