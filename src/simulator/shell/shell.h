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
};
// Opens the window "Simulation" at the panel's size (SDL's video is initialised); 0 when it
// cannot. shell_close frees what it made, also after a failure.
int shell_open(shell_window *s, const sim_model *model);
void shell_close(shell_window *s);
// Hands the window the part of the published frame that changed since it last looked,
// or all of it when whole (an expose, a new size); returns 1 when it presented, and the
// area in presented when that is given.
int shell_present(shell_window *s, int whole, SDL_Rect *presented);

// When the loop gives the window a published frame: at once, or kShellCopyPeriodMs after the
// last present when frames come faster; at rest never, so nothing wakes the loop. The clock
// (milliseconds, as SDL_GetTicks) is passed in so that a test can run the loop on its own time.
const Uint32 kShellCopyPeriodMs = 30;
struct shell_pacer {
  Uint32 (*clock)(void);
  Uint32 last;  // when the window was last given a frame
  int pending;  // a published frame has not been looked at since
};
// The first frame is due at once.
void shell_pacer_start(shell_pacer *p, Uint32 (*clock)(void));
// The runtime published a frame.
void shell_pacer_wake(shell_pacer *p);
// Presents the published frame when one waits and the period since the last present is
// over (the area in presented, empty when none); returns how long the loop may sleep before
// it calls again, -1 for until the next event.
int shell_pace(shell_window *s, shell_pacer *p, SDL_Rect *presented);
// The window's own events: an expose or a new size is given the whole frame, whatever the
// timer; returns 1 when it presented.
int shell_window_event(shell_window *s, const SDL_Event *e, SDL_Rect *presented);
// From now on each frame the runtime publishes puts a wake in SDL's queue, one at a time
// (SDL's video is initialised).
void shell_wake_start(void);
// An event the loop took from SDL's queue other than SDL_QUIT: a wake, the mouse, the
// window's own; presented as shell_window_event gives it.
void shell_event(shell_window *s, shell_pacer *p, const SDL_Event *e, SDL_Rect *presented);
// One turn of the window's loop, which shell_main runs until it returns 0 (the window was
// closed): presents what the pacer says is due, sleeps until the next event or as long as the
// pacer allows (x_fd: the X connection, -1 on another driver), and hands the event on.
int shell_loop_turn(shell_window *s, shell_pacer *p, int x_fd);
