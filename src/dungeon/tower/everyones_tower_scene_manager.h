#pragma once

#include "dungeon/tower/tower_league.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class EveryonesTowerRankUpConditionView;
class EveryonesTowerScorePointer;
class Label;
class RankEmblem;

/// The daily tower's page of the mode bar. It shows the league and the day, settles a day that is over when
/// the player switches to it, and starts plays: one a day for free, more for a video or diamonds.
class EveryonesTowerSceneManager final : public Tova::SingletonComponent<EveryonesTowerSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "EveryonesTower";

  struct Parts {
    RankEmblem& emblem;
    Label &leagueText, &leftTimeText, &challengeCountText;
    EveryonesTowerRankUpConditionView& rankUpConditionView;
    EveryonesTowerScorePointer& scorePointer;
  };

  explicit EveryonesTowerSceneManager(Parts parts) : parts(parts) {}

  void StartToEveryonesTower();
  void ShowInformation() const;
  void Invalidate();

  /// Each play, once its run has been made.
  const Stream<>& Played() const { return played; }
  /// The new rank, from 0, after each day's result has been collected.
  const Stream<int>& RankChanged() const { return rankChanged; }

 private:
  void doAwake() override;
  void RollOverDay();
  Task<> ShowRankUp(TowerDayResult result);
  void UpdateLeftTimeText();
  void InvalidateStartButton();
  void AskName();
  Task<> OfferAnotherPlay();
  void StartPlay();
  Task<> Play();
  /// Fetches the opponents and makes the day's map, behind the loading overlay. Writes nothing.
  Task<> SetUpDay();
  /// Counts a play and writes the record with it.
  void BeginPlay();

  Parts parts;
  bool isCurrentTab = false;
  bool isBusy = false;  ///< A day's result waits to be collected, or a play is being set up.
  Subject<> played;
  Subject<int> rankChanged;
};

/// Loading it also provides IRunTower.
void BuildEveryonesTowerScene(Node& scene);

}  // namespace Chainkeep
