// The state of the runtime services start-up and loading reach (recipes, alarms, data
// collection, trends, messages, the port engines, the setup windows' layout); each service's
// own header declares its operations.
#pragma once
#include <stdint.h>

#include "format/alarmpara.h"
#include "format/collect.h"
#include "format/curve.h"
#include "format/recipe.h"
#include "simulator/runtime/rt_file.h"

enum {
  ALARM_ACTIVE_SIZE = 49282,
  CURVE_SAMPLE_BUF = 1024,
  MESSAGE_AREA1_SIZE = 262144,
  MESSAGE_AREA2_SIZE = 131072,
  MESSAGE_TEXT_SIZE = 126976
};

struct port_engine {
  uint8_t awaiting_reply;
  uint8_t start_pending;
  uint16_t counter;
  uint8_t state;
  uint8_t request_state;
  uint32_t replies;
  uint8_t failed;
  uint8_t answering_mode;  // runs as the answering side instead of polling
  uint8_t bit_group;       // 8 or 16
};

// A clock synchronisation request for a port engine.
struct clock_request {
  uint8_t device;
  uint8_t station;
  uint32_t address;
  int16_t words;
  uint8_t connection;
  uint8_t data[14];
};

struct services_state {
  clock_request clock_write;
  uint32_t clock_write_pending;
  clock_request clock_read;
  uint32_t clock_read_pending;
  int32_t clock_to_set[7];  // year (two digits), month, day, hour, minute, second, weekday
  uint8_t recipe_block[RECIPE_FILE_SIZE];
  uint8_t recipe_names[RECIPE_NAME_TABLE_SIZE];
  uint8_t alarm_digital[ALARMPARA_BIT_BLOCK_SIZE];
  uint8_t alarm_word_block[ALARMPARA_COND_BLOCK_SIZE];
  uint8_t alarm_texts[ALARMMUTI_MAX_SIZE];  // AlarmMuti.dat: the texts of every language
  uint32_t alarm_counters[4];
  uint8_t alarms_present;
  uint8_t collect_config[COLLECT_CONFIG_SIZE];
  int curve_count;
  uint8_t curves[CURVE_CAPACITY * CURVE_RECORD_SIZE];
  uint8_t curve_samples[CURVE_CAPACITY][8][CURVE_SAMPLE_BUF];
  uint8_t curve_flags[CURVE_CAPACITY][8];
  int data_trans_count;
  uint8_t data_trans[CURVE_DATA_TRANS_CAPACITY * CURVE_DATA_TRANS_SIZE];
  uint8_t message_area1[MESSAGE_AREA1_SIZE];
  uint8_t message_area2[MESSAGE_AREA2_SIZE];
  uint8_t message_text[MESSAGE_TEXT_SIZE];
  port_engine port[2];
  int32_t port_request_address[2];  // the PLC address of the request each engine serves
  uint8_t engine_table1[1800];
  uint8_t engine_table2[900];
  uint8_t setup_chinese_layout;
  uint8_t setup_second_layout;
  uint8_t transfer_message_state;
};
