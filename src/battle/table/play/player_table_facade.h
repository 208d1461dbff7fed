#pragma once

#include "battle/engine/lanes/table_interface.h"
#include "platform/core/node.h"

namespace Chainkeep {

class Battle;
class TableCardsManager;

/// The player's real hand as auto-play and the relics see it. A card is played by the same drag and drop as a
/// finger's, so it may also come back unplayed.
class PlayerTableFacade final : public ITable {
 public:
  /// Cards for lane i are dropped on the child "DroppableArea<i>" of `droppableArea`.
  PlayerTableFacade(Battle& battle, TableCardsManager& cards, Node& droppableArea)
      : battle(battle), cards(cards), droppableArea(droppableArea) {}

  Task<> PlayCard(int index, int line) override;
  bool CanPlayCard(int index) const override;
  Task<> Reset() override;
  /// Whatever the hand holds.
  bool CanReset() const override;
  void SetIsKeepComboOnTrash(bool isKeep) override;
  void IncreaseFullComboOffenceByRate(float rate) override;

  const ManaGauge& Gauge() const override;
  const IBattleDeck& BattleDeck() const override;
  const Reactive<int>& NumCombos() const override;
  const ChainNumbers& CurrentNumbers() const override;

 private:
  Battle& battle;
  TableCardsManager& cards;
  Node& droppableArea;
};

}  // namespace Chainkeep
