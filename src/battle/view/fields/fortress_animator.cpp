/*
 * Poses a fortress by its hit points and draws one from such a pose. Initialize must come first,
 * since the thresholds are fractions of the maximum it stores; after that, OnChangeHp picks a
 * state and snaps to it, shakes or plays the break. The motion lives in the target node's local
 * position and angles, and a FortressRenderer reads depth and tilt back from the pose node it was
 * given.
 */
#include "battle/view/fields/fortress_animator.h"

#include "battle/view/fields/field_picture.h"
#include "framework/core/component_extentions.h"
#include "platform/core/device.h"
#include "platform/core/world.h"
#include "platform/field/camera.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

constexpr float BROKEN_DURATION = 0.3f, BROKEN1_RATE = 0.6666667f, BROKEN2_RATE = 0.33333334f;
constexpr float SHAKE_DURATION = 0.2f, SHAKE_DEGREES = 7;
constexpr float CAMERA_SHAKE_DURATION = 0.4f, CAMERA_SHAKE_STRENGTH = 0.05f;

struct BrokenParameter {
  Vec3 Angles() const { return {0, 0, angle}; }
  Vec3 Position() const { return {0, -depth, 0}; }

  float angle, depth;
};

BrokenParameter PoseOf(FortressState state) {
  // In the order of FortressState: the tilt in degrees, then the depth in world units.
  constexpr std::array<BrokenParameter, 4> POSES{
      {{0, 0}, {4, 0.07f}, {-7, 0.18f}, {0, FortressAnimator::FULL_DEPTH}}};
  return POSES[static_cast<size_t>(state)];
}

}  // namespace

FortressRenderer::FortressRenderer(const std::string& sprite, Node& pose)
    : whole(Sprite::Find(sprite)), ruin(Sprite::Find(sprite + "_ruined")), pose(pose) {}

void FortressRenderer::Draw(DrawList& list) const {
  const float depth = -pose.LocalPosition().y;
  const auto saved = list.Save();
  list.FaceViewer();
  list.Scale(Vec2(1 / FieldPicture::UNITS_ACROSS));
  if (depth < FortressAnimator::FULL_DEPTH) {
    const auto aboveGround = list.Save();
    const Rect bounds = whole.Bounds();
    // Set before the translation and rotation below, so the cut stays at ground level while the
    // fortress sinks past it. The doubled size leaves room for the tilt.
    list.Clip({{-bounds.size.x, bounds.min.y}, bounds.size * 2.0f});
    list.Translate({0, -depth * FieldPicture::UNITS_UP, 0});
    list.Rotate(pose.LocalAngles().z);
    list.DrawSprite(whole, bounds);
  }
  if (depth <= 0) return;
  const Rect bounds = ruin.Bounds();
  // A power below 1 makes the heap rise fast at first: at a depth of 0.18, the ratio 0.3 already
  // gives about 0.43 of the ruin's height.
  const float heap = std::pow(depth / FortressAnimator::FULL_DEPTH, 0.7f);
  list.DrawSprite(ruin, {bounds.min - Vec2(0, 6 * (1 - heap)), bounds.size * Vec2(1, heap)});
}

void FortressAnimator::Initialize(float hp, float newMaxHp) {
  maxHp = newMaxHp;
  initialHP = hp;
  SetFortressState(GetFortressState(hp));
}

FortressState FortressAnimator::GetFortressState(float hp) const {
  // Just an exact 0 counts as fallen. With a maximum of 300, 250 is Normal, 150 is Broken1, and
  // both 90 and 1 are Broken2.
  if (hp == 0) return FortressState::Broken3;
  if (hp < maxHp * BROKEN2_RATE) return FortressState::Broken2;
  return hp < maxHp * BROKEN1_RATE ? FortressState::Broken1 : FortressState::Normal;
}

void FortressAnimator::OnChangeHp(float hp) {
  const FortressState state = GetFortressState(hp);
  // The value given to Initialize restores its pose at once, without sound or shaking.
  if (hp == initialHP) return SetFortressState(state);
  // Full hit points skip the shake and go to PlayBroken, which for Normal eases the fortress
  // upright silently.
  if (state == currentState && hp != maxHp) return PlayDamage();
  PlayBroken(state);
}

Vec3 FortressAnimator::WallTop(float side) const {
  constexpr Vec3 RIGHT_WALL{112 / FieldPicture::UNITS_ACROSS, 66 / FieldPicture::UNITS_UP, 0};
  Vec3 top = target.ToWorld(RIGHT_WALL * Vec3(side, 1, 1));
  // The wall is only 66 / 311.77, about 0.21 world units, high, so a fortress sunk by 0.6 would
  // take this point underground.
  top.y = std::max(top.y, BATTLE_FIELD_Y);
  return top;
}

void FortressAnimator::Enter(FortressState state) {
  currentState = state;
  // Ends the running tweens before a new pose is set, or they would go on writing over it.
  KillTweens(target, true);
  smoke.SetActive(state >= FortressState::Broken1);
  fire.SetActive(state >= FortressState::Broken2);
}

void FortressAnimator::SetFortressState(FortressState state) {
  Enter(state);
  target.SetLocalPosition(PoseOf(state).Position()).SetLocalAngles(PoseOf(state).Angles());
}

void FortressAnimator::PlayBroken(FortressState state) {
  Enter(state);
  TweenLocalMove(target, PoseOf(state).Position(), BROKEN_DURATION);
  // The move lasts equally long, so this one handle covers the whole break.
  playing = TweenRotate(target, PoseOf(state).Angles(), BROKEN_DURATION).SetEase(EEase::outBounce);
  if (state != FortressState::Normal) Tova::PlaySe("destroyFort1");
  if (state == FortressState::Broken3) Tova::PlaySe("destroyFort2");
}

void FortressAnimator::PlayDamage() {
  // Drops hits during a shake or break, so a shake does not start from a pose in motion.
  if (playing.IsActive()) return;
  Service<Device>().Vibrate(EHaptic::light);
  Tova::PlaySe("damageFort");
  playing = ShakeRotation(target, {0, 0, SHAKE_DEGREES}, SHAKE_DURATION);
  // A shake that began in the middle of another would come to rest off centre.
  Node& camera = Camera::Main().GetNode();
  KillTweens(camera, true);
  ShakePosition(camera, {CAMERA_SHAKE_STRENGTH, CAMERA_SHAKE_STRENGTH, 0}, CAMERA_SHAKE_DURATION);
}

}  // namespace Chainkeep
