// Writes of controls: the panel's internal memory, the two COM write queues and the
// momentary record.
#pragma once
#include <stdint.h>

enum { INTERNAL_SIZE = 4096, COM_QUEUE_MAX = 200, MOMENTARY_MAX = 200, SLOT_NONE = 300 };

struct com_write_entry {
  uint8_t device;
  uint8_t station;
  uint32_t address;
  uint16_t words;
  double aux;
  uint8_t data[64];
};

struct momentary_entry {
  uint8_t device;
  uint8_t station;
  uint32_t address;
  uint16_t slot;
  uint8_t port;  // 0 internal, 1 COM1, 2 COM2
};

struct memory_state {
  uint8_t internal_bits[INTERNAL_SIZE];
  uint16_t internal_words_w[INTERNAL_SIZE];
  uint16_t internal_words_z[INTERNAL_SIZE];
  uint16_t lw4003_shadow;
  uint8_t write_value_bytes[4];
  com_write_entry com_queue[2][COM_QUEUE_MAX];
  uint32_t com_queue_count[2];
  momentary_entry momentary[MOMENTARY_MAX];
  uint8_t momentary_count;
  uint8_t momentary_pending;
};

// The four bytes of write_value_bytes go to a compiled address (36 bytes).
void write_address_value(const uint8_t *addr, int mode, int slot);
void write_internal_memory(const uint8_t *addr, int slot);
void user_logout(void);
