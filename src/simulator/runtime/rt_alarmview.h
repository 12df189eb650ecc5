// The alarm displays: the active alarms, the alarm history and the moving alarm bar.
#pragma once

void alarmview_paint_show(int slot);
void alarmview_paint_history_show(int slot);
void alarmview_paint_dynamic(int slot);
