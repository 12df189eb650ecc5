// Widgets of the GUI kit (gui_widgets.cpp): buttons, frame windows, drop-down lists, text
// lines, entry fields, multi-line editors and sliders.
#pragma once
#include "simulator/kit/gui_types.h"

// Widgets. A button tells its parent GUI_NOTIFY_CLICKED when pressed and
// GUI_NOTIFY_RELEASED when let go (GUI_MSG_NOTIFY_PARENT, src the button, notification the code).
// A deleted window tells its parent GUI_NOTIFY_CHILD_DELETED (src the deleted window).
enum {
  GUI_NOTIFY_CLICKED = 1,
  GUI_NOTIFY_RELEASED = 2,
  GUI_NOTIFY_MOVED_OUT = 3,
  GUI_NOTIFY_SEL_CHANGED = 4,
  GUI_NOTIFY_CHILD_DELETED = 7,
  GUI_BUTTON_UNPRESSED = 0,
  GUI_BUTTON_PRESSED = 1,
  GUI_BUTTON_DISABLED = 2
};
gui_handle gui_button_create(int x, int y, int w, int h, gui_handle parent, int id, int flags);
void gui_button_set_text(gui_handle b, const char *text);
// The text alone changes: a button that shows as it was last painted (the same picture, state,
// font, colours and alignment) paints again only where the old and the new text lie, and
// nothing for the same text; else all of it, as gui_button_set_text.
void gui_button_change_text(gui_handle b, const char *text);
const char *gui_button_get_text(gui_handle b);  // "" for no button
void gui_button_set_font(gui_handle b, const gui_font *font);
void gui_button_set_text_align(gui_handle b, int align);  // GUI_TA_*; 0 centred
void gui_button_set_frame(gui_handle b, int on);          // one-pixel 3-D frame
void gui_button_set_text_color(gui_handle b, int state, uint32_t bgr);
void gui_button_set_bk_color(gui_handle b, int state, uint32_t bgr);
// A 16-bit picture per state, drawn at the button's top left; the data stays the caller's.
// The same picture again paints nothing.
void gui_button_set_bitmap(gui_handle b, int state, int w, int h, const uint8_t *data565);
int gui_button_is_pressed(gui_handle b);
void gui_button_set_pressed(gui_handle b, int pressed);

// Frame window: a title bar with its title and, on demand, a close button, over a client
// window that gets the callback. Deleting the frame deletes the client.
gui_handle gui_frame_create(int x, int y, int w, int h, gui_handle parent, int flags, const char *title,
                            gui_callback client_cb, int title_height, int close_button);
gui_handle gui_frame_get_client(gui_handle frame);
void gui_frame_set_title(gui_handle frame, const char *title);
const char *gui_frame_get_title(gui_handle frame);  // "" for no frame
int gui_frame_get_title_height(gui_handle frame);  // 0 for no frame
void gui_frame_set_title_font(gui_handle frame, const gui_font *font);
void gui_frame_set_title_align(gui_handle frame, int align);  // GUI_TA_* flags

// Drop-down list: a closed field showing the selection; a touch opens the item list below it
// (or above), a touch on an item selects it and closes the list.
gui_handle gui_dropdown_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, int open_up);
void gui_dropdown_add_item(gui_handle d, const char *text);
int gui_dropdown_get_sel(gui_handle d);
void gui_dropdown_set_sel(gui_handle d, int sel);
void gui_dropdown_set_colors(gui_handle d, uint32_t bk, uint32_t text);
void gui_dropdown_set_font(gui_handle d, const gui_font *font);
int gui_dropdown_is_open(gui_handle d);

// Text line: one line of text in its rectangle, colour, font and alignment; touches pass
// through to the parent. The background is left unpainted until a colour is given.
gui_handle gui_text_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, const char *text,
                           int align);
void gui_text_set_text(gui_handle t, const char *text);
const char *gui_text_get_text(gui_handle t);  // "" for no text line
void gui_text_set_font(gui_handle t, const gui_font *font);
const gui_font *gui_text_get_font(gui_handle t);  // null: the font current when painting
void gui_text_set_align(gui_handle t, int align);
void gui_text_set_color(gui_handle t, uint32_t bgr);
void gui_text_set_bk_color(gui_handle t, uint32_t bgr);

// Entry field: a framed text line that holds at most max_chars characters (a two-byte
// character counts once); the program sets its text.
gui_handle gui_edit_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, int max_chars);
void gui_edit_set_text(gui_handle e, const char *text);

// Multi-line editor: text wrapped at the editor's width with the cursor at its end; text is
// inserted at the cursor and a backspace removes the character before it (two-byte
// characters whole). Holds at most max_chars characters.
gui_handle gui_multiedit_create(int x, int y, int w, int h, gui_handle parent, int id, int flags, int max_chars);
void gui_multiedit_add_text(gui_handle e, const char *text);
void gui_multiedit_backspace(gui_handle e);
void gui_multiedit_set_text(gui_handle e, const char *text);
// The text's bytes into out (zero-terminated, at most cap - 1 bytes); returns the byte count.
int gui_multiedit_get_text(gui_handle e, char *out, int cap);

// Slider: a horizontal track with a thumb; a touch or a drag on it moves the value within
// its range and tells the parent GUI_NOTIFY_VALUE_CHANGED.
enum { GUI_NOTIFY_VALUE_CHANGED = 5 };
gui_handle gui_slider_create(int x, int y, int w, int h, gui_handle parent, int id, int flags);
void gui_slider_set_range(gui_handle s, int min, int max);
void gui_slider_set_value(gui_handle s, int value);
int gui_slider_get_value(gui_handle s);
