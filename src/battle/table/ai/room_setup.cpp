/*
 * Puts together both sides of a room's battle from the stage, the run's context and the enemy
 * database. MakeRoomSetup finds the enemy's row, may then replace the name of its waves, and only
 * after that has MakeEnemySetup build the side and its AI. This order is needed because the waves
 * are looked up while the AI is being made. An AI that plays cards shares one table with its
 * side's setup, so both work on the same hand.
 */
#include "battle/table/ai/room_setup.h"

#include "battle/engine/enemies/simple_enemy_battle_ai.h"
#include "battle/engine/enemies/waves_ai.h"
#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "battle/table/ai/evaluation_func_ai.h"
#include "battle/table/ai/table.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

// A normal room on floor 3 gives "Everyone3". Elite and boss rooms have one row for all floors,
// and other types keep the stage's own enemy.
std::string TowerEnemyName(const StageInfo& stage, int floor) {
  switch (stage.type) {
    case EStageType::normal:
      return fmt::format("Everyone{}", floor);
    case EStageType::elite:
      return "EveryoneElite";
    case EStageType::boss:
      return "EveryoneBoss";
    default:
      return stage.enemyName;
  }
}

// Every type other than boss and elite gets cannon0.
EFighterKind CannonOf(EStageType type) {
  if (type == EStageType::boss) return EFighterKind::cannon2;
  return type == EStageType::elite ? EFighterKind::cannon1 : EFighterKind::cannon0;
}

void GenerateAI(Battle& battle, const EnemyData& enemy, SideSetup& side) {
  if (enemy.aiName == EnemyData::SIMPLE_AI) {
    side.ai = std::make_shared<SimpleEnemyBattleAI>();
  } else if (enemy.aiName == EnemyData::WAVES_AI) {
    side.ai = std::make_shared<WavesAI>(EnemyWaveDatabase::Instance().Find(enemy.spawnKindName),
                                        Parameters::Instance().wavesAIParams);
  } else if (enemy.aiName == EnemyData::EVALUATION_AI) {
    // The table keeps a reference to the battle's enemy leader for summoning, so that leader must
    // outlive it.
    side.table = std::make_shared<Table>(side.status.deck, battle.Enemy());
    side.ai = std::make_shared<EvaluationFuncAI>(enemy.aiEvaluationFactorsDataName, side.table);
  } else {
    Log::Error("aiNameが不正です");
    throw std::invalid_argument(fmt::format("the enemy \"{}\" names no known AI", enemy.name));
  }
}

}  // namespace

EnemyData FindRoomEnemy(const StageInfo& stage, const std::optional<RoomContext::Tower>& tower) {
  if (!tower) return EnemyDatabase::Instance().Get(stage.enemyName);
  // A copy, so the scaling stays out of the database: 100 hp at a scale of 1.5 becomes 150 for
  // this battle only.
  EnemyData enemy = EnemyDatabase::Instance().Get(TowerEnemyName(stage, tower->floor));
  enemy.hp *= tower->enemyScale;
  enemy.offence *= tower->enemyScale;
  return enemy;
}

SideSetup MakeEnemySetup(Battle& battle, const EnemyData& enemy, const StageInfo& stage) {
  SideSetup side{.status = {.hp = enemy.hp,
                            .maxHp = enemy.hp,
                            .deck = stage.deck.Copy(),
                            .relics = stage.relics,
                            .cannonOffence = enemy.offence,
                            .cannonType = CannonOf(stage.type)},
                 .aiSpeed = enemy.speed,
                 .aiMaxCombo = enemy.maxCombo};
  // Comes after the status is filled in, since the card table is dealt from `side.status.deck`.
  GenerateAI(battle, enemy, side);
  return side;
}

BattleSetup MakeRoomSetup(Battle& battle, const StageInfo& stage, const RoomContext& context) {
  EnemyData enemy = FindRoomEnemy(stage, context.tower);
  // The first battle takes precedence if both flags are set. The name matters here only to an
  // enemy with the waves AI, and the change is made to a local copy of the row.
  if (context.isFirstBattle) {
    enemy.spawnKindName = EnemyWaveDatabase::FIRST_BATTLE;
  } else if (context.isFighterLesson) {
    enemy.spawnKindName = EnemyWaveDatabase::FIGHTER_LESSON;
  }
  // `runStatus` is called here as well as passed on, so it must hold a function; an empty one
  // throws std::bad_function_call.
  BattleSetup setup{.player = {.status = context.runStatus(), .table = context.playerTable},
                    .enemy = MakeEnemySetup(battle, enemy, stage),
                    .gimmickName = stage.gimmickName,
                    .runStatus = context.runStatus};
  setup.enemy.chantsFighter = !context.isFirstBattle;
  // Without a table there is no hand to play from, and the player's side is given no AI.
  if (context.playerTable) {
    setup.player.ai =
        std::make_shared<EvaluationFuncAI>(AIEvaluationFactorDatabase::AUTO_PLAYER, context.playerTable);
  }
  return setup;
}

}  // namespace Chainkeep
