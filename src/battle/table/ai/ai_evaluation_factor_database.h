#pragma once

#include <optional>

#include "battle/table/ai/evaluation_factors.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// One place in a set's list of factors: exactly one member is given.
struct FactorEntry {
  std::optional<InitialFactor> initial;
  std::optional<ManaFactor> mana;
  std::optional<ContinuousNumbersFactor> continuousNumbers;
  std::optional<DefenseFactor> defense;
  std::optional<WantYouNotToAttackMyFortressFactor> wantYouNotToAttackMyFortress;
  std::optional<PreferGimmicksFactor> preferGimmicks;
  std::optional<ExpectedCombosFactor> expectedCombos;
  std::optional<RandomLineFactor> randomLine;
  std::optional<MockFactor> mock;
};
CHAINKEEP_RECORD(FactorEntry, initial, mana, continuousNumbers, defense, wantYouNotToAttackMyFortress,
                 preferGimmicks, expectedCombos, randomLine, mock)

/// A named way of playing.
struct AIEvaluationFactorsData {
  EvaluationFactors Factors() const;

  std::string name;
  std::vector<FactorEntry> factors;  ///< In the order in which they apply.
};
CHAINKEEP_RECORD(AIEvaluationFactorsData, name, factors)

/// The card-playing AI's factor sets, from content/tables/ai_factors.json.
struct AIEvaluationFactorDatabase : Tova::SingletonDataAsset<AIEvaluationFactorDatabase> {
  static constexpr std::string_view TABLE_NAME = "ai_factors";
  static constexpr std::string_view AUTO_PLAYER = "AutoPlayer";
  // The sets of the deck simulator and of the dungeon simulator.
  static constexpr std::string_view TEST = "Test";
  static constexpr std::string_view VERY_HARD = "VeryHard";

  static AIEvaluationFactorDatabase Load();

  /// Throws if there is none.
  const AIEvaluationFactorsData& Find(std::string_view name) const;

  std::vector<AIEvaluationFactorsData> data;
};
CHAINKEEP_RECORD(AIEvaluationFactorDatabase, data)

}  // namespace Chainkeep
