#pragma once

#include <functional>

#include "platform/core/node.h"
#include "platform/ui/canvas.h"

namespace Chainkeep::Tova {

/// Slides a panel in and out while its node's CanvasGroup fades, and swallows touches meanwhile. A command
/// takes effect on the next frame.
class SlideInSceneObjController : public Component {
 public:
  using CompleteCallback = std::function<void()>;

  /// The positions are local to the panel's parent.
  SlideInSceneObjController(Node& slideInObj, Vec3 slideInPos, Vec3 slideOutPos)
      : slideInObj(slideInObj), slideInPos(slideInPos), slideOutPos(slideOutPos) {}

  void Init(bool isEnable, bool isVisible, bool isPosIn);
  void SetEnable(bool isEnable, bool isVisible);

  SlideInSceneObjController& SlideIn() { return Request(EState::slideIn); }
  /// A later SlideOut() returns to `from`.
  SlideInSceneObjController& SlideIn(Vec3 from);
  SlideInSceneObjController& SlideInImmediately();
  SlideInSceneObjController& SlideOut() { return Request(EState::slideOut); }
  SlideInSceneObjController& SlideOut(Vec3 to);
  SlideInSceneObjController& SlideOutImmediately();
  /// Runs once, when the next slide ends.
  SlideInSceneObjController& OnComplete(CompleteCallback callback);
  void doCompleteCallback();

  bool IsStateIdle() const { return state == EState::idle; }
  bool IsFinishSlideIn() const { return finished == EState::slideIn; }
  bool IsFinishSlideOut() const { return finished == EState::slideOut; }

  /// The share of the remaining way that it covers per second.
  float slideInSpeed = 10;
  /// Alpha per second. With 0 the panel stays opaque.
  float alphaSpeed = 5;

 protected:
  virtual void doUpdateIdle() {}

  // Frames and seconds in the current state.
  int stateCounter = 0;
  float stateTimer = 0;

 private:
  enum class EState { idle, slideIn, slideOut };

  void Awake() override { SetEnable(false, false); }
  void Update() override;
  CanvasGroup& Group() const { return GetNode().Require<CanvasGroup>(); }
  SlideInSceneObjController& Request(EState next);
  // Both are true once they have arrived.
  bool StepAlpha(float target, float seconds);
  bool StepPosition(Vec3 target, float seconds);

  Node& slideInObj;
  Vec3 slideInPos, slideOutPos;
  EState state = EState::idle, nextState = EState::idle, finished = EState::idle;
  CompleteCallback completeCallback;
};

}  // namespace Chainkeep::Tova
