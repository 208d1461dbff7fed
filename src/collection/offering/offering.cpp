/*
 * Prices, buys and describes the reinforcements of the common skills. An Offering holds just its
 * kind and looks up the table and the saved level on each call, so copies agree after a purchase.
 */
#include "collection/offering/offering.h"

#include "data/fighters/skill_database.h"
#include "data/save/save_data.h"

namespace Chainkeep {
namespace {

// A reference into the save, which Buy increments in place.
int& SavedLevel(EFighterSkillReinforcement kind) {
  return SaveData::Data().CommonSkillReinforcements().at(static_cast<size_t>(kind));
}

}  // namespace

const SkillReinforcementData& Offering::Data() const {
  return SkillDatabase::Instance().skillReinforcementDatas.at(static_cast<size_t>(kind));
}

int Offering::Level() const { return SavedLevel(kind); }

std::optional<int> Offering::Price() const {
  if (Level() >= Data().MaxLevel()) return std::nullopt;
  // The current level is the index of the next price: level 0 pays prices[0].
  return Data().prices.at(Level());
}

bool Offering::CanBuy() const { return Price() && SaveData::Data().Golds().TotalNum() >= *Price(); }

bool Offering::Buy() const {
  if (!Price() || !SaveData::Data().Golds().Consume(*Price())) return false;
  ++SavedLevel(kind);
  SaveData::TrySaveMain();
  return true;
}

std::string Offering::GetIncreaseText(int level) const {
  std::string text;
  for (const EFighterSkillKind target : Data().targets) {
    const float percent = SkillDatabase::Instance().ReinforcedCommonSkillParam(target, level);
    // Values of 5 and 7.5 give "+5%/+7.5%".
    text += fmt::format("{}+{:g}%", text.empty() ? "" : "/", percent);
  }
  return text;
}

}  // namespace Chainkeep
