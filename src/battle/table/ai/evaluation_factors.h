#pragma once

#include <span>

#include "battle/engine/lanes/table_interface.h"
#include "battle/table/ai/action_evaluation_values.h"
#include "platform/storage/record.h"

// The considerations from which the AI's factor sets are made. Each is a plain record of its weights, with
// either a Contribution that is added to the scores so far or an Evaluate that replaces them. Where they tell
// own fighters from opponents, the neutrals count with the enemy.
namespace Chainkeep {

/// A fixed leaning towards each kind of action.
struct InitialFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  float initialDoNothing = 0;
  float initialChant = 0;
  float initialReset = 1;
};
CHAINKEEP_RECORD(InitialFactor, initialDoNothing, initialChant, initialReset)

/// The more mana there is, the better it is to play.
struct ManaFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  float manaScale = 1;
};
CHAINKEEP_RECORD(ManaFactor, manaScale)

/// Cards that continue the chain.
struct ContinuousNumbersFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  float valueIfContinuous = 1;
  float valueIfNotContinuous = -1;
  float valueIfNoCard = -100000;
};
CHAINKEEP_RECORD(ContinuousNumbersFactor, valueIfContinuous, valueIfNotContinuous, valueIfNoCard)

/// Lanes on which it is outnumbered.
struct DefenseFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  int threshold = -2;  ///< A lane on which opponents less own fighters is below this scores 0.
  float weight = 2;
};
CHAINKEEP_RECORD(DefenseFactor, threshold, weight)

/// Lanes on which opponents have come near its fortress.
struct WantYouNotToAttackMyFortressFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  float weight = 0;
  float thresholdWhetherFighterIsAttackingMyFortress = 0;  ///< World units along the lane.
};
CHAINKEEP_RECORD(WantYouNotToAttackMyFortressFactor, weight, thresholdWhetherFighterIsAttackingMyFortress)

/// Lanes with gimmicks on them.
struct PreferGimmicksFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  float cardboardWeight = 1;
  float manaPodWeight = 1;
  float wallWeight = 1;
};
CHAINKEEP_RECORD(PreferGimmicksFactor, cardboardWeight, manaPodWeight, wallWeight)

/// Looks ahead: plays the hand and the pile's top card in every order, and favours the slots that begin an
/// order with the highest combo.
struct ExpectedCombosFactor {
  /// The highest count that playing the cards in this order reaches. It leaves comboPlus skills out.
  static int MaxCombo(std::span<IBattleCard* const> order, ChainNumbers numbers, int combo);
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const;

  float weightForMaxCombo = 1;
  float weightForNotMaxCombo = 0;
  int numConsideredCombos = 4;  ///< With more cards than this to order, it does not look ahead at all.
};
CHAINKEEP_RECORD(ExpectedCombosFactor, weightForMaxCombo, weightForNotMaxCombo, numConsideredCombos)

/// Doubles every play's score, and breaks the ties among the good ones by chance.
struct RandomLineFactor {
  ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                  const BattleLeader& leader) const;

  float thresholdAddingValue = 1;
  float randomRange = 0.1f;
};
CHAINKEEP_RECORD(RandomLineFactor, thresholdAddingValue, randomRange)

/// Replaces all scores by random ones, for three slots and three lanes.
struct MockFactor {
  ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                  const BattleLeader& leader) const;
};
BOOST_DESCRIBE_STRUCT(MockFactor, (), ())

/// One of the records above, as the AI takes it.
template <class Rule>
class EvaluationFactor final : public IEvaluationFactor {
 public:
  explicit EvaluationFactor(Rule rule = {}) : rule(rule) {}

  ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                  const BattleLeader& leader) const override {
    if constexpr (requires { rule.Contribution(table, leader); }) {
      return current + rule.Contribution(table, leader);
    } else {
      return rule.Evaluate(current, table, leader);
    }
  }

 private:
  Rule rule;
};

}  // namespace Chainkeep
