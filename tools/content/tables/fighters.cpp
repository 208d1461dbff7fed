/*
 * Builds the fighter database from a JSON file and two CSV sheets, then checks it. Import starts
 * from the JSON, whose object already carries the sprite names, and lets the sheets add the
 * fighters, the cost of levels and the store terms; the dungeon pools then give each fighter the
 * dungeon that unlocks it. Check works on the finished database, going through the kinds, the
 * unique skills, the fighters and the rarities. It also needs SkillDatabase, since a fighter's
 * skill and skill level are looked up there.
 */
#include "content/dungeon_fighters.h"
#include "content/table_rule.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/progress/store_daily_data.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/fighters.csv";
const std::string LEVELS = "tables/fighter_levels.csv";
const std::string CARD_SPRITES = "tables/card_sprites.json";

/// The sheet may give a suit in Japanese.
void TranslateSuits(Sheet& sheet) {
  // The position of a name is the value of its EFighterSuit, so the order here must follow that
  // enum. "ダイヤ" stands at 3 and becomes the name of the suit whose value is 3.
  constexpr std::array<std::string_view, 5> NAMES{"None", "クラブ", "スペード", "ダイヤ", "ハート"};
  for (Row& row : sheet.rows) {
    for (size_t suit = 0; suit < NAMES.size(); ++suit) {
      // Compares whole cells in every column: a cell that is exactly one of the names is replaced,
      // a longer text that contains one is left alone.
      std::ranges::replace(row.cells, NAMES[suit], EnumName(static_cast<EFighterSuit>(suit)));
    }
  }
}

// Rows 1 to 8 alternate cards and golds for each rarity, so rarity 2 reads rows 5 and 6. The rows
// from 9 on are at fixed places, which leaves room for four rarities: a fifth would read rows 9
// and 10, which hold the parameter rates and the first levels.
void RegisterLevelUpParams(FighterDatabase& database, const Sheet& sheet) {
  sheet[9].ReadInto(database.levelUpParamRates);
  sheet[10].ReadInto(database.firstLevels);
  for (size_t rarity = 0; rarity < MAX_RARITY; ++rarity) {
    sheet[1 + 2 * rarity].ReadInto(database.needAmountsForLevel[rarity].cards);
    sheet[2 + 2 * rarity].ReadInto(database.needAmountsForLevel[rarity].golds);
    // Rows 11 to 16 run the other way: each row is one store term, and the rarity is the column.
    database.storeInfoByRarities[rarity] = {.price = sheet[11].Get<int>(rarity),
                                            .minNum = sheet[12].Get<int>(rarity),
                                            .maxNum = sheet[13].Get<int>(rarity),
                                            .appearRate = sheet[14].Get<int>(rarity),
                                            .gemAppearRate = sheet[15].Get<float>(rarity),
                                            .gemPrice = sheet[16].Get<int>(rarity)};
  }
}

// Stores the index of the first pool that holds the kind, so the order of the pools matters: a
// kind found in pools 2 and 5 gets 2, and one found in none gets -1.
void UpdateUnlockDungeon(FighterDatabase& database, const std::vector<std::vector<EFighterKind>>& pools) {
  for (FighterDataSource& fighter : database.fighters) {
    const auto first = std::ranges::find_if(
        pools, [&](const auto& pool) { return std::ranges::count(pool, fighter.kind) > 0; });
    fighter.unlockDungeon = first == pools.end() ? -1 : static_cast<int>(first - pools.begin());
    // Comes after the search and overrides it, so cannon0 has dungeon 0 even if no pool lists it.
    if (fighter.kind == EFighterKind::cannon0) fighter.unlockDungeon = 0;
  }
}

FighterDatabase Import(const Sources& sources) {
  auto database = sources.ReadJson<FighterDatabase>(CARD_SPRITES);
  Sheet sheet = sources.ReadSheet(SHEET);
  // Must come before Records, which needs the suits under their enum names.
  TranslateSuits(sheet);
  database.fighters = sheet.Records<FighterDataSource>();
  RegisterLevelUpParams(database, sources.ReadSheet(LEVELS));
  // Must come after the fighters are stored, since it writes into them; before that it would find
  // an empty list.
  UpdateUnlockDungeon(database, ImportDungeonFighters(sources));
  return database;
}

// Gathers the sprites the fighter can show for both teams, then stops at the first one that fails,
// so a fighter without its art gives one complaint and not dozens.
void CheckSprites(const FighterDataSource& fighter, const Checker& row) {
  const FighterViewData view = fighter.View();
  // Single sprites are wrapped as clips too, so that the one join below covers stills and
  // animations alike.
  std::vector<FighterViewData::Clip> clips{{view.Portrait(), view.WaveIcon()}};
  for (const ETeam team : {ETeam::player, ETeam::enemy}) {
    if (!fighter.isCannon) {
      clips.insert(clips.end(), {{view.Still(team)}, view.WalkClip(team), view.AttackClip(team)});
      continue;
    }
    // A cannon has no walk clip, but a still and an attack clip for each direction. That makes 1 +
    // 2 * 3 * 2 = 13 clips for a cannon, against 1 + 2 * 3 = 7 for the others.
    for (const ECannonDir direction : {ECannonDir::dir0, ECannonDir::dir45, ECannonDir::dir60}) {
      clips.insert(clips.end(),
                   {{view.CannonStill(team, direction)}, view.CannonAttackClip(team, direction)});
    }
  }
  for (const std::string& sprite : clips | std::views::join) {
    if (!row.Sprite(sprite)) return;
  }
}

// Most rules here have the form "not A, or B", which demands B of the kinds that are A and says
// nothing of the rest.
void CheckRole(const FighterDataSource& fighter, const Checker& row) {
  const bool isGimmick = fighter.IsWall() || fighter.IsManaPod() || fighter.IsCardboard();
  const bool isFiller = fighter.kind == EFighterKind::primeCat || fighter.kind == EFighterKind::crownCat;
  const bool isFixed = isGimmick || fighter.isCannon;
  using enum EFighterKind;
  // The range tests rely on ballista0 to ballista2 and cannon0 to cannon5 standing together in the
  // enum; a kind put between them would count as one of them.
  const bool isBallista = fighter.kind >= ballista0 && fighter.kind <= ballista2;
  row.Require(fighter.isCannon == (isBallista || (fighter.kind >= cannon0 && fighter.kind <= cannon5)),
              "cannons and ballistas, and only they, are isCannon");
  row.Require(!isBallista || !fighter.isDamagable, "a ballista must not be damagable");
  row.Require(!fighter.IsCardboard() || fighter.isScrambled, "a box must be isScrambled");
  // Works one way only: a fixed, filler or pending kind must be isNoGacha, but other kinds may be
  // so too.
  row.Require(fighter.isNoGacha || !(isFixed || isFiller || fighter.isPending), "must be isNoGacha");
  // Catches the -1 that UpdateUnlockDungeon leaves on a kind that is in no pool.
  row.Require(fighter.isNoGacha || fighter.unlockDungeon >= 0, "appears in no dungeon");
  row.Require(!isFixed || fighter.speed == 0, "must have speed 0");
  // Narrower than the speed rule above: cannons stand still but attack, so only the gimmicks must
  // have attack speed 0.
  row.Require(!isGimmick || fighter.attackSpeed == 0, "must have attack speed 0");
  row.Require(fighter.IsManaPod() == (fighter.uniqueSkill == EFighterSkillKind::gainMana),
              "gainMana is the pods' skill");
  row.Require(!fighter.IsManaPod() || !fighter.isDamagable, "must not be damagable");
  // Together with the rule for boxes above, this makes every box carry birthItem.
  row.Require(fighter.isScrambled == (fighter.uniqueSkill == EFighterSkillKind::birthItem),
              "isScrambled goes with birthItem");
}

void CheckFighter(const FighterDataSource& fighter, const Checker& row) {
  // skillLevel is an index from 0, so a skill with 3 levels takes 0 to 2. The null test must stand
  // first, as the last test reads through the pointer.
  const SkillData* skill = SkillDatabase::Instance().Find(fighter.uniqueSkill);
  row.Require(skill && fighter.skillLevel >= 0 && fighter.skillLevel < std::ssize(skill->paramPerLevel),
              "the skill table lacks its skill or skill level");
  row.Require(fighter.hp > 0 && fighter.size > 0 && fighter.durability > 0, "needs hp, size and durability");
  row.Require(fighter.rangeType != ERangeType::rect || fighter.attackRangeSub > 0, "needs attackRangeSub");
  row.Rarity(fighter.rarity);
  row.Numbers(fighter.numberStr);
  row.Text("name_" + EnumName(fighter.kind));
  row.Text("intro_" + EnumName(fighter.kind));
  CheckRole(fighter, row);
  CheckSprites(fighter, row);
}

void CheckRarity(const FighterDatabase& database, int rarity, const Checker& check) {
  const auto isDrawnFromTheStart = [&](const FighterDataSource& fighter) {
    return fighter.rarity == rarity && !fighter.isNoGacha && fighter.UnlockDungeon() <= 0;
  };
  const Checker row = check.In(LEVELS).In(fmt::format("rarity {}", rarity));
  row.Require(std::ranges::any_of(database.fighters, isDrawnFromTheStart),
              "has no kind in the first dungeon");
  // Testing the smallest amount is enough: if it is above 0, so are the others.
  row.Require(std::ranges::min(database.needAmountsForLevel[rarity].cards) > 0,
              "every level must take a card");
  row.CardLevel(database.firstLevels[rarity]);
  const StoreInfoByRarity& store = database.storeInfoByRarities[rarity];
  row.Require(store.minNum > 0 && store.minNum <= store.maxNum, "needs 0 < minNum <= maxNum");
  for (const auto& sprites :
       {database.baseCardSprites, database.baseCardOuterSprites, database.baseStoreCardSprites}) {
    check.In(CARD_SPRITES).Sprite(sprites[rarity]);
  }
}

/// Each of these does something of its own in battle, so some kind must carry it.
void CheckUniqueSkills(const FighterDatabase& database, const Checker& sheet) {
  using enum EFighterSkillKind;
  for (const EFighterSkillKind skill :
       {rarelyDamageHalf, chargeAttack, theCloserDamage, rangeAttack, poisonOnAttack, rarelyBash,
        paralyseOnAttack, freezeOnAttack, graduallyHpUp, meteoFall, holySword, pullToMyLine, pushToOtherLine,
        doppelganger, summonGaugeSpeedUp, gainMana, birthItem, rangeHeal}) {
    sheet.Require(std::ranges::count(database.fighters, skill, &FighterDataSource::uniqueSkill) > 0,
                  "no kind has the skill " + EnumName(skill));
  }
}

void Check(const FighterDatabase& database, const Checker& check) {
  // Walks the enum and not the rows, because a kind without a row would never turn up in the loop
  // over the fighters below. It starts at 1 to pass over the value 0.
  for (int kind = 1; kind < NUM_FIGHTER_KINDS; ++kind) check.In(SHEET).Fighter(EFighterKind{kind});
  CheckUniqueSkills(database, check.In(SHEET));
  for (const FighterDataSource& fighter : database.fighters) {
    check.In(SHEET).Unique(EnumName(fighter.kind));
    CheckFighter(fighter, check.In(SHEET).In(EnumName(fighter.kind)));
  }
  // Only the sum over the rarities counts, so one rarity may have a rate of 0 as long as the
  // others make up DEAL_ITEM_CAPACITY.
  int tickets = 0;
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) {
    CheckRarity(database, rarity, check);
    tickets += database.storeInfoByRarities[rarity].appearRate;
  }
  check.In(LEVELS).Require(tickets >= Store::StoreDailyData::DEAL_ITEM_CAPACITY,
                           "the appear rates cannot fill the store");
  // Suit 0 is skipped. The same index is used for both lists, so suitCardBaseSprites must be at
  // least as long as suitSprites.
  for (size_t suit = 1; suit < database.suitSprites.size(); ++suit) {
    check.In(CARD_SPRITES).Sprite(database.suitSprites[suit]);
    check.In(CARD_SPRITES).Sprite(database.suitCardBaseSprites[suit]);
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
