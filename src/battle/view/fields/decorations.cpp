/*
 * Moves the cats in endless rounds, each ending with a jump back to the start. The baseball cat's
 * routine pulls the animator's throw trigger, and the animator's signal then calls ThrowBall,
 * whose ball destroys itself. The other cat steps forward in Update while an interval puts it
 * back.
 */
#include "battle/view/fields/decorations.h"

#include "platform/core/timers.h"
#include "platform/field/sprite_animator.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

/// With a pop, so that the jump looks meant.
void PutBack(Node& cat, Vec3 position) {
  cat.SetWorldPosition(position);
  TweenScale(cat, 0, 0.25f).From().SetEase(EEase::outBack);
}

}  // namespace

void BallMover::Start() {
  constexpr float LIFE_SECONDS = 1, ROTATE_INTERVAL_SECONDS = 0.25f;
  Node& node = GetNode();
  node.Require<Mover>().velocity = moveForward ? velocity : -velocity;
  DelayedCall(*this, LIFE_SECONDS, [&node] { node.Destroy(); });
  Interval(ROTATE_INTERVAL_SECONDS).Subscribe(*this, [&node] {
    node.SetLocalAngles(node.LocalAngles() + Vec3(0, 0, 90));
  });
}

void BaseBallNekoController::Start() {
  GetNode().Require<SpriteAnimator>().Signalled().Subscribe(*this, [this] { ThrowBall(); });
  StartRoutine(Animate());
}

void BaseBallNekoController::ThrowBall() {
  Node& ball = GetNode().Instantiate("Ball", ballTemplate);
  ball.SetWorldPosition(ball.WorldPosition() + 2.0f * moveSpeed);
  // BallMover reads this in Start to choose the sign of its velocity, so it is set straight after
  // the ball is made. A moveSpeed.z of -0.5 sends the ball the other way.
  ball.Require<BallMover>().moveForward = moveSpeed.z > 0;
}

Task<> BaseBallNekoController::Animate() {
  constexpr float WALK_SECONDS = 2, THROW_SECONDS = 1.5f;
  Node& node = GetNode();
  const Vec3 defaultPos = node.WorldPosition();
  // A reference into the Mover, so that each assignment below steers the node directly.
  Vec3& velocity = node.Require<Mover>().velocity;
  velocity = moveSpeed;
  while (true) {
    co_await Delay(WALK_SECONDS);
    velocity = {};
    node.Require<SpriteAnimator>().SetTrigger("throw");
    co_await Delay(THROW_SECONDS);
    velocity = moveSpeed;
    co_await Delay(WALK_SECONDS);
    // The position was taken before the first step, so rounds do not drift. Each lasts 2 + 1.5 + 2
    // = 5.5 seconds, and the velocity set above carries on into the next.
    PutBack(node, defaultPos);
  }
}

void NekoMover::Start() {
  constexpr float RESET_SECONDS = 3;
  Interval(RESET_SECONDS).Subscribe(*this, [this, start = GetNode().WorldPosition()] {
    PutBack(GetNode(), start);
  });
}

void NekoMover::Update() {
  Node& node = GetNode();
  // A fixed step per frame, so the pace follows the frame rate: at 60 frames a second, 0.03 makes
  // 1.8 units a second.
  node.SetWorldPosition(node.WorldPosition() + node.WorldRotation() * Vec3(0, 0, moveSpeed));
}

}  // namespace Chainkeep
