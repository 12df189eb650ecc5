// Writes of controls into the panel's internal memory and the COM write queues.
#include <string.h>

#include "format/compiledaddr.h"
#include "format/syspara.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

void write_internal_memory(const uint8_t *addr, int slot) {
  (void)slot;  // the ASCII input display writes its own text
  uint32_t n = le32(addr + CADDR_NUMBER);
  const uint8_t *v = rt.memory.write_value_bytes;
  int words = addr[CADDR_WORDS] >= 2 ? 2 : 1;
  switch (addr[CADDR_DEVICE]) {
    case 'B':
      if (n < INTERNAL_SIZE) rt.memory.internal_bits[n] = v[0];
      break;
    case 'W':
    case 'Z': {
      uint16_t *mem = addr[CADDR_DEVICE] == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
      for (int i = 0; i < words; ++i)
        if (n < INTERNAL_SIZE && (uint32_t)i < INTERNAL_SIZE - n) mem[n + i] = (uint16_t)(v[2 * i] | (v[2 * i + 1] << 8));
      break;
    }
  }
}

void write_address_value(const uint8_t *addr, int mode, int slot) {
  if (!addr) return;
  int connection = addr[CADDR_CONNECTION];
  if (connection == 0) {
    write_internal_memory(addr, slot);
  } else if (connection == 1 || connection == 2) {
    uint32_t &count = rt.memory.com_queue_count[connection - 1];
    if (count < COM_QUEUE_MAX) {
      com_write_entry &e = rt.memory.com_queue[connection - 1][count++];
      memset(&e, 0, sizeof e);
      e.device = addr[CADDR_DEVICE];
      e.station = addr[CADDR_STATION];
      e.address = le32(addr + CADDR_NUMBER);
      e.words = addr[CADDR_WORDS];
      e.aux = addr[CADDR_VALUE_BYTE];
      memcpy(e.data, rt.memory.write_value_bytes, 4);
    }
  } else {
    return;
  }
  if (mode == 1 && rt.memory.momentary_count < MOMENTARY_MAX) {
    momentary_entry &m = rt.memory.momentary[rt.memory.momentary_count++];
    m.device = addr[CADDR_DEVICE];
    m.station = addr[CADDR_STATION];
    m.address = le32(addr + CADDR_NUMBER);
    m.slot = (uint16_t)slot;
    m.port = (uint8_t)connection;
    rt.memory.momentary_pending = 1;
  }
}

void user_logout(void) {
  rt.sys.system_parameter[SP_USER_LEVEL] = 1;
  const uint8_t *entry = rt.sys.reports + REPORT_USER_LEVEL * SYSPARA_ENTRY_SIZE;
  if (entry[0] == 1) {
    uint8_t addr[CADDR_SIZE];
    memcpy(addr, entry + SYSPARA_ENTRY_ADDR, sizeof addr);
    addr[CADDR_WORDS] = 1;
    memset(rt.memory.write_value_bytes, 0, sizeof rt.memory.write_value_bytes);
    rt.memory.write_value_bytes[0] = 1;
    write_address_value(addr, 0, SLOT_NONE);
  }
}
