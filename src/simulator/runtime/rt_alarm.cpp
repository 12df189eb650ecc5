// The alarm task's scan: values sampled from internal memory (or decoded from PLC replies)
// raise and clear bit and word alarms; raised alarms enter the active list and the history.
#include "simulator/runtime/rt_alarm.h"

#include <stdio.h>
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

uint8_t *bit_header() { return rt.services.alarm_digital; }
uint8_t *word_header() { return rt.services.alarm_word_block; }
bool bits_enabled() { return bit_header()[ALARMPARA_BIT_ENABLED] == 1; }
bool words_enabled() { return word_header()[ALARMPARA_COND_ENABLED] == 1; }
int bit_mode() { return bit_header()[ALARMPARA_BIT_MODE]; }

// The count comes from loaded data, so it is cut to the capacity; the loops over n then stay
// inside the record area.
int bit_count() {
  int n = le16(bit_header() + ALARMPARA_BIT_COUNT);
  return n < ALARMPARA_BIT_CAPACITY ? n : ALARMPARA_BIT_CAPACITY;
}
int word_count() {
  int n = word_header()[ALARMPARA_COND_COUNT];
  return n < ALARMPARA_COND_CAPACITY ? n : ALARMPARA_COND_CAPACITY;
}
uint8_t header_device(const uint8_t *h) { return h[ALARMPARA_HEADER_ADDR + CADDR_DEVICE]; }
int32_t header_address(const uint8_t *h) { return le32s(h + ALARMPARA_HEADER_ADDR + CADDR_NUMBER); }

uint8_t *bit_record(int n) { return bit_header() + ALARMPARA_BIT_RECORDS + ALARMPARA_BIT_RECORD_SIZE * n; }
uint8_t *word_record(int w) { return word_header() + ALARMPARA_COND_RECORDS + ALARMPARA_COND_RECORD_SIZE * w; }
uint8_t *word_level(int w, int l) { return word_record(w) + ALARMPARA_COND_LEVELS + ALARMPARA_COND_LEVEL_SIZE * l; }

double bit_value(int n) { return le_double(bit_record(n) + ALARMPARA_BIT_RECORD_VALUE); }
double bit_previous(int n) { return le_double(bit_record(n) + ALARMPARA_BIT_RECORD_PREVIOUS); }
void set_bit_value(int n, double v) { put_le_double(bit_record(n) + ALARMPARA_BIT_RECORD_VALUE, v); }
double word_value(int w) { return le_double(word_record(w) + ALARMPARA_COND_RECORD_VALUE); }
void set_word_value(int w, double v) { put_le_double(word_record(w) + ALARMPARA_COND_RECORD_VALUE, v); }
double limit(int w, int l) { return le_double(word_level(w, l) + ALARMPARA_COND_LEVEL_LIMIT); }
// Read from the runtime state, not from the record: the record has room for one value, while each
// level may decode the same bytes with its own type.
double level_value(int w, int l) { return rt.alarm.level_value[w][l]; }
bool level_used(int w, int l) { return word_level(w, l)[ALARMPARA_COND_LEVEL_USED] == 1; }

// Low holds below its limit and, while low-low is used, not below low-low's; high above its
// limit and, while high-high is used, not above high-high's. An unused level bounds nothing:
// its limit is whatever the record holds (0 for a level never set).
bool level_holds(int w, int l, double v) {
  switch (l) {
    case 0: return v < limit(w, 0);
    case 1: return v < limit(w, 1) && (!level_used(w, 0) || limit(w, 0) <= v);
    case 2: return limit(w, 2) < v && (!level_used(w, 3) || v <= limit(w, 3));
    case 3: return v > limit(w, 3);
  }
  return false;
}

// Not the negation of level_holds: a value exactly on a level's own limit neither raises nor
// clears it. With low-low 5 and low 10 both used, low holds from 5 up to but not including 10 and
// clears below 5 or above 10, so at exactly 10 an active low alarm stays and an inactive one is
// not raised.
bool level_clears(int w, int l, double v) {
  switch (l) {
    case 0: return v > limit(w, 0);
    case 1: return (level_used(w, 0) && v < limit(w, 0)) || v > limit(w, 1);
    case 2: return v < limit(w, 2) || (level_used(w, 3) && v > limit(w, 3));
    case 3: return v < limit(w, 3);
  }
  return true;
}

// The word's bytes as they came (b[0] first), decoded once for each level by the level's
// type; the record's value is level 0's.
void set_word_levels(int w, int order, const uint8_t *b) {
  for (int l = 0; l < 4; ++l) {
    const int type = word_level(w, l)[ALARMPARA_COND_DATA_TYPE];
    rt.alarm.level_value[w][l] = type <= 6 ? codec_value(order, type, b) : 0.0;
  }
  set_word_value(w, rt.alarm.level_value[w][0]);
}

// Only W and Z hold words; for another device the callers get null and leave the alarm values as
// they are.
const uint16_t *word_array(uint8_t device) {
  if (device == 'W') return rt.memory.internal_words_w;
  if (device == 'Z') return rt.memory.internal_words_z;
  return nullptr;
}

// A language count of zero is taken as one, so the table index is computed with at least one
// language.
int languages() { return rt.sys.nTotalLan ? rt.sys.nTotalLan : 1; }

// A text of the multi-language table; an index past the table gives an empty text.
void table_text(char *out, long entry) {
  memset(out, 0, 50);
  // The whole 50-byte entry must fit, not just its first byte.
  if (entry < 0 || (entry + 1) * 50 > ALARM_TEXT_TABLE_SIZE) return;
  memcpy(out, rt.services.alarm_texts + entry * 50, 50);
}

// Language 0 takes the text stored in the alarm's own record; the other languages index the
// multi-language table. The condition texts are indexed with bit_count() as well, so a changed bit
// count also moves their entries.
void alarm_text(char *out, int kind, int number, int level) {
  const int lan = rt.sys.nCurLan;
  if (lan == 0) {
    memcpy(out, kind == 0 ? (const char *)bit_record(number) + ALARMPARA_BIT_RECORD_TEXT
                                : (const char *)word_level(number, level) + ALARMPARA_COND_LEVEL_TEXT,
           ALARMPARA_TEXT_SIZE);
    return;
  }
  const long t = languages();
  if (kind == 0)
    table_text(out, alarmmuti_bit_entry(number, lan, t));
  else
    table_text(out, alarmmuti_cond_entry(bit_count(), t, number, lan, level, t));
}

// The remainders bound the digits of each field: the date is at most 10 characters and the time 8,
// so both fit ALARM_DATE_SIZE with their terminator whatever the clock holds.
void format_clock(char *date, char *time) {
  const panel_clock_t &c = rt.tasks.panel_clock;
  snprintf(date, ALARM_DATE_SIZE, "%04u/%02u/%02u", (unsigned)c.year % 10000, (unsigned)c.month % 100,
           (unsigned)c.day % 100);
  snprintf(time, ALARM_DATE_SIZE, "%02u:%02u:%02u", (unsigned)c.hour % 100, (unsigned)c.minute % 100,
           (unsigned)c.second % 100);
}

// Fills slot p, which must be the first free one; the caller raises the count afterwards. Word
// alarm 3 is stored as 515. The level is not part of the number and is found later through the
// word_active flags.
void raise_entry(int p, int number, int kind, int level) {
  alarm_active_list &a = rt.alarm.active;
  a.number[p] = (int16_t)(kind == 0 ? number : 512 + number);
  format_clock(a.date[p], a.time[p]);
  alarm_text(a.text[p], kind, number, level);
  alarm_history_add(kind, number, level);
  rt.alarm.redraw = 1;
}

void bit_alarm_raise(int p, int n) {
  rt.alarm.active.bit_active[n] = 1;
  raise_entry(p, n, 0, 0);
  uint16_t screen = le16(bit_record(n) + ALARMPARA_BIT_RECORD_JUMP);
  // 0xFFFF means that no screen is set. A jump to the screen already shown is not requested.
  if (screen != 0xFFFF && screen != rt.sys.system_parameter[SP_CURRENT_SHEET]) {
    rt.screens.win.alarm_request[0] = 1;
    rt.screens.win.alarm_request_screen[0] = (int16_t)screen;
  }
}

void word_alarm_raise(int p, int w, int level) {
  rt.alarm.active.word_active[w][level] = 1;
  raise_entry(p, w, 1, level);
}

// Copies the whole history into the staging buffer with the scheduler locked, so that no other
// task runs between the first and the last byte or sees the counter without its image.
void hand_history_over() {
  os_sched_lock();
  memcpy(rt.file.flash_buf, &rt.alarm.history, sizeof rt.alarm.history);
  ++rt.alarm.handoffs;
  os_sched_unlock();
}

// Does the active entry stay? Clears the flags of what clears.
bool entry_stays(int number) {
  alarm_active_list &a = rt.alarm.active;
  if (number < 512) {
    const int n = number;
    bool clears;
    // In mode 2 all alarms share one number, and alarm n lasts while that number equals n. In the
    // other modes the alarm ends on the step from 1 to 0, which needs the previous value that
    // bit_raise_pass stored in the scan before.
    if (bit_mode() == 2)
      clears = bit_value(n) != (double)n;
    else
      clears = bit_value(n) == 0.0 && bit_previous(n) == 1.0;
    if (!clears) return true;
    a.bit_active[n] = 0;
    uint16_t screen = le16(bit_record(n) + ALARMPARA_BIT_RECORD_BACK);
    if (screen != 0xFFFF) {
      rt.screens.win.alarm_request[1] = 1;
      rt.screens.win.alarm_request_screen[1] = (int16_t)screen;
    }
    rt.alarm.redraw = 1;
    return false;
  }
  const int w = number - 512;
  if (w < 0 || w >= ALARMPARA_COND_CAPACITY) return false;
  // The entry does not say which level raised it, so the lowest flagged level of this word
  // decides. An entry without a flagged level is dropped.
  for (int l = 0; l < 4; ++l) {
    if (!a.word_active[w][l]) continue;
    if (!level_clears(w, l, level_value(w, l))) return true;
    a.word_active[w][l] = 0;
    rt.alarm.redraw = 1;
    return false;
  }
  return false;  // no active level left
}

// Closes the gaps in place and keeps the oldest-first order. When the middle one of three entries
// clears, the third moves to slot 1 and the count becomes 2. As kept never passes i, no entry is
// overwritten before it has been tested.
void clear_pass() {
  alarm_active_list &a = rt.alarm.active;
  int kept = 0;
  const int count = a.count < ALARM_ACTIVE_CAPACITY ? (int)a.count : (int)ALARM_ACTIVE_CAPACITY;
  for (int i = 0; i < count; ++i) {
    if (!entry_stays(a.number[i])) continue;
    if (kept != i) {
      a.number[kept] = a.number[i];
      memcpy(a.date[kept], a.date[i], ALARM_DATE_SIZE);
      memcpy(a.time[kept], a.time[i], ALARM_DATE_SIZE);
      memcpy(a.text[kept], a.text[i], 50);
    }
    ++kept;
  }
  a.count = (uint16_t)kept;
}

// Raises used alarms whose value asks for it and that are not active yet, so a held bit gives one
// entry and not one per scan. With a full list the active flag stays 0, and the alarm is tried
// again in the next scan.
void bit_raise_pass() {
  alarm_active_list &a = rt.alarm.active;
  const int mode = bit_mode();
  for (int n = 0; n < bit_count(); ++n) {
    const double v = bit_value(n);
    bool raise = false;
    if (mode == 0 || mode == 1)
      raise = v == 1.0;
    else if (mode == 2)
      raise = (long)v == n;
    if (raise && bit_record(n)[ALARMPARA_BIT_RECORD_USED] == 1 && !a.bit_active[n] && a.count < ALARM_ACTIVE_CAPACITY) {
      bit_alarm_raise(a.count, n);
      ++a.count;
    }
    // Stored for every alarm, raised or not, because the next clear pass compares against it to
    // find the falling edge.
    put_le_double(bit_record(n) + ALARMPARA_BIT_RECORD_PREVIOUS, v);
  }
}

// Tests the levels from 0 upwards and raises at most one per word and scan.
void word_raise_pass() {
  alarm_active_list &a = rt.alarm.active;
  for (int w = 0; w < word_count(); ++w) {
    const double v = word_value(w);
    for (int l = 0; l < 4; ++l) {
      if (!level_used(w, l) || !level_holds(w, l, level_value(w, l))) continue;
      if (!a.word_active[w][l] && a.count < ALARM_ACTIVE_CAPACITY) {
        word_alarm_raise(a.count, w, l);
        ++a.count;
      }
      // The first used level that holds ends the search, even when it was already active or the
      // list is full.
      break;
    }
    put_le_double(word_record(w) + ALARMPARA_COND_RECORD_PREVIOUS, v);
  }
}

}  // namespace

int alarm_enabled(void) { return bits_enabled() || words_enabled(); }

// Drops what belongs to the loaded project: active entries, recent list and level values. The
// history stays, and the warm-up starts again so that the scan waits for fresh samples.
void alarm_load_reset(void) {
  memset(&rt.alarm.active, 0, sizeof rt.alarm.active);
  memset(&rt.alarm.recent, 0, sizeof rt.alarm.recent);
  memset(rt.alarm.level_value, 0, sizeof rt.alarm.level_value);
  rt.alarm.redraw = 0;
  rt.alarm.warmup[0] = rt.alarm.warmup[1] = 0;
}

void alarm_scan(void) {
  // Clearing comes first: the falling edge is visible only until bit_raise_pass overwrites the
  // previous value, and freed slots can be reused in the same scan. With low-low 5 and low 10 used
  // and of the same type, a value falling from 7 to 3 thus ends the low alarm here and raises
  // low-low below.
  clear_pass();
  if (bits_enabled()) bit_raise_pass();
  if (words_enabled()) word_raise_pass();
  if (rt.alarm.redraw) {
    for (int s = 0; s < CONTROL_SLOTS; ++s) {
      runtime_control &c = rt.screens.control[s];
      // Only the two list controls are flagged.
      if (c.kind == KIND_ALARM || c.kind == KIND_ALARM_HISTORY) c.redraw = 1;
    }
    rt.alarm.redraw = 0;
  }
}

void alarm_task_round(void) {
  // From 0 the counter reaches 20 in the 20th round, then goes to 21, back to 20 and so on. The
  // test for exactly 20 therefore lets the first scan through in round 20 and later ones in every
  // second round.
  for (uint32_t &w : rt.alarm.warmup) w = w > 20 ? 20 : w + 1;
  if ((bits_enabled() || words_enabled()) && rt.alarm.warmup[0] == 20) alarm_scan();
}

// The alarm task: every 200 ms the scan, and the repeats of a held button and keypad key.
void alarm_task(void *) {
  for (;;) {
    alarm_task_round();
    switch_repeat_round();
    keypad_repeat_round();
    // The wait begins after the work, so a round takes 200 ms plus the time of the three calls.
    os_time_dly(OS_MS(200));
  }
}

// Appends one alarm with the current clock and text to the history and to the recent list. The
// recent list acts as a counter of unsaved alarms: when its 50th entry is filled it starts over
// and the history image is handed on, so a raised alarm does not cost a full copy each time.
void alarm_history_add(int kind, int number, int level) {
  alarm_history_image &h = rt.alarm.history;
  // A full history drops its oldest entry: the three arrays move down by one and the new alarm
  // takes slot 1023. The ranges overlap, hence memmove.
  if (h.count >= ALARM_HISTORY_CAPACITY) {
    memmove(h.text[0], h.text[1], sizeof h.text - sizeof h.text[0]);
    memmove(h.date[0], h.date[1], sizeof h.date - sizeof h.date[0]);
    memmove(h.time[0], h.time[1], sizeof h.time - sizeof h.time[0]);
    h.count = ALARM_HISTORY_CAPACITY - 1;
  }
  format_clock(h.date[h.count], h.time[h.count]);
  alarm_text(h.text[h.count], kind, number, level);
  alarm_recent_list &r = rt.alarm.recent;
  const int i = r.count < ALARM_RECENT_CAPACITY ? r.count : 0;
  memcpy(r.date[i], h.date[h.count], ALARM_DATE_SIZE);
  memcpy(r.time[i], h.time[h.count], ALARM_DATE_SIZE);
  memcpy(r.text[i], h.text[h.count], 50);
  // Counted before the hand-over below, so that the copied image includes this alarm.
  ++h.count;
  r.count = (uint16_t)(i + 1);
  if (r.count >= ALARM_RECENT_CAPACITY) {
    r.count = 0;
    if (bits_enabled() || words_enabled()) hand_history_over();
  }
}

void alarm_history_clear(void) {
  memset(&rt.alarm.history, 0, sizeof rt.alarm.history);
  memset(&rt.alarm.recent, 0, sizeof rt.alarm.recent);
  // Done even with all alarms disabled, so that the emptied image replaces the one in the staging
  // buffer.
  hand_history_over();
}

void alarm_history_save(void) {
  if (bits_enabled() || words_enabled()) hand_history_over();
}

// The simulator has no flash: block 905 names no file, so the history starts from what the
// reader leaves (nothing), and stale bytes of an earlier project are not kept.
void alarm_history_restore(void) {
  memset(&rt.alarm.history, 0, sizeof rt.alarm.history);
  if (bits_enabled() || words_enabled()) {
    // Zeroed before the read, so that a read which delivers nothing leaves an empty history.
    memset(rt.file.flash_buf, 0, sizeof rt.alarm.history);
    file_read_block(BLOCK_ALARM_HISTORY, rt.file.flash_buf, sizeof rt.alarm.history);
    memcpy(&rt.alarm.history, rt.file.flash_buf, sizeof rt.alarm.history);
  }
  // Erased flash reads as all ones, so this count stands for an empty history.
  if (rt.alarm.history.count == 0xFFFF) rt.alarm.history.count = 0;
  if (rt.alarm.history.count >= ALARM_HISTORY_CAPACITY) rt.alarm.history.count = ALARM_HISTORY_CAPACITY - 1;
}

// Replaces the texts of the active entries only; their dates and times stay, and the history keeps
// the language in which each alarm was raised.
void alarm_refresh_language(void) {
  alarm_active_list &a = rt.alarm.active;
  const long t = languages(), lan = rt.sys.nCurLan;
  for (int i = 0; i < a.count && i < ALARM_ACTIVE_CAPACITY; ++i) {
    const int number = a.number[i];
    if (number < 512) {
      table_text(a.text[i], alarmmuti_bit_entry(number, lan, t));
      continue;
    }
    const int w = number - 512;
    // Emptied first, so that an entry without a flagged level shows no text in the old language.
    memset(a.text[i], 0, 50);
    for (int l = 0; l < 4 && w < ALARMPARA_COND_CAPACITY; ++l)
      if (a.word_active[w][l]) {
        table_text(a.text[i], alarmmuti_cond_entry(bit_count(), t, w, lan, l, t));
        break;
      }
  }
}

// Readers of internal memory; an alarm whose bit or word lies outside memory keeps its value.
void alarm_bit_read_bits(void) {
  if (header_device(bit_header()) != 'B') return;
  // 64-bit arithmetic, so that a large address plus n cannot wrap before the range test.
  const int64_t first = header_address(bit_header());
  for (int n = 0; n < bit_count(); ++n) {
    const int64_t a = first + n;
    if (a >= 0 && a < INTERNAL_SIZE) set_bit_value(n, rt.memory.internal_bits[a] ? 1.0 : 0.0);
  }
}

// Sixteen alarms share a word, lowest bit first: alarm 20 is bit 4 of the second word.
void alarm_bit_read_word_bits(void) {
  const uint16_t *words = word_array(header_device(bit_header()));
  if (!words) return;
  const int64_t first = header_address(bit_header());
  for (int n = 0; n < bit_count(); ++n) {
    const int64_t a = first + n / 16;
    if (a >= 0 && a < INTERNAL_SIZE) set_bit_value(n, (words[a] >> (n % 16)) & 1);
  }
}

// Every alarm receives the same word; the passes compare it with the alarm's own number.
void alarm_bit_read_number(void) {
  const uint16_t *words = word_array(header_device(bit_header()));
  const int64_t a = header_address(bit_header());
  if (!words || a < 0 || a >= INTERNAL_SIZE) return;
  for (int n = 0; n < bit_count(); ++n) set_bit_value(n, words[a]);
}

// The word alarms lie one after another without gaps, each one or two words long. Sizes 1, 2, 1
// from address 100 read word 100, words 101 and 102, and word 103. The first alarm that does not
// fit ends the walk, and the rest keep their values.
void alarm_word_read_internal(void) {
  const uint16_t *words = word_array(header_device(word_header()));
  if (!words || !words_enabled()) return;
  int64_t a = header_address(word_header());
  for (int w = 0; w < word_count(); ++w) {
    const int size = alarmpara_cond_record_words(word_record(w));
    if (a < 0 || a + size > INTERNAL_SIZE) return;
    // In the codecs' normal order: the lower word first, each word high byte first.
    uint8_t raw[4] = {(uint8_t)(words[a] >> 8), (uint8_t)words[a], 0, 0};
    if (size == 2) {
      raw[2] = (uint8_t)(words[a + 1] >> 8);
      raw[3] = (uint8_t)words[a + 1];
    }
    set_word_levels(w, CODEC_NORMAL, raw);
    a += size;
  }
}

// The sampling task's hand-over: the bit alarms by their mode, then the word alarms.
void alarm_values_from_internal(void) {
  if (bits_enabled()) {
    switch (bit_mode()) {
      case 0: alarm_bit_read_bits(); break;
      case 1: alarm_bit_read_word_bits(); break;
      case 2: alarm_bit_read_number(); break;
    }
  }
  // Needs no test here, as the reader itself checks that word alarms are enabled.
  alarm_word_read_internal();
}

// PLC replies to the alarm block requests of the polling list. The received bytes begin
// with the first byte of the requested area; an alarm whose bytes did not arrive keeps its
// value.
void alarm_bit_reply(int port) {
  if (port != 0 && port != 1) return;
  const com_port_state &p = rt.comm.port[port];
  const int received = p.received < COM_RX_SIZE ? p.received : (int)COM_RX_SIZE;
  const int order = codec_byte_order(port);
  const int id = rt.sys.com_config[port][COM_PROTOCOL], sub = rt.sys.com_config[port][COM_SUB_TYPE];
  switch (bit_mode()) {
    case 0: {
      const int64_t g = rt.services.port[port].bit_group == 16 ? 16 : 8;
      // Rounded down to the start of a group, where the received bytes begin: address 45 gives
      // base 32 for groups of 16 and 40 for groups of 8.
      int64_t base = (int64_t)p.address / g * g;
      // Here the byte number is made even: address 45 is byte 5, becomes 4, and with groups of 8
      // gives base 32 instead of 40.
      if (id == 4 && sub == 2 && (p.device == 'M' || p.device == 'X')) base = g * ((p.address / 8) / 2 * 2);
      // The block holds G bits a word: the walk ends where the block ends, so that a 16-bit
      // port's upper half of alarms is decoded too.
      const int64_t end = base + g * (p.words > 0 ? p.words : 0);
      const int64_t first = header_address(bit_header());
      for (int n = 0; n < bit_count(); ++n) {
        const int64_t at = first + n;
        if (at >= end) break;
        // For this port and protocol the alarm's bit sits one place lower in the reply.
        const int64_t a = port == 0 && id == 1 && sub == 4 ? at - 1 : at;
        if (a >= base && (a - base) / 8 < received)
          set_bit_value(n, (p.rx[(a - base) / 8] >> ((a - base) % 8)) & 1);
        else
          set_bit_value(n, (uint8_t)bit_value(n));
      }
      break;
    }
    case 1:
      for (int n = 0; n < bit_count(); ++n) {
        // The reply starts at alarm 0's word, so alarm 20 takes bit 4 of the word at byte 2,
        // decoded in the port's byte order.
        const int at = 2 * (n / 16);
        if (at + 2 > received) break;
        set_bit_value(n, (codec_word(order, p.rx + at) >> (n % 16)) & 1);
      }
      break;
    case 2:
      if (received < 2) break;
      for (int n = 0; n < bit_count(); ++n) set_bit_value(n, codec_word(order, p.rx));
      break;
  }
}

// Same gapless layout as alarm_word_read_internal, but counted in bytes and decoded in the port's
// order. A short reply updates the leading alarms and leaves the others unchanged.
void alarm_word_reply(int port) {
  if (port != 0 && port != 1) return;
  const com_port_state &p = rt.comm.port[port];
  const int received = p.received < COM_RX_SIZE ? p.received : (int)COM_RX_SIZE;
  const int order = codec_byte_order(port);
  int at = 0;
  for (int w = 0; w < word_count(); ++w) {
    const int size = 2 * alarmpara_cond_record_words(word_record(w));
    if (at + size > received) return;
    set_word_levels(w, order, p.rx + at);
    at += size;
  }
}
