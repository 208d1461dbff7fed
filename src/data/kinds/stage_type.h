#pragma once

namespace Chainkeep {

/// The kinds of room on a run's map; `none` is a gap in a lane. The values are stored in saves.
enum class EStageType { normal, elite, boss, shop, occurence, rest, start, none };

constexpr bool IsBattle(EStageType type) { return type <= EStageType::boss; }

}  // namespace Chainkeep
