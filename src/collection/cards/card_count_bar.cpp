/*
 * Shows card progress as a bar and a count, either at once or as a slide from an older count to a
 * newer one. All changes to the fill pass through SetFill, which also picks the colour, except at
 * the highest level. The running slide is kept in a member so that any new display can stop it
 * first.
 */
#include "collection/cards/card_count_bar.h"

#include <fmt/format.h>

#include "data/progress/fighter_level_data.h"
#include "theme/controls.h"

namespace Chainkeep {
namespace {

constexpr float SLIDE_SECONDS = 0.8f;
/// So that every slide has some way to go.
constexpr float FULLEST_START = 0.6f;

// Expects needCards above zero. 2 of 5 gives 0.4, and 7 of 5 is clamped to 1.
float Share(int cards, int needCards) {
  return Clamp01(static_cast<float>(cards) / static_cast<float>(needCards));
}

}  // namespace

void CardCountBar::SetProgressBar(const FighterLevelData& record) {
  // A slide still running would go on writing over the values set below.
  slide.Kill();
  // An empty result means that there is no next level to collect for.
  if (const auto need = record.NeedCards()) {
    SetFill(Share(record.numCards, *need));
    SetCount(record.numCards, *need);
  } else {
    bar.SetValue(1);
    bar.SetTint(Theme::ORANGE);
    numText.SetText("MAX");
  }
}

Sequence CardCountBar::SlideToProgressBarAnimation(const FighterLevelData& record, int increase) {
  if (const auto need = record.NeedCards()) {
    // The record already includes the gain: with 7 cards after an increase of 3, the count runs
    // from 4 to 7.
    return SlideToProgressBarAnimation(record.numCards - increase, record.numCards, *need);
  }
  // Nothing can slide at the highest level, so the caller gets an empty sequence to work with.
  SetProgressBar(record);
  return Sequence(*this);
}

Sequence CardCountBar::SlideToProgressBarAnimation(int prevCards, int nextCards, int needCards) {
  // Only the bar's start is lowered, not the count: from 4 to 7 of 5 the bar runs from 0.6 to 1
  // while the text begins at "4 / 5".
  const float start = std::min(FULLEST_START, Share(prevCards, needCards));
  const auto fill = [this](float share) { SetFill(share); };
  const auto count = [this, needCards](float cards) { SetCount(static_cast<int>(cards), needCards); };
  slide.Kill();
  SetFill(start);
  SetCount(prevCards, needCards);

  const Sequence sequence(*this);
  sequence.Append(TweenValue(*this, start, Share(nextCards, needCards), SLIDE_SECONDS, fill));
  // Joined to the fill so that both run together. The count is cut to whole numbers on the way.
  sequence.Join(TweenValue<float>(*this, prevCards, nextCards, SLIDE_SECONDS, count).SetEase(EEase::linear));
  slide = sequence;
  return sequence;
}

void CardCountBar::SetCount(int cards, int needCards) {
  numText.SetText(fmt::format("{} / {}", cards, needCards));
}

void CardCountBar::SetFill(float share) {
  bar.SetValue(share);
  bar.SetTint(share < 1 ? Theme::BLUE : Theme::GREEN);
}

Widget<CardCountBar> AddCardCountBar(Node& parent, std::string name) {
  const auto bar = AddFillBar(parent, std::move(name));
  return bar.With<CardCountBar>(*bar,
                                *AddLabel(bar, "Count", {}, Theme::Outlined(25)).Stretch({8, 0}).OneLine());
}

}  // namespace Chainkeep
