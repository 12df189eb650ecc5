// The date and time display.
#pragma once
#include <stddef.h>

void datetime_paint(int slot);
void datetime_text(int slot, char *out, size_t cap);
