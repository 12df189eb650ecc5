// Runtime start-up on the GUI thread, the kernel start and the task set.
#include <locale.h>
#include <string.h>
#include <time.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

// Brings the runtime up in two steps: startup_init prepares the kernel, the GUI and the project
// data, then startup_start_kernel creates a first task that creates the rest and afterwards keeps
// the panel clock fresh. The shared state lives in rt, and tasks are named by ids that map to
// kernel priorities. The remaining functions take tasks away and bring them back around a keypad
// or a screen change, waiting first for the dispatcher to finish its cycle.
runtime_state rt;

namespace {

// Both sources sit outside rt, so rt_reset leaves an installed source in place; null selects the
// host's own clock.
rt_clock_fn clock_source = nullptr;
rt_ms_fn ms_source = nullptr;

struct task_row {
  int id;
  uint32_t stack_entries;
  os_task_fn fn;
};

void task_idle_long(void *) {
  for (;;) os_time_dly(OS_MS(4000));
}

void task_idle_short(void *) {
  for (;;) os_time_dly(OS_MS(2000));
}

const task_row kTasks[] = {
    {0, 2048, task_idle_long},   {1, 2048, com_port1_task},       {2, 2048, com_port2_task},
    {3, 2048, tasks_housekeeping}, {4, 2048, sampling_task},  {5, 8192, tasks_ui},
    {8, 8192, tasks_dispatcher},  {15, 256, task_idle_short}, {16, 2048, sysbits_task},
    {18, 2048, alarm_task},      {19, 2048, tasks_statistics}, {20, 2048, macro_task},
    {21, 2048, pclink_transfer_message_idle}, {22, 2048, pclink_transfer_message_task}, {23, 2048, pclink_task},
};

// The offset is applied to a local copy, so the unadjusted host reading is never stored in rt. An
// installed clock source must fill all the fields, because c starts uninitialised.
void refresh_panel_clock() {
  panel_clock_t c;
  startup_read_host_clock(&c);
  setup_adjust_clock(&c);
  rt.tasks.panel_clock = c;
}

void start_task(void *) {
  // Tasks are created in list order. Without a project, task 21 takes the place of 22 and idle
  // task 0 that of 15.
  static const int with_project[] = {15, 1, 2, 22, 3, 4, 18, 8, 5, 16, 23, 20, 19};
  static const int without_project[] = {8, 5, 21, 23, 0};
  if (rt.tasks.project_flag) {
    for (int id : with_project) startup_create_task(id);
  } else {
    for (int id : without_project) startup_create_task(id);
  }
  os_stat_init();
  for (;;) {
    refresh_panel_clock();
    os_time_dly(OS_MS(1600));
  }
}

// A deleter of tasks waits until the dispatcher has finished its cycle.
void wait_for_dispatcher() {
  // The dispatcher itself must not wait here: it would block on a semaphore while its own cycle
  // stays unfinished.
  if (!rt.tasks.dispatcher_busy || os_current_prio() == startup_task_priority(8)) return;
  rt.tasks.dispatcher_wait = 1;
  os_sem_pend(rt.tasks.dispatcher_sem, 0);
  rt.tasks.dispatcher_wait = 0;
}

// Takes kernel priorities, not task ids. The wait comes once, before the first deletion, so that
// the dispatcher is not removed in mid-cycle.
void delete_priorities(const int *prios, int n) {
  wait_for_dispatcher();
  for (int i = 0; i < n; ++i) os_task_del((uint8_t)prios[i]);
}

}  // namespace

void startup_set_clock_source(rt_clock_fn fn) { clock_source = fn; }
void startup_set_ms_source(rt_ms_fn fn) { ms_source = fn; }

void startup_read_host_clock(panel_clock_t *out) {
  if (clock_source) {
    clock_source(out);
    return;
  }
  time_t now = time(nullptr);
  struct tm tm;
  localtime_r(&now, &tm);
  out->second = tm.tm_sec;
  out->minute = tm.tm_min;
  out->hour = tm.tm_hour;
  out->weekday = tm.tm_wday;
  out->day = tm.tm_mday;
  // The C library counts months from 0 and years from 1900, so 0 and 124 become month 1 and year
  // 2024. The weekday stays 0 for Sunday.
  out->month = tm.tm_mon + 1;
  out->year = tm.tm_year + 1900;
}

uint32_t startup_ms_counter(void) {
  if (ms_source) return ms_source();
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // The value wraps after 2^32 ms, about 49.7 days, so intervals need unsigned subtraction.
  return (uint32_t)(ts.tv_sec * 1000u + ts.tv_nsec / 1000000);
}

void rt_reset(void) {
  os_reset();
  gui_reset();
  // Wiping bytes requires the members of rt to be plain data. The module resets follow, so that
  // whatever they store in rt survives.
  memset(&rt, 0, sizeof rt);
  load_reset();
  file_reset();
  tasks_reset();
  // Screen numbers start at 0, so -1 stands for no loaded screen.
  rt.screens.loaded_screen = -1;
}

int startup_task_priority(int id) { return id + 2; }

// Looks the id up in kTasks: id 8 gives tasks_dispatcher at priority 10 with 8192 stack entries.
// An unknown id returns OS_ERR_PRIO_INVALID and creates nothing.
int startup_create_task(int id) {
  for (const task_row &row : kTasks)
    if (row.id == id)
      return os_task_create(row.fn, nullptr, (uint8_t)startup_task_priority(id), row.stack_entries,
                            OS_TASK_OPT_STK_CHK | OS_TASK_OPT_STK_CLR);
  return OS_ERR_PRIO_INVALID;
}

// Returns 1 with a project loaded, or 0 when it is absent or damaged and the no-project screen is
// shown.
int startup_init(void) {
  // The kernel first: the kit's lock semaphore is one of its events.
  os_init();
  for (int i = 0; i < DISPLAY_CACHE_ENTRIES; ++i) {
    memset(rt.screens.display_value_cache[i], 0, DISPLAY_CACHE_ENTRY_SIZE);
    rt.screens.display_value_cache[i][0] = (uint8_t)i;
  }
  memset(rt.services.port, 0, sizeof rt.services.port);
  rt.tasks.keypad_open = 0;
  rt.services.alarm_counters[0] = 0;
  rt.services.transfer_message_state = 0;
  rt.screens.screen_rebuilding = 1;
  // Keeps the decimal point a '.' in C library number conversions, whatever the host's locale.
  setlocale(LC_NUMERIC, "C");
  rt.screens.screen_limit = SCREEN_LIMIT;

  display_init();
  gui_set_decimal_point('.');
  gui_init();
  gui_set_time_base(startup_ms_counter());
  gui_lock();
  gui_win_set_create_flags(GUI_WF_MEMDEV);
  gui_win_set_desktop_flags(GUI_WF_MEMDEV);
  gui_unlock();

  if (!load_project_present()) {
    load_show_no_project_screen();
    calib_set_defaults();
    display_publish();
    return 0;
  }
  load_read_system_parameter();
  if (!load_project_intact()) {
    // A damaged project is treated as none: the panel asks for a new download.
    file_debug_printf("project damaged\r\n");
    load_show_no_project_screen();
    calib_set_defaults();
    display_publish();
    return 0;
  }
  if (rt.sys.system_parameter[SP_START_LOGO] == 1 && load_start_logo())
    load_show_start_logo();
  else
    load_show_boot_screen();
  load_project();

  memset(rt.screens.window_request, 0, sizeof rt.screens.window_request);
  rt.sys.system_parameter[SP_POPUP_OPEN] = 0;

  uint8_t *sp = rt.sys.system_parameter;
  // With 5 screens the valid starts are 0 to 4; a stored 5 falls back to 0. This must precede the
  // lines below, which copy the value and index sheet_s with it.
  if (sp[SP_START_SCREEN] >= sp[SP_SCREEN_COUNT]) sp[SP_START_SCREEN] = 0;
  sp[SP_CURRENT_SHEET] = sp[SP_START_SCREEN];
  sp[SP_PRE_SHEET] = sp[SP_START_SCREEN];
  sp[SP_CONTROL_COUNT] = rt.screens.sheet_s[sp[SP_START_SCREEN] * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT];
  // The studio allows as many screens as the screen limit.
  if (sp[SP_SCREEN_COUNT] >= 1 && sp[SP_SCREEN_COUNT] <= rt.screens.screen_limit) screen_load(sp[SP_START_SCREEN], 0);

  // For size code 35, a stored brightness outside 1 to 100 becomes 80.
  if (sim_current_model()->size_code == 35 && (sp[SP_BACKLIGHT] == 0 || sp[SP_BACKLIGHT] > 100)) sp[SP_BACKLIGHT] = 80;

  for (port_engine &p : rt.services.port) {
    p.awaiting_reply = 0;
    p.start_pending = 1;
    p.counter = 1;
  }
  rt.services.transfer_message_state = 0;
  rt.screens.startup_reports_armed = 1;
  display_publish();
  return 1;
}

void startup_start_kernel(int project_flag) {
  // The flag and the semaphore must be set before os_start, since start_task reads the flag to
  // choose its task list.
  rt.tasks.project_flag = project_flag;
  rt.tasks.dispatcher_sem = os_sem_create(0);
  os_task_create(start_task, nullptr, 0, 256, OS_TASK_OPT_STK_CHK | OS_TASK_OPT_STK_CLR);
  os_start();
}

// Returns 0 and changes nothing if a keypad is already open, otherwise 1.
int startup_open_keypad(void) {
  if (rt.tasks.keypad_open == 1) return 0;
  wait_for_dispatcher();
  gui_win_disable(rt.tasks.base_window);
  message_window_close();
  rt.tasks.keypad_pending = 0;
  rt.tasks.keypad_open = 1;
  // The outstanding screen request is kept here so that startup_close_keypad can put it back.
  rt.tasks.saved_screen_request[0] = rt.sys.system_parameter[SP_SCREEN_REQUEST_KIND];
  rt.tasks.saved_screen_request[1] = rt.sys.system_parameter[SP_SCREEN_REQUEST_SCREEN];
  if (rt.sys.system_parameter[SP_POPUP_OPEN] == 1) {
    // A keypad or setup window closes an open popup window first.
    window_close_popup();
    rt.tasks.popup_reopen = 1;
  }
  keypad_delete_task(16);
  keypad_delete_task(4);
  return 1;
}

void startup_close_keypad(void) {
  if (rt.tasks.keypad_open != 1) return;
  keypad_window_delete();
  uint8_t *sp = rt.sys.system_parameter;
  window_prepare_base();
  // Copied before the flag is cleared, because the end of the function needs it again.
  bool reopen = rt.tasks.popup_reopen != 0;
  if (reopen) {
    window_screen_change_request(3, sp[SP_POPUP_SCREEN]);
    rt.tasks.popup_reopen = 0;
  } else {
    // With no popup to reopen, the current sheet is requested again.
    window_screen_change_request(1, sp[SP_CURRENT_SHEET]);
  }
  rt.screens.window_request[6] = 1;
  if (rt.tasks.keypad_pending) rt.screens.window_request[10] = 1;
  startup_create_task(4);
  startup_create_task(16);
  rt.tasks.keypad_open = 0;
  rt.tasks.keypad_window = 0;
  gui_win_enable(rt.tasks.base_window);
  // This overwrites the request made above with the saved one, if its kind is not 0. When a popup
  // is reopened, the saved request is dropped.
  if (!reopen && rt.tasks.saved_screen_request[0]) {
    sp[SP_SCREEN_REQUEST_KIND] = rt.tasks.saved_screen_request[0];
    sp[SP_SCREEN_REQUEST_SCREEN] = rt.tasks.saved_screen_request[1];
  }
}

void startup_stop_runtime_tasks(void) {
  // These are ids 1, 2, 3, 4, 8, 15, 16, 18, 19 and 20 plus 2. Tasks 5, 22 and 23 are left
  // running.
  static const int prios[] = {3, 4, 5, 6, 10, 17, 18, 20, 21, 22};
  delete_priorities(prios, (int)(sizeof prios / sizeof prios[0]));
}

void startup_stop_screen_tasks(void) {
  // Priorities of ids 3, 4, 8, 16, 20 and 23, the same set startup_restart_screen_tasks creates;
  // change both lists together.
  static const int prios[] = {5, 6, 10, 18, 22, 25};
  delete_priorities(prios, (int)(sizeof prios / sizeof prios[0]));
}

void startup_restart_screen_tasks(void) {
  static const int ids[] = {3, 4, 8, 16, 23, 20};
  for (int id : ids) startup_create_task(id);
}
