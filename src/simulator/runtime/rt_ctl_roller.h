// The number roller: a drag up or down steps its value and writes it; its rows of numbers
// or its picture of the value.
#pragma once

void roller_touch(int slot);
void roller_paint(int slot);
