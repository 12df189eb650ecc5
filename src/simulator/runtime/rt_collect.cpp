// Data collection: the configuration of Collect.dat, the triggers, the samples from internal
// memory or a PLC reply, and the pages handed to the persistent store.
#include "simulator/runtime/rt_collect.h"

#include <stdio.h>
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// The configuration block also carries live state: sample counts, the request state, the period
// counter and the trigger levels are stored in it beside the settings.
uint8_t *C() { return rt.services.collect_config; }
collect_state &S() { return rt.collect; }
uint8_t *buffer() { return rt.controls.history; }

bool enabled() { return C()[COLLECT_ENABLED] == 1; }
int words() { return C()[COLLECT_WORDS]; }
// A sample is a 20-byte time stamp, ten bytes each for date and time, followed by two bytes per
// word: four words make 28 bytes.
uint32_t sample_size() { return 2u * (uint32_t)words() + 20u; }
uint32_t count() { return le32(C() + COLLECT_COUNT); }
void set_count(uint32_t n) { put_le32(C() + COLLECT_COUNT, n); }
// Counts the samples stored, and unlike count() does not go down when the oldest is dropped. Page
// staging relies on that once the buffer is full.
uint32_t written() { return le32(C() + COLLECT_WRITTEN); }
void set_written(uint32_t n) { put_le32(C() + COLLECT_WRITTEN, n); }
int source_connection() { return C()[COLLECT_SOURCE_ADDR + CADDR_CONNECTION]; }

const char kMarker[] = "HistoryABCDEF";

uint32_t max_capacity() { return COLLECT_BYTE_LIMIT / sample_size(); }

// Image header: the full flag at byte 0, the sample count at 4, the length in bytes at 8 and the
// marker in a zeroed 32-byte field at 12.
void write_header(uint8_t *img, uint8_t full, uint32_t n) {
  img[0] = full;
  put_le32(img + 4, n);
  put_le32(img + 8, n * sample_size());
  memset(img + 12, 0, 32);
  memcpy(img + 12, kMarker, sizeof kMarker - 1);
}

// The comparison includes the string's terminator, which the zeroed field supplies after the 13
// marker characters.
bool marker_matches(const uint8_t *img) { return memcmp(img + 12, kMarker, sizeof kMarker) == 0; }

void mark_history_controls() {
  for (int i = 0; i < CONTROL_SLOTS; ++i) {
    runtime_control &c = rt.screens.control[i];
    if (c.kind == KIND_HISTORY_DATA || c.kind == KIND_HISTORY_TREND) c.redraw = 1;
  }
}

// Moves the remaining samples down so that index 0 is again the oldest. wraps counts the drops
// since the last full staging, while wrapped stays set until the next restore.
void drop_oldest() {
  const uint32_t s = sample_size();
  const uint32_t n = count();
  if (n == 0) return;
  memmove(buffer(), buffer() + s, (size_t)(n - 1) * s);
  set_count(n - 1);
  ++S().wraps;
  S().wrapped = 1;
}

// Writes one sample of the given words (w of them) behind the others.
void store_sample(const uint16_t *values) {
  const uint32_t s = sample_size();
  // Making room first keeps the new record inside the capacity.
  if (count() >= collect_capacity()) drop_oldest();
  uint8_t *rec = buffer() + (size_t)count() * s;
  const panel_clock_t &c = rt.tasks.panel_clock;
  char text[16];
  // The remainders bound the width of the fields. A four-digit year fills all ten bytes of the
  // date, so the stored date then has no terminator.
  snprintf(text, sizeof text, "%02d/%02d/%02d", (int)c.year % 10000, (int)c.month % 100, (int)c.day % 100);
  memcpy(rec, text, 10);
  snprintf(text, sizeof text, "%02d:%02d:%02d", (int)c.hour % 100, (int)c.minute % 100, (int)c.second % 100);
  memcpy(rec + 10, text, 10);
  for (int k = 0; k < words(); ++k) put_le16(rec + 20 + 2 * k, values[k]);
  set_count(count() + 1);
  set_written(written() + 1);
  // The whole buffer is staged again after each full page of samples. The scheduler lock keeps
  // other tasks from running while the shared flash buffer is being filled.
  if (written() % COLLECT_PAGE == 0) {
    os_sched_lock();
    collect_stage_all();
    os_sched_unlock();
  }
  // Ends the request cycle: 0 is idle, 1 waits for the port and 2 is taken by the port.
  C()[COLLECT_REQUEST] = 0;
  mark_history_controls();
  if (C()[COLLECT_FULL_NOTICE] == 1) {
    const double percent = le16(C() + COLLECT_FILL_PERCENT);
    // Equality makes the notice fire when the count lands on the threshold, not on each sample
    // above it: 50 percent of 200 fires at 100. At 100 percent it repeats, since a full buffer
    // returns to the same count after each sample.
    if (count() == (uint32_t)(percent / 100.0 * (double)collect_capacity())) {
      uint8_t addr[CADDR_SIZE];
      // A copy is changed so that the forced length of one word does not alter the configuration.
      memcpy(addr, C() + COLLECT_NOTICE_ADDR, sizeof addr);
      addr[CADDR_WORDS] = 1;
      memset(rt.memory.write_value_bytes, 0, sizeof rt.memory.write_value_bytes);
      rt.memory.write_value_bytes[0] = 1;
      memory_write_address_value(addr, 0, SLOT_NONE);
    }
  }
}

// A PLC source asks its port for a sample; an internal source samples at once.
void want_read() {
  C()[COLLECT_REQUEST] = 1;
  rt.comm.collect_read_pending = (uint8_t)source_connection();
}

// With only_when_idle set, a PLC sample that falls due during an unfinished request is skipped,
// not queued. Internal sources ignore the flag.
void sample_due(bool only_when_idle) {
  if (source_connection() == 1 || source_connection() == 2) {
    if (!only_when_idle || C()[COLLECT_REQUEST] == 0) want_read();
  } else {
    collect_sample_internal();
  }
}

// Reads a staged image's samples from a block into the buffer at sample index at.
uint32_t read_image(uint16_t block, uint8_t *header) {
  // Only the header is read here. Clearing it first means that a read which delivers nothing
  // leaves no marker, and the image counts as empty.
  memset(header, 0, COLLECT_IMAGE_HEADER);
  file_read_block_range(block, 0, header, COLLECT_IMAGE_HEADER);
  return marker_matches(header) ? le32(header + 4) : 0;
}

}  // namespace

// At least 1, so that a zero setting still leaves store_sample room for one record.
uint32_t collect_capacity(void) {
  uint32_t cap = le32(C() + COLLECT_CAPACITY);
  return cap ? cap : 1;
}

// Rebuilds the buffer from two images: the full history first, then the last page laid over or
// behind it. The word count must be settled before anything else, as the sample size and the
// capacity limit follow from it.
void collect_history_restore(void) {
  memset(&S(), 0, sizeof S());
  S().last_minute = -1;
  int w = 0;
  const int channels = C()[COLLECT_CHANNEL_COUNT] < COLLECT_CHANNEL_CAPACITY ? C()[COLLECT_CHANNEL_COUNT]
                                                                             : (int)COLLECT_CHANNEL_CAPACITY;
  for (int k = 0; k < channels; ++k) {
    const int t = C()[COLLECT_CHANNELS + k * COLLECT_CHANNEL_SIZE + COLLECT_CHANNEL_DATA_TYPE];
    w += (t == 0 || t == 2) ? 1 : 2;
  }
  C()[COLLECT_WORDS] = (uint8_t)w;
  // One limit: a capacity rounded up to whole pages never passes what the buffer takes.
  const uint32_t max = max_capacity();
  uint32_t cap = le32(C() + COLLECT_CAPACITY);
  // If a page were 100 samples, a capacity of 250 would become 300. Capacities of one page or less
  // stay as they are.
  if (cap > COLLECT_PAGE && cap % COLLECT_PAGE) cap += COLLECT_PAGE - cap % COLLECT_PAGE;
  if (cap >= max) cap = max;
  put_le32(C() + COLLECT_CAPACITY, cap);
  set_count(0);
  set_written(0);
  if (!enabled()) return;

  const uint32_t s = sample_size();
  uint8_t header[COLLECT_IMAGE_HEADER];
  uint32_t n = read_image(BLOCK_COLLECT_HISTORY, header);
  if (n > collect_capacity()) n = collect_capacity();
  if (n) {
    const uint32_t got = file_read_block_range(BLOCK_COLLECT_HISTORY, COLLECT_IMAGE_HEADER, buffer(), n * s);
    // A short read counts only its complete samples.
    n = got / s;
  }
  set_count(n);
  set_written(n);

  // The last page: at most one page of samples, placed within the capacity.
  uint32_t page = read_image(BLOCK_COLLECT_LAST_PAGE, header);
  if (page > COLLECT_PAGE) page = COLLECT_PAGE;
  if (!page) return;
  file_debug_printf("times_sample_len %u\r\n", page);
  const uint32_t cap_now = collect_capacity();
  const bool full = count() >= cap_now;
  uint32_t at;
  // The last page goes in one of three places. A history of at most one page is replaced from
  // index 0; a page flagged full ends at the capacity; any other follows the last whole page. With
  // pages of 100, a history of 300 and 40 newer samples give a count of 340 and a start at 300.
  if (count() <= COLLECT_PAGE) {
    set_count(page);
    at = 0;
  } else if (header[0] == 1) {
    set_count(cap_now);
    at = cap_now >= page ? cap_now - page : 0;
  } else {
    if (!full) set_count(count() - count() % COLLECT_PAGE + page);
    if (count() > cap_now) set_count(cap_now);
    at = count() >= page ? count() - page : 0;
  }
  // Keeps the staging rhythm in step with the restored count, so the next staging falls on a page
  // boundary of the buffer.
  set_written(count());
  // The word count is a single byte, so a sample takes at most 2 * 255 + 20 = 530 bytes and a page
  // fits.
  static uint8_t scratch[COLLECT_IMAGE_HEADER + COLLECT_PAGE * 532];
  const uint32_t got = file_read_block_range(BLOCK_COLLECT_LAST_PAGE, COLLECT_IMAGE_HEADER, scratch, page * s);
  // full was taken before the count changed. A history already at capacity loses its oldest
  // samples to make room at the end: with 300 samples and a page of 40, samples 40 to 299 move to
  // the front.
  if (full) memmove(buffer(), buffer() + (size_t)page * s, (size_t)(cap_now - page) * s);
  memcpy(buffer() + (size_t)at * s, scratch, got);
}

void collect_trigger_check(void) {
  // No trigger is looked at until warmup[1] has reached 20.
  if (!enabled() || rt.alarm.warmup[1] < 20) return;
  const panel_clock_t &clock = rt.tasks.panel_clock;
  if (le32s(C() + COLLECT_HOURLY) == 1 && clock.minute != S().last_minute) {
    S().last_minute = clock.minute;
    ++S().hour_minutes;
    const int32_t hours = le32s(C() + COLLECT_HOURS);
    // With hours at 1 the request goes out on the 61st counted minute change. After a restore
    // last_minute is -1, so the first check already counts as one.
    if (hours != 0 && S().hour_minutes > 60 * hours) {
      // The other pending window requests are discarded, leaving request 39 alone.
      memset(rt.screens.window_request, 0, WINDOW_REQUEST_SIZE);
      rt.screens.window_request[39] = 1;
      S().hour_minutes = 0;
    }
  }
  // Placed after the hourly request, which therefore still runs when a full buffer has stopped the
  // sampling.
  if (count() >= collect_capacity() && C()[COLLECT_FULL_STOP] == 1) return;
  switch (C()[COLLECT_TRIGGER]) {
    case 0: {
      if (C()[COLLECT_REQUEST] != 0) break;
      const uint16_t counter = le16(C() + COLLECT_PERIOD_COUNTER);
      // Each check adds 120 against a period scaled by 1000. With a period of 1 the counter climbs
      // to 9, where 1080 reaches 1000, so the tenth check samples. The counter stands still while
      // a request is unfinished.
      if ((uint32_t)counter * 120u < (uint32_t)le16(C() + COLLECT_PERIOD) * 1000u) {
        put_le16(C() + COLLECT_PERIOD_COUNTER, (uint16_t)(counter + 1));
      } else {
        put_le16(C() + COLLECT_PERIOD_COUNTER, 0);
        sample_due(false);
      }
      break;
    }
    case 1:
      // Only a change from 0 to 1 samples; a trigger that stays at 1 does nothing more until it
      // has been seen at 0.
      if (C()[COLLECT_TRIGGER_NOW] == 1 && C()[COLLECT_TRIGGER_LAST] == 0) {
        if (source_connection() == 1 || source_connection() == 2) {
          // A request still waiting for its port (1) is not repeated, but one the port has already
          // taken (2) may be followed by another.
          if (C()[COLLECT_REQUEST] == 0 || C()[COLLECT_REQUEST] == 2) want_read();
        } else {
          put_le16(C() + COLLECT_PERIOD_COUNTER, 0);
          collect_sample_internal();
        }
      }
      C()[COLLECT_TRIGGER_LAST] = C()[COLLECT_TRIGGER_NOW];
      break;
    case 2:
      if (clock.second != 0) {
        S().clock_latch = 0;
        break;
      }
      // Several checks can fall within second 0; the latch lets only the first of them count the
      // minute.
      if (S().clock_latch) break;
      S().clock_latch = 1;
      // A setting of 5 samples at every fifth counted minute; 0 behaves like 1.
      if (++S().clock_minutes >= le16(C() + COLLECT_MINUTES)) {
        S().clock_minutes = 0;
        sample_due(true);
      }
      break;
    default: break;
  }
}

void collect_sample_internal(void) {
  uint16_t values[2 * COLLECT_CHANNEL_CAPACITY] = {0};
  const uint16_t *mem = C()[COLLECT_SOURCE_ADDR + CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w
                                                                       : rt.memory.internal_words_z;
  const int32_t first = le32s(C() + COLLECT_SOURCE_ADDR + CADDR_NUMBER);
  for (int k = 0; k < words(); ++k) {
    // The 64-bit sum cannot overflow for a start near the int32_t limits, so the range test on the
    // next line sees the true index.
    const int64_t a = (int64_t)first + k;
    values[k] = a >= 0 && a < INTERNAL_SIZE ? mem[a] : 0;  // never past internal memory
  }
  store_sample(values);
}

// Connections are numbered from 1 and ports from 0, so a reply from a port that is not the
// collection's source is ignored.
void collect_sample_reply(int port) {
  if (source_connection() != port + 1) return;
  const com_port_state &p = rt.comm.port[port];
  const bool wide = p.device == 'N' && rt.sys.com_config[port][COM_PROTOCOL] == 27;
  uint16_t values[2 * COLLECT_CHANNEL_CAPACITY] = {0};
  // Only the bytes received: the rest of the receive buffer is an earlier reply's.
  const int received = p.received < (int)sizeof p.rx ? p.received : (int)sizeof p.rx;
  for (int k = 0; k < words(); ++k) {
    // A wide reply uses four bytes per value, of which the first two are taken, high byte first.
    // Words that did not arrive in full stay 0.
    const int hi = wide ? 4 * k : 2 * k;
    if (hi + 1 >= received) break;
    values[k] = (uint16_t)((p.rx[hi] << 8) | p.rx[hi + 1]);
  }
  store_sample(values);
}

// Builds the image of the whole buffer in the shared flash buffer, overwriting what was there.
// wraps restarts at 0 because this image holds everything dropped or added so far up to now.
void collect_stage_all(void) {
  if (!enabled()) return;
  uint8_t *img = rt.file.flash_buf;
  // Below one page the header reports no samples; such a short history is carried by the last-page
  // image instead.
  const uint32_t n = count() < COLLECT_PAGE ? 0 : count();
  write_header(img, 0, n);
  memcpy(img + COLLECT_IMAGE_HEADER, buffer(), (size_t)count() * sample_size());
  S().wraps = 0;
  ++S().stagings;
}

// Builds the last-page image: the newest k samples, which the restore joins to the full image.
// With pages of 100 and 340 samples, k is 40 and the copy starts at sample 300. A full buffer of
// whole pages hands over its last page with the full flag set.
void collect_history_to_buffer(void) {
  if (!enabled()) return;
  const uint32_t n = count();
  uint32_t k;
  uint8_t full = 0;
  if (n <= COLLECT_PAGE) {
    k = n;
  } else if (n == collect_capacity() && n % COLLECT_PAGE == 0) {
    k = COLLECT_PAGE;
    full = 1;
  } else {
    // Once the buffer has wrapped, its count no longer grows, so the drops since the last staging
    // tell how many samples are new.
    k = S().wrapped ? S().wraps : n % COLLECT_PAGE;
    if (k > n) k = n;
  }
  uint8_t *img = rt.file.flash_buf;
  write_header(img, full, k);
  memcpy(img + COLLECT_IMAGE_HEADER, buffer() + (size_t)(n - k) * sample_size(), (size_t)k * sample_size());
  ++S().pages;
}

// The port takes the collection's read as its request; the reply dispatch samples it.
void collect_port_request(int port) {
  com_port_state &p = rt.comm.port[port];
  const uint8_t *cfg = rt.sys.com_config[port];
  const uint8_t *src = C() + COLLECT_SOURCE_ADDR;
  static const char kDoubled[] = "ANQRclmtvxy";
  const uint8_t device = src[CADDR_DEVICE];
  int16_t n = (int16_t)words();
  // The test for a nonzero device is needed because strchr also finds the terminator, so a zero
  // device would otherwise match.
  if (port == 0 && ((cfg[COM_PROTOCOL] == 2 && device && strchr(kDoubled, device)) ||
                    (cfg[COM_PROTOCOL] == 27 && device == 'N')))
    n = (int16_t)(2 * n);
  p.device = device;
  p.station = cfg[COM_MULTI_DEVICE] ? src[CADDR_STATION] : cfg[COM_STATION];
  p.address = le32s(src + CADDR_NUMBER);
  p.words = n;
  p.kind = REQ_COLLECT;
  // Progress left from the port's previous request is cleared so that the new one starts from its
  // first frame.
  p.frame_count = 0;
  p.frame_length = 0;
  p.awaiting_reply = 0;
  p.awaiting_forward = 0;
  ++p.requests;
  if (port == 0) com_station_disable_check(port);
  rt.comm.collect_read_pending = 0;
  rt.comm.collect_awaiting = (uint8_t)(port + 1);
  // Marks the read as taken by the port. Period and clock triggers hold back until store_sample
  // sets it to 0 again.
  C()[COLLECT_REQUEST] = 2;
}

// The sampling task follows an internal trigger bit while a rising edge can still sample.
void collect_trigger_from_internal(void) {
  const uint8_t *t = C() + COLLECT_TRIGGER_ADDR;
  if (!enabled() || t[CADDR_CONNECTION] != 0 || C()[COLLECT_TRIGGER] != 1) return;
  if (count() >= collect_capacity() && C()[COLLECT_FULL_STOP] == 1) return;
  const int32_t bit = le32s(t + CADDR_NUMBER);
  C()[COLLECT_TRIGGER_NOW] = bit >= 0 && bit < INTERNAL_SIZE ? rt.memory.internal_bits[bit] : 0;
}
