#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/decks/deck.h"
#include "data/kinds/stage_type.h"
#include "data/relics/relic_data.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// The odds and enemies of one floor.
struct DungeonFloorInfo {
  std::string normalEnemy;
  std::string eliteEnemy;
  std::string bossEnemy;
  // The weights of reward cards, by rarity.
  std::vector<float> normalCardAppearingRates;
  std::vector<float> eliteCardAppearingRates;
  std::vector<float> bossCardAppearingRates;
  std::vector<float> enemyRandomDeckRates;  ///< primeCat, then the four rarities.
  int enemyRandomDeckNumCards = 0;
  int enemyRandomDeckCardLevel = 0;
  int enemyRandomDeckNumDoubleNumber = 0;
  int ticketRewards = 0;
};
CHAINKEEP_RECORD(DungeonFloorInfo, normalEnemy, eliteEnemy, bossEnemy, normalCardAppearingRates,
                 eliteCardAppearingRates, bossCardAppearingRates, enemyRandomDeckRates,
                 enemyRandomDeckNumCards, enemyRandomDeckCardLevel, enemyRandomDeckNumDoubleNumber,
                 ticketRewards)

/// One room of a hand-made map.
struct DungeonRoomBaseData {
  /// From the type, then for a battle room the enemy and the gimmick set, then the next lanes. Throws
  /// std::invalid_argument on a mistake.
  static DungeonRoomBaseData FromCells(std::span<const std::string> cells);

  EStageType stageType = EStageType::none;
  std::string enemyName;
  std::string gimmickName;  ///< May be "random".
  std::vector<int> nextRoomIndices;
};
CHAINKEEP_RECORD(DungeonRoomBaseData, stageType, enemyName, gimmickName, nextRoomIndices)

/// The relics from which the choice at the start of a run is drawn.
struct FirstRewardCandidate {
  /// Never a pending one; the same kind may come twice.
  ERelicKind GetRandomRelic(Random& random) const;

  std::vector<RelicRate> relics;
};
CHAINKEEP_RECORD(FirstRewardCandidate, relics)

/// The definition of one dungeon. The daily tower makes its own each day.
struct DungeonInfo {
  int TotalFloor() const { return static_cast<int>(floorInfos.size()); }
  std::string Name() const;
  std::string NameWithIndex() const;
  /// Null outside the map.
  const DungeonRoomBaseData* GetRoomData(int line, int floor) const;
  std::string GetEnemyName(EStageType type, int floor) const;
  /// The deck of an enemy on that floor, from the `deckName` of its row: a template or a random deck.
  Deck MakeEnemyDeck(std::string_view deckName, int floor) const;
  /// Both leave out the pending relics.
  std::vector<RelicRate> GetRelics() const;
  std::vector<RelicRate> GetEliteRelics() const;

  int index = 0;
  std::vector<DungeonFloorInfo> floorInfos;
  std::vector<EFighterKind> fighters;  ///< The pool of random enemy decks and of card rewards.
  int zone = 0;
  std::vector<RelicRate> relics;
  std::vector<RelicRate> eliteRelics;
  std::vector<std::string> gimmicks;  ///< For rooms whose gimmick is "random".
  FirstRewardCandidate firstRewardCandidates;
  std::vector<std::string> iconSprites;
  int recommendLevel = 0;
  int virtualNumGacha = 0;  ///< Card boxes that a simulated player of this dungeon has opened.
  std::vector<DungeonRoomBaseData> roomDataLeft;
  std::vector<DungeonRoomBaseData> roomDataCenter;
  std::vector<DungeonRoomBaseData> roomDataRight;
};
CHAINKEEP_RECORD(DungeonInfo, index, floorInfos, fighters, zone, relics, eliteRelics, gimmicks,
                 firstRewardCandidates, iconSprites, recommendLevel, virtualNumGacha, roomDataLeft,
                 roomDataCenter, roomDataRight)

/// The hand-made dungeons, in the order in which they open.
struct BasicDungeonDatabase : Tova::SingletonDataAsset<BasicDungeonDatabase> {
  static constexpr std::string_view TABLE_NAME = "dungeons";
  static BasicDungeonDatabase Load();

  void ClearDatabase() { dungeon.assign(MAX_DUNGEON, {}); }

  std::vector<DungeonInfo> dungeon;
  std::string comingSoonSprite;
};
CHAINKEEP_RECORD(BasicDungeonDatabase, dungeon, comingSoonSprite)

}  // namespace Chainkeep
