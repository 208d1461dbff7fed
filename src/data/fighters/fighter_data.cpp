/*
 * Keeps a card's numbers, skill slots and derived stats consistent. The base stats stay as they
 * are; common skills feed the static increases, which are recomputed whenever AddCommonSkill
 * changes a slot, while the dynamic increases belong to the single card and survive CopyFrom.
 * Everything that depends only on the kind is read from the definition that FindSource caches.
 */
#include "data/fighters/fighter_data.h"

#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "platform/core/random.h"

namespace Chainkeep {

std::string FighterData::SortedNumberString(std::span<const int> numbers) {
  std::string text;
  // The multiset sorts the numbers without dropping equal ones. A joker discards the text gathered
  // so far, so its place in the order does not matter.
  for (const int number : std::multiset(numbers.begin(), numbers.end())) {
    if (number == JOKER_NUMBER) return CardNumberToString(number);
    text += (text.empty() ? "" : "/") + CardNumberToString(number);
  }
  return text;
}

std::string FighterData::CardNumberToString(int number) {
  // Numbers are stored from 0 but shown from 1, so 9 reads "10".
  return number == JOKER_NUMBER ? "*" : std::to_string(number + 1);
}

const FighterDataSource& FighterData::FindSource() const {
  // Source comes back here when the kind has changed since the last lookup, so kind may be
  // assigned freely.
  source = &FighterDatabase::Instance().Get(kind);
  return *source;
}

const SkillData& FighterData::UniqueSkillData() const { return SkillDatabase::Instance().Get(UniqueSkill()); }

bool FighterData::AddCommonSkill(EFighterSkillKind skill) {
  const auto empty = std::ranges::find(commonSkills, EFighterSkillKind::none);
  const bool hadRoom = empty != commonSkills.end();
  if (hadRoom) {
    *empty = skill;
  } else {
    // The number of slots stays the same: {a, b} with c added becomes {b, c}. A card without slots
    // drops the new skill at once.
    commonSkills.push_back(skill);
    commonSkills.erase(commonSkills.begin());
  }
  ApplyIncreasingByCommonSkill();
  return hadRoom;
}

void FighterData::AddRandomCommonSkill(Random& random, int minRarity) {
  if (random.NextDouble() > Parameters::Instance().addCommonSkillRate) return;
  AddCommonSkill(SkillDatabase::Instance().GetRandomCommonSkill(random, minRarity).kind);
}

void FighterData::ApplyIncreasingByCommonSkill() {
  using enum EFighterSkillKind;
  // Starting from zero lets this run any number of times without piling up. Code that changes the
  // base stats, the skills or the reinforcements directly must call it again.
  staticIncreaseOffence = staticIncreaseHp = staticIncreaseSpeed = 0;
  staticIncreaseAttackRange = staticIncreaseAttackSpeed = 0;
  for (const EFighterSkillKind skill : commonSkills) {
    // The parameter is a percentage of the base stat, so 10 on an offence of 50 adds 5. Two such
    // skills add 10, since neither builds on the other.
    const float share =
        SkillDatabase::Instance().ReinforcedCommonSkillParam(skill, commonSkillReinforcements) / 100;
    // These range checks need the three grades of each skill to stay next to each other in the
    // enum.
    if (skill >= offenceUp1 && skill <= offenceUp3) staticIncreaseOffence += share * offence;
    if (skill >= hpUp1 && skill <= hpUp3) staticIncreaseHp += share * hp;
    if (skill >= speedUp1 && skill <= speedUp3) staticIncreaseSpeed += share * speed;
  }
}

bool FighterData::HasSkill(EFighterSkillKind skill) const {
  return std::ranges::count(commonSkills, skill) > 0;
}

int FighterData::GetNumSkill() const {
  return GetNumSkillSlot() - static_cast<int>(std::ranges::count(commonSkills, EFighterSkillKind::none));
}

bool FighterData::AddNumber(int number) {
  if (IsFullNumbered()) return false;
  // A number that the card already has still counts as success: adding 4 to {4} returns true and
  // leaves {4}.
  if (std::ranges::count(numbers, number) == 0) numbers.push_back(number);
  std::ranges::sort(numbers);
  return true;
}

bool FighterData::IsJoker() const { return std::ranges::count(numbers, JOKER_NUMBER) > 0; }

// The new card starts with dynamic increases of zero, and CopyFrom keeps those instead of taking
// this card's.
CardPtr FighterData::Copy() const {
  auto copy = std::make_shared<FighterData>();
  copy->CopyFrom(*this);
  return copy;
}

void FighterData::CopyFrom(const FighterData& other) {
  auto dynamicIncreases = std::tie(dynamicIncreaseOffence, dynamicIncreaseHp, dynamicIncreaseAttackRange,
                                   dynamicIncreaseAttackSpeed, dynamicIncreaseSpeed);
  // The type is spelled out because auto would copy the tuple of references, and the assignment
  // below would then overwrite the kept values too.
  const std::tuple<float, float, float, float, float> kept = dynamicIncreases;
  *this = other;
  dynamicIncreases = kept;
  source = nullptr;
}

std::string FighterData::ToString() const {
  return fmt::format("{}:{}/:{:.1f}", Name(), fmt::join(numbers, "/"), hp);
}

}  // namespace Chainkeep
