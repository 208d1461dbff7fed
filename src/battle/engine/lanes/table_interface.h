#pragma once

#include <vector>

#include "battle/engine/lanes/mana_gauge.h"
#include "battle/engine/lanes/number_chain.h"
#include "data/fighters/battle_card.h"
#include "platform/core/task.h"

namespace Chainkeep {

/// Where one side's cards are. The pointers hold until the next card moves.
class IBattleDeck {
 public:
  using Cards = std::vector<IBattleCard*>;

  virtual ~IBattleDeck() = default;

  /// One entry for each slot; null for an empty one.
  virtual Cards Hands() const = 0;
  virtual Cards Stack() const = 0;
  virtual Cards Trash() const = 0;
  /// What the next draw takes; null if the pile is empty.
  virtual IBattleCard* StackTop() const = 0;
};

/// One side's card table as the card-playing AI and the relics see it: the player's real hand, or a headless
/// one.
class ITable {
 public:
  virtual ~ITable() = default;

  /// Both actions trust the caller to have asked whether they are allowed.
  virtual Task<> PlayCard(int index, int line) = 0;
  virtual bool CanPlayCard(int index) const = 0;
  virtual Task<> Reset() = 0;
  virtual bool CanReset() const = 0;

  virtual void SetIsKeepComboOnTrash(bool isKeep) = 0;
  virtual void IncreaseFullComboOffenceByRate(float rate) = 0;

  virtual const ManaGauge& Gauge() const = 0;
  virtual const IBattleDeck& BattleDeck() const = 0;
  virtual const Reactive<int>& NumCombos() const = 0;
  virtual const ChainNumbers& CurrentNumbers() const = 0;
  bool IsContinuousNumbers(const IBattleCard& card) const {
    return Chainkeep::IsContinuousNumbers(CurrentNumbers(), card.Numbers());
  }
};

}  // namespace Chainkeep
