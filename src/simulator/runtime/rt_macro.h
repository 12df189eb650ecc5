// Macro variable binding and the macro task: a macro's variables are read (internal memory
// at once, PLC addresses through a read queue per port), handed to the macro's value slots
// and written back. The runtime holds no macro code; in the simulator the macro blocks read
// as zeros, so no macro is configured and the task ends itself.
#pragma once
#include <stdint.h>

enum {
  MACRO_HEADER_SIZE = 302,
  MACRO_CAPACITY = 100,
  MACRO_ENTRY_SIZE = 904,
  MACRO_VARS = 25,
  MACRO_QUEUE_MAX = 1000,
  MACRO_NONE = 888
};

enum { MACRO_IDLE = 0, MACRO_STARTED = 1, MACRO_STARTED_BY_INPUT = 2, MACRO_READING = 3, MACRO_READY = 4, MACRO_RUN = 5 };

struct macro_read {
  uint8_t done;
  uint8_t device;
  uint8_t station;
  uint8_t macro;
  uint8_t variable;
  int16_t words;
  int32_t address;
};

struct macro_state {
  uint8_t header[MACRO_HEADER_SIZE];  // count, next start, the state of each macro
  uint8_t marker[3];                  // 1, 2, 3 enable macros; nothing in the runtime sets them
  uint8_t enabled;
  uint8_t entries[MACRO_CAPACITY][MACRO_ENTRY_SIZE];
  uint8_t value_slots[MACRO_VARS][4];
  double loaded[MACRO_VARS];
  uint8_t work[MACRO_CAPACITY][1024];
  macro_read queue[2][MACRO_QUEUE_MAX];
  uint16_t queue_count[2];
  uint8_t init_done;
  uint8_t restart;
  uint16_t station_mask;
  uint32_t rounds;
  uint8_t reading[2];         // a macro read was sent and no reply has filled it yet
  uint32_t read_request[2];   // the port's request counter at that macro read
};

int macro_count(void);
void macro_load_config(void);
void macro_task(void *);
// One round of the macro task's steps (the task sleeps 192 ms between them).
void macro_round(void);
// Queues a PLC read of a macro variable; false when the queue is full or holds it already.
bool macro_queue_read(int port, int macro, int variable);
// The port engines' side: the first queued read of a port (0 COM1, 1 COM2) with the station
// it is asked at, false when none is queued; after the engine set it up as the port's
// request, macro_read_sent marks it so that its reply comes back here.
bool macro_read_next(int port, macro_read *out);
void macro_read_sent(int port);
// The reply to a port's macro read fills every queued variable that lies in the block; false
// when the port's request in progress is not a macro read.
bool macro_reply(int port);

// The macro variables read from internal memory.
void macro_vars_from_internal(void);
