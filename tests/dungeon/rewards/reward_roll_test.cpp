/*
 * Checks how the offers after a battle are rolled: which kinds come up, which cards and relics
 * fill them, and what takes the place of an offer that can't be made. A roll depends on the
 * dungeon's tables, the run's status and the generator passed in, and it changes the last two. The
 * fixture therefore starts each test with finished tutorials, a new run on floor 6 and a fixed
 * seed. Tests narrow the tables until few outcomes remain.
 */
#include "dungeon/rewards/reward_roll.h"

#include <set>

#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "dungeon/run_test.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

using namespace testing;
using enum EBattleRewardKind;

// DAGGER and SWORD are twins, the lesser and greater form of one relic: holding one keeps the
// other out of the draw while there are enough others.
constexpr ERelicKind DAGGER = ERelicKind::comboAttackUpMinor, SWORD = ERelicKind::comboAttackUp,
                     BUCKLER = ERelicKind::comboHpUpMinor, BOOTS = ERelicKind::comboSpeedUpMinor;

class RewardRollTest : public RunTest {
 protected:
  RewardRollTest() {
    // Unfinished tutorials would replace the rolls on the early floors with fixed offers.
    SaveData::Instance().FinishAllTutorial();
    run.ResetParams(0);
    run.SetFloor(6);
    // A copy, so tests can change its tables without touching the dungeon database.
    info = run.CurrDungeon();
  }

  RewardOffers Roll() { return RollRewards(info, run.Status(), EStageType::normal, random); }
  std::vector<ERelicKind> TwoRelics(const std::vector<ERelicKind>& held) {
    return RandomRelics(info, EStageType::normal, held, random, 2);
  }
  static void OfferOnly(EBattleRewardKind left, EBattleRewardKind right) {
    Parameters::Instance().rewardKindsTypes.fill({left, right});
  }
  static std::string Describe(const RewardOffers& offers) {
    std::string text;
    for (const RewardOffer& offer : offers) {
      text += fmt::format("{} {} {} {};", EnumName(offer.kind),
                          offer.fighterData ? offer.fighterData->ToString() : "", EnumName(offer.relicKind),
                          offer.changeNumberAmount);
    }
    return text;
  }

  DungeonInfo info;
  Random random{7};
};

TEST_F(RewardRollTest, AReplayedRoomRepeatsItsOffersAndEveryPairComesOnceInABag) {
  // Taken before any roll, since rolling uses up pairs from the bag kept in the status.
  const DungeonStatus onEntry = run.Status();
  std::vector<std::string> offers;
  // Multisets, because the table may list the same pair more than once and each copy must come up.
  std::multiset<std::pair<EBattleRewardKind, EBattleRewardKind>> drawn, table;
  for (const RewardKindsType& pair : Parameters::Instance().rewardKindsTypes) {
    const RewardOffers roll = Roll();
    offers.push_back(Describe(roll));
    drawn.emplace(roll[0].kind, roll[1].kind);
    table.emplace(pair.left, pair.right);
  }
  EXPECT_EQ(drawn, table);

  // Both the status and the generator go back to their starting point, while the world's seed is
  // changed. The same offers must come again, so none of them may be drawn from the world's
  // generator.
  run.Status() = onEntry;
  random = Random(7);
  Random::SeedWorld(99);
  for (const std::string& offer : offers) EXPECT_EQ(Describe(Roll()), offer);
}

TEST_F(RewardRollTest, CardsAreOwnedOnesOfTheRoomsRaritiesAndAtMostOneIsAJoker) {
  info.fighters = {EFighterKind::archer0, EFighterKind::spear0, EFighterKind::knight1};
  record.FighterLevel(EFighterKind::archer0).level = 4;
  // A level of -1 marks a card that isn't owned, so spear0 must not turn up although the dungeon
  // lists it.
  record.FighterLevel(EFighterKind::spear0).level = -1;
  record.FighterLevel(EFighterKind::knight1).level = 5;
  // The two room types share no rarity: a normal room can give only the first, an elite room only
  // the other three.
  info.floorInfos[6].normalCardAppearingRates = {1, 0, 0, 0};
  info.floorInfos[6].eliteCardAppearingRates = {0, 1, 1, 1};
  const auto draw = [&](EStageType type, float jokerRate) {
    std::map<std::pair<EFighterKind, int>, int> counts;
    for (const CardPtr& made :
         MakeFighterCandidates(info, type, 6, record.FighterLevelDatas(), {}, jokerRate, random, 30)) {
      ++counts[{made->kind, made->level}];
      if (made->IsJoker()) EXPECT_EQ(made->GetNumSkill(), 0);
    }
    return counts;
  };
  EXPECT_THAT(draw(EStageType::normal, 0), ElementsAre(Pair(Pair(EFighterKind::archer0, 4), 30)));
  // Even at a joker rate of 1 a single joker appears among the 30 cards, and the other 29 are
  // ordinary.
  EXPECT_THAT(draw(EStageType::elite, 1), UnorderedElementsAre(Pair(Pair(EFighterKind::knight1, 5), 29),
                                                               Pair(Pair(EFighterKind::crownCat, _), 1)));
}

TEST_F(RewardRollTest, RelicsSkipTwinsAndFullLevelsUnlessTooFewAreLeft) {
  info.relics = {{DAGGER, 1}, {SWORD, 50}, {BUCKLER, 1}, {BOOTS, 50}};
  // BOOTS is held up to its highest level and DAGGER once. That rules out BOOTS and the twin
  // SWORD, whose weights of 50 would make either likely to appear if it were not filtered.
  std::vector held(RelicDatabase::Instance().Get(BOOTS).maxLevel, BOOTS);
  held.push_back(DAGGER);
  EXPECT_THAT(TwoRelics(held), UnorderedElementsAre(DAGGER, BUCKLER));

  // Without SWORD only one relic would be left for two places, so the twin is let back in.
  info.relics = {{DAGGER, 1}, {SWORD, 1}};
  EXPECT_THAT(TwoRelics(held), UnorderedElementsAre(DAGGER, SWORD));
}

TEST_F(RewardRollTest, ARelicWithoutATwinCanBeRaised) {
  for (const RelicData& relic : RelicDatabase::Instance().relics) {
    // The relic is both held and the only one on offer. One entry must remain if it can still rise
    // a level and none if it can't; the comparison turns into 1 or 0.
    EXPECT_EQ(FilterRelics(std::array{relic.kind}, {{relic.kind, 1}}).size(), relic.maxLevel > 1)
        << EnumName(relic.kind);
  }
}

TEST_F(RewardRollTest, RepeatedAndWeightlessRelicsCannotTrapTheDraw) {
  // The repeated DAGGER may fill only one place and BUCKLER, with no weight, none, so SWORD is
  // needed to complete the two.
  info.relics = {{DAGGER, 1}, {DAGGER, 1}, {BUCKLER, 0}, {SWORD, 1}};
  EXPECT_THAT(TwoRelics({DAGGER}), UnorderedElementsAre(DAGGER, SWORD));

  // With SWORD gone there is one relic for two relic offers, so the second becomes a card.
  info.relics.pop_back();
  OfferOnly(relic, relic);
  run.AddRelic(DAGGER);
  EXPECT_THAT(Roll(),
              ElementsAre(FieldsAre(relic, IsNull(), DAGGER, 1, _), FieldsAre(card, NotNull(), _, _, _)));
}

TEST_F(RewardRollTest, ADeckTooSmallToMergeIsOfferedACardInstead) {
  OfferOnly(synthesis, changeNumber);
  // Five cards are just enough for a merge to be offered; with four, a card takes its place.
  run.PlayerStatus().deck.cards.resize(5);
  EXPECT_EQ(Roll()[0].kind, synthesis);
  run.PlayerStatus().deck.cards.resize(4);
  EXPECT_THAT(Roll(), ElementsAre(FieldsAre(card, NotNull(), _, _, _),
                                  FieldsAre(changeNumber, _, _, _, AnyOf(3, 4, 5, -3, -4, -5))));
}

TEST_F(RewardRollTest, OnlyTheFirstRunsFirstFourFloorsHaveFixedOffers) {
  // No lesson offers this kind, so seeing it means that the ordinary table was used.
  OfferOnly(changeNumber, changeNumber);
  const auto rollOn = [&](int floor) {
    run.SetFloor(floor);
    return Roll();
  };
  EXPECT_EQ(rollOn(1)[0].kind, changeNumber);

  SaveData::Instance().ClearAllTutorial();
  EXPECT_THAT(rollOn(1), Each(Field(&RewardOffer::kind, card)));
  EXPECT_THAT(rollOn(2),
              ElementsAre(Field(&RewardOffer::relicKind, DAGGER), Field(&RewardOffer::relicKind, BUCKLER)))
      << "the lesson's words describe these two";
  EXPECT_THAT(rollOn(3), Each(Field(&RewardOffer::kind, synthesis)));
  const RewardOffers jokerLesson = rollOn(4);
  EXPECT_FALSE(jokerLesson[0].fighterData->IsJoker());
  EXPECT_TRUE(jokerLesson[1].fighterData->IsJoker());
  EXPECT_EQ(rollOn(5)[0].kind, changeNumber);
}

}  // namespace
}  // namespace Chainkeep
