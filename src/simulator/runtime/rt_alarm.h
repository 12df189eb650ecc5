// Alarms: the bit and word alarms of AlarmPara.dat scanned into the active list and the
// history of the last 1024 raised alarms.
#pragma once
#include <stdint.h>

#include "format/alarmpara.h"

enum {
  ALARM_ACTIVE_CAPACITY = 640,  // 512 bit alarms + 32 word alarms x 4 levels
  ALARM_HISTORY_CAPACITY = 1024,
  ALARM_RECENT_CAPACITY = 50,
  ALARM_DATE_SIZE = 12,
  ALARM_TEXT_TABLE_SIZE = ALARMMUTI_MAX_SIZE  // the largest AlarmMuti.dat a compile writes
};

// The active list, in the order the alarms were raised (oldest first).
struct alarm_active_list {
  uint16_t count;
  uint8_t bit_active[512];
  uint8_t word_active[32][4];
  int16_t number[ALARM_ACTIVE_CAPACITY];  // n for bit alarm n, 512 + w for word alarm w
  char date[ALARM_ACTIVE_CAPACITY][ALARM_DATE_SIZE];
  char time[ALARM_ACTIVE_CAPACITY][ALARM_DATE_SIZE];
  char text[ALARM_ACTIVE_CAPACITY][50];
};
static_assert(sizeof(alarm_active_list) == 49282, "the active list image");

// The persistent history image (75778 bytes).
struct alarm_history_image {
  uint16_t count;
  char text[ALARM_HISTORY_CAPACITY][50];
  char date[ALARM_HISTORY_CAPACITY][ALARM_DATE_SIZE];
  char time[ALARM_HISTORY_CAPACITY][ALARM_DATE_SIZE];
};
static_assert(sizeof(alarm_history_image) == 75778, "the history image");

struct alarm_recent_list {
  uint16_t count;
  char text[ALARM_RECENT_CAPACITY][50];
  char date[ALARM_RECENT_CAPACITY][ALARM_DATE_SIZE];
  char time[ALARM_RECENT_CAPACITY][ALARM_DATE_SIZE];
};
static_assert(sizeof(alarm_recent_list) == 3702, "the recent-history list");

struct alarm_state {
  alarm_active_list active;
  alarm_history_image history;
  alarm_recent_list recent;
  uint8_t redraw;
  uint32_t warmup[2];  // the scan's and the data collection's warm-up counters
  uint32_t handoffs;   // history images handed to the flash staging buffer
  double level_value[32][4];  // each condition level's value, read by the level's own type
  char bar_text[2001];       // the alarm bars' joined line
  int bar_scroll_offset;     // one scroll offset, in pixels, for every alarm bar
  int8_t bar_index[100][2];  // per control slot: characters shown, first character shown
};

int alarm_enabled(void);
void alarm_load_reset(void);
void alarm_scan(void);
void alarm_task_round(void);
void alarm_task(void *arg);
void alarm_history_add(int kind, int number, int level);
void alarm_history_clear(void);
void alarm_history_save(void);
void alarm_refresh_language(void);
void alarm_bit_read_bits(void);
void alarm_bit_read_word_bits(void);
void alarm_bit_read_number(void);
void alarm_word_read_internal(void);

// The alarm controls' painters: the alarm display, the history display, the alarm bar.

// The history restored at start-up, the alarm values read from internal memory, and the
// port engines' replies to the alarm reads.
void alarm_history_restore(void);
void alarm_values_from_internal(void);
void alarm_bit_reply(int port);
void alarm_word_reply(int port);
