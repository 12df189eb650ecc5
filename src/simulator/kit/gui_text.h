// Text of the GUI kit (gui_text.cpp): fonts, the text encoding and strings drawn at the
// text cursor or in a rectangle.
#pragma once
#include "simulator/kit/gui_types.h"

enum {
  GUI_TA_LEFT = 0,
  GUI_TA_RIGHT = 1,
  GUI_TA_HCENTER = 2,
  GUI_TA_TOP = 0,
  GUI_TA_BOTTOM = 4,
  GUI_TA_VCENTER = 8
};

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
// Where the pixels of gui_disp_string_in_rect(from, r, align) and of the same with to may
// differ, in r's coordinates and cut to r (empty when nowhere): the cells of the glyphs that
// are not the same code at the same place in both. Returns 0 when gui_text_rect cannot tell
// for either text.
int gui_text_change_rect(const gui_font *font, const char *from, const char *to, const gui_rect *r, int align,
                         gui_rect *changed);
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
