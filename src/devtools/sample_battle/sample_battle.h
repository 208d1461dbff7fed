#pragma once

#include <optional>

#include "battle/screen/battle_run.h"

namespace Chainkeep {

class Scenes;

/// A run of one room, for playing the battle screen on its own. When the battle is over it starts afresh.
class SampleRun final : public IBattleRun {
 public:
  struct Result {
    bool won = false, isKnockOut = false;
  };

  /// With a new player's fortress, against a row of the enemy table.
  SampleRun(Deck deck, const std::string& enemyName);

  /// Makes this the world's run, and starts its battle on the loaded battle screen.
  static SampleRun& Play(SampleRun run);

  LeaderStatus& PlayerStatus() override { return status; }
  int DungeonIndex() const override { return 0; }
  std::optional<RoomContext::Tower> Tower() const override { return std::nullopt; }
  void SetResult(bool won, bool isKnockOut) override { result = {won, isKnockOut}; }
  void GoToResult(bool won) override;

  LeaderStatus status;
  StageInfo room;
  bool repeats = true;
  /// Of the last battle that was decided.
  std::optional<Result> result;
  int timesHandedBack = 0;

 private:
  void Start();

  LeaderStatus statusAtStart;
};

/// One card of that kind for each number text.
Deck MakeSampleDeck(EFighterKind kind, std::initializer_list<std::string_view> numbers);

/// "Battle" is a fair fight. "BattleCombo" deals only jokers against a card-playing enemy, and "BattleBoss"
/// is lost unless it is played very well.
void RegisterSampleBattles(Scenes& scenes);

}  // namespace Chainkeep
