/*
 * Pops up an icon and a counting number over a unit, with one turn for each raised stat. Set
 * builds the whole sequence in advance, while LateUpdate keeps the label over the followed node.
 * The label is destroyed when the sequence is killed or the followed node is gone.
 */
#include "battle/view/hud/increase_parameter_number_effect.h"

#include "battle/view/helpers/screen_helpers.h"
#include "battle/view/helpers/tween_ex.h"
#include "data/parameters/parameters.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep {

void IncreaseParameterNumberEffect::Set(const StatIncreases& increases, Node& follow) {
  constexpr float POP_SECONDS = 0.3f, HOLD_SECONDS = 0.5f;
  constexpr Vec3 RISE{0, 12, 0};
  followFighter = follow;
  // Read before the tweens are built, because they overwrite this scale and each pop has to end on
  // it.
  const Vec3 fullScale = animationRoot.LocalScale();
  const auto format = [](float amount) { return fmt::format("+{}↑↑", static_cast<int>(amount)); };
  const Sequence sequence(*this);
  for (size_t i = 0; i < increases.size(); ++i) {
    // A stat that did not rise takes no time: two raised ones make two turns of 0.8 s, 1.6 s in
    // all.
    if (increases[i] <= 0) continue;
    // The icon is changed by a callback because its turn comes long after this loop has ended. The
    // index also picks the icon, so both lists have to share one order.
    sequence
        .AppendCallback([this, i] { iconImage.SetSprite(Parameters::Instance().fighterParameterIcons[i]); })
        .Append(TweenScale(animationRoot, fullScale, POP_SECONDS).From(Vec3(1)).SetEase(EEase::outBack))
        .Join(TweenLocalMove(animationRoot, RISE, POP_SECONDS).From(Vec3(0)).SetEase(EEase::outBack))
        .Join(TweenEx::TweenText(percentText, 0.0f, increases[i], POP_SECONDS, format))
        .AppendInterval(HOLD_SECONDS);
  }
  sequence.OnKill([this] { GetNode().Destroy(); });
  // Puts the label in place at once instead of leaving it where it was born until the next frame.
  LateUpdate();
}

void IncreaseParameterNumberEffect::LateUpdate() {
  Node& node = GetNode();
  if (!followFighter) return node.Destroy();
  const Vec2 over = CanvasPosManager::Instance().GetCanvasPos(*node.Parent(), followFighter->WorldPosition());
  node.SetLocalPosition({over.x, over.y + 30, 0});
}

IncreaseParameterNumberEffect& IncreaseParameterNumberEffectManager::Birth() const {
  const auto label = AddNode(*parent, "StatUp");
  // The sequence scales and moves this inner node, while LateUpdate positions the outer one, so
  // the two motions do not overwrite each other.
  const auto root = AddNode(label, "Root").Scale(1.25f);
  Image& icon = AddPicture(root, "Icon").Size(30).At(-40, 16);
  Label& text =
      AddLabel(root, "Amount", {}, Theme::SMALL).Size(120, 30).At(36, 16).AlignLeft().Tint(Theme::GOLD);
  return label.With<IncreaseParameterNumberEffect>(root.GetNode(), icon, text);
}

}  // namespace Chainkeep
