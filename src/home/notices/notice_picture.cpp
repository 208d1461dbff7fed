/*
 * Fits a notice's picture to the width of its text by setting the height of its node.
 */
#include "home/notices/notice_picture.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace Chainkeep {

void ShowNoticePicture(Image& picture, const Sprite& sprite, float textWidth) {
  Node& node = picture.GetNode();
  picture.SetSprite(sprite);
  node.SetActive(static_cast<bool>(sprite));
  // Leaves before the division below, which needs a sprite with a width.
  if (!sprite) return;
  // A sprite of 600 by 300 over a text 400 wide gets the height 300 * 400 / 600 = 200; one
  // narrower than the text keeps its own.
  SetLength(node, EDirection::vertical, sprite.Size().y * std::min(1.f, textWidth / sprite.Size().x));
}

}  // namespace Chainkeep
