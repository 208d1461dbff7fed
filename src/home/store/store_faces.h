#pragma once

#include <string>

#include "data/progress/store_daily_data.h"

// The pictures of the daily items, which the store's page and its dialog both show.
namespace Chainkeep {

class CardCountBar;
class FighterTile;
class Image;
class Label;

/// A deal's fighter, with what the player has of it.
struct DealFace {
  void Set(const Store::StoreDailyDealItemData& deal) const;

  FighterTile& tile;
  Label &nameText, &rarityText, &numberText, &levelText;
  CardCountBar& progressBar;
};

struct FreeItemFace {
  void Set(const Store::StoreDailyFreeItemData& item) const;

  Image& rewardImage;
  Label &nameText, &numText;
};

}  // namespace Chainkeep
