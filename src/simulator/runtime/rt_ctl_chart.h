// Charts (bar, meter, ring) and the needle's geometry.
#pragma once
#include <stdint.h>

void chart_paint(int slot);
int chart_draw_pointer(int ex, int ey, int cx, int cy, int width, int style, uint32_t colour);
