#pragma once

namespace Chainkeep {

enum class ETeam { player, enemy, neutral };

}  // namespace Chainkeep
