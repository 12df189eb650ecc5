// Data transmission: blocks of bits or words copied from one address to another on a timer
// or on the rising edge of an internal trigger bit, inside internal memory, from internal
// memory to a PLC (queued writes) or from a PLC (reads the port engines send).
#pragma once
#include <stdint.h>

#include "format/curve.h"

enum { DATA_TRANS_READS = 44 };

// One read of a transmission's PLC source block that a port engine sends.
struct data_trans_read {
  uint8_t device;
  uint8_t station;
  int32_t address;
  int16_t words;
  uint8_t index;    // the transmission
  uint16_t offset;  // elements of the block before this chunk
};

struct datatrans_state {
  data_trans_read reads[2][DATA_TRANS_READS];
  uint8_t read_count[2];
  uint8_t awaiting[2];  // a read's reply is awaited on the port
  data_trans_read awaited[2];
  uint8_t read_done[CURVE_DATA_TRANS_CAPACITY];
  uint32_t passes[CURVE_DATA_TRANS_CAPACITY];  // the pass counter, whatever the threshold
  uint32_t copies;
};

void datatrans_run(void);
void datatrans_copy_bits(int index);
void datatrans_copy_words(int index);
void datatrans_copy_dwords(int index);
// The oldest pending read of the port set up as its request (kind 0).
void datatrans_send_read(int port);
// The awaited read's reply (port rx) stored into the transmission's destination.
void datatrans_store_reply(int port);
// A PLC trigger bit of a transmission read by a screen poll of the port.
void datatrans_trigger_reply(int port);
