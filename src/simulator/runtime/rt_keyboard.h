// The text keyboards of the panel: the ASCII keyboard (three letter modes switched by ALT)
// and the Chinese-input keyboard (plain input, or pinyin with candidate pages).
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

enum {
  ASCII_KEYS = 33,  // 26 letters, ALT, Clr, Back, Esc, Enter, and the space and underscore keys
  ASCII_ID_FIRST = 2348,
  CN_KEYS = 49,
  CN_ID_FIRST = 0x800,
  CN_PINYIN_MAX = 256,
  CN_CANDIDATES_MAX = 512,
  CN_PAGE = 7
};

enum { ASCII_MODE_UPPER = 5, ASCII_MODE_LOWER = 12, ASCII_MODE_SYMBOLS = 6 };

struct keyboard_state {
  // ASCII keyboard
  gui_handle ascii_window, ascii_limits, ascii_entry;
  gui_handle ascii_keys[ASCII_KEYS];
  char limits[64];
  uint8_t rejected;
  // Chinese-input keyboard
  gui_handle text_frame, editor, pinyin_line, candidate_line, key_window;
  gui_handle cn_keys[CN_KEYS];
  int input_mode;  // 1 plain input, 0 pinyin
  int caps;
  char pinyin[CN_PINYIN_MAX + 1];
  int pinyin_len;
  uint8_t candidates[2 * CN_CANDIDATES_MAX];  // GB2312, two bytes each
  int candidate_count;
  int page_start;  // first candidate on show
  uint8_t later_page, more_pages;
};

void keyboard_ascii_create(void);
void keyboard_chinese_create(void);
// Deletes whichever keyboard is open (the keypad closes another way).
void keyboard_windows_delete(void);
// A key by its identifier: a press (1) or a release (0).
void keyboard_ascii_key(int id, int pressed);
void keyboard_chinese_key(int index);
// Where the key showing this label lies on the screen, on either keyboard ("entry" and
// "limits" name the ASCII keyboard's fields).
int keyboard_key_rect(const char *label, gui_rect *out);
