#pragma once

#include "platform/core/node.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

enum class FortressState { Normal, Broken1, Broken2, Broken3 };

/// Draws a fortress in the pose of another node. What has sunk below the ground is cut off, and rubble heaps
/// up in its place until only the ruin is left.
class FortressRenderer final : public Drawable {
 public:
  FortressRenderer(const std::string& sprite, Node& pose);

  void Draw(DrawList& list) const override;

 private:
  Sprite whole, ruin;
  Node& pose;
};

/// Shows a fortress's damage: it sinks and tilts in three steps as it loses hit points, and smaller hits
/// shake it and the camera.
class FortressAnimator final : public Component {
 public:
  /// In world units: how deep a fallen fortress lies.
  static constexpr float FULL_DEPTH = 0.6f;

  /// `smoke` is shown from the first step on, and `fire` from the second.
  FortressAnimator(Node& target, Node& smoke, Node& fire) : target(target), smoke(smoke), fire(fire) {}

  void Initialize(float hp, float newMaxHp);
  void OnChangeHp(float hp);
  FortressState GetFortressState(float hp) const;
  /// The top of its left (-1) or right (1) wall as it now stands, in the world.
  Vec3 WallTop(float side) const;
  /// At once.
  void SetFortressState(FortressState state);

 private:
  void Enter(FortressState state);
  void PlayDamage();
  void PlayBroken(FortressState state);

  Node &target, &smoke, &fire;
  float maxHp = 0, initialHP = 0;
  FortressState currentState = FortressState::Normal;
  /// The shake or the break.
  Tween playing;
};

}  // namespace Chainkeep
