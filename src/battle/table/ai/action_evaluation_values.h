#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Chainkeep {

class BattleLeader;
class ITable;

/// A score for everything that the AI could do now.
struct ActionEvaluationValues {
  /// The same row of lane scores for every hand slot.
  static ActionEvaluationValues FromLineWeights(const std::vector<float>& weights, size_t numHands);
  /// The result has this one's shape; `other` must be at least as large.
  ActionEvaluationValues operator+(const ActionEvaluationValues& other) const;
  std::string Display() const;

  float doNothing = 0;
  std::vector<std::vector<float>> chant;  ///< By hand slot, then by lane.
  float reset = 0;
};

/// One consideration of the card-playing AI.
class IEvaluationFactor {
 public:
  virtual ~IEvaluationFactor() = default;

  /// The scores so far, with this consideration taken in.
  virtual ActionEvaluationValues Evaluate(const ActionEvaluationValues& current, const ITable& table,
                                          const BattleLeader& leader) const = 0;
};

using EvaluationFactors = std::vector<std::shared_ptr<const IEvaluationFactor>>;

}  // namespace Chainkeep
