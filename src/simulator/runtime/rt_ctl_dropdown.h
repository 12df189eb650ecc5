// The drop-down list.
#pragma once

void dropdown_setup(int slot);
void dropdown_paint(int slot);
void dropdown_select_write(int slot);
