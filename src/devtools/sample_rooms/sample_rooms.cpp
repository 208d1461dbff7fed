/*
 * Boots the game on a save held in memory and then drives it by coroutine through chosen screens,
 * one tour for each registered scene name. RegisterSampleRooms ties a name to a tour, BootInto
 * prepares storage and the boot plan, and the tour runs once the system manager has booted. The
 * tours share one dungeon run and its map: they rewrite a room of the run, stand in it and open
 * its screen, and those that play a room through wait for the map to be entered again.
 * StartSampleRun has to come first, as the room helpers work on the current dungeon that it sets
 * up.
 */
#include "devtools/sample_rooms/sample_rooms.h"

#include "battle/engine/enemies/enemy_database.h"
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "battle/screen/battle_scene_manager.h"
#include "battle/view/fields/fields_view_manager.h"
#include "collection/deck_info/deck_info_scene_manager.h"
#include "collection/synthesis/card_change_number_scene_manager.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "data/boot/system_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "dungeon/events/occurence_scene_manager.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/rewards/reward_roll.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/overlay_dungeon_ui_view.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "platform/storage/file_layer.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file_store.h"
#include "services/loading/loading_scene_manager.h"

namespace Chainkeep {
namespace {

constexpr int SAMPLE_FLOOR = 6;

DungeonManager& Run() { return DungeonManager::Instance(); }
StageSelectSceneManager& Map() { return StageSelectSceneManager::Instance(); }

void EndSampleBattle(bool isLost) {
  BattleSceneManager& battle = BattleSceneManager::Instance();
  // Subscribed before the map enters the battle, so that its beginning cannot be missed. Take(1)
  // ends the subscription after one battle; without it, the battle manager, which the tours share,
  // would cut short every later battle as well.
  battle.ObserveBattleBegun().Take(1).Delay(1).Subscribe(
      battle, [&battle, isLost] { battle.LoseImmediatelyForDebug(isLost); });
  Map().GoToBattle(Run().CurrStage());
}

/// Leaves the map in view for a moment before the next room.
Task<> RoomLeft() {
  // Standing in a room also enters the map, so this wait has to begin after StandInSampleRoom, or
  // that entry could pass for the return from the room.
  co_await Map().ObserveStageSelectEntered();
  co_await Delay(1);
}

Task<> TourRewards() {
  using enum EBattleRewardKind;
  // Two elite battles show four reward kinds: a card against a relic, then a merge against a
  // number change.
  for (const RewardKindsType pair : {RewardKindsType{card, relic}, {synthesis, changeNumber}}) {
    OfferOnly(pair.left, pair.right);
    StandInSampleRoom(EStageType::elite, SAMPLE_FLOOR);
    WinSampleBattle();
    co_await RoomLeft();
  }
}

Task<> TourRewardLessons() {
  // MakeSamplePlayer has marked every tutorial as finished, so without this the lessons would not
  // appear.
  ForgetRewardLessons();
  OfferOnly(EBattleRewardKind::card, EBattleRewardKind::changeNumber);
  // Goes one floor past the joker lesson, so the last battle shows the rewards after it. Were the
  // constant 5, floors 1 to 6 would be played.
  for (int floor = 1; floor <= REWARD_JOKER_TUTORIAL_FLOOR + 1; ++floor) {
    StandInSampleRoom(EStageType::normal, floor);
    WinSampleBattle();
    co_await RoomLeft();
  }
}

Task<> TourEvents() {
  for (const OccurenceData& event : OccurenceDatabase::Instance().datas) {
    StandInSampleRoom(EStageType::occurence, SAMPLE_FLOOR);
    // Names the event itself, so each row of the table is shown once, in the table's order.
    OccurenceSceneManager::Instance().Enter(Run().CurrDungeon(), Run().PlayerStatus(), event.kind, false);
    co_await RoomLeft();
  }
}

Task<> TourRest() {
  // Unlike the other tours this one has no end: the rest room comes back each time it is left.
  for (;;) {
    StandInSampleRoom(EStageType::rest, SAMPLE_FLOOR);
    // A quarter of the health and a fallen first cannon give the rest something to mend. With a
    // maxHp of 1000 the fortress stands at 250. Both are set again on every round, since the last
    // rest may have healed them.
    Run().SetHP(Run().PlayerStatus().maxHp / 4);
    Run().PlayerStatus().cannonHPs.front() = 0;
    Map().GoToRest();
    co_await RoomLeft();
  }
}

/// The deck's view, a merge and a number change, over a deck of a few cards and then over one of many.
Task<> TourCardScreens() {
  StandInSampleRoom(EStageType::rest, SAMPLE_FLOOR);
  LeaderStatus& status = Run().PlayerStatus();
  const std::vector<EFighterKind>& kinds = Run().CurrDungeon().fighters;
  for (const int count : {4, 40}) {
    status.deck.cards.clear();
    for (int i = 0; i < count; ++i) {
      // Every seventh card gets a slash and two digits, the others one digit. Card 5 is "5", card
      // 6 is "/ 6 9" and card 27 is "/ 7 0", as the second digit wraps round past 9. The deck of 4
      // has no slash card, the deck of 40 has five.
      const std::string number =
          i % 7 == 6 ? fmt::format("/ {} {}", i % 10, (i + 3) % 10) : std::to_string(i % 10);
      status.deck.Add(FighterDatabase::Instance().Create(kinds[i % kinds.size()], number, i % 3));
    }
    DeckInfoSceneManager::Instance().Enter(status.deck.cards, status.relics);
    // The deck's view is given no callback, so its closing is noticed by its layer no longer being
    // among the active ones.
    co_await WaitUntil(
        [] { return !Tova::LayerManager::Instance().IsContainInActives(DeckInfoSceneManager::LAYER_NAME); });
    // Both screens below emit this through a reference, so it has to live until each wait on it is
    // over.
    Subject<> done;
    CardSynthesisSceneManager::Instance().Enter(status.deck, Run().CurrDungeon(), [&done] { done.Emit(); });
    co_await done;
    co_await Delay(1);
    CardChangeNumberSceneManager::Instance().Enter(status.deck, 1, [&done] { done.Emit(); });
    co_await done;
    co_await Delay(1);
  }
}

/// The lessons that a battle room gives: the relics of floor 3, the unit kinds of floor 10 (whose cards the
/// script plays) and the three gimmicks. Each room is left once its lesson is over.
Task<> TourBattleLessons() {
  using enum ETutorial;
  const std::string_view none = "none";
  for (const auto& [lesson, floor, gimmick] :
       {std::tuple{battleRelic, BATTLE_RELIC_TUTORIAL_FLOOR, none},
        {tutorialFighters, FIGHTER_TUTORIAL_FLOOR, none},
        {tutorialWall, 1, StageGimmickInfoDatabase::WALL_TUTORIAL},
        {tutorialManaPod, 1, StageGimmickInfoDatabase::MANA_POD_TUTORIAL},
        {tutorialCardboard, 1, StageGimmickInfoDatabase::CARDBOARD_TUTORIAL}}) {
    ETutorial& finished = SaveData::Data().TutorialFinished();
    // Clears only the bit of this lesson. The others stay finished, so no second lesson gets in
    // its way: 0b1111 without 0b0100 leaves 0b1011.
    finished = finished & static_cast<ETutorial>(~static_cast<int>(lesson));
    StandInSampleRoom(EStageType::normal, floor);
    // By then a run has found a relic or two, which the first lesson shows.
    Run().PlayerStatus().relics = {ERelicKind::comboAttackUp, ERelicKind::manaSpeedUp};
    // A copy, so the gimmick is set for this battle only and the run's own room keeps its value.
    StageInfo room = Run().CurrStage();
    room.gimmickName = gimmick;
    BattleSceneManager& battle = BattleSceneManager::Instance();
    battle.Enter(room);
    // Both waits are needed. The lesson is not yet running just after Enter, so the second wait
    // alone could end at once and the tour would leave before the lesson began.
    co_await WaitUntil([&battle] { return battle.Lessons().IsRunning(); });
    co_await WaitUntil([&battle] { return !battle.Lessons().IsRunning(); });
    co_await Delay(2);
  }
}

/// What only a mishap shows: the waits for two seconds each, the notices until they are closed, and a defeat.
Task<> TourMishaps() {
  StandInSampleRoom(EStageType::normal, SAMPLE_FLOOR);
  Map().Enter();
  LoadingSceneManager& loading = LoadingSceneManager::Instance();
  for (const auto type : {LoadingSceneManager::EType::loading, LoadingSceneManager::EType::connecting}) {
    loading.Enter(2, type);
    // The exit is asked for at once, but the screen still stays for the two seconds given to
    // Enter.
    loading.Exit();
    co_await loading.OnExit();
    co_await Delay(1);
  }
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  for (const char* key : {"ask_new_version", "login_error", "purchase_failed", "ad_error"}) {
    Subject<> closed;
    dialog.SetExitCompleteCallback([&closed] { closed.Emit(); });
    dialog.SetDialog(Tova::GetText(key), {}, {});
    dialog.EnterOkDialog();
    co_await closed;
    // If the wait resumes inside closed.Emit(), this frame lets that call return before closed is
    // destroyed and the next notice replaces the callback.
    co_await NextFrame();
  }
  Map().Exit();
  EndSampleBattle(true);
}

/// A player who owns every kind, and whose progress these rooms cannot raise.
void MakeSamplePlayer() {
  SaveMainData& record = SaveData::Data();
  // Keeps lessons out of the other tours. The lesson tours clear the flags that they need
  // afterwards.
  SaveData::Instance().FinishAllTutorial();
  record.HasConfirmedTermsOfService() = true;
  record.AchievedDungeon() = 0;
  // Adds the price of one paid shuffle, so that button can be tried too.
  record.Diamonds().AddFree(REWARD_SHUFFLE_BY_DIAMOND_PRICE);
  for (const EFighterKind kind : BasicDungeonDatabase::Instance().dungeon.front().fighters)
    record.UnlockFighter(kind);
}

void BootInto(Node& scene, Task<> (*tour)()) {
  // Preferences and saves share one set of files in memory, so a tour neither reads nor changes
  // the player's stored data. Both have to be open before Boot loads.
  const auto files = std::make_shared<MemoryFiles>();
  Service<Preferences>().Open(files);
  Service<SaveFileStore>().Open(files);
  BootPlan& plan = Service<BootPlan>();
  plan.prepareRecord = MakeSamplePlayer;
  // Takes the place of the home screen. It is called while the boot is still under way, so the run
  // is built here but the tour waits for IsBooted.
  plan.enterHome = [&scene, tour] {
    StartSampleRun();
    Spawn(scene, [tour]() -> Task<> {
      co_await WaitUntil([] { return SystemManager::Instance().IsBooted(); });
      co_await tour();
    });
  };
  // This function runs inside the scene's own build callback, so Boot is loaded a frame later and
  // not from within it.
  NextFrame().Subscribe(scene, [] { Service<Scenes>().Load("Boot"); });
}

}  // namespace

void StartSampleRun() {
  // Comes first, because the map's stages and the zone's models are both taken from the dungeon
  // that this makes current.
  Run().ResetParams(0);
  Map().CreateStages(Run().CurrDungeon());
  FieldsViewManager::Instance().LoadZoneModels(Run().CurrDungeon().zone);
  OverlayDungeonUIView::Instance().Enter();
}

void StandInSampleRoom(EStageType type, int floor, int seed) {
  const DungeonInfo& dungeon = Run().CurrDungeon();
  StageInfo& room = Run().Status().stageInfos.at(CENTER_ROOM_INDEX).at(floor);
  // Replaces the whole room, so nothing of its former enemy, deck or gimmick is left. Only battle
  // types then get an enemy, and the deck is looked up through that enemy's name, so the name has
  // to be set first.
  room = {.type = type};
  if (IsBattle(type)) {
    room.enemyName = dungeon.GetEnemyName(type, floor);
    room.deck = dungeon.MakeEnemyDeck(EnemyDatabase::Instance().Get(room.enemyName).deckName, floor);
  }
  Run().ChooseRoom(CENTER_ROOM_INDEX, floor);
  // Set after ChooseRoom, so the given seed stands whatever that call does to the run's status.
  Run().Status().rewardCardRandomSeed = seed;
  // The overlay takes the floor from the map as that is entered.
  Map().Exit();
  Map().Enter();
  Map().Exit();
}

void WinSampleBattle() { EndSampleBattle(false); }

void ForgetRewardLessons() {
  const auto forgotten = static_cast<int>(ETutorial::tutorialFirstDungeonTry | ETutorial::mirrelChange);
  ETutorial& finished = SaveData::Data().TutorialFinished();
  // The other flags stay set, so forgetting these two brings back no other lesson.
  finished = finished & static_cast<ETutorial>(~forgotten);
}

void OfferOnly(EBattleRewardKind left, EBattleRewardKind right) {
  // Every entry of the table becomes the same pair, so it does not matter which entry a pick lands
  // on. The parameters are shared, so this lasts until the next call.
  Parameters::Instance().rewardKindsTypes.fill({left, right});
}

void RegisterSampleRooms(Scenes& scenes) {
  const auto add = [&scenes](std::string name, Task<> (*tour)()) {
    // The stored callback holds only the plain function pointer, by value, so it can outlive this
    // call and the helper around it.
    scenes.Register(std::move(name), [tour](Node& scene) { BootInto(scene, tour); });
  };
  add("Rewards", TourRewards);
  add("RewardLessons", TourRewardLessons);
  add("Events", TourEvents);
  add("Rest", TourRest);
  add("CardScreens", TourCardScreens);
  add("Mishaps", TourMishaps);
  add("BattleLessons", TourBattleLessons);
}

}  // namespace Chainkeep
