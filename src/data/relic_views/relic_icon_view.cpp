/*
 * Draws relic icons, the second kind with a level text and a pulse that grows the node and brings
 * it back to its normal size.
 */
#include "data/relic_views/relic_icon_view.h"

#include "data/relics/relic_database.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Chainkeep {

std::string RelicLevelText(int copies) { return fmt::format("Lv.{}", copies); }

void RelicIconView::Set(ERelicKind newKind) {
  kind = newKind;
  image.SetSprite(RelicDatabase::Instance().Get(kind).sprite);
}

void RelicLevelIconView::Set(ERelicKind newKind, int newLevel) {
  SetLevel(newLevel);
  RelicIconView::Set(newKind);
}

void RelicLevelIconView::SetLevel(int newLevel) {
  level = newLevel;
  // The stored level starts at 0, so a first copy reads "Lv.1".
  levelText.SetText(RelicLevelText(level + 1));
}

void RelicLevelIconView::Play(int speedScale) {
  // Each half takes 0.25 seconds, or 0.125 at double speed. The lower bound of 1 keeps a zero or
  // negative scale out of the division.
  const float seconds = 0.25f / static_cast<float>(std::max(1, speedScale));
  // Completes a pulse still running, so the new one starts from normal size.
  sequence.Kill(true);
  sequence = Sequence(*this)
                 .Append(TweenScale(GetNode(), 1.5f, seconds).SetEase(EEase::outBack))
                 .Append(TweenScale(GetNode(), 1, seconds).SetEase(EEase::inOutBack));
}

}  // namespace Chainkeep
