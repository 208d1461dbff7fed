/*
 * Spawns the effect nodes of one attack object, moves them along with it and takes them away when
 * their time has come. Emit files a node under currentEffects unless its kind is independent of
 * the object, and OnHit, LateUpdate and DropMissiles work through that list. Entries are not
 * erased when their node goes, which is why LateUpdate tests each handle before it moves the node.
 */
#include "battle/view/fighters/attack_obj_view.h"

#include "battle/engine/attacks/attack_obj.h"
#include "battle/engine/attacks/effect_traits.h"
#include "battle/engine/field_geometry.h"
#include "battle/view/effects/effect_database.h"
#include "battle/view/effects/effect_manager.h"

namespace Chainkeep {
namespace {

/// An explosion is drawn for this radius, and follows the attack's within limits.
constexpr float EXPLOSION_RADIUS = 0.24f, MIN_EXPLOSION_SCALE = 0.75f, MAX_EXPLOSION_SCALE = 1.8f;

bool IsMissile(EEffect kind) {
  return std::isinf(EffectDatabase::Instance().recipes.at(kind).PlayingSeconds());
}

}  // namespace

AttackObjView::AttackObjView(AttackObj& obj) : obj(obj) {}

void AttackObjView::Emit(EEffect effect, float radius, Vec3 velocity) {
  using namespace EEffectExtensions;
  const float forward = Field::Forward(obj->Team());
  // A spear is born one radius behind the object: with forward 1 and a radius of 0.5, its z lies
  // 0.5 lower.
  const Vec3 setBack(0, 0, IsSpear(effect) ? -forward * radius : 0);
  const Handle<Node> node = EffectManager::Instance().BirthAt(effect, obj->Position() + setBack);
  if (!node) return;
  const Vec3 heading = velocity == Vec3(0) ? Vec3(0, 0, forward) : velocity;
  // Only the level part of the heading counts: (1, 0, 1) gives a yaw of 45 degrees and (0, 0, -1)
  // one of 180.
  node->SetLocalAngles({0, glm::degrees(std::atan2(heading.x, heading.z)), 0});
  if (effect == EEffect::explosion) {
    // A radius of 0.36 gives a scale of 1.5, while 0.12 would give 0.5 and is raised to 0.75.
    node->SetLocalScale(std::clamp(radius / EXPLOSION_RADIUS, MIN_EXPLOSION_SCALE, MAX_EXPLOSION_SCALE));
  }
  if (!IsIndependentOfObj(effect)) currentEffects.push_back({node, effect});
}

void AttackObjView::OnHit() {
  for (EffectInfo& effect : currentEffects) {
    if (EEffectExtensions::DestroyedOnHit(effect.kind)) EffectManager::Dismiss(effect.obj);
  }
}

void AttackObjView::Remove() {
  // A looping effect has no end of its own, so it is dismissed before the view that keeps its
  // handle goes.
  DropMissiles();
  GetNode().Destroy();
}

void AttackObjView::LateUpdate() {
  if (!obj) return Remove();
  if (!obj->CanAttackAny()) DropMissiles();
  for (const EffectInfo& effect : currentEffects) {
    if (effect.obj) effect.obj->SetWorldPosition(obj->Position());
  }
}

void AttackObjView::DropMissiles() {
  for (EffectInfo& effect : currentEffects) {
    if (effect.obj && IsMissile(effect.kind)) EffectManager::Dismiss(effect.obj);
  }
}

}  // namespace Chainkeep
