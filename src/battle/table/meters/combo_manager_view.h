#pragma once

#include "platform/tween/tween.h"
#include "theme/widget.h"

namespace Chainkeep {

class Battle;

/// The player's combo count. It slides in with the first link, grows grander with each boost that it earns,
/// and slides out when the chain breaks.
class ComboManagerView final : public Component {
 public:
  ComboManagerView(Battle& battle, Label& numberText, Label& boostText)
      : battle(battle), numberText(numberText), boostText(boostText) {}

  void SetNumber(int combo);
  void Enter();
  void Exit(float delay);

 private:
  void Start() override;
  void ShowBoost(int level);

  Battle& battle;
  Label &numberText, &boostText;
  Vec2 appearingPos{};
  Tween slide, pop;
  int boostLevel = 0;
  bool isShown = false;
};

/// 200 x 80. Place it where it is to be seen.
Widget<ComboManagerView> AddComboView(Node& parent, Battle& battle);

}  // namespace Chainkeep
