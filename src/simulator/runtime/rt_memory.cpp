// The panel's internal memory and the writes into it and into the COM write queues.
#include <string.h>

#include "format/compiledaddr.h"
#include "format/controlpara.h"
#include "format/datadisplay.h"
#include "format/syspara.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

// The sum is taken in 64 bits, so a number near the int32 maximum cannot wrap round and pass. For
// two words the last start that passes is INTERNAL_SIZE - 2; a negative start or count fails.
bool in_memory(int32_t n, int words) { return n >= 0 && words >= 0 && (int64_t)n + words <= INTERNAL_SIZE; }

// An ASCII input display writes its entered text, two characters a word, low byte first.
void write_text(int count, uint16_t *mem, int slot, int32_t n) {
  // The text comes from the control's own buffer text[1], so the four value bytes of the write
  // play no part here. An ASCII control not marked as an input writes nothing.
  const runtime_control &c = rt.screens.control[slot];
  if (c.rec[CTL_ASCII_INPUT] == 0 || count <= 0) return;
  if (count > TEXT_BUFFER_SIZE) count = TEXT_BUFFER_SIZE;
  int words = (count + 1) / 2;
  if (!in_memory(n, words)) return;
  const uint8_t *text = c.text[1];
  // For "ABC" with count 3 the loop stores 0x4241 in the first word; the odd "C" is left to the
  // step below.
  for (int k = 0; k < count / 2; ++k) mem[n + k] = (uint16_t)(text[2 * k] | (text[2 * k + 1] << 8));
  if (count & 1) {
    // The last character of an odd count goes into the low byte only, and the high byte already in
    // memory stays as it was.
    uint16_t &last = mem[n + words - 1];
    last = (uint16_t)((last & 0xFF00) | text[count - 1]);
  }
}

}  // namespace

uint16_t *memory_internal_word_array(int device) {
  if (device == 'W') return rt.memory.internal_words_w;
  if (device == 'Z') return rt.memory.internal_words_z;
  return nullptr;
}

int memory_internal_bit(int32_t n) { return in_memory(n, 1) ? rt.memory.internal_bits[n] : 0; }

uint16_t memory_internal_word(int device, int32_t n) {
  const uint16_t *mem = memory_internal_word_array(device);
  return mem && in_memory(n, 1) ? mem[n] : 0;
}

void memory_write_internal_bytes(int count, int device, int slot, int32_t n, uint8_t b0, uint8_t b1, uint8_t b2,
                                 uint8_t b3) {
  if (device == 'B') {
    if (in_memory(n, 1)) rt.memory.internal_bits[n] = b0 & 1;
    return;
  }
  uint16_t *mem = memory_internal_word_array(device);
  if (!mem) return;
  // The slot is bounded before it indexes the control array, and SLOT_NONE or above goes on to the
  // plain word write. An ASCII control leaves here even when write_text stores nothing, so its
  // value bytes never land in memory.
  if (slot >= 0 && slot < SLOT_NONE && slot < CONTROL_SLOTS && rt.screens.control[slot].kind == KIND_ASCII) {
    write_text(count, mem, slot, n);
    return;
  }
  // Only counts 1 and 2 are written, since four bytes hold two words. Bytes 0x34, 0x12 become the
  // word 0x1234. A two-word write that would cross the end of the array is dropped whole.
  if (count == 1 && in_memory(n, 1)) {
    mem[n] = (uint16_t)(b0 | (b1 << 8));
  } else if (count == 2 && in_memory(n, 2)) {
    mem[n] = (uint16_t)(b0 | (b1 << 8));
    mem[n + 1] = (uint16_t)(b2 | (b3 << 8));
  }
}

void memory_write_internal(const uint8_t *addr, int slot) {
  const uint8_t *v = rt.memory.write_value_bytes;
  memory_write_internal_bytes((int8_t)addr[CADDR_WORDS], addr[CADDR_DEVICE], slot, le32s(addr + CADDR_NUMBER), v[0],
                              v[1], v[2], v[3]);
}

void memory_write_address_value(const uint8_t *addr, int mode, int slot) {
  if (!addr) return;
  int connection = addr[CADDR_CONNECTION];
  if (connection == 0) {
    memory_write_internal(addr, slot);
  } else if (connection == 1 || connection == 2) {
    // The engine takes entries out at a higher priority: append under the critical section.
    os_enter_critical();
    uint32_t &count = rt.memory.com_queue_count[connection - 1];
    if (count < COM_QUEUE_MAX) {
      com_write_entry &e = rt.memory.com_queue[connection - 1][count];
      // Only four of the 64 data bytes are filled below, so the clearing keeps remains of an
      // earlier entry out of the rest.
      memset(&e, 0, sizeof e);
      e.device = addr[CADDR_DEVICE];
      e.station = addr[CADDR_STATION];
      e.address = le32s(addr + CADDR_NUMBER);
      e.words = (int8_t)addr[CADDR_WORDS];
      e.aux = (int8_t)addr[CADDR_VALUE_BYTE];
      memcpy(e.data, rt.memory.write_value_bytes, 4);
      // The count goes up last, once the entry at that index is complete.
      ++count;
    }
    os_exit_critical();
  } else {
    // Any other connection number leaves neither a write nor a momentary record.
    return;
  }
  // The release record is kept even when a full queue dropped the write.
  if (mode == 1 && rt.memory.momentary_count < MOMENTARY_MAX) {
    // Port 0 stands for internal memory here, as the connection number is stored unchanged. When
    // the list is full the touch is not recorded, but its write has already been made or queued.
    momentary_entry &m = rt.memory.momentary[rt.memory.momentary_count++];
    m.device = addr[CADDR_DEVICE];
    m.station = addr[CADDR_STATION];
    m.address = le32s(addr + CADDR_NUMBER);
    m.slot = (uint16_t)slot;
    m.port = (uint8_t)connection;
    rt.memory.momentary_pending = 1;
  }
}

// The level drops to 1 at once. If the report entry is enabled, the same 1 is also written to its
// configured address, through the usual entry point, so that address may be internal or on a PLC.
void memory_user_logout(void) {
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  const uint8_t *entry = rt.sys.reports + REPORT_USER_LEVEL * SYSPARA_ENTRY_SIZE;
  if (entry[0] == 1) {
    uint8_t addr[CADDR_SIZE];
    // The address is copied because its word count is forced to 1, and the configured entry must
    // keep its own. The shared value bytes are overwritten, so a caller must not expect its
    // earlier value in them.
    memcpy(addr, entry + SYSPARA_ENTRY_ADDR, sizeof addr);
    addr[CADDR_WORDS] = 1;
    memset(rt.memory.write_value_bytes, 0, sizeof rt.memory.write_value_bytes);
    rt.memory.write_value_bytes[0] = 1;
    memory_write_address_value(addr, 0, SLOT_NONE);
  }
}
