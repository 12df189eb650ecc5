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

struct shell_window {
  SDL_Window *window;
  SDL_Renderer *renderer;
  SDL_Texture *texture;
  int W;
  int w, h;  // the panel's resolution on show
  uint32_t shown;  // the serial of the frame on show
};

// The drawing area is the panel's resolution (its orientation is known once the project
// is loaded); only those rows of the frame buffer are copied.
void copy_frame(shell_window &s) {
  s.shown = display_front_serial();
  int w = 0, h = 0;
  display_front_size(&w, &h);
  if (w != s.w || h != s.h) {
    s.w = w;
    s.h = h;
    SDL_SetWindowSize(s.window, w, h);
  }
  SDL_Rect area = {0, 0, s.w, s.h};
  void *pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(s.texture, &area, &pixels, &pitch) == 0) {
    display_copy_front((uint32_t *)pixels, pitch / 4, s.w, s.h);
    SDL_UnlockTexture(s.texture);
  }
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, &area, &area);
  SDL_RenderPresent(s.renderer);
}

// Texture, renderer (with its GL context) and window go in reverse order of making, each
// while what it draws on still exists, before SDL closes the display: an X error on the
// way out makes Xlib end the program with 1, which a normal close must not.
void close_window(shell_window &s) {
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.texture = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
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
  shell_window s = {};
  s.shown = ~0u;  // nothing shown yet
  s.W = model->W;
  display_front_size(&s.w, &s.h);
  s.window = SDL_CreateWindow("Simulation", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.w, s.h,
                              SDL_WINDOW_SHOWN);
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  if (!s.renderer && s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (s.renderer)
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.W, s.W);
  if (!s.window || !s.renderer || !s.texture) {
    error_box();
    close_window(s);
    return 1;
  }
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);

  pthread_t thread;
  if (pthread_create(&thread, nullptr, gui_thread, nullptr) == 0) pthread_detach(thread);

  Uint32 next = SDL_GetTicks() + kCopyPeriodMs;
  for (;;) {
    Uint32 now = SDL_GetTicks();
    int wait = (int)(next - now);
    if (wait <= 0) {
      // An unchanged frame is not copied or presented again: at rest the window costs nothing.
      if (display_front_serial() != s.shown) copy_frame(s);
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
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) copy_frame(s);
        break;
      case SDL_QUIT:
        // Nothing is saved: the runtime keeps everything in memory.
        debug_printf("WM_DESTROY\r\n");
        close_window(s);
        _exit(0);
    }
  }
}
