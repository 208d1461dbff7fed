/*
 * Runs the automatic battle scenes from start to result and checks the order of battles, the text
 * shown and the CSV files written. The fixture sets the developer options, registers the scenes
 * and loads one; the driver then advances time while the tests bring fortresses down by force, so
 * the outcomes they check don't hang on how well the AI plays. Dungeon tests rewrite entries of
 * the shared dungeon database and must do so before the battles are started. Two tests need no
 * scene and call the battle list and the result table directly.
 */
#include "battle/engine/enemies/enemy_database.h"
#include "data/runs/dungeon_info.h"
#include "devtools/driver/driver.h"
#include "devtools/scene_setup.h"
#include "devtools/simulators/auto_battle_scene_manager.h"
#include "devtools/simulators/auto_dungeon_battle_scene_manager.h"
#include "devtools/simulators/simulator_scenes.h"
#include "platform/core/device.h"
#include "platform/core/scenes.h"
#include "platform/storage/file_layer.h"
#include "support/temp_dir.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Simulators : public WorldTest {
 protected:
  Node& Open(const std::string& name, std::string config) {
    // Set before the scene loads, so that the options are in place for whatever reads them during
    // loading.
    Service<DeveloperOptions>() = {.config = std::move(config), .outputDir = folder.Path()};
    RegisterSimulatorScenes(Service<Scenes>());
    return Service<Scenes>().Load(name);
  }

  /// Gives the dungeon one floor for each row of rooms: left, centre and right.
  static void SetMap(int index, const std::vector<std::array<DungeonRoomBaseData, 3>>& floors) {
    DungeonInfo& dungeon = BasicDungeonDatabase::Instance().dungeon[index];
    dungeon.floorInfos.resize(floors.size());
    // The lanes are emptied first because the loop appends: rooms left from the database would
    // push the new ones to higher floors. A row's position is its floor number, so the empty first
    // row used by the tests puts their first enemy on floor 1.
    dungeon.roomDataLeft = dungeon.roomDataCenter = dungeon.roomDataRight = {};
    for (const auto& [left, center, right] : floors) {
      dungeon.roomDataLeft.push_back(left);
      dungeon.roomDataCenter.push_back(center);
      dungeon.roomDataRight.push_back(right);
    }
  }

  /// Decides the next battle by bringing that side's fortress down.
  void Fell(ETeam team) {
    Battle& battle = BattleSceneManager::Instance().GetBattle();
    // Waiting at both ends lets calls follow one another. Without the first wait a fall could be
    // forced between two battles, and without the second the next call could take the battle just
    // decided for a new one.
    driver.AwaitUntil([&] { return battle.IsRunning(); }, "a battle");
    battle.Leader(team).LoseImmediatelyForDebug();
    driver.AwaitUntil([&] { return !battle.IsRunning(); }, "its end");
  }

  /// Oldest first.
  std::vector<std::string> Files() const {
    std::map<std::filesystem::path, std::string> files;
    // The map sorts by path, so the order is by age only while the names agree in everything
    // before their time stamp.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) files[file] = ReadFile(file);
    return {std::views::values(files).begin(), std::views::values(files).end()};
  }

  /// The fighters that the player sends in the first 20 seconds of a battle against an easy enemy.
  int PlayersFightersInADungeonBattle(std::string config) {
    SetMap(0, {{}, {{{EStageType::normal, "SampleEasy"}}}});
    Node& scene = Open("AutoDungeonBattle", std::move(config));
    driver.Await("Start");
    Battle& battle = BattleSceneManager::Instance().GetBattle();
    int played = 0;
    // Subscribed before the battles start, so that no early summon is missed. Cannons are filtered
    // out because they count as fighters without being cards that the player sent.
    battle.FighterManager().FighterSummoned().Subscribe(scene, [&played](BattleFighter* fighter) {
      played += fighter->IsPlayerSide() && !fighter->IsCannon();
    });
    AutoDungeonBattleSceneManager::Instance().StartBattles({.dungeons = {0}, .numBattlesPerStage = 1});
    driver.AwaitUntil([&] { return battle.IsRunning(); }, "a battle");
    driver.Wait(20);
    return played;
  }

  TempDir folder;
  Driver driver;
};

TEST_F(Simulators, DecksMeetInPairsAndTheSeriesCanBeRunAgain) {
  // Three decks make three pairs, and two battles for each pair give the six results expected
  // below.
  Node& scene =
      Open("AutoBattle", R"({"deckNames": ["horse0", "mage0", "spear0"], "numBattlesPerDecks": 2})");
  std::vector<std::string> ends;
  scene.Require<AutoBattleSceneManager>().BattlesEnd().Subscribe(
      scene, [&](const AutoBattlesResultInfo& all) {
        for (const auto& each : all.Results()) {
          ends.push_back(each.deckFront.name + "-" + each.deckOpponent.name + " " + EnumName(each.winner));
        }
      });
  Battle& battle = BattleSceneManager::Instance().GetBattle();
  driver.AwaitUntil([&] { return battle.FighterManager().CountEnemyWithoutCannon() > 0; }, "the AI's card");
  // The enemy falls first and the player after it, yet the battle must yield one result, with back
  // as the winner. In the five battles after it only the enemy falls, which gives front.
  battle.Enemy().LoseImmediatelyForDebug();
  Fell(ETeam::player);  // Both in one frame.
  for (int rest = 0; rest < 5; ++rest) Fell(ETeam::enemy);
  EXPECT_THAT(ends, ElementsAre("horse0-mage0 back", "horse0-mage0 front", "horse0-spear0 front",
                                "horse0-spear0 front", "mage0-spear0 front", "mage0-spear0 front"));

  driver.Wait(1);
  EXPECT_THAT(driver.TextOf("Results/List"), testing::StartsWith("horse0 vs mage0\nwinner: back   time: "));
  driver.Tap("Restart");
  driver.AwaitGone("Results");
  // Deciding one more battle proves that the series is running again, not just that the result
  // list was closed.
  Fell(ETeam::enemy);
}

TEST_F(Simulators, ASeriesWithNoBattleEndsAtOnce) {
  // A single deck has no partner, so there are no pairs to play.
  Open("AutoBattle", R"({"deckNames": ["horse0"]})");
  driver.Await("Restart", 2);
}

TEST_F(Simulators, AnEnemyKeepsThePlaceOfItsFirstRoomAndTheFloorOfItsLast) {
  using enum EStageType;
  SetMap(0, {{},
             {{{normal, "SampleEasy"}, {rest}, {normal, "SampleDuelist"}}},
             {{{normal, "SampleFair"}, {elite, "SampleEasy"}}}});
  const auto list = [](std::vector<int> floorFilter) {
    std::vector<std::string> lines;
    for (const auto& each : AutoDungeonBattleInfo{{0}, floorFilter, 1}.GenerateBattles()) {
      lines.push_back(fmt::format("{} {} {}", each.waveName, each.floor, EnumName(each.stageType)));
    }
    return lines;
  };
  // SampleEasy is met first on floor 1 and again as an elite on floor 2: it stays at the head of
  // the list but takes the floor and type of the later room. SampleDuelist comes before
  // SampleFair, so rooms are taken floor by floor, not lane by lane. The rest room adds no line.
  EXPECT_THAT(list({}), ElementsAre("SampleEasy 2 elite", "SampleDuelist 1 normal", "SampleFair 2 normal"));
  // With floor 2 filtered out, the later room no longer overrides the first.
  EXPECT_THAT(list({1}), ElementsAre("SampleEasy 1 normal", "SampleDuelist 1 normal"));
  EXPECT_THROW(AutoDungeonBattleInfo{{MAX_DUNGEON}}.GenerateBattles(), std::out_of_range);
}

TEST_F(Simulators, TheCsvFileIsExact) {
  BasicDungeonDatabase::Instance().dungeon[0].virtualNumGacha = 3;
  BasicDungeonDatabase::Instance().dungeon[2].virtualNumGacha = 30;
  Service<Device>().zoneOffset = std::chrono::hours(11);
  // These arguments reappear in the file name: the prefix, dungeons 0 and 2 run together as 02,
  // and 4 battles per stage. The time stamp follows, with the zone offset applied.
  AutoDungeonBattleResultInfo results{{0, 2}, 4, "old_"};
  // The two keys differ in stage type alone. The type isn't printed, so the file holds two rows
  // that start alike but must not be merged.
  const AutoStageKey key{2, 5, EStageType::normal, "slimes"}, elite{2, 5, EStageType::elite, "slimes"};
  // The times sit on the edges of the columns: 39.9 counts for Wave1 and 40 for Wave2, 129.9 for
  // Wave4 and 130 for Wave5. Of the four battles under this key three are won, giving 00.750, and
  // one is a knockout, giving 00.250. The mean damage is (100 + 0 + 1 + 1000) / 4 = 275.25,
  // written as 00275.3.
  results.AddResult({key, 39.9f, 100, true, true});
  results.AddResult({elite, 130, 123456.25f, true});
  results.AddResult({key, 40, 0, true});
  results.AddResult({key, 129.9f, 1, true});
  results.AddResult({key, 200, 1000});

  ASSERT_TRUE(results.WriteToCSV(folder.Path()));
  EXPECT_EQ(ReadFile(folder.Path() / "old_Result_02_4_20260115140000.csv"),
            "\xEF\xBB\xBF"
            "Dungeon,Floor,Wave,勝率,ノックアウト率,平均被ダメージ,Wave1で勝利,Wave2で勝利,Wave3で勝利,"
            "Wave4で勝利,Wave5で勝利,Wave1で負け,Wave2で負け,Wave3で負け,Wave4で負け,Wave5で負け,"
            "バトル回数→,4,想定ガチャ回数→,3,30\n"
            "2,5,slimes,00.750,00.250,00275.3,1,1,0,1,0,0,0,0,0,1\n"
            "2,5,slimes,01.000,00.000,123456.3,0,0,0,0,1,0,0,0,0,0\n");
}

TEST_F(Simulators, ADungeonRunCountsItsBattlesAndWritesAfterEachDungeon) {
  SetMap(0, {{}, {{{EStageType::boss, "SampleEasy"}}}});
  SetMap(1, {{}, {{{EStageType::normal, "SampleDuelist"}}}});
  Open("AutoDungeonBattle", R"({"writePerDungeon": true})");
  driver.Await("Start");
  AutoDungeonBattleSceneManager::Instance().StartBattles({.dungeons = {0, 1}, .numBattlesPerStage = 2});
  BattleLeader& enemy = BattleSceneManager::Instance().GetBattle().Enemy();
  EXPECT_EQ(enemy.Status().cannonType, EFighterKind::cannon2);
  Fell(ETeam::enemy);
  driver.Expect("Info", "Dungeon 0\nFloor 1\nWave SampleEasy\nIndex 2");
  // One win and one loss in dungeon 0 give the rate of 00.500 expected in the first file.
  Fell(ETeam::player);
  driver.Expect("Info", "Dungeon 1\nFloor 1\nWave SampleDuelist\nIndex 1");
  EXPECT_EQ(enemy.Status().deck.name, "townGuard");
  EXPECT_NE(enemy.GetTable(), nullptr);
  Fell(ETeam::enemy);
  Fell(ETeam::enemy);

  const std::vector<std::string> files = Files();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_THAT(files[0], HasSubstr("\n0,1,SampleEasy,00.500,00.500,"));
  // Results accumulate over the run: the second file repeats the first in full and adds the row of
  // dungeon 1, where both battles were won.
  EXPECT_EQ(files[1], files[0] + "1,1,SampleDuelist,01.000,01.000,00000.0,2,0,0,0,0,0,0,0,0,0\n");
}

TEST_F(Simulators, ThePlayersFactorSetPlaysTheCards) {
  EXPECT_GT(PlayersFightersInADungeonBattle(R"({"playerFactors": "IgnoresNumbers"})"), 0);
}

TEST_F(Simulators, WithoutAFactorSetThePlayerPlaysNothing) {
  // Zero also confirms that the helper doesn't count fighters that appear without a card being
  // played.
  EXPECT_EQ(PlayersFightersInADungeonBattle(R"({"playerFactors": ""})"), 0);
}

}  // namespace
}  // namespace Chainkeep
