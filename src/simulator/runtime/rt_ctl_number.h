// Number and text displays: value formatting, painting, and the entered number or text
// written.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "simulator/kit/gui.h"

int number_range_state(double x, double high, double low);
double number_divide_by_power_of_ten(int decimals, double value);
int64_t number_hex_text_to_number(const char *text);
void number_format_fixed(int decimals, double value, char *buf, size_t cap);
void number_binary_text(uint32_t value, char *buf, size_t cap);
void number_wrap_text(const char *text, int width, char *out, size_t cap);
void number_paint(int slot);
void number_paint_ascii(int slot);
void number_input_open(int slot);
void number_input_write(int slot);
void number_ascii_input_open(int slot);
void number_ascii_input_write(int slot, const uint8_t *text, int len);
// The shown text of a number display (formatted, padded, or the password stars).
void number_display_text(int slot, double shown, int base, char *out, size_t cap);
// The display controls' fonts by size code: the digit sets 0 and 1, 2 the ASCII fonts.
const gui_font *number_font(int code, int set);
const gui_font *number_text_font(int code, int file_fonts);
