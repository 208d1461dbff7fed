/*
 * Fills the pictures and texts of a daily item from its record; a deal also reads the player's own
 * level and cards from the save.
 */
#include "home/store/store_faces.h"

#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "data/fighters/fighter_database.h"
#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "platform/storage/enum_name.h"
#include "platform/ui/image.h"

namespace Chainkeep {

void DealFace::Set(const Store::StoreDailyDealItemData& deal) const {
  const FighterDataSource& fighter = FighterDatabase::Instance().Get(deal.kind);
  const FighterLevelData& record = SaveData::Data().FighterLevel(deal.kind);
  tile.Set(deal.kind);
  nameText.SetText(fighter.Name());
  ShowRarity(rarityText, fighter.rarity);
  numberText.SetText(fmt::format("×{}", deal.quantity));
  // Saved levels count from 0, so a level of 4 is shown as "Lv.5".
  levelText.SetText(fmt::format("Lv.{}", record.level + 1));
  progressBar.SetProgressBar(record);
}

void FreeItemFace::Set(const Store::StoreDailyFreeItemData& item) const {
  constexpr std::array REWARD_SPRITES{"boxes/gold_pack0", "store/diamonds", "boxes/one"};
  // The kind's number is the index, so the sprites must stand in the enum's order. A fourth kind
  // without a sprite here would make at() throw.
  rewardImage.SetSprite(REWARD_SPRITES.at(static_cast<size_t>(item.kind)));
  nameText.SetText(Tova::GetText("store_free_deal_" + EnumName(item.kind)));
  numText.SetText(fmt::format("×{}", item.quantity));
}

}  // namespace Chainkeep
