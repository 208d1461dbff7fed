#pragma once

#include <array>
#include <span>

#include "platform/tween/tween.h"
#include "theme/widget.h"

namespace Chainkeep {

class Battle;
class Image;

/// The numbers of the last card played, between those that would chain to them.
class ChantFieldView final : public Component {
 public:
  struct Neighbour {
    /// -1 for the numbers below, 1 for those above.
    int step;
    Label& text;
    Image& link;
  };

  struct Parts {
    Node& plate;
    Label& numberText;
    Node& joker;
    std::array<Neighbour, 2> neighbours;
  };

  ChantFieldView(Battle& battle, Parts parts) : battle(battle), parts(parts) {}

  void SetNumber(std::span<const int> numbers);
  void PopNumber();
  Node& NumberTextTransform() const { return parts.plate; }

 private:
  void Awake() override;
  Task<> ShowBreak();

  Battle& battle;
  Parts parts;
  Tween pop;
  Task<> breaking;
};

/// 300 x 80.
Widget<ChantFieldView> AddChantFieldView(Node& parent, Battle& battle);

}  // namespace Chainkeep
