/*
 * Plays the making of a deck as a timed sequence on two rows of cards. Set creates the cards and
 * must come before StartAnimation, which runs Play and waits for the ended event. Play emits that
 * event after its last step and Skip emits it after cutting Play short, so the caller resumes in
 * the same way from both. Either way the cards are destroyed and the rows are left off screen.
 */
#include "dungeon/start/carry_on_card_integrating_animation.h"

#include "battle/table/cards/battle_card_view.h"
#include "data/fighters/fighter_database.h"
#include "framework/core/component_extentions.h"
#include "framework/sound/sound_manager.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

constexpr float DEFAULT_CARD_SCALE = 0.9f;
constexpr float MOVE_SECONDS = 0.3f;
constexpr Vec2 OFF_SCREEN{1200, 0};
constexpr int CARDS_IN_ROW = 5;
// The y pitch is negative because later rows lie lower.
constexpr Vec2 CARD_PITCH{172, -228};

void PlaySeAfter(const std::string& name, float seconds) {
  Tova::SoundManager::Instance().PlaySe(name, seconds);
}

}  // namespace

using Animation = CarryOnCardIntegratingAnimation;

// The rows' laid-out places are kept here, before the first slide moves them; later slides are
// measured from these.
Animation::CarryOnCardIntegratingAnimation(Parts parts)
    : parts(parts),
      carryOnCardsRootDefaultPos(parts.carryOnCardsRoot.AnchoredPosition()),
      firstCardsRootDefaultPos(parts.firstCardsRoot.AnchoredPosition()) {}

// Centres the grid on the root, with a short last row filled from the left. For 7 cards the last
// column is 4 and the last row 1, so place 0 is at (-344, 114) and place 6 at (-172, -114).
Vec2 Animation::Location(int place, int count) {
  const Vec2 last(std::min(count, CARDS_IN_ROW) - 1, (count - 1) / CARDS_IN_ROW);
  return (Vec2(place % CARDS_IN_ROW, place / CARDS_IN_ROW) - last / 2.f) * CARD_PITCH;
}

void Animation::Set(std::span<const EFighterKind> firstDeck) {
  ClearCards();
  const int size = static_cast<int>(firstDeck.size());
  const int numPlain = static_cast<int>(std::ranges::count(firstDeck, EFighterKind::primeCat));
  // Two passes put the plain cards first in the list, while each card keeps its place in the deck
  // for the deal. The slot counts within the pass.
  for (const bool isPlain : {true, false}) {
    for (int place = 0, slot = 0; place < size; ++place) {
      if ((firstDeck[place] == EFighterKind::primeCat) != isPlain) continue;
      BattleCardView& view =
          AddBattleCardView(isPlain ? parts.firstCardsRoot : parts.carryOnCardsRoot, "Card");
      view.Set(*FighterDatabase::Instance().Create(firstDeck[place], 0));
      view.SetNumber("");
      view.SetFront();
      // Plain cards are laid out as if the whole deck lay there, which leaves the end of the grid
      // free. In a deck of 7 with 2 carry-on cards, the plain ones take slots 0 to 4, and JoinRows
      // later sends the others to 5 and 6.
      view.GetNode()
          .SetLocalScale(DEFAULT_CARD_SCALE)
          .SetAnchoredPosition(Location(slot++, isPlain ? size : size - numPlain));
      cards.push_back({&view, place});
    }
  }
}

Task<> Animation::StartAnimation() {
  // Play belongs to the playing lifetime and not to the caller, so that Skip can end it by
  // renewing that lifetime.
  Spawn(playing, Play());
  co_await ended;
}

void Animation::Skip() {
  Log::Info("Canceled!");
  // Play has to stop before the cards go, since its later steps use them. The rows' tweens are
  // killed too, or they would go on moving the rows after they are put in place.
  playing.Renew();
  KillTweens(parts.carryOnCardsRoot);
  KillTweens(parts.firstCardsRoot);
  parts.carryOnCardsRoot.SetAnchoredPosition(carryOnCardsRootDefaultPos - OFF_SCREEN);
  parts.firstCardsRoot.SetAnchoredPosition(firstCardsRootDefaultPos - OFF_SCREEN);
  ClearCards();
  ended.Emit();
}

void Animation::ClearCards() {
  // The list is emptied before the nodes are destroyed, so no pointer to a destroyed view stays in
  // it.
  for (const Card& card : std::exchange(cards, {})) card.view->GetNode().Destroy();
  parts.skipObject.SetActive(false);
}

Task<> Animation::Play() {
  parts.carryOnCardsRoot.SetAnchoredPosition(carryOnCardsRootDefaultPos + OFF_SCREEN);
  parts.firstCardsRoot.SetAnchoredPosition(firstCardsRootDefaultPos + OFF_SCREEN);
  co_await Delay(0.5f);
  co_await Slide(parts.carryOnCardsRoot, carryOnCardsRootDefaultPos);
  parts.skipObject.SetActive(true);
  co_await Delay(0.5f);
  co_await Slide(parts.firstCardsRoot, firstCardsRootDefaultPos);
  co_await Delay(0.5f);

  JoinRows();
  PlaySeAfter("cardTurn", 0.1f);
  co_await Delay(1);
  GatherFaceDown();
  PlaySeAfter("cardTurn", 0.1f);
  co_await Delay(1);
  co_await Shuffle();
  DealAndNumber();
  co_await Delay(2);
  Tova::PlaySe("cardTurn");
  GatherFaceDown();
  // Lets the gathering finish before VanishIntoDeck starts new moves on the same cards.
  co_await Delay(MOVE_SECONDS);
  VanishIntoDeck();
  co_await Delay(0.5f);

  co_await Slide(parts.carryOnCardsRoot, carryOnCardsRootDefaultPos - OFF_SCREEN);
  co_await Slide(parts.firstCardsRoot, firstCardsRootDefaultPos - OFF_SCREEN);
  co_await Delay(0.5f);
  ClearCards();
  ended.Emit();
}

Task<> Animation::Slide(Node& row, Vec2 to) {
  PlaySeAfter("slide", 0.2f);
  co_await TweenAnchoredMove(row, to, MOVE_SECONDS);
}

void Animation::JoinRows() {
  const int size = static_cast<int>(cards.size());
  for (int slot = 0; slot < size; ++slot) {
    Node& card = cards[slot].view->GetNode();
    // With one parent, all cards share the space that Location is reckoned in.
    card.SetParent(parts.firstCardsRoot);
    TweenAnchoredMove(card, Location(slot, size), MOVE_SECONDS);
  }
}

void Animation::GatherFaceDown() {
  for (const Card& card : cards) {
    TweenAnchoredMove(card.view->GetNode(), Vec2(0), MOVE_SECONDS);
    card.view->TurnBack();
  }
}

Task<> Animation::Shuffle() {
  // Needs at least one card.
  Node& card = cards.front().view->GetNode();
  for (int round = 0; round < 3; ++round) {
    co_await TweenAnchoredMove(card, Vec2(0, -180), 0.1f);
    card.SetAsLastSibling();
    co_await Delay(0.1f);
    Tova::PlaySe("cardTurn");
    co_await TweenAnchoredMove(card, Vec2(0), 0.1f);
  }
  co_await Delay(0.3f);
}

void Animation::DealAndNumber() {
  Tova::PlaySe("cardTurn");
  for (const auto [view, place] : cards) {
    // Uses the place in the deck, not the slot in the list, so this is where the cards take their
    // shuffled order.
    TweenAnchoredMove(view->GetNode(), Location(place, static_cast<int>(cards.size())), MOVE_SECONDS);
    view->TurnFront();
    const auto showNumber = [view, place] {
      view->SetNumber(std::to_string(place + 1));
      Tova::PlaySe("drag_ka");
    };
    // Numbers appear one after another: the first card's after 0.3 seconds, the tenth's after 1.2.
    // Play gathers the cards 2 seconds after the deal, which leaves time for places up to 16.
    view->ChangeNumber(showNumber).SetDelay(0.3f + 0.1f * static_cast<float>(place));
  }
}

void Animation::VanishIntoDeck() {
  Tova::PlaySe("cardTurn");
  for (const Card& card : cards) {
    // Moves in world space, because the deck's mark does not lie under the cards' row.
    TweenWorldMove(card.view->GetNode(), parts.deckPosition.WorldPosition(), MOVE_SECONDS);
    TweenScale(card.view->GetNode(), 0, MOVE_SECONDS);
  }
}

}  // namespace Chainkeep
