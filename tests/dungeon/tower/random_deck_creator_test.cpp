/*
 * Checks how a simulated player is built up: boxes give cards, gold turns into levels and
 * offerings, and the levels then shape the deck held on a given floor. The fixture holds the
 * fighter records and one dungeon that the tests hand to these steps; gold is spent on the records
 * in place. Prices and box contents are overwritten first, so that the outcome can be worked out
 * by hand.
 */
#include "dungeon/tower/random_deck_creator.h"

#include "collection/boxes/treasure_box_database.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "dungeon/tower/everyones_tower_database.h"
#include "support/world_test.h"

namespace Chainkeep::RandomDeckCreator {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;
using enum EFighterKind;

class SimulatedPlayer : public WorldTest {
 protected:
  static CardPtr Card(EFighterKind kind, std::string_view numbers) {
    return FighterDatabase::Instance().Create(kind, numbers, 0);
  }
  FighterLevelData& Record(EFighterKind kind) { return levels[static_cast<size_t>(kind)]; }

  // Made with no boxes, so this is the bare starting record against which the box test counts.
  std::vector<FighterLevelData> levels = GenerateFighterLevelDataAndGold(0, 0).levelDatas;
  DungeonInfo info = EveryonesTowerDatabase::Instance().CreateDungeonInfo(1);
};

TEST_F(SimulatedPlayer, BoxesBeforeTheFirstDungeonTakeNoCardsAway) {
  for (TreasureBoxData& box : TreasureBoxDatabase::Instance().datas) {
    box.baseNumCards = {3, 0};
    box.increasingNumCardsAmount = {1, 0.5f};
    box.rateLegend = 1;
  }
  const auto total = [](Levels records) {
    int cards = 0;
    for (const FighterLevelData& record : records) cards += record.numCards;
    return cards;
  };
  // At -1 the first count is 3 - 1 = 2 and the second 0 - 0.5, which must add nothing instead of
  // taking cards away. Ten boxes therefore add 20 cards.
  EXPECT_EQ(total(GenerateFighterLevelDataAndGold(-1, 10).levelDatas), total(levels) + 10 * 2);
}

TEST_F(SimulatedPlayer, ATenthOfTheGoldBuysOfferingsAndTheRestTheLowestFighters) {
  auto& offerings = SkillDatabase::Instance().skillReinforcementDatas;
  offerings[0].prices = {4, 50, 3};
  offerings[1].prices = {4};
  offerings[2].prices = {3};
  FighterDatabase::Instance().needAmountsForLevel[0].golds.fill(30);
  for (FighterLevelData& record : levels) record.numCards = 0;
  Record(horse0).numCards = Record(mage0).numCards = 1000;
  Record(horse0).level = 2;

  SkillReinforcements reinforcements{};
  // Nine gold is below the 30 that a level costs, and a tenth of it is below the cheapest
  // offering, so nothing is bought.
  EXPECT_EQ(ImitateFighterLevelUp(levels, reinforcements, 9), 1);
  EXPECT_THAT(reinforcements, Each(0));

  EXPECT_GT(ImitateFighterLevelUp(levels, reinforcements, 100), 1);
  EXPECT_THAT(reinforcements, ElementsAre(2, 0, 1));
  // The 90 gold left after the offerings pays for three levels at 30. The lowest record goes
  // first, so mage0 climbs to 2 before the tie with horse0 lets either one take the third. Hence
  // the sum is fixed, but mage0 has just a lower bound.
  EXPECT_EQ(Record(mage0).level + Record(horse0).level, 2 + 3);
  EXPECT_GE(Record(mage0).level, 2);
}

TEST_F(SimulatedPlayer, ARunStartsWithTheBestFightersAndGainsNothingBeforeFloorThree) {
  Record(spear0).level = 9;
  Record(crownCat).level = 12;
  const auto [deck, relics] = GenerateRandomFloorState(levels, {}, 1, info, 2);
  ASSERT_THAT(deck.cards, SizeIs(10));
  // crownCat has the higher level, 12, yet the deck opens with spear0 and then primeCat, so level
  // alone does not decide the order.
  EXPECT_EQ(deck.cards[0]->kind, spear0);
  EXPECT_EQ(deck.cards[0]->level, 9);
  EXPECT_EQ(deck.cards[1]->kind, primeCat);
  EXPECT_THAT(relics, SizeIs(1));
}

TEST_F(SimulatedPlayer, SynthesisNeedsTwoDifferentCardsAndLeavesAtLeastFour) {
  Deck deck;
  deck.cards = {Card(horse0, "1"), Card(mage0, "2"), Card(spear0, "3"), Card(primeCat, "4")};
  for (int i = 0; i < 50; ++i) {
    FloorState state{deck};
    // Replaces a pointer in the copied deck, so `deck` still has its horse0 for the checks after
    // the loop.
    state.deck.cards[0] = Card(primeCat, "1");
    FloorOperation(state, levels, {}, info, 5);
    EXPECT_GE(state.deck.cards.size(), 4);
  }

  RandomSynthsizeCards(deck, levels, info);
  EXPECT_THAT(deck.cards, SizeIs(4)) << "the cat is both the first and the last candidate";
  deck.Add(Card(archer0, "7"));
  RandomSynthsizeCards(deck, levels, info);
  ASSERT_THAT(deck.cards, SizeIs(4));
  // The 4 of primeCat and the 7 of archer0 end up on one card at the back, which brings five cards
  // down to four.
  EXPECT_THAT(deck.cards.back()->numbers, ElementsAre(4, 7));
}

TEST_F(SimulatedPlayer, EachCopyHeldFavoursTheRestOfItsThemes) {
  using enum ERelicKind;
  EveryonesTowerDatabase::Instance().relicConceptGroups = {{"a", {{clubHpUp}, {comboHpUp}, {manaSpeedUp}}},
                                                           {"b", {{spadeHpUp}, {comboHpUp}}}};
  const auto weighs = [](float weight) { return Field(&RelicRate::weight, weight); };
  // Two copies of clubHpUp are held, and each adds 10 to comboHpUp through theme a: 1 + 2 * 10 =
  // 21. clubHpUp itself gains nothing, and spadeHpUp shares no theme with it.
  EXPECT_THAT(AddWeightToSynergyRelic({{clubHpUp, 1}, {comboHpUp, 1}, {spadeHpUp, 1}},
                                      std::array{clubHpUp, clubHpUp}),
              ElementsAre(weighs(1), weighs(21), weighs(1)));
}

}  // namespace
}  // namespace Chainkeep::RandomDeckCreator
