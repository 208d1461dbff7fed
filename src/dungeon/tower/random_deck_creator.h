#pragma once

#include <span>
#include <vector>

#include "data/progress/fighter_level_data.h"
#include "data/runs/dungeon_info.h"

/// Imitates a player: the collection that so many card boxes give, the levels that their gold buys, and the
/// deck and relics of a run up to some floor. Some steps draw from the global generator and some from fresh
/// ones.
namespace Chainkeep::RandomDeckCreator {

/// By EFighterKind.
using Levels = std::span<const FighterLevelData>;

struct Collection {
  std::vector<FighterLevelData> levelDatas;
  int golds = 0;
};

struct FloorState {
  Deck deck;
  std::vector<ERelicKind> relics;
};

/// A new player's fighters, with the lessons' two boxes and `numGacha` normal ones. `achievedDungeon` may be
/// -1.
Collection GenerateFighterLevelDataAndGold(int achievedDungeon, int numGacha);
/// Spends up to a tenth of the gold on reinforcements, and the rest on the lowest fighters first. Returns the
/// player's level.
int ImitateFighterLevelUp(std::span<FighterLevelData> levelDatas, SkillReinforcements& reinforcements,
                          int golds);
/// A run from its start to that floor. Each call is another run.
FloorState GenerateRandomFloorState(Levels levels, const SkillReinforcements& reinforcements, int numCarryOn,
                                    const DungeonInfo& info, int floor);

// The steps of a run.

std::vector<EFighterKind> GenerateCarryOnCards(Levels levels, int numCarryOn);
Deck GenerateRandomFirstDeck(Levels levels, const SkillReinforcements& reinforcements, int numCarryOn);
ERelicKind FirstRewardRelic(const DungeonInfo& info);
/// What one floor gives: a card, a relic, a synthesis or an event. Cards come at the odds of `floor`.
void FloorOperation(FloorState& state, Levels levels, const SkillReinforcements& reinforcements,
                    const DungeonInfo& info, int floor);
/// The best of three offers.
void AddRandomCard(Deck& deck, Levels levels, const SkillReinforcements& reinforcements,
                   const DungeonInfo& info, int floor);
int EvaluateFighterData(const FighterData& card);
ERelicKind RandomRelic(const DungeonInfo& info, std::span<const ERelicKind> held);
ERelicKind RandomEliteRelic(const DungeonInfo& info);
/// Favours the relics not yet held that share a theme with those that are.
std::vector<RelicRate> AddWeightToSynergyRelic(std::vector<RelicRate> rates,
                                               std::span<const ERelicKind> held);
/// Merges two of the plainest cards, if there are two.
void RandomSynthsizeCards(Deck& deck, Levels levels, const DungeonInfo& info);
void ChangeNumber(Deck& deck);
void ChangeSkill(Deck& deck);

}  // namespace Chainkeep::RandomDeckCreator
