// Desktop shell of a simulator program: the window "Simulation", the 30 ms copy of the
// frame buffer and the mouse as touch.
#pragma once
#include "simulator/runtime/rt_config.h"

int shell_main(const sim_model *model);
