/*
 * Fills a side's mana over time. Update runs the bonus and pause timers down, then adds the step's
 * share through Recover and so SetMana, which clamps it.
 */
#include "battle/engine/lanes/mana_gauge.h"

#include <algorithm>

#include "data/parameters/parameters.h"

namespace Chainkeep {

void ManaGauge::Reset() {
  accumulates = true;
  speedRate = 1;
  pauseSecondsLeft = 0;
  SetBonusSeconds(0);
  SetMana(0);
}

void ManaGauge::Update(float deltaTime) {
  SetBonusSeconds(bonusSecondsLeft - deltaTime);
  pauseSecondsLeft -= deltaTime;
  // Both timers have already moved, so bonus time keeps running out during a pause.
  if (!accumulates || InPause()) return;
  const float bonus = inBonusTime.Value() ? Parameters::Instance().allCardPlayBonusSpeedRate : 1;
  Recover(BaseAccumulationPerSecond() * speedRate * bonus * deltaTime);
}

void ManaGauge::SetMana(float value) { mana.Set(std::clamp(value, 0.0f, manaMax)); }

void ManaGauge::RecoverManaOnDeath() { Recover(Parameters::Instance().deathRecoverMana); }

float ManaGauge::BaseAccumulationPerSecond() {
  // Turns seconds per mana into mana per second: 2 s becomes 0.5.
  return 1 / Parameters::Instance().chantBarWaitDurationPerMana;
}

void ManaGauge::Pause() { pauseSecondsLeft = Parameters::Instance().chantBarPauseDuration; }

void ManaGauge::BeginBonusTime() { SetBonusSeconds(Parameters::Instance().allCardPlayBonusDuration); }

// Sets the time left and its flag together so that they agree. A new bonus replaces the remaining
// time and doesn't add to it.
void ManaGauge::SetBonusSeconds(float seconds) {
  bonusSecondsLeft = seconds;
  inBonusTime.Set(seconds > 0);
}

}  // namespace Chainkeep
