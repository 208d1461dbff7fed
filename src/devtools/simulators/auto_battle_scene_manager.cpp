/*
 * Plays a series of battles between AI-led decks and shows a panel of results that can start the
 * series again. StartBattles spawns RunSeries, which for each pairing rebuilds the stage, waits,
 * starts the battle and notes its winner and length. After the last battle the results go out
 * through battlesEnd to the panel, whose button leads back to StartBattles by way of the switcher.
 */
#include "devtools/simulators/auto_battle_scene_manager.h"

#include "battle/engine/enemies/summon_utils.h"
#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "battle/table/ai/evaluation_func_ai.h"
#include "battle/table/ai/table.h"
#include "data/fighters/fighter_database.h"
#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

constexpr float START_DELAY = 0.5f, FIRST_BATTLE_DELAY = 1, NEXT_BATTLE_DELAY = 2, SLIDE_SECONDS = 0.7f;

std::shared_ptr<Table> MakeTable(const Deck& deck, BattleLeader& leader) {
  // The callback keeps a reference to the leader, so the leader has to outlive the table.
  return std::make_shared<Table>(deck, [&leader](const CardPtr& card, int line, int combo) {
    AIUtils::Summon(*card, line, ComboEffectLevel(combo), leader);
  });
}

SideSetup MakeSide(const Deck& deck, const LeadersSettings& settings, std::shared_ptr<Table> table) {
  const float cannonHp = FighterDatabase::Instance().Get(EFighterKind::cannon0).hp;
  return {.status = {.hp = settings.leadersHP,
                     .maxHp = settings.leadersHP,
                     .deck = deck,
                     .cannonHPs = {cannonHp, cannonHp},
                     .maxCannonHp = cannonHp,
                     .cannonOffence = settings.leadersOffence},
          .ai = std::make_shared<EvaluationFuncAI>(AIEvaluationFactorDatabase::TEST, std::move(table)),
          .aiSpeed = settings.leadersSpeed,
          .aiMaxCombo = settings.leadersMaxCombo};
}

}  // namespace

void AutoBattleSceneManager::Start() {
  PrepareStage();
  DelayedCall(*this, START_DELAY, [this] { StartBattles(); });
}

void AutoBattleSceneManager::StartBattles(const AutoBattlesInfo& info) {
  // Stops the old series first, so that two never drive the same battle. A deck name that
  // GenerateBattles throws for therefore leaves no series running.
  series.Dispose();
  series = Spawn(*this, RunSeries(info.GenerateBattles()));
}

// Takes the battles by value: the coroutine has to own them, as the caller's list is gone once it
// first suspends.
Task<> AutoBattleSceneManager::RunSeries(std::vector<AutoBattleInfo> battles) {
  AutoBattlesResultInfo results;
  for (int round = 0; const AutoBattleInfo& info : battles) {
    Log::Info("round {} : {} vs {}", round, info.deck1.name, info.deck2.name);
    ResetBattle(info);
    co_await DelayReal(round++ == 0 ? FIRST_BATTLE_DELAY : NEXT_BATTLE_DELAY);
    battle.Start();
    // Only a fallen front fortress gives the back deck the win. Any other end counts for the
    // front.
    const bool hasFrontFallen = co_await battle.Finished() == EBattleEndReason::playerDead;
    results.AddResult({info.deck1, info.deck2, hasFrontFallen ? ELeaderSide::back : ELeaderSide::front,
                       battle.Clock().Seconds()});
  }
  battlesEnd.Emit(results);
}

void AutoBattleSceneManager::ResetBattle(const AutoBattleInfo& info) {
  const auto front = MakeTable(info.deck1, battle.Player()), back = MakeTable(info.deck2, battle.Enemy());
  ResetStage({.player = MakeSide(info.deck1, info, front), .enemy = MakeSide(info.deck2, info, back)});
  for (Table* table : {front.get(), back.get()}) {
    // The AI of each side holds a share of its table, so the tables outlive this method. The
    // subscription is bound to the table and not to this component, which stays while tables are
    // replaced for each battle.
    battle.Clock().OnUpdate().Subscribe(*table, [table](float deltaTime) { table->UpdateMana(deltaTime); });
  }
}

void AutoBattleResultSceneManager::Awake() {
  restartButton.Clicked().Subscribe(*this, [this] {
    Exit();
    nextBattle.Emit();
  });
}

void AutoBattleResultSceneManager::Enter(const AutoBattlesResultInfo& results) {
  text.SetText(results.ToString());
  SlideTo(0);
}

void AutoBattleResultSceneManager::SlideTo(float x) {
  // Without this, an Exit soon after an Enter would leave two tweens pulling the panel to
  // different places.
  KillTweens(GetNode());
  TweenLocalMove(GetNode(), EAxis::x, x, SLIDE_SECONDS).SetEase(EEase::outQuint);
}

void AutoBattleLayerSwitcher::Start() {
  battleManager.BattlesEnd().Subscribe(
      *this, [this](const AutoBattlesResultInfo& results) { resultManager.Enter(results); });
  resultManager.NextBattle().Subscribe(*this, [this] { battleManager.StartBattles(); });
}

}  // namespace Chainkeep
