// Project loading: the system parameters and the places they are spread to, the touch
// calibration, the picture tables and buffers, and the boot, logo and no-project screens.
#pragma once
#include <stdint.h>

#include "format/alarmpara.h"
#include "format/piclen.h"
#include "format/sheetpara.h"
#include "format/syspara.h"
#include "simulator/runtime/rt_display.h"

enum {
  SCREEN_LIMIT = SHEET_SCREEN_LIMIT,
  SYSTEM_PAGE_SIZE = 2048,
  LOGO_FILE_MAX = 524288,
  BACKGROUND_BUF_SIZE = FB_MAX_W * FB_MAX_W * 2,
  CONTROL_PICTURE_BUF_SIZE = 48 * 1024 * 1024,
  PICLEN_CHUNKS_LIMIT = PICLEN_CHUNKS_MAX
};

// The system parameter image and the runtime places it is spread to (load_unpack_system_parameter).
struct sys_state {
  uint8_t sys_image[SYSPARA_IMAGE_SIZE];
  uint8_t system_parameter[SYSPARA_SYSTEM_PARAMETER_SIZE];
  uint8_t clock_sync[SYSPARA_CLOCK_SYNC_SIZE];
  uint8_t compile_time[SYSPARA_COMPILE_TIME_SIZE];
  uint8_t reports[SYSPARA_ENTRY_COUNT * SYSPARA_ENTRY_SIZE];
  uint8_t plc_control[SYSPARA_ENTRY_COUNT * SYSPARA_ENTRY_SIZE];
  uint32_t upload_flags[SYSPARA_UPLOAD_FLAGS_COUNT];
  uint8_t macro_config[SYSPARA_GLOBAL_MACROS_SIZE];
  uint8_t macro_task_config[SYSPARA_INIT_MACROS_SIZE];
  uint8_t com_config[2][SYSPARA_COM_CONFIG_SIZE];
  uint16_t nCurLan, nTotalLan;
  uint16_t system_cloud;
  uint8_t macro_tables[SYSPARA_GLOBAL_MACRO_CAPACITY * SYSPARA_GLOBAL_MACRO_CONTROL_SIZE];
  uint8_t station_table[2][SYSPARA_STATION_TABLE_SIZE];
};

struct calibration_state {
  uint8_t system_page[SYSTEM_PAGE_SIZE];
  int32_t cal_cross[5][2];
  int32_t cal_coef[7];  // six coefficients and the divisor
};

struct picture_state {
  uint32_t piclen[3][SCREEN_LIMIT];
  uint8_t background[BACKGROUND_BUF_SIZE];
  int logo_loaded;
  uint8_t picture_reload;
  uint32_t control_picture_len;  // valid bytes behind the address load_screen_pictures returns
  uint32_t raw_picture_offset[SCREEN_LIMIT + 1];
  int raw_pictures_loaded;       // screens whose raw control pictures are in the buffer
};

int load_project_present(void);
// The files a project cannot run without are complete and agree with each other.
int load_project_intact(void);
void load_project(void);
void load_read_system_parameter(void);
int load_unpack_system_parameter(void);
void load_save_system_parameter(void);
void load_touch_calibration(void);
void load_save_touch_calibration(void);
void load_show_boot_screen(void);
void load_show_no_project_screen(void);
int load_start_logo(void);
void load_show_start_logo(void);
const uint8_t *load_read_sheet_pixel(int screen);
const uint8_t *load_screen_pictures(int screen);
void load_raw_control_pictures(void);
void load_reset(void);  // the loaders' own buffers back to zero
int load_screen_width(int screen);
int load_screen_height(int screen);
int load_orientation_portrait(void);
