// Embedded GUI kit layer of the panel runtime: drawing into the display driver in its draw
// modes and bitmap depths, fonts with custom character routines and a pluggable two-byte
// text encoding, windows with callbacks and messages, pointer input, and a recursive lock
// owned by a kernel task. Colours are given as 0xBBGGRR and kept as RGB565 indexes.
#pragma once
#include <stdint.h>

enum {
  GUI_DM_NORMAL = 0,
  GUI_DM_XOR = 1,
  GUI_DM_TRANS = 2,
  GUI_DM_REV = 4
};

enum {
  GUI_TA_LEFT = 0,
  GUI_TA_RIGHT = 1,
  GUI_TA_HCENTER = 2,
  GUI_TA_TOP = 0,
  GUI_TA_BOTTOM = 4,
  GUI_TA_VCENTER = 8
};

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

#define GUI_BLUE 0xFF0000u
#define GUI_WHITE 0xFFFFFFu
#define GUI_BLACK 0x000000u
#define GUI_RED 0x0000FFu
#define GUI_GREEN 0x00FF00u

typedef int gui_handle;  // 0 none; 1 the desktop

struct gui_rect {
  int x0, y0, x1, y1;
};

struct gui_pointer_state {
  int32_t x;
  int32_t y;
  uint8_t pressed;
};

struct gui_font;
// Character routines of a font: draw one character at the text cursor and advance it, and
// the advance of a character (0 when the font does not hold it).
typedef void (*gui_disp_char_fn)(const gui_font *font, uint16_t code);
typedef int (*gui_char_advance_fn)(const gui_font *font, uint16_t code);

struct gui_font {
  gui_disp_char_fn disp_char;
  gui_char_advance_fn advance;
  int ysize;
  int ydist;
  int xmag;
  int ymag;
  const void *data;
};

// Text encoding hooks.
struct gui_encoding {
  uint16_t (*get_code)(const uint8_t *p);
  int (*char_size)(const uint8_t *p);
  int (*code_size)(uint16_t code);
  int (*encode)(uint8_t *p, uint16_t code);
};

struct gui_message {
  int id;
  gui_handle win;
  gui_handle src;
  const gui_pointer_state *touch;
  int notification;
};
typedef void (*gui_callback)(gui_message *msg);

// Drawing context: the state that the display driver reads.
struct gui_context {
  uint16_t fg_index;
  uint16_t bg_index;
  int draw_mode;
  int pen_size;
  const gui_font *font;
  int disp_x, disp_y;  // text cursor, screen coordinates
  int org_x, org_y;    // origin of the selected window
  gui_rect clip;       // screen coordinates
  gui_handle selected;
  int text_align;
};

extern gui_context gui_ctx;

// Display driver the kit draws through (implemented by the display back end).
struct gui_driver {
  void (*init)(void);
  void (*set_pixel)(int x, int y, uint16_t index);
  uint16_t (*get_pixel)(int x, int y);
  void (*xor_pixel)(int x, int y);
  void (*draw_hline)(int x0, int y, int x1);
  void (*draw_vline)(int x, int y0, int y1);
  void (*fill_rect)(int x0, int y0, int x1, int y1);
  // One bitmap line: bits per pixel, data, first pixel's bit position in the first byte,
  // pixel count, colour table or none.
  void (*draw_bitmap_line)(int x, int y, int bpp, const uint8_t *data, int first_bit, int count,
                           const uint16_t *colors);
  gui_rect (*physical_rect)(void);
};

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

// Colours and modes.
uint16_t gui_color_to_index(uint32_t bgr);
void gui_set_color(uint32_t bgr);
void gui_set_bk_color(uint32_t bgr);
void gui_set_color_index(uint16_t index);
void gui_set_bk_color_index(uint16_t index);
int gui_set_draw_mode(int mode);
int gui_set_pen_size(int size);

// Drawing, in coordinates of the selected window.
void gui_clear(void);
void gui_clear_rect(int x0, int y0, int x1, int y1);
void gui_fill_rect(int x0, int y0, int x1, int y1);
void gui_draw_rect(int x0, int y0, int x1, int y1);
void gui_draw_pixel(int x, int y);
void gui_draw_hline(int y, int x0, int x1);
void gui_draw_vline(int x, int y0, int y1);
void gui_draw_line(int x0, int y0, int x1, int y1);
void gui_draw_polyline(const int *xy, int points, int x0, int y0);
// Arc of the ellipse around (xc, yc), angles in degrees counter-clockwise from 3 o'clock.
void gui_draw_arc(int xc, int yc, int rx, int ry, int a0, int a1);
void gui_draw_circle(int xc, int yc, int r);
void gui_fill_circle(int xc, int yc, int r);
uint16_t gui_get_pixel_index(int x, int y);
void gui_draw_bitmap(int x, int y, int w, int h, int bpp, int bytes_per_line, const uint8_t *data,
                     const uint16_t *colors, int xmag, int ymag);
void gui_draw_bitmap565(int x, int y, int w, int h, const uint8_t *data);

// Fonts and text.
void gui_set_font(const gui_font *font);
const gui_font *gui_get_font(void);
void gui_set_encoding(const gui_encoding *enc);
void gui_goto_xy(int x, int y);
void gui_disp_string(const char *s);
void gui_disp_string_at(const char *s, int x, int y);
void gui_disp_string_hcenter_at(const char *s, int x, int y);
void gui_disp_string_in_rect(const char *s, const gui_rect *r, int align);
// What gui_disp_string_in_rect(s, r, align) inks in font, in r's coordinates and cut to r (an
// empty rectangle for no ink): returns 0 when the font's measures do not tell (a font that
// draws its glyphs itself, more than one line), so that anything in r may change.
int gui_text_rect(const gui_font *font, const char *s, const gui_rect *r, int align, gui_rect *ink);
int gui_get_string_width(const char *s);
int gui_get_font_ysize(void);
// Built-in fonts: ASCII 16, 18, 24, 33 and 40 pixels high, digits-only fonts ("+" to "9"; the
// 10-pixel one "-" to ":").
extern const gui_font gui_font_ascii16;
extern const gui_font gui_font_ascii18;
extern const gui_font gui_font_ascii24;
extern const gui_font gui_font_ascii33;
extern const gui_font gui_font_ascii40;
extern const gui_font gui_font_digits10;
extern const gui_font gui_font_digits16;
extern const gui_font gui_font_digits24;
extern const gui_font gui_font_digits32;
extern const gui_font gui_font_digits40;
extern const gui_font gui_font_digits48;
extern const gui_font gui_font_digits64;
extern const gui_font gui_font_digits95;
extern const gui_font gui_font_digits96;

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

// Saved drawing contexts.
void gui_save_context(gui_context *saved);
void gui_restore_context(const gui_context *saved);
