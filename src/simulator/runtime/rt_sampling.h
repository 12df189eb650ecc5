// The sampling task: every round the runtime follows its internal memory into the places
// that keep values: the controls of the current screen, curves, PLC-control entries, the
// clock and data group trigger bits, and the recipe number in RWI word 0.
#pragma once
#include <stdint.h>

#include "simulator/kernel/os_kernel.h"

enum { SAMPLING_ROUND_MS = 200, SAMPLING_ROUND_TICKS = SAMPLING_ROUND_MS / OS_TICK_MS };

struct sampling_state {
  uint16_t recipe_seen;
  uint32_t rounds;
  double group_trigger_last;
  uint8_t group_started;   // a round has run since the screen changed
  uint8_t group_request;   // copy the data group's words this round
};

void sampling_task(void *arg);
void sampling_round(void);
void sampling_curves(void);
void sampling_plc_control_from_internal(void);
void sampling_clock_triggers_from_internal(void);
void sampling_control_values_refresh(void);
// A value of internal word memory by the typed reader's code; false when its words are not
// all inside the device.
bool sampling_typed_value(int device, int32_t n, int type, double *v);
void sampling_data_group_from_internal(void);
// The base screen changed or a popup window opened or closed.
void sampling_screen_changed(void);
