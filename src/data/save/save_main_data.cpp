/*
 * Builds a player's fighter collection, derives the level from experience and converts the daily
 * reset between Japan's clock and stored Unix seconds. The collection is a vector indexed by the
 * number of the fighter kind, so it has to be padded before a kind is unlocked or looked up.
 */
#include "data/save/save_main_data.h"

#include "data/parameters/parameters.h"
#include "data/progress/exp_utility.h"
#include "data/time/server_clock.h"
#include "framework/core/config.h"
#include "platform/storage/digest.h"

namespace Chainkeep {

SaveDataBackedUp::SaveDataBackedUp() : guid(NewGuid()), installVersion(CurrentBundleVersion::versionInt) {}

void SaveDataBackedUp::InitFighterLevelData() {
  fighterLevelDatas.clear();
  PadFighterLevelData();
  for (const EFighterKind kind : Parameters::Instance().defaultUnlockedFighters) {
    UnlockFighter(kind);
    fighterLevelDatas[static_cast<size_t>(kind)].isNew = false;
  }
}

// Relies on the records being in kind order without gaps: with 5 records and 8 kinds it appends
// kinds 5, 6 and 7 and returns true.
bool SaveDataBackedUp::PadFighterLevelData() {
  const auto known = static_cast<int>(fighterLevelDatas.size());
  for (int kind = known; kind < NUM_FIGHTER_KINDS; ++kind) {
    fighterLevelDatas.push_back({.kind = static_cast<EFighterKind>(kind)});
  }
  return known < NUM_FIGHTER_KINDS;
}

void SaveDataBackedUp::UnlockFighter(EFighterKind kind) {
  // A kind without a record makes at() throw.
  FighterLevelData& record = fighterLevelDatas.at(static_cast<size_t>(kind));
  if (!record.IsAcquired()) record.AddCards(1);
}

int SaveMainData::PlayerLevel() const { return ExpUtility::CalculatePlayerLevel(backedUp.totalExp).level; }

int SaveMainData::GetNumCarryOnCards() const {
  return Parameters::Instance().GetNumCarryOnCards(PlayerLevel());
}

std::chrono::local_seconds SaveMainData::NextResetTime() const {
  return std::chrono::local_seconds(std::chrono::seconds(localOnly.nextResetUnixTime) + JAPAN_UTC_OFFSET);
}

void SaveMainData::SetNextResetTime(std::chrono::local_seconds time) {
  // The inverse of NextResetTime: midnight in Japan is stored as 15:00 UTC of the day before.
  localOnly.nextResetUnixTime = (time - JAPAN_UTC_OFFSET).time_since_epoch().count();
}

void SaveMainData::AddEveryonesTowerPlayerDataForSending(const Deck& deck) {
  localOnly.everyonesTowerPlayerDataForSending.decks.push_back(deck.Copy());
}

}  // namespace Chainkeep
