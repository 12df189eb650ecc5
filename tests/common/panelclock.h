#pragma once
// The headless panel's clock: it counts a second every 1000 kernel ticks of virtual time, from
// 10:00:00 on a fixed day, so what a test sees stamped is the same in every run.
#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_startup.h"

#include <cstdint>

namespace PanelClock {

inline void ticking(panel_clock_t *c)
{
    const uint32_t s = 10 * 3600 + os_time_get() / 1000;
    c->second = uint8_t(s % 60);
    c->minute = uint8_t(s / 60 % 60);
    c->hour = uint8_t(s / 3600 % 24);
    c->weekday = 3;
    c->day = 16;
    c->month = 12;
    c->year = 2026;
}

} // namespace PanelClock
