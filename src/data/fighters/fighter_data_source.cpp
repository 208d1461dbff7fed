/*
 * Turns a row of the fighter table into a new card. MakeData scales hit points and offence by
 * level, copies the other stats unchanged, and lets PickNumbers settle the card's numbers. The
 * card comes out with empty skill slots and no increases.
 */
#include "data/fighters/fighter_data_source.h"

#include "data/fighters/fighter_database.h"
#include "data/fighters/number_text.h"
#include "data/parameters/parameters.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/message_database.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

std::vector<int> PickNumbers(std::string_view text, Random& random) {
  const std::optional<NumberText> parsed = NumberText::Parse(text);
  if (!parsed) throw std::invalid_argument(fmt::format("Bad number text \"{}\"", text));
  // A pair goes onto the card whole; otherwise the numbers are alternatives and the card gets one
  // of them.
  if (parsed->isPair) return parsed->numbers;
  return {Tova::CollectionExtension::Random(parsed->numbers, random)};
}

}  // namespace

CardPtr FighterDataSource::MakeData(std::string_view numberText, int level,
                                    const SkillReinforcements& reinforcements, Random& random) const {
  const float rate = FighterDatabase::Instance().levelUpParamRates.at(level);
  auto card = std::make_shared<FighterData>();
  card->numbers = PickNumbers(numberText, random);
  // Fractions are cut off, not rounded: a rate of 1.25 on 50 hit points gives 62.
  card->hp = std::trunc(rate * hp);
  card->offence = std::trunc(rate * offence);
  card->attackSpeed = attackSpeed;
  card->attackRange = attackRange;
  card->attackRangeSub = attackRangeSub;
  card->speed = speed;
  card->durability = durability;
  card->bashDistance = bashDistance;
  card->level = level;
  card->kind = kind;
  // Rarity sets the number of slots. They are value-initialized, so they count as empty only while
  // `none` is the enum's zero value.
  card->commonSkills.resize(Parameters::Instance().numCommonSkillByRarity.at(rarity));
  card->commonSkillReinforcements = reinforcements;
  card->size = size;
  return card;
}

// The text key contains the enum's name, so renaming a kind also changes the texts it looks for.
std::string FighterDataSource::Name() const { return Tova::GetText("name_" + EnumName(kind)); }

std::string FighterDataSource::Explanation() const { return Tova::GetText("intro_" + EnumName(kind)); }

}  // namespace Chainkeep
