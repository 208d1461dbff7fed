#pragma once

#include "platform/core/stream.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"

namespace Chainkeep {

/// The glow of the rarest cards: while its node is active, the image pulses between its colour and violet.
class CardGloryController final : public Component {
 public:
  explicit CardGloryController(Image& image) : image(image) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Image> image;
};

/// Flashes its node's Image twice, through the node's CanvasGroup. It is hidden in between.
class CardScreenEffect final : public Component {
 public:
  void Play(Color color);
  /// Each colour pushed into it is played.
  const Subject<Color>& OnPlay() const { return onPlay; }

  float duration = 1;  ///< Of each of the four fades.
  EEase easeType = EEase::inOutSine;

 private:
  void Awake() override;
  void OnEnable() override;

  Subject<Color> onPlay;
};

}  // namespace Chainkeep
