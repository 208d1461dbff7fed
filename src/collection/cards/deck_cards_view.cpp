#include "collection/cards/deck_cards_view.h"

#include <fmt/format.h>

#include "collection/cards/deck_info_card_panel_view.h"
#include "data/fighters/fighter_data.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {

void DeckCardsView::Set(std::span<const CardPtr> deckCards) {
  constexpr Vec2 PITCH{ENTRY_SIZE.x + SPACE, ENTRY_SIZE.y + SPACE};
  constexpr Vec2 FIRST{-PITCH.x * (NUM_COLUMN - 1) / 2, -TOP_MERGIN - SPACE - ENTRY_SIZE.y / 2};

  Clear();
  const size_t rowCount = (deckCards.size() + NUM_COLUMN - 1) / NUM_COLUMN;
  const auto rows = static_cast<float>(rowCount);
  SetLength(scroll.Content(), EDirection::vertical, rows * PITCH.y + SPACE + TOP_MERGIN + BOTTOM_MERGIN);

  std::vector<CardPtr> sorted(deckCards.begin(), deckCards.end());
  std::ranges::stable_sort(sorted, {}, [](const CardPtr& card) { return card->numbers.at(0); });
  for (int i = 0; i < std::ssize(sorted); ++i) {
    Node& entry = Entry(i);
    entry.SetAnchoredPosition(FIRST + PITCH * Vec2(i % NUM_COLUMN, -(i / NUM_COLUMN)));
    entry.GetInChildren<DeckInfoCardPanelView>()->Set(sorted[i]);
    entry.SetActive(true);
  }
}

void DeckCardsView::Clear() {
  ForEach([](Node& entry) { entry.SetActive(false); });
}

void DeckCardsView::ForEach(const std::function<void(Node&)>& action) const {
  for (const auto& entry : entries) action(*entry);
}

void DeckCardsView::ResetPosition() { scroll.SetOffset(0); }

Node& DeckCardsView::Entry(int index) {
  if (index == std::ssize(entries)) {
    Node& entry = scroll.Content().Instantiate(fmt::format("Card{}", index), createTemplate, false);
    entries.emplace_back(entry.SetAnchor(Anchor::TOP).SetSize(ENTRY_SIZE));
  }
  return *entries.at(index);
}

}  // namespace Chainkeep
