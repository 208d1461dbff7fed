/*
 * Plays whole battles built from the content databases and checks who wins, how long it takes and
 * that a seed repeats exactly. A test prepares the run's status and a room, Begin turns them into
 * a battle with a new table, and FightToTheEnd steps the world until there is a verdict or the
 * time is up. The battle, the run and the room context belong to the fixture and are used again
 * for several battles in one test. The deck and relics must therefore be set before Begin, and
 * what an earlier battle left behind must not reach the next.
 */
#include "battle/engine/enemies/waves_ai.h"
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"
#include "battle/table/ai/room_setup.h"
#include "battle/table/ai/table.h"
#include "data/decks/deck_database.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "framework/collections/random_helpers.h"
#include "support/world_test.h"

// Battles with the real content, from the first card to the verdict.
namespace Chainkeep {
namespace {

using enum EBattleEndReason;
namespace Pick = Tova::CollectionExtension;

class WholeBattleTest : public WorldTest {
 protected:
  static constexpr float TIME_LIMIT = 600;

  /// A new player's status.
  static LeaderStatus Starter() {
    // One entry for each value below max, so that a kind can serve as the index.
    const std::vector<FighterLevelData> levels(static_cast<size_t>(EFighterKind::max), {.level = 0});
    return LeaderStatus::CreatePlayerStatus(1, std::vector(10, EFighterKind::primeCat), levels, {});
  }

  static StageInfo Room(const std::string& enemyName) {
    return {.enemyName = enemyName,
            .deck = DeckDatabase::Instance().FindDeck(EnemyDatabase::Instance().Get(enemyName).deckName)};
  }

  /// Ten cards of any kinds that can be played, and a few relics.
  static void Randomize(Deck& deck, std::vector<ERelicKind>& relics) {
    // Everything is drawn from the one seeded generator, so adding, dropping or moving a draw
    // changes what each seed stands for.
    Random& random = Random::Global();
    deck = {};
    for (int i = 0; i < 10; ++i) {
      const int kind =
          random.Next(static_cast<int>(EFighterKind::crownCat), static_cast<int>(EFighterKind::wall0));
      deck.Add(FighterDatabase::Instance().Create(static_cast<EFighterKind>(kind), random.Next(0, 6)));
      deck.cards.back()->AddRandomCommonSkill(random, 0);
    }
    relics.resize(random.Next(0, 8));
    // Each relic is drawn on its own, so the same kind can come up twice.
    for (ERelicKind& relic : relics) relic = Pick::Random(RelicDatabase::Instance().relics, random).kind;
  }

  void Begin(const StageInfo& room, bool isPlayed = true) {
    // The table takes its deck from the run as it is now, and the context must hold the table
    // before the room setup is made from it.
    context.playerTable = std::make_shared<Table>(run.deck, battle.Player());
    battle.Reset(MakeRoomSetup(battle, room, context));
    battle.SetEnablePlayerAuto(isPlayed);
    battle.Start();
  }

  void BeginRandom(int seed) {
    // Seeding comes before the first draw, and the time scale is put back because the last battle
    // may have ended in slow motion.
    Random::SeedWorld(seed);
    Time::SetScale(1);
    run = Starter();
    // The seed's remainder picks the enemy and its next base-3 digit the type: seed 7 gives index
    // 1, SampleSimple, and type 2. Nine seeds in a row cover all nine pairs.
    StageInfo room = Room(std::array{"SampleHard", "SampleSimple", "SampleDuelist"}[seed % 3]);
    room.type = static_cast<EStageType>(seed / 3 % 3);
    room.gimmickName = Pick::Random(StageGimmickInfoDatabase::Instance().StageGimmickNameList());
    Randomize(run.deck, run.relics);
    Randomize(room.deck, room.relics);
    Begin(room);
  }

  std::optional<EBattleEndReason> FightToTheEnd() {
    while (battle.IsRunning() && battle.Clock().Seconds() < TIME_LIMIT) Step();
    // At the time limit the battle is still running, and the callers rely on the reason being
    // empty then.
    return battle.EndReason();
  }

  LeaderStatus run = Starter();
  // Gives a reference to the fixture's own status, so assigning a new one to run also reaches the
  // context.
  RoomContext context{.runStatus = [this]() -> LeaderStatus& { return run; }};
  Battle battle;
};

TEST_F(WholeBattleTest, AStarterDeckBeatsAnEasyEnemyInAboutAMinute) {
  for (int seed = 0; seed < 10; ++seed) {
    Random::SeedWorld(seed);
    run = Starter();
    Begin(Room("SampleEasy"));
    EXPECT_THAT(FightToTheEnd(), testing::AnyOf(enemyDead, allEnemyFightersDead));
    // Anything from 40 to 90 seconds will do.
    EXPECT_NEAR(battle.Clock().Seconds(), 65, 25);
  }
}

TEST_F(WholeBattleTest, AgainstEveryAIAnIdlePlayerLosesAndAStrongOneWinsByKnockOut) {
  for (const char* enemy : {"SampleEasy", "SampleSimple", "SampleDuelist"}) {
    run = Starter();
    Begin(Room(enemy), false);
    EXPECT_EQ(FightToTheEnd(), playerDead) << enemy;
    run = Starter();
    run.deck = DeckDatabase::Instance().FindDeck("heroesParty");
    Begin(Room(enemy));
    EXPECT_EQ(FightToTheEnd(), enemyDead) << enemy;
  }
}

TEST_F(WholeBattleTest, AFortressThatCannotFallIsBeatenByClearingEveryWave) {
  for (const char* enemy : {"SampleEasy", "SampleFair", "SampleHard"}) {
    run = Starter();
    run.deck = DeckDatabase::Instance().FindDeck("heroesParty");
    Begin(Room(enemy));
    // Follows Begin, which resets the battle. With the fortress held at 1 HP, only clearing the
    // waves can bring the win.
    battle.Enemy().SetImmortal(true);
    EXPECT_EQ(FightToTheEnd(), allEnemyFightersDead) << enemy;
    EXPECT_TRUE(battle.Waves()->IsCompletedSpawn()) << enemy;
    EXPECT_EQ(battle.Enemy().GetHP(), 1) << enemy;
  }
}

TEST_F(WholeBattleTest, TheLessonsBringTheirOwnWaves) {
  context.isFirstBattle = true;
  Begin(Room("SampleHard"), false);
  // The first battle sends no fighters by itself: the field must still be empty after 20 seconds,
  // until InitEnemyAI is called.
  world.Run(20);
  EXPECT_EQ(battle.FighterManager().CountEnemyWithoutCannon(), 0);
  battle.InitEnemyAI();
  battle.SetEnablePlayerAuto(1);
  EXPECT_EQ(FightToTheEnd(), enemyDead) << "the first battle's waves ran out before its fortress fell";
  EXPECT_LT(battle.Clock().Seconds(), 120);

  context.isFirstBattle = false;
  context.isFighterLesson = true;
  Begin(Room("SampleHard"));
  EXPECT_EQ(battle.Waves()->MaxWave(), EnemyWaveDatabase::Instance().Find("Tutorial1").MaxWave());
  world.Run(12);
  EXPECT_TRUE(battle.IsRunning());
}

TEST_F(WholeBattleTest, TheTowerScalesACopyOfItsOwnRowWhateverTheOpponentIsCalled) {
  const EnemyDatabase& enemies = EnemyDatabase::Instance();
  context.tower = {.floor = 4, .enemyScale = 2};
  const std::tuple<EStageType, const char*, EFighterKind> cases[] = {
      {EStageType::normal, "Everyone4", EFighterKind::cannon0},
      {EStageType::elite, "EveryoneElite", EFighterKind::cannon1},
      {EStageType::boss, "EveryoneBoss", EFighterKind::cannon2}};
  for (const auto& [type, row, cannon] : cases) {
    // The name matches no row on purpose: the row must come from the room's type and, for a normal
    // room, the floor.
    Begin({.type = type, .enemyName = "Some player", .deck = run.deck});
    // Reads the row after the set-up. Had scaling written to the database, a row of 100 would now
    // be 200 and this would expect 400 from an enemy of 200.
    EXPECT_EQ(battle.Enemy().MaxHP(), 2 * enemies.Get(row).hp);
    // When both sides have the same kind of cannon, the player's is found first and the enemy's is
    // number 1.
    EXPECT_EQ(battle.FighterManager().Find(cannon, cannon == run.cannonType ? 1 : 0)->GetOffence(),
              2 * enemies.Get(row).offence);
  }
}

TEST_F(WholeBattleTest, AnUnknownAIStopsTheSetUp) {
  // Must exist before the call that logs the message.
  const ExpectedError error("aiNameが不正です");
  EXPECT_THROW(MakeEnemySetup(battle, {.aiName = "Clever"}, {}), std::invalid_argument);
}

TEST_F(WholeBattleTest, TheSameSeedGivesTheSameBattleAtEveryStep) {
  const auto hashes = [&](int seed) {
    world.Run(5);  // Lets the last battle's slow motion pass.
    BeginRandom(seed);
    std::vector<uint64_t> result;
    // The first hash is taken before any step, so a difference in the set-up shows as well. A
    // battle still running after 3000 steps is cut off here and stopped below.
    for (; battle.IsRunning() && result.size() < 3000; Step()) result.push_back(battle.StateHash());
    battle.Stop();
    return result;
  };
  for (int seed = 0; seed < 3; ++seed) {
    const auto first = hashes(seed);
    // Seed + 3 brings the same enemy in another type of room. Playing it between the two runs of
    // the first seed also shows that nothing carries over from one battle to the next.
    EXPECT_NE(hashes(seed + 3), first);
    EXPECT_EQ(hashes(seed), first);
  }
}

TEST_F(WholeBattleTest, RandomBattlesAllComeToAnEnd) {
  // With nine pairs of enemy and room type, 300 seeds give each pair at least 33 battles.
  for (int seed = 0; seed < 300; ++seed) {
    BeginRandom(seed);
    EXPECT_TRUE(FightToTheEnd()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace Chainkeep
