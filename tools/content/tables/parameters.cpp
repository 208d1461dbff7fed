/*
 * Loads the game's parameters from a JSON file, fills their level tables from three CSV sheets and
 * checks the values that the battle, the lessons and the home screen depend on. Check hands each
 * topic to a function of its own, with a Checker that already names the file; these narrow it to
 * the key at fault. The treasure and starter checks look up rarities in FighterDatabase, so they
 * depend on the fighters as well as on the parameters.
 */
#include "data/parameters/parameters.h"

#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"

namespace Chainkeep::Content {
namespace {

const std::string FILE_NAME = "tables/parameters.json";
const std::string PLAYER_LEVELS = "tables/player_levels.csv";

// CheckLessons demands exactly this many entries in firstBattleCardOrder, neither more nor fewer.
constexpr size_t FIRST_BATTLE_CARDS = 10;
// Lines count from 0, so the last one, where the rarest cards belong, is 3.
constexpr size_t BOX_LINES = 4;

// Each row from 1 to 4 is one table, with a column per level; row 0 is not read.
void RegisterPlayerExpTable(Parameters& parameters, const Sheet& sheet) {
  sheet[1].ReadInto(parameters.playerExpTable);
  sheet[2].ReadInto(parameters.playerHpTable);
  sheet[3].ReadInto(parameters.playerCannonHpTable);
  sheet[4].ReadInto(parameters.playerCannonOffenceTable);
}

// Row 0 is not read here either, so the rarities are shifted by one: rarity 0 is in row 1.
void RegisterCardExpTable(Parameters& parameters, const Sheet& sheet) {
  for (size_t rarity = 0; rarity < MAX_RARITY; ++rarity)
    sheet[rarity + 1].ReadInto(parameters.cardExpTable[rarity]);
}

Parameters Import(const Sources& sources) {
  // Must come first: it makes the object that the sheets then write their tables into.
  auto parameters = sources.ReadJson<Parameters>(FILE_NAME);
  RegisterPlayerExpTable(parameters, sources.ReadSheet(PLAYER_LEVELS));
  RegisterCardExpTable(parameters, sources.ReadSheet("tables/card_exp.csv"));
  sources.ReadSheet("tables/carry_on_slots.csv")[1].ReadInto(parameters.maxInheritedCardsTable);
  return parameters;
}

// Several of these parameters look free to tune but have just one value or a narrow range that
// works, because the field and the lessons are built around them.
void CheckBattle(const Parameters& parameters, const Checker& file) {
  file.In("needManaContinuousNumber")
      .Require(parameters.needManaContinuousNumber == 0, "the lessons can pay only 0");
  file.In("needManaUncontinuousNumber")
      .Require(parameters.needManaUncontinuousNumber <= 2, "the lessons can pay at most 2");
  // The field, the hand and the lessons are laid out for these.
  file.In("numBattleLine").Require(parameters.numBattleLine == 3, "the field has three lanes");
  file.In("numCardInReadyField").Require(parameters.numCardInReadyField == 3, "the hand holds three cards");
  file.In("randomSummonLine").Require(!parameters.randomSummonLine, "a card goes where it is dropped");
  // Each value is paired with its key, so the loop can report every switch that is off under its
  // own name.
  const std::pair<const char*, bool> switches[] = {
      {"enableHpBar", parameters.enableHpBar},
      {"enableDominantDomain", parameters.enableDominantDomain},
      {"enableComboEffect", parameters.enableComboEffect},
      {"enableStandardComboBuf", parameters.enableStandardComboBuf},
      {"enableManaRecoverOnDeath", parameters.enableManaRecoverOnDeath}};
  for (const auto& [name, isOn] : switches) file.In(name).Require(isOn, "must be on");
  file.In("criticalDamageScale")
      .Require(parameters.criticalDamageScale > 1, "is a factor, and must be above 1");
  const Checker boosts = file.In("comboBufs");
  // The tests inside run only if there are enough entries; on an empty list, entry 0 could not be
  // read.
  if (boosts.Require(parameters.comboBufs.size() >= 3, "needs three entries")) {
    boosts.Require(std::ranges::is_sorted(parameters.comboBufs, {}, &ComboBuf::combo), "must ascend");
    boosts.Require(parameters.comboBufs[0].effect == EEffect::none,
                   "entry 0's effect would show on every unit");
  }
  // Stands outside the block above, so the effects are checked even when the list is too short.
  for (const ComboBuf& boost : parameters.comboBufs) boosts.Effect(boost.effect);
  for (const std::string& icon : parameters.fighterParameterIcons)
    file.In("fighterParameterIcons").Sprite(icon);
}

void CheckLessons(const Parameters& parameters, const Checker& file) {
  const Checker order = file.In("firstBattleCardOrder");
  order.Require(parameters.firstBattleCardOrder.size() == FIRST_BATTLE_CARDS,
                "the lessons use up exactly ten cards");
  // The list holds the numbers as shown, one above those the check takes: a 5 is checked as "4",
  // and a 1 as "0".
  for (const int shown : parameters.firstBattleCardOrder) order.Numbers(std::to_string(shown - 1));

  // Takes auto because two types share it, TutorialCardOrder and TutorialRewardCard; both have a
  // kind and a number.
  const auto checkCard = [](const auto& card, const Checker& row) {
    row.Fighter(card.kind);
    row.Numbers(std::to_string(card.number));
  };
  for (const TutorialCardOrder& card : parameters.fighterTutorialBattleCardOrder) {
    checkCard(card, file.In("fighterTutorialBattleCardOrder"));
  }
  file.In("firstRewardCards").Require(parameters.firstRewardCards.size() >= 2, "needs a card for each side");
  file.In("firstRewardRelics")
      .Require(parameters.firstRewardRelics.size() >= 2, "needs a relic for each side");
  // A copy, so that the joker card can join the list and go through the same checks while the
  // parameters stay as they are.
  std::vector<TutorialRewardCard> rewards = parameters.firstRewardCards;
  rewards.push_back(parameters.tutorialOppositeJokerRewardCard);
  for (const TutorialRewardCard& card : rewards) {
    checkCard(card, file.In("the lessons' reward cards"));
    file.In("the lessons' reward cards").CommonSkill(card.skill);
  }
  for (const ERelicKind relic : parameters.firstRewardRelics) file.In("firstRewardRelics").Relic(relic);
}

// Checks one box, line by line. The position matters, since it decides whether a card of the
// highest rarity may stand there.
void CheckTreasure(std::span<const TreasureCards> lines, const Checker& row) {
  row.Require(lines.size() <= BOX_LINES, "has more lines than a box");
  for (size_t line = 0; line < lines.size(); ++line) {
    // A line of kind none is left empty on purpose and passes. A kind that fails its check is
    // skipped as well, so that the lookup below is not made for it.
    if (lines[line].kind == EFighterKind::none || !row.Fighter(lines[line].kind)) continue;
    // Rarities count from 0, so the highest is MAX_RARITY - 1. Such a card passes only at index 3;
    // a box with three lines can hold none.
    const bool isRarest = FighterDatabase::Instance().Get(lines[line].kind).rarity == MAX_RARITY - 1;
    row.Require(!isRarest || line == BOX_LINES - 1, "the rarest cards belong on the last line");
  }
}

void CheckHome(const Parameters& parameters, const Checker& file) {
  const Checker packs = file.In("storeGoldDatas");
  packs.Require(!parameters.storeGoldDatas.empty(), "needs a pack");
  for (const StoreGoldData& pack : parameters.storeGoldDatas) {
    packs.Sprite(pack.sprite);
    // What the pack would give at the base rate. With 20 golds to a gem, a pack for 30 gems must
    // give at least 600.
    const float atBaseRate = parameters.GemGoldRate() * static_cast<float>(pack.priceDiamonds);
    packs.Require(static_cast<float>(pack.numGolds) >= atBaseRate,
                  "no pack may have a worse rate than the first");
  }
  for (const std::string& icon : parameters.homeIcons) file.In("homeIcons").Sprite(icon);
  file.In("propertyIcons").Require(parameters.propertyIcons.size() == 4, "needs all four properties");
  for (const auto& [property, icon] : parameters.propertyIcons) file.In("propertyIcons").Sprite(icon);
  for (const auto& [type, icon] : parameters.stageIconTable) file.In("stageIconTable").Sprite(icon);
}

/// The lessons deal these, and the store offers the five of rarity 0.
void CheckStarters(std::span<const EFighterKind> starters, const Checker& row) {
  using enum EFighterKind;
  for (const EFighterKind kind : starters) row.Fighter(kind);
  for (const EFighterKind kind :
       {primeCat, crownCat, heavyWarrior0, horse0, archer0, archer1, mage0, spear0}) {
    // Goes on to the rarity only for a kind that is both listed and valid, as the lookup below
    // needs one.
    if (!row.Require(std::ranges::count(starters, kind) > 0, "lacks " + EnumName(kind)) || !row.Fighter(kind))
      continue;
    // Holds for heavyWarrior0, horse0, archer0, mage0 and spear0, the five of rarity 0. The two
    // cats and archer1 may have another rarity.
    const bool isFirstOfFamily = EnumName(kind).ends_with('0');
    row.Require(!isFirstOfFamily || FighterDatabase::Instance().Get(kind).rarity == 0,
                EnumName(kind) + " must be of rarity 0");
  }
}

void Check(const Parameters& parameters, const Checker& check) {
  const Checker file = check.In(FILE_NAME);
  CheckBattle(parameters, file);
  CheckLessons(parameters, file);
  CheckTreasure(parameters.firstTreasure, file.In("firstTreasure"));
  CheckTreasure(parameters.secondTreasure, file.In("secondTreasure"));
  CheckHome(parameters, file);
  CheckStarters(parameters.defaultUnlockedFighters, file.In("defaultUnlockedFighters"));
  for (const int level : parameters.primeCatLevelTable) file.In("primeCatLevelTable").CardLevel(level);
  for (const std::string& label : parameters.skillRarityStrings) file.In("skillRarityStrings").Glyphs(label);
  // Index 0 stands for no copies, so with a single entry there would be none for the first copy
  // held.
  file.In("relicLevelScale")
      .Require(parameters.relicLevelScale.size() > 1, "is indexed by copies held, from 0");
  // The table starts at level 1, so level n is at index n - 1.
  check.In(PLAYER_LEVELS).Require(parameters.playerExpTable[0] == 0, "level 1 must take no experience");
  // If the largest entry fits, the others do too.
  check.In("tables/carry_on_slots.csv")
      .Require(std::ranges::max(parameters.maxInheritedCardsTable) <= NUM_CARRY_ON_CARDS,
               "has too many slots");
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
