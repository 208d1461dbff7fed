/*
 * Turns a named set from the loaded table into factor objects that the AI can call, keeping the
 * order of the list, since later factors work on the scores of earlier ones.
 */
#include "battle/table/ai/ai_evaluation_factor_database.h"

#include "battle/engine/find_by_name.h"
#include "framework/core/table.h"

namespace Chainkeep {

EvaluationFactors AIEvaluationFactorsData::Factors() const {
  EvaluationFactors result;
  for (const FactorEntry& entry : factors) {
    ForEachField(entry, [&]<class Factor>(std::string_view, const std::optional<Factor>& factor) {
      // The weights are copied into the factor, so it does not depend on the entry afterwards.
      if (factor) result.push_back(std::make_shared<EvaluationFactor<Factor>>(*factor));
    });
  }
  return result;
}

AIEvaluationFactorDatabase AIEvaluationFactorDatabase::Load() {
  return Tova::LoadTable<AIEvaluationFactorDatabase>();
}

const AIEvaluationFactorsData& AIEvaluationFactorDatabase::Find(std::string_view name) const {
  return GetByName(data, name, "factor set");
}

}  // namespace Chainkeep
