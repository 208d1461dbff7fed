/*
 * Builds the carry-on editor: a background panel, two hints, the deck's positions and the
 * candidate. A position has a locked and an open form in the same place, and FirstDeckInfo::Set
 * shows one of them. Create attaches FirstDeckInfo and EditFirstDeck to the same node once their
 * parts exist.
 */
#include <fmt/format.h>

#include "collection/cards/card_views_layout.h"
#include "collection/carry_on/edit_first_deck.h"
#include "data/parameters/parameters.h"
#include "data/text/tag_processor.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

constexpr float CARD_SCALE = 0.8f, PITCH = 162;
/// A slot takes drops well below its picture, since the dragged card floats above the finger.
constexpr Vec2 SLOT_SIZE{156, 290};

// Finds the first level whose slot count exceeds this index, so the table must never decrease.
// With counts 1, 1, 2, slot 1 is found at index 2, which is level 3. If no level opens the slot,
// the result is one past the last level.
int PlayerLevelThatOpens(int slot) {
  const auto& slotsByLevel = Parameters::Instance().maxInheritedCardsTable;
  return 1 + static_cast<int>(std::ranges::upper_bound(slotsByLevel, slot) - slotsByLevel.begin());
}

FirstDeckInfo::Position AddPosition(Node& panel, int index) {
  const auto place = [&](const char* name) {
    // Centres the row on the panel: four positions would stand at -243, -81, 81 and 243.
    const float x = PITCH * (static_cast<float>(index) - (NUM_CARRY_ON_CARDS - 1) / 2.0f);
    return AddNode(panel, fmt::format("{}{}", name, index)).Size(SLOT_SIZE.x, SLOT_SIZE.y).Top(84, x);
  };

  const auto lock = place("Locked");
  const auto hollow = AddPanel(lock, "Hollow", EPanel::well).Size(140, 188).Top(6);
  AddPicture(hollow, "Lock", "icons/lock").Size(64).At(0, 30);
  const std::string level = GetTextWith("carry_on_unlock", PlayerLevelThatOpens(index));
  AddLabel(hollow, "Level", level, Theme::SMALL).Tint(Theme::LILAC).Size(120, 64).At(0, -42);

  const auto slot = place("Slot").With<FirstDeckCardSlot>();
  // Stays beneath the card and comes into sight when FirstDeckInfo hides the card of an empty
  // position.
  AddPicture(slot, "Empty", "cards/slot").Size(144, 192).Top(4);
  const auto view = AddCardPanelView(slot, "Card", ECardCaption::name).Top(-24).Scale(CARD_SCALE);
  return {slot, view.With<FirstDeckCard>(*view), lock};
}

}  // namespace

EditFirstDeck& EditFirstDeck::Create(Node& parent) {
  const auto editor = AddNode(parent, "CarryOn").Height(HEIGHT_ON_NOT_EDITTING);
  const auto panel = AddPanel(editor, "Panel", EPanel::plum).Touchable(false);
  // Anchored to both the bottom and the top, so the panel follows the editor's height between 400
  // and 600 and stays 20 shorter.
  panel.GetNode()
      .SetAnchors(Anchor::BOTTOM, Anchor::TOP)
      .SetSizeDelta({704, -20})
      .SetAnchoredPosition({0, -10});
  AddRibbon(editor, "Title", "$$carry_on_title").Top(-18).Scale(0.8f);
  const auto resting =
      AddLabel(editor, "Hint", "$$carry_on_hint", Theme::SMALL).Tint(Theme::LILAC).Width(640).Top(328);
  const auto editing =
      AddLabel(editor, "DragHint", "$$carry_on_drag", Theme::Outlined(26)).Size(220, 120).Top(400, 210);
  AddPicture(editing, "Arrow", "icons/up").Size(72).At(-420, 0);

  std::vector<FirstDeckInfo::Position> positions;
  positions.reserve(NUM_CARRY_ON_CARDS);
  for (int i = 0; i < NUM_CARRY_ON_CARDS; ++i) positions.push_back(AddPosition(editor, i));

  // Ends at 344 + 224 = 568, which fits just the taller editing height. Place it before
  // EditFirstDeck is attached, which records this position as the candidate's start, and after the
  // slots, so that it passes over them.
  const auto candidate = AddNode(editor, "Candidate").Size(160, 224).Top(344);
  DeckInfoCardPanelView& view = AddCardPanelView(candidate, "Card", ECardCaption::name).Scale(CARD_SCALE);
  return editor.With<EditFirstDeck>(
      Parts{.deckInfo = editor.With<FirstDeckInfo>(std::move(positions)),
            .candidate = candidate.With<FirstDeckCardDraggable>(view, *candidate.With<CanvasGroup>()),
            .restingHint = resting,
            .editingHint = editing});
}

}  // namespace Chainkeep
