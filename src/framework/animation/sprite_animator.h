#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/graphics/sprite.h"

namespace Chainkeep::Tova {

/// Flips its node's Image through a list of sprites, on scaled time. Deactivating the node stops it.
class SpriteAnimator final : public Component {
 public:
  enum class EStyle { Once, Loop };

  /// A running animation reads the new list at its next frame.
  void SetSprites(std::vector<Sprite> frames) { sprites = std::move(frames); }
  /// A running loop that is switched to Once ends with its current cycle.
  void SetStyle(EStyle value) { style = value; }

  /// From the first sprite. Does nothing on an inactive node or without sprites.
  void Play();
  void Stop() { play = {}; }
  bool IsPlaying() const { return play.IsRunning(); }

  bool playOnAwake = false;
  float oneFrameSec = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  Task<> Run();

  EStyle style = EStyle::Once;
  std::vector<Sprite> sprites;
  Task<> play;
};

}  // namespace Chainkeep::Tova
