// Screens: the screen table, the control record area and the screen-level state the
// loading and the screen change share.
#pragma once
#include <stdint.h>

#include "format/controlpara.h"
#include "format/sheetpara.h"
#include "simulator/kit/gui.h"

enum {
  SHEET_TABLE_ENTRIES = 256,  // the screen count is a byte
  WINDOW_REQUEST_SIZE = 59,
  DISPLAY_CACHE_ENTRIES = 200,
  DISPLAY_CACHE_ENTRY_SIZE = 32
};

struct screen_state {
  uint8_t sheet_s[SHEET_TABLE_ENTRIES * SHEET_RECORD_SIZE];
  uint8_t control_count[SHEET_TABLE_ENTRIES];
  uint8_t control_area[CONTROL_AREA_SIZE];
  int screen_limit;
  int loaded_screen;  // the base screen last loaded, -1 none
  uint8_t display_value_cache[DISPLAY_CACHE_ENTRIES][DISPLAY_CACHE_ENTRY_SIZE];
  uint8_t window_request[WINDOW_REQUEST_SIZE];
  uint8_t screen_rebuilding;
  uint8_t startup_reports_armed;
};
