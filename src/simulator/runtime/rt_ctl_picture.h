// The picture display, the static picture and the flow block.
#pragma once

void picture_paint_display(int slot);
void picture_paint_static(int slot);
void picture_paint_flow_block(int slot);
