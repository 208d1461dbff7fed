/*
 * Tests the path from the table sources to the game's databases, first the sheet parser on short
 * strings, then the whole bake on a scratch copy of the real sources. A baking case makes one
 * small edit through BakeWith, bakes everything and looks for its message among the mistakes
 * returned. The edits are matched against the real text of the sources, spaces included, so a
 * change to those tables can call for a change here.
 */
#include <span>

#include "common/files.h"
#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "support/world_test.h"

namespace Chainkeep::Content {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A record just for these tests; its defaults are what an empty or missing cell leaves behind.
struct Trap {
  std::string name;
  ETeam team = ETeam::neutral;
  std::vector<int> lanes;
};
CHAINKEEP_RECORD(Trap, name, team, lanes)

TEST(Sheet, ReadsQuotesCommentsAndAlignedColumns) {
  const Sheet sheet = Sheet::Parse("# a, \"b\n\n a ,, \" b,\"\"\n\" ,,\r\nc,\"\"", "s.csv");
  ASSERT_EQ(sheet.rows.size(), 2);
  EXPECT_THAT(sheet[0].cells, ElementsAre("a", "", " b,\"\n"));
  EXPECT_THAT(sheet[1].cells, ElementsAre("c", ""));
  EXPECT_EQ(sheet[1].place, "s.csv:5");
}

TEST(Sheet, MakesRecordsByItsHeaderAndNamesTheRowOfAMistake) {
  const auto read = [](const char* text) { return Sheet::Parse(text, "s.csv").Records<Trap>(); };
  // The column in parentheses is skipped. The first row has an empty team and the second no name,
  // so both keep their defaults, and "Enemy" is found despite its capital.
  EXPECT_THAT(read("lanes,(note),team,name\n0 2,deep,,pit\n,,Enemy"),
              ElementsAre(testing::FieldsAre("pit", ETeam::neutral, ElementsAre(0, 2)),
                          testing::FieldsAre("", ETeam::enemy, ElementsAre())));
  const std::pair<const char*, const char*> mistakes[] = {
      {"team\nplayer\nally", "s.csv:3: \"ally\" is not a known name"},
      {"lanes\n1 2.5", "s.csv:2: \"2.5\" is not a whole number"},
      {"depth\n3", "s.csv:1: no field"},
      {"name\na,b", "s.csv:2: has more cells"},
      {"name\n\"pit", "s.csv:2: has a quote"},
  };
  for (const auto& [text, message] : mistakes) {
    EXPECT_THAT([&] { read(text); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

/// Bakes a copy of the real sources, against the real art and sound.
class Baking : public testing::Test {
 protected:
  Baking() {
    // Only the sources are copied, because the cases edit them; the art and sound are just linked.
    for (const char* folder : {"tables", "texts", "effects"}) {
      copy(fs::path(CHAINKEEP_CONTENT_SOURCES) / folder, sources.Path() / folder,
           fs::copy_options::recursive);
    }
    for (const auto& entry : fs::directory_iterator(TestContentDir())) {
      const fs::path name = entry.path().filename();
      // The tables are left out, so that the world does not start on those already baked into the
      // real content.
      if (name != "tables") create_symlink(entry.path(), output.Path() / name);
    }
  }

  /// The mistakes found once the first `from` in a file has become `to`.
  std::vector<std::string> BakeWith(const std::string& file, std::string_view from, std::string_view to) {
    const fs::path path = sources.Path() / file;
    const std::string original = ReadFile(path);
    // If `from` is no longer in the file, find gives npos and replace throws, so an outdated case
    // fails instead of baking unchanged sources.
    Tools::WriteFile(path, std::string(original).replace(original.find(from), from.size(), to));
    // A new world for each bake. It stays after the call, so a test can read the baked databases.
    world.emplace(output.Path());
    const std::vector<std::string> errors = TableRule::BakeAll(Sources(sources.Path()));
    // Put back at once, so that the next case in a list starts from the real sources again.
    Tools::WriteFile(path, original);
    return errors;
  }

  /// Each case is {file, from, to, a part of the mistake that the change must bring}.
  void ExpectEachRefused(std::span<const std::array<const char*, 4>> cases) {
    for (const auto& [file, from, to, message] : cases) {
      // One edit may bring further mistakes, so the expected one only has to be among them.
      EXPECT_THAT(BakeWith(file, from, to), testing::Contains(HasSubstr(message))) << message;
    }
  }

  Tools::ScratchFolder sources, output;
  // Declared after the folders, so it ends before they are removed.
  std::optional<World> world;
};

TEST_F(Baking, ImportsSkillLevelsAndUnlocksKindsByTheirFirstDungeon) {
  // The edited row is still valid, so the bake must find no mistake at all, and what it baked can
  // be read below.
  ASSERT_THAT(BakeWith("tables/dungeon_fighters.csv", "\nheavyWarrior0,", "\nheavyWarrior0, greatMage,"),
              ElementsAre());
  EXPECT_EQ(FighterDatabase::Instance().Get(EFighterKind::greatMage).unlockDungeon, 0);
  EXPECT_EQ(FighterDatabase::Instance().Get(EFighterKind::wall0).unlockDungeon, -1);
  const SkillData& blast = SkillDatabase::Instance().Get(EFighterSkillKind::rangeAttack);
  EXPECT_TRUE(blast.isUnique);
  // Both indexes start at 0: this is the second parameter of the third level.
  EXPECT_EQ(blast.paramPerLevel.at(2).param.at(1).name, "radius");
}

TEST_F(Baking, NamesTheFileTheRowAndTheReason) {
  const std::array<const char*, 4> cases[] = {
      {"texts/fighters.csv", "intro_knight1", "intro_",
       "fighters.csv: knight1: there is no text \"intro_knight1\""},
      {"texts/fighters.csv", "intro_knight1", "unit_hp",
       "the key \"unit_hp\" is already at texts/fighters.csv:"},
      {"texts/fighters.csv", "\n", "\nhello,やあ\n", "texts/fighters.csv:2: lacks a language"},
      {"texts/fighters.csv", "\n", "\nhello,🐈,cat\n", "hello: there is no glyph in the font for \"🐈\""},
      {"texts/fighters.csv", "\n", "\nhello,#{paramI2},a\n", "hello: has an unknown tag"},
      {"tables/parameters.json", "icons/gold", "icons/lead",
       "propertyIcons: there is no sprite \"icons/lead\""},
      {"tables/parameters.json", "freezeTime", "frezeTime",
       "tables/parameters.json: frezeTime: unknown member"},
      {"tables/decks.csv", "\n", "\nodd,\"none,1,0\"\n",
       "tables/decks.csv: odd: there is no fighter \"none\""},
      {"tables/player_levels.csv", "\n   0,", "\n", "has 12 cells, not 13"},
      {"tables/relics.csv", "\ncomboHpUp,", "\nclubHpUp,", "tables/relics.csv: \"clubHpUp\" comes twice"},
      {"tables/tower/gimmicks.csv", "rampart", "rampard", "there is no gimmick set \"rampard\""},
      {"tables/tower/tower.csv", "\"19,-1,", "\"0,-1,", "league row 0: is out of order"},
      {"tables/daily_quests.csv", "\nDailyAdOrPurchase,", "\nEmptyQuest,", "EmptyQuest: is a placeholder"},
      {"tables/daily_quests.csv", "\nDailyAdOrPurchase,", "\nEmptyQuest,",
       "needs a row for \"DailyAdOrPurchase\""},
      {"tables/achievement_quests.csv", "\nEveryonesLastFloor,", "\n#EveryonesLastFloor,",
       "needs a row for \"EveryonesLastFloor\""},
      {"tables/enemies.csv", "EvaluationFuncAI, VeryHard", "SimpleEnemyBattleAI, VeryHard",
       "EveryoneBoss: must play its deck with the evaluating AI"},
  };
  ExpectEachRefused(cases);
}

TEST_F(Baking, RefusesRulesThatTheLessonsTheFieldOrTheStoreCannotLiveWith) {
  const char* const parameters = "tables/parameters.json";
  const char* const fighters = "tables/fighters.csv";
  // The values here are well formed, and are refused because other parts rely on them. The last
  // two show that chances come in two scales: paralyseOnAttack counts in percent, so 0.25 is
  // refused where 25 stands, while rarelyBash takes 0..1, so 15 is refused where 0.15 stands.
  const std::array<const char*, 4> cases[] = {
      {parameters, "\"enableHpBar\": true", "\"enableHpBar\": false", "enableHpBar: must be on"},
      {parameters, "\"numCardInReadyField\": 3", "\"numCardInReadyField\": 4", "the hand holds three cards"},
      {parameters, "\"needManaUncontinuousNumber\": 2", "\"needManaUncontinuousNumber\": 3",
       "the lessons can pay at most 2"},
      {parameters, "\"archer0\", \"archer1\",", "\"archer0\",", "defaultUnlockedFighters: lacks archer1"},
      {fighters, "\nhorse0,         0,", "\nhorse0,         1,", "horse0 must be of rarity 0"},
      {fighters, "1,         1,        0", "1,         1,        1",
       "ballista0: a ballista must not be damagable"},
      {fighters, "\nwall0,          0,      none,    0,                   350, 0,       0,           0,",
       "\nwall0,          0,      none,    0,                   350, 0,       0,           1,",
       "wall0: must have speed 0"},
      {fighters, "0.12,         meteoFall,", "0.12,         graduallyHpUp,",
       "no kind has the skill meteoFall"},
      {"tables/skills.csv", "percent,  25,", "percent,  0.25,",
       "paralyseOnAttack: its chance is a percentage"},
      {"tables/skills.csv", "chance,   0.15,", "chance,   15,", "rarelyBash: its chance is 0..1"},
  };
  ExpectEachRefused(cases);
}

TEST_F(Baking, RefusesADungeonThatCannotBePlayedThrough) {
  const char* const map = "tables/dungeon0/map.csv";
  // The first two edits break the map's links from both sides: "start 0" leads to a lane without a
  // room, and a bare "start" leaves the room on floor 1 with no way in. The last two do the same
  // for the wave times: one stretches a wave to 18 s against a gap of 16 s, the other cuts the gap
  // to 5 s, below a wave of 8 s.
  const std::array<const char*, 4> cases[] = {
      {map, "start 1", "start 0", "floor 0 lane 1: leads to lane 0, which has no room"},
      {map, "start 1", "start", "floor 1 lane 1: no room leads here"},
      {map, "boss MeadowBoss", "elite MeadowBoss",
       "floor 11 lane 1: the top floor, and only that, holds bosses"},
      {map, "MeadowBoss none", "MeadowBos none", "there is no enemy \"MeadowBos\""},
      {map, "MeadowMilitia none", "MeadowBand1 none", "floor 10 lane 1: a lesson needs waves here"},
      {map, "wallTutorial", "none", "no room has the gimmick set \"wallTutorial\""},
      {"tables/dungeon_fighters.csv", ", holySword", "", "weighs rarity 3, which has no kind"},
      {"tables/milestones.csv", "\n", "\n2,1,\"1,0,0,0\"\n", "must come after the row before"},
      // A wave still sending when the last wave has sent its last would let the room be won before it.
      {"tables/enemy_waves.csv", "SampleEasy, primeCat 0 1, primeCat 0 0",
       "SampleEasy, primeCat 0 1, primeCat 0 0, primeCat 0 1, primeCat 0 0, primeCat 0 1, primeCat 0 0, "
       "primeCat 0 1, primeCat 0 0, primeCat 0 1",
       "SampleEasy: wave 1 sends units for 18 s, longer than the 16 s before the next wave"},
      {"tables/parameters.json", "\"secondsBetweenWaves\": 16", "\"secondsBetweenWaves\": 5",
       "MeadowStrays: wave 2 sends units for 8 s, longer than the 5 s before the next wave"},
  };
  ExpectEachRefused(cases);
}

TEST_F(Baking, KeepsTheFirstDungeonsDrawnGimmicksOffItsLessonFloors) {
  const fs::path dungeons = sources.Path() / "tables/dungeons.csv";
  std::string sets = ReadFile(dungeons);
  // Replaces only the four letters of "none", which puts wallTutorial before centerWall. BakeWith
  // restores just the file that it edits itself, so this change is still there during the bake.
  Tools::WriteFile(dungeons, sets.replace(sets.find("none centerWall"), 4, "wallTutorial"));
  // ElementsAre with one entry also shows that the edit to dungeons.csv brings no mistake of its
  // own.
  EXPECT_THAT(BakeWith("tables/dungeon0/map.csv", "MeadowStrays none 0 2", "MeadowStrays random 0 2"),
              ElementsAre(HasSubstr("floor 1 lane 1: this floor has a lesson of its own")));
}

}  // namespace
}  // namespace Chainkeep::Content
