// Start-up on the shell's GUI thread, the kernel start and the task set, and the host
// seams of the panel clock and the millisecond counter.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

struct os_event;

struct panel_clock_t {
  int32_t second, minute, hour, weekday, day, month, year;
};

// Where the tasks meet: the project flag, the clock, the keypad and the dispatcher.
struct task_state {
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
};

// Host seams: the panel clock and the millisecond counter read these; tests replace them.
typedef void (*rt_clock_fn)(panel_clock_t *out);
typedef uint32_t (*rt_ms_fn)(void);
void startup_set_clock_source(rt_clock_fn fn);
void startup_set_ms_source(rt_ms_fn fn);
void startup_read_host_clock(panel_clock_t *out);
uint32_t startup_ms_counter(void);

int startup_init(void);
void startup_start_kernel(int project_flag);
int startup_create_task(int id);
int startup_open_keypad(void);
void startup_close_keypad(void);
void startup_stop_runtime_tasks(void);
void startup_stop_screen_tasks(void);
void startup_restart_screen_tasks(void);
int startup_task_priority(int id);

