#pragma once

#include <string>
#include <vector>

#include "data/decks/deck.h"
#include "data/kinds/relic_kind.h"

namespace Chainkeep {

/// One of the two objects that a player keeps in the backend's store of tower runs.
struct SentMobileBackendDataStatus {
  bool IsEmpty() const { return objectId.find_first_not_of(" \t\r\n") == std::string::npos; }

  int seed = 0;  ///< The day that it was uploaded for.
  std::string objectId;
};
CHAINKEEP_RECORD(SentMobileBackendDataStatus, seed, objectId)

/// The saved state of the daily tower's day. Seeds and dates are day indexes.
struct EveryonesTowerStatus {
  int todaysBest = 0;  ///< The highest floor reached; MAX_EVERYONES_TOWER_FLOOR once completed.
  int todaysSeed = 0;
  int yesterdaysSeed = 0;
  int todaysChallengeCount = 0;       ///< Plays started.
  int todaysChallengeCountByAds = 0;  ///< Plays by video still allowed.
  int updateDate = 0;                 ///< Of the last day reset; 0 before the first.
  int stageDataDate = 0;              ///< When the opponents were fetched and the map was built.
  SentMobileBackendDataStatus lastSentData;
  SentMobileBackendDataStatus secondLastSentData;
};
CHAINKEEP_RECORD(EveryonesTowerStatus, todaysBest, todaysSeed, yesterdaysSeed, todaysChallengeCount,
                 todaysChallengeCountByAds, updateDate, stageDataDate, lastSentData, secondLastSentData)

/// One player's tower run, which others meet as an opponent. Every client shares this stored form.
struct EveryonesTowerEnemyData {
  int MaxFloor() const { return static_cast<int>(decks.size()); }

  std::vector<Deck> decks;  ///< After each won battle.
  std::vector<ERelicKind> relics;
  int rank = 0;
  std::string name;
  std::string guid;  ///< The owner's public player id. Never the save record's GUID, which is a credential.
};
CHAINKEEP_RECORD(EveryonesTowerEnemyData, decks, relics, rank, name, guid)

/// A completed tower run that the backend has yet to acknowledge. It is sent again at each start until then.
struct UnsentTowerRun {
  bool IsEmpty() const { return run.decks.empty(); }

  int seed = 0;  ///< The day that it was played on.
  EveryonesTowerEnemyData run;
};
CHAINKEEP_RECORD(UnsentTowerRun, seed, run)

}  // namespace Chainkeep
