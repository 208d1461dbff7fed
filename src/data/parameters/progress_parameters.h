#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "data/kinds/relic_kind.h"
#include "data/kinds/reward_kinds.h"
#include "data/kinds/skill_kind.h"
#include "data/kinds/stage_type.h"
#include "data/parameters/constants.h"
#include "platform/core/math.h"
#include "platform/storage/record.h"

// The groups of Parameters that the game around the battles reads.
namespace Chainkeep {

template <class T>
using ByRarity = std::array<T, MAX_RARITY>;

/// Cards, skills and relics.
struct CardParameters {
  std::vector<EFighterKind> defaultUnlockedFighters;
  ByRarity<int> numCommonSkillByRarity{};
  float addCommonSkillRate = 1;
  ByRarity<std::string> skillRarityStrings;
  ByRarity<Color> rarityColors;
  std::vector<float> relicLevelScale;  ///< By copies held; the last entry serves every higher count.
};
CHAINKEEP_RECORD(CardParameters, defaultUnlockedFighters, numCommonSkillByRarity, addCommonSkillRate,
                 skillRarityStrings, rarityColors, relicLevelScale)

/// The two choices of one reward pick.
struct RewardKindsType {
  EBattleRewardKind left = EBattleRewardKind::card;
  EBattleRewardKind right = EBattleRewardKind::card;
};
CHAINKEEP_RECORD(RewardKindsType, left, right)

/// Both ends are included.
struct CountRange {
  int min = 0;
  int max = 0;
};
CHAINKEEP_RECORD(CountRange, min, max)

/// What runs offer and pay.
struct RewardParameters {
  int defaultRewardCards = 2;
  int eliteRewardCards = 3;
  std::array<RewardKindsType, REWARD_KINDS_TYPE_LENGTH> rewardKindsTypes;
  std::vector<float> rewardSkillNumberRate;  ///< Entry i weighs i + 1 common skills on a reward card.
  int changeNumberSelectLimit = 3;
  std::array<float, MAX_DUNGEON> dungeonRewardScales{};
  bool enableFirstSelectReward = true;
  float everyonesTowerCompleteBonusScale = 1.2f;
  ByRarity<CountRange> everyonesTowerNumFighterKindsByRarity;
};
CHAINKEEP_RECORD(RewardParameters, defaultRewardCards, eliteRewardCards, rewardKindsTypes,
                 rewardSkillNumberRate, changeNumberSelectLimit, dungeonRewardScales, enableFirstSelectReward,
                 everyonesTowerCompleteBonusScale, everyonesTowerNumFighterKindsByRarity)

struct TutorialCardOrder {
  int number = 0;  ///< 0..9.
  EFighterKind kind = EFighterKind::none;
};
CHAINKEEP_RECORD(TutorialCardOrder, number, kind)

struct TreasureCards {
  EFighterKind kind = EFighterKind::none;
  int count = 0;
};
CHAINKEEP_RECORD(TreasureCards, kind, count)

struct TutorialRewardCard {
  EFighterKind kind = EFighterKind::none;
  int number = 0;  ///< 0..9.
  EFighterSkillKind skill = EFighterSkillKind::none;
};
CHAINKEEP_RECORD(TutorialRewardCard, kind, number, skill)

/// The fixed cards and rewards of the lessons.
struct TutorialParameters {
  std::vector<int> firstBattleCardOrder;  ///< Numbers as shown, 1..10.
  std::vector<TutorialCardOrder> fighterTutorialBattleCardOrder;
  std::vector<TreasureCards> firstTreasure;
  std::vector<TreasureCards> secondTreasure;
  std::vector<TutorialRewardCard> firstRewardCards;
  TutorialRewardCard tutorialOppositeJokerRewardCard;
  std::vector<ERelicKind> firstRewardRelics;
};
CHAINKEEP_RECORD(TutorialParameters, firstBattleCardOrder, fighterTutorialBattleCardOrder, firstTreasure,
                 secondTreasure, firstRewardCards, tutorialOppositeJokerRewardCard, firstRewardRelics)

struct StoreGoldData {
  int priceDiamonds = 0;
  int numGolds = 0;
  std::string sprite;
};
CHAINKEEP_RECORD(StoreGoldData, priceDiamonds, numGolds, sprite)

/// The store's standing offers, and the icons of the home screens and the map.
struct HomeParameters {
  std::array<int, 3> numStoreFreeRewards{};  ///< By Store::EFreeRewardKind.
  std::vector<StoreGoldData> storeGoldDatas;
  std::vector<ETreasureBox> storeTreasureBoxDatas;
  std::array<std::string, 5> homeIcons;  ///< By mode tab.
  std::map<EUserProperty, std::string> propertyIcons;
  std::map<EStageType, std::string> stageIconTable;  ///< A type may be missing.
};
CHAINKEEP_RECORD(HomeParameters, numStoreFreeRewards, storeGoldDatas, storeTreasureBoxDatas, homeIcons,
                 propertyIcons, stageIconTable)

/// Player levels count from 1, so these tables are read at [level - 1].
struct LevelParameters {
  using ByPlayerLevel = std::array<int, MAX_PLAYER_LEVEL>;

  ByPlayerLevel playerExpTable{};  ///< The experience from the level before.
  ByPlayerLevel maxInheritedCardsTable{};
  ByPlayerLevel primeCatLevelTable{};
  ByPlayerLevel playerHpTable{};
  ByPlayerLevel playerCannonHpTable{};
  ByPlayerLevel playerCannonOffenceTable{};
  ByRarity<std::array<int, MAX_UNIT_LEVEL>> cardExpTable{};  ///< By the card level reached.
};
CHAINKEEP_RECORD(LevelParameters, playerExpTable, maxInheritedCardsTable, primeCatLevelTable, playerHpTable,
                 playerCannonHpTable, playerCannonOffenceTable, cardExpTable)

}  // namespace Chainkeep
