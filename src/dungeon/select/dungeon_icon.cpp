/*
 * Turns a list of sprites into one looping picture and bobs it between entering and leaving its
 * layer. AddDungeonIcon puts that picture under an outer node, and the bobbing moves the picture
 * alone, so the place given to the outer node stays as set.
 */
#include "dungeon/select/dungeon_icon.h"

#include "framework/animation/sprite_animator.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {

void DungeonIcon::Set(std::span<const std::string> sprites) {
  std::vector<Sprite> frames;
  std::ranges::transform(sprites, std::back_inserter(frames), Sprite::Find);
  // An empty list gives a blank sprite. This has to run before frames is moved into the animator.
  image.SetSprite(frames.empty() ? Sprite() : frames.front());
  auto& animator = image.GetNode().Require<Tova::SpriteAnimator>();
  animator.SetSprites(std::move(frames));
  sprites.size() > 1 ? animator.Play() : animator.Stop();
}

void DungeonIcon::OnEnter() {
  // Entering twice in a row would otherwise leave two endless tweens on the picture.
  OnExit();
  TweenAnchoredMove(image.GetNode(), Vec2(0, 12), 1.6f)
      .From(Vec2(0))
      .SetEase(EEase::inOutSine)
      .SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

void DungeonIcon::OnExit() { KillTweens(image.GetNode()); }

Widget<DungeonIcon> AddDungeonIcon(Node& parent, float size) {
  const auto icon = AddNode(parent, "DungeonIcon").Size(size);
  const auto picture = AddPicture(icon, "Picture").Stretch();
  picture.With<Tova::SpriteAnimator>()->SetStyle(Tova::SpriteAnimator::EStyle::Loop);
  return icon.With<DungeonIcon>(*picture);
}

}  // namespace Chainkeep
