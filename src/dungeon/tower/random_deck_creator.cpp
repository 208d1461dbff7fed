/*
 * Builds a plausible opponent in two stages. The first opens imaginary card boxes, then spends
 * their gold on reinforcements and levels, which yields a collection indexed by fighter kind. The
 * second draws a starting deck and a relic from that collection and applies one weighted random
 * operation per floor passed. The level-up step has to come before any deck is made, because cards
 * are created at the levels found in the collection and primeCat gets its level there.
 */
#include "dungeon/tower/random_deck_creator.h"

#include "collection/boxes/treasure_box_database.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "data/progress/exp_utility.h"
#include "dungeon/events/occurence_rules.h"
#include "dungeon/rewards/reward_roll.h"
#include "dungeon/tower/everyones_tower_database.h"
#include "framework/collections/random_helpers.h"

namespace Chainkeep::RandomDeckCreator {
namespace {

// The order must match OPERATION_WEIGHTS, since the index drawn from the weights is cast to this
// type. The weights add up to 13, so a card comes up 4 times in 13 and an event once.
enum class EFloorOperation { addCard, addRelic, addEliteRelic, synthsis, occurence };
constexpr std::array<float, 5> OPERATION_WEIGHTS{4, 4, 2, 2, 1};

constexpr float REINFORCEMENT_SHARE = 0.1f;
constexpr int MAX_REINFORCEMENT_STEPS = 10, MAX_LEVEL_UPS = 1000;
constexpr int MAX_CARRY_ON_WHIM = 4;
constexpr size_t FIRST_DECK_CARDS = 10;
constexpr int FIRST_OPERATION_FLOOR = 2;
constexpr int NUM_CARD_OFFERS = 3;
constexpr float SYNERGY_WEIGHT = 10;

const FighterDatabase& Fighters() { return FighterDatabase::Instance(); }

// Works only while the container holds one entry per kind in enum order, as
// GenerateFighterLevelDataAndGold lays it out.
auto& RecordOf(auto& levels, EFighterKind kind) { return levels[static_cast<size_t>(kind)]; }

void AddCards(Collection& collection, EFighterKind kind, int count) {
  if (kind != EFighterKind::none && count > 0) RecordOf(collection.levelDatas, kind).AddCards(count);
}

// Fighters of the dungeon after the last one achieved count as unlocked, so -1 still admits those
// that unlock at 0. A rarity without candidates gives none, which AddCards ignores.
EFighterKind GetRandomUnlockedFighter(int achievedDungeon, int rarity) {
  std::vector<EFighterKind> kinds;
  for (const FighterDataSource& fighter : Fighters().fighters) {
    if (fighter.rarity == rarity && !fighter.isCannon && fighter.UnlockDungeon() <= achievedDungeon + 1)
      kinds.push_back(fighter.kind);
  }
  return kinds.empty() ? EFighterKind::none : Tova::CollectionExtension::Random(kinds, Random::Global());
}

void ImitateCardBox(Collection& collection, int achievedDungeon) {
  const TreasureBoxData& box = TreasureBoxDatabase::Instance().Get(ETreasureBox::normal);
  const auto rarities = static_cast<int>(box.baseNumCards.size());
  for (int rarity = 0; rarity < rarities; ++rarity) {
    const EFighterKind kind = GetRandomUnlockedFighter(achievedDungeon, rarity);
    // Only the last rarity has to pass this roll; the lower ones skip it.
    if (rarity == rarities - 1 && Random::Global().Value() > box.rateLegend) continue;
    AddCards(collection, kind, box.NumCards(rarity, achievedDungeon));
  }
  collection.golds += box.Gold(achievedDungeon);
}

/// Returns the gold spent.
int ImitateCommonSkillReinforcementsUp(SkillReinforcements& reinforcements, int golds) {
  // The cast rounds down: 1,005 gold gives a budget of 100.
  const auto budget = static_cast<int>(static_cast<float>(golds) * REINFORCEMENT_SHARE);
  int spent = 0;
  reinforcements = {};
  for (const SkillReinforcementData& row : SkillDatabase::Instance().skillReinforcementDatas) {
    for (const int price : row.prices | std::views::take(MAX_REINFORCEMENT_STEPS)) {
      // A price over the budget is passed over and does not end the search, so a cheaper one in a
      // later row can still be bought. With 100 to spend and 70 spent, a price of 40 is skipped
      // and one of 30 still fits.
      if (spent + price > budget) continue;
      spent += price;
      ++reinforcements.at(static_cast<size_t>(row.kind));
    }
  }
  return spent;
}

// The table is indexed by the level to be reached, not the present one.
int LevelUpPrice(const FighterLevelData& record) {
  return Fighters().needAmountsForLevel.at(Fighters().Get(record.kind).rarity).golds.at(record.level + 1);
}

// The price is looked up last, once the record has passed the other tests.
bool IsEnableLevelUp(const FighterLevelData& record, int golds) {
  return record.IsAcquired() && !record.IsCannon() && record.CanUpgrade() && golds >= LevelUpPrice(record);
}

// Null when nothing can be raised with this gold. The comparison is strict, so among equal levels
// the earliest record wins.
FighterLevelData* FindLevelUpFighter(std::span<FighterLevelData> levelDatas, int golds) {
  FighterLevelData* lowest = nullptr;
  for (FighterLevelData& record : levelDatas) {
    if ((!lowest || record.level < lowest->level) && IsEnableLevelUp(record, golds)) lowest = &record;
  }
  return lowest;
}

bool HasOneNumber(const CardPtr& card) { return card->numbers.size() == 1; }

int EmptySlots(const CardPtr& card) { return card->GetNumSkillSlot() - card->GetNumSkill(); }

}  // namespace

Collection GenerateFighterLevelDataAndGold(int achievedDungeon, int numGacha) {
  const Parameters& parameters = Parameters::Instance();
  Collection collection;
  // Every kind gets a record, even without cards, and in enum order, because RecordOf uses the
  // kind as an index.
  for (int kind = 0; kind < NUM_FIGHTER_KINDS; ++kind) {
    collection.levelDatas.push_back({.kind = static_cast<EFighterKind>(kind)});
  }
  for (const EFighterKind kind : parameters.defaultUnlockedFighters) AddCards(collection, kind, 1);
  for (const auto* box : {&parameters.firstTreasure, &parameters.secondTreasure}) {
    for (const auto [kind, count] : *box) AddCards(collection, kind, count);
  }
  for (int box = 0; box < numGacha; ++box) ImitateCardBox(collection, achievedDungeon);
  return collection;
}

// The reinforcements are bought first, so the levels get only what is left. Each pass raises one
// fighter by one level and searches again, which spreads the gold evenly instead of exhausting it
// on one fighter. It ends when nothing is affordable or after MAX_LEVEL_UPS steps.
int ImitateFighterLevelUp(std::span<FighterLevelData> levelDatas, SkillReinforcements& reinforcements,
                          int golds) {
  golds -= ImitateCommonSkillReinforcementsUp(reinforcements, golds);
  int exp = 0;
  for (int step = 0; step < MAX_LEVEL_UPS; ++step) {
    FighterLevelData* record = FindLevelUpFighter(levelDatas, golds);
    if (!record) break;
    // Price and cards must be taken before the level rises below, as both depend on the present
    // level. The experience is that of the new level.
    golds -= LevelUpPrice(*record);
    record->numCards -= *record->NeedCards();
    exp += ExpUtility::GetCardExp(Fighters().Get(record->kind).rarity, ++record->level);
  }
  const int playerLevel = ExpUtility::CalculatePlayerLevel(exp).level;
  // The level of primeCat follows from the player's, whatever the loop did to it. Player level 1
  // is the table's first entry, hence the index less one.
  RecordOf(levelDatas, EFighterKind::primeCat).level =
      Parameters::Instance().primeCatLevelTable.at(playerLevel - 1);
  return playerLevel;
}

FloorState GenerateRandomFloorState(Levels levels, const SkillReinforcements& reinforcements, int numCarryOn,
                                    const DungeonInfo& info, int floor) {
  FloorState state{GenerateRandomFirstDeck(levels, reinforcements, numCarryOn), {FirstRewardRelic(info)}};
  // Floors 0 to 2 give just the first deck and relic. Floor 5 adds three operations, for the
  // floors 2, 3 and 4.
  for (int passed = FIRST_OPERATION_FLOOR; passed < floor; ++passed) {
    FloorOperation(state, levels, reinforcements, info, floor);
  }
  return state;
}

std::vector<EFighterKind> GenerateCarryOnCards(Levels levels, int numCarryOn) {
  std::vector<EFighterKind> kinds;
  std::array<int, NUM_FIGHTER_KINDS> scores{};
  for (const FighterLevelData& record : levels) {
    if (!record.IsAcquired() || record.IsNoGacha() || record.IsPending()) continue;
    kinds.push_back(record.kind);
    // The random part is drawn once per fighter and kept, because a sort needs the same answer
    // each time it compares a pair. It lets a slightly weaker fighter go first: level 5, rarity 1
    // and a whim of 3 make 9, ahead of level 6, rarity 2 and a whim of 0, which make 8.
    RecordOf(scores, record.kind) =
        record.level + Fighters().Get(record.kind).rarity + Random::Global().Next(0, MAX_CARRY_ON_WHIM + 1);
  }
  std::ranges::stable_sort(kinds, std::greater(), [&](EFighterKind kind) { return RecordOf(scores, kind); });
  // The smaller of the two sizes is taken, so a short collection is not padded with empty kinds.
  kinds.resize(std::min<size_t>(kinds.size(), numCarryOn));
  return kinds;
}

Deck GenerateRandomFirstDeck(Levels levels, const SkillReinforcements& reinforcements, int numCarryOn) {
  Random random = Random::Fresh();
  std::vector<EFighterKind> kinds = GenerateCarryOnCards(levels, numCarryOn);
  // Fills up with primeCat to ten cards: three carried cards get seven beside them. More than ten
  // carried cards are all kept.
  kinds.resize(std::max(kinds.size(), FIRST_DECK_CARDS), EFighterKind::primeCat);
  Deck deck;
  for (const EFighterKind kind : kinds) {
    deck.Add(Fighters().Create(kind, RecordOf(levels, kind).level, reinforcements, random));
  }
  return deck;
}

ERelicKind FirstRewardRelic(const DungeonInfo& info) {
  Random random = Random::Fresh();
  return info.firstRewardCandidates.GetRandomRelic(random);
}

void FloorOperation(FloorState& state, Levels levels, const SkillReinforcements& reinforcements,
                    const DungeonInfo& info, int floor) {
  auto& [deck, relics] = state;
  switch (static_cast<EFloorOperation>(Tova::WAM(OPERATION_WEIGHTS).SelectOne())) {
    using enum EFloorOperation;
    case synthsis:
      // A synthesis costs the deck a card, so a deck at its minimum size gets a new card instead.
      if (deck.cards.size() > MIN_DECK_CARDS) return RandomSynthsizeCards(deck, levels, info);
      [[fallthrough]];
    case addCard:
      return AddRandomCard(deck, levels, reinforcements, info, floor);
    case addRelic:
      return relics.push_back(RandomRelic(info, relics));
    case addEliteRelic:
      return relics.push_back(RandomEliteRelic(info));
    case occurence:
      return Random::Global().Value() < 0.5f ? ChangeNumber(deck) : ChangeSkill(deck);
  }
}

void AddRandomCard(Deck& deck, Levels levels, const SkillReinforcements& reinforcements,
                   const DungeonInfo& info, int floor) {
  std::vector<EFighterKind> pool = info.fighters;
  // The weights below are built from the filtered pool in the same order, so an index drawn from
  // them is an index into the pool.
  std::erase_if(pool, [&](EFighterKind kind) { return !RecordOf(levels, kind).IsAcquired(); });
  std::vector<float> weights;
  weights.reserve(pool.size());
  for (const EFighterKind kind : pool) {
    weights.push_back(info.floorInfos.at(floor).normalCardAppearingRates.at(Fighters().Get(kind).rarity));
  }
  const Tova::WAM kinds(weights), skillCounts(Parameters::Instance().rewardSkillNumberRate);

  Random random = Random::Fresh();
  std::array<CardPtr, NUM_CARD_OFFERS> offers;
  for (CardPtr& card : offers) {
    const EFighterKind kind = pool[kinds.SelectOne(random)];
    card = Fighters().Create(kind, RecordOf(levels, kind).level, reinforcements, random);
    // An offer has at least one skill if it has a slot, and never asks for more skills than slots.
    const int skills = std::min(1 + skillCounts.SelectOne(random), card->GetNumSkillSlot());
    for (int skill = 0; skill < skills; ++skill) card->AddRandomCommonSkill(random, 0);
  }
  // Among offers of equal value the first is taken.
  deck.Add(
      *std::ranges::max_element(offers, {}, [](const CardPtr& card) { return EvaluateFighterData(*card); }));
}

// Full numbers double the whole value, so they can outweigh rarity: a card of rarity 1 with one
// skill of rarity 2 is worth 120, or 240 when fully numbered, against 200 for a bare card of
// rarity 2.
int EvaluateFighterData(const FighterData& card) {
  int value = 100 * card.Rarity();
  for (const EFighterSkillKind skill : card.commonSkills) {
    if (skill != EFighterSkillKind::none) value += 10 * SkillDatabase::Instance().Get(skill).rarity;
  }
  return card.IsFullNumbered() ? 2 * value : value;
}

ERelicKind RandomRelic(const DungeonInfo& info, std::span<const ERelicKind> held) {
  Random random = Random::Fresh();
  return Chainkeep::RandomRelic(random, AddWeightToSynergyRelic(info.GetRelics(), held));
}

ERelicKind RandomEliteRelic(const DungeonInfo& info) {
  Random random = Random::Fresh();
  return Chainkeep::RandomRelic(random, info.GetEliteRelics());
}

// The weight is added once for each held relic and each group it belongs to, so two held relics of
// one group raise its other members by 20. Held relics get no bonus but stay in the list at their
// own weight. Related relics that `rates` does not offer are skipped.
std::vector<RelicRate> AddWeightToSynergyRelic(std::vector<RelicRate> rates,
                                               std::span<const ERelicKind> held) {
  for (const ERelicKind relic : held) {
    for (const RelicConceptGroup& group : EveryonesTowerDatabase::Instance().relicConceptGroups) {
      if (std::ranges::count(group.relicRates, relic, &RelicRate::kind) == 0) continue;
      for (const RelicRate& related : group.relicRates) {
        const auto rate = std::ranges::find(rates, related.kind, &RelicRate::kind);
        if (rate != rates.end() && std::ranges::count(held, related.kind) == 0)
          rate->weight += SYNERGY_WEIGHT;
      }
    }
  }
  return rates;
}

void RandomSynthsizeCards(Deck& deck, Levels levels, const DungeonInfo& info) {
  std::vector<CardPtr> plainest = deck.cards;
  std::erase_if(plainest, [](const CardPtr& card) { return card->kind != EFighterKind::primeCat; });
  // Cards with one number only make up the list when there are fewer than two primeCats, and they
  // come after them.
  if (plainest.size() < 2) std::ranges::copy_if(deck.cards, std::back_inserter(plainest), HasOneNumber);
  // A lone primeCat with one number is on the list twice.
  if (plainest.empty() || plainest.front() == plainest.back()) return;
  FighterData& first = *plainest.front();
  // The result is written into the first card, which stays in the deck, and the other one is
  // removed, so the deck shrinks by one.
  first.CopyFrom(*CardSynthesisSceneManager::Synthesize(first, *plainest.back(), info.fighters, levels));
  deck.Remove(plainest.back());
}

void ChangeNumber(Deck& deck) {
  // Takes the first such card in deck order; a deck without one stays as it is.
  const auto card = std::ranges::find_if(deck.cards, HasOneNumber);
  if (card != deck.cards.end()) (*card)->numbers = MakeRandomNumbersList().front();
}

void ChangeSkill(Deck& deck) {
  const auto card = std::ranges::max_element(deck.cards, {}, EmptySlots);
  // The end test must come first, since an empty deck has no card to look at. If the card with the
  // most empty slots has none, no card has any.
  if (card == deck.cards.end() || EmptySlots(*card) == 0) return;
  Random random = Random::Fresh();
  (*card)->commonSkills = MakeRandomSkillsList(EmptySlots(*card), random).front();
  (*card)->ApplyIncreasingByCommonSkill();
}

}  // namespace Chainkeep::RandomDeckCreator
