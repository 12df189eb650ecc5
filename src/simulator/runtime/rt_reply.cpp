// A complete reply of a port: the request ends, and the received bytes go to the decoder
// its kind and the pending special requests select. Every decoder reads only the bytes
// that arrived: a reply shorter than its request updates what it holds and no more.
#include <string.h>

#include "format/curve.h"
#include "format/datadisplay.h"
#include "format/datagrouppara.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

comm_state &M() { return rt.comm; }
com_port_state &P(int port) { return rt.comm.port[port]; }
int protocol(int port) { return rt.sys.com_config[port][COM_PROTOCOL]; }
int sub_type(int port) { return rt.sys.com_config[port][COM_SUB_TYPE]; }
// Caps the count at the buffer size, so a decoder that stays below this value also stays inside
// rx.
int received(int port) { return P(port).received < COM_RX_SIZE ? P(port).received : (int)COM_RX_SIZE; }

// strchr also matches the terminating zero of its string, so a device of 0 would pass as a bit
// device without the second test.
bool bit_device(int d) { return strchr("CEHJKLMSTUVWXY", d) != nullptr && d != 0; }
bool word_device(int d) {
  return d && (strchr("ADGNOPQRtvxy", d) != nullptr || (d >= 'a' && d <= 'n'));
}

// The bit unit of a port follows the device of the reply (protocol 1 and protocol 4/2).
void update_bit_unit(int port) {
  // A reference into the port's state: under protocol 1 a device in neither list below leaves the
  // unit of an earlier reply in place.
  uint8_t &unit = rt.services.port[port].bit_group;
  int d = P(port).device, id = protocol(port);
  if (id == 1) {
    if (strchr("DHKRct", d) && d) unit = 16;
    else if (d == 'M' || d == 'X') unit = 8;
  } else if (id == 4 && sub_type(port) == 2) {
    unit = d == 'L' ? 16 : 8;
  } else {
    unit = 8;
  }
  // decode_bit_slot divides by this unit, so a stored value that is neither 8 nor 16, such as an
  // initial 0, must become 8 here.
  if (unit != 8 && unit != 16) unit = 8;
}

// Codec type of a number display's data type.
int number_codec_type(int type) {
  // Types not listed are read as one unsigned word, codec type 0. Unsigned, octal and hexadecimal
  // 32-bit displays share type 1 because they hold the same raw number.
  switch (type) {
    case DD_TYPE_S16: return 2;
    case DD_TYPE_BCD16: return 4;
    case DD_TYPE_S32: return 3;
    case DD_TYPE_U32: case DD_TYPE_OCT32: case DD_TYPE_HEX32: return 1;
    case DD_TYPE_BCD32: return 5;
    case DD_TYPE_FLOAT: return 6;
    default: return 0;
  }
}

// Byte position of a word slot in the reply, -1 when it has none.
int word_position(int port, int device, int32_t offset) {
  // On this protocol the device decides what an offset counts. For most devices it is already a
  // byte position, so offset 4 is byte 4, while for 'c' and 't' each element takes two bytes and
  // offset 4 is byte 8.
  if (port == 0 && protocol(0) == 2) {
    if (strchr("ANQRlmvxy", device) && device) return (int)offset;
    if (device == 'D') return (int)offset;
    if (device == 'c' || device == 't') return (int)(2 * offset);
    return -1;
  }
  return (int)(2 * offset);
}

void set_value(uint8_t *addr, double v) { put_le_double(addr + CADDR_VALUE, v); }

void decode_bit_slot(int port, uint8_t *a) {
  com_port_state &p = P(port);
  int unit = rt.services.port[port].bit_group;
  // Rounds the requested address down to the start of its group, where the first received bit
  // belongs. With unit 8, address 19 gives base 16, and bit number 21 is then bit 5 of rx[0].
  int32_t base = p.address / unit * unit;
  // These devices start on an even group instead: with unit 8, address 27 is in group 3, which
  // rounds to group 2 and gives base 16.
  if (port == 0 && protocol(0) == 4 && sub_type(0) == 2 && (p.device == 'M' || p.device == 'X'))
    base = (p.address / 8) / 2 * 2 * unit;
  int32_t n = le32s(a + CADDR_NUMBER);
  // Here the slot's number is one above its place in the reply, so number 17 with base 16 is the
  // first bit.
  if (protocol(port) == 1 && sub_type(port) == 4) n -= 1;
  int64_t bit = (int64_t)n - base;
  int64_t bits = (int64_t)p.words * unit;
  // A bit outside the requested groups, or in a byte that did not arrive, leaves the control's
  // last value as it was.
  if (bit < 0 || bit >= bits || bit / 8 >= received(port)) return;
  set_value(a, (p.rx[bit / 8] >> (bit % 8)) & 1);
}

// Decodes one word slot of a control. The slot must start inside the requested words, and its
// whole value must have arrived; text is the exception and is taken as far as it came.
void decode_word_slot(int port, runtime_control &c, int at) {
  com_port_state &p = P(port);
  uint8_t *a = c.rec + at;
  int32_t offset = le32s(a + CADDR_NUMBER) - p.address;
  if (offset < 0 || offset >= p.words) return;
  int pos = word_position(port, p.device, offset);
  if (pos < 0) {
    set_value(a, 0);
    return;
  }
  int order = codec_byte_order(port);
  int n = received(port);
  // Text goes into the control's text buffer and not into the address value, so this branch asks
  // for the redraw itself.
  if (c.kind == KIND_ASCII) {
    int chars = ctl_u16(c, CTL_ASCII_CHARS);
    if (chars > TEXT_BUFFER_SIZE) chars = TEXT_BUFFER_SIZE;
    for (int i = 0; i < chars; ++i) {
      int word = i / 2;
      // Both bytes of the word must have arrived. Characters after the break keep what the buffer
      // held before.
      if (offset + word >= p.words || pos + 2 * word + 1 >= n) break;
      const uint8_t *w = p.rx + pos + 2 * word;
      uint16_t v = codec_word(order, w);
      // The low byte of a word is the earlier character: 0x4241 gives 'A' and then 'B'.
      c.text[0][i] = (uint8_t)(i % 2 ? v >> 8 : v);
    }
    c.redraw = 1;
    return;
  }
  // Elements of this device are single bytes, so the value is taken without byte order or data
  // type.
  if (port == 0 && protocol(0) == 2 && p.device == 'D') {
    if (pos < n) set_value(a, p.rx[pos]);
    return;
  }
  int type = screen_slot_value_type(c, at);
  // The slot that holds the displayed number follows the display's own data type; the control's
  // other slots keep the type found above.
  if (screen_number_slot(c, at)) type = number_codec_type(ctl_u16(c, CTL_NUM_DATA_TYPE));
  int need = codec_type_bytes(type);
  // A 32-bit value at byte 6 needs ten received bytes; with fewer, the old value stays.
  if (pos + need > n) return;
  double v = codec_value(order, type, p.rx + pos);
  if (c.kind == KIND_SWITCH && ctl_u16(c, CTL_SWITCH_FUNCTION) == CTL_SWITCH_FN_LAMP && at == CTL_SWITCH_MONITOR_ADDR &&
      ctl_i32(c, CTL_SWITCH_MONITOR_MODE) == 1) {
    int bit = ctl_i32(c, CTL_SWITCH_MONITOR_BIT);
    // The lamp watches one bit of the word: 0x0012 with bit 4 gives 1. A bit number outside 0 to
    // 15 gives 0.
    v = bit >= 0 && bit < 16 ? (((uint32_t)v >> bit) & 1) : 0;
  }
  set_value(a, v);
}

// Limits word replies only: reply_decode_screen_poll offers bit replies to controls of every kind.
bool decoded_kind(int kind) {
  switch (kind) {
    case KIND_SWITCH: case KIND_NUMBER: case KIND_ASCII: case KIND_CHART: case KIND_PICTURE: case KIND_MESSAGE:
    case KIND_DROPDOWN: case KIND_TREND: case KIND_DATA_GROUP: return true;
    default: return false;
  }
}

}  // namespace

// Ends the request of a port. The special answers are sorted out first, then the bytes are
// dispatched, and the port's request state is cleared last because the decoders still need it.
void reply_done(int port) {
  com_port_state &p = P(port);
  ++rt.services.port[port].replies;
  rt.services.port[port].failed = 0;
  int n = received(port);
  int id = protocol(port), sub = sub_type(port);
  // A first probe answer that does not start with 16 ends the probe: with a frame count of 0, all
  // frames count as sent below.
  if (p.kind == REQ_PROBE && id == 2 && sub == 1 && p.frames_sent == 1 && n > 0 && p.rx[0] != 16) {
    p.frame_count = 0;
  } else if (id == 2 && sub == 0) {
    static const uint8_t ack[] = {16, 0, 2, 2, 4, 22};
    // The length is tested before the compare, since bytes past n do not belong to this reply.
    // Only this exact answer moves on to the next frame.
    if (n >= 6 && memcmp(p.rx, ack, sizeof ack) == 0) ++p.frames_sent;
  } else if (port == 0) {
    com_station_disable_check(port);
  }
  // A frame that went unanswered on COM1 makes the macros read their variables again.
  if (port == 0 && !p.answer_ready && p.awaiting_reply) rt.macro.restart = 1;
  // A reply to the port's own frame is decoded; a forwarded one belongs to the other port.
  if (p.answer_ready && p.awaiting_reply && !p.awaiting_forward) {
    reply_dispatch(port);
  } else if (id == 2 && sub == 0 && M().collect_awaiting == port + 1 && !(n > 0 && p.rx[0] == 229)) {
    // The collection stops waiting for this port, except after a reply that starts with 229, which
    // leaves it waiting for the data still to come.
    M().collect_awaiting = 0;
  }
  bool all_sent = p.frames_sent >= p.frame_count;
  p.elapsed = 0;
  p.sending = 0;
  p.reply_complete = 0;
  p.awaiting_reply = p.awaiting_forward = 0;
  // Must follow reply_dispatch, because the decoders take their length from this count and would
  // see an empty reply.
  p.received = 0;
  p.answer_ready = 0;
  p.passthrough_busy = 0;
  // COM1 keeps its retry count while frames of the request remain to be sent.
  if (all_sent || port == 1) p.retries = 0;
}

// Gives the reply to the first taker that waits for it. Macros, data transfers and the collection
// come before the request kind, and each of them returns, so their bytes are not decoded a second
// time as a screen poll.
void reply_dispatch(int port) {
  com_port_state &p = P(port);
  update_bit_unit(port);
  if (macro_reply(port)) return;
  if (rt.datatrans.awaiting[port]) {
    datatrans_store_reply(port);
    return;
  }
  // The field holds the port number plus one, which leaves 0 free to mean that no collection
  // waits.
  if (M().collect_awaiting == port + 1) {
    collect_sample_reply(port);
    M().collect_awaiting = 0;
    return;
  }
  switch (p.kind) {
    case REQ_RECIPE_UPLOAD: recipe_upload_reply(port); return;
    case REQ_CLOCK_FROM_PLC: reply_decode_clock(port); return;
    case REQ_PLC_CONTROL: reply_decode_plc_control(port); return;
    case REQ_BIT_ALARM: alarm_bit_reply(port); return;
    case REQ_WORD_ALARM: alarm_word_reply(port); return;
    case REQ_CURVE: reply_decode_curves(port); return;
    default: break;
  }
  // While the group's length is still awaited, the reply passes on to the ordinary decoding below
  // and is not stored as group data.
  if (M().group_reading && !M().group_await_length) {
    reply_decode_data_group(port);
    // The group is redrawn once, after the reply to its last request, and not after each part.
    if (M().group_next >= M().group_request_count[port]) {
      M().group_reading = 0;
      int slot = painter_find_datagroup_control();
      if (slot >= 0 && slot < CONTROL_SLOTS) rt.screens.control[slot].redraw = 1;
    }
    return;
  }
  datatrans_trigger_reply(port);
  // In a request of several frames, only the reply that completes it reaches the screen's
  // controls.
  if (p.frames_sent < p.frame_count) return;
  reply_decode_screen_poll(port);
}

void reply_decode_screen_poll(int port) {
  com_port_state &p = P(port);
  // Among queued writes only the poll the engine put between them is decoded, once.
  if (rt.memory.com_queue_count[port] > 0) {
    if (p.poll_decoded) return;
    p.poll_decoded = 1;
  } else {
    p.poll_decoded = 0;
  }
  int total = screen_base_control_count() + (rt.sys.system_parameter[SP_POPUP_OPEN] ? screen_popup_control_count() : 0);
  if (total > CONTROL_SLOTS) total = CONTROL_SLOTS;
  bool bits = bit_device(p.device), words = word_device(p.device);
  if (!bits && !words) return;
  for (int s = 0; s < total; ++s) {
    runtime_control &c = rt.screens.control[s];
    if (!bits && !decoded_kind(c.kind)) continue;
    for (int i = 0; i < c.slot_count && i < ADDRESS_SLOTS; ++i) {
      if (c.slot_at[i] + CADDR_SIZE > CONTROL_RECORD_SIZE) continue;
      uint8_t *a = c.rec + c.slot_at[i];
      if (a[CADDR_CONNECTION] != port + 1 || a[CADDR_DEVICE] != p.device) continue;
      // On COM2 a slot's own station counts only when several devices are configured; otherwise
      // the port's single station stands for all slots. Equal addresses on different stations are
      // thus kept apart.
      int station = port == 0 ? com_map_station(0, a[CADDR_STATION]) : rt.sys.com_config[1][COM_MULTI_DEVICE]
                                                                          ? a[CADDR_STATION]
                                                                          : rt.sys.com_config[1][COM_STATION];
      if (station != p.station) continue;
      if (bits)
        decode_bit_slot(port, a);
      else
        decode_word_slot(port, c, c.slot_at[i]);
    }
  }
}

// Stores one word in each enabled entry whose connection, device and number equal the request's.
// Several entries with the same address all take the value.
void reply_decode_plc_control(int port) {
  com_port_state &p = P(port);
  if (received(port) < 2) return;
  uint16_t v = codec_word(codec_byte_order(port), p.rx);
  for (int i = 0; i < SYSPARA_ENTRY_COUNT; ++i) {
    uint8_t *e = rt.sys.plc_control + i * SYSPARA_ENTRY_SIZE;
    uint8_t *a = e + SYSPARA_ENTRY_ADDR;
    if (e[0] == 1 && a[CADDR_CONNECTION] == port + 1 && a[CADDR_DEVICE] == p.device &&
        le32s(a + CADDR_NUMBER) == p.address)
      set_value(a, v);
  }
}

void reply_decode_clock(int port) {
  com_port_state &p = P(port);
  if (received(port) < 14) return;
  bool units_first = codec_byte_order(port) == CODEC_LOW_FIRST;
  int v[7];
  for (int i = 0; i < 7; ++i) {
    int d0 = p.rx[2 * i] % 10, d1 = p.rx[2 * i + 1] % 10;
    // Each value comes as two digits in two bytes. The bytes 2 and 4 mean 24 with the tens first,
    // and 42 when the byte order is low first.
    v[i] = units_first ? d0 + 10 * d1 : 10 * d0 + d1;
  }
  panel_clock_t &c = rt.tasks.panel_clock;
  c.year = 2000 + v[0];
  c.month = v[1];
  c.day = v[2];
  c.hour = v[3];
  c.minute = v[4];
  c.second = v[5];
  c.weekday = v[6];
  file_debug_printf(units_first ? "GiveTimeToHmi2 11 %d\r\n" : "GiveTimeToHmi2 22 %d\r\n", v[0]);
}

// Curves are matched by the start address of the request, so one reply can serve several curves
// that read the same place.
void reply_decode_curves(int port) {
  com_port_state &p = P(port);
  int order = codec_byte_order(port), n = received(port);
  int curves = rt.services.curve_count < CURVE_CAPACITY ? rt.services.curve_count : CURVE_CAPACITY;
  for (int k = 0; k < curves; ++k) {
    const uint8_t *r = rt.services.curves + k * CURVE_RECORD_SIZE;
    const uint8_t *a = r + CURVE_REC_READ_ADDR;
    if (a[CADDR_CONNECTION] != port + 1 || a[CADDR_DEVICE] != p.device || le32s(a + CADDR_NUMBER) != p.address)
      continue;
    int type = r[CURVE_REC_DATA_TYPE], bytes = codec_type_bytes(type);
    int channels = r[CURVE_REC_CHANNELS] < 8 ? r[CURVE_REC_CHANNELS] : 8;
    if (r[CURVE_REC_KIND] == KIND_TREND) {
      // Trends must also match in length: three channels of a 32-bit type take 12 bytes, or 6
      // words. A request of another size at the same address is not theirs.
      if (channels * bytes / 2 != p.words) continue;
      for (int ch = 0; ch < channels && (ch + 1) * bytes <= n; ++ch) {
        float f = (float)codec_value(order, type, p.rx + ch * bytes);
        memcpy(rt.services.curve_samples[k][ch], &f, sizeof f);
      }
    } else if (r[CURVE_REC_KIND] == KIND_XY_CURVE) {
      // Each channel is an x value followed by its y value. With 16-bit values, channel 1 takes x
      // from byte 4 and y from byte 6, and it is updated only if both arrived.
      for (int ch = 0; ch < channels && (2 * ch + 2) * bytes <= n; ++ch) {
        rt.controls.xy_current[k][ch][0] = codec_value(order, type, p.rx + 2 * ch * bytes);
        rt.controls.xy_current[k][ch][1] = codec_value(order, type, p.rx + (2 * ch + 1) * bytes);
      }
    }
  }
}

void reply_decode_data_group(int port) {
  com_port_state &p = P(port);
  int words = received(port) / 2;
  if (words > p.words) words = p.words;
  int slot = painter_find_datagroup_control();
  // group_next has already moved past the request being answered, so that request is the one
  // before it.
  int part = M().group_next - 1;
  if (slot < 0 || slot >= CONTROL_SLOTS || part < 0 || part >= M().group_request_count[port]) return;
  // Each word goes to its own place in the group, counted from the group's address: a part
  // that came back short leaves its missing words as they were, not the next part's words.
  const int64_t first = (int64_t)M().group_requests[port][part].address -
                        ctl_i32(rt.screens.control[slot], CTL_GROUP_ADDR + CADDR_NUMBER);
  for (int w = 0; w < words; ++w) {
    const int64_t at = first + w;
    if (at < 0) continue;  // the words of the first part before the group's address
    if (at >= CURVE_POINTS) break;
    // Group words are always joined with the high byte first, whatever the port's byte order: 0x12
    // and 0x34 give 0x1234.
    rt.controls.data_group[at] = (uint16_t)((p.rx[2 * w] << 8) | p.rx[2 * w + 1]);
    // The position only grows, so reading an earlier part again does not shorten the group.
    if (at + 1 > M().group_reply_pos) M().group_reply_pos = (uint16_t)(at + 1);
  }
  rt.controls.data_group_count = M().group_reply_pos;
}
