#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/label.h"

namespace Chainkeep::Tova {

/// Shows an integer in a label and counts it to a new value, with a bounce and an optional tick sound.
/// Deactivating the node leaves a count where it is; one started while it is inactive is over at once.
class SlideNumberEffectController final : public Component {
 public:
  explicit SlideNumberEffectController(Label& text) : text(text) {}

  /// Stops a running count without running OnComplete.
  void SetNumber(int value);
  void SlideToNumber(int to) { SlideToNumber(to, defaultDuration); }
  /// Counting to the number already shown does nothing.
  void SlideToNumber(int to, float duration);
  void SlideToNumber(int from, int to, float duration);

  float defaultDuration = 0.2f;
  bool isEnableSe = false;
  std::string seName;
  bool enableScaleAnim = true;
  float bounceScale = 4;
  /// The smallest jump that bounces.
  int scaleScoreThreshold = 0;
  /// Runs once, when a count reaches its target.
  std::function<void()> OnComplete;

 private:
  void OnDisable() override;
  void Show(double value);
  Task<> Count(int to, float duration);
  Task<> Bounce();
  /// Plays the tick unless any counter has just played one.
  bool TryTick() const;

  Label& text;
  double number = 0;
  std::optional<Vec3> defaultScale;
  Lifetime counting, bouncing;
};

}  // namespace Chainkeep::Tova
