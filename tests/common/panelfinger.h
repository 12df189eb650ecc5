#pragma once
// A finger on the headless panel: the pointer state the touch task reads, with the 25 kernel
// ticks (50 ms) it needs to see each change.
#include "simulator/kernel/os_kernel.h"
#include "simulator/kit/gui_windows.h"

#include <cstdint>

namespace PanelFinger {

inline void touch(int x, int y, bool down) {
  gui_pointer_state p = {x, y, uint8_t(down ? 1 : 0)};
  gui_store_pointer(&p);
  os_advance(25);
}

// Down and up again, then `settle` ticks for the panel to act on it.
inline void click(int x, int y, uint32_t settle = 25) {
  touch(x, y, true);
  gui_pointer_state r = {-1, -1, 0};
  gui_store_pointer(&r);
  os_advance(settle);
}

} // namespace PanelFinger
