#pragma once

#include <array>

#include "data/kinds/team.h"
#include "framework/core/singleton.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

enum class UIEffect { manaPod, max };

/// A picture on the battle's canvas that pops in and shrinks away.
class UIEffectComponent final : public Component {
 public:
  Sequence PlayBirth();
  Tween PlayDead();
};

/// Makes the effects that cross from the field into the interface.
class UIEffectManager final : public Tova::SingletonComponent<UIEffectManager> {
 public:
  explicit UIEffectManager(Node& parent) : parent(parent) {}

  /// Where that side's mana flies to.
  void SetChantBar(ETeam team, Node& bar) { chantBars.at(static_cast<size_t>(team)) = bar; }

  /// At scale 0, over a point of the field and in front of the rest of the screen.
  UIEffectComponent& Birth(UIEffect kind, Vec3 worldPos) const;
  Tween ToChantBar(Node& obj, ETeam team) const;

 private:
  Handle<Node> parent;
  std::array<Handle<Node>, 2> chantBars;
};

}  // namespace Chainkeep
