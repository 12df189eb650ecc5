// The sampling task and the internal-memory values of controls, curves, PLC-control
// entries and trigger bits.
#include <string.h>

#include "format/curve.h"
#include "format/datadisplay.h"
#include "format/datagrouppara.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

sampling_state &S() { return rt.sampling; }

// Two words at an internal address: w0 and its successor. A value whose second word would
// lie past word 4095 is not read.
bool read_words(int device, int32_t n, int words, uint32_t *out) {
  // The lower address holds the low half: 0x5678 followed by 0x1234 gives 0x12345678.
  const uint16_t *mem = memory_internal_word_array(device);
  // The sum is made in 64 bits so that a large n cannot wrap. Word 4095 can be read alone, but not
  // as the first of two.
  if (!mem || n < 0 || (int64_t)n + words > INTERNAL_SIZE) return false;
  *out = mem[n] | (words == 2 ? (uint32_t)mem[n + 1] << 16 : 0u);
  return true;
}

// Goes from the highest digit down, so 0x1234 gives 1234. Nibbles above 9 are not refused but
// count in full: 0x1A gives 20.
double bcd_digits(uint32_t raw, int digits) {
  double v = 0;
  for (int d = digits - 1; d >= 0; --d) v = v * 10 + ((raw >> (4 * d)) & 0xF);
  return v;
}

// Copies the bits without converting the number: 0x3F800000 becomes 1.0.
float as_float(uint32_t raw) {
  float f;
  memcpy(&f, &raw, sizeof f);
  return f;
}

}  // namespace

// The typed reader: 0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float.
bool sampling_typed_value(int device, int32_t n, int type, double *v) {
  uint32_t raw;
  int words = type == 0 || type == 2 || type == 4 ? 1 : 2;
  // On an unknown type or an unreadable address *v stays unset, so callers may use it only after
  // true.
  if (type < 0 || type > 6 || !read_words(device, n, words, &raw)) return false;
  switch (type) {
    case 0: *v = raw; break;
    case 1: *v = raw; break;
    // The cast brings back the sign that the raw word lost: 0xFFFE becomes -2.
    case 2: *v = (int16_t)raw; break;
    case 3: *v = (int32_t)raw; break;
    case 4: *v = bcd_digits(raw, 4); break;
    case 5: *v = bcd_digits(raw, 8); break;
    default: *v = as_float(raw); break;
  }
  return true;
}

namespace {

// The number reader, by the number display's data type.
bool number_value(int device, int32_t n, int type, double *v) {
  uint32_t raw;
  if (!read_words(device, n, dd_word_count(type), &raw)) return false;
  switch (type) {
    case DD_TYPE_S16: *v = (int16_t)raw; break;
    case DD_TYPE_BCD16: *v = bcd_digits(raw, 4); break;
    case DD_TYPE_S32: *v = (int32_t)raw; break;
    case DD_TYPE_BCD32: *v = bcd_digits(raw, 8); break;
    case DD_TYPE_FLOAT: *v = as_float(raw); break;
    default: *v = raw; break;
  }
  return true;
}

// Fills the text buffer from internal words, low byte first. Five characters read three words and
// write six bytes.
void read_text(runtime_control &c, int device, int32_t n) {
  const uint16_t *mem = memory_internal_word_array(device);
  int chars = (int16_t)ctl_u16(c, CTL_ASCII_CHARS);
  if (!mem || n < 0 || chars <= 0) return;
  if (chars > TEXT_BUFFER_SIZE) chars = TEXT_BUFFER_SIZE;
  // whole words, so an odd count also copies the high byte of its last word
  for (int i = 0; i < chars; i += 2) {
    int32_t w = n + i / 2;
    // Text that runs past the last internal word is cut, and the rest of the buffer keeps its old
    // characters.
    if (w >= INTERNAL_SIZE) break;
    c.text[0][i] = (uint8_t)mem[w];
    if (i + 1 < TEXT_BUFFER_SIZE) c.text[0][i + 1] = (uint8_t)(mem[w] >> 8);
  }
}

// Kinds whose word slots are read with the plain typed reader. Switches, numbers and text have
// their own cases in the refresh.
bool typed_kind(int kind) {
  switch (kind) {
    case KIND_CHART: case KIND_DATA_GROUP: case KIND_PICTURE: case KIND_MESSAGE: case KIND_DROPDOWN:
    case KIND_MOVING_TRACK: case KIND_ROLLER: case KIND_TREND: return true;
    default: return false;
  }
}

// Counts the popup's controls only while it is open, and caps the sum at the size of the control
// table that callers index.
int shown_controls() {
  int n = screen_base_control_count() + (rt.sys.system_parameter[SP_POPUP_OPEN] ? screen_popup_control_count() : 0);
  return n < CONTROL_SLOTS ? n : CONTROL_SLOTS;
}

// Starts a new reading of the data group and drops the old words. group_request serves the copy
// from internal memory, group_reading the requests to a PLC.
void group_restart(runtime_control &c) {
  S().group_request = 1;
  rt.comm.group_next = 0;
  rt.comm.group_reply_pos = 0;
  memset(rt.controls.data_group, 0, sizeof rt.controls.data_group);
  rt.controls.data_group_count = 0;
  // In this mode the number of words comes from an address, so reply_dispatch must not take
  // replies as group data until the length is known.
  if (ctl_i32(c, CTL_GROUP_MODE) == 1) rt.comm.group_await_length = 1;
  // a PLC source is read by the port engines
  int connection = c.rec[CTL_GROUP_ADDR + CADDR_CONNECTION];
  if (connection == 1 || connection == 2) rt.comm.group_reading = 1;
}

}  // namespace

// Makes the next round treat the group's trigger as new, so a bit that is already 1 starts a
// reading without a change from 0.
void sampling_screen_changed(void) { S().group_started = 0; }

// Serves the curves that have a pending request. Values that cannot be read leave the previous
// sample in place.
void sampling_curves(void) {
  int curves = rt.services.curve_count < CURVE_CAPACITY ? rt.services.curve_count : CURVE_CAPACITY;
  for (int k = 0; k < curves; ++k) {
    uint8_t *r = rt.services.curves + k * CURVE_RECORD_SIZE;
    const uint8_t *a = r + CURVE_REC_READ_ADDR;
    if (r[CURVE_REC_REQUEST] == 0) continue;
    int type = r[CURVE_REC_DATA_TYPE], values = r[CURVE_REC_CHANNELS] < 8 ? r[CURVE_REC_CHANNELS] : 8;
    int32_t first = le32s(a + CADDR_NUMBER);
    // Types 0, 2 and 4 take one word and the others two, which sets the distance between channels.
    bool wide = !(type == 0 || type == 2 || type == 4);
    // The studio lets a chart read the recipe words (RWI, 'Z') as well as LW: both are
    // internal words, and a chart of either draws.
    const int device = a[CADDR_DEVICE];
    if (a[CADDR_CONNECTION] == 0 && (device == 'W' || device == 'Z')) {
      for (int j = 0; j < values; ++j) {
        double v;
        if (r[CURVE_REC_KIND] == KIND_XY_CURVE && j < 16) {
          double x, y;
          // x and y lie side by side. For channel 2 they are at first + 4 and first + 5 with
          // one-word types, and at first + 8 and first + 10 with two-word types.
          int32_t at = first + (wide ? 4 * j : 2 * j), step = wide ? 2 : 1;
          // The pair is stored only when both reads succeed, so an old x is not mixed with a new
          // y.
          if (sampling_typed_value(device, at, type, &x) && sampling_typed_value(device, at + step, type, &y)) {
            rt.controls.xy_current[k][j][0] = x;
            rt.controls.xy_current[k][j][1] = y;
          }
        } else if (r[CURVE_REC_KIND] != KIND_XY_CURVE && sampling_typed_value(device, first + (wide ? 2 * j : j), type, &v)) {
          float f = (float)v;
          memcpy(rt.services.curve_samples[k][j], &f, sizeof f);
        }
      }
    }
    // Cleared whether or not a value was read, and for PLC curves too, so one request gives one
    // attempt here.
    r[CURVE_REC_REQUEST] = 0;
  }
}

void sampling_plc_control_from_internal(void) {
  for (int i = 0; i < SYSPARA_ENTRY_COUNT; ++i) {
    uint8_t *e = rt.sys.plc_control + i * SYSPARA_ENTRY_SIZE;
    uint8_t *a = e + SYSPARA_ENTRY_ADDR;
    // Entries on a PLC connection are filled by reply_decode_plc_control instead.
    if (e[0] != 1 || a[CADDR_CONNECTION] != 0) continue;
    uint32_t raw;
    if (read_words(a[CADDR_DEVICE], le32s(a + CADDR_NUMBER), 1, &raw)) put_le_double(a + CADDR_VALUE, raw);
  }
}

// Index 0 of both tables is the write side and index 1 the read side, so their order must stay in
// step. Only records in mode 1 with an internal bit as trigger are refreshed.
void sampling_clock_triggers_from_internal(void) {
  static const int kEnable[2] = {CLOCK_WRITE_ENABLED, CLOCK_READ_ENABLED};
  static const int kRecord[2] = {CLOCK_WRITE_RECORD, CLOCK_READ_RECORD};
  for (int k = 0; k < 2; ++k) {
    uint8_t *block = rt.sys.clock_sync;
    uint8_t *record = block + kRecord[k];
    uint8_t *t = record + CLOCK_RECORD_TRIGGER;
    if (!block[kEnable[k]] || le32s(record + CLOCK_RECORD_MODE) != 1) continue;
    if (t[CADDR_CONNECTION] == 0 && t[CADDR_DEVICE] == 'B')
      put_le_double(t + CADDR_VALUE, memory_internal_bit(le32s(t + CADDR_NUMBER)));
  }
}

// Brings the internal values into the address slots of the shown controls, as
// reply_decode_screen_poll does for values from a PLC.
void sampling_control_values_refresh(void) {
  int total = shown_controls();
  for (int s = 0; s < total; ++s) {
    runtime_control &c = rt.screens.control[s];
    for (int i = 0; i < c.slot_count && i < ADDRESS_SLOTS; ++i) {
      int at = c.slot_at[i];
      if (at + CADDR_SIZE > CONTROL_RECORD_SIZE) continue;
      uint8_t *a = c.rec + at;
      if (a[CADDR_CONNECTION] != 0 || a[CADDR_FLAG] != 0) continue;
      int32_t n = le32s(a + CADDR_NUMBER);
      // negative and past-the-end numbers name no internal element
      if (n < 0 || n >= INTERNAL_SIZE) continue;
      int device = a[CADDR_DEVICE];
      double v;
      if (device == 'B') {
        put_le_double(a + CADDR_VALUE, rt.memory.internal_bits[n]);
        continue;
      }
      if (device != 'W' && device != 'Z') continue;
      // v has no value until a reader succeeds, and the store at the end of the loop relies on
      // this flag to know it.
      bool ok = false;
      switch (c.kind) {
        case KIND_SWITCH:
          if (ctl_u16(c, CTL_SWITCH_FUNCTION) == CTL_SWITCH_FN_LAMP && at == CTL_SWITCH_MONITOR_ADDR &&
              ctl_i32(c, CTL_SWITCH_MONITOR_MODE) == 1) {
            uint32_t w0;
            int bit = ctl_i32(c, CTL_SWITCH_MONITOR_BIT);
            if ((ok = read_words(device, n, 1, &w0))) {
              // Unless the selector is 1, only bit 0 of the word is kept. With word 0x0012 and bit
              // 4, the lamp is 1 when the selector is 1 and 0 otherwise.
              uint32_t word = c.rec[CTL_SWITCH_MONITOR_WORD] == 1 ? w0 : (w0 & 1);
              v = bit >= 0 && bit < 32 ? (word >> bit) & 1 : 0;
            }
          } else {
            ok = sampling_typed_value(device, n, screen_slot_value_type(c, at), &v);
          }
          break;
        case KIND_NUMBER:
          if (screen_number_slot(c, at))
            ok = number_value(device, n, (int16_t)ctl_u16(c, CTL_NUM_DATA_TYPE), &v);
          else
            ok = sampling_typed_value(device, n, screen_slot_value_type(c, at), &v);
          break;
        case KIND_ASCII:
          // Text goes straight to the control's buffer; the flag stays false and the address value
          // is not touched.
          if (at == CTL_ASCII_MONITOR_ADDR) read_text(c, device, n);
          break;
        default:
          if (typed_kind(c.kind)) ok = sampling_typed_value(device, n, screen_slot_value_type(c, at), &v);
          // a data group whose length comes from an address takes it as its word count
          if (ok && c.kind == KIND_DATA_GROUP && at == CTL_GROUP_LENGTH_ADDR && ctl_i32(c, CTL_GROUP_MODE) == 1 &&
              (int16_t)ctl_u16(c, CTL_GROUP_WORKING_WORDS) != (int16_t)v) {
            put_le16(c.rec + CTL_GROUP_WORKING_WORDS, (uint16_t)v);
            rt.comm.group_next = 0;
            rt.comm.group_reply_pos = 0;
          }
          break;
      }
      if (ok) put_le_double(a + CADDR_VALUE, v);
    }
  }
}

void sampling_data_group_from_internal(void) {
  int slot = painter_find_datagroup_control();
  if (slot < 0 || slot >= CONTROL_SLOTS) return;
  runtime_control &c = rt.screens.control[slot];
  uint8_t *t = c.rec + CTL_GROUP_TRIGGER_ADDR;
  // An internal trigger is followed here by comparing it with its state in the previous round.
  if (t[CADDR_CONNECTION] == 0) {
    double v = memory_internal_bit(le32s(t + CADDR_NUMBER));
    put_le_double(t + CADDR_VALUE, v);
    if (!S().group_started) {
      // the first round on a screen starts from the bit as it is
      if (v == 1)
        group_restart(c);
      else
        memset(rt.controls.data_group, 0, sizeof rt.controls.data_group);
    } else if (v == 1 && S().group_trigger_last == 0) {
      file_debug_printf("datagroup trig\r\n");
      group_restart(c);
    }
    S().group_trigger_last = v;
  }
  // Set even when the trigger is not internal, so the first-round rule applies to one round per
  // screen.
  S().group_started = 1;
  const uint8_t *a = c.rec + CTL_GROUP_ADDR;
  // A request made by group_restart above is served in the same round when the source is internal.
  if (S().group_request && a[CADDR_CONNECTION] == 0) {
    int words = (int16_t)ctl_u16(c, CTL_GROUP_WORKING_WORDS);
    int device = a[CADDR_DEVICE] == 'W' ? 'W' : 'Z';
    const uint16_t *mem = memory_internal_word_array(device);
    int32_t n = le32s(a + CADDR_NUMBER);
    // the buffer holds CURVE_POINTS words; a count past it or past word 4095 is cut
    if (words > CURVE_POINTS) words = CURVE_POINTS;
    if (n < 0 || n >= INTERNAL_SIZE) words = 0;
    // With n at 4090 and 20 words asked, 6 remain. For n past the end the difference is negative,
    // which the next line turns into 0.
    if (words > INTERNAL_SIZE - n) words = INTERNAL_SIZE - n;
    if (words < 0) words = 0;
    if (words) memcpy(rt.controls.data_group, mem + n, sizeof(uint16_t) * (size_t)words);
    rt.controls.data_group_count = words;
    // An empty result is also marked ready and redrawn, so the control does not go on showing old
    // data.
    rt.controls.data_group_ready = 1;
    c.redraw = 1;
    S().group_request = 0;
  }
}

// One pass over everything that depends on internal memory. A changed recipe number is handled
// before the control values are refreshed, so the controls show the new recipe in the same round.
// Macros, alarms and curves run earlier and see its words a round later.
void sampling_round(void) {
  ++S().rounds;
  macro_vars_from_internal();
  alarm_values_from_internal();
  sampling_curves();
  uint16_t recipe = rt.memory.internal_words_z[0];
  // Only a change of the number loads a recipe; writing the same number again does not.
  if (recipe != S().recipe_seen) {
    recipe_load_to_memory(recipe);
    const uint8_t *entry = rt.sys.reports + REPORT_RECIPE * SYSPARA_ENTRY_SIZE;
    if (entry[0] == 1) {
      uint8_t addr[CADDR_SIZE];
      // Works on a copy, so that setting the word count does not alter the stored entry.
      memcpy(addr, entry + SYSPARA_ENTRY_ADDR, sizeof addr);
      addr[CADDR_WORDS] = 1;
      // The value buffer is shared, so it is cleared before the two bytes of the number go in.
      memset(rt.memory.write_value_bytes, 0, sizeof rt.memory.write_value_bytes);
      put_le16(rt.memory.write_value_bytes, recipe);
      memory_write_address_value(addr, 0, SLOT_NONE);
    }
    S().recipe_seen = recipe;
  }
  sampling_plc_control_from_internal();
  sampling_clock_triggers_from_internal();
  collect_trigger_from_internal();
  sampling_data_group_from_internal();
  sampling_control_values_refresh();
}

void sampling_task(void *) {
  for (;;) {
    sampling_round();
    // The pause follows the work, so the time from one round to the next is the delay plus the
    // length of the round.
    os_time_dly(OS_MS(SAMPLING_ROUND_MS));
  }
}
