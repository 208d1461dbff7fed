/*
 * Builds the card from pictures named after the fighter's rarity, suit and kind, and adds a number
 * plate only if there is text for it.
 */
#include "services/card_picture.h"

#include "data/fighters/fighter_database.h"
#include "platform/storage/enum_name.h"
#include "theme/basics.h"

namespace Chainkeep {

Widget<> AddCardPicture(Node& parent, EFighterKind kind, const std::string& numbers) {
  const FighterDataSource& fighter = FighterDatabase::Instance().Get(kind);
  const auto card = AddNode(parent, "Card").Size(180, 240);
  AddPicture(card, "Base", fmt::format("cards/base{}", fighter.rarity));
  AddPicture(card, "Suit", "cards/suit_base_" + EnumName(fighter.suit));
  AddPicture(card, "Portrait", "portraits/" + EnumName(kind)).Size(156).At(0, -2);
  AddPicture(card, "Frame", fmt::format("cards/frame{}", fighter.rarity));
  if (numbers.empty()) return card;

  // "10" has two characters and keeps the small plate; a pair such as "3/8" has three and takes
  // the wide one. The joker's "*" also gets the small plate.
  const bool isPair = numbers.size() > 2;
  const auto plate = AddPicture(card, "Plate", isPair ? "cards/number_plate_wide" : "cards/number_plate");
  plate.TopLeft(-4, -4).Scale(1.25f);
  if (numbers == "*") {
    AddPicture(plate, "Joker", "cards/joker").Size(56);
  } else {
    AddLabel(plate, "Numbers", numbers, Theme::Inked(44)).Stretch({6, 0}).OneLine();
  }
  return card;
}

}  // namespace Chainkeep
