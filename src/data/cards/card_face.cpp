/*
 * Builds a card's front once as a tree of nodes, then shows cards by changing sprites, texts and
 * which nodes are active. Both ways of filling it, with a card or with a bare kind, go through
 * ShowKind and SetNumber and then set the ribbon and the level themselves, so one face can switch
 * between the two without leftovers.
 */
#include "data/cards/card_face.h"

#include <fmt/format.h>

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "theme/basics.h"
#include "theme/containers.h"

namespace Chainkeep {
namespace {

constexpr float PLATE_HEIGHT = 72, PAIR_PLATE_WIDTH = 124;
constexpr TextStyle NUMBER_STYLE{.size = 46,
                                 .color = Color::Hex(0xcf2b48),
                                 .outlineWidth = 1,
                                 .outlineColor = Color::Hex(0xcf2b48),
                                 .wrap = false,
                                 .minSize = 28,
                                 .lineHeight = 1};

std::vector<Handle<Image>> AddSkillStars(Node& ribbon) {
  const auto row = AddRow(ribbon, "Skills", {.spacing = 2}).Stretch({0, 0, 0, 8});
  // Makes as many stars as the largest entry of the table, which must not be empty; Set then only
  // hides the surplus.
  std::vector<Handle<Image>> stars(std::ranges::max(Parameters::Instance().numCommonSkillByRarity));
  for (auto& star : stars) star = AddPicture(row, "Star", "cards/star_empty").Size(32);
  return stars;
}

}  // namespace

CardFace& CardFace::Create(Node& parent, std::string name) {
  const auto face = AddNode(parent, std::move(name)).Size(SIZE.x, SIZE.y);
  Image& base = AddPicture(face, "Base").Stretch();
  Image& suitBase = AddPicture(face, "SuitBase").Stretch();
  Image& portrait = AddPicture(face, "Portrait").Size(152).At(2, 6);
  Image& frame = AddPicture(face, "Frame").Stretch();
  Node& ribbon = AddImage(face, "Ribbon", "cards/ribbon").Size(196, 44).At(0, -74);
  // The plate starts square and pivots on its top left corner, so SetNumber can widen it without
  // moving that corner. The digits and the cap are its children and are hidden along with it.
  const auto plate =
      AddImage(face, "NumberPlate", "cards/number_plate_wide").Size(PLATE_HEIGHT).TopLeft(-12, -12);
  return face.With<CardFace>(
      Parts{.base = base,
            .suitBase = suitBase,
            .portrait = portrait,
            .frame = frame,
            .suit = AddPicture(face, "Suit").Size(52).TopRight(-8, -6),
            .numberPlate = plate.Pivot(Anchor::TOP_LEFT),
            .number = AddLabel(plate, "Number", {}, NUMBER_STYLE).Stretch({9, 4, 9, 8}),
            .joker = AddPicture(plate, "Joker", "cards/joker").Size(52).At(0, 3).Hidden(),
            .level = AddLabel(face, "Level", {}, Theme::Outlined(19)).Size(64, 26).BottomLeft(8, 2).OneLine(),
            .skillRibbon = ribbon,
            .skillStars = AddSkillStars(ribbon)});
}

void CardFace::ShowKind(EFighterKind kind) const {
  const auto& table = FighterDatabase::Instance();
  const FighterDataSource& fighter = table.Get(kind);
  parts.base.SetSprite(table.baseCardSprites.at(fighter.rarity));
  parts.frame.SetSprite(table.baseCardOuterSprites.at(fighter.rarity));
  parts.portrait.SetSprite(fighter.View().Portrait());

  // The suit indexes both tables even when it is `none`, so each needs an entry for that value
  // too; `at` throws otherwise.
  const auto suit = static_cast<size_t>(fighter.suit);
  parts.suitBase.SetSprite(table.suitCardBaseSprites.at(suit));
  parts.suit.SetSprite(table.suitSprites.at(suit));
  for (const Image* image : {&parts.suitBase, &parts.suit}) {
    image->GetNode().SetActive(fighter.suit != EFighterSuit::none);
  }
}

void CardFace::Set(const FighterData& card) {
  ShowKind(card.kind);
  parts.skillRibbon.SetActive(true);
  SetNumber(card.GetNumberString());
  // Levels are stored from zero: level 0 reads "Lv.1".
  parts.level.SetText(fmt::format("Lv.{}", card.level + 1));
  // With 3 slots and 2 skills, stars 0 and 1 are filled, star 2 is empty and the rest are hidden.
  // The slot advances in the last statement, after both comparisons have used it.
  for (int slot = 0; const auto& star : parts.skillStars) {
    star->GetNode().SetActive(slot < card.GetNumSkillSlot());
    star->SetSprite(slot++ < card.GetNumSkill() ? "cards/star" : "cards/star_empty");
  }
}

void CardFace::SetIllustration(EFighterKind kind, std::string_view numbers) {
  ShowKind(kind);
  parts.skillRibbon.SetActive(false);
  parts.level.SetText({});
  SetNumber(numbers);
}

void CardFace::SetNumber(std::string_view text) {
  const bool isJoker = text == "*";
  const bool isPair = text.find('/') != std::string_view::npos;
  // The label gets the text even when the cap hides it, because Number() reads it back from there:
  // a joker still answers "*".
  parts.number.SetText(std::string(text));
  parts.number.GetNode().SetActive(!isJoker);
  parts.joker.SetActive(isJoker);
  // "3/7" has a slash and gets the 124 wide plate, while "7" gets the square one of 72.
  parts.numberPlate.SetSize({isPair ? PAIR_PLATE_WIDTH : PLATE_HEIGHT, PLATE_HEIGHT});
  parts.numberPlate.SetActive(!text.empty());
}

const std::string& CardFace::Number() const { return parts.number.GetText(); }

std::array<Handle<Node>, 2> CardFace::NumberNodes() const { return {parts.number.GetNode(), parts.joker}; }

}  // namespace Chainkeep
