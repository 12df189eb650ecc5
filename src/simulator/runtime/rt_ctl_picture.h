// The picture display, the static picture and the flow block.
#pragma once

void paint_picture_display(int slot);
void paint_static_picture(int slot);
void paint_flow_block(int slot);
