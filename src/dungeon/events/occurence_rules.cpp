/*
 * Makes the random draws for event rooms: which event takes place, what the two roulettes can show
 * and what the chests hold. The functions keep no state of their own and advance the random source
 * they are given, so the order of draws matters for a repeatable result.
 */
#include "dungeon/events/occurence_rules.h"

#include <numeric>

#include "data/fighters/skill_database.h"
#include "dungeon/rewards/reward_roll.h"

namespace Chainkeep {
namespace {

constexpr int NUM_NUMBER_PAIRS = 3, NUM_SKILL_ENTRIES = 10;

}  // namespace

EOccurenceKind DrawOccurenceKind(Random& random) {
  using enum EOccurenceKind;
  return Tova::CollectionExtension::Random(std::array{changeNumber, changeSkills, relicBox}, random);
}

std::vector<std::vector<int>> MakeRandomNumbersList(Random& random) {
  std::array<int, CARD_NUMBER_MAX + 1> numbers{};
  std::iota(numbers.begin(), numbers.end(), 0);
  Tova::Shuffle(numbers, random);

  std::vector<std::vector<int>> entries;
  for (auto next = numbers.begin(); next != numbers.end();) {
    // Pairs come first: a shuffled 7 2 9 0 4 1 ... gives {2, 7}, {0, 9} and {1, 4}, and each
    // number left becomes an entry of its own.
    const int size = std::ssize(entries) < NUM_NUMBER_PAIRS ? 2 : 1;
    std::ranges::sort(entries.emplace_back(next, next + size));
    next += size;
  }
  // Added after the split, so the joker never shares an entry; the second shuffle then mixes it
  // and the pairs among the rest.
  entries.push_back({JOKER_NUMBER});
  Tova::Shuffle(entries, random);
  return entries;
}

std::vector<std::vector<EFighterSkillKind>> MakeRandomSkillsList(int numSlots, Random& random) {
  std::vector entries(NUM_SKILL_ENTRIES, std::vector<EFighterSkillKind>(numSlots));
  for (auto& entry : entries) {
    for (EFighterSkillKind& skill : entry)
      skill = SkillDatabase::Instance().GetRandomCommonSkill(random, 0).kind;
  }
  return entries;
}

ChestContents MakeRandomChestRelicList(const DungeonInfo& info, std::span<const ERelicKind> held,
                                       Random& random) {
  const auto draw = [&](EStageType table) {
    const std::vector<ERelicKind> drawn = RandomRelics(info, table, held, random, 1);
    // An empty draw turns the chest into one with coins.
    return drawn.empty() ? ERelicKind::none : drawn.front();
  };
  // A braced list is evaluated from left to right, so the elite draw uses the random source first.
  return {draw(EStageType::elite), draw(EStageType::normal), ERelicKind::none};
}

}  // namespace Chainkeep
