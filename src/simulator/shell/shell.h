// Desktop shell of a simulator program: the window "Simulation", the 30 ms copy of the
// frame buffer and the mouse as touch.
#pragma once
#include <SDL.h>

#include "simulator/runtime/rt_config.h"

int shell_main(const sim_model *model);
// The mouse as the panel's finger: a left press and its release are a touch, and while the
// button is held the pointer's position follows the mouse. Other events are left alone.
void shell_pointer_event(const SDL_Event *e);
