/*
 * Carries one attack from launch to removal. Set fills a reused object, Update moves it and ages
 * it, and DamageOrHeal applies it to a target that the range and target tests have let through.
 * Two clocks run side by side: the first ends its power to hit, the second removes it with its
 * view.
 */
#include "battle/engine/attacks/attack_obj.h"

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"

namespace Chainkeep {
namespace {

constexpr float OFF_LANE_RATE = 0.5f;
constexpr float SECONDS_SHOWN_AFTER_HIT = 1;

}  // namespace

void AttackObj::Set(const AttackObjData& row, AttackLaunch newLaunch) {
  data = row;
  launch = std::move(newLaunch);
  state = EState::live;
  lifeTimeCounter = viewLifeTimeCounter = increaseOffence = additionalDamage = 0;
  poison = 0;
  attackedList.clear();
  // The view receives this object, so the data and launch must already be in place; the move
  // effect in turn needs the view.
  view = manager.View().CreateAttackObjView(*this);
  Emit(data.moveEffect);
}

void AttackObj::Update(float deltaTime) {
  lifeTimeCounter += deltaTime;
  viewLifeTimeCounter += deltaTime;
  if (viewLifeTimeCounter >= data.viewLifeTime) return Retire();
  launch.position += launch.velocity * deltaTime;
  if (lifeTimeCounter >= data.lifeTime) state = EState::inactive;
}

void AttackObj::Retire() {
  state = EState::died;
  ViewOrInert(std::exchange(view, nullptr)).Remove();
  // Ends the handles and subscriptions bound to this use, so that none carries over to the next
  // attack.
  Renew();
}

bool AttackObj::Targets(ETeam team) const {
  // Any launching team but the player's counts as the enemy side.
  const ETeam side = launch.team == ETeam::player ? ETeam::player : ETeam::enemy;
  return (team == side) == data.isHeal;
}

bool AttackObj::IsAttackable(const IDamagable& target) const {
  if (!CanAttackAny() || (data.HasSingleTarget() && launch.target != &target)) return false;
  return std::ranges::none_of(attackedList, [&](const auto& hit) { return hit == &target; });
}

bool AttackObj::IsInsideAttackRangeForFighter(const BattleFighter& fighter) const {
  const Vec3 offset = fighter.Position() - launch.position;
  const float reach = data.radius + fighter.Radius();
  // Relies on the enum's order: kinds before wideArea use a circle, the others only the distance
  // along z and the lanes.
  if (data.rangeKind < EAttackRangeKind::wideArea) return glm::dot(offset, offset) < reach * reach;
  const auto [left, right] = std::minmax({fighter.LineIndex(), launch.originalLine});
  // A wide attack from lane 0 misses the last lane, and the reverse; allLines has no such limit.
  const bool isOnFarLane = left == 0 && right == Field::MAX_LANES - 1;
  return std::abs(offset.z) < reach && (data.rangeKind == EAttackRangeKind::allLines || !isOnFarLane);
}

bool AttackObj::IsInsideAttackRangeForLeader(Vec3 leaderPos) const {
  return std::abs(launch.position.z - leaderPos.z) < data.radius + Field::FORTRESS_RADIUS;
}

void AttackObj::DamageOrHeal(IDamagable& target) {
  if (!data.isHeal) return Damage(target);
  if (BattleFighter* fighter = target.AsFighter()) HealHP(*fighter);
}

AttackObj::Amount AttackObj::GenerateAmount(float offence, const BattleFighter* fighter) const {
  // The minimum of 1 comes before the lane rate, so a weak wide attack can still deal 0.5 off its
  // lane.
  float amount = std::max(1.0f, offence);
  const bool isOffLane = fighter && fighter->LineIndex() != launch.originalLine;
  if (data.rangeKind == EAttackRangeKind::wideArea && isOffLane) amount *= OFF_LANE_RATE;
  const bool isCritical = launch.criticalRate > Random::Global().Value();
  return {isCritical ? amount * Parameters::Instance().criticalDamageScale : amount, isCritical};
}

void AttackObj::Damage(IDamagable& target) {
  attackedList.emplace_back(target);
  auto [amount, isCritical] = GenerateAmount(launch.offence + increaseOffence, target.AsFighter());
  if (poison > 0) target.AddPoison(poison, launch.team);
  if (additionalDamage > 0) {
    ViewOnHit(EEffect::additionalDamage);
    // Added after the scaling: offence 10 raised by 5 is halved off the lane to 7.5, and 3 extra
    // make 10.5.
    amount += additionalDamage;
  }
  target.Damage(amount, launch.counterTarget.Get(), launch.team, launch.bashDistance);
  // A target that is no longer live takes no random draw; swapping the tests would shift the later
  // numbers of a seeded game.
  if (target.IsLive() && Random::Global().Value() < launch.bashRate) {
    target.Bash(Parameters::Instance().bashDistance);
  }
  ViewOnHit(isCritical ? EEffect::criticalDamage : data.hitEffect);
  manager.View().PlaySe(target.IsLeader() ? manager.NextFortressSound() : std::string_view(data.seName));
  StopIfSpent();
  onHit.Emit(&target);
}

void AttackObj::HealHP(BattleFighter& fighter) {
  attackedList.emplace_back(fighter);
  fighter.HealHP(GenerateAmount(launch.offence, &fighter).value);
  ViewOnHit(EEffect::none);
  StopIfSpent();
}

void AttackObj::Emit(EEffect effect) const {
  if (effect != EEffect::none) ViewOrInert(view).Emit(effect, data.radius, launch.velocity);
}

void AttackObj::ViewOnHit(EEffect effect) {
  Emit(effect);
  ViewOrInert(view).OnHit();
  // Skips ahead to leave at most one second: with a view life of 3, a hit at 0.5 moves the clock
  // to 2. The maximum keeps later hits from turning it back.
  viewLifeTimeCounter = std::max(viewLifeTimeCounter, data.viewLifeTime - SECONDS_SHOWN_AFTER_HIT);
}

void AttackObj::StopIfSpent() {
  if (!CanAttackAny()) launch.velocity = {};
}

}  // namespace Chainkeep
