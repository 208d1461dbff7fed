/*
 * Covers what happens between playing a card and the fighter's march: the number chain, mana,
 * combo, the sally queue and the territory won. A card that continues the chain costs 1 mana and
 * raises the combo, and one that breaks it costs 2 and resets the combo. A played fighter waits in
 * the queue for its turn, and marching fighters push the border of their lane.
 */
#include "support/battle_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using LanesTest = BattleTest;

TEST(NumberChainTest, NeighboursAndJokersContinue) {
  // Having no last numbers lets anything follow, even a card without numbers. Otherwise one pair
  // of neighbours is enough, with 9 and 0 next to each other, and -1 matches any number but not an
  // empty card.
  const std::tuple<ChainNumbers, std::vector<int>, bool> cases[] = {
      {std::nullopt, {}, true},       {std::vector{4}, {5}, true},  {std::vector{4}, {3}, true},
      {std::vector{4}, {4}, false},   {std::vector{4}, {6}, false}, {std::vector{9}, {0}, true},
      {std::vector{0}, {9}, true},    {std::vector{-1}, {7}, true}, {std::vector{7}, {-1}, true},
      {std::vector{6}, {2, 7}, true}, {std::vector{-1}, {}, false}, {std::vector{1, 5}, {3, 8}, false},
  };
  for (const auto& [last, numbers, continues] : cases) {
    EXPECT_EQ(IsContinuousNumbers(last, numbers), continues)
        << testing::PrintToString(std::pair(last, numbers));
  }
}

TEST_F(LanesTest, PlayingPaysByTheChainAndMovesTheCombo) {
  const Deck deck = DeckOf({2, 3});
  deck.cards[1]->commonSkills.assign(2, EFighterSkillKind::comboPlus);
  setup.player.status.deck = deck;
  Begin();
  std::vector<int> combos;
  int fullCombos = 0;
  player.Combos().ComboChanged().Subscribe(battle,
                                           [&](Comboinfo info) { combos.push_back(info.currentCombo); });
  player.Combos().ObserveFullComboAchieved().Subscribe(battle, [&] { ++fullCombos; });
  // The first two cards cost 1 each and leave 1.999, just short of the 2 that a second 3 in a row
  // costs. The refused card makes no fighter.
  player.Gauge().SetMana(3.999f);
  Play(deck.cards[0]);
  Play(deck.cards[1]);
  EXPECT_FALSE(player.GetChantField().PutCardOn(deck.cards[1], {3}, 0, {}, true));
  EXPECT_EQ(fighters.Fighters().size(), 2);
  player.Gauge().SetMana(2);
  Play(deck.cards[1]);
  EXPECT_EQ(Mana(), 0);
  // The second card raises the combo to 2, and its two comboPlus skills bring it to 4, the full
  // combo. Repeating the 3 breaks the chain and resets it to 0.
  EXPECT_THAT(combos, ElementsAre(1, 2, 4, 0));
  EXPECT_EQ(fullCombos, 1);
  EXPECT_THAT(view.sounds, ElementsAre("combo0", "combo3"));
  Begin();
  EXPECT_EQ(player.GetChantField().LastNumbers(), std::nullopt);
}

TEST_F(LanesTest, ComboBoostsDoNotAddUp) {
  parameters.enableStandardComboBuf = true;
  const CardPtr card = Card({.offence = 100});
  // One card gets the boosts in turn, and each replaces the last: 120 after 110 rather than 130,
  // and back to 100 for a combo too small to earn one.
  for (const auto [combo, offence] : {std::pair(3, 110), {7, 120}, {2, 100}}) {
    ApplyComboPowerUp(*card, combo);
    EXPECT_FLOAT_EQ(card->TotalOffence(), offence);
  }
}

TEST_F(LanesTest, ManaFillsWithBattleTimeAndComesBackWithADeath) {
  parameters.chantBarWaitDurationPerMana = 2;
  parameters.enableManaRecoverOnDeath = true;
  Begin();
  player.Gauge().SetMana(1);
  Play(Card()).Death();
  // The card used up the single mana, so the 0.2 is what its death gave back.
  EXPECT_NEAR(Mana(), 0.2, 1e-3);
  player.Gauge().SetSpeedRate(2);
  player.Gauge().BeginBonusTime();
  player.Gauge().Pause();
  world.Run(2);
  // One mana takes 2 s, so double speed adds 2 to the 0.2, even though Pause was called on the
  // gauge.
  EXPECT_NEAR(Mana(), 2.2, 0.07);
  world.Run(10);
  EXPECT_EQ(Mana(), 10);
  // A new battle drops both the mana and the speed rate: two seconds at normal speed give 1.
  Begin();
  world.Run(2);
  EXPECT_NEAR(Mana(), 1, 1e-3);
}

TEST_F(LanesTest, TheQueueLetsOneOutAtATimeAndTheKilledUseUpTheirTurn) {
  parameters.sallyWaitTime = 2;
  Begin();
  // Idle time earns no free turn: the first fighter still waits for more than 2.4 s.
  world.Run(10);
  const auto summon = [&] { return Handle(player.SallyField().Summon(Card(), 0, {0, 5, 0}, 1)); };
  const auto first = summon(), killed = summon(), third = summon();
  // The height of 5 passed to Summon is replaced by that of the field.
  EXPECT_EQ(first->Position().y, BATTLE_FIELD_Y);
  killed->Death();
  world.Run(2.4f);
  EXPECT_TRUE(first->IsWaiting());
  world.Run(0.2f);
  EXPECT_TRUE(first->IsMarching());
  world.Run(3.3f);
  // The killed fighter's turn passes unused, so by 5.9 s there has been one appearance, and the
  // third fighter marches by 6.6 s.
  EXPECT_EQ(view.appearances, 1);
  world.Run(0.7f);
  EXPECT_TRUE(third->IsMarching());
}

TEST_F(LanesTest, AFighterKnockedBackInTheQueueIsShownInItsTurn) {
  Begin();
  // The knock-back happens while the fighter is still hidden in the queue. It must neither show
  // the fighter early nor keep it hidden once its turn comes.
  player.SallyField().Summon(Card({.speed = 100}), 0, {}, 1).Bash(0.1f);
  world.Run(0.9f);
  EXPECT_FALSE(view.isVisible);
  world.Run(0.2f);
  EXPECT_TRUE(view.isVisible);
}

TEST_F(LanesTest, FightersPushTerritoryAndTheWeakestLaneCounts) {
  parameters.enableDominantDomain = true;
  Begin();
  LaneTerritory::Shares shares;
  battle.Territory().ObserveDominantChanged().Subscribe(battle, [&](auto value) { shares = value; });
  Place(PLAYER, 0, Field::PLAYER_EDGE_Z + 2.5f);
  // This fighter dies before the next step, so lane 1 gains nothing and holds the player's share
  // at 0.
  Place(PLAYER, 1, Field::PLAYER_EDGE_Z + 1.25f).Death();
  Step();
  EXPECT_FLOAT_EQ(battle.Territory().Place(PLAYER, 0).shallowDomainSize, 2.75f);
  EXPECT_NEAR(battle.Territory().Place(ENEMY, 0).shallowDomainSize, 0.25, 1e-5);
  EXPECT_EQ(shares.player, 0);
  Place(PLAYER, 1, Field::PLAYER_EDGE_Z + 1.25f);
  Place(PLAYER, 2, Field::PLAYER_EDGE_Z + 2);
  Step();
  // A lane reaches 0.25 past its foremost fighter, and a share is half of what the smallest lane
  // has beyond 0.5. The player's smallest is 1.25 + 0.25 = 1.5, giving 0.5; the enemy's is 0.25,
  // giving -0.125.
  EXPECT_NEAR(shares.player, 0.5, 1e-5);
  EXPECT_NEAR(shares.enemy, -0.125, 1e-5);
}

}  // namespace
}  // namespace Chainkeep
