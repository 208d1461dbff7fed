/*
 * Reads the named sets of AI factors from one JSON file and checks them for repeated names, for
 * entries without exactly one factor and for the three sets that are named by constants.
 */
#include "battle/engine/find_by_name.h"
#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "content/table_rule.h"

namespace Chainkeep::Content {
namespace {

using Database = AIEvaluationFactorDatabase;
const std::string FILE_NAME = "tables/ai_factors.json";

Database Import(const Sources& sources) { return sources.ReadJson<Database>(FILE_NAME); }

void Check(const Database& database, const Checker& check) {
  const Checker file = check.In(FILE_NAME);
  for (const AIEvaluationFactorsData& set : database.data) {
    file.Unique(set.name);
    for (const FactorEntry& entry : set.factors) {
      int given = 0;
      // Counts the factors that are present: an entry with two gives 2 and fails, and an empty one
      // fails with 0.
      ForEachField(entry, [&](std::string_view, const auto& factor) { given += factor.has_value(); });
      file.In(set.name).Require(given == 1, "each entry must hold exactly one factor");
    }
  }
  for (const auto name : {Database::AUTO_PLAYER, Database::TEST, Database::VERY_HARD}) {
    file.In(name).Require(FindByName(database.data, name), "is missing");
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
