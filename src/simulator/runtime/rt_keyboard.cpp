// The text keyboards. Layouts are data per build and orientation; the typed text of the
// ASCII keyboard is the keypad's (rt.keypads.text), the Chinese-input keyboard keeps its
// text in a multi-line editor until Enter.
#include "simulator/runtime/rt_keyboard.h"

#include <stdio.h>
#include <string.h>

#include "format/datadisplay.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_pinyin.h"
#include "simulator/runtime/rt_state.h"

namespace {

// The keyboards work on three shared records: KB holds window handles and the pinyin state, KW the
// typed text and its length, KS the target slot and the length limits set before a keyboard opens.
keyboard_state &KB() { return rt.keyboards; }
keypad_window_state &KW() { return rt.keypads; }
keypad_state &KS() { return rt.controls.keypad; }

// Row of kAscii and kCn for the panel size: code 35 gives 0, code 70 gives 2, and any other code
// falls to the middle row.
int build_index() {
  int size = sim_current_model()->size_code;
  return size == 35 ? 0 : size == 70 ? 2 : 1;
}
bool chinese() { return rt.services.setup_chinese_layout != 0; }


const uint32_t kGrey = 0xC0C0C0, kLightGreen = 0x90EE90, kRed = 0x0000FF;

// ---- ASCII keyboard ----

const char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
// Runs parallel to kLetters, so both need 26 characters: index 0 is Q or 1, index 10 is A or the
// exclamation mark.
const char kSymbols[] = "1234567890!@#$%-&*:;.()/[]";
// ID_ALT is ASCII_ID_FIRST + 26, right behind the letter keys. The windows are created as ID_ALT +
// f and ID_SPACE + e, so this order must match the label arrays, fn and extra.
enum { ID_ALT = 2374, ID_CLR = 2375, ID_BACK = 2376, ID_ESC = 2377, ID_ENTER = 2378, ID_SPACE = 2379, ID_UNDERSCORE = 2380 };
const char *const kFnEnglish[5] = {"ALT", "Clr", "Back", "Esc", "Enter"};
const char *const kFnChinese[5] = {"\xC7\xD0\xBB\xBB", "\xC7\xE5\xC1\xE3", "\xBA\xF3\xCD\xCB", "\xC8\xA1\xCF\xFB",
                                   "\xC8\xB7\xC8\xCF"};
const char *const kFnChineseSmall[5] = {"\xC7\xD0\xBB\xBB", "\xC7\xE5\xB3\xFD", "\xBA\xF3\xCD\xCB", "\xCD\xCB\xB3\xF6",
                                        "\xBD\xF8\xC8\xEB"};

// Rectangles are x, y, width, height. The window's own is x, y, w, h; limits, entry and the keys
// are placed inside its client area. A row_y of 0 marks a row the layout does not have, and row_x
// indents the rows of the 10-column form alone.
struct ascii_layout {
  int x, y, w, h;
  int limits[4], entry[4];
  int key_w, key_h, columns;  // 10: the QWERTY rows; 7: seven letters a row
  int row_y[4], row_x[3];
  int fn[5][4];     // ALT, Clr, Back, Esc, Enter
  int extra[2][4];  // space and underscore; width 0 where the build has none
  int key_font, entry_font, limits_font, entry_right;
};

// Every key lies inside its window and no two keys overlap: the 3.5-inch landscape rows
// are 30 wide so ten fit the 300-pixel window, and the 3.5-inch portrait table puts the
// space and underscore keys after the last letters and Enter in the ALT row.
const ascii_layout kAscii[3][2] = {
    {{10, 10, 300, 220, {10, 3, 280, 22}, {10, 28, 280, 24}, 30, 36, 10, {56, 92, 128, 0}, {0, 15, 45},
      {{0, 164, 60, 36}, {60, 164, 60, 36}, {120, 164, 60, 36}, {180, 164, 60, 36}, {240, 164, 60, 36}},
      {{0, 128, 45, 36}, {255, 128, 30, 36}}, 24, 16, 16, 0},
     {0, 10, 230, 280, {8, 3, 214, 22}, {8, 28, 214, 24}, 32, 36, 7, {56, 92, 128, 164}, {0, 0, 0},
      {{0, 200, 72, 36}, {76, 200, 72, 36}, {0, 236, 110, 36}, {116, 236, 110, 36}, {152, 200, 76, 36}},
      {{160, 164, 32, 36}, {192, 164, 32, 36}}, 24, 16, 16, 0}},
    {{15, 10, 455, 260, {10, 3, 435, 25}, {10, 31, 435, 28}, 44, 44, 10, {63, 107, 151, 0}, {7, 29, 73},
      {{7, 195, 88, 44}, {95, 195, 88, 44}, {183, 195, 88, 44}, {271, 195, 88, 44}, {359, 195, 88, 44}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}}, 24, 24, 24, 1},
     {11, 80, 252, 300, {8, 3, 236, 25}, {8, 33, 236, 28}, 24, 56, 10, {65, 121, 177, 0}, {6, 18, 42},
      {{6, 233, 48, 56}, {54, 233, 48, 56}, {102, 233, 48, 56}, {150, 233, 48, 56}, {198, 233, 48, 56}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}}, 16, 24, 16, 1}},
    {{130, 65, 540, 350, {16, 3, 508, 40}, {16, 46, 508, 42}, 54, 60, 10, {93, 153, 213, 0}, {0, 27, 81},
      {{0, 273, 108, 60}, {108, 273, 108, 60}, {216, 273, 108, 60}, {324, 273, 108, 60}, {432, 273, 108, 60}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}}, 48, 40, 24, 1},
     {20, 180, 442, 320, {8, 3, 426, 32}, {8, 37, 426, 34}, 38, 56, 10, {75, 131, 187, 0}, {31, 50, 88},
      {{31, 243, 76, 56}, {107, 243, 76, 56}, {183, 243, 76, 56}, {259, 243, 76, 56}, {335, 243, 76, 56}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}}, 16, 40, 24, 1}}};

const ascii_layout &ascii_layout_now() { return kAscii[build_index()][load_orientation_portrait() ? 1 : 0]; }

// Top left corner of letter i (0 to 25). The 7-column form counts straight through: letter 25
// lands in row 3, column 4, so x is 4 * 32 = 128.
void ascii_letter_rect(const ascii_layout &L, int i, int *x, int *y) {
  if (L.columns == 7) {
    *x = (i % 7) * L.key_w;
    *y = L.row_y[i / 7];
    return;
  }
  // The QWERTY rows start at letters 0, 10 and 19. On the 3.5-inch landscape table letter 12 (D)
  // is the third of row 1: x = 15 + 2 * 30 = 75, y = 92.
  int row = i < 10 ? 0 : i < 19 ? 1 : 2, first = row == 0 ? 0 : row == 1 ? 10 : 19;
  *x = L.row_x[row] + (i - first) * L.key_w;
  *y = L.row_y[row];
}

// The character a letter key both shows and types, so label and input cannot differ. A mode that
// is neither symbols nor lower gives the upper case letter.
char ascii_char(int i, int mode) {
  if (mode == ASCII_MODE_SYMBOLS) return kSymbols[i];
  return mode == ASCII_MODE_LOWER ? (char)(kLetters[i] - 'A' + 'a') : kLetters[i];
}

// The letter mode is not kept in keyboard_state: it is the window request code itself. Writing
// that code while the keyboard is open therefore changes what the keys type.
int ascii_mode() { return rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE]; }

// Brings the key labels in line with the current mode. It must run after each mode change and once
// all key handles are set, since the letter keys are created without text.
void ascii_relabel() {
  keyboard_state &k = KB();
  int mode = ascii_mode();
  for (int i = 0; i < 26; ++i) {
    char label[2] = {ascii_char(i, mode), 0};
    gui_button_set_text(k.ascii_keys[i], label);
  }
  bool extras = mode == ASCII_MODE_SYMBOLS;
  for (int e = 0; e < 2; ++e) {
    gui_handle b = k.ascii_keys[31 + e];
    // The handle is 0 where the layout has no space and underscore keys.
    if (!b) continue;
    if (extras) gui_win_show(b);
    else gui_win_hide(b);
  }
  gui_win_invalidate(k.ascii_window);  // over the background the hidden keys uncovered
}

// Copies the typed text into the field; red marks a text that Enter refused, and the next accepted
// key turns it light green again.
void ascii_show_entry(int rejected) {
  keyboard_state &k = KB();
  if (!k.ascii_entry) return;
  k.rejected = (uint8_t)(rejected != 0);
  gui_lock_guard g;
  gui_edit_set_text(k.ascii_entry, KW().text);
  gui_text_set_bk_color(k.ascii_entry, rejected ? kRed : kLightGreen);
}

// Forwards both edges of a button; keyboard_ascii_key decides which of the two acts.
void ascii_cb(gui_message *m) {
  if (m->id == GUI_MSG_PAINT) {
    gui_set_bk_color(kGrey);
    gui_clear();
    gui_set_color(GUI_BLACK);
    gui_rect r;
    gui_win_get_client_rect(m->win, &r);
    gui_draw_rect(r.x0, r.y0, r.x1, r.y1);
  } else if (m->id == GUI_MSG_NOTIFY_PARENT) {
    int id = gui_win_get_id(m->src);
    if (m->notification == GUI_NOTIFY_CLICKED) keyboard_ascii_key(id, 1);
    else if (m->notification == GUI_NOTIFY_RELEASED) keyboard_ascii_key(id, 0);
  }
}

// Takes the handle by reference and zeroes it, so a second call on the same handle does nothing.
void delete_window(gui_handle &h) {
  if (h && gui_win_is_valid(h)) gui_win_delete(h);
  h = 0;
}

// Zero-padded to the control's maximum, rounded up to even and held to the text buffer.
int padded_text(const char *text, int len, uint8_t *out) {
  // The whole buffer is cleared first, so the bytes behind a short text are zero; out must hold
  // TEXT_BUFFER_SIZE bytes.
  memset(out, 0, TEXT_BUFFER_SIZE);
  int max = (int)KS().max;
  // A maximum of 5 gives 6 and a maximum of 6 stays 6. With 5, the text ABC becomes ABC and three
  // zero bytes.
  int even = (max + 1) & ~1;
  if (even > TEXT_BUFFER_SIZE) even = TEXT_BUFFER_SIZE;
  if (even < 0) even = 0;
  if (len > even) len = even;
  if (len > 0) memcpy(out, text, (size_t)len);
  // The padded length, not the text's own, so the trailing zeros are handed on with the text.
  return even;
}

// Common end of an accepted entry on either keyboard. The slot is taken before the target is
// reset; a target outside the control slots writes nothing, but the keypad is closed all the same.
void finish_text_entry(const uint8_t *bytes, int len) {
  int slot = KS().target;
  KS().target = KEYPAD_NONE;
  rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE] = 0;
  rt.screens.window_request[WR_BASE_PREPARE] = 1;
  if (slot >= 0 && slot < CONTROL_SLOTS) number_ascii_input_write(slot, bytes, len);
  startup_close_keypad();
}

// The limits count characters here, both ends included. A text outside them turns the field red
// and leaves the keyboard open with the text intact.
void ascii_enter() {
  keypad_window_state &w = KW();
  if (w.text_len < KS().min || w.text_len > KS().max) {
    ascii_show_entry(1);
    return;
  }
  uint8_t bytes[TEXT_BUFFER_SIZE];
  int even = padded_text(w.text, w.text_len, bytes);
  int slot = KS().target;
  // Swaps the two bytes of each pair: A B C 0 0 0 becomes B A 0 C 0 0. The padding has to come
  // first, so that a last odd character has a partner. The target is still set at this point;
  // finish_text_entry resets it.
  if (slot >= 0 && slot < CONTROL_SLOTS && rt.screens.control[slot].rec[CTL_ASCII_BYTE_SWAP])
    for (int i = 0; i + 1 < even; i += 2) {
      uint8_t t = bytes[i];
      bytes[i] = bytes[i + 1];
      bytes[i + 1] = t;
    }
  {
    // The inner block releases this lock before finish_text_entry runs. Zeroing ascii_window also
    // makes keyboard_ascii_key ignore later events.
    gui_lock_guard g;
    delete_window(KB().ascii_window);
  }
  finish_text_entry(bytes, even);
}

// Esc on either keyboard: the target is dropped without a write, and the request code and base
// request are set as after an accepted entry.
void text_keyboard_escape() {
  keyboard_windows_delete();
  KS().target = KEYPAD_NONE;
  rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE] = 0;
  rt.screens.window_request[WR_BASE_PREPARE] = 1;
  startup_close_keypad();
}

// ---- Chinese-input keyboard ----

enum { CN_BACK = 10, CN_CLR = 11, CN_ENT = 31, CN_CAPS = 32, CN_ESC = 43, CN_123 = 44, CN_CE = 45, CN_SPACE = 46 };
// A key's number is its index here, and the CN_ constants are positions in this table. Moving a
// label means changing those constants and both grids too.
const char *const kCnLabels[CN_KEYS] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Back", "Clr", "q",
                                        "w", "e", "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f",
                                        "g", "h", "j", "k", "l", "Ent", "Caps", "z", "x", "c", "v", "b", "n",
                                        "m", ",", ".", "?", "Esc", "123", "c/E", " ", "-", "_"};
enum { ROW_END = -1, GRID_END = -2 };
// Key numbers in drawing order, a row at a time; the markers are negative because 0 is a key. Each
// grid lists all 49 keys once, so every entry of cn_keys gets a handle.
const int kCnGrid[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, ROW_END, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                       21, ROW_END, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, ROW_END, 32, 33, 34, 35, 36, 37, 38, 39,
                       40, 41, 42, ROW_END, 43, 44, 45, 46, 47, 48, GRID_END};
// Six rows of eight keys with the space bar alone below them, for a window too narrow for eleven
// keys a row.
const int kCnGridNarrow[] = {0,  1,  2,  3,  4,  5,  6,  7,  ROW_END, 11, 12, 13, 14, 15, 16, 17, 18, ROW_END,
                             22, 23, 24, 25, 26, 27, 28, 29, ROW_END, 32, 33, 34, 35, 36, 37, 38, 39, ROW_END,
                             10, 41, 42, 40, 8,  9,  19, 20, ROW_END, 43, 44, 45, 31, 30, 21, 47, 48, ROW_END,
                             46, GRID_END};

// The frame and keyboard rectangles are on the screen, x0 and y0 inside the key window. The pitch
// is the distance from one key to the next, so the gap is pitch_x - key_w. A set wide_enter
// stretches Enter over the following key position.
struct cn_layout {
  int frame[4], keyboard[4];
  int key_w, key_h, pitch_x, pitch_y, x0, y0, space_w, wide_enter;
  int line_h, key_font, text_font;
  const int *grid;
};

// The text frame ends where the keyboard begins, and the pinyin and candidate lines lie in
// the frame's lower part, so nothing is drawn under the keys; the 7-inch space bar is 370
// wide so the last key of its row stays inside the 680-pixel window.
const cn_layout kCn[3][2] = {
    {{{0, 0, 320, 100}, {0, 100, 320, 140}, 28, 26, 29, 27, 1, 2, 174, 1, 20, 12, 12, kCnGrid},
     {{0, 0, 231, 100}, {0, 100, 231, 200}, 27, 26, 28, 28, 1, 2, 229, 0, 20, 12, 12, kCnGridNarrow}},
    {{{0, 4, 480, 96}, {0, 100, 480, 172}, 40, 30, 43, 33, 5, 6, 254, 1, 20, 16, 16, kCnGrid},
     {{0, 4, 480, 96}, {0, 100, 480, 172}, 40, 30, 43, 33, 5, 6, 254, 1, 20, 16, 16, kCnGrid}},
    {{{60, 30, 680, 100}, {60, 130, 680, 322}, 60, 60, 62, 65, 0, 0, 370, 1, 30, 24, 24, kCnGrid},
     {{60, 30, 680, 100}, {60, 130, 680, 322}, 60, 60, 62, 65, 0, 0, 370, 1, 30, 24, 24, kCnGrid}}};

const cn_layout &cn_layout_now() { return kCn[build_index()][load_orientation_portrait() ? 1 : 0]; }

// The test for a single character is needed because the label c/E also starts with a small letter.
bool cn_letter(int i) { return kCnLabels[i][1] == 0 && kCnLabels[i][0] >= 'a' && kCnLabels[i][0] <= 'z'; }

// The label a key shows: letters upper case while caps is on; '-' and '_' show nothing shifted.
void cn_label(int i, char *out) {
  // The capital letter marks the input mode in use: C for pinyin, E for plain input. Caps has no
  // effect on this key.
  if (i == CN_CE) {
    strcpy(out, KB().input_mode == 0 ? "C/e" : "c/E");
    return;
  }
  strcpy(out, kCnLabels[i]);
  if (!KB().caps) return;
  if (cn_letter(i)) out[0] = (char)(out[0] - 'a' + 'A');
  else if (i == 47 || i == 48) out[0] = 0;
}

// Needed after each change of caps or input_mode, as cn_label derives the text from both.
void cn_relabel() {
  char label[8];
  for (int i = 0; i < CN_KEYS; ++i) {
    cn_label(i, label);
    gui_button_set_text(KB().cn_keys[i], label);
  }
}

void cn_lines_visible(bool on) {
  keyboard_state &k = KB();
  if (on) {
    gui_win_show(k.pinyin_line);
    gui_win_show(k.candidate_line);
  } else {
    gui_win_hide(k.pinyin_line);
    gui_win_hide(k.candidate_line);
    // The screen's background under a hidden window is drawn whole, over the keyboard too:
    // the keyboard paints again on top of it.
    gui_win_invalidate(k.text_frame);
    gui_win_invalidate(k.key_window);
  }
}

// Builds the candidate line for the page at page_start. With 16 candidates the first page numbers
// 1 to 7 and ends in 8>; the second starts with 1<, numbers 2 to 8 and ends in 9>; the third shows
// the last two as 2 and 3.
void cn_show_candidates() {
  keyboard_state &k = KB();
  char line[128];
  int o = 0;
  // A piece that does not fit is dropped whole, and the strict comparison keeps a byte for the
  // closing zero.
  auto add = [&](const char *s, int n) {
    if (o + n < (int)sizeof line) {
      memcpy(line + o, s, (size_t)n);
      o += n;
    }
  };
  if (k.later_page) add("1< ", 3);
  int first_digit = k.later_page ? 2 : 1;
  int shown = 0;
  for (int i = k.page_start; i < k.candidate_count && shown < CN_PAGE; ++i, ++shown) {
    char d = (char)('0' + first_digit + shown);
    add(&d, 1);
    add((const char *)k.candidates + 2 * i, 2);
    add(" ", 1);
  }
  // cn_digit reads this flag to decide whether 8 or 9 turns the page, so it must be refreshed
  // whenever page_start moves.
  k.more_pages = (uint8_t)(k.page_start + CN_PAGE < k.candidate_count);
  if (k.more_pages) add(k.later_page ? "9>" : "8>", 2);
  line[o] = 0;
  gui_text_set_text(k.candidate_line, line);
}

// Runs after each change of the typed pinyin: terminates it, searches again and returns to the
// first page. Without a match the pinyin stays on show, and a candidate count of 0 makes the digit
// keys do nothing.
void cn_pinyin_changed() {
  keyboard_state &k = KB();
  gui_lock_guard g;
  k.pinyin[k.pinyin_len] = 0;
  gui_text_set_text(k.pinyin_line, k.pinyin);
  gui_text_set_bk_color(k.pinyin_line, 0xD3D3D3);
  int count = 0;
  const char *utf8 = pinyin_search(k.pinyin, k.pinyin_len, &count);
  k.page_start = 0;
  k.later_page = 0;
  if (!utf8) {
    k.candidate_count = 0;
    k.more_pages = 0;
    gui_text_set_text(k.candidate_line, "");
    gui_text_set_bk_color(k.candidate_line, GUI_WHITE);
    return;
  }
  // The search result is taken as three UTF-8 bytes a character. The count then comes from the
  // bytes converted, not from the search, so it agrees with what the candidates array really
  // holds.
  int n = pinyin_utf8_to_gb2312((const uint8_t *)utf8, 3 * count, k.candidates, sizeof k.candidates);
  k.candidate_count = n / 2;
  gui_text_set_bk_color(k.candidate_line, 0xD3D3D3);
  cn_show_candidates();
}

// Drops the pinyin and its candidates and hides both lines, while the input mode stays as it is.
void cn_reset_pinyin() {
  keyboard_state &k = KB();
  k.pinyin_len = 0;
  k.pinyin[0] = 0;
  k.candidate_count = 0;
  k.page_start = 0;
  k.later_page = k.more_pages = 0;
  gui_lock_guard g;
  gui_text_set_text(k.pinyin_line, "");
  gui_text_set_text(k.candidate_line, "");
  cn_lines_visible(false);
}

// The index counts from the first candidate, not from the page. A digit beyond the end of a short
// last page lands outside the range and is ignored.
void cn_pick(int index) {
  keyboard_state &k = KB();
  if (index < 0 || index >= k.candidate_count) return;
  // The two bytes are copied out as a string of their own, since the candidates stand in the array
  // without separators.
  char ch[3] = {(char)k.candidates[2 * index], (char)k.candidates[2 * index + 1], 0};
  gui_multiedit_add_text(k.editor, ch);
  cn_reset_pinyin();
}

// Reads a digit as cn_show_candidates numbered the page. On the first page 1 to 7 pick and 8 goes
// on; on later pages 1 goes back, 2 to 8 pick and 9 goes on.
void cn_digit(int d) {
  keyboard_state &k = KB();
  if (!k.candidate_count) return;
  gui_lock_guard g;
  if (!k.later_page) {
    if (d >= 1 && d <= CN_PAGE) cn_pick(d - 1);
    else if (d == 8 && k.more_pages) {
      k.page_start = CN_PAGE;
      k.later_page = 1;
      cn_show_candidates();
    }
    return;
  }
  if (d == 1) {
    // Going back from 7 gives 0, which is the first page again: later_page must be cleared so that
    // its digits count from 1.
    k.page_start -= CN_PAGE;
    if (k.page_start <= 0) {
      k.page_start = 0;
      k.later_page = 0;
    }
    cn_show_candidates();
  } else if (d >= 2 && d <= 8) {
    // Digit 2 is the first candidate of a later page: with page_start 7, digit 3 picks candidate 7
    // + 3 - 2 = 8.
    int i = k.page_start + d - 2;
    if (i < k.page_start + CN_PAGE) cn_pick(i);
  } else if (d == 9 && k.more_pages) {
    k.page_start += CN_PAGE;
    cn_show_candidates();
  }
}

void cn_enter() {
  keyboard_state &k = KB();
  char text[2 * KEYPAD_TEXT_MAX + 2];
  int n = gui_multiedit_get_text(k.editor, text, sizeof text);
  // Enter on an empty editor does nothing and the keyboard stays open.
  if (n <= 0) return;
  // At most the control's maximum plus one byte, and never more than the keypad text
  // holds; a two-byte character is not cut in half.
  int take = (int)KS().max + 1;
  if (take > KEYPAD_TEXT_MAX) take = KEYPAD_TEXT_MAX;
  int end = 0;
  for (int i = 0; i < n;) {
    // A byte of 0x80 or more starts a two-byte character. With a maximum of 4, take is 5: of three
    // such characters two fit, since the third would end at 6, and end stays at 4.
    int len = ((uint8_t)text[i] >= 0x80 && i + 1 < n) ? 2 : 1;
    if (i + len > take) break;
    i += len;
    end = i;
  }
  keypad_window_state &w = KW();
  memset(w.text, 0, sizeof w.text);
  memcpy(w.text, text, (size_t)end);
  w.text_len = end;
  uint8_t bytes[TEXT_BUFFER_SIZE];
  int even = padded_text(w.text, w.text_len, bytes);
  // The text has been copied out by now; the editor goes with these windows.
  keyboard_windows_delete();
  finish_text_entry(bytes, even);
}

// Keys act on release, and the window identifier less CN_ID_FIRST is the key's index in kCnLabels.
void cn_key_window_cb(gui_message *m) {
  if (m->id == GUI_MSG_PAINT) {
    gui_set_bk_color(0x444444);
    gui_clear();
  } else if (m->id == GUI_MSG_NOTIFY_PARENT && m->notification == GUI_NOTIFY_RELEASED) {
    int index = gui_win_get_id(m->src) - CN_ID_FIRST;
    if (index >= 0 && index < CN_KEYS) keyboard_chinese_key(index);
  }
}

void cn_editor_cb(gui_message *m) {
  if (m->id == GUI_MSG_PAINT) {
    gui_set_bk_color(GUI_WHITE);
    gui_clear();
  }
}

bool cn_function_key(int i) {
  return i == CN_BACK || i == CN_CLR || i == CN_ENT || i == CN_CAPS || i == CN_ESC || i == CN_123 || i == CN_CE;
}

}  // namespace

void keyboard_ascii_create(void) {
  gui_lock_guard g;
  keyboard_state &k = KB();
  const ascii_layout &L = ascii_layout_now();
  bool zh = chinese();
  KW().text_len = 0;
  memset(KW().text, 0, sizeof KW().text);
  rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE] = ASCII_MODE_UPPER;
  k.rejected = 0;
  // Finds the lowest edge of the keys for the titled window. In the 3.5-inch portrait table Enter
  // ends at 236, but Back and Esc end at 272, so no single key can be taken for the last.
  int bottom = L.fn[0][1] + L.fn[0][3];
  for (int f = 1; f < 5; ++f)
    if (L.fn[f][1] + L.fn[f][3] > bottom) bottom = L.fn[f][1] + L.fn[f][3];
  for (int r = 0; r < 4; ++r)
    if (L.row_y[r] && L.row_y[r] + L.key_h > bottom) bottom = L.row_y[r] + L.key_h;
  const int rect[4] = {L.x, L.y, L.w, L.h};
  k.ascii_window = keypad_titled_window_create(rect, bottom, "ASC KEYBORAD", ascii_cb);
  gui_handle client = gui_frame_get_client(k.ascii_window);
  if (zh)
    snprintf(k.limits, sizeof k.limits, "\xD7\xEE\xD0\xA1\xB3\xA4\xB6\xC8:%.0f    \xD7\xEE\xB4\xF3\xB3\xA4\xB6\xC8:%.0f",
             KS().min, KS().max);
  else
    snprintf(k.limits, sizeof k.limits, "MINLEN:%.0f    MAXLEN:%.0f", KS().min, KS().max);
  k.ascii_limits = gui_text_create(L.limits[0], L.limits[1], L.limits[2], L.limits[3], client, 352,
                                   GUI_WF_SHOW, k.limits, GUI_TA_HCENTER | GUI_TA_VCENTER);
  gui_text_set_color(k.ascii_limits, GUI_RED);
  gui_text_set_bk_color(k.ascii_limits, GUI_WHITE);
  gui_text_set_font(k.ascii_limits, display_window_font(L.limits_font, zh));
  k.ascii_entry = gui_edit_create(L.entry[0], L.entry[1], L.entry[2], L.entry[3], client, 256, GUI_WF_SHOW, 100);
  gui_text_set_font(k.ascii_entry, display_window_font(L.entry_font, false));
  gui_text_set_color(k.ascii_entry, GUI_BLACK);
  if (L.entry_right) gui_text_set_align(k.ascii_entry, GUI_TA_RIGHT | GUI_TA_VCENTER);
  for (int i = 0; i < 26; ++i) {
    int x, y;
    ascii_letter_rect(L, i, &x, &y);
    // keyboard_ascii_key gets the letter's index back by subtracting ASCII_ID_FIRST.
    k.ascii_keys[i] = gui_button_create(x, y, L.key_w, L.key_h, client, ASCII_ID_FIRST + i, GUI_WF_SHOW);
    gui_button_set_font(k.ascii_keys[i], display_window_font(L.key_font, false));
    gui_button_set_frame(k.ascii_keys[i], 1);
  }
  bool small_portrait = build_index() == 0 && load_orientation_portrait();
  for (int f = 0; f < 5; ++f) {
    const int *r = L.fn[f];
    gui_handle b = gui_button_create(r[0], r[1], r[2], r[3], client, ID_ALT + f, GUI_WF_SHOW);
    gui_button_set_text(b, zh ? (small_portrait ? kFnChineseSmall[f] : kFnChinese[f]) : kFnEnglish[f]);
    gui_button_set_font(b, display_window_font(L.key_font, zh));
    gui_button_set_frame(b, 1);
    // Slots 0 to 25 are the letters, 26 to 30 the function keys, 31 and 32 space and underscore;
    // ascii_relabel relies on this order.
    k.ascii_keys[26 + f] = b;
  }
  for (int e = 0; e < 2; ++e) {
    const int *r = L.extra[e];
    k.ascii_keys[31 + e] = 0;
    if (!r[2]) continue;
    // Created without the show flag: ascii_relabel shows these two in the symbols mode.
    gui_handle b = gui_button_create(r[0], r[1], r[2], r[3], client, ID_SPACE + e, 0);
    gui_button_set_text(b, e ? "_" : "Space");
    gui_button_set_font(b, display_window_font(16, false));
    gui_button_set_frame(b, 1);
    k.ascii_keys[31 + e] = b;
  }
  rt.tasks.keypad_window = k.ascii_window;
  ascii_relabel();
  // A new keyboard's field is white; typing makes it light green.
  gui_edit_set_text(k.ascii_entry, "");
  gui_text_set_bk_color(k.ascii_entry, GUI_WHITE);
}

void keyboard_ascii_key(int id, int pressed) {
  keyboard_state &k = KB();
  keypad_window_state &w = KW();
  if (!k.ascii_window) return;
  bool ends = id == ID_ENTER || id == ID_ESC;
  bool on_release = ends && build_index() != 0;
  // Each key acts on one edge and the other is dropped here. On the 3.5-inch build every key acts
  // on the press; on the others Enter and Esc wait for the release.
  if ((pressed != 0) == on_release) return;
  int mode = ascii_mode();
  char c = 0;
  if (id >= ASCII_ID_FIRST && id < ASCII_ID_FIRST + 26) c = ascii_char(id - ASCII_ID_FIRST, mode);
  else if (id == ID_SPACE || id == ID_UNDERSCORE) {
    if (mode != ASCII_MODE_SYMBOLS) return;  // hidden outside the symbols
    c = id == ID_SPACE ? ' ' : '_';
  }
  if (c) {
    // The limit here is the text buffer's. The control's own maximum is not checked while typing;
    // ascii_enter refuses a text that is too long.
    if (w.text_len < KEYPAD_TEXT_MAX) {
      w.text[w.text_len++] = c;
      w.text[w.text_len] = 0;
    }
  } else if (id == ID_ALT) {
    // ALT goes round upper, lower, symbols and back to upper; the typed text is kept.
    rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE] =
        mode == ASCII_MODE_UPPER ? ASCII_MODE_LOWER : mode == ASCII_MODE_LOWER ? ASCII_MODE_SYMBOLS : ASCII_MODE_UPPER;
    gui_lock_guard g;
    ascii_relabel();
  } else if (id == ID_CLR) {
    w.text_len = 0;
    w.text[0] = 0;
  } else if (id == ID_BACK) {
    if (w.text_len > 0) w.text[--w.text_len] = 0;
  } else if (id == ID_ESC) {
    text_keyboard_escape();
    return;
  } else if (id == ID_ENTER) {
    ascii_enter();
    // Returning here matters: ascii_show_entry(0) below would turn the red of a refused text green
    // again.
    return;
  } else {
    return;
  }
  ascii_show_entry(0);
}

void keyboard_chinese_create(void) {
  gui_lock_guard g;
  keyboard_state &k = KB();
  const cn_layout &L = cn_layout_now();
  // The mode and caps are set before the keys are made, because cn_label reads both for the first
  // labels.
  k.input_mode = 1;
  k.caps = 0;
  k.pinyin_len = 0;
  k.pinyin[0] = 0;
  k.candidate_count = 0;
  k.page_start = 0;
  k.later_page = k.more_pages = 0;
  const int *f = L.frame;
  k.text_frame = gui_frame_create(f[0], f[1], f[2], f[3], 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, "", cn_editor_cb, 0, 0);
  gui_handle client = gui_frame_get_client(k.text_frame);
  k.editor = gui_multiedit_create(0, 0, f[2], f[3], client, 0x700, GUI_WF_SHOW, 100);
  gui_text_set_font(k.editor, display_window_font(L.text_font, true));
  gui_text_set_color(k.editor, GUI_BLACK);
  // The two lines take the bottom of the frame: at a height of 100 and lines of 20 they start at
  // 60 and 80. They are created hidden and appear with the first pinyin letter.
  k.pinyin_line = gui_text_create(0, f[3] - 2 * L.line_h, f[2], L.line_h, client, 0x701, 0, "", GUI_TA_LEFT | GUI_TA_VCENTER);
  k.candidate_line = gui_text_create(0, f[3] - L.line_h, f[2], L.line_h, client, 0x702, 0, "", GUI_TA_LEFT | GUI_TA_VCENTER);
  gui_text_set_font(k.pinyin_line, display_window_font(L.text_font, true));
  gui_text_set_font(k.candidate_line, display_window_font(L.text_font, true));
  gui_text_set_color(k.pinyin_line, GUI_BLACK);
  gui_text_set_color(k.candidate_line, GUI_RED);
  const int *kb = L.keyboard;
  // A window of its own beside the text frame, not a child of it, which is why
  // keyboard_windows_delete removes both.
  k.key_window = gui_win_create(kb[0], kb[1], kb[2], kb[3], 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, cn_key_window_cb);
  int row = 0, x = L.x0;
  char label[8];
  for (const int *p = L.grid; *p != GRID_END; ++p) {
    if (*p == ROW_END) {
      ++row;
      x = L.x0;
      continue;
    }
    int i = *p;
    // On the 3.5-inch landscape layout Enter is 28 + 29 = 57 wide, two keys and the gap between
    // them.
    int w = i == CN_SPACE ? L.space_w : (i == CN_ENT && L.wide_enter) ? L.key_w + L.pitch_x : L.key_w;
    int y = L.y0 + row * L.pitch_y;
    gui_handle b = gui_button_create(x, y, w, L.key_h, k.key_window, CN_ID_FIRST + i, GUI_WF_SHOW);
    cn_label(i, label);
    gui_button_set_text(b, label);
    gui_button_set_font(b, display_window_font(L.key_font, true));
    gui_button_set_frame(b, 1);
    k.cn_keys[i] = b;
    // Advances by the real width plus the gap. On the 7-inch layout the space bar starts at 186,
    // so the next keys stand at 186 + 370 + 2 = 558 and at 620, the last ending at 680.
    x += w + (L.pitch_x - L.key_w);
  }
}

// Enter, Esc and Clr work the same in both input modes and are handled first; the rest depends on
// input_mode.
void keyboard_chinese_key(int i) {
  keyboard_state &k = KB();
  if (!k.key_window || i < 0 || i >= CN_KEYS) return;
  gui_lock_guard g;
  if (i == CN_ENT) {
    cn_enter();
    return;
  }
  if (i == CN_ESC) {
    text_keyboard_escape();
    return;
  }
  if (i == CN_CLR) {
    gui_multiedit_set_text(k.editor, "");
    return;
  }
  if (k.input_mode == 1) {
    if (i == CN_BACK) gui_multiedit_backspace(k.editor);
    else if (i == CN_CAPS) {
      k.caps = !k.caps;
      cn_relabel();
    } else if (i == CN_CE) {
      // Pinyin cannot be entered with caps on, and the caps key is ignored during pinyin input, so
      // caps is off throughout that mode and the letters reach the search in lower case.
      if (k.caps) return;
      k.input_mode = 0;
      cn_relabel();
    } else if (i != CN_123) {
      char label[8];
      // Types the first character of the label on show, so caps applies to the input too. A key
      // whose label is blank under caps types nothing.
      cn_label(i, label);
      char one[2] = {label[0], 0};
      if (one[0]) gui_multiedit_add_text(k.editor, one);
    }
    return;
  }
  // pinyin input
  if (i == CN_CE) {
    // The mode changes before the relabelling, which reads it. Unfinished pinyin is discarded.
    k.input_mode = 1;
    cn_reset_pinyin();
    cn_relabel();
    return;
  }
  if (i == CN_CAPS) return;
  char first = kCnLabels[i][0];
  if (i != CN_BACK && first >= '1' && first <= '9') {
    cn_digit(first - '0');
    return;
  }
  if (i == CN_BACK) {
    // With no pinyin pending, Back deletes from the editor. Otherwise it shortens the pinyin, and
    // removing the last letter hides the lines instead of searching for an empty string.
    if (k.pinyin_len == 0) {
      gui_multiedit_backspace(k.editor);
      return;
    }
    --k.pinyin_len;
    if (k.pinyin_len == 0) {
      cn_reset_pinyin();
      return;
    }
    cn_pinyin_changed();
    return;
  }
  // Stopping at CN_PINYIN_MAX letters leaves the array's last byte for the zero that
  // cn_pinyin_changed writes.
  if (cn_function_key(i) || k.pinyin_len >= CN_PINYIN_MAX) return;
  k.pinyin[k.pinyin_len++] = first;
  cn_lines_visible(true);
  cn_pinyin_changed();
}

// Works with either keyboard open or none, because delete_window skips a zero handle. The handles
// of the controls inside are cleared as well, so nothing uses them after their window is gone.
void keyboard_windows_delete(void) {
  gui_lock_guard g;
  keyboard_state &k = KB();
  delete_window(k.ascii_window);
  k.ascii_limits = k.ascii_entry = 0;
  memset(k.ascii_keys, 0, sizeof k.ascii_keys);
  delete_window(k.text_frame);
  delete_window(k.key_window);
  k.editor = k.pinyin_line = k.candidate_line = 0;
  memset(k.cn_keys, 0, sizeof k.cn_keys);
}

// Returns 1 with the rectangle filled in, or 0 with out untouched. Labels are compared as shown at
// the moment, so a small letter is found on the ASCII keyboard in lower mode alone, and hidden
// space and underscore keys are passed over.
int keyboard_key_rect(const char *label, gui_rect *out) {
  keyboard_state &k = KB();
  if (k.ascii_window) {
    if (!strcmp(label, "entry") || !strcmp(label, "limits")) {
      gui_win_get_rect(label[0] == 'e' ? k.ascii_entry : k.ascii_limits, out);
      return 1;
    }
    for (int i = 0; i < ASCII_KEYS; ++i)
      if (k.ascii_keys[i] && gui_win_is_visible(k.ascii_keys[i]) && !strcmp(gui_button_get_text(k.ascii_keys[i]), label)) {
        gui_win_get_rect(k.ascii_keys[i], out);
        return 1;
      }
  }
  if (k.key_window)
    for (int i = 0; i < CN_KEYS; ++i)
      if (k.cn_keys[i] && !strcmp(gui_button_get_text(k.cn_keys[i]), label)) {
        gui_win_get_rect(k.cn_keys[i], out);
        return 1;
      }
  return 0;
}
