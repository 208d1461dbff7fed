/*
 * Places a picture on the battle's canvas over a point of the field and builds the tweens that pop
 * it in, fly it to a side's bar and shrink it away. Birth leaves the picture at scale 0, so it
 * stays unseen until PlayBirth runs.
 */
#include "battle/view/hud/ui_effect_manager.h"

#include "battle/engine/battle_view.h"
#include "battle/view/helpers/screen_helpers.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep {

Sequence UIEffectComponent::PlayBirth() {
  constexpr float SECONDS = IBattleView::MANA_POD_BIRTH_SECONDS;
  // The rise is relative to where Birth put the picture: from y 100 it ends at 150.
  return Sequence(*this)
      .Append(TweenScale(GetNode(), 1, SECONDS))
      .Join(TweenLocalMove(GetNode(), EAxis::y, 50, SECONDS).SetRelative());
}

Tween UIEffectComponent::PlayDead() { return TweenScale(GetNode(), 0, IBattleView::MANA_POD_DEATH_SECONDS); }

UIEffectComponent& UIEffectManager::Birth(UIEffect kind, Vec3 worldPos) const {
  constexpr std::array SPRITES{"effects/mana_pod"};
  parent->SetAsLastSibling();
  const auto picture = AddPicture(*parent, "Effect", SPRITES.at(static_cast<size_t>(kind))).Size(88).Scale(0);
  picture.GetNode().SetLocalPosition({CanvasPosManager::Instance().GetCanvasPos(*parent, worldPos), 0});
  return picture.With<UIEffectComponent>();
}

Tween UIEffectManager::ToChantBar(Node& obj, ETeam team) const {
  const Vec3 bar = chantBars.at(static_cast<size_t>(team))->WorldPosition();
  return TweenWorldMove(obj, bar, IBattleView::MANA_POD_FLIGHT_SECONDS);
}

}  // namespace Chainkeep
