// The two port engines: each cycle a port sets up one request (a queued write, a poll of
// the screen's list or a special request). Frames would be built by a protocol driver and
// carried by a serial transport; the simulator has neither, so a prepared request has no
// frames, nothing awaits a reply and a queued write is taken out and dropped.
#include <string.h>

#include "format/datagrouppara.h"
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

comm_state &M() { return rt.comm; }
com_port_state &P(int port) { return rt.comm.port[port]; }
const uint8_t *CFG(int port) { return rt.sys.com_config[port]; }
int protocol(int port) { return CFG(port)[COM_PROTOCOL]; }
int sub_type(int port) { return CFG(port)[COM_SUB_TYPE]; }

// A new request: the fields of the last one go, the engine's and transport's flags stay.
void begin_request(int port, uint8_t device, uint8_t station, int32_t address, int16_t words, uint8_t kind) {
  com_port_state &p = P(port);
  p.device = device;
  p.station = station;
  p.address = address;
  p.words = words;
  p.kind = kind;
  p.frames_sent = 0;
  p.blocked = 0;
  // No protocol driver: the request has no frames to send.
  p.frame_count = 0;
  p.frame_length = 0;
  // A zero length marks the end of a request in com_transmit_start, so lengths left from the last
  // request must not survive here.
  memset(p.frame_lengths, 0, sizeof p.frame_lengths);
  ++p.requests;
}

// With a single device on the port the configured station replaces whatever the request names.
// With several, COM1's stations pass through com_map_station and COM2's go out as given.
int request_station(int port, int station) {
  if (CFG(port)[COM_MULTI_DEVICE] == 0) return CFG(port)[COM_STATION];
  return port == 0 ? com_map_station(port, station) : station;
}

void after_setup(int port) {
  if (port == 0) com_station_disable_check(port);
}

uint16_t LW(int n) { return rt.memory.internal_words_w[n]; }

const uint8_t *station_table(int port) { return rt.sys.station_table[port]; }
// The byte after the table's 16-bit entries holds their count; it is capped so that a loop up to
// it stays inside the table.
int station_count(int port) {
  int n = station_table(port)[2 * SYSPARA_STATION_CAPACITY];
  return n < SYSPARA_STATION_CAPACITY ? n : SYSPARA_STATION_CAPACITY;
}
// Callers compare an entry with 256 + station, that is a high byte of 1 and the station in the low
// byte: station 5 is found as 261.
int station_entry(int port, int i) { return le16(station_table(port) + 2 * i); }

void mark_port_status(int port) {
  rt.services.port[port].failed = P(port).failed;
  rt.services.port[port].awaiting_reply = P(port).awaiting_reply || P(port).awaiting_forward;
}

// The special requests of other services, in the order of the port.
bool special_requests(int port) {
  com_port_state &p = P(port);
  (void)p;
  bool can = com_can_send(port) != 0;
  if (!can) return false;
  int me = port + 1;
  auto data_group = [&]() {
    if (M().group_reading && !M().group_await_length && M().group_request_count[port] > 0) {
      com_send_data_group(port);
      return true;
    }
    return false;
  };
  auto data_trans = [&]() {
    if (rt.datatrans.read_count[port] > 0) {
      datatrans_send_read(port);
      return true;
    }
    return false;
  };
  auto clock_to = [&]() {
    if (rt.services.clock_write_pending && rt.services.clock_write.connection == me) {
      com_send_clock_to_plc(port);
      return true;
    }
    return false;
  };
  auto clock_from = [&]() {
    if (rt.services.clock_read_pending && rt.services.clock_read.connection == me) {
      com_read_plc_clock(port);
      return true;
    }
    return false;
  };
  auto recipe = [&]() {
    if (M().recipe_pending == me) {
      recipe_port_request(port);
      return true;
    }
    return false;
  };
  auto collect = [&]() {
    if (M().collect_read_pending == me) {
      collect_port_request(port);
      return true;
    }
    return false;
  };
  // The || chain stops at the first source that acts, so one cycle starts at most one special
  // request. COM1 puts the data group first, COM2 after the data transfers and both clock
  // requests.
  if (port == 0) return data_group() || data_trans() || clock_to() || clock_from() || recipe() || collect();
  return data_trans() || clock_to() || clock_from() || data_group() || recipe() || collect();
}

void com_task_body(int port) {
  os_time_dly(OS_MS(2000));
  if (protocol(port) == 0 && sub_type(port) == 0) os_task_del(OS_PRIO_SELF);
  for (;;) {
    int cycle = CFG(port)[COM_CYCLE];
    if (cycle < 1) cycle = 1;
    if (P(port).slave_mode) {
      // No delay follows here: com_slave_cycle sleeps by itself when no master frame is in.
      com_slave_cycle(port);
      continue;
    }
    if (P(port).passthrough_mode) {
      // F1 = 5 waits for COM2 to forward COM1's frame, F2 = 5 for COM1 to forward COM2's.
      uint8_t &f = M().forward[1 - port];
      if (f == 5) {
        // The 6 has to be set before com_transmit_start(1), whose branch for it takes F1 back to 0
        // and clears COM1's waiting state.
        f = 6;
        if (port == 1) {
          com_port_state &from = P(0), &to = P(1);
          uint16_t n = from.received < COM_FRAME_MAX ? from.received : (uint16_t)COM_FRAME_MAX;
          memcpy(to.tx, from.rx, n);
          to.transmit_length = n;
          to.passthrough_busy = 1;
          com_transmit_start(1);
        }
      }
      os_time_dly((uint32_t)cycle);
      continue;
    }
    com_cycle(port);
    os_time_dly((uint32_t)cycle);
  }
}

}  // namespace

void com_reset_ports(void) {
  // Counters kept outside rt.comm are cleared one by one. The modes are derived after the memset,
  // which would wipe them, and the published status is then copied from the cleared ports.
  memset(&rt.comm, 0, sizeof rt.comm);
  memset(&rt.datatrans, 0, sizeof rt.datatrans);
  rt.memory.com_queue_count[0] = rt.memory.com_queue_count[1] = 0;
  rt.memory.momentary_count = 0;
  rt.memory.momentary_pending = 0;
  for (int p = 0; p < 2; ++p) {
    int id = protocol(p), sub = sub_type(p);
    P(p).slave_mode = id == 1 && (sub == 1 || sub == 3);
    P(p).passthrough_mode = id == 0 && sub == 1;
    rt.services.port[p].answering_mode = P(p).slave_mode;
    mark_port_status(p);
  }
  for (int i = 0; i < POLL_SCREEN_ROWS; ++i) M().polling_list[i].connection = POLL_UNUSED;
}

void com_port1_task(void *) { com_task_body(0); }
void com_port2_task(void *) { com_task_body(1); }

int com_can_send(int port) {
  const com_port_state &p = P(port);
  return !p.awaiting_reply && !p.awaiting_forward && p.passthrough_busy == 0;
}
int com_port1_can_send(void) { return com_can_send(0); }
int com_port2_can_send(void) { return com_can_send(1); }

// One cycle takes at most one branch of the else-if chain, in this order: a complete reply, the
// next frame, a forwarded frame, a station probe, queued writes, special requests, then a poll. So
// a poll needs an empty write queue, apart from the forced one on COM1.
void com_cycle(int port) {
  com_port_state &p = P(port);
  int cycle = CFG(port)[COM_CYCLE];
  M().forwarded_this_cycle = 0;
  if (p.failed) {
    com_failed_tick(port);
    mark_port_status(port);
    return;
  }
  if (p.awaiting_reply || p.awaiting_forward) {
    p.elapsed = (uint16_t)(p.elapsed + cycle);
    if (p.elapsed > (uint32_t)le32s(CFG(port) + COM_TIMEOUT)) {
      com_reply_timeout(port);
      mark_port_status(port);
      return;
    }
  }
  if (p.reply_complete) {
    reply_done(port);
  } else if (p.frames_sent < p.frame_count && com_can_send(port)) {
    if (!(p.kind == 2 || p.kind == 8 || p.kind == 9 || p.kind > 13)) p.received = 0;
    com_transmit_start(port);
  } else if (M().forward[port] == 1 && com_can_send(port) && !M().forwarded_this_cycle) {
    // 1 becomes 2 before com_forward, because com_transmit_start takes its forwarding branch only
    // on 2 and then moves on to 3.
    M().forward[port] = 2;
    M().forwarded_this_cycle = 1;
    com_forward(port);
  } else if (p.probe_station && com_can_send(port)) {
    com_station_probe(port);
  } else if (rt.memory.com_queue_count[port] > 0 && com_can_send(port)) {
    // Counts 0 to 4 send a write, 5 gives the turn to a poll and starts over, so a full COM1 queue
    // cannot starve polling: five writes, one poll, five writes. COM2 has no such limit.
    if (port == 0 && p.writes_in_row >= COM1_WRITES_IN_A_ROW) {
      p.writes_in_row = 0;
      if (!(protocol(0) == 1 && sub_type(0) == 3)) com_poll_next(0);
    } else {
      ++p.writes_in_row;
      com_send_write(port);
    }
  } else if (special_requests(port)) {
    p.writes_in_row = 0;
  } else if (rt.memory.com_queue_count[port] == 0 && com_can_send(port)) {
    p.writes_in_row = 0;
    if (!(port == 0 && protocol(0) == 1 && sub_type(0) == 3)) com_poll_next(port);
  }
  mark_port_status(port);
}

void com_poll_next(int port) {
  com_port_state &p = P(port);
  // Queued macro reads take every second turn. The engine reaches a poll only once the
  // request before has ended, so a macro read that went unanswered holds nothing up.
  if (rt.macro.queue_count[port] > 0 && (M().macro_turn[port] ^= 1) != 0) {
    macro_read r;
    if (macro_read_next(port, &r)) {
      begin_request(port, r.device, r.station, r.address, r.words, REQ_COLLECT);
      macro_read_sent(port);
      p.sub_request = 0;
      after_setup(port);
      return;
    }
  }
  int count = M().polling_count < POLL_ROWS ? M().polling_count : (int)POLL_ROWS;
  if (count == 0) {
    p.failed = 0;
    return;
  }
  int found = -1;
  if (port == 0 && p.sequential) {
    // The sequential pass takes rows in list order without looking at their connection. Past the
    // last row it ends, marks the first pass done and calls the momentary release; no request is
    // set up in that turn.
    if (p.next_poll >= count) {
      p.sequential = 0;
      p.first_pass_done = 1;
      switch_momentary_release();
      return;
    }
    found = p.next_poll;
  } else {
    int from = p.next_poll;
    if (from >= count) {
      from = 0;
      p.first_pass_done = 1;
    }
    // The search starts at the remembered row and wraps once round: with count 5 and from 3 it
    // tries 3, 4, 0, 1, 2. A port with no row of its own leaves without a request.
    for (int k = 0; k < count && found < 0; ++k) {
      int i = (from + k) % count;
      if (M().polling_list[i].connection == port + 1) found = i;
    }
    if (found < 0) return;
  }
  addr_entry &row = M().polling_list[found];
  int station = request_station(port, row.station);
  // Until COM1's first pass is done, the station found is written back into the row, so later
  // polls start from the mapped number.
  if (port == 0 && !p.first_pass_done && CFG(port)[COM_MULTI_DEVICE] != 0) row.station = (uint8_t)station;
  begin_request(port, row.device, (uint8_t)station, row.address, row.words, row.kind);
  p.next_poll = (uint16_t)(found + 1);
  p.sub_request = 0;
  after_setup(port);
}

void com_send_write(int port) {
  com_port_state &p = P(port);
  // Taking the head, moving the rest down and lowering the count must not be interrupted by
  // another task using the queue. The request is then built from the local copy, outside the
  // critical section.
  os_enter_critical();
  uint32_t &count = rt.memory.com_queue_count[port];
  if (count == 0) {
    os_exit_critical();
    return;
  }
  if (count > COM_QUEUE_MAX) count = COM_QUEUE_MAX;
  com_write_entry e = rt.memory.com_queue[port][0];
  memmove(&rt.memory.com_queue[port][0], &rt.memory.com_queue[port][1], sizeof(com_write_entry) * (count - 1));
  --count;
  os_exit_critical();
  begin_request(port, e.device, (uint8_t)request_station(port, e.station), e.address, e.words, REQ_WRITE);
  p.write_aux = e.aux;
  memcpy(p.write_data, e.data, sizeof p.write_data);
  // Nothing carries the write to a PLC.
  ++p.writes_dropped;
  after_setup(port);
}

void com_send_data_group(int port) {
  if (M().group_next >= M().group_request_count[port]) {
    M().group_reading = 0;
    return;
  }
  int slot = painter_find_datagroup_control();
  if (slot >= 0 && slot < CONTROL_SLOTS) {
    const uint8_t *a = rt.screens.control[slot].rec + CTL_GROUP_ADDR;
    const data_group_request &r = M().group_requests[port][M().group_next];
    begin_request(port, a[CADDR_DEVICE], (uint8_t)request_station(port, a[CADDR_STATION]), r.address,
                  (int16_t)r.words, REQ_COLLECT);
    after_setup(port);
  }
  // Advanced whether or not a data group control was found, so a missing control cannot hold the
  // read up for ever; its requests are passed over without being set up.
  ++M().group_next;
}

void com_send_clock_to_plc(int port) {
  clock_request &r = rt.services.clock_write;
  begin_request(port, r.device, (uint8_t)request_station(port, r.station), (int32_t)r.address, 7, REQ_CLOCK_TO_PLC);
  memset(P(port).write_data, 0, sizeof P(port).write_data);
  memcpy(P(port).write_data, r.data, sizeof r.data);
  rt.services.clock_write_pending = 0;
  rt.sys.clock_sync[CLOCK_WRITE_HOLD] = 0;
  after_setup(port);
}

void com_read_plc_clock(int port) {
  clock_request &r = rt.services.clock_read;
  begin_request(port, r.device, (uint8_t)request_station(port, r.station), (int32_t)r.address, r.words,
                REQ_CLOCK_FROM_PLC);
  rt.services.clock_read_pending = 0;
  rt.sys.clock_sync[CLOCK_READ_HOLD] = 0;
  after_setup(port);
}

// Asks again for the device, address and words of the last request, but at the configured station,
// and only for the protocols listed. The mark is cleared in either case, so a time-out leads to
// one probe at most.
void com_station_probe(int port) {
  int id = protocol(port), sub = sub_type(port);
  bool probes = (id == 2 && sub == 1) || id == 13 || id == 8 || (id == 4 && sub == 4);
  if (probes && P(port).passthrough_busy == 0) {
    begin_request(port, P(port).device, CFG(port)[COM_STATION], P(port).address, P(port).words, REQ_PROBE);
    after_setup(port);
  }
  P(port).probe_station = 0;
}

int com_map_station(int port, int station) {
  if (CFG(port)[COM_MULTI_DEVICE] == 0) return CFG(port)[COM_STATION];
  // LW3800 = 111 turns the replacement on, given more than one table entry. With station 5 in
  // entry 2 (value 261), the low byte of LW3803 is used instead of 5.
  if (LW(3800) == 111 && station_count(port) > 1) {
    for (int i = 0; i < station_count(port); ++i)
      if (station_entry(port, i) == 256 + station) {
        // the replacement words stay inside the internal words
        if (3801 + i < INTERNAL_SIZE) return LW(3801 + i) & 0xFF;
      }
  }
  return station;
}

// Must run after the request's station is stored. Bit i of LW4004 stands for table entry i: with
// the word at 4 and 261 in entry 2, requests to station 5 lose their frames and are marked
// blocked.
void com_station_disable_check(int port) {
  com_port_state &p = P(port);
  uint16_t mask = LW(4004);
  for (int i = 0; i < 16; ++i)
    if ((mask >> i) & 1 && station_entry(port, i) == 256 + p.station) {
      p.frame_count = 0;
      p.blocked = 1;
    }
}

void com_failed_tick(int port) {
  com_port_state &p = P(port);
  p.elapsed = (uint16_t)(p.elapsed + CFG(port)[COM_CYCLE]);
  // With a cycle of 10 ticks, the 120th call reaches 1200 and still waits; the 121st brings the
  // port back with its state cleared.
  if (p.elapsed <= FAILED_HOLD_TICKS) return;
  p.failed = 0;
  p.elapsed = 0;
  p.retries = 0;
  p.awaiting_reply = p.awaiting_forward = 0;
  p.frame_count = 0;
  p.received = 0;
  p.reply_complete = 0;
  p.probe_station = 0;
  p.passthrough_busy = 0;
  rt.datatrans.read_count[port] = 0;
  if (M().collect_read_pending == port + 1) M().collect_read_pending = 0;
  if (port == 1) rt.memory.com_queue_count[1] = 0;
}

void com_reply_timeout(int port) {
  com_port_state &p = P(port);
  ++p.retries;
  p.elapsed = 0;
  // Unless frame_count is cleared below, com_cycle sends the same request again from its first
  // frame.
  p.frames_sent = 0;
  p.reply_complete = 0;
  p.awaiting_reply = p.awaiting_forward = 0;
  p.sending = 0;
  p.passthrough_busy = 0;
  p.probe_station = 1;
  int id = protocol(port), sub = sub_type(port);
  // For these protocols the request is not repeated: without frames, com_cycle gets past the
  // resend and can reach the station probe.
  if ((id == 2 && sub == 1) || (id == 4 && sub == 4)) p.frame_count = 0;
  if (port == 1 && M().collect_read_pending == 2) M().collect_read_pending = 0;
  if (port == 1 && p.timeouts_since_failed < 255) ++p.timeouts_since_failed;
  // With COM_RETRY at 3, COM1 fails on its third time-out. COM2 also needs four counted since its
  // last failure, so it fails on the fourth.
  if (p.retries < CFG(port)[COM_RETRY]) return;
  if (port == 1 && p.timeouts_since_failed < 4) return;
  p.failed = 1;
  p.timeouts_since_failed = 0;
  mark_port_status(port);
  if (rt.sys.system_parameter[SP_WINDOW_REQUEST_CODE] == 0 && !rt.screens.window_request[WR_COMM_ERROR])
    rt.screens.window_request[WR_COMM_ERROR] = 1;
}

// ---- the transport's meeting point ----

void com_transmit_start(int port) {
  com_port_state &p = P(port), &o = P(1 - port);
  uint8_t &own = M().forward[port], &other = M().forward[1 - port];
  ++p.transmits;
  if (own == 2) {
    p.elapsed = 0;
    p.received = 0;
    p.awaiting_reply = 1;
    p.reply_complete = 0;
    own = 3;
    p.transmit_request = 1;
    return;
  }
  if (other == 6) {
    p.received = o.received = 0;
    other = 0;
    o.passthrough_busy = 0;
    o.elapsed = 0;
    o.sending = 0;
    o.frames_sent = 0;
    o.frame_count = 0;
    o.retries = 0;
    o.awaiting_reply = o.awaiting_forward = 0;
    o.reply_complete = 0;
    p.transmit_request = 1;
    return;
  }
  // A frame of the request in progress; a request whose next frame is empty has ended.
  bool last = p.frames_sent >= COM_FRAMES_MAX || p.frame_lengths[p.frames_sent] == 0;
  ++p.frames_sent;
  p.received = 0;
  p.reply_complete = 0;
  p.sending = 1;
  p.elapsed = 0;
  if (p.passthrough_busy == 1)
    p.awaiting_forward = 1;
  else
    p.awaiting_reply = 1;
  // The waiting flags just set are taken back when no frame was left, or com_cycle would run into
  // a time-out for a request that has ended. Straight after begin_request the length at index 0 is
  // 0, so such a request ends at once.
  if (last) {
    p.sending = 0;
    p.elapsed = 0;
    p.received = 0;
    p.passthrough_busy = 0;
    p.retries = 0;
    p.awaiting_reply = p.awaiting_forward = 0;
    p.reply_complete = 0;
  }
  p.transmit_request = 1;
}

void com_slave_answer(int port, const uint8_t *answer, int len) {
  com_port_state &p = P(port);
  if (len < 0) len = 0;
  if (len > COM_FRAME_MAX) len = COM_FRAME_MAX;
  // com_slave_cycle passes p.tx itself, so that copy is skipped; memmove covers an answer that
  // overlaps tx in part. A null answer leaves tx as it stands.
  if (answer && answer != p.tx) memmove(p.tx, answer, (size_t)len);
  p.transmit_length = (uint16_t)len;
  p.frame_lengths[0] = (uint16_t)len;
  p.passthrough_busy = 2;
  com_transmit_start(port);
}

void com_forward(int to_port) {
  com_port_state &from = P(1 - to_port), &to = P(to_port);
  uint16_t n = from.received < COM_FRAME_MAX ? from.received : (uint16_t)COM_FRAME_MAX;
  memcpy(to.tx, from.rx, n);
  to.transmit_length = n;
  to.passthrough_busy = 1;
  com_transmit_start(to_port);
}

void com_slave_cycle(int port) {
  com_port_state &p = P(port);
  if (!p.master_frame_in) {
    os_time_dly(OS_MS(40));
    return;
  }
  // The port's own configured station is put up for the disable check, so a disabled station
  // leaves the master's frame unanswered.
  p.station = CFG(port)[COM_STATION];
  if (port == 0) com_station_disable_check(port);
  if (p.answer_ready && !p.blocked) {
    com_slave_answer(port, p.tx, p.transmit_length);
    p.answer_ready = 0;
  }
  p.received = 0;
  p.master_frame_in = 0;
  p.blocked = 0;
}
