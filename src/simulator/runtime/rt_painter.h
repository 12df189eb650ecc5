// The screen painter: each control of the screen on show in a window of its own, the passes
// that bring controls up and down, and the pictures and marks drawn in them.
#pragma once
#include <stdint.h>

#include "simulator/kit/gui.h"

void painter_create_control_windows(int popup);
void painter_prepare_base_controls(void);
void painter_paint_base_screen(void);
void painter_prepare_popup_controls(void);
void painter_paint_controls(int first, int end, int popup);
void painter_mark_overlapping_controls(int x, int y, int w, int h, int skip);
void painter_mark_controls_below(int slot);
void painter_hide_control(int slot);
void painter_draw_control_picture(int slot, int frame);
void painter_draw_lock_mark(int slot);
int painter_find_datagroup_control(void);
void painter_delete_control_windows(void);
void painter_delete_popup_windows(void);
void painter_reset(void);
// A control's picture area and its kit window (0 when it has none).
const uint8_t *painter_control_picture(int slot, uint32_t *total);
gui_handle painter_control_window(int slot);
