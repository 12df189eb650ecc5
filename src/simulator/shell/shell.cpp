#include "simulator/shell/shell.h"

#include <SDL.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "simulator/runtime/rt_state.h"

namespace {

const Uint32 kCopyPeriodMs = 30;

void *gui_thread(void *) {
  int project = runtime_init();
  start_kernel(project);
  debug_printf("GUI_Thead\n");
  return nullptr;
}

// The rows and columns of the panel's w x h in which two frames (W pixels a row) differ;
// empty when none does.
SDL_Rect changed_area(const uint32_t *a, const uint32_t *b, int W, int w, int h) {
  int x0 = w, x1 = -1, y0 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t *ra = a + (size_t)y * W, *rb = b + (size_t)y * W;
    if (memcmp(ra, rb, (size_t)w * 4) == 0) continue;
    if (y0 < 0) y0 = y;
    y1 = y;
    int l = 0, r = w - 1;
    while (ra[l] == rb[l]) ++l;
    while (ra[r] == rb[r]) --r;
    if (l < x0) x0 = l;
    if (r > x1) x1 = r;
  }
  SDL_Rect area = {0, 0, 0, 0};
  if (y0 >= 0) area = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  return area;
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
  display_copy_front(s->frame, s->W, w, h);
  SDL_Rect area = {0, 0, w, h};
  if (!whole) area = changed_area(s->frame, s->given, s->W, w, h);
  uint32_t *t = s->given;  // what the window is given from now on
  s->given = s->frame;
  s->frame = t;
  if (area.w <= 0 || area.h <= 0) return 0;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return 0;
  const uint32_t *src = s->given + (size_t)area.y * s->W + area.x;
  uint8_t *dst = (uint8_t *)surface->pixels + (size_t)area.y * surface->pitch +
                 (size_t)area.x * surface->format->BytesPerPixel;
  SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, src, s->W * 4, surface->format->format, dst,
                    surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(s->window, &area, 1);
  if (presented) *presented = area;
  return 1;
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
  s->frame = (uint32_t *)calloc((size_t)s->W * s->W, sizeof(uint32_t));
  s->given = (uint32_t *)calloc((size_t)s->W * s->W, sizeof(uint32_t));
  return s->window && s->frame && s->given && SDL_GetWindowSurface(s->window) ? 1 : 0;
}

void shell_close(shell_window *s) {
  if (s->window) SDL_DestroyWindow(s->window);
  free(s->frame);
  free(s->given);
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

  pthread_t thread;
  if (pthread_create(&thread, nullptr, gui_thread, nullptr) == 0) pthread_detach(thread);

  Uint32 next = SDL_GetTicks() + kCopyPeriodMs;
  for (;;) {
    Uint32 now = SDL_GetTicks();
    int wait = (int)(next - now);
    if (wait <= 0) {
      // An unchanged frame is not copied or presented again: at rest the window costs nothing.
      if (display_front_serial() != s.shown) shell_present(&s, 0, nullptr);
      next = now + kCopyPeriodMs;
      continue;
    }
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, wait)) continue;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        shell_pointer_event(&e);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          shell_present(&s, 1, nullptr);
        break;
      case SDL_QUIT:
        // Nothing is saved: the runtime keeps everything in memory.
        debug_printf("WM_DESTROY\r\n");
        close_window(s);
        _exit(0);
    }
  }
}
