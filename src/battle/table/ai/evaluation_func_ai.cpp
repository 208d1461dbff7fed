/*
 * Decides for a leader what to do with its card table. Update counts down and, when no action is
 * running, has Evaluate pass a fresh set of scores through the factors and DoBest start the best
 * permitted action. That action is kept in `action`, which holds back the next decision until it
 * ends. Init must come before the first decision, because the factors are given the leader.
 */
#include "battle/table/ai/evaluation_func_ai.h"

#include "battle/engine/sides/battle_leader.h"
#include "battle/table/ai/ai_evaluation_factor_database.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {

EvaluationFuncAI::EvaluationFuncAI(std::string_view factorSetName, std::shared_ptr<ITable> table)
    : EvaluationFuncAI(AIEvaluationFactorDatabase::Instance().Find(factorSetName).Factors(),
                       std::move(table)) {}

void EvaluationFuncAI::Init(const Deck&, float, int, BattleLeader& side) {
  leader = side;
  action = {};
}

void EvaluationFuncAI::Update(float deltaTime, bool) {
  // The time also runs during an action, and the remainder is kept: at -1.5 the timer goes to
  // -0.5, so the next idle update decides again at once.
  secsToSummon -= deltaTime;
  if (action.IsActive() || secsToSummon > 0) return;
  secsToSummon += SECS_PER_SUMMON;
  DoBest(Evaluate());
}

ActionEvaluationValues EvaluationFuncAI::Evaluate() const {
  const std::vector<float> lanes(Parameters::Instance().numBattleLine);
  auto values = ActionEvaluationValues::FromLineWeights(lanes, table->BattleDeck().Hands().size());
  // Puts reset above waiting and all plays, which start at 0, until the factors shift the scores.
  values.reset = 1;
  // The order matters: RandomLineFactor, for one, compares the sum so far with its threshold.
  for (const auto& factor : evaluationFactors) values = factor->Evaluate(values, *table, *leader);
  return values;
}

// Ties go to waiting, then to the lower slot, then to the lower lane.
void EvaluationFuncAI::DoBest(const ActionEvaluationValues& values) {
  float best = values.doNothing;
  std::optional<std::pair<int, int>> play;
  // A factor may return a table of a fixed size, so slots that the hand or the scores lack are
  // left out.
  const auto numSlots = std::min(std::ssize(values.chant), std::ssize(table->BattleDeck().Hands()));
  for (int slot = 0; slot < numSlots; ++slot) {
    if (!table->CanPlayCard(slot)) continue;
    for (int lane = 0; lane < Parameters::Instance().numBattleLine; ++lane) {
      if (values.chant[slot].at(lane) <= best) continue;
      best = values.chant[slot][lane];
      play = {slot, lane};
    }
  }
  // With waiting at 0, a play at 2 and reset at 3, it resets if the table allows that and
  // otherwise makes the play.
  if (values.reset > best && table->CanReset()) {
    action = Spawn(*this, table->Reset());
  } else if (play) {
    action = Spawn(*this, table->PlayCard(play->first, play->second));
  }
}

}  // namespace Chainkeep
