// Screen records and runtime control records: unpacking a screen's compiled records into
// the control table, the screen window and its background, and the control's window for
// drawing.
#include <string.h>

#include "format/chart.h"
#include "format/datadisplay.h"
#include "format/dropdown.h"
#include "format/messagedisplay.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// One row of kRules. The order of slots is the index screen_control_address takes, so reordering a
// row gives its controls other addresses: a drop-down's slot 0 is offset 164, while most kinds
// start at 52. Entries past count are zero and are not read.
struct unpack_rule {
  int kind;
  int bytes;
  int slots[ADDRESS_SLOTS];
  int count;
};

// Bytes copied and the fixed address slots of each kind; switches, charts and
// multi-function buttons add slots by their fields.
const unpack_rule kRules[] = {
    {KIND_SWITCH, 348, {52, 88, 124, 308}, 4},
    {KIND_CHART, CTL_CHART_READ_END, {52, 88, 124}, 3},
    {KIND_NUMBER, 480, {52, 88, 124, 260, 296, 332, 368, 404, 440}, 9},
    {KIND_ASCII, 480, {52, 88, 124, 196, 232, 268}, 6},
    {KIND_DATETIME, 480, {52, 88, 124}, 3},
    {KIND_DATA_GROUP, 604, {52, 88, 124, 264, 336, 372, 300}, 7},
    {KIND_PICTURE, 208, {52, 88, 124, 172}, 4},
    {KIND_FLOW_BLOCK, 208, {52, 88, 124, 172}, 4},
    {KIND_STATIC_PICTURE, 208, {52, 88, 124, 172}, 4},
    {KIND_ALARM, 428, {52, 88, 124}, 3},
    {KIND_ALARM_BAR, 212, {52, 88, 124}, 3},
    {KIND_ALARM_HISTORY, 424, {52, 88, 124}, 3},
    {KIND_STATIC_TEXT, 164, {52, 88, 124}, 3},
    {KIND_HISTORY_DATA, 640, {52, 88, 124}, 3},
    {KIND_MESSAGE, 232, {52, 88, 124, 192}, 4},
    {KIND_MULTIFUNCTION, 632, {52, 124}, 2},
    {KIND_DROPDOWN, 552, {164, 52, 88, 124}, 4},
    {KIND_XY_CURVE, 496, {52, 88, 124, 232, 268}, 5},
    {KIND_HISTORY_TREND, 444, {52, 88, 124}, 3},
    {KIND_MOVING_TRACK, 288, {52, 88, 124, 180, 216, 252}, 6},
    {KIND_ROLLER, 264, {52, 88, 124, 220}, 4},
    {KIND_TREND, 540, {52, 88, 124, 220, 256}, 5},
    {KIND_MACRO, 68, {CTL_MACRO_TRIGGER_ADDR}, 1},
};

// Finds the row by a linear search. A null result makes screen_unpack_control_record skip the
// record copy, so a new kind needs a row here before its fields reach the control table.
const unpack_rule *rule_of(int kind) {
  for (const unpack_rule &r : kRules)
    if (r.kind == kind) return &r;
  return nullptr;
}

// Appends a record offset to the control's slot list. An offset is dropped without notice once
// ADDRESS_SLOTS (9) are taken or when the address would run past the compiled record. A number
// display fills the list with its fixed offsets; a multi-function button starts with two and so
// has room for seven step addresses.
void add_slot(runtime_control &c, int at) {
  if (c.slot_count < ADDRESS_SLOTS && at + CADDR_SIZE <= CONTROL_RECORD_SIZE) c.slot_at[c.slot_count++] = (uint16_t)at;
}

// The context and window that screen_select_control_window puts aside for
// screen_unselect_control_window. There is room for one pair, so the calls must not nest: a second
// select would overwrite what the first one saved.
gui_context g_saved_ctx;
gui_handle g_previous_window;

}  // namespace

// Does not return null: a screen number outside the table yields record 0, so callers can index
// the result directly but cannot detect a bad number from it.
const uint8_t *screen_sheet_record(int screen) {
  if (screen < 0 || screen >= SHEET_TABLE_ENTRIES) return rt.screens.sheet_s;
  return &rt.screens.sheet_s[screen * SHEET_RECORD_SIZE];
}

int screen_sheet_type(int screen) { return screen_sheet_record(screen)[SHEET_TYPE]; }

double ctl_double(const runtime_control &c, int at) { return le_double(c.rec + at); }

bool screen_number_slot(const runtime_control &c, int at) {
  return c.kind == KIND_NUMBER && (at == CTL_NUM_MONITOR_ADDR || at == CTL_NUM_HIGH_ADDR || at == CTL_NUM_LOW_ADDR ||
                                   at == CTL_NUM_INPUT_MAX_ADDR || at == CTL_NUM_INPUT_MIN_ADDR);
}

// Looks for a data type that fits both the control's kind and this very address; -1 means none was
// found, and the address's word count decides at the end.
int screen_slot_value_type(const runtime_control &c, int at) {
  // The compile leaves an address's word count to its user and most records never set it:
  // the control's own data type says how its word is read.
  int type = -1;
  switch (c.kind) {
    case KIND_CHART:
      switch (ctl_i32(c, CTL_CHART_TYPE)) {
        case CHART_TYPE_BAR:
          if (at == CTL_BAR_MONITOR_ADDR || at == CTL_BAR_SOURCE_MAX_ADDR || at == CTL_BAR_SOURCE_MIN_ADDR)
            type = (int16_t)ctl_u16(c, CTL_BAR_DATA_TYPE);
          break;
        case CHART_TYPE_METER:
          if (at == CTL_METER_MONITOR_ADDR) type = (int16_t)ctl_u16(c, CTL_METER_DATA_TYPE);
          break;
        case CHART_TYPE_DONUT:
          if (at == CTL_DONUT_MONITOR_ADDR) type = (int16_t)ctl_u16(c, CTL_DONUT_DATA_TYPE);
          break;
      }
      break;
    case KIND_SWITCH: {
      int fn = ctl_u16(c, CTL_SWITCH_FUNCTION);
      // Just the word function's own address takes the switch's data type; its fixed addresses,
      // such as the show and touch conditions, fall through to the word count.
      if (fn == CTL_SWITCH_FN_WORD && at == CTL_SWITCH_WORD_ADDR) type = ctl_i32(c, CTL_SWITCH_WORD_DATA_TYPE);
      // a multi-state switch is unsigned, of one word or two
      if (fn == CTL_SWITCH_FN_MULTI_STATE && (at == CTL_SWITCH_STATE_MONITOR_ADDR || at == CTL_SWITCH_STATE_WRITE_ADDR))
        type = ctl_i32(c, CTL_SWITCH_STATE_DATA_TYPE) == 1 ? 1 : -1;
      break;
    }
    case KIND_DROPDOWN:
      // its 16- and 32-bit codes 4 and 5 are written as they come, and read so
      if (at == CTL_DROP_WORD_ADDR) {
        // Codes 4 and 5 become 0 and 1, so a drop-down's 5 is read as a plain unsigned 32-bit
        // value where the typed reader would decode BCD.
        type = c.rec[CTL_DROP_DATA_TYPE];
        if (type == 4 || type == 5) type -= 4;
      }
      break;
    case KIND_MESSAGE:
      if (at == CTL_MSG_MONITOR_ADDR && c.rec[CTL_MSG_32BIT] == 1) type = 1;
      break;
  }
  // Codes 0 to 6 are the typed reader's; anything else from the record falls back to the word
  // count. That byte is signed, so 0xFF counts as -1 and reads as one word.
  if (type >= 0 && type <= 6) return type;
  return (int8_t)c.rec[at + CADDR_WORDS] >= 2 ? 1 : 0;
}

// The parameter is a byte and the count table has 256 entries, so the index needs no range check.
int screen_base_control_count(void) { return rt.screens.control_count[rt.sys.system_parameter[SP_CURRENT_SHEET]]; }
// Zero while no popup is open, so the result can be added to the base count without asking first.
int screen_popup_control_count(void) {
  if (rt.sys.system_parameter[SP_POPUP_OPEN] != 1) return 0;
  return rt.screens.control_count[rt.sys.system_parameter[SP_POPUP_SCREEN]];
}

// Popup controls sit directly behind the base screen's: with 12 base and 5 popup controls, slots 0
// to 16 are marked. The second loop condition keeps a larger sum inside the control table.
void screen_redraw_controls_on_show(void) {
  int n = screen_base_control_count() + screen_popup_control_count();
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) rt.screens.control[s].redraw = 1;
}

// The pointer leads into the control's own record copy, not to a temporary. Writing through it
// changes the control, and after the slot is unpacked again it may address another control's
// field.
uint8_t *screen_control_address(int slot, int i) {
  if (slot < 0 || slot >= CONTROL_SLOTS) return nullptr;
  runtime_control &c = rt.screens.control[slot];
  if (i < 0 || i >= c.slot_count) return nullptr;
  return c.rec + c.slot_at[i];
}

// Copies compiled record first_record + j into slot first_slot + j and lists its addresses. A slot
// or record outside its table leaves everything unchanged. Changes are made to the copy, so
// control_area stays as compiled and the screen can be loaded again.
void screen_unpack_control_record(int j, int first_record, int first_slot) {
  int slot = first_slot + j;
  if (slot < 0 || slot >= CONTROL_SLOTS) return;
  // Widened before the multiplication, so a large record number does not overflow int ahead of the
  // size check below.
  uint64_t at = ((uint64_t)first_record + (uint64_t)j) * CONTROL_RECORD_SIZE;
  if (at + CONTROL_RECORD_SIZE > CONTROL_AREA_SIZE) return;
  const uint8_t *src = rt.screens.control_area + at;
  runtime_control &c = rt.screens.control[slot];
  int kind = src[CTL_KIND];
  c.kind = (uint8_t)kind;
  const unpack_rule *r = rule_of(kind);
  if (r) {
    memcpy(c.rec, src, (size_t)r->bytes);
    // The slot list is rebuilt from empty; without this the offsets of the slot's former control
    // would stay in front of the new ones.
    c.slot_count = 0;
    for (int i = 0; i < r->count; ++i) add_slot(c, r->slots[i]);
    // The function decides what follows the four fixed slots: a bit or word address becomes slot
    // 4, and a multi-state switch has its monitor address in slot 4 and its write address in slot
    // 5.
    if (kind == KIND_SWITCH) {
      int fn = ctl_u16(c, CTL_SWITCH_FUNCTION);
      if (fn == CTL_SWITCH_FN_BIT) {
        add_slot(c, CTL_SWITCH_BIT_ADDR);
        c.rec[CTL_SWITCH_BIT_ADDR + CADDR_FLAG] = 0;
      } else if (fn == CTL_SWITCH_FN_WORD) {
        add_slot(c, CTL_SWITCH_WORD_ADDR);
      } else if (fn == CTL_SWITCH_FN_MULTI_STATE) {
        add_slot(c, CTL_SWITCH_STATE_MONITOR_ADDR);
        add_slot(c, CTL_SWITCH_STATE_WRITE_ADDR);
      }
      // A framed switch gets frame kind 4 for functions 0, 1 and 5, and 3 for the rest. Without a
      // frame the compiled byte stays as it is.
      if (c.rec[CTL_SWITCH_FRAME] != 0)
        c.rec[CTL_SWITCH_FRAME_KIND] = (fn == 0 || fn == 1 || fn == 5) ? 4 : 3;
    } else if (kind == KIND_CHART) {
      // The chart type selects the offsets added after the three fixed ones: type 0 ends with six
      // slots, types 2 and 3 with four, other types with three.
      int32_t type = ctl_i32(c, CTL_CHART_TYPE);
      if (type == 0) {
        add_slot(c, 196);
        add_slot(c, 232);
        add_slot(c, 268);
      } else if (type == 2) {
        add_slot(c, 232);
      } else if (type == 3) {
        add_slot(c, 240);
      }
    } else if (kind == KIND_MULTIFUNCTION) {
      // Step addresses follow the two fixed slots, and just step types 1 and 2 have one. A slot
      // index is therefore not a step index: with step types 1, 3, 2 the first step gets slot 2
      // and the third gets slot 3.
      int steps = c.rec[CTL_MULTI_STEP_COUNT];
      for (int k = 0; k < steps; ++k) {
        int step = CTL_MULTI_STEPS + CTL_MULTI_STEP_SIZE * k;
        // The step count comes from the record. A step reaching past the copied bytes ends the
        // loop, since what lies there may belong to the slot's former control.
        if (step + CTL_MULTI_STEP_SIZE > r->bytes) break;
        int type = c.rec[step + CTL_MULTI_STEP_TYPE];
        if (type == 1) {
          add_slot(c, step + CTL_MULTI_STEP_BIT_ADDR);
          c.rec[step + CTL_MULTI_STEP_BIT_ADDR + CADDR_FLAG] = 0;
        } else if (type == 2) {
          add_slot(c, step + CTL_MULTI_STEP_WORD_ADDR);
        }
      }
    } else if (kind == KIND_NUMBER || kind == KIND_ASCII || kind == KIND_DATETIME) {
      if (ctl_u16(c, CTL_DISPLAY_FRAME) != 0) put_le16(c.rec + CTL_DISPLAY_FRAME_KIND, 3);
    }
  }
  // These two bytes are runtime state rather than compiled data, so they are cleared separately
  // from the record copy.
  c.rec[641] = 0;
  c.rec[642] = 0;
}

// Clears the value fields of each listed address and the text buffers, from the first slot to the
// end of the table. Going past the loaded screen's controls also empties slots left by a longer
// screen; starting at first keeps the base screen's values when a popup loads.
void screen_reset_control_slots(int first) {
  for (int s = first < 0 ? 0 : first; s < CONTROL_SLOTS; ++s) {
    runtime_control &c = rt.screens.control[s];
    for (int i = 0; i < c.slot_count && i < ADDRESS_SLOTS; ++i) {
      uint8_t *a = c.rec + c.slot_at[i];
      memset(a + CADDR_VALUE, 0, 8);
      memset(a + CADDR_VALUE_BYTES, 0, CADDR_VALUE_BYTES_SIZE);
    }
    c.redraw = 1;
    memset(c.text, 0, sizeof c.text);
  }
}

// Mode 0 loads a base screen from slot 0; any other mode loads a popup behind the current base
// screen's controls. SP_CURRENT_SHEET must therefore already name the base screen when a popup is
// loaded.
void screen_load(int screen, int mode) {
  if (screen < 0 || screen >= SHEET_TABLE_ENTRIES) return;
  uint8_t *sp = rt.sys.system_parameter;
  int first_record = 0;
  // Records lie screen after screen in control_area, so the first one is the sum of the earlier
  // counts: with counts 5, 3 and 7, screen 2 starts at record 8.
  for (int s = 0; s < screen; ++s) first_record += rt.screens.control_count[s];
  int count = rt.screens.control_count[screen];
  int first_slot = mode == 0 ? 0 : rt.screens.control_count[sp[SP_CURRENT_SHEET]];
  file_debug_printf(" t %d,kongcounts %d,system_parameter.Current_Sheet %d,npage %d\r\n ", first_slot, count,
               sp[SP_CURRENT_SHEET], screen);
  // Controls that do not fit into the table are left out rather than wrapping over the base
  // screen's slots.
  for (int j = 0; j < count && first_slot + j < CONTROL_SLOTS; ++j) screen_unpack_control_record(j, first_record, first_slot);
  // Must follow the unpacking, because it finds the values to clear through the new slot lists.
  screen_reset_control_slots(first_slot);
  screen_create_window(screen);
  uint8_t *wr = rt.screens.window_request;
  // A new base screen discards pending keypad, window and screen requests and the blink phase,
  // then asks for its own preparation and painting. The polling rows are cleared before the new
  // screen's addresses are loaded.
  if (mode == 0) {
    rt.screens.loaded_screen = screen;
    rt.tasks.keypad_pending = 0;
    sp[SP_WINDOW_REQUEST_CODE] = 0;
    sp[SP_BLINK_PHASE] = 0;
    sp[SP_SCREEN_REQUEST_KIND] = 0;
    sp[SP_SCREEN_RESET] = 0;
    painter_reset();
    wr[WR_BASE_PREPARE] = 1;
    wr[WR_BASE_PAINT] = 1;
    polling_clear_screen_rows();
    polling_load_screen_addresses(screen);
  } else {
    sampling_screen_changed();
    // A popup withdraws a waiting base paint and requests its own preparation and paint instead.
    wr[WR_BASE_PAINT] = 0;
    wr[WR_POPUP_PREPARE] = 1;
    wr[WR_POPUP_PAINT] = 1;
  }
}

// Sheets of any type but SHEET_POPUP use the base window, and their position, size and title
// fields are not looked at.
void screen_create_window(int screen) {
  const uint8_t *r = screen_sheet_record(screen);
  if (r[SHEET_TYPE] != SHEET_POPUP) {
    window_create_base();
    return;
  }
  int w = le16(r + SHEET_WIDTH), h = le16(r + SHEET_HEIGHT);
  int x = le16(r + SHEET_X), y = le16(r + SHEET_Y);
  // Mode 1 centres the popup and ignores the stored position. On a 480 x 272 panel a 200 x 100
  // popup goes to (140, 86).
  if (r[SHEET_POSITION_MODE] == 1) {
    int pw = 0, ph = 0;
    display_panel_size(&pw, &ph);
    x = (pw - w) / 2;
    y = (ph - h) / 2;
  }
  // One byte longer than the record's field, so a title that fills the field still ends in a zero.
  char title[SHEET_TITLE_SIZE + 1];
  memcpy(title, r + SHEET_TITLE, SHEET_TITLE_SIZE);
  title[SHEET_TITLE_SIZE] = 0;
  window_create_popup(x, y, title, w, h, r[SHEET_TITLE_BAR]);
}

// Draws the sheet's picture into its window. While a message window is open a base screen is
// skipped altogether, including the flag handling at the end.
void screen_draw_background(int screen) {
  bool popup = screen_sheet_type(screen) == SHEET_POPUP;
  if (rt.message.message_window_open && !popup) return;
  window_state &win = rt.screens.win;
  // The scheduler is locked before the kit. The inner block ends the kit's guard first, so the two
  // locks are released in reverse order.
  os_sched_lock();
  {
    gui_lock_guard g;
    // In the window's own paint the kit's clip is what became invalid: selecting the window
    // again would widen it to the whole screen and blank every control window the kit does
    // not paint again.
    gui_handle target = popup ? win.popup_window : win.base_window;
    bool painting = gui_ctx.selected == target;
    gui_handle old = painting ? target : gui_win_select(target);
    const uint8_t *pic = load_read_sheet_pixel(screen);
    if (pic) gui_draw_bitmap565(0, 0, load_screen_width(screen), load_screen_height(screen), pic);
    // Selects back only if this call changed the selection; during the window's own paint the
    // selection belongs to the kit.
    if (!painting) gui_win_select(old);
  }
  os_sched_unlock();
  // A popup drawn while port 0 still waits for a reply requests the communication error window,
  // unless a keypad is pending.
  if (popup && rt.services.port[0].awaiting_reply && !rt.tasks.keypad_pending)
    rt.screens.window_request[WR_COMM_ERROR] = 1;
  // window_created works once: the first background drawn after a window was made requests the
  // picture reload and clears the flag.
  if (win.window_created) {
    rt.pictures.picture_reload = 1;
    win.window_created = 0;
  }
}


// Returns with the kit still locked, so each call must be followed by
// screen_unselect_control_window. A control without a window of its own is drawn in the base
// window.
void screen_select_control_window(int slot) {
  gui_lock();
  gui_save_context(&g_saved_ctx);
  gui_handle h = painter_control_window(slot);
  if (h) gui_win_invalidate(h);
  g_previous_window = gui_win_select(h ? h : rt.screens.win.base_window);
}

// Undoes the selection in reverse: the window first, then the saved context, and the lock last, so
// that no other task draws with a half-restored state.
void screen_unselect_control_window(void) {
  gui_win_select(g_previous_window);
  gui_restore_context(&g_saved_ctx);
  gui_unlock();
}

// ---- visibility, operability, reports and clocks ----------------------------------------

namespace {

// The stored level is one above the number it is compared with: user level 3 passes a lowest level
// of 2 but not 3.
bool level_passes(int lowest) {
  int level = rt.sys.system_parameter[SP_USER_LEVEL];
  return level - 1 >= lowest;
}

}  // namespace

// Returns 1 to show and 0 to hide, from the bit value already held in the record; nothing is read
// from the device here. Required state 0 fails on value 1 and required state 1 fails on value 0.
// Other values pass, as do unknown modes.
int screen_visibility_condition(const uint8_t *rec) {
  int32_t mode = le32s(rec + CTL_SHOW_MODE);
  double v = le_double(rec + CTL_SHOW_ADDR + CADDR_VALUE);
  int32_t s = le32s(rec + CTL_SHOW_BIT_STATE);
  bool off_bad = s == 0 && v == 1, on_bad = s == 1 && v == 0;
  switch (mode) {
    case CTL_MODE_BIT: return (off_bad || on_bad) ? 0 : 1;
    case CTL_MODE_LEVEL: return level_passes(le32s(rec + CTL_SHOW_LEVEL)) ? 1 : 0;
    case CTL_MODE_BIT_AND_LEVEL:
      if (off_bad) return 0;
      if (!level_passes(le32s(rec + CTL_SHOW_LEVEL))) return 0;
      return on_bad ? 0 : 1;
    default: return 1;
  }
}

// 1 means operable; the refusals are 2 for the bit, 0 for the level and 3 for the combined mode.
// Since two refusals are nonzero, the result has to be compared with 1 and not tested as true or
// false.
int screen_operability_condition(const uint8_t *rec) {
  int32_t mode = le32s(rec + CTL_TOUCH_MODE);
  double v = le_double(rec + CTL_TOUCH_ADDR + CADDR_VALUE);
  int32_t s = le32s(rec + CTL_TOUCH_BIT_STATE);
  bool bad = (s == 0 && v == 1) || (s == 1 && v == 0);
  switch (mode) {
    case CTL_MODE_BIT: return bad ? 2 : 1;
    case CTL_MODE_LEVEL: return level_passes(le32s(rec + CTL_TOUCH_LEVEL)) ? 1 : 0;
    case CTL_MODE_BIT_AND_LEVEL: return (bad || !level_passes(le32s(rec + CTL_TOUCH_LEVEL))) ? 3 : 1;
    default: return 1;
  }
}

// Kinds that take no input, slots outside the table and controls with the touch condition switched
// off count as operable.
int screen_control_operable(int slot) {
  if (slot < 0 || slot >= CONTROL_SLOTS) return 1;
  const runtime_control &c = rt.screens.control[slot];
  switch (c.kind) {
    case KIND_SWITCH: case KIND_NUMBER: case KIND_ASCII: case KIND_MULTIFUNCTION: case KIND_DROPDOWN: case KIND_ROLLER:
      return c.rec[CTL_TOUCH_ENABLED] ? screen_operability_condition(c.rec) : 1;
    default: return 1;
  }
}

namespace {
// Returns the lowest matching slot, or -1 when there is none.
int find_kind(int kind) {
  int n = rt.sys.system_parameter[SP_CONTROL_COUNT];
  for (int s = 0; s < n && s < CONTROL_SLOTS; ++s)
    if (rt.screens.control[s].kind == kind) return s;
  return -1;
}
}  // namespace

int screen_find_history_data_display(void) { return find_kind(KIND_HISTORY_DATA); }
int screen_find_history_alarm_display(void) { return find_kind(KIND_ALARM_HISTORY); }
int screen_find_alarm_display(void) { return find_kind(KIND_ALARM); }

// An open popup takes precedence over the base screen beneath it.
const uint8_t *screen_load_top_pictures(void) {
  const uint8_t *sp = rt.sys.system_parameter;
  return load_screen_pictures(sp[SP_POPUP_OPEN] == 1 ? sp[SP_POPUP_SCREEN] : sp[SP_CURRENT_SHEET]);
}

// Parts 1 to 7 are in the order the clock records use, so both the order and the two-digit year
// (2025 gives 25) matter to screen_clock_to_plc. Other part numbers give 0.
int screen_clock_part(int part) {
  const panel_clock_t &c = rt.tasks.panel_clock;
  switch (part) {
    case 1: return c.year - 2000;
    case 2: return c.month;
    case 3: return c.day;
    case 4: return c.hour;
    case 5: return c.minute;
    case 6: return c.second;
    case 7: return c.weekday;
    default: return 0;
  }
}

// Kind 0 reports the topmost screen, 1 the first word of internal_words_z, 2 the user level. An
// entry whose first byte is not 1 is switched off and writes nothing.
void screen_report_panel_status(int kind) {
  if (kind < 0 || kind > 2) return;
  uint8_t *entry = rt.sys.reports + kind * SYSPARA_ENTRY_SIZE;
  if (entry[0] != 1) return;
  const uint8_t *sp = rt.sys.system_parameter;
  uint32_t value = kind == 0 ? (sp[SP_POPUP_OPEN] == 1 ? sp[SP_POPUP_SCREEN] : sp[SP_CURRENT_SHEET])
                 : kind == 1 ? rt.memory.internal_words_z[0]
                             : sp[SP_USER_LEVEL];
  uint8_t *addr = entry + SYSPARA_ENTRY_ADDR;
  addr[CADDR_VALUE_BYTE] = (uint8_t)value;
  addr[CADDR_WORDS] = 1;
  // The shared write buffer is filled before the write is called, besides the single byte kept in
  // the address itself.
  put_le32(rt.memory.write_value_bytes, value);
  memory_write_address_value(addr, 0, SLOT_NONE);
}

namespace {
// Device 'W' selects one internal memory; every other device letter falls to the other.
uint16_t *internal_words(const uint8_t *addr) {
  return addr[CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
}
}  // namespace

// Connections 1 and 2 leave a request for a port engine; any other connection writes internal
// memory at once. The formats differ: the request carries BCD, internal memory gets plain numbers.
void screen_clock_to_plc(void) {
  const uint8_t *a = rt.sys.clock_sync + CLOCK_WRITE_RECORD + CLOCK_RECORD_ADDR;
  int values[7];
  for (int i = 0; i < 7; ++i) values[i] = screen_clock_part(i + 1);
  int connection = a[CADDR_CONNECTION];
  if (connection == 1 || connection == 2) {
    clock_request &r = rt.services.clock_write;
    r.device = a[CADDR_DEVICE];
    r.station = a[CADDR_STATION];
    r.address = le32(a + CADDR_NUMBER);
    r.words = 7;
    r.connection = (uint8_t)connection;
    for (int i = 0; i < 7; ++i) {
      // The double remainder brings negative values into 0 to 99 as well (-1 becomes 99), so both
      // BCD digits are valid. 37 is stored as 0x37, followed by a zero byte to make a word.
      int v = ((values[i] % 100) + 100) % 100;
      r.data[2 * i] = (uint8_t)(((v / 10) << 4) | (v % 10));
      r.data[2 * i + 1] = 0;
    }
    // Set after the request's fields are complete, so the pending mark does not announce a
    // half-filled request.
    rt.services.clock_write_pending = 1;
    rt.sys.clock_sync[CLOCK_WRITE_HOLD] = 1;
    return;
  }
  uint32_t n = le32(a + CADDR_NUMBER);
  uint16_t *mem = internal_words(a);
  for (uint32_t i = 0; i < 7; ++i)
    if (n < INTERNAL_SIZE && i < INTERNAL_SIZE - n) mem[n + i] = (uint16_t)values[i];
}

// For connections 1 and 2 this just queues the read and leaves clock_to_set alone; for internal
// memory it fills clock_to_set immediately.
void screen_clock_from_plc(void) {
  const uint8_t *b = rt.sys.clock_sync + CLOCK_READ_RECORD + CLOCK_RECORD_ADDR;
  int connection = b[CADDR_CONNECTION];
  if (connection == 1 || connection == 2) {
    clock_request &r = rt.services.clock_read;
    r.device = b[CADDR_DEVICE];
    r.station = b[CADDR_STATION];
    r.address = le32(b + CADDR_NUMBER);
    r.words = (int8_t)b[CADDR_WORDS];
    r.connection = (uint8_t)connection;
    rt.services.clock_read_pending = 1;
    rt.sys.clock_sync[CLOCK_READ_HOLD] = 1;
    return;
  }
  uint32_t n = le32(b + CADDR_NUMBER);
  const uint16_t *mem = internal_words(b);
  for (uint32_t i = 0; i < 7; ++i)
    rt.services.clock_to_set[i] = n < INTERNAL_SIZE && i < INTERNAL_SIZE - n ? (mem[n + i] & 0xFF) : 0;
}
