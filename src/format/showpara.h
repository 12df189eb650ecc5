/* ControlPara.dat records of the controls that show texts, pictures and alarms: the static
 * text (kind 28), the picture display (15), the alarm display (18), the alarm bar (19) and
 * the history alarm display (20). Offsets are of the 640-byte record (format/controlpara.h);
 * every byte not named here is 0. Colours are blue x 65536 + green x 256 + red. */
#ifndef VTL_FORMAT_SHOWPARA_H
#define VTL_FORMAT_SHOWPARA_H
#include "format/controlpara.h"

/* Static text: one picture per project language, in language order. */
enum {
  CTL_TEXT_RESERVED = 160,          /* i16, 0 */
  CTL_TEXT_LANGUAGES = 162,         /* i16: number of project languages */
  CTL_TEXT_END = 164
};

/* Picture display: one picture per state. */
enum {
  CTL_PICTURE_MODE = 160,           /* i16: 0 static, 1 several pictures */
  CTL_PICTURE_CONDITION = 162,      /* i16: 0 time, 1 bit, 2 word value */
  CTL_PICTURE_CURRENT = 164,        /* i16: the panel's frame number, 0 */
  CTL_PICTURE_COUNT = 166,          /* i16: 1 when static, else the state count */
  CTL_PICTURE_COUNTER = 168,        /* i16: the panel's pass counter, 0 */
  CTL_PICTURE_INTERVAL = 170,       /* i16: units of 100 ms */
  CTL_PICTURE_MONITOR_ADDR = 172,   /* compiled address */
  CTL_PICTURE_END = 208
};

/* Alarm display and history alarm display: the data rows below the title row, then the
 * header texts of language 0. The history display has no language field: its ratios sit
 * four bytes earlier. */
enum {
  CTL_ALARM_X = 160,                /* i32, low 16 bits */
  CTL_ALARM_ROWS_TOP = 164,         /* i32: y + row height */
  CTL_ALARM_WIDTH = 168,            /* i32 */
  CTL_ALARM_ROWS_HEIGHT = 172,      /* i32: height - row height */
  CTL_ALARM_SHOW_TIME = 176,        /* u8 */
  CTL_ALARM_SHOW_DATE = 177,        /* u8 */
  CTL_ALARM_FRAME_COLOR = 180,      /* u32 */
  CTL_ALARM_FONT_SIZE = 184,        /* i32 */
  CTL_ALARM_TEXT_COLOR = 188,       /* u32 */
  CTL_ALARM_ROW_COUNT = 192,        /* i32 */
  CTL_ALARM_TITLE_BACK = 196,       /* u32 */
  CTL_ALARM_TITLE_TEXT = 200,       /* u32 */
  CTL_ALARM_TIME_HEADER = 216,      /* 10 bytes GB2312, no terminator when full */
  CTL_ALARM_DATE_HEADER = 226,
  CTL_ALARM_MESSAGE_HEADER = 236,
  CTL_ALARM_HEADER_SIZE = 10,
  CTL_ALARM_LANGUAGE = 248,         /* i32, alarm display only */
  CTL_ALARM_RATIO1 = 252,           /* double: first column split / width */
  CTL_ALARM_RATIO2 = 260,           /* double: second split, read when both columns show */
  CTL_ALARM_END = 268,
  CTL_HISALARM_RATIO1 = 248,
  CTL_HISALARM_RATIO2 = 256,
  CTL_HISALARM_END = 264
};

/* Alarm bar: the ticker's box and its look. */
enum {
  CTL_ALARMBAR_X = 160,                  /* i32 each, low 16 bits of the box */
  CTL_ALARMBAR_Y = 164,
  CTL_ALARMBAR_WIDTH = 168,
  CTL_ALARMBAR_HEIGHT = 172,
  CTL_ALARMBAR_FRAME_COLOR = 180,        /* u32 */
  CTL_ALARMBAR_BACK_COLOR = 184,
  CTL_ALARMBAR_FORE_COLOR = 188,
  CTL_ALARMBAR_TEXT_COLOR = 192,
  CTL_ALARMBAR_FONT_SIZE = 196,          /* i32 */
  CTL_ALARMBAR_SPEED = 200,              /* i32: paint cycles per step */
  CTL_ALARMBAR_DIRECTION = 204,          /* i32: 1 left, 2 right */
  CTL_ALARMBAR_ORDER = 208,              /* i32: 1 last alarm first, 2 first alarm first */
  CTL_ALARMBAR_END = 212
};

VTL_FORMAT_ASSERT(CTL_PICTURE_MONITOR_ADDR + CADDR_SIZE == CTL_PICTURE_END, "the monitor ends the picture display");
VTL_FORMAT_ASSERT(CTL_ALARM_MESSAGE_HEADER + CTL_ALARM_HEADER_SIZE <= CTL_ALARM_LANGUAGE, "headers before the language");
VTL_FORMAT_ASSERT(CTL_HISALARM_RATIO1 == CTL_ALARM_RATIO1 - 4, "the history ratios sit four bytes earlier");

#endif
