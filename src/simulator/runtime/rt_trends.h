// Trends, XY curves, data groups and the collected history.
#pragma once
#include <stdint.h>

void trend_refresh_tick(void);
void trend_paint(int slot);
void trend_paint_xy_curve(int slot);
void trend_paint_data_group(int slot);
void trend_paint_history(int slot);
void trend_paint_history_table(int slot);
void trend_time_add(int h, int m, int s, int add, int *out);
int trend_history_record_size(void);
uint32_t trend_history_sample_count(void);
