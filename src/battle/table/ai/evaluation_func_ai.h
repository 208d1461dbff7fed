#pragma once

#include <string_view>

#include "battle/engine/enemies/leader_ai.h"
#include "battle/table/ai/action_evaluation_values.h"

namespace Chainkeep {

/// Plays a card table. Once a second it scores all that it could do (wait, play any card on any lane, reset
/// the deck) by its factors, does the best, and waits until that is done. It never discards.
class EvaluationFuncAI final : public ILeaderAI {
 public:
  EvaluationFuncAI(EvaluationFactors factors, std::shared_ptr<ITable> table)
      : evaluationFactors(std::move(factors)), table(std::move(table)) {}
  /// With a named set of AIEvaluationFactorDatabase.
  EvaluationFuncAI(std::string_view factorSetName, std::shared_ptr<ITable> table);

  void Init(const Deck& deck, float speed, int maxCombo, BattleLeader& side) override;
  void Update(float deltaTime, bool speedUp) override;
  /// The scores as things stand.
  ActionEvaluationValues Evaluate() const;

 private:
  static constexpr float SECS_PER_SUMMON = 1;

  void DoBest(const ActionEvaluationValues& values);

  EvaluationFactors evaluationFactors;
  std::shared_ptr<ITable> table;
  Handle<BattleLeader> leader;
  Subscription action;
  float secsToSummon = SECS_PER_SUMMON;
};

}  // namespace Chainkeep
