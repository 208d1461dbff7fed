#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/kinds/reward_kinds.h"
#include "data/runs/dungeon_info.h"
#include "data/runs/dungeon_status.h"

// What a won battle offers. A replayed room must offer the same again, so the number and order of the draws
// here must not change.
namespace Chainkeep {

inline constexpr int NUM_REWARD_SETS = 2;
inline constexpr float REWARD_JOKER_RATE = 0.05f;

// On the player's first run, these floors have fixed offers and a lesson on them.
inline constexpr int REWARD_FIGHTER_TUTORIAL_FLOOR = 1, REWARD_RELIC_TUTORIAL_FLOOR = 2,
                     REWARD_SYNTHESIS_TUTORIAL_FLOOR = 3, REWARD_JOKER_TUTORIAL_FLOOR = 4;
bool IsRewardLessonFloor(int floor);

/// How many picks a room grants.
int RewardCountByStageType(EStageType type);

/// The weights of reward cards, by rarity.
std::span<const float> GetCardAppearingRates(const DungeonInfo& info, EStageType type, int floor);
/// Cards of the dungeon's kinds that `levels` owns, at those levels. At most one is a joker.
std::vector<CardPtr> MakeFighterCandidates(const DungeonInfo& info, EStageType type, int floor,
                                           std::span<const FighterLevelData> levels,
                                           const SkillReinforcements& reinforcements, float jokerRate,
                                           Random& random, int count);
/// The bag's next pair. A synthesis that is not enabled becomes a card.
std::vector<EBattleRewardKind> MakeRewardKinds(Tova::FixedRandomizer& bag, bool isEnableSynthesis,
                                               Random& random);

std::vector<RelicRate> GetRelicRate(const DungeonInfo& info, EStageType type);
/// Leaves out the twins of the relics held, and those held at their highest level.
std::vector<RelicRate> FilterRelics(std::span<const ERelicKind> held, std::vector<RelicRate> rates);
/// One weighted draw, unfiltered.
ERelicKind RandomRelic(Random& random, std::span<const RelicRate> rates);
/// `count` different relics, filtered unless too few would be left. Fewer only if the table has no more.
std::vector<ERelicKind> RandomRelics(const DungeonInfo& info, EStageType type,
                                     std::span<const ERelicKind> held, Random& random, int count);
std::vector<int> RandomChangeNumberAmounts(Random& random);

/// One side of a pick. Only the fields of its kind are set.
struct RewardOffer {
  EBattleRewardKind kind = EBattleRewardKind::card;
  CardPtr fighterData{};
  ERelicKind relicKind = ERelicKind::none;
  int relicLevel = 0;  ///< Copies that the run holds already.
  int changeNumberAmount = 0;
};
using RewardOffers = std::array<RewardOffer, NUM_REWARD_SETS>;

/// The player's next pick in the room that `run` has won. It draws from the run's bag of reward kinds.
RewardOffers RollRewards(const DungeonInfo& info, DungeonStatus& run, EStageType type, Random& random);

}  // namespace Chainkeep
