// Number and text displays: value formatting, painting, and the entered number or text
// written.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "simulator/kit/gui.h"

int range_state(double x, double high, double low);
double divide_by_power_of_ten(int decimals, double value);
int64_t hex_text_to_number(const char *text);
void format_fixed(int decimals, double value, char *buf, size_t cap);
void to_binary_text(uint32_t value, char *buf, size_t cap);
void wrap_text(const char *text, int width, char *out, size_t cap);
void paint_number_by_format(int slot);
void paint_ascii_display(int slot);
void number_input_open(int slot);
void number_input_write(int slot);
void ascii_input_open(int slot);
void ascii_input_write(int slot, const uint8_t *text, int len);
int project_version(void);
// The shown text of a number display (formatted, padded, or the password stars).
void number_display_text(int slot, double shown, int base, char *out, size_t cap);
// The display controls' fonts by size code: the digit sets 0 and 1, 2 the ASCII fonts.
const gui_font *number_font(int code, int set);
const gui_font *text_font(int code, int file_fonts);
