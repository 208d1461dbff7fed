/*
 * Builds sprites whose textures hold a source to be rendered later. Capture runs `draw` at once,
 * into a list that its texture keeps; Blur refers to the texture of the capture it is given.
 */
#include "platform/graphics/capture.h"

#include "platform/core/world.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"

namespace Chainkeep {
namespace {

constexpr float BLUR_RESOLUTION = 0.25f;

Sprite CanvasSprite(float resolution, decltype(Texture::source) source) {
  const Screen& screen = Service<Screen>();
  // A side never falls below one pixel, however small the resolution.
  const Pixels size = glm::max(Vec2(screen.Size()) * resolution, 1.0f);
  return Sprite({.texture = std::make_shared<Texture>(size, std::move(source)), .size = screen.CanvasSize()});
}

}  // namespace

Sprite Capture(const std::function<void(DrawList&)>& draw, float resolution) {
  const auto list = std::make_shared<DrawList>();
  draw(*list);
  return CanvasSprite(resolution, Texture::Rendered{list});
}

Sprite Blur(const Sprite& capture, float radius) {
  if (!capture) return {};
  // Radius 8 at 2 pixels a unit is 16 on the screen and 4 here.
  const float pixels = radius * Service<Screen>().PixelsPerUnit() * BLUR_RESOLUTION;
  return CanvasSprite(BLUR_RESOLUTION, Texture::Blurred{capture.Get().texture, pixels});
}

}  // namespace Chainkeep
