/*
 * Steps an Image through its sprites in a coroutine that rereads the list and style as it goes.
 */
#include "framework/animation/sprite_animator.h"

#include "platform/core/node.h"
#include "platform/ui/image.h"

namespace Chainkeep::Tova {

void SpriteAnimator::OnEnable() {
  if (playOnAwake) Play();
}

void SpriteAnimator::Play() {
  if (GetNode().IsActiveInHierarchy()) play = Run();
}

Task<> SpriteAnimator::Run() {
  auto& image = GetNode().Require<Image>();
  // Remembered so that a play begun as Once still ends after one pass if the style changes to Loop
  // meanwhile.
  const bool startedAsLoop = style == EStyle::Loop;
  do {
    for (size_t frame = 0; frame < sprites.size(); ++frame) {
      image.SetSprite(sprites[frame]);
      co_await Delay(oneFrameSec);
    }
  } while (startedAsLoop && style == EStyle::Loop && !sprites.empty());
}

}  // namespace Chainkeep::Tova
