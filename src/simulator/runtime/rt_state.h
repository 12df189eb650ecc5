// The panel runtime's one static state block and the operations of its core.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "simulator/kit/gui.h"
#include "simulator/runtime/rt_config.h"

enum {
  FB_MAX_W = 800,
  SCREEN_LIMIT = 200,
  SHEET_RECORD_SIZE = 60,
  SHEET_TABLE_ENTRIES = 256,  // the screen count is a byte
  CONTROL_RECORD_SIZE = 640,
  CONTROL_AREA_SIZE = 2621440,
  FLASH_BUF_SIZE = 2621440,
  FLASH_BLOCK_SIZE = 131072,
  SYSPARA_SIZE = 8192,
  SYSTEM_PAGE_SIZE = 2048,
  RECIPE_BLOCK_SIZE = 208904,
  RECIPE_NAMES_SIZE = 2000,
  ALARM_DIGITAL_SIZE = 38960,
  ALARM_WORD_SIZE = 8880,
  ALARM_ACTIVE_SIZE = 49282,
  ALARM_RECORD_SIZE = 76,
  ALARM_RECORDS_AT = 44,
  COLLECT_CONFIG_SIZE = 1436,
  CURVE_RECORD_SIZE = 52,
  CURVE_MAX = 4,
  CURVE_SAMPLE_BUF = 1024,
  DATA_TRANS_SIZE = 120,
  DATA_TRANS_MAX = 10,
  MESSAGE_AREA1_SIZE = 262144,
  MESSAGE_AREA2_SIZE = 131072,
  MESSAGE_TEXT_SIZE = 126976,
  PICLEN_CHUNKS_MAX = 1000,
  LOGO_FILE_MAX = 524288,
  BACKGROUND_BUF_SIZE = FB_MAX_W * FB_MAX_W * 2,
  CONTROL_PICTURE_BUF_SIZE = 48 * 1024 * 1024,
  WINDOW_REQUEST_SIZE = 59,
  DISPLAY_CACHE_ENTRIES = 200,
  DISPLAY_CACHE_ENTRY_SIZE = 32,
  INTERNAL_SIZE = 4096
};

// Flash block numbers of the compiled files.
enum {
  BLOCK_CONTROL_PIXEL = 480,
  BLOCK_SIMLIST_MESSAGE = 861,
  BLOCK_CONTROL_PARA = 865,
  BLOCK_MACRO_HEADER = 894,
  BLOCK_ALARM_HISTORY = 905,
  BLOCK_COLLECT_HISTORY = 908,
  BLOCK_MACRO_917 = 917,
  BLOCK_MACRO_RECORDS = 924,
  BLOCK_ALARM_TEXTS = 926,
  BLOCK_SHEET_PARA = 927,
  BLOCK_SYSPARA_BACKUP = 929,
  BLOCK_SIM_MESSAGE = 930,
  BLOCK_ALARM_PARA = 933,
  BLOCK_LOGO_PIXEL = 938,
  BLOCK_CURVE = 946,
  BLOCK_SYSPARA = 949,
  BLOCK_MESSAGE_AREA1 = 952,
  BLOCK_MESSAGE_AREA2 = 955,
  BLOCK_COLLECT = 958,
  BLOCK_RECIPE = 961,
  BLOCK_ADDR_PARA = 973,
  BLOCK_PICLEN_PARA = 975,
  BLOCK_FONT = 980
};

struct panel_clock_t {
  int32_t second, minute, hour, weekday, day, month, year;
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

enum { COM_QUEUE_MAX = 200, MOMENTARY_MAX = 200, SLOT_NONE = 300 };

struct com_write_entry {
  uint8_t device;
  uint8_t station;
  uint32_t address;
  uint16_t words;
  double aux;
  uint8_t data[64];
};

struct momentary_entry {
  uint8_t device;
  uint8_t station;
  uint32_t address;
  uint16_t slot;
  uint8_t port;  // 0 internal, 1 COM1, 2 COM2
};

struct runtime_state {
  // display
  uint32_t frame_buffer[FB_MAX_W * FB_MAX_W];
  int W;

  // system parameters: the image and the places it is spread to
  uint8_t sys_image[SYSPARA_SIZE];
  uint8_t system_parameter[92];
  uint8_t clock_sync[224];
  uint8_t compile_time[28];
  uint8_t reports[400];
  uint8_t plc_control[400];
  uint32_t values_1300[3];
  uint8_t macro_config[772];
  uint8_t macro_task_config[40];
  uint8_t com_config[2][20];
  uint16_t nCurLan, nTotalLan;
  uint16_t value_2168;
  uint8_t macro_tables[2560];
  uint8_t station_table[130];
  uint8_t tail_4860[130];

  uint8_t system_page[SYSTEM_PAGE_SIZE];
  int32_t cal_cross[5][2];
  int32_t cal_coef[7];  // six coefficients and the divisor

  // screens and controls
  uint8_t sheet_s[SHEET_TABLE_ENTRIES * SHEET_RECORD_SIZE];
  uint8_t control_count[SHEET_TABLE_ENTRIES];
  uint8_t control_area[CONTROL_AREA_SIZE];
  int screen_limit;
  int loaded_screen;  // the base screen last loaded, -1 none
  uint8_t display_value_cache[DISPLAY_CACHE_ENTRIES][DISPLAY_CACHE_ENTRY_SIZE];
  uint8_t window_request[WINDOW_REQUEST_SIZE];
  uint8_t screen_rebuilding;
  uint8_t startup_reports_armed;

  // pictures
  uint32_t piclen[3][SCREEN_LIMIT];
  uint8_t background[BACKGROUND_BUF_SIZE];
  int logo_loaded;
  uint8_t picture_reload;
  uint32_t control_picture_len;  // valid bytes behind the address load_screen_pictures returns
  uint32_t raw_picture_offset[SCREEN_LIMIT + 1];
  int raw_pictures_loaded;       // screens whose raw control pictures are in the buffer

  // services
  uint8_t internal_bits[INTERNAL_SIZE];
  uint16_t internal_words_w[INTERNAL_SIZE];
  uint16_t internal_words_z[INTERNAL_SIZE];
  uint16_t lw4003_shadow;
  uint8_t recipe_block[RECIPE_BLOCK_SIZE];
  uint8_t recipe_names[RECIPE_NAMES_SIZE];
  uint8_t alarm_digital[ALARM_DIGITAL_SIZE];
  uint8_t alarm_word_block[ALARM_WORD_SIZE];
  uint8_t alarm_texts[FLASH_BLOCK_SIZE];
  uint8_t alarm_active[ALARM_ACTIVE_SIZE];
  uint32_t alarm_counters[4];
  uint8_t alarms_present;
  uint8_t collect_config[COLLECT_CONFIG_SIZE];
  int curve_count;
  uint8_t curves[CURVE_MAX * CURVE_RECORD_SIZE];
  uint8_t curve_samples[CURVE_MAX][8][CURVE_SAMPLE_BUF];
  uint8_t curve_flags[CURVE_MAX][8];
  int data_trans_count;
  uint8_t data_trans[DATA_TRANS_MAX * DATA_TRANS_SIZE];
  uint8_t message_area1[MESSAGE_AREA1_SIZE];
  uint8_t message_area2[MESSAGE_AREA2_SIZE];
  uint8_t message_text[MESSAGE_TEXT_SIZE];
  port_engine port[2];
  uint8_t engine_table1[1800];
  uint8_t engine_table2[900];
  uint8_t setup_chinese_layout;
  uint8_t setup_second_layout;
  uint8_t transfer_message_state;

  // writes of controls
  uint8_t write_value_bytes[4];
  com_write_entry com_queue[2][COM_QUEUE_MAX];
  uint32_t com_queue_count[2];
  momentary_entry momentary[MOMENTARY_MAX];
  uint8_t momentary_count;
  uint8_t momentary_pending;

  // kernel meeting points
  int project_flag;
  panel_clock_t panel_clock;
  int32_t keypad_open;
  uint8_t popup_reopen;
  uint8_t keypad_pending;
  uint8_t dispatcher_busy;
  uint8_t dispatcher_wait;
  struct os_event *dispatcher_sem;
  gui_handle base_window;
  gui_handle keypad_window;
  uint8_t saved_screen_request[2];

  uint8_t flash_buf[FLASH_BUF_SIZE];
};

extern runtime_state rt;

// Host seams: the panel clock and the millisecond counter read these; tests replace them.
typedef void (*rt_clock_fn)(panel_clock_t *out);
typedef uint32_t (*rt_ms_fn)(void);
void rt_set_clock_source(rt_clock_fn fn);
void rt_set_ms_source(rt_ms_fn fn);
void rt_read_host_clock(panel_clock_t *out);
uint32_t rt_ms_counter(void);

// Everything back to the state of a fresh process: runtime block, kit and kernel.
void rt_reset(void);

// File reader.
void read_block_file(uint16_t block, void *buf, uint32_t len);
// Reads len bytes at byte offset of the block's file; returns the number of bytes read
// (0 for no file). Never reads outside the file.
uint32_t read_block_range(uint16_t block, uint32_t offset, void *buf, uint32_t len);
// Size of the block's file, -1 when it has none or it cannot be opened.
int64_t block_file_size(uint16_t block);
// Path of a file under the current directory (malloc'd), null when there is none.
char *rt_path(const char *relative);
int64_t rt_file_size(const char *relative);
uint32_t rt_read_file_range(const char *relative, uint64_t offset, void *buf, uint32_t len);
// Closes the font file the reader keeps open (part of rt_reset).
void rt_file_reset(void);
void debug_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Display back end.
void display_init(void);
const gui_encoding *gb2312_encoding(void);
extern const gui_font font_file12, font_file16, font_file24, font_file32, font_file48, font_file64,
    font_file96, font_file192;
void set_font_by_size(int size);
void set_number_font_by_size(int size);
uint32_t lcd_color_to_pixel(uint16_t index);
uint16_t lcd_pixel_to_color(uint32_t pixel);

// Start-up and task set.
int runtime_init(void);
void start_kernel(int project_flag);
int create_task(int id);
int open_keypad(void);
void close_keypad(void);
void stop_runtime_tasks(void);
void stop_screen_tasks(void);
void restart_screen_tasks(void);
int task_priority(int id);

// Project loading.
int project_present(void);
// The files a project cannot run without are complete and agree with each other.
int project_intact(void);
void load_project(void);
void read_system_parameter(void);
int unpack_system_parameter(void);
void save_system_parameter(void);
void load_touch_calibration(void);
void save_touch_calibration(void);
void set_touch_calibration_defaults(void);
void show_boot_screen(void);
void show_no_project_screen(void);
int load_start_logo(void);
void show_start_logo(void);
const uint8_t *read_sheet_pixel(int screen);
const uint8_t *load_screen_pictures(int screen);
void load_raw_control_pictures(void);
void load_reset(void);  // the loaders' own buffers back to zero
int screen_width(int screen);
int screen_height(int screen);
int orientation_portrait(void);

// Writes of controls: the four bytes of write_value_bytes go to a compiled address (36 bytes).
void write_address_value(const uint8_t *addr, int mode, int slot);
void write_internal_memory(const uint8_t *addr, int slot);
void user_logout(void);

// Neighbouring services the start-up and loading use; their own parts fill them in.
int is_low_byte_first_protocol(int protocol);
void recipe_init_memory(void);
void alarm_history_restore(void);
void collect_history_restore(void);
void macro_load_config(void);
void load_screen(int screen, int mode);
void message_window_close(void);
void popup_window_close(void);
void prepare_base_window(void);
void screen_change_request(int kind, int screen);
