#include "platform/sdl/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/world.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/screen.h"
#include "platform/sdl/renderer.h"

namespace Chainkeep {
namespace {

constexpr Pixels MIN_WINDOW_SIZE{180, 320};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

std::shared_ptr<void> StartVideo(bool offscreen) {
#ifdef __EMSCRIPTEN__
  // The page's canvas, whose size the page sets; SDL follows it and the device's pixel ratio.
  const char* const onScreen = "emscripten";
#else
  const char* const onScreen = "x11,wayland";
#endif
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : onScreen,
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Without a window nobody reads the events into which SDL would turn Ctrl-C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");
  return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

/// In a page the page's own icons stand for the game, and SDL would decode this one for nothing.
void SetIcon([[maybe_unused]] SDL_Window* window) {
#ifndef __EMSCRIPTEN__
  const auto file = World::Current().ContentDir() / "icon.png";
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(file.c_str()),
                                                                      SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(window, icon.get());
#endif
}

/// The size, shrunk if need be to fit the usable part of the first display with room for the window's frame,
/// in the same shape: a laptop's screen is often less than 960 high.
Pixels FitOnDisplay(Pixels size) {
  constexpr Pixels ROOM_FOR_FRAME{16, 48};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 room = Vec2(Pixels(usable.w, usable.h) - ROOM_FOR_FRAME) / Vec2(size);
  const float scale = std::min({1.f, room.x, room.y});
  return glm::max(Pixels(glm::round(Vec2(size) * scale)), MIN_WINDOW_SIZE);
}

}  // namespace

Display::Display(const std::string& title, Pixels size, bool offscreen) : video(StartVideo(offscreen)) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  if (!offscreen) size = FitOnDisplay(size);
  SDL_Window* opened =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!opened) Fail("cannot open a window");
  window.reset(opened, SDL_DestroyWindow);
  if (!offscreen) {
    SDL_SetWindowMinimumSize(opened, MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);
    SetIcon(opened);
  }

  context.reset(SDL_GL_CreateContext(opened), SDL_GL_DeleteContext);
  if (!context) Fail("cannot start OpenGL ES 2");
  renderer = std::make_unique<Renderer>();
}

Display::~Display() = default;

void Display::Present() {
  const Screen& screen = Service<Screen>();
  renderer->Draw(Record(), screen.ViewportOffset(), screen.Size());
  SDL_GL_SwapWindow(window.get());
}

const Bitmap& Display::Screenshot() { return renderer->DrawToBitmap(Record(), Service<Screen>().Size()); }

const DrawList& Display::Record() {
  list.Clear();
  RenderPass::RenderAll(list);
  return list;
}

}  // namespace Chainkeep
