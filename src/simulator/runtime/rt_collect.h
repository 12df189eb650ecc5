// Data collection: one group of words sampled with a date and time stamp into the history
// buffer the history data displays and history trends show, staged in pages of 50 samples.
#pragma once
#include <stdint.h>

enum {
  // Samples stop (or wrap) once they would pass this many bytes; the capacity is taken from
  // the same figure, so a full buffer, stop-when-full and the fill notice agree.
  COLLECT_BYTE_LIMIT = 511900,
  COLLECT_PAGE = 50,
  COLLECT_IMAGE_HEADER = 100
};

struct collect_state {
  uint32_t wraps;        // samples dropped since the last whole-buffer staging
  uint8_t wrapped;
  uint8_t clock_latch;   // the clock trigger acted in this second 0
  int32_t clock_minutes; // minutes counted by the clock trigger
  int32_t hour_minutes;  // minutes counted towards the hourly request
  int32_t last_minute;
  uint32_t stagings;     // whole-buffer images staged
  uint32_t pages;        // last pages staged
};

void collect_history_restore(void);
void collect_trigger_check(void);
void collect_sample_internal(void);
void collect_history_to_buffer(void);
void collect_stage_all(void);
// Samples the buffer holds at most.
uint32_t collect_capacity(void);

// The trigger read from internal memory, and the port engines' requests and replies.
void collect_trigger_from_internal(void);
void collect_port_request(int port);
void collect_sample_reply(int port);
