// Desktop shell of a simulator program: the window "Simulation", the 30 ms copy of the
// frame buffer and the mouse as touch.
#pragma once
#include <SDL.h>

#include "simulator/runtime/rt_config.h"

int shell_main(const sim_model *model);
// The mouse as the panel's finger: a left press and its release are a touch, and while the
// button is held the pointer's position follows the mouse. Other events are left alone.
void shell_pointer_event(const SDL_Event *e);

// The window and what it was last given of the published frame.
struct shell_window {
  SDL_Window *window;
  SDL_Surface *surface;  // the window's pixels, as SDL last handed them out
  int W;
  int w, h;        // the panel's resolution on show
  uint32_t shown;  // the serial of the frame last looked at
  uint32_t *given;  // W x W: what the window shows
};
// Opens the window "Simulation" at the panel's size (SDL's video is initialised); 0 when it
// cannot. shell_close frees what it made, also after a failure.
int shell_open(shell_window *s, const sim_model *model);
void shell_close(shell_window *s);
// Copies the published frame and hands the window the part that differs from what it shows,
// or all of it when whole (an expose, a new size); returns 1 when it presented, and the
// area in presented when that is given.
int shell_present(shell_window *s, int whole, SDL_Rect *presented);
