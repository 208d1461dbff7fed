/*
 * Exercises the developers' tools from two sides: inside the test process, through the debug layer
 * and the developer scenes, and from outside, by running the chainkeep-dev command in a shell. The
 * fixture switches the debug build on before anything is launched. The shell helpers work inside
 * the test's own data folder and hand back the exit code with the output. Log lines are checked
 * through captures that last as long as the test.
 */
#include "battle/screen/battle_scene_manager.h"
#include "data/parameters/debug_parameters.h"
#include "data/parameters/parameters.h"
#include "data/progress/exp_utility.h"
#include "devtools/debug_layer/debug_scene_manager.h"
#include "devtools/measured_runs/measured_runs.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/layers/layer_manager.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "journeys/journey_test.h"
#include "journeys/shell.h"
#include "platform/core/log.h"
#include "platform/core/scenes.h"
#include "platform/ui/slider.h"

namespace Chainkeep {
namespace {

using testing::HasSubstr;
using testing::Not;

class DeveloperTools : public JourneyTest {
 protected:
  // Set in the constructor because the option has to be in place before a test boots.
  DeveloperTools() { options.isDebugBuild = true; }

  void OpenDebugLayer() {
    driver.Tap("DebugSecretButton");
    driver.Await("WinBattle");
  }

  /// In the data folder, which is also the home of the player's files.
  ShellResult Run(const std::string& command) const {
    // The folder is entered first, so $PWD names it and files written under relative paths land
    // there too.
    return Shell("cd " + dataDir.Path().string() + "; export XDG_DATA_HOME=$PWD; " + command);
  }

  ShellResult Simulate(const std::string& config, const std::string& then = {}) const {
    // The config is piped in between single quotes, so it must not contain one itself. What is
    // passed as the second argument goes straight behind the command; a "&&" there runs its part
    // only after a successful simulation.
    return Run("echo '" + config +
               "' | chainkeep-dev --headless --seed 7 --scene AutoDungeonBattle --config /dev/stdin" + then);
  }
};

TEST_F(DeveloperTools, EverySceneOpensWithNoErrorLine) {
  // The names are copied out as strings, because the world they were registered in ends with the
  // lambda, before the first launch.
  const std::vector<std::string> names = [] {
    World scratch;
    RegisterDeveloperScenes(Service<Scenes>());
    return Service<Scenes>().Names();
  }();
  // Declared outside the loop, so it covers the launches of all scenes.
  const ExpectedError noFileYet("Load failed!!!");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    options.scene = name;
    Launch();
    driver.Wait(8);
    EXPECT_THAT(driver.Tree(), testing::AllOf(Not(testing::IsEmpty()), Not(HasSubstr("[overflows]"))));
  }
}

TEST_F(DeveloperTools, TheBenchmarksBrawlKeepsItsFortyFightersFighting) {
  // Declared before the capture that writes to it, so it is destroyed after it.
  std::vector<std::string> lines;
  const Log::Capture capture([&](ELogLevel level, std::string_view line) {
    if (level != ELogLevel::info) return false;
    lines.emplace_back(line);
    return true;
  });
  const ExpectedError noFileYet("Load failed!!!");
  options.scene = "Brawl";
  Launch();
  driver.AwaitUntil([&] { return !lines.empty() && lines.back().starts_with("Brawl:"); }, "the brawl");
  // All out of their queues, alone on the screen as in a dungeon: twenty a side at least (their skills summon
  // more), beside the cannons, and none falls.
  Battle& battle = BattleSceneManager::Instance().GetBattle();
  EXPECT_TRUE(IsBrawlOnTheField(battle));
  EXPECT_FALSE(Tova::LayerManager::Instance().IsContainInActives(ModeSelectOverlaySceneManager::LAYER_NAME));
  const BattleFighterManager& fighters = battle.FighterManager();
  // Checks at once and again half a minute later, so a brawl that starts well but dies down fails
  // too.
  for (const float seconds : {0.0f, 30.0f}) {
    driver.Wait(seconds);
    EXPECT_TRUE(battle.IsRunning());
    EXPECT_GE(fighters.CountEnemyWithoutCannon(), 20);
    EXPECT_GE(fighters.Fighters().size(), 48u);
  }
}

TEST_F(DeveloperTools, TheDebugLayerGivesShiftsAndFakes) {
  BootPastTutorials();
  SaveMainData& save = SaveData::Data();
  // Read before the layer is used, as the later checks are differences from these values.
  const int golds = save.Golds().FreeNum(), today = Parameters::DateTimeNowInt();
  OpenDebugLayer();
  // The order counts: "RoomType" opens the list from which "Option2" is picked. "AddGolds" appears
  // twice, and each press gives 100000.
  for (const char* button : {"WinBattle", "WinTower", "LoseBattle", "AddGolds", "AddGolds", "RoomType",
                             "Option2", "AllCardsFirstLevel", "DebugApplyImage"}) {
    driver.Tap(button);
  }
  EXPECT_EQ(save.Golds().FreeNum(), golds + 200000);
  EXPECT_TRUE(DebugParameters::Instance().debugStage);
  EXPECT_EQ(DebugParameters::Instance().debugStageType, EStageType::boss);

  // The slider runs over a fraction: 0.25 comes out as 25 days, both in the caption and in the
  // game's own date.
  driver.Find("DateSlider").Require<Slider>().SetValue(0.25f);
  EXPECT_EQ(driver.TextOf("Day/Caption"), "日数すすめる : 25days");
  EXPECT_EQ(Parameters::DateTimeNowInt(), today + 25);

  driver.Find("DungeonSlider").Require<Slider>().SetValue(3);
  driver.Tap("FakeProgress");
  // The faked progress is read back after a restart, so it must have been stored.
  Boot();
  SaveMainData& stored = SaveData::Data();
  EXPECT_EQ(stored.AchievedDungeon(), 3);
  EXPECT_GT(stored.PlayerLevel(), 1);
  // Nothing remains above the level's threshold: the faked experience is exactly a whole number of
  // levels.
  EXPECT_EQ(ExpUtility::CalculatePlayerLevel(stored.TotalExp()).remainedExp, 0);
  EXPECT_TRUE(stored.FighterLevel(stored.FirstDecks()[0].cards[0]).IsAcquired());
}

TEST_F(DeveloperTools, TheDebugLayerEndsARunEitherWay) {
  for (const auto& [button, achievedDungeon] : {std::pair("LoseBattle", -1), std::pair("WinTower", 0)}) {
    // Clears the run left by the round before, so both rounds start from the world screen.
    BootPastTutorials([](SaveMainData& save) { save.BasicDungeonStatus() = {}; });
    driver.Tap("World/Go");
    for (const char* choice : {"SelectFirstReward/Set1", "SelectFirstReward/Confirm", "Room1-1"}) {
      driver.Wait(5);
      driver.Tap(choice);
    }
    driver.AwaitUntil([] { return BattleSceneManager::Instance().GetBattle().IsRunning(); }, "the battle");
    // Set before the outcome is forced, so that both rounds end from the same retry count.
    DungeonManager::Instance().Status().dungeonRetryCount = 0;
    OpenDebugLayer();
    driver.Tap(button);
    driver.Await("DungeonFinish/Receive");
    EXPECT_FALSE(driver.IsVisible("WinBattle"));
    EXPECT_EQ(SaveData::Data().AchievedDungeon(), achievedDungeon);
  }
}

TEST_F(DeveloperTools, TheDebugLayerLogsTheRoomsOfTheRunInForce) {
  BootPastTutorials();
  OpenDebugLayer();
  std::string log;
  // Keeps the lines of the room dump and answers false for the rest.
  const Log::Capture capture([&](ELogLevel, std::string_view line) {
    const bool isMap = line.starts_with("debugStageInfos");
    if (isMap) log += line;
    return isMap;
  });
  driver.Tap("DumpStageInfos");
  EXPECT_EQ(log, "") << "no run is in force";

  // The room type is chosen before ResetParams() builds the run, which is why every room below is
  // an elite one.
  for (const char* button : {"RoomType", "Option1"}) driver.Tap(button);
  DungeonManager& run = DungeonManager::Instance();
  run.ResetParams(0);
  driver.Tap("DumpStageInfos");
  EXPECT_THAT(log, testing::StartsWith("debugStageInfos \nfloor 0 : 0:elite - "));
  const int floors = run.CurrDungeon().TotalFloor();
  // Floors count from zero, so the last is floors - 1. The expected name comes from the last entry
  // of the first room's column.
  EXPECT_THAT(log, HasSubstr(fmt::format("floor {} : 0:elite - {}, 1:elite - ", floors - 1,
                                         run.StageInfos()[0].back().enemyName)));
  // One line break ends the heading and one ends each floor: a run of 10 floors gives 11.
  EXPECT_EQ(std::ranges::count(log, '\n'), 1 + floors);
  int elites = 0;
  // Stepping one past each hit lets the next search find the following room instead of the same
  // one again; the loop ends when nothing more is found.
  for (size_t at = 0; (at = log.find(":elite - ", at)) != std::string::npos; ++at) ++elites;
  EXPECT_EQ(elites, 3 * floors);
}

TEST_F(DeveloperTools, ADeletedSaveIsNotWrittenBackOnQuitting) {
  BootPastTutorials();
  OpenDebugLayer();
  driver.Tap("DeleteSaveData");
  EXPECT_TRUE(Service<Device>().IsQuitting());
  // The button has merely asked the device to quit. Quitting is done here, as this is the moment
  // at which a save could be written again.
  game->Quit();
  EXPECT_FALSE(HasSaveFile());
}

TEST_F(DeveloperTools, OutsideADebugBuildTheLayerDoesNothing) {
  BootPastTutorials();
  // Switched off after the boot, so the layer has to ask the device at the time of each call.
  Service<Device>().isDebugBuild = false;
  const int diamonds = SaveData::Data().Diamonds().TotalNum();
  DebugSceneManager& debug = DebugSceneManager::Instance();
  // Called directly, because a layer that stays shut offers no buttons to tap.
  debug.Enter();
  debug.AddDiamonds();
  debug.DeleteSaveData();
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("WinBattle"));
  EXPECT_EQ(SaveData::Data().Diamonds().TotalNum(), diamonds);
  EXPECT_TRUE(HasSaveFile());
}

TEST_F(DeveloperTools, TheSameSeedWritesTheSameRows) {
  const std::string config = R"({"dungeons": [1], "floorFilter": [1], "numBattlesPerStage": 1})";
  // The result is removed after printing, so the second run's pattern matches its own file alone
  // and the two outputs can be compared whole.
  const ShellResult first = Simulate(config, " && cat Result_1_1_*.csv && rm *.csv");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_THAT(first.output, testing::AllOf(HasSubstr("Done!!!"), HasSubstr("\n1,1,")));
  EXPECT_EQ(Simulate(config, " && cat Result_1_1_*.csv").output, first.output);
}

TEST_F(DeveloperTools, AFailedSimulationSaysSoAndExitsNonZero) {
  // An output folder that does not exist, a dungeon number that does not exist, and a misspelled
  // key, which must be refused rather than ignored.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"dungeons": [], "csvWritePath": "missing/"})", "Cannot write"},
      {R"({"dungeons": [99]})", "no dungeon 99"},
      {R"({"dungeon": [0]})", "unknown member"}};
  for (const auto& [config, clue] : cases) {
    const ShellResult result = Simulate(config);
    EXPECT_EQ(result.exitCode, 1) << config;
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr(clue), Not(HasSubstr("Done!!!"))));
  }
}

TEST_F(DeveloperTools, ASceneKeepsOutOfThePlayersFolder) {
  // The game's own output is thrown away, so what remains is the list from find. The semicolon
  // runs find whatever the game's exit code was.
  const ShellResult files =
      Run("echo wait 0.5 | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy chainkeep-dev --scene TestLogin "
          "--script - >/dev/null 2>&1; find . -name 'tonton*'");
  // The pattern must match the whole output: one file outside developer-scenes fails it, and so
  // does an empty list.
  EXPECT_THAT(files.output, testing::MatchesRegex("(./chainkeep/developer-scenes/tonton[^\n]*\n)+"));
}

}  // namespace
}  // namespace Chainkeep
