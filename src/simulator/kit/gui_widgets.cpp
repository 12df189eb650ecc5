// Widgets of the kit: buttons, frame windows and drop-down lists, each a window of the
// window manager with its own callback and its state in a table by handle.
#include <string.h>

#include "simulator/kit/gui.h"

namespace {

// Implements buttons, frames, drop-downs, text fields and sliders as windows whose callbacks paint
// them and react to touches. The handle a window gets on creation indexes the state tables, and
// the callback finds its state there by the handle in the message. Most setters store a value and
// invalidate the window, and the picture follows with the next paint message; several style
// setters store without invalidating. Touches change the state and tell the parent through
// notify_parent. The delete messages clear the slot, so a later window with the same handle starts
// without old state, and an open item list is tied to its drop-down through list_owner.
enum { kTextMax = 64, kButtonTextMax = 400, kItemsMax = 16, kItemTextMax = 32, kCloseId = 3 };

// Everything a button's paint shows but its text.
struct button_look {
  const uint8_t *bmp;
  int bmp_w, bmp_h;
  int pressed;
  int frame;
  uint16_t bk_color, text_color;
  const gui_font *font;
  int align;
};

struct button_state {
  int used;
  char text[kButtonTextMax];
  const gui_font *font;
  int align;  // 0: centred both ways
  int frame;  // a one-pixel 3-D frame around the picture
  // The arrays of three are indexed by the state that button_state_of returns.
  uint16_t text_color[3];
  uint16_t bk_color[3];
  int bmp_w[3], bmp_h[3];
  const uint8_t *bmp[3];
  int pressed;
  // The look the last paint showed: while it stays, the button shows its text in that look
  // wherever nothing waits to be painted, so a new text alone paints only the glyphs that
  // changed.
  button_look painted;
  int painted_valid;
};

struct frame_state {
  int used;
  char title[kTextMax];
  int title_height;
  const gui_font *title_font;  // null: the font current when painting
  int title_align;
  gui_handle client;
  gui_handle close;
};

struct dropdown_state {
  int used;
  char items[kItemsMax][kItemTextMax];
  int count;
  int sel;
  int open_up;
  // 0 while the list is closed; this is what tells a press whether to open or to close it.
  gui_handle list;
  uint16_t bk, text;
  const gui_font *font;
};

// One slot more than there are windows, because handles start at 1 and 0 means none.
button_state buttons[GUI_MAX_WINDOWS + 1];
frame_state frames[GUI_MAX_WINDOWS + 1];
dropdown_state dropdowns[GUI_MAX_WINDOWS + 1];
gui_handle list_owner[GUI_MAX_WINDOWS + 1];  // drop-down of an open item list

// Declared ahead because gui_widgets_reset calls it before the tables it clears are defined.
void text_widgets_reset();

// The range test comes first because callers use the handle as a table index straight after.
bool valid(gui_handle h) { return h > 0 && h <= GUI_MAX_WINDOWS && gui_win_is_valid(h); }

// Cuts to cap - 1 bytes and ends the text with a zero; a null source gives an empty text. cap must
// be at least 1, as cap - 1 would wrap round at 0.
void copy_text(char *dst, const char *src, size_t cap) {
  if (!src) src = "";
  size_t n = strlen(src);
  if (n >= cap) n = cap - 1;
  memcpy(dst, src, n);
  dst[n] = 0;
}

void notify_parent(gui_handle src, int code) {
  gui_handle parent = gui_win_get_parent(src);
  if (!parent) return;
  gui_message m;
  memset(&m, 0, sizeof m);
  m.id = GUI_MSG_NOTIFY_PARENT;
  m.src = src;
  m.notification = code;
  gui_win_send_message(parent, &m);
}

void draw_centered_text(const char *text, const gui_font *font, uint16_t color, const gui_rect &r,
                        int align = GUI_TA_HCENTER | GUI_TA_VCENTER) {
  if (!text[0]) return;
  // A null font draws in whatever font is current. A font set here stays set afterwards, while the
  // draw mode is put back.
  if (font) gui_set_font(font);
  gui_set_color_index(color);
  int mode = gui_set_draw_mode(GUI_DM_TRANS);
  gui_disp_string_in_rect(text, &r, align);
  gui_set_draw_mode(mode);
}

int button_state_of(gui_handle h, const button_state &b) {
  // Disabled wins over pressed, so a button disabled while held down shows the disabled look.
  return !gui_win_is_enabled(h) ? GUI_BUTTON_DISABLED : b.pressed ? GUI_BUTTON_PRESSED : GUI_BUTTON_UNPRESSED;
}

// The picture a state shows: its own, else the unpressed one; -1 for none.
int picture_of(const button_state &b, int state) { return b.bmp[state] ? state : (b.bmp[0] ? 0 : -1); }

// GUI_TA_LEFT | GUI_TA_TOP is 0 as well, so a button given that alignment is centred.
int text_align(const button_state &b) { return b.align ? b.align : GUI_TA_HCENTER | GUI_TA_VCENTER; }

button_look look_of(gui_handle h, const button_state &b) {
  int state = button_state_of(h, b);
  int pic = picture_of(b, state);
  button_look l;
  // same_look compares raw bytes, so padding and the fields left unset below must be zero in both
  // looks.
  memset(&l, 0, sizeof l);
  // Only what the paint uses is recorded: with a picture the background colour stays 0, so
  // changing that hidden colour does not count as a new look.
  if (pic >= 0) {
    l.bmp = b.bmp[pic];
    l.bmp_w = b.bmp_w[pic];
    l.bmp_h = b.bmp_h[pic];
    l.frame = b.frame;
  } else {
    l.bk_color = b.bk_color[state];
  }
  l.pressed = b.pressed;
  l.text_color = b.text_color[state];
  l.font = b.font;
  l.align = text_align(b);
  return l;
}

bool same_look(const button_look &a, const button_look &b) { return memcmp(&a, &b, sizeof a) == 0; }

// After a paint: the button shows its look where the paint reached. A paint of all of it, or
// of a part while the look stayed, leaves the button showing the look and the current text.
void note_painted(gui_handle h, button_state &b) {
  button_look l = look_of(h, b);
  gui_rect w;
  gui_win_get_rect(h, &w);
  const gui_rect &c = gui_ctx.clip;
  // Both rectangles are in screen coordinates. A window over x 10 to 59 painted with a clip over
  // 10 to 39 is not whole.
  bool whole = c.x0 <= w.x0 && c.y0 <= w.y0 && c.x1 >= w.x1 && c.y1 >= w.y1;
  // A part painted in a new look leaves two looks side by side on the button, so none is on record
  // until a whole paint.
  if (!whole && !(b.painted_valid && same_look(l, b.painted))) {
    b.painted_valid = 0;
    return;
  }
  b.painted = l;
  b.painted_valid = 1;
}

void button_cb(gui_message *m) {
  gui_handle h = m->win;
  button_state &b = buttons[h];
  switch (m->id) {
    case GUI_MSG_PAINT: {
      int state = button_state_of(h, b);
      gui_rect r;
      gui_win_get_client_rect(h, &r);
      int pic = picture_of(b, state);
      // The picture stands in for both the background fill and the plain border; the 3-D frame
      // below goes over pictures alone.
      if (pic >= 0) {
        gui_draw_bitmap565(0, 0, b.bmp_w[pic], b.bmp_h[pic], b.bmp[pic]);
      } else {
        gui_set_color_index(b.bk_color[state]);
        gui_fill_rect(r.x0, r.y0, r.x1, r.y1);
        gui_set_color_index(0x8410);
        gui_draw_rect(r.x0, r.y0, r.x1, r.y1);
      }
      if (b.frame && pic >= 0) {
        // light on the top and left, dark on the bottom and right; swapped while pressed
        gui_set_color_index(b.pressed ? 0x8410 : 0xFFFF);
        gui_draw_hline(r.y0, r.x0, r.x1);
        gui_draw_vline(r.x0, r.y0, r.y1);
        gui_set_color_index(b.pressed ? 0xFFFF : 0x8410);
        gui_draw_hline(r.y1, r.x0, r.x1);
        gui_draw_vline(r.x1, r.y0, r.y1);
      }
      draw_centered_text(b.text, b.font, b.text_color[state], r, text_align(b));
      // Comes after the drawing, while the clip of this paint is still in gui_ctx to tell how far
      // it reached.
      note_painted(h, b);
      break;
    }
    case GUI_MSG_TOUCH:
      if (m->touch->pressed) {
        // Further touch messages while the button is held change nothing, so the parent hears one
        // click for each press.
        if (!b.pressed) {
          b.pressed = 1;
          gui_win_invalidate(h);
          notify_parent(h, GUI_NOTIFY_CLICKED);
        }
      } else if (b.pressed) {
        b.pressed = 0;
        gui_win_invalidate(h);
        // The notification goes last: frame_cb answers the release of its close button by deleting
        // the frame, so b is not used after this.
        notify_parent(h, GUI_NOTIFY_RELEASED);
      }
      break;
    case GUI_MSG_DELETE:
      // Also drops painted_valid, so the next button in this slot cannot take over a look it has
      // not shown.
      memset(&b, 0, sizeof b);
      break;
  }
}

void frame_cb(gui_message *m) {
  gui_handle h = m->win;
  frame_state &f = frames[h];
  switch (m->id) {
    case GUI_MSG_PAINT: {
      gui_rect r;
      gui_win_get_client_rect(h, &r);
      // Without a title bar the client starts at the top of the frame, and there is nothing to
      // paint here.
      if (f.title_height <= 0) break;
      gui_set_color(0x8B4513);
      gui_fill_rect(r.x0, r.y0, r.x1, r.y0 + f.title_height - 1);
      // Keeps 3 pixels free at the sides, or a square as wide as the bar is high for the close
      // button. A frame 200 wide with a 20-pixel bar has its title in x 3 to 179.
      gui_rect t = {r.x0 + 3, r.y0, f.close ? r.x1 - f.title_height : r.x1 - 3, r.y0 + f.title_height - 1};
      gui_set_color(GUI_WHITE);
      int mode = gui_set_draw_mode(GUI_DM_TRANS);
      // The font is saved and set again because the title font may replace the current one.
      const gui_font *font = gui_get_font();
      if (f.title_font) gui_set_font(f.title_font);
      gui_disp_string_in_rect(f.title, &t, f.title_align);
      gui_set_font(font);
      gui_set_draw_mode(mode);
      break;
    }
    case GUI_MSG_NOTIFY_PARENT:
      // Waits for the release, so the button has finished its press before the frame that holds it
      // goes.
      if (m->src == f.close && m->notification == GUI_NOTIFY_RELEASED) gui_win_delete(h);
      break;
    case GUI_MSG_DELETE:
      memset(&f, 0, sizeof f);
      break;
  }
}

void close_list(dropdown_state &d) {
  if (d.list && valid(d.list)) {
    // The owner is cleared before the delete, so list_cb ignores messages that reach the list from
    // then on.
    list_owner[d.list] = 0;
    gui_win_delete(d.list);
  }
  d.list = 0;
}

void list_cb(gui_message *m) {
  gui_handle h = m->win;
  gui_handle owner = list_owner[h];
  // No owner is set while gui_win_create is still making the list, nor once close_list has let go
  // of it.
  if (!owner) return;
  dropdown_state &d = dropdowns[owner];
  gui_rect r;
  gui_win_get_rect(owner, &r);
  // Each item is as high as the closed drop-down, the same measure dropdown_cb uses to size the
  // list.
  int item_h = r.y1 - r.y0 + 1;
  switch (m->id) {
    case GUI_MSG_PAINT: {
      gui_rect c;
      gui_win_get_client_rect(h, &c);
      gui_set_color_index(d.bk);
      gui_fill_rect(c.x0, c.y0, c.x1, c.y1);
      for (int i = 0; i < d.count; ++i) {
        gui_rect ir = {c.x0, i * item_h, c.x1, i * item_h + item_h - 1};
        if (i == d.sel) {
          // The selected row has both colours inverted: background 0xFFFF with text 0 becomes 0
          // with 0xFFFF. The cast cuts the int that ~ yields back to 16 bits.
          gui_set_color_index((uint16_t)~d.bk);
          gui_fill_rect(ir.x0, ir.y0, ir.x1, ir.y1);
        }
        draw_centered_text(d.items[i], d.font, i == d.sel ? (uint16_t)~d.text : d.text, ir);
      }
      gui_set_color_index(d.text);
      gui_draw_rect(c.x0, c.y0, c.x1, c.y1);
      break;
    }
    case GUI_MSG_TOUCH:
      if (m->touch->pressed) {
        gui_rect lr;
        gui_win_get_rect(h, &lr);
        // The touch is in screen coordinates, so the top of the list is taken off. With the list
        // at y 100 and items 20 high, a touch at 145 gives item 2.
        int i = (m->touch->y - lr.y0) / (item_h > 0 ? item_h : 1);
        // A touch past the last item keeps the old selection, but the list still closes and the
        // parent is still told.
        if (i >= 0 && i < d.count) d.sel = i;
        // This deletes the window whose callback is running, so what follows uses d and owner, not
        // h. d remains usable because it belongs to the drop-down's slot.
        close_list(d);
        gui_win_invalidate(owner);
        notify_parent(owner, GUI_NOTIFY_SEL_CHANGED);
      }
      break;
  }
}

void dropdown_cb(gui_message *m) {
  gui_handle h = m->win;
  dropdown_state &d = dropdowns[h];
  switch (m->id) {
    case GUI_MSG_PAINT: {
      gui_rect r;
      gui_win_get_client_rect(h, &r);
      gui_set_color_index(d.bk);
      gui_fill_rect(r.x0, r.y0, r.x1, r.y1);
      gui_set_color_index(d.text);
      gui_draw_rect(r.x0, r.y0, r.x1, r.y1);
      // sel is 0 in a new drop-down, so the test against count keeps an empty one from drawing an
      // item.
      if (d.sel >= 0 && d.sel < d.count) draw_centered_text(d.items[d.sel], d.font, d.text, r);
      break;
    }
    case GUI_MSG_TOUCH:
      if (!m->touch->pressed) break;
      // A press on the drop-down while its list is open closes it without a choice and without
      // telling the parent.
      if (d.list) {
        close_list(d);
        break;
      }
      if (d.count > 0) {
        gui_rect r;
        gui_win_get_rect(h, &r);
        int w = r.x1 - r.x0 + 1, ih = r.y1 - r.y0 + 1, lh = ih * d.count;
        // A drop-down over y 100 to 119 with three items has a list 60 high: it starts at 120
        // going down, or at 40 going up and ends at 99.
        int y = d.open_up ? r.y0 - lh : r.y1 + 1;
        // The list is a child of the drop-down's parent, which hears when it closes.
        gui_handle parent = gui_win_get_parent(h);
        gui_rect pr;
        gui_win_get_rect(parent, &pr);
        // The position is given relative to the parent, so the parent's screen origin is taken
        // off.
        d.list = gui_win_create(r.x0 - pr.x0, y - pr.y0, w, lh, parent, GUI_WF_SHOW | GUI_WF_STAYONTOP, list_cb);
        // When no window could be made, d.list is 0 and the drop-down simply counts as closed.
        if (d.list) list_owner[d.list] = h;
      }
      break;
    case GUI_MSG_DELETE:
      // The list is a child of the parent and would outlive the drop-down, so it is deleted before
      // the memset loses its handle.
      close_list(d);
      memset(&d, 0, sizeof d);
      break;
  }
}

}  // namespace

// Forgets the state alone; it deletes no window.
void gui_widgets_reset(void) {
  memset(buttons, 0, sizeof buttons);
  memset(frames, 0, sizeof frames);
  memset(dropdowns, 0, sizeof dropdowns);
  memset(list_owner, 0, sizeof list_owner);
  text_widgets_reset();
}

gui_handle gui_button_create(int x, int y, int w, int h, gui_handle parent, int id, int flags) {
  gui_lock_guard g;
  gui_handle b = gui_win_create(x, y, w, h, parent, flags, button_cb);
  if (!b) return 0;
  button_state &s = buttons[b];
  memset(&s, 0, sizeof s);
  s.used = 1;
  // States 0 and 2 share one background and state 1 has another; the text colours not set here
  // stay at index 0.
  s.bk_color[0] = s.bk_color[2] = 0xC618;
  s.bk_color[1] = 0x8410;
  s.text_color[2] = 0x8410;
  gui_win_set_id(b, id);
  return b;
}

void gui_button_set_text(gui_handle b, const char *text) {
  gui_lock_guard g;
  if (!valid(b)) return;
  // Texts longer than the buffer are cut to 399 bytes.
  copy_text(buttons[b].text, text, kButtonTextMax);
  gui_win_invalidate(b);
}

void gui_button_change_text(gui_handle h, const char *text) {
  gui_lock_guard g;
  if (!valid(h)) return;
  button_state &b = buttons[h];
  char now[kButtonTextMax];
  // Cut the same way as the stored text, so that the comparisons below see what would really be
  // stored.
  copy_text(now, text, kButtonTextMax);
  gui_rect r, changed;
  gui_win_get_client_rect(h, &r);
  // Painting just the changed glyphs needs a button that shows its present look and a font that
  // can be measured. A button without a font of its own fails the second test and is repainted
  // whole.
  bool narrow = b.painted_valid && same_look(look_of(h, b), b.painted) &&
                gui_text_change_rect(b.font, b.text, now, &r, text_align(b), &changed);
  if (!narrow) {
    gui_button_set_text(h, now);
    return;
  }
  // What the current text changed since the paint is already due to be painted: the glyphs
  // where the new text differs from it are all that is added.
  if (strcmp(b.text, now) == 0) return;
  // The old text must stay in place until gui_text_change_rect has compared it with the new one.
  memcpy(b.text, now, sizeof now);
  gui_win_invalidate_rect(h, &changed);
}

// Points into the button's slot, so the text behind it changes with the next set and is emptied on
// delete.
const char *gui_button_get_text(gui_handle b) { return valid(b) ? buttons[b].text : ""; }

void gui_button_set_text_align(gui_handle b, int align) {
  // Stores without invalidating. The look then differs from the painted one, so the next
  // gui_button_change_text falls back to a whole repaint.
  if (valid(b)) buttons[b].align = align;
}

void gui_button_set_frame(gui_handle b, int on) {
  if (valid(b)) buttons[b].frame = on;
}

void gui_button_set_font(gui_handle b, const gui_font *font) {
  if (valid(b)) buttons[b].font = font;
}

void gui_button_set_text_color(gui_handle b, int state, uint32_t bgr) {
  if (valid(b) && state >= 0 && state < 3) buttons[b].text_color[state] = gui_color_to_index(bgr);
}

void gui_button_set_bk_color(gui_handle b, int state, uint32_t bgr) {
  if (valid(b) && state >= 0 && state < 3) buttons[b].bk_color[state] = gui_color_to_index(bgr);
}

void gui_button_set_bitmap(gui_handle b, int state, int w, int h, const uint8_t *data565) {
  if (!valid(b) || state < 0 || state >= 3) return;
  button_state &s = buttons[b];
  // Compares the address and size, not the pixels: new pixels in the same buffer cause no repaint.
  // The data is not copied, so it must stay in place as long as the button uses it.
  if (s.bmp[state] == data565 && s.bmp_w[state] == w && s.bmp_h[state] == h) return;
  buttons[b].bmp[state] = data565;
  buttons[b].bmp_w[state] = w;
  buttons[b].bmp_h[state] = h;
  gui_win_invalidate(b);
}

int gui_button_is_pressed(gui_handle b) { return valid(b) ? buttons[b].pressed : 0; }

// Changes the look alone; unlike a touch, it sends the parent no notification.
void gui_button_set_pressed(gui_handle b, int pressed) {
  if (!valid(b)) return;
  buttons[b].pressed = pressed ? 1 : 0;
  gui_win_invalidate(b);
}

gui_handle gui_frame_create(int x, int y, int w, int h, gui_handle parent, int flags, const char *title,
                            gui_callback client_cb, int title_height, int close_button) {
  gui_lock_guard g;
  gui_handle f = gui_win_create(x, y, w, h, parent, flags, frame_cb);
  if (!f) return 0;
  frame_state &s = frames[f];
  memset(&s, 0, sizeof s);
  s.used = 1;
  // A negative height would move the client above the frame and make it too high, so it counts as
  // no title bar.
  s.title_height = title_height < 0 ? 0 : title_height;
  s.title_align = GUI_TA_LEFT | GUI_TA_VCENTER;
  copy_text(s.title, title, kTextMax);
  // The client takes all the room below the title bar, so painting it does not touch the title.
  s.client = gui_win_create(0, s.title_height, w, h - s.title_height, f, GUI_WF_SHOW, client_cb);
  if (close_button && s.title_height > 0) {
    // The button is a square with a 1-pixel margin in the bar: with width 200 and a 20-pixel bar,
    // 18 pixels a side over x 181 to 198.
    int side = s.title_height - 2;
    s.close = gui_button_create(w - side - 1, 1, side, side, f, kCloseId, GUI_WF_SHOW);
    gui_button_set_text(s.close, "X");
  }
  return f;
}

// A valid window that is not a frame also gives 0, because its slot in frames is zero.
gui_handle gui_frame_get_client(gui_handle frame) { return valid(frame) ? frames[frame].client : 0; }

const char *gui_frame_get_title(gui_handle frame) {
  return valid(frame) && frames[frame].used ? frames[frame].title : "";
}

int gui_frame_get_title_height(gui_handle frame) {
  return valid(frame) && frames[frame].used ? frames[frame].title_height : 0;
}

void gui_frame_set_title(gui_handle frame, const char *title) {
  gui_lock_guard g;
  if (!valid(frame)) return;
  copy_text(frames[frame].title, title, kTextMax);
  gui_win_invalidate(frame);
}

void gui_frame_set_title_font(gui_handle frame, const gui_font *font) {
  gui_lock_guard g;
  if (!valid(frame)) return;
  frames[frame].title_font = font;
  gui_win_invalidate(frame);
}

void gui_frame_set_title_align(gui_handle frame, int align) {
  gui_lock_guard g;
  if (!valid(frame)) return;
  frames[frame].title_align = align;
  gui_win_invalidate(frame);
}

gui_handle gui_dropdown_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, int open_up) {
  gui_lock_guard g;
  gui_handle d = gui_win_create(x, y, w, h, parent, flags, dropdown_cb);
  if (!d) return 0;
  dropdown_state &s = dropdowns[d];
  memset(&s, 0, sizeof s);
  s.used = 1;
  s.open_up = open_up;
  // Starts with colour index 0xFFFF as background and 0 for text and border.
  s.bk = 0xFFFF;
  s.text = 0;
  gui_win_set_id(d, id);
  return d;
}

void gui_dropdown_add_item(gui_handle d, const char *text) {
  gui_lock_guard g;
  // Items beyond the sixteenth are dropped without notice.
  if (!valid(d) || dropdowns[d].count >= kItemsMax) return;
  dropdown_state &s = dropdowns[d];
  copy_text(s.items[s.count++], text, kItemTextMax);
  gui_win_invalidate(d);
}

// -1 means an invalid handle; an empty drop-down reports 0.
int gui_dropdown_get_sel(gui_handle d) { return valid(d) ? dropdowns[d].sel : -1; }

void gui_dropdown_set_sel(gui_handle d, int sel) {
  gui_lock_guard g;
  // An index outside the items leaves the selection alone. A change made here is not reported to
  // the parent, as a touch on the list is.
  if (!valid(d) || sel < 0 || sel >= dropdowns[d].count) return;
  dropdowns[d].sel = sel;
  gui_win_invalidate(d);
}

void gui_dropdown_set_colors(gui_handle d, uint32_t bk, uint32_t text) {
  if (!valid(d)) return;
  dropdowns[d].bk = gui_color_to_index(bk);
  dropdowns[d].text = gui_color_to_index(text);
}

void gui_dropdown_set_font(gui_handle d, const gui_font *font) {
  if (valid(d)) dropdowns[d].font = font;
}

int gui_dropdown_is_open(gui_handle d) { return valid(d) && dropdowns[d].list != 0; }

// Text lines, entry fields, multi-line editors and sliders.
namespace {

enum { kLineTextMax = 256 };

// Serves text lines, entry fields and editors alike; the flags set on creation tell text_cb which
// of them to paint.
struct text_state {
  int used;
  char text[kLineTextMax];
  const gui_font *font;
  int align;
  uint16_t color, bk;
  // While 0, the paint leaves the pixels behind the text as they are.
  int has_bk;
  int framed;     // entry field and editor
  int max_chars;  // 0: no limit but the buffer
  int multiline;
};

struct slider_state {
  int used;
  int min, max, value;
};

text_state texts[GUI_MAX_WINDOWS + 1];
slider_state sliders[GUI_MAX_WINDOWS + 1];

void text_widgets_reset() {
  memset(texts, 0, sizeof texts);
  memset(sliders, 0, sizeof sliders);
}

// A byte from 0x80 up counts as two with the one after it. At the end of the text it counts as
// one, so walks by this length stop at the terminating zero.
int char_len(const char *p) { return ((uint8_t)p[0] >= 0x80 && p[1]) ? 2 : 1; }

// The text cut to the field's limits, whole characters only.
void set_limited(text_state &t, const char *src) {
  if (!src) src = "";
  int o = 0, chars = 0;
  while (*src) {
    int n = char_len(src);
    // The >= leaves room for the zero: with 254 bytes stored, a single byte still fits and a pair
    // does not. max_chars counts characters, so a pair is one.
    if (o + n >= kLineTextMax || (t.max_chars > 0 && chars >= t.max_chars)) break;
    memcpy(t.text + o, src, (size_t)n);
    o += n;
    src += n;
    ++chars;
  }
  t.text[o] = 0;
}

void paint_wrapped(const text_state &t, const gui_rect &r) {
  if (t.font) gui_set_font(t.font);
  int line_h = gui_get_font_ysize();
  char line[kLineTextMax];
  const char *p = t.text;
  int y = r.y0 + 2;
  // A line that starts inside r is drawn even when its lower part is cut off; lines starting below
  // it are left out.
  while (*p && y <= r.y1) {
    int o = 0;
    while (*p) {
      int n = char_len(p);
      memcpy(line + o, p, (size_t)n);
      line[o + n] = 0;
      // One character is taken whatever its width, or a very narrow field would loop here for
      // good. For r over x 0 to 99 the limit is 96 pixels, the width of lr.
      if (o > 0 && gui_get_string_width(line) > r.x1 - r.x0 - 3) break;
      o += n;
      p += n;
    }
    // Takes off the character that did not fit; p still points at it, so it opens the next line.
    line[o] = 0;
    gui_rect lr = {r.x0 + 2, y, r.x1 - 2, y + line_h - 1};
    draw_centered_text(line, t.font, t.color, lr, GUI_TA_LEFT | GUI_TA_TOP);
    y += line_h;
  }
}

void text_cb(gui_message *m) {
  gui_handle h = m->win;
  text_state &t = texts[h];
  switch (m->id) {
    case GUI_MSG_PAINT: {
      gui_rect r;
      gui_win_get_client_rect(h, &r);
      if (t.has_bk) {
        gui_set_color_index(t.bk);
        gui_fill_rect(r.x0, r.y0, r.x1, r.y1);
      }
      if (t.framed) {
        gui_set_color_index(0x8410);
        gui_draw_rect(r.x0, r.y0, r.x1, r.y1);
      }
      if (t.multiline) {
        paint_wrapped(t, r);
      } else {
        // The inset keeps the text off the border drawn just before.
        gui_rect in = {r.x0 + (t.framed ? 2 : 0), r.y0, r.x1 - (t.framed ? 2 : 0), r.y1};
        draw_centered_text(t.text, t.font, t.color, in, t.align);
      }
      break;
    }
    case GUI_MSG_DELETE:
      memset(&t, 0, sizeof t);
      break;
  }
}

gui_handle text_create(int x, int y, int w, int h, gui_handle parent, int id, int flags) {
  gui_lock_guard g;
  gui_handle t = gui_win_create(x, y, w, h, parent, flags, text_cb);
  if (!t) return 0;
  memset(&texts[t], 0, sizeof texts[t]);
  texts[t].used = 1;
  gui_win_set_id(t, id);
  return t;
}

// used tells text windows from widgets of other kinds, whose handles are just as valid.
bool is_text(gui_handle h) { return valid(h) && texts[h].used; }

int slider_value_at(const slider_state &s, const gui_rect &r, int x) {
  int w = r.x1 - r.x0;
  // A track without width or a range without span has one possible answer, and this also avoids
  // dividing by zero.
  if (w <= 0 || s.max <= s.min) return s.min;
  // Adding half the width rounds to the nearest value: on a track 100 wide with range 0 to 10, x
  // 44 gives 4 and x 46 gives 5. The product is 64-bit so that wide ranges do not overflow.
  int v = s.min + (int)(((long long)(x - r.x0) * (s.max - s.min) + w / 2) / w);
  return v < s.min ? s.min : v > s.max ? s.max : v;
}

void slider_cb(gui_message *m) {
  gui_handle h = m->win;
  slider_state &s = sliders[h];
  switch (m->id) {
    case GUI_MSG_PAINT: {
      gui_rect r;
      gui_win_get_client_rect(h, &r);
      int mid = (r.y0 + r.y1) / 2;
      gui_set_color_index(0xC618);
      gui_fill_rect(r.x0, r.y0, r.x1, r.y1);
      gui_set_color_index(0x8410);
      gui_fill_rect(r.x0 + 4, mid - 1, r.x1 - 4, mid + 1);
      // A range with min equal to max would divide by zero below; a span of 1 puts the thumb at
      // the left end.
      int span = s.max > s.min ? s.max - s.min : 1;
      // The centre of the thumb stays 4 pixels inside both edges. In x 0 to 108 with range 0 to
      // 100, value 50 puts it at 54 and the thumb over 50 to 58.
      int tx = r.x0 + 4 + (int)((long long)(s.value - s.min) * (r.x1 - r.x0 - 8) / span);
      gui_set_color(GUI_BLUE);
      gui_fill_rect(tx - 4, r.y0 + 1, tx + 4, r.y1 - 1);
      break;
    }
    case GUI_MSG_TOUCH:
      if (m->touch->pressed) {
        gui_rect r;
        gui_win_get_rect(h, &r);
        // Cut by the same 4 pixels as the painted track, so the thumb comes to lie under the
        // touch; here in screen coordinates, like the touch itself.
        gui_rect track = {r.x0 + 4, r.y0, r.x1 - 4, r.y1};
        int v = slider_value_at(s, track, m->touch->x);
        // Dragging within the pixels of one value causes neither a repaint nor a notification.
        if (v != s.value) {
          s.value = v;
          gui_win_invalidate(h);
          notify_parent(h, GUI_NOTIFY_VALUE_CHANGED);
        }
      }
      break;
    case GUI_MSG_DELETE:
      memset(&s, 0, sizeof s);
      break;
  }
}

}  // namespace

gui_handle gui_text_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, const char *text,
                           int align) {
  gui_lock_guard g;
  gui_handle t = text_create(x, y, w, h, parent, id, flags);
  if (!t) return 0;
  texts[t].align = align;
  // Follows the alignment because text_create has already cleared the slot; text set before that
  // would be lost.
  set_limited(texts[t], text);
  return t;
}

void gui_text_set_text(gui_handle t, const char *text) {
  gui_lock_guard g;
  if (!is_text(t)) return;
  set_limited(texts[t], text);
  gui_win_invalidate(t);
}

const char *gui_text_get_text(gui_handle t) { return is_text(t) ? texts[t].text : ""; }

void gui_text_set_font(gui_handle t, const gui_font *font) {
  if (is_text(t)) texts[t].font = font;
}

const gui_font *gui_text_get_font(gui_handle t) { return is_text(t) ? texts[t].font : nullptr; }

void gui_text_set_align(gui_handle t, int align) {
  if (is_text(t)) texts[t].align = align;
}

void gui_text_set_color(gui_handle t, uint32_t bgr) {
  if (!is_text(t)) return;
  texts[t].color = gui_color_to_index(bgr);
  gui_win_invalidate(t);
}

void gui_text_set_bk_color(gui_handle t, uint32_t bgr) {
  if (!is_text(t)) return;
  texts[t].bk = gui_color_to_index(bgr);
  // From here on the background is painted, and no setter turns it off again.
  texts[t].has_bk = 1;
  gui_win_invalidate(t);
}

gui_handle gui_edit_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, int max_chars) {
  gui_lock_guard g;
  gui_handle e = text_create(x, y, w, h, parent, id, flags);
  if (!e) return 0;
  text_state &t = texts[e];
  t.framed = 1;
  t.has_bk = 1;
  t.bk = 0xFFFF;
  // Zero or less leaves the buffer as the one limit, as set_limited tests for a positive count.
  t.max_chars = max_chars;
  t.align = GUI_TA_LEFT | GUI_TA_VCENTER;
  return e;
}

void gui_edit_set_text(gui_handle e, const char *text) { gui_text_set_text(e, text); }

gui_handle gui_multiedit_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, int max_chars) {
  gui_lock_guard g;
  gui_handle e = gui_edit_create(x, y, w, h, parent, id, flags, max_chars);
  // An editor is an entry field with wrapped painting; paint_wrapped starts at the top left and
  // ignores the alignment.
  if (e) texts[e].multiline = 1;
  return e;
}

void gui_multiedit_add_text(gui_handle e, const char *text) {
  gui_lock_guard g;
  if (!is_text(e) || !text) return;
  // The stored text has at most 255 bytes, so at least 257 remain for the addition. set_limited
  // then applies the field's limits to old and new text together.
  char joined[kLineTextMax * 2];
  size_t n = strlen(texts[e].text);
  memcpy(joined, texts[e].text, n);
  copy_text(joined + n, text, sizeof joined - n);
  set_limited(texts[e], joined);
  gui_win_invalidate(e);
}

void gui_multiedit_backspace(gui_handle e) {
  gui_lock_guard g;
  if (!is_text(e)) return;
  char *t = texts[e].text;
  // Walks from the start, because going backwards a second byte could not be told from a character
  // of its own. An empty text leaves last at -1 and nothing is cut.
  int last = -1;
  for (int i = 0; t[i]; i += char_len(t + i)) last = i;
  if (last >= 0) t[last] = 0;
  gui_win_invalidate(e);
}

void gui_multiedit_set_text(gui_handle e, const char *text) { gui_text_set_text(e, text); }

int gui_multiedit_get_text(gui_handle e, char *out, int cap) {
  if (!out || cap <= 0) return 0;
  copy_text(out, is_text(e) ? texts[e].text : "", (size_t)cap);
  // Counts the bytes that fitted into out, which may be fewer than the field holds.
  return (int)strlen(out);
}

gui_handle gui_slider_create(int x, int y, int w, int h, gui_handle parent, int id, int flags) {
  gui_lock_guard g;
  gui_handle s = gui_win_create(x, y, w, h, parent, flags, slider_cb);
  if (!s) return 0;
  memset(&sliders[s], 0, sizeof sliders[s]);
  sliders[s].used = 1;
  // The range is 0 to 100 until gui_slider_set_range, with the value at 0.
  sliders[s].max = 100;
  gui_win_set_id(s, id);
  return s;
}

void gui_slider_set_range(gui_handle s, int min, int max) {
  gui_lock_guard g;
  if (!valid(s) || !sliders[s].used || max < min) return;
  slider_state &st = sliders[s];
  st.min = min;
  st.max = max;
  // The value is pulled into the new range without telling the parent: 80 becomes 50 when the
  // range turns to 0 to 50.
  st.value = st.value < min ? min : st.value > max ? max : st.value;
  gui_win_invalidate(s);
}

void gui_slider_set_value(gui_handle s, int value) {
  gui_lock_guard g;
  if (!valid(s) || !sliders[s].used) return;
  slider_state &st = sliders[s];
  // A value outside the range is clamped, not refused, and the parent is not told as it is after a
  // touch.
  st.value = value < st.min ? st.min : value > st.max ? st.max : value;
  gui_win_invalidate(s);
}

// A handle that is not a slider gives 0, which can also be a real value.
int gui_slider_get_value(gui_handle s) { return valid(s) && sliders[s].used ? sliders[s].value : 0; }
