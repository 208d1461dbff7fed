#pragma once

#include <span>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "theme/widget.h"

namespace Chainkeep {

class BattleCardView;

/// Shows how a run's deck is made: the carry-on cards join the plain ones, and all are shuffled and numbered.
class CarryOnCardIntegratingAnimation final : public Component {
 public:
  struct Parts {
    Node &carryOnCardsRoot, &firstCardsRoot;
    /// The cards vanish into it.
    Node& deckPosition;
    Node& skipObject;
  };

  explicit CarryOnCardIntegratingAnimation(Parts parts);

  /// The kinds in the order of the deck.
  void Set(std::span<const EFighterKind> firstDeck);
  /// Ends early, and just as well, on Skip.
  Task<> StartAnimation();
  void Skip();

  /// Where a row of five holds that place, in the space of its root.
  static Vec2 Location(int place, int count);

 private:
  struct Card {
    BattleCardView* view;
    int deckPlace;
  };

  Task<> Play();
  Task<> Slide(Node& row, Vec2 to);
  void JoinRows();
  void GatherFaceDown();
  Task<> Shuffle();
  void DealAndNumber();
  void VanishIntoDeck();
  void ClearCards();

  Parts parts;
  Vec2 carryOnCardsRootDefaultPos, firstCardsRootDefaultPos;
  std::vector<Card> cards;  ///< The plain ones, then the carry-on cards.
  Lifetime playing;
  Subject<> ended;
};

}  // namespace Chainkeep
