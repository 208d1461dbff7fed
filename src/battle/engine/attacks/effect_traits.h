#pragma once

#include "data/kinds/effect_kind.h"

/// How an effect behaves on the attack object that emits it.
namespace Chainkeep::EEffectExtensions {

using enum EEffect;

/// Points along the lane, and is set back by the attack's radius.
constexpr bool IsSpear(EEffect e) {
  return e == spear1 || e == spear2 || e == spear3 || e == plow1 || e == plow2;
}
/// Faces the camera.
constexpr bool IsBillboard(EEffect e) { return e == arrow || e == shuriken1 || e == shuriken2; }
/// Turns along the velocity.
constexpr bool HasDirection(EEffect e) { return e == arrow; }
constexpr bool DestroyedOnHit(EEffect e) {
  return e == arrow || e == cannon || e == magicHeal || e == seduction1 || e == seduction2 ||
         e == electricity1 || e == electricity2 || e == healShot || e == magicHealS;
}
/// Stays where it was made.
constexpr bool IsIndependentOfObj(EEffect e) { return IsSpear(e) || e == damage || e == explosion; }

}  // namespace Chainkeep::EEffectExtensions
