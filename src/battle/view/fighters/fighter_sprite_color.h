#pragma once

#include "platform/core/task.h"
#include "platform/field/renderers.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

/// A fighter's tint: it blinks when hit and pulses while poisoned, and poison wins.
class FighterSpriteColor final : public Lifetime {
 public:
  /// Blinks run as routines of `view`.
  FighterSpriteColor(Component& view, SpriteRenderer& sprite);
  ~FighterSpriteColor() override;

  void OnDamage();
  void OnPoisoned();
  void OnDetoxication();
  /// `vibrato` times a second.
  Task<> Blink(float seconds, int vibrato, Color color);

 private:
  Component& view;
  SpriteRenderer& sprite;
  Tween currentPoisonTween;
  Subscription currentBlink;
};

}  // namespace Chainkeep
