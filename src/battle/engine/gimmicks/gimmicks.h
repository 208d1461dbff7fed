#pragma once

#include "battle/engine/gimmicks/stage_gimmick_info_database.h"

namespace Chainkeep {

class Battle;
class BattleFighter;

/// Stands a neutral object on the field, past any queue. A box draws its contents now.
BattleFighter& CreateGimmick(Battle& battle, const GimmickPlacement& placement);
void BuildGimmicks(Battle& battle, std::string_view setName);

}  // namespace Chainkeep
