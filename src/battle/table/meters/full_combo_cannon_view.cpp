/*
 * Turns the signals of one side's cannon into pictures. Awake hides the barrel at scale 0 and
 * subscribes: raising or lowering scales the barrel, and each launched bullet spawns its own
 * FlyBullet, so a shot does not wait for the one before it to land. FlyBullet only draws, and
 * reports no hit back to the cannon.
 */
#include "battle/table/meters/full_combo_cannon_view.h"

#include "battle/engine/sides/battle_leader.h"
#include "battle/view/effects/effect_manager.h"
#include "platform/field/camera.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

/// In canvas units, for a cannon that aims up.
constexpr Vec2 MUZZLE{0, 84};
constexpr std::array<Vec2, FullComboCannon::NUM_BULLETS> BULLET_OFFSETS{{{36, 18}, {-36, -18}, {36, -18}}};
constexpr float RECOIL = 22, RECOIL_SECONDS = 0.09f;
/// Bullets strike the wall, not the ground under it. In world units.
constexpr Vec3 AIM_HEIGHT{0, 0.15f, 0};

}  // namespace

void FullComboCannonView::Awake() {
  barrel.SetLocalScale(0);
  const FullComboCannon& cannon = leader.ComboCannon();
  cannon.IsRaised().Skip(1).Subscribe(*this, [this](bool isRaised) {
    KillTweens(barrel, true);
    TweenScale(barrel, isRaised ? 1 : 0, FullComboCannon::RAISE_SECONDS)
        .SetEase(isRaised ? EEase::outBack : EEase::outQuad);
  });
  cannon.BulletLaunched().Subscribe(*this, [this](int index) { Spawn(*this, FlyBullet(index)); });
}

Task<> FullComboCannonView::FlyBullet(int index) {
  const float forward = Field::Forward(leader.GetTeam());
  // The sign of forward turns the muzzle round for the side that fires down. For index 0, a
  // forward of 1 gives (36, 102) and -1 gives (-36, -102).
  const Vec2 start = (MUZZLE + BULLET_OFFSETS.at(index)) * forward;
  // Index 1 aims at the middle, 0 and 2 land 0.3 to either side. The target is taken once, so a
  // bullet does not follow an opponent who moves.
  const Vec3 target =
      leader.Opponent().Position() + AIM_HEIGHT + Vec3(0.3f * static_cast<float>(index - 1), 0, 0);
  EffectManager& effects = EffectManager::Instance();

  Node& bullet = AddNode(GetNode(), "Bullet").At(start.x, start.y);
  effects.BirthOnCanvas(EEffect::magicAttackL, bullet);
  TweenScale(AddPicture(bullet, "Ball", "table/combo_bullet"), 1.2f, FullComboCannon::BULLET_DELAY)
      .From(Vec3(0))
      .SetEase(EEase::outBack);
  // Two yoyo loops are one kick back and one return, 0.18 seconds in all. From(0) starts each kick
  // at the rest position, wherever the last one had got to.
  TweenAnchoredMove(barrel, {0, -RECOIL * forward}, RECOIL_SECONDS).From(Vec2(0)).SetLoops(2, ELoop::yoyo);
  co_await TweenAnchoredMove(bullet, Camera::Main().WorldToLocal(GetNode(), target),
                             FullComboCannon::BULLET_FLIGHT)
      .SetDelay(FullComboCannon::BULLET_DELAY)
      .SetEase(EEase::inCubic);
  effects.BirthAt(EEffect::explosion, target);
  bullet.Destroy();
}

Widget<FullComboCannonView> AddFullComboCannon(Node& parent, std::string name, BattleLeader& leader) {
  const auto root = AddNode(parent, std::move(name));
  Node& barrel = AddPicture(root, "Barrel", "table/combo_cannon").Rotate(leader.IsPlayerSide() ? 0 : 180);
  return root.With<FullComboCannonView>(leader, barrel);
}

}  // namespace Chainkeep
