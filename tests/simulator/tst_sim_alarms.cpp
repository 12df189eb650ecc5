// The alarm scan headless, from the alarm blocks the studio's system-file compile writes:
// bit and condition alarms raised and cleared through internal memory, the active list's
// dates and texts, the history's bound.
#include <algorithm>
#include <set>
#include "common/panelfinger.h"
#include "common/testentry.h"

#include "simulator/simfixture.h"

namespace {

// A one-screen project with the given alarms, started; the scan runs from the alarm
// task's 20th round, every second round, so 2000 ticks bring the first scan.
void boot_with_alarms(const studio_alarms &alarms) {
  studio_project p;
  p.links.clear();
  p.alarms = alarms;
  write_screens({fx_screen()}, 0, p);
  boot();
  os_advance(2200);
}

const alarm_active_list &active() { return rt.alarm.active; }

void put_i32(fx_control &c, int at, int32_t v) {
  for (int i = 0; i < 4; ++i) c.bytes.push_back({at + i, (uint8_t)(v >> (8 * i))});
}
void put_f64(fx_control &c, int at, double v) {
  uint8_t b[8];
  memcpy(b, &v, 8);
  for (int i = 0; i < 8; ++i) c.bytes.push_back({at + i, b[i]});
}

// Record bytes at their literal offsets, so a painter reading a wrong field shows.
// An alarm display (kind 18) or history display (20) over the screen's top, white, rows
// of 24 pixels, red texts; with both columns at 0.2 and 0.5 of the width.
fx_control alarm_list(int kind, int rows, bool columns, int y = 0, int h = 240) {
  fx_control c{kind, 0, y, 480, h, {0xFFFF}};
  put_i32(c, 160, 0);
  put_i32(c, 164, y);
  put_i32(c, 168, 480);
  put_i32(c, 172, h);
  put_i32(c, 184, 16);
  put_i32(c, 188, 0x0000FF);
  put_i32(c, 192, rows);
  if (columns) {
    c.bytes.push_back({176, 1});
    c.bytes.push_back({177, 1});
    const int r1 = kind == KIND_ALARM ? 252 : 248;
    put_f64(c, r1, 0.2);
    put_f64(c, r1 + 8, 0.5);
  }
  return c;
}

void boot_with_controls(const studio_alarms &alarms, const std::vector<fx_control> &controls) {
  studio_project p;
  p.alarms = alarms;
  fx_screen s;
  s.controls = controls;
  write_screens({s}, 0, p);
  use_real_font();
  boot();
  os_advance(2200);
}

int red_in(int x0, int y0, int x1, int y1) { return count_pixels(x0, y0, x1, y1, px(0xF800)); }

}  // namespace

SIM_TEST(a_bit_alarm_rises_with_its_date_time_and_text_and_clears_into_history) {
  studio_alarms a;
  a.bits.count = 10;
  a.bits.first = "LB0";
  boot_with_alarms(a);
  CHECK_EQ(active().count, 0);
  rt.memory.internal_bits[5] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().number[0], 5);
  CHECK_EQ(active().bit_active[5], 1);
  CHECK(std::string(active().date[0]) == "2026/12/16");
  CHECK(std::string(active().time[0]) == "10:15:30");
  CHECK(std::string(active().text[0]) == "bit alarm 5");
  CHECK_EQ(rt.alarm.history.count, 1);
  os_advance(1000);
  CHECK_EQ(active().count, 1);  // raised once while the bit stays set
  rt.memory.internal_bits[3] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 2);
  rt.memory.internal_bits[5] = 0;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().number[0], 3);  // the one that stays keeps its text
  CHECK(std::string(active().text[0]) == "bit alarm 3");
  CHECK_EQ(active().bit_active[5], 0);
  CHECK_EQ(rt.alarm.history.count, 2);
  CHECK(std::string(rt.alarm.history.text[0]) == "bit alarm 5");
  CHECK(std::string(rt.alarm.history.text[1]) == "bit alarm 3");
}

SIM_TEST(bit_alarms_of_the_bits_of_words) {
  studio_alarms a;
  a.bits.mode = 1;
  a.bits.first = "LW20";
  a.bits.count = 20;
  boot_with_alarms(a);
  rt.memory.internal_words_w[21] = 1 << 1;  // alarm 17 is bit 1 of the second word
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().number[0], 17);
}

SIM_TEST(a_bit_alarm_by_number) {
  studio_alarms a;
  a.bits.mode = 2;
  a.bits.first = "LW20";
  a.bits.count = 20;
  boot_with_alarms(a);
  CHECK_EQ(active().count, 1);  // the word reads 0: alarm 0 is raised
  CHECK_EQ(active().number[0], 0);
  rt.memory.internal_words_w[20] = 7;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().number[0], 7);
  rt.memory.internal_words_w[20] = 300;  // no alarm has it: 7 clears, nothing rises
  os_advance(500);
  CHECK_EQ(active().count, 0);
}

SIM_TEST(alarms_past_internal_memory_are_not_read) {
  studio_alarms a;
  a.bits.first = "LB4090";
  a.bits.count = 20;
  boot_with_alarms(a);
  rt.memory.internal_bits[4095] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().number[0], 5);
}

SIM_TEST(a_condition_alarm_above_100_fires_at_101_not_at_100) {
  studio_alarms a;
  a.cond_first = "LW10";
  studio_cond_alarm c;
  c.limits[3] = "100";  // high-high only
  a.cond = {c};
  boot_with_alarms(a);
  rt.memory.internal_words_w[10] = 100;
  os_advance(500);
  CHECK_EQ(active().count, 0);
  rt.memory.internal_words_w[10] = 101;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().number[0], 512);
  CHECK_EQ(active().word_active[0][3], 1);
  CHECK(std::string(active().text[0]) == "cond alarm 3");
  rt.memory.internal_words_w[10] = 50;
  os_advance(500);
  CHECK_EQ(active().count, 0);
  CHECK_EQ(rt.alarm.history.count, 1);
}

SIM_TEST(a_condition_alarm_of_signed_words_between_levels) {
  studio_alarms a;
  a.cond_first = "LW10";
  studio_cond_alarm c;
  c.data_type = 2;  // signed 16-bit
  c.limits[0] = "-10";
  c.limits[1] = "0";
  a.cond = {c};
  boot_with_alarms(a);
  rt.memory.internal_words_w[10] = (uint16_t)-20;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().word_active[0][0], 1);
  // exactly at limit 0: level 0 stays and level 1 rises beside it
  rt.memory.internal_words_w[10] = (uint16_t)-10;
  os_advance(500);
  CHECK_EQ(active().count, 2);
  CHECK_EQ(active().word_active[0][1], 1);
  rt.memory.internal_words_w[10] = (uint16_t)-5;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK_EQ(active().word_active[0][0], 0);
}

SIM_TEST(the_history_keeps_the_newest_1024_and_hands_over_every_50) {
  studio_alarms a;
  a.bits.count = 10;
  boot_with_alarms(a);
  for (int i = 0; i < 1025; ++i) alarm_history_add(0, i % 10, 0);
  CHECK_EQ(rt.alarm.history.count, 1024);
  CHECK(std::string(rt.alarm.history.text[0]) == "bit alarm 1");  // the first one dropped
  CHECK(std::string(rt.alarm.history.text[1023]) == "bit alarm 4");
  CHECK(std::string(rt.alarm.history.date[1023]) == "2026/12/16");
  CHECK_EQ(rt.alarm.handoffs, 20u);
  CHECK_EQ(rt.alarm.recent.count, 25);
  alarm_history_clear();
  CHECK_EQ(rt.alarm.history.count, 0);
  CHECK_EQ(rt.alarm.history.text[5][0], 0);
}

SIM_TEST(texts_of_other_languages_come_from_the_table_and_stay_inside_it) {
  studio_alarms a;
  a.bits.count = 10;
  boot_with_alarms(a);
  rt.sys.nTotalLan = 2;
  rt.sys.nCurLan = 1;
  memcpy(rt.services.alarm_texts + (5 * 2 + 1) * 50, "second", 7);
  rt.memory.internal_bits[5] = 1;
  os_advance(500);
  CHECK(std::string(active().text[0]) == "second");
  // an index past the 0x20000-byte table gives an empty text
  rt.sys.nTotalLan = 10;
  rt.sys.nCurLan = 9;
  put_le16(rt.services.alarm_digital + ALARMPARA_BIT_COUNT, 512);
  rt.services.alarm_digital[ALARMPARA_BIT_RECORDS + 300 * ALARMPARA_BIT_RECORD_SIZE] = 1;
  rt.memory.internal_bits[300] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 2);
  CHECK_EQ(active().number[1], 300);
  CHECK_EQ(active().text[1][0], 0);
}

SIM_TEST(the_alarm_display_shows_a_raised_alarm_in_its_columns) {
  studio_alarms a;
  a.bits.count = 10;
  boot_with_controls(a, {alarm_list(KIND_ALARM, 5, true)});
  CHECK_EQ(red_in(0, 0, 479, 239), 0);  // no alarm: the picture only
  rt.memory.internal_bits[5] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 1);
  // the first row: time in the first fifth, date in the next three tenths, text behind
  CHECK(red_in(0, 0, 95, 47) > 0);
  CHECK(red_in(97, 0, 239, 47) > 0);
  CHECK(red_in(241, 0, 479, 47) > 0);
  CHECK_EQ(red_in(0, 48, 479, 239), 0);
  rt.memory.internal_bits[5] = 0;
  os_advance(500);
  CHECK_EQ(red_in(0, 0, 479, 239), 0);
}

SIM_TEST(a_scroll_past_the_list_is_brought_back_and_the_order_follows_lw3915) {
  studio_alarms a;
  a.bits.count = 20;
  boot_with_controls(a, {alarm_list(KIND_ALARM, 0, false, 0, 120), alarm_list(KIND_ALARM_HISTORY, 10, false, 130, 120)});
  for (int b = 0; b < 10; ++b) rt.memory.internal_bits[b] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 10);
  runtime_control &display = rt.screens.control[0];
  runtime_control &history = rt.screens.control[1];
  put_le32(display.rec + 204, 50);
  put_le32(history.rec + 204, 50);
  display.redraw = history.redraw = 1;
  os_advance(300);
  CHECK_EQ(le32s(display.rec + 204), 9);   // brought back to the last entry
  CHECK_EQ(le32s(history.rec + 204), 50);  // the history keeps it and shows no row
  // rows 0 counts as one row: the last entry only, oldest first
  CHECK(red_in(0, 0, 479, 119) > 0);
  CHECK_EQ(red_in(0, 130, 479, 249), 0);
  const std::vector<uint32_t> oldest_first(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 240);
  rt.memory.internal_words_w[3915] = 1;
  display.redraw = 1;
  os_advance(300);
  const std::vector<uint32_t> newest_first(rt.display.frame_buffer, rt.display.frame_buffer + 480 * 240);
  CHECK(oldest_first != newest_first);
}

SIM_TEST(the_alarm_bar_joins_the_active_texts_within_2000_characters) {
  studio_alarms a;
  a.bits.count = 70;
  a.bits.text = "a thirty characters alarm no.";  // 29 + the number
  fx_control bar{KIND_ALARM_BAR, 0, 200, 480, 40, {0xFFFF}};
  put_i32(bar, 160, 0);
  put_i32(bar, 164, 200);
  put_i32(bar, 168, 480);
  put_i32(bar, 172, 40);
  put_i32(bar, 196, 16);
  put_i32(bar, 192, 0x0000FF);
  put_i32(bar, 200, 1);
  boot_with_controls(a, {bar});
  CHECK_EQ(rt.alarm.bar_text[0], 0);  // no alarm: an empty line
  rt.memory.internal_bits[2] = 1;
  os_advance(500);
  CHECK(std::string(rt.alarm.bar_text) == "a thirty characters alarm no. 2 ");
  CHECK(red_in(0, 200, 479, 239) > 0);
  for (int b = 0; b < 70; ++b) rt.memory.internal_bits[b] = 1;
  os_advance(500);
  CHECK_EQ(active().count, 70);
  const std::string line(rt.alarm.bar_text);
  CHECK_EQ(line.size(), 1999u);
  CHECK(line.back() != ' ');  // cut inside an alarm text
}

namespace {
// The panel's clock runs with the kernel's virtual milliseconds, from 10:00:00.
void ticking_clock(panel_clock_t *c) {
  const uint32_t s = 10 * 3600 + os_time_get() / 500;
  c->second = (uint8_t)(s % 60);
  c->minute = (uint8_t)(s / 60 % 60);
  c->hour = (uint8_t)(s / 3600 % 24);
  c->weekday = 3;
  c->day = 16;
  c->month = 12;
  c->year = 2026;
}
std::vector<uint32_t> rows_of(int y0, int rows, int row_h) {
  return std::vector<uint32_t>(rt.display.frame_buffer + y0 * rt.display.W,
                               rt.display.frame_buffer + (y0 + rows * row_h) * rt.display.W);
}
}  // namespace

// Bit and condition alarms raised one after another, each at its own time: an alarm cleared
// first, in the middle or last leaves the others in the active list in their order, each
// with its own number, date, time and text, and the alarm display shows them row for row as
// before, moved up over the cleared one, the row it freed at the bottom empty.
SIM_TEST(an_alarm_cleared_first_in_the_middle_or_last_leaves_the_others_whole) {
  studio_alarms a;
  a.bits.count = 10;
  a.bits.first = "LB0";
  a.cond_first = "LW10";
  for (int w = 0; w < 2; ++w) {
    studio_cond_alarm c;
    c.limits[3] = w ? "200" : "100";
    c.text = w ? "second cond" : "first cond";
    a.cond.push_back(c);
  }
  // What raises each, in its order: bits 2, 5 and 7 and the two condition alarms.
  const struct {
    int bit, word, value;
  } raise[] = {{2, -1, 0}, {-1, 10, 101}, {5, -1, 0}, {-1, 11, 201}, {7, -1, 0}};
  auto set = [](int bit, int word, int value) {
    if (bit >= 0) rt.memory.internal_bits[bit] = value ? 1 : 0;
    else rt.memory.internal_words_w[word] = (uint16_t)value;
  };
  const int row_h = 30;
  for (int cleared = 0; cleared < 5; cleared += 2) {  // the first, the middle and the last
    rt_reset();
    os_set_virtual_time(1);
    startup_set_clock_source(ticking_clock);
    boot_with_controls(a, {alarm_list(KIND_ALARM, 6, true, 0, 6 * row_h)});
    std::vector<int> numbers;
    std::vector<std::string> dates, times, texts;
    for (const auto &r : raise) {
      set(r.bit, r.word, r.bit >= 0 ? 1 : r.value);
      os_advance(2000);
    }
    CHECK_EQ(active().count, 5);
    for (int i = 0; i < 5; ++i) {
      numbers.push_back(active().number[i]);
      dates.push_back(active().date[i]);
      times.push_back(active().time[i]);
      texts.push_back(active().text[i]);
    }
    CHECK(std::set<std::string>(times.begin(), times.end()).size() == 5);
    const std::vector<uint32_t> before = rows_of(0, 6, row_h);
    set(raise[cleared].bit, raise[cleared].word, 0);
    os_advance(2000);
    CHECK_EQ(active().count, 4);
    bool same = true;
    for (int i = 0, j = 0; i < 5; ++i) {
      if (i == cleared) continue;
      same = same && active().number[j] == numbers[i] && dates[i] == active().date[j] &&
             times[i] == active().time[j] && texts[i] == active().text[j];
      ++j;
    }
    const std::vector<uint32_t> after = rows_of(0, 6, row_h);
    const size_t row = (size_t)row_h * rt.display.W;
    for (int r = 0; r < 5; ++r) {
      // row r shows what row r (above the cleared one) or r + 1 (below it) showed; row 4 is empty
      const int from = r < cleared ? r : r + 1;
      const bool empty = r == 4;
      const auto got = after.begin() + r * row;
      same = same && (empty ? std::equal(got, got + row, before.begin() + 5 * row)
                            : std::equal(got, got + row, before.begin() + from * row));
    }
    if (!same) {
      fprintf(stderr, "  alarm %d cleared: the others are not as they were\n", cleared);
      CHECK(false);
    }
    startup_set_clock_source(fixture_clock);
  }
}

namespace {

// The alarm blocks and a reply of a port set by hand, at the blocks' literal offsets: the
// bit block's header (enabled 0, mode 3, count 4, address 8..), records of 76 bytes from 44
// (in use 0, value 8); the word block's header (enabled 0, count 1), records of 276 bytes
// from 44 (value 4, data type at 21).
uint8_t *bit_block() { return rt.services.alarm_digital; }
uint8_t *word_block() { return rt.services.alarm_word_block; }
double bit_alarm_value(int n) { return le_double(bit_block() + 44 + 76 * n + 8); }
double word_alarm_value(int w) { return le_double(word_block() + 44 + 276 * w + 4); }

void bit_alarms(int mode, char device, int32_t first, int count) {
  memset(bit_block(), 0, ALARMPARA_BIT_BLOCK_SIZE);
  bit_block()[0] = 1;
  bit_block()[3] = (uint8_t)mode;
  put_le16(bit_block() + 4, (uint16_t)count);
  bit_block()[8] = 1;
  bit_block()[9] = (uint8_t)device;
  put_le32(bit_block() + 16, (uint32_t)first);
  for (int n = 0; n < count; ++n) bit_block()[44 + 76 * n] = 1;
}

void reply(int port, int protocol, int sub, int kind, char device, int32_t address, int words,
           const std::vector<uint8_t> &bytes) {
  rt.sys.com_config[port][COM_PROTOCOL] = (uint8_t)protocol;
  rt.sys.com_config[port][COM_SUB_TYPE] = (uint8_t)sub;
  com_port_state &p = rt.comm.port[port];
  p.kind = (uint8_t)kind;
  p.device = (uint8_t)device;
  p.address = address;
  p.words = (int16_t)words;
  memcpy(p.rx, bytes.data(), bytes.size());
  p.received = (uint16_t)bytes.size();
  reply_dispatch(port);
}

}  // namespace

SIM_TEST(bit_alarm_block_replies_decode_by_mode_port_and_protocol) {
  startup_init();
  struct row {
    const char *what;
    int port, protocol, sub, mode;
    char device;
    int32_t first, request;
    int words;
    std::vector<uint8_t> rx;
    std::vector<int> on;  // the alarms that read 1; every other reads 0
  };
  const row rows[] = {
      // bits 8..31 in 8-bit units: alarm n is bit 10 + n (bits 10, 23 and 24 set)
      {"COM1 bits", 0, 5, 0, 0, 'M', 10, 8, 3, {0x04, 0x80, 0x01}, {0, 13, 14}},
      {"COM1 counts from 1", 0, 1, 4, 0, 'M', 10, 8, 3, {0x04, 0x80, 0x01}, {1, 14, 15}},
      {"COM2 does not", 1, 1, 4, 0, 'M', 10, 8, 3, {0x04, 0x80, 0x01}, {0, 13, 14}},
      {"a short reply", 0, 5, 0, 0, 'M', 10, 8, 3, {0x04}, {0}},
      // 16-bit units: the block's upper half (bits 32..47) is decoded too
      {"16-bit units", 0, 1, 0, 0, 'H', 20, 16, 2, {0x10, 0, 0x80, 0}, {0, 19}},
      // bits of words: high byte first, or low byte first for protocol 3
      {"words high first", 0, 5, 0, 1, 'D', 100, 100, 2, {0x00, 0x02, 0x80, 0x00}, {1, 31}},
      {"words low first", 0, 3, 0, 1, 'D', 100, 100, 2, {0x00, 0x02, 0x80, 0x00}, {9, 23}},
      // a number: the first word names the alarm
      {"a number", 1, 5, 0, 2, 'D', 100, 100, 2, {0x00, 0x07}, {7}},
  };
  for (const row &r : rows) {
    bit_alarms(r.mode, r.device, r.first, 32);
    rt.services.port[r.port].bit_group = 8;
    reply(r.port, r.protocol, r.sub, REQ_BIT_ALARM, r.device, r.request, r.words, r.rx);
    for (int n = 0; n < 32; ++n) {
      const bool on = std::find(r.on.begin(), r.on.end(), n) != r.on.end();
      const double want = r.mode == 2 ? (r.on.empty() ? 0 : r.on[0]) : on ? 1 : 0;
      if (bit_alarm_value(n) != want) {
        fprintf(stderr, "  %s: alarm %d reads %g\n", r.what, n, bit_alarm_value(n));
        CHECK(false);
      }
    }
  }
  // The decoded values raise their alarms at the next scan.
  bit_alarms(0, 'M', 10, 32);
  reply(0, 5, 0, REQ_BIT_ALARM, 'M', 8, 3, {0x04, 0x80, 0x01});
  alarm_scan();
  CHECK_EQ(rt.alarm.active.count, 3);
  CHECK_EQ(rt.alarm.active.number[2], 14);
}

SIM_TEST(word_alarm_block_replies_take_each_alarm_by_its_data_type) {
  startup_init();
  memset(word_block(), 0, ALARMPARA_COND_BLOCK_SIZE);
  word_block()[0] = 1;
  word_block()[1] = 4;
  const int types[4] = {2, 1, 9, 0};  // s16, u32, unknown (still takes its word, reads as 0), u16
  for (int w = 0; w < 4; ++w) {
    word_block()[44 + 276 * w + 21] = (uint8_t)types[w];
    put_le_double(word_block() + 44 + 276 * w + 4, 55);
  }
  const std::vector<uint8_t> rx = {0xFF, 0xFE, 0x00, 0x02, 0x00, 0x01, 0xAB, 0xCD, 0x12, 0x34};
  reply(0, 5, 0, REQ_WORD_ALARM, 'D', 800, 4, std::vector<uint8_t>(rx.begin(), rx.begin() + 6));
  CHECK(word_alarm_value(0) == -2);
  CHECK(word_alarm_value(1) == 0x10002);  // low word first
  CHECK(word_alarm_value(2) == 55);
  CHECK(word_alarm_value(3) == 55);  // its two bytes did not arrive
  reply(0, 5, 0, REQ_WORD_ALARM, 'D', 800, 4, rx);
  CHECK(word_alarm_value(2) == 0);
  CHECK(word_alarm_value(3) == 0x1234);
  reply(1, 3, 0, REQ_WORD_ALARM, 'D', 800, 4, rx);  // COM2, low byte first
  CHECK(word_alarm_value(0) == -257);
  CHECK(word_alarm_value(3) == 0x3412);
}

// Three 16-bit condition alarms on LW10..LW12: each takes its one word, whatever the
// record's unused leading bytes hold (here the codes of the 32-bit types), and the PLC's
// read covers the three words.
SIM_TEST(condition_alarms_take_the_words_of_their_levels_alone) {
  studio_alarms a;
  a.cond_first = "LW10";
  for (int w = 0; w < 3; ++w) {
    studio_cond_alarm c;
    c.limits[3] = "100";
    a.cond.push_back(c);
  }
  boot_with_alarms(a);
  const uint8_t wide_codes[4] = {1, 3, 5, 6};
  for (int w = 0; w < 3; ++w)
    for (int b = 0; b < 4; ++b) word_block()[44 + 276 * w + b] = wide_codes[(w + b) % 4];
  CHECK_EQ(polling_word_alarm_word_count(), 3);
  for (int w = 0; w < 3; ++w) {
    for (int k = 0; k < 3; ++k) rt.memory.internal_words_w[10 + k] = k == w ? 101 : 0;
    os_advance(500);
    if (active().count != 1 || !active().word_active[w][3]) {
      fprintf(stderr, "  LW%d over its limit: %d alarms\n", 10 + w, active().count);
      CHECK(false);
    }
  }
}

namespace {
fx_control alarm_function_switch(int x, int sub) { return fx_function_switch(x, 230, 12, sub); }
}  // namespace

// The alarm display and the history display, three rows of ten alarms each, scrolled by the
// alarm functions of their switches: a row down and up, a page down and up, each moving the
// painted rows by as many as it says, and no further than the list's ends; clearing the
// history empties its display.
SIM_TEST(alarm_functions_scroll_the_alarm_and_history_displays) {
  studio_alarms a;
  a.bits.count = 10;
  const int row_h = 30;
  std::vector<fx_control> controls = {alarm_list(KIND_ALARM, 3, true, 0, 3 * row_h),
                                      alarm_list(KIND_ALARM_HISTORY, 3, true, 100, 3 * row_h)};
  for (int sub = 4; sub <= 11; ++sub) controls.push_back(alarm_function_switch(5 + 58 * (sub - 4), sub));
  controls.push_back(fx_function_switch(430, 192, 12, 3));  // clear the history
  boot_with_controls(a, controls);
  for (int b = 0; b < 10; ++b) {
    rt.memory.internal_bits[b] = 1;
    os_advance(500);  // raised one after another: the rows differ
  }
  CHECK_EQ(active().count, 10);
  CHECK_EQ(rt.alarm.history.count, 10);
  // Rows of the whole list as the display shows them at each scroll position.
  for (int history = 0; history < 2; ++history) {
    const int y0 = history ? 100 : 0, first_sub = history ? 8 : 4;
    runtime_control &d = rt.screens.control[history];
    auto rows_at = [&](int offset) {
      put_le32(d.rec + 204, (uint32_t)offset);
      d.redraw = 1;
      os_advance(300);
      return rows_of(y0, 3, row_h);
    };
    std::vector<std::vector<uint32_t>> at;
    for (int off = 0; off <= 7; ++off) at.push_back(rows_at(off));
    rows_at(0);
    const struct {
      int sub;  // of 4 (or 8): row down, row up, page up, page down
      int offset;
    } steps[] = {{1, 1}, {0, 0}, {1, 1}, {1, 2}, {0, 1}, {3, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 7}, {0, 6},
                 {2, 3}, {3, 6}, {2, 3}, {2, 0}, {0, 0}, {3, 3}, {3, 6}, {1, 7}, {3, 7}};
    for (const auto &st : steps) {
      PanelFinger::click(5 + 58 * (first_sub - 4 + st.sub) + 20, 245);
      os_advance(300);
      if (rows_of(y0, 3, row_h) != at[st.offset]) {
        fprintf(stderr, "  %s display, function %d: not the rows from %d (offset %d)\n", history ? "history" : "alarm",
                first_sub + st.sub, st.offset, le32s(d.rec + 204));
        CHECK(false);
        rows_at(st.offset);
      }
    }
  }
  // Clearing the history empties it and its display at once; the active alarms stay.
  PanelFinger::click(450, 205);
  os_advance(300);
  CHECK_EQ(rt.alarm.history.count, 0);
  CHECK_EQ(active().count, 10);
  CHECK_EQ(red_in(0, 100, 479, 189), 0);
  CHECK(red_in(0, 0, 479, 89) > 0);
}

// Bit alarms that name screens: one raised shows its popup window over the screen, another
// raised while the popup is open closes it and shows its base screen, and its clearing shows
// the screen it names for that; an alarm on show names no change.
SIM_TEST(alarm_screens_open_a_popup_and_a_base_screen_over_an_open_popup) {
  studio_alarms a;
  a.bits.count = 10;
  studio_project p;
  p.alarms = a;
  fx_screen s0, s1, s2, p3 = fx_popup(100, 60, 200, 100, 0xFFE0);
  s0.background = 0x001F;
  s1.background = 0x07E0;
  s2.background = 0xF800;
  write_screens({s0, s1, s2, p3}, 0, p);
  boot();
  os_advance(2200);
  auto screens = [](int n, uint16_t raise, uint16_t clear) {
    uint8_t *r = rt.services.alarm_digital + 44 + 76 * n;
    put_le16(r + 2, raise);
    put_le16(r + 4, clear);
  };
  screens(3, 3, 0xFFFF);  // raised: the popup
  screens(5, 1, 2);       // raised: screen 1; cleared: screen 2
  uint8_t *sp = rt.sys.system_parameter;
  rt.memory.internal_bits[3] = 1;
  os_advance(1500);
  CHECK_EQ(sp[SP_POPUP_OPEN], 1);
  CHECK_EQ(sp[SP_POPUP_SCREEN], 3);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 0);
  CHECK_EQ(fb(150, 100), px(0xFFE0));
  rt.memory.internal_bits[5] = 1;
  os_advance(3000);
  CHECK_EQ(sp[SP_POPUP_OPEN], 0);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 1);
  CHECK_EQ(fb(150, 100), px(0x07E0));
  rt.memory.internal_bits[5] = 0;
  os_advance(3000);
  CHECK_EQ(sp[SP_CURRENT_SHEET], 2);
  CHECK_EQ(fb(150, 100), px(0xF800));
  CHECK_EQ(active().count, 1);
}

// The alarm road on the panel: an alternate bit switch on LB5 at (40, 200) raises bit alarm
// 5 in the alarm display over the top of the screen, and a second touch clears it. With
// VTL_KEEP_COMPILE set the compiled folder is kept for a run on a real display.
SIM_TEST(road_a_switch_raises_and_clears_an_alarm_in_the_alarm_display) {
  studio_alarms a;
  a.bits.count = 10;
  a.bits.first = "LB0";
  fx_control sw{KIND_SWITCH, 40, 200, 100, 50, {0x07E0, 0xF800}};
  sw.bytes = {{162, 0}, {163, 0}, {180 + CADDR_DEVICE, 'B'}, {180 + CADDR_WORDS, 1}, {180, 0}, {285, 1},
              {308 + CADDR_DEVICE, 'B'}, {308 + CADDR_WORDS, 1}};
  put_i32(sw, 176, 3);  // alternate
  put_i32(sw, 180 + CADDR_NUMBER, 5);
  put_i32(sw, 288, 1);
  put_i32(sw, 308 + CADDR_NUMBER, 5);
  boot_with_controls(a, {alarm_list(KIND_ALARM, 6, true, 0, 180), sw});
  keep_compile_for_real_window();
  const int before = red_in(0, 0, 479, 179);
  PanelFinger::click(90, 225);
  CHECK_EQ(rt.memory.internal_bits[5], 1);
  os_advance(500);
  CHECK_EQ(active().count, 1);
  CHECK(red_in(0, 0, 479, 179) > before);
  PanelFinger::click(90, 225);
  os_advance(500);
  CHECK_EQ(active().count, 0);
  CHECK_EQ(red_in(0, 0, 479, 179), before);
  CHECK_EQ(rt.alarm.history.count, 1);
}

static int runSimTests(int argc, char **argv) { return sim_run_all(argc, argv); }
VTL_TEST_ENTRY(runSimTests)
