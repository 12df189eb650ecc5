// Data transmission: periodic and triggered copies of bit and word blocks.
#include <string.h>

#include "format/curve.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

datatrans_state &D() { return rt.datatrans; }
// Entries are raw records of fixed size in one table; the index is not checked here, so callers
// keep it in range.
uint8_t *entry(int i) { return rt.services.data_trans + i * CURVE_DATA_TRANS_SIZE; }
const uint8_t *source(int i) { return entry(i) + TRANS_SOURCE_ADDR; }
const uint8_t *target(int i) { return entry(i) + TRANS_TARGET_ADDR; }
int kind(int i) { return entry(i)[TRANS_DATA_TYPE]; }

// The length is read as signed 16 bits: 0xFFFF is -1 and gives 0, and a length above the internal
// memory is cut to its size.
int count_of(int i) {
  int n = (int16_t)le16(entry(i) + TRANS_LENGTH);
  if (n < 0) return 0;
  return n > INTERNAL_SIZE ? INTERNAL_SIZE : n;
}

int period_of(int i) {
  int p = le16(entry(i) + TRANS_INTERVAL);
  return p < 2 ? 2 : p;
}

bool word_device(int d) { return d == 'W' || d == 'Z'; }

// Kind 0 copies bits and needs device B; kinds 1 and 2 copy words and double words and need W or
// Z.
bool source_fits(int i) {
  int d = source(i)[CADDR_DEVICE];
  return kind(i) == 0 ? d == 'B' : (kind(i) == 1 || kind(i) == 2) && word_device(d);
}

// A block of n elements from a number inside the 4096 elements; a damaged number or count
// copies nothing.
bool block_inside(int32_t n, int count) { return n >= 0 && (int64_t)n + count <= INTERNAL_SIZE; }

int com1_chunk() {
  int m = rt.sys.com_config[0][COM_MAX_WORDS];
  if (m < 1) m = 1;
  return m > 32 ? 32 : m;  // a write entry carries 64 bytes
}

bool high_first_port(int port) { return codec_byte_order(port) == CODEC_HIGH_FIRST; }

// One queued write of `words` words (or a bit) to a PLC; dropped when the queue is full.
void queue_write(int port, const uint8_t *to, int32_t address, int words, double aux, const uint8_t *data,
                 int bytes) {
  // The count and its entry change inside one critical section, so another task cannot see a
  // counted entry that is not yet filled.
  os_enter_critical();
  uint32_t &count = rt.memory.com_queue_count[port];
  if (count < COM_QUEUE_MAX) {
    com_write_entry &e = rt.memory.com_queue[port][count++];
    memset(&e, 0, sizeof e);
    e.device = to[CADDR_DEVICE];
    e.station = to[CADDR_STATION];
    e.address = address;
    e.words = (int16_t)words;
    e.aux = aux;
    if (bytes > (int)sizeof e.data) bytes = (int)sizeof e.data;
    memcpy(e.data, data, (size_t)bytes);
  }
  os_exit_critical();
}

// Splits a block into queue entries of at most com1_chunk words, with the address moving on by the
// words already sent.
void queue_words_to_com1(int i, const uint16_t *words, int total, bool dwords) {
  const uint8_t *to = target(i);
  int32_t address = le32s(to + CADDR_NUMBER);
  int m = com1_chunk();
  if (dwords && m > 1) m &= ~1;  // a value is never cut between two entries
  bool swap = dwords && high_first_port(0);
  for (int at = 0; at < total; at += m) {
    int n = total - at < m ? total - at : m;
    uint8_t data[64];
    for (int k = 0; k < n; ++k) {
      int w = at + k;
      // Exchanges the words of each pair: 0, 1, 2, 3 go out as 1, 0, 3, 2. The total is even for
      // double words, so the partner is inside the block.
      if (swap) w ^= 1;
      put_le16(data + 2 * k, words[w]);
    }
    queue_write(0, to, address + at, n, 0, data, 2 * n);
  }
}

// Reads of a PLC source block for the port, in chunks of the port's request size.
void queue_reads(int i, int port) {
  const uint8_t *from = source(i);
  int32_t address = le32s(from + CADDR_NUMBER);
  int n = count_of(i);
  int chunk;
  int step;
  if (kind(i) == 0) {
    chunk = 8;  // one read per 8 bits, bit numbers 8 apart
    step = 8;
  } else {
    chunk = rt.sys.com_config[port][COM_MAX_WORDS];
    if (chunk < 1) chunk = 1;
    if (kind(i) == 2) {
      // From here the count is in words. An odd request size such as 15 is lowered to 14 to keep
      // pairs together.
      n *= 2;
      if (chunk > 1) chunk &= ~1;
    }
    step = chunk;
  }
  for (int at = 0; at < n; at += chunk) {
    // When the port's list is full the rest of the block is not requested this time.
    if (D().read_count[port] >= DATA_TRANS_READS) return;
    data_trans_read &r = D().reads[port][D().read_count[port]++];
    r.device = from[CADDR_DEVICE];
    r.station = from[CADDR_STATION];
    // 50 words in chunks of 20 give reads at +0, +20 and +40, of 20, 20 and 10 words. The offset
    // is stored with the read so that datatrans_store_reply can place the answer.
    r.address = address + at / chunk * step;
    int left = n - at;
    r.words = (int16_t)(kind(i) == 0 ? 1 : (left < chunk ? left : chunk));
    r.index = (uint8_t)i;
    r.offset = (uint16_t)at;
  }
}

void copy_block(int i) {
  switch (kind(i)) {
    case 0: datatrans_copy_bits(i); break;
    case 1: datatrans_copy_words(i); break;
    case 2: datatrans_copy_dwords(i); break;
  }
  ++D().copies;
}

}  // namespace

void datatrans_copy_bits(int i) {
  const uint8_t *from = source(i), *to = target(i);
  int n = count_of(i);
  int32_t s = le32s(from + CADDR_NUMBER), d = le32s(to + CADDR_NUMBER);
  if (from[CADDR_DEVICE] != 'B' || !block_inside(s, n)) return;
  uint8_t bits[INTERNAL_SIZE];
  // The bits go through a local copy, so source and target may overlap. The range check above also
  // bounds this buffer.
  memcpy(bits, rt.memory.internal_bits + s, (size_t)n);
  if (to[CADDR_CONNECTION] == 0) {
    if (to[CADDR_DEVICE] == 'B' && block_inside(d, n)) memcpy(rt.memory.internal_bits + d, bits, (size_t)n);
  } else if (to[CADDR_CONNECTION] == 1) {
    // Each bit becomes its own queue entry with its own address.
    for (int k = 0; k < n; ++k) {
      uint8_t data[4] = {bits[k], 0, 0, 0};
      queue_write(0, to, d + k, 1, bits[k], data, sizeof data);
    }
  }
}

static void copy_words(int i, bool dwords) {
  const uint8_t *from = source(i), *to = target(i);
  int n = count_of(i) * (dwords ? 2 : 1);
  int32_t s = le32s(from + CADDR_NUMBER), d = le32s(to + CADDR_NUMBER);
  const uint16_t *src = memory_internal_word_array(from[CADDR_DEVICE]);
  // For double words n is already doubled, so 3000 of them are 6000 words, fail the range check
  // and copy nothing. This keeps the copy below within its buffer.
  if (!src || !block_inside(s, n)) return;
  uint16_t words[INTERNAL_SIZE];
  memcpy(words, src + s, sizeof(uint16_t) * (size_t)n);
  if (to[CADDR_CONNECTION] == 0) {
    uint16_t *dst = memory_internal_word_array(to[CADDR_DEVICE]);
    if (dst && block_inside(d, n)) memcpy(dst + d, words, sizeof(uint16_t) * (size_t)n);
  } else if (to[CADDR_CONNECTION] == 1) {
    queue_words_to_com1(i, words, n, dwords);
  }
}

void datatrans_copy_words(int i) { copy_words(i, false); }
void datatrans_copy_dwords(int i) { copy_words(i, true); }

// One round over the table. Periodic entries count rounds until they are due; triggered ones act
// when their bit goes from 0 to 1.
void datatrans_run(void) {
  int count = rt.services.data_trans_count < CURVE_DATA_TRANS_CAPACITY ? rt.services.data_trans_count
                                                                        : CURVE_DATA_TRANS_CAPACITY;
  int periodic = 0;
  for (int i = 0; i < count; ++i)
    if (entry(i)[TRANS_TRIGGER_TYPE] == 0 && target(i)[CADDR_CONNECTION] <= 1) ++periodic;
  for (int i = 0; i < count; ++i) {
    uint8_t *e = entry(i);
    if (e[TRANS_TRIGGER_TYPE] == 0) {
      int src = source(i)[CADDR_CONNECTION], dst = target(i)[CADDR_CONNECTION];
      if (src == 0) {
        // The wait grows with the number of periodic entries: three of them and a period of 10
        // give (3 + 10) * 5 = 65 rounds.
        uint32_t threshold = (uint32_t)(periodic + period_of(i)) * 5;
        if (dst == 2 || source_fits(i)) ++D().passes[i];
        e[TRANS_PASSES] = (uint8_t)D().passes[i];
        if (D().passes[i] < threshold) continue;
        D().passes[i] = 0;
        e[TRANS_PASSES] = 0;
        // copies inside internal memory and to COM1; COM2 destinations are not served
        if (dst <= 1) copy_block(i);
        os_time_dly(OS_MS(200));
      } else if (src == 1) {
        if (rt.comm.port[0].failed) return;
        if (++D().passes[i] < (uint32_t)period_of(i) * 5) continue;
        D().passes[i] = 0;
        os_time_dly(OS_MS(200));
        queue_reads(i, 0);
      }
    } else if (e[TRANS_TRIGGER_TYPE] == 1) {
      const uint8_t *t = e + TRANS_TRIGGER_ADDR;
      // An internal trigger bit is read here; one in a PLC is filled in by
      // datatrans_trigger_reply.
      if (t[CADDR_DEVICE] == 'B' && t[CADDR_CONNECTION] == 0) e[TRANS_TRIGGER_NOW] = (uint8_t)memory_internal_bit(le32s(t + CADDR_NUMBER));
      // Acts on the change alone: a bit that stays at 1 copies once and must return to 0 before it
      // can act again.
      if (e[TRANS_TRIGGER_NOW] == 1 && e[TRANS_TRIGGER_LAST] == 0) {
        int src = source(i)[CADDR_CONNECTION];
        if (src == 0 && source_fits(i)) copy_block(i);
        if (src == 1 || src == 2) queue_reads(i, src - 1);
      }
      e[TRANS_TRIGGER_LAST] = e[TRANS_TRIGGER_NOW];
    }
  }
}

// Takes the oldest read from the port's list and sets it up as the port's request. The read is
// copied out before the list moves down over it, and kept as the awaited one for
// datatrans_store_reply.
void datatrans_send_read(int port) {
  datatrans_state &d = D();
  if (d.read_count[port] == 0) return;
  data_trans_read r = d.reads[port][0];
  memmove(&d.reads[port][0], &d.reads[port][1], sizeof(data_trans_read) * (size_t)(d.read_count[port] - 1));
  --d.read_count[port];
  const uint8_t *cfg = rt.sys.com_config[port];
  int station = cfg[COM_MULTI_DEVICE] == 0 ? cfg[COM_STATION] : port == 0 ? com_map_station(0, r.station) : r.station;
  com_port_state &p = rt.comm.port[port];
  p.device = r.device;
  p.station = (uint8_t)station;
  p.address = r.address;
  p.words = r.words;
  p.kind = REQ_COLLECT;
  p.frames_sent = 0;
  p.frame_count = 0;  // no protocol driver
  p.blocked = 0;
  ++p.requests;
  d.awaiting[port] = 1;
  d.awaited[port] = r;
  if (port == 0) com_station_disable_check(0);
}

// Puts the answer to the awaited read into internal memory, at the target number plus the offset
// of its chunk.
void datatrans_store_reply(int port) {
  datatrans_state &d = D();
  d.awaiting[port] = 0;
  const data_trans_read &r = d.awaited[port];
  int i = r.index;
  if (i >= CURVE_DATA_TRANS_CAPACITY) return;
  const uint8_t *to = target(i);
  com_port_state &p = rt.comm.port[port];
  int n = p.received < COM_RX_SIZE ? (int)p.received : (int)COM_RX_SIZE;
  int32_t d0 = le32s(to + CADDR_NUMBER) + r.offset;
  if (to[CADDR_CONNECTION] == 0) {
    if (kind(i) == 0) {
      // Stops at eight bits, at the end of the block or at the end of the received bytes. In a
      // block of 20 bits the chunk at offset 16 stores four.
      for (int b = 0; b < 8 && r.offset + b < count_of(i) && b / 8 < n; ++b)
        if (to[CADDR_DEVICE] == 'B' && block_inside(d0 + b, 1)) rt.memory.internal_bits[d0 + b] = (p.rx[0] >> b) & 1;
    } else {
      uint16_t *dst = memory_internal_word_array(to[CADDR_DEVICE]);
      int order = codec_byte_order(port);
      // A word is stored when both its bytes have arrived, so a short answer fills just the first
      // part.
      for (int w = 0; w < r.words && 2 * w + 1 < n; ++w)
        if (dst && block_inside(d0 + w, 1)) dst[d0 + w] = codec_word(order, p.rx + 2 * w);
    }
  }
  d.read_done[i] = 1;
}

// Looks in a received block for trigger bits of this port and device, and notes their state for
// the next datatrans_run.
void datatrans_trigger_reply(int port) {
  com_port_state &p = rt.comm.port[port];
  int count = rt.services.data_trans_count < CURVE_DATA_TRANS_CAPACITY ? rt.services.data_trans_count
                                                                        : CURVE_DATA_TRANS_CAPACITY;
  int unit = rt.services.port[port].bit_group;
  // The start is rounded down to a whole group. With groups of 16, address 35 gives 32, and
  // trigger bit 37 is then bit 5 of the first byte.
  int32_t base = p.address / unit * unit;
  int n = p.received < COM_RX_SIZE ? (int)p.received : (int)COM_RX_SIZE;
  for (int i = 0; i < count; ++i) {
    uint8_t *e = entry(i);
    const uint8_t *t = e + TRANS_TRIGGER_ADDR;
    if (e[TRANS_TRIGGER_TYPE] != 1 || t[CADDR_CONNECTION] != port + 1 || t[CADDR_DEVICE] != p.device) continue;
    int64_t bit = (int64_t)le32s(t + CADDR_NUMBER) - base;
    // Bits before the block, after the requested words or beyond the received bytes keep their
    // earlier state.
    if (bit < 0 || bit >= (int64_t)p.words * unit || bit / 8 >= n) continue;
    e[TRANS_TRIGGER_NOW] = (p.rx[bit / 8] >> (bit % 8)) & 1;
  }
}
