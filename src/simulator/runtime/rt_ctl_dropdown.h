// The drop-down list.
#pragma once

void setup_dropdown(int slot);
void paint_dropdown(int slot);
void dropdown_select_write(int slot);
