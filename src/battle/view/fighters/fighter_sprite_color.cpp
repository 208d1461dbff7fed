/*
 * Tints one sprite from two sources, a blink after a hit and a pulse under poison. Both write the
 * same tint, so Blink checks currentPoisonTween at each step and leaves the colour alone while the
 * pulse is active. The blink's routine is stopped when this object goes.
 */
#include "battle/view/fighters/fighter_sprite_color.h"

#include "data/parameters/parameters.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {

FighterSpriteColor::FighterSpriteColor(Component& view, SpriteRenderer& sprite) : view(view), sprite(sprite) {
  sprite.SetTint(WHITE);
}

FighterSpriteColor::~FighterSpriteColor() { currentBlink.Dispose(); }

void FighterSpriteColor::OnDamage() {
  constexpr int VIBRATO = 6;
  const Parameters& parameters = Parameters::Instance();
  // Stops the blink of an earlier hit, so that two routines do not write the tint in turns.
  currentBlink.Dispose();
  currentBlink =
      view.StartRoutine(Blink(parameters.viewBlinkSeconds, VIBRATO, parameters.viewBlinkColorOnDamage));
}

Task<> FighterSpriteColor::Blink(float seconds, int vibrato, Color color) {
  const auto rate = static_cast<float>(vibrato);
  // Counts half periods: 0.5 s at 6 a second makes 3 blinks, thus 6 halves of a twelfth of a
  // second. The last half has an odd number, so a blink ends on white.
  for (long half = 0; half < 2 * std::lrint(seconds * rate); ++half) {
    if (!currentPoisonTween.IsActive()) sprite.SetTint(half % 2 == 0 ? color : WHITE);
    co_await Delay(0.5f / rate);
  }
}

void FighterSpriteColor::OnPoisoned() {
  const Parameters& parameters = Parameters::Instance();
  // Ends a running pulse and restores white, so that the new one swings between white and the
  // poison colour.
  OnDetoxication();
  currentPoisonTween =
      TweenColor(sprite, parameters.viewColorOnPoisoned, parameters.viewBlinkSecondsOnPoisoned / 2)
          .SetEase(EEase::inOutSine)
          .SetLoops(LOOP_FOREVER, ELoop::yoyo)
          .BindTo(*this);
}

void FighterSpriteColor::OnDetoxication() {
  currentPoisonTween.Kill();
  sprite.SetTint(WHITE);
}

}  // namespace Chainkeep
