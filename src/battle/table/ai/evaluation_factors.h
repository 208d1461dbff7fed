#pragma once

#include <span>

#include "battle/engine/lanes/table_interface.h"
#include "battle/table/ai/action_evaluation_values.h"
#include "platform/storage/record.h"

// The considerations from which the AI's factor sets are made. Where they tell own fighters from opponents,
// the neutrals count with the enemy.
namespace Chainkeep {

/// A factor that adds scores of its own to those so far.
class AdditiveFactor : public IEvaluationFactor {
 public:
  ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                  const BattleLeader& leader) const final {
    return current + Contribution(table, leader);
  }

 private:
  virtual ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const = 0;
};

/// A fixed leaning towards each kind of action.
struct InitialFactor final : AdditiveFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  float initialDoNothing = 0;
  float initialChant = 0;
  float initialReset = 1;
};
CHAINKEEP_RECORD(InitialFactor, initialDoNothing, initialChant, initialReset)

/// The more mana there is, the better it is to play.
struct ManaFactor final : AdditiveFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  float manaScale = 1;
};
CHAINKEEP_RECORD(ManaFactor, manaScale)

/// Cards that continue the chain.
struct ContinuousNumbersFactor final : AdditiveFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  float valueIfContinuous = 1;
  float valueIfNotContinuous = -1;
  float valueIfNoCard = -100000;
};
CHAINKEEP_RECORD(ContinuousNumbersFactor, valueIfContinuous, valueIfNotContinuous, valueIfNoCard)

/// Lanes on which it is outnumbered.
struct DefenseFactor final : AdditiveFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  int threshold = -2;  ///< A lane on which opponents less own fighters is below this scores 0.
  float weight = 2;
};
CHAINKEEP_RECORD(DefenseFactor, threshold, weight)

/// Lanes on which opponents have come near its fortress.
struct WantYouNotToAttackMyFortressFactor final : AdditiveFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  float weight = 0;
  float thresholdWhetherFighterIsAttackingMyFortress = 0;  ///< World units along the lane.
};
CHAINKEEP_RECORD(WantYouNotToAttackMyFortressFactor, weight, thresholdWhetherFighterIsAttackingMyFortress)

/// Lanes with gimmicks on them.
struct PreferGimmicksFactor final : AdditiveFactor {
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  float cardboardWeight = 1;
  float manaPodWeight = 1;
  float wallWeight = 1;
};
CHAINKEEP_RECORD(PreferGimmicksFactor, cardboardWeight, manaPodWeight, wallWeight)

/// Looks ahead: plays the hand and the pile's top card in every order, and favours the slots that begin an
/// order with the highest combo.
struct ExpectedCombosFactor final : AdditiveFactor {
  /// The highest count that playing the cards in this order reaches. It leaves comboPlus skills out.
  static int MaxCombo(std::span<IBattleCard* const> order, ChainNumbers numbers, int combo);
  ActionEvaluationValues Contribution(const ITable& table, const BattleLeader& leader) const override;

  float weightForMaxCombo = 1;
  float weightForNotMaxCombo = 0;
  int numConsideredCombos = 4;  ///< With more cards than this to order, it does not look ahead at all.
};
CHAINKEEP_RECORD(ExpectedCombosFactor, weightForMaxCombo, weightForNotMaxCombo, numConsideredCombos)

/// Doubles every play's score, and breaks the ties among the good ones by chance.
struct RandomLineFactor final : IEvaluationFactor {
  ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                  const BattleLeader& leader) const override;

  float thresholdAddingValue = 1;
  float randomRange = 0.1f;
};
CHAINKEEP_RECORD(RandomLineFactor, thresholdAddingValue, randomRange)

/// Replaces all scores by random ones, for three slots and three lanes.
struct MockFactor final : IEvaluationFactor {
  ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                  const BattleLeader& leader) const override;
};
BOOST_DESCRIBE_STRUCT(MockFactor, (), ())

}  // namespace Chainkeep
