// Touch calibration: a full-screen window with five crosses, the raw readings taken at
// them and the least-squares solve of the mapping from raw readings to screen pixels.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

struct calib_window_state {
  gui_handle window;
  int step;                 // points touched so far
  int32_t samples[5][4];    // raw x, raw y, screen x, screen y
  uint8_t running;          // the touch handling knows a calibration is in progress
  int result;               // of the last solve: 0 solved, 1 degenerate
  uint32_t close_at;        // the result is on show until this tick
};

// The raw reading of the touch controller for a touch at (x, y). The simulator's default
// reports the touch position itself; tests set readings of their own.
typedef void (*calib_raw_fn)(int x, int y, uint16_t *raw_x, uint16_t *raw_y);
void calib_set_raw_source(calib_raw_fn fn);

void calib_setting(void);
// The dispatcher's pass: window request byte 0, and the end of a shown result.
void calib_serve_requests(void);
// Solves rt.calib_window.samples into rt.calib.cal_coef (k0..k6); 1 leaves them as they were.
int calib_solve(void);
// The current point's touch box, on the screen.
int calib_point_box(int index, gui_rect *out);
// The crosses and the mapping of the current model's size and orientation.
void calib_set_defaults(void);
