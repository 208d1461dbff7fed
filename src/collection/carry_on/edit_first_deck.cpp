/*
 * Joins the deck's slots and the draggable candidate into one editor. A drop changes the deck,
 * which is saved through OnChanged; the end of the drag then decides whether editing is over. Set
 * does not emit OnChanged, so showing a deck saves nothing.
 */
#include "collection/carry_on/edit_first_deck.h"

#include "data/fighters/fighter_database.h"
#include "data/popups/pop_motion.h"
#include "data/save/save_data.h"
#include "platform/ui/layout.h"

namespace Chainkeep {

void EditFirstDeck::Awake() {
  parts.deckInfo.OnChanged().Subscribe(*this, [](const FirstDeck& deck) {
    SaveData::Data().FirstDecks()[0] = deck;
    SaveData::TrySaveMain();
  });
  OnEndDragObservable().Subscribe(*this, [this] {
    // Null means a slot took the card; otherwise the candidate stays for another try.
    if (!FirstDeckCard::DraggingCard()) SetEditing(false);
  });
}

void EditFirstDeck::Set(const FirstDeck& deck, int numSlots, EFighterKind candidateKind) {
  std::vector kinds(deck.cards.begin(), deck.cards.end());
  // Closes gaps: A, none, B becomes A, B.
  std::erase(kinds, EFighterKind::none);
  parts.deckInfo.Set(kinds, numSlots);

  SetEditing(candidateKind != EFighterKind::none);
  if (candidateKind == EFighterKind::none) return;
  parts.candidate.Set(FighterDatabase::Instance().Create(candidateKind));
  KillTweens(CandidateTransform());
  PopIn(CandidateTransform());
}

void EditFirstDeck::SetEditing(bool isEditing) const {
  // A candidate that was dropped on a slot still lies there, so it is put back before it is next
  // shown.
  CandidateTransform().SetAnchoredPosition(candidateStartPosition).SetActive(isEditing);
  parts.editingHint.SetActive(isEditing);
  parts.restingHint.SetActive(!isEditing);
  SetLength(GetNode(), EDirection::vertical, isEditing ? HEIGHT_ON_EDITTING : HEIGHT_ON_NOT_EDITTING);
}

}  // namespace Chainkeep
