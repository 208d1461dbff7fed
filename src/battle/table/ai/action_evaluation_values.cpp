/*
 * Builds, adds and prints sets of scores, in which the plays form a table by hand slot and then by
 * lane.
 */
#include "battle/table/ai/action_evaluation_values.h"

#include <fmt/format.h>

namespace Chainkeep {

ActionEvaluationValues ActionEvaluationValues::FromLineWeights(const std::vector<float>& weights,
                                                               size_t numHands) {
  return {.chant = std::vector(numHands, weights)};
}

ActionEvaluationValues ActionEvaluationValues::operator+(const ActionEvaluationValues& other) const {
  // Starts from this one's table, so rows or lanes that only `other` has are ignored, while at()
  // throws std::out_of_range where `other` is the smaller.
  ActionEvaluationValues sum{doNothing + other.doNothing, chant, reset + other.reset};
  for (size_t slot = 0; slot < chant.size(); ++slot) {
    for (size_t lane = 0; lane < chant[slot].size(); ++lane)
      sum.chant[slot][lane] += other.chant.at(slot).at(lane);
  }
  return sum;
}

std::string ActionEvaluationValues::Display() const {
  std::vector<std::string> rows;
  rows.reserve(chant.size());
  for (const auto& row : chant) rows.push_back(fmt::format("{}", fmt::join(row, ", ")));
  return fmt::format("何もしない: {}\n召喚:\n{}\nリセット: {}", doNothing, fmt::join(rows, "\n"), reset);
}

}  // namespace Chainkeep
