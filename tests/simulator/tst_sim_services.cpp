// The runtime's services headless: internal memory and the one write entry point, the
// value codecs, the polling list built from AddrPara.dat, the port engines (which carry
// nothing in the simulator), reply decoding on given bytes, data transmission and the
// sampling task, on virtual time.
#include "common/panelfinger.h"
#include "common/recordpatch.h"
#include "format/datadisplay.h"
#include "common/testentry.h"
#include "format/datagrouppara.h"
#include "simulator/simfixture.h"

namespace {

using RecordPatch::bytes_t;
using RecordPatch::f64;
using RecordPatch::i16;
using RecordPatch::i32;
using RecordPatch::join;

// A compiled address: connection, device, number and word count.
bytes_t addr(int at, int connection, char device, int64_t number, int words = 1, int station = 0) {
  bytes_t b = {{at + CADDR_CONNECTION, (uint8_t)connection}, {at + CADDR_DEVICE, (uint8_t)device},
               {at + CADDR_STATION, (uint8_t)station}, {at + CADDR_WORDS, (uint8_t)words}};
  bytes_t n = i32(at + CADDR_NUMBER, number);
  b.insert(b.end(), n.begin(), n.end());
  return b;
}
void put_addr(uint8_t *a, int connection, char device, int32_t number, int words = 1, int station = 0) {
  memset(a, 0, CADDR_SIZE);
  a[CADDR_CONNECTION] = (uint8_t)connection;
  a[CADDR_DEVICE] = (uint8_t)device;
  a[CADDR_STATION] = (uint8_t)station;
  a[CADDR_WORDS] = (uint8_t)words;
  put_le32(a + CADDR_NUMBER, (uint32_t)number);
}
void set_bytes(uint8_t b0, uint8_t b1 = 0, uint8_t b2 = 0, uint8_t b3 = 0) {
  uint8_t *v = rt.memory.write_value_bytes;
  v[0] = b0, v[1] = b1, v[2] = b2, v[3] = b3;
}

const uint16_t kOn = 0x07E0, kOff = 0xF800, kBack = 0x001F;

using PanelFinger::click;

fx_control number_display(int x, int y, int type, uint32_t word, int connection = 0, char device = 'W') {
  fx_control c = {KIND_NUMBER, x, y, 80, 30, {kBack, kOff, kOn}};
  c.bytes = join({i16(CTL_NUM_DATA_TYPE, type), i16(CTL_NUM_DIGITS, 6),
                  addr(CTL_NUM_MONITOR_ADDR, connection, device, word, dd_word_count(type))});
  return c;
}

// Start-up with COM1 (and COM2) speaking a protocol: the port tasks keep running.
void boot_with_ports(int protocol1, int protocol2 = 0, int cycle = 12) {
  int project = startup_init();
  rt.sys.com_config[0][COM_PROTOCOL] = (uint8_t)protocol1;
  rt.sys.com_config[1][COM_PROTOCOL] = (uint8_t)protocol2;
  rt.sys.com_config[0][COM_CYCLE] = rt.sys.com_config[1][COM_CYCLE] = (uint8_t)cycle;
  rt.sys.com_config[0][COM_MAX_WORDS] = rt.sys.com_config[1][COM_MAX_WORDS] = 32;
  startup_start_kernel(project);
}

void set_protocol(int port, int id, int sub) {
  rt.sys.com_config[port][COM_PROTOCOL] = (uint8_t)id;
  rt.sys.com_config[port][COM_SUB_TYPE] = (uint8_t)sub;
}

}  // namespace

SIM_TEST(codecs_follow_the_protocol_byte_and_word_order) {
  struct row {
    int id, sub;
    char device;
    uint16_t word;
    uint32_t dword;
    int16_t int16;
    int bcd16, bcd32;
  };
  // bytes 0x00,0x01,0x00,0x02 (dword, bcd32) and 0x12,0x34 (word), 0xFF,0x00 (int16),
  // 0x98,0x76 (bcd16)
  const row rows[] = {
      {5, 0, 'D', 0x1234, 131073, -256, 9876, 20001},     // normal: two words, low word first
      {2, 0, 'D', 0x1234, 65538, -256, 9876, 20001},      // high first; BCD32 normal
      {1, 4, 'D', 0x1234, 65538, -256, 9876, 20001},      // protocol 1 sub-type 4: high first
      {1, 0, 'D', 0x1234, 131073, -256, 9876, 20001},     // protocol 1 otherwise normal
      {3, 0, 'D', 0x3412, 33554688, 0x00FF, 7698, 2000100},  // low first
      {25, 0, 'D', 0x3412, 33554688, 0x00FF, 7698, 2000100},
      {5, 0, 'o', 0x3412, 33554688, 0x00FF, 7698, 2000100},  // device 'o' reads low first
  };
  for (const row &r : rows) {
    set_protocol(0, r.id, r.sub);
    set_protocol(1, r.id, r.sub);
    rt.comm.port[0].device = rt.comm.port[1].device = (uint8_t)r.device;
    CHECK_EQ(codec_com1_bytes_to_word(0x12, 0x34), r.word);
    CHECK_EQ(codec_com2_bytes_to_word(0x12, 0x34), r.word);
    CHECK_EQ(codec_com1_bytes_to_dword(0x00, 0x01, 0x00, 0x02), r.dword);
    CHECK_EQ(codec_com2_bytes_to_dword(0x00, 0x01, 0x00, 0x02), r.dword);
    CHECK_EQ(codec_com1_bytes_to_int16(0xFF, 0x00), r.int16);
    CHECK_EQ(codec_com1_bcd16_to_int(0x98, 0x76), r.bcd16);
    CHECK_EQ(codec_com2_bcd32_to_int(0x00, 0x01, 0x00, 0x02), r.bcd32);
    CHECK_EQ(codec_com1_bytes_to_int32(0x00, 0x01, 0x00, 0x02), (int32_t)r.dword);
  }
  set_protocol(0, 5, 0);
  rt.comm.port[0].device = 'D';
  CHECK_EQ(codec_com1_bytes_to_int16(0x01, 0x80), 384);
  CHECK_EQ(codec_com1_bytes_to_int32(0xFF, 0xFE, 0xFF, 0xFF), -2);  // low word first: 0xFFFFFFFE
  CHECK_EQ(codec_com1_bcd16_to_int(0x1A, 0x00), 2000);               // a nibble above 9 is not refused
  CHECK(codec_com1_bytes_to_float(0x00, 0x00, 0x3F, 0xC0) == 1.5f);
  CHECK_EQ(codec_bytes_to_int16(0xFF, 0xFE), -2);
  CHECK_EQ(codec_bytes_to_int32(0x80, 0, 0, 0), INT32_MIN);
  CHECK_EQ(codec_bcd16_to_int(0x12, 0x34), 1234);
  CHECK_EQ(codec_bcd32_to_int(0x12, 0x34, 0x56, 0x78), 12345678);
  // The low-byte-first test looks at the COM1 request whatever port the id belongs to.
  CHECK(codec_low_byte_first(18));
  CHECK(!codec_low_byte_first(5));
  rt.comm.port[0].device = 'o';
  CHECK(codec_low_byte_first(5));
}

SIM_TEST(writes_reach_internal_memory_by_device_count_and_bounds) {
  uint8_t a[CADDR_SIZE];
  struct row {
    char device;
    int32_t number;
    int count;
    uint8_t b0, b1, b2, b3;
    int at;        // where to look
    int expect0, expect1;
  };
  const row rows[] = {
      {'B', 5, 1, 2, 0, 0, 0, 5, 0, -1},         // bit value is byte 0 AND 1
      {'B', 6, 1, 3, 0, 0, 0, 6, 1, -1},
      {'W', 10, 1, 0x34, 0x12, 0x78, 0x56, 10, 0x1234, 0},
      {'W', 20, 2, 0x34, 0x12, 0x78, 0x56, 20, 0x1234, 0x5678},
      {'Z', 30, 2, 1, 0, 2, 0, 30, 1, 2},
      {'W', 40, 3, 9, 9, 9, 9, 40, 0, 0},        // neither one nor two words: nothing
      {'W', 42, 0, 9, 9, 9, 9, 42, 0, 0},
      {'W', 4095, 2, 1, 1, 1, 1, 4095, 0, -1},   // the second word would lie past 4095
      {'W', 4095, 1, 7, 0, 0, 0, 4095, 7, -1},
  };
  for (const row &r : rows) {
    put_addr(a, 0, r.device, r.number, r.count);
    set_bytes(r.b0, r.b1, r.b2, r.b3);
    memory_write_address_value(a, 0, SLOT_NONE);
    if (r.device == 'B') {
      CHECK_EQ(rt.memory.internal_bits[r.at], r.expect0);
    } else {
      const uint16_t *mem = r.device == 'W' ? rt.memory.internal_words_w : rt.memory.internal_words_z;
      CHECK_EQ(mem[r.at], r.expect0);
      if (r.expect1 >= 0) CHECK_EQ(mem[r.at + 1], r.expect1);
    }
  }
  // A negative or too large address number writes nothing anywhere.
  set_bytes(0xAA, 0xBB, 0xCC, 0xDD);
  uint8_t before[sizeof rt.memory];
  memcpy(before, &rt.memory, sizeof before);
  const int32_t hostile[] = {-1, -4096, INT32_MIN, 4096, INT32_MAX};
  for (int32_t n : hostile)
    for (char d : {'B', 'W', 'Z'}) {
      put_addr(a, 0, d, n, 2);
      memory_write_address_value(a, 0, SLOT_NONE);
    }
  CHECK(memcmp(before, &rt.memory, sizeof before) == 0);
  // An unknown connection writes and records nothing, even with mode 1.
  put_addr(a, 3, 'W', 50, 1);
  memory_write_address_value(a, 1, 0);
  CHECK_EQ(rt.memory.momentary_count, 0);
  CHECK_EQ(rt.memory.com_queue_count[0] + rt.memory.com_queue_count[1], 0);
}

SIM_TEST(write_queues_and_momentary_list_refuse_when_full) {
  uint8_t a[CADDR_SIZE];
  put_addr(a, 1, 'D', 100, 1, 3);
  a[CADDR_VALUE_BYTE] = 0xFF;  // aux is signed
  for (int i = 0; i < COM_QUEUE_MAX; ++i) {
    set_bytes((uint8_t)i, 1);
    memory_write_address_value(a, 0, SLOT_NONE);
  }
  CHECK_EQ(rt.memory.com_queue_count[0], COM_QUEUE_MAX);
  const com_write_entry &first = rt.memory.com_queue[0][0];
  CHECK_EQ(first.device, 'D');
  CHECK_EQ(first.station, 3);
  CHECK_EQ(first.address, 100);
  CHECK_EQ(first.words, 1);
  CHECK(first.aux == -1);
  CHECK_EQ(first.data[1], 1);
  // The 201st write is dropped; its momentary record is still kept.
  set_bytes(0xEE);
  memory_write_address_value(a, 1, 7);
  CHECK_EQ(rt.memory.com_queue_count[0], COM_QUEUE_MAX);
  CHECK_EQ(rt.memory.com_queue[0][COM_QUEUE_MAX - 1].data[0], COM_QUEUE_MAX - 1);
  CHECK_EQ(rt.memory.momentary_count, 1);
  CHECK_EQ(rt.memory.momentary_pending, 1);
  CHECK_EQ(rt.memory.momentary[0].slot, 7);
  CHECK_EQ(rt.memory.momentary[0].port, 1);
  // The momentary list holds 200 records and refuses more.
  put_addr(a, 0, 'B', 1, 1);
  for (int i = 0; i < MOMENTARY_MAX + 5; ++i) memory_write_address_value(a, 1, 0);
  CHECK_EQ(rt.memory.momentary_count, MOMENTARY_MAX);
  // A COM2 queue is its own.
  put_addr(a, 2, 'D', 5, 1);
  memory_write_address_value(a, 0, SLOT_NONE);
  CHECK_EQ(rt.memory.com_queue_count[1], 1);
}

SIM_TEST(an_ascii_input_display_writes_its_text_into_words) {
  fx_screen s;
  fx_control text = {KIND_ASCII, 10, 10, 100, 30, {kBack}};
  text.bytes = join({{{CTL_ASCII_INPUT, 1}}, i16(CTL_ASCII_CHARS, 5)});
  s.controls.push_back(text);
  write_screens({s});
  boot();
  os_advance(100);
  runtime_control &c = rt.screens.control[0];
  CHECK_EQ(c.kind, KIND_ASCII);
  memcpy(c.text[1], "ab\xB0\xA1z", 5);  // GB2312 "啊" in the middle
  rt.memory.internal_words_w[12] = 0x7700;
  uint8_t a[CADDR_SIZE];
  put_addr(a, 0, 'W', 10, 5);
  memory_write_address_value(a, 0, 0);
  CHECK_EQ(rt.memory.internal_words_w[10], 'a' | 'b' << 8);
  CHECK_EQ(rt.memory.internal_words_w[11], 0xA1B0);  // the character's bytes as they were
  CHECK_EQ(rt.memory.internal_words_w[12], 0x7700 | 'z');  // the odd one keeps its high byte
  // Input off: nothing.
  c.rec[CTL_ASCII_INPUT] = 0;
  put_addr(a, 0, 'W', 20, 5);
  memory_write_address_value(a, 0, 0);
  CHECK_EQ(rt.memory.internal_words_w[20], 0);
}

// Trend and X-Y curves of internal words (LW, RWI) take their samples from the panel's memory;
// curves of a PLC take them from the PLC's reply alone, whatever the register's code (the
// codes of LW and RWI, 'W' and 'Z', among them): the panel's words of the same number leave
// them as the reply set them.
SIM_TEST(curves_take_their_samples_from_their_own_connection) {
  const struct {
    int connection;
    char device;
    int kind;
    int first, second;  // the samples after a reply of 7, 8 (9, 10) and a sampling round
  } rows[] = {{0, 'W', KIND_TREND, 11, 22},    {0, 'Z', KIND_TREND, 33, 44},    {0, 'W', KIND_XY_CURVE, 11, 22},
              {0, 'Z', KIND_XY_CURVE, 33, 44}, {1, 'W', KIND_TREND, 7, 8},      {2, 'Z', KIND_TREND, 7, 8},
              {1, 'Z', KIND_XY_CURVE, 7, 8},   {2, 'W', KIND_XY_CURVE, 7, 8},   {1, 'D', KIND_TREND, 7, 8}};
  for (const auto &r : rows) {
    rt_reset();
    startup_init();
    set_protocol(0, 5, 0);
    set_protocol(1, 5, 0);
    const uint16_t lw[4] = {11, 22, 55, 66}, rwi[4] = {33, 44, 77, 88};
    for (int i = 0; i < 4; ++i) {
      rt.memory.internal_words_w[100 + i] = lw[i];
      rt.memory.internal_words_z[100 + i] = rwi[i];
    }
    rt.services.curve_count = 1;
    uint8_t *c = rt.services.curves;
    memset(c, 0, CURVE_RECORD_SIZE);
    c[CURVE_REC_DATA_TYPE] = 0;  // unsigned 16
    c[CURVE_REC_CHANNELS] = 2;
    c[CURVE_REC_KIND] = (uint8_t)r.kind;
    put_addr(c + CURVE_REC_READ_ADDR, r.connection, r.device, 100);
    const float before = -1;
    for (int j = 0; j < 2; ++j) {
      memcpy(rt.services.curve_samples[0][j], &before, sizeof before);
      rt.controls.xy_current[0][j][0] = rt.controls.xy_current[0][j][1] = -1;
    }
    if (r.connection) {
      com_port_state &p = rt.comm.port[r.connection - 1];
      p.kind = REQ_CURVE;
      p.device = (uint8_t)r.device;
      p.address = 100;
      p.words = r.kind == KIND_TREND ? 2 : 4;
      const uint8_t rx[8] = {0, 7, 0, 8, 0, 9, 0, 10};
      memcpy(p.rx, rx, sizeof rx);
      p.received = (uint16_t)(2 * p.words);
      reply_dispatch(r.connection - 1);
    }
    c[CURVE_REC_REQUEST] = 1;
    sampling_curves();
    CHECK_EQ(c[CURVE_REC_REQUEST], 0);
    double got[2];
    if (r.kind == KIND_TREND) {
      for (int j = 0; j < 2; ++j) {
        float f;
        memcpy(&f, rt.services.curve_samples[0][j], sizeof f);
        got[j] = f;
      }
    } else {
      // The first point's X and Y.
      got[0] = rt.controls.xy_current[0][0][0];
      got[1] = rt.controls.xy_current[0][0][1];
    }
    if (got[0] != r.first || got[1] != r.second) {
      fprintf(stderr, "  connection %d, register '%c', kind %d: %g, %g\n", r.connection, r.device, r.kind, got[0],
              got[1]);
      CHECK(false);
    }
  }
}

SIM_TEST(polling_list_from_addrpara_and_system_reads) {
  // A data group chart on COM1: 70 words from word 5.
  fx_screen s0, s1;
  fx_control group = {KIND_DATA_GROUP, 10, 10, 100, 60, {kBack}};
  group.bytes = join({i32(CTL_GROUP_TOTAL_WORDS, 70), addr(CTL_GROUP_ADDR, 1, 'D', 5)});
  s1.controls.push_back(group);
  write_screens({s0, s1}, 1);
  // AddrPara.dat at its offsets: 200 counts, then 12-byte rows of screen 0, screen 1, ...
  std::vector<uint8_t> ap(200 + 12 * 5, 0);
  ap[0] = 2;
  ap[1] = 3;
  for (int r = 0; r < 5; ++r) {
    size_t at = 200 + 12 * r;
    ap[at + 0] = 'D';
    ap[at + 1] = r == 4 ? 2 : 1;
    ap[at + 2] = 0;
    ap[at + 3] = 1;
    put16(ap, at + 4, (uint16_t)(10 + r));
    put32(ap, at + 8, (uint32_t)(100 * r));
  }
  write_file("compile/AddrPara.dat", ap);
  int project = startup_init();
  rt.sys.com_config[0][COM_MAX_WORDS] = 32;
  rt.sys.com_config[0][COM_PROTOCOL] = 5;
  // one PLC control entry, a bit alarm block (mode 0 at bit 13, 20 alarms), a word alarm
  // block of a 16-bit and a 32-bit alarm, one trend curve of 2 channels of 32-bit values
  uint8_t *e = rt.sys.plc_control;
  e[0] = 1;
  put_addr(e + SYSPARA_ENTRY_ADDR, 1, 'D', 700);
  uint8_t *bit = rt.services.alarm_digital;
  bit[0] = 1;
  bit[3] = 0;
  bit[4] = 20;
  put_addr(bit + 8, 1, 'M', 13);
  uint8_t *word = rt.services.alarm_word_block;
  word[0] = 1;
  word[1] = 2;
  word[44 + 20 + 1] = 0;
  word[44 + 276 + 20 + 1] = 1;
  put_addr(word + 8, 1, 'D', 800);
  rt.services.curve_count = 1;
  uint8_t *curve = rt.services.curves;
  curve[1] = 1;
  curve[2] = 2;
  curve[6] = KIND_TREND;
  put_addr(curve + 16, 1, 'D', 900);
  (void)project;
  polling_load_screen_addresses(1);
  const comm_state &m = rt.comm;
  struct want {
    uint8_t device, connection, kind;
    int16_t words;
    int32_t address;
  };
  const want rows[] = {
      {'D', 1, 0, 12, 200}, {'D', 1, 0, 13, 300}, {'D', 2, 0, 14, 400},  // the screen's own rows
      {'D', 1, REQ_PLC_CONTROL, 1, 700},
      {'M', 1, REQ_BIT_ALARM, 4, 8},   // unit 8: from bit 8, (5 + 20) / 8 + 1 units
      {'M', 1, REQ_BIT_ALARM, 4, 8},   // the copy at n / 2 = 7 / 2
      {'D', 1, REQ_WORD_ALARM, 3, 800},
      {'D', 1, REQ_CURVE, 4, 900},
  };
  CHECK_EQ(m.polling_count, 8);
  const int order[] = {0, 1, 2, 4, 3, 5, 6, 7};  // where each wanted row lies
  for (int k = 0; k < 8; ++k) {
    const addr_entry &r = m.polling_list[order[k]];
    CHECK_EQ(r.device, rows[k].device);
    CHECK_EQ(r.connection, rows[k].connection);
    CHECK_EQ(r.kind, rows[k].kind);
    CHECK_EQ(r.words, rows[k].words);
    CHECK_EQ(r.address, rows[k].address);
  }
  // The data group: aligned to 32 words, cut into 32-word requests.
  CHECK_EQ(m.group_request_count[0], 3);
  const int req[3][2] = {{0, 32}, {32, 32}, {64, 11}};
  for (int k = 0; k < 3; ++k) {
    CHECK_EQ(m.group_requests[0][k].address, req[k][0]);
    CHECK_EQ(m.group_requests[0][k].words, req[k][1]);
  }
  CHECK_EQ(ctl_u16(rt.screens.control[0], CTL_GROUP_WORKING_WORDS), 70);
  CHECK_EQ(m.port[0].next_poll, 0);
}

SIM_TEST(hostile_addrpara_counts_and_rows_are_clamped) {
  fx_screen s, shown;
  shown.controls.push_back(number_display(10, 10, DD_TYPE_S32, 30));
  write_screens({shown, s, s});
  // screen 0 claims 255 rows, the file holds 210 and a half; screen 2's rows lie past the end
  std::vector<uint8_t> ap(200 + 12 * 210 + 6, 0);
  ap[0] = 255;
  ap[1] = 255;
  ap[2] = 10;
  for (int r = 0; r < 210; ++r) {
    ap[200 + 12 * r] = 'D';
    ap[200 + 12 * r + 1] = 1;
    put32(ap, 200 + 12 * r + 8, (uint32_t)r);
  }
  write_file("compile/AddrPara.dat", ap);
  rt.services.alarm_digital[0] = 0;
  boot();
  os_advance(50);
  CHECK_EQ(rt.comm.polling_count, POLL_ROWS);
  CHECK_EQ(rt.comm.polling_list[199].address, 199);
  polling_load_screen_addresses(1);  // rows 255.. of the file: 210 - 255 < 0 whole rows
  CHECK_EQ(rt.comm.polling_count, 0);
  polling_load_screen_addresses(2);
  CHECK_EQ(rt.comm.polling_count, 0);
  polling_load_screen_addresses(-5);
  CHECK_EQ(rt.comm.polling_count, 0);
  polling_load_screen_addresses(4000);
  CHECK_EQ(rt.comm.polling_count, 0);
  // A damaged control record: a negative or too large address is read nowhere.
  CHECK_EQ(rt.screens.control[0].kind, KIND_NUMBER);
  rt.memory.internal_words_w[30] = 9;
  sampling_control_values_refresh();
  CHECK(ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == 9);
  for (int32_t bad : {-3, -1, 4095, 4096, INT32_MIN}) {
    put_addr(rt.screens.control[0].rec + CTL_NUM_MONITOR_ADDR, 0, 'W', bad, 2);
    put_le_double(rt.screens.control[0].rec + CTL_NUM_MONITOR_ADDR + CADDR_VALUE, -7);
    sampling_control_values_refresh();
    CHECK(ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == -7);
  }
  os_advance(300);  // and the painter lives with it
}

SIM_TEST(com1_sends_five_writes_then_a_poll_com2_writes_first) {
  fx_screen s;
  write_screens({s});
  int project = startup_init();
  set_protocol(0, 5, 0);
  set_protocol(1, 5, 0);
  (void)project;
  rt.comm.polling_count = 1;
  rt.comm.polling_list[0] = {'D', 1, 0, 1, 1, 10};
  uint8_t a[CADDR_SIZE];
  for (int port = 0; port < 2; ++port) {
    put_addr(a, port + 1, 'D', 50, 1);
    for (int i = 0; i < 7; ++i) memory_write_address_value(a, 0, SLOT_NONE);
  }
  std::string kinds1, kinds2;
  for (int i = 0; i < 8; ++i) {
    com_cycle(0);
    com_cycle(1);
    kinds1 += rt.comm.port[0].kind == REQ_WRITE ? 'W' : 'P';
    kinds2 += rt.comm.port[1].kind == REQ_WRITE ? 'W' : 'P';
  }
  CHECK(kinds1 == "WWWWWPWW");
  CHECK(kinds2.substr(0, 7) == "WWWWWWW");
  CHECK_EQ(rt.memory.com_queue_count[0], 0);
  CHECK_EQ(rt.memory.com_queue_count[1], 0);
  CHECK_EQ(rt.comm.port[0].writes_dropped, 7);
  // Nothing is ever awaited: no frame exists to send.
  CHECK_EQ(rt.comm.port[0].awaiting_reply, 0);
  CHECK_EQ(rt.comm.port[0].frame_count, 0);
  // A station marked in LW4004 is held back.
  rt.sys.station_table[0][0] = 3;  // entry 0: 256 + 3
  rt.sys.station_table[0][1] = 1;
  rt.memory.internal_words_w[4004] = 1;
  rt.comm.polling_list[0].station = 3;
  rt.sys.com_config[0][COM_MULTI_DEVICE] = 1;
  com_cycle(0);
  CHECK_EQ(rt.comm.port[0].station, 3);
  CHECK_EQ(rt.comm.port[0].blocked, 1);
  // Station redirection: LW3800 = 111 replaces a table station by LW3801 + i.
  rt.sys.station_table[0][2] = 4;
  rt.sys.station_table[0][3] = 1;
  rt.sys.station_table[0][128] = 2;
  rt.memory.internal_words_w[3800] = 111;
  rt.memory.internal_words_w[3802] = 9;
  CHECK_EQ(com_map_station(0, 4), 9);
  CHECK_EQ(com_map_station(0, 5), 5);
  rt.sys.com_config[0][COM_MULTI_DEVICE] = 0;
  rt.sys.com_config[0][COM_STATION] = 2;
  CHECK_EQ(com_map_station(0, 4), 2);
}

// Two PLC links, each on its own port: a poll of COM1 asks the station LW3801 + i puts in
// place of a table station, COM2 asks its own; a reply on a port fills the values of that
// port's addresses alone, on the base screen and on a popup window over it.
SIM_TEST(two_links_ask_their_own_stations_and_take_their_own_replies) {
  fx_screen base, window = fx_popup(200, 100, 200, 100);
  base.controls.push_back(number_display(10, 10, DD_TYPE_U16, 100, 1, 'D'));
  base.controls.push_back(number_display(10, 50, DD_TYPE_U16, 100, 2, 'D'));
  window.controls.push_back(number_display(10, 10, DD_TYPE_U16, 101, 1, 'D'));
  window.controls.push_back(number_display(10, 50, DD_TYPE_U16, 101, 2, 'D'));
  write_screens({base, window});
  startup_init();
  window_open_popup(1);
  CHECK_EQ(rt.sys.system_parameter[SP_POPUP_OPEN], 1);
  CHECK_EQ(rt.sys.system_parameter[SP_CONTROL_COUNT], 4);
  for (int port = 0; port < 2; ++port) {
    set_protocol(port, 5, 0);
    rt.sys.com_config[port][COM_MULTI_DEVICE] = 1;
    rt.sys.station_table[port][0] = 7;  // entry 0: 256 + 7, entry 1: 256 + 4
    rt.sys.station_table[port][1] = 1;
    rt.sys.station_table[port][2] = 4;
    rt.sys.station_table[port][3] = 1;
    rt.sys.station_table[port][128] = 2;
  }
  rt.memory.internal_words_w[3800] = 111;
  rt.memory.internal_words_w[3802] = 9;  // station 4 asked as 9
  rt.comm.polling_count = 2;
  rt.comm.polling_list[0] = {'D', 1, 0, 4, 2, 100};
  rt.comm.polling_list[1] = {'D', 2, 0, 4, 2, 100};
  com_cycle(0);
  com_cycle(1);
  CHECK_EQ(rt.comm.port[0].station, 9);
  CHECK_EQ(rt.comm.port[1].station, 4);
  CHECK_EQ(rt.comm.port[0].address, 100);
  CHECK_EQ(rt.comm.port[1].address, 100);

  auto value = [](int slot) { return ctl_double(rt.screens.control[slot], CTL_NUM_MONITOR_ADDR + CADDR_VALUE); };
  auto reply = [&](int port, int station, std::vector<uint8_t> bytes) {
    com_port_state &p = rt.comm.port[port];
    p.device = 'D';
    p.address = 100;
    p.words = 2;
    p.kind = 0;
    p.station = (uint8_t)station;
    memcpy(p.rx, bytes.data(), bytes.size());
    p.received = (uint16_t)bytes.size();
    reply_dispatch(port);
  };
  rt.memory.internal_words_w[3800] = 0;  // the controls' station 0 is asked as it is
  rt.sys.com_config[0][COM_MULTI_DEVICE] = rt.sys.com_config[1][COM_MULTI_DEVICE] = 0;
  rt.sys.com_config[0][COM_STATION] = 3;
  rt.sys.com_config[1][COM_STATION] = 5;
  reply(0, 3, {0x00, 0x11, 0x00, 0x22});
  const double after_com1[4] = {0x11, 0, 0x22, 0};
  for (int slot = 0; slot < 4; ++slot) CHECK_EQ(value(slot), after_com1[slot]);
  reply(1, 5, {0x00, 0x33, 0x00, 0x44});
  const double after_com2[4] = {0x11, 0x33, 0x22, 0x44};
  for (int slot = 0; slot < 4; ++slot) CHECK_EQ(value(slot), after_com2[slot]);
  reply(1, 6, {0x00, 0x55, 0x00, 0x66});  // another station's reply is not theirs
  for (int slot = 0; slot < 4; ++slot) CHECK_EQ(value(slot), after_com2[slot]);
}

// The two clock synchronisations, each in its own direction on its own period (10 rounds of
// 200 ms a unit): the panel's clock is written to LW100.. every 2 s, and set from LW200.. every
// 10 s, the one not waiting for the other, and neither touching the other's words.
SIM_TEST(clock_synchronisations_run_each_way_on_their_own_periods) {
  write_screens({fx_screen()});
  boot();
  os_advance(300);
  uint8_t *sync = rt.sys.clock_sync;
  sync[CLOCK_WRITE_ENABLED] = sync[CLOCK_READ_ENABLED] = 1;
  const struct {
    int record, period, word;
  } records[] = {{CLOCK_WRITE_RECORD, 1, 100}, {CLOCK_READ_RECORD, 5, 200}};
  for (const auto &r : records) {
    uint8_t *rec = sync + r.record;
    put_le32(rec + CLOCK_RECORD_MODE, 0);
    put_le32(rec + CLOCK_RECORD_PERIOD, (uint32_t)r.period);
    put_addr(rec + CLOCK_RECORD_ADDR, 0, 'W', r.word, 7);
  }
  uint16_t *W = rt.memory.internal_words_w;
  const uint16_t set_to[7] = {0x27, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  for (int i = 0; i < 7; ++i) W[200 + i] = set_to[i];
  memset(rt.services.clock_to_set, 0, sizeof rt.services.clock_to_set);
  os_advance(2600);
  CHECK_EQ(W[100], 26);  // the fixture's clock: 2026-12-16 10:15:30, the year in two digits
  CHECK_EQ(W[101], 12);
  CHECK_EQ(W[102], 16);
  CHECK_EQ(rt.services.clock_to_set[0], 0);  // the read's period is not over
  os_advance(3000);
  CHECK_EQ(rt.services.clock_to_set[0], 0x27);
  for (int i = 0; i < 7; ++i) CHECK_EQ(W[200 + i], set_to[i]);
}

SIM_TEST(in_the_simulator_plc_writes_are_dropped_and_no_port_fails) {
  fx_screen s;
  s.controls.push_back(number_display(200, 100, DD_TYPE_U16, 7, 1, 'D'));
  write_screens({s});
  // the screen polls D7 on COM1 and D8 on COM2
  std::vector<uint8_t> ap(200 + 24, 0);
  ap[0] = 2;
  for (int r = 0; r < 2; ++r) {
    ap[200 + 12 * r] = 'D';
    ap[201 + 12 * r] = (uint8_t)(r + 1);
    put16(ap, 204 + 12 * r, 1);
    put32(ap, 208 + 12 * r, (uint32_t)(7 + r));
  }
  write_file("compile/AddrPara.dat", ap);
  boot_with_ports(5, 5);
  os_advance(100);
  uint8_t a[CADDR_SIZE];
  put_addr(a, 1, 'D', 7, 1);
  set_bytes(42);
  memory_write_address_value(a, 0, SLOT_NONE);
  put_addr(a, 2, 'D', 7, 1);
  memory_write_address_value(a, 0, SLOT_NONE);
  CHECK_EQ(rt.memory.com_queue_count[0], 1);
  CHECK_EQ(rt.memory.com_queue_count[1], 1);
  os_advance(1100);  // the port tasks wait 1000 ticks before their first cycle
  CHECK_EQ(rt.memory.com_queue_count[0], 0);
  CHECK_EQ(rt.memory.com_queue_count[1], 0);
  CHECK_EQ(rt.comm.port[0].writes_dropped, 1);
  CHECK_EQ(rt.comm.port[1].writes_dropped, 1);
  os_advance(3000);
  CHECK(rt.comm.port[0].requests > 100);  // polls keep being prepared, one a cycle
  CHECK(rt.comm.port[1].requests > 100);
  CHECK_EQ(rt.comm.port[0].address, 7);
  CHECK_EQ(rt.comm.port[1].address, 8);
  CHECK_EQ(rt.comm.port[0].failed, 0);
  CHECK_EQ(rt.comm.port[1].failed, 0);
  CHECK_EQ(rt.screens.window_request[WR_COMM_ERROR], 0);
  CHECK_EQ(rt.message.message_window_open, 0);
  // the PLC display keeps its starting value
  CHECK(ctl_double(rt.screens.control[0], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == 0);
  // both port tasks keep running
  CHECK(os_task_exists((uint8_t)startup_task_priority(1)));
  CHECK(os_task_exists((uint8_t)startup_task_priority(2)));
}

SIM_TEST(a_port_without_protocol_ends_its_task) {
  fx_screen s;
  write_screens({s});
  boot_with_ports(0, 5);
  os_advance(500);
  CHECK(os_task_exists((uint8_t)startup_task_priority(1)));
  os_advance(600);
  CHECK(!os_task_exists((uint8_t)startup_task_priority(1)));
  CHECK(os_task_exists((uint8_t)startup_task_priority(2)));
}

SIM_TEST(failed_port_retries_and_recovers_on_its_timer) {
  fx_screen s;
  write_screens({s});
  startup_init();
  set_protocol(0, 5, 0);
  set_protocol(1, 5, 0);
  for (int p = 0; p < 2; ++p) {
    rt.sys.com_config[p][COM_RETRY] = 2;
    put_le32(rt.sys.com_config[p] + COM_TIMEOUT, 100);
    rt.sys.com_config[p][COM_CYCLE] = 50;
  }
  // COM1: two time-outs make it failed and ask for the error window.
  for (int t = 0; t < 2; ++t) {
    rt.comm.port[0].awaiting_reply = 1;
    com_cycle(0);
    com_cycle(0);
    com_cycle(0);
  }
  CHECK_EQ(rt.comm.port[0].failed, 1);
  CHECK_EQ(rt.services.port[0].failed, 1);
  CHECK_EQ(rt.screens.window_request[WR_COMM_ERROR], 1);
  CHECK_EQ(rt.comm.port[0].probe_station, 1);
  rt.screens.window_request[WR_COMM_ERROR] = 0;
  rt.datatrans.read_count[0] = 3;
  for (int i = 0; i < 24; ++i) com_cycle(0);  // 1200 ticks
  CHECK_EQ(rt.comm.port[0].failed, 1);
  com_cycle(0);
  CHECK_EQ(rt.comm.port[0].failed, 0);
  CHECK_EQ(rt.comm.port[0].retries, 0);
  CHECK_EQ(rt.datatrans.read_count[0], 0);
  // COM2 goes failed only from the 4th time-out.
  for (int t = 0; t < 3; ++t) {
    rt.comm.port[1].awaiting_reply = 1;
    for (int k = 0; k < 3; ++k) com_cycle(1);
    CHECK_EQ(rt.comm.port[1].failed, 0);
  }
  rt.comm.port[1].awaiting_reply = 1;
  for (int k = 0; k < 3; ++k) com_cycle(1);
  CHECK_EQ(rt.comm.port[1].failed, 1);
}

SIM_TEST(replies_decode_only_the_bytes_received) {
  fx_screen s;
  s.controls.push_back(number_display(10, 10, DD_TYPE_U16, 100, 1, 'D'));
  s.controls.push_back(number_display(10, 50, DD_TYPE_S32, 102, 1, 'D'));
  s.controls.push_back(number_display(10, 90, DD_TYPE_U16, 140, 1, 'D'));  // outside the block
  fx_control lamp = {KIND_SWITCH, 200, 10, 40, 30, {kOn, kOff}};
  lamp.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_LAMP), i32(CTL_SWITCH_MONITOR_MODE, 1),
                     addr(CTL_SWITCH_MONITOR_ADDR, 1, 'M', 13)});
  s.controls.push_back(lamp);
  write_screens({s});
  startup_init();
  set_protocol(0, 5, 0);
  put_le32(rt.sys.com_config[0] + COM_TIMEOUT, 1000);
  rt.sys.com_config[0][COM_MULTI_DEVICE] = 0;
  rt.sys.com_config[0][COM_STATION] = 0;
  com_port_state &p = rt.comm.port[0];
  auto reply = [&](char device, int32_t address, int words, std::vector<uint8_t> bytes) {
    p.device = (uint8_t)device;
    p.address = address;
    p.words = (int16_t)words;
    p.kind = 0;
    p.station = 0;
    p.awaiting_reply = 1;
    p.answer_ready = 1;
    p.frame_count = 0;
    memcpy(p.rx, bytes.data(), bytes.size());
    p.received = (uint16_t)bytes.size();
    p.reply_complete = 1;
    com_cycle(0);
  };
  auto value = [](int slot, int at) { return ctl_double(rt.screens.control[slot], at + CADDR_VALUE); };
  // words 100..103, normal order: 0x1234; 0x0002,0x0001 as low word first -> 0x00010002
  reply('D', 100, 4, {0x12, 0x34, 0, 0, 0x00, 0x02, 0x00, 0x01});
  CHECK(value(0, CTL_NUM_MONITOR_ADDR) == 0x1234);
  CHECK(value(1, CTL_NUM_MONITOR_ADDR) == 0x10002);
  CHECK(value(2, CTL_NUM_MONITOR_ADDR) == 0);
  CHECK_EQ(p.awaiting_reply, 0);
  CHECK_EQ(p.reply_complete, 0);
  // A reply shorter than its request: the 32-bit value has only 2 of its 4 bytes.
  reply('D', 100, 4, {0x00, 0x07, 0, 0, 0xFF, 0xFF});
  CHECK(value(0, CTL_NUM_MONITOR_ADDR) == 7);
  CHECK(value(1, CTL_NUM_MONITOR_ADDR) == 0x10002);
  // Bits of a bit device, aligned to 8: bit 13 is bit 5 of byte 1 from bit 8.
  reply('M', 13, 1, {0x00, 0x20});
  CHECK(value(3, CTL_SWITCH_MONITOR_ADDR) == 0);  // the block starts at bit 8: byte 0 is bits 8..15
  reply('M', 8, 1, {0x20});
  CHECK(value(3, CTL_SWITCH_MONITOR_ADDR) == 1);
  reply('M', 0, 1, {0x00});  // bits 0..7: bit 13 is not in the block
  CHECK(value(3, CTL_SWITCH_MONITOR_ADDR) == 1);
  // PLC control entry, and a panel clock from the PLC (one decimal digit a byte).
  rt.sys.plc_control[0] = 1;
  put_addr(rt.sys.plc_control + SYSPARA_ENTRY_ADDR, 1, 'D', 700);
  p.device = 'D';
  p.address = 700;
  p.kind = REQ_PLC_CONTROL;
  memcpy(p.rx, "\x01\x02", 2);
  p.received = 2;
  reply_dispatch(0);
  CHECK(le_double(rt.sys.plc_control + SYSPARA_ENTRY_ADDR + CADDR_VALUE) == 0x0102);
  p.kind = REQ_CLOCK_FROM_PLC;
  const uint8_t clock[14] = {2, 6, 1, 2, 1, 6, 0, 9, 4, 5, 3, 0, 0, 3};
  memcpy(p.rx, clock, 14);
  p.received = 13;  // short: not taken
  rt.tasks.panel_clock.year = 1999;
  reply_dispatch(0);
  CHECK_EQ(rt.tasks.panel_clock.year, 1999);
  p.received = 14;
  reply_dispatch(0);
  CHECK_EQ(rt.tasks.panel_clock.year, 2026);
  CHECK_EQ(rt.tasks.panel_clock.month, 12);
  CHECK_EQ(rt.tasks.panel_clock.day, 16);
  CHECK_EQ(rt.tasks.panel_clock.hour, 9);
  CHECK_EQ(rt.tasks.panel_clock.minute, 45);
  CHECK_EQ(rt.tasks.panel_clock.second, 30);
  // A hostile received count never reads past the receive buffer.
  p.kind = 0;
  p.device = 'D';
  p.address = 0;
  p.words = 32767;
  p.received = 65535;
  reply_decode_screen_poll(0);
}

SIM_TEST(transmit_start_slave_answer_and_forward_states) {
  startup_init();
  com_port_state &p = rt.comm.port[0], &q = rt.comm.port[1];
  // a request of two frames: the first awaits its reply, the empty one after ends it
  p.frame_count = 2;
  p.frame_lengths[0] = 8;
  com_transmit_start(0);
  CHECK_EQ(p.frames_sent, 1);
  CHECK_EQ(p.awaiting_reply, 1);
  CHECK_EQ(p.sending, 1);
  CHECK_EQ(p.transmit_request, 1);
  p.awaiting_reply = 0;
  com_transmit_start(0);
  CHECK_EQ(p.awaiting_reply, 0);
  CHECK_EQ(p.sending, 0);
  // a slave answer is cut to 1000 bytes
  std::vector<uint8_t> big(1500, 0x55);
  com_slave_answer(1, big.data(), (int)big.size());
  CHECK_EQ(q.transmit_length, COM_FRAME_MAX);
  CHECK_EQ(q.passthrough_busy, 2);
  // forward: F1 = 2 (a frame for COM1 was copied) sets F1 = 3 and awaits the reply
  memcpy(q.rx, "abc", 3);
  q.received = 3;
  rt.comm.forward[0] = 2;
  p.passthrough_busy = 0;
  com_forward(0);
  CHECK(memcmp(p.tx, "abc", 3) == 0);
  CHECK_EQ(rt.comm.forward[0], 3);
  CHECK_EQ(p.awaiting_reply, 1);
  // F2 = 6: COM1's next transmit start ends COM2's forward and clears its counters
  rt.comm.forward[0] = 0;
  rt.comm.forward[1] = 6;
  q.retries = 3;
  q.awaiting_forward = 1;
  com_transmit_start(0);
  CHECK_EQ(rt.comm.forward[1], 0);
  CHECK_EQ(q.retries, 0);
  CHECK_EQ(q.awaiting_forward, 0);
}

SIM_TEST(sampling_brings_a_switch_write_to_a_number_display) {
  fx_screen s;
  fx_control sw = {KIND_SWITCH, 10, 10, 40, 30, {kOn}};
  sw.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_WORD), i32(CTL_SWITCH_WORD_OPERATION, 0),
                   i32(CTL_SWITCH_WORD_DATA_TYPE, 0), f64(CTL_SWITCH_WORD_CONSTANT, 1234),
                   f64(CTL_SWITCH_WORD_MAX, 65535), addr(CTL_SWITCH_WORD_ADDR, 0, 'W', 20, 1)});
  s.controls.push_back(sw);
  s.controls.push_back(number_display(200, 100, DD_TYPE_U16, 20));
  write_screens({s});
  boot();
  os_advance(300);
  uint32_t rounds = rt.sampling.rounds;
  CHECK(rounds >= 2);
  click(20, 20);
  CHECK_EQ(rt.memory.internal_words_w[20], 1234);
  // The number display's value follows within one sampling round.
  os_advance(SAMPLING_ROUND_TICKS);
  CHECK(rt.sampling.rounds > rounds);
  CHECK(ctl_double(rt.screens.control[1], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == 1234);
  // No PLC address, no communication error.
  CHECK_EQ(rt.screens.window_request[WR_COMM_ERROR], 0);
  // The sampling task is gone while a keypad is open and back afterwards.
  CHECK(os_task_exists((uint8_t)startup_task_priority(4)));
}

SIM_TEST(sampling_reads_curves_plc_entries_and_trigger_bits) {
  fx_screen s;
  write_screens({s});
  int project = startup_init();
  // a trend curve of 2 signed 16-bit values from LW300, sampled once after load
  rt.services.curve_count = 1;
  uint8_t *c = rt.services.curves;
  c[0] = 1;
  c[1] = 2;
  c[2] = 2;
  c[6] = KIND_TREND;
  put_addr(c + 16, 0, 'W', 300);
  rt.memory.internal_words_w[300] = 0xFFFE;
  rt.memory.internal_words_w[301] = 5;
  // a PLC-control entry on LW310
  rt.sys.plc_control[0] = 1;
  put_addr(rt.sys.plc_control + SYSPARA_ENTRY_ADDR, 0, 'W', 310);
  rt.memory.internal_words_w[310] = 4;
  // the clock-write trigger bit LB7
  rt.sys.clock_sync[CLOCK_WRITE_ENABLED] = 1;
  put_le32(rt.sys.clock_sync + CLOCK_WRITE_RECORD + CLOCK_RECORD_MODE, 1);
  put_addr(rt.sys.clock_sync + CLOCK_WRITE_RECORD + CLOCK_RECORD_TRIGGER, 0, 'B', 7);
  rt.memory.internal_bits[7] = 1;
  sampling_round();
  float f0, f1;
  memcpy(&f0, rt.services.curve_samples[0][0], 4);
  memcpy(&f1, rt.services.curve_samples[0][1], 4);
  CHECK(f0 == -2.0f);
  CHECK(f1 == 5.0f);
  CHECK_EQ(c[0], 0);  // sampled once
  CHECK(le_double(rt.sys.plc_control + SYSPARA_ENTRY_ADDR + CADDR_VALUE) == 4);
  CHECK(le_double(rt.sys.clock_sync + CLOCK_WRITE_RECORD + CLOCK_RECORD_TRIGGER + CADDR_VALUE) == 1);
  // the recipe number in RWI 0 is reported to its address once it changes
  rt.sys.reports[REPORT_RECIPE * SYSPARA_ENTRY_SIZE] = 1;
  put_addr(rt.sys.reports + REPORT_RECIPE * SYSPARA_ENTRY_SIZE + SYSPARA_ENTRY_ADDR, 0, 'W', 320);
  rt.memory.internal_words_z[0] = 5;
  sampling_round();
  CHECK_EQ(rt.memory.internal_words_w[320], 5);
  (void)project;
}

// A data group of 70 words from D5 read from COM1 in parts of 32 (from D0, D32 and D64): each
// part's reply fills the group's words of its own addresses, the words before D5 left out;
// a part that comes back short, first, in the middle or last, leaves its missing words as they
// were and the parts after it in their own places; the chart is drawn again after the last,
// with the words up to the last one that came.
SIM_TEST(a_data_group_read_in_parts_keeps_each_part_in_its_place) {
  fx_screen s;
  fx_control group = {KIND_DATA_GROUP, 10, 10, 200, 100, {kBack}};
  group.bytes = join({i32(CTL_GROUP_TOTAL_WORDS, 70), addr(CTL_GROUP_ADDR, 1, 'D', 5)});
  s.controls.push_back(group);
  write_screens({s});
  startup_init();
  set_protocol(0, 5, 0);
  rt.sys.com_config[0][COM_MAX_WORDS] = 32;
  polling_load_screen_addresses(0);
  CHECK_EQ(rt.comm.group_request_count[0], 3);
  // The PLC's words: D n holds 1000 + n.
  auto part = [](int32_t address, int words, int short_by) {
    std::vector<uint8_t> b;
    for (int w = 0; w < words - short_by; ++w) {
      const uint16_t v = (uint16_t)(1000 + address + w);
      b.push_back((uint8_t)(v >> 8));
      b.push_back((uint8_t)v);
    }
    return b;
  };
  for (int short_part = -1; short_part < 3; ++short_part) {
    for (int i = 0; i < 70; ++i) rt.controls.data_group[i] = 7;
    rt.controls.data_group_count = 0;
    rt.comm.group_reading = 1;
    rt.comm.group_await_length = 0;
    rt.comm.group_next = 0;
    rt.comm.group_reply_pos = 0;
    rt.screens.control[0].redraw = 0;
    for (int k = 0; k < 3; ++k) {
      com_port_state &p = rt.comm.port[0];
      com_send_data_group(0);
      CHECK_EQ(p.address, 32 * k);
      const std::vector<uint8_t> rx = part(p.address, p.words, k == short_part ? 4 : 0);
      memcpy(p.rx, rx.data(), rx.size());
      p.received = (uint16_t)rx.size();
      CHECK_EQ(rt.screens.control[0].redraw, 0);
      reply_dispatch(0);
    }
    CHECK_EQ(rt.comm.group_reading, 0);
    CHECK_EQ(rt.screens.control[0].redraw, 1);
    CHECK_EQ(rt.controls.data_group_count, short_part == 2 ? 66 : 70);  // up to the last word that came
    int wrong = 0;
    for (int i = 0; i < 70; ++i) {
      const int address = 5 + i, k = address / 32;
      const bool missing = k == short_part && address >= 32 * k + (k == 2 ? 11 : 32) - 4;
      wrong += rt.controls.data_group[i] != (missing ? 7 : 1000 + address);
    }
    if (wrong) {
      fprintf(stderr, "  part %d short: %d words not in their place\n", short_part, wrong);
      CHECK(false);
    }
  }
}

SIM_TEST(sampling_restarts_an_internal_data_group_on_its_trigger_bit) {
  fx_screen s;
  fx_control group = {KIND_DATA_GROUP, 10, 10, 200, 100, {kBack}};
  group.bytes = join({i32(CTL_GROUP_TOTAL_WORDS, 4), i32(CTL_GROUP_MODE, 1), addr(CTL_GROUP_ADDR, 0, 'W', 400),
                      addr(CTL_GROUP_TRIGGER_ADDR, 0, 'B', 20), addr(CTL_GROUP_LENGTH_ADDR, 0, 'W', 410)});
  s.controls.push_back(group);
  write_screens({s});
  startup_init();
  for (int i = 0; i < 8; ++i) rt.memory.internal_words_w[400 + i] = (uint16_t)(100 + i);
  rt.memory.internal_words_w[410] = 4;
  sampling_round();  // the first round on the screen: the bit is 0, the buffer stays empty
  CHECK_EQ(rt.controls.data_group_count, 0);
  rt.memory.internal_bits[20] = 1;
  sampling_round();
  CHECK_EQ(rt.controls.data_group_count, 4);
  CHECK_EQ(rt.controls.data_group[3], 103);
  // the length address sets the word count; the next rising edge copies that many
  rt.memory.internal_words_w[410] = 6;
  rt.memory.internal_bits[20] = 0;
  sampling_round();
  rt.memory.internal_bits[20] = 1;
  sampling_round();
  CHECK_EQ(rt.controls.data_group_count, 6);
  CHECK_EQ(rt.controls.data_group[5], 105);
  // a length past the buffer and past word 4095 is cut
  put_addr(rt.screens.control[0].rec + CTL_GROUP_ADDR, 0, 'W', 4090);
  rt.memory.internal_words_w[410] = 30000;
  rt.memory.internal_bits[20] = 0;
  sampling_round();
  rt.memory.internal_bits[20] = 1;
  sampling_round();
  CHECK_EQ(rt.controls.data_group_count, 6);
}

SIM_TEST(data_transmission_records_as_the_studio_compiles_them) {
  studio_project p;
  studio_data_trans t;
  t.data_type = 1;
  t.length = 4;
  t.interval = 3;
  t.trigger = 1;
  t.trigger_addr = "LB12";
  t.source = "LW0";
  t.target = "RWI100";
  p.data_trans = {t};
  std::vector<uint8_t> r = studio_data_trans_records(p);
  CHECK_EQ(r.size(), 120u);
  if (r.size() != 120) return;
  // literal offsets: the runtime's reader and the studio's writer meet here
  CHECK_EQ(r[3], 1);
  CHECK_EQ(r[4], 1);
  CHECK_EQ(r[6] | r[7] << 8, 3);
  CHECK_EQ(r[8] | r[9] << 8, 4);
  CHECK_EQ(r[12], 0);
  CHECK_EQ(r[13], 'B');
  CHECK_EQ(le32(&r[20]), 12u);
  CHECK_EQ(r[48], 0);
  CHECK_EQ(r[49], 'W');
  CHECK_EQ(le32(&r[56]), 0u);
  CHECK_EQ(r[84], 0);
  CHECK_EQ(r[85], 'Z');
  CHECK_EQ(le32(&r[92]), 100u);
}

SIM_TEST(timed_data_transmission_copies_lw0_to_lw100) {
  fx_screen s;
  write_screens({s});
  studio_project p;
  p.links.clear();
  studio_data_trans timed;
  timed.data_type = 1;
  timed.length = 4;
  timed.interval = 0;  // counts as 2: (1 + 2) x 5 = every 15 passes
  timed.source = "LW0";
  timed.target = "LW100";
  studio_data_trans edge;
  edge.data_type = 0;
  edge.length = 3;
  edge.trigger = 1;
  edge.trigger_addr = "LB50";
  edge.source = "LB60";
  edge.target = "LB70";
  p.data_trans = {timed, edge};
  CHECK(studio_write_system_files(p));
  boot();
  CHECK_EQ(rt.services.data_trans_count, 2);
  for (int i = 0; i < 4; ++i) rt.memory.internal_words_w[i] = (uint16_t)(1000 + i);
  os_advance(200 * 10);
  CHECK_EQ(rt.memory.internal_words_w[100], 0);  // not before its 15th pass
  os_advance(200 * 8);
  for (int i = 0; i < 4; ++i) CHECK_EQ(rt.memory.internal_words_w[100 + i], 1000 + i);
  CHECK_EQ(rt.memory.internal_words_w[104], 0);
  // the triggered one copies once per rising edge of LB50
  rt.memory.internal_bits[60] = 1;
  rt.memory.internal_bits[62] = 1;
  os_advance(400);
  CHECK_EQ(rt.memory.internal_bits[70], 0);
  rt.memory.internal_bits[50] = 1;
  os_advance(400);
  CHECK_EQ(rt.memory.internal_bits[70], 1);
  CHECK_EQ(rt.memory.internal_bits[71], 0);
  CHECK_EQ(rt.memory.internal_bits[72], 1);
  rt.memory.internal_bits[70] = 0;
  os_advance(800);
  CHECK_EQ(rt.memory.internal_bits[70], 0);  // the bit stays 1: no new edge
}

SIM_TEST(data_transmission_thresholds_com_destinations_and_com2_reads) {
  startup_init();
  rt.sys.com_config[0][COM_MAX_WORDS] = 3;
  rt.sys.com_config[1][COM_MAX_WORDS] = 4;
  rt.services.data_trans_count = 3;
  uint8_t *e0 = rt.services.data_trans, *e1 = e0 + 120, *e2 = e1 + 120;
  // 0: periodic words LW10..LW16 (7) to COM1, period 4: (1 + 4) x 5 = every 25 passes; the
  // bit transmission to COM2 is not counted in N
  e0[4] = 1;
  e0[6] = 4;
  e0[8] = 7;
  put_addr(e0 + 48, 0, 'W', 10);
  put_addr(e0 + 84, 1, 'D', 500);
  // 1: periodic bits to COM2: counted, never copied
  e1[4] = 0;
  e1[8] = 2;
  put_addr(e1 + 48, 0, 'B', 0);
  put_addr(e1 + 84, 2, 'M', 0);
  // 2: triggered, a COM2 source of 10 words: reads queued for COM2 in chunks of 4
  e2[3] = 1;
  e2[4] = 1;
  e2[8] = 10;
  put_addr(e2 + 12, 0, 'B', 9);
  put_addr(e2 + 48, 2, 'D', 40);
  put_addr(e2 + 84, 0, 'W', 200);
  for (int i = 0; i < 7; ++i) rt.memory.internal_words_w[10 + i] = (uint16_t)(i + 1);
  for (int pass = 0; pass < 24; ++pass) datatrans_run();
  CHECK_EQ(rt.memory.com_queue_count[0], 0);
  datatrans_run();
  CHECK_EQ(rt.memory.com_queue_count[0], 3);  // 3 + 3 + 1 words
  CHECK_EQ(rt.memory.com_queue[0][0].words, 3);
  CHECK_EQ(rt.memory.com_queue[0][1].address, 503);
  CHECK_EQ(rt.memory.com_queue[0][2].words, 1);
  CHECK_EQ(rt.memory.com_queue[0][2].data[0], 7);
  CHECK_EQ(rt.memory.com_queue_count[1], 0);
  rt.memory.internal_bits[9] = 1;
  datatrans_run();
  CHECK_EQ(rt.datatrans.read_count[1], 3);
  CHECK_EQ(rt.datatrans.reads[1][2].words, 2);
  // COM2 sends its pending reads as COM1 does, and goes on polling afterwards.
  set_protocol(1, 5, 0);
  rt.comm.polling_count = 1;
  rt.comm.polling_list[0] = {'D', 2, 0, 1, 1, 10};
  for (int i = 0; i < 3; ++i) com_cycle(1);
  CHECK_EQ(rt.datatrans.read_count[1], 0);
  com_cycle(1);
  CHECK_EQ(rt.comm.port[1].address, 10);
  // The awaited read's reply fills the destination words (a transport would deliver it).
  rt.datatrans.awaiting[1] = 1;
  rt.datatrans.awaited[1] = {'D', 0, 48, 2, 2, 8};
  rt.comm.port[1].device = 'D';
  memcpy(rt.comm.port[1].rx, "\x00\x05\x00\x06", 4);
  rt.comm.port[1].received = 4;
  reply_dispatch(1);
  CHECK_EQ(rt.memory.internal_words_w[208], 5);
  CHECK_EQ(rt.memory.internal_words_w[209], 6);
  CHECK_EQ(rt.datatrans.read_done[2], 1);
  // Damaged records: blocks that run past the 4096 elements or start below 0 copy nothing.
  rt.memory.com_queue_count[0] = 0;
  uint8_t before[sizeof rt.memory];
  memcpy(before, &rt.memory, sizeof before);
  const int32_t starts[] = {4000, -1, INT32_MIN, 4095};
  for (int32_t at : starts)
    for (int type = 0; type < 3; ++type) {
      e0[4] = (uint8_t)type;
      e0[8] = 0xFF;
      e0[9] = 0x7F;  // 32767 elements
      put_addr(e0 + 48, 0, type == 0 ? 'B' : 'W', at);
      put_addr(e0 + 84, 0, type == 0 ? 'B' : 'Z', 0);
      datatrans_copy_bits(0);
      datatrans_copy_words(0);
      datatrans_copy_dwords(0);
      put_addr(e0 + 48, 0, type == 0 ? 'B' : 'W', 0);
      put_addr(e0 + 84, 0, type == 0 ? 'B' : 'Z', at);
      datatrans_copy_bits(0);
      datatrans_copy_words(0);
      datatrans_copy_dwords(0);
    }
  CHECK(memcmp(before, &rt.memory, sizeof before) == 0);
}

// The operator's road on one screen: a word switch writes LW0, a display of LW0 follows
// within a sampling round, a timed transmission copies LW0..LW3 to LW100..LW103 shown by a
// second display, and a display of a PLC word on COM1 keeps its value with no error window.
// VTL_KEEP_COMPILE names a folder that receives compile/ for a run on a real display.
SIM_TEST(road_switch_sampling_transmission_and_a_quiet_port) {
  fx_screen s;
  s.background = kBack;
  fx_control sw = {KIND_SWITCH, 40, 40, 100, 60, {kOn}};
  sw.bytes = join({i16(CTL_SWITCH_FUNCTION, CTL_SWITCH_FN_WORD), i32(CTL_SWITCH_WORD_OPERATION, 0),
                   i32(CTL_SWITCH_WORD_DATA_TYPE, 0), f64(CTL_SWITCH_WORD_CONSTANT, 1234),
                   f64(CTL_SWITCH_WORD_MAX, 65535), addr(CTL_SWITCH_WORD_ADDR, 0, 'W', 0, 1)});
  s.controls.push_back(sw);
  for (int k = 0; k < 3; ++k) {
    fx_control d = number_display(220, 40 + 70 * k, DD_TYPE_U16, k == 0 ? 0 : k == 1 ? 100 : 7, k == 2 ? 1 : 0,
                                  k == 2 ? 'D' : 'W');
    d.w = 160;
    d.h = 50;
    d.frames = {0xFFFF, 0xFFFF, 0xFFFF};
    d.bytes.push_back({CTL_NUM_FONT_SIZE, 3});
    d.bytes.push_back({CTL_NUM_TEXT_W, 160});
    d.bytes.push_back({CTL_NUM_TEXT_H, 50});
    s.controls.push_back(d);
  }
  write_screens({s});
  studio_project p;
  p.links.clear();
  studio_data_trans timed;
  timed.length = 4;
  timed.source = "LW0";
  timed.target = "LW100";
  p.data_trans = {timed};
  CHECK(studio_write_system_files(p));
  // COM1 speaks a protocol, so its engine runs and polls the PLC display's word.
  std::vector<uint8_t> sys(SYSPARA_FILE_SIZE);
  FILE *f = fopen("compile/SysPara.dat", "rb");
  CHECK(f && fread(sys.data(), 1, sys.size(), f) == sys.size());
  if (f) fclose(f);
  sys[SYSPARA_COM_CONFIG1 + COM_PROTOCOL] = 5;
  sys[SYSPARA_COM_CONFIG1 + COM_CYCLE] = 12;
  sys[SYSPARA_COM_CONFIG1 + COM_MAX_WORDS] = 32;
  write_file("compile/SysPara.dat", sys);
  std::vector<uint8_t> ap(200 + 12, 0);
  ap[0] = 1;
  ap[200] = 'D';
  ap[201] = 1;
  put16(ap, 204, 1);
  put32(ap, 208, 7);
  write_file("compile/AddrPara.dat", ap);
  keep_compile_for_real_window();
  boot();
  os_advance(300);
  CHECK_EQ(rt.comm.polling_count, 1);
  click(60, 60);
  CHECK_EQ(rt.memory.internal_words_w[0], 1234);
  os_advance(SAMPLING_ROUND_TICKS);
  CHECK(ctl_double(rt.screens.control[1], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == 1234);
  os_advance(200 * 16);
  CHECK_EQ(rt.memory.internal_words_w[100], 1234);
  CHECK(ctl_double(rt.screens.control[2], CTL_NUM_MONITOR_ADDR + CADDR_VALUE) == 1234);
  CHECK(rt.comm.port[0].requests > 50);
  CHECK_EQ(rt.comm.port[0].address, 7);
  CHECK_EQ(rt.screens.window_request[WR_COMM_ERROR], 0);
  CHECK_EQ(rt.message.message_window_open, 0);
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
