#pragma once

#include <span>

#include "battle/engine/fighters/battle_fighter.h"
#include "platform/field/renderers.h"
#include "platform/ui/label.h"

namespace Chainkeep {

/// Prints a unit's inner values beside it and marks its range and size on the ground. It keeps the world's
/// scale under any node of the field.
class BattleFighterDebugView final : public Component {
 public:
  struct Values {
    float hp = 0, offence = 0, size = 0;
    ERangeType rangeType = ERangeType::circle;
    float attackRange = 0, attackRangeSub = 0, speed = 0;
    BattleFighter::EState state = BattleFighter::EState::wait;
    IDamagable* opponent = nullptr;
    float battleTimer = 0;
    int poison = 0;
  };

  static BattleFighterDebugView& Create(Node& parent);
  static Values Read(const BattleFighter& fighter);

  BattleFighterDebugView(TextRenderer& text, PlaneRenderer& range, Node& size)
      : text(text), attackRangeSprite(range), sizeTransform(size) {}

  void SetEnableText(bool isEnabled) const;
  void SetEnableRange(bool isEnabled) const;
  void Set(const Values& values) const;

  void Update() override;

 private:
  TextRenderer& text;
  PlaneRenderer& attackRangeSprite;
  Node& sizeTransform;
};

/// Prints a leader's pace and cards.
class BattleLeaderDebugView final : public Component {
 public:
  using Cards = std::span<const CardPtr>;

  explicit BattleLeaderDebugView(Label& text) : text(text) {}

  void SetText(float chantTimer, bool isEnableSally, const FighterData* prev, Cards hands, Cards stack,
               Cards chants) const;

 private:
  Label& text;
};

}  // namespace Chainkeep
