/*
 * Tells a tap from a long press or a drag and toggles the card on a tap. The count, the limit and
 * the callback live in one shared service, so they hold across all candidate cards and must be
 * cleared or replaced between uses.
 */
#include "collection/picker/synthesis_candidate_card.h"

#include "platform/core/timers.h"
#include "platform/ui/input.h"

namespace Chainkeep {
namespace {

struct CandidateSelection {
  int selectedCount = 0, maxSelectedCount = 2;
  SynthesisCandidateCard::OnSelected onSelected;
};

CandidateSelection& Shared() { return Service<CandidateSelection>(); }

}  // namespace

void SynthesisCandidateCard::SetMaxSelectedCount(int max) { Shared().maxSelectedCount = max; }

void SynthesisCandidateCard::ClearSelectedCount() { Shared().selectedCount = 0; }

void SynthesisCandidateCard::SetOnSelected(OnSelected callback) { Shared().onSelected = std::move(callback); }

// Checks neither the limit nor the present state, so selecting a selected card counts it twice.
// The floor of 0 covers deselecting after ClearSelectedCount.
void SynthesisCandidateCard::Select(bool isSelect) {
  CandidateSelection& shared = Shared();
  isSelected = isSelect;
  view.Select(isSelect);
  shared.selectedCount = std::max(0, shared.selectedCount + (isSelect ? 1 : -1));
  if (shared.onSelected) shared.onSelected(*this, isSelect);
}

void SynthesisCandidateCard::OnPointerDown(const PointerEvent& event) {
  startPos = event.position;
  isLongPress = false;
  holding = Interval(1).Subscribe(GetNode().WhileActive(), [this] {
    // Set even if the pointer has moved, so a slow drag neither explains the card nor toggles it
    // on release.
    isLongPress = true;
    if (IsStill(Service<Input>().Position())) view.ShowExplanation();
  });
}

void SynthesisCandidateCard::OnPointerUp(const PointerEvent& event) {
  holding.Dispose();
  if (isLongPress || !IsStill(event.position)) return;
  // A selected card can be tapped off even at the limit.
  if (isSelected || Shared().selectedCount < Shared().maxSelectedCount) Select(!isSelected);
}

bool SynthesisCandidateCard::IsStill(Vec2 position) const { return glm::distance(position, startPos) <= 1; }

}  // namespace Chainkeep
