/*
 * Sets up battles outside a real dungeon run and starts them. Each scene names a function that
 * makes a run; once the scenes are loaded, the run is made and handed to the world as the battle's
 * run. The run then resets the battle screen, starts the fight after a short delay and, if it
 * repeats, does so again after each result.
 */
#include "devtools/sample_battle/sample_battle.h"

#include "battle/screen/battle_scene_manager.h"
#include "data/decks/deck_database.h"
#include "data/fighters/fighter_database.h"
#include "data/save/save_data.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "platform/storage/file_layer.h"
#include "platform/storage/preferences.h"

namespace Chainkeep {
namespace {

/// For looking at the backdrop that a result screen would stand on.
constexpr float SECONDS_BEFORE_REMATCH = 2;

SampleRun FairFight() {
  SampleRun run(DeckDatabase::Instance().FindDeck("royalKnights"), "SampleFair");
  // Adds one mage to a deck that otherwise holds what the database gives.
  run.status.deck.Add(FighterDatabase::Instance().Create(EFighterKind::mage1, "/ 4 9", 1));
  return run;
}

SampleRun JokerDuel() {
  SampleRun run(MakeSampleDeck(EFighterKind::crownCat, {"*", "*", "*", "*", "*", "*"}), "SampleDuelist");
  run.room.type = EStageType::elite;
  return run;
}

SampleRun BossFight() {
  SampleRun run(MakeSampleDeck(EFighterKind::primeCat, {"0", "2", "4", "6", "7"}), "SampleHard");
  run.room.type = EStageType::boss;
  run.room.gimmickName = "walledPod";
  using enum ERelicKind;
  // A relic may be listed more than once, as comboAttackUp is here. The player's relics go in the
  // status, the room's in the room.
  run.status.relics = {comboAttackUp, comboAttackUp, manaSpeedUp, num123AttackUp, fullComboCannonAttackUp};
  run.room.relics = {clubHpUp, spadeAttackUp};
  return run;
}

// Takes a function and not a finished run, so the databases are asked for fighters and decks only
// after both scenes are loaded and a frame has passed.
Task<> LoadAndPlay(SampleRun (*makeRun)()) {
  // A battle keeps a continue record, which must not replace that of a real run.
  Service<Preferences>().Open(std::make_shared<MemoryFiles>());
  SaveData::Instance().FinishAllTutorial();
  SaveData::Data().AchievedDungeon() = MAX_DUNGEON - 1;
  Service<Scenes>().Load("TutorialScene");
  Service<Scenes>().Load("BattleScene");
  co_await NextFrame();
  SampleRun::Play(makeRun());
}

}  // namespace

SampleRun::SampleRun(Deck deck, const std::string& enemyName)
    : status(LeaderStatus::CreatePlayerStatus(1, {}, {}, {})),
      room{.enemyName = enemyName,
           .deck = DeckDatabase::Instance().FindDeck(EnemyDatabase::Instance().Get(enemyName).deckName)} {
  status.deck = std::move(deck);
}

SampleRun& SampleRun::Play(SampleRun run) {
  // The world shares ownership, so the run lives on after this call and the returned reference
  // stays good while the world keeps it.
  const auto shared = std::make_shared<SampleRun>(std::move(run));
  World::Current().Provide<IBattleRun>(shared);
  // Copied here and not in the constructor, because callers still add cards and relics to the
  // status after constructing the run.
  shared->statusAtStart = shared->status;
  auto& layers = Tova::LayerManager::Instance();
  // The battle layer may already be active, and is entered only if it is not.
  if (!layers.IsContainInActives(BattleSceneManager::LAYER_NAME)) {
    layers.EnterImmediately(BattleSceneManager::LAYER_NAME);
  }
  shared->Start();
  return *shared;
}

// The result itself is ignored: it is counted, and a repeating run starts again after the delay.
// The delay is tied to the current battle, so it does not outlast that battle.
void SampleRun::GoToResult(bool) {
  ++timesHandedBack;
  if (!repeats) return;
  Delay(SECONDS_BEFORE_REMATCH)
      .Subscribe(BattleSceneManager::Instance().GetPlayerLeader().ThisBattle(), [this] { Start(); });
}

void SampleRun::Start() {
  constexpr float SECONDS_BEFORE_DEAL = 1;
  auto& screen = BattleSceneManager::Instance();
  // Each rematch begins from the same status, whatever the last battle did to it.
  status = statusAtStart;
  screen.ReadyBlur();
  screen.ResetBattle(room);
  // Must follow ResetBattle, because the delay is tied to the battle it finds at this point.
  Delay(SECONDS_BEFORE_DEAL).Subscribe(screen.GetPlayerLeader().ThisBattle(), [&screen] {
    screen.StartBattle();
  });
}

// Adds one fighter for each string, all of the same kind: six strings make a deck of six, and an
// empty list an empty deck.
Deck MakeSampleDeck(EFighterKind kind, std::initializer_list<std::string_view> numbers) {
  Deck deck;
  for (const std::string_view number : numbers) deck.Add(FighterDatabase::Instance().Create(kind, number, 0));
  return deck;
}

void RegisterSampleBattles(Scenes& scenes) {
  // Captures only the function's pointer, so registering builds no decks.
  const auto add = [&scenes](std::string name, SampleRun (*makeRun)()) {
    scenes.Register(std::move(name), [makeRun](Node& scene) { Spawn(scene, LoadAndPlay(makeRun)); });
  };
  add("Battle", FairFight);
  add("BattleCombo", JokerDuel);
  add("BattleBoss", BossFight);
}

}  // namespace Chainkeep
