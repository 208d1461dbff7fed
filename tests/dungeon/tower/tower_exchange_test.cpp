/*
 * Follows a tower run from one player to another: it is encoded as JSON, compressed, stored as a
 * list of integers with its seed and rank, fetched again, checked by the reader and finally seated
 * on a floor. The fixture logs in first and waits for the backend after each request, so results
 * are there when its helpers return. Send goes through the controller and updates the given slots,
 * while Plant writes raw bodies past it. Runs that fail the checks are left out, and simulated
 * ones fill the empty places.
 */
#include "data/backend/backend_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/relics/relic_database.h"
#include "data/save/record_codec.h"
#include "dungeon/run_test.h"
#include "dungeon/tower/foreign_record.h"
#include "dungeon/tower/mobile_backend_everyones_tower_data_controller.h"
#include "dungeon/tower/string_compressor.h"
#include "dungeon/tower/tower_play.h"
#include "platform/net/data_store_client.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Climb = EveryonesTowerEnemyData;
using Bytes = StoreObject::Integers;

/// Card n of deck d has the level d % 13 and the number n.
Climb RunOf(std::string name, int numDecks = 1, int rank = 0) {
  Climb run{.decks = std::vector<Deck>(numDecks), .rank = rank, .name = name, .guid = "id of " + name};
  // Taking the level modulo the limit keeps the cards legal even with 27 decks, so such a run can
  // be refused for its number of decks alone.
  for (int deck = 0; deck < numDecks; ++deck) {
    for (const char* number : {"0", "1", "2", "3"}) {
      run.decks[deck].Add(
          FighterDatabase::Instance().Create(EFighterKind::horse0, number, deck % MAX_UNIT_LEVEL));
    }
  }
  return run;
}

// Widens the compressed bytes to the integers of a store object, so that tests can also write
// values no byte can hold.
Bytes Packed(std::string_view json) {
  const auto bytes = StringCompressor::Compress(json);
  return {bytes.begin(), bytes.end()};
}

// Starts from a legal run and hands it with its first card to `change` before packing, so the
// record differs from a valid one just where the test wants it to.
Bytes Changed(const std::function<void(Climb&, FighterData&)>& change) {
  Climb run = RunOf("Mallory");
  change(run, *run.decks[0].cards[0]);
  return Packed(EncodeTowerRun(run));
}

std::vector<std::string> NamesOf(const TowerOpponents& runs) {
  std::vector<std::string> names;
  for (const Climb& run : runs) names.push_back(run.name);
  return names;
}

class TowerExchange : public RunTest {
 protected:
  TowerExchange() {
    BackendManager::Instance().LogIn(true);
    AwaitBackend();
  }

  void Send(const Climb& run, int seed, EveryonesTowerStatus& slots) {
    // The count follows changes to the slots, not sends: two sends on the same day raise it once.
    controller.Send(run, seed, slots, [this] { ++saves; });
    AwaitBackend();
  }

  // Stores an arbitrary body at rank 0, bypassing the controller's encoding. The empty object id
  // makes each call create a record of its own.
  void Plant(StoreObject::Field body, int seed) {
    const StoreObject object{
        "EveryonesTowerData", "", {{"data", std::move(body)}, {"rank", 0}, {"seed", seed}}};
    Service<DataStoreClient>().Save(object, {},
                                    [](const BackendError& error) { ADD_FAILURE() << error.Report(); });
    AwaitBackend();
  }

  // Returns what the controller passes to its callback. If that has not run by the end of the
  // wait, value() throws and the test fails.
  TowerOpponents Get(int rank, int seed) {
    std::optional<TowerOpponents> found;
    controller.Get(rank, seed, [&](TowerOpponents runs) { found = std::move(runs); });
    AwaitBackend();
    return found.value();
  }

  MobileBackendEveryonesTowerDataController& controller =
      MobileBackendEveryonesTowerDataController::Instance();
  EveryonesTowerStatus& status = record.EveryonesTowerStatus();
  int saves = 0;
};

TEST_F(TowerExchange, TwoObjectsAreWrittenByTurnsSoThatYesterdaysStays) {
  Send(RunOf("first"), 10, status);
  // A second run on the same day replaces the first in the same object, so the other slot stays
  // empty and nothing new has to be saved.
  Send(RunOf("こねこ"), 10, status);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(status.secondLastSentData.IsEmpty());
  Send(RunOf("second day"), 11, status);
  EXPECT_THAT(NamesOf(Get(0, 10)), ElementsAre("こねこ"));

  // Day 12 takes over the older object, the one that held day 10. That day is gone, while day 11
  // can still be fetched.
  Send(RunOf("third day"), 12, status);
  EXPECT_EQ(saves, 3);
  EXPECT_THAT(Get(0, 10), IsEmpty());
  EXPECT_THAT(NamesOf(Get(0, 11)), ElementsAre("second day"));
  EXPECT_THAT(NamesOf(Get(0, 12)), ElementsAre("third day"));

  // An id the backend does not know must lead to a new object for day 12, without touching the
  // slot that keeps day 11.
  status.lastSentData.objectId = "lost";
  Send(RunOf("again"), 12, status);
  EXPECT_NE(status.lastSentData.objectId, "lost");
  EXPECT_EQ(status.secondLastSentData.seed, 11);
}

TEST_F(TowerExchange, OpponentsAreOfTheOwnRankAndThenTheNext) {
  for (const int rank : {6, 5, 3, 4}) {
    // Fresh slots let each send create its own object. With shared slots the four runs of day 10
    // would overwrite one another.
    EveryonesTowerStatus slots;
    Send(RunOf(std::to_string(rank), 1, rank), 10, slots);
  }
  // Rank 4 was sent last but comes first, followed by 5; ranks 3 and 6 are left out.
  EXPECT_THAT(NamesOf(Get(4, 10)), ElementsAre("4", "5"));
}

TEST_F(TowerExchange, HostileRecordsAreDroppedAndSimulationFillsTheTower) {
  using enum EFighterKind;
  using Skill = EFighterSkillKind;
  constexpr ERelicKind unreleased = ERelicKind::heartHpRecover;
  std::ranges::find(RelicDatabase::Instance().relics, unreleased, &RelicData::kind)->isPending = true;
  const std::string honest = EncodeTowerRun(RunOf("Mallory"));
  // Adding or taking away 256 leaves the low eight bits as they were, so a reader that simply cast
  // the values to bytes would unpack the honest run. The range must be checked before narrowing.
  const auto withFirstByte = [&](int offset) {
    Bytes bytes = Packed(honest);
    bytes[0] += offset;
    return bytes;
  };
  // The bomb is valid JSON followed by 1 << 20 spaces, which pack into very little, so the size
  // limit must hold for the unpacked text. The unreleased relic stands behind a `none`, which is
  // allowed by itself, so the check has to go through the whole list. Level 13 is one past the top
  // level of 12.
  const std::vector<std::pair<const char*, StoreObject::Field>> hostile{
      {"a text for a body", "{}"},
      {"no bytes", Bytes{}},
      {"a byte above 255", withFirstByte(256)},
      {"a negative byte", withFirstByte(-256)},
      {"no stream", Bytes{255, 255, 255}},
      {"a bomb", Packed(honest + std::string(1 << 20, ' '))},
      {"no JSON", Packed("<html>")},
      {"deep nesting", Packed(R"({"x":)" + std::string(100000, '['))},
      {"a null card", Packed(R"({"decks":[{"cards":[null,null,null,null]}]})")},
      {"no decks", Packed("{}")},
      {"27 decks", Packed(EncodeTowerRun(RunOf("Mallory", 27)))},
      {"3 cards", Changed([](Climb& run, auto&) { run.decks[0].cards.pop_back(); })},
      {"129 cards", Changed([](Climb& run, auto& card) { run.decks[0].cards.resize(129, card.Copy()); })},
      {"an unknown relic", Changed([](Climb& run, auto&) { run.relics = {static_cast<ERelicKind>(999)}; })},
      {"an unreleased relic",
       Changed([](Climb& run, auto&) { run.relics = {ERelicKind::none, unreleased}; })},
      {"no kind", Changed([](Climb&, auto& card) { card.kind = none; })},
      {"an unknown kind", Changed([](Climb&, auto& card) { card.kind = max; })},
      {"a cannon", Changed([](Climb&, auto& card) { card.kind = cannon0; })},
      {"a ballista", Changed([](Climb&, auto& card) { card.kind = ballista0; })},
      {"a wall", Changed([](Climb&, auto& card) { card.kind = wall0; })},
      {"a pod", Changed([](Climb&, auto& card) { card.kind = manaPod1; })},
      {"a box", Changed([](Climb&, auto& card) { card.kind = cardboard0; })},
      {"level 13", Changed([](Climb&, auto& card) { card.level = 13; })},
      {"level -1", Changed([](Climb&, auto& card) { card.level = -1; })},
      {"no number", Changed([](Climb&, auto& card) { card.numbers = {}; })},
      {"three numbers", Changed([](Climb&, auto& card) { card.numbers = {1, 2, 3}; })},
      {"the number 10", Changed([](Climb&, auto& card) { card.numbers = {10}; })},
      {"an unknown skill",
       Changed([](Climb&, auto& card) { card.commonSkills = {static_cast<Skill>(999)}; })},
      {"a unique skill", Changed([](Climb&, auto& card) { card.commonSkills = {Skill::chargeAttack}; })},
      {"a slot too many", Changed([](Climb&, auto& card) { card.commonSkills.push_back(Skill::none); })},
      {"a huge offering", Changed([](Climb&, auto& card) { card.commonSkillReinforcements[1] = 9999; })},
      {"a negative offering", Changed([](Climb&, auto& card) { card.commonSkillReinforcements[2] = -1; })},
  };
  // Each body gets a day of its own and shares it with a legal run, so refusing a record must not
  // cost the valid one beside it.
  for (int seed = 0; const auto& [what, body] : hostile) {
    Plant(body, ++seed);
    Plant(Packed(EncodeTowerRun(RunOf("Alice"))), seed);
    EXPECT_THAT(NamesOf(Get(0, seed)), ElementsAre("Alice")) << what;
  }

  // The last seed yields one real opponent, so the other places must be filled by simulation.
  // Reading the names through Stored() shows that the opponents have been written to the save by
  // then.
  SetUpTowerDay(Get(0, static_cast<int>(hostile.size())));
  BeginTowerPlay();
  const std::vector<std::string> names = NamesOf(Stored().EveryonesTowerPlayerDatas());
  EXPECT_THAT(names, SizeIs(NUM_EVERYONES_TOWER_ENEMIES));
  EXPECT_THAT(names, testing::Contains("Alice").Times(1));
}

TEST_F(TowerExchange, OnlyARecordsChoicesAreBelieved) {
  const Climb run = ReadForeignRecord(Changed([](Climb& run, FighterData& card) {
    card.hp = card.staticIncreaseOffence = card.dynamicIncreaseSpeed = card.attackRange = 1e30f;
    card.numbers = {JOKER_NUMBER, 9};
    card.commonSkills[0] = EFighterSkillKind::hpUp1;
    run.name = "\x7f\u202eあ\n\u200b\u2028\u00ad\U000E0041" + std::string(5000, 'x');
    run.guid = run.decks[0].name = std::string(5000, 'x');
    run.relics.resize(5000, ERelicKind::none);
  }));
  // Built from kind, level, numbers and skills, so the stats of 1e30 and the long deck name must
  // leave no trace. The name loses its control and invisible characters and is then cut to 12
  // characters, not bytes: あ takes three bytes in UTF-8 and is followed by 11 x. The guid is cut
  // to 64 and the relics to one entry per floor.
  Climb expected = RunOf("あxxxxxxxxxxx");
  expected.decks[0].cards[0]->numbers = {JOKER_NUMBER, 9};
  expected.decks[0].cards[0]->AddCommonSkill(EFighterSkillKind::hpUp1);
  expected.guid = std::string(64, 'x');
  expected.relics.resize(MAX_EVERYONES_TOWER_FLOOR);
  EXPECT_EQ(EncodeTowerRun(run), EncodeTowerRun(expected));

  // Missing fields and an empty list of reinforcements must not make the reader throw. In the
  // format string doubled braces are literal, and {0} repeats the card to reach the minimum of
  // four.
  const std::string bare = R"({"numbers":[0],"kind":8,"commonSkillReinforcements":[]})";
  EXPECT_NO_THROW(
      ReadForeignRecord(Packed(fmt::format(R"({{"decks":[{{"cards":[{0},{0},{0},{0}]}}]}})", bare))));
}

TEST_F(TowerExchange, SimulatedOpponentsOfEveryRankAreLegalAndGrowWithIt) {
  std::vector<int> levels;
  for (int rank = 0; rank < MAX_EVERYONES_TOWER_RANK; ++rank) {
    const TowerOpponents runs = CreateDummyEveryonesTowerEnemyData(2000 + rank, rank, 3);
    // The reader throws for a record it refuses, so simulated runs are held to the same rules as
    // those fetched from the backend.
    for (const Climb& run : runs) EXPECT_NO_THROW(ReadForeignRecord(Packed(EncodeTowerRun(run)))) << rank;
    levels.push_back(runs[0].decks[0].cards.back()->level);
  }
  EXPECT_GT(levels.back(), levels.front());
}

TEST_F(TowerExchange, APlayerMeetsTwentyOthersButNeverTheirOwnRun) {
  TowerOpponents records;
  for (int i = 0; i < 21; ++i) records.push_back(RunOf(fmt::format("#{}", i)));
  // Without the player's own record 20 of the 21 remain, which is enough without simulation. Equal
  // arguments must give an equal order, and one that differs from the order of the records.
  const std::vector<std::string> names = NamesOf(ChooseOpponents(records, "id of #7", 0, 5));
  EXPECT_EQ(names, NamesOf(ChooseOpponents(records, "id of #7", 0, 5)));

  std::vector<std::string> others = NamesOf(records);
  std::erase(others, "#7");
  EXPECT_THAT(names, testing::UnorderedElementsAreArray(others));
  EXPECT_NE(names, others);
  // No record carries this id, so 21 candidates are left and one has to go.
  EXPECT_THAT(ChooseOpponents(records, "stranger", 0, 5), SizeIs(20));
}

TEST_F(TowerExchange, EachBattleFloorSeatsTheNextOpponentWithWhatItHadByThatFloor) {
  using enum ERelicKind;
  TowerOpponents players;
  for (int i = 0; i < NUM_EVERYONES_TOWER_ENEMIES; ++i) {
    players.push_back(RunOf(std::to_string(i), 8));
    players.back().relics = {comboHpUp, none, clubHpUp, manaSpeedUp};
  }
  const std::vector<StageInfo> stages = GenerateRandomStages(players, std::vector<std::string>{"stairs"});

  const std::map<EStageType, char> signs{{EStageType::start, 'S'}, {EStageType::normal, 'n'},
                                         {EStageType::elite, 'E'}, {EStageType::boss, 'B'},
                                         {EStageType::rest, 'r'},  {EStageType::occurence, '?'}};
  std::string lane;
  // at() throws for a stage type that has no sign, so an unexpected type fails the test.
  for (const StageInfo& stage : stages) lane += signs.at(stage.type);
  ASSERT_EQ(lane, "Snnnn?nnnn?nnnrEnnnn?nnnrB");
  // Stages without a battle use up no opponent. Stages 1 to 4 seat players 0 to 3 and stage 5
  // seats nobody, so stage 6 gets player 4; the twentieth battle, the boss, gets player 19.
  EXPECT_EQ(stages[6].enemyName, "4");
  EXPECT_EQ(stages[25].enemyName, "19");
  // Deck n has level n here, so stage 6 uses deck 6. A run of eight decks has none for stage 25,
  // and its last one, deck 7, stands in.
  EXPECT_EQ(stages[6].deck.cards[0]->level, 6);
  EXPECT_EQ(stages[25].deck.cards[0]->level, 7);
  // Stage 3 takes the first three relic entries and drops the `none` among them; manaSpeedUp, the
  // fourth, is not yet held.
  EXPECT_THAT(stages[3].relics, ElementsAre(comboHpUp, clubHpUp));
  EXPECT_THAT(stages[25].nextRoomIndexes, IsEmpty());
}

}  // namespace
}  // namespace Chainkeep
