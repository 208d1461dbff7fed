#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/kinds/reward_kinds.h"
#include "data/parameters/constants.h"
#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// One kind of card box. Its contents grow with the furthest dungeon achieved, which is -1 at first.
struct TreasureBoxData {
  int Gold(int achievedDungeon) const { return baseGold + achievedDungeon * increasingGoldAmount; }
  int NumCards(int rarity, int achievedDungeon) const {
    const float extra = increasingNumCardsAmount.at(rarity) * static_cast<float>(achievedDungeon);
    return baseNumCards.at(rarity) + static_cast<int>(std::floor(extra));
  }
  std::string Name() const;
  std::string OpenSprite() const { return iconSprite + "_open"; }

  ETreasureBox kind = ETreasureBox::one;
  int price = 0;  ///< In diamonds, where the store sells it.
  int baseGold = 0;
  int diamonds = 0;
  int increasingGoldAmount = 0;
  std::vector<int> baseNumCards;  ///< By rarity, as is the increase.
  std::vector<float> increasingNumCardsAmount;
  float rateLegend = 0;  ///< The chance, 0..1, that the line of the rarest cards is filled.
  std::string iconSprite;
  std::string baitSprite;
};
CHAINKEEP_RECORD(TreasureBoxData, kind, price, baseGold, diamonds, increasingGoldAmount, baseNumCards,
                 increasingNumCardsAmount, rateLegend, iconSprite, baitSprite)

/// The kinds of card box, from content/tables/treasure_boxes.csv.
struct TreasureBoxDatabase : Tova::SingletonDataAsset<TreasureBoxDatabase> {
  static constexpr std::string_view TABLE_NAME = "treasure_boxes";
  static TreasureBoxDatabase Load();

  /// Null if there is none.
  const TreasureBoxData* Find(ETreasureBox kind) const;
  /// Throws if there is none.
  const TreasureBoxData& Get(ETreasureBox kind) const;

  /// For designers: logs every box's contents by dungeon, and writes them as a sheet into the folder RawData
  /// beside `dataFolder`.
  void PrintProbabilities(const std::filesystem::path& dataFolder) const;

  std::vector<TreasureBoxData> datas;
};
CHAINKEEP_RECORD(TreasureBoxDatabase, datas)

}  // namespace Chainkeep
