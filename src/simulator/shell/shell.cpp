#include "simulator/shell/shell.h"

#include <SDL.h>
#include <pthread.h>
#include <stdio.h>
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
};

void copy_frame(shell_window &s) {
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  SDL_UpdateTexture(s.texture, nullptr, rt.display.frame_buffer, s.W * 4);
  // The window shows the top-left corner of the buffer; the rest is clipped.
  SDL_Rect area = {0, 0, w < s.W ? w : s.W, h < s.W ? h : s.W};
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, &area, &area);
  SDL_RenderPresent(s.renderer);
}

void error_box() {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "ErrorTitle", "There's an Error", nullptr);
}

}  // namespace

int shell_main(const sim_model *model) {
  sim_set_model(model);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_box();
    return 0;
  }
  shell_window s = {};
  s.W = model->W;
  s.window = SDL_CreateWindow("Simulation", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, model->window_w,
                              model->window_h, SDL_WINDOW_SHOWN);
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  if (!s.renderer && s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (s.renderer)
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.W, s.W);
  if (!s.window || !s.renderer || !s.texture) {
    error_box();
    SDL_Quit();
    return 0;
  }

  pthread_t thread;
  if (pthread_create(&thread, nullptr, gui_thread, nullptr) == 0) pthread_detach(thread);

  Uint32 next = SDL_GetTicks() + kCopyPeriodMs;
  for (;;) {
    Uint32 now = SDL_GetTicks();
    int wait = (int)(next - now);
    if (wait <= 0) {
      copy_frame(s);
      next = now + kCopyPeriodMs;
      continue;
    }
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, wait)) continue;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          gui_pointer_state st = {(int32_t)(uint16_t)e.button.x, (int32_t)(uint16_t)e.button.y, 1};
          gui_store_pointer(&st);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          gui_pointer_state st = {-1, -1, 0};
          gui_store_pointer(&st);
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) copy_frame(s);
        break;
      case SDL_QUIT:
        // Nothing is saved: the runtime keeps everything in memory.
        debug_printf("WM_DESTROY\r\n");
        SDL_Quit();
        _exit(0);
    }
  }
}
