/*
 * Makes the card objects, deals them from the front of one vector and takes them back after use.
 * Index 0 is the top of the pile, so code that lays cards out walks the vector in reverse, raising
 * each card over the one before. A deck has to be set first; TakeTopCard then shrinks the pile
 * until RetrieveCards refills it, gathers it and shuffles it after a delay.
 */
#include "battle/table/cards/battle_card_stack.h"

#include "battle/table/cards/pace.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/component_extentions.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

// The last card sets off before 0.5 s and moves for 0.25 s, so the pile is at rest before the
// shuffle at 0.8 s. With a shorter delay, moves still running would overwrite the shuffled places.
constexpr float GATHER_SPREAD_SECONDS = 0.5f, GATHER_MOVE_SECONDS = 0.25f, SHUFFLE_DELAY = 0.8f;
constexpr float OUT_OF_SIGHT_Y = -500;

/// Where a card lies on that many others.
Vec2 PlaceOver(int cardsBelow) { return {0, std::min(2 * cardsBelow, 10)}; }

// The listed numbers are one higher than the stored ones: a listed 5 finds the first card whose
// numbers contain 4. A number that no card has is skipped, and a card found for two numbers enters
// the order twice.
std::vector<CardPtr> FirstBattleOrder(const Deck& deck) {
  std::vector<CardPtr> order;
  for (const int shownNumber : Parameters::Instance().firstBattleCardOrder) {
    const auto card = std::ranges::find_if(deck.cards, [&](const CardPtr& each) {
      return std::ranges::count(each->numbers, shownNumber - 1) > 0;
    });
    if (card != deck.cards.end()) order.push_back(*card);
  }
  return order;
}

// Creates fighters from the lesson's own list and does not use the player's deck.
std::vector<CardPtr> FighterLessonOrder() {
  std::vector<CardPtr> order;
  for (const auto& [number, kind] : Parameters::Instance().fighterTutorialBattleCardOrder) {
    order.push_back(FighterDatabase::Instance().Create(kind, std::to_string(number), 0));
  }
  return order;
}

}  // namespace

void BattleCardStack::SetDeck(const Deck& deck) {
  std::vector<CardPtr> order = deck.cards;
  Tova::Shuffle(order);
  CreateCards(order);
}

void BattleCardStack::SetDeckForTutorial(const Deck& deck) {
  const SaveData& save = SaveData::Instance();
  // The first battle takes precedence over the fighter lesson. Any other lesson gets the deck in
  // its own order, unshuffled.
  if (!save.HasTutorialFinished(ETutorial::firstBattle)) return CreateCards(FirstBattleOrder(deck));
  CreateCards(save.IsFighterTutorial() ? FighterLessonOrder() : deck.cards);
}

BattleCardController* BattleCardStack::TakeTopCard() {
  if (cards.empty()) return nullptr;
  BattleCardController* top = cards.front().Get();
  cards.erase(cards.begin());
  ShowCount();
  Tova::PlaySe("cardTurn");
  return top;
}

void BattleCardStack::ShowTopCard(float delay) {
  // The call hangs on showingTop rather than on this component, so that KillShowTopAnimation can
  // cancel it alone by renewing that lifetime.
  if (!cards.empty())
    DelayedCall(showingTop, Paced(battle, delay), [top = cards.front()] { top->TurnFront(); });
}

void BattleCardStack::RetrieveCards(const BattleCards& returned) {
  for (const auto& card : returned) {
    card->GetNode().SetParent(cardsRoot);
    card->SetAlpha(1);
    // Returning A and then B to a pile of C gives B, A, C.
    cards.insert(cards.begin(), card);
  }
  GatherUpCards();
  shuffle = DelayedCall(*this, Paced(battle, SHUFFLE_DELAY), [this] { ShuffleCards(); });
}

BattleCards BattleCardStack::EjectCards() {
  // Both delayed calls are stopped first, so that neither acts after the cards have left.
  KillShowTopAnimation();
  shuffle.Kill();
  return std::exchange(cards, {});
}

void BattleCardStack::CreateCards(const std::vector<CardPtr>& order) {
  for (const CardPtr& data : order) {
    Node& node =
        cardsRoot.Instantiate("Card", [this](Node& card) { BattleCardController::Build(card, battle); });
    auto& card = node.SetLocalPosition({0, OUT_OF_SIGHT_Y, 0}).Require<BattleCardController>();
    card.Set(data);
    // Lays the card face down without a flip, so the TurnBack in GatherUpCards has nothing to
    // animate.
    card.ResetCard();
    cards.emplace_back(card);
  }
  GatherUpCards();
}

void BattleCardStack::GatherUpCards() {
  ShowCount();
  const float moveSeconds = Paced(battle, GATHER_MOVE_SECONDS);
  for (int below = 0; const auto& card : cards | std::views::reverse) {
    Node& node = card->GetNode().SetLocalAngles({});
    // The bottom card leaves first. With four cards the shares are 0, 0.25, 0.5 and 0.75, so the
    // top one waits 0.375 s at normal speed.
    const float share = static_cast<float>(below) / static_cast<float>(cards.size());
    KillTweens(node);
    Sequence(node)
        .AppendInterval(Paced(battle, GATHER_SPREAD_SECONDS * share))
        .AppendCallback([card] {
          // Raised only on departure; as the cards leave from the bottom up, each ends above those
          // that left before it.
          card->GetNode().SetAsLastSibling();
          card->TurnBack();
        })
        .Append(TweenAnchoredMove(node, PlaceOver(below++), moveSeconds))
        .Join(TweenScale(node, 1, moveSeconds));
  }
}

void BattleCardStack::ShuffleCards() {
  Tova::Shuffle(cards);
  for (int below = 0; const auto& card : cards | std::views::reverse) {
    // The offset is 2 for each card below, up to 10: the third card from the bottom lies at 4, the
    // sixth and all above it at 10.
    card->GetNode().SetAnchoredPosition(PlaceOver(below++)).SetAsLastSibling();
  }
}

void BattleCardStack::ShowCount() { numCardsText.SetText(std::to_string(cards.size())); }

}  // namespace Chainkeep
