#pragma once

#include <span>
#include <vector>

#include "battle/engine/lanes/combo_manager.h"
#include "battle/engine/lanes/number_chain.h"
#include "platform/core/math.h"

namespace Chainkeep {

class BattleFighter;
class BattleLeader;

struct SummonInfo {
  Handle<BattleFighter> fighterSummoned;
  std::vector<int> numbers;  ///< Those that the card was played with.
};

/// Where one side's cards are played. It judges the chain, takes the mana, moves the combo, hands the fighter
/// to the side's queue and records the summon for relics, quests and lessons.
class ChantField {
 public:
  explicit ChantField(BattleLeader& leader) : leader(leader) {}

  bool IsContinuousNumber(std::span<const int> numbers) const {
    return IsContinuousNumbers(lastNumbers, numbers);
  }
  int NeedMana(std::span<const int> numbers) const { return Chainkeep::NeedMana(lastNumbers, numbers); }
  bool IsEnableChant(std::span<const int> numbers) const;

  /// A card dropped on a lane: the summon's sound and effect for `combo`, then PutCardOn at the lane's summon
  /// point. Parameters::randomSummonLine may pick another lane.
  void SummonFighter(const CardPtr& card, std::vector<int> numbers, int combo, int line);
  /// Pays, moves the combo and summons. False, with nothing changed, if the mana is short.
  bool PutCardOn(const CardPtr& card, std::vector<int> numbers, int line, Vec3 pos, bool isEnableComboSe);
  /// Summons for nothing, and leaves the combo alone.
  void Summon(const CardPtr& card, std::vector<int> numbers, int line, Vec3 pos);

  /// Makes these the numbers to chain from, and announces them.
  void ChangeNumber(std::vector<int> numbers);
  void ClearSummons() { summons.clear(); }
  /// Forgets the summons, the combo and, unless they are kept, the last numbers.
  void Clear(bool keepNumber = false);
  void DumpSummons() const;

  const ChainNumbers& LastNumbers() const { return lastNumbers; }
  void SetLastNumbers(ChainNumbers numbers) { lastNumbers = std::move(numbers); }
  ComboManager& Combos() { return comboManager; }
  const ComboManager& Combos() const { return comboManager; }

  /// At each summon, all of this battle's so far, oldest first. The newest fighter still waits in the queue.
  const Stream<std::vector<SummonInfo>>& Summoned() const { return summoned; }
  /// The numbers for the label, at each ChangeNumber; none when they are cleared.
  const Stream<ChainNumbers>& NumberChanged() const { return numberChanged; }

 private:
  BattleLeader& leader;
  ComboManager comboManager;
  ChainNumbers lastNumbers;
  std::vector<SummonInfo> summons;
  Subject<std::vector<SummonInfo>> summoned;
  Subject<ChainNumbers> numberChanged;
};

}  // namespace Chainkeep
