#pragma once

#include <optional>

#include "platform/core/stream.h"

namespace Chainkeep {

struct Comboinfo {
  int lastCombo = 0;
  int currentCombo = 0;
};

/// Counts one side's unbroken chain of cards. Its streams emit only when the count really changes.
class ComboManager {
 public:
  int Combo() const { return combo.Value(); }
  const Reactive<int>& ComboReactive() const { return combo; }
  Stream<Comboinfo> ComboChanged() const {
    return combo.Pairwise().Select(
        [](std::pair<int, int> pair) { return Comboinfo{pair.first, pair.second}; });
  }
  /// Whenever the count lands exactly on the full-combo count.
  Stream<> ObserveFullComboAchieved() const {
    return combo.Skip(1).Where([this](int count) { return count == fullComboCount; }).AsUnit();
  }

  void SetCombo(int amount) { combo.Set(amount); }
  void AddCombo(int amount) { SetCombo(Combo() + amount); }
  void IncrementCombo() { AddCombo(1); }
  void Break() { SetCombo(0); }
  /// A card that continues the chain: one step, then those of its comboPlus skills.
  void Chain(int comboPlus) {
    IncrementCombo();
    AddCombo(comboPlus);
  }
  void SetFullComboCount(int count) { fullComboCount = count; }

 private:
  Reactive<int> combo;
  std::optional<int> fullComboCount;
};

}  // namespace Chainkeep
