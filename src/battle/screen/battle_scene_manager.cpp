/*
 * Carries one battle at a time from its set-up to the hand-over to the run. ResetBattle must come
 * before StartBattle: it stores the stage that later picks the music and the end banner, and it
 * fills the battle and the card pile. StartBattle subscribes FinishBattle to the verdict, and
 * FinishBattle shows the banner and calls the run after a delay. What is still pending hangs on
 * thisBattle, so renewing that lifetime cancels the verdict handler, the delayed music and the
 * hand-over together.
 */
#include "battle/screen/battle_scene_manager.h"

#include "battle/screen/battle_end_view.h"
#include "battle/screen/battle_pause_scene_manager.h"
#include "battle/screen/battle_run.h"
#include "battle/screen/capture_screen.h"
#include "battle/table/play/auto_battle_button.h"
#include "battle/table/play/player_table_facade.h"
#include "battle/table/play/table_cards_manager.h"
#include "battle/table/table_placement.h"
#include "battle/view/battlefield_view.h"
#include "battle/view/fields/fields_view_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/layers/layer_manager.h"
#include "framework/sound/bgm_fades.h"
#include "framework/sound/sound_manager.h"
#include "platform/core/timers.h"
#include "services/help/help_content.h"

namespace Chainkeep {
namespace {

// In seconds of real time.
constexpr float ENTER_DELAY = 1, MUSIC_DELAY = 0.4f, MUSIC_FADE_SECONDS = 0.5f;
constexpr float RESULT_DELAY = 3, ALL_CLEAR_RESULT_DELAY = 3.2f;
constexpr const char *WIN_MUSIC = "kalven_05_win", *LOSE_MUSIC = "kalven_01_lose_and_home";

struct RoomMood {
  EFieldModel model;
  const char* bgmName;
};

RoomMood MoodOf(EStageType type) {
  if (type == EStageType::boss) return {EFieldModel::Boss, "kalven_03_boss_battle"};
  if (type == EStageType::elite) return {EFieldModel::Elite, "kalven_04_elite_battle"};
  return {EFieldModel::Normal, "kalven_02_battle"};
}

bool HasLearnt(ETutorial lesson) { return SaveData::Instance().HasTutorialFinished(lesson); }

void PlayMusic(const char* name) { Tova::SoundManager::Instance().PlayBgm(name); }

/// These two lessons count as given once their battle has ended, won or lost.
void FinishLesson() {
  // One battle finishes at most one of the two lessons: the return keeps the relic lesson from
  // being marked by the battle that ends the first one.
  SaveData& save = SaveData::Instance();
  if (!HasLearnt(ETutorial::firstBattle)) return save.SetTutorialFinished(ETutorial::firstBattle);
  if (save.IsBattleRelicTutorial()) save.SetTutorialFinished(ETutorial::battleRelic);
}

}  // namespace

Vec2 BattleSceneManager::WorldToPosOnCanvas(Vec3 worldPos) const {
  return DroppableAreaPositionAdjuster::WorldToPosOnCanvas(worldPos, *parts->field.camera, parts->layer);
}

void BattleSceneManager::Enter(const StageInfo& info) { Spawn(*this, EnterAndStart(info)); }

void BattleSceneManager::Exit() {
  auto& layers = Tova::LayerManager::Instance();
  if (!layers.IsContainInActives(LAYER_NAME)) return;
  parts->endView.ClearBlocker();
  layers.Exit(LAYER_NAME, Tova::EMoveType::fade);
}

void BattleSceneManager::ReadyBlur() { parts->blurEffect.ReadyAnimation(); }

void BattleSceneManager::ResetBattle(const StageInfo& info) {
  StopBattle();
  lessons->Cancel();
  currentStage = info;
  TableCardsManager& cards = parts->table.cards;
  // The run's status is given as a function, so it is looked up at each call and not held as a
  // reference from this moment.
  const RoomContext context{
      .runStatus = []() -> LeaderStatus& { return Service<IBattleRun>().PlayerStatus(); },
      .playerTable = std::make_shared<PlayerTableFacade>(battle, cards, parts->table.droppableArea),
      .tower = Service<IBattleRun>().Tower(),
      .isFirstBattle = !HasLearnt(ETutorial::firstBattle),
      .isFighterLesson = SaveData::Instance().IsFighterTutorial()};
  battle.Reset(MakeRoomSetup(battle, currentStage, context));
  FieldsViewManager::Instance().SetModel(MoodOf(currentStage.type).model);
  parts->endView.ClearBlocker();
  SetUpAutoPlay();

  // The deck is read from the player only after the battle has been reset for this room, and the
  // lesson begins last because its first steps run at once on the filled table.
  cards.Clear();
  const Deck& deck = battle.Player().Status().deck;
  context.isFirstBattle || context.isFighterLesson ? cards.SetDeckForTutorial(deck) : cards.SetDeck(deck);
  lessons->Begin(currentStage);
  // Set at every set-up, so the same call that makes the player immortal also takes it away once
  // tutorialSynthesis is finished.
  battle.Player().SetImmortal(!HasLearnt(ETutorial::tutorialSynthesis));
}

void BattleSceneManager::StartBattle() {
  thisBattle.Renew();
  parts->table.cards.SetReady();
  parts->blurEffect.StartAnimation();
  parts->endView.ClearBlocker();
  ended.Emit();
  // Subscribed before the battle starts, so that no verdict can be missed; First lets only one
  // through.
  battle.Finished().First().Subscribe(thisBattle, [this](EBattleEndReason reason) { FinishBattle(reason); });
  battle.Start();
  // Hangs on thisBattle, so a battle that is stopped or decided within these 0.4 seconds does not
  // start its music afterwards.
  DelayedCall(thisBattle, MUSIC_DELAY, [this] { PlayMusic(MoodOf(currentStage.type).bgmName); });
}

void BattleSceneManager::StopBattle() {
  // Comes before the halt, so the verdict handler is already gone when the battle stops.
  thisBattle.Renew();
  battle.Stop();
}

void BattleSceneManager::Clear() {
  parts->table.cards.Clear();
  battle.Clear();
}

void BattleSceneManager::PauseBattle() {
  const TutorialSceneManager* lesson = TutorialSceneManager::FindInstance();
  if (!battle.IsRunning() || !battle.Clock().IsActive() || (lesson && lesson->IsActive())) return;
  battle.Clock().Pause();
  parts->pauseSceneManager.Enter();
}

void BattleSceneManager::ResumeBattle() {
  // After a verdict the clock is left alone, even if the pause screen closes only then.
  if (!battle.IsOver()) battle.Clock().Resume();
}

void BattleSceneManager::LoseImmediatelyForDebug(bool isPlayerLose) {
  // A lesson holds the clock, so it would never judge.
  lessons->Cancel();
  battle.Leader(isPlayerLose ? ETeam::player : ETeam::enemy).LoseImmediatelyForDebug();
}

void BattleSceneManager::doAwake() {
  lessons.emplace(*this);
  // Dereferences the parts, so SetParts must have been called by now.
  TableCardsManager& cards = parts->table.cards;
  GetComboManager().ObserveFullComboAchieved().Subscribe(*this,
                                                         [&cards] { cards.SetFullComboAchieved(true); });
  // The full-combo mark stays on the cards while the count changes, and goes only when it falls
  // back to 0.
  GetComboManager().ComboChanged().Subscribe(*this, [&cards](Comboinfo change) {
    if (change.currentCombo == 0) cards.SetFullComboAchieved(false);
  });
  parts->layer.Require<Tova::Layer>().OnBackThrottled().Subscribe(*this, [this] { OnBack(); });
  // Each click moves to the next mode; from NUM_AUTO_BATTLE_MODE - 1 it wraps to 0, which is play
  // by hand.
  parts->autoBattleButton.OnClick().Subscribe(
      *this, [this] { SetAutoBattle((SaveData::Data().AutoBattle() + 1) % NUM_AUTO_BATTLE_MODE); });
}

// The stage is taken by value because the coroutine is suspended for a second, and a reference
// from the caller might not live that long.
Task<> BattleSceneManager::EnterAndStart(StageInfo info) {
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  co_await DelayReal(ENTER_DELAY);
  ResetBattle(info);
  StartBattle();
}

void BattleSceneManager::SetUpAutoPlay() {
  const IBattleRun& run = Service<IBattleRun>();
  SaveMainData& save = SaveData::Data();
  // Auto-play is for dungeons below the achieved one: with 3 achieved, indices 0 to 2 qualify and
  // 3 does not. In a tower it is offered regardless of this.
  const bool isCleared =
      HasLearnt(ETutorial::tutorialFirstDungeonTry) && run.DungeonIndex() < save.AchievedDungeon();
  const bool isOffered = isCleared || run.Tower();
  parts->autoBattleButton.GetNode().SetActive(isOffered);
  SetAutoBattle(isOffered ? save.AutoBattle() : 0);
}

// Save, battle and button change together here, so that the three agree on the mode.
void BattleSceneManager::SetAutoBattle(int autoBattle) {
  SaveData::Data().AutoBattle() = autoBattle;
  SetEnablePlayerAuto(autoBattle);
  parts->autoBattleButton.InvalidateView(autoBattle);
}

void BattleSceneManager::FinishBattle(EBattleEndReason reason) {
  // Two of the reasons count as a win, enemyDead and allEnemyFightersDead, but only enemyDead is
  // reported as a knock-out.
  const bool isWon = reason != EBattleEndReason::playerDead;
  const bool isBoss = currentStage.type == EStageType::boss;
  Service<IBattleRun>().SetResult(isWon, reason == EBattleEndReason::enemyDead);
  // Drops battle music that has not started yet, which would otherwise play over the verdict's. It
  // has to precede the DelayedCall below, since a later renewal would cancel the hand-over.
  thisBattle.Renew();
  lessons->Cancel();
  ended.Emit();
  FinishLesson();

  float delay = RESULT_DELAY;
  switch (reason) {
    case EBattleEndReason::allEnemyFightersDead:
      parts->endView.OnAllFightersKnockedDown(isBoss);
      Tova::FadeToBgm(WIN_MUSIC, MUSIC_FADE_SECONDS);
      delay = ALL_CLEAR_RESULT_DELAY;
      break;
    case EBattleEndReason::enemyDead:
      parts->endView.OnEnemyKilled(isBoss);
      PlayMusic(WIN_MUSIC);
      break;
    case EBattleEndReason::playerDead:
      parts->endView.OnPlayerDied();
      PlayMusic(LOSE_MUSIC);
      break;
  }
  // Waits on the renewed lifetime: setting up, starting or stopping a battle before the delay is
  // over cancels the hand-over.
  DelayedCall(thisBattle, delay, [isWon] { Service<IBattleRun>().GoToResult(isWon); });
  // Sent at the verdict itself, about three seconds before the run moves on.
  if (isWon) won.Emit(currentStage);
}

void BattleSceneManager::OnBack() {
  // Back only closes an open help page; with none open it does nothing, and it does not pause the
  // battle.
  if (auto* page = GetNode().GetInChildren<HelpContent>()) page->Exit();
}

}  // namespace Chainkeep
