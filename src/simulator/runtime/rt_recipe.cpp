// Recipes between the recipe block and the internal words, and to and from their target.
#include "simulator/runtime/rt_recipe.h"

#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

uint8_t *B() { return rt.services.recipe_block; }
recipe_state &R() { return rt.recipe; }
// Word 0 holds the number of the current recipe; its values follow from first_value_word().
uint16_t *Z() { return rt.memory.internal_words_z; }

bool enabled() { return B()[RECIPE_ENABLED] == 1; }
bool two_words() {
  const int t = B()[RECIPE_DATA_TYPE];
  return t == 1 || t == 3 || t == 4;
}
// Two-word values start at word 2 rather than 1, which puts each of them on an even word.
int first_value_word() { return two_words() ? 2 : 1; }
uint16_t *data() { return reinterpret_cast<uint16_t *>(B() + RECIPE_DATA); }
uint8_t *name(int r) { return B() + RECIPE_NAMES + RECIPE_NAME_SIZE * r; }
uint8_t *z_bytes(int word) { return reinterpret_cast<uint8_t *>(Z() + word); }

// The values of recipe r lie inside the data words.
bool fits(int r) { return (int64_t)(r + 1) * recipe_words() <= RECIPE_DATA_WORDS; }
// Limits every copy between block and memory to the room behind the first value word; a longer
// recipe is moved only in its leading part.
int words_in_memory() {
  const int w = recipe_words(), room = INTERNAL_SIZE - first_value_word();
  return w < room ? w : room;
}

// Also fills the new-name words, so recipe_append_from_memory takes over this name unless another
// is entered first.
void publish_name(int r) {
  memcpy(z_bytes(RECIPE_Z_NEW_NAME), name(r), RECIPE_NAME_SIZE);
  memcpy(z_bytes(RECIPE_Z_NAME), name(r), RECIPE_NAME_SIZE);
  memcpy(R().name_fields[0], name(r), RECIPE_NAME_SIZE);
  memcpy(R().name_fields[1], name(r), RECIPE_NAME_SIZE);
}

// Copies a fixed number of names whatever the count is; the entry that recipe_delete_current frees
// is zeroed and so shows as empty.
void publish_names() {
  memcpy(z_bytes(RECIPE_Z_NAMES), name(0), RECIPE_NAME_SIZE * RECIPE_Z_NAMES_SHOWN);
  Z()[RECIPE_Z_COUNT] = (uint16_t)recipe_count();
}

// The copy runs under the scheduler lock so that no other task meets a half-filled flash_buf, and
// saves goes up only once it is complete.
void hand_block_over() {
  os_sched_lock();
  memcpy(rt.file.flash_buf, B(), RECIPE_FILE_SIZE);
  ++R().saves;
  os_sched_unlock();
}

// The current number lives in a memory word that can hold a value beyond the table, so it is
// checked here before it serves as an index.
bool current_valid() { return enabled() && Z()[0] < recipe_count() && fits(Z()[0]); }

// With several devices on a port the address names the station; otherwise the port's own setting
// holds.
int port_station(int port, const uint8_t *addr) {
  const uint8_t *cfg = rt.sys.com_config[port];
  return cfg[COM_MULTI_DEVICE] ? addr[CADDR_STATION] : cfg[COM_STATION];
}

}  // namespace

int recipe_words(void) {
  const int n = le16(B() + RECIPE_VALUES);
  return two_words() ? 2 * n : n;
}

int recipe_count(void) { return B()[RECIPE_COUNT]; }

void recipe_init_memory(void) {
  // Also clears select_taken, so the next recipe_select_watch acts on whatever value it finds.
  memset(&R(), 0, sizeof R());
  if (!enabled()) return;
  if (fits(0)) memcpy(Z() + first_value_word(), data(), sizeof(uint16_t) * (size_t)words_in_memory());
  memcpy(z_bytes(RECIPE_Z_NEW_NAME), name(0), RECIPE_NAME_SIZE);
  memcpy(z_bytes(RECIPE_Z_NAME), name(0), RECIPE_NAME_SIZE);
  // Checked against the capacity of the name table, not the count, which is enough to keep the
  // read inside the table.
  const int r = Z()[0] < RECIPE_NAME_CAPACITY ? Z()[0] : 0;
  memcpy(R().name_fields[0], name(r), RECIPE_NAME_SIZE);
  memcpy(R().name_fields[1], name(r), RECIPE_NAME_SIZE);
  publish_names();
}

// Does not set Z()[0]; the caller has to, or a later save would go to another recipe. A refused
// number changes nothing, and loads is not raised.
void recipe_load_to_memory(int recipe) {
  if (!enabled() || recipe < 0 || recipe >= recipe_count() || !fits(recipe)) return;
  memcpy(Z() + first_value_word(), data() + (size_t)recipe * recipe_words(),
         sizeof(uint16_t) * (size_t)words_in_memory());
  publish_name(recipe);
  ++R().loads;
}

// Writes back the values only; the recipe's name in the block stays as it was.
void recipe_save_from_memory(void) {
  if (!current_valid()) return;
  memcpy(data() + (size_t)Z()[0] * recipe_words(), Z() + first_value_word(),
         sizeof(uint16_t) * (size_t)words_in_memory());
  hand_block_over();
}

bool recipe_append_from_memory(void) {
  if (!enabled()) return false;
  const int r = recipe_count();
  // The name table holds 200 recipes, the data area 102400 words.
  if (r >= RECIPE_NAME_CAPACITY || !fits(r)) return false;
  memcpy(data() + (size_t)r * recipe_words(), Z() + first_value_word(), sizeof(uint16_t) * (size_t)words_in_memory());
  memcpy(name(r), z_bytes(RECIPE_Z_NEW_NAME), RECIPE_NAME_SIZE);
  // The count goes up only after values and name are in place, and before publish_names, which
  // shows it. The new recipe then becomes the current one.
  B()[RECIPE_COUNT] = (uint8_t)(r + 1);
  publish_names();
  Z()[0] = (uint16_t)r;
  hand_block_over();
  return true;
}

void recipe_delete_current(void) {
  if (!current_valid()) return;
  const int r = Z()[0], n = recipe_count(), w = recipe_words();
  // Closes the gap and clears the last place. Deleting recipe 1 of 5 moves 2, 3 and 4 down by one
  // and zeroes place 4. Z()[0] is kept and now means the recipe that moved in; after deleting the
  // last one it equals the count, and current_valid() refuses it.
  memmove(data() + (size_t)r * w, data() + (size_t)(r + 1) * w, sizeof(uint16_t) * (size_t)(n - 1 - r) * w);
  memset(data() + (size_t)(n - 1) * w, 0, sizeof(uint16_t) * (size_t)w);
  memmove(name(r), name(r + 1), (size_t)RECIPE_NAME_SIZE * (n - 1 - r));
  memset(name(n - 1), 0, RECIPE_NAME_SIZE);
  B()[RECIPE_COUNT] = (uint8_t)(n - 1);
  publish_names();
  hand_block_over();
}

// A source on a port is only requested here: recipe_port_request sends the read and
// recipe_upload_reply stores the answer, so save_after_upload stays set until then. An internal
// source is copied at once, with 0 for addresses outside the memory.
void recipe_upload_step(void) {
  if (!enabled() || B()[RECIPE_UPLOAD] != 1) return;
  const uint8_t *src = B() + RECIPE_SOURCE_ADDR;
  const int connection = src[CADDR_CONNECTION];
  if (connection == 1 || connection == 2) {
    R().message[3] = src[CADDR_DEVICE];
    B()[RECIPE_TRANSFER] = 2;
    rt.comm.recipe_pending = (uint8_t)connection;
    return;
  }
  const int64_t first = le32s(src + CADDR_NUMBER);
  const int w = words_in_memory();
  for (int k = 0; k < w; ++k) {
    const int64_t a = first + k;
    Z()[first_value_word() + k] = a >= 0 && a < INTERNAL_SIZE ? rt.memory.internal_words_w[a] : 0;
  }
  if (R().save_after_upload) recipe_save_from_memory();
  R().save_after_upload = 0;
}

void recipe_download_step(void) {
  if (!enabled() || B()[RECIPE_DOWNLOAD] != 1) return;
  const uint8_t *t = B() + RECIPE_TARGET_ADDR;
  const int connection = t[CADDR_CONNECTION];
  const int w = words_in_memory();
  if (connection == 0) {
    if (t[CADDR_DEVICE] != 'W') return;
    const int64_t first = le32s(t + CADDR_NUMBER);
    for (int k = 0; k < w; ++k) {
      const int64_t a = first + k;
      // Target addresses outside the memory are skipped, and the 64-bit sum keeps an address near
      // the int32 limit from wrapping round.
      if (a >= 0 && a < INTERNAL_SIZE) rt.memory.internal_words_w[a] = Z()[first_value_word() + k];
    }
    return;
  }
  if (connection != 1 && connection != 2) return;
  const int port = connection - 1;
  const uint8_t *cfg = rt.sys.com_config[port];
  // The message carries at most 1024 words behind a 9-byte header. Its count is big-endian, so 300
  // words give bytes 1 and 44, while the values that follow are little-endian.
  const int words = w < 1024 ? w : 1024;
  uint8_t *m = R().message;
  m[0] = (uint8_t)(words >> 8);
  m[1] = (uint8_t)words;
  m[2] = (uint8_t)connection;
  m[3] = t[CADDR_DEVICE];
  m[4] = (uint8_t)port_station(port, t);
  put_be32(m + 5, le32(t + CADDR_NUMBER));
  const bool swap = two_words() && ((cfg[COM_PROTOCOL] == 2 && cfg[COM_SUB_TYPE] == 0) ||
                                    (cfg[COM_PROTOCOL] == 1 && cfg[COM_SUB_TYPE] == 4));
  for (int k = 0; k < words; ++k) {
    // Flipping the lowest bit exchanges the two words of each value: 0, 1, 2, 3 are taken as 1, 0,
    // 3, 2. With an odd number of words the last one has no partner and becomes 0.
    const int from = swap ? (k ^ 1) : k;
    const uint16_t v = from < words ? Z()[first_value_word() + from] : 0;
    put_le16(m + 9 + 2 * k, v);
  }
  // Set after the message is built, because recipe_port_request acts on this flag.
  B()[RECIPE_TRANSFER] = 1;
  rt.comm.recipe_pending = (uint8_t)connection;
}

void recipe_select_watch(int entry) {
  uint8_t *e = rt.sys.plc_control + entry * SYSPARA_ENTRY_SIZE;
  const double v = le_double(e + SYSPARA_ENTRY_ADDR + CADDR_VALUE);
  // Acts on a change only; the first call after recipe_init_memory always counts as one. A value
  // out of range is remembered too, so it is not tried again until it changes.
  if (R().select_taken && v == R().select_last) return;
  R().select_taken = 1;
  R().select_last = v;
  if (v < 0 || v >= recipe_count()) return;
  Z()[0] = (uint16_t)v;
  recipe_load_to_memory(Z()[0]);
  const uint8_t *report = rt.sys.reports + REPORT_RECIPE * SYSPARA_ENTRY_SIZE;
  if (report[0] != 1) return;
  uint8_t addr[CADDR_SIZE];
  // Works on a copy, so that setting the word count leaves the report entry itself unchanged.
  memcpy(addr, report + SYSPARA_ENTRY_ADDR, sizeof addr);
  addr[CADDR_WORDS] = 1;
  memset(rt.memory.write_value_bytes, 0, sizeof rt.memory.write_value_bytes);
  put_le16(rt.memory.write_value_bytes, Z()[0]);
  memory_write_address_value(addr, 0, SLOT_NONE);
}

// A port serves the recipe transfer: the download message after five calls, or the read
// of the upload source.
void recipe_port_request(int port) {
  com_port_state &p = rt.comm.port[port];
  p.awaiting_reply = 0;
  p.awaiting_forward = 0;
  if (B()[RECIPE_TRANSFER] == 1) {
    // The first four calls leave the transfer pending; the fifth clears it and issues the request.
    if (++R().send_calls < 5) return;
    R().send_calls = 0;
    B()[RECIPE_TRANSFER] = 0;
    rt.comm.recipe_pending = 0;
    p.kind = 5;
    p.device = B()[RECIPE_SOURCE_ADDR + CADDR_DEVICE];
    p.frame_count = 0;
    ++p.requests;
    if (port == 0) com_station_disable_check(port);
    return;
  }
  rt.comm.recipe_pending = 0;
  if (B()[RECIPE_TRANSFER] != 2) return;
  const uint8_t *src = B() + RECIPE_SOURCE_ADDR;
  p.device = src[CADDR_DEVICE];
  p.station = (uint8_t)port_station(port, src);
  p.address = le32s(src + CADDR_NUMBER);
  p.words = (int16_t)words_in_memory();
  p.kind = REQ_RECIPE_UPLOAD;
  p.frame_count = 0;
  ++p.requests;
  // Cleared once the request is set up, so one upload step leads to one read.
  B()[RECIPE_TRANSFER] = 0;
  if (port == 0) com_station_disable_check(port);
}

// The PLC's answer to the upload read: its words into the value words where the replied
// block lies within the source.
void recipe_upload_reply(int port) {
  const com_port_state &p = rt.comm.port[port];
  // Offset of the replied block within the source: with the source at 100 and a reply from 110,
  // its first word goes to value 10.
  const int64_t at = (int64_t)p.address - le32s(B() + RECIPE_SOURCE_ADDR + CADDR_NUMBER);
  const int order = codec_byte_order(port);
  const int received = p.received < COM_RX_SIZE ? p.received : (int)COM_RX_SIZE;
  os_sched_lock();
  // Each word needs both of its bytes received, so a reply that ends in mid-word drops that half.
  for (int k = 0; k < p.words && 2 * k + 1 < received; ++k) {
    const int64_t word = at + k;
    if (word < 0 || word >= words_in_memory()) continue;
    Z()[first_value_word() + word] = codec_word(order, p.rx + 2 * k);
  }
  os_sched_unlock();
  // A reply short of its words saves nothing: the recipe would keep half of what was on show.
  const bool whole = received >= 2 * p.words;
  // When the source arrives in several blocks, only the one that reaches the last value saves;
  // earlier ones leave save_after_upload set.
  if (R().save_after_upload && whole && at + p.words >= words_in_memory()) {
    recipe_save_from_memory();
    R().save_after_upload = 0;
  }
}
