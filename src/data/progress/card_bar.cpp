/*
 * Shows a fighter's cards against the need of its next level, at once or as a slide. The overload
 * that takes a fighter works out the counts and hands them to the one that takes plain numbers,
 * which sets the starting state and builds the tweens.
 */
#include "data/progress/card_bar.h"

#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

constexpr float SLIDE_SECONDS = 0.8f;
/// A slide starts no higher than this, so that the bar is always seen to move.
constexpr float MAX_START_FILL = 0.6f;

float Fill(int cards, int needCards) {
  // The cast keeps the fraction that integer division would lose. Surplus cards stop at a full
  // bar: 7 of 5 gives 1, while the text still reads "7 / 5".
  return std::min(1.f, static_cast<float>(cards) / static_cast<float>(needCards));
}

void ShowCount(Label& label, int cards, int needCards) {
  label.SetText(fmt::format("{} / {}", cards, needCards));
}

}  // namespace

void SetProgressBar(const FighterLevelData& fighter, FillBar& bar, Label& numText) {
  if (const std::optional<int> needCards = fighter.NeedCards()) {
    bar.SetValue(Fill(fighter.numCards, *needCards));
    ShowCount(numText, fighter.numCards, *needCards);
  } else {
    bar.SetValue(1);
    numText.SetText("MAX");
  }
}

Sequence SlideToProgressBarAnimation(const FighterLevelData& fighter, FillBar& bar, Label& numText,
                                     int increase) {
  if (const std::optional<int> needCards = fighter.NeedCards()) {
    // The record already includes the gain, so the count before it is found by subtraction.
    return SlideToProgressBarAnimation(bar, numText, fighter.numCards - increase, fighter.numCards,
                                       *needCards);
  }
  // At the top level there is no need to slide towards: the full bar is set at once and the caller
  // gets an empty sequence.
  SetProgressBar(fighter, bar, numText);
  return Sequence(bar);
}

Sequence SlideToProgressBarAnimation(FillBar& bar, Label& numText, int prevCards, int nextCards,
                                     int needCards) {
  const auto showFill = [&bar](float fill) { bar.SetValue(fill); };
  const auto showCount = [&numText, needCards](float cards) {
    // The cast drops the fraction, so a number appears only once the slide has reached it.
    ShowCount(numText, static_cast<int>(cards), needCards);
  };
  // Going from 4 to 7 cards with 5 needed, the bar starts at 0.6 instead of 0.8 and fills to 1,
  // while the text counts from 4 to 7.
  const float startFill = std::min(MAX_START_FILL, Fill(prevCards, needCards));
  const auto startCount = static_cast<float>(prevCards);
  // The starting state is drawn now, without waiting for the first step of the tweens.
  showFill(startFill);
  showCount(startCount);
  const Sequence slide(bar);
  slide.BindTo(numText);
  // Join runs the count beside the fill. Its linear ease makes the numbers pass at an even pace.
  return slide.Append(TweenValue(bar, startFill, Fill(nextCards, needCards), SLIDE_SECONDS, showFill))
      .Join(TweenValue(bar, startCount, static_cast<float>(nextCards), SLIDE_SECONDS, showCount)
                .SetEase(EEase::linear));
}

}  // namespace Chainkeep
