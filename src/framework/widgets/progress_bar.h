#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/animation/easing.h"
#include "platform/core/node.h"

namespace Chainkeep::Tova {

/// Sets a bar's width from a rate, and slides it to a new one. The width that the bar has at first is "full".
class ProgressBar final : public Component {
 public:
  explicit ProgressBar(Node& barRect) : barRect(barRect) {}

  void SetBarSizeByRate(float rate);
  /// Above 1 the bar fills, starts over from empty and slides on to the remainder. A running slide goes on
  /// too.
  void SlideTo(float rate, std::function<void()> onComplete = {});
  /// Stops the latest slide without its callback.
  void StopSlide() { slide.Dispose(); }

  /// The width at a rate just above 0.
  float barMinSize = 0;
  /// Of one slide, and of each further lap.
  float duration = 0.5f;
  /// Played when a slide starts, unless empty.
  std::string seName;
  Easing::EType barMovement = Easing::EType::easeOutSine;

 private:
  Task<> Slide(float rate, std::function<void()> onComplete);
  /// The width between nearly empty and full.
  float Range();

  Node& barRect;
  std::optional<float> defaultBarSize;
  Subscription slide;
};

}  // namespace Chainkeep::Tova
