#pragma once

#include <functional>

#include "battle/table/ai/deck_player.h"

namespace Chainkeep {

class BattleLeader;
class FullComboCannon;

/// A card table without card objects, for a side that the card-playing AI runs unseen. Its actions are over
/// by the time they return.
class Table final : public Lifetime, public ITable {
 public:
  /// `combo` is this table's, after the play.
  using Summon = std::function<void(const CardPtr& card, int line, int combo)>;

  /// With a gauge of its own, which UpdateMana fills, and no full-combo cannon.
  Table(const Deck& deck, Summon summon);
  /// A side's table: it pays from the side's gauge, summons through its chant field and fires its cannon.
  Table(const Deck& deck, BattleLeader& leader);
  Table(const Deck& deck, ManaGauge& gauge, FullComboCannon* cannon, Summon summon);

  void UpdateMana(float deltaTime) { gauge.Update(deltaTime); }
  int CalcManaCost(const IBattleCard& card) const { return NeedMana(CurrentNumbers(), card.Numbers()); }

  Task<> PlayCard(int index, int line) override;
  bool CanPlayCard(int index) const override;
  Task<> Reset() override;
  /// Only with an empty hand.
  bool CanReset() const override;
  /// It never discards.
  void SetIsKeepComboOnTrash(bool) override {}
  void IncreaseFullComboOffenceByRate(float rate) override;

  const ManaGauge& Gauge() const override { return gauge; }
  const IBattleDeck& BattleDeck() const override { return deckPlayer; }
  const Reactive<int>& NumCombos() const override { return deckPlayer.NumCombos(); }
  const ChainNumbers& CurrentNumbers() const override { return deckPlayer.CurrentNumbers(); }

 private:
  DeckPlayer deckPlayer;
  ManaGauge ownGauge;
  ManaGauge& gauge = ownGauge;
  FullComboCannon* cannon = nullptr;
  Summon summon;
};

}  // namespace Chainkeep
