#pragma once

#include "platform/core/node.h"
#include "platform/ui/image.h"

namespace Chainkeep::Tova {

/// Gives the image's node the shape of its picture, inside a square of the node's longer side.
inline void AdjustAspect(Image& image) {
  const Vec2 picture = image.GetSprite().Size(), box = image.GetNode().Size();
  if (picture.x <= 0 || picture.y <= 0) return;
  image.GetNode().SetSize(picture * (std::max(box.x, box.y) / std::max(picture.x, picture.y)));
}

}  // namespace Chainkeep::Tova
