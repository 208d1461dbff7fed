#pragma once

#include <functional>

#include "data/kinds/reward_kinds.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class Image;
namespace Tova {
class SpriteAnimator;
}

/// The capture that precedes a box's cards: a soul walks in, spots the bait, and the basket falls on it.
class TrapViewController final : public Component {
 public:
  /// The trap, the bait and the soul are siblings.
  struct Parts {
    Image &trapImage, &baitImage;
    /// On the soul's node.
    Tova::SpriteAnimator& soulAnimator;
    Node &noticeObj, &exclamationObj, &impatienceObj;
  };

  explicit TrapViewController(Parts parts) : parts(parts) {}

  /// `onComplete` runs once, at the end or on Kill. An earlier capture is completed first.
  void Play(ETreasureBox kind, std::function<void()> onComplete);
  /// Jumps to the closed trap.
  void Kill();
  bool IsPlaying() const { return sequence.IsActive(); }
  /// The closed trap jolts, as when a card flies out of it.
  void Jolt() const;

 private:
  enum class ESoulAnim { walk, wait, surprised, captured };

  void SetScene(int trapPicture) const;
  void AppendApproach(const Sequence& steps);
  void AppendSnap(const Sequence& steps);
  void ShowTrap(int picture) const;
  void PlaySoulAnim(ESoulAnim anim) const;
  void StopSoulCapturedAnim() const;
  Node& Soul() const;

  Parts parts;
  Tween sequence;
};

}  // namespace Chainkeep
