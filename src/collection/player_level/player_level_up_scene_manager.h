#pragma once

#include "collection/fighters/stat_gain_row.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// The screen that celebrates a new player level: it shows what has grown, and refills the stamina.
class PlayerLevelUpSceneManager final : public Tova::SingletonComponent<PlayerLevelUpSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "PlayerLevelUp";

  struct Parts {
    Node& levelPanel;
    Label& levelText;
    StatGainRow playerHp, cannonHp, cannonOffence;
    /// The line about the carry-on cards or primeCat.
    Node& increasePanel;
    Label& increseInheritedCardsText;
    Node& closeButton;
  };

  explicit PlayerLevelUpSceneManager(Parts parts) : parts(parts) {}

  /// For a player of level 2 or above.
  void Enter();
  void Exit();
  const Stream<>& ObservableOnExit() const { return onExit; }

 private:
  void Show();
  void ShowIncrease(int level) const;
  Task<> RunTutorial();

  Parts parts;
  Subject<> onExit;
};

}  // namespace Chainkeep
