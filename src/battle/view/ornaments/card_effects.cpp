/*
 * Runs two card effects from the activation of their nodes: an endless colour pulse that ends with
 * deactivation, and a double flash that deactivates its own node when done.
 */
#include "battle/view/ornaments/card_effects.h"

#include "platform/core/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {

void CardGloryController::OnEnable() {
  constexpr Color GLORY{0.8f, 0.1f, 0.96f, 0.7f};
  TweenColor(*image, GLORY, 1).SetEase(EEase::linear).SetLoops(LOOP_FOREVER, ELoop::yoyo).BindTo(*this);
}

void CardGloryController::OnDisable() {
  if (image) KillTweens(*image);
}

void CardScreenEffect::Awake() {
  onPlay.Subscribe(*this, [this](Color color) { Play(color); });
  GetNode().SetActive(false);
}

void CardScreenEffect::Play(Color color) {
  Log::Info("Play!!!!!!");
  // Activation starts the flash through OnEnable.
  GetNode().SetActive(true);
  GetNode().Require<Image>().SetTint(color);
}

void CardScreenEffect::OnEnable() {
  auto& group = GetNode().Require<CanvasGroup>();
  const Sequence flashes(GetNode().WhileActive());
  // Four fades of `duration` each, so the default of 1 gives four seconds.
  for (const float alpha : {1, 0, 1, 0}) flashes.Append(TweenAlpha(group, alpha, duration).SetEase(easeType));
  flashes.OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace Chainkeep
