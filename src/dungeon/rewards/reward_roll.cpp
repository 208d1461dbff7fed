/*
 * Rolls the offers for one pick. RollRewards draws cards, kinds, relics and amounts, lets a lesson
 * floor overwrite some of them, and Distribute then deals out what the kinds call for. Each list
 * is drawn even if no offer uses it, so the draws do not depend on which kinds came up. The
 * generator comes from the caller, and the order of draws decides what a given seed yields.
 */
#include "dungeon/rewards/reward_roll.h"

#include <set>

#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/relics/relic_database.h"
#include "data/save/save_data.h"

namespace Chainkeep {
namespace {

/// All that one roll draws, whichever of it is then offered.
struct Roll {
  std::vector<CardPtr> fighters;
  std::vector<EBattleRewardKind> kinds;
  std::vector<ERelicKind> relics;
  std::vector<int> amounts;
};

bool IsEliteOrBoss(EStageType type) { return type == EStageType::elite || type == EStageType::boss; }

Tova::WAM RelicTable(std::span<const RelicRate> rates) {
  std::vector<float> weights;
  for (const RelicRate& rate : rates) weights.push_back(rate.weight);
  return Tova::WAM(weights);
}

// Counts distinct kinds, as one kind may stand in several entries, and leaves out those without
// weight, which can't be drawn.
int CountDrawable(std::span<const RelicRate> rates) {
  std::set<ERelicKind> kinds;
  for (const RelicRate& rate : rates) {
    if (rate.weight > 0) kinds.insert(rate.kind);
  }
  return static_cast<int>(kinds.size());
}

CardPtr MakeLessonCard(const TutorialRewardCard& entry, Random& random) {
  CardPtr card = FighterDatabase::Instance().Create(entry.kind, std::to_string(entry.number), 0, {}, random);
  card->AddCommonSkill(entry.skill);
  return card;
}

// Replaces only what the lesson needs; the other lists stay as they were drawn.
void SetTutorialRewards(int floor, Roll& roll, Random& random) {
  using enum EBattleRewardKind;
  const Parameters& parameters = Parameters::Instance();
  switch (floor) {
    case REWARD_FIGHTER_TUTORIAL_FLOOR:
      roll.kinds = {card, card};
      roll.fighters.clear();
      for (const auto& entry : parameters.firstRewardCards)
        roll.fighters.push_back(MakeLessonCard(entry, random));
      // The cards are fixed, but their order is not, so the side on which one appears varies.
      Tova::Shuffle(roll.fighters, random);
      break;
    case REWARD_RELIC_TUTORIAL_FLOOR:
      roll.kinds = {relic, relic};
      roll.relics = parameters.firstRewardRelics;
      break;
    case REWARD_SYNTHESIS_TUTORIAL_FLOOR:
      roll.kinds = {synthesis, synthesis};
      break;
    case REWARD_JOKER_TUTORIAL_FLOOR:
      roll.kinds = {card, card};
      roll.fighters = {MakeLessonCard(parameters.tutorialOppositeJokerRewardCard, random),
                       FighterDatabase::Instance().Create(EFighterKind::crownCat, random)};
      break;
    default:
      break;
  }
}

RewardOffers Distribute(const Roll& roll, const LeaderStatus& player) {
  using enum EBattleRewardKind;
  RewardOffers offers;
  // Each list has its own cursor, so two offers of one kind get different entries. Two cards take
  // fighters 0 and 1; a card and a relic take fighter 0 and relic 0.
  size_t kinds = 0, fighters = 0, relics = 0, amounts = 0;
  for (RewardOffer& offer : offers) {
    offer.kind = roll.kinds.at(kinds++);
    // Stands before the card line so that an offer changed here is still given a fighter. If both
    // kinds are relics and only one relic was drawn, the second offer becomes a card.
    if (offer.kind == relic && relics == roll.relics.size()) offer.kind = card;
    if (offer.kind == card) offer.fighterData = roll.fighters.at(fighters++);
    if (offer.kind == changeNumber) offer.changeNumberAmount = roll.amounts.at(amounts++);
    if (offer.kind == relic) {
      offer.relicKind = roll.relics[relics++];
      // The level held before the pick, so 0 means a new relic and more than 0 a raise.
      offer.relicLevel = player.GetRelicLevel(offer.relicKind);
    }
  }
  return offers;
}

}  // namespace

bool IsRewardLessonFloor(int floor) {
  // The range test relies on the fighter floor being the lowest of the lesson floors and the joker
  // floor the highest.
  return floor >= REWARD_FIGHTER_TUTORIAL_FLOOR && floor <= REWARD_JOKER_TUTORIAL_FLOOR &&
         !SaveData::Instance().HasTutorialFinished(ETutorial::tutorialFirstDungeonTry);
}

int RewardCountByStageType(EStageType type) {
  const Parameters& parameters = Parameters::Instance();
  return IsEliteOrBoss(type) ? parameters.eliteRewardCards : parameters.defaultRewardCards;
}

// The result points into `info`, which has to outlive it. A floor outside the table makes at()
// throw.
std::span<const float> GetCardAppearingRates(const DungeonInfo& info, EStageType type, int floor) {
  const DungeonFloorInfo& odds = info.floorInfos.at(floor);
  if (type == EStageType::elite) return odds.eliteCardAppearingRates;
  return type == EStageType::boss ? odds.bossCardAppearingRates : odds.normalCardAppearingRates;
}

std::vector<CardPtr> MakeFighterCandidates(const DungeonInfo& info, EStageType type, int floor,
                                           std::span<const FighterLevelData> levels,
                                           const SkillReinforcements& reinforcements, float jokerRate,
                                           Random& random, int count) {
  const FighterDatabase& fighters = FighterDatabase::Instance();
  const Parameters& parameters = Parameters::Instance();
  // Indexed by the number of the kind, so `levels` needs an entry for each kind in the dungeon and
  // for crownCat as well.
  const auto levelOf = [&](EFighterKind kind) -> auto& { return levels[static_cast<size_t>(kind)]; };
  const auto create = [&](EFighterKind kind) {
    // crownCat is created without the test for acquired kinds that the pool goes through, so the
    // level is held at 0 or above here.
    return fighters.Create(kind, std::max(levelOf(kind).level, 0), reinforcements, random);
  };

  const std::span<const float> rarityWeights = GetCardAppearingRates(info, type, floor);
  std::vector<EFighterKind> pool;
  std::vector<float> weights;
  for (const EFighterKind kind : info.fighters) {
    if (!levelOf(kind).IsAcquired()) continue;
    pool.push_back(kind);
    // The weight of a rarity is given in full to each of its kinds, not divided among them: two
    // kinds of a rarity weighted 10 count for 20 together. Pool and weights must grow in step,
    // since the table returns an index into both.
    weights.push_back(rarityWeights[fighters.Get(kind).rarity]);
  }
  const Tova::WAM cardTable(weights), skillTable(parameters.rewardSkillNumberRate);

  std::vector<CardPtr> cards;
  for (bool hasJoker = false; std::ssize(cards) < count;) {
    // At most one joker comes up in a roll. Once it is in, the test ends at the flag and draws no
    // random number.
    if (!hasJoker && static_cast<float>(random.NextDouble()) < jokerRate) {
      hasJoker = true;
      cards.push_back(create(EFighterKind::crownCat));
      continue;
    }
    FighterData& card = *cards.emplace_back(create(pool[cardTable.SelectOne(random)]));
    // The table gives an index from 0, hence the + 1. Index 2 asks for 3 skills, and a rarity that
    // allows 1 cuts that down to 1.
    const int skills =
        std::min(skillTable.SelectOne(random) + 1, parameters.numCommonSkillByRarity.at(card.Rarity()));
    for (int i = 0; i < skills; ++i) card.AddRandomCommonSkill(random, 0);
  }
  // Without this the joker would favour the first place: at a rate of 0.1, its chance is 0.1 there
  // and 0.9 * 0.1 = 0.09 in the second.
  Tova::Shuffle(cards, random);
  return cards;
}

std::vector<EBattleRewardKind> MakeRewardKinds(Tova::FixedRandomizer& bag, bool isEnableSynthesis,
                                               Random& random) {
  const RewardKindsType& pair = Parameters::Instance().rewardKindsTypes.at(bag.Birth(random));
  std::vector kinds{pair.left, pair.right};
  // A deck that does not allow synthesis gets a card in its place, so a pair of card and synthesis
  // becomes two cards.
  if (!isEnableSynthesis) std::ranges::replace(kinds, EBattleRewardKind::synthesis, EBattleRewardKind::card);
  return kinds;
}

std::vector<RelicRate> GetRelicRate(const DungeonInfo& info, EStageType type) {
  return IsEliteOrBoss(type) ? info.GetEliteRelics() : info.GetRelics();
}

std::vector<RelicRate> FilterRelics(std::span<const ERelicKind> held, std::vector<RelicRate> rates) {
  std::erase_if(rates, [&](const RelicRate& rate) {
    // A relic without a twin switches to itself, and must stay on offer to be raised.
    const ERelicKind twin = RelicData::SwitchMinorMajor(rate.kind);
    // Drops a relic whose twin is held, and one that has reached its highest level. With a maximum
    // of 3, a relic held at 2 stays and one at 3 goes.
    return (twin != rate.kind && RelicData::GetRelicLevel(held, twin) > 0) ||
           RelicData::GetRelicLevel(held, rate.kind) >= RelicDatabase::Instance().Get(rate.kind).maxLevel;
  });
  return rates;
}

ERelicKind RandomRelic(Random& random, std::span<const RelicRate> rates) {
  return rates[RelicTable(rates).SelectOne(random)].kind;
}

std::vector<ERelicKind> RandomRelics(const DungeonInfo& info, EStageType type,
                                     std::span<const ERelicKind> held, Random& random, int count) {
  std::vector<RelicRate> rates = FilterRelics(held, GetRelicRate(info, type));
  // If too few kinds are left, the full table is used again in place of the filtered one, so
  // relics just removed can come back.
  if (CountDrawable(rates) < count) rates = GetRelicRate(info, type);
  // The loop below discards repeats and would never end if asked for more kinds than can be drawn.
  // With 2 wanted and 1 drawable it returns one, and Distribute puts a card in the other place.
  count = std::min(count, CountDrawable(rates));

  const Tova::WAM table = RelicTable(rates);
  std::vector<ERelicKind> relics;
  while (std::ssize(relics) < count) {
    const ERelicKind kind = rates[table.SelectOne(random)].kind;
    if (std::ranges::count(relics, kind) == 0) relics.push_back(kind);
  }
  return relics;
}

std::vector<int> RandomChangeNumberAmounts(Random& random) {
  std::vector amounts{3, 4, 5, -3, -4, -5};
  // Shuffling a list of distinct values, and not drawing twice, keeps two offers in one roll from
  // having the same amount.
  Tova::Shuffle(amounts, random);
  return amounts;
}

RewardOffers RollRewards(const DungeonInfo& info, DungeonStatus& run, EStageType type, Random& random) {
  SaveMainData& record = SaveData::Data();
  const LeaderStatus& player = run.playerStatus;
  // Braced initialisers are evaluated in the order written, so the generator serves fighters,
  // kinds, relics and amounts in turn. Reordering the members would change the offers for a given
  // seed.
  Roll roll{.fighters = MakeFighterCandidates(info, type, run.floor, record.FighterLevelDatas(),
                                              record.CommonSkillReinforcements(), REWARD_JOKER_RATE, random,
                                              NUM_REWARD_SETS),
            .kinds = MakeRewardKinds(run.rewardKindsTypeRandomizer,
                                     Parameters::IsEnableSynthesis(player.deck.cards), random),
            .relics = RandomRelics(info, type, player.relics, random, NUM_REWARD_SETS),
            .amounts = RandomChangeNumberAmounts(random)};
  // Follows the ordinary draws, so a lesson floor uses up the generator and the bag of kinds as
  // well.
  if (IsRewardLessonFloor(run.floor)) SetTutorialRewards(run.floor, roll, random);
  return Distribute(roll, player);
}

}  // namespace Chainkeep
