// The numeric keypads. Layouts are data: one table per keypad and build, each with its
// landscape and portrait geometry; the key grid is a list of labels read row by row.
#include "simulator/runtime/rt_keypad.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "format/datadisplay.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// These three return references into the shared rt state, so the window, the entry target and the
// system parameters outlive each call and are seen by every other user of rt.
keypad_window_state &KW() { return rt.keypads; }
keypad_state &KS() { return rt.controls.keypad; }
uint8_t *SP() { return rt.sys.system_parameter; }

// Keys are acted on by their English label, not by id: the same id means different keys in
// different grids. Id 2359 is "." in the decimal grid, "B" in the hexadecimal ones and "Enter" in
// the octal ones.
struct key_def {
  const char *label;  // English label; a one-character label is typed
  int id;
  const char *chinese;  // GB2312, or null when it reads the same
};

// A row separator in a grid.
const key_def kRow = {nullptr, 0, nullptr};

// A hex escape swallows every hex digit that follows it, so text put straight after one of these
// bytes must not begin with 0-9 or A-F. The limits formats go on with a colon, which ends the
// escape.
#define CLR_ZH "\xC7\xE5\xC1\xE3"
#define BACK_ZH "\xBA\xF3\xCD\xCB"
#define EXIT_ZH "\xCD\xCB\xB3\xF6"
#define OK_ZH "\xC8\xB7\xB6\xA8"
#define CONFIRM_ZH "\xC8\xB7\xC8\xCF"
#define CANCEL_ZH "\xC8\xA1\xCF\xFB"
#define CLEAR_ZH "\xC7\xE5\xB3\xFD"
#define ENTER_ZH "\xBD\xF8\xC8\xEB"

// Each row, the last one too, ends with a kRow. keypad_create moves to the next line at each
// separator, and for titled keypads it takes the number of separators as the number of rows.
#define DECIMAL_GRID(ENT_ZH)                                                                           \
  {"7", 2350, nullptr}, {"8", 2351, nullptr}, {"9", 2352, nullptr}, {"+/-", 2360, nullptr}, kRow,         \
      {"4", 2357, nullptr}, {"5", 2348, nullptr}, {"6", 2349, nullptr}, {"Clr", 2361, CLR_ZH}, kRow,      \
      {"1", 2354, nullptr}, {"2", 2355, nullptr}, {"3", 2356, nullptr}, {"Esc", 2363, EXIT_ZH}, kRow,     \
      {".", 2359, nullptr}, {"0", 2353, nullptr}, {"Back", 2362, BACK_ZH}, {"Ent", 2364, ENT_ZH}, kRow
const key_def kDecimalGrid[] = {DECIMAL_GRID(OK_ZH)};
// The 3.5-inch portrait table confirms with 确认.
const key_def kDecimalGridNarrow[] = {DECIMAL_GRID(CONFIRM_ZH)};

#define HEX_DIGITS                                                                                    \
  {"5", 2348, nullptr}, {"6", 2349, nullptr}, {"7", 2350, nullptr}, {"8", 2351, nullptr},             \
      {"9", 2352, nullptr}, {"0", 2353, nullptr}, {"1", 2354, nullptr}, {"2", 2355, nullptr},         \
      {"3", 2356, nullptr}, {"4", 2357, nullptr}, {"A", 2358, nullptr}, {"B", 2359, nullptr},         \
      {"C", 2360, nullptr}, {"D", 2361, nullptr}, {"E", 2362, nullptr}, {"F", 2363, nullptr}
// The hexadecimal grids below copy their digits from this table by index, so its order decides
// where each digit appears, and it has to stay defined above them.
const key_def kHexKeys[] = {HEX_DIGITS};

#define HEX_GRID(ENTER)                                                                              \
  kHexKeys[0], kHexKeys[1], kHexKeys[2], kHexKeys[3], kHexKeys[4], kRow, kHexKeys[5], kHexKeys[6],    \
      kHexKeys[7], kHexKeys[8], kHexKeys[9], kRow, kHexKeys[10], kHexKeys[11], kHexKeys[12],          \
      kHexKeys[13], kHexKeys[14], kRow, kHexKeys[15], {"Clr", 2364, CLR_ZH}, {"Back", 2365, BACK_ZH},  \
      {"Esc", 2366, CANCEL_ZH}, {ENTER, 2367, CONFIRM_ZH}, kRow
// The larger builds label the hexadecimal Enter in full, the 3.5-inch one "Ent".
const key_def kHexGrid[] = {HEX_GRID("Enter")};
const key_def kHexGrid35[] = {HEX_GRID("Ent")};
// The 3.5-inch portrait window is 238 wide: five keys a row would put 9 and E outside it,
// so that table has four a row.
const key_def kHexGridNarrow[] = {
    kHexKeys[0], kHexKeys[1], kHexKeys[2], kHexKeys[3], kRow,
    kHexKeys[4], kHexKeys[5], kHexKeys[6], kHexKeys[7], kRow,
    kHexKeys[8], kHexKeys[9], kHexKeys[10], kHexKeys[11], kRow,
    kHexKeys[12], kHexKeys[13], kHexKeys[14], kHexKeys[15], kRow,
    {"Clr", 2364, CLEAR_ZH}, {"Back", 2365, BACK_ZH}, {"Esc", 2366, CANCEL_ZH}, {"Ent", 2367, ENTER_ZH}, kRow};

const key_def kOctalGrid[] = {
    {"4", 2348, nullptr}, {"5", 2349, nullptr}, {"6", 2350, nullptr}, {"7", 2351, nullptr}, kRow,
    {"0", 2352, nullptr}, {"1", 2353, nullptr}, {"2", 2354, nullptr}, {"3", 2355, nullptr}, kRow,
    {"Esc", 2356, CANCEL_ZH}, {"Back", 2357, BACK_ZH}, {"Clr", 2358, CLR_ZH}, {"Enter", 2359, CONFIRM_ZH}, kRow};
// Three keys a row leave 7 and 3 without a place in their own rows, so they sit beside Enter; they
// keep the ids they have in the wider grid.
const key_def kOctalGridNarrow[] = {
    {"4", 2348, nullptr}, {"5", 2349, nullptr}, {"6", 2350, nullptr}, kRow,
    {"0", 2352, nullptr}, {"1", 2353, nullptr}, {"2", 2354, nullptr}, kRow,
    {"Esc", 2356, CANCEL_ZH}, {"Back", 2357, BACK_ZH}, {"Clr", 2358, CLEAR_ZH}, kRow,
    {"Enter", 2359, ENTER_ZH}, {"7", 2351, nullptr}, {"3", 2355, nullptr}, kRow};

const key_def kBinaryGrid[] = {
    {"0", 2352, nullptr}, {"1", 2353, nullptr}, {"Esc", 2356, CANCEL_ZH}, kRow,
    {"Back", 2357, BACK_ZH}, {"Clr", 2358, CLR_ZH}, {"Enter", 2359, CONFIRM_ZH}, kRow};
// Here 0 and 1 have ids 2348 and 2349, against 2352 and 2353 in the other binary grids. That makes
// no difference to typing, because the label is what gets typed.
const key_def kBinaryGrid43[] = {
    {"0", 2348, nullptr}, {"1", 2349, nullptr}, {"Esc", 2356, EXIT_ZH}, kRow,
    {"Back", 2357, BACK_ZH}, {"Clr", 2358, CLR_ZH}, {"Enter", 2359, OK_ZH}, kRow};
const key_def kBinaryGridNarrow[] = {
    {"0", 2352, nullptr}, {"1", 2353, nullptr}, kRow,
    {"Back", 2357, BACK_ZH}, {"Clr", 2358, CLEAR_ZH}, kRow,
    {"Esc", 2356, CANCEL_ZH}, {"Enter", 2359, ENTER_ZH}, kRow};

// One row of kLayouts. Rectangles are x, y, width, height. A key in column c and row r starts at
// first_x + c * pitch_x, first_y + r * pitch_y. grid_len counts the row separators as well as the
// keys.
struct keypad_layout {
  int x, y, w, h;           // window
  int key_w, key_h, pitch_x, pitch_y, first_x, first_y;
  int limits[4], entry[4];  // inside the window
  int key_font, entry_font, limits_font;
  const key_def *grid;
  int grid_len;
};

// Fills the two fields grid and grid_len at once. It needs a real array: given a pointer, the
// sizeof division would not yield the element count.
#define GRID(g) g, (int)(sizeof g / sizeof g[0])

// [kind][build 35, 43, 70][landscape, portrait]. The 7-inch decimal and hexadecimal limits
// lines end above their entry fields.
const keypad_layout kLayouts[4][3][2] = {
    {// decimal
     {{10, 3, 300, 235, 64, 36, 72, 42, 8, 56, {16, 0, 272, 25}, {16, 25, 272, 25}, 16, 33, 16, GRID(kDecimalGrid)},
      {5, 10, 230, 300, 48, 50, 56, 56, 8, 66, {8, 3, 220, 25}, {8, 35, 220, 25}, 16, 33, 16, GRID(kDecimalGridNarrow)}},
     {{15, 10, 455, 260, 100, 39, 110, 45, 10, 69, {10, 3, 425, 25}, {10, 33, 425, 30}, 24, 33, 24, GRID(kDecimalGrid)},
      {11, 80, 252, 300, 48, 50, 58, 56, 10, 66, {8, 3, 230, 25}, {8, 35, 230, 25}, 24, 33, 16, GRID(kDecimalGrid)}},
     {{130, 65, 540, 350, 120, 60, 130, 66, 10, 82, {16, 3, 500, 38}, {16, 42, 500, 38}, 24, 40, 24, GRID(kDecimalGrid)},
      {50, 180, 352, 320, 58, 50, 80, 56, 22, 76, {8, 3, 330, 32}, {8, 38, 330, 34}, 24, 40, 24, GRID(kDecimalGrid)}}},
    {// hexadecimal
     {{2, 10, 316, 220, 53, 36, 61, 42, 8, 46, {16, 3, 280, 16}, {16, 20, 280, 20}, 24, 16, 16, GRID(kHexGrid35)},
      {0, 10, 238, 285, 53, 36, 58, 42, 5, 60, {10, 3, 219, 25}, {16, 28, 210, 26}, 24, 16, 16, GRID(kHexGridNarrow)}},
     {{15, 10, 455, 260, 79, 42, 88, 48, 9, 69, {10, 3, 425, 25}, {10, 33, 425, 30}, 24, 33, 24, GRID(kHexGrid)},
      {11, 80, 252, 300, 42, 52, 48, 58, 6, 66, {8, 3, 230, 25}, {8, 35, 230, 25}, 16, 33, 16, GRID(kHexGrid)}},
     {{130, 65, 540, 350, 95, 60, 104, 66, 9, 82, {16, 3, 500, 38}, {16, 42, 500, 38}, 24, 40, 24, GRID(kHexGrid)},
      {50, 180, 352, 320, 63, 52, 67, 58, 4, 76, {8, 3, 330, 32}, {8, 38, 330, 34}, 24, 40, 24, GRID(kHexGrid)}}},
    {// octal
     {{0, 10, 320, 210, 65, 46, 75, 52, 10, 46, {16, 3, 280, 16}, {16, 20, 280, 20}, 24, 16, 16, GRID(kOctalGrid)},
      {0, 10, 240, 260, 65, 46, 74, 52, 9, 46, {16, 3, 200, 16}, {16, 20, 200, 20}, 24, 16, 16, GRID(kOctalGridNarrow)}},
     {{15, 10, 455, 260, 100, 56, 110, 62, 10, 68, {10, 3, 425, 25}, {10, 32, 425, 30}, 24, 33, 24, GRID(kOctalGrid)},
      {10, 80, 252, 320, 53, 70, 63, 76, 0, 76, {8, 3, 230, 30}, {8, 40, 230, 30}, 24, 33, 16, GRID(kOctalGrid)}},
     {{130, 65, 540, 350, 122, 75, 132, 81, 10, 104, {16, 3, 500, 45}, {16, 53, 500, 45}, 24, 40, 24, GRID(kOctalGrid)},
      {50, 180, 352, 320, 63, 70, 81, 76, 15, 76, {8, 3, 330, 30}, {8, 40, 330, 30}, 24, 40, 24, GRID(kOctalGrid)}}},
    {// binary
     {{0, 30, 320, 170, 90, 46, 100, 52, 10, 52, {16, 3, 280, 16}, {16, 20, 280, 20}, 24, 16, 16, GRID(kBinaryGrid)},
      {16, 20, 220, 280, 90, 46, 100, 52, 10, 67, {8, 3, 192, 16}, {16, 20, 176, 35}, 24, 16, 16, GRID(kBinaryGridNarrow)}},
     {{15, 40, 455, 210, 138, 56, 148, 62, 10, 68, {10, 3, 425, 25}, {10, 32, 425, 30}, 24, 33, 24, GRID(kBinaryGrid43)},
      {10, 80, 252, 250, 74, 70, 84, 76, 0, 76, {8, 3, 230, 30}, {8, 40, 230, 30}, 24, 33, 16, GRID(kBinaryGrid43)}},
     {{130, 65, 540, 300, 162, 75, 172, 81, 10, 110, {16, 3, 500, 45}, {16, 53, 500, 45}, 24, 40, 24, GRID(kBinaryGrid)},
      {50, 180, 352, 250, 84, 70, 114, 76, 15, 76, {8, 3, 330, 30}, {8, 40, 330, 30}, 24, 40, 24, GRID(kBinaryGrid)}}}};

// kind indexes the table unchecked and must be 0 to 3. Size codes other than 35 and 70 use the
// middle column. Model and orientation are read anew at each call, so looking up keys of an open
// keypad relies on both being as they were when it was created.
const keypad_layout &layout(int kind) {
  int size = sim_current_model()->size_code;
  int build = size == 35 ? 0 : size == 70 ? 2 : 1;
  return kLayouts[kind][build][load_orientation_portrait() ? 1 : 0];
}

bool chinese() { return rt.services.setup_chinese_layout != 0; }

// Colours hold blue in the high byte and red in the low one: 0x0000FF is red, 0xFFFF00 is cyan.
const uint32_t kGrey = 0xC0C0C0, kCyan = 0xFFFF00, kLightGreen = 0x90EE90, kRed = 0x0000FF;

// Depends on the kind in the window state, so keypad_create has to store the kind before it
// creates a window or a key.
bool cyan_theme() {
  return KW().kind == KEYPAD_DECIMAL &&
         (rt.sys.com_config[0][COM_PROTOCOL] == 18 || le16(SP() + SP_CLOSE_BUTTON_HEIGHT) == 1);
}

bool special_target() { return KS().target >= 300 && KS().target != KEYPAD_NONE; }

bool valid_slot(int s) { return s >= 0 && s < CONTROL_SLOTS; }

// Digits shown by the decimal keypad's limits: the decimals of the word switch or number
// display being entered, none for the special targets.
int limits_decimals() {
  // The target is used as a control index, so the range check must come before the control is
  // read. The decimals are held to 0 to 10, which bounds the precision given to printf.
  int t = KS().target;
  if (!valid_slot(t)) return 0;
  int kind = rt.screens.control[t].kind;
  if (kind != KIND_SWITCH && kind != KIND_NUMBER) return 0;
  int d = KS().decimals;
  return d < 0 ? 0 : d > 10 ? 10 : d;
}

// A limit as the hexadecimal and octal keypads print it: the 32-bit pattern of a negative
// one, and the unsigned types' tops above 2^31 as they are.
uint32_t limit_bits(double v) {
  // True for NaN alone, which would otherwise reach the integer cast below.
  if (v != v) return 0;
  if (v <= -2147483648.0) return 0x80000000u;
  // The cast goes through int64_t because converting a negative double straight to an unsigned
  // type is undefined. So -1 becomes FFFFFFFF, -32768 becomes FFFF8000 and 40000 becomes 9C40;
  // fractions are cut toward zero.
  return v >= 4294967295.0 ? 0xFFFFFFFFu : (uint32_t)(int64_t)v;
}

// Formats the line above the entry field from the current target and its limits. snprintf cuts
// what does not fit: with the 50-byte buffer of the window state, 49 characters remain.
void build_limits_line(char *out, size_t cap) {
  const keypad_state &k = KS();
  bool zh = chinese();
  switch (KW().kind) {
    case KEYPAD_DECIMAL:
      if (k.target == KEYPAD_LOGIN) {
        snprintf(out, cap, "%s", zh ? "\xB8\xFC\xB8\xC4\xD3\xC3\xBB\xA7\xB5\xC8\xBC\xB6:" : "Change User Level:");
      } else if (k.target == KEYPAD_LOGIN_SWITCH && sim_current_model()->size_code != 35) {
        snprintf(out, cap, "%s", zh ? "\xC7\xEB\xCA\xE4\xC8\xEB\xC3\xDC\xC2\xEB:" : "Please input password:");
      } else {
        // With 2 decimals and limits 0 and 99.5 the English line reads MIN:0.00 and MAX:99.50.
        int d = limits_decimals();
        if (zh)
          snprintf(out, cap, "\xD7\xEE\xD0\xA1\xD6\xB5:%.*f    \xD7\xEE\xB4\xF3\xD6\xB5:%.*f", d, k.min, d, k.max);
        else
          snprintf(out, cap, "MIN:%.*f        MAX:%.*f", d, k.min, d, k.max);
      }
      break;
    case KEYPAD_HEX:
      snprintf(out, cap, zh ? "\xD7\xEE\xD0\xA1\xD6\xB5:%X        \xD7\xEE\xB4\xF3\xD6\xB5:%X" : "MIN:%X        MAX:%X",
               limit_bits(k.min), limit_bits(k.max));
      break;
    case KEYPAD_OCTAL:
      snprintf(out, cap, zh ? "   \xD7\xEE\xD0\xA1\xD6\xB5:%o   \xD7\xEE\xB4\xF3\xD6\xB5:%o" : "MIN:%o         MAX:%o",
               limit_bits(k.min), limit_bits(k.max));
      break;
    default:  // the binary keypad prints its limits in octal too
      snprintf(out, cap, zh ? "   \xD7\xEE\xD0\xA1\xD6\xB5:%o     \xD7\xEE\xB4\xF3\xD6\xB5:%o" : "MIN:%o         MAX:%o",
               limit_bits(k.min), limit_bits(k.max));
      break;
  }
}

// Decides whether the decimal entry is shown as asterisks. Only the display changes: the typed
// text stays in the window state for conversion. For an ordinary control the answer comes from its
// own record.
bool hides_value() {
  int t = KS().target;
  if (t == KEYPAD_LOGIN || t == KEYPAD_LOGIN_SWITCH || (t >= 300 && t <= 307)) return true;
  if (!valid_slot(t)) return false;
  const runtime_control &c = rt.screens.control[t];
  if (c.kind == KIND_SWITCH) return ctl_i32(c, CTL_SWITCH_WORD_OPERATION) == 2;
  if (c.kind == KIND_NUMBER) return c.rec[CTL_NUM_PASSWORD] != 0;
  return false;
}

// Window callback of all four keypads. Besides painting, it receives the notifications of the
// child widgets and turns click and release into keypad_key calls; other messages are ignored.
void keypad_paint(gui_message *m) {
  if (m->id != GUI_MSG_PAINT) {
    if (m->id == GUI_MSG_NOTIFY_PARENT) {
      // The id is fetched first because Enter and Esc can delete this window inside keypad_key;
      // after that call nothing more is read from the message.
      int id = gui_win_get_id(m->src);
      if (m->notification == GUI_NOTIFY_CLICKED) keypad_key(id, 1);
      else if (m->notification == GUI_NOTIFY_RELEASED) keypad_key(id, 0);
    }
    return;
  }
  gui_set_bk_color(cyan_theme() ? kCyan : kGrey);
  gui_clear();
  gui_set_color(GUI_BLACK);
  gui_rect r;
  gui_win_get_client_rect(m->win, &r);
  gui_draw_rect(r.x0, r.y0, r.x1, r.y1);
}

void keypad_create(int kind) {
  gui_lock_guard g;
  keypad_window_state &w = KW();
  // Clears the text, the key list and the held key of the previous keypad, so the kind has to be
  // stored after it.
  memset(&w, 0, sizeof w);
  w.kind = kind;
  const keypad_layout &L = layout(kind);
  bool zh = chinese();
  const int *l = L.limits, *e = L.entry;
  // Of the four only the hexadecimal keypad has a title; its keys lie in the client below it.
  gui_handle client;
  if (kind == KEYPAD_HEX) {
    int rows = 0;
    for (int i = 0; i < L.grid_len; ++i) rows += L.grid[i].label ? 0 : 1;
    // Lower edge of the last key row. For the 4.3-inch landscape table, with 4 rows, this is 69 +
    // 3 * 48 + 42 = 255.
    int bottom = L.first_y + (rows - 1) * L.pitch_y + L.key_h;
    const int rect[4] = {L.x, L.y, L.w, L.h};
    w.window = keypad_titled_window_create(rect, bottom, "HEX KEYBORAD", keypad_paint);
    client = gui_frame_get_client(w.window);
  } else {
    // Without a title bar the window is its own client, so the widgets below are placed on it
    // directly.
    w.window = client = gui_win_create(L.x, L.y, L.w, L.h, 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, keypad_paint);
  }
  // The target, its limits and its decimals must already be set when the keypad is created, since
  // the line is composed once here and not refreshed by later keys.
  build_limits_line(w.limits, sizeof w.limits);
  w.limits_line = gui_text_create(l[0], l[1], l[2], l[3], client, KEYPAD_ID_LIMITS, GUI_WF_SHOW, w.limits,
                                  GUI_TA_HCENTER | GUI_TA_VCENTER);
  gui_text_set_font(w.limits_line, display_window_font(L.limits_font, zh));
  gui_text_set_color(w.limits_line, GUI_RED);
  gui_text_set_bk_color(w.limits_line, GUI_WHITE);
  w.entry = gui_edit_create(e[0], e[1], e[2], e[3], client, KEYPAD_ID_ENTRY, GUI_WF_SHOW, KEYPAD_ENTRY_CHARS);
  gui_text_set_font(w.entry, display_window_font(L.entry_font, false));
  gui_text_set_align(w.entry, GUI_TA_RIGHT | GUI_TA_VCENTER);
  gui_text_set_color(w.entry, GUI_BLACK);
  // The entry starts empty without a background colour of its own; keypad_show_entry gives it one
  // at the first edit or refusal.
  gui_edit_set_text(w.entry, "");
  int row = 0, col = 0;
  // The second condition keeps the handles inside w.keys. The fullest grid, the hexadecimal one,
  // has 20 keys, so the bound of 24 leaves four to spare.
  for (int i = 0; i < L.grid_len && w.key_count < KEYPAD_KEYS_MAX; ++i) {
    const key_def &k = L.grid[i];
    if (!k.label) {
      ++row;
      col = 0;
      continue;
    }
    // In the 7-inch landscape decimal table "5" is column 1 of row 1, so it lands at 10 + 130 =
    // 140, 82 + 66 = 148.
    int x = L.first_x + col * L.pitch_x, y = L.first_y + row * L.pitch_y;
    ++col;
    gui_handle b = gui_button_create(x, y, L.key_w, L.key_h, client, k.id, GUI_WF_SHOW);
    // Chosen key by key: digits have no Chinese label, so they keep the Latin font even in the
    // Chinese layout.
    bool hanzi = zh && k.chinese;
    gui_button_set_text(b, hanzi ? k.chinese : k.label);
    gui_button_set_font(b, display_window_font(L.key_font, hanzi));
    gui_button_set_frame(b, 1);
    if (cyan_theme()) gui_button_set_bk_color(b, 0, kCyan);
    w.keys[w.key_count++] = b;
  }
  rt.tasks.keypad_window = w.window;
  if (kind == KEYPAD_DECIMAL) w.decimal_slot = KS().target;
}

// May be called again with no window open. It keeps the kind and the typed text, and keypad_escape
// still reads the kind afterwards. The zeroed window handle is what makes keypad_key and
// keypad_repeat_round return at once and lets the dispatcher create the next keypad.
void keypad_destroy() {
  gui_lock_guard g;
  keypad_window_state &w = KW();
  if (w.window && gui_win_is_valid(w.window)) gui_win_delete(w.window);
  w.window = w.entry = w.limits_line = 0;
  w.key_count = 0;
}

// Returns null for an id that is not one of the created keys, such as that of the entry field or
// the limits line, and keypad_key then ignores the event.
const char *label_of(int id) {
  const keypad_window_state &w = KW();
  for (int i = 0; i < w.key_count; ++i)
    if (gui_win_get_id(w.keys[i]) == id) {
      // The English label, whatever the table shows: find it in the grid.
      const keypad_layout &L = layout(w.kind);
      for (int j = 0; j < L.grid_len; ++j)
        if (L.grid[j].label && L.grid[j].id == id) return L.grid[j].label;
    }
  return nullptr;
}

// Enter and Esc act when the key is let go; the binary keypad of the 3.5-inch build acts on
// the press.
bool acts_on_press(const char *label) {
  bool ends = !strcmp(label, "Enter") || !strcmp(label, "Ent") || !strcmp(label, "Esc");
  if (!ends) return true;
  return KW().kind == KEYPAD_BINARY && sim_current_model()->size_code == 35;
}

}  // namespace

gui_handle keypad_titled_window_create(const int rect[4], int content_bottom, const char *title, gui_callback cb) {
  // The tables place the widgets as if the client were the whole window: the window grows
  // by what the title bar takes, keeping the table's margin under the keys, and moves up
  // where it would leave the screen; at least the keys stay whole.
  enum { kTitleHeight = 16 };
  int sw = 0, sh = 0;
  display_panel_size(&sw, &sh);
  // The extra 1 leaves a pixel row under the keys. With content_bottom 255 the least height is 16
  // + 255 + 1 = 272.
  int least = kTitleHeight + content_bottom + 1, h = rect[3];
  if (h < least) {
    int margin = rect[3] - content_bottom;
    // For a 260-high table with content_bottom 255 the margin is 5 and the height becomes 16 + 255
    // + 5 = 276. On a 272-high panel the next line cuts that to 272, which still holds the keys.
    h = kTitleHeight + content_bottom + (margin > 1 ? margin : 1);
    if (h > sh) h = least > sh ? least : sh;
  }
  int y = rect[1];
  // The bottom edge is fitted first and the top edge second, so a window taller than the screen
  // starts at 0 and runs over at the bottom.
  if (y + h > sh) y = sh - h;
  if (y < 0) y = 0;
  gui_handle f = gui_frame_create(rect[0], y, rect[2], h, 0, GUI_WF_SHOW | GUI_WF_STAYONTOP, title, cb, kTitleHeight, 0);
  gui_frame_set_title_font(f, display_window_font(16, false));
  return f;
}

// Also removes the text keyboards, so a caller need not know which sort of input window is open.
void keypad_window_delete(void) {
  keypad_destroy();
  keyboard_windows_delete();
}

void keypad_decimal_create(void) { keypad_create(KEYPAD_DECIMAL); }
void keypad_hex_create(void) { keypad_create(KEYPAD_HEX); }
void keypad_octal_create(void) { keypad_create(KEYPAD_OCTAL); }
void keypad_binary_create(void) { keypad_create(KEYPAD_BINARY); }

// Meant for ids 4 and 16: id 4 uses the first deferral flag and any other id shares the second.
void keypad_delete_task(int id) {
  int prio = startup_task_priority(id);
  uint8_t &deferred = KW().deferred_delete[id == 4 ? 0 : 1];
  // Cleared before the test, so when the dispatcher's retry succeeds the retries end with it; the
  // flag is set again if the task still owns the lock.
  deferred = 0;
  // Deleted while it holds the kit lock, a task would keep the lock for ever.
  if (gui_lock_nesting() > 0 && gui_lock_owner() == prio) {
    deferred = 1;
    return;
  }
  os_task_del((uint8_t)prio);
}

// One pass handles deferred task stops first, then a pending Esc, then at most one new window. A
// pass that creates a keypad returns early and leaves the remaining requests for the next one.
void keypad_serve_requests(void) {
  uint8_t *wr = rt.screens.window_request;
  keypad_window_state &w = KW();
  static const int kDeferred[2] = {4, 16};
  for (int i = 0; i < 2; ++i) {
    if (!w.deferred_delete[i]) continue;
    // Once the keypad is no longer open the deferred stop is dropped rather than carried out.
    if (rt.tasks.keypad_open != 1) w.deferred_delete[i] = 0;
    else keypad_delete_task(kDeferred[i]);
  }
  // Zero means idle. keypad_escape stores 1, so the next pass counts it down to 0 and acts.
  if (w.escape_pending && --w.escape_pending == 0) {
    // The target still names the entry that was left, which selects the window to bring back: 305
    // raises request 4, 310 raises request 3, and one outside both groups asks for the base
    // screen. It is reset only after that choice.
    int t = KS().target;
    if (t >= 300 && t <= 307) wr[4] = 1;
    else if ((t >= 308 && t <= 313) || t == 318) wr[3] = 1;
    else wr[WR_BASE_PREPARE] = 1;
    KS().target = KEYPAD_NONE;
  }
  static const struct {
    int byte;
    void (*create)(void);
  } kRequests[] = {{WR_KEYPAD_DECIMAL, keypad_decimal_create},
                   {WR_KEYPAD_HEX, keypad_hex_create},
                   {12, keypad_octal_create},
                   {13, keypad_binary_create}};
  for (const auto &r : kRequests) {
    if (!wr[r.byte]) continue;
    // The request is consumed even when it is refused below, so it cannot open a keypad later,
    // after the present one has closed.
    wr[r.byte] = 0;
    // One keypad at a time, and none for a keypad that was closed before it was shown.
    if (w.window || rt.tasks.keypad_open != 1) continue;
    r.create();
    return;
  }
  if (wr[WR_KEYPAD_TEXT]) {
    wr[WR_KEYPAD_TEXT] = 0;
    SP()[SP_WINDOW_REQUEST_CODE] = 5;
    int t = KS().target;
    // valid_slot guards the record read on the next line, as a special target is not a control
    // index.
    if (!rt.keyboards.ascii_window && !rt.keyboards.key_window && rt.tasks.keypad_open == 1 && valid_slot(t)) {
      if ((int16_t)le16(rt.screens.control[t].rec + CTL_ASCII_CODE) == DD_CODE_GB2312) keyboard_chinese_create();
      else keyboard_ascii_create();
    }
    return;
  }
}

// Converts the typed text and, on success, also stores the result in the keypad state. Failures
// are -2 for empty text or a first character that is neither a digit nor a minus, -3 for more than
// one point and -4 for a character outside the base. So ".5" fails with -2 while "0.5" is
// accepted.
double keypad_text_to_number(int base_kind, int *status) {
  keypad_window_state &w = KW();
  int base = 10;
  char top = '9';
  switch (base_kind) {
    case 1: base = 16; top = 'F'; break;
    case 2: base = 8; top = '7'; break;
    case 3: base = 2; top = '1'; break;
  }
  auto digit = [&](char c) -> int {
    // top limits the base: '8' is refused in octal. Letters pass this test only in base 16, and
    // the characters between '9' and 'A' end at the final -1.
    if (c < '0' || c > top) return -1;
    if (c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int n = w.text_len;
  bool negative = false;
  int i = 0;
  if (n > 0 && w.text[0] == '-') {
    negative = true;
    i = 1;
  } else if (n <= 0 || digit(w.text[0]) < 0) {
    *status = -2;
    KS().value = -2;
    return -2;
  }
  double acc = 0;
  int points = 0, after = 0;
  for (; i < n; ++i) {
    char c = w.text[i];
    if (c == '.') {
      // Points are only counted here. A second one is reported after the loop, so a bad character
      // later in the text takes precedence with -4.
      ++points;
      continue;
    }
    int d = digit(c);
    if (d < 0) {
      *status = -4;
      return -4;
    }
    // Digits are gathered as one whole number and scaled at the end: "-12.5" gives acc 125 and
    // after 1, then 125 / 10 = 12.5, then the sign. Even 64 hexadecimal digits stay within a
    // double's range, though not its exact precision.
    acc = acc * base + d;
    if (points) ++after;
  }
  if (points > 1) {
    *status = -3;
    KS().value = -3;
    return -3;
  }
  double v = acc / pow((double)base, after);
  if (negative) v = -v;
  *status = 0;
  KS().value = v;
  return v;
}

// Redraws the entry from the typed text: red background after a refusal, light green otherwise. It
// does nothing without an entry field, and the length is clamped so that the copy and its
// terminator fit the local buffer.
void keypad_show_entry(int rejected) {
  keypad_window_state &w = KW();
  if (!w.entry) return;
  char line[KEYPAD_TEXT_MAX + 1];
  int n = w.text_len < 0 ? 0 : w.text_len > KEYPAD_TEXT_MAX ? KEYPAD_TEXT_MAX : w.text_len;
  if (w.kind == KEYPAD_DECIMAL && hides_value()) memset(line, '*', (size_t)n);
  else memcpy(line, w.text, (size_t)n);
  line[n] = 0;
  w.rejected = (uint8_t)(rejected != 0);
  gui_lock_guard g;
  gui_edit_set_text(w.entry, line);
  gui_text_set_bk_color(w.entry, rejected ? kRed : kLightGreen);
}

void keypad_enter_control(void) {
  keypad_window_state &w = KW();
  static const int kBase[] = {0, 1, 2, 3};
  // Stays -1 when nothing was typed, so an empty entry is refused in red; keypad_enter_special
  // ignores an empty entry instead.
  int status = -1;
  double v = 0;
  if (w.text_len > 0) v = keypad_text_to_number(kBase[w.kind & 3], &status);
  // Written as a negated range test so that a NaN, for which both comparisons are false, is
  // refused too.
  if (status != 0 || !(v >= KS().min && v <= KS().max)) {
    // The keypad stays open with its text intact. The next editing key works on that text and
    // turns the field green again.
    keypad_show_entry(1);
    return;
  }
  SP()[SP_WINDOW_REQUEST_CODE] = 0;
  // The number is already held in v, so the window can go before the value is handed over.
  keypad_destroy();
  keyentry_enter(v);
}

void keypad_enter_special(void) {
  keypad_window_state &w = KW();
  if (w.text_len <= 0) return;
  // Whole non-negative numbers only: a sign or a point is refused like a value out of range.
  int64_t v = 0;
  bool whole = true;
  for (int i = 0; i < w.text_len; ++i) {
    char c = w.text[i];
    // Digits stop being added once the number reaches 10000000000, so at most 11 significant
    // digits count and 64 typed digits cannot overflow the integer. An overlong entry remains
    // large enough to fail any limit below that figure.
    if (c < '0' || c > '9') whole = false;
    else if (v < 10000000000LL) v = v * 10 + (c - '0');
  }
  int t = KS().target;
  if (!whole || (double)v < KS().min || (double)v > KS().max) {
    keypad_show_entry(1);
    return;
  }
  if (t == KEYPAD_LOGIN || t == KEYPAD_LOGIN_SWITCH) {
    // Password entries must pass the limits first and then map to a level; 0 means that no level
    // has this password.
    int level = keyentry_level_from_password((double)v);
    // A password below the guarded switch's level is refused like a wrong one.
    if (level == 0 || (t == KEYPAD_LOGIN_SWITCH && level < keyentry_login_switch_level())) {
      keypad_show_entry(1);
      return;
    }
  }
  SP()[SP_WINDOW_REQUEST_CODE] = 0;
  keypad_destroy();
  keyentry_enter((double)v);
}

// Leaves without handing over a value. The target is read first and decides between two ways back:
// special targets wait for the dispatcher, while ordinary controls ask for the base screen at
// once.
void keypad_escape(void) {
  int t = KS().target;
  keypad_destroy();
  if (t >= 300 && t != KEYPAD_NONE) {
    // Returns without resetting the target, because keypad_serve_requests needs it to choose the
    // window to reopen.
    startup_close_keypad();
    // Its setup window comes back after 200 ms: one dispatcher round.
    KW().escape_pending = 1;
    return;
  }
  if (rt.tasks.keypad_open == 1) {
    startup_close_keypad();
    SP()[SP_WINDOW_REQUEST_CODE] = 0;
    rt.screens.window_request[WR_BASE_PREPARE] = 1;
    if (KW().kind == KEYPAD_DECIMAL) file_debug_printf("EscKeyBoard\r\n");
  }
  KS().target = KEYPAD_NONE;
}

namespace {
// Declared ahead because the press and repeat handlers call it before its definition in the
// reopened namespace below.
void key_acts(int id, const char *label);
}

void keypad_key(int id, int pressed) {
  keypad_window_state &w = KW();
  if (!w.window) return;
  // A new press ends the repeat of the previous key, even when the new key has no label or does
  // not repeat.
  if (pressed) {
    w.repeat_id = 0;
    w.repeat_counter = 0;
    w.repeat_first = 0;
  }
  const char *label = label_of(id);
  if (!label) return;
  if (acts_on_press(label) != (pressed != 0)) return;
  // Keys that act on their press repeat while held; Enter and Esc act once.
  bool ends = !strcmp(label, "Enter") || !strcmp(label, "Ent") || !strcmp(label, "Esc");
  // The separate test for Enter and Esc matters on the 3.5-inch binary keypad, where they act on
  // the press but must not repeat. A release does not disarm the repeat; keypad_repeat_round
  // notices that the button is up.
  if (pressed && !ends) {
    w.repeat_id = id;
    w.repeat_first = 1;
  }
  key_acts(id, label);
}

void keypad_repeat_round(void) {
  keypad_window_state &w = KW();
  if (!w.repeat_id || !w.window) return;
  if (w.repeat_first) {
    // The counter runs 1, 2, ... 9 and the key types at 9, which is 1.8 s at 200 ms a round.
    w.repeat_counter = (w.repeat_counter + 1) % 10;
    if (w.repeat_counter != 9) return;
  } else {
    // Continues from 9: the next round gives 10 % 2 = 0 and the one after gives 1, so the key
    // types every second round, each 0.4 s.
    w.repeat_counter = (w.repeat_counter + 1) % 2;
    if (w.repeat_counter != 1) return;
  }
  // Held while the button is checked and the key acts. keypad_show_entry takes the same lock again
  // inside, so the lock has to allow nesting.
  gui_lock_guard g;
  gui_handle key = 0;
  for (int i = 0; i < w.key_count; ++i)
    if (gui_win_get_id(w.keys[i]) == w.repeat_id) key = w.keys[i];
  const char *label = label_of(w.repeat_id);
  if (!key || !label || !gui_button_is_pressed(key)) {
    w.repeat_id = 0;
    return;
  }
  w.repeat_first = 0;
  key_acts(w.repeat_id, label);
}

namespace {
// Shared by presses and repeats. Edits fall through to the redraw at the end, while Esc and Enter
// return before it, since they may have removed the window. The last branch takes every label not
// named above it as Enter, so a new multi-character key needs a branch of its own.
void key_acts(int id, const char *label) {
  (void)id;
  keypad_window_state &w = KW();
  if (strlen(label) == 1) {
    if (w.text_len < KEYPAD_TEXT_MAX) {
      w.text[w.text_len++] = label[0];
      w.text[w.text_len] = 0;
    }
  } else if (!strcmp(label, "+/-")) {
    if (w.text_len > 0 && w.text[0] == '-') {
      // The count includes the terminator: for "-12" the length is 3, and '1', '2' and the zero
      // byte move one place left.
      memmove(w.text, w.text + 1, (size_t)w.text_len);
      --w.text_len;
    } else if (w.text_len < KEYPAD_TEXT_MAX) {
      // Length plus one moves the terminator as well, so "12" becomes "-12". At 64 characters
      // there is no room for a sign and the key changes nothing.
      memmove(w.text + 1, w.text, (size_t)w.text_len + 1);
      w.text[0] = '-';
      ++w.text_len;
    }
  } else if (!strcmp(label, "Back")) {
    if (w.text_len > 0) w.text[--w.text_len] = 0;
  } else if (!strcmp(label, "Clr")) {
    w.text_len = 0;
    w.text[0] = 0;
  } else if (!strcmp(label, "Esc")) {
    keypad_escape();
    return;
  } else {
    // Special targets are whole numbers typed on the decimal keypad; every other combination goes
    // through the conversion for the keypad's base.
    if (w.kind == KEYPAD_DECIMAL && special_target()) keypad_enter_special();
    else keypad_enter_control();
    return;
  }
  keypad_show_entry(0);
}
}  // namespace

// Looks keys up by their exact English label, whatever language is shown; Enter is "Enter" in some
// tables and "Ent" in others. Returns 0 and leaves out untouched when no keypad is open or the
// label is not in its grid.
int keypad_key_rect(const char *label, gui_rect *out) {
  const keypad_window_state &w = KW();
  if (!w.window) return 0;
  if (!strcmp(label, "entry") || !strcmp(label, "limits")) {
    gui_win_get_rect(label[0] == 'e' ? w.entry : w.limits_line, out);
    return 1;
  }
  const keypad_layout &L = layout(w.kind);
  for (int j = 0; j < L.grid_len; ++j)
    if (L.grid[j].label && !strcmp(L.grid[j].label, label))
      for (int i = 0; i < w.key_count; ++i)
        if (gui_win_get_id(w.keys[i]) == L.grid[j].id) {
          gui_win_get_rect(w.keys[i], out);
          return 1;
        }
  return 0;
}
