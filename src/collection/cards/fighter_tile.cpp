/*
 * Builds a fighter kind's tile and fills it from the fighter database. SetLocked runs Set first
 * and then dims the result, so a tile can switch between both states in either order.
 */
#include "collection/cards/fighter_tile.h"

#include "collection/cards/card_views_layout.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "framework/core/message_database.h"
#include "theme/basics.h"

namespace Chainkeep {

void FighterTile::Set(EFighterKind kind) {
  const auto& table = FighterDatabase::Instance();
  const FighterDataSource& fighter = table.Get(kind);
  glory.SetActive(fighter.rarity == MAX_RARITY - 1);
  frame.SetSprite(table.baseStoreCardSprites.at(fighter.rarity));
  // White undoes the dark tint that SetLocked may have left on a reused tile.
  frame.SetTint(WHITE);
  portrait.SetSprite(fighter.View().Portrait());
  portrait.SetTint(WHITE);
}

void FighterTile::SetLocked(EFighterKind kind) {
  Set(kind);
  // Has to follow Set, which turns the glow on for the highest rarity.
  glory.SetActive(false);
  frame.SetTint(Color::Hex(0x8d84a8));
  portrait.SetTint(Color::Hex(0x5a4f7d));
}

Widget<FighterTile> AddFighterTile(Node& parent, std::string name) {
  const auto tile = AddNode(parent, std::move(name)).Size(FighterTile::SIZE.x, FighterTile::SIZE.y);
  Node& glory = AddCardGlory(tile, FighterTile::SIZE);
  Image& frame = AddPicture(tile, "Frame").Stretch();
  Image& portrait = AddPicture(tile, "Portrait").Size(166).Top(34);
  // The strip comes last so that its contents lie over the portrait.
  return tile.With<FighterTile>(glory, frame, portrait, *AddNode(tile, "Strip").Size(168, 46).Bottom(16));
}

void ShowRarity(Label& label, int rarity) {
  label.SetText(Tova::GetText(fmt::format("rarity_{}", rarity)));
  label.SetTint(Parameters::Instance().rarityColors.at(rarity));
}

}  // namespace Chainkeep
