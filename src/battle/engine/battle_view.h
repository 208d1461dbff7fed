#pragma once

#include <array>
#include <string_view>

#include "data/kinds/effect_kind.h"
#include "data/kinds/team.h"
#include "platform/core/lifetime.h"
#include "platform/core/math.h"

// What the rules tell the picture. Every call does nothing by default, and none can change an outcome: views
// read positions from the rules each frame and are never waited for. The rules do not own their views, and a
// view that has gone is simply skipped.
namespace Chainkeep {

class AttackObj;
class BattleFighter;
class FighterData;

/// Offence, hit points, speed, attack speed and range (as it is shown) beyond those of the fighter's card.
using StatIncreases = std::array<float, 5>;

/// The look of one fighter, cannon or gimmick.
class IFighterView {
 public:
  virtual ~IFighterView() = default;

  /// The first call that a view gets; repeated if the fighter changes sides.
  virtual void Set(ETeam /*team*/, const FighterData& /*card*/, float /*size*/, int /*combo*/) {}
  virtual void SetVisible(bool /*isVisible*/) {}
  virtual void SetDir(bool /*isLeft*/) {}

  /// Shows the fighter dropping in. It starts to march after `seconds` of scaled time.
  virtual void PlayAppear(float /*seconds*/) {}
  virtual void PlayWalk() {}
  virtual void PlayAttack() {}
  virtual void PlayWalkCannon() {}
  virtual void PlayAttackCannon(Vec3 /*opponentPos*/) {}
  /// The animation stands still while the fighter is frozen.
  virtual void Pause() {}
  virtual void Resume() {}

  virtual void UpdateHpBar(float /*hp*/, float /*maxHp*/) {}
  /// A contested unit's bar for the enemy's hits: made by the first call, and updated by each.
  virtual void AddSecondHpBar(float /*hp*/, float /*maxHp*/) {}
  virtual void Damage(float /*damage*/, float /*hp*/, float /*maxHp*/) {}
  virtual void Heal(float /*amount*/, float /*hp*/, float /*maxHp*/) {}
  virtual void ShowIncreases(const StatIncreases& /*increases*/) {}

  /// A mark that follows the fighter: poisoned (which also tints it), paralysed, frozen, breakFrozen, seduced
  /// or pushed. Showing one that is shown restarts it; hiding one that is not does nothing.
  virtual void ShowMark(EEffect /*mark*/, bool /*pointsLeft*/) {}
  virtual void HideMark(EEffect /*mark*/) {}

  /// Hides the fighter and leaves the effect where it stood, for 2 s of real time.
  virtual void OnDeath(EEffect /*deathEffect*/) {}
  /// The fighter has left the field. No call follows.
  virtual void Remove() {}
};

/// The effects of one cut, shot or spell. See attacks/effect_traits.h for how each kind of effect behaves.
class IAttackObjView {
 public:
  virtual ~IAttackObjView() = default;

  /// Shows an effect at the object. Never called with `none`.
  virtual void Emit(EEffect /*effect*/, float /*radius*/, Vec3 /*velocity*/) {}
  /// Drops the effects that are destroyed on a hit.
  virtual void OnHit() {}
  /// The object is spent. No call follows.
  virtual void Remove() {}
};

/// The battlefield's picture and sound. Fortresses, mana, combos, territory and waves need no calls: their
/// displays subscribe to the streams of BattleLeader, ChantField, LaneTerritory and WavesAI.
class IBattleView {
 public:
  /// A mana pod rises, flies to the bar and shrinks in these seconds; then the mana is paid.
  static constexpr float MANA_POD_BIRTH_SECONDS = 0.2f;
  static constexpr float MANA_POD_FLIGHT_SECONDS = 0.3f;
  static constexpr float MANA_POD_DEATH_SECONDS = 0.2f;

  virtual ~IBattleView() = default;

  /// Both get an object that is already in place. A component answers with `{*view, *view}`.
  virtual Handle<IFighterView> CreateFighterView(BattleFighter& /*fighter*/) { return {}; }
  virtual Handle<IAttackObjView> CreateAttackObjView(AttackObj& /*obj*/) { return {}; }

  virtual void PlaySe(std::string_view /*name*/) {}
  virtual void BirthSummonEffect(Vec3 /*pos*/, int /*combo*/) {}
  virtual void PlayManaPod(Vec3 /*from*/, ETeam /*receiver*/) {}
};

/// The view behind a handle, or one that does nothing.
template <class View>
View& ViewOrInert(const Handle<View>& view) {
  static View inert;  // Has no state.
  return view ? *view.Get() : inert;
}

}  // namespace Chainkeep
