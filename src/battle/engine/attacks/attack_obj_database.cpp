/*
 * Looks up attack rows by kind with a linear scan over the loaded table; Get builds on Find and
 * turns its null into an exception.
 */
#include "battle/engine/attacks/attack_obj_database.h"

#include "framework/core/table.h"

namespace Chainkeep {

bool AttackObjData::HasSingleTarget() const {
  using enum EAttackObjKind;
  constexpr std::array KINDS{sword,        arrow,      cannon,     magicAttackWeak, magicHeal, electricity1,
                             electricity2, seduction1, seduction2, magicIce,        holySword};
  return std::ranges::find(KINDS, objKind) != KINDS.end();
}

AttackObjDatabase AttackObjDatabase::Load() { return Tova::LoadTable<AttackObjDatabase>(); }

const AttackObjData* AttackObjDatabase::Find(EAttackObjKind kind) const {
  // Of two rows with the same kind, the first in table order wins. The pointer returned leads into
  // datas, so changing that vector can leave it dangling.
  const auto found = std::ranges::find(datas, kind, &AttackObjData::objKind);
  return found == datas.end() ? nullptr : &*found;
}

const AttackObjData& AttackObjDatabase::Get(EAttackObjKind kind) const {
  if (const AttackObjData* row = Find(kind)) return *row;
  throw std::out_of_range("There is no attack " + EnumName(kind));
}

}  // namespace Chainkeep
