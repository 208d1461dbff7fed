#pragma once

#include "data/progress/fighter_level_data.h"
#include "platform/tween/tween.h"

// Shows the cards held of a kind against those that its next level takes: a bar, and a text like "7 / 5".
namespace Chainkeep {

class FillBar;
class Label;

void SetProgressBar(const FighterLevelData& fighter, FillBar& bar, Label& numText);

/// Plays the gain of `increase` cards, which the record already holds. The sequence ends with the bar.
Sequence SlideToProgressBarAnimation(const FighterLevelData& fighter, FillBar& bar, Label& numText,
                                     int increase);
Sequence SlideToProgressBarAnimation(FillBar& bar, Label& numText, int prevCards, int nextCards,
                                     int needCards);

}  // namespace Chainkeep
