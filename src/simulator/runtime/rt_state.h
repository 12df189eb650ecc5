// The panel runtime's one static state block, made of one record per runtime module, as
// the runtime is one program over fixed state; each module's header declares its record
// and its operations.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "simulator/kit/gui.h"
#include "simulator/runtime/rt_alarm.h"
#include "simulator/runtime/rt_alarmview.h"
#include "simulator/runtime/rt_calib.h"
#include "simulator/runtime/rt_codec.h"
#include "simulator/runtime/rt_collect.h"
#include "simulator/runtime/rt_comm.h"
#include "simulator/runtime/rt_config.h"
#include "simulator/runtime/rt_controls.h"
#include "simulator/runtime/rt_ctl_chart.h"
#include "simulator/runtime/rt_ctl_datetime.h"
#include "simulator/runtime/rt_ctl_dropdown.h"
#include "simulator/runtime/rt_ctl_message.h"
#include "simulator/runtime/rt_ctl_multifunction.h"
#include "simulator/runtime/rt_ctl_number.h"
#include "simulator/runtime/rt_ctl_picture.h"
#include "simulator/runtime/rt_ctl_roller.h"
#include "simulator/runtime/rt_ctl_switch.h"
#include "simulator/runtime/rt_ctl_track.h"
#include "simulator/runtime/rt_datatrans.h"
#include "simulator/runtime/rt_display.h"
#include "simulator/runtime/rt_file.h"
#include "simulator/runtime/rt_keyentry.h"
#include "simulator/runtime/rt_keyboard.h"
#include "simulator/runtime/rt_keypad.h"
#include "simulator/runtime/rt_load.h"
#include "simulator/runtime/rt_macro.h"
#include "simulator/runtime/rt_memory.h"
#include "simulator/runtime/rt_message.h"
#include "simulator/runtime/rt_painter.h"
#include "simulator/runtime/rt_pclink.h"
#include "simulator/runtime/rt_polling.h"
#include "simulator/runtime/rt_recipe.h"
#include "simulator/runtime/rt_reply.h"
#include "simulator/runtime/rt_sampling.h"
#include "simulator/runtime/rt_screen.h"
#include "simulator/runtime/rt_services.h"
#include "simulator/runtime/rt_setup.h"
#include "simulator/runtime/rt_startup.h"
#include "simulator/runtime/rt_sysbits.h"
#include "simulator/runtime/rt_tasks.h"
#include "simulator/runtime/rt_trends.h"
#include "simulator/runtime/rt_window.h"

struct runtime_state {
  display_state display;
  sys_state sys;
  calibration_state calib;
  screen_state screens;
  picture_state pictures;
  memory_state memory;
  services_state services;
  task_state tasks;
  message_state message;
  file_state file;
  controls_state controls;
  comm_state comm;
  datatrans_state datatrans;
  sampling_state sampling;
  keypad_window_state keypads;
  keyboard_state keyboards;
  setup_state setup;
  calib_window_state calib_window;
  alarm_state alarm;
  collect_state collect;
  recipe_state recipe;
  pclink_state pclink;
  macro_state macro;
};

extern runtime_state rt;

// Everything back to the state of a fresh process: runtime block, kit and kernel.
void rt_reset(void);
