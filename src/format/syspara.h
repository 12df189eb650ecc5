/* SysPara.dat: the project-wide system parameters. The studio writes SYSPARA_FILE_SIZE
 * bytes; the runtime reads the file into its SYSPARA_IMAGE_SIZE block, where every byte
 * from SYSPARA_FILE_SIZE on is zero and never read. Little-endian; bytes no field names
 * are 0. */
#ifndef VTL_FORMAT_SYSPARA_H
#define VTL_FORMAT_SYSPARA_H
#include "format/format.h"

enum {
  SYSPARA_FILE_SIZE = 4990,
  SYSPARA_IMAGE_SIZE = 8192,

  SYSPARA_SYSTEM_PARAMETER = 0,        /* system_parameter (bytes below) */
  SYSPARA_SYSTEM_PARAMETER_SIZE = 92,
  SYSPARA_CLOCK_SYNC = 92,             /* clock exchange with a PLC */
  SYSPARA_CLOCK_SYNC_SIZE = 224,
  SYSPARA_CLOCK_WRITE_RECORD = 140,
  SYSPARA_CLOCK_READ_RECORD = 228,
  SYSPARA_CLOCK_RECORD_SIZE = 88,
  SYSPARA_COMPILE_TIME = 316,          /* 7 x i32: second, minute, hour, weekday, day, month, year */
  SYSPARA_COMPILE_TIME_SIZE = 28,
  SYSPARA_REPORTS = 344,               /* panel status reports: 10 entries */
  SYSPARA_PLC_CONTROL = 744,           /* PLC control entries: 10 entries */
  SYSPARA_ENTRY_SIZE = 40,             /* u8 enable, 3 bytes, compiled address at 4 */
  SYSPARA_ENTRY_ADDR = 4,
  SYSPARA_ENTRY_COUNT = 10,
  SYSPARA_UPLOAD_FLAGS = 1300,         /* 3 x u32 */
  SYSPARA_UPLOAD_FLAGS_COUNT = 3,
  SYSPARA_HIGHEST_PASSWORD_ON = 1304,      /* u8 1: the highest-authority password is in force */
  SYSPARA_HIGHEST_PASSWORD_OPERATE = 1306, /* u8 authority operation */
  SYSPARA_HIGHEST_PASSWORD = 1308,         /* i32, logs in at level 8 when both bytes above are 1 */
  SYSPARA_GLOBAL_MACROS = 1312,        /* count, then 64 x 12 */
  SYSPARA_GLOBAL_MACRO_ENTRY_SIZE = 12,
  SYSPARA_GLOBAL_MACRO_CAPACITY = 64,
  SYSPARA_GLOBAL_MACROS_SIZE = 772,
  SYSPARA_INIT_MACROS = 2084,          /* count, flags, 16 positions at 24 */
  SYSPARA_INIT_MACRO_CAPACITY = 16,
  SYSPARA_INIT_MACROS_SIZE = 40,
  SYSPARA_COM_CONFIG1 = 2124,          /* com_config of COM1 (bytes below) */
  SYSPARA_COM_CONFIG2 = 2144,          /* com_config of COM2 */
  SYSPARA_COM_CONFIG_SIZE = 20,
  SYSPARA_SYSTEM_LAN = 2164,           /* i16 nCurLan, i16 nTotalLan */
  SYSPARA_SYSTEM_CLOUD = 2168,         /* i16 cloud protocol */
  SYSPARA_GLOBAL_MACRO_CONTROL = 2170, /* 64 records of 40 bytes */
  SYSPARA_GLOBAL_MACRO_CONTROL_SIZE = 40,
  SYSPARA_STATION_TABLE1 = 4730,       /* 64 x u16 station | port bit, u8 count, u8 0 */
  SYSPARA_STATION_TABLE2 = 4860,
  SYSPARA_STATION_TABLE_SIZE = 130,
  SYSPARA_STATION_CAPACITY = 64
};

/* Bytes of system_parameter, also the runtime's live state. */
enum {
  SP_ORIENTATION = 1,           /* 0 landscape, other portrait */
  SP_START_SCREEN = 2,
  SP_SCREENSAVER_TIME = 3,
  SP_BLINK_PERIOD = 4,
  SP_LOWEST_LEVEL = 5,
  SP_ALARM_SOUND_OFF = 7,
  SP_TOUCH_SOUND_OFF = 8,
  SP_START_LOGO = 14,           /* 1: a start logo is shown */
  SP_SCREEN_COUNT = 18,
  SP_CURRENT_SHEET = 19,
  SP_USER_LEVEL = 20,
  SP_WINDOW_REQUEST_CODE = 21,
  SP_BACKLIGHT = 22,
  SP_BLINK_PHASE = 23,
  SP_DEFAULT_LEVEL = 25,
  SP_POPUP_OPEN = 26,
  SP_POPUP_SCREEN = 27,
  SP_CONTROL_COUNT = 28,
  SP_SCREEN_REQUEST_KIND = 30,
  SP_SCREEN_REQUEST_SCREEN = 31,
  SP_PRE_SHEET = 32,
  SP_PLC_SCREEN_COUNTER = 29,
  SP_SCREEN_RESET = 33,
  SP_POPUP_AREA = 44,           /* 4 x i32: x, y, width, height of the open popup window */
  SP_CLOSE_BUTTON_HEIGHT = 42,  /* u16 Window_CloseButtonHeight */
  SP_PASSWORDS = 60             /* 8 x i32, user levels 1 to 8 */
};

/* Bytes of a com_config record. */
enum {
  COM_PARITY = 0,
  COM_BAUD = 1,
  COM_STOP_BITS = 2,
  COM_DATA_BITS = 3,
  COM_MAX_WORDS = 4,
  COM_PANEL_STATION = 5,
  COM_STATION = 6,
  COM_CYCLE = 7,
  COM_RETRY = 8,
  COM_MULTI_DEVICE = 9,
  COM_PROTOCOL = 10,
  COM_SUB_TYPE = 11,
  COM_RS_MODE = 12,
  COM_TIMEOUT = 16              /* i32 */
};

/* The clock exchange block (offsets inside SYSPARA_CLOCK_SYNC): flags, then one record for
 * the panel clock to the PLC's words (synchronisation 1) and one for the words to the
 * panel (synchronisation 2). */
enum {
  CLOCK_TO_HMI = 0,
  CLOCK_WRITE_ENABLED = 1,
  CLOCK_READ_ENABLED = 2,
  CLOCK_READ_HOLD = 3,           /* runtime: a read request is under way */
  CLOCK_WRITE_HOLD = 4,          /* runtime: a write request is under way */
  CLOCK_WRITE_RECORD = SYSPARA_CLOCK_WRITE_RECORD - SYSPARA_CLOCK_SYNC,
  CLOCK_READ_RECORD = SYSPARA_CLOCK_READ_RECORD - SYSPARA_CLOCK_SYNC,
  CLOCK_RECORD_MODE = 8,         /* i32: 0 periodic, 1 by trigger */
  CLOCK_RECORD_PERIOD = 12,      /* i32 */
  CLOCK_RECORD_ADDR = 16,        /* compiled address of the seven words */
  CLOCK_RECORD_TRIGGER = 52      /* compiled address of the trigger bit */
};

/* Report entries in the status block. */
enum { REPORT_SCREEN = 0, REPORT_RECIPE = 1, REPORT_USER_LEVEL = 2 };

VTL_FORMAT_ASSERT(SYSPARA_CLOCK_SYNC == SYSPARA_SYSTEM_PARAMETER + SYSPARA_SYSTEM_PARAMETER_SIZE,
                  "the clock block follows system_parameter");
VTL_FORMAT_ASSERT(SYSPARA_CLOCK_READ_RECORD + SYSPARA_CLOCK_RECORD_SIZE == SYSPARA_COMPILE_TIME,
                  "the clock block is 224 bytes");
VTL_FORMAT_ASSERT(SYSPARA_CLOCK_SYNC + SYSPARA_CLOCK_SYNC_SIZE == SYSPARA_COMPILE_TIME, "compile time follows the clock");
VTL_FORMAT_ASSERT(SYSPARA_COMPILE_TIME + SYSPARA_COMPILE_TIME_SIZE == SYSPARA_REPORTS, "reports follow the time");
VTL_FORMAT_ASSERT(SYSPARA_REPORTS + SYSPARA_ENTRY_COUNT * SYSPARA_ENTRY_SIZE == SYSPARA_PLC_CONTROL,
                  "PLC control follows the reports");
VTL_FORMAT_ASSERT(SYSPARA_PLC_CONTROL + SYSPARA_ENTRY_COUNT * SYSPARA_ENTRY_SIZE == 1144, "control entries end at 1144");
VTL_FORMAT_ASSERT(SYSPARA_UPLOAD_FLAGS + 4 * SYSPARA_UPLOAD_FLAGS_COUNT == SYSPARA_GLOBAL_MACROS, "upload flags are 12 bytes");
VTL_FORMAT_ASSERT(SYSPARA_GLOBAL_MACROS + 4 + SYSPARA_GLOBAL_MACRO_CAPACITY * SYSPARA_GLOBAL_MACRO_ENTRY_SIZE ==
                      SYSPARA_INIT_MACROS, "the global macro table is 772 bytes");
VTL_FORMAT_ASSERT(SYSPARA_GLOBAL_MACROS + SYSPARA_GLOBAL_MACROS_SIZE == SYSPARA_INIT_MACROS, "global macro size");
VTL_FORMAT_ASSERT(SYSPARA_INIT_MACROS + 24 + SYSPARA_INIT_MACRO_CAPACITY == SYSPARA_COM_CONFIG1,
                  "the init macro table is 40 bytes");
VTL_FORMAT_ASSERT(SYSPARA_INIT_MACROS + SYSPARA_INIT_MACROS_SIZE == SYSPARA_COM_CONFIG1, "init macro size");
VTL_FORMAT_ASSERT(SYSPARA_COM_CONFIG1 + SYSPARA_COM_CONFIG_SIZE == SYSPARA_COM_CONFIG2, "two com_config records");
VTL_FORMAT_ASSERT(SYSPARA_COM_CONFIG2 + SYSPARA_COM_CONFIG_SIZE == SYSPARA_SYSTEM_LAN, "system_lan follows com_config");
VTL_FORMAT_ASSERT(SYSPARA_SYSTEM_LAN + 4 == SYSPARA_SYSTEM_CLOUD, "system_lan is 4 bytes");
VTL_FORMAT_ASSERT(SYSPARA_SYSTEM_CLOUD + 2 == SYSPARA_GLOBAL_MACRO_CONTROL, "the cloud protocol is 2 bytes");
VTL_FORMAT_ASSERT(SYSPARA_GLOBAL_MACRO_CONTROL + SYSPARA_GLOBAL_MACRO_CAPACITY * SYSPARA_GLOBAL_MACRO_CONTROL_SIZE ==
                      SYSPARA_STATION_TABLE1, "the macro control table is 2560 bytes");
VTL_FORMAT_ASSERT(SYSPARA_STATION_TABLE1 + SYSPARA_STATION_TABLE_SIZE == SYSPARA_STATION_TABLE2, "two station tables");
VTL_FORMAT_ASSERT(2 * SYSPARA_STATION_CAPACITY + 2 == SYSPARA_STATION_TABLE_SIZE, "a station table is 130 bytes");
VTL_FORMAT_ASSERT(SYSPARA_STATION_TABLE2 + SYSPARA_STATION_TABLE_SIZE == SYSPARA_FILE_SIZE, "SysPara.dat is 4990 bytes");
VTL_FORMAT_ASSERT(SYSPARA_FILE_SIZE <= SYSPARA_IMAGE_SIZE, "the file fits the runtime's block");
VTL_FORMAT_ASSERT(CLOCK_RECORD_TRIGGER + 36 == SYSPARA_CLOCK_RECORD_SIZE, "a clock record is 88 bytes");
VTL_FORMAT_ASSERT(SP_PASSWORDS + 8 * 4 == SYSPARA_SYSTEM_PARAMETER_SIZE, "the passwords end system_parameter");

#endif
