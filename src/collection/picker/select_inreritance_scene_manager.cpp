/*
 * Follows a CardSelector's two streams: a pick updates the details, and either event checks the
 * whole selection again for repeated kinds.
 */
#include "collection/picker/select_inreritance_scene_manager.h"

#include <set>

#include "collection/cards/card_information_view.h"
#include "collection/picker/card_selector.h"
#include "data/fighters/fighter_data.h"
#include "framework/core/component_extentions.h"
#include "platform/ui/button.h"

namespace Chainkeep {

void SelectInreritanceSceneManager::Start() {
  const auto& selected = parts.cardSelector.ObserveCardSelected();
  selected.Subscribe(*this, [this](const CardPtr& card) {
    parts.cardInformationView.GetNode().SetActive(true);
    parts.cardInformationView.Set(card);
  });
  selected.Merge(parts.cardSelector.ObserveCardDeselected()).Subscribe(*this, [this] {
    OnChangedSelectCard();
  });
}

void SelectInreritanceSceneManager::OnChangedSelectCard() const {
  Tova::PlaySe("click");
  std::set<EFighterKind> kinds;
  // `insert` reports false for a kind already in the set, so picks of kinds A, B, A stop at the
  // third. An empty selection has no repeat and leaves the button enabled.
  const bool hasSame = std::ranges::any_of(parts.cardSelector.GetSelectedCards(), [&](const CardPtr& card) {
    return !kinds.insert(card->kind).second;
  });
  parts.sameWarningObject.SetActive(hasSame);
  parts.goButton.SetInteractable(!hasSame);
}

}  // namespace Chainkeep
