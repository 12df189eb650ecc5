#pragma once
// The headless panel's screen read back from its frame buffer (pixels 0x00RRGGBB).
#include "simulator/runtime/rt_state.h"

#include <cstdint>

namespace PanelPixels {

inline uint32_t fb(int x, int y) { return rt.display.frame_buffer[y * rt.display.W + x]; }

// The pixels of value in the box from (x0, y0) to (x1, y1), both corners included.
inline int count_pixels(int x0, int y0, int x1, int y1, uint32_t value) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += fb(x, y) == value;
  return n;
}

} // namespace PanelPixels
