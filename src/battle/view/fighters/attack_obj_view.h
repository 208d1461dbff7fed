#pragma once

#include <vector>

#include "battle/engine/battle_view.h"
#include "platform/core/node.h"

namespace Chainkeep {

/// Follows one attack object and shows its effects. A missile, which is an effect that loops, goes as soon as
/// the object can hit no more; any other effect plays out.
class AttackObjView final : public Component, public IAttackObjView {
 public:
  explicit AttackObjView(AttackObj& obj);

  void Emit(EEffect effect, float radius, Vec3 velocity) override;
  void OnHit() override;
  void Remove() override;

  void LateUpdate() override;

 private:
  struct EffectInfo {
    Handle<Node> obj;
    EEffect kind;
  };

  void DropMissiles();

  Handle<AttackObj> obj;
  std::vector<EffectInfo> currentEffects;
};

}  // namespace Chainkeep
