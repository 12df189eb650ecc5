// The two PLC port engines: the screen's polling list, the request each port has in
// progress, the cycle of writes, polls and special requests, the meeting point with a
// serial transport (transmit start, slave answers, pass-through) and the decoding of a
// complete reply. The simulator has no protocol driver and no transport: a prepared request
// has no frames, so nothing is sent, no reply and no time-out occur, and queued PLC writes
// are taken out and dropped.
#pragma once
#include <stdint.h>

enum {
  POLL_ROWS = 200,
  POLL_SCREEN_ROWS = 100,
  POLL_UNUSED = 100,        // connection of an unused row
  COM_FRAME_MAX = 1000,
  COM_FRAMES_MAX = 8,
  COM_RX_SIZE = 2048,
  DATA_GROUP_REQUESTS = 100,
  FAILED_HOLD_TICKS = 1200,
  COM1_WRITES_IN_A_ROW = 5
};

// Request kinds.
enum {
  REQ_COLLECT = 0,
  REQ_WRITE = 1,
  REQ_CLOCK_TO_PLC = 3,
  REQ_CLOCK_FROM_PLC = 4,
  REQ_RECIPE_UPLOAD = 6,
  REQ_PROBE = 7,
  REQ_BIT_ALARM = 10,
  REQ_CURVE = 11,
  REQ_WORD_ALARM = 12,
  REQ_PLC_CONTROL = 13
};

// One polling row, the 12-byte row of AddrPara.dat unpacked.
struct addr_entry {
  uint8_t device;
  uint8_t connection;  // 1 COM1, 2 COM2, POLL_UNUSED
  uint8_t kind;
  uint8_t station;
  int16_t words;
  int32_t address;
};

// The request a port has in progress and the engine's and transport's flags.
struct com_port_state {
  uint8_t device;
  uint8_t station;
  int32_t address;
  int16_t words;
  uint8_t awaiting_reply;
  uint8_t awaiting_forward;
  uint8_t kind;
  uint16_t frame_length;
  uint16_t frame_count;
  uint16_t frame_lengths[COM_FRAMES_MAX];
  uint8_t failed;
  uint16_t next_poll;
  uint8_t sub_request;
  uint16_t received;
  uint8_t sending;
  uint8_t frames_sent;
  uint8_t reply_complete;
  uint8_t answer_ready;
  uint16_t elapsed;
  uint8_t retries;
  double write_aux;
  uint8_t write_data[64];
  uint8_t probe_station;
  uint8_t blocked;                // the station-disable mask held the request back
  // engine
  uint8_t slave_mode;
  uint8_t passthrough_mode;
  uint8_t writes_in_row;
  uint8_t timeouts_since_failed;  // COM2 goes failed only from the 4th
  uint8_t first_pass_done;
  uint8_t sequential;             // COM1: the delayed momentary release polls row by row
  uint8_t poll_decoded;           // the poll among writes was decoded once
  uint32_t requests;              // requests set up (a statistic for tests and LW words)
  uint32_t writes_dropped;        // PLC writes taken out with nothing to carry them
  // transport
  uint8_t passthrough_busy;       // 0 idle, 1 forwarding, 2 slave answer
  uint8_t transmit_request;
  uint16_t transmit_length;
  uint32_t transmits;
  uint8_t tx[COM_FRAME_MAX];
  uint8_t rx[COM_RX_SIZE];
  uint8_t master_frame_in;        // slave mode: a master's request is in
};

struct data_group_request {
  int32_t address;
  uint16_t words;
};

struct comm_state {
  com_port_state port[2];
  addr_entry polling_list[POLL_ROWS];
  uint16_t polling_count;
  data_group_request group_requests[2][DATA_GROUP_REQUESTS];
  uint16_t group_request_count[2];
  uint16_t group_next;        // shared by both ports
  uint16_t group_reply_pos;
  uint8_t group_reading;      // a data group read is under way
  uint8_t group_await_length;
  int16_t group_last_length;
  uint8_t group_clear;
  uint8_t forward[2];         // F1 (frames for COM1), F2 (frames for COM2)
  uint8_t forwarded_this_cycle;
  // special requests other services raise for a port (1 COM1, 2 COM2, 0 none)
  uint8_t recipe_pending;
  uint8_t collect_read_pending;
  uint8_t collect_awaiting;
  uint8_t macro_turn[2];      // queued macro reads take every second turn of the polls
};

// Engines.
void com_port1_task(void *arg);
void com_port2_task(void *arg);
void com_cycle(int port);  // one cycle of a port (0 COM1, 1 COM2)
int com_can_send(int port);
int com_port1_can_send(void);
int com_port2_can_send(void);
void com_poll_next(int port);
void com_send_write(int port);
void com_send_data_group(int port);
void com_send_clock_to_plc(int port);
void com_read_plc_clock(int port);
void com_station_probe(int port);
int com_map_station(int port, int station);
void com_station_disable_check(int port);
void com_failed_tick(int port);
void com_reply_timeout(int port);
void com_reset_ports(void);  // project load: both engines idle, queues empty

// Transport meeting point.
void com_transmit_start(int port);
void com_slave_answer(int port, const uint8_t *answer, int len);
void com_forward(int to_port);
void com_slave_cycle(int port);
