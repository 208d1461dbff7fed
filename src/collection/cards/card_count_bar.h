#pragma once

#include "platform/tween/tween.h"
#include "theme/widget.h"

namespace Chainkeep {

class FillBar;
struct FighterLevelData;

/// The cards held of a kind against those that its next level takes: "7 / 5", or "MAX". It turns green when
/// there are enough.
class CardCountBar final : public Component {
 public:
  CardCountBar(FillBar& bar, Label& numText) : bar(bar), numText(numText) {}

  void SetProgressBar(const FighterLevelData& record);
  /// Counts up to a record that has just gained `increase` cards.
  Sequence SlideToProgressBarAnimation(const FighterLevelData& record, int increase);
  Sequence SlideToProgressBarAnimation(int prevCards, int nextCards, int needCards);

 private:
  void SetFill(float share);
  void SetCount(int cards, int needCards);

  FillBar& bar;
  Label& numText;
  Tween slide;
};

/// 400 x 36.
Widget<CardCountBar> AddCardCountBar(Node& parent, std::string name = "Cards");

}  // namespace Chainkeep
