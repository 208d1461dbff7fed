#pragma once

#include <functional>

#include "framework/core/singleton.h"
#include "platform/ui/image.h"

namespace Chainkeep::Tova {

/// Covers the screen with its node's image, waits, and uncovers it again. Touches are blocked throughout.
class Fader final : public SingletonComponent<Fader> {
 public:
  Fader& Fade(float fadeDuration, float waitDuration);
  /// Runs once, at the end of the wait, while the screen is still covered.
  Fader& OnComplete(std::function<void()> action);

 private:
  void doAwake() override;
  void Uncover(float fadeDuration);

  Handle<Image> image;
  std::function<void()> completeAction;
};

}  // namespace Chainkeep::Tova
