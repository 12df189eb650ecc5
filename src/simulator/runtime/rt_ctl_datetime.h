// The date and time display.
#pragma once
#include <stddef.h>

void paint_datetime_display(int slot);
void datetime_text(int slot, char *out, size_t cap);
