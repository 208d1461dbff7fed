#pragma once

#include "dungeon/finish/run_result.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class CanvasGroup;
class DeckStackView;
class DungeonIcon;
class Label;

/// The screen on which every run ends, won, lost or given up. The run is over and paid for as it opens; the
/// screen then counts the payout up, offers to double it for a video and leads home.
class DungeonFinishSceneManager final : public Tova::SingletonComponent<DungeonFinishSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "DungeonFinish";

  struct Parts {
    /// What shows only for a completed run, and only for any other.
    std::vector<Handle<Node>> completeObjs, incompleteObjs;
    Node& gameOverObj;
    DungeonIcon& towerIcon;
    Label &dungeonText, &reachingTheFloorText, &percentageText;
    CanvasGroup& rewardObj;
    /// The parent of each is its currency's row.
    Label &rewardCoinText, &rewardDiamondText, &rewardTicketText;
    DeckStackView& deckStackView;
    Label& deckBonusText;
    Node &doubleButton, &receiveButton;
  };

  explicit DungeonFinishSceneManager(Parts parts);

  /// Ends the run in force.
  void Enter(bool isComplete);
  void Exit();
  void OnClickDoubleRewardsButton();
  /// Emits as the screen is left.
  const Stream<>& OnExit() const { return onExit; }

 private:
  void ShowResult();
  void HideForAnimation();
  Task<> PlayResultAnimation();
  Task<> CountDeckIntoCoins();
  void ReturnHome();

  Parts parts;
  Vec2 gameOverObjPos, deckStackViewDefaultPos;
  RunResult result;
  bool isOpen = false, isWatchedAds = false;
  Lifetime showing;
  Subject<> onExit;
};

void BuildDungeonFinishScene(Node& scene);

}  // namespace Chainkeep
