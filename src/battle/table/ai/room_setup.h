#pragma once

#include <optional>

#include "battle/engine/battle.h"
#include "battle/engine/enemies/enemy_database.h"
#include "data/runs/stage_info.h"

namespace Chainkeep {

/// What a room's battle needs to know of its run and of the player's lessons.
struct RoomContext {
  struct Tower {
    int floor = 0;
    float enemyScale = 1;  ///< By the player's rank.
  };

  /// The run's own status of the player, which follows the battle.
  std::function<LeaderStatus&()> runStatus;
  /// The player's hand. It is also what auto-play plays.
  std::shared_ptr<ITable> playerTable;
  std::optional<Tower> tower;
  /// The enemy then sends the first battle's waves, and only after Battle::InitEnemyAI.
  bool isFirstBattle = false;
  bool isFighterLesson = false;
};

/// The row that a room is fought with. In the tower it goes by the room's type and floor, and is scaled.
EnemyData FindRoomEnemy(const StageInfo& stage, const std::optional<RoomContext::Tower>& tower);

/// The enemy's side, with the AI that its row names. Throws for an unknown AI.
SideSetup MakeEnemySetup(Battle& battle, const EnemyData& enemy, const StageInfo& stage);

/// For Battle::Reset. The player's side gets the auto-player: follow with Battle::SetEnablePlayerAuto.
BattleSetup MakeRoomSetup(Battle& battle, const StageInfo& stage, const RoomContext& context);

}  // namespace Chainkeep
