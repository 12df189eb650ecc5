// The message display.
#pragma once

void message_display_paint(int slot);
