/*
 * Runs one side through a battle. Init ties the clock, poison and hit-point watch to the battle's
 * lifetime, StartBattle applies the relics, and UpdateBattle steps the AI, queue and state. Other
 * methods request a state through nextState, and UpdateBattle adopts it. A fall is noticed by the
 * watch on the hit points, whatever lowered them.
 */
#include "battle/engine/sides/battle_leader.h"

#include "battle/engine/battle.h"
#include "battle/engine/sides/relic_effects.h"
#include "battle/engine/slow_motion_manager.h"
#include "data/parameters/parameters.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

constexpr float DYING_SECONDS = 0.2f;  // Of battle time, which slow motion stretches to about 2 s.
constexpr float SLOW_MOTION_SCALE = 0.1f;
constexpr float SLOW_MOTION_SECONDS = 2;

}  // namespace

void BattleLeader::Init(std::shared_ptr<ILeaderAI> ai, const LeaderStatus& newStatus,
                        std::shared_ptr<ITable> newTable, bool runsAI) {
  // Ends the previous battle's subscriptions; without this the gauge would fill twice a step and
  // poison would strike twice a second.
  thisBattle.Renew();
  relicEffects.Renew();
  leaderAI = std::move(ai);
  status = newStatus.Clone();
  table = std::move(newTable);
  chantsFighter = runsAI;
  state = nextState = EState::wait;
  poison = 0;
  isImmortal = false;
  gauge.Reset();
  comboCannon.Init();
  if (IsPlayerSide()) Combos().SetFullComboCount(FullComboCount(status.deck));

  battle.Clock().OnUpdate().Subscribe(thisBattle, [this](float deltaTime) { gauge.Update(deltaTime); });
  battle.Clock().EveryBattleSeconds(1).Subscribe(thisBattle, [this] { TakePoison(); });
  initialized.Emit();
  // Subscribed after initialized is emitted, so listeners have the new status before the first
  // hit-point value arrives.
  Watch([this] { return status.hp; }).Subscribe(thisBattle, [this](float hp) { OnHpChanged(hp); });
}

void BattleLeader::StartBattle() {
  // A battle that is resumed with a fallen fortress stays lost.
  if (IsLive()) GoToMarch();
  // Drops the effects of an earlier start, so that relics don't act twice.
  relicEffects.Renew();
  ApplyRelics(*this, relicEffects);
  speedUp = false;
}

void BattleLeader::StopBattle() {
  sallyField.Clear();
  nextState = EState::wait;
}

void BattleLeader::UpdateBattle(float deltaTime) {
  // A fallen side sends nobody more while its fortress breaks.
  if (IsLive()) {
    if (chantsFighter && leaderAI) leaderAI->Update(deltaTime, speedUp);
    sallyField.Update(deltaTime);
  }
  // An attack lasts only until the next update while fighters remain on the field, unless
  // GoToAttack is called again.
  if (state == EState::attacking && IsLive() && !battle.FighterManager().Fighters().empty()) GoToMarch();
  // exchange returns the old state, so the timer restarts only on a real change.
  if (std::exchange(state, nextState) != nextState) stateTimer = 0;
  if (state == EState::deading) {
    battleOpponent = nullptr;
    // Only requested here; the state becomes died at the next update.
    if (stateTimer > DYING_SECONDS) nextState = EState::died;
  }
  stateTimer += deltaTime;
}

void BattleLeader::Damage(float amount, IDamagable*, ETeam, float) {
  if (!IsLive() || battle.IsOver()) return;
  // Immortality sets the floor at 1: 5 hit points less 8 leave 1 instead of 0.
  status.hp = std::max(isImmortal ? 1.0f : 0.0f, status.hp - amount);
  if (!IsLive()) StopBattle();
}

void BattleLeader::GoToMarch() {
  nextState = EState::marching;
  battleOpponent = nullptr;
}

void BattleLeader::GoToAttack(IDamagable& target) {
  nextState = EState::attacking;
  battleOpponent = target;
}

void BattleLeader::RecoverManaOnDeathOf(BattleFighter& fighter) {
  if (!Parameters::Instance().enableManaRecoverOnDeath) return;
  // Bound to the fighter's lifetime, so the subscription doesn't outlast it.
  fighter.OnDeath().Subscribe(fighter, [this] { gauge.RecoverManaOnDeath(); });
}

BattleLeader& BattleLeader::Opponent() const { return IsPlayerSide() ? battle.Enemy() : battle.Player(); }

ISummonGauge& BattleLeader::GetSummonGauge() {
  // Without an AI the cast gives null, and the mana gauge is used.
  auto* pace = dynamic_cast<ISummonGauge*>(leaderAI.get());
  return pace ? *pace : gauge;
}

void BattleLeader::OnHpChanged(float hp) {
  hpChanged.Emit(hp);
  if (IsLive()) return;
  SlowMotionManager::Instance().StartSlowMotion(SLOW_MOTION_SCALE, SLOW_MOTION_SECONDS);
  // Overrides the wait that StopBattle requested when the damage landed.
  nextState = EState::deading;
  fallen.Emit();
}

void BattleLeader::TakePoison() {
  if (poison <= 0) return;
  Damage(static_cast<float>(poison), nullptr, Opponent().GetTeam(), 0);
  // Integer halving lets it die out: 5 deals 5, 2 and 1, then stops.
  poison /= 2;
}

}  // namespace Chainkeep
