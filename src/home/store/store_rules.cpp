/*
 * Draws the store's daily lineup and works out gold purchases. A draw settles one rarity for each
 * deal slot, fills the slots from shuffled lists of unlocked kinds, then picks the free gift. The
 * bag of rarities stays in the maker between draws, while the candidates are gathered afresh, so a
 * newly unlocked kind can turn up in the next draw.
 */
#include "home/store/store_rules.h"

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/collections/random_helpers.h"

namespace Chainkeep::Store {
namespace {

ByRarity<std::vector<EFighterKind>> ShuffledCandidates() {
  const FighterDatabase& database = FighterDatabase::Instance();
  ByRarity<std::vector<EFighterKind>> candidates;
  for (const FighterDataSource& row : database.fighters) {
    if (row.isCannon || row.isNoGacha || !database.IsUnlocked(row.kind)) continue;
    candidates.at(row.rarity).push_back(row.kind);
  }
  // Shuffled once here, so that Draw can take kinds from the front and still get random ones.
  for (auto& kinds : candidates) Tova::Shuffle(kinds);
  return candidates;
}

}  // namespace

void LineupMaker::Draw(StoreDailyData& lineup) {
  Random& random = Random::Global();
  const std::vector<int> rarities = DrawRarities();
  ByRarity<std::vector<EFighterKind>> candidates = ShuffledCandidates();
  // Clears every slot first, since a slot skipped below would otherwise keep its previous item.
  lineup.dealItemDataArray = {};
  for (size_t slot = 0; slot < rarities.size(); ++slot) {
    std::vector<EFighterKind>& kinds = candidates[rarities[slot]];
    if (kinds.empty()) continue;
    const StoreInfoByRarity& info = FighterDatabase::Instance().storeInfoByRarities[rarities[slot]];
    lineup.dealItemDataArray[slot] = {.kind = kinds.front(),
                                      .quantity = random.Next(info.minNum, info.maxNum + 1)};
    // Keeps the kind from coming up twice: rarities {0, 0, 2} give the first two slots the first
    // and second kind of list 0.
    kinds.erase(kinds.begin());
  }

  const int gift = random.Next(0, static_cast<int>(EFreeRewardKind::max));
  lineup.freeItemData = {.kind = static_cast<EFreeRewardKind>(gift),
                         .quantity = Parameters::Instance().numStoreFreeRewards.at(gift)};
}

std::vector<int> LineupMaker::DrawRarities() {
  std::vector<int>& bag = randomDailyDealRarities;
  if (bag.empty()) {
    for (int rarity = 0; const StoreInfoByRarity& info : FighterDatabase::Instance().storeInfoByRarities) {
      // Adds appearRate copies of the rarity: rates of 3 and 1 make the bag {0, 0, 0, 1}.
      bag.insert(bag.end(), info.appearRate, rarity++);
    }
  }
  Tova::Shuffle(bag);
  // Cuts down a copy, as the bag must keep all its tickets for the next draw.
  std::vector<int> drawn = bag;
  drawn.resize(std::min<size_t>(bag.size(), StoreDailyData::DEAL_ITEM_CAPACITY));
  std::ranges::sort(drawn);
  return drawn;
}

GoldShares SplitGold(const StoreGoldData& pack, int freeDiamonds) {
  const int paidDiamonds = std::max(0, pack.priceDiamonds - freeDiamonds);
  // The cast drops the fraction and the free share takes the rest, so the two add up to numGolds.
  // At a rate of 2.5, 7 paid diamonds in a pack of 100 gold give 17 paid and 83 free.
  const int paid = static_cast<int>(Parameters::Instance().GemGoldRate() * static_cast<float>(paidDiamonds));
  return {.free = pack.numGolds - paid, .paid = paid};
}

bool CanBuy(const StoreGoldData& pack) {
  SaveMainData& save = SaveData::Data();
  // Room means any total below the cap; the size of the pack is not compared.
  return save.Golds().TotalNum() < MAX_POSSESSING_GOLD && save.Diamonds().TotalNum() >= pack.priceDiamonds;
}

}  // namespace Chainkeep::Store
