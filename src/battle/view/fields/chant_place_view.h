#pragma once

#include "data/kinds/team.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite.h"

namespace Chainkeep {

class Battle;

/// Tints the ground that one side holds on one lane, with chevrons that flow its way. It stands on that
/// side's edge, measures in canvas units, and reads the territory only when it is drawn.
class ChantPlaceView final : public Drawable {
 public:
  ChantPlaceView(ETeam team, int lane);

  void Show(Battle& shown);
  /// Lights the whole lane up, while a card would be dropped on it.
  void FloatDroppableDomain() { isFloating = true; }
  void SinkDroppableDomain() { isFloating = false; }

  void Draw(DrawList& list) const override;

 private:
  ETeam team;
  int lane;
  Sprite chevrons;
  Handle<Battle> battle;
  bool isFloating = false;
};

}  // namespace Chainkeep
