// The panel's internal memory (LB bits, LW and RWI words) and the one entry point through
// which every value is written to a compiled address: internal memory at once, a PLC
// address into its port's write queue, and the momentary record of a momentary touch.
#pragma once
#include <stdint.h>

#include "format/compiledaddr.h"

enum { INTERNAL_SIZE = INTERNAL_WORDS, COM_QUEUE_MAX = 200, MOMENTARY_MAX = 200, SLOT_NONE = 300 };

struct com_write_entry {
  uint8_t device;
  uint8_t station;
  int32_t address;
  int16_t words;
  double aux;
  uint8_t data[64];
};

struct momentary_entry {
  uint8_t device;
  uint8_t station;
  int32_t address;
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

// The four bytes of write_value_bytes (lowest first) go to a compiled address (36 bytes):
// mode 1 records the address for a momentary release; slot is the control that writes, or
// SLOT_NONE and up for none.
void memory_write_address_value(const uint8_t *addr, int mode, int slot);
// Internal memory by the compiled address's count, device letter and number.
void memory_write_internal(const uint8_t *addr, int slot);
void memory_write_internal_bytes(int count, int device, int slot, int32_t address, uint8_t b0, uint8_t b1,
                                 uint8_t b2, uint8_t b3);
// The internal word array of a device letter ('W' LW, 'Z' RWI), null for any other.
uint16_t *memory_internal_word_array(int device);
// Internal memory reads: 0 outside the arrays.
int memory_internal_bit(int32_t n);
uint16_t memory_internal_word(int device, int32_t n);
void memory_user_logout(void);
