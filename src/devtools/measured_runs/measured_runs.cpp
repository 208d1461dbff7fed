/*
 * Plays the game through its own screens as coroutine tasks, for runs that need no hand on the
 * controls. A scene spawns one of two tasks: both boot first, then one fills a sample battle with
 * fighters while the other visits the home tabs and plays through a dungeon. The dungeon's loop
 * waits until something on the screen wants an answer, gives it and looks again. Waits have
 * limits, so a run that gets stuck fails with an error instead of hanging.
 */
#include "devtools/measured_runs/measured_runs.h"

#include <climits>

#include "battle/engine/enemies/summon_utils.h"
#include "battle/screen/battle_scene_manager.h"
#include "collection/collection_home.h"
#include "data/boot/system_manager.h"
#include "data/decks/deck_database.h"
#include "data/save/save_data.h"
#include "devtools/driver/task_driver.h"
#include "devtools/sample_battle/sample_battle.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_home.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

/// Battles are played by the auto-player for this long and then decided, to keep the run short.
constexpr float BATTLE_SECONDS = 20;

// Looked up afresh on each use, and so usable only while the battle's scene manager exists.
Battle& Rules() { return BattleSceneManager::Instance().GetBattle(); }

// Must name everything that the loop in PlayFirstDungeon can answer. A prompt known to only one of
// the two would leave the loop waiting out its limit, or turning with nothing to do.
bool IsWaitingForPlayer() {
  using D = TaskDriver;
  return D::IsVisible("DungeonFinish/Receive") || D::CanTap("StageSelect/Deck") || D::CanTap("Picker/Set1") ||
         D::CanTap("Choices/Heal") || D::CanTap("Answers/No") || D::CanTap("Answers/Yes") ||
         D::CanTap("Chest0") || Rules().IsRunning();
}

/// The fewest events on a way from that room to the last floor.
int EventsAhead(int lane, int floor) {
  // Rooms are stored by lane first and floor second, the reverse of the order in their button
  // names.
  const StageInfo& room = DungeonManager::Instance().StageInfos().at(lane).at(floor);
  // A room with no way on counts 0. Otherwise the minimum starts at a number that any real count
  // is below, halved so that adding 1 could not overflow.
  int fewest = room.nextRoomIndexes.empty() ? 0 : INT_MAX / 2;
  for (const int next : room.nextRoomIndexes) fewest = std::min(fewest, EventsAhead(next, floor + 1));
  // The room itself counts too: an event whose ways on hold 0 and 2 events gives 0 + 1 = 1.
  return fewest + (room.type == EStageType::occurence);
}

// Needs a current room with at least one way on, since the chosen lane is used without a check.
Task<> ChooseRoom() {
  const DungeonManager& run = DungeonManager::Instance();
  const int next = run.Floor() + 1;
  const std::vector<int>& lanes = run.CurrStage().nextRoomIndexes;
  const auto calmest = std::ranges::min_element(lanes, {}, [&](int lane) {
    const bool fights = IsBattle(run.StageInfos().at(lane).at(next).type);
    // Events weigh double, so a battle only settles ties: no event and no battle scores 1, which
    // beats a battle with one event ahead at 2. Among equal scores the first lane wins.
    return 2 * EventsAhead(lane, next) + !fights;
  });
  co_await TaskDriver::Tap(fmt::format("Room{}-{}", next, *calmest));
}

Task<> FinishBattle() {
  co_await TaskDriver::Wait(BATTLE_SECONDS);
  // The auto-player may have ended the battle during the wait, so it is decided here only if it
  // still runs.
  if (Rules().IsRunning()) BattleSceneManager::Instance().LoseImmediatelyForDebug(false);
}

/// Boots with the auto-player on, over what the command line prepares, or else as a player who has finished
/// every tutorial.
Task<> Boot() {
  BootPlan& plan = Service<BootPlan>();
  // The earlier preparation is copied into the new one before being replaced, so it still runs.
  // This must happen before the Boot scene is loaded.
  plan.prepareRecord = [given = plan.prepareRecord] {
    if (given) {
      given();
    } else {
      SaveData::Instance().FinishAllTutorial();
      SaveData::Data().HasConfirmedTermsOfService() = true;
    }
    // Set after either branch, so it also overrides what the given preparation wrote.
    SaveData::Data().AutoBattle() = 1;
  };
  co_await Service<Scenes>().LoadAsync("Boot");
  // The scene's loading can end before start-up does, so this is waited for separately.
  co_await TaskDriver::AwaitUntil([] { return SystemManager::Instance().IsBooted(); }, "the end of start-up");
}

Task<> PlayBrawl() {
  co_await Boot();
  PlaySampleBattle("SampleDuelist");
  // The battle starts a moment after it is set up, and the fighters need one that is running.
  co_await TaskDriver::AwaitUntil([] { return Rules().IsRunning(); }, "the battle");
  SummonBrawl(Rules());
  co_await TaskDriver::AwaitUntil([] { return IsBrawlOnTheField(Rules()); }, "the last of the brawl", 120);
  Log::Info("Brawl: forty fighters are fighting");
}

Task<> PlayDungeonRun() {
  co_await Boot();
  co_await VisitTabs();
  co_await PlayFirstDungeon();
  co_await VisitTabs();
  Log::Info("DungeonRun: the first dungeon is over");
}

}  // namespace

void PlaySampleBattle(const std::string& enemyName) {
  // The save is changed and home is left before the battle's layer is entered.
  SaveData::Data().AchievedDungeon() = 1;
  Service<IRunHome>().LeaveForRun();
  SampleRun::Play({DeckDatabase::Instance().FindDeck("royalKnights"), enemyName});
}

void SummonBrawl(Battle& battle) {
  using enum EFighterKind;
  // Ten kinds for twenty fighters a side, so each kind comes twice on either side.
  constexpr std::array KINDS{knight1, archer1,    mage1,  spear1,  healer1,
                             kendo1,  jellyfish1, onion1, farmer1, ninja0};
  constexpr float ENDLESS_HP = 1e8f;
  for (BattleLeader* side : {&battle.Player(), &battle.Enemy()}) {
    side->ChangeAI(nullptr);
    side->SetImmortal(true);
    for (int i = 0; i < 20; ++i) {
      // The remainders spread the fighters over the lanes and over the values 0 to 3, so the
      // summons do not all land in one place.
      AIUtils::Summon(KINDS[i % KINDS.size()], 3, {}, i % Field::MAX_LANES, i % 4, *side)
          .IncreaseMaxHP(ENDLESS_HP);
    }
  }
}

bool IsBrawlOnTheField(Battle& battle) {
  return battle.Player().SallyField().IsEmpty() && battle.Enemy().SallyField().IsEmpty();
}

Task<> VisitTabs() {
  // Relies on the modes being numbered from 0 without gaps, with `max` last, and on each tab's
  // node having the name of its mode.
  for (int mode = 0; mode < static_cast<int>(EHomeMode::max); ++mode) {
    co_await TaskDriver::Tap(fmt::format("Tabs/{}", EnumName(static_cast<EHomeMode>(mode))));
    co_await TaskDriver::Wait(1.5f);
  }
  // Ends on the world tab because the dungeon run starts from a button there.
  co_await TaskDriver::Tap("Tabs/world");
  co_await TaskDriver::Wait(1);
}

Task<> PlayFirstDungeon() {
  using D = TaskDriver;
  co_await D::Tap("World/Go");
  co_await D::Await("SelectFirstReward/Set1");
  co_await D::Tap("SelectFirstReward/Set1");
  co_await D::Tap("SelectFirstReward/Confirm");
  // Each turn answers one prompt and then looks again, so rooms, rewards and events may come in
  // any order. A turn that finds nothing to answer simply goes round.
  while (!D::IsVisible("DungeonFinish/Receive")) {
    co_await D::AwaitUntil(IsWaitingForPlayer, "a room, a reward or the run's end", 120);
    if (D::CanTap("StageSelect/Deck")) {
      co_await D::Wait(1.5f);  // Past the map's sweep.
      co_await ChooseRoom();
    } else if (D::CanTap("Picker/Set1")) {
      // The second set being ready is the sign that the picker is open, and the first set is
      // taken. The wait afterwards gives the picker time to go before the next look.
      co_await D::Tap("Picker/Set0");
      co_await D::Tap("Picker/Confirm");
      co_await D::Wait(2);
    } else if (D::CanTap("Choices/Heal")) {
      co_await D::Tap("Choices/Heal");
    } else if (D::CanTap("Answers/No")) {
      // Refusing is tried before the chest and before agreeing, so an event that offers both
      // answers is declined.
      co_await D::Tap("Answers/No");
    } else if (D::CanTap("Chest0")) {
      co_await D::Tap("Chest0");
    } else if (D::CanTap("Answers/Yes")) {
      co_await D::Tap("Answers/Yes");
    } else if (Rules().IsRunning()) {
      // Tried last, so that a prompt on the screen is answered before the battle is waited on.
      co_await FinishBattle();
    }
  }
  co_await D::Wait(1);
  co_await D::Tap("DungeonFinish/Receive");
  co_await D::Wait(2);
  // The dialog does not have to appear, so it is looked for once and not awaited.
  if (D::CanTap("OverlayDialog/No")) co_await D::Tap("OverlayDialog/No");  // The request for a review.
  co_await D::Await("World/Go");
}

void RegisterMeasuredRuns(Scenes& scenes) {
  // Only registers the task: nothing is played until the scene is loaded, and the task is then
  // spawned on that scene's node.
  scenes.Register("Brawl", [](Node& scene) { Spawn(scene, PlayBrawl()); });
  scenes.Register("DungeonRun", [](Node& scene) { Spawn(scene, PlayDungeonRun()); });
}

}  // namespace Chainkeep
