// The screen's polling list: the screen's own reads from AddrPara.dat, the system reads
// behind them, and the data group chart's reads cut to the port's request size.
#include <string.h>

#include "format/addrpara.h"
#include "format/alarmpara.h"
#include "format/collect.h"
#include "format/curve.h"
#include "format/datagrouppara.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

comm_state &M() { return rt.comm; }

// False means stop: either nothing was stored, or this row took the last place. A true result
// therefore promises room for one more row.
bool append(const addr_entry &row) {
  if (M().polling_count >= POLL_ROWS) return false;
  M().polling_list[M().polling_count++] = row;
  return M().polling_count < POLL_ROWS;
}

addr_entry row_of(uint8_t device, uint8_t connection, uint8_t kind, uint8_t station, int words, int32_t address) {
  addr_entry e;
  e.device = device;
  e.connection = connection;
  e.kind = kind;
  e.station = station;
  e.words = (int16_t)words;
  e.address = address;
  return e;
}

// Bits per unit of a packed bit read: 16 on COM1 for protocol 1's 'K' and 'H', else 8.
int bit_unit(int connection, int device) {
  int id = rt.sys.com_config[0][COM_PROTOCOL];
  return connection == 1 && id == 1 && (device == 'K' || device == 'H') ? 16 : 8;
}

// Example: 37 with unit 16 gives 32, and -5 with unit 8 gives -8, where plain division would give
// 0.
int32_t align_down(int32_t address, int unit) {
  // floor division, so that a damaged negative address stays below its unit
  int32_t q = address / unit;
  if (address % unit && address < 0) --q;
  return q * unit;
}

int curve_word_count(int type, int kind, int channels) {
  // Types 0, 2 and 4 take one word a channel, the others two, and an XY curve doubles that: type 1
  // with 3 channels makes 2 * 2 * 3 = 12 words.
  int per = type == 0 || type == 2 || type == 4 ? 1 : 2;
  if (kind == KIND_XY_CURVE) per *= 2;
  // A history trend or another kind reads its channels as a trend chart does.
  return per * channels;
}

}  // namespace

// Marks the first POLL_SCREEN_ROWS rows unused and empties the list; rows behind them keep their
// old content but lie beyond the count.
void polling_clear_screen_rows(void) {
  for (int i = 0; i < POLL_SCREEN_ROWS; ++i) M().polling_list[i] = row_of(0, POLL_UNUSED, 0, 0, 0, 0);
  M().polling_count = 0;
}

int polling_word_alarm_word_count(void) {
  const uint8_t *b = rt.services.alarm_word_block;
  int n = b[ALARMPARA_COND_COUNT];
  if (n > ALARMPARA_COND_CAPACITY) n = ALARMPARA_COND_CAPACITY;
  int words = 0;
  for (int w = 0; w < n; ++w) {
    words += alarmpara_cond_record_words(b + ALARMPARA_COND_RECORDS + w * ALARMPARA_COND_RECORD_SIZE);
  }
  return words;
}

// Rebuilds the whole list for a screen. A screen number out of range gets no rows of its own, but
// the system reads are still added.
void polling_load_screen_addresses(int screen) {
  sampling_screen_changed();
  M().polling_count = 0;
  uint8_t counts[ADDR_ROWS];
  // Zeroed first, so that a short read leaves the screens it did not reach with no rows.
  memset(counts, 0, sizeof counts);
  file_read_block_range(BLOCK_ADDR_PARA, ADDR_COUNTS, counts, sizeof counts);
  if (screen >= 0 && screen < ADDR_ROWS) {
    uint64_t before = 0;
    // The file holds one count byte a screen, then the rows of all screens in order. With counts 3
    // and 5 for screens 0 and 1, screen 2 starts 8 rows in. The sum uses the full counts, as the
    // limit of the list does not shorten the file.
    for (int s = 0; s < screen; ++s) before += counts[s];
    // The count is a byte; the list holds POLL_ROWS rows.
    int rows = counts[screen] < POLL_ROWS ? counts[screen] : (int)POLL_ROWS;
    uint8_t raw[POLL_ROWS * ADDR_ROW_SIZE];
    uint32_t got = file_read_block_range(BLOCK_ADDR_PARA, (uint32_t)(ADDR_ROWS + ADDR_ROW_SIZE * before), raw,
                                    (uint32_t)rows * ADDR_ROW_SIZE);
    // A row that the file cuts short is dropped.
    int whole = (int)(got / ADDR_ROW_SIZE);
    for (int i = 0; i < whole; ++i) {
      const uint8_t *r = raw + i * ADDR_ROW_SIZE;
      M().polling_list[i] = row_of(r[ADDR_ROW_REGISTER], r[ADDR_ROW_CONNECTION], r[ADDR_ROW_REQUEST],
                                   r[ADDR_ROW_STATION], (int16_t)le16(r + ADDR_ROW_LENGTH), le32s(r + ADDR_ROW_START));
    }
    M().polling_count = (uint16_t)whole;
  }
  polling_add_system_entries();
}

// Appends at polling_count without resetting it, so the screen's rows must already be in place.
// The order of the steps is the priority: the row that fills the list ends the call, and later
// steps are not reached.
void polling_add_system_entries(void) {
  if (M().polling_count >= POLL_ROWS) return;
  // 1. PLC control entries
  for (int i = 0; i < SYSPARA_ENTRY_COUNT; ++i) {
    const uint8_t *e = rt.sys.plc_control + i * SYSPARA_ENTRY_SIZE;
    const uint8_t *a = e + SYSPARA_ENTRY_ADDR;
    // Only connections 1 and 2, the two ports, are polled.
    if (e[0] != 1 || (a[CADDR_CONNECTION] != 1 && a[CADDR_CONNECTION] != 2)) continue;
    if (!append(row_of(a[CADDR_DEVICE], a[CADDR_CONNECTION], REQ_PLC_CONTROL, a[CADDR_STATION], 1,
                       le32s(a + CADDR_NUMBER))))
      return;
  }
  // 2. bit alarm block
  const uint8_t *bit = rt.services.alarm_digital;
  const uint8_t *ba = bit + ALARMPARA_HEADER_ADDR;
  if (bit[ALARMPARA_BIT_ENABLED] == 1 && (ba[CADDR_CONNECTION] == 1 || ba[CADDR_CONNECTION] == 2)) {
    int count = le16(bit + ALARMPARA_BIT_COUNT);
    if (count > ALARMPARA_BIT_CAPACITY) count = ALARMPARA_BIT_CAPACITY;
    int32_t address = le32s(ba + CADDR_NUMBER);
    int words = 2;
    switch (bit[ALARMPARA_BIT_MODE]) {
      case 0: {
        int unit = bit_unit(ba[CADDR_CONNECTION], ba[CADDR_DEVICE]);
        int32_t start = align_down(address, unit);
        // Reads whole units from the one that holds the first bit. Address 21 with 10 bits and
        // unit 8 starts at 16 and takes (5 + 10) / 8 + 1 = 2 units. A range that ends exactly on a
        // unit boundary reads one unit more.
        words = (int)((address - start + count) / unit + 1);
        address = start;
        break;
      }
      // The address stays as configured here; 40 alarms give 40 / 16 + 2 = 4 words.
      case 1: words = count / 16 + 2; break;
      default: words = 2; break;
    }
    if (!append(row_of(ba[CADDR_DEVICE], ba[CADDR_CONNECTION], REQ_BIT_ALARM, ba[CADDR_STATION], words, address)))
      return;
  }
  // 3. word alarm block
  const uint8_t *word = rt.services.alarm_word_block;
  const uint8_t *wa = word + ALARMPARA_HEADER_ADDR;
  if (word[ALARMPARA_COND_ENABLED] == 1 && (wa[CADDR_CONNECTION] == 1 || wa[CADDR_CONNECTION] == 2)) {
    if (!append(row_of(wa[CADDR_DEVICE], wa[CADDR_CONNECTION], REQ_WORD_ALARM, wa[CADDR_STATION],
                       polling_word_alarm_word_count(), le32s(wa + CADDR_NUMBER))))
      return;
  }
  // 4. trend curves
  int curves = rt.services.curve_count < CURVE_CAPACITY ? rt.services.curve_count : CURVE_CAPACITY;
  for (int i = 0; i < curves; ++i) {
    const uint8_t *r = rt.services.curves + i * CURVE_RECORD_SIZE;
    const uint8_t *a = r + CURVE_REC_READ_ADDR;
    if (a[CADDR_CONNECTION] != 1 && a[CADDR_CONNECTION] != 2) continue;
    int words = curve_word_count(r[CURVE_REC_DATA_TYPE], r[CURVE_REC_KIND], r[CURVE_REC_CHANNELS]);
    if (!append(row_of(a[CADDR_DEVICE], a[CADDR_CONNECTION], REQ_CURVE, a[CADDR_STATION], words,
                       le32s(a + CADDR_NUMBER))))
      return;
  }
  // 5. data collection: the words of a sample, and the trigger bit's unit when a PLC holds it
  uint8_t *col = rt.services.collect_config;
  if (col[COLLECT_ENABLED] == 1) {
    int channels = col[COLLECT_CHANNEL_COUNT] < COLLECT_CHANNEL_CAPACITY ? col[COLLECT_CHANNEL_COUNT]
                                                                         : (int)COLLECT_CHANNEL_CAPACITY;
    int words = 0;
    for (int c = 0; c < channels; ++c) {
      int type = col[COLLECT_CHANNELS + c * COLLECT_CHANNEL_SIZE + COLLECT_CHANNEL_DATA_TYPE];
      // Type 4 counts two words here, unlike in curve_word_count, so the two rules cannot be
      // merged.
      words += type == 0 || type == 2 ? 1 : 2;
    }
    // Stored even when no trigger row follows: pclink_history_image derives the size of a sample
    // from this byte.
    col[COLLECT_WORDS] = (uint8_t)words;
    const uint8_t *t = col + COLLECT_TRIGGER_ADDR;
    if (col[COLLECT_TRIGGER] == 1 && (t[CADDR_CONNECTION] == 1 || t[CADDR_CONNECTION] == 2)) {
      int unit = bit_unit(1, t[CADDR_DEVICE]);
      if (!append(row_of(t[CADDR_DEVICE], t[CADDR_CONNECTION], REQ_COLLECT, t[CADDR_STATION], 1,
                         align_down(le32s(t + CADDR_NUMBER), unit))))
        return;
    }
  }
  // 6. the bit alarm block twice a pass over the list
  int n = M().polling_count;
  for (int i = 0; i < n; ++i) {
    if (M().polling_list[i].kind != REQ_BIT_ALARM) continue;
    addr_entry copy = M().polling_list[i];
    // The copy goes to the middle of the list. With 6 rows and the alarm at 1 it lands at 3; with
    // the alarm at 4 the original moves on to 5.
    int at = n / 2;
    // The shift needs one free row, and there is one: a full list has returned before this point.
    memmove(&M().polling_list[at + 1], &M().polling_list[at], sizeof(addr_entry) * (size_t)(n - at));
    M().polling_list[at] = copy;
    ++M().polling_count;
    // Stops after the first match; otherwise the loop would come upon the copy and double it
    // again.
    break;
  }
  // 7. and 8.
  polling_split_data_group_requests(0);
  // Both ports start again from the head, since their positions counted rows of the former list.
  for (com_port_state &p : M().port) {
    p.next_poll = 0;
    p.sub_request = 0;
  }
}

// Cuts the data group's words into requests no larger than the port's maximum. The limit counts
// only in mode 1 and only when below the total, so the limit 0 from polling_add_system_entries
// makes no requests for a mode 1 chart.
void polling_split_data_group_requests(int limit) {
  int slot = painter_find_datagroup_control();
  if (slot < 0 || slot >= CONTROL_SLOTS) return;
  runtime_control &c = rt.screens.control[slot];
  int32_t total = ctl_i32(c, CTL_GROUP_TOTAL_WORDS);
  put_le16(c.rec + CTL_GROUP_WORKING_WORDS, (uint16_t)total);
  int connection = c.rec[CTL_GROUP_ADDR + CADDR_CONNECTION];
  if (connection != 1 && connection != 2) return;
  int port = connection - 1;
  int max = rt.sys.com_config[port][COM_MAX_WORDS];
  if (max <= 0) return;
  int64_t words = total;
  if (ctl_i32(c, CTL_GROUP_MODE) == 1 && limit < total) words = limit;
  if (words <= 0) return;
  int32_t address = ctl_i32(c, CTL_GROUP_ADDR + CADDR_NUMBER);
  // Requests start on multiples of max, and the words skipped over at the front are added to the
  // length. Address 70 with 50 words and max 32 starts at 64 with 56 words: one request of 32 at
  // 64 and one of 24 at 96.
  int32_t start = align_down(address, max);
  words += address - start;
  int n = 0;
  // Words beyond DATA_GROUP_REQUESTS requests are not asked for.
  for (int64_t done = 0; done < words && n < DATA_GROUP_REQUESTS; done += max, ++n) {
    M().group_requests[port][n].address = (int32_t)(start + done);
    M().group_requests[port][n].words = (uint16_t)(words - done < max ? words - done : max);
  }
  M().group_request_count[port] = (uint16_t)n;
  // The new requests are taken from the first one, with the replies collected from position 0.
  M().group_next = 0;
  M().group_reply_pos = 0;
}
