/*
 * Runs poison and freezing as subscriptions on the battle clock, owned by the fighter, and keeps
 * the marks on its view in step with them.
 */
#include "battle/engine/fighters/status_effects.h"

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

constexpr float POISON_FADE_SECONDS = 0.3f;
constexpr float BROKEN_ICE_SECONDS = 1;

}  // namespace

void FighterPoison::AddPoison(int amount, ETeam attackTeam) {
  if (fighter.GetHP() == 0) return;
  if (poison == 0) {
    // The old ticking ends only at its next second, when it sees no poison. New poison before then
    // would keep it alive beside the new one, and damage would come twice.
    ticking.Dispose();
    ticking = fighter.GetBattle()
                  .Clock()
                  .EveryBattleSeconds(1)
                  .TakeWhile([this] { return fighter.IsLive() && poison > 0; })
                  .Subscribe(fighter, [this, attackTeam] { Tick(attackTeam); });
  }
  poison += amount;
  // Stops a pending fade from hiding the mark of the new poison.
  fading.Kill();
  fighter.View().ShowMark(EEffect::poisoned, false);
}

void FighterPoison::Tick(ETeam attackTeam) {
  fighter.Damage(static_cast<float>(poison), nullptr, attackTeam, 0);
  // Rounding down lets the poison run out: at a rate of 0.5, 5 deals 5, 2 and 1, then ends.
  poison = static_cast<int>(Parameters::Instance().poizenAttenuationRate * static_cast<float>(poison));
  if (poison > 0) return;
  fading = DelayedCall(fighter, POISON_FADE_SECONDS, [this] { fighter.View().HideMark(EEffect::poisoned); });
}

void FighterFreeze::OnFreeze() {
  IFighterView& view = fighter.View();
  view.HideMark(EEffect::breakFrozen);
  view.ShowMark(EEffect::frozen, false);
  view.Pause();
  thawing.Dispose();
  thawing = fighter.GetBattle()
                .Clock()
                .AfterBattleSeconds(Parameters::Instance().freezeTime)
                .Subscribe(fighter, [this] { Thaw(); });
}

void FighterFreeze::OnBattleStopped() {
  // Without this, Thaw would send the fighter marching after the battle has stopped.
  thawing.Dispose();
  fighter.View().HideMark(EEffect::frozen);
}

void FighterFreeze::Thaw() {
  fighter.GoToMarch();
  IFighterView& view = fighter.View();
  view.Resume();
  view.HideMark(EEffect::frozen);
  view.ShowMark(EEffect::breakFrozen, false);
  Delay(BROKEN_ICE_SECONDS).Subscribe(fighter, [this] { fighter.View().HideMark(EEffect::breakFrozen); });
}

}  // namespace Chainkeep
