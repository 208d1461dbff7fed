/*
 * Shows a deck of any size with four card views, by launching cards at a steady pace and reusing
 * the views that have landed. ConvertTo resets the pile, then puts each card's face on a view and
 * sends it to the target while the next one waits its turn.
 */
#include "dungeon/finish/deck_stack_view.h"

#include "battle/table/cards/battle_card_view.h"
#include "data/decks/deck_database.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

// A flight lasts as long as two launches, so a view that takes every second turn is back just in
// time.
constexpr float FLIGHT_SECONDS = 0.3f, SECONDS_BETWEEN_CARDS = 0.15f;
constexpr Vec2 PILE_STEP{6, -6};

}  // namespace

Node& DeckStackView::PutBack(int view) {
  Node& card = cardsView.at(view)->GetNode();
  // A view's next turn can come in the very frame in which its last card arrives.
  KillTweens(card, true);
  return card.SetLocalPosition(Vec3(PILE_STEP * static_cast<float>(view), 0)).SetLocalScale(1);
}

void DeckStackView::SetDefaultView() {
  for (int view = 0; view < std::ssize(cardsView); ++view) {
    PutBack(view);
    cardsView[view]->SetBack();
  }
}

Task<> DeckStackView::ConvertTo(std::vector<CardPtr> cards, Vec3 targetPos,
                                std::function<void()> onReachTarget) {
  SetDefaultView();
  // Signed on purpose: count - 2 is negative for a single card, where an unsigned value would wrap
  // round.
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count; ++i) {
    // Five cards use the views 0, 1, 0, 2, 3, and a single card uses view 3.
    const int view = i < count - 2 ? i % 2 : i - count + 4;
    Node& card = PutBack(view);
    cardsView[view]->Set(*cards[i]);
    cardsView[view]->SetFront();
    TweenWorldMove(card, targetPos, FLIGHT_SECONDS).SetEase(EEase::inCubic);
    TweenScale(card, 0, FLIGHT_SECONDS).SetEase(EEase::inCubic).OnComplete(onReachTarget);
    co_await Delay(SECONDS_BETWEEN_CARDS);
  }
  // With the wait after the last launch this makes 0.3 seconds, the length of that card's flight.
  co_await Delay(SECONDS_BETWEEN_CARDS);
}

Task<> DeckStackView::Test() {
  return ConvertTo(DeckDatabase::Instance().FindDeck("初期デッキ").cards, {}, {});
}

Widget<DeckStackView> AddDeckStack(Node& parent) {
  const auto stack = AddNode(parent, "DeckStack");
  std::array<BattleCardView*, 4> views{};
  for (BattleCardView*& view : views) {
    // Each new view goes beneath the earlier ones, which leaves view 0 on top.
    view = &AddBattleCardView(stack, "Card");
    view->GetNode().SetAsFirstSibling();
  }
  return stack.With<DeckStackView>(views);
}

}  // namespace Chainkeep
