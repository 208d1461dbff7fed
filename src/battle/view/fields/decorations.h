#pragma once

#include "platform/field/mover.h"

// The cats that live beside the battlefield. Speeds are in world units.
namespace Chainkeep {

/// Flies off on its node's Mover, turning in quarter steps, and is gone after a moment.
class BallMover final : public Component {
 public:
  explicit BallMover(Vec3 velocity) : velocity(velocity) {}

  bool moveForward = true;

 private:
  void Start() override;

  Vec3 velocity;
};

/// Walks on its node's Mover, stops to throw a ball, walks on and starts over. The node's SpriteAnimator
/// needs the trigger "throw", and any signal of it lets the ball go.
class BaseBallNekoController final : public Component {
 public:
  BaseBallNekoController(Vec3 moveSpeed, Template ballTemplate)
      : moveSpeed(moveSpeed), ballTemplate(std::move(ballTemplate)) {}

  void ThrowBall();

 private:
  void Start() override;
  Task<> Animate();

  Vec3 moveSpeed;
  Template ballTemplate;
};

/// Walks along its node's z axis, and is put back at its start every three seconds.
class NekoMover final : public Component {
 public:
  explicit NekoMover(float distancePerFrame = 0.03f) : moveSpeed(distancePerFrame) {}

  void Start() override;
  void Update() override;

 private:
  float moveSpeed;
};

}  // namespace Chainkeep
