/*
 * Draws a random fighter kind from a placement's comma-separated list, and looks up named gimmick
 * sets in a loaded table.
 */
#include "battle/engine/gimmicks/stage_gimmick_info_database.h"

#include "battle/engine/find_by_name.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/table.h"

namespace Chainkeep {

EFighterKind GimmickPlacement::GetRandomFighterFromParameters() const {
  std::vector<EFighterKind> kinds;
  for (const auto piece : std::views::split(parameters, ',')) {
    // Case is ignored but nothing is trimmed here, so a space after a comma stays in the piece
    // that is parsed. value() turns an unreadable piece into an exception.
    kinds.push_back(ParseEnum<EFighterKind>({piece.begin(), piece.end()}, ELetterCase::ignored).value());
  }
  // Repeats are kept: "wall0,wall0,manaPod0" gives three entries to draw from, two of them walls.
  return Tova::CollectionExtension::Random(kinds, Random::Global());
}

StageGimmickInfoDatabase StageGimmickInfoDatabase::Load() {
  return Tova::LoadTable<StageGimmickInfoDatabase>();
}

const StageGimmickInfo& StageGimmickInfoDatabase::Find(std::string_view name) const {
  return GetByName(infos, name, "gimmick set");
}

bool StageGimmickInfoDatabase::IsValidName(std::string_view name) const { return FindByName(infos, name); }

std::vector<std::string> StageGimmickInfoDatabase::StageGimmickNameList() const {
  std::vector<std::string> names;
  names.reserve(infos.size());
  for (const StageGimmickInfo& info : infos) names.push_back(info.name);
  return names;
}

}  // namespace Chainkeep
