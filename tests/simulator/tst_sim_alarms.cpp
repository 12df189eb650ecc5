// The alarm scan headless, from the alarm blocks the studio's system-file compile writes:
// bit and condition alarms raised and cleared through internal memory, the active list's
// dates and texts, the history's bound.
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

int main(int argc, char **argv) { return sim_run_all(argc, argv); }
