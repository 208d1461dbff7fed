/*
 * Scores the possible plays, each factor from one point of view. Most factors work out a score per
 * lane or per slot, spread it over a table of hand slots by lanes, and leave it to
 * EvaluationFactor to add that to the scores so far. The last two take over the whole step and
 * return the new scores themselves. The factors keep no state between calls; they read the card
 * table, the fighters of the leader's battle and the parameters.
 */
#include "battle/table/ai/evaluation_factors.h"

#include <numeric>

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"

namespace Chainkeep {
namespace {

using Values = ActionEvaluationValues;

std::vector<float> OnEveryLane(float score) {
  return std::vector(Parameters::Instance().numBattleLine, score);
}

// Gives empty slots a row too, as the sum with the scores so far needs a row for each slot they
// have.
Values ForEverySlot(const std::vector<float>& laneScores, const ITable& table) {
  return Values::FromLineWeights(laneScores, table.BattleDeck().Hands().size());
}

/// By lane, the sum of `score` over the fighters on it.
std::vector<float> SumByLane(const BattleLeader& leader, auto score) {
  std::vector<float> sums = OnEveryLane(0);
  for (const auto& fighter : leader.GetBattle().FighterManager().Fighters()) {
    // Fighters whose index is not that of a lane are left out; they would otherwise write outside
    // `sums`.
    const int lane = fighter->LineIndex();
    if (lane >= 0 && lane < std::ssize(sums)) sums[lane] += score(*fighter);
  }
  return sums;
}

bool IsOpponent(const BattleFighter& fighter, const BattleLeader& leader) {
  return fighter.IsPlayerSide() != leader.IsPlayerSide();
}

}  // namespace

Values InitialFactor::Contribution(const ITable& table, const BattleLeader&) const {
  return {initialDoNothing, ForEverySlot(OnEveryLane(initialChant), table).chant, initialReset};
}

Values ManaFactor::Contribution(const ITable& table, const BattleLeader&) const {
  return ForEverySlot(OnEveryLane(manaScale * table.Gauge().Mana().Value()), table);
}

Values ContinuousNumbersFactor::Contribution(const ITable& table, const BattleLeader&) const {
  Values values;
  for (const IBattleCard* card : table.BattleDeck().Hands()) {
    // An empty slot is null, so `card` is tested before it is dereferenced; the slot then gets
    // valueIfNoCard below.
    const float chained = card && table.IsContinuousNumbers(*card) ? valueIfContinuous : valueIfNotContinuous;
    values.chant.push_back(OnEveryLane(card ? chained : valueIfNoCard));
  }
  return values;
}

Values DefenseFactor::Contribution(const ITable& table, const BattleLeader& leader) const {
  auto lanes = SumByLane(
      leader, [&](const BattleFighter& fighter) { return IsOpponent(fighter, leader) ? 1.0f : -1.0f; });
  // With threshold -2 and weight 2, two opponents alone give 2 * 2 = 4, and one opponent against
  // three own fighters gives -2 * 2 = -4. One against four is -3, below the threshold, and gives
  // 0.
  for (float& deficit : lanes) deficit = deficit < static_cast<float>(threshold) ? 0 : weight * deficit;
  return ForEverySlot(lanes, table);
}

Values WantYouNotToAttackMyFortressFactor::Contribution(const ITable& table,
                                                        const BattleLeader& leader) const {
  const auto threat = [&](const BattleFighter& fighter) {
    // Only the distance along z counts, whatever the sideways offset. Each near opponent adds the
    // weight, so two on a lane score twice as much as one.
    const float distance = std::abs(fighter.Position().z - leader.Position().z);
    return IsOpponent(fighter, leader) && distance < thresholdWhetherFighterIsAttackingMyFortress ? weight
                                                                                                  : 0;
  };
  return ForEverySlot(SumByLane(leader, threat), table);
}

Values PreferGimmicksFactor::Contribution(const ITable& table, const BattleLeader& leader) const {
  // Gimmicks count whichever side they belong to. The first kind that matches decides, and other
  // fighters add 0.
  const auto appeal = [this](const BattleFighter& fighter) {
    const FighterData& card = fighter.Data();
    if (card.IsCardboard()) return cardboardWeight;
    if (card.IsManaPod()) return manaPodWeight;
    return card.IsWall() ? wallWeight : 0;
  };
  return ForEverySlot(SumByLane(leader, appeal), table);
}

// `best` starts from the present combo, so a break cannot take the result below it. From a combo
// of 1, a break followed by three continuing cards counts 0, 1, 2, 3 and returns 3.
int ExpectedCombosFactor::MaxCombo(std::span<IBattleCard* const> order, ChainNumbers numbers, int combo) {
  int best = combo;
  for (const IBattleCard* card : order) {
    combo = IsContinuousNumbers(numbers, card->Numbers()) ? combo + 1 : 0;
    best = std::max(best, combo);
    numbers = card->Numbers();
  }
  return best;
}

Values ExpectedCombosFactor::Contribution(const ITable& table, const BattleLeader&) const {
  const IBattleDeck::Cards hand = table.BattleDeck().Hands();
  IBattleDeck::Cards order = hand;
  order.push_back(table.BattleDeck().StackTop());
  // Removes the empty slots, and the pile's top if the pile is empty, as MaxCombo dereferences
  // every card.
  std::erase(order, nullptr);

  // Every order is tried, so the addresses by which they are enumerated cannot affect the result.
  std::vector<int> best(hand.size());
  // next_permutation reports the end when it wraps round to the sorted order, so only a sorted
  // start goes through all orders.
  std::ranges::sort(order);
  // Four cards make 24 orders. With more cards than the limit, or none, each slot stays at 0, ties
  // for the maximum and gets weightForMaxCombo, so no slot is preferred.
  for (bool hasOrder = !order.empty() && std::ssize(order) <= numConsideredCombos; hasOrder;
       hasOrder = std::ranges::next_permutation(order).found) {
    const auto first = std::ranges::find(hand, order.front());
    if (first == hand.end()) continue;  // The pile's top card has yet to be drawn.
    int& slotBest = best[first - hand.begin()];
    slotBest = std::max(slotBest, MaxCombo(order, table.CurrentNumbers(), table.NumCombos().Value()));
  }

  Values values;
  // Slots with the best results 2, 0 and 2 get weightForMaxCombo, weightForNotMaxCombo and
  // weightForMaxCombo. The card's lane makes no difference.
  for (const int combo : best) {
    values.chant.push_back(
        OnEveryLane(combo == std::ranges::max(best) ? weightForMaxCombo : weightForNotMaxCombo));
  }
  return values;
}

Values RandomLineFactor::Evaluate(const Values& current, const ITable&, const BattleLeader&) const {
  // Waiting and reset are left at 0 here, so the sum below keeps their scores. With the default
  // weights a play at 1.5 ends between 3 and 3.1, and one at 0.5 ends at exactly 1.
  Values jittered{.chant = current.chant};
  for (auto& row : jittered.chant) {
    for (float& score : row) {
      if (score >= thresholdAddingValue) score += Random::Global().Range(0, randomRange);
    }
  }
  return current + jittered;
}

Values MockFactor::Evaluate(const Values&, const ITable&, const BattleLeader&) const {
  Random& random = Random::Global();
  Values values = Values::FromLineWeights({0, 0, 0}, 3);
  values.doNothing = random.Range(-2, 0);
  for (auto& row : values.chant) std::ranges::generate(row, [&] { return random.Range(0, 2); });
  values.reset = random.Range(-1, 1);
  return values;
}

}  // namespace Chainkeep
