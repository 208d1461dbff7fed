#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/fighters/fighter_data.h"
#include "theme/widget.h"

namespace Chainkeep {

class BattleCardView;

/// A face-down deck whose cards fly off one by one. Two views take turns on top of the two that stand for the
/// rest of the pile, and those go last.
class DeckStackView final : public Component {
 public:
  /// From the top of the pile down.
  explicit DeckStackView(std::array<BattleCardView*, 4> cardsView) : cardsView(cardsView) {}

  void SetDefaultView();
  /// `targetPos` is a world position, and `onReachTarget` runs as each card arrives there.
  Task<> ConvertTo(std::vector<CardPtr> cards, Vec3 targetPos, std::function<void()> onReachTarget);
  /// For trying the flight out: the starter deck flies to the middle of the screen.
  Task<> Test();

 private:
  Node& PutBack(int view);

  std::array<BattleCardView*, 4> cardsView;
};

Widget<DeckStackView> AddDeckStack(Node& parent);

}  // namespace Chainkeep
