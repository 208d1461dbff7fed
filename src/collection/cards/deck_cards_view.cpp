/*
 * Fills and places a grid of reusable card entries inside a scroll view. Set hides the old
 * entries, sorts a copy of the deck, fills as many entries as there are cards and then calls
 * Arrange. CentreIn stores its length and arranges again, so it can come before or after Set.
 */
#include "collection/cards/deck_cards_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/cards/deck_info_card_panel_view.h"
#include "data/fighters/fighter_data.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {

void DeckCardsView::Set(std::span<const CardPtr> deckCards) {
  Clear();
  std::vector<CardPtr> sorted(deckCards.begin(), deckCards.end());
  // Stable, so cards with equal numbers keep their deck order. A card without numbers makes at(0)
  // throw.
  std::ranges::stable_sort(sorted, {}, [](const CardPtr& card) { return card->numbers.at(0); });
  count = static_cast<int>(std::ssize(sorted));
  for (int i = 0; i < count; ++i) {
    Node& entry = Entry(i);
    entry.GetInChildren<DeckInfoCardPanelView>()->Set(sorted[i]);
    entry.SetActive(true);
  }
  Arrange();
}

void DeckCardsView::CentreIn(float length) {
  centredIn = length;
  Arrange();
}

void DeckCardsView::Arrange() {
  constexpr Vec2 PITCH{ENTRY_SIZE.x + SPACE, ENTRY_SIZE.y + SPACE};
  constexpr float ABOVE = TOP_MERGIN + SPACE;
  // Rounds up: 5 cards give (5 + 3) / 4 = 2 rows, and none give 0.
  const int rowCount = (count + NUM_COLUMN - 1) / NUM_COLUMN;
  const auto rows = static_cast<float>(rowCount);
  const float length = rows * PITCH.y + SPACE + TOP_MERGIN + BOTTOM_MERGIN;
  // The margin below is room to scroll the last row clear of whatever covers the view's foot, so a grid
  // that needs no scrolling is centred on its cards alone.
  const float cards = rows * PITCH.y - SPACE;
  // One row is 439 long with its margins and 300 without. In a view of 800 it gets (800 - 300) / 2
  // - 26 = 224 of lead.
  lead = length <= centredIn ? std::max(0.0f, (centredIn - cards) / 2 - ABOVE) : 0;
  SetLength(scroll.Content(), EDirection::vertical, std::max(length, lead > 0 ? centredIn : 0));

  // A lone short row stands in the middle too.
  const int across = lead > 0 ? std::min(count, NUM_COLUMN) : NUM_COLUMN;
  // Offsets run from the content's top centre to an entry's centre. Four across start at x =
  // -259.5, two centred cards at -86.5.
  const Vec2 first{-PITCH.x * static_cast<float>(across - 1) / 2, -lead - ABOVE - ENTRY_SIZE.y / 2};
  for (int i = 0; i < count; ++i) {
    Entry(i).SetAnchoredPosition(first + PITCH * Vec2(i % NUM_COLUMN, -(i / NUM_COLUMN)));
  }
}

void DeckCardsView::Clear() {
  count = 0;
  ForEach([](Node& entry) { entry.SetActive(false); });
}

void DeckCardsView::ForEach(const std::function<void(Node&)>& action) const {
  for (const auto& entry : entries) action(*entry);
}

void DeckCardsView::ResetPosition() { scroll.SetOffset(0); }

Node& DeckCardsView::Entry(int index) {
  // Indices must come in rising order, as in Set, because a new entry can be added just at the
  // end.
  if (index == std::ssize(entries)) {
    Node& entry = scroll.Content().Instantiate(fmt::format("Card{}", index), createTemplate, false);
    entries.emplace_back(entry.SetAnchor(Anchor::TOP).SetSize(ENTRY_SIZE));
  }
  return *entries.at(index);
}

}  // namespace Chainkeep
