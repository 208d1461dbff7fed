// The least that a web game can show, to compare the game's start with: an SDL window with a GL ES 2 context
// on the page's canvas, one cleared frame drawn in the browser's frame loop, and the page told as the game
// tells it.
#include <SDL.h>
#include <SDL_opengles2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

SDL_Window* window = nullptr;

void Frame() {
  glClearColor(0.11f, 0.06f, 0.16f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  static bool told = false;
  if (!told) {
    told = true;
    EM_ASM({
      if (Module.onGameReady) Module.onGameReady();
    });
  }
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The drawing buffer at the device's pixels, as the game sizes it.
  double width = 0, height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  const double ratio = emscripten_get_device_pixel_ratio();
  window =
      SDL_CreateWindow("Chainkeep", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, static_cast<int>(width),
                       static_cast<int>(height), SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  emscripten_set_canvas_element_size("#canvas", static_cast<int>(width * ratio),
                                     static_cast<int>(height * ratio));
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
