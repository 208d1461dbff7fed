/*
 * Builds the node trees of the card views and hands their parts to the view components. A builder
 * adds its children first and then attaches the component with With, passing references, so a
 * view's Set merely fills, tints and toggles what already stands here. Larger builders nest
 * smaller ones: the popup holds the card information, which holds the stats, and a deck entry
 * holds a card panel. Order matters among siblings, since a later child covers an earlier one.
 */
#include "collection/cards/card_views_layout.h"

#include <fmt/format.h>

#include "battle/view/ornaments/card_effects.h"
#include "collection/cards/card_count_bar.h"
#include "data/cards/card_face.h"
#include "data/parameters/parameters.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

// The largest slot count of the rarities, so one layout can hold a card of whichever rarity is set
// later. The table must not be empty, because ranges::max has no result for an empty range.
int MostSkillSlots() { return std::ranges::max(Parameters::Instance().numCommonSkillByRarity); }

// The caption's enum value is the index into the array, so the two must keep the same order. For
// nameAndSkills, value 2, the face's 240 plus 104 gives 344.
float PanelHeight(ECardCaption caption) {
  constexpr std::array BELOW_FACE{0.0f, 36.0f, 104.0f};
  return CardFace::SIZE.y + BELOW_FACE.at(static_cast<size_t>(caption));
}

// Returns the labels, not their strips. DeckInfoCardPanelView::Set hides an unused line through
// its label's parent, so a label must stay a direct child of its strip.
std::vector<Handle<Label>> AddSkillCaptions(Node& plate) {
  constexpr float TOP = 52, PITCH = 24;
  std::vector<Handle<Label>> lines;
  for (int slot = 0; slot < MostSkillSlots(); ++slot) {
    const auto strip = AddImage(plate, fmt::format("Skill{}", slot), "ui/panel_flat");
    // Strips are 22 high at a pitch of 24, which leaves a gap of 2; slot 2 begins at 52 + 48 =
    // 100.
    strip.Tint(Theme::OUTLINE.WithAlpha(0.4f)).Height(PITCH - 2).Top(TOP + PITCH * slot).Wide(6);
    strip->borderScale = 0.3f;
    TextStyle style = Theme::Inked(21);
    style.color = Theme::CREAM;
    lines.emplace_back(AddLabel(strip, "Text", {}, style).Stretch({-5, -4, 2, -3}).AlignLeft().OneLine());
  }
  return lines;
}

std::vector<CardInformationView::SkillLine> AddSkillLines(Node& panel) {
  // Three rows of 40 and two gaps of 4 fill the 128 exactly, so more skill slots need a taller
  // column.
  const auto column =
      AddColumn(panel, "Skills", {.spacing = 4, .align = Anchor::TOP}).Size(640, 128).Bottom(26);
  std::vector<CardInformationView::SkillLine> lines;
  for (int slot = 0; slot < MostSkillSlots(); ++slot) {
    const auto row = AddPanel(column, fmt::format("Skill{}", slot), EPanel::well).Size(640, 40);
    Label& name = AddLabel(row, "Name", {}, Theme::SMALL).Size(300, 36).Left(14).AlignLeft().OneLine();
    const auto text = AddLabel(row, "Explanation", {}, Theme::Outlined(20)).Size(310, 38).Right(14);
    lines.push_back({row, name, text.Tint(Theme::LILAC).AlignRight()});
  }
  return lines;
}

}  // namespace

// Starts hidden, and the card's Set decides by rarity whether it shows. It exceeds the card so
// that a rim stays visible: a 200 x 280 tile gets a glow of 260 x 344.4. Add it before the card's
// face or frame, or it covers them.
Widget<> AddCardGlory(Node& parent, Vec2 cardSize) {
  const auto glow = AddImage(parent, "Glory", "cards/glow").Tint(Theme::GOLD);
  glow.Size(cardSize.x * 1.3f, cardSize.y * 1.23f).Hidden().With<CardGloryController>(*glow);
  return glow.GetNode();
}

Widget<DeckInfoCardPanelView> AddCardPanelView(Node& parent, std::string name, ECardCaption caption) {
  constexpr float TUCKED_UNDER_FACE = 24;
  const auto view = AddNode(parent, std::move(name)).Size(CardFace::SIZE.x, PanelHeight(caption));
  // The holder is as high as the face alone, so the glow centres on the face and not on face and
  // caption together.
  Node& glory = AddCardGlory(AddNode(view, "Halo").Height(CardFace::SIZE.y).Top(), CardFace::SIZE);
  Node& selection = AddPanel(view, "Selection", EPanel::highlight).Stretch(-12).Hidden();

  const auto plate = AddPanel(view, "Caption", EPanel::slate);
  // The plate begins at 240 - 24 = 216 from the top, so its upper edge lies behind the face, and
  // it runs 6 past the view's foot.
  plate.Stretch({2, CardFace::SIZE.y - TUCKED_UNDER_FACE, 2, -6});
  // The plate and its name label are made even without a caption, because Parts holds a reference
  // to the label and Set writes to it.
  if (caption == ECardCaption::none) plate.Hidden();
  Label& nameText = AddLabel(plate, "Name", {}, Theme::SMALL).Height(30).Top(22).Wide(8).OneLine();
  // Stays empty without skill captions, and the loop over the lines in the view's Set then does
  // nothing.
  std::vector<Handle<Label>> skills;
  if (caption == ECardCaption::nameAndSkills) skills = AddSkillCaptions(plate);

  // Added last, so that it covers the plate's tucked edge.
  CardFace& face = CardFace::Create(view);
  Widget(face.GetNode()).Top();
  return view.With<DeckInfoCardPanelView>(
      DeckInfoCardPanelView::Parts{face, nameText, std::move(skills), glory, selection});
}

Widget<FighterStatsView> AddFighterStats(Node& parent) {
  // Keep the order of FighterStats, since FighterStatsView::Set fills the cells by index. A name
  // also serves as node name, text key and icon path.
  constexpr std::array STATS{"offence", "hp", "attack_speed", "speed", "attack_range"};
  // Five cells of 124 and four gaps of 5 make the 640.
  const auto row = AddRow(parent, "Stats", {.spacing = 5}).Size(640, 72);
  FighterStatsView::Cells cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto cell = AddPanel(row, STATS[i], EPanel::well).Size(124, 72);
    const auto caption =
        AddLabel(cell, "Caption", fmt::format("$$card_stat_{}", STATS[i]), Theme::Outlined(18));
    caption.Tint(Theme::LILAC).Size(112, 26).Top(4).OneLine();
    AddPicture(cell, "Icon", fmt::format("icons/{}", STATS[i])).Size(38).BottomLeft(6, 5);
    cells[i].value =
        AddLabel(cell, "Value", {}, Theme::Outlined(27)).Size(74, 38).BottomRight(6, 5).OneLine();
    const auto increase = AddLabel(cell, "Increase", {}, Theme::Outlined(21)).Tint(Theme::GREEN);
    cells[i].increase = increase.Size(74, 28).BottomRight(6, -15).AlignRight().OneLine();
  }
  return row.With<FighterStatsView>(std::move(cells));
}

Widget<CardInformationView> AddCardInformation(Node& parent, std::string name) {
  // The text column ends at 182 + 484 = 666, which leaves 30 free at the right of the 696 wide
  // panel.
  constexpr float TEXT_LEFT = 182, TEXT_WIDTH = 484;
  const auto panel = AddPanel(parent, std::move(name), EPanel::plum);
  panel.Size(CARD_INFORMATION_SIZE.x, CARD_INFORMATION_SIZE.y);
  CardFace& face = CardFace::Create(panel);
  Widget(face.GetNode()).TopLeft(10, -2).Scale(0.7f);

  const auto progress = AddNode(panel, "Progress").Size(TEXT_WIDTH, 38).TopLeft(TEXT_LEFT, 162);
  AddLabel(progress, "Caption", "$$card_collection_level", Theme::SMALL)
      .Size(170, 36)
      .Left()
      .AlignRight()
      .OneLine();
  const auto level =
      AddLabel(progress, "Level").Tint(Theme::GOLD).Size(48, 38).Left(176).AlignLeft().OneLine();

  // Braced initialisers run in written order, so the builders called here also fix the order of
  // the children.
  return panel.With<CardInformationView>(CardInformationView::Parts{
      .face = face,
      .nameText = AddLabel(panel, "Name", {}, Theme::Outlined(34))
                      .Size(330, 48)
                      .TopLeft(TEXT_LEFT, 26)
                      .AlignLeft()
                      .OneLine(),
      .rarityText =
          AddLabel(panel, "Rarity", {}, Theme::SMALL).Size(146, 36).TopRight(32, 34).AlignRight().OneLine(),
      .explanationText = AddLabel(panel, "Explanation", {}, Theme::Outlined(24))
                             .Size(TEXT_WIDTH, 80)
                             .TopLeft(TEXT_LEFT, 76)
                             .AlignLeft(),
      .levelText = level,
      .progressBar = AddCardCountBar(progress).Width(256).Right(),
      .stats = AddFighterStats(panel).Top(212),
      .skills = AddSkillLines(panel)});
}

Widget<DeckCardsView> AddDeckCards(Node& parent, std::function<void(Node&, DeckInfoCardPanelView&)> equip) {
  // A captioned card of 180 x 344 becomes 154.8 x 295.8 and so fits the 160 x 300 of a deck entry.
  constexpr float CARD_SCALE = 0.86f;
  const auto scroll = AddScrollList(parent, "Deck");
  // DeckCardsView::Arrange places the entries itself; an active layout would compete with it for
  // their positions.
  scroll->Content().Require<LinearLayout>().SetEnabled(false);
  // This runs later, once for each new entry, so it has to own `equip`. The card is built before
  // `equip` is called with it.
  return scroll.With<DeckCardsView>(*scroll, [equip = std::move(equip)](Node& entry) {
    equip(entry, AddCardPanelView(entry).Scale(CARD_SCALE));
  });
}

CardInformationPopup& CardInformationPopup::Create(Node& parent) {
  const auto build = [](Node& root) {
    Image& bg = AddBackdrop(Stretch(root));
    const auto view = AddCardInformation(root).At(0, 40);
    AddLabel(view, "Hint", "$$card_tap_to_close").Tint(Theme::LILAC).Bottom(-70);
    // Added after the card and stretched over the whole root, so a tap on the card closes the
    // popup too.
    const auto close = AddPressable(root, "Close").Stretch();
    auto& popup = root.Add<CardInformationPopup>(*view, bg, *close);
    close.OnClick(popup, [&popup] { popup.Hide(); });
  };
  return parent.Instantiate("CardInformation", build).Require<CardInformationPopup>();
}

}  // namespace Chainkeep
