/*
 * Offers the cards of a deck, without its jokers, in the shared card picker, and reports back once
 * the picker's direction has completed. The picker gets the amount and the limit before it opens.
 * The subscription is tied to visit, which Exit renews, so that one visit does not answer for the
 * next.
 */
#include "collection/synthesis/card_change_number_scene_manager.h"

#include <fmt/format.h>

#include "collection/picker/card_select_scene_manager.h"
#include "collection/synthesis/picker_screen.h"
#include "data/decks/deck.h"
#include "data/parameters/parameters.h"
#include "data/text/tag_processor.h"
#include "framework/layers/layer_manager.h"
#include "platform/ui/label.h"

namespace Chainkeep {

void CardChangeNumberSceneManager::ChangeNumber(FighterData& card, int amount) {
  card.numbers = CardSelectSceneManager::ChangeNumber(card.numbers, amount);
}

void CardChangeNumberSceneManager::Enter(const Deck& deck, int amount,
                                         std::function<void()> completeCallback) {
  // With an empty callback replaced here, the calls below need no check.
  if (!completeCallback) completeCallback = [] {};
  std::vector<CardPtr> cards = deck.cards;
  std::erase_if(cards, [](const CardPtr& card) { return card->IsJoker(); });
  if (cards.empty()) return completeCallback();

  const int limit = Parameters::Instance().changeNumberSelectLimit;
  // The + in the format writes the sign for gains too: 2 reads "+2" and -1 reads "-1".
  hint.SetText(GetTextWith("change_number_hint", fmt::format("{:+}", amount), limit));
  auto& picker = CardSelectSceneManager::Instance();
  picker.SetChangeNumberAmount(amount);
  picker.SetMultiSelectLimit(limit);
  picker.Enter(cards, CardSelectSceneManager::EMode::multiSelect);
  picker.OnDirectionCompletedObservable().First().Subscribe(visit, [this, completeCallback] {
    Exit();  // First, since the callback may open the picker again for the next reward.
    completeCallback();
  });
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::slideLeft);
}

void CardChangeNumberSceneManager::Exit() {
  visit.Renew();
  ExitPickerScreen(LAYER_NAME);
}

}  // namespace Chainkeep
