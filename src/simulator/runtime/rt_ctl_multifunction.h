// The multi-function button.
#pragma once

void multifunction_press(int slot);
void multifunction_write(int slot);
