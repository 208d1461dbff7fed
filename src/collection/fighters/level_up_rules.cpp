/*
 * Works out what a fighter's next level costs and gives, and carries the level-up out on the save
 * data. LevelUpFighter checks, applies and saves; ApplyLevelUp is the bare change in between.
 */
#include "collection/fighters/level_up_rules.h"

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/progress/exp_utility.h"
#include "data/save/save_data.h"

namespace Chainkeep {
namespace {

int Rarity(const FighterLevelData& record) { return FighterDatabase::Instance().Get(record.kind).rarity; }

}  // namespace

std::optional<int> LevelUpPrice(const FighterLevelData& record) {
  if (record.IsMaxLevel()) return std::nullopt;
  // The table is indexed by the level to be reached: a record at 2 reads entry 3.
  return FighterDatabase::Instance().needAmountsForLevel.at(Rarity(record)).golds.at(record.level + 1);
}

int LevelUpExp(const FighterLevelData& record) {
  return ExpUtility::GetCardExp(Rarity(record), record.level + 1);
}

bool CanPayLevelUp(const FighterLevelData& record) {
  // The price is dereferenced only after CanUpgrade has held, as the top level has no price.
  return record.CanUpgrade() && SaveData::Data().Golds().TotalNum() >= *LevelUpPrice(record);
}

LevelUpFighterParam ParamAtLevel(EFighterKind kind, int level) {
  const auto& table = FighterDatabase::Instance();
  const FighterDataSource& fighter = table.Get(kind);
  const float rate = table.levelUpParamRates.at(level);
  // The casts drop the fraction: a rate of 1.5 on 25 hp gives 37.
  return {.level = level,
          .hp = static_cast<int>(rate * fighter.hp),
          .offence = static_cast<int>(rate * fighter.offence),
          .speed = static_cast<int>(fighter.speed)};
}

void ApplyLevelUp(FighterLevelData& record) {
  SaveMainData& data = SaveData::Data();
  data.TotalExp() += LevelUpExp(record);
  data.Golds().Consume(LevelUpPrice(record).value());
  record.AddCards(-record.NeedCards().value());
  // Comes after the experience, gold and cards, which are all worked out from the old level.
  ++record.level;
  UpdatePrimeCatLevel();
}

bool LevelUpFighter(FighterLevelData& record) {
  if (!CanPayLevelUp(record)) throw std::logic_error("the level-up cannot be paid");
  // Asked before the experience is added, since it compares the present total with the gain.
  const bool raisesPlayerLevel = ExpUtility::IsGonnaLevelUp(SaveData::Data().TotalExp(), LevelUpExp(record));
  ApplyLevelUp(record);
  SaveData::TrySaveMain();
  return raisesPlayerLevel;
}

void UpdatePrimeCatLevel() {
  SaveMainData& data = SaveData::Data();
  // Player levels count from 1, so level 1 reads entry 0.
  data.FighterLevel(EFighterKind::primeCat).level =
      Parameters::Instance().primeCatLevelTable.at(data.PlayerLevel() - 1);
}

}  // namespace Chainkeep
