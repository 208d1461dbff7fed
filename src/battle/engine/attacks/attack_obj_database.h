#pragma once

#include <string>
#include <vector>

#include "data/kinds/attack_obj_kind.h"
#include "data/kinds/effect_kind.h"
#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// Where an attack appears and whom it touches.
enum class EAttackRangeKind {
  shortRange,  ///< At its target.
  longRange,   ///< Flies from the attacker to its target.
  area,        ///< A circle that travels along the lane.
  wideArea,    ///< The same as a band, which takes in the neighbouring lanes at half strength.
  allLines,    ///< A band across the whole field.
};

enum class EAttackEffectKind { attack, heal, buff, debuff };

/// One row of the attack table.
struct AttackObjData {
  /// It is sent along the lane, not at a target.
  bool IsRangeAction() const { return rangeKind >= EAttackRangeKind::area; }
  /// It passes through all but its target.
  bool HasSingleTarget() const;
  /// It appears level with the attacker's target.
  bool SpawnsByOpponent() const {
    using enum EAttackObjKind;
    return (objKind >= magicAttack1 && objKind <= magicAttack3) ||
           (objKind >= katana1 && objKind <= katana3) || objKind == flamePillar;
  }
  bool IsAttack() const { return objKind != EAttackObjKind::magicHeal; }

  EAttackObjKind objKind = EAttackObjKind::sword;
  EAttackRangeKind rangeKind = EAttackRangeKind::shortRange;
  EAttackEffectKind effectKind = EAttackEffectKind::attack;
  float speed = 0;         ///< World units a second.
  float radius = 0;        ///< For a band, half its depth.
  float lifeTime = 0;      ///< Seconds in which it can hit.
  float viewLifeTime = 0;  ///< Seconds until it is removed.
  int maxCount = 1;        ///< Of targets.
  std::string seName;      ///< Played at each hit on a fighter.
  EEffect moveEffect = EEffect::none;
  EEffect hitEffect = EEffect::none;
  bool isHeal = false;
};
CHAINKEEP_RECORD(AttackObjData, objKind, rangeKind, effectKind, speed, radius, lifeTime, viewLifeTime,
                 maxCount, seName, moveEffect, hitEffect, isHeal)

/// Every kind of attack, from content/tables/attack_objs.csv.
struct AttackObjDatabase : Tova::SingletonDataAsset<AttackObjDatabase> {
  static constexpr std::string_view TABLE_NAME = "attack_objs";

  static AttackObjDatabase Load();

  /// Null if there is none.
  const AttackObjData* Find(EAttackObjKind kind) const;
  /// Throws if there is none.
  const AttackObjData& Get(EAttackObjKind kind) const;

  std::vector<AttackObjData> datas;
};
CHAINKEEP_RECORD(AttackObjDatabase, datas)

}  // namespace Chainkeep
