#include "simulator/shell/shell.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "simulator/runtime/rt_state.h"

namespace {

void *gui_thread(void *) {
  int project = startup_init();
  startup_start_kernel(project);
  file_debug_printf("GUI_Thead\n");
  return nullptr;
}

// Set while a wake for a published frame waits in SDL's queue: one at a time is enough.
SDL_atomic_t wake_queued;
Uint32 wake_event = (Uint32)-1;
// On X the loop waits on the display's connection and on this descriptor itself: a wake is
// then one write, where SDL would send an event through the X server and back.
int wake_fd = -1;

// On the runtime's thread, after a frame was published: the shell's loop sleeps until then.
void frame_published() {
  if (wake_event == (Uint32)-1 || !SDL_AtomicCAS(&wake_queued, 0, 1)) return;
  SDL_Event e = {};
  e.type = wake_event;
  if (SDL_PushEvent(&e) != 1) {
    SDL_AtomicSet(&wake_queued, 0);
    return;
  }
  uint64_t one = 1;
  if (wake_fd >= 0 && write(wake_fd, &one, sizeof one) != (ssize_t)sizeof one) {
    // a counter that cannot take one more is already readable: the loop wakes anyway
  }
}

// The descriptor of the window's X connection, -1 on another video driver.
int x_connection(SDL_Window *window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return -1;
  return ConnectionNumber(info.info.x11.display);
}

// The next event, waiting at most timeout ms (-1: until one comes); 0 when none came. SDL's
// poll reads everything the connection holds, so nothing is left unseen while the loop
// sleeps on the descriptors.
int wait_event(int x_fd, SDL_Event *e, int timeout) {
  if (wake_fd < 0) return SDL_WaitEventTimeout(e, timeout);
  if (SDL_PollEvent(e)) return 1;
  struct pollfd fds[2] = {{x_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
  if (poll(fds, 2, timeout) > 0 && (fds[1].revents & POLLIN)) {
    uint64_t count;
    if (read(wake_fd, &count, sizeof count) < 0) {
      // another read took it: nothing is lost, the event is in SDL's queue
    }
  }
  return SDL_PollEvent(e);
}

// The published frame's pixels into the window's surface at the same place.
void to_surface(const uint32_t *pixels, int pitch, int x, int y, int w, int h, void *to) {
  SDL_Surface *surface = (SDL_Surface *)to;
  uint8_t *dst = (uint8_t *)surface->pixels + (size_t)y * surface->pitch + (size_t)x * surface->format->BytesPerPixel;
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, pixels, pitch * 4, surface->format->format, dst, surface->pitch);
}

}  // namespace

int shell_present(shell_window *s, int whole, SDL_Rect *presented) {
  if (presented) *presented = {0, 0, 0, 0};
  s->shown = display_front_serial();
  int w = 0, h = 0;
  display_front_size(&w, &h);
  if (w != s->w || h != s->h) {
    s->w = w;
    s->h = h;
    SDL_SetWindowSize(s->window, w, h);
    whole = 1;
  }
  // A new surface (the first, or one made for a new size) holds nothing yet.
  SDL_Surface *surface = SDL_GetWindowSurface(s->window);
  if (!surface) return 0;
  if (surface != s->surface) {
    s->surface = surface;
    whole = 1;
  }
  if (w > surface->w) w = surface->w;
  if (h > surface->h) h = surface->h;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    s->surface = nullptr;  // what the window shows is not known now: all of it next time
    return 0;
  }
  int x0, y0, x1, y1;
  int changed = display_take_front(w, h, whole, to_surface, surface, &x0, &y0, &x1, &y1);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!changed) return 0;
  SDL_Rect area = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  SDL_UpdateWindowSurfaceRects(s->window, &area, 1);
  if (presented) *presented = area;
  return 1;
}

void shell_pacer_start(shell_pacer *p, Uint32 (*clock)(void)) {
  p->clock = clock;
  p->last = clock() - kShellCopyPeriodMs;
  p->pending = 1;
}

void shell_pacer_wake(shell_pacer *p) { p->pending = 1; }

int shell_pace(shell_window *s, shell_pacer *p, SDL_Rect *presented) {
  if (presented) *presented = {0, 0, 0, 0};
  if (!p->pending) return -1;
  int wait = (int)(p->last + kShellCopyPeriodMs - p->clock());
  if (wait > 0) return wait;
  p->pending = 0;
  if (display_front_serial() != s->shown) shell_present(s, 0, presented);
  p->last = p->clock();  // after the present: its own time counts towards the period
  return -1;
}

int shell_window_event(shell_window *s, const SDL_Event *e, SDL_Rect *presented) {
  if (presented) *presented = {0, 0, 0, 0};
  if (e->type != SDL_WINDOWEVENT) return 0;
  if (e->window.event != SDL_WINDOWEVENT_EXPOSED && e->window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return 0;
  return shell_present(s, 1, presented);
}

void shell_wake_start() {
  SDL_AtomicSet(&wake_queued, 0);  // a wake left in the queue of an earlier start is gone
  wake_event = SDL_RegisterEvents(1);
  display_set_publish_hook(frame_published);
}

void shell_event(shell_window *s, shell_pacer *p, const SDL_Event *e, SDL_Rect *presented) {
  if (presented) *presented = {0, 0, 0, 0};
  if (e->type == wake_event) {
    SDL_AtomicSet(&wake_queued, 0);
    shell_pacer_wake(p);
    return;
  }
  switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      shell_pointer_event(e);
      break;
    case SDL_WINDOWEVENT:
      shell_window_event(s, e, presented);
      break;
  }
}

int shell_open(shell_window *s, const sim_model *model) {
  memset(s, 0, sizeof *s);
  s->shown = ~0u;  // nothing shown yet
  s->W = model->W;
  display_front_size(&s->w, &s->h);
  // The window's own surface, sent to the X server as it is: SDL would otherwise put an
  // OpenGL texture behind it, which on a software rasteriser costs far more per frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  s->window = SDL_CreateWindow("Simulation", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s->w, s->h,
                               SDL_WINDOW_SHOWN);
  return s->window && SDL_GetWindowSurface(s->window) ? 1 : 0;
}

void shell_close(shell_window *s) {
  if (s->window) SDL_DestroyWindow(s->window);
  memset(s, 0, sizeof *s);
}

namespace {

// The window goes before SDL closes the display: an X error on the way out makes Xlib end
// the program with 1, which a normal close must not.
void close_window(shell_window &s) {
  shell_close(&s);
  SDL_Quit();
}

void error_box() {
  fprintf(stderr, "ErrorTitle: There's an Error (%s)\n", SDL_GetError());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "ErrorTitle", "There's an Error", nullptr);
}

// SDL falls back to a video driver without a screen when there is no display; a window
// there is never seen, so that is the same failure as no window at all. The dummy driver
// asked for by name (the smoke tests) is kept.
bool no_display() {
  const char *asked = getenv("SDL_VIDEODRIVER");
  const char *driver = SDL_GetCurrentVideoDriver();
  if (asked && *asked) return false;
  return !driver || strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0;
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

void shell_pointer_event(const SDL_Event *e) {
  switch (e->type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e->button.button == SDL_BUTTON_LEFT) {
        gui_pointer_state st = {(int32_t)(uint16_t)e->button.x, (int32_t)(uint16_t)e->button.y, 1};
        gui_store_pointer(&st);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e->button.button == SDL_BUTTON_LEFT) {
        gui_pointer_state st = {-1, -1, 0};
        gui_store_pointer(&st);
      }
      break;
    case SDL_MOUSEMOTION:
      // Only a press in the window puts the finger down (the kit moves no finger that is up).
      // The panel's finger cannot leave its screen: a drag past the window's edge stays on it.
      if (e->motion.state & SDL_BUTTON_LMASK) {
        int w = 0, h = 0;
        display_front_size(&w, &h);
        gui_move_pointer(clamp(e->motion.x, 0, w - 1), clamp(e->motion.y, 0, h - 1));
      }
      break;
  }
}

int shell_loop_turn(shell_window *s, shell_pacer *p, int x_fd) {
  int timeout = shell_pace(s, p, nullptr);
  SDL_Event e;
  if (!wait_event(x_fd, &e, timeout)) return 1;
  if (e.type == SDL_QUIT) return 0;
  shell_event(s, p, &e, nullptr);
  return 1;
}

int shell_main(const sim_model *model) {
  sim_set_model(model);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || no_display()) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetError("no display");
    error_box();
    SDL_Quit();
    return 1;
  }
  shell_window s;
  if (!shell_open(&s, model)) {
    error_box();
    close_window(s);
    return 1;
  }

  int x_fd = x_connection(s.window);
  if (x_fd >= 0) wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  shell_wake_start();
  pthread_t thread;
  if (pthread_create(&thread, nullptr, gui_thread, nullptr) == 0) pthread_detach(thread);

  // The loop sleeps until an event or a published frame.
  shell_pacer pace;
  shell_pacer_start(&pace, SDL_GetTicks);
  while (shell_loop_turn(&s, &pace, x_fd)) {
  }
  // Nothing is saved: the runtime keeps everything in memory.
  file_debug_printf("WM_DESTROY\r\n");
  close_window(s);
  _exit(0);
}
