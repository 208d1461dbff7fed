#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class Battle;

/// The player's reward for one unbroken chain through the whole deck: a banner, and then the cannon.
class FullComboController final : public Component {
 public:
  /// `cannon` is its picture on the canvas, for the lesson to point at.
  FullComboController(Battle& battle, Node& banner, Node& cannon)
      : battle(battle), banner(banner), cannon(cannon) {}

  void Init();
  bool IsAchieved() const { return isAchieved; }
  void SetAchieved(bool value) { isAchieved = value; }
  void IncreaseOffenceByRate(float rate);

  /// Both end when the last bullet has hit.
  Task<> Show();
  /// The first time: the battle stands still, and the cannon waits until it has been explained.
  Task<> ShowTutorial();

 private:
  Task<> ShowBanner();

  Battle& battle;
  Node &banner, &cannon;
  bool isAchieved = false;
};

}  // namespace Chainkeep
