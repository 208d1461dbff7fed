/*
 * Checks the rules of the store: what the daily lineup may offer, what happens when a rarity runs
 * out of kinds, and how a gold pack is split and when it can be bought. The lineup tests draw into
 * one StoreDailyData over the fighter table, which they may change beforehand. The gold test sets
 * the price table and the player's purse itself, so its sums do not depend on the game's data.
 */
#include "home/store/store_rules.h"

#include <set>

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "support/world_test.h"

namespace Chainkeep::Store {
namespace {

class StoreRules : public WorldTest {
 protected:
  FighterDatabase& fighters = FighterDatabase::Instance();
  StoreDailyData lineup;
  LineupMaker maker;
};

TEST_F(StoreRules, ALineupAscendsByRarityAndOffersDistinctUnlockedKinds) {
  std::set<EFreeRewardKind> gifts;
  std::set<int> commonCounts;
  for (int day = 0; day < 100; ++day) {
    // Leaves marks of a purchase on the lineup, so that the checks below show that Draw clears
    // them.
    lineup.freeItemData.isPurchased = lineup.dealItemDataArray[0].isPurchased = true;
    maker.Draw(lineup);
    std::set<EFighterKind> kinds;
    std::vector<int> rarities;
    for (const StoreDailyDealItemData& deal : lineup.dealItemDataArray) {
      const FighterDataSource& fighter = fighters.Get(deal.kind);
      ASSERT_TRUE(fighters.IsUnlocked(deal.kind) && !fighter.isNoGacha && !fighter.isCannon);
      ASSERT_TRUE(kinds.insert(deal.kind).second);
      ASSERT_FALSE(deal.isPurchased);
      rarities.push_back(fighter.rarity);
      if (fighter.rarity == 0) commonCounts.insert(deal.quantity);
    }
    ASSERT_TRUE(std::ranges::is_sorted(rarities));
    ASSERT_LE(std::ranges::count(rarities, 3), fighters.storeInfoByRarities[3].appearRate);
    ASSERT_FALSE(lineup.freeItemData.isPurchased);
    gifts.insert(lineup.freeItemData.kind);
  }
  EXPECT_EQ(gifts.size(), 3);
  EXPECT_EQ(*commonCounts.begin(), fighters.storeInfoByRarities[0].minNum);
  EXPECT_EQ(*commonCounts.rbegin(), fighters.storeInfoByRarities[0].maxNum);
}

TEST_F(StoreRules, ASlotStaysEmptyWhenItsRarityHasNoKindLeft) {
  // Only rarity 1 keeps a rate, and all kinds but two are pending, so two slots are filled and
  // those from the third on stay empty.
  for (int rarity = 0; StoreInfoByRarity & info : fighters.storeInfoByRarities)
    info.appearRate = rarity++ == 1 ? 5 : 0;
  for (FighterDataSource& fighter : fighters.fighters) {
    fighter.isPending = fighter.kind != EFighterKind::knight1 && fighter.kind != EFighterKind::horse1;
  }
  maker.Draw(lineup);
  EXPECT_GT(lineup.dealItemDataArray[1].quantity, 0);
  EXPECT_THAT(std::span(lineup.dealItemDataArray).subspan(2),
              testing::Each(testing::FieldsAre(EFighterKind::none, 0, false)));
}

TEST_F(StoreRules, APacksGoldIsPaidAsFarAsPaidDiamondsBuyIt) {
  Parameters::Instance().storeGoldDatas = {{.priceDiamonds = 10, .numGolds = 1000}};
  const StoreGoldData pack{.priceDiamonds = 100, .numGolds = 11000};
  // At 10 diamonds for 1000 golds, 40 free diamonds leave 60 of the price to paid ones, which buy
  // 6000; the other 5000 of the pack count as free. With 150 free diamonds nothing is left to pay
  // for.
  EXPECT_EQ(SplitGold(pack, 40), (GoldShares{.free = 5000, .paid = 6000}));
  EXPECT_EQ(SplitGold(pack, 150), (GoldShares{.free = 11000, .paid = 0}));

  // The purse must hold fewer than 100000 golds and at least the price of 100 diamonds. Free and
  // paid diamonds count together here, as 40 of them are free.
  for (const auto [gold, diamonds, canBuy] :
       {std::tuple{99999, 100, true}, {100000, 100, false}, {0, 99, false}}) {
    SaveData::Data().Golds().Set(gold, 0);
    SaveData::Data().Diamonds().Set(40, diamonds - 40);
    EXPECT_EQ(CanBuy(pack), canBuy) << gold << " gold, " << diamonds << " diamonds";
  }
}

}  // namespace
}  // namespace Chainkeep::Store
