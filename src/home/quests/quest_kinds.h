#pragma once

#include <algorithm>

#include "data/save/save_data.h"
#include "home/quests/quest_events.h"

namespace Chainkeep {

enum class EQuestType {
  daily,    ///< Done by one event, and pays once on its day.
  loops,    ///< An achievement with a ladder of goals, each of which pays.
  oneShot,  ///< An achievement that is done by one event.
  empty,    ///< Always done, and remembers nothing: for trying out a table.
};

/// When progress is written: by the change, at the end of its frame, or with whatever saves next.
enum class EQuestSave { atOnce, coalesced, none };

/// What a quest measures. Its members keep the order that the table of kinds reads best in.
struct QuestKind {  // NOLINT(clang-analyzer-optin.performance.Padding)
  /// Names it in the tables and in saves.
  std::string_view className;
  EQuestType type;
  /// The parameter of its row that lists the goals.
  std::string_view goalParameter{};
  /// Each of these events adds one.
  Stream<> QuestEvents::* counted = nullptr;
  /// The best of these values is kept.
  Stream<int> QuestEvents::* best = nullptr;
  /// Reads the value from the save record: at the start and, unless `best` follows it, on the way home.
  int (*read)(SaveMainData&) = nullptr;
  EQuestSave save = EQuestSave::atOnce;
};

namespace QuestKinds {

using enum EQuestType;
using enum EQuestSave;
using Events = QuestEvents;

constexpr QuestKind Daily(std::string_view name, Stream<> Events::* event, EQuestSave save = atOnce) {
  return {.className = name, .type = daily, .counted = event, .save = save};
}

constexpr QuestKind Count(std::string_view name, std::string_view goals, Stream<> Events::* event,
                          EQuestSave save = atOnce) {
  return {.className = name, .type = loops, .goalParameter = goals, .counted = event, .save = save};
}

constexpr QuestKind Best(std::string_view name, std::string_view goals, Stream<int> Events::* values,
                         EQuestSave save, int (*read)(SaveMainData&) = nullptr) {
  return {
      .className = name, .type = loops, .goalParameter = goals, .best = values, .read = read, .save = save};
}

constexpr QuestKind Read(std::string_view name, std::string_view goals, int (*read)(SaveMainData&)) {
  return {.className = name, .type = loops, .goalParameter = goals, .read = read, .save = none};
}

inline int PlayerLevel(SaveMainData& data) { return data.PlayerLevel(); }
inline int TowerRank(SaveMainData& data) { return data.EveryonesTowerRank() + 1; }
inline int AcquiredSouls(SaveMainData& data) {
  return static_cast<int>(std::ranges::count_if(data.FighterLevelDatas(), &FighterLevelData::IsAcquired));
}

inline constexpr QuestKind ALL[] = {
    Daily("DailyAdOrPurchase", &Events::adOrPurchase),
    Daily("DailyCatchSoul", &Events::boxOpened),
    Daily("DailyEliteBattle", &Events::eliteWon),
    Daily("DailyEveryonesTower", &Events::towerPlayed),
    Daily("DailyNormalTower", &Events::dungeonEntered),
    Daily("DailyOccurence", &Events::eventRoomEntered),
    Daily("DailyPurchaseSoul", &Events::dealBought, coalesced),
    Daily("DailySynthesis", &Events::synthesis),
    Daily("DailyUpdrageSoul", &Events::fighterLevelUp),

    Read("PlayerLevel", "レベル", PlayerLevel),
    Read("AcquiredSouls", "種類", AcquiredSouls),
    Count("AdOrPurchase", "回数", &Events::adOrPurchase),
    Count("StoreFree", "回数", &Events::freeItemTaken),
    Count("StorePurchaseSoul", "回数", &Events::dealBought, coalesced),
    Count("SpecialTrap", "回数", &Events::diamondBoxOpened),
    Count("EveryonesPlay", "回数", &Events::towerPlayed),
    Best("EveryonesRank", "ランク", &Events::towerRank, atOnce, TowerRank),
    Best("Combo", "コンボ", &Events::combo, none),
    Count("PutOnClub", "出した回数", &Events::clubPlayed, none),
    Count("PutOnSpade", "出した回数", &Events::spadePlayed, none),
    Count("PutOnDiamond", "出した回数", &Events::diamondPlayed, none),
    Count("PutOnHeart", "出した回数", &Events::heartPlayed, none),
    Count("PutOnAllCards", "全だし回数", &Events::fullCombo, none),
    Best("NumCardsInABattle", "出す回数", &Events::cardsInBattle, none),
    {.className = "EveryonesLastFloor", .type = oneShot, .counted = &Events::towerLastFloorReached},

    {.className = "EmptyQuest", .type = empty},
};

/// Null for an unknown name.
inline const QuestKind* Find(std::string_view className) {
  const QuestKind* kind = std::ranges::find(ALL, className, &QuestKind::className);
  return kind == std::end(ALL) ? nullptr : kind;
}

}  // namespace QuestKinds
}  // namespace Chainkeep
