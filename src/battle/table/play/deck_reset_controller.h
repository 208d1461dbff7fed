#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class Battle;
class Button;

/// The button that appears when the deck is used up, and the paid reshuffle that it starts. It stands below
/// a TableCardsManager.
class DeckResetController final : public Component {
 public:
  DeckResetController(Battle& battle, Button& resetButton) : battle(battle), resetButton(resetButton) {}

  /// For a new battle: no button, and no reset under way.
  void Init();
  void ShowButton();
  void HideButton();
  const Stream<>& OnShowButton() const { return onShowButton; }

  /// Ends when the new deal has begun. It does not check the mana, and does nothing while a reset runs.
  Task<> ResetDeck();

 private:
  void Awake() override;
  Task<> RunReset();

  Battle& battle;
  Button& resetButton;
  Subscription running;
  Subject<> onShowButton;
};

}  // namespace Chainkeep
