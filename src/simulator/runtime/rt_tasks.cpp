// The UI task, the request dispatcher, the housekeeping task and the communication
// statistics: the runtime's main loops, meeting through request flag bytes.
#include <string.h>

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_state.h"

namespace {

uint8_t *WR() { return rt.screens.window_request; }
uint8_t *SP() { return rt.sys.system_parameter; }

struct housekeeping_state {
  int cycles;
  int blink_count;
  int clock_count[2];
  double clock_trigger_last[2];
  double plc_last[4];
  int plc_taken[4];
  int report_delay;
  uint8_t comm_counter;
};

housekeeping_state H;

double entry_value(int entry) {
  const uint8_t *e = rt.sys.plc_control + entry * SYSPARA_ENTRY_SIZE;
  return le_double(e + SYSPARA_ENTRY_ADDR + CADDR_VALUE);
}

bool entry_active(int entry) { return rt.sys.plc_control[entry * SYSPARA_ENTRY_SIZE] == 1; }

void plc_control_entries() {
  // Entry 0: the PLC changes the screen, once the value held for two more cycles.
  if (entry_active(0) && !rt.screens.win.report_screen_pending) {
    double v = entry_value(0);
    if (!H.plc_taken[0] || v != H.plc_last[0]) {
      if (++SP()[SP_PLC_SCREEN_COUNTER] > 2) {
        SP()[SP_PLC_SCREEN_COUNTER] = 0;
        H.plc_last[0] = v;
        H.plc_taken[0] = 1;
        if (v >= 0 && v < SP()[SP_SCREEN_COUNT]) {
          SP()[SP_SCREEN_REQUEST_KIND] = 1;
          SP()[SP_SCREEN_REQUEST_SCREEN] = (uint8_t)v;
        }
      }
    } else {
      SP()[SP_PLC_SCREEN_COUNTER] = 0;
    }
  }
  // Entry 1: the PLC selects the recipe.
  if (entry_active(1)) recipe_select_watch(1);
  // Entry 2: a new value of 1 sends the current recipe to its download target.
  if (entry_active(2)) {
    double v = entry_value(2);
    if (!H.plc_taken[2] || v != H.plc_last[2]) {
      H.plc_last[2] = v;
      H.plc_taken[2] = 1;
      if (v == 1) recipe_download_step();
    }
  }
  // Entry 3: the PLC sets the user level.
  if (entry_active(3)) {
    double v = entry_value(3);
    if (!H.plc_taken[3] || v != H.plc_last[3]) {
      H.plc_last[3] = v;
      H.plc_taken[3] = 1;
      if (v >= 1 && v <= 8) {
        SP()[SP_USER_LEVEL] = (uint8_t)v;
        screen_report_panel_status(2);
      }
    }
  }
}

void clock_synchronisation() {
  for (int k = 0; k < 2; ++k) {
    const uint8_t *block = rt.sys.clock_sync;
    if (!block[k == 0 ? CLOCK_WRITE_ENABLED : CLOCK_READ_ENABLED]) continue;
    if (block[k == 0 ? CLOCK_WRITE_HOLD : CLOCK_READ_HOLD]) continue;
    const uint8_t *record = block + (k == 0 ? CLOCK_WRITE_RECORD : CLOCK_READ_RECORD);
    bool due = false;
    if (le32s(record + CLOCK_RECORD_MODE) == 0) {
      if (++H.clock_count[k] >= le32s(record + CLOCK_RECORD_PERIOD) * 10) {
        H.clock_count[k] = 0;
        due = true;
      }
    } else {
      double v = le_double(record + CLOCK_RECORD_TRIGGER + CADDR_VALUE);
      due = v != H.clock_trigger_last[k] && v == 1;
      H.clock_trigger_last[k] = v;
    }
    if (due) k == 0 ? screen_clock_to_plc() : screen_clock_from_plc();
  }
}

void deferred_keypad() {
  if (!rt.tasks.keypad_pending) return;
  WR()[WR_COMM_ERROR] = 0;
  WR()[WR_BASE_PREPARE] = 1;
  if (SP()[SP_POPUP_OPEN]) WR()[WR_POPUP_PREPARE] = 1;
  switch (SP()[SP_WINDOW_REQUEST_CODE]) {
    case 2: case 11: WR()[WR_KEYPAD_DECIMAL] = 1; break;
    case 3: WR()[12] = 1; break;
    case 4: WR()[WR_KEYPAD_HEX] = 1; break;
    case 30: WR()[13] = 1; break;
    case 5: WR()[WR_KEYPAD_TEXT] = 1; break;
    case 6: WR()[17] = 1; break;
  }
  rt.tasks.keypad_pending = 0;
}

void serve_comm_error_request() {
  if (!WR()[WR_COMM_ERROR]) return;
  WR()[WR_COMM_ERROR] = 0;
  if (H.comm_counter) {
    H.comm_counter = (uint8_t)((H.comm_counter + 1) % 16);
    return;
  }
  if (rt.screens.screen_rebuilding || rt.tasks.keypad_open == 1) return;
  message_comm_error();
  H.comm_counter = 1;
}

}  // namespace

void tasks_reset(void) { memset(&H, 0, sizeof H); }

// The controls that follow the finger (moving tracks) take the touch before the kit.
void raw_touch() {
  gui_pointer_state s;
  gui_get_pointer(&s);
  controls_state &k = rt.controls;
  k.touch_x = s.x;
  k.touch_y = s.y;
  k.touch_pressed = s.pressed;
  if (!s.pressed) {
    k.touch_phase = 0;
    k.drag_start_set = 0;
    k.drag_dx = k.drag_dy = 0;
    return;
  }
  if (k.touch_phase == 1) k.touch_phase = 2;
  if (rt.tasks.keypad_open == 1) return;
  if (controls_touch_hit_test()) {
    // A roller follows the finger from its second round on: the drag starts there.
    if (k.touch_phase == 2) k.touch_phase = 3;
    return;
  }
  controls_drag_track();
  if (k.touch_phase == 0) {
    k.drag_start_set = 0;
    k.touch_phase = 1;
  }
}

void tasks_ui(void *) {
  for (;;) {
    raw_touch();
    while (gui_exec()) {
    }
    window_serve_screen_request();
    window_serve_alarm_screen_requests();
    display_publish();
    os_time_dly(OS_MS(rt.services.transfer_message_state ? 200 : 40));
  }
}

void tasks_dispatcher(void *) {
  for (;;) {
    rt.tasks.dispatcher_busy = 1;
    if (WR()[WR_BASE_PREPARE]) painter_prepare_base_controls();
    if (WR()[WR_BASE_PAINT] && !SP()[SP_POPUP_OPEN]) {
      if (rt.message.message_window_open && !rt.tasks.keypad_pending && !WR()[WR_KEEP_MESSAGE1] && !WR()[WR_KEEP_MESSAGE2])
        message_window_close();
      painter_paint_base_screen();
    }
    if (WR()[WR_POPUP_PREPARE]) {
      {
        gui_lock_guard g;
        while (gui_exec()) {
        }
      }
      painter_prepare_popup_controls();
    } else if (WR()[WR_POPUP_PAINT] && SP()[SP_POPUP_OPEN]) {
      int first = screen_base_control_count();
      gui_handle old = gui_win_select(rt.screens.win.popup_window);
      os_sched_lock();
      painter_paint_controls(first, first + screen_popup_control_count(), 1);
      os_sched_unlock();
      gui_win_select(old);
      rt.screens.screen_rebuilding = 0;
      rt.screens.win.screen_busy = 0;
    }
    serve_comm_error_request();
    keypad_serve_requests();
    setup_serve_requests();
    calib_serve_requests();
    if (WR()[WR_CLOSE_MESSAGE]) {
      message_window_close();
      WR()[WR_CLOSE_MESSAGE] = 0;
    }
    if (WR()[WR_ALARM_EXPORTING]) {
      rt.message.message_title = "Export Alarm Data";
      rt.message.message_text = "Exporting.......\nPlease Wait......";
      message_window_show();
      WR()[WR_ALARM_EXPORTING] = 0;
      WR()[WR_ALARM_EXPORT_START] = 1;
    }
    static const int kTimedBytes[] = {WR_ALARM_EXPORT_ERROR, WR_ALARM_EXPORT_DONE, 53, 51, 52, 56, 58, 55, 57};
    for (int b : kTimedBytes)
      if (WR()[b]) {
        message_timed(b);
        WR()[b] = 0;
      }
    if (WR()[WR_VERSION] && !rt.screens.screen_rebuilding) {
      message_timed(WR_VERSION);
      WR()[WR_VERSION] = 0;
    }
    rt.tasks.dispatcher_busy = 0;
    if (rt.tasks.dispatcher_wait) os_sem_post(rt.tasks.dispatcher_sem);
    display_publish();
    os_time_dly(OS_MS(200));
  }
}

void tasks_housekeeping(void *) {
  for (;;) {
    ++H.cycles;
    if (rt.screens.win.report_screen_pending) {
      if (++H.report_delay >= 2) {
        screen_report_panel_status(0);
        rt.screens.win.report_screen_pending = 0;
        H.report_delay = 0;
      }
    }
    if (rt.screens.startup_reports_armed && H.cycles >= 2) {
      for (int k = 0; k < 10; ++k) screen_report_panel_status(k);
      rt.screens.startup_reports_armed = 0;
    }
    plc_control_entries();
    clock_synchronisation();
    deferred_keypad();
    trend_refresh_tick();
    collect_trigger_check();
    if (++H.blink_count > SP()[SP_BLINK_PERIOD]) {
      H.blink_count = 0;
      SP()[SP_BLINK_PHASE] = SP()[SP_BLINK_PHASE] ? 0 : 1;
    }
    os_time_dly(OS_MS(200));
  }
}

void tasks_statistics(void *) {
  for (;;) {
    os_time_dly(OS_MS(2000));
    rt.memory.internal_words_w[3994] = (uint16_t)rt.services.port[0].replies;
    rt.memory.internal_words_w[3995] = (uint16_t)rt.services.port[1].replies;
    rt.services.port[0].replies = rt.services.port[1].replies = 0;
  }
}
