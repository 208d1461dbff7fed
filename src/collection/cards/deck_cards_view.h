#pragma once

#include <span>
#include <vector>

#include "data/fighters/fighter_data_source.h"
#include "platform/core/node.h"

namespace Chainkeep {

class ScrollView;

/// A deck as a scrolling grid, sorted by first number. Its entries, "Card0" and on, are made as they are
/// first needed and then reused.
class DeckCardsView final : public Component {
 public:
  static constexpr Vec2 ENTRY_SIZE{160, 300};
  static constexpr float SPACE = 13, TOP_MERGIN = 13, BOTTOM_MERGIN = 100;
  static constexpr int NUM_COLUMN = 4;

  /// The template puts one DeckInfoCardPanelView into an entry.
  DeckCardsView(ScrollView& scroll, Template createTemplate)
      : scroll(scroll), createTemplate(std::move(createTemplate)) {}

  void Set(std::span<const CardPtr> deckCards);
  void Clear();
  /// Every entry, in use or not.
  void ForEach(const std::function<void(Node&)>& action) const;
  /// Scrolls back to the first card.
  void ResetPosition();
  /// Stands the cards in the middle of a view of that length, in units, while they fit in it, so that a
  /// few cards do not hang from the top of a tall window. 0, the default, starts them at the top.
  void CentreIn(float length);
  /// Units of blank content above the first row while the cards are centred.
  float Lead() const { return lead; }
  ScrollView& Scroll() const { return scroll; }

 private:
  Node& Entry(int index);
  /// Places the entries in use and sets the content's length.
  void Arrange();

  ScrollView& scroll;
  Template createTemplate;
  std::vector<Handle<Node>> entries;
  int count = 0;
  float centredIn = 0, lead = 0;
};

}  // namespace Chainkeep
