/*
 * Drives the enemy side with its two AIs and checks when, where and how often they summon. The
 * fixture records a handle and the battle time for each enemy fighter other than cannons, and the
 * tests compare these lists with a schedule or a count. The AI, its speed and its combo limit go
 * into the setup before the battle begins, while the periodic settings can be changed afterwards.
 */
#include "battle/engine/enemies/simple_enemy_battle_ai.h"
#include "battle/engine/enemies/waves_ai.h"
#include "support/battle_test.h"

namespace Chainkeep {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class EnemyAITest : public BattleTest {
 protected:
  EnemyAITest() {
    // The subscription is made before the battle begins and still reports afterwards, so a test
    // needs no set-up of its own for the lists.
    fighters.FighterSummoned().Subscribe(battle, [this](BattleFighter* fighter) {
      if (!fighter->IsEnemySide() || fighter->IsCannon()) return;
      // Handles are kept because a summoned fighter may die and disappear while its entry stays in
      // the list.
      summons.emplace_back(fighter);
      times.push_back(battle.Clock().Seconds());
    });
  }

  /// It then gets a chance every 2 s, and takes each.
  void UseSimpleAI(Deck deck, int maxCombo) {
    // Set on each call, so a test that wants periodic behaviour must switch it on after calling
    // this method.
    parameters.aiIsPeriodic = false;
    setup.enemy.status.deck = std::move(deck);
    setup.enemy.ai = std::make_shared<SimpleEnemyBattleAI>();
    setup.enemy.aiSpeed = 200;
    setup.enemy.aiMaxCombo = maxCombo;
    Begin();
  }

  std::vector<Handle<BattleFighter>> summons;
  std::vector<float> times;
};

TEST_F(EnemyAITest, WavesKeepTheirScheduleAndBeatingThemAllWins) {
  parameters.enableStandardComboBuf = true;
  const EFighterKind kind = Card({.offence = 100})->kind;
  const EnemyWaveData script{.lists = {{0, {{kind, 0, 0}, {kind, 0, 2}}}, {1, {{kind, 0, 1, false, 2}}}}};
  setup.enemy.ai = std::make_shared<WavesAI>(script, WavesAIParams());
  setup.enemy.chantsFighter = false;
  BeginWithCannons();
  world.Run(10);
  // Nothing is summoned in the first ten seconds. The schedule starts here, which puts the first
  // two fighters at 13 and 16 s, 3 and 6 s later.
  battle.InitEnemyAI();
  world.Run(10);
  // The field is now empty of summoned enemies, but a wave is still to come, so the battle must
  // not end. Its fighter appears at 43 s, and its death is what wins.
  for (const auto& fighter : summons) fighter->Death();
  world.Run(25);
  EXPECT_THAT(times, Pointwise(FloatNear(0.1f), {13, 16, 43}));
  EXPECT_FLOAT_EQ(summons.back()->GetOffence(), 120);
  EXPECT_TRUE(battle.IsRunning());
  summons.back()->Death();
  world.Run(1.2f);
  EXPECT_EQ(battle.EndReason(), EBattleEndReason::allEnemyFightersDead);
}

TEST_F(EnemyAITest, TheSimpleAIPlaysItsDeckForNothingAndPaysToDealAgain) {
  UseSimpleAI(DeckOf({-1, -1, -1, -1}), 10);
  world.Run(12);
  // The chances at 10 and 12 s bring nothing, because the four cards have been used up.
  EXPECT_THAT(times, Pointwise(FloatNear(0.2f), {2, 4, 6, 8}));
  EXPECT_EQ(enemy.Combos().Combo(), 4);
  // A full summon gauge is not enough to deal again: without the mana no fighter follows.
  enemy.GetSummonGauge().Recover(10);
  world.Run(1);
  EXPECT_EQ(times.size(), 4);
  enemy.Gauge().SetMana(10);
  // At four times the speed two chances fit into 0.7 s. Two fighters come out and the mana falls
  // from 10 to 6, the price of the new deal.
  enemy.GetSummonGauge().SetSpeedRate(4);
  world.Run(0.7f);
  EXPECT_EQ(times.size(), 6);
  EXPECT_NEAR(enemy.Gauge().Mana().Value(), 6, 1e-3);
}

TEST_F(EnemyAITest, AtItsComboLimitTheSimpleAIThrowsCardsAway) {
  UseSimpleAI(DeckOf({-1, -1, -1, -1, -1, -1, -1}), 1);
  // Thirty seconds hold about fifteen chances, more than enough for seven cards, so time is not
  // what keeps the count at three.
  world.Run(30);
  EXPECT_EQ(times.size(), 3);
}

TEST_F(EnemyAITest, APeriodicSimpleAISummonsMostlyInTheFirstHalfOfEachPeriod) {
  constexpr float PERIOD = 40;
  // The parentheses matter: they make 200 jokers, where braces would make a list of two numbers.
  // With 200 cards and a combo limit of 200, neither runs out during the 120 chances.
  UseSimpleAI(DeckOf(std::vector(200, -1)), 200);
  parameters.aiIsPeriodic = true;  // A chance every second.
  parameters.aiPeriodInfo = {.period = PERIOD, .chantRateMax = 1, .chantRateMin = 0};
  world.Run(3 * PERIOD);
  const auto atHighTide =
      std::ranges::count_if(times, [](float t) { return std::fmod(t, PERIOD) < PERIOD / 2; });
  // The rate swings between 1 and 0, so about half of the 120 chances are taken. The choice is
  // random, hence the wide margin.
  EXPECT_NEAR(times.size(), 58, 12);
  EXPECT_GT(atHighTide, 2 * (std::ssize(times) - atHighTide));
}

TEST_F(EnemyAITest, TheSimpleAIMeetsTheNearestThreatAndSendsHeartsBesideIt) {
  // The enemy's end is at the high z, so the fighter at 0 on lane 2 is a nearer threat than the
  // one at -1 on lane 0. A club goes to lane 2 itself and a heart to lane 1 next to it.
  for (const auto [suit, lane] : {std::pair(EFighterSuit::club, 2), {EFighterSuit::heart, 1}}) {
    Deck deck;
    deck.Add(Card({.suit = suit}));
    UseSimpleAI(deck, 1);
    Place(PLAYER, 0, -1);
    Place(PLAYER, 2, 0);
    world.Run(2.5f);
    EXPECT_EQ(summons.back()->LineIndex(), lane);
  }
}

}  // namespace
}  // namespace Chainkeep
