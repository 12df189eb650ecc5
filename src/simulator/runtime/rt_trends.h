// Trends, XY curves, data groups and the collected history.
#pragma once
#include <stdint.h>

void trend_refresh_tick(void);
int curve_record_index(int slot);
void paint_trend(int slot);
void paint_xy_curve(int slot);
int xy_take_sample(int curve, int record);
void paint_data_group(int slot);
void paint_history_trend(int slot);
void paint_history_table(int slot);
double history_sample_value(const uint8_t *channel, const uint8_t *sample, int offset, int record_size);
void time_add(int h, int m, int s, int add, int *out);
int history_find_time(int seconds);
int history_record_size(void);
uint32_t history_sample_count(void);
void history_font_by_size(int pixels);
