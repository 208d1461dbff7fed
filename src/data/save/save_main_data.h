#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "data/decks/first_deck.h"
#include "data/progress/fighter_level_data.h"
#include "data/progress/quest_save_data.h"
#include "data/progress/store_daily_data.h"
#include "data/runs/dungeon_status.h"
#include "data/runs/everyones_tower_records.h"
#include "data/save/payable_property.h"
#include "data/save/tutorial_flags.h"

namespace Chainkeep {

struct DataAsCurrencies {
  PayableProperty golds;
  PayableProperty diamonds;
};
CHAINKEEP_RECORD(DataAsCurrencies, golds, diamonds)

/// A spend of paid diamonds that the backend has been asked for and the record has not taken yet.
struct PendingPaidSpend {
  int amount = 0;         ///< None is pending while it is 0.
  int backendBefore = 0;  ///< The backend's balance, read just before it was asked.
};
CHAINKEEP_RECORD(PendingPaidSpend, amount, backendBefore)

/// The part of the save record that is also copied to the backend.
struct SaveDataBackedUp {
  /// With a new GUID and this build's version, but no fighter records yet.
  SaveDataBackedUp();

  /// Replaces the collection with a new player's.
  void InitFighterLevelData();
  /// Adds the records of kinds that an older version did not know. False if none was missing.
  bool PadFighterLevelData();
  /// Gives one card of a kind that is not owned yet.
  void UnlockFighter(EFighterKind kind);

  std::string guid;  ///< The player's login at the backend: a secret.
  int installVersion;
  bool hasConfirmedTermsOfService = false;
  std::string lastBackupDateTimeString;
  ETutorial tutorialFinished = ETutorial::clear;
  std::vector<FighterLevelData> fighterLevelDatas;  ///< By EFighterKind.
  SkillReinforcements commonSkillReinforcements{};
  int achievedDungeon = -1;  ///< The last dungeon completed.
  int achievedFloor = -1;    ///< The floor reached in the next one.
  int receivedDungeon = -1;  ///< Of the last milestone whose reward was taken.
  int receivedFloor = -1;
  int totalExp = 0;
  int everyonesTowerRank = 0;
  int openingCardBoxCount = 0;
  int numTreasureTickets = NUM_FIRST_TICKETS;
  DataAsCurrencies dataAsCurrencies;
  std::vector<std::string> receivedNewsGifts;
  std::vector<LoopsQuestSaveData> loopsQuestSaveDatas;
  std::vector<NoLoopQuestSaveData> noLoopQuestSaveDatas;
};
CHAINKEEP_RECORD(SaveDataBackedUp, guid, installVersion, hasConfirmedTermsOfService, lastBackupDateTimeString,
                 tutorialFinished, fighterLevelDatas, commonSkillReinforcements, achievedDungeon,
                 achievedFloor, receivedDungeon, receivedFloor, totalExp, everyonesTowerRank,
                 openingCardBoxCount, numTreasureTickets, dataAsCurrencies, receivedNewsGifts,
                 loopsQuestSaveDatas, noLoopQuestSaveDatas)

/// The part of the save record that stays on the device. The daily counts are of uses left.
struct SaveDataLocalOnly {
  std::string saveDateTimeString;
  std::string playerName;
  bool confirmTerms = false;
  float playTime = 0;
  int currDungeon = 0;
  std::vector<std::string> readNews;
  Store::StoreDailyData storeDaily;
  int autoBattle = 0;
  DungeonStatus basicDungeonStatus;
  DungeonStatus everyonesTowerDungeonStatus;
  std::vector<EveryonesTowerEnemyData> everyonesTowerPlayerDatas;  ///< Today's opponents.
  EveryonesTowerStatus everyonesTowerStatus;
  EveryonesTowerEnemyData everyonesTowerPlayerDataForSending;
  int countDailyStoreResetByAds = MAX_DAILY_STORE_RESET_BY_ADS;
  int countDailyStoreResetByCoins = MAX_DAILY_STORE_RESET_BY_COINS;
  int countDailyRestoreStaminaByAds = 0;
  int dungeonStartBonus = 0;  ///< 1 once the video's bonus for the next run is earned.
  int currentStamina = MAX_STAMINA;
  std::int64_t nextResetUnixTime = 0;
  std::array<FirstDeck, MAX_FIRST_DECK> firstDecks;
  std::vector<DailyQuestSaveData> dailyQuestSaveDatas;
  PendingPaidSpend pendingPaidSpend;
  UnsentTowerRun everyonesTowerUnsentRun;
  /// Writes of this record so far. It tells the newer of the two files when the preferences cannot.
  std::int64_t saveCount = 0;
};
CHAINKEEP_RECORD(SaveDataLocalOnly, saveDateTimeString, playerName, confirmTerms, playTime, currDungeon,
                 readNews, storeDaily, autoBattle, basicDungeonStatus, everyonesTowerDungeonStatus,
                 everyonesTowerPlayerDatas, everyonesTowerStatus, everyonesTowerPlayerDataForSending,
                 countDailyStoreResetByAds, countDailyStoreResetByCoins, countDailyRestoreStaminaByAds,
                 dungeonStartBonus, currentStamina, nextResetUnixTime, firstDecks, dailyQuestSaveDatas,
                 pendingPaidSpend, everyonesTowerUnsentRun, saveCount)

/// All that lasts of a player's game. The accessors hand out the fields themselves, whichever part holds
/// them: `SaveData::Data().TotalExp() += gain`. Nothing here saves; that is SaveData's job.
struct SaveMainData {
  int PlayerLevel() const;
  int GetNumCarryOnCards() const;
  FighterLevelData& FighterLevel(EFighterKind kind) {
    return FighterLevelDatas().at(static_cast<size_t>(kind));
  }
  void InitFighterLevelData() { backedUp.InitFighterLevelData(); }
  void UnlockFighter(EFighterKind kind) { backedUp.UnlockFighter(kind); }
  /// The next daily reset, by the clock in Japan.
  std::chrono::local_seconds NextResetTime() const;
  void SetNextResetTime(std::chrono::local_seconds time);
  /// Appends a copy of the deck as it is now.
  void AddEveryonesTowerPlayerDataForSending(const Deck& deck);

  const std::string& Guid() const { return backedUp.guid; }
  int& InstallVersion() { return backedUp.installVersion; }
  bool& HasConfirmedTermsOfService() { return backedUp.hasConfirmedTermsOfService; }
  std::string& LastBackupDateTimeString() { return backedUp.lastBackupDateTimeString; }
  ETutorial& TutorialFinished() { return backedUp.tutorialFinished; }
  std::vector<FighterLevelData>& FighterLevelDatas() { return backedUp.fighterLevelDatas; }
  SkillReinforcements& CommonSkillReinforcements() { return backedUp.commonSkillReinforcements; }
  int& AchievedDungeon() { return backedUp.achievedDungeon; }
  int& AchievedFloor() { return backedUp.achievedFloor; }
  int& ReceivedDungeon() { return backedUp.receivedDungeon; }
  int& ReceivedFloor() { return backedUp.receivedFloor; }
  int& TotalExp() { return backedUp.totalExp; }
  int& EveryonesTowerRank() { return backedUp.everyonesTowerRank; }
  int& OpeningCardBoxCount() { return backedUp.openingCardBoxCount; }
  int& NumTreasureTickets() { return backedUp.numTreasureTickets; }
  PayableProperty& Golds() { return backedUp.dataAsCurrencies.golds; }
  PayableProperty& Diamonds() { return backedUp.dataAsCurrencies.diamonds; }
  auto& ReceivedNewsGifts() { return backedUp.receivedNewsGifts; }
  auto& LoopsQuestSaveDatas() { return backedUp.loopsQuestSaveDatas; }
  auto& NoLoopQuestSaveDatas() { return backedUp.noLoopQuestSaveDatas; }

  std::string& SaveDateTimeString() { return localOnly.saveDateTimeString; }
  std::string& PlayerName() { return localOnly.playerName; }
  int& CurrDungeon() { return localOnly.currDungeon; }
  auto& ReadNews() { return localOnly.readNews; }
  Store::StoreDailyData& StoreDaily() { return localOnly.storeDaily; }
  int& AutoBattle() { return localOnly.autoBattle; }
  DungeonStatus& BasicDungeonStatus() { return localOnly.basicDungeonStatus; }
  DungeonStatus& EveryonesTowerDungeonStatus() { return localOnly.everyonesTowerDungeonStatus; }
  auto& EveryonesTowerPlayerDatas() { return localOnly.everyonesTowerPlayerDatas; }
  auto& EveryonesTowerPlayerDataForSending() { return localOnly.everyonesTowerPlayerDataForSending; }
  auto& EveryonesTowerStatus() { return localOnly.everyonesTowerStatus; }
  UnsentTowerRun& EveryonesTowerUnsentRun() { return localOnly.everyonesTowerUnsentRun; }
  int& CountDailyStoreResetByAds() { return localOnly.countDailyStoreResetByAds; }
  int& CountDailyStoreResetByCoins() { return localOnly.countDailyStoreResetByCoins; }
  int& CountDailyRestoreStaminaByAds() { return localOnly.countDailyRestoreStaminaByAds; }
  int& DungeonStartBonus() { return localOnly.dungeonStartBonus; }
  int& CurrentStamina() { return localOnly.currentStamina; }
  auto& FirstDecks() { return localOnly.firstDecks; }
  auto& DailyQuestSaveDatas() { return localOnly.dailyQuestSaveDatas; }
  PendingPaidSpend& PendingSpend() { return localOnly.pendingPaidSpend; }

  SaveDataBackedUp backedUp;
  SaveDataLocalOnly localOnly;
};
CHAINKEEP_RECORD(SaveMainData, backedUp, localOnly)

}  // namespace Chainkeep
