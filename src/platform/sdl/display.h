#pragma once

#include <memory>
#include <string>

#include "platform/graphics/draw_list.h"

struct SDL_Window;

namespace Chainkeep {

class Renderer;

/// A drawing context that shows the current world, in a resizable window or off screen. A process has one at
/// a time.
class Display {
 public:
  /// Off screen: it needs no display server. Both constructors throw if there is no way to draw.
  Display() : Display("", {1, 1}, true) {}
  Display(const std::string& title, Pixels size) : Display(title, size, false) {}
  ~Display();

  /// Draws a frame into the window.
  void Present();
  /// Draws a frame of the screen's size, without the bars around it, into memory: a picture that the next
  /// screenshot draws over.
  const Bitmap& Screenshot();

  SDL_Window* NativeWindow() const { return window.get(); }

 private:
  Display(const std::string& title, Pixels size, bool offscreen);
  const DrawList& Record();

  std::shared_ptr<void> video;
  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<void> context;
  std::unique_ptr<Renderer> renderer;
  DrawList list;
};

}  // namespace Chainkeep
