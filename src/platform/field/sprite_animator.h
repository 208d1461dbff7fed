#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/stream.h"
#include "platform/graphics/sprite.h"

namespace Chainkeep {

/// A flip-book.
struct SpriteClip {
  /// The sprites `prefix`0, `prefix`1 and so on, as far as they go. Logs an error if there is none.
  static SpriteClip Find(const std::string& prefix, float framesPerSecond, bool loop = true);

  std::vector<Sprite> frames;
  float framesPerSecond = 12;
  bool loop = true;
  /// What the animator signals on reaching a frame, by the frame's index.
  std::map<int, std::string> signals;
};

/// Plays clips on a renderer or an image, in scaled time, by named states. Disabling it freezes the picture.
class SpriteAnimator : public Component {
 public:
  /// The target is any component with SetSprite().
  template <class Target>
  explicit SpriteAnimator(Target& target)
      : show([target = Handle<Target>(target)](const Sprite& sprite) {
          if (target) target->SetSprite(sprite);
        }) {}

  /// The first state added starts to play. When a clip that does not loop ends, `next` plays if there is one.
  void AddState(const std::string& state, SpriteClip clip, std::string next = {});
  /// Swaps a state's clip; if it is playing, it carries on from the same time.
  void ReplaceClip(const std::string& state, SpriteClip clip) { states.at(state).clip = std::move(clip); }
  void AddTrigger(const std::string& trigger, std::string state) { triggers[trigger] = std::move(state); }

  /// Starts a state from its first frame, which shows at once. Throws for an unknown state.
  void Play(const std::string& state);
  void SetTrigger(const std::string& trigger) { Play(triggers.at(trigger)); }
  const std::string& CurrentState() const { return currentName; }
  const Stream<std::string>& Signalled() const { return signalled; }

  void Update() override;

  float speed = 1;

 private:
  struct State {
    SpriteClip clip;
    std::string next;
  };

  std::function<void(const Sprite&)> show;
  std::map<std::string, State> states;
  std::map<std::string, std::string> triggers;
  const State* current = nullptr;
  std::string currentName;
  double seconds = 0;
  /// How many frames have been reached since the state began, over all its loops.
  int64_t reached = 0;
  Subject<std::string> signalled;
};

}  // namespace Chainkeep
