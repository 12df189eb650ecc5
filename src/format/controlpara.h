/* ControlPara.dat: one 640-byte control record a control (and a macro call of a screen),
 * screen after screen; a screen's records start after the record counts of the screens
 * before it (SHEET_RECORD_COUNT). Little-endian; a record's kind-specific part starts at
 * CTL_SPECIFIC and its fields are named CTL_<KIND>_<FIELD>. */
#ifndef VTL_FORMAT_CONTROLPARA_H
#define VTL_FORMAT_CONTROLPARA_H
#include "format/compiledaddr.h"
#include "format/format.h"

enum {
  CONTROL_RECORD_SIZE = 640,
  CONTROL_AREA_SIZE = 2621440,  /* the runtime's control record area */
  CONTROL_AREA_RECORDS = CONTROL_AREA_SIZE / CONTROL_RECORD_SIZE,  /* 4096 */

  CTL_HEADER_SIZE = 160,        /* the part every control writes the same way */
  CTL_MAX_PER_SCREEN = 100,     /* entries of the compiler's picture tables */

  CTL_KIND = 0,
  CTL_MACRO_FLAG = 1,           /* 1 when the control runs a macro */
  CTL_MACRO_INDEX = 2,          /* the macro's index in the project's macro list */
  CTL_X = 4,                    /* u16 x, y, width, height */
  CTL_Y = 6,
  CTL_WIDTH = 8,
  CTL_HEIGHT = 10,
  CTL_PICTURE_OFFSET = 12,      /* u32: first picture frame in the screen's control-picture stream */
  CTL_PICTURE_BYTES = 16,       /* u32: all its frames */
  CTL_TOUCH_ENABLED = 20,
  CTL_SHOW_ENABLED = 21,
  CTL_NOTICE_ENABLED = 22,
  CTL_TOUCH_MODE = 24,          /* i32: CTL_MODE_* */
  CTL_TOUCH_BIT_STATE = 28,     /* i32 */
  CTL_TOUCH_LEVEL = 32,         /* i32: lowest user level, from 0 */
  CTL_NOTICE_BIT_STATE = 36,    /* i32 */
  CTL_SHOW_MODE = 40,           /* i32: CTL_MODE_* */
  CTL_SHOW_BIT_STATE = 44,      /* i32 */
  CTL_SHOW_LEVEL = 48,          /* i32 */
  CTL_TOUCH_ADDR = 52,          /* compiled address */
  CTL_NOTICE_ADDR = 88,
  CTL_SHOW_ADDR = 124,
  CTL_SPECIFIC = 160,
  /* kind 127, one call of a screen macro */
  CTL_MACRO_TRIGGER_TYPE = 4,   /* i16: 0 unconditional, 1 by the trigger address */
  CTL_MACRO_RUN_RATE = 20,      /* i32: units of 100 ms */
  CTL_MACRO_RUN_COUNT = 24,     /* i32: 0 runs for ever */
  CTL_MACRO_TRIGGER_ADDR = 32   /* kind 127: the trigger address */
};

/* Touch and show modes. */
enum { CTL_MODE_BIT = 0, CTL_MODE_LEVEL = 1, CTL_MODE_NONE = 2, CTL_MODE_BIT_AND_LEVEL = 3 };

/* Control kinds. */
enum {
  KIND_SWITCH = 10,
  KIND_CHART = 11,
  KIND_NUMBER = 12,
  KIND_DATA_GROUP = 14,
  KIND_PICTURE = 15,
  KIND_ASCII = 16,
  KIND_DATETIME = 17,
  KIND_ALARM = 18,
  KIND_ALARM_BAR = 19,
  KIND_ALARM_HISTORY = 20,
  KIND_FLOW_BLOCK = 21,
  KIND_ANIMATION = 22,
  KIND_KEYBOARD = 23,
  KIND_STATIC_TEXT = 28,
  KIND_SCALE_MARKS = 31,
  KIND_HISTORY_DATA = 32,
  KIND_STATIC_PICTURE = 34,
  KIND_MESSAGE = 35,
  KIND_TABLE = 36,
  KIND_MULTIFUNCTION = 38,
  KIND_DROPDOWN = 39,
  KIND_XY_CURVE = 40,
  KIND_SCHEDULER = 41,
  KIND_HISTORY_TREND = 47,
  KIND_MOVING_TRACK = 50,
  KIND_ROLLER = 51,
  KIND_TREND = 113,
  KIND_MACRO = 127
};

/* The number roller (kind 51). */
enum {
  CTL_ROLLER_LIST = 160,          /* u8: 1 numbers drawn as text, else one picture a value */
  CTL_ROLLER_WRAP = 161,          /* u8 */
  CTL_ROLLER_PICTURE_KIND = 163,  /* u8 */
  CTL_ROLLER_ROWS = 164,          /* i16: rows shown */
  CTL_ROLLER_PICTURES = 166,      /* i16: pictures of the picture mode */
  CTL_ROLLER_OTHER_COLOR = 180,   /* u32 0xBBGGRR */
  CTL_ROLLER_CURRENT_COLOR = 184, /* u32 */
  CTL_ROLLER_MAX = 188,           /* double */
  CTL_ROLLER_MIN = 196,           /* double */
  CTL_ROLLER_STEP = 212,          /* double */
  CTL_ROLLER_ADDR = 220,          /* compiled address, the current value at its CADDR_VALUE */
  CTL_ROLLER_CURRENT_FONT = 258,  /* i16 pixels */
  CTL_ROLLER_OTHER_FONT = 260     /* i16 pixels */
};

/* Kind-specific fields the runtime unpacks. */
enum {
  CTL_SWITCH_FRAME = 160,
  CTL_SWITCH_FRAME_KIND = 161,
  CTL_SWITCH_FUNCTION = 162,    /* u16: CTL_SWITCH_FN_* */
  CTL_SWITCH_BIT_ADDR = 180,
  CTL_SWITCH_WORD_ADDR = 212,
  CTL_SWITCH_STATE_MONITOR_ADDR = 184,
  CTL_SWITCH_STATE_WRITE_ADDR = 220,
  CTL_SWITCH_MONITOR_ADDR = 308,
  CTL_CHART_TYPE = 160,         /* i32: 0 bar, 2 meter, 3 ring */
  CTL_DISPLAY_FRAME = 160,      /* u16, number, ASCII and date/time displays */
  CTL_DISPLAY_FRAME_KIND = 162, /* u16 */
  CTL_MULTI_STEP_COUNT = 161,
  CTL_MULTI_STEPS = 168,
  CTL_MULTI_STEP_SIZE = 52,
  CTL_MULTI_STEP_TYPE = 0,
  CTL_MULTI_STEP_BIT_ADDR = 8,
  CTL_MULTI_STEP_WORD_ADDR = 16
};

/* The switch's record (kind 10), bytes 160-343; the rest of the record is 0. */
enum {
  CTL_SWITCH_CLOUD_UPLOAD = 160, /* u8, the byte the runtime reads as CTL_SWITCH_FRAME */
  CTL_SWITCH_3D = 164,
  CTL_SWITCH_FLICKER0 = 165,     /* text flicker of states 0 and 1 */
  CTL_SWITCH_FLICKER1 = 166,
  CTL_SWITCH_OP = 168,           /* 168-283 by operation type */
  /* bit switch */
  CTL_SWITCH_BIT_RESERVED_A = 168,
  CTL_SWITCH_BIT_RESERVED_B = 169,
  CTL_SWITCH_BIT_RESERVED_C = 172,   /* i32 */
  CTL_SWITCH_BIT_OPERATION = 176,    /* i32: 0 set, 1 reset, 2 momentary, 3 alternate */
  /* CTL_SWITCH_BIT_ADDR 180: its flag byte is 1 for the alternate operation */
  /* word switch */
  CTL_SWITCH_WORD_RESERVED_A = 168,
  CTL_SWITCH_WORD_SECOND_FLAG = 169,
  CTL_SWITCH_WORD_DIGITS = 172,      /* i32 */
  CTL_SWITCH_WORD_DECIMALS = 176,    /* i32 */
  CTL_SWITCH_WORD_OPERATION = 180,   /* i32 */
  CTL_SWITCH_WORD_DATA_TYPE = 184,   /* i32 */
  CTL_SWITCH_WORD_CONSTANT = 188,    /* double */
  CTL_SWITCH_WORD_MAX = 196,         /* double */
  CTL_SWITCH_WORD_MIN = 204,         /* double */
  /* CTL_SWITCH_WORD_ADDR 212: its flag byte is 0 for operations 3-6 */
  CTL_SWITCH_WORD_SECOND_ADDR = 248,
  /* screen switch */
  CTL_SWITCH_SCREEN_LOGIN = 168,
  CTL_SWITCH_SCREEN_CHANGE_LEVEL = 169,
  CTL_SWITCH_SCREEN_NAME = 170,      /* 10 bytes GB2312, no terminator when full */
  CTL_SWITCH_NAME_SIZE = 10,
  CTL_SWITCH_SCREEN_OPERATION = 180, /* i32 */
  CTL_SWITCH_SCREEN_RESERVED = 184,  /* i32 */
  CTL_SWITCH_SCREEN_INDEX = 188,     /* i32: -1 when no screen has the name */
  CTL_SWITCH_SCREEN_LEVEL = 192,     /* i32 */
  /* function switch */
  CTL_SWITCH_FUNCTION_RESERVED_B = 168,
  CTL_SWITCH_FUNCTION_RESERVED_C = 169,
  CTL_SWITCH_FUNCTION_TEXT = 170,    /* 10 bytes */
  CTL_SWITCH_FUNCTION_CODE = 180,    /* i32 */
  CTL_SWITCH_FUNCTION_SUB = 184,     /* i32 */
  /* multi-state switch: CTL_SWITCH_STATE_MONITOR_ADDR 184, CTL_SWITCH_STATE_WRITE_ADDR 220 */
  CTL_SWITCH_STATE_SAME_ADDR = 168,
  CTL_SWITCH_STATE_COUNT = 172,      /* i32 */
  CTL_SWITCH_STATE_MODE = 176,       /* i32 */
  CTL_SWITCH_STATE_DATA_TYPE = 180,  /* i32 */
  /* monitor, bytes 284-343, for the bit, screen, lamp and multi-state switches */
  CTL_SWITCH_MONITOR = 284,
  CTL_SWITCH_MONITOR_WORD = 284,
  CTL_SWITCH_MONITOR_SAME = 285,
  CTL_SWITCH_MONITOR_MODE = 288,     /* i32: 0 off, 1 bit, 2 word */
  CTL_SWITCH_MONITOR_BIT = 292,      /* i32 */
  CTL_SWITCH_MONITOR_DATA_TYPE = 296,
  CTL_SWITCH_MONITOR_STATES = 300,
  CTL_SWITCH_MONITOR_RESERVED = 304,
  /* CTL_SWITCH_MONITOR_ADDR 308 */
  CTL_SWITCH_END = 344
};

enum { CTL_SWITCH_FN_BIT = 0, CTL_SWITCH_FN_WORD = 1, CTL_SWITCH_FN_SCREEN = 2, CTL_SWITCH_FN_FUNCTION = 3,
       CTL_SWITCH_FN_LAMP = 4, CTL_SWITCH_FN_MULTI_STATE = 5 };

VTL_FORMAT_ASSERT(CTL_NOTICE_ADDR == CTL_TOUCH_ADDR + CADDR_SIZE, "three addresses back to back");
VTL_FORMAT_ASSERT(CTL_SHOW_ADDR + CADDR_SIZE == CTL_SPECIFIC, "the specific part follows the show address");
VTL_FORMAT_ASSERT(CTL_SWITCH_WORD_SECOND_ADDR + CADDR_SIZE <= CTL_SWITCH_MONITOR, "word switch fits before the monitor");
VTL_FORMAT_ASSERT(CTL_SWITCH_STATE_WRITE_ADDR + CADDR_SIZE <= CTL_SWITCH_MONITOR, "multi-state switch fits");
VTL_FORMAT_ASSERT(CTL_SWITCH_MONITOR_ADDR + CADDR_SIZE == CTL_SWITCH_END, "the monitor ends the switch's part");
VTL_FORMAT_ASSERT(CONTROL_AREA_SIZE % CONTROL_RECORD_SIZE == 0, "the area holds whole records");

#endif
