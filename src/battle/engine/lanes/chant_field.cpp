/*
 * Plays a side's cards against the numbers of the last one. SummonFighter adds sound and effect
 * and goes on to PutCardOn, which pays and moves the combo, then ends in Summon. Summon replaces
 * the last numbers, so cost and chain have to be judged before it.
 */
#include "battle/engine/lanes/chant_field.h"

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"

namespace Chainkeep {

bool ChantField::IsEnableChant(std::span<const int> numbers) const {
  return leader.Gauge().CanPay(NeedMana(numbers));
}

void ChantField::SummonFighter(const CardPtr& card, std::vector<int> numbers, int combo, int line) {
  const Parameters& parameters = Parameters::Instance();
  // Replaced before the position is worked out, so that the effect and the fighter share the new
  // lane.
  if (parameters.randomSummonLine) line = Random::Global().Next(0, parameters.numBattleLine);
  const Vec3 pos = leader.SummonPos(line);
  IBattleView& view = leader.GetBattle().View();
  view.PlaySe("summon");
  view.BirthSummonEffect(pos, combo);
  PutCardOn(card, std::move(numbers), line, pos, true);
}

bool ChantField::PutCardOn(const CardPtr& card, std::vector<int> numbers, int line, Vec3 pos,
                           bool isEnableComboSe) {
  constexpr int LAST_COMBO_SOUND = 9;
  if (!IsEnableChant(numbers)) return false;
  leader.Gauge().Consume(static_cast<float>(NeedMana(numbers)));
  if (IsContinuousNumber(numbers)) {
    comboManager.Chain(CountComboPlus(*card));
    // A combo of 1 plays combo0, 4 plays combo3, and 10 or more stays at combo9.
    const int sound = std::clamp(comboManager.Combo() - 1, 0, LAST_COMBO_SOUND);
    if (isEnableComboSe) leader.GetBattle().View().PlaySe(fmt::format("combo{}", sound));
  } else {
    comboManager.Break();
  }
  Summon(card, std::move(numbers), line, pos);
  return true;
}

void ChantField::Summon(const CardPtr& card, std::vector<int> numbers, int line, Vec3 pos) {
  // PutCardOn has already moved the combo, so a chained card counts its own steps and one that
  // breaks the chain gets 0.
  BattleFighter& fighter = leader.SallyField().Summon(card, comboManager.Combo(), pos, line);
  leader.RecoverManaOnDeathOf(fighter);
  // Passes a copy, because the next statement moves the vector into the record.
  ChangeNumber(numbers);
  summons.push_back({fighter, std::move(numbers)});
  summoned.Emit(summons);
  fighter.BirthIncreaseEffect();
}

void ChantField::ChangeNumber(std::vector<int> numbers) {
  lastNumbers = std::move(numbers);
  numberChanged.Emit(lastNumbers);
}

void ChantField::Clear(bool keepNumber) {
  ClearSummons();
  comboManager.Break();
  // With the numbers kept there is no announcement. Once they are reset, any card continues the
  // chain.
  if (keepNumber) return;
  lastNumbers.reset();
  numberChanged.Emit(lastNumbers);
}

void ChantField::DumpSummons() const {
  std::string names;
  for (const SummonInfo& summon : summons) {
    if (summon.fighterSummoned) names += summon.fighterSummoned->Data().Name() + "\n";
  }
  Log::Info("DumpSummons : \n{}", names);
}

}  // namespace Chainkeep
