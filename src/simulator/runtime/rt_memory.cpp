// Writes of controls into the panel's internal memory and the COM write queues.
#include <string.h>

#include "simulator/runtime/rt_state.h"

namespace {

uint32_t le32(const uint8_t *p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

}  // namespace

void write_internal_memory(const uint8_t *addr, int slot) {
  (void)slot;  // the text of an ASCII input display is written by its own part
  uint32_t n = le32(addr + 8);
  const uint8_t *v = rt.write_value_bytes;
  int words = addr[3] >= 2 ? 2 : 1;
  switch (addr[1]) {
    case 'B':
      if (n < INTERNAL_SIZE) rt.internal_bits[n] = v[0];
      break;
    case 'W':
    case 'Z': {
      uint16_t *mem = addr[1] == 'W' ? rt.internal_words_w : rt.internal_words_z;
      for (int i = 0; i < words; ++i)
        if (n + (uint32_t)i < INTERNAL_SIZE) mem[n + i] = (uint16_t)(v[2 * i] | (v[2 * i + 1] << 8));
      break;
    }
  }
}

void write_address_value(const uint8_t *addr, int mode, int slot) {
  if (!addr) return;
  int connection = addr[0];
  if (connection == 0) {
    write_internal_memory(addr, slot);
  } else if (connection == 1 || connection == 2) {
    uint32_t &count = rt.com_queue_count[connection - 1];
    if (count < COM_QUEUE_MAX) {
      com_write_entry &e = rt.com_queue[connection - 1][count++];
      memset(&e, 0, sizeof e);
      e.device = addr[1];
      e.station = addr[2];
      e.address = le32(addr + 8);
      e.words = addr[3];
      e.aux = addr[4];
      memcpy(e.data, rt.write_value_bytes, 4);
    }
  } else {
    return;
  }
  if (mode == 1 && rt.momentary_count < MOMENTARY_MAX) {
    momentary_entry &m = rt.momentary[rt.momentary_count++];
    m.device = addr[1];
    m.station = addr[2];
    m.address = le32(addr + 8);
    m.slot = (uint16_t)slot;
    m.port = (uint8_t)connection;
    rt.momentary_pending = 1;
  }
}

void user_logout(void) {
  rt.system_parameter[20] = 1;
  const uint8_t *entry = rt.reports + 2 * 40;
  if (entry[0] == 1) {
    uint8_t addr[36];
    memcpy(addr, entry + 4, sizeof addr);
    addr[3] = 1;
    memset(rt.write_value_bytes, 0, sizeof rt.write_value_bytes);
    rt.write_value_bytes[0] = 1;
    write_address_value(addr, 0, SLOT_NONE);
  }
}
