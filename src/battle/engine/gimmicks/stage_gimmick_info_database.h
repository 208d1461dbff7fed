#pragma once

#include <string>
#include <vector>

#include "battle/engine/field_geometry.h"
#include "data/kinds/fighter_kind.h"
#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// One neutral object on the field.
struct GimmickPlacement {
  static constexpr std::array GIMMICK_CANDIDATES{EFighterKind::wall0, EFighterKind::manaPod0,
                                                 EFighterKind::manaPod1, EFighterKind::cardboard0};

  Vec3 Position() const { return Field::GimmickPos(line, zPosIndex); }
  /// Throws if `parameters` names none, or something that is no kind.
  EFighterKind GetRandomFighterFromParameters() const;

  int line = 0;
  int zPosIndex = 0;  ///< 3 is midway between the fortresses; less is nearer to the player.
  EFighterKind kind = EFighterKind::wall0;
  std::string parameters;  ///< For a box: the kinds that it may hold, with commas between them.
};
CHAINKEEP_RECORD(GimmickPlacement, line, zPosIndex, kind, parameters)

struct StageGimmickInfo {
  std::string name;
  std::vector<GimmickPlacement> gimmicks;
};
CHAINKEEP_RECORD(StageGimmickInfo, name, gimmicks)

/// The sets of gimmicks that rooms can name, from content/tables/stage_gimmicks.json.
struct StageGimmickInfoDatabase : Tova::SingletonDataAsset<StageGimmickInfoDatabase> {
  static constexpr std::string_view TABLE_NAME = "stage_gimmicks";
  static constexpr std::string_view EMPTY_SET = "none";
  // A room with one of these teaches its gimmick.
  static constexpr std::string_view WALL_TUTORIAL = "wallTutorial";
  static constexpr std::string_view MANA_POD_TUTORIAL = "manaPodTutorial";
  static constexpr std::string_view CARDBOARD_TUTORIAL = "cardboardTutorial";

  static StageGimmickInfoDatabase Load();

  /// Throws if there is none.
  const StageGimmickInfo& Find(std::string_view name) const;
  bool IsValidName(std::string_view name) const;
  std::vector<std::string> StageGimmickNameList() const;

  std::vector<StageGimmickInfo> infos;
};
CHAINKEEP_RECORD(StageGimmickInfoDatabase, infos)

}  // namespace Chainkeep
