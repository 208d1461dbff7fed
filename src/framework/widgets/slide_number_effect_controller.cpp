/*
 * Keeps the shown number as a double and moves it towards the target in a routine that runs each
 * frame. Counting and bouncing have a Lifetime each; renewing one stops its routine, so a new
 * count replaces the old one and goes on from the number reached so far.
 */
#include "framework/widgets/slide_number_effect_controller.h"

#include <cmath>

#include "framework/animation/easing.h"
#include "framework/core/component_extentions.h"
#include "platform/core/node.h"
#include "platform/core/timers.h"

namespace Chainkeep::Tova {
namespace {

constexpr float BOUNCE_SECONDS = 0.8f;
constexpr double MIN_TICK_SPACING_SECONDS = 0.04;

/// Shared by all counters, so that several at once do not rattle.
struct LastTick {
  double time = 0;
};

}  // namespace

void SlideNumberEffectController::SetNumber(int value) {
  counting.Renew();
  Show(value);
}

void SlideNumberEffectController::SlideToNumber(int to, float duration) {
  // No count is started here, so OnComplete is not run and stays set for a later one.
  if (number == to) return SetNumber(to);
  if (IsLive() && enableScaleAnim && std::abs(to - number) >= scaleScoreThreshold) {
    bouncing.Renew();
    Spawn(bouncing, Bounce());
  }
  counting.Renew();
  Spawn(counting, Count(to, IsLive() ? duration : 0));
}

void SlideNumberEffectController::SlideToNumber(int from, int to, float duration) {
  SetNumber(from);
  SlideToNumber(to, duration);
}

void SlideNumberEffectController::OnDisable() {
  counting.Renew();
  bouncing.Renew();
}

void SlideNumberEffectController::Show(double value) {
  number = value;
  text.SetText(std::to_string(static_cast<int>(value)));
}

Task<> SlideNumberEffectController::Count(int to, float duration) {
  const double from = number;
  bool tickPending = false;
  for (float t = 0;; co_await NextFrame()) {
    t = AdvanceProgress(t, Time::Delta(), duration);
    const double next = std::lerp(from, to, t);
    // Compared before Show overwrites the number. Going from 3.2 to 3.9 shows 3 both times and
    // asks for no tick; a tick refused for its spacing stays pending for the next frames.
    tickPending |= isEnableSe && std::trunc(next) != std::trunc(number);
    if (tickPending && TryTick()) tickPending = false;
    Show(next);
    if (t == 1) break;
  }
  if (OnComplete) std::exchange(OnComplete, nullptr)();
}

Task<> SlideNumberEffectController::Bounce() {
  Node& node = text.GetNode();
  // Kept from the first bounce, so that one cut short in mid-swing cannot pass its scale on as the
  // resting one.
  if (!defaultScale) defaultScale = node.LocalScale();
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = AdvanceProgress(t, Time::Delta(), BOUNCE_SECONDS);
    // An eased value of 1 is the resting scale; 1.1 with a bounceScale of 4 gives 1.4 times that.
    node.SetLocalScale(*defaultScale * (1 + (Easing::Bounce(t) - 1) * bounceScale));
  }
}

bool SlideNumberEffectController::TryTick() const {
  double& last = Service<LastTick>().time;
  if (seName.empty() || Time::Now() - last <= MIN_TICK_SPACING_SECONDS) return false;
  last = Time::Now();
  PlaySe(seName);
  return true;
}

}  // namespace Chainkeep::Tova
