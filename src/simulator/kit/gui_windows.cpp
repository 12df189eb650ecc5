// Windows of the GUI kit: the pointer queue, the window table, invalidation and the paints.
#include "simulator/kit/gui_internal.h"

#include <pthread.h>
#include <string.h>

using namespace gui_kit;

namespace {

pthread_mutex_t pointer_mutex = PTHREAD_MUTEX_INITIALIZER;

gui_window *window(gui_handle h) {
  if (h < 1 || h > GUI_MAX_WINDOWS || !S.win[h].used) return nullptr;
  return &S.win[h];
}

void invalidate_rect(gui_handle h, gui_rect r) {
  gui_window *w = window(h);
  if (!w) return;
  r = intersect(r, w->rect);
  if (empty(r)) return;
  if (!w->invalid || empty(w->dirty)) {
    w->dirty = r;
  } else {
    w->dirty.x0 = imin(w->dirty.x0, r.x0);
    w->dirty.y0 = imin(w->dirty.y0, r.y0);
    w->dirty.x1 = imax(w->dirty.x1, r.x1);
    w->dirty.y1 = imax(w->dirty.y1, r.y1);
  }
  w->invalid = 1;
}

bool inside_of(gui_handle h, gui_handle ancestor) {
  for (gui_handle q = h; q; q = S.win[q].parent)
    if (q == ancestor) return true;
  return false;
}

// A window and everything inside it paint again.
void invalidate_tree(gui_handle h) {
  for (int i = 1; i <= GUI_MAX_WINDOWS; ++i)
    if (S.win[i].used && inside_of(i, h)) invalidate_rect(i, S.win[i].rect);
}

// What a window left uncovered is painted again by the windows under it.
void expose(const gui_rect &r) {
  for (int i = 1; i <= GUI_MAX_WINDOWS; ++i)
    if (S.win[i].used && overlaps(S.win[i].rect, r)) invalidate_rect(i, r);
}

gui_handle window_at(int x, int y) {
  gui_handle best = 0;
  unsigned best_z = 0;
  for (int h = 2; h <= GUI_MAX_WINDOWS; ++h) {
    gui_window *w = &S.win[h];
    if (!w->used || !w->cb || !shown(h)) continue;
    gui_rect v = visible_rect(h);
    if (x < v.x0 || x > v.x1 || y < v.y0 || y > v.y1) continue;
    if (w->z >= best_z) {
      best = h;
      best_z = w->z;
    }
  }
  return best;
}

bool enabled_chain(gui_handle h) {
  for (int guard = 0; h && guard < GUI_MAX_WINDOWS; ++guard) {
    gui_window *w = window(h);
    if (!w || !w->enabled) return false;
    h = w->parent;
  }
  return true;
}

void send(gui_handle h, int id, const gui_pointer_state *touch) {
  gui_window *w = window(h);
  if (!w || !w->cb) return;
  gui_context saved;
  gui_save_context(&saved);
  select_window(h);
  gui_message m;
  memset(&m, 0, sizeof m);
  m.id = id;
  m.win = h;
  m.touch = touch;
  w->cb(&m);
  gui_restore_context(&saved);
}

void paint(gui_handle h, const gui_rect &dirty) {
  gui_window *w = window(h);
  if (!w) return;
  gui_context saved;
  gui_save_context(&saved);
  select_window(h);
  gui_ctx.clip = intersect(gui_ctx.clip, dirty);
  if (!empty(gui_ctx.clip)) {
    if (w->cb) {
      gui_message m;
      memset(&m, 0, sizeof m);
      m.id = GUI_MSG_PAINT;
      m.win = h;
      w->cb(&m);
    } else if (h == 1 && S.desktop_paints && S.driver) {
      gui_ctx.fg_index = S.desktop_index;
      gui_ctx.draw_mode = GUI_DM_NORMAL;
      fill_visible(gui_ctx.clip);
    }
  }
  gui_restore_context(&saved);
}

bool pop_pointer(gui_pointer_state *st) {
  pthread_mutex_lock(&pointer_mutex);
  bool got = S.q_count > 0;
  if (got) {
    *st = S.queue[S.q_head];
    S.q_head = (S.q_head + 1) % kPointerQueue;
    --S.q_count;
  }
  pthread_mutex_unlock(&pointer_mutex);
  return got;
}

}  // namespace

namespace gui_kit {

// A window shows only while it and all its parents are visible.
bool shown(gui_handle h) {
  for (int guard = 0; h && guard < GUI_MAX_WINDOWS; ++guard) {
    gui_window *w = window(h);
    if (!w || !w->visible) return false;
    h = w->parent;
  }
  return true;
}

gui_rect intersect(gui_rect a, const gui_rect &b) {
  a.x0 = imax(a.x0, b.x0);
  a.y0 = imax(a.y0, b.y0);
  a.x1 = imin(a.x1, b.x1);
  a.y1 = imin(a.y1, b.y1);
  return a;
}

bool overlaps(const gui_rect &a, const gui_rect &b) {
  return a.x0 <= b.x1 && a.x1 >= b.x0 && a.y0 <= b.y1 && a.y1 >= b.y0;
}

bool empty(const gui_rect &r) { return r.x0 > r.x1 || r.y0 > r.y1; }

// A window draws only inside itself, its parents and the screen.
gui_rect visible_rect(gui_handle h) {
  gui_rect r = S.win[h].rect;
  for (gui_handle p = S.win[h].parent; p; p = S.win[p].parent) r = intersect(r, S.win[p].rect);
  return intersect(r, screen_rect());
}

void select_window(gui_handle h) {
  gui_window *w = window(h);
  if (!w) w = window(1);
  if (!w) return;
  gui_ctx.selected = (gui_handle)(w - S.win);
  gui_ctx.org_x = w->rect.x0;
  gui_ctx.org_y = w->rect.y0;
  gui_ctx.clip = visible_rect((gui_handle)(w - S.win));
}

}  // namespace gui_kit

void gui_win_set_desktop_color(uint32_t bgr) {
  gui_lock_guard g;
  S.desktop_index = gui_color_to_index(bgr);
  S.desktop_paints = 1;
}

void gui_store_pointer(const gui_pointer_state *st) {
  if (!st) return;
  pthread_mutex_lock(&pointer_mutex);
  if (st->x != S.last.x || st->y != S.last.y || st->pressed != S.last.pressed) {
    S.last = *st;
    if (S.q_count == kPointerQueue) {  // keep the newest changes
      S.q_head = (S.q_head + 1) % kPointerQueue;
      --S.q_count;
    }
    S.queue[(S.q_head + S.q_count) % kPointerQueue] = *st;
    ++S.q_count;
  }
  pthread_mutex_unlock(&pointer_mutex);
}

void gui_move_pointer(int32_t x, int32_t y) {
  pthread_mutex_lock(&pointer_mutex);
  if (S.last.pressed) {
    S.last.x = x;
    S.last.y = y;
  }
  pthread_mutex_unlock(&pointer_mutex);
}

void gui_get_pointer(gui_pointer_state *st) {
  if (!st) return;
  pthread_mutex_lock(&pointer_mutex);
  *st = S.last;
  pthread_mutex_unlock(&pointer_mutex);
}

gui_handle gui_win_create(int x, int y, int w, int h, gui_handle parent, int flags, gui_callback cb) {
  gui_lock_guard g;
  gui_window *pw = window(parent ? parent : 1);
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    gui_window *nw = &S.win[i];
    if (nw->used) continue;
    memset(nw, 0, sizeof *nw);
    nw->used = 1;
    int ox = pw ? pw->rect.x0 : 0, oy = pw ? pw->rect.y0 : 0;
    nw->rect.x0 = ox + x;
    nw->rect.y0 = oy + y;
    nw->rect.x1 = ox + x + w - 1;
    nw->rect.y1 = oy + y + h - 1;
    nw->parent = pw ? (gui_handle)(pw - S.win) : 0;
    nw->flags = flags | S.create_flags;
    nw->cb = cb;
    nw->visible = (flags & GUI_WF_SHOW) ? 1 : 0;
    nw->enabled = 1;
    invalidate_rect(i, nw->rect);
    ++S.layout_serial;
    // Children stay above their parent, also when the parent stays on top.
    bool on_top = (flags & GUI_WF_STAYONTOP) || (pw && (pw->z & 0x40000000u));
    nw->z = ++S.z_counter + (on_top ? 0x40000000u : 0);
    send(i, GUI_MSG_CREATE, nullptr);
    return i;
  }
  return 0;
}

void gui_win_delete(gui_handle h) {
  gui_lock_guard g;
  if (h <= 1 || !window(h)) return;
  gui_handle outer = S.deleting;
  if (!outer) S.deleting = h;
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i)
    if (S.win[i].used && S.win[i].parent == h) gui_win_delete(i);
  send(h, GUI_MSG_DELETE, nullptr);
  gui_rect was = S.win[h].rect;
  bool was_shown = shown(h);
  gui_handle parent = S.win[h].parent;
  memset(&S.win[h], 0, sizeof S.win[h]);
  ++S.layout_serial;
  if (S.capture == h) S.capture = 0;
  if (gui_ctx.selected == h) select_window(1);
  if (was_shown) expose(was);
  S.deleting = outer;
  // The parent hears of it, unless it is going itself.
  if (!outer && parent) {
    gui_message m;
    memset(&m, 0, sizeof m);
    m.id = GUI_MSG_NOTIFY_PARENT;
    m.src = h;
    m.notification = GUI_NOTIFY_CHILD_DELETED;
    gui_win_send_message(parent, &m);
  }
}

gui_handle gui_win_select(gui_handle h) {
  gui_lock_guard g;
  gui_handle old = gui_ctx.selected;
  select_window(h);
  return old;
}

gui_handle gui_win_get_desktop(void) { return 1; }

void gui_win_show(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w && !w->visible) {
    w->visible = 1;
    ++S.layout_serial;
    invalidate_tree(h);
  }
}

void gui_win_hide(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (!w || !w->visible || h == 1) return;
  bool was_shown = shown(h);
  w->visible = 0;
  ++S.layout_serial;
  if (was_shown) expose(visible_rect(h));
}

void gui_win_invalidate(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) invalidate_rect(h, w->rect);
}

void gui_win_invalidate_rect(gui_handle h, const gui_rect *r) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w && r) invalidate_rect(h, {r->x0 + w->rect.x0, r->y0 + w->rect.y0, r->x1 + w->rect.x0, r->y1 + w->rect.y0});
}

void gui_win_enable(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) w->enabled = 1;
}

void gui_win_disable(gui_handle h) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) w->enabled = 0;
}

int gui_win_is_valid(gui_handle h) { return window(h) != nullptr; }

void gui_win_set_callback(gui_handle h, gui_callback cb) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (w) w->cb = cb;
}

void gui_win_get_client_rect(gui_handle h, gui_rect *r) {
  gui_window *w = window(h);
  if (!r) return;
  if (!w) {
    r->x0 = r->y0 = 0;
    r->x1 = r->y1 = -1;
    return;
  }
  r->x0 = 0;
  r->y0 = 0;
  r->x1 = w->rect.x1 - w->rect.x0;
  r->y1 = w->rect.y1 - w->rect.y0;
}

void gui_win_set_create_flags(int flags) { S.create_flags = flags; }

void gui_win_set_desktop_flags(int flags) {
  S.desktop_flags = flags;
  S.win[1].flags = flags;
}

void gui_win_send_message(gui_handle h, gui_message *msg) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (!w || !w->cb || !msg) return;
  gui_context saved;
  gui_save_context(&saved);
  select_window(h);
  msg->win = h;
  w->cb(msg);
  gui_restore_context(&saved);
}

int gui_exec(void) {
  gui_lock_guard g;
  int did = 0;
  gui_pointer_state st;
  while (pop_pointer(&st)) {
    did = 1;
    gui_handle target;
    if (st.pressed) {
      target = window_at(st.x, st.y);
      if (target && !enabled_chain(target)) target = 0;
      S.capture = target;
    } else {
      target = S.capture;
      S.capture = 0;
    }
    if (target) send(target, GUI_MSG_TOUCH, &st);
  }
  // Paint invalid windows from the bottom up (the desktop first), each clipped to what
  // became invalid; what lies above it there is painted again after it.
  for (;;) {
    gui_handle next = 0;
    unsigned z = ~0u;
    for (int i = 1; i <= GUI_MAX_WINDOWS; ++i) {
      gui_window *w = &S.win[i];
      // shown() walks the parents: asked only of a window that comes lower than the best yet
      if (w->used && w->invalid && (i == 1 ? 0u : w->z) < z && shown(i)) {
        next = i;
        z = i == 1 ? 0u : w->z;
      }
    }
    if (!next) break;
    gui_rect dirty = S.win[next].dirty;
    S.win[next].invalid = 0;
    for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
      gui_window *w = &S.win[i];
      if (i != next && w->used && (next == 1 || w->z > z) && overlaps(w->rect, dirty)) invalidate_rect(i, dirty);
    }
    paint(next, dirty);
    did = 1;
  }
  return did;
}

gui_handle gui_win_get_parent(gui_handle h) {
  gui_window *w = window(h);
  return w ? w->parent : 0;
}

void gui_win_set_id(gui_handle h, int id) {
  gui_window *w = window(h);
  if (w) w->id = id;
}

int gui_win_get_id(gui_handle h) {
  gui_window *w = window(h);
  return w ? w->id : 0;
}

gui_handle gui_win_get_dialog_item(gui_handle parent, int id) {
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    if (!S.win[i].used || S.win[i].id != id) continue;
    for (gui_handle p = S.win[i].parent; p; p = S.win[p].parent)
      if (p == parent) return i;
  }
  return 0;
}

void gui_win_get_rect(gui_handle h, gui_rect *r) {
  gui_window *w = window(h);
  if (!r) return;
  if (w) {
    *r = w->rect;
  } else {
    r->x0 = r->y0 = 0;
    r->x1 = r->y1 = -1;
  }
}

int gui_win_is_visible(gui_handle h) { return shown(h) ? 1 : 0; }

int gui_win_is_enabled(gui_handle h) { return enabled_chain(h) ? 1 : 0; }

void gui_win_move_to(gui_handle h, int x, int y) {
  gui_lock_guard g;
  gui_window *w = window(h);
  if (!w || h == 1) return;
  gui_window *p = window(w->parent);
  int nx = (p ? p->rect.x0 : 0) + x, ny = (p ? p->rect.y0 : 0) + y;
  int dx = nx - w->rect.x0, dy = ny - w->rect.y0;
  if (!dx && !dy) return;
  ++S.layout_serial;
  if (shown(h)) expose(visible_rect(h));
  for (int i = 2; i <= GUI_MAX_WINDOWS; ++i) {
    bool inside = i == h;
    for (gui_handle q = S.win[i].parent; !inside && q; q = S.win[q].parent) inside = q == h;
    if (!S.win[i].used || !inside) continue;
    S.win[i].rect.x0 += dx;
    S.win[i].rect.x1 += dx;
    S.win[i].rect.y0 += dy;
    S.win[i].rect.y1 += dy;
    invalidate_rect(i, S.win[i].rect);
  }
}
