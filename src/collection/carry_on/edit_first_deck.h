#pragma once

#include "collection/carry_on/first_deck_info.h"

namespace Chainkeep {

/// The panel in which the player drags a candidate into the deck that every run starts with. Each change is
/// saved at once.
class EditFirstDeck final : public Component {
 public:
  static constexpr float HEIGHT_ON_EDITTING = 600, HEIGHT_ON_NOT_EDITTING = 400;

  static EditFirstDeck& Create(Node& parent);

  struct Parts {
    FirstDeckInfo& deckInfo;
    FirstDeckCardDraggable& candidate;
    /// Shown without a candidate, and with one.
    Node &restingHint, &editingHint;
  };

  explicit EditFirstDeck(Parts parts) : parts(parts) {}

  /// Shows the deck packed to the front, and a candidate unless its kind is `none`.
  void Set(const FirstDeck& deck, int numSlots, EFighterKind candidateKind = EFighterKind::none);

  Node& CandidateTransform() const { return parts.candidate.GetNode(); }
  Node& DeckSlotTransform(int index) const { return parts.deckInfo.SlotTransform(index); }
  const Stream<>& OnEndDragObservable() const { return parts.candidate.OnEndDragObservable(); }

 private:
  void Awake() override;
  void SetEditing(bool isEditing) const;

  Parts parts;
  Vec2 candidateStartPosition = CandidateTransform().AnchoredPosition();
};

}  // namespace Chainkeep
