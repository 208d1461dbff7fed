#pragma once

#include <functional>

#include "platform/graphics/sprite.h"

namespace Chainkeep {

class DrawList;

/// A render target: an opaque still of what `draw` puts on the canvas now, as a sprite of the canvas's size
/// with `resolution` times the screen's pixels each way. No pixels are made unless the sprite is drawn.
Sprite Capture(const std::function<void(DrawList&)>& draw, float resolution = 1);

/// A capture blurred over about `radius` canvas units, at a quarter of the screen's resolution.
Sprite Blur(const Sprite& capture, float radius);

}  // namespace Chainkeep
