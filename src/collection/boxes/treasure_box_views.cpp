/*
 * Fills the two views of a box with its data: the offer, which gives counts by rarity, and the
 * result, which names the fighters. Both pass the top part to TreasureBoxSummary, which differs
 * only in the closed or open sprite. The views keep no state of their own beyond their widgets, so
 * each call writes the whole display again.
 */
#include "collection/boxes/treasure_box_views.h"

#include "collection/boxes/treasure_box_database.h"
#include "collection/cards/fighter_tile.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/popups/pop_motion.h"
#include "theme/buttons.h"

namespace Chainkeep {

void TreasureBoxSummary::Set(const TreasureBox& box, bool isOpen) const {
  const TreasureBoxData& row = TreasureBoxDatabase::Instance().Get(box.TreasureBoxKind());
  boxImage.SetSprite(isOpen ? row.OpenSprite() : row.iconSprite);
  PopIn(boxImage.GetNode());
  goldValueText.SetText(fmt::format("×{}", box.Gold()));
  diamondValueText.SetText(fmt::format("×{}", box.Diamond()));
  // Hides the entire counter, icon included, when the box has no diamonds.
  diamondValueText.GetNode().Parent()->SetActive(box.Diamond() > 0);
}

void TreasureBoxDetailView::SetTreasureBox(const TreasureBox& box, bool canOpen) const {
  const TreasureBoxData& row = TreasureBoxDatabase::Instance().Get(box.TreasureBoxKind());
  parts.summary.Set(box, false);
  parts.boxNameText.SetText(row.Name());
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) {
    const int quantity = box.Cards()[rarity].quantity;
    // Only the highest rarity can be uncertain. With a quantity of 1 and a rateLegend of 0.3 the
    // text is "×0~1"; with a rateLegend of 1 it is "×1".
    const bool isUncertain = rarity == MAX_RARITY - 1 && quantity > 0 && row.rateLegend < 1;
    parts.rareValueTexts[rarity]->SetText(fmt::format("×{}{}", isUncertain ? "0~" : "", quantity));
  }
  parts.openButton.SetInteractable(canOpen);
}

void TreasureBoxDetailView::SetPrice(EUserProperty currency, int price, int held) const {
  const std::string& icon = Parameters::Instance().GetPropertyIcon(currency);
  parts.openButton.Icon().SetSprite(icon);
  parts.openButton.SetText(std::to_string(price));
  parts.purseIcon.SetSprite(icon);
  parts.purseText.SetText(std::to_string(held));
  // Holding exactly the price is enough, as in CanPay: at a price of 5, 4 shows red and 5 cream.
  parts.purseText.SetTint(held < price ? Theme::RED : Theme::CREAM);
}

void TreasureBoxResultCard::SetData(const TreasureBoxItem& line) const {
  tile.GetNode().SetActive(!line.IsEmpty());
  // An empty line has no fighter to look up. The old texts stay, but the tile is hidden.
  if (line.IsEmpty()) return;
  tile.Set(line.fighterKind);
  nameText.SetText(FighterDatabase::Instance().Get(line.fighterKind).Name());
  quantityText.SetText(fmt::format("×{}", line.quantity));
  newText.SetActive(line.isNew);
}

void TreasureBoxResultView::SetTreasureBox(const TreasureBox& box) const {
  constexpr float STAGGER_SECONDS = 0.1f, LARGEST_SCALE = 1.2f;
  parts.summary.Set(box, true);
  float shown = 0;
  for (size_t i = 0; i < box.Cards().size(); ++i) {
    parts.resultCards[i].SetData(box.Cards()[i]);
    // Counts only filled cards, so empty slots leave no pause: the first pops in after 0.1
    // seconds, the second after 0.2.
    if (!box.Cards()[i].IsEmpty())
      PopIn(parts.resultCards[i].tile.GetNode()).SetDelay(++shown * STAGGER_SECONDS);
  }

  // At least one card is assumed, which keeps the division below from dividing by zero. If tile
  // and gap took 175 units, four cards in a row of 700 would get scale 1, and two would be held at
  // 1.2.
  const float width = std::max(shown, 1.f) * (FighterTile::SIZE.x + Theme::GAP);
  parts.cardRow.SetLocalScale(std::min(LARGEST_SCALE, parts.cardRow.Size().x / width));

  // The layout must be settled first, because the glory takes its position from the last card.
  RebuildLayout(parts.cardRow);
  parts.glory.SetActive(!box.Cards().back().IsEmpty());
  parts.glory.SetWorldPosition(parts.resultCards.back().tile.GetNode().WorldPosition());
}

}  // namespace Chainkeep
