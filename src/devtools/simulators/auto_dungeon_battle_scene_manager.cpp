/*
 * Fights the generated list of dungeon battles one after another and gathers a result from each.
 * StartBattles builds the list, drops any earlier run and spawns Run, which alternates ResetBattle
 * and Fight while currentBattleIndex moves through the list. ResetBattle makes up a fresh player
 * and the enemy of the current entry, and Fight waits for the end and reads the outcome off the
 * battle. ResetBattle must therefore come before each Fight, and the index may move on only after
 * the result has been added.
 */
#include "devtools/simulators/auto_dungeon_battle_scene_manager.h"

#include "battle/screen/battle_end_view.h"
#include "battle/table/ai/evaluation_func_ai.h"
#include "battle/table/ai/room_setup.h"
#include "battle/table/play/player_table_facade.h"
#include "battle/table/play/table_cards_manager.h"
#include "data/decks/deck_database.h"
#include "data/parameters/parameters.h"
#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "devtools/scene_setup.h"
#include "dungeon/tower/random_deck_creator.h"
#include "platform/core/timers.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

constexpr float SECONDS_BEFORE_BATTLE = 1;
/// A player with a deck of no more cards than this is made up once more.
constexpr size_t THIN_DECK_SIZE = 3;

/// A player who has opened the card boxes that the dungeon assumes, and has climbed to that floor unhurt.
LeaderStatus SimulatePlayer(const DungeonInfo& dungeon, int floor) {
  auto [records, gold] =
      RandomDeckCreator::GenerateFighterLevelDataAndGold(dungeon.index - 1, dungeon.virtualNumGacha);
  SkillReinforcements reinforcements{};
  // The level found here sets how many cards may be carried on and also builds the status below,
  // so this step has to precede both.
  const int level = RandomDeckCreator::ImitateFighterLevelUp(records, reinforcements, gold);
  auto [deck, relics] = RandomDeckCreator::GenerateRandomFloorState(
      records, reinforcements, Parameters::Instance().GetNumCarryOnCards(level), dungeon, floor);

  LeaderStatus status = LeaderStatus::CreatePlayerStatus(level, {}, {}, {});
  status.deck = std::move(deck);
  status.relics = std::move(relics);
  return status;
}

// An enemy whose AI sends waves gets the deck "初期デッキ" here instead of the one named in its own
// data.
SideSetup MakeEnemy(Battle& battle, const DungeonInfo& dungeon, const AutoStageBattleInfo& info) {
  const EnemyData& enemy = EnemyDatabase::Instance().Get(info.enemyName);
  const bool sendsWaves = enemy.aiName == EnemyData::WAVES_AI;
  const Deck deck = dungeon.MakeEnemyDeck(sendsWaves ? "初期デッキ" : enemy.deckName, info.floor);
  return MakeEnemySetup(battle, enemy, {.type = info.stageType, .deck = deck});
}

// Counts what the leader and the cannons lack at the end, so damage that was healed during the
// battle does not show. With maxHp 100, hp 70, maxCannonHp 50 and cannons at 50 and 20, the result
// is 30 + 0 + 30 = 60.
float DamageTaken(const LeaderStatus& status) {
  float damage = status.maxHp - status.hp;
  for (const float cannonHp : status.cannonHPs) damage += status.maxCannonHp - cannonHp;
  return damage;
}

}  // namespace

void AutoDungeonBattleDebugInfoView::Set(const AutoStageBattleInfo& battle, int index) {
  text.SetText(fmt::format("Dungeon {}\nFloor {}\nWave {}\nIndex {}", battle.dungeon, battle.floor,
                           battle.waveName, index));
}

void AutoDungeonBattleSceneManager::Start() {
  PrepareStage();
  SaveData::Instance().FinishAllTutorial();
}

void AutoDungeonBattleSceneManager::StartBattles(const AutoDungeonBattleInfo& info) {
  battles = info.GenerateBattles();
  currentBattleIndex = 0;
  // The path comes from config because the info passed in carries none, while dungeons and battle
  // count follow that info.
  results = {info.dungeons, info.numBattlesPerStage, config.csvWritePath};
  // The old run is ended before its battle is stopped, so that it no longer waits on that battle
  // and cannot add to the new results.
  run.Dispose();
  DisposeBattle();
  run = Spawn(*this, Run());
}

bool AutoDungeonBattleSceneManager::WriteToCSV() const {
  return results.WriteToCSV(Service<DeveloperOptions>().outputDir);
}

Task<> AutoDungeonBattleSceneManager::Run() {
  if (!battles.empty()) {
    // The first battle is laid out before the delay. Later ones are laid out after it, which
    // leaves the previous verdict on screen during the pause.
    ResetBattle();
    co_await Delay(SECONDS_BEFORE_BATTLE);
    co_await Fight();
  }
  // The index stops on the last battle instead of passing it, so CurrentBattleInfo stays valid
  // after the run. With three battles the body runs at index 0 and 1 and ends at 2. An empty list
  // skips the loop and still emits its results.
  while (currentBattleIndex + 1 < std::ssize(battles)) {
    // The dungeon is read at the old index before the increment, so the next line compares the
    // finished battle with the coming one. The last dungeon has no successor and is written after
    // the loop.
    const int lastDungeon = battles[currentBattleIndex++].dungeon;
    if (config.writePerDungeon && CurrentBattleInfo().dungeon != lastDungeon) WriteToCSV();
    co_await DelayReal(SECONDS_BEFORE_BATTLE);
    ResetBattle();
    co_await Fight();
  }
  battlesEnd.Emit(results);
  if (WriteToCSV()) Log::Info("Done!!!");
}

Task<> AutoDungeonBattleSceneManager::Fight() {
  screen.GetParts().table.cards.SetReady();
  battle.Start();
  const EBattleEndReason reason = co_await battle.Finished();
  ShowVerdict(reason);
  const AutoStageBattleInfo& info = CurrentBattleInfo();
  // The last two values differ when all enemy fighters are dead: the first is true because the
  // player survived, the second false because the enemy leader was not killed.
  results.AddResult({{info.dungeon, info.floor, info.stageType, info.waveName},
                     battle.Clock().Seconds(),
                     DamageTaken(battle.Player().Status()),
                     reason != EBattleEndReason::playerDead,
                     reason == EBattleEndReason::enemyDead});
}

void AutoDungeonBattleSceneManager::ResetBattle() {
  const AutoStageBattleInfo& info = CurrentBattleInfo();
  const BattleSceneManager::Parts& parts = screen.GetParts();
  // Takes the count from results, since a run may have been started with other numbers than config
  // holds. At ten battles per stage, index 9 shows as 10 and index 10 as 1 again.
  debugInfoView.Set(info, currentBattleIndex % results.numBattlesPerStage + 1);
  parts.endView.ClearBlocker();

  const DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon.at(info.dungeon);
  LeaderStatus player = SimulatePlayer(dungeon, info.floor);
  // Three cards cause a second draw and four do not. The second player is kept whatever the size
  // of the deck, so this cannot loop.
  if (player.deck.cards.size() <= THIN_DECK_SIZE) player = SimulatePlayer(dungeon, info.floor);
  const auto table =
      std::make_shared<PlayerTableFacade>(battle, parts.table.cards, parts.table.droppableArea);
  // A player without an AI plays nothing: that is how a careless one is measured.
  std::shared_ptr<EvaluationFuncAI> ai;
  if (!config.playerFactors.empty()) ai = std::make_shared<EvaluationFuncAI>(config.playerFactors, table);
  ResetStage({.player = {.status = std::move(player),
                         .ai = std::move(ai),
                         .table = table,
                         .aiSpeed = info.playerCardSpeed,
                         .aiMaxCombo = info.playerMaxCombo},
              .enemy = MakeEnemy(battle, dungeon, info)});
}

void AutoDungeonBattleSceneManager::ShowVerdict(EBattleEndReason reason) const {
  BattleEndView& endView = screen.GetParts().endView;
  switch (reason) {
    case EBattleEndReason::playerDead:
      return endView.OnPlayerDied();
    case EBattleEndReason::allEnemyFightersDead:
      return endView.OnAllFightersKnockedDown(false);
    case EBattleEndReason::enemyDead:
      return endView.OnEnemyKilled(false);
  }
}

}  // namespace Chainkeep
