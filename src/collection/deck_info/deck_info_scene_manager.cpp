/*
 * Fills the deck screen, opens and closes its layer, and keeps track of the card being chosen.
 * Enter puts cards and relics in place before it opens the layer. A tap then shows a card's
 * details or, when a callback was given, asks the question that OnClickYes and OnClickNo answer.
 */
#include "collection/deck_info/deck_info_scene_manager.h"

#include "collection/cards/card_views_layout.h"
#include "data/relic_views/relic_information_view.h"
#include "data/relic_views/relic_list_view.h"
#include "data/text/tag_processor.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "platform/ui/scroll_view.h"
#include "services/pop_up_root.h"

namespace Chainkeep {

void DeckInfoSceneManager::Start() {
  GetNode().Require<Tova::Layer>().OnBackThrottled().Subscribe(*this, [this] { OnBack(); });
}

void DeckInfoSceneManager::Enter(std::span<const CardPtr> deckCards, std::span<const ERelicKind> relics,
                                 std::function<void(CardPtr)> onSelect) {
  selectCallback = std::move(onSelect);
  // OnBack can close the screen with the question still up, so each entry clears it.
  OnClickNo();
  parts.noRelicsText.SetActive(relics.empty());
  parts.relicListView.Set(relics);
  parts.relicListView.SubscribeOnClickIcon([this](const RelicLevelIconView& icon) {
    auto& popUp = RelicInformationPopUp::Create(GetNode());
    popUp.Set(icon.Kind(), icon.Level());
    popUp.Show();
  });
  parts.countText.SetText(GetTextWith("deck_info_title", deckCards.size()));
  parts.deckCardsView.Set(deckCards);
  parts.deckCardsView.CentreIn(parts.deckCardsView.Scroll().GetNode().Size().y);
  parts.deckCardsView.ResetPosition();
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::slideLeft);
}

void DeckInfoSceneManager::Exit() {
  parts.deckCardsView.Clear();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::slideLeft);
}

void DeckInfoSceneManager::OnBack() {
  if (auto* card = PopUpRoot::Find<CardInformationPopup>()) return card->Hide();
  if (auto* relic = GetNode().GetInChildren<RelicInformationPopUp>()) return relic->Hide();
  Exit();
}

void DeckInfoSceneManager::OnClickCard(DeckInfoCardPanel& panel) {
  Tova::PlaySe("click");
  selectedPanel = panel;
  if (!selectCallback) return panel.ShowExplanation();
  parts.askSelelObj.SetActive(true);
  // Last among its siblings, the frame draws over the cards.
  parts.selectFrameObj.SetAsLastSibling();
  parts.selectFrameObj.SetWorldPosition(panel.GetNode().WorldPosition()).SetActive(true);
}

void DeckInfoSceneManager::OnClickYes() {
  // Taken first, because OnClickNo drops the selection and Exit clears the cards.
  const CardPtr card = selectedPanel->Data();
  OnClickNo();
  Exit();
  // The member is emptied before the call, so the callback may enter this screen again with a new
  // one.
  std::exchange(selectCallback, {})(card);
}

void DeckInfoSceneManager::OnClickNo() {
  selectedPanel = {};
  parts.askSelelObj.SetActive(false);
  parts.selectFrameObj.SetActive(false);
}

}  // namespace Chainkeep
