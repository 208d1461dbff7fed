/*
 * Keeps the selection in the cards themselves and adds only the limit and the last pick.
 * Initialize lists the cards and listens to their taps, OnClick applies the limit, and
 * GetSelectedCards asks each listed card anew.
 */
#include "collection/picker/card_selector.h"

#include "data/dialogs/common_dialog_manager.h"
#include "framework/core/message_database.h"

namespace Chainkeep {

// Needed again whenever the grid gets other cards. Renewing `clicks` drops the subscriptions of
// the previous call, or one tap would be handled twice.
void CardSelector::Initialize(int limit) {
  quantity = limit;
  selectableCards.clear();
  clicks.Renew();
  contentsRoot.ForEach([this](Node& node) {
    Card* card = node.Get<Card>();
    if (!card || !node.IsActiveInHierarchy()) return;
    selectableCards.emplace_back(*card, node);
    card->ObserveClicked().Subscribe(clicks, [this, &node] { OnClick(node); });
  });
  ResetSelect();
}

std::vector<CardPtr> CardSelector::GetSelectedCards() const {
  std::vector<CardPtr> selected;
  for (const auto& card : selectableCards) {
    if (card->Selecting()) selected.push_back(card->Value());
  }
  return selected;
}

void CardSelector::ResetSelect() {
  for (const auto& card : selectableCards) card->Deselect();
  lastSelectedCard = {};
}

void CardSelector::ShowCautionDialog() {
  auto& dialog = CommonDialogManager::Instance();
  dialog.SetDialog(Tova::GetText("caution_inherit_limit"));
  dialog.EnterOkDialog();
}

void CardSelector::OnClick(Node& node) {
  Card& card = node.Require<Card>();
  if (card.Selecting()) {
    card.Deselect();
    return onDeselectedCard.Emit(card.Value());
  }
  if (quantity > 0 && std::ssize(GetSelectedCards()) >= quantity) {
    if (!isAutoDeselectOnOver) return ShowCautionDialog();
    // Silent, unlike a tap on a selected card: with a limit of 1, going from A to B emits only B's
    // selection. At the limit the last action was a pick, so the last card is still selected.
    lastSelectedCard->Require<Card>().Deselect();
  }
  card.Select();
  lastSelectedCard = node;
  // Emitted last, so listeners already see the new pick in GetSelectedCards and LastSelected.
  onSelectedCard.Emit(card.Value());
}

}  // namespace Chainkeep
