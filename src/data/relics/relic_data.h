#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/kinds/relic_kind.h"
#include "platform/storage/record.h"

namespace Chainkeep {

struct RelicDataParam {
  std::string name;
  float value = 0;   ///< Before the level's scale.
  std::string unit;  ///< The key of the text shown after the value.
};
CHAINKEEP_RECORD(RelicDataParam, name, value, unit)

/// The definition of one relic, a passive rule of a run. Its level is the number of copies held.
struct RelicData {
  static int GetRelicLevel(std::span<const ERelicKind> held, ERelicKind kind);

  // A kind without a twin gives itself. What is no relic at all is logged and returned as it is.
  static ERelicKind ToMinor(ERelicKind kind);
  static ERelicKind ToMajor(ERelicKind kind);
  static ERelicKind SwitchMinorMajor(ERelicKind kind);

  float GetLevelScaledParam(int index, int level) const;
  std::string Name() const;
  /// What the next copy gives to one who holds `level` copies; with `showDiff`, also what those give now.
  std::string GetExplanation(int level, bool showDiff) const;

  ERelicKind kind = ERelicKind::none;
  int rarity = 0;
  int maxLevel = 0;  ///< Held this many times, it is no longer offered.
  std::vector<RelicDataParam> parameters;
  std::string sprite;
  bool isPending = false;  ///< Held back from the game.
  int sortIndex = 0;
};
CHAINKEEP_RECORD(RelicData, kind, rarity, maxLevel, parameters, sprite, isPending, sortIndex)

/// A relic with its weight in a draw.
struct RelicRate {
  ERelicKind kind = ERelicKind::none;
  float weight = 0;
};
CHAINKEEP_RECORD(RelicRate, kind, weight)

/// Relics on one theme, from which the daily tower builds its pool.
struct RelicConceptGroup {
  std::string name;
  std::vector<RelicRate> relicRates;
};
CHAINKEEP_RECORD(RelicConceptGroup, name, relicRates)

}  // namespace Chainkeep
