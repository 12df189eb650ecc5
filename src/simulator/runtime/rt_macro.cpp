// The macro task: init, global and screen macros started, their variables bound and written
// back around a run.
#include "simulator/runtime/rt_macro.h"

#include <string.h>

#include "format/macrofiles.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

macro_state &M() { return rt.macro; }
// Header byte 0 is the macro count, byte 1 the index where run_step goes on, and from byte 2 there
// is one state byte per macro.
uint8_t &state(int m) { return M().header[2 + m]; }
// Byte 0 of an entry is the ready flag, byte 1 the number of reads still awaited and byte 2 the
// variable count; the variables follow from byte 4.
uint8_t *entry(int m) { return M().entries[m]; }
int var_count(int m) {
  const int n = entry(m)[2];
  // The stored count is limited so that loops over the variables stay inside the entry and the
  // value slots.
  return n < MACRO_VARS ? n : MACRO_VARS;
}
uint8_t *var(int m, int v) { return entry(m) + 4 + CADDR_SIZE * v; }
uint8_t *init_config() { return rt.sys.macro_task_config; }
uint8_t *global_config() { return rt.sys.macro_config; }

// The test for zero is needed because strchr also finds the terminating zero of the string.
bool bit_device(uint8_t d) { return d && strchr("XYMHKLTC", d); }

// An internal variable's value by its data type, from memory that is never read past.
double read_internal(const uint8_t *v) {
  const int32_t a = le32s(v + CADDR_NUMBER);
  const int type = v[MACRO_VAR_TYPE];
  if (type == 0) return a >= 0 && a < INTERNAL_SIZE ? rt.memory.internal_bits[a] : 0;
  const uint16_t *mem = v[CADDR_DEVICE] == 'Z' ? rt.memory.internal_words_z : rt.memory.internal_words_w;
  // Words outside the memory read as 0. The 64-bit index lets the second word of a pair be asked
  // for at the highest address without overflow.
  auto word = [&](int64_t i) -> uint16_t { return i >= 0 && i < INTERNAL_SIZE ? mem[i] : 0; };
  // The lower address holds the low word: 1 followed by 2 reads as 0x00020001, or 131073.
  const uint32_t pair = word(a) | ((uint32_t)word((int64_t)a + 1) << 16);
  switch (type) {
    case 1: return (int16_t)word(a);
    case 2: case 5: return word(a);
    case 3: return (int32_t)pair;
    case 4: case 6: return pair;
    case 7: {
      float f;
      memcpy(&f, &pair, 4);
      return f;
    }
    default: return 0;
  }
}

// Mirrors read_internal: the same types take one or two words, low word first, and words outside
// the memory are left out.
void write_internal(const uint8_t *v, double value) {
  const int32_t a = le32s(v + CADDR_NUMBER);
  const int type = v[MACRO_VAR_TYPE];
  if (type == 0) {
    // The lowest bit of the whole number counts, so 3 sets the bit and 2 clears it.
    if (a >= 0 && a < INTERNAL_SIZE) rt.memory.internal_bits[a] = (uint8_t)((int64_t)value & 1);
    return;
  }
  uint16_t *mem = v[CADDR_DEVICE] == 'Z' ? rt.memory.internal_words_z : rt.memory.internal_words_w;
  uint32_t bits;
  if (type == 7) {
    const float f = (float)value;
    memcpy(&bits, &f, 4);
  } else {
    // Going through a signed 64-bit integer keeps negative values in two's complement: -1 becomes
    // 0xFFFFFFFF, and a 16-bit type stores 0xFFFF.
    bits = (uint32_t)(int64_t)value;
  }
  if (a >= 0 && a < INTERNAL_SIZE) mem[a] = (uint16_t)bits;
  const bool two = type == 3 || type == 4 || type == 6 || type == 7;
  if (two && a + 1 >= 0 && a + 1 < INTERNAL_SIZE) mem[a + 1] = (uint16_t)(bits >> 16);
}

void set_value(uint8_t *v, double value) { put_le_double(v + CADDR_VALUE, value); }
double value(const uint8_t *v) { return le_double(v + CADDR_VALUE); }

// Word 4004 is a mask of switched-off stations for the two ports: 0x0005 disables stations 0 and
// 2. Stations from 16 up have no bit and internal variables are not affected.
bool station_disabled(const uint8_t *v) {
  if (v[CADDR_CONNECTION] != 1 && v[CADDR_CONNECTION] != 2) return false;
  const int s = v[CADDR_STATION];
  return s < 16 && ((rt.memory.internal_words_w[4004] >> s) & 1);
}

// Takes internal values at once and queues a read for each port variable that the macro reads
// (access 0 or 2). With nothing queued the macro is ready immediately; otherwise macro_reply
// counts the replies down and sets the ready flag.
void bind(int m) {
  int queued = 0;
  for (int k = 0; k < var_count(m); ++k) {
    uint8_t *v = var(m, k);
    // Variables of a disabled station keep the value they had.
    if (station_disabled(v)) continue;
    if (v[CADDR_CONNECTION] == 0) {
      set_value(v, read_internal(v));
    } else if ((v[CADDR_CONNECTION] == 1 || v[CADDR_CONNECTION] == 2) &&
               (v[MACRO_VAR_ACCESS] == 0 || v[MACRO_VAR_ACCESS] == 2)) {
      queued += macro_queue_read(v[CADDR_CONNECTION] - 1, m, k) ? 1 : 0;
    }
  }
  if (queued) {
    entry(m)[1] = (uint8_t)queued;
    // Only a start by input clears the ready flag and waits for fresh replies. In other starts a
    // flag left from before stands, and the macro goes on with the values it last received.
    if (state(m) == MACRO_STARTED_BY_INPUT) entry(m)[0] = 0;
  } else {
    entry(m)[0] = 1;
    entry(m)[1] = 0;
  }
}

void binding_step() {
  const uint16_t mask = rt.memory.internal_words_w[4004];
  // A changed station mask empties the COM1 queue once the init macros are done. This comes before
  // the binding, so the new reads are queued under the new mask.
  if (M().queue_count[0] == 0 || mask != M().station_mask) {
    M().station_mask = mask;
    if (M().init_done) M().queue_count[0] = 0;
  }
  const int n = macro_count();
  for (int m = 0; m < n; ++m) {
    if (state(m) == MACRO_STARTED || (state(m) == MACRO_STARTED_BY_INPUT && var_count(m))) {
      bind(m);
      // Changed after bind, because bind looks at the state to decide about the ready flag.
      if (state(m) == MACRO_STARTED_BY_INPUT) state(m) = MACRO_STARTED;
    }
  }
  if (M().restart) {
    for (int m = 0; m < n; ++m) entry(m)[0] = 0;
    M().restart = 0;
  }
  for (int m = 0; m < n; ++m) {
    // Bound macros now wait for their ready flag. One started by input without variables has
    // nothing to wait for and is ready at once.
    if (state(m) == MACRO_STARTED) state(m) = MACRO_READING;
    else if (state(m) == MACRO_STARTED_BY_INPUT && !var_count(m)) state(m) = MACRO_READY;
  }
}

// Picks the next ready macro from the cursor on, loads its variables into the value slots and
// returns its index, or MACRO_NONE at the end of a pass. With macros 0 and 2 of three ready, the
// calls return 0 and then 2, leaving the cursor at 3, which the next call wraps to 0.
int run_step() {
  if (!M().enabled) return MACRO_NONE;
  const int n = macro_count();
  int start = M().header[1];
  if (start == 0xFF || start >= n) start = 0;
  for (int m = start; m < n; ++m)
    if (state(m) == MACRO_READING && entry(m)[0] == 1) state(m) = MACRO_READY;
  for (int m = start; m < n; ++m) {
    if (state(m) != MACRO_READY) continue;
    // The state stays at MACRO_RUN after the pass; the init, global and screen steps of a later
    // round recognise a finished run by it.
    state(m) = MACRO_RUN;
    for (int k = 0; k < var_count(m); ++k) {
      uint8_t *v = var(m, k);
      // Internal values are read again here, since a macro earlier in the same pass may have
      // changed them in write_back.
      if (v[CADDR_CONNECTION] == 0) set_value(v, read_internal(v));
      const double x = value(v);
      const int type = v[MACRO_VAR_TYPE];
      // A slot has four bytes; the 16-bit types fill two of them and the rest stay zero.
      memset(M().value_slots[k], 0, 4);
      if (type == 0) {
        M().value_slots[k][0] = (uint8_t)((int64_t)x & 1);
      } else if (type == 7) {
        const float f = (float)x;
        memcpy(M().value_slots[k], &f, 4);
      } else {
        const uint32_t b = (uint32_t)(int64_t)x;
        memcpy(M().value_slots[k], &b, type == 1 || type == 2 || type == 5 ? 2 : 4);
      }
      // Kept so that write_back can tell which values have changed.
      M().loaded[k] = x;
    }
    M().header[1] = (uint8_t)(m + 1);
    return m;
  }
  M().header[1] = 0;
  return MACRO_NONE;
}

// Undoes the slot layout made in run_step, so its type cases have to match the ones there.
double slot_value(int k, int type) {
  const uint8_t *s = M().value_slots[k];
  switch (type) {
    case 0: return s[0] & 1;
    case 1: return (int16_t)le16(s);
    case 2: case 5: return le16(s);
    case 3: return le32s(s);
    case 4: case 6: return le32(s);
    case 7: {
      float f;
      memcpy(&f, s, 4);
      return f;
    }
    default: return 0;
  }
}

void write_back(int m) {
  for (int k = 0; k < var_count(m); ++k) {
    uint8_t *v = var(m, k);
    // Variables with access 1 or 2 are written; those with access 0 are just read.
    if (v[MACRO_VAR_ACCESS] != 1 && v[MACRO_VAR_ACCESS] != 2) continue;
    const int type = v[MACRO_VAR_TYPE];
    const double x = slot_value(k, type);
    if (v[CADDR_CONNECTION] == 0) {
      write_internal(v, x);
      set_value(v, x);
      continue;
    }
    const int port = v[CADDR_CONNECTION] - 1;
    if (port != 0 && port != 1) continue;
    set_value(v, x);
    // With internal bit 4003 set, unchanged values are sent as well. Otherwise a value equal to
    // the loaded one is skipped, and on COM1 also one whose whole part was and remains 0: a change
    // from 0 to 0.4 goes out on COM2 but not on COM1.
    if (rt.memory.internal_bits[4003] != 1) {
      if (x == M().loaded[k]) continue;
      if (port == 0 && (int64_t)x == 0 && (int64_t)M().loaded[k] == 0) continue;
    }
    // With a full queue the write is left out, though the variable has already taken the new
    // value.
    if (rt.memory.com_queue_count[port] >= COM_QUEUE_MAX) continue;
    com_write_entry &e = rt.memory.com_queue[port][rt.memory.com_queue_count[port]++];
    memset(&e, 0, sizeof e);
    e.device = v[CADDR_DEVICE];
    e.station = v[CADDR_STATION];
    e.address = le32s(v + CADDR_NUMBER);
    e.words = v[CADDR_WORDS];
    e.aux = x;
    memcpy(e.data, M().value_slots[k], 4);
    const uint8_t *cfg = rt.sys.com_config[port];
    const bool two = type == 3 || type == 4 || type == 6 || type == 7;
    // These protocols take the two words of a 32-bit value in the opposite order: bytes 1 2 3 4
    // become 3 4 1 2.
    if (two && (cfg[COM_PROTOCOL] == 2 || (cfg[COM_PROTOCOL] == 1 && cfg[COM_SUB_TYPE] == 4))) {
      uint8_t t[4] = {e.data[2], e.data[3], e.data[0], e.data[1]};
      memcpy(e.data, t, 4);
    }
    if ((e.device == 'N' && cfg[COM_PROTOCOL] == 4 && cfg[COM_SUB_TYPE] == 2) ||
        (e.device == 'v' && cfg[COM_PROTOCOL] == 9 && cfg[COM_SUB_TYPE] == 3))
      e.words = 1;
  }
}

// Starts the listed init macros one at a time. The cursor in c[3] moves on when a later round
// finds the current macro at MACRO_RUN, and the macro after it is started in the round after that.
// c[1] becomes 1 after the last one, or at once with an empty list.
void init_step() {
  uint8_t *c = init_config();
  if (c[0] < 1) {
    c[1] = 1;
    c[2] = 1;
    return;
  }
  if (!M().enabled || c[0] > 16 || c[0] > macro_count() || c[1] != 0) return;
  int at = c[3] < c[0] ? c[3] : 0;
  const int m = c[24 + at];
  if (m >= macro_count()) return;
  if (state(m) == MACRO_RUN) {
    if (++at >= c[0]) {
      c[1] = 1;
      at = 0;
    }
    c[3] = (uint8_t)at;
  } else if (state(m) == MACRO_IDLE) {
    state(m) = MACRO_STARTED;
  }
}

// The first pass counts rounds and marks the entries that are due, the second starts them. In an
// entry, byte 0 is the macro, byte 1 the interval in rounds, byte 2 the round counter and byte 3
// the due mark.
void global_step() {
  uint8_t *g = global_config();
  const int n = g[0];
  if (n < 1 || n > 64 || n > macro_count() || !M().enabled) return;
  for (int i = 0; i < n; ++i) {
    uint8_t *e = g + 4 + SYSPARA_GLOBAL_MACRO_ENTRY_SIZE * i;
    // Runs left: -1 means finished and 0 means no limit. With 3 and a trigger that holds, the
    // second start stores 2, the third stores -1, and after that the entry is skipped.
    int32_t left = le32s(e + 8);
    if (left == -1) continue;
    if (++e[2] < e[1]) continue;
    const int m = e[0];
    if (m < macro_count() && left > 0 && state(m) == MACRO_RUN) {
      --left;
      if (left == 1) left = -1;
      put_le32(e + 8, (uint32_t)left);
    }
    const uint8_t *t = rt.sys.macro_tables + SYSPARA_GLOBAL_MACRO_CONTROL_SIZE * i;
    const int mode = (int16_t)le16(t);
    // Mode 0 needs no trigger. Mode 1 needs the value at offset 16 to be 1.0, which
    // macro_vars_from_internal keeps up to date.
    if (mode == 0 || (mode == 1 && le_double(t + 16) == 1.0)) e[3] = 1;
  }
  for (int i = 0; i < n; ++i) {
    uint8_t *e = g + 4 + SYSPARA_GLOBAL_MACRO_ENTRY_SIZE * i;
    if (e[3] != 1 || e[0] >= macro_count()) continue;
    g[2] = 0;
    g[1] = (uint8_t)i;
    e[2] = e[3] = 0;
    e[4] = 1;
    state(e[0]) = MACRO_STARTED;
  }
}

// Handles one macro control of a visible screen. The record keeps the finished runs at 8, the
// round counter at 12, the interval at 20 and the run limit at 24, where 0 means no limit.
void screen_step(runtime_control &c) {
  const int m = (int16_t)ctl_u16(c, 2);
  if (m < 0 || m >= macro_count()) return;
  // A run is counted in the round after it took place, when its state is still MACRO_RUN.
  if (state(m) == MACRO_RUN) {
    put_le32(c.rec + 8, (uint32_t)(ctl_i32(c, 8) + 1));
    state(m) = MACRO_IDLE;
  }
  const int mode = (int16_t)ctl_u16(c, 4);
  const bool holds = mode == 0 || (mode == 1 && ctl_double(c, 32 + CADDR_VALUE) == 1.0);
  if (!holds || !M().enabled) return;
  const int32_t limit = ctl_i32(c, 24);
  if (limit != 0 && ctl_i32(c, 8) >= limit) {
    state(m) = MACRO_IDLE;
    return;
  }
  const int32_t counter = ctl_i32(c, 12) + 1;
  // With an interval of 5, four rounds just store the counter and the fifth starts the macro and
  // sets it back to 0. Rounds in which the trigger does not hold are not counted.
  if (counter >= ctl_i32(c, 20)) {
    state(m) = MACRO_STARTED;
    put_le32(c.rec + 12, 0);
  } else {
    put_le32(c.rec + 12, (uint32_t)counter);
  }
}

}  // namespace

int macro_count(void) { return M().header[0]; }

void macro_load_config(void) {
  uint8_t *buf = rt.file.flash_buf;
  // Both reads go through the shared scratch buffer, so the header is copied out before the
  // records are read over it.
  memset(buf, 0, 0xa0000);
  file_read_block(BLOCK_MACRO_HEADER, buf, 0xa0000);
  memcpy(M().header, buf, MACRO_HEADER_SIZE);
  // A count above the capacity is taken as no macros at all.
  if (M().header[0] > MACRO_CAPACITY) M().header[0] = 0;
  M().enabled = M().marker[0] == 1 && M().marker[1] == 2 && M().marker[2] == 3;
  memset(buf, 0, 0x20000);
  file_read_block(BLOCK_MACRO_RECORDS, buf, 0x20000);
  memcpy(M().entries, buf, (size_t)macro_count() * MACRO_ENTRY_SIZE);
}

// Appends a read for one variable and returns whether it was added; bind counts just the added
// ones, so that the count matches the replies to come.
bool macro_queue_read(int port, int macro, int variable) {
  const uint8_t *v = var(macro, variable);
  uint16_t &n = M().queue_count[port];
  if (n >= MACRO_QUEUE_MAX) return false;
  const uint8_t *cfg = rt.sys.com_config[port];
  int32_t address = le32s(v + CADDR_NUMBER);
  const uint8_t device = v[CADDR_DEVICE];
  // Bit reads start at a multiple of 8, so address 21 is asked for as 16, except for protocol 13
  // with sub type 0.
  if (bit_device(device) && !(cfg[COM_PROTOCOL] == 13 && cfg[COM_SUB_TYPE] == 0)) address -= address % 8;
  // Bit variables are not checked for duplicates: several can share one rounded address, and
  // macro_reply picks each one's own bit through its own queue entry.
  if (!bit_device(device)) {
    for (int i = 0; i < n; ++i) {
      const macro_read &q = M().queue[port][i];
      if (!q.done && q.device == device && q.station == v[CADDR_STATION] && q.address == address &&
          q.words == v[CADDR_WORDS] && q.macro == macro)
        return false;
    }
  }
  macro_read &q = M().queue[port][n++];
  q = macro_read{0, device, v[CADDR_STATION], (uint8_t)macro, (uint8_t)variable, (int16_t)v[CADDR_WORDS], address};
  return true;
}

namespace {

// The station a queued read is asked at: the port's default one without the station flag,
// else the entry's own (mapped on COM1).
int read_station(int port, int station) {
  const uint8_t *cfg = rt.sys.com_config[port];
  if (cfg[COM_MULTI_DEVICE] == 0) return cfg[COM_STATION];
  return port == 0 ? com_map_station(0, station) : station;
}

// A 16-bit or 32-bit codec type for a variable's data type.
int reply_codec_type(int type) {
  switch (type) {
    case 1: return 2;
    case 3: return 3;
    case 4: case 6: return 1;
    case 7: return 6;
    default: return 0;
  }
}

// Has J in addition to bit_device: a J read is queued at its exact address, but its reply is taken
// as bits.
bool reply_bit_device(uint8_t d) { return d && strchr("XYMHKLTCJ", d); }

}  // namespace

// Hands out the first queued read without removing it; macro_reply takes it out once it is
// answered.
bool macro_read_next(int port, macro_read *out) {
  if (port != 0 && port != 1) return false;
  uint16_t &n = M().queue_count[port];
  if (n > MACRO_QUEUE_MAX) n = MACRO_QUEUE_MAX;
  // COM2 does not wait for a macro read's reply: one that went unanswered is given up.
  if (port == 1 && M().reading[1] && n > 0) {
    memmove(&M().queue[1][0], &M().queue[1][1], sizeof(macro_read) * (size_t)(n - 1));
    --n;
  }
  if (n == 0) return false;
  macro_read &q = M().queue[port][0];
  const int station = read_station(port, q.station);
  if (port == 0 && rt.sys.com_config[0][COM_MULTI_DEVICE] != 0) q.station = (uint8_t)station;
  *out = q;
  out->station = (uint8_t)station;
  // macro_reply ignores replies on this port while the flag is not set.
  M().reading[port] = 1;
  return true;
}

void macro_read_sent(int port) {
  // Remembers the port's request count, so that macro_reply can tell a reply to this read from one
  // to a later request. It has to be called after the request has been counted.
  if (port == 0 || port == 1) M().read_request[port] = rt.comm.port[port].requests;
}

// Spreads one reply over the queued reads it covers, which can be more than one. It returns true
// when the reply belongs to a macro read, even if no variable took a value from it.
bool macro_reply(int port) {
  if (port != 0 && port != 1) return false;
  const com_port_state &p = rt.comm.port[port];
  if (!M().reading[port] || p.requests != M().read_request[port]) return false;
  const int received = p.received < COM_RX_SIZE ? p.received : (int)COM_RX_SIZE;
  const int order = codec_byte_order(port);
  uint16_t &n = M().queue_count[port];
  if (n > MACRO_QUEUE_MAX) n = MACRO_QUEUE_MAX;
  for (int i = 0; i < n; ++i) {
    macro_read &q = M().queue[port][i];
    if (q.done || q.device != p.device || read_station(port, q.station) != p.station) continue;
    // The indexes stored in the queue are checked against the current configuration before they
    // are used.
    if (q.macro >= macro_count() || q.variable >= var_count(q.macro)) continue;
    uint8_t *v = var(q.macro, q.variable);
    if (v[CADDR_CONNECTION] != port + 1) continue;
    // Only a variable inside the replied block takes a value, from its own place in it.
    const int64_t a = le32s(v + CADDR_NUMBER);
    double x;
    if (reply_bit_device(q.device)) {
      const int64_t g = rt.services.port[port].bit_group == 16 ? 16 : 8;
      // The reply starts at the group that contains the asked address. With groups of 16 and
      // address 37 the base is 32, so a variable at 43 is bit 11, found in byte 1, bit 3.
      const int64_t base = (int64_t)p.address / g * g, bit = a - base;
      if (bit < 0 || bit >= g * p.words || bit / 8 >= received) continue;
      x = (p.rx[bit / 8] >> (bit % 8)) & 1;
    } else {
      const int type = reply_codec_type(v[MACRO_VAR_TYPE]);
      const int64_t offset = a - p.address, words = codec_type_bytes(type) / 2;
      // The whole value has to lie in the block and in the received bytes. For a reply of four
      // words from 100, a 32-bit variable fits at 102 but not at 103.
      if (offset < 0 || offset + words > p.words || 2 * (offset + words) > received) continue;
      x = codec_value(order, type, p.rx + 2 * offset);
    }
    set_value(v, x);
    q.done = 1;
    // On COM2 the flag falls just when the first entry is answered; while it is set,
    // macro_read_next gives that entry up.
    if (port == 0 || i == 0) M().reading[port] = 0;
    uint8_t *e = entry(q.macro);
    if (e[1] > 0) --e[1];
    // The last awaited reply makes the macro ready for run_step.
    if (e[1] == 0) e[0] = 1;
  }
  int kept = 0;
  // Closes the gaps left by answered reads and keeps the order of the others.
  for (int i = 0; i < n; ++i)
    if (!M().queue[port][i].done) M().queue[port][kept++] = M().queue[port][i];
  n = (uint16_t)kept;
  return true;
}

// One round of the macro task: starts are decided first, then the variables are bound, then the
// ready macros are run in index order. Until the init list is done, global and screen macros are
// not started.
void macro_round(void) {
  ++M().rounds;
  if (!M().init_done) {
    init_step();
    if (init_config()[1]) {
      init_config()[1] = 0;
      M().init_done = 1;
    }
    const int n = screen_base_control_count();
    for (int s = 0; s < n && s < CONTROL_SLOTS; ++s) rt.screens.control[s].redraw = 1;
  } else {
    global_step();
    const int base = screen_base_control_count();
    // Popup controls follow the base controls in the slot table and are handled just while a popup
    // is open.
    const int end = rt.sys.system_parameter[SP_POPUP_OPEN] == 1 ? base + screen_popup_control_count() : base;
    for (int s = 0; s < end && s < CONTROL_SLOTS; ++s)
      if (rt.screens.control[s].kind == KIND_MACRO) screen_step(rt.screens.control[s]);
  }
  if (macro_count() == 0) return;
  binding_step();
  for (;;) {
    const int m = run_step();
    if (m == MACRO_NONE) break;
    memset(M().work[m], 0, sizeof M().work[m]);
    write_back(m);
    // Stops after the last macro, because another run_step would wrap the cursor and begin a
    // second pass in the same round.
    if (m + 1 >= macro_count()) break;
  }
}

void macro_task(void *) {
  macro_load_config();
  // Without macros or without the enabling marker the task ends itself.
  if (macro_count() == 0 || !M().enabled) os_task_del(OS_PRIO_SELF);
  for (;;) {
    macro_round();
    // The intervals of global and screen macros count these rounds, so an interval of 5 is about
    // 960 ms plus the time the rounds take.
    os_time_dly(OS_MS(192));
  }
}

// The sampling task follows the trigger bits of the global macros that run on a bit.
void macro_vars_from_internal(void) {
  // A count larger than the table is treated as no entries.
  const int n = global_config()[0] <= SYSPARA_GLOBAL_MACRO_CAPACITY ? global_config()[0] : 0;
  for (int i = 0; i < n; ++i) {
    uint8_t *t = rt.sys.macro_tables + SYSPARA_GLOBAL_MACRO_CONTROL_SIZE * i;
    if ((int16_t)le16(t) != 1) continue;
    const int32_t a = le32s(t + 12);
    // An address outside the internal memory gives 0.0, so its trigger stays off.
    put_le_double(t + 16, a >= 0 && a < INTERNAL_SIZE ? rt.memory.internal_bits[a] : 0.0);
  }
}
